#!/usr/bin/env python3
"""Draws the move pad's two pictures into assets/textures (run from the repo root).

joystickRing: a thin pale ring with a faint fill, the pad's edge.
joystickKnob: a soft pale disc with a brighter rim, the knob under the thumb.

Their translucency is in the pictures, so that the wake-up, which fades the knob in and then sets
both images to full alpha, leaves the pad as faint as it is meant to look.
"""
import math
import sys
from pathlib import Path

from png_rgba import rgba_png

SIZE = 128
PALE = (0.85, 0.9, 1.0)


def pixels(shade):
    centre = (SIZE - 1) / 2
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            r = math.hypot(x - centre, y - centre) / (SIZE / 2)
            row += bytes(int(round(v * 255)) for v in (*PALE, shade(r)))
        rows.append(bytes(row))
    return b"".join(rows)


def smooth_edge(r, edge, width):
    """1 inside `edge`, 0 outside, a soft step `width` wide."""
    return min(1.0, max(0.0, (edge - r) / width + 0.5))


def ring(r):
    line = max(0.0, 1.0 - abs(r - 0.93) / 0.05)
    return max(0.5 * line, 0.06 * smooth_edge(r, 0.95, 0.03))


def knob(r):
    rim = max(0.0, 1.0 - abs(r - 0.9) / 0.08)
    return smooth_edge(r, 0.97, 0.04) * (0.4 + 0.25 * rim)


def png(data):
    return rgba_png(SIZE, SIZE, data)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    (out / "joystickRing.png").write_bytes(png(pixels(ring)))
    (out / "joystickKnob.png").write_bytes(png(pixels(knob)))


if __name__ == "__main__":
    main()
