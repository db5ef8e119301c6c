#!/usr/bin/env python3
"""Draws the bear trap's free button into assets/textures (run from the repo root).

trapFree: a dark red disc with a pale ring and "HOLD" over "TO FREE" in block letters, shown while
the player held by a trap looks at it.
"""
import math
import sys
from pathlib import Path

from png_rgba import rgba_png

SIZE = 160

# 5x7 cells, one string per row, "#" inked.
FONT = {
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    " ": ["     "] * 7,
}

LINES = (("HOLD", 4, 36), ("TO FREE", 3, 88))  # text, pixels per cell, top row


def ink():
    inked = set()
    for text, scale, y0 in LINES:
        width = (len(text) * 6 - 1) * scale
        x0 = (SIZE - width) // 2
        for i, ch in enumerate(text):
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        for dy in range(scale):
                            for dx in range(scale):
                                inked.add((x0 + (i * 6 + col) * scale + dx, y0 + row * scale + dy))
    return inked


def pixels():
    inked = ink()
    centre = (SIZE - 1) / 2
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            r = math.hypot(x - centre, y - centre)
            if r > SIZE / 2 - 1:
                c = (0, 0, 0, 0)
            elif r > SIZE / 2 - 7:
                c = (0.96, 0.92, 0.86, 0.95)  # the ring
            elif (x, y) in inked:
                c = (0.96, 0.92, 0.86, 1.0)
            else:
                c = (0.55, 0.08, 0.06, 0.88)
            row += bytes(int(round(v * 255)) for v in c)
        rows.append(bytes(row))
    return b"".join(rows)


def png(data):
    return rgba_png(SIZE, SIZE, data)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    (out / "trapFree.png").write_bytes(png(pixels()))


if __name__ == "__main__":
    main()
