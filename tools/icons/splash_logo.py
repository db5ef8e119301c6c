#!/usr/bin/env python3
"""Draws the maker's splash logo into assets/textures (run from the repo root).

splashLogo: a night owl's face (two round eyes under a brow) on a dark red plate.
splashLogoSmeared: the same smeared sideways and tinted redder, shown for a blink.
"""
import math
import sys
from pathlib import Path

from png_rgba import rgba_png

W, H = 256, 160


def owl(px, py):
    """Colour (r, g, b, a) of the owl plate at a pixel centre."""
    # A rounded plate.
    cx, cy = W / 2, H / 2
    dx, dy = max(abs(px - cx) - 100, 0), max(abs(py - cy) - 52, 0)
    plate = max(0.0, min(1.0, 24 - math.hypot(dx, dy) + 0.5))
    r, g, b = 0.16, 0.04, 0.04
    for ex in (cx - 34, cx + 34):
        d = math.hypot(px - ex, py - (cy - 4))
        ring = max(0.0, min(1.0, 27 - d + 0.5))
        iris = max(0.0, min(1.0, 17 - d + 0.5))
        pupil = max(0.0, min(1.0, 7 - d + 0.5))
        r, g, b = (r * (1 - ring) + 0.85 * ring, g * (1 - ring) + 0.8 * ring,
                   b * (1 - ring) + 0.7 * ring)
        r, g, b = (r * (1 - iris) + 0.95 * iris, g * (1 - iris) + 0.62 * iris,
                   b * (1 - iris) + 0.12 * iris)
        r, g, b = (r * (1 - pupil) + 0.03 * pupil, g * (1 - pupil) + 0.02 * pupil,
                   b * (1 - pupil) + 0.02 * pupil)
    # The brow: a V over the eyes; the beak: a small triangle under them.
    brow = max(0.0, min(1.0, 4 - abs(py - (cy - 38 + abs(px - cx) * 0.35)) + 0.5))
    if abs(px - cx) > 70:
        brow = 0.0
    beak = 1.0 if (py > cy + 10 and py < cy + 30 and abs(px - cx) < (cy + 30 - py) * 0.45) else 0.0
    for k, col in ((brow, (0.55, 0.35, 0.2)), (beak, (0.85, 0.6, 0.2))):
        r, g, b = r * (1 - k) + col[0] * k, g * (1 - k) + col[1] * k, b * (1 - k) + col[2] * k
    return r, g, b, plate


def image(smeared):
    rows = []
    for y in range(H):
        row = bytearray([0])
        for x in range(W):
            if smeared:
                acc = [0.0] * 4
                taps = range(-14, 15, 2)
                for t in taps:
                    c = owl(x + 0.5 + t, y + 0.5 + 0.3 * t)
                    for i in range(4):
                        acc[i] += c[i]
                c = [v / len(taps) for v in acc]
                c = (min(1.0, c[0] * 1.3 + 0.05), c[1] * 0.5, c[2] * 0.5, c[3])
            else:
                c = owl(x + 0.5, y + 0.5)
            row += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in c)
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    return rgba_png(W, H, pixels)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    (out / "splashLogo.png").write_bytes(png(image(False)))
    (out / "splashLogoSmeared.png").write_bytes(png(image(True)))


if __name__ == "__main__":
    main()
