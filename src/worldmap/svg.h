// A figure as an SVG document (SVG 1.1, as librsvg and the browsers draw it).
#pragma once

#include "worldmap/figure.h"

#include <string>

namespace worldmap {

std::string svgOf(const Figure& figure);

// `text` as the character data of an XML element: the markup's characters
// escaped, the characters XML cannot hold (controls, broken UTF-8) left out.
std::string xmlText(const std::string& text);

}  // namespace worldmap
