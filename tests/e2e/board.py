#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

"""Reads the game board from a screenshot and plays the guessing side, for play.sh.

Colour digits: 1 red, 2 blue, 3 green, 4 black, 5 yellow, 6 pink.

  read SHOT.ppm X Y          shell assignments read off the game area at X, Y:
                             SECRET, SLOTS1..8, KEYS1..8, BUTTON, LEVEL
  next [G:B:W ...]           the next guess for these scored rows (empty: none left)
  avoid [G:B:W ...]          a guess of four different colours that cannot be the secret
  agrees SECRET [G:B:W ...]  status 0 when every row scores the same against SECRET
  menu SHOT.ppm X Y W H      y of the middle of the last line of text in the menu there
  serve                      the commands above from stdin, one a line
"""
import hashlib
import itertools
import sys

TOL = 40
BALLS = {"1": (255, 0, 0), "2": (0, 0, 255), "3": (2, 185, 2),
         "4": (0, 0, 0), "5": (255, 255, 0), "6": (255, 128, 255)}
HOLE = (37, 17, 0)       # the dark hole of an empty slot or key-peg place
BROWN = (132, 66, 0)     # the board, and a slot of a row the level took away
QUESTION = (95, 140, 140)


def load_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    # P6 header: magic, width, height, maxval, each ended by white space
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit P6 picture: " + path)
    w, h = int(fields[1]), int(fields[2])
    return w, h, data[pos + 1:]


class Picture:
    """A WxH part of a P6 picture at X, Y (the whole picture when no part is given)."""

    def __init__(self, path, x=0, y=0, w=None, h=None):
        self.full_w, full_h, self.px = load_ppm(path)
        self.x0, self.y0 = x, y
        self.w = self.full_w - x if w is None else w
        self.h = full_h - y if h is None else h
        if x < 0 or y < 0 or x + self.w > self.full_w or y + self.h > full_h:
            raise ValueError("%dx%d+%d+%d is not inside the picture" % (self.w, self.h, x, y))

    def at(self, x, y):
        i = 3 * ((self.y0 + y) * self.full_w + self.x0 + x)
        return tuple(self.px[i:i + 3])

    def region(self, x, y, w, h):
        return b"".join(self.px[3 * ((self.y0 + r) * self.full_w + self.x0 + x):
                                3 * ((self.y0 + r) * self.full_w + self.x0 + x + w)]
                        for r in range(y, y + h))


def classify(rgb, palette):
    """The palette key nearest to rgb, or '?' when even that is off by more than TOL."""
    best, dist = "?", None
    for key, ref in palette.items():
        d = max(abs(a - b) for a, b in zip(rgb, ref))
        if dist is None or d < dist:
            best, dist = key, d
    return best if dist <= TOL else "?"


def read(path, x, y):
    pic = Picture(path, x, y, 281, 380)
    slot_palette = dict(BALLS, **{".": HOLE, "#": BROWN})
    key_palette = {"B": (0, 0, 0), "W": (255, 255, 255), ".": HOLE, "#": BROWN}
    secret_palette = dict(BALLS, **{"?": QUESTION})
    out = []
    out.append("SECRET=" + "".join(
        classify(pic.at(88 + 32 * k, 34), secret_palette) for k in range(4)))
    for row in range(1, 9):
        y = 314 - 32 * (row - 1)
        slots = "".join(classify(pic.at(88 + 32 * c, y), slot_palette) for c in range(4))
        keys = "".join(classify(pic.at(210 + 16 * k, y - 1), key_palette) for k in range(4))
        out.append("SLOTS%d='%s'" % (row, slots))
        out.append("KEYS%d='%s'" % (row, keys))
    out.append("BUTTON=" + hashlib.md5(pic.region(8, 344, 265, 33)).hexdigest())
    out.append("LEVEL=" + hashlib.md5(pic.region(12, 24, 36, 75)).hexdigest())
    print("\n".join(out))


CODES = ["".join(p) for p in itertools.product("123456", repeat=4)]
COUNTS = {c: tuple(c.count(d) for d in "123456") for c in CODES}


def score(secret, guess):
    black = sum(map(str.__eq__, secret, guess))
    return black, sum(map(min, COUNTS[secret], COUNTS[guess])) - black


def history(args):
    rows = []
    for a in args:
        g, b, w = a.split(":")
        rows.append((g, (int(b), int(w))))
    return rows


def consistent(rows):
    return [c for c in CODES if all(score(c, g) == s for g, s in rows)]


def next_guess(rows):
    left = consistent(rows)
    if not rows:
        return "1122"
    if len(left) <= 2:
        return left[0] if left else ""
    # fewest candidates left in the worst case; a guess that may win breaks ties
    possible = set(left)
    best, key = None, None
    for g in CODES:
        parts = {}
        for c in left:
            s = score(c, g)
            parts[s] = parts.get(s, 0) + 1
        k = (max(parts.values()), g not in possible, g)
        if key is None or k < key:
            best, key = g, k
    return best


def avoid(rows):
    ruled_out = set(CODES) - set(consistent(rows)) - {g for g, _ in rows}
    for c in CODES:
        if len(set(c)) == 4 and c in ruled_out:
            return c
    return ""


def menu_last_line(path, x, y, w, h):
    pic = Picture(path, x, y, w, h)
    dark = [any(max(pic.at(x, y)) < 100 for x in range(4, pic.w - 4))
            for y in range(pic.h)]
    bands, start = [], None
    for y, d in enumerate(dark + [False]):
        if d and start is None:
            start = y
        elif not d and start is not None:
            bands.append((start, y - 1))
            start = None
    # the frame's top and bottom lines are bands too: keep those of text height
    bands = [b for b in bands if 4 <= b[1] - b[0] + 1 <= 30]
    if not bands:
        raise ValueError("no text in the menu")
    print((bands[-1][0] + bands[-1][1]) // 2)


def run(cmd, args):
    if cmd == "read":
        read(args[0], int(args[1]), int(args[2]))
    elif cmd == "next":
        print(next_guess(history(args)))
    elif cmd == "avoid":
        print(avoid(history(args)))
    elif cmd == "agrees":
        secret = args[0]
        if secret not in COUNTS:
            return 1
        return 0 if all(score(secret, g) == s for g, s in history(args[1:])) else 1
    elif cmd == "menu":
        menu_last_line(args[0], *map(int, args[1:5]))
    else:
        raise ValueError("unknown command " + cmd)
    return 0


def serve():
    """One command a line, fields split by tabs; each answer ends with a line END <status>.
    Saves a start-up per screenshot, which counts when the machine is busy."""
    for line in sys.stdin:
        fields = line.rstrip("\n").split("\t")
        try:
            rc = run(fields[0], fields[1:])
        except Exception as e:          # a bad picture fails the one command only
            print("board.py: %s" % e, file=sys.stderr)
            rc = 2
        print("END %d" % rc, flush=True)


if __name__ == "__main__":
    if sys.argv[1:] == ["serve"]:
        serve()
    else:
        sys.exit(run(sys.argv[1], sys.argv[2:]))
