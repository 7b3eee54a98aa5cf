#include "worldmap/world.h"

#include "worldmap/world_data.h"

#include <cstdint>

namespace worldmap {

namespace {

World decoded()
{
    World w;
    std::size_t at = 0;
    const auto next = [&at]() {
        std::uint64_t z = 0;
        for (int shift = 0; at < data::packedSize; shift += 7) {
            const unsigned char byte = data::packed[at++];
            z |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                break;
        }
        return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
    };
    w.land.reserve(data::ringCount);
    for (std::size_t r = 0; r < data::ringCount; ++r) {
        Line ring;
        ring.reserve(data::ringSizes[r]);
        std::int64_t lon = 0, lat = 0;
        for (std::uint16_t k = 0; k < data::ringSizes[r]; ++k) {
            lon += next();
            lat += next();
            ring.push_back({static_cast<double>(lon) / 100, static_cast<double>(lat) / 100});
        }
        w.land.push_back(std::move(ring));
    }
    for (std::size_t k = 0; k < data::runCount; ++k) {
        const data::Run& run = data::runs[k];
        const Line& ring = w.land[run.ring];
        Line line;
        line.reserve(run.count);
        for (std::uint16_t i = 0; i < run.count; ++i)
            line.push_back(ring[(run.first + i) % ring.size()]);
        (run.kind == 0 ? w.coasts : w.borders).push_back(std::move(line));
    }
    return w;
}

}  // namespace

const World& world()
{
    static const World w = decoded();
    return w;
}

}  // namespace worldmap
