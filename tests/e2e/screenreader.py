#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

"""For screenreader.sh: plays level 1 as a screen-reader user does. It reads nothing but the
accessibility tree and sends nothing but keys; prints one "ok - ..." or "FAIL - ..." a check."""
import os
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import board  # noqa: E402  (the solver and the scoring rule)
from checks import app, check, failures, walk  # noqa: E402

# By colour digit, as the model names them (E2E_COLOURS: empty, then the colours 1 to 6).
COLOURS = dict(enumerate(os.environ["E2E_COLOURS"].split()[1:], 1))
COLOURS = {str(d): name for d, name in COLOURS.items()}
DIGIT_OF = {v: k for k, v in COLOURS.items()}


def log(text):
    print("[screenreader] " + text, file=sys.stderr, flush=True)


def wait(what, fn, seconds=10):
    """fn's first true answer, polling the tree every 50 ms; None at the deadline."""
    end = time.monotonic() + seconds
    while True:
        try:
            got = fn()
        except Exception as e:  # the tree changes under a walk: try again
            log("%s: %s" % (what, e))
            got = None
        if got:
            return got
        if time.monotonic() > end:
            log("gave up waiting for " + what)
            return None
        time.sleep(0.05)


def nodes():
    a = app()
    return list(walk(a)) if a else []


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def centre_y(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.y + e.height // 2


def key(name):
    subprocess.run(["xdotool", "key", name], check=False, timeout=5)


def shown(tree, pattern):
    rx = re.compile(pattern)
    return [n for n in tree if showing(n) and rx.fullmatch(n.name or "")]


def slot_names(tree, row):
    prefix = "Row %d, column " % row
    names = {}
    for n in tree:
        if (n.name or "").startswith(prefix) and showing(n):
            column, shows = n.name[len(prefix):].split(", ", 1)
            names[int(column)] = shows
    return [names.get(c) for c in range(1, 5)]


def main():
    tree = wait("the game in the tree", lambda: [n for n in nodes() if n.name == "Level 1"] and nodes(), 20)
    if not check("the game window is on the accessibility bus", tree is not None):
        return
    # What the tree offers before play.
    images = [n for n in tree if n.getRoleName() == "image" and showing(n)]
    slots = [n for n in images if re.fullmatch(r"Row [1-8], column [1-4], empty", n.name)]
    keypegs = [n for n in images if n.name == "empty"]
    check("32 empty slots are images with names (%d)" % len(slots), len(slots) == 32)
    check("32 empty key pegs are images with names (%d)" % len(keypegs), len(keypegs) == 32)
    # The board is a filler that takes the focus (a role screen readers say no word for); no image is.
    check("no image shows as a filler with a name",
          not [n for n in tree if n.getRoleName() == "filler" and n.name and showing(n)
               and not n.getState().contains(pyatspi.STATE_FOCUSABLE)])
    for hidden in ("Uusi peli!", "Press F2"):
        check("the hidden \"%s\" is not showing" % hidden, not shown(tree, re.escape(hidden)))

    # The keys, as the tray's tooltips tell them.
    keys = {}
    for n in tree:
        m = re.fullmatch(r"(\w+) peg", n.name or "")
        if m and n.getRoleName() == "image":
            k = re.search(r"key (\d)", n.description or "")
            if k:
                keys[m.group(1).lower()] = k.group(1)
    check("each tray peg's description names its key (%s)" % keys,
          sorted(keys) == sorted(COLOURS.values()) and sorted(keys.values()) == list("123456"))
    if failures():
        return

    rows = []
    for row in range(1, 9):
        guess = board.next_guess([(g, s) for g, s in rows])
        colours = [COLOURS[d] for d in guess]
        for c in colours:
            key(keys[c])
        got = wait("row %d filled" % row, lambda: slot_names(nodes(), row) == colours
                   and shown(nodes(), "Let's try this one!"))
        if not check("row %d reads %s" % (row, ", ".join(colours)), got):
            return
        key("Return")
        summary = wait("row %d scored" % row, lambda: shown(nodes(), r"Row %d\. .*\. \d black, \d white" % row))
        if not check("row %d has its one-line result" % row, summary):
            return
        line = summary[0].name
        m = re.fullmatch(r"Row %d\. (.*)\. (\d) black, (\d) white" % row, line)
        check("\"%s\" is a label naming the guess" % line,
              summary[0].getRoleName() == "label" and m.group(1) == ", ".join(colours))
        black, white = int(m.group(2)), int(m.group(3))
        # The key pegs beside the row say the same.
        tree = nodes()
        y = centre_y(summary[0])
        beside = [n.name for n in tree if n.getRoleName() == "image" and showing(n)
                  and n.name in ("black key peg", "white key peg", "empty") and abs(centre_y(n) - y) <= 8]
        check("row %d's key pegs read %s" % (row, beside),
              len(beside) == 4 and beside.count("black key peg") == black and beside.count("white key peg") == white)
        rows.append((guess, (black, white)))
        if black == 4:
            break

    if not check("level 1 is won within eight rows", rows and rows[-1][1] == (4, 0)):
        return
    dialog = wait("the level-up dialog", lambda: shown(nodes(), "Yes!"))
    check("the level-up dialog is in the tree", dialog)
    secret = wait("the revealed secret", lambda: [s.split(", ")[2] for s in sorted(
        n.name for n in shown(nodes(), r"Secret, column [1-4], (%s)" % "|".join(COLOURS.values())))])
    check("the secret is revealed (%s)" % secret, secret and len(secret) == 4)
    if not secret or len(secret) != 4:
        return
    code = "".join(DIGIT_OF[c] for c in secret)
    for i, (guess, result) in enumerate(rows, 1):
        check("row %d scored %d black, %d white, as the rules give for %s against %s" % (i, result[0], result[1], guess,
                                                                                      code),
              board.score(code, guess) == result)
    key("Return")  # the dialog's default button
    check("after the dialog the level reads \"Level 2\"", wait("Level 2", lambda: shown(nodes(), "Level 2")))
    tree = nodes()
    check("row 8 is blocked at level 2", slot_names(tree, 8) == ["blocked"] * 4)
    check("no scored row is left", not shown(tree, r"Row \d\. .*\. \d black, \d white"))


if __name__ == "__main__":
    main()
    sys.exit(1 if failures() else 0)
