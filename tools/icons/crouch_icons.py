#!/usr/bin/env python3
"""Draws the crouch button's two icons into assets/textures (run from the repo root).

crouchStand: a standing figure on a pale disc, shown while the player stands.
crouchDown: a crouched figure on an amber disc, shown while the player crouches.
The button's tint multiplies them, so they are drawn near white and opaque.
"""
import math
import sys
from pathlib import Path

from png_rgba import rgba_png

SIZE = 128


def seg_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def figure_coverage(px, py, parts):
    """parts: (kind, data, radius); 1 inside, 0 outside, a pixel of soft edge."""
    best = 0.0
    for kind, data, r in parts:
        if kind == "disc":
            d = math.hypot(px - data[0], py - data[1])
        else:
            d = min(
                seg_distance(px, py, *data[i], *data[i + 1]) for i in range(len(data) - 1)
            )
        best = max(best, max(0.0, min(1.0, r - d + 0.5)))
    return best


STANDING = [
    ("disc", (64, 27), 11),
    ("line", [(64, 42), (64, 78)], 7),
    ("line", [(64, 78), (53, 110)], 6),
    ("line", [(64, 78), (75, 110)], 6),
    ("line", [(64, 48), (50, 74)], 5),
    ("line", [(64, 48), (78, 74)], 5),
]

CROUCHED = [
    ("disc", (52, 50), 11),
    ("line", [(58, 63), (74, 86)], 7),
    ("line", [(74, 86), (52, 92), (56, 112)], 6),
    ("line", [(74, 86), (90, 98), (84, 112)], 6),
    ("line", [(62, 70), (48, 92)], 5),
]


def icon(parts, disc_rgba):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])  # filter: none
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            disc = max(0.0, min(1.0, 62 - math.hypot(px - 64, py - 64) + 0.5))
            body = figure_coverage(px, py, parts)
            r, g, b, a = disc_rgba
            # The figure is dark on the disc; outside the disc nothing is drawn.
            fr = r * (1 - body) + 0.06 * body
            fg = g * (1 - body) + 0.06 * body
            fb = b * (1 - body) + 0.09 * body
            fa = disc * (a * (1 - body) + 1.0 * body)
            row += bytes(int(round(c * 255)) for c in (fr, fg, fb, fa))
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    return rgba_png(SIZE, SIZE, pixels)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    (out / "crouchStand.png").write_bytes(png(icon(STANDING, (0.88, 0.91, 1.0, 0.55))))
    (out / "crouchDown.png").write_bytes(png(icon(CROUCHED, (1.0, 0.62, 0.16, 0.9))))


if __name__ == "__main__":
    main()
