#!/usr/bin/env python3
"""Turns Debian's GSHHG shorelines (through GMT's `gmt coast`) into the
chart's coastline file: closed rings of one region, each with its level
(1 land, 2 lake, 3 island in a lake, 4 pond), land closed along the region's
edge where a coast leaves it. Run at build time; nothing here is data.

    make_coastline.py WEST/EAST/SOUTH/NORTH RESOLUTION OUT

File (little-endian): "QCL1", int32 west, east, south, north (microdegrees),
uint32 ring count; per ring: uint8 level, uint32 point count, then points as
int32 longitude, latitude (microdegrees)."""
import struct
import subprocess
import sys

EPS = 1e-6


def segments(region, resolution):
    text = subprocess.run(["gmt", "coast", "-R" + region, "-D" + resolution, "-W", "-M"],
                          check=True, capture_output=True, text=True).stdout
    out, cur, level = [], None, 1
    for line in text.splitlines():
        if line.startswith(">"):
            if cur:
                out.append((level, cur))
            cur = []
            level = int(line.rsplit("Level", 1)[1]) if "Level" in line else 1
        elif line.strip():
            x, y = map(float, line.split()[:2])
            cur.append((x, y))
    if cur:
        out.append((level, cur))
    return out


def key(p):
    return (round(p[0] / EPS), round(p[1] / EPS))


def stitch(segs):
    """Joins the pieces the bins cut; closed rings and open chains."""
    rings, chains = [], []
    starts = {}
    for i, (_, s) in enumerate(segs):
        if key(s[0]) != key(s[-1]):
            starts.setdefault(key(s[0]), []).append(i)
    used = set()
    # Chains that are continued by nothing before them start first.
    ends = {key(s[-1]) for _, s in segs if key(s[0]) != key(s[-1])}
    order = sorted(range(len(segs)), key=lambda i: key(segs[i][1][0]) in ends)
    for i in order:
        level, s = segs[i]
        if i in used:
            continue
        used.add(i)
        chain = list(s)
        while key(chain[0]) != key(chain[-1]):
            nxt = [j for j in starts.get(key(chain[-1]), []) if j not in used]
            if not nxt:
                break
            used.add(nxt[0])
            chain += segs[nxt[0]][1][1:]
        (rings if key(chain[0]) == key(chain[-1]) else chains).append((level, chain))
    return rings, chains


def area(ring):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(ring, ring[1:] + ring[:1])) / 2


def close_along_edge(chains, west, east, south, north, clockwise):
    """Closes the chains that leave the region along its edge, the way the
    land lies (on the right of a clockwise coast)."""
    perimeter = 2 * (east - west) + 2 * (north - south)

    def along(p):  # position on the edge, counter-clockwise from the south-west corner
        x, y = p
        if abs(y - south) < 1e-4:
            return x - west
        if abs(x - east) < 1e-4:
            return (east - west) + (y - south)
        if abs(y - north) < 1e-4:
            return (east - west) + (north - south) + (east - x)
        return 2 * (east - west) + (north - south) + (north - y)

    corners = [(0, (west, south)), (east - west, (east, south)),
               ((east - west) + (north - south), (east, north)),
               (2 * (east - west) + (north - south), (west, north))]
    entries = [(along(c[0]), i) for i, (_, c) in enumerate(chains)]
    rings, done = [], set()
    for first in range(len(chains)):
        if first in done:
            continue
        ring, i = [], first
        while i not in done:
            done.add(i)
            ring += chains[i][1]
            t = along(chains[i][1][-1])
            # Walk the edge to the next entry: clockwise coasts walk the edge
            # clockwise (decreasing t), counter-clockwise ones increasing t.
            def dist(u):
                d = (t - u) if clockwise else (u - t)
                return d % perimeter
            nxt = min(entries, key=lambda e: dist(e[0]) if dist(e[0]) > 1e-9 or e[1] == i else perimeter)
            walked = dist(nxt[0])
            for ct, c in sorted(corners, key=lambda c: dist(c[0])):
                if 0 < dist(ct) < walked:
                    ring.append(c)
            i = nxt[1]
        rings.append((1, ring))
    return rings


def main():
    region, resolution, out = sys.argv[1], sys.argv[2], sys.argv[3]
    west, east, south, north = map(float, region.split("/"))
    rings, chains = stitch(segments(region, resolution))
    land = [r for lvl, r in rings if lvl == 1]
    clockwise = sum(1 for r in land if area(r) < 0) >= len(land) / 2
    rings += close_along_edge([c for c in chains if c[0] == 1], west, east, south, north, clockwise)
    with open(out, "wb") as f:
        f.write(b"QCL1")
        f.write(struct.pack("<4i", *(round(v * 1e6) for v in (west, east, south, north))))
        f.write(struct.pack("<I", len(rings)))
        for level, ring in rings:
            f.write(struct.pack("<BI", level, len(ring)))
            f.write(b"".join(struct.pack("<2i", round(x * 1e6), round(y * 1e6)) for x, y in ring))
    points = sum(len(r) for _, r in rings)
    print(f"{out}: {len(rings)} rings, {points} points, {len(chains)} chains closed along the edge")


if __name__ == "__main__":
    main()
