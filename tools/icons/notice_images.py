#!/usr/bin/env python3
"""Draws the eight "Vexa is down" notices and the extra-day notice into assets/textures (run from
the repo root).

One notice per difficulty after an arrow, the car, the sauna or the freeze trap, one per
difficulty after a shot, and one when the painting's four pieces are in its frame: two lines of
pale block letters on a dark red band.
"""
import sys
from pathlib import Path

from png_rgba import rgba_png

W, H = 512, 96
SCALE = 4  # pixels per font cell

# 5x7 cells, one string per row, "#" inked.
FONT = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ####", "#    ", "#    ", "# ###", "#   #", "#   #", " ####"],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    " ": ["     "] * 7,
}

NOTICES = {
    "vexaGoneNormal": ("VEXA IS DOWN", "BACK IN A WHILE"),
    "vexaGoneEasy": ("VEXA IS DOWN", "BACK IN A LONG WHILE"),
    "vexaGoneHard": ("VEXA IS DOWN", "BACK SOON"),
    "vexaGoneExtreme": ("VEXA IS DOWN", "BACK VERY SOON"),
    "vexaGoneNormalShot": ("VEXA IS SHOT", "BACK IN A MINUTE"),
    "vexaGoneEasyShot": ("VEXA IS SHOT", "BACK IN TWO MINUTES"),
    "vexaGoneHardShot": ("VEXA IS SHOT", "BACK IN HALF A MINUTE"),
    "vexaGoneExtremeShot": ("VEXA IS SHOT", "BACK IN 15 SECONDS"),
    "extraDayNotice": ("ONE MORE DAY", "THE PAINTING IS WHOLE"),
}


def ink(lines):
    """The set of inked pixels of the lines, each centred, top line larger."""
    inked = {}
    y0 = 10
    for n, (text, scale) in enumerate(zip(lines, (SCALE + 1, SCALE - 1))):
        width = len(text) * 6 * scale
        x0 = (W - width) // 2
        for i, ch in enumerate(text):
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        for dy in range(scale):
                            for dx in range(scale):
                                inked[(x0 + (i * 6 + col) * scale + dx, y0 + row * scale + dy)] = 1
        y0 += 7 * scale + 12
    return inked


def image(lines):
    inked = ink(lines)
    rows = []
    for y in range(H):
        row = bytearray([0])
        for x in range(W):
            edge = min(x, W - 1 - x, y, H - 1 - y)
            band = (0.30, 0.03, 0.03, 0.82 if edge > 2 else 0.95)
            if (x, y) in inked:
                band = (0.96, 0.92, 0.86, 1.0)
            row += bytes(int(round(c * 255)) for c in band)
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    return rgba_png(W, H, pixels)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    for name, lines in NOTICES.items():
        (out / (name + ".png")).write_bytes(png(image(lines)))


if __name__ == "__main__":
    main()
