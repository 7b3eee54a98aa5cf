#!/usr/bin/env python3
"""The world's land, coasts and borders for the maps, from Natural Earth.

Reads the 1:110m Admin 0 countries (public domain) as an ESRI shapefile
(Debian's python3-geopandas ships it as naturalearth_lowres.shp) and writes
a C++ source of packed coordinates that world.cpp decodes:

- every ring of every country, its points in hundredths of a degree, the
  first as it is and each next as the difference from the one before, each
  number zigzag-coded into 7-bit groups (a degree's step takes two bytes);
- the runs of each ring's edges that are coast (the ring's alone) or border
  (shared with a neighbour's ring, kept once), leaving out the edges along
  the antimeridian and the South Pole where the dataset cuts its polygons.

usage: make_world.py SHAPEFILE OUTPUT.cpp
"""

import struct
import sys

SCALE = 100  # units of a degree


def rings_of(path):
    """Each polygon part of the shapefile as a list of (lon, lat) in units."""
    data = open(path, "rb").read()
    if struct.unpack(">i", data[0:4])[0] != 9994:
        sys.exit(f"{path}: not an ESRI shapefile")
    rings = []
    pos = 100
    while pos < len(data):
        _, words = struct.unpack(">ii", data[pos:pos + 8])
        pos += 8
        record = data[pos:pos + 2 * words]
        pos += 2 * words
        shape = struct.unpack("<i", record[0:4])[0]
        if shape == 0:
            continue
        if shape != 5:
            sys.exit(f"{path}: shape type {shape}, where polygons (5) were expected")
        parts, count = struct.unpack("<ii", record[36:44])
        starts = list(struct.unpack(f"<{parts}i", record[44:44 + 4 * parts])) + [count]
        coords = struct.unpack(f"<{2 * count}d", record[44 + 4 * parts:44 + 4 * parts + 16 * count])
        for k in range(parts):
            ring = []
            for i in range(starts[k], starts[k + 1]):
                p = (round(coords[2 * i] * SCALE), round(coords[2 * i + 1] * SCALE))
                if not ring or ring[-1] != p:
                    ring.append(p)
            if len(ring) > 1 and ring[0] == ring[-1]:
                ring.pop()  # closed implicitly
            if len(ring) >= 3:
                rings.append(ring)
    return rings


def cut_edge(a, b):
    """An edge along the dataset's own cuts, which is neither coast nor border."""
    return (abs(a[0]) == 180 * SCALE and a[0] == b[0]) or (a[1] == b[1] == -90 * SCALE)


def runs_of(rings):
    """(ring, first vertex, vertices, kind) for the coasts (0) and borders (1)."""
    owner = {}
    shared = set()
    for r, ring in enumerate(rings):
        for i in range(len(ring)):
            a, b = ring[i], ring[(i + 1) % len(ring)]
            key = (min(a, b), max(a, b))
            if key in owner and owner[key] != r:
                shared.add(key)
            owner.setdefault(key, r)
    runs = []
    for r, ring in enumerate(rings):
        n = len(ring)

        def kind(i):
            a, b = ring[i], ring[(i + 1) % n]
            key = (min(a, b), max(a, b))
            if cut_edge(a, b):
                return None
            if key in shared:
                return 1 if owner[key] == r else None
            return 0

        kinds = [kind(i) for i in range(n)]
        # Start where the kind changes, so that no run wraps past the start.
        start = next((i for i in range(n) if kinds[i] != kinds[i - 1]), None)
        if start is None:
            if kinds[0] is not None:
                runs.append((r, 0, n + 1, kinds[0]))  # the whole ring, closed
            continue
        i = 0
        while i < n:
            k = kinds[(start + i) % n]
            j = i
            while j < n and kinds[(start + j) % n] == k:
                j += 1
            if k is not None:
                runs.append((r, (start + i) % n, j - i + 1, k))
            i = j
    return runs


def varint(value, out):
    z = (value << 1) ^ (value >> 63)  # zigzag: small magnitudes, small codes
    while True:
        byte = z & 0x7F
        z >>= 7
        if z:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rings = rings_of(sys.argv[1])
    runs = runs_of(rings)
    packed = bytearray()
    for ring in rings:
        last = (0, 0)
        for p in ring:
            varint(p[0] - last[0], packed)
            varint(p[1] - last[1], packed)
            last = p
    lines = [
        "// Generated at build time by src/worldmap/make_world.py from Natural Earth's",
        "// 1:110m Admin 0 countries (public domain, naturalearthdata.com): do not edit.",
        '#include "worldmap/world_data.h"',
        "",
        "namespace worldmap::data {",
        "",
        f"const std::size_t ringCount = {len(rings)};",
        "const std::uint16_t ringSizes[] = {",
    ]
    sizes = [str(len(r)) for r in rings]
    for k in range(0, len(sizes), 16):
        lines.append("    " + ", ".join(sizes[k:k + 16]) + ",")
    lines += ["};", "", f"const std::size_t packedSize = {len(packed)};", "const unsigned char packed[] = {"]
    for k in range(0, len(packed), 20):
        lines.append("    " + ", ".join(f"0x{b:02x}" for b in packed[k:k + 20]) + ",")
    lines += ["};", "", f"const std::size_t runCount = {len(runs)};", "const Run runs[] = {"]
    for k in range(0, len(runs), 6):
        lines.append("    " + " ".join(f"{{{r}, {f}, {c}, {kd}}}," for r, f, c, kd in runs[k:k + 6]))
    lines += ["};", "", "}  // namespace worldmap::data", ""]
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
