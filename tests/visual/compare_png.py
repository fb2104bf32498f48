#!/usr/bin/env python3
"""Compares a screenshot with a golden picture: same size, and a mean difference per
channel under the limit (software GL is exact from run to run; the limit absorbs a
different rasteriser version)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_png import read_png  # noqa: E402


def main():
    if len(sys.argv) < 3:
        print("usage: compare_png.py SHOT.png GOLDEN.png [LIMIT]", file=sys.stderr)
        return 2
    limit = float(sys.argv[3]) if len(sys.argv) > 3 else 2.0
    w, h, px = read_png(sys.argv[1])
    gw, gh, gpx = read_png(sys.argv[2])
    if (w, h) != (gw, gh):
        print(f"FAIL size {w}x{h} differs from the golden {gw}x{gh}")
        return 1
    total = 0
    differing = 0
    for y in range(0, h):
        for x in range(0, w):
            d = sum(abs(a - b) for a, b in zip(px(x, y), gpx(x, y)))
            total += d
            differing += d > 0
    mean = total / (3 * w * h)
    ok = mean < limit
    print(("ok   " if ok else "FAIL ") + f"{sys.argv[1]} vs golden: mean difference {mean:.3f}, "
          f"{differing} of {w * h} pixels differ")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
