// The packed world that make_world.py generates at build time; world.h
// decodes it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace worldmap::data {

// A run of one ring's edges: `count` vertices from `first`, on round the
// ring, of kind 0 (coast) or 1 (border).
struct Run {
    std::uint16_t ring, first, count;
    std::uint8_t kind;
};

extern const std::size_t ringCount;
extern const std::uint16_t ringSizes[];
extern const std::size_t packedSize;
extern const unsigned char packed[];
extern const std::size_t runCount;
extern const Run runs[];

}  // namespace worldmap::data
