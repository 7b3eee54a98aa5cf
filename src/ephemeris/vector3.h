// Vectors of three extended components, for the Sun, the Moon and a place
// in rectangular coordinates.
#pragma once

#include <cmath>

namespace ephemeris {

struct Vector3 {
    long double x = 0, y = 0, z = 0;
};

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator*(long double s, Vector3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline long double dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline long double norm(Vector3 a) { return std::sqrt(dot(a, a)); }
inline Vector3 unit(Vector3 a) { return (1.0L / norm(a)) * a; }

}  // namespace ephemeris
