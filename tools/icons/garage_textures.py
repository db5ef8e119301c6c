#!/usr/bin/env python3
"""Draws the garage's brick wall in its three states and the car button's two icons into
assets/textures (run from the repo root).

brickWall: red bricks in light mortar. brickWallCrackedLight and brickWallCrackedHeavy: the same
wall after the car's first and second knock, with cracks running out from where the car hit.
carGetIn / carGetOut: a car's side view on a pale or an amber disc, with an arrow in or out.
"""
import math
import random
from pathlib import Path

from png_rgba import rgba_png

OUT = Path("assets/textures")


def write_png(name, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4])
                   for y in range(height))
    (OUT / f"{name}.png").write_bytes(rgba_png(width, height, raw))


def bricks(size=256):
    rnd = random.Random(3)
    px = [0] * (size * size * 4)
    rows = 16
    bh = size // rows
    bw = bh * 2
    tint = {}
    for y in range(size):
        row = y // bh
        off = (bw // 2) if row % 2 else 0
        for x in range(size):
            col = (x + off) // bw
            key = (row, col)
            if key not in tint:
                tint[key] = rnd.uniform(0.8, 1.15)
            mortar = (y % bh) < 2 or ((x + off) % bw) < 2
            if mortar:
                c = (150, 140, 128)
            else:
                t = tint[key] * rnd.uniform(0.93, 1.05)
                c = (min(255, int(128 * t)), min(255, int(54 * t)), min(255, int(38 * t)))
            i = (y * size + x) * 4
            px[i:i + 4] = [c[0], c[1], c[2], 255]
    return px


def cracks(px, size, count, seed, width):
    rnd = random.Random(seed)
    cx, cy = size // 2, int(size * 0.4)
    for n in range(count):
        a = 2 * math.pi * n / count + rnd.uniform(-0.3, 0.3)
        x, y = float(cx), float(cy)
        length = rnd.uniform(size * 0.25, size * 0.5)
        step = 0.0
        while step < length:
            a += rnd.uniform(-0.35, 0.35)
            x += math.cos(a)
            y += math.sin(a)
            step += 1
            for dx in range(-width, width + 1):
                for dy in range(-width, width + 1):
                    xi, yi = int(x) + dx, int(y) + dy
                    if 0 <= xi < size and 0 <= yi < size:
                        i = (yi * size + xi) * 4
                        px[i:i + 3] = [18, 14, 12]
    # the dent where the car struck
    r = size * (0.05 + 0.04 * width)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - cx, y - cy)
            if d < r:
                i = (y * size + x) * 4
                k = 0.35 + 0.4 * d / r
                px[i:i + 3] = [int(v * k) for v in px[i:i + 3]]
    return px


def icon(name, disc, arrow_in):
    size = 128
    px = [0] * (size * size * 4)
    for y in range(size):
        for x in range(size):
            fx, fy = x + 0.5, size - y - 0.5
            inside = math.hypot(fx - 64, fy - 64) < 60
            if not inside:
                continue
            c = disc
            body = 24 <= fx <= 104 and 48 <= fy <= 66
            cabin = 42 <= fx <= 86 and 66 <= fy <= 82 and (fy - 66) < (fx - 34) and (fy - 66) < (94 - fx)
            wheel = math.hypot(fx - 44, fy - 46) < 9 or math.hypot(fx - 84, fy - 46) < 9
            shaft = 56 <= fx <= 72 and 88 <= fy <= 104
            if arrow_in:
                head = fy <= 88 and fy >= 78 and abs(fx - 64) <= (fy - 76)
            else:
                head = fy >= 100 and fy <= 112 and abs(fx - 64) <= (112 - fy)
            if body or cabin or wheel or shaft or head:
                c = (30, 32, 40)
            i = (y * size + x) * 4
            px[i:i + 4] = [c[0], c[1], c[2], 255]
    write_png(name, size, size, px)


def main():
    size = 256
    write_png("brickWall", size, size, bricks(size))
    write_png("brickWallCrackedLight", size, size, cracks(bricks(size), size, 5, 11, 1))
    write_png("brickWallCrackedHeavy", size, size, cracks(cracks(bricks(size), size, 5, 11, 1), size, 9, 12, 2))
    icon("carGetIn", (220, 228, 240), True)
    icon("carGetOut", (240, 180, 70), False)


if __name__ == "__main__":
    main()
