// Checks the committed pictures against what the program and the desktop
// expect of them: file formats, the moon set's marks, colours, lit shares,
// orientation and terminator shape, and the icon at every size.

#include "images/image_decoders.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace imagetest;

const std::string kDir = SELENARIUM_IMAGES_DIR;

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
    {1, 0, 0},    {2, -1, +1},  {3, 7, +1},   {4, 14, +1},  {5, 25, +1},  {6, 37, +1},
    {7, 48, +1},  {8, 50, +1},  {9, 54, +1},  {10, 66, +1}, {11, 77, +1}, {12, 87, +1},
    {13, 93, +1}, {14, 97, +1}, {15, 100, 0}, {16, 98, -1}, {17, 94, -1}, {18, 87, -1},
    {19, 78, -1}, {20, 66, -1}, {21, 55, -1}, {22, 50, -1}, {23, 48, -1}, {24, 38, -1},
    {25, 25, -1}, {26, 15, -1}, {27, 7, -1},  {28, -1, -1},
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
                    EXPECT_GT(dx * dx + dy * dy, 10.5 * 10.5)
                        << "hair-line off the rim at " << x << "," << y;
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
            EXPECT_TRUE(c.side > 0 ? firstLit >= 15 : lastLit <= 14)
                << "crescent crosses the centre, row " << y;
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
                EXPECT_EQ(first.pic.at(x, y).max() >= kLitGrey, x >= 15)
                    << "8 at " << x << "," << y;
                EXPECT_EQ(last.pic.at(x, y).max() >= kLitGrey, x <= 14)
                    << "22 at " << x << "," << y;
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
                         [](const auto& info) {
                             return "moon" + std::to_string(info.param.number);
                         });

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

const Rgb kNavy{0, 0, 128}, kWhite{255, 255, 255}, kBlack{0, 0, 0}, kSilver{192, 192, 192},
    kGrey{128, 128, 128};

PngImage loadPng(const std::string& path)
{
    PngImage img;
    EXPECT_EQ(decodePng(readFile(path), img), "") << path;
    return img;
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
        const PngImage theme = loadPng(kDir + "/icons/" + std::to_string(e.width) + "x"
                                       + std::to_string(e.width) + "/selenarium.png");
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
{};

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
    EXPECT_GT(blackInCells, 10);    // digits 1, 2, 3, 5, 6
    EXPECT_GT(whiteInNavyCell, 3);  // the 4
    // The sheet's top and right edges are black; the header holds silver
    // and lettering but no white.
    int silverInHeader = 0;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(px[static_cast<std::size_t>(i)], kBlack) << "top edge at " << i;
        EXPECT_EQ(px[static_cast<std::size_t>(i * n + n - 1)], kBlack) << "right edge at " << i;
    }
    for (int y = 0; y < n / 4; ++y)
        for (int x = 0; x < n; ++x) {
            EXPECT_NE(px[static_cast<std::size_t>(y * n + x)], kWhite)
                << name << " header " << x << "," << y;
            silverInHeader += px[static_cast<std::size_t>(y * n + x)] == kSilver;
        }
    EXPECT_GT(silverInHeader, n * n / 16);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemeIconTest, ::testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const auto& info) { return "size" + std::to_string(info.param); });

}  // namespace
