#!/usr/bin/env python3
"""Draws the day captions and the game-over title into assets/textures (run from the repo root).

Each is a line of capitals in a plain stroke lettering, near white on a clear ground, so the
image's colour tints it and its alpha fades it (the day sequencer fades the image, not a text).
"""
import math
import sys
from pathlib import Path

from png_rgba import rgba_png

UNIT = 12  # pixels per grid step; a glyph is 4 x 6 steps
STROKE = 5.0
ADVANCE = 4 * UNIT + 20
MARGIN = 20
HEIGHT = 128
TOP = (HEIGHT - 6 * UNIT) / 2

GLYPHS = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    "D": [[(0, 0), (0, 6)], [(0, 0), (2.5, 0), (4, 1.5), (4, 4.5), (2.5, 6), (0, 6)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 0.8), (3.2, 0), (0.8, 0), (0, 0.8), (0, 5.2), (0.8, 6), (3.2, 6), (4, 5.2),
           (4, 3.4), (2.2, 3.4)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3.5), (4, 0), (4, 6)]],
    "O": [[(0.8, 0), (3.2, 0), (4, 0.8), (4, 5.2), (3.2, 6), (0.8, 6), (0, 5.2), (0, 0.8),
           (0.8, 0)]],
    "R": [[(0, 6), (0, 0), (3.2, 0), (4, 0.8), (4, 2.2), (3.2, 3), (0, 3)], [(1.8, 3), (4, 6)]],
    "S": [[(4, 0.5), (3.2, 0), (0.8, 0), (0, 0.8), (0, 2.2), (0.8, 3), (3.2, 3), (4, 3.8),
           (4, 5.2), (3.2, 6), (0.8, 6), (0, 5.5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "1": [[(1, 1), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 1), (0.8, 0), (3.2, 0), (4, 0.8), (4, 2.2), (0, 6), (4, 6)]],
    "3": [[(0, 0.8), (0.8, 0), (3.2, 0), (4, 0.8), (4, 2.2), (3.2, 3), (1.5, 3)],
          [(3.2, 3), (4, 3.8), (4, 5.2), (3.2, 6), (0.8, 6), (0, 5.2)]],
    "4": [[(3, 6), (3, 0), (0, 4.2), (4, 4.2)]],
    "5": [[(4, 0), (0, 0), (0, 2.8), (3.2, 2.8), (4, 3.6), (4, 5.2), (3.2, 6), (0.8, 6),
           (0, 5.2)]],
    "6": [[(3.6, 0), (1.5, 0), (0, 1.8), (0, 5.2), (0.8, 6), (3.2, 6), (4, 5.2), (4, 3.8),
           (3.2, 3), (0.8, 3), (0, 3.8)]],
    " ": [],
}

CAPTIONS = {
    "captionDay1": "DAY 1",
    "captionDay2": "DAY 2",
    "captionDay3": "DAY 3",
    "captionDay4": "DAY 4",
    "captionDay5": "DAY 5",
    "captionDay5Last": "DAY 5 LAST DAY",
    "captionDay6": "DAY 6 EXTRA DAY",
    "captionGameOver": "GAME OVER",
}


def seg_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def draw(text):
    width = MARGIN * 2 + ADVANCE * len(text) - 20
    cover = [[0.0] * width for _ in range(HEIGHT)]
    for i, ch in enumerate(text):
        ox = MARGIN + i * ADVANCE
        for stroke in GLYPHS[ch]:
            pts = [(ox + x * UNIT, TOP + y * UNIT) for x, y in stroke]
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                x0 = max(0, int(min(ax, bx) - STROKE - 2))
                x1 = min(width, int(max(ax, bx) + STROKE + 2))
                y0 = max(0, int(min(ay, by) - STROKE - 2))
                y1 = min(HEIGHT, int(max(ay, by) + STROKE + 2))
                for y in range(y0, y1):
                    row = cover[y]
                    for x in range(x0, x1):
                        d = seg_distance(x + 0.5, y + 0.5, ax, ay, bx, by)
                        c = max(0.0, min(1.0, STROKE - d + 0.5))
                        if c > row[x]:
                            row[x] = c
    rows = []
    for y in range(HEIGHT):
        row = bytearray([0])
        for c in cover[y]:
            row += bytes((245, 240, 235, int(round(c * 255))))
        rows.append(bytes(row))
    return width, b"".join(rows)


def png(width, pixels):
    return rgba_png(width, HEIGHT, pixels)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    for name, text in CAPTIONS.items():
        (out / f"{name}.png").write_bytes(png(*draw(text)))


if __name__ == "__main__":
    main()
