#!/usr/bin/env python3
"""Checks the render demo's screenshot: expected colours in expected regions, and, when a
golden image is given, the label regions against it (the glyphs)."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG: " + path)
    pos, idat, w = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise ValueError("unsupported PNG format")
            bpp = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    px = lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])
    return w, h, px


def region(w, h, x0, y0, x1, y1):
    """Fractions of the image, origin top left."""
    return [(x, y) for y in range(int(y0 * h), int(y1 * h)) for x in range(int(x0 * w), int(x1 * w))]


def share(px, pts, pred):
    return sum(1 for p in pts if pred(*px(*p))) / max(1, len(pts))


navy = lambda r, g, b: r < 90 and g < 90 and b > 80
white = lambda r, g, b: r > 230 and g > 230 and b > 230
green = lambda r, g, b: g > 170 and r < 90 and b < 140
dark = lambda r, g, b: r < 80 and g < 80 and b < 90
orange = lambda r, g, b: r > 200 and 70 < g < 150 and b < 70
brown = lambda r, g, b: 70 < r < 160 and 30 < g < 95 and b < 60 and r > g + 25
gold = lambda r, g, b: r > 170 and 120 < g < 200 and b < 100
sky = lambda r, g, b: b > 200 and r < 200 and g > 150
wood = lambda r, g, b: r > 200 and 160 < g < 225 and 110 < b < 180

CHECKS = [
    # name, region (x0, y0, x1, y1), colour, minimum share[, maximum share]
    ("sky", (0.0, 0.0, 0.06, 0.03), sky, 0.9),
    ("english panel", (0.1, 0.04, 0.9, 0.12), white, 0.5),
    ("english glyphs", (0.2, 0.05, 0.8, 0.11), navy, 0.05, 0.5),
    ("chinese panel", (0.1, 0.145, 0.9, 0.22), white, 0.4),
    ("chinese glyphs", (0.15, 0.15, 0.85, 0.215), navy, 0.08, 0.6),
    ("radial bar filled", (0.2, 0.39, 0.3, 0.43), green, 0.9),
    ("radial bar empty quarter", (0.1, 0.33, 0.18, 0.36), dark, 0.9),
    ("button", (0.3, 0.85, 0.36, 0.9), orange, 0.9),
    ("button label", (0.38, 0.86, 0.62, 0.9), white, 0.1, 0.7),
    ("knife handle", (0.35, 0.45, 0.7, 0.7), brown, 0.01),
    ("knife guard", (0.3, 0.4, 0.7, 0.6), gold, 0.005),
    ("floor", (0.05, 0.7, 0.2, 0.8), wood, 0.9),
]

GOLDEN_REGIONS = [("english label", (0.1, 0.04, 0.9, 0.12)), ("chinese label", (0.1, 0.145, 0.9, 0.22))]


def main():
    if len(sys.argv) < 2:
        print("usage: check_png.py SHOT.png [GOLDEN.png]", file=sys.stderr)
        return 2
    w, h, px = read_png(sys.argv[1])
    failed = 0
    for c in CHECKS:
        name, box, pred, lo = c[0], c[1], c[2], c[3]
        hi = c[4] if len(c) > 4 else 1.0
        s = share(px, region(w, h, *box), pred)
        ok = lo <= s <= hi
        failed += not ok
        print(("ok   " if ok else "FAIL ") + f"{name}: {s:.3f} (want {lo}..{hi})")
    if len(sys.argv) > 2:
        gw, gh, gpx = read_png(sys.argv[2])
        if (gw, gh) != (w, h):
            print(f"FAIL golden size {gw}x{gh} differs from {w}x{h}")
            failed += 1
        else:
            for name, box in GOLDEN_REGIONS:
                pts = region(w, h, *box)
                diff = sum(sum(abs(a - b) for a, b in zip(px(*p), gpx(*p))) for p in pts) / (3 * len(pts))
                ok = diff < 6.0
                failed += not ok
                print(("ok   " if ok else "FAIL ") + f"{name} vs golden: mean difference {diff:.2f}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
