// A map as what is drawn on it, in the figure's own units (pixels at
// scale 1): filled and stroked paths, marks and labels, in drawing order.
// The SVG writer (svg.h) and the window's painter draw the same figure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace worldmap {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    double alpha = 1;
};

enum class Dash { Solid, Dashed, Dotted };

struct Pen {
    Colour colour;
    double width = 1;
    Dash dash = Dash::Solid;
};

// Polylines, or rings where `closed`, filled by the even-odd rule.
struct Path {
    std::vector<std::vector<Point>> parts;
    bool closed = false;
    std::optional<Colour> fill;
    std::optional<Pen> pen;
    bool clipped = true;  // to the map's frame
};

enum class MarkShape { Dot, Star, Target };

struct Mark {
    Point at;
    MarkShape shape = MarkShape::Dot;
    double size = 8;  // across
    Colour fill;
    Pen outline;
    bool clipped = true;
};

// A five-pointed star `size` across its points' circle, a point up: its ten
// corners, the same on every platform (no sine of the C library's).
std::vector<Point> starOutline(Point centre, double size);

enum class Anchor { Start, Middle, End };

// One line of text, its baseline at `at`, anchored there by its start, its
// middle or its end as read (a right-to-left text starts at its right).
struct Label {
    Point at;
    std::string text;  // UTF-8, plain
    double size = 12;  // the font's pixels
    Colour colour;
    Anchor anchor = Anchor::Start;
    bool bold = false;
    bool halo = false;  // outlined in the background's colour, over lines
    bool rightToLeft = false;
};

struct Figure {
    double width = 0, height = 0;
    Colour background{255, 255, 255};
    Rect frame;  // the map itself
    std::string title;
    std::vector<Path> paths;
    std::vector<Mark> marks;
    std::vector<Label> labels;
};

}  // namespace worldmap
