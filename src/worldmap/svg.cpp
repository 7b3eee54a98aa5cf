#include "worldmap/svg.h"

#include <charconv>
#include <cmath>

namespace worldmap {

namespace {

// Numbers as the file writes them, whatever the process's locale.
std::string number(double v, int decimals = 1)
{
    char buffer[32];
    static constexpr double scales[] = {1, 10, 100, 1000};
    const double scale = scales[decimals];
    const double rounded = std::round(v * scale) / scale;
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                   std::chars_format::fixed, decimals);
    std::string s(buffer, end.ptr);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

std::string colour(const Colour& c)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string s = "#";
    for (const std::uint8_t v : {c.red, c.green, c.blue}) {
        s += hex[v >> 4];
        s += hex[v & 15];
    }
    return s;
}

std::string paint(const char* what, const Colour& c)
{
    std::string s = std::string(" ") + what + "=\"" + colour(c) + '"';
    if (c.alpha < 1)
        s += std::string(" ") + what + "-opacity=\"" + number(c.alpha, 3) + '"';
    return s;
}

std::string penOf(const Pen& pen)
{
    std::string s = paint("stroke", pen.colour) + " stroke-width=\"" + number(pen.width, 2) +
                    "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    if (pen.dash == Dash::Dashed)
        s += " stroke-dasharray=\"" + number(pen.width * 4, 2) + ' ' + number(pen.width * 3, 2) +
             '"';
    else if (pen.dash == Dash::Dotted)
        s += " stroke-dasharray=\"" + number(pen.width * 0.5, 2) + ' ' +
             number(pen.width * 2.5, 2) + '"';
    return s;
}

void writePath(std::string& out, const Path& p)
{
    std::string d;
    for (const std::vector<Point>& part : p.parts) {
        if (part.empty())
            continue;
        char command = 'M';
        for (const Point& q : part) {
            d += command;
            d += number(q.x) + ' ' + number(q.y);
            command = ' ';
        }
        if (p.closed)
            d += 'Z';
    }
    if (d.empty())
        return;
    out += "<path d=\"" + d + '"';
    if (p.fill)
        out += paint("fill", *p.fill) + " fill-rule=\"evenodd\"";
    else
        out += " fill=\"none\"";
    if (p.pen)
        out += penOf(*p.pen);
    out += "/>\n";
}

void writeMark(std::string& out, const Mark& m)
{
    const double r = m.size / 2;
    const std::string style = paint("fill", m.fill) + penOf(m.outline);
    switch (m.shape) {
    case MarkShape::Dot:
        out += "<circle cx=\"" + number(m.at.x) + "\" cy=\"" + number(m.at.y) + "\" r=\"" +
               number(r) + '"' + style + "/>\n";
        break;
    case MarkShape::Target:
        out += "<circle cx=\"" + number(m.at.x) + "\" cy=\"" + number(m.at.y) + "\" r=\"" +
               number(r) + '"' + style + "/>\n";
        out += "<circle cx=\"" + number(m.at.x) + "\" cy=\"" + number(m.at.y) + "\" r=\"" +
               number(r * 0.35) + '"' + paint("fill", m.outline.colour) + "/>\n";
        break;
    case MarkShape::Star: {
        std::string d;
        for (const Point& q : starOutline(m.at, m.size)) {
            d += d.empty() ? 'M' : ' ';
            d += number(q.x) + ' ' + number(q.y);
        }
        out += "<path d=\"" + d + "Z\"" + style + "/>\n";
        break;
    }
    }
}

void writeLabel(std::string& out, const Label& l, const Colour& halo)
{
    // As read: with direction="rtl" a text's start is its right end.
    const char* anchor = l.anchor == Anchor::Middle  ? "middle"
                         : l.anchor == Anchor::Start ? "start"
                                                     : "end";
    out += "<text x=\"" + number(l.at.x) + "\" y=\"" + number(l.at.y) + "\" font-size=\"" +
           number(l.size) + "\" text-anchor=\"" + anchor + '"' + paint("fill", l.colour);
    if (l.bold)
        out += " font-weight=\"bold\"";
    if (l.rightToLeft)
        out += " direction=\"rtl\"";
    if (l.halo)
        out += paint("stroke", halo) + " stroke-width=\"" + number(l.size / 4, 2) +
               "\" stroke-linejoin=\"round\" paint-order=\"stroke\"";
    out += '>' + xmlText(l.text) + "</text>\n";
}

}  // namespace

std::string xmlText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80             ? 1
                             : (byte & 0xe0) == 0xc0 ? 2
                             : (byte & 0xf0) == 0xe0 ? 3
                             : (byte & 0xf8) == 0xf0 ? 4
                                                     : 0;
        bool valid = length > 0 && i + length <= text.size();
        std::uint32_t cp = length == 1   ? byte
                           : length == 2 ? byte & 0x1f
                           : length == 3 ? byte & 0x0f
                                         : byte & 0x07;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xc0) == 0x80;
            cp = cp << 6 | (next & 0x3f);
        }
        static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && cp >= least[length] && cp <= 0x10ffff && (cp < 0xd800 || cp > 0xdfff) &&
                cp != 0xfffe && cp != 0xffff && (cp >= 0x20 || cp == '\t');
        if (!valid) {
            ++i;  // the byte alone: what follows may be a character of its own
            continue;
        }
        switch (cp) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.append(text, i, length);
        }
        i += length;
    }
    return out;
}

std::string svgOf(const Figure& f)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + number(f.width) +
           "\" height=\"" + number(f.height) + "\" viewBox=\"0 0 " + number(f.width) + ' ' +
           number(f.height) +
           "\" font-family=\"Liberation Sans, Arial, DejaVu Sans, Noto Sans, sans-serif\">\n";
    out += "<title>" + xmlText(f.title) + "</title>\n";
    out += "<defs><clipPath id=\"frame\"><rect x=\"" + number(f.frame.x) + "\" y=\"" +
           number(f.frame.y) + "\" width=\"" + number(f.frame.width) + "\" height=\"" +
           number(f.frame.height) + "\"/></clipPath></defs>\n";
    out += "<rect width=\"" + number(f.width) + "\" height=\"" + number(f.height) + '"' +
           paint("fill", f.background) + "/>\n";
    out += "<g clip-path=\"url(#frame)\">\n";
    for (const Path& p : f.paths)
        if (p.clipped)
            writePath(out, p);
    for (const Mark& m : f.marks)
        if (m.clipped)
            writeMark(out, m);
    out += "</g>\n";
    for (const Path& p : f.paths)
        if (!p.clipped)
            writePath(out, p);
    for (const Mark& m : f.marks)
        if (!m.clipped)
            writeMark(out, m);
    for (const Label& l : f.labels)
        writeLabel(out, l, f.background);
    out += "</svg>\n";
    return out;
}

}  // namespace worldmap
