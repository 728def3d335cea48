#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT
"""Judges what a sighted player sees in a screenshot (an 8-bit PPM of the whole screen). Each
command prints what it measured on one line and exits 1 when the picture fails it.

  rows SHOT X Y SCALE TOP...    the Top 20's rows whose tops (in the window's own pixels, scroll
                                taken off) are TOP..., in the client area at X, Y: each row's name
                                (yellow) ends at one x (all rows but the first, whose letters are
                                larger), clear of its level (red), and its place (white), name and
                                level stand on one baseline
  beside SHOT X Y W H SCALE     the Top 20's scroll bar at the right of the client area X Y W H,
                                with the list's last lit pixel clear of it
  levelup SHOT X Y W H          the level-up dialog: its white text ends above its button with
                                blue between, and the button's dark letters stay clear of its sides
  paper SHOT X Y W H            the help window: the page white whatever the frame's colours, the
                                frame dark (a dark desktop), each coloured line 4.5:1 on the page
  title SHOT X Y W               the title bar above the client area at X, Y (W wide) of a title
                                ending in an Arabic word and "!": the "!" (a narrow glyph with a
                                gap between its stroke and dot) drawn, and not at the text's right
                                end, where a left-to-right title puts it beyond the word's start
  corner SHOT X Y MB            the practice aids in the game window whose client area is at X, Y
                                with a menu bar MB high: the count's aqua letters all inside the
                                board's corner (205-272 x 6-60), clear of the secret row's box at its
                                left and of the first key-peg column below, its first line as tall
                                as the menus' titles or taller; the mark the last of the bar's dark
                                words, at its right end, 4 px or more clear of the menus
  keypeg SHOT X Y ROW K         the black key peg K (1-4) of board row ROW stands apart from the
                                empty key hole above it: 3:1 or more round nine tenths of its edge
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board import Picture  # noqa: E402


def luminance(rgb):
    def channel(c):
        v = c / 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def yellow(p):
    return p[0] > 160 and p[1] > 160 and p[2] < 80


def white(p):
    return min(p) > 160


def red(p):
    return p[0] > 160 and p[1] < 80 and p[2] < 80


def extent(pic, x0, y0, w, h, kind):
    """(left, right, bottom) of the pixels of a kind in a part of the picture, or None."""
    left = right = bottom = None
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            if kind(pic.at(x, y)):
                left = x if left is None else min(left, x)
                right = x if right is None else max(right, x)
                bottom = y if bottom is None else max(bottom, y)
    return None if left is None else (left, right, bottom)


def rows(path, x, y, scale, tops):
    pic = Picture(path)
    s = float(scale)
    faults, ends, said = [], [], []
    for n, top in enumerate(tops):
        ty, h = int(y + top * s), int(17 * s)
        place = extent(pic, int(x + 4 * s), ty, int(17 * s), h, white)
        name = extent(pic, int(x + 24 * s), ty, int(136 * s), h, yellow)
        level = extent(pic, int(x + 160 * s), ty, int(40 * s), h, red)
        if not (place and name and level):
            faults.append("row at %d: place %s, name %s, level %s" % (top, place, name, level))
            continue
        said.append("row at %d: name %d-%d, level from %d, bottoms %d %d %d"
                    % (top, name[0], name[1], level[0], place[2], name[2], level[2]))
        ends.append(name[1])
        if level[0] - name[1] <= 3 * s:
            faults.append("row at %d: its name reaches x %d, its level starts at %d" % (top, name[1], level[0]))
        if abs(place[2] - name[2]) > s / 2 or abs(level[2] - name[2]) > s / 2:
            faults.append("row at %d stands at y %d (place), %d (name), %d (level)"
                          % (top, place[2], name[2], level[2]))
    if ends and max(ends) - min(ends) > s:
        faults.append("the names end at x %d to %d" % (min(ends), max(ends)))
    print("; ".join(said))
    return faults


def beside(path, x, y, w, h, scale):
    pic = Picture(path)
    s = float(scale)
    bar = int(12 * s)
    # The bar: not black down the client's right edge; the list's black at its left edge.
    right = sum(1 for yy in range(y, y + h) if max(pic.at(x + w - 1 - bar // 2, yy)) > 60)
    left = sum(1 for yy in range(y, y + h) if max(pic.at(x + 1, yy)) > 60)
    lit = extent(pic, x, y, w - bar - int(4 * s), h, lambda p: max(p) > 120)
    edge = None
    for xx in range(x + w - 1, x, -1):  # the bar's left edge: the first black column from the right
        if max(pic.at(xx, y + h // 2)) < 30:
            edge = xx + 1
            break
    print("bar column lit %d of %d, left edge lit %d, list lit to x %s, bar from x %s"
          % (right, h, left, lit and lit[1], edge))
    faults = []
    if right < h * 0.9 or left > h * 0.5:
        faults.append("the scroll bar is not at the right")
    if lit is None or edge is None or edge - lit[1] <= 3 * s:
        faults.append("the list comes within 3 px of the scroll bar")
    return faults


def levelup(path, x, y, w, h):
    pic = Picture(path)
    blue = lambda p: p[2] > 160 and p[0] < 60 and p[1] < 60
    # The button: the first row from the bottom up whose middle is not the dialog's blue.
    top = None
    for yy in range(y + h - 1, y, -1):
        if not blue(pic.at(x + w // 2, yy)) and not blue(pic.at(x + w // 2, yy - 1)):
            top = yy - 1
        elif top is not None:
            break
    if top is None:
        return ["no button"]
    text = extent(pic, x, y, w, top - y, lambda p: min(p) > 160)
    # The button's sides: its frame's columns along its middle row.
    mid = top + (y + h - top) // 2
    sides = [xx for xx in range(x, x + w) if not blue(pic.at(xx, mid))]
    b_left, b_right = min(sides), max(sides)
    dark = extent(pic, b_left + 3, top + 3, b_right - b_left - 5, y + h - top - 6, lambda p: max(p) < 100)
    print("button from y %d, x %d-%d; text down to y %s; letters %s"
          % (top, b_left, b_right, text and text[2], dark and (dark[0], dark[1])))
    faults = []
    if text is None or top - text[2] < 2:
        faults.append("the text runs into the button")
    if dark is None or min(dark[0] - b_left, b_right - dark[1]) < 5:
        faults.append("the button's text comes within 5 px of its side")
    return faults


def paper(path, x, y, w, h):
    pic = Picture(path)
    page = [pic.at(xx, yy) for yy in range(y + 4, y + h - 50, 2) for xx in range(x + 4, x + w - 24, 2)]
    counts = {}
    for p in page:
        counts[p] = counts.get(p, 0) + 1
    paper_colour = max(counts, key=counts.get)
    frame = [pic.at(xx, y + h - 20) for xx in range(x + 2, x + w - 2)]
    frame_lum = sorted(luminance(p) for p in frame)[len(frame) // 2]
    # The darkest pixel of each kind of coloured line, against the page.
    kinds = {"blue": lambda p: p[2] - max(p[0], p[1]) > 50, "red": lambda p: p[0] - max(p[1], p[2]) > 50}
    said = ["page %02x%02x%02x (%d%% of it), frame luminance %.2f" % (paper_colour + (
        100 * counts[paper_colour] // len(page), frame_lum))]
    faults = []
    if min(paper_colour) < 0xF0 or counts[paper_colour] < len(page) // 2:
        faults.append("the page is not white")
    if frame_lum > 0.2:
        faults.append("the frame is not dark: no dark palette reached the program")
    for name, kind in kinds.items():
        found = [p for p in page if kind(p)]
        if not found:
            faults.append("no %s line in view" % name)
            continue
        best = max(contrast(p, paper_colour) for p in found)
        said.append("%s text %.2f:1" % (name, best))
        if best < 4.5:
            faults.append("%s text only %.2f:1 on the page" % (name, best))
    print("; ".join(said))
    return faults


def title(path, x, y, w):
    pic = Picture(path)
    top, bottom = y - 22, y - 3
    light = lambda p: p[0] > 200 and p[1] > 200
    # Columns of the title's light letters, between the window's icon and its buttons.
    columns = [xx for xx in range(x + 30, x + w - 80) if any(light(pic.at(xx, yy)) for yy in range(top, bottom))]
    glyphs = []
    for xx in columns:
        if glyphs and xx == glyphs[-1][-1] + 1:
            glyphs[-1].append(xx)
        else:
            glyphs.append([xx])

    def bang(cols):  # a stroke, a gap, a dot
        if len(cols) > 3:
            return False
        lit = [any(light(pic.at(xx, yy)) for xx in cols) for yy in range(top, bottom)]
        runs = sum(1 for i, v in enumerate(lit) if v and (i == 0 or not lit[i - 1]))
        return runs == 2
    marks = [i for i, g in enumerate(glyphs) if bang(g)]
    print("%d glyphs in the title bar, \"!\"-shaped: %s" % (len(glyphs), marks))
    if not marks:
        return ["no \"!\" in the title bar"]
    if marks[-1] == len(glyphs) - 1:
        return ["the \"!\" is the title's last glyph on the right, beyond the Arabic word's start"]
    return []


def aqua(p):
    return p[0] < 100 and p[1] > 170 and p[2] > 170


def runs(marks, gap):
    """The (first, last) of each run of true marks, runs split where gap or more false ones lie."""
    out = []
    for i, on in enumerate(marks):
        if on:
            if out and i - out[-1][1] <= gap:
                out[-1] = (out[-1][0], i)
            else:
                out.append((i, i))
    return out


def corner(path, x, y, mb):
    board = Picture(path, x, y + mb, 281, 380)
    room = (205, 6, 272, 60)  # left, top, right, bottom, inclusive
    inside = outside = 0
    lines = []  # the count's rows that have aqua in them
    # Around the corner: the secret row's box (x < 205) and the key pegs of row 8 (y 83 and down).
    for yy in range(0, 100):
        for xx in range(190, 281):
            if not aqua(board.at(xx, yy)):
                continue
            if room[0] <= xx <= room[2] and room[1] <= yy <= room[3]:
                inside += 1
                lines.append(yy)
            else:
                outside += 1
    bar = Picture(path, x, y, 281, mb)
    dark = lambda p: max(p) < 110
    columns = [any(dark(bar.at(xx, yy)) for yy in range(mb)) for xx in range(281)]
    words = runs(columns, 4)
    # The first title's letters, down to the gap above its shortcut's underline.
    first = runs([bool(words) and any(dark(bar.at(xx, yy)) for xx in range(words[0][0], words[0][1] + 1))
                  for yy in range(mb)], 1)
    title_h = first[0][1] - first[0][0] + 1 if first else 0
    line = runs([yy in set(lines) for yy in range(100)], 1)
    line_h = line[0][1] - line[0][0] + 1 if line else 0
    print("count: %d aqua pixels in the corner, %d outside it, first line %d px high (the menu's title %d); "
          "the bar's words at %s" % (inside, outside, line_h, title_h, words))
    faults = []
    if inside < 40:
        faults.append("no count in the corner")
    if outside:
        faults.append("%d of the count's pixels outside the corner" % outside)
    if line_h < title_h:
        faults.append("the count's letters are smaller than the menu's")
    if len(words) < 4:
        faults.append("no mark beside the menus' three titles")
    elif words[-1][1] < 281 - 20:
        faults.append("the mark does not stand at the bar's right end")
    elif words[-1][0] - words[-2][1] <= 4:
        faults.append("the mark touches the menus")
    return faults


def keypeg(path, x, y, row, k):
    pic = Picture(path, x, y, 281, 380)
    cy = 314 - 32 * (row - 1) - 1
    cx = 210 + 16 * (k - 1)
    hole = pic.at(cx, cy - 32)
    ring = []
    for step in range(36):
        a = step * math.pi / 18
        best = 1.0
        r = 3.5
        while r <= 5:
            best = max(best, contrast(pic.at(int(round(cx + r * math.cos(a))), int(round(cy + r * math.sin(a)))), hole))
            r += 0.25
        ring.append(best)
    ring.sort()
    tenth = ring[len(ring) // 10]
    print("key peg %d of row %d: %.2f:1 round its edge against the hole %02x%02x%02x" % ((k, row, tenth) + hole))
    return [] if tenth >= 3 else ["the black key peg is %.2f:1 against the hole" % tenth]


def main(argv):
    cmd, args = argv[1], argv[2:]
    if cmd == "rows":
        faults = rows(args[0], int(args[1]), int(args[2]), args[3], [int(t) for t in args[4:]])
    elif cmd == "beside":
        faults = beside(args[0], *map(int, args[1:5]), args[5])
    elif cmd == "levelup":
        faults = levelup(args[0], *map(int, args[1:5]))
    elif cmd == "paper":
        faults = paper(args[0], *map(int, args[1:5]))
    elif cmd == "title":
        faults = title(args[0], *map(int, args[1:4]))
    elif cmd == "corner":
        faults = corner(args[0], *map(int, args[1:4]))
    elif cmd == "keypeg":
        faults = keypeg(args[0], *map(int, args[1:5]))
    else:
        sys.exit(__doc__)
    for f in faults:
        print("  " + f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
