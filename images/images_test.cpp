// Checks the committed pictures against what the program and the desktop
// expect of them: file formats, the moon set's marks, colours, lit shares,
// orientation and terminator shape, and the icon at every size.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kDir = SELENARIUM_IMAGES_DIR;

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t le16(const Bytes& b, std::size_t at)
{
    return b.at(at) | (b.at(at + 1) << 8);
}

std::uint32_t le32(const Bytes& b, std::size_t at)
{
    return le16(b, at) | (le16(b, at + 2) << 16);
}

std::int32_t les32(const Bytes& b, std::size_t at)
{
    return static_cast<std::int32_t>(le32(b, at));
}

std::uint32_t be32(const Bytes& b, std::size_t at)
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

std::ostream& operator<<(std::ostream& os, const Rgb& c)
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
std::string loadBmp24(const std::string& path, Picture& pic)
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
            const std::size_t o = 54 + static_cast<std::size_t>(h - 1 - y) * stride + static_cast<std::size_t>(x) * 3;
            pic.px[static_cast<std::size_t>(y * w + x)] = {b[o + 2], b[o + 1], b[o]};
        }
    return "";
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n)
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
std::string decodePng(const Bytes& b, PngImage& img)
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
            if (b[data + 8] != 8 || b[data + 9] != 6 || b[data + 10] || b[data + 11] || b[data + 12])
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

// ---------------------------------------------------------------------------
// Moon pictures

constexpr double kCentre = 14.5, kRadius = 13.0;
constexpr int kLitGrey = 24;  // lit pixels reach this; rim traces stay below

bool inDisc(int x, int y)
{
    const double dx = x - kCentre, dy = y - kCentre;
    return dx * dx + dy * dy <= kRadius * kRadius;
}

bool isCornerMark(int x, int y)
{
    const bool nearCorner = (x <= 1 || x >= 28) && (y <= 1 || y >= 28);
    const bool onEdge = x == 0 || x == 29 || y == 0 || y == 29;
    return nearCorner && onEdge;
}

struct MoonCase
{
    int number;
    double share;  // percent of the disc lit; < 0: a hair-line
    int side;      // +1 lit on the right (waxing), -1 on the left, 0 none
};

std::ostream& operator<<(std::ostream& os, const MoonCase& c)
{
    return os << "moon" << c.number;
}

// 7 is "almost half": a hair short of the quarter, its terminator not yet
// straight.
const MoonCase kMoons[] = {
    {1, 0, 0}, {2, -1, +1}, {3, 7, +1}, {4, 14, +1}, {5, 25, +1}, {6, 37, +1},
    {7, 48, +1}, {8, 50, +1}, {9, 54, +1}, {10, 66, +1}, {11, 77, +1}, {12, 87, +1},
    {13, 93, +1}, {14, 97, +1}, {15, 100, 0}, {16, 98, -1}, {17, 94, -1}, {18, 87, -1},
    {19, 78, -1}, {20, 66, -1}, {21, 55, -1}, {22, 50, -1}, {23, 48, -1}, {24, 38, -1},
    {25, 25, -1}, {26, 15, -1}, {27, 7, -1}, {28, -1, -1},
};

struct Loaded
{
    Picture pic;
    explicit Loaded(int n)
    {
        char name[32];
        std::snprintf(name, sizeof name, "/moon%02d.bmp", n);
        EXPECT_EQ(loadBmp24(kDir + name, pic), "") << name;
    }
};

class MoonPictureTest : public ::testing::TestWithParam<MoonCase>
{
protected:
    void SetUp() override
    {
        pic = Loaded(GetParam().number).pic;
        ASSERT_EQ(pic.width, 30);
        ASSERT_EQ(pic.height, 30);
    }

    bool lit(int x, int y) const { return pic.at(x, y).max() >= kLitGrey; }

    double litShare() const
    {
        int disc = 0, on = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (inDisc(x, y)) {
                    ++disc;
                    on += lit(x, y);
                }
        return 100.0 * on / disc;
    }

    Picture pic;
};

TEST_P(MoonPictureTest, CornersAreMarked)
{
    const bool isNew = GetParam().number == 1;
    const Rgb corner = isNew ? Rgb{222, 222, 222} : Rgb{226, 226, 226};
    const Rgb edge = isNew ? Rgb{18, 18, 16} : Rgb{15, 15, 15};
    for (int y : {0, 29})
        for (int x : {0, 29}) {
            EXPECT_EQ(pic.at(x, y), corner) << x << "," << y;
            EXPECT_EQ(pic.at(x == 0 ? 1 : 28, y), edge) << x << "," << y;
            EXPECT_EQ(pic.at(x, y == 0 ? 1 : 28), edge) << x << "," << y;
        }
}

// Outside the disc only sky, some pure black and the corner marks; nothing
// at all strays outside rows and columns 2 to 27.
TEST_P(MoonPictureTest, SkyAroundTheDisc)
{
    const Rgb sky = GetParam().number == 1 ? Rgb{2, 2, 0} : Rgb{1, 1, 1};
    int skyCount = 0, blackCount = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            if (isCornerMark(x, y))
                continue;
            const double dx = x - kCentre, dy = y - kCentre;
            const bool outsideFrame = x < 2 || x > 27 || y < 2 || y > 27;
            if (!outsideFrame && dx * dx + dy * dy < 14.0 * 14.0)
                continue;
            const Rgb c = pic.at(x, y);
            EXPECT_TRUE(c == sky || c == Rgb{}) << x << "," << y << " " << c;
            skyCount += c == sky;
            blackCount += c == Rgb{};
        }
    EXPECT_GT(skyCount, 100);
    EXPECT_GT(blackCount, 0);
}

// The unlit part is pure black; only the rim traces of New Moon and of the
// old crescent are allowed a faint grey.
TEST_P(MoonPictureTest, DiscIsLitOrBlack)
{
    const int n = GetParam().number;
    int traces = 0;
    for (int y = 2; y <= 27; ++y)
        for (int x = 2; x <= 27; ++x) {
            if (!inDisc(x, y))
                continue;
            const Rgb c = pic.at(x, y);
            if (lit(x, y) || c == Rgb{})
                continue;
            const double dx = x - kCentre, dy = y - kCentre;
            const bool rim = dx * dx + dy * dy > 11.5 * 11.5;
            EXPECT_TRUE((n == 1 || n == 27) && rim && c.r == c.g && c.b <= c.r)
                << x << "," << y << " " << c;
            ++traces;
        }
    if (n == 1) {
        EXPECT_GT(traces, 60);  // a ring all the way round
    } else if (n == 27) {
        EXPECT_GT(traces, 30);
    }
}

TEST_P(MoonPictureTest, LitShareFollowsThePhaseTable)
{
    const MoonCase& c = GetParam();
    const double share = litShare();
    if (c.share < 0) {
        EXPECT_GT(share, 0.5);
        EXPECT_LT(share, 5.0);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (inDisc(x, y) && lit(x, y)) {
                    const double dx = x - kCentre, dy = y - kCentre;
                    EXPECT_GT(dx * dx + dy * dy, 10.5 * 10.5) << "hair-line off the rim at " << x << "," << y;
                }
    } else {
        EXPECT_NEAR(share, c.share, 3.0);
    }
}

// Waxing: in every row the lit pixels form one run that reaches the right
// limb, so the dark part lies to the left, and a crescent has nothing lit
// left of the centre line. Waning mirrored.
TEST_P(MoonPictureTest, LitOnTheSideOfThePhase)
{
    const MoonCase& c = GetParam();
    if (c.side == 0)
        return;
    double sumX = 0;
    int count = 0;
    for (int y = 0; y < 30; ++y) {
        int firstLit = -1, lastLit = -1;
        for (int x = 0; x < 30; ++x)
            if (inDisc(x, y) && lit(x, y)) {
                sumX += x;
                ++count;
                if (firstLit < 0)
                    firstLit = x;
                lastLit = x;
            }
        if (firstLit < 0)
            continue;
        // One lit run per row, reaching the limb on the phase's side.
        for (int x = firstLit; x <= lastLit; ++x)
            EXPECT_TRUE(lit(x, y)) << "gap at " << x << "," << y;
        const int limb = c.side > 0 ? lastLit : firstLit;
        EXPECT_FALSE(inDisc(limb + c.side, y)) << "row " << y << " stops short of the limb";
        if (c.share >= 0 && c.share < 50) {
            EXPECT_TRUE(c.side > 0 ? firstLit >= 15 : lastLit <= 14) << "crescent crosses the centre, row " << y;
        }
    }
    ASSERT_GT(count, 0);
    EXPECT_EQ(sumX / count > kCentre, c.side > 0);
}

// The terminator is the projected edge of the lit hemisphere: an ellipse of
// semi-axis r * |1 - 2 * share| at each row, not a straight cut.
TEST_P(MoonPictureTest, TerminatorIsAnEllipse)
{
    const MoonCase& c = GetParam();
    if (c.side == 0 || c.share < 0 || c.share == 50)
        return;
    const double e = 1.0 - 2.0 * c.share / 100.0;
    int rows = 0;
    for (int y = 3; y <= 26; ++y) {
        const double dy = y - kCentre;
        const double predicted = kCentre + c.side * e * std::sqrt(kRadius * kRadius - dy * dy);
        double boundary = -1;
        if (c.side > 0) {
            for (int x = 0; x < 30 && boundary < 0; ++x)
                if (inDisc(x, y) && lit(x, y))
                    boundary = x - 0.5;
        } else {
            for (int x = 29; x >= 0 && boundary < 0; --x)
                if (inDisc(x, y) && lit(x, y))
                    boundary = x + 0.5;
        }
        ASSERT_GE(boundary, 0) << "row " << y << " unlit";
        EXPECT_NEAR(boundary, predicted, 1.0) << "row " << y;
        ++rows;
    }
    EXPECT_EQ(rows, 24);
}

TEST_P(MoonPictureTest, LitColourIsGreyOlive)
{
    const MoonCase& c = GetParam();
    double sum[3] = {0, 0, 0};
    int count = 0;
    for (int y = 2; y <= 27; ++y)
        for (int x = 2; x <= 27; ++x)
            if (lit(x, y)) {
                const Rgb p = pic.at(x, y);
                EXPECT_EQ(p.r, p.g) << x << "," << y;
                EXPECT_LE(p.b, p.r) << x << "," << y;
                EXPECT_LE(p.r, 232) << x << "," << y;
                EXPECT_LE(p.b, 227) << x << "," << y;
                sum[0] += p.r;
                sum[1] += p.g;
                sum[2] += p.b;
                ++count;
            }
    if (c.share < 10)
        return;  // a thin crescent is mostly edge
    EXPECT_NEAR(sum[0] / count, 140, 12);
    EXPECT_NEAR(sum[1] / count, 140, 12);
    EXPECT_NEAR(sum[2] / count, 124, 12);
}

TEST(MoonPictures, FullMoonIsWhollyLitWithBrightCraters)
{
    const Loaded full(15);
    int brightest = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (inDisc(x, y)) {
                EXPECT_GE(full.pic.at(x, y).max(), kLitGrey) << x << "," << y;
                brightest = std::max(brightest, full.pic.at(x, y).r);
            }
    EXPECT_GE(brightest, 215);  // the bright ray craters
}

// The quarters are exact halves split down the middle.
TEST(MoonPictures, QuartersHaveAStraightTerminator)
{
    const Loaded first(8), last(22);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (inDisc(x, y)) {
                EXPECT_EQ(first.pic.at(x, y).max() >= kLitGrey, x >= 15) << "8 at " << x << "," << y;
                EXPECT_EQ(last.pic.at(x, y).max() >= kLitGrey, x <= 14) << "22 at " << x << "," << y;
            }
}

// Seen from the northern hemisphere: the dark maria fill the upper half,
// the bright southern highlands the lower, with Tycho the brightest spot
// south of the centre and a little to the left.
TEST(MoonPictures, FullMoonShowsTheFamiliarFace)
{
    const Loaded full(15);
    double upper = 0, lower = 0;
    int nu = 0, nl = 0, bx = 0, by = 0, brightest = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            if (!inDisc(x, y))
                continue;
            const int r = full.pic.at(x, y).r;
            (y < 15 ? upper : lower) += r;
            ++(y < 15 ? nu : nl);
            if (r > brightest) {
                brightest = r;
                bx = x;
                by = y;
            }
        }
    EXPECT_LT(upper / nu + 15, lower / nl);
    EXPECT_NEAR(bx, 12.7, 2.0);
    EXPECT_NEAR(by, 23.3, 2.0);
}

// The same face in every phase: where a picture is lit, its pixels follow
// those of the full Moon. Each column's mean is taken out first, which
// removes the shading across the disc that changes with the phase. The
// pictures score above 0.9; the full Moon mirrored scores about 0.3.
TEST_P(MoonPictureTest, SurfaceMatchesTheFullMoon)
{
    if (GetParam().share < 25)
        return;
    const Loaded full(15);
    double sab = 0, saa = 0, sbb = 0;
    int count = 0;
    for (int x = 3; x <= 26; ++x) {
        std::vector<std::pair<double, double>> column;
        for (int y = 3; y <= 26; ++y) {
            bool interior = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    interior = interior && lit(x + dx, y + dy);
            if (interior)
                column.emplace_back(pic.at(x, y).r, full.pic.at(x, y).r);
        }
        double ma = 0, mb = 0;
        for (const auto& [a, b] : column) {
            ma += a;
            mb += b;
        }
        ma /= static_cast<double>(column.size());
        mb /= static_cast<double>(column.size());
        for (const auto& [a, b] : column) {
            sab += (a - ma) * (b - mb);
            saa += (a - ma) * (a - ma);
            sbb += (b - mb) * (b - mb);
        }
        count += static_cast<int>(column.size());
    }
    ASSERT_GT(count, 50);
    EXPECT_GT(sab / std::sqrt(saa * sbb), 0.75);
}

INSTANTIATE_TEST_SUITE_P(AllPhases, MoonPictureTest, ::testing::ValuesIn(kMoons),
                         [](const auto& info) { return "moon" + std::to_string(info.param.number); });

TEST(AboutPicture, YellowishFullMoonOnNearBlackSky)
{
    Picture pic;
    ASSERT_EQ(loadBmp24(kDir + "/about.bmp", pic), "");
    ASSERT_EQ(pic.width, 45);
    ASSERT_EQ(pic.height, 45);
    const Rgb sky{2, 2, 0};
    for (int i = 0; i < 45; ++i) {
        EXPECT_EQ(pic.at(i, 0), sky);
        EXPECT_EQ(pic.at(0, i), sky);
        EXPECT_EQ(pic.at(i, 44), sky);
        EXPECT_EQ(pic.at(44, i), sky);
    }
    int across = 0;
    for (int x = 0; x < 45; ++x)
        across += pic.at(x, 22).max() > 40;
    EXPECT_NEAR(across, 39, 2);
    int down = 0;
    for (int y = 0; y < 45; ++y)
        down += pic.at(22, y).max() > 40;
    EXPECT_NEAR(down, 39, 2);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 12; y < 33; ++y)
        for (int x = 12; x < 33; ++x) {
            r += pic.at(x, y).r;
            g += pic.at(x, y).g;
            b += pic.at(x, y).b;
            ++n;
        }
    EXPECT_GT(r / n, b / n + 40);
    EXPECT_GT(g / n, b / n + 30);
    EXPECT_GT(r / n, 100);
}

// ---------------------------------------------------------------------------
// Application icon

constexpr std::array<Rgb, 16> kPalette16{{
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0},
    {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

const Rgb kNavy{0, 0, 128}, kWhite{255, 255, 255}, kBlack{0, 0, 0}, kSilver{192, 192, 192},
    kGrey{128, 128, 128};

struct IconDirEntry
{
    int width, height, colours, bits;
    std::uint32_t size, offset;
};

std::vector<IconDirEntry> readIconDir(const Bytes& ico)
{
    std::vector<IconDirEntry> entries;
    if (ico.size() < 6 || le16(ico, 0) != 0 || le16(ico, 2) != 1)
        return entries;
    const std::uint32_t count = le16(ico, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + 16 * i;
        entries.push_back({ico.at(at) ? ico[at] : 256, ico.at(at + 1) ? ico[at + 1] : 256, ico[at + 2],
                           static_cast<int>(le16(ico, at + 6)), le32(ico, at + 8), le32(ico, at + 12)});
    }
    return entries;
}

std::vector<Rgb> toRgb(const PngImage& img)
{
    std::vector<Rgb> out;
    for (const Rgba& p : img.px)
        out.push_back({p.r, p.g, p.b});
    return out;
}

PngImage loadPng(const std::string& path)
{
    PngImage img;
    EXPECT_EQ(decodePng(readFile(path), img), "") << path;
    return img;
}

// Reads the XOR image of a BMP icon entry (4-bit paletted or 32-bit), checking
// its header and that the AND mask leaves every pixel opaque.
std::string decodeIconBmp(const Bytes& ico, const IconDirEntry& e, std::vector<Rgb>& px)
{
    if (e.offset + 40 > ico.size() || e.offset + e.size > ico.size())
        return "entry outside the file";
    const std::size_t h = e.offset;
    const int w = les32(ico, h + 4);
    if (le32(ico, h) != 40 || w != e.width || les32(ico, h + 8) != 2 * e.width || le16(ico, h + 12) != 1
        || le32(ico, h + 16) != 0)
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
    const std::size_t stride = bits == 4 ? static_cast<std::size_t>((w + 7) / 8 * 4) : static_cast<std::size_t>(w) * 4;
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

TEST(ApplicationIcon, HasThe32Pixel16ColourImageMatchingThePng)
{
    const Bytes ico = readFile(kDir + "/selenarium.ico");
    const auto entries = readIconDir(ico);
    ASSERT_FALSE(entries.empty()) << "not an icon file";
    const IconDirEntry& first = entries.front();
    EXPECT_EQ(first.width, 32);
    EXPECT_EQ(first.height, 32);
    EXPECT_EQ(first.colours, 16);
    EXPECT_EQ(first.bits, 4);
    std::vector<Rgb> px;
    ASSERT_EQ(decodeIconBmp(ico, first, px), "");
    const PngImage png = loadPng(kDir + "/selenarium.png");
    ASSERT_EQ(png.width, 32);
    EXPECT_EQ(px, toRgb(png));
    EXPECT_EQ(readFile(kDir + "/selenarium.png"), readFile(kDir + "/icons/32x32/selenarium.png"));
}

TEST(ApplicationIcon, LargerImagesMatchTheThemeIcons)
{
    const Bytes ico = readFile(kDir + "/selenarium.ico");
    const auto entries = readIconDir(ico);
    std::set<int> sizes;
    for (const IconDirEntry& e : entries) {
        sizes.insert(e.width);
        EXPECT_EQ(e.width, e.height);
        if (e.width == 32)
            continue;
        const PngImage theme = loadPng(kDir + "/icons/" + std::to_string(e.width) + "x" + std::to_string(e.width)
                                       + "/selenarium.png");
        ASSERT_LE(e.offset + e.size, ico.size());
        const Bytes data(ico.begin() + e.offset, ico.begin() + e.offset + e.size);
        if (data.size() > 8 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G') {
            PngImage img;
            ASSERT_EQ(decodePng(data, img), "") << e.width;
            EXPECT_EQ(img.width, e.width);
            EXPECT_EQ(toRgb(img), toRgb(theme)) << e.width;
        } else {
            std::vector<Rgb> px;
            ASSERT_EQ(decodeIconBmp(ico, e, px), "") << e.width;
            EXPECT_EQ(px, toRgb(theme)) << e.width;
        }
    }
    EXPECT_EQ(sizes, (std::set<int>{32, 48, 64, 256}));
}

class ThemeIconTest : public ::testing::TestWithParam<int>
{
};

// Each size is drawn from the same design: a silver header on top, white
// cells below it, black lettering, and the cell of 4 in navy with a white
// digit in the right column's second row.
TEST_P(ThemeIconTest, IsTheCalendarCorner)
{
    const int n = GetParam();
    const std::string name = std::to_string(n) + "x" + std::to_string(n);
    const PngImage img = loadPng(kDir + "/icons/" + name + "/selenarium.png");
    ASSERT_EQ(img.width, n);
    ASSERT_EQ(img.height, n);
    const std::vector<Rgb> px = toRgb(img);
    const std::set<Rgb> allowed{kNavy, kWhite, kBlack, kSilver, kGrey};
    double navyX = 0, navyY = 0;
    int navy = 0, silverBelowHeader = 0, blackInCells = 0, whiteInNavyCell = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Rgb c = px[static_cast<std::size_t>(y * n + x)];
            EXPECT_TRUE(allowed.count(c)) << name << " " << x << "," << y << " " << c;
            EXPECT_EQ(img.px[static_cast<std::size_t>(y * n + x)].a, 255);
            if (c == kNavy) {
                navyX += x;
                navyY += y;
                ++navy;
            }
            silverBelowHeader += c == kSilver && y >= n / 4;
            blackInCells += c == kBlack && y > n / 4 && x < n - n / 16;
            const bool inNavyCell = x > n * 9 / 16 && x < n - n / 16 && y > n / 2 && y < n * 3 / 4;
            whiteInNavyCell += c == kWhite && inNavyCell;
        }
    ASSERT_GT(navy, n * n / 40);
    EXPECT_NEAR(navyX / navy, n * 24.0 / 32.0, n / 10.0);
    EXPECT_NEAR(navyY / navy, n * 20.0 / 32.0, n / 10.0);
    EXPECT_EQ(silverBelowHeader, 0);
    EXPECT_GT(blackInCells, 10);     // digits 1, 2, 3, 5, 6
    EXPECT_GT(whiteInNavyCell, 3);   // the 4
    // The sheet's top and right edges are black; the header holds silver
    // and lettering but no white.
    int silverInHeader = 0;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(px[static_cast<std::size_t>(i)], kBlack) << "top edge at " << i;
        EXPECT_EQ(px[static_cast<std::size_t>(i * n + n - 1)], kBlack) << "right edge at " << i;
    }
    for (int y = 0; y < n / 4; ++y)
        for (int x = 0; x < n; ++x) {
            EXPECT_NE(px[static_cast<std::size_t>(y * n + x)], kWhite) << name << " header " << x << "," << y;
            silverInHeader += px[static_cast<std::size_t>(y * n + x)] == kSilver;
        }
    EXPECT_GT(silverInHeader, n * n / 16);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemeIconTest, ::testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const auto& info) { return "size" + std::to_string(info.param); });

}  // namespace
