// Draws every picture the program ships: the 28 moon phases, the About box's
// full Moon and the application icon at each size.
//
// Usage: selenarium-imagegen OUTPUT_DIR
//
// The output must be byte-identical on every run and machine, because the
// committed files are checked against a fresh run. So: no clock, no library
// randomness, and only + - * / and sqrt (all correctly rounded in IEEE 754)
// decide a pixel. Every file format is written here by hand.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Rgb
{
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct Rgba
{
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// ---------------------------------------------------------------------------
// File formats

void put16(Bytes& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void put32be(Bytes& out, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// 96 dpi, the resolution Windows assumes for bitmaps.
constexpr std::uint32_t kPixelsPerMetre = 3780;

void putInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize,
                   std::uint32_t coloursUsed)
{
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0);  // BI_RGB: uncompressed
    put32(out, imageSize);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, coloursUsed);
    put32(out, 0);
}

// A 24-bit bottom-up bitmap; pixels are given top row first.
Bytes encodeBmp24(int width, int height, const std::vector<Rgb>& pixels)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    const auto imageSize = static_cast<std::uint32_t>(stride * height);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 14 + 40 + imageSize);
    put32(out, 0);
    put32(out, 14 + 40);
    putInfoHeader(out, width, height, 24, imageSize, 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<std::size_t>(y * width + x)];
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        for (int i = width * 3; i < stride; ++i)
            out.push_back(0);
    }
    return out;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putPngChunk(Bytes& out, const char* type, const Bytes& data)
{
    put32be(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32be(out, crc32(body.data(), body.size()));
}

// 8-bit RGBA, no interlace, every row unfiltered, the zlib stream made of
// stored blocks: plain to write and to read back in the tests.
Bytes encodePng(int width, int height, const std::vector<Rgba>& pixels)
{
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Rgba& p = pixels[static_cast<std::size_t>(y * width + x)];
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }

    Bytes z{0x78, 0x01};
    std::size_t pos = 0;
    do {
        const std::size_t len = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        put16(z, static_cast<unsigned>(len));
        put16(z, static_cast<unsigned>(~len & 0xFFFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32be(z, (b << 16) | a);

    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    put32be(ihdr, static_cast<std::uint32_t>(width));
    put32be(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    putPngChunk(out, "IHDR", ihdr);
    putPngChunk(out, "IDAT", z);
    putPngChunk(out, "IEND", {});
    return out;
}

// The standard 16-colour palette of Windows icons.
constexpr std::array<Rgb, 16> kPalette16{{
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0},
    {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

// The bitmap of an icon entry: XOR image then a 1-bit AND mask, the
// header's height counting both. Every icon here is opaque, so the mask is 0.
std::size_t andMaskSize(int size)
{
    return static_cast<std::size_t>((size + 31) / 32 * 4 * size);
}

Bytes encodeIconBmp4(int size, const std::vector<std::uint8_t>& indices)
{
    const int stride = (size + 7) / 8 * 4;
    Bytes out;
    putInfoHeader(out, size, size * 2, 4,
                  static_cast<std::uint32_t>(stride * size + static_cast<int>(andMaskSize(size))), 16);
    for (const Rgb& c : kPalette16)
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(stride), 0);
        for (int x = 0; x < size; ++x) {
            const std::uint8_t i = indices[static_cast<std::size_t>(y * size + x)];
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 ? i : i << 4);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    out.insert(out.end(), andMaskSize(size), 0);
    return out;
}

Bytes encodeIconBmp32(int size, const std::vector<Rgba>& pixels)
{
    Bytes out;
    putInfoHeader(out, size, size * 2, 32,
                  static_cast<std::uint32_t>(size * size * 4 + static_cast<int>(andMaskSize(size))), 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const Rgba& p = pixels[static_cast<std::size_t>(y * size + x)];
            out.insert(out.end(), {p.b, p.g, p.r, p.a});
        }
    out.insert(out.end(), andMaskSize(size), 0);
    return out;
}

struct IconEntry
{
    int size;
    int colours;  // 16, or 0 for true colour
    int bits;
    Bytes data;
};

Bytes encodeIco(const std::vector<IconEntry>& entries)
{
    Bytes out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<unsigned>(entries.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (const IconEntry& e : entries) {
        out.push_back(static_cast<std::uint8_t>(e.size >= 256 ? 0 : e.size));
        out.push_back(static_cast<std::uint8_t>(e.size >= 256 ? 0 : e.size));
        out.push_back(static_cast<std::uint8_t>(e.colours));
        out.push_back(0);
        put16(out, 1);
        put16(out, static_cast<unsigned>(e.bits));
        put32(out, static_cast<std::uint32_t>(e.data.size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(e.data.size());
    }
    for (const IconEntry& e : entries)
        out.insert(out.end(), e.data.begin(), e.data.end());
    return out;
}

// ---------------------------------------------------------------------------
// The lunar surface, as an albedo map over the visible disc: u to the right,
// v upwards, both in units of the Moon's radius, north up as seen from the
// northern hemisphere. 1.0 is bright highland.

std::uint32_t hash2(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u
                      ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double lattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return static_cast<double>(hash2(x, y, seed) >> 8) / 16777216.0 * 2.0 - 1.0;
}

std::int32_t floorInt(double v)
{
    const auto i = static_cast<std::int32_t>(v);
    return (static_cast<double>(i) > v) ? i - 1 : i;
}

double smooth01(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

// Value noise in [-1, 1] with a lattice step of 1/frequency.
double valueNoise(double u, double v, double frequency, std::uint32_t seed)
{
    const double x = (u + 2.0) * frequency, y = (v + 2.0) * frequency;
    const std::int32_t ix = floorInt(x), iy = floorInt(y);
    const double fx = smooth01(x - ix), fy = smooth01(y - iy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * fx, bottom = c + (d - c) * fx;
    return top + (bottom - top) * fy;
}

double fbm(double u, double v, std::uint32_t seed)
{
    return 0.50 * valueNoise(u, v, 3.0, seed) + 0.28 * valueNoise(u, v, 7.0, seed + 1)
           + 0.15 * valueNoise(u, v, 15.0, seed + 2) + 0.07 * valueNoise(u, v, 31.0, seed + 3);
}

// 1 at the centre, 0 from t = 1 outwards, smooth.
double bump(double t2)
{
    return t2 >= 1.0 ? 0.0 : (1.0 - t2) * (1.0 - t2);
}

double smoothstep(double edge0, double edge1, double x)
{
    double t = (x - edge0) / (edge1 - edge0);
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return smooth01(t);
}

struct Mare
{
    double u, v, ru, rv, depth;
};

// The dark plains, each as one or more overlapping ovals, placed by their
// selenographic latitude and longitude seen in orthographic projection.
constexpr Mare kMaria[] = {
    {0.81, 0.29, 0.08, 0.13, 1.00},   // Crisium
    {0.76, -0.12, 0.10, 0.20, 0.85},  // Fecunditatis
    {0.55, -0.27, 0.08, 0.10, 0.85},  // Nectaris
    {0.50, 0.14, 0.19, 0.16, 1.00},   // Tranquillitatis
    {0.36, 0.04, 0.10, 0.09, 0.90},
    {0.64, 0.00, 0.09, 0.10, 0.85},
    {0.40, 0.30, 0.08, 0.08, 0.85},
    {0.27, 0.46, 0.17, 0.16, 0.95},   // Serenitatis
    {0.06, 0.22, 0.08, 0.06, 0.80},   // Vaporum
    {0.02, 0.03, 0.06, 0.05, 0.65},   // Sinus Medii
    {-0.14, 0.20, 0.07, 0.05, 0.70},  // Sinus Aestuum
    {-0.24, 0.53, 0.30, 0.25, 1.00},  // Imbrium
    {-0.15, 0.83, 0.28, 0.04, 0.55},  // Frigoris
    {0.18, 0.83, 0.16, 0.035, 0.45},
    {-0.72, 0.26, 0.20, 0.42, 0.90},  // Procellarum
    {-0.55, 0.05, 0.20, 0.22, 0.85},
    {-0.45, 0.38, 0.12, 0.16, 0.85},
    {-0.38, 0.10, 0.10, 0.08, 0.55},  // Insularum, lightened by Copernicus' rays
    {-0.38, -0.17, 0.10, 0.09, 0.85}, // Cognitum
    {-0.25, -0.36, 0.17, 0.15, 0.90}, // Nubium
    {-0.57, -0.41, 0.09, 0.11, 0.95}, // Humorum
};

struct Spot
{
    double u, v, r, strength;  // strength > 0 brightens, < 0 darkens
};

constexpr Spot kSpots[] = {
    {-0.14, -0.68, 0.050, 0.95},  // Tycho
    {-0.14, -0.68, 0.140, 0.22},  // its bright halo
    {-0.34, 0.17, 0.045, 0.55},   // Copernicus
    {-0.34, 0.17, 0.110, 0.12},
    {-0.61, 0.14, 0.035, 0.45},   // Kepler
    {-0.67, 0.41, 0.030, 0.90},   // Aristarchus
    {0.70, 0.28, 0.030, 0.45},    // Proclus
    {0.86, -0.15, 0.030, 0.35},   // Langrenus
    {0.08, -0.52, 0.040, 0.20},
    {-0.10, 0.78, 0.035, -0.35},  // Plato
    {-0.93, -0.09, 0.050, -0.40}, // Grimaldi
};

// Tycho's rays, as directions away from the crater (unnormalised).
constexpr double kRays[][2] = {
    {0.15, 1.0}, {0.45, 1.0}, {-0.30, 1.0}, {1.0, 0.35}, {-1.0, 0.25},
    {1.0, -0.4}, {-1.0, -0.5}, {0.6, 1.0},
};

// Pseudo-random small craters of the highlands, from a fixed seed.
struct Crater
{
    double u, v, r, strength;
};

std::vector<Crater> makeCraters()
{
    std::uint32_t state = 0x5E1E4A21u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state >> 8) / 16777216.0;
    };
    std::vector<Crater> craters;
    while (craters.size() < 140) {
        const double u = next() * 2.0 - 1.0, v = next() * 2.0 - 1.0;
        const double r = 0.015 + next() * 0.04;
        const double s = next();
        if (u * u + v * v < 0.97)
            craters.push_back({u, v, r, s < 0.25 ? 0.22 : 0.07});
    }
    return craters;
}

double albedo(double u, double v)
{
    static const std::vector<Crater> craters = makeCraters();

    double mare = 0.0;
    for (const Mare& m : kMaria) {
        const double du = (u - m.u) / m.ru, dv = (v - m.v) / m.rv;
        const double d2 = du * du + dv * dv + 0.35 * valueNoise(u, v, 9.0, 71);
        const double k = m.depth * smoothstep(1.1, 0.6, d2);
        if (k > mare)
            mare = k;
    }

    const double highland = 1.0 + 0.11 * fbm(u, v, 11);
    const double plain = 0.55 + 0.09 * fbm(u, v, 23);
    double a = highland + (plain - highland) * mare;

    // Craters show in the highlands; the maria are smooth lava.
    const double roughness = 1.0 - mare;
    for (const Crater& c : craters) {
        const double du = u - c.u, dv = v - c.v;
        const double t2 = (du * du + dv * dv) / (c.r * c.r);
        if (t2 < 1.0)
            a += roughness * c.strength * (t2 < 0.36 ? -0.5 * bump(t2 / 0.36) : bump((t2 - 0.6) * (t2 - 0.6) / 0.16));
    }

    for (const Spot& s : kSpots) {
        const double du = u - s.u, dv = v - s.v;
        a += s.strength * bump((du * du + dv * dv) / (s.r * s.r));
    }

    for (const auto& ray : kRays) {
        const double len = std::sqrt(ray[0] * ray[0] + ray[1] * ray[1]);
        const double du = u - kSpots[0].u, dv = v - kSpots[0].v;
        const double along = (du * ray[0] + dv * ray[1]) / len;
        if (along <= 0.0 || along > 1.1)
            continue;
        const double across = (du * ray[1] - dv * ray[0]) / len;
        const double width = 0.025 + 0.02 * along;
        a += 0.10 * (1.0 - along / 1.1) * bump(across * across / (width * width));
    }
    return a;
}

// ---------------------------------------------------------------------------
// The moon pictures

constexpr int kMoonSize = 30;
constexpr double kCentre = 14.5;  // the disc spans pixels 2..27
constexpr double kRadius = 13.0;
constexpr int kSub = 8;           // supersamples per pixel along each axis

// A pixel counts as lit when at least this much of it lies on the lit part;
// anything less is left pure black.
constexpr double kMinCoverage = 0.3;

bool inDisc(int x, int y)
{
    const double dx = x - kCentre, dy = y - kCentre;
    return dx * dx + dy * dy <= kRadius * kRadius;
}

// The albedo map averaged over each supersample, computed once.
const std::vector<double>& albedoSamples()
{
    static const std::vector<double> samples = [] {
        std::vector<double> s(static_cast<std::size_t>(kMoonSize * kSub * kMoonSize * kSub), 0.0);
        for (int sy = 0; sy < kMoonSize * kSub; ++sy)
            for (int sx = 0; sx < kMoonSize * kSub; ++sx) {
                const double u = ((sx + 0.5) / kSub - 0.5 - kCentre) / kRadius;
                const double v = (kCentre - ((sy + 0.5) / kSub - 0.5)) / kRadius;
                if (u * u + v * v <= 1.0)
                    s[static_cast<std::size_t>(sy * kMoonSize * kSub + sx)] = albedo(u, v);
            }
        return s;
    }();
    return samples;
}

// The Sun lies at phase angle theta from the viewer's direction, on the
// right of the Moon for side = +1: cosTheta = 1 is full, -1 is new. A
// surface point (u, v, w) is lit where u * sinTheta * side + w * cosTheta > 0,
// so the terminator projects to an ellipse of semi-axis |cosTheta|.
struct Lighting
{
    double cosTheta;
    int side;
};

struct PixelLight
{
    double coverage = 0.0;  // share of the pixel on the lit disc
    double radiance = 0.0;  // mean albedo times shading over that share
};

std::vector<PixelLight> illuminate(const Lighting& light, bool withRadiance)
{
    const double sinTheta = std::sqrt(1.0 - light.cosTheta * light.cosTheta) * light.side;
    const std::vector<double>& alb = albedoSamples();
    std::vector<PixelLight> out(static_cast<std::size_t>(kMoonSize * kMoonSize));
    for (int y = 0; y < kMoonSize; ++y)
        for (int x = 0; x < kMoonSize; ++x) {
            int lit = 0;
            double sum = 0.0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    const int sx = x * kSub + i, sy = y * kSub + j;
                    const double u = ((sx + 0.5) / kSub - 0.5 - kCentre) / kRadius;
                    const double v = (kCentre - ((sy + 0.5) / kSub - 0.5)) / kRadius;
                    const double rr = u * u + v * v;
                    if (rr > 1.0)
                        continue;
                    const double w = std::sqrt(1.0 - rr);
                    const double mu0 = u * sinTheta + w * light.cosTheta;
                    if (mu0 <= 0.0)
                        continue;
                    ++lit;
                    if (!withRadiance)
                        continue;
                    // Lommel-Seeliger: flat at full Moon, fading towards the
                    // terminator, brighter towards a crescent's limb.
                    double ls = 2.0 * mu0 / (mu0 + w);
                    if (ls > 1.3)
                        ls = 1.3;
                    const double shade = (0.40 + 0.60 * ls) * (0.86 + 0.14 * w);
                    sum += alb[static_cast<std::size_t>(sy * kMoonSize * kSub + sx)] * shade;
                }
            PixelLight& p = out[static_cast<std::size_t>(y * kMoonSize + x)];
            p.coverage = static_cast<double>(lit) / (kSub * kSub);
            p.radiance = lit ? sum / lit : 0.0;
        }
    return out;
}

int discPixelCount()
{
    int n = 0;
    for (int y = 0; y < kMoonSize; ++y)
        for (int x = 0; x < kMoonSize; ++x)
            n += inDisc(x, y);
    return n;
}

// The lit share as counted on the finished picture: disc pixels drawn lit.
double litShare(const Lighting& light)
{
    const std::vector<PixelLight> px = illuminate(light, false);
    int lit = 0;
    for (int y = 0; y < kMoonSize; ++y)
        for (int x = 0; x < kMoonSize; ++x)
            lit += inDisc(x, y) && px[static_cast<std::size_t>(y * kMoonSize + x)].coverage >= kMinCoverage;
    return static_cast<double>(lit) / discPixelCount();
}

// The phase angle whose picture has the wanted lit share. The share grows
// with cosTheta, in steps of whole pixels: bisect to the step and take
// whichever neighbour lands nearer.
double cosThetaForShare(double share, int side)
{
    double lo = -1.0, hi = 1.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (litShare({mid, side}) < share ? lo : hi) = mid;
    }
    const double below = share - litShare({lo, side});
    const double above = litShare({hi, side}) - share;
    return below < above ? lo : hi;
}

struct MoonPicture
{
    int number;
    double share;  // lit share of the disc, 0..1
    int side;      // +1 waxing, lit on the right; -1 waning
    double brightness;
};

// Lit shares follow the phase table; 2 and 28 are hair-lines, kept faint.
constexpr MoonPicture kPictures[] = {
    {1, 0.00, +1, 1.0}, {2, 0.03, +1, 0.6}, {3, 0.07, +1, 1.0}, {4, 0.14, +1, 1.0},
    {5, 0.25, +1, 1.0}, {6, 0.37, +1, 1.0}, {7, 0.48, +1, 1.0}, {8, 0.50, +1, 1.0},
    {9, 0.54, +1, 1.0}, {10, 0.66, +1, 1.0}, {11, 0.77, +1, 1.0}, {12, 0.87, +1, 1.0},
    {13, 0.93, +1, 1.0}, {14, 0.97, +1, 1.0}, {15, 1.00, +1, 1.0}, {16, 0.98, -1, 1.0},
    {17, 0.94, -1, 1.0}, {18, 0.87, -1, 1.0}, {19, 0.78, -1, 1.0}, {20, 0.66, -1, 1.0},
    {21, 0.55, -1, 1.0}, {22, 0.50, -1, 1.0}, {23, 0.48, -1, 1.0}, {24, 0.38, -1, 1.0},
    {25, 0.25, -1, 1.0}, {26, 0.15, -1, 1.0}, {27, 0.07, -1, 1.0}, {28, 0.03, -1, 0.6},
};

std::uint8_t clampByte(double v)
{
    if (v <= 0.0)
        return 0;
    if (v >= 255.0)
        return 255;
    return static_cast<std::uint8_t>(v + 0.5);
}

// Grey-olive: red and green equal, blue held back in proportion, except
// that the brightest craters come out nearly white.
Rgb lunarColour(double grey)
{
    if (grey > 230.0)
        grey = 230.0;
    constexpr double knee = 190.0, ratio = 124.0 / 140.0;
    const double blue = grey <= knee ? grey * ratio
                                     : knee * ratio + (grey - knee) * (225.0 - knee * ratio) / (230.0 - knee);
    const std::uint8_t g = clampByte(grey);
    return {g, g, clampByte(blue)};
}

// Lit pixels never fall below this grey, so that they stay apart from the
// faint rim traces and from the black of the unlit part.
constexpr double kMinLitGrey = 34.0;

// Each picture is exposed so that its lit part averages this grey, as a
// photographer would; a thin crescent, mostly edge and terminator, is not
// pushed beyond the gain limit.
constexpr double kMeanLitGrey = 140.0;
constexpr double kMaxGain = 1.35;

// The limb and the terminator are softened without letting an edge fade
// into the dark side.
double edgeSoftened(const PixelLight& p)
{
    return p.radiance * (0.45 + 0.55 * p.coverage);
}

double meanLitRadiance(const std::vector<PixelLight>& px)
{
    double sum = 0.0;
    int count = 0;
    for (const PixelLight& p : px)
        if (p.coverage >= kMinCoverage) {
            sum += edgeSoftened(p);
            ++count;
        }
    return count ? sum / count : 0.0;
}

double fullMoonGain()
{
    static const double gain = kMeanLitGrey / meanLitRadiance(illuminate({1.0, 1}, true));
    return gain;
}

bool onRim(int x, int y)
{
    return inDisc(x, y)
           && (!inDisc(x - 1, y) || !inDisc(x + 1, y) || !inDisc(x, y - 1) || !inDisc(x, y + 1));
}

std::vector<Rgb> drawMoon(const MoonPicture& pic)
{
    const bool isNew = pic.number == 1;
    std::vector<PixelLight> px(static_cast<std::size_t>(kMoonSize * kMoonSize));
    if (pic.share >= 1.0)
        px = illuminate({1.0, pic.side}, true);
    else if (pic.share == 0.5)
        px = illuminate({0.0, pic.side}, true);  // exactly the half-disc, straight
    else if (!isNew)
        px = illuminate({cosThetaForShare(pic.share, pic.side), pic.side}, true);

    const double mean = meanLitRadiance(px);
    const double gain = mean > 0.0 ? std::min(kMeanLitGrey / mean, fullMoonGain() * kMaxGain) : 0.0;

    const Rgb sky = isNew ? Rgb{2, 2, 0} : Rgb{1, 1, 1};
    std::vector<Rgb> image(static_cast<std::size_t>(kMoonSize * kMoonSize));
    for (int y = 0; y < kMoonSize; ++y)
        for (int x = 0; x < kMoonSize; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * kMoonSize + x);
            Rgb& out = image[i];
            const double dx = x - kCentre, dy = y - kCentre;
            if (px[i].coverage >= kMinCoverage) {
                double g = edgeSoftened(px[i]) * gain * pic.brightness;
                if (g < kMinLitGrey)
                    g = kMinLitGrey;
                out = lunarColour(g);
            } else if (onRim(x, y) && isNew) {
                out = {20, 20, 18};
            } else if (onRim(x, y) && pic.number == 27) {
                out = {12, 12, 11};
            } else if (inDisc(x, y) || dx * dx + dy * dy < 14.0 * 14.0) {
                out = {0, 0, 0};  // the dark disc and a black halo round it
            } else {
                out = sky;
            }
        }

    const Rgb corner = isNew ? Rgb{222, 222, 222} : Rgb{226, 226, 226};
    const Rgb edge = isNew ? Rgb{18, 18, 16} : Rgb{15, 15, 15};
    const int last = kMoonSize - 1;
    for (int cy : {0, last})
        for (int cx : {0, last}) {
            image[static_cast<std::size_t>(cy * kMoonSize + cx)] = corner;
            image[static_cast<std::size_t>(cy * kMoonSize + (cx == 0 ? 1 : last - 1))] = edge;
            image[static_cast<std::size_t>((cy == 0 ? 1 : last - 1) * kMoonSize + cx)] = edge;
        }
    return image;
}

// The About box's picture: a yellowish full Moon 39 pixels across.
std::vector<Rgb> drawAboutMoon()
{
    constexpr int size = 45, sub = 6;
    constexpr double centre = 22.0, radius = 19.5;
    const Rgb sky{2, 2, 0};
    std::vector<Rgb> image(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            double sum = 0.0;
            for (int j = 0; j < sub; ++j)
                for (int i = 0; i < sub; ++i) {
                    const double u = (x - 0.5 + (i + 0.5) / sub - centre) / radius;
                    const double v = (centre - (y - 0.5 + (j + 0.5) / sub)) / radius;
                    const double rr = u * u + v * v;
                    if (rr > 1.0)
                        continue;
                    ++inside;
                    sum += albedo(u, v) * (0.86 + 0.14 * std::sqrt(1.0 - rr));
                }
            const double cover = static_cast<double>(inside) / (sub * sub);
            const double a = inside ? sum / inside : 0.0;
            // Warm tint of a Moon low in the sky.
            const double r = 226.0 * a, g = 206.0 * a, b = 118.0 * a;
            image[static_cast<std::size_t>(y * size + x)] = {
                clampByte(sky.r + (r - sky.r) * cover), clampByte(sky.g + (g - sky.g) * cover),
                clampByte(sky.b + (b - sky.b) * cover)};
        }
    return image;
}

// ---------------------------------------------------------------------------
// The application icon: the top right corner of a calendar sheet. A grey
// header with FR and SA, then rows of white cells 1 2, 3 4, 5 6, the cell
// of 4 picked out in dark blue. The sheet's top and right edges show; on
// the left a sliver of the previous column and at the bottom the cut rows
// say that the sheet goes on. Drawn for each size in palette indices.

enum Colour : std::uint8_t { Black = 0, Navy = 4, Silver = 7, Grey = 8, White = 15 };

// Each glyph is up to seven rows, '#' marking a set pixel.
using GlyphRows = std::array<const char*, 7>;

struct Font
{
    int width, height;
    std::array<GlyphRows, 10> glyphs;  // in the order of kFontChars
};

constexpr const char* kFontChars = "FRSA123456";

// For the smallest icon, where a cell is three pixels high.
constexpr Font kFont3x3{3, 3, {{
    {"###", "## ", "#  "},  // F
    {"## ", "## ", "# #"},  // R
    {" ##", " # ", "## "},  // S
    {" # ", "###", "# #"},  // A
    {"## ", " # ", "###"},  // 1
    {"## ", " # ", " ##"},  // 2
    {"###", " ##", "###"},  // 3
    {"# #", "###", "  #"},  // 4
    {"###", "## ", "## "},  // 5
    {"#  ", "###", "###"},  // 6
}}};

constexpr Font kFont3x5{3, 5, {{
    {"###", "#  ", "## ", "#  ", "#  "},  // F
    {"## ", "# #", "## ", "# #", "# #"},  // R
    {" ##", "#  ", " # ", "  #", "## "},  // S
    {" # ", "# #", "###", "# #", "# #"},  // A
    {" # ", "## ", " # ", " # ", "###"},  // 1
    {"## ", "  #", " # ", "#  ", "###"},  // 2
    {"###", "  #", " ##", "  #", "###"},  // 3
    {"# #", "# #", "###", "  #", "  #"},  // 4
    {"###", "#  ", "## ", "  #", "## "},  // 5
    {" ##", "#  ", "###", "# #", "###"},  // 6
}}};

constexpr Font kFont5x7{5, 7, {{
    {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "},  // F
    {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"},  // R
    {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "},  // S
    {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"},  // A
    {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},  // 1
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"},  // 2
    {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "},  // 3
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "},  // 4
    {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "},  // 5
    {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "},  // 6
}}};

constexpr const Font* kFonts[] = {&kFont3x3, &kFont3x5, &kFont5x7};

bool glyphBit(const Font& font, char c, int gx, int gy)
{
    for (int i = 0; kFontChars[i]; ++i)
        if (kFontChars[i] == c)
            return font.glyphs[static_cast<std::size_t>(i)][static_cast<std::size_t>(gy)][gx] == '#';
    return false;
}

struct Canvas
{
    int size;
    std::vector<std::uint8_t> px;

    explicit Canvas(int n) : size(n), px(static_cast<std::size_t>(n * n), White) {}

    void fill(int x0, int y0, int x1, int y1, std::uint8_t c)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (x >= 0 && y >= 0 && x < size && y < size)
                    px[static_cast<std::size_t>(y * size + x)] = c;
    }

    void text(const Font& font, int scale, int x, int y, const std::string& s, std::uint8_t c)
    {
        for (std::size_t k = 0; k < s.size(); ++k) {
            const int left = x + static_cast<int>(k) * (font.width + 1) * scale;
            for (int gy = 0; gy < font.height; ++gy)
                for (int gx = 0; gx < font.width; ++gx)
                    if (glyphBit(font, s[k], gx, gy))
                        fill(left + gx * scale, y + gy * scale, left + (gx + 1) * scale,
                             y + (gy + 1) * scale, c);
        }
    }
};

struct TextStyle
{
    const Font* font;
    int scale;
};

// The largest lettering that fits cells of this size, with a margin of a
// seventh of the cell's height above and below and room for two letters
// side by side.
TextStyle pickStyle(int cellWidth, int cellHeight)
{
    const int margin = cellHeight / 7;
    TextStyle best{kFonts[0], 1};
    int bestHeight = 0;
    for (const Font* f : kFonts)
        for (int s = 1; s <= 16; ++s) {
            const int h = f->height * s, w = (2 * f->width + 1) * s;
            const bool fits = h <= cellHeight - 2 * margin && w <= cellWidth - 2 * margin;
            if (fits && h >= bestHeight) {
                best = {f, s};
                bestHeight = h;
            }
        }
    return best;
}

std::vector<std::uint8_t> drawIcon(int n)
{
    Canvas c(n);
    const int t = n / 32 > 1 ? n / 32 : 1;  // line thickness

    // Columns: an optional sliver, then the Friday and Saturday columns.
    const int sliverLine = n >= 32 ? (4 * n + 16) / 32 - t : -1;
    const int col1 = sliverLine >= 0 ? sliverLine + t : 0;
    const int inner = (n - t) - col1 - t;
    const int w1 = (inner + 1) / 2, w2 = inner - w1;
    const int midLine = col1 + w1;
    const int col2 = midLine + t;
    const int band = n / 4;  // header and each row of cells, with its top line
    const int cellH = band - t;

    c.fill(0, 0, n, band, Silver);  // header
    for (int k = 1; k < 4; ++k)
        c.fill(0, k * band, n, k * band + t, Grey);
    if (sliverLine >= 0)
        c.fill(sliverLine, 0, sliverLine + t, n, Grey);
    c.fill(midLine, 0, midLine + t, n, Grey);
    c.fill(0, 0, n, t, Black);      // the sheet's top edge
    c.fill(n - t, 0, n, n, Black);  // and its right edge
    c.fill(col2, 2 * band + t, col2 + w2, 3 * band, Navy);

    const TextStyle style = pickStyle(w2, cellH);
    const Font& f = *style.font;
    auto put = [&](int x0, int w, int y0, const std::string& s, std::uint8_t colour) {
        const int tw = (static_cast<int>(s.size()) * (f.width + 1) - 1) * style.scale;
        const int th = f.height * style.scale;
        c.text(f, style.scale, x0 + (w - tw) / 2, y0 + (cellH - th) / 2, s, colour);
    };
    put(col1, w1, t, "FR", Black);
    put(col2, w2, t, "SA", Black);
    const char* digits = "123456";
    for (int row = 0; row < 3; ++row) {
        const int y0 = (row + 1) * band + t;
        put(col1, w1, y0, std::string(1, digits[2 * row]), Black);
        put(col2, w2, y0, std::string(1, digits[2 * row + 1]), row == 1 ? White : Black);
    }
    return c.px;
}

std::vector<Rgba> toRgba(const std::vector<std::uint8_t>& indices)
{
    std::vector<Rgba> out;
    out.reserve(indices.size());
    for (std::uint8_t i : indices)
        out.push_back({kPalette16[i].r, kPalette16[i].g, kPalette16[i].b, 255});
    return out;
}

// ---------------------------------------------------------------------------

bool writeFile(const std::filesystem::path& path, const Bytes& data)
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "selenarium-imagegen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: selenarium-imagegen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    bool ok = true;

    for (const MoonPicture& pic : kPictures) {
        char name[16];
        std::snprintf(name, sizeof name, "moon%02d.bmp", pic.number);
        ok &= writeFile(dir / name, encodeBmp24(kMoonSize, kMoonSize, drawMoon(pic)));
    }
    ok &= writeFile(dir / "about.bmp", encodeBmp24(45, 45, drawAboutMoon()));

    for (int n : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string sub = std::to_string(n) + "x" + std::to_string(n);
        ok &= writeFile(dir / "icons" / sub / "selenarium.png", encodePng(n, n, toRgba(drawIcon(n))));
    }
    ok &= writeFile(dir / "selenarium.png", encodePng(32, 32, toRgba(drawIcon(32))));
    ok &= writeFile(dir / "selenarium.ico",
                    encodeIco({{32, 16, 4, encodeIconBmp4(32, drawIcon(32))},
                               {48, 0, 32, encodeIconBmp32(48, toRgba(drawIcon(48)))},
                               {64, 0, 32, encodeIconBmp32(64, toRgba(drawIcon(64)))},
                               {256, 0, 32, encodePng(256, 256, toRgba(drawIcon(256)))}}));
    return ok ? 0 : 1;
}
