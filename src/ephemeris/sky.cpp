#include "ephemeris/sky.h"

#include "ephemeris/ephemeris.h"
#include "ephemeris/extmath.h"
#include "ephemeris/instants.h"
#include "ephemeris/turns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace ephemeris {

namespace {

constexpr ext arcsecond = pi / 648000.0L;

// 2 pi as three parts: the first two of 40 significant bits, so that k times
// either is exact for |k| < 2^24, which covers every argument below.
constexpr ext twoPi1 = 0x6.487ed51108p+0L;
constexpr ext twoPi2 = 0x3.4611a62634p-40L;
constexpr ext twoPi3 = -0xe.ba3f91f1976b7eep-84L;
constexpr ext invTwoPi = 0x1.45f306dc9c882a54p-3L;
constexpr ext roundingShift = 0x1.8p+63L;

// x - k 2 pi in [-pi, pi], k the nearest whole number.
ext reduced(ext x)
{
    const ext k = (x * invTwoPi + roundingShift) - roundingShift;
    return ((x - k * twoPi1) - k * twoPi2) - k * twoPi3;
}

// An angle in [0, 2 pi).
ext normalized(ext x)
{
    ext r = reduced(x);
    if (r < 0)
        r += twoPi;
    if (r >= twoPi)
        r -= twoPi;
    return r;
}

ext sinR(ext x) { return sinExt(reduced(x)); }
ext cosR(ext x) { return cosExt(reduced(x)); }

// Degrees, reduced to a turn, to radians.
ext fromDegrees(ext degrees) { return radiansFromDegrees(putin360(degrees)); }

// ---- Nutation, table 22.A: multiples of D, M, M', F, Omega; then
// delta psi = (a + b T) sin(arg), delta epsilon = (c + d T) cos(arg), in 0.0001".
struct NutationTerm {
    int d, m, mp, f, om;
    ext a, b, c, e;
};
constexpr NutationTerm nutationTerms[] = {
    {0, 0, 0, 0, 1, -171996, -174.2L, 92025, 8.9L},
    {-2, 0, 0, 2, 2, -13187, -1.6L, 5736, -3.1L},
    {0, 0, 0, 2, 2, -2274, -0.2L, 977, -0.5L},
    {0, 0, 0, 0, 2, 2062, 0.2L, -895, 0.5L},
    {0, 1, 0, 0, 0, 1426, -3.4L, 54, -0.1L},
    {0, 0, 1, 0, 0, 712, 0.1L, -7, 0},
    {-2, 1, 0, 2, 2, -517, 1.2L, 224, -0.6L},
    {0, 0, 0, 2, 1, -386, -0.4L, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -0.1L},
    {-2, -1, 0, 2, 2, 217, -0.5L, -95, 0.3L},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 0.1L, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 0.1L, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -0.1L, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
    {2, 0, 0, 2, 2, -38, 0, 16, 0},
    {0, 0, 2, 2, 2, -31, 0, 13, 0},
    {0, 0, 2, 0, 0, 29, 0, 0, 0},
    {-2, 0, 1, 2, 2, 29, 0, -12, 0},
    {0, 0, 0, 2, 0, 26, 0, 0, 0},
    {-2, 0, 0, 2, 0, -22, 0, 0, 0},
    {0, 0, -1, 2, 1, 21, 0, -10, 0},
    {0, 2, 0, 0, 0, 17, -0.1L, 0, 0},
    {2, 0, -1, 0, 1, 16, 0, -8, 0},
    {-2, 2, 0, 2, 2, -16, 0.1L, 7, 0},
    {0, 1, 0, 0, 1, -15, 0, 9, 0},
    {-2, 0, 1, 0, 1, -13, 0, 7, 0},
    {0, -1, 0, 0, 1, -12, 0, 6, 0},
    {0, 0, 2, -2, 0, 11, 0, 0, 0},
    {2, 0, -1, 2, 1, -10, 0, 5, 0},
    {2, 0, 1, 2, 2, -8, 0, 3, 0},
    {0, 1, 0, 2, 2, 7, 0, -3, 0},
    {-2, 1, 1, 0, 0, -7, 0, 0, 0},
    {0, -1, 0, 2, 2, -7, 0, 3, 0},
    {2, 0, 0, 2, 1, -7, 0, 3, 0},
    {2, 0, 1, 0, 0, 6, 0, 0, 0},
    {-2, 0, 2, 2, 2, 6, 0, -3, 0},
    {-2, 0, 1, 2, 1, 6, 0, -3, 0},
    {2, 0, -2, 0, 1, -6, 0, 3, 0},
    {2, 0, 0, 0, 1, -6, 0, 3, 0},
    {0, -1, 1, 0, 0, 5, 0, 0, 0},
    {-2, -1, 0, 2, 1, -5, 0, 3, 0},
    {-2, 0, 0, 0, 1, -5, 0, 3, 0},
    {0, 0, 2, 2, 1, -5, 0, 3, 0},
    {-2, 0, 2, 0, 1, 4, 0, 0, 0},
    {-2, 1, 0, 2, 1, 4, 0, 0, 0},
    {0, 0, 1, -2, 0, 4, 0, 0, 0},
    {-1, 0, 1, 0, 0, -4, 0, 0, 0},
    {-2, 1, 0, 0, 0, -4, 0, 0, 0},
    {1, 0, 0, 0, 0, -4, 0, 0, 0},
    {0, 0, 1, 2, 0, 3, 0, 0, 0},
    {0, 0, -2, 2, 2, -3, 0, 0, 0},
    {-1, -1, 1, 0, 0, -3, 0, 0, 0},
    {0, 1, 1, 0, 0, -3, 0, 0, 0},
    {0, -1, 1, 2, 2, -3, 0, 0, 0},
    {2, -1, -1, 2, 2, -3, 0, 0, 0},
    {0, 0, 3, 2, 2, -3, 0, 0, 0},
    {2, -1, 0, 2, 2, -3, 0, 0, 0},
};

// ---- The Moon, tables 47.A (longitude and distance) and 47.B (latitude):
// multiples of D, M, M', F and the coefficients in 0.000001 degree and 0.001 km,
// whole numbers: exact in double, which the x87 loads in one step where an
// extended one costs several.
struct MoonTermLR {
    int d, m, mp, f;
    double l, r;
};
constexpr MoonTermLR moonTermsLR[] = {
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
};

struct MoonTermB {
    int d, m, mp, f;
    double b;
};
constexpr MoonTermB moonTermsB[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};

// ---- The Earth, VSOP87 truncated as in Meeus's appendix III: A cos(B + C tau),
// A in 1e-8 (radians or AU), tau in millennia from J2000. A is a whole number,
// held exactly as a double, which loads faster.
struct Vsop {
    double a;
    ext b, c;
};
constexpr Vsop earthL0[] = {
    {175347046, 0, 0},
    {3341656, 4.6692568L, 6283.07585L},
    {34894, 4.6261L, 12566.1517L},
    {3497, 2.7441L, 5753.3849L},
    {3418, 2.8289L, 3.5231L},
    {3136, 3.6277L, 77713.7715L},
    {2676, 4.4181L, 7860.4194L},
    {2343, 6.1352L, 3930.2097L},
    {1324, 0.7425L, 11506.7698L},
    {1273, 2.0371L, 529.691L},
    {1199, 1.1096L, 1577.3435L},
    {990, 5.233L, 5884.927L},
    {902, 2.045L, 26.298L},
    {857, 3.508L, 398.149L},
    {780, 1.179L, 5223.694L},
    {753, 2.533L, 5507.553L},
    {505, 4.583L, 18849.228L},
    {492, 4.205L, 775.523L},
    {357, 2.92L, 0.067L},
    {317, 5.849L, 11790.629L},
    {284, 1.899L, 796.298L},
    {271, 0.315L, 10977.079L},
    {243, 0.345L, 5486.778L},
    {206, 4.806L, 2544.314L},
    {205, 1.869L, 5573.143L},
    {202, 2.458L, 6069.777L},
    {156, 0.833L, 213.299L},
    {132, 3.411L, 2942.463L},
    {126, 1.083L, 20.775L},
    {115, 0.645L, 0.98L},
    {103, 0.636L, 4694.003L},
    {102, 0.976L, 15720.839L},
    {102, 4.267L, 7.114L},
    {99, 6.21L, 2146.17L},
    {98, 0.68L, 155.42L},
    {86, 5.98L, 161000.69L},
    {85, 1.3L, 6275.96L},
    {85, 3.67L, 71430.7L},
    {80, 1.81L, 17260.15L},
    {79, 3.04L, 12036.46L},
    {75, 1.76L, 5088.63L},
    {74, 3.5L, 3154.69L},
    {74, 4.68L, 801.82L},
    {70, 0.83L, 9437.76L},
    {62, 3.98L, 8827.39L},
    {61, 1.82L, 7084.9L},
    {57, 2.78L, 6286.6L},
    {56, 4.39L, 14143.5L},
    {56, 3.47L, 6279.55L},
    {52, 0.19L, 12139.55L},
    {52, 1.33L, 1748.02L},
    {51, 0.28L, 5856.48L},
    {49, 0.49L, 1194.45L},
    {41, 5.37L, 8429.24L},
    {41, 2.4L, 19651.05L},
    {39, 6.17L, 10447.39L},
    {37, 6.04L, 10213.29L},
    {37, 2.57L, 1059.38L},
    {36, 1.71L, 2352.87L},
    {36, 1.78L, 6812.77L},
    {33, 0.59L, 17789.85L},
    {30, 0.44L, 83996.85L},
    {30, 2.74L, 1349.87L},
    {25, 3.16L, 4690.48L},
};
constexpr Vsop earthL1[] = {
    {628331966747.0L, 0, 0},      {206059, 2.678235L, 6283.07585L},
    {4303, 2.6351L, 12566.1517L}, {425, 1.59L, 3.523L},
    {119, 5.796L, 26.298L},       {109, 2.966L, 1577.344L},
    {93, 2.59L, 18849.23L},       {72, 1.14L, 529.69L},
    {68, 1.87L, 398.15L},         {67, 4.41L, 5507.55L},
    {59, 2.89L, 5223.69L},        {56, 2.17L, 155.42L},
    {45, 0.4L, 796.3L},           {36, 0.47L, 775.52L},
    {29, 2.65L, 7.11L},           {21, 5.34L, 0.98L},
    {19, 1.85L, 5486.78L},        {19, 4.97L, 213.3L},
    {17, 2.99L, 6275.96L},        {16, 0.03L, 2544.31L},
    {16, 1.43L, 2146.17L},        {15, 1.21L, 10977.08L},
    {12, 2.83L, 1748.02L},        {12, 3.26L, 5088.63L},
    {12, 5.27L, 1194.45L},        {12, 2.08L, 4694.0L},
    {11, 0.77L, 553.57L},         {10, 1.3L, 6286.6L},
    {10, 4.24L, 1349.87L},        {9, 2.7L, 242.73L},
    {9, 5.64L, 951.72L},          {8, 5.3L, 2352.87L},
    {6, 2.65L, 9437.76L},         {6, 4.67L, 4690.48L},
};
constexpr Vsop earthL2[] = {
    {52919, 0, 0},          {8720, 1.0721L, 6283.0758L}, {309, 0.867L, 12566.152L},
    {27, 0.05L, 3.52L},     {16, 5.19L, 26.3L},          {16, 3.68L, 155.42L},
    {10, 0.76L, 18849.23L}, {9, 2.06L, 77713.77L},       {7, 0.83L, 775.52L},
    {5, 4.66L, 1577.34L},   {4, 1.03L, 7.11L},           {4, 3.44L, 5573.14L},
    {3, 5.14L, 796.3L},     {3, 6.05L, 5507.55L},        {3, 1.19L, 242.73L},
    {3, 6.12L, 529.69L},    {3, 0.31L, 398.15L},         {3, 2.28L, 553.57L},
    {2, 4.38L, 5223.69L},   {2, 3.75L, 0.98L},
};
constexpr Vsop earthL3[] = {
    {289, 5.844L, 6283.076L}, {35, 0, 0},           {17, 5.49L, 12566.15L}, {3, 5.2L, 155.42L},
    {1, 4.72L, 3.52L},        {1, 5.3L, 18849.23L}, {1, 5.97L, 242.73L},
};
constexpr Vsop earthL4[] = {{114, 3.142L, 0}, {8, 4.13L, 6283.08L}, {1, 3.84L, 12566.15L}};
constexpr Vsop earthL5[] = {{1, 3.14L, 0}};
constexpr Vsop earthB0[] = {
    {280, 3.199L, 84334.662L}, {102, 5.422L, 5507.553L}, {80, 3.88L, 5223.69L},
    {44, 3.7L, 2352.87L},      {32, 4.0L, 1577.34L},
};
constexpr Vsop earthB1[] = {{9, 3.9L, 5507.55L}, {6, 1.73L, 5223.69L}};
constexpr Vsop earthR0[] = {
    {100013989, 0, 0},
    {1670700, 3.0984635L, 6283.07585L},
    {13956, 3.05525L, 12566.1517L},
    {3084, 5.1985L, 77713.7715L},
    {1628, 1.1739L, 5753.3849L},
    {1576, 2.8469L, 7860.4194L},
    {925, 5.453L, 11506.77L},
    {542, 4.564L, 3930.21L},
    {472, 3.661L, 5884.927L},
    {346, 0.964L, 5507.553L},
    {329, 5.9L, 5223.694L},
    {307, 0.299L, 5573.143L},
    {243, 4.273L, 11790.629L},
    {212, 5.847L, 1577.344L},
    {186, 5.022L, 10977.079L},
    {175, 3.012L, 18849.228L},
    {110, 5.055L, 5486.778L},
    {98, 0.89L, 6069.78L},
    {86, 5.69L, 15720.84L},
    {86, 1.27L, 161000.69L},
    {65, 0.27L, 17260.15L},
    {63, 0.92L, 529.69L},
    {57, 2.01L, 83996.85L},
    {56, 5.24L, 71430.7L},
    {49, 3.25L, 2544.31L},
    {47, 2.58L, 775.52L},
    {45, 5.54L, 9437.76L},
    {43, 6.01L, 6275.96L},
    {39, 5.36L, 4694.0L},
    {38, 2.39L, 8827.39L},
    {37, 0.83L, 19651.05L},
    {37, 4.9L, 12139.55L},
    {36, 1.67L, 12036.46L},
    {35, 1.84L, 2942.46L},
    {33, 0.24L, 7084.9L},
    {32, 0.18L, 5088.63L},
    {32, 1.78L, 398.15L},
    {28, 1.21L, 6286.6L},
    {28, 1.9L, 6279.55L},
    {26, 4.59L, 10447.39L},
};
constexpr Vsop earthR1[] = {
    {103019, 1.10749L, 6283.07585L},
    {1721, 1.0644L, 12566.1517L},
    {702, 3.142L, 0},
    {32, 1.02L, 18849.23L},
    {31, 2.84L, 5507.55L},
    {25, 1.32L, 5223.69L},
    {18, 1.42L, 1577.34L},
    {10, 5.91L, 10977.08L},
    {9, 1.42L, 6275.96L},
    {9, 0.27L, 5486.78L},
};
constexpr Vsop earthR2[] = {
    {4359, 5.7846L, 6283.0758L}, {124, 5.579L, 12566.152L}, {12, 3.14L, 0},
    {9, 3.63L, 77713.77L},       {6, 1.87L, 5573.14L},      {3, 5.47L, 18849.23L},
};
constexpr Vsop earthR3[] = {{145, 4.273L, 6283.076L}, {7, 3.92L, 12566.15L}};
constexpr Vsop earthR4[] = {{4, 2.56L, 6283.08L}};

// The largest multiple of each argument a table uses, which sizes its Multiples.
template <typename Term, std::size_t N, typename Field>
constexpr int largest(const Term (&terms)[N], Field field)
{
    int most = 0;
    for (const Term& t : terms)
        most = std::max(most, t.*field < 0 ? -(t.*field) : t.*field);
    return most;
}
static_assert(largest(nutationTerms, &NutationTerm::d) == 2 &&
              largest(nutationTerms, &NutationTerm::m) == 2 &&
              largest(nutationTerms, &NutationTerm::mp) == 3 &&
              largest(nutationTerms, &NutationTerm::f) == 2 &&
              largest(nutationTerms, &NutationTerm::om) == 2);
static_assert(std::all_of(std::begin(moonTermsLR), std::end(moonTermsLR),
                          [](const MoonTermLR& t) { return t.d >= 0; }) &&
              std::all_of(std::begin(moonTermsB), std::end(moonTermsB),
                          [](const MoonTermB& t) { return t.d >= 0; }));
static_assert(largest(moonTermsLR, &MoonTermLR::d) == 4 &&
              largest(moonTermsB, &MoonTermB::d) == 4 &&
              largest(moonTermsLR, &MoonTermLR::m) == 2 &&
              largest(moonTermsB, &MoonTermB::m) == 2 &&
              largest(moonTermsLR, &MoonTermLR::mp) == 4 &&
              largest(moonTermsB, &MoonTermB::mp) == 3 &&
              largest(moonTermsLR, &MoonTermLR::f) == 2 && largest(moonTermsB, &MoonTermB::f) == 3);

template <std::size_t N>
ext vsopSum(const Vsop (&terms)[N], ext tau)
{
    ext sum = 0;
    for (const Vsop& t : terms)
        sum += t.a * cosTermExt(t.b + t.c * tau);
    return sum;
}

// sum of S_i tau^i, the series in 1e-8.
ext vsopSeries(std::initializer_list<ext> sums, ext tau) { return polynomial(tau, sums) * 1e-8L; }

ext centuries(ext jde) { return (jde - j2000) / 36525.0L; }

// d/dx of the polynomial.
ext polynomialRate(ext x, std::initializer_list<ext> coefficients)
{
    ext sum = 0;
    int power = static_cast<int>(coefficients.size()) - 1;
    for (auto it = std::rbegin(coefficients); power > 0; ++it, --power)
        sum = sum * x + power * *it;
    return sum;
}

// The Moon's geocentric distance and place without nutation, as ch. 47 gives them.
struct MoonGeometric {
    Ecliptic ecliptic;
    ext distanceKm;
};

// Their rates per Julian century, from the same terms: each term's argument
// moves at its multiples' rates (E's drift, some millionths of a term's
// size a century, is left out).
struct MoonRates {
    ext longitude = 0, latitude = 0, distanceKm = 0;
};

constexpr std::initializer_list<ext> moonLp = {218.3164477L, 481267.88123421L, -0.0015786L,
                                               1.0L / 538841.0L, -1.0L / 65194000.0L};
constexpr std::initializer_list<ext> moonD = {297.8501921L, 445267.1114034L, -0.0018819L,
                                              1.0L / 545868.0L, -1.0L / 113065000.0L};
constexpr std::initializer_list<ext> moonM = {357.5291092L, 35999.0502909L, -0.0001536L,
                                              1.0L / 24490000.0L};
constexpr std::initializer_list<ext> moonMp = {134.9633964L, 477198.8675055L, 0.0087414L,
                                               1.0L / 69699.0L, -1.0L / 14712000.0L};
constexpr std::initializer_list<ext> moonF = {93.2720950L, 483202.0175233L, -0.0036539L,
                                              -1.0L / 3526000.0L, 1.0L / 863310000.0L};

// The (D, M) and (M', F) pairs the terms use (13 and 33 of the 25 and 63
// the multiples allow), each made once, and where each term finds its two.
struct TermIndex {
    std::uint8_t dm, pf;
};
struct MoonPairs {
    int dmCount = 0, pfCount = 0;
    int dmCountR = 0, pfCountR = 0;  // the first ones, which the distance's terms use
    std::int8_t dm[5 * 5][2] = {}, pf[9 * 7][2] = {};
    TermIndex lr[std::size(moonTermsLR)] = {}, b[std::size(moonTermsB)] = {};
    // The LR terms with a distance, in order: where the distance is summed
    // alone it skips those without, which add nothing.
    int distanceCount = 0;
    std::uint8_t distanceTerms[std::size(moonTermsLR)] = {};
};
constexpr MoonPairs moonPairs = [] {
    MoonPairs p;
    for (const bool withDistance : {true, false}) {
        for (std::size_t i = 0; i < std::size(moonTermsLR); ++i) {
            const MoonTermLR& t = moonTermsLR[i];
            if ((t.r != 0) != withDistance)
                continue;
            p.lr[i] = {pairIndex<std::uint8_t>(p.dm, p.dmCount, t.d, t.m),
                       pairIndex<std::uint8_t>(p.pf, p.pfCount, t.mp, t.f)};
        }
        if (withDistance) {
            p.dmCountR = p.dmCount;
            p.pfCountR = p.pfCount;
        }
    }
    for (std::size_t i = 0; i < std::size(moonTermsLR); ++i)
        if (moonTermsLR[i].r != 0)
            p.distanceTerms[p.distanceCount++] = static_cast<std::uint8_t>(i);
    for (std::size_t i = 0; i < std::size(moonTermsB); ++i) {
        const MoonTermB& t = moonTermsB[i];
        p.b[i] = {pairIndex<std::uint8_t>(p.dm, p.dmCount, t.d, t.m),
                  pairIndex<std::uint8_t>(p.pf, p.pfCount, t.mp, t.f)};
    }
    return p;
}();
constexpr const TermIndex* lrIndices = moonPairs.lr;
constexpr const TermIndex* bIndices = moonPairs.b;

// The turns of D, M, M' and F.
struct FundamentalTurns {
    Turn d, m, mp, f;
};
FundamentalTurns fundamentalTurns(ext T)
{
    return {
        termTurn(fromDegrees(polynomial(T, moonD))), termTurn(fromDegrees(polynomial(T, moonM))),
        termTurn(fromDegrees(polynomial(T, moonMp))), termTurn(fromDegrees(polynomial(T, moonF)))};
}

// The turns of the pairs the terms use at T.
struct MoonArguments {
    Multiples<4> d, mp;
    Multiples<2> m;
    Multiples<3> f;
    // Every term is (D, M) times (M', F): the products of each pair once,
    // E's power for M folded into the first.
    Turn dm[5 * 5];
    Turn pf[9 * 7];
    // `distanceOnly`: only the pairs of the distance's terms.
    MoonArguments(ext T, const FundamentalTurns& turns, bool distanceOnly)
        : d(turns.d), mp(turns.mp), m(turns.m), f(turns.f)
    {
        const ext E = 1.0L - 0.002516L * T - 0.0000074L * T * T;
        const ext eFactor[3] = {1.0L, E, E * E};
        const int dmCount = distanceOnly ? moonPairs.dmCountR : moonPairs.dmCount;
        const int pfCount = distanceOnly ? moonPairs.pfCountR : moonPairs.pfCount;
        for (int i = 0; i < dmCount; ++i) {
            const int kd = moonPairs.dm[i][0], km = moonPairs.dm[i][1];
            const Turn t = d[kd] * m[km];
            const ext e = eFactor[km < 0 ? -km : km];
            dm[i] = {t.c * e, t.s * e};
        }
        for (int i = 0; i < pfCount; ++i)
            pf[i] = mp[moonPairs.pf[i][0]] * f[moonPairs.pf[i][1]];
    }
    explicit MoonArguments(ext T, bool distanceOnly = false)
        : MoonArguments(T, fundamentalTurns(T), distanceOnly)
    {}
};

// The distance alone, as moonGeometric sums it.
ext moonDistance(const MoonArguments& args)
{
    ext sr = 0;
    for (int k = 0; k < moonPairs.distanceCount; ++k) {
        const int i = moonPairs.distanceTerms[k];
        const TermIndex x = lrIndices[i];
        const Turn a = args.dm[x.dm] * args.pf[x.pf];
        sr += moonTermsLR[i].r * a.c;
    }
    return 385000.56L + sr * 1e-3L;
}

MoonGeometric moonGeometric(ext T, MoonRates* rates = nullptr)
{
    const ext Lp = fromDegrees(polynomial(T, moonLp));
    const ext A1 = fromDegrees(119.75L + 131.849L * T);
    const ext A2 = fromDegrees(53.09L + 479264.290L * T);
    const ext A3 = fromDegrees(313.45L + 481266.484L * T);
    const MoonArguments args(T);
    const Multiples<4>& mp = args.mp;
    const Multiples<3>& f = args.f;
    const Turn* dm = args.dm;
    const Turn* pf = args.pf;

    // The sums first, each loop with few running values, which the x87's
    // eight registers then hold.
    ext sl = 0, sr = 0, sb = 0;
    for (std::size_t i = 0; i < std::size(moonTermsLR); ++i) {
        const TermIndex x = lrIndices[i];
        const Turn a = dm[x.dm] * pf[x.pf];
        sl += moonTermsLR[i].l * a.s;
        sr += moonTermsLR[i].r * a.c;
    }
    for (std::size_t i = 0; i < std::size(moonTermsB); ++i) {
        const TermIndex x = bIndices[i];
        const Turn& u = dm[x.dm];
        const Turn& v = pf[x.pf];
        sb += moonTermsB[i].b * (u.s * v.c + u.c * v.s);
    }

    // Then, where they are wanted, the rates per century: each term's
    // argument moves at the sum of its multiples' rates, the (D, M) part's and
    // the (M', F) part's.
    ext dl = 0, dr = 0, db = 0;
    ext rLp = 0, rF = 0, rMp = 0;
    if (rates) {
        rLp = radiansFromDegrees(polynomialRate(T, moonLp));
        const ext rD = radiansFromDegrees(polynomialRate(T, moonD));
        const ext rM = radiansFromDegrees(polynomialRate(T, moonM));
        rMp = radiansFromDegrees(polynomialRate(T, moonMp));
        rF = radiansFromDegrees(polynomialRate(T, moonF));
        ext dmRate[5 * 5], pfRate[9 * 7];
        for (int i = 0; i < moonPairs.dmCount; ++i)
            dmRate[i] = moonPairs.dm[i][0] * rD + moonPairs.dm[i][1] * rM;
        for (int i = 0; i < moonPairs.pfCount; ++i)
            pfRate[i] = moonPairs.pf[i][0] * rMp + moonPairs.pf[i][1] * rF;
        for (std::size_t i = 0; i < std::size(moonTermsLR); ++i) {
            const TermIndex x = lrIndices[i];
            const Turn a = dm[x.dm] * pf[x.pf];
            const ext w = dmRate[x.dm] + pfRate[x.pf];
            dl += (moonTermsLR[i].l * w) * a.c;
            dr -= (moonTermsLR[i].r * w) * a.s;
        }
        for (std::size_t i = 0; i < std::size(moonTermsB); ++i) {
            const TermIndex x = bIndices[i];
            const Turn& u = dm[x.dm];
            const Turn& v = pf[x.pf];
            const ext w = dmRate[x.dm] + pfRate[x.pf];
            db += (moonTermsB[i].b * w) * (u.c * v.c - u.s * v.s);
        }
    }
    // The additive terms, their arguments' turns from four sines and cosines.
    const Turn a1 = termTurn(A1), a2 = termTurn(A2), a3 = termTurn(A3), lp = termTurn(Lp);
    const Turn lpLessF = lp * f[-1], a1LessF = a1 * f[-1], a1PlusF = a1 * f[1];
    const Turn lpLessMp = lp * mp[-1], lpPlusMp = lp * mp[1];
    sl += 3958.0L * a1.s + 1962.0L * lpLessF.s + 318.0L * a2.s;
    sb += -2235.0L * lp.s + 382.0L * a3.s + 175.0L * a1LessF.s + 175.0L * a1PlusF.s +
          127.0L * lpLessMp.s - 115.0L * lpPlusMp.s;

    if (rates) {
        const ext rA1 = radiansFromDegrees(131.849L);
        const ext rA2 = radiansFromDegrees(479264.290L);
        const ext rA3 = radiansFromDegrees(481266.484L);
        dl += 3958.0L * rA1 * a1.c + 1962.0L * (rLp - rF) * lpLessF.c + 318.0L * rA2 * a2.c;
        db += -2235.0L * rLp * lp.c + 382.0L * rA3 * a3.c + 175.0L * (rA1 - rF) * a1LessF.c +
              175.0L * (rA1 + rF) * a1PlusF.c + 127.0L * (rLp - rMp) * lpLessMp.c -
              115.0L * (rLp + rMp) * lpPlusMp.c;
        rates->longitude = rLp + radiansFromDegrees(dl * 1e-6L);
        rates->latitude = radiansFromDegrees(db * 1e-6L);
        rates->distanceKm = dr * 1e-3L;
    }

    MoonGeometric g;
    g.ecliptic.longitude = normalized(Lp + radiansFromDegrees(sl * 1e-6L));
    g.ecliptic.latitude = radiansFromDegrees(sb * 1e-6L);
    g.distanceKm = 385000.56L + sr * 1e-3L;
    return g;
}

}  // namespace

long double jdeFromUT(long double jdUT) { return jdUT + deltaT(deltaTYear(jdUT)) / 86400.0L; }

long double jdUTFromJde(long double jde)
{
    // Delta T at the UT instant, which the first guess finds to well within a
    // millisecond: far from today Delta T grows by some seconds a year.
    const ext guess = jde - deltaT(deltaTYear(jde)) / 86400.0L;
    return jde - deltaT(deltaTYear(guess)) / 86400.0L;
}

namespace {

// Where a nutation term's (D, M), M' and (F, Omega) turns lie in the flat
// tables `nutation` makes, worked out once for every term.
constexpr int nutationPair(int a, int b) { return (a + 2) * 5 + b + 2; }
struct NutationIndex {
    std::uint8_t dm, mp, fo;
};
constexpr auto nutationIndices = [] {
    std::array<NutationIndex, std::size(nutationTerms)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const NutationTerm& t = nutationTerms[i];
        out[i] = {static_cast<std::uint8_t>(nutationPair(t.d, t.m)),
                  static_cast<std::uint8_t>(t.mp + 3),
                  static_cast<std::uint8_t>(nutationPair(t.f, t.om))};
    }
    return out;
}();
// The terms with a part in the obliquity (c not 0).
constexpr std::size_t obliquityTermCount = [] {
    std::size_t n = 0;
    for (const NutationTerm& t : nutationTerms)
        n += t.c != 0;
    return n;
}();
constexpr auto obliquityTerms = [] {
    std::array<std::uint8_t, obliquityTermCount> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(nutationTerms); ++i)
        if (nutationTerms[i].c != 0)
            out[n++] = static_cast<std::uint8_t>(i);
    return out;
}();

}  // namespace

Nutation nutation(long double jde)
{
    const ext T = centuries(jde);
    const Multiples<2> D(termTurn(
        fromDegrees(polynomial(T, {297.85036L, 445267.111480L, -0.0019142L, 1.0L / 189474.0L}))));
    const Multiples<2> M(termTurn(
        fromDegrees(polynomial(T, {357.52772L, 35999.050340L, -0.0001603L, -1.0L / 300000.0L}))));
    const Multiples<3> Mp(termTurn(
        fromDegrees(polynomial(T, {134.96298L, 477198.867398L, 0.0086972L, 1.0L / 56250.0L}))));
    const Multiples<2> F(termTurn(
        fromDegrees(polynomial(T, {93.27191L, 483202.017538L, -0.0036825L, 1.0L / 327270.0L}))));
    const Multiples<2> Om(termTurn(
        fromDegrees(polynomial(T, {125.04452L, -1934.136261L, 0.0020708L, 1.0L / 450000.0L}))));
    // Each argument as (D, M) times M' times (F, Omega), the pairs' products
    // made once; the two sums in loops of their own, which keeps their
    // running values in the x87's registers.
    Turn dm[5 * 5], fo[5 * 5];
    for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j) {
            dm[nutationPair(i, j)] = D[i] * M[j];
            fo[nutationPair(i, j)] = F[i] * Om[j];
        }
    Turn mp[7];
    for (int i = -3; i <= 3; ++i)
        mp[i + 3] = Mp[i];
    ext dpsi = 0, deps = 0;
    for (std::size_t i = 0; i < std::size(nutationTerms); ++i) {
        const NutationIndex x = nutationIndices[i];
        const Turn p = dm[x.dm] * mp[x.mp];
        const Turn& q = fo[x.fo];
        const NutationTerm& t = nutationTerms[i];
        dpsi += (t.a + t.b * T) * (p.s * q.c + p.c * q.s);
    }
    for (const std::uint8_t i : obliquityTerms) {
        const NutationTerm& t = nutationTerms[i];
        const NutationIndex x = nutationIndices[i];
        const Turn p = dm[x.dm] * mp[x.mp];
        const Turn& q = fo[x.fo];
        deps += (t.c + t.e * T) * (p.c * q.c - p.s * q.s);
    }
    Nutation n;
    n.longitude = dpsi * 1e-4L * arcsecond;
    n.obliquity = deps * 1e-4L * arcsecond;
    n.meanObliquity = meanObliquity(jde);
    n.trueObliquity = n.meanObliquity + n.obliquity;
    return n;
}

long double meanObliquity(long double jde)
{
    const ext U = centuries(jde) / 100.0L;
    return polynomial(U, {84381.448L, -4680.93L, -1.55L, 1999.25L, -51.38L, -249.67L, -39.05L,
                          7.12L, 27.87L, 5.79L, 2.45L}) *
           arcsecond;
}

Equatorial equatorialFromEcliptic(const Ecliptic& e, long double obliquity)
{
    const ext sl = sinR(e.longitude), cl = cosR(e.longitude);
    const ext sb = sinR(e.latitude), cb = cosR(e.latitude);
    const ext se = sinR(obliquity), ce = cosR(obliquity);
    Equatorial q;
    q.rightAscension = normalized(atan2Ext(sl * ce * cb - sb * se, cl * cb));
    q.declination = asinExt(sb * ce + cb * se * sl);
    return q;
}

GeocentricPlace moonPlace(long double jde) { return moonPlace(jde, nutation(jde)); }

GeocentricPlace moonPlace(long double jde, const Nutation& n)
{
    const MoonGeometric g = moonGeometric(centuries(jde));
    GeocentricPlace p;
    p.geometric = g.ecliptic;
    p.apparent = {normalized(g.ecliptic.longitude + n.longitude), g.ecliptic.latitude};
    p.equatorial = equatorialFromEcliptic(p.apparent, n.trueObliquity);
    p.distanceKm = g.distanceKm;
    return p;
}

MoonPlacesAround moonPlacesAround(long double jde, long double halfWidth)
{
    const ext T = centuries(jde);
    MoonRates rates;
    const MoonGeometric g = moonGeometric(T, &rates);
    const ext h = halfWidth / 36525.0L;
    MoonPlacesAround around;
    for (int side = 0; side < 2; ++side) {
        const ext dt = side == 0 ? -h : h;
        EclipticPlace& p = side == 0 ? around.before : around.after;
        p.ecliptic = {normalized(g.ecliptic.longitude + rates.longitude * dt),
                      g.ecliptic.latitude + rates.latitude * dt};
        p.distanceKm = g.distanceKm + rates.distanceKm * dt;
    }
    return around;
}

MoonMotion moonMotion(long double jde)
{
    MoonRates rates;
    const MoonGeometric g = moonGeometric(centuries(jde), &rates);
    constexpr ext perDay = 1.0L / 36525.0L;
    return {{g.ecliptic, g.distanceKm},
            rates.longitude * perDay,
            rates.latitude * perDay,
            rates.distanceKm * perDay};
}

long double moonDistanceKm(long double jde)
{
    const ext T = centuries(jde);
    return moonDistance(MoonArguments(T, true));
}

DistancesAround moonDistancesAround(long double jde, long double halfWidth)
{
    const ext T = centuries(jde);
    const ext middle[4] = {polynomial(T, moonD), polynomial(T, moonM), polynomial(T, moonMp),
                           polynomial(T, moonF)};
    const FundamentalTurns at = fundamentalTurns(T);
    DistancesAround around;
    around.at = moonDistance(MoonArguments(T, at, true));
    for (const bool later : {false, true}) {
        const ext Ts = centuries(later ? jde + halfWidth : jde - halfWidth);
        const FundamentalTurns turns{turnedTo(polynomial(Ts, moonD), at.d, middle[0]),
                                     turnedTo(polynomial(Ts, moonM), at.m, middle[1]),
                                     turnedTo(polynomial(Ts, moonMp), at.mp, middle[2]),
                                     turnedTo(polynomial(Ts, moonF), at.f, middle[3])};
        (later ? around.after : around.before) = moonDistance(MoonArguments(Ts, turns, true));
    }
    return around;
}

GeocentricPlace sunPlace(long double jde) { return sunPlace(jde, nutation(jde)); }

namespace {

// The Sun's geometric place, FK5, mean equinox of date, and R in AU.
struct SunGeometric {
    ext longitude, latitude, R;
};
SunGeometric sunGeometric(long double jde)
{
    const ext T = centuries(jde);
    const ext tau = T / 10.0L;
    const ext L = vsopSeries({vsopSum(earthL0, tau), vsopSum(earthL1, tau), vsopSum(earthL2, tau),
                              vsopSum(earthL3, tau), vsopSum(earthL4, tau), vsopSum(earthL5, tau)},
                             tau);
    const ext B = vsopSeries({vsopSum(earthB0, tau), vsopSum(earthB1, tau)}, tau);
    const ext R = vsopSeries({vsopSum(earthR0, tau), vsopSum(earthR1, tau), vsopSum(earthR2, tau),
                              vsopSum(earthR3, tau), vsopSum(earthR4, tau)},
                             tau);
    // Geocentric, then from the dynamical frame of VSOP87 to FK5 (eq. 32.3).
    ext longitude = L + pi;
    ext latitude = -B;
    const ext lp = longitude - radiansFromDegrees(1.397L * T + 0.00031L * T * T);
    longitude += -0.09033L * arcsecond;
    latitude += 0.03916L * arcsecond * (cosR(lp) - sinR(lp));
    return {longitude, latitude, R};
}

ext aberrationFor(ext R) { return -20.4898L * arcsecond / R; }

}  // namespace

GeocentricPlace sunPlace(long double jde, const Nutation& n)
{
    const SunGeometric g = sunGeometric(jde);
    GeocentricPlace p;
    p.geometric = {normalized(g.longitude), g.latitude};
    p.apparent = {normalized(g.longitude + n.longitude + aberrationFor(g.R)), g.latitude};
    p.equatorial = equatorialFromEcliptic(p.apparent, n.trueObliquity);
    p.distanceKm = g.R * kmPerAU;
    return p;
}

EclipticPlace sunWithoutNutation(long double jde)
{
    const SunGeometric g = sunGeometric(jde);
    return {{normalized(g.longitude + aberrationFor(g.R)), g.latitude}, g.R * kmPerAU};
}

long double meanSiderealTime(long double jdUT)
{
    const ext d = jdUT - j2000;
    const ext T = d / 36525.0L;
    // 360.98564736629 d as 360 times the fraction of d (the whole days are
    // whole turns) plus 0.98564736629 d, which keeps the digits of the fraction.
    const ext degrees = 280.46061837L + 360.0L * (d - std::floor(d)) + 0.98564736629L * d +
                        (0.000387933L - T / 38710000.0L) * T * T;
    return fromDegrees(degrees);
}

long double apparentSiderealTime(long double jdUT, const Nutation& n)
{
    return normalized(meanSiderealTime(jdUT) + n.longitude * cosR(n.trueObliquity));
}

long double apparentSiderealTime(long double jdUT)
{
    return apparentSiderealTime(jdUT, nutation(jdeFromUT(jdUT)));
}

PlaceRadius placeRadius(const Place& place)
{
    // tan u = (b / a) tan phi, Meeus's flattening 1/298.257.
    constexpr ext ba = 0.99664719L;
    const ext sp = sinR(place.latitude()), cp = cosR(place.latitude());
    const ext u = atan2Ext(ba * sp, cp);
    const ext h = place.heightM / 6378140.0L;
    return {ba * sinR(u) + h * sp, cosR(u) + h * cp};
}

Topocentric topocentric(const Equatorial& geocentric, long double distanceKm,
                        const PlaceRadius& radius, long double localSiderealTime)
{
    const ext r = distanceKm / kmPerEarthRadius;
    const ext cd = cosR(geocentric.declination);
    const ext x =
        r * cd * cosR(geocentric.rightAscension) - radius.rhoCosPhi * cosR(localSiderealTime);
    const ext y =
        r * cd * sinR(geocentric.rightAscension) - radius.rhoCosPhi * sinR(localSiderealTime);
    const ext z = r * sinR(geocentric.declination) - radius.rhoSinPhi;
    const ext rho2 = x * x + y * y;
    Topocentric t;
    t.equatorial.rightAscension = normalized(atan2Ext(y, x));
    t.equatorial.declination = atan2Ext(z, std::sqrt(rho2));
    t.distanceKm = std::sqrt(rho2 + z * z) * kmPerEarthRadius;
    t.hourAngle = normalized(localSiderealTime - t.equatorial.rightAscension);
    return t;
}

Horizontal horizontal(long double hourAngle, long double declination, long double latitude)
{
    const ext sh = sinR(hourAngle), ch = cosR(hourAngle);
    const ext sd = sinR(declination), cd = cosR(declination);
    const ext sp = sinR(latitude), cp = cosR(latitude);
    Horizontal h;
    // From the south, as ch. 13 counts, then turned to count from the north.
    const ext fromSouth = atan2Ext(sh * cd, ch * cd * sp - sd * cp);
    h.azimuth = normalized(fromSouth + pi);
    h.altitude = asinExt(sp * sd + cp * cd * ch);
    return h;
}

long double parallacticAngle(long double hourAngle, long double declination, long double latitude)
{
    return atan2Ext(sinR(hourAngle), sinR(latitude) / cosR(latitude) * cosR(declination) -
                                         sinR(declination) * cosR(hourAngle));
}

long double brightLimbAngle(const Equatorial& moon, const Equatorial& sun)
{
    const ext da = sun.rightAscension - moon.rightAscension;
    const ext cd0 = cosR(sun.declination);
    return normalized(atan2Ext(cd0 * sinR(da), sinR(sun.declination) * cosR(moon.declination) -
                                                   cd0 * sinR(moon.declination) * cosR(da)));
}

long double moonIlluminatedFraction(const GeocentricPlace& moon, const GeocentricPlace& sun)
{
    const Equatorial& m = moon.equatorial;
    const Equatorial& s = sun.equatorial;
    const ext cosPsi =
        sinR(s.declination) * sinR(m.declination) +
        cosR(s.declination) * cosR(m.declination) * cosR(s.rightAscension - m.rightAscension);
    const ext sinPsi = std::sqrt((1.0L - cosPsi) * (1.0L + cosPsi));
    const ext i = atan2Ext(sun.distanceKm * sinPsi, moon.distanceKm - sun.distanceKm * cosPsi);
    return (1.0L + cosR(i)) / 2.0L;
}

long double moonSemidiameter(long double distanceKm)
{
    return asinExt(0.272481L * kmPerEarthRadius / distanceKm);
}

long double sunSemidiameter(long double distanceKm)
{
    return 959.63L * arcsecond * kmPerAU / distanceKm;
}

long double atmosphericRefraction(long double altitude)
{
    const ext h = degreesFromRadians(altitude);
    if (h <= -5.0L)
        return 0;
    const ext low = h < -1.0L ? -1.0L : h;
    const ext argument = radiansFromDegrees(low + 10.3L / (low + 5.11L));
    const ext minutes = 1.02L * cosR(argument) / sinR(argument) + 0.0019279L;
    const ext fading = h < -1.0L ? (h + 5.0L) / 4.0L : 1.0L;
    return minutes * fading * 60.0L * arcsecond;
}

MoonFromPlace moonFromPlace(long double jdUT, const Place& place, const PlaceRadius& radius,
                            const Nutation& n)
{
    const ext jde = jdeFromUT(jdUT);
    const GeocentricPlace moon = moonPlace(jde, n);
    const ext lst = apparentSiderealTime(jdUT, n) + place.longitude();
    const Topocentric seen = topocentric(moon.equatorial, moon.distanceKm, radius, lst);
    const ext sd = sinR(seen.equatorial.declination), cd = cosR(seen.equatorial.declination);
    const ext latitude = place.latitude();
    MoonFromPlace m;
    m.altitude = asinExt(sinR(latitude) * sd + cosR(latitude) * cd * cosR(seen.hourAngle));
    m.semidiameter = moonSemidiameter(seen.distanceKm);
    m.hourAngle = seen.hourAngle;
    m.distanceKm = seen.distanceKm;
    return m;
}

long double moonAltitude(long double jdUT, const Place& place, const PlaceRadius& radius,
                         long double* semidiameter, long double* hourAngle)
{
    const MoonFromPlace m = moonFromPlace(jdUT, place, radius, nutation(jdeFromUT(jdUT)));
    if (semidiameter)
        *semidiameter = m.semidiameter;
    if (hourAngle)
        *hourAngle = m.hourAngle;
    return m.altitude;
}

MoonInSky moonInSky(long double jdUT, const Place& place)
{
    MoonInSky s;
    s.jdUT = jdUT;
    s.jde = jdeFromUT(jdUT);
    const Nutation n = nutation(s.jde);
    s.moon = moonPlace(s.jde, n);
    s.sun = sunPlace(s.jde, n);
    const ext lst = apparentSiderealTime(jdUT, n) + place.longitude();
    const ext latitude = place.latitude();
    s.seen = topocentric(s.moon.equatorial, s.moon.distanceKm, placeRadius(place), lst);
    s.horizontal = horizontal(s.seen.hourAngle, s.seen.equatorial.declination, latitude);
    s.semidiameter = moonSemidiameter(s.seen.distanceKm);
    s.brightLimb = brightLimbAngle(s.seen.equatorial, s.sun.equatorial);
    s.parallactic = parallacticAngle(s.seen.hourAngle, s.seen.equatorial.declination, latitude);
    s.illuminated = moonIlluminatedFraction(s.moon, s.sun);
    s.litSideFromZenith = normalized(s.brightLimb - s.parallactic);
    return s;
}

}  // namespace ephemeris
