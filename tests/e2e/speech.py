#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT
"""For speech.sh: a player who only hears. It reads nothing but the file the screen reader's
speech goes to (one utterance a line, "SECONDS<TAB>TEXT") and sends nothing but keys; it learns
the keys from what the board says, plays level 1 to a win with the solver, reads back a row,
loses the next level, enters the Top 20 and starts a new game. Prints one "ok - ..." or
"FAIL - ..." a check."""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import board  # noqa: E402  (the solver and the scoring rule)
from checks import check, failures  # noqa: E402

SPOKEN = os.environ["E2E_SPOKEN"]
# By colour digit, as the model names them in English (E2E_COLOURS: empty, then colours 1 to 6).
COLOURS = {str(d): name for d, name in enumerate(os.environ["E2E_COLOURS"].split()[1:], 1)}
DIGIT_OF = {name: d for d, name in COLOURS.items()}
NAME = "Anna"
# From Qt 6.8 the game's own texts are announcements, which Orca 48 speaks without a role; before,
# they were notifications, which Orca 43 speaks after the word "notification".
ANNOUNCES = tuple(int(n) for n in os.environ.get("E2E_QT_VERSION", "6.4").split(".")[:2]) >= (6, 8)
heard = 0  # lines of the file already listened to
entered = 0  # where the speech stood when the last row was submitted


def log(text):
    print("[speech] " + text, file=sys.stderr, flush=True)


def utterances():
    with open(SPOKEN, encoding="utf-8", errors="replace") as f:
        return [line.rstrip("\n").split("\t", 1)[-1].strip() for line in f]


def hear(pattern, seconds=20, since=None):
    """The first utterance from now on (or from the line since) that matches, as a match; None at
    the deadline. Speech comes in pieces where a text wraps or has "...": a few pieces in a row
    count as one. On a busy machine the screen reader has been seen to take over 8 s to speak a
    window that opened."""
    global heard
    rx = re.compile(pattern)
    end = time.monotonic() + seconds
    while True:
        lines = utterances()
        for i in range(heard if since is None else since, len(lines)):
            for j in range(i + 1, min(i + 8, len(lines)) + 1):
                m = rx.search(" ".join(lines[i:j]))
                if m:
                    heard = max(heard, j)
                    return m
        if time.monotonic() > end:
            log("did not hear /%s/; heard since: %s" % (pattern, lines[heard:]))
            return None
        time.sleep(0.05)


def since(mark):
    return utterances()[mark:]


ORCA_LOG = os.environ.get("E2E_ORCA_LOG")
# Keys that open or close a window.
WINDOW_KEYS = {"Return", "Escape", "F1", "F2", "alt+o"}


def settle(quiet=0.3, seconds=10):
    """Until the screen reader has worked through what came before (its log has not grown for
    `quiet` seconds; at most `seconds`), as a player who listened to the end before pressing a key
    that opens a window. A screen reader still busy then takes the key's press after the window
    it opened, and Orca 48 speaks the key over the window's speech (seen on a busy machine)."""
    if not ORCA_LOG:
        return
    end = time.monotonic() + seconds
    size, still = -1, time.monotonic()
    while time.monotonic() < end:
        now = os.path.getsize(ORCA_LOG)
        if now != size:
            size, still = now, time.monotonic()
        elif time.monotonic() - still >= quiet:
            return
        time.sleep(0.05)


def key(*names):
    # About a key every half second, as a player who listens to each answer.
    time.sleep(0.25)
    if names and names[0] in WINDOW_KEYS:
        settle()
    subprocess.run(["xdotool", "key"] + list(names), check=False, timeout=5)


def colours_of(text):
    return [c.strip() for c in text.split(",")]


def place(row, guess, keys):
    """Places a guess by keys; every peg must be heard with its colour and slot."""
    for column, digit in enumerate(guess, 1):
        key(keys[COLOURS[digit]])
        said = hear(r"(\w+), row (\d), column (\d)")
        if not check("peg %d of row %d is spoken as %s, row %d, column %d (%s)" % (
                column, row, COLOURS[digit], row, column, said and said.group(0)),
                said and said.groups() == (COLOURS[digit], str(row), str(column))):
            return False
    return True


RESULT = r"Row (\d): (\d) black, (\d) white\. ([a-z, ]+)\."


def submit(row, guess):
    """Enter; the result is spoken first, then the guess. Returns the match and the black and white."""
    global entered
    entered = heard
    key("Return")
    said = hear(RESULT)
    ok = said and said.group(1) == str(row) and colours_of(said.group(4)) == [COLOURS[d] for d in guess]
    check("row %d's result is spoken with its guess (%s)" % (row, said and said.group(0)), ok)
    if not ok:
        return None, None
    return said, (int(said.group(2)), int(said.group(3)))


def main():
    start = hear(r"Board, level 1, row 1 of 8\. Keys 1 to 6: ([a-z, ]+)\.", 20)
    if not check("the board has the focus at start and says the level, the row and the keys", start):
        return
    check("the window is named before the board",
          any(re.search(r"Quolip +v1\.0 frame", u) for u in utterances()[:heard]))
    keys = {c: str(k) for k, c in enumerate(colours_of(start.group(1)), 1)}
    if not check("the keys name the six colours (%s)" % keys, sorted(keys) == sorted(COLOURS.values())):
        return

    # Level 1, won by a player who knows only what was said.
    rows = []
    read_back = False
    for row in range(1, 9):
        guess = board.next_guess(rows)
        if not place(row, guess, keys):
            return
        said, result = submit(row, guess)
        if not said:
            return
        rows.append((guess, result))
        if result == (4, 0):
            won = re.search(r"Level 1 won\. The code was ([a-z, ]+)\.", said.string)
            check("the win is in the same utterance as the last row (%s)" % said.string, won)
            if not won:
                return
            code = "".join(DIGIT_OF.get(c, "?") for c in colours_of(won.group(1)))
            for i, (g, r) in enumerate(rows, 1):
                check("row %d's spoken result %s agrees with the rules for %s against the code %s" % (
                    i, r, g, code), board.score(code, g) == r)
            break
        if not read_back:
            # The reading cursor: Down goes back to the row just scored, Up returns, Right reads a slot.
            read_back = True
            key("Down")
            back = hear(RESULT)
            check("Down reads row %d again (%s)" % (row, back and back.group(0)),
                  back and back.group(0) == said.group(0))
            key("Up")
            check("Up reads the row in play", hear(r"Row %d, in play: empty, empty, empty, empty\." % (row + 1)))
            key("Right")
            check("Right reads its first slot", hear(r"Row %d, column 1: empty" % (row + 1)))
            key("Left")
            check("Left stops at the first slot", hear(r"Row %d, column 1: empty" % (row + 1)))
            key("Up")
            check("Up reads a row not played yet", hear(r"Row %d: not played yet\." % (row + 2)))
            key("Return")
            check("Enter on a row not full reads the row in play",
                  hear(r"Row %d, in play: empty, empty, empty, empty\." % (row + 1)))
            first = COLOURS[guess[0]]
            key(keys[first])
            check("a peg is placed", hear(r"%s, row %d, column 1" % (first, row + 1)))
            key("BackSpace")
            check("Backspace says the peg it takes back",
                  hear(r"Taken back: %s, row %d, column 1" % (first, row + 1)))
    else:
        check("level 1 is won within eight rows", False)
        return

    # Orca 43 reads a dialog that opens after what the action said; Orca 48 reads it first, as
    # its window and focus come before other events in its queue.
    check("the level-up dialog reads its own text", hear(r"You made it to the next level", since=entered))
    key("Return")
    check("after the dialog the board says level 2 with its seven rows",
          hear(r"Level 2, 7 rows|Board, level 2, row 1 of 7"))

    # Level 2, lost: one guess again and again cannot win once it has not.
    guess = "1122"
    level = 2
    for row in range(1, 8):
        if not place(row, guess, keys):
            return
        if row == 1:
            key(keys[COLOURS[guess[0]]])
            check("a peg key with no room left reads the row in play",
                  hear(r"Row 1, in play: %s\." % ", ".join(COLOURS[d] for d in guess)))
        said, result = submit(row, guess)
        if not said:
            return
        if result == (4, 0):  # one game in 1296: the guess was the code; play the next level
            log("the guess %s won level %d" % (guess, level))
            return
        if row == 7:
            over = re.search(r"Game over\. The code was ([a-z, ]+)\. Press F2 for a new game\.", said.string)
            check("game over is in the same utterance as the last row (%s)" % said.string, over)
            if over:
                code = "".join(DIGIT_OF.get(c, "?") for c in colours_of(over.group(1)))
                check("the last row's result %s agrees with the rules against the code %s" % (result, code),
                      board.score(code, guess) == result)

    # Level 2 reached: the name dialog, then the Top 20.
    mark = heard
    check("the name dialog opens", hear(r"Congratulations", since=entered))
    field = hear(r"Please enter your name[ .dot]*text", since=entered)
    check("the name field is read with its label (%s)" % (field and field.group(0)), field)
    # The field holds no name yet: type one.
    key(*list(NAME))
    key("Return")
    check("the Top 20 reads the new entry, then the empty ones once, as one",
          hear(r"Top 20.*1, %s, level 2 entries 2 to 20 empty" % NAME) and
          not [u for u in since(mark) if re.search(r"level 0", u)])
    key("Return")
    check("back on the board, game over is said again", hear(r"Board\. Game over\. The code was"))
    key("1")
    check("a peg key after the game is over says the game is over",
          hear(r"Game over\. The code was [a-z, ]+\. Press F2 for a new game\."))
    key("F2")
    check("F2 says a new game at level 1", hear(r"New game\. Level 1, 8 rows\."))
    mark = heard
    key("1")
    check("the new game takes pegs", hear(r"\w+, row 1, column 1"))
    if ANNOUNCES:
        check("the game's own texts come as announcements, each its own utterance",
              re.search(r"^\w+, row 1, column 1$", utterances()[heard - 1]))
    else:
        check("the game's own texts come as notifications",
              re.search(r"^notification \w+, row 1, column 1", utterances()[heard - 1]))

    practice(keys)


def practice(keys):
    """Options > Practice aids by the keyboard, then a hint for the row begun and the count after it."""
    # On a busy machine Alt+O was seen to reach the board and not the menu bar (Orca 43, 1 run in 4):
    # the menu counts as open once its first item is heard, and Alt+O is pressed again if it is not.
    for _ in range(3):
        key("alt+o")
        if hear(r"Sounds", 5):
            break
        key("Escape")
    else:
        check("Alt+O opens the Options menu", False)
        return
    key("Down", "Down")
    key("Return")
    check("turning the practice aids on says the game no longer counts",
          hear(r"Practice game: not for the Top 20"))
    key("h")
    hint = hear(r"(\w+), row 1, column 2; (\w+), row 1, column 3; (\w+), row 1, column 4")
    check("H places the three empty slots, each said as a placed peg (%s)" % (hint and hint.group(0)), hint)
    if not hint:
        return
    # Key 1 placed the first peg of the row before, and the hint keeps it.
    first = [c for c, k in keys.items() if k == "1"]
    guess = "".join(DIGIT_OF.get(c, "?") for c in first + list(hint.groups()))
    key("Return")
    said = hear(RESULT + r" (\d+) codes still possible\.|" + RESULT + r" 1 code left: you have it\.")
    check("the row's result is followed by the count of codes still possible (%s)" % (said and said.group(0)), said)
    if said and said.group(1) and "?" not in guess:
        result = (int(said.group(2)), int(said.group(3)))
        left = len(board.consistent([(guess, result)]))
        check("the count %s is the codes that agree with %s scoring %s (%d)" % (said.group(5), guess, result, left),
              int(said.group(5)) == left)


if __name__ == "__main__":
    main()
    sys.exit(1 if failures() else 0)
