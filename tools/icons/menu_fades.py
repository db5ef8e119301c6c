#!/usr/bin/env python3
"""Draws the menu's fading images and the water textures into assets/textures (run from the repo root).

menuPlayButton: the play button's face, a dark red plate with a pale worn rim.
menuPlayButtonFlash: the same plate lit up, shown for a moment when the menu's other buttons appear.
menuTitleGlow: a soft blood-red glow behind the title, which dies away after the menu opens.
water, pipeWater: tileable ripples for the pond's surface and the water running from its pipe.
"""
import math
import sys
from pathlib import Path

from png_rgba import rgba_png


def png(width, height, rgba):
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            row += bytes(max(0, min(255, int(round(v * 255)))) for v in rgba(x, y))
        rows.append(bytes(row))
    return rgba_png(width, height, b"".join(rows))


def plate(lit):
    w, h = 256, 64

    def rgba(x, y):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge < 3:
            return (0.86, 0.8, 0.7, 0.95) if not lit else (1.0, 0.92, 0.75, 1.0)
        # A little vertical shading and a few scratches so the face is not flat.
        shade = 0.85 + 0.15 * (1 - y / h)
        scratch = 0.08 if (x * 7 + y * 13) % 97 == 0 else 0
        if lit:
            glow = math.exp(-((x - w / 2) ** 2) / (2 * 60.0**2))
            return (min(1, 0.62 * shade + 0.35 * glow + scratch), 0.14 + 0.3 * glow, 0.08 + 0.15 * glow, 1)
        return (0.3 * shade + scratch, 0.07 * shade, 0.06 * shade, 0.95)

    return png(w, h, rgba)


def glow():
    w, h = 256, 96

    def rgba(x, y):
        dx = (x - w / 2) / (w / 2)
        dy = (y - h / 2) / (h / 2)
        a = math.exp(-2.2 * (dx * dx + dy * dy))
        return (0.75, 0.06, 0.04, a)

    return png(w, h, rgba)


def ripples(size, rows, alpha):
    def rgba(x, y):
        u, v = 2 * math.pi * x / size, 2 * math.pi * y / size
        r = 0.5 + 0.25 * math.sin(3 * u + math.sin(2 * v)) + 0.25 * math.sin(rows * v + math.sin(u))
        return (0.12 + 0.2 * r, 0.22 + 0.25 * r, 0.28 + 0.3 * r, alpha)

    return png(size, size, rgba)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    (out / "menuPlayButton.png").write_bytes(plate(False))
    (out / "menuPlayButtonFlash.png").write_bytes(plate(True))
    (out / "menuTitleGlow.png").write_bytes(glow())
    (out / "water.png").write_bytes(ripples(64, 2, 1.0))
    (out / "pipeWater.png").write_bytes(ripples(64, 6, 1.0))


if __name__ == "__main__":
    main()
