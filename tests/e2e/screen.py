#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT
"""Finds windows in a screenshot of a compositor's output, where no window system says where they are.

  windows SHOT.ppm RRGGBB W H    "X Y W H" of what is not the desktop's colour RRGGBB in the
                                 desktop's W x H at the top left of the picture, but for its
                                 top-left and bottom-right 32 x 32, where the pointer may be
  block SHOT.ppm RRGGBB MINRUN [TOL]
                                 "X Y W H" around every run of at least MINRUN pixels within TOL
                                 (default 24) of colour RRGGBB (a dialog's own colour); status 1
                                 when there is none
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board import load_ppm  # noqa: E402

TOL = 24


def rgb(hexcolour):
    return tuple(int(hexcolour[i:i + 2], 16) for i in (0, 2, 4))


def near(px, i, colour, tol=TOL):
    return all(abs(px[i + k] - colour[k]) <= tol for k in range(3))


def windows(path, desktop, width, height):
    full_w, full_h, px = load_ppm(path)
    w, h = min(width, full_w), min(height, full_h)
    bg = rgb(desktop)
    x0, y0, x1, y1 = w, h, -1, -1
    plain = bytes(bg) * w
    for y in range(h):
        line = px[3 * full_w * y:3 * (full_w * y + w)]
        if y < 32:
            line = bytes(bg) * 32 + line[3 * 32:]
        if y >= h - 32:
            line = line[:3 * (w - 32)] + bytes(bg) * 32
        if line == plain:
            continue
        for x in range(w):
            if not near(line, 3 * x, bg):
                x0, x1 = min(x0, x), max(x1, x)
                y0, y1 = min(y0, y), max(y1, y)
                break
        for x in range(w - 1, x1, -1):
            if not near(line, 3 * x, bg):
                x1 = x
                break
    if x1 < 0:
        return 1
    print(x0, y0, x1 - x0 + 1, y1 - y0 + 1)
    return 0


def block(path, colour, minrun, tol=TOL):
    w, h, px = load_ppm(path)
    # a run of pixels near the colour, matched in C a row at a time
    channel = [b"[" + re.escape(bytes([max(0, v - tol)])) + b"-" + re.escape(bytes([min(255, v + tol)])) + b"]"
               for v in rgb(colour)]
    pattern = re.compile(b"(?:" + b"".join(channel) + b"){%d,}" % minrun, re.S)
    x0, y0, x1, y1 = w, h, -1, -1
    for y in range(h):
        line = px[3 * w * y:3 * w * (y + 1)]
        pos = 0
        while True:
            m = pattern.search(line, pos)
            if not m:
                break
            if m.start() % 3:
                pos = m.start() + 1     # not on a pixel's first byte
                continue
            x0, x1 = min(x0, m.start() // 3), max(x1, (m.end() - 1) // 3)
            y0, y1 = min(y0, y), max(y1, y)
            pos = m.end()
    if x1 < 0:
        return 1
    print(x0, y0, x1 - x0 + 1, y1 - y0 + 1)
    return 0


def main(argv):
    cmd = argv[1]
    if cmd == "windows":
        return windows(argv[2], argv[3], int(argv[4]), int(argv[5]))
    if cmd == "block":
        return block(argv[2], argv[3], int(argv[4]), *(int(t) for t in argv[5:6]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
