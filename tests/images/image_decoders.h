// Readers of the picture formats the generator writes: 24-bit bitmaps,
// PNG with stored zlib blocks, and the bitmaps of Windows icon entries.
// Independent of the writers, so that the tests read what a program would.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace imagetest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::uint32_t le16(const Bytes& b, std::size_t at)
{
    return b.at(at) | (b.at(at + 1) << 8);
}

inline std::uint32_t le32(const Bytes& b, std::size_t at)
{
    return le16(b, at) | (le16(b, at + 2) << 16);
}

inline std::int32_t les32(const Bytes& b, std::size_t at)
{
    return static_cast<std::int32_t>(le32(b, at));
}

inline std::uint32_t be32(const Bytes& b, std::size_t at)
{
    return (static_cast<std::uint32_t>(b.at(at)) << 24) | (b.at(at + 1) << 16) | (b.at(at + 2) << 8)
           | b.at(at + 3);
}

struct Rgb
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
    int max() const { return std::max(r, std::max(g, b)); }
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << '(' << c.r << ',' << c.g << ',' << c.b << ')';
}

struct Picture
{
    int width = 0, height = 0;
    std::vector<Rgb> px;  // top row first
    Rgb at(int x, int y) const { return px.at(static_cast<std::size_t>(y * width + x)); }
};

// Reads an uncompressed 24-bit bottom-up bitmap, checking every header field
// a Windows or Qt reader looks at. Returns an empty string when all is well.
inline std::string loadBmp24(const std::string& path, Picture& pic)
{
    const Bytes b = readFile(path);
    if (b.size() < 54)
        return "too short: " + std::to_string(b.size()) + " bytes";
    if (b[0] != 'B' || b[1] != 'M')
        return "no BM signature";
    if (le32(b, 2) != b.size())
        return "file size field " + std::to_string(le32(b, 2)) + " vs " + std::to_string(b.size());
    if (le32(b, 10) != 54)
        return "pixel offset " + std::to_string(le32(b, 10));
    if (le32(b, 14) != 40)
        return "not a BITMAPINFOHEADER";
    const std::int32_t w = les32(b, 18), h = les32(b, 22);
    if (w <= 0 || h <= 0)
        return "not a bottom-up bitmap of positive size";
    if (le16(b, 26) != 1 || le16(b, 28) != 24)
        return "planes/bits " + std::to_string(le16(b, 26)) + "/" + std::to_string(le16(b, 28));
    if (le32(b, 30) != 0)
        return "compressed";
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = le32(b, 34);
    if (imageSize != 0 && imageSize != stride * static_cast<std::size_t>(h))
        return "image size field " + std::to_string(imageSize);
    if (le32(b, 46) != 0)
        return "a palette in a true-colour bitmap";
    if (b.size() != 54 + stride * static_cast<std::size_t>(h))
        return "pixel data of the wrong length";
    pic.width = w;
    pic.height = h;
    pic.px.assign(static_cast<std::size_t>(w * h), {});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t o =
                54 + static_cast<std::size_t>(h - 1 - y) * stride + static_cast<std::size_t>(x) * 3;
            pic.px[static_cast<std::size_t>(y * w + x)] = {b[o + 2], b[o + 1], b[o]};
        }
    return "";
}

inline std::uint32_t crc32(const std::uint8_t* p, std::size_t n)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

struct Rgba
{
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

struct PngImage
{
    int width = 0, height = 0;
    std::vector<Rgba> px;
};

// A deliberately small PNG reader: 8-bit RGBA, unfiltered rows, a zlib
// stream of stored blocks. Anything else is reported, not guessed at.
inline std::string decodePng(const Bytes& b, PngImage& img)
{
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || !std::equal(sig, sig + 8, b.begin()))
        return "no PNG signature";
    Bytes z;
    bool header = false, end = false;
    for (std::size_t at = 8; at < b.size() && !end;) {
        if (at + 12 > b.size())
            return "truncated chunk";
        const std::uint32_t len = be32(b, at);
        if (at + 12 + len > b.size())
            return "chunk runs past the end";
        const std::string type(b.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               b.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (crc32(&b[at + 4], len + 4) != be32(b, at + 8 + len))
            return "bad CRC in " + type;
        const std::size_t data = at + 8;
        if (type == "IHDR") {
            img.width = static_cast<int>(be32(b, data));
            img.height = static_cast<int>(be32(b, data + 4));
            if (b[data + 8] != 8 || b[data + 9] != 6 || b[data + 10] || b[data + 11]
                || b[data + 12])
                return "not 8-bit RGBA, or interlaced";
            header = true;
        } else if (type == "IDAT") {
            z.insert(z.end(), b.begin() + static_cast<std::ptrdiff_t>(data),
                     b.begin() + static_cast<std::ptrdiff_t>(data + len));
        } else if (type == "IEND") {
            end = true;
        }
        at += 12 + len;
    }
    if (!header || !end)
        return "IHDR or IEND missing";
    if (z.size() < 6 || (z[0] & 0x0F) != 8 || (z[0] * 256 + z[1]) % 31 != 0 || (z[1] & 0x20))
        return "bad zlib header";
    Bytes raw;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > z.size())
            return "truncated deflate block";
        if ((z[at] & 0x06) != 0)
            return "compressed deflate block (only stored blocks are read here)";
        last = z[at] & 1;
        const std::uint32_t len = le16(z, at + 1);
        if ((len ^ le16(z, at + 3)) != 0xFFFF)
            return "LEN and NLEN disagree";
        if (at + 5 + len > z.size())
            return "stored block runs past the end";
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   z.begin() + static_cast<std::ptrdiff_t>(at + 5 + len));
        at += 5 + len;
    }
    std::uint32_t s1 = 1, s2 = 0;
    for (std::uint8_t v : raw) {
        s1 = (s1 + v) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    if (at + 4 != z.size() || be32(z, at) != ((s2 << 16) | s1))
        return "bad Adler-32 or trailing data";
    const std::size_t rowBytes = static_cast<std::size_t>(img.width) * 4 + 1;
    if (raw.size() != rowBytes * static_cast<std::size_t>(img.height))
        return "image data of the wrong length";
    img.px.clear();
    for (int y = 0; y < img.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * rowBytes;
        if (raw[row] != 0)
            return "filtered row";
        for (int x = 0; x < img.width; ++x) {
            const std::size_t o = row + 1 + static_cast<std::size_t>(x) * 4;
            img.px.push_back({raw[o], raw[o + 1], raw[o + 2], raw[o + 3]});
        }
    }
    return "";
}

struct IconDirEntry
{
    int width, height, colours, bits;
    std::uint32_t size, offset;
};

// The standard 16-colour palette of Windows icons.
constexpr std::array<Rgb, 16> kPalette16{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

inline std::vector<IconDirEntry> readIconDir(const Bytes& ico)
{
    std::vector<IconDirEntry> entries;
    if (ico.size() < 6 || le16(ico, 0) != 0 || le16(ico, 2) != 1)
        return entries;
    const std::uint32_t count = le16(ico, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + 16 * i;
        entries.push_back({ico.at(at) ? ico[at] : 256, ico.at(at + 1) ? ico[at + 1] : 256,
                           ico[at + 2], static_cast<int>(le16(ico, at + 6)), le32(ico, at + 8),
                           le32(ico, at + 12)});
    }
    return entries;
}

inline std::vector<Rgb> toRgb(const PngImage& img)
{
    std::vector<Rgb> out;
    for (const Rgba& p : img.px)
        out.push_back({p.r, p.g, p.b});
    return out;
}

// Reads the XOR image of a BMP icon entry (4-bit paletted or 32-bit), checking
// its header and that the AND mask leaves every pixel opaque.
inline std::string decodeIconBmp(const Bytes& ico, const IconDirEntry& e, std::vector<Rgb>& px)
{
    if (e.offset + 40 > ico.size() || e.offset + e.size > ico.size())
        return "entry outside the file";
    const std::size_t h = e.offset;
    const int w = les32(ico, h + 4);
    if (le32(ico, h) != 40 || w != e.width || les32(ico, h + 8) != 2 * e.width
        || le16(ico, h + 12) != 1 || le32(ico, h + 16) != 0)
        return "bad BITMAPINFOHEADER";
    const int bits = static_cast<int>(le16(ico, h + 14));
    if (bits != e.bits)
        return "bit depth disagrees with the directory";
    std::vector<Rgb> palette;
    std::size_t at = h + 40;
    if (bits == 4) {
        for (int i = 0; i < 16; ++i, at += 4)
            palette.push_back({ico.at(at + 2), ico.at(at + 1), ico.at(at)});
        if (!std::equal(palette.begin(), palette.end(), kPalette16.begin()))
            return "not the standard 16-colour palette";
    } else if (bits != 32) {
        return "unexpected depth " + std::to_string(bits);
    }
    const std::size_t stride =
        bits == 4 ? static_cast<std::size_t>((w + 7) / 8 * 4) : static_cast<std::size_t>(w) * 4;
    const std::size_t maskStride = static_cast<std::size_t>((w + 31) / 32 * 4);
    if (at + (stride + maskStride) * static_cast<std::size_t>(w) != e.offset + e.size)
        return "entry size disagrees with its bitmap";
    px.assign(static_cast<std::size_t>(w * w), {});
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t row = at + static_cast<std::size_t>(w - 1 - y) * stride;
            Rgb& p = px[static_cast<std::size_t>(y * w + x)];
            if (bits == 4) {
                const std::uint8_t byte = ico[row + static_cast<std::size_t>(x / 2)];
                p = palette[x % 2 ? byte & 0x0F : byte >> 4];
            } else {
                const std::size_t o = row + static_cast<std::size_t>(x) * 4;
                p = {ico[o + 2], ico[o + 1], ico[o]};
                if (ico[o + 3] != 255)
                    return "a pixel that is not opaque";
            }
        }
    const std::size_t mask = at + stride * static_cast<std::size_t>(w);
    for (std::size_t i = mask; i < mask + maskStride * static_cast<std::size_t>(w); ++i)
        if (ico[i] != 0)
            return "the AND mask hides pixels";
    return "";
}

}  // namespace imagetest
