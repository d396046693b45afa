#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Derive the coarse land mask for the globe frames (run once by hand).

Input: the daytime earth map of Debian's xplanet-images package
(/usr/share/xplanet/images/earth.jpg, an equirectangular 2048 x 1024 picture,
longitude -180..180 left to right, latitude 90..-90 top to bottom).
ImageMagick's `convert` decodes it to a binary PPM; each pixel is called sea
when blue clearly dominates red and green, land otherwise.  Each cell of the
output grid is land when at least half of its pixels are land.

Output: landmask.txt, ROWS lines of COLS characters '0' (sea) / '1' (land),
row 0 at latitude +90, column 0 at longitude -180; each cell 2 x 2 degrees.

Usage: python3 make_landmask.py [earth.jpg] > landmask.txt
"""
import subprocess
import sys

COLS, ROWS = 180, 90
src = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/xplanet/images/earth.jpg"
ppm = subprocess.run(["convert", src, "-depth", "8", "ppm:-"],
                     check=True, stdout=subprocess.PIPE).stdout

# Parse the P6 header: magic, width, height, maxval, separated by whitespace.
fields, pos = [], 0
while len(fields) < 4:
    while ppm[pos:pos + 1].isspace():
        pos += 1
    start = pos
    while not ppm[pos:pos + 1].isspace():
        pos += 1
    fields.append(ppm[start:pos])
pos += 1
assert fields[0] == b"P6"
width, height = int(fields[1]), int(fields[2])
pixels = ppm[pos:]


def is_land(x, y):
    i = 3 * (y * width + x)
    r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
    sea = b > r + 12 and b >= g
    return not sea


out = []
for row in range(ROWS):
    y0, y1 = row * height // ROWS, (row + 1) * height // ROWS
    line = []
    for col in range(COLS):
        x0, x1 = col * width // COLS, (col + 1) * width // COLS
        land = total = 0
        for y in range(y0, y1):
            for x in range(x0, x1):
                land += is_land(x, y)
                total += 1
        line.append("1" if 2 * land >= total else "0")
    out.append("".join(line))

sys.stdout.write("\n".join(out) + "\n")
