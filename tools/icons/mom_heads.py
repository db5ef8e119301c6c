#!/usr/bin/env python3
"""Draws the two pictures of the on-screen head into assets/textures (run from the repo root).

momHeadR: an old woman's pale face turned to the right, momHeadL: the same turned to the left.
The head swaps between them while it is on screen; the eyes and nose follow the turn.
"""
import math
import sys
from pathlib import Path

from png_rgba import rgba_png

SIZE = 256


def ellipse(px, py, cx, cy, rx, ry):
    """1 inside, 0 outside, a pixel of soft edge."""
    d = math.hypot((px - cx) / rx, (py - cy) / ry)
    return max(0.0, min(1.0, (1.0 - d) * min(rx, ry) + 0.5))


def face(turn):
    """turn: +1 looks right, -1 left."""
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            hair = ellipse(px, py, 128 - 10 * turn, 104, 92, 86)
            bun = ellipse(px, py, 128 - 40 * turn, 34, 36, 30)
            skin = ellipse(px, py, 128 + 8 * turn, 138, 70, 92)
            eye_l = ellipse(px, py, 100 + 18 * turn, 126, 13, 8)
            eye_r = ellipse(px, py, 156 + 18 * turn, 126, 13, 8)
            pupil_l = ellipse(px, py, 100 + 24 * turn, 126, 4, 5)
            pupil_r = ellipse(px, py, 156 + 24 * turn, 126, 4, 5)
            nose = ellipse(px, py, 128 + 26 * turn, 152, 9, 18)
            mouth = ellipse(px, py, 128 + 14 * turn, 190, 22, 5)
            r, g, b, a = 0.0, 0.0, 0.0, 0.0
            for cov, col in ((max(hair, bun), (0.82, 0.82, 0.8)), (skin, (0.86, 0.8, 0.74)),
                             (nose, (0.78, 0.7, 0.64)), (max(eye_l, eye_r), (0.95, 0.93, 0.88)),
                             (max(pupil_l, pupil_r), (0.05, 0.04, 0.04)),
                             (mouth, (0.25, 0.08, 0.08))):
                r, g, b = (r * (1 - cov) + col[0] * cov, g * (1 - cov) + col[1] * cov,
                           b * (1 - cov) + col[2] * cov)
                a = max(a, cov)
            row += bytes(int(round(c * 255)) for c in (r, g, b, a))
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    return rgba_png(SIZE, SIZE, pixels)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures")
    (out / "momHeadR.png").write_bytes(png(face(1)))
    (out / "momHeadL.png").write_bytes(png(face(-1)))


if __name__ == "__main__":
    main()
