#include "ephemeris/extmath.h"

#include <cmath>

namespace ephemeris {

long double sinExt(long double x) { return std::sin(x); }
long double cosExt(long double x) { return std::cos(x); }

}  // namespace ephemeris
