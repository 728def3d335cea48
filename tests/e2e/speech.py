#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT
"""For speech.sh: a player who only hears. It reads nothing but the file the screen reader's
speech goes to (one utterance a line, "SECONDS<TAB>TEXT", as the voice gets it) and sends nothing
but keys, each held as a finger holds it; it learns the keys from what the board says, places and
takes back a peg, reads the help by lines, plays level 1 to a win with the solver holding Enter
through the keyboard's repeats on the winning row, reads back rows and slots and hears each
refusal, loses the next level holding Enter on its last row, enters a Top 20 of nineteen others
and reads it entry by entry, starts a new game with the practice aids, then wins level 1 of a game
in German. No line the game says may hold a punctuation word. Whether a dialog is still open and
what the list file holds are looked up beside the listening. Prints one "ok - ..." or
"FAIL - ..." a check."""
import os
import random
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
LIST = os.environ.get("E2E_LIST", "")  # the game's tulpex.dat
# From Qt 6.8 the game's own texts are announcements, which Orca 48 speaks without a role; before,
# they were notifications, which Orca 43 speaks after the word "notification".
ANNOUNCES = tuple(int(n) for n in os.environ.get("E2E_QT_VERSION", "6.4").split(".")[:2]) >= (6, 8)
heard = 0  # lines of the file already listened to (E2E_FROM: where this game's speech begins)
entered = 0  # where the speech stood when the last row was submitted


def log(text):
    print("[speech] " + text, file=sys.stderr, flush=True)


def decoded(line):
    # speech-dispatcher 0.12 hands a German text to the output module in Latin-1, 0.11 in UTF-8.
    try:
        return line.decode("utf-8")
    except UnicodeDecodeError:
        return line.decode("latin-1")


def utterances():
    with open(SPOKEN, "rb") as f:
        return [decoded(line).rstrip("\n").split("\t", 1)[-1].strip() for line in f]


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


def shown(said, most=8, width=120):
    """Utterances for a check's name, each cut short."""
    return [u if len(u) <= width else u[:width] + "..." for u in said[:most]] + (["..."] if len(said) > most else [])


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


def press(name, seconds=None):
    """A key as a finger presses it: down, held a moment (or `seconds`), up. X repeats a key held
    past its delay (250 ms here), as a keyboard does."""
    subprocess.run(["xdotool", "keydown", name], check=False, timeout=5)
    time.sleep(seconds if seconds is not None else random.uniform(0.06, 0.12))
    subprocess.run(["xdotool", "keyup", name], check=False, timeout=5)


def key(*names):
    # About a key every half second, as a player who listens to each answer.
    for name in names:
        time.sleep(0.25)
        if name in WINDOW_KEYS:
            settle()
        press(name)


def hold(name, seconds):
    """A key held through the keyboard's repeats; returns when it is let go."""
    time.sleep(0.25)
    settle()
    log("holding %s for %.1f s" % (name, seconds))
    press(name, seconds)


def window_open(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=5).returncode == 0


def stays_open(title, seconds=3):
    """The window shows within `seconds` and is still there half a second later: not closed by a
    repeat of the key that opened it."""
    end = time.monotonic() + seconds
    while not window_open(title):
        if time.monotonic() > end:
            return False
        time.sleep(0.02)
    time.sleep(0.5)
    return window_open(title)


def listed():
    """The list file's lines as (level, name)."""
    try:
        with open(LIST, "rb") as f:
            lines = f.read().decode("utf-8", "replace").splitlines()
    except OSError:
        return []
    return [(int(m.group(1)), m.group(2)) for m in (re.match(r"^(-?\d+)\|([^|]*)\|", l) for l in lines) if m]


def entry_heard(text):
    """An entry of the Top 20 heard alone: its text, perhaps Orca's role words after it."""
    return r"^(notification )?%s\.?( [a-z]+)*\.?$" % re.escape(text)


ENTRY = r"\d+, [^,]+, level \d+"


def runs_since(mark):
    """Utterances since `mark` that hold more than one entry of the Top 20: a list read in a run."""
    return [u for u in since(mark) if len(re.findall(ENTRY, u)) > 1]


# The words speech-dispatcher's symbol tables (symbols.dic, English and German) say at Orca's
# default level for the symbols no text of the game holds any more.
PUNCTUATION = re.compile(
    r"\b(colon|semi|dash|dot|left paren|right paren|left bracket|right bracket|left brace|right brace|"
    r"greater|less|slash|backslash|line|quote|left quote|right quote|star|bar|tilda|caret|"
    r"Doppelpunkt|Semikolon|Strich|Runde Klammer auf|Runde Klammer zu|größer als|kleiner als|"
    r"Schrägstrich|Anführungszeichen|Stern|Unterstrich)\b")
# What the game has always said and keeps: the help's window title (speech-dispatcher 0.12 keeps the
# dash after its word); and the test's own check of the capture.
KEPT = re.compile(r"Quolip +dash-? +HELP!|^speech check colon: on$")


def no_punctuation_words(first, what):
    said = [u for u in utterances()[first:] if PUNCTUATION.search(KEPT.sub("", u))]
    check("%s: no punctuation word in anything said (%s)" % (what, shown(said)), not said)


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


RESULT = r"Row (\d)\. (\d) black, (\d) white\. ([a-z, ]+)\."


def submit(row, guess, held=0):
    """Enter (held `held` seconds); the result is spoken first, then the guess. Returns the match
    and the black and white."""
    global entered
    entered = heard
    if held:
        hold("Return", held)
    else:
        key("Return")
    said = hear(RESULT)
    ok = said and said.group(1) == str(row) and colours_of(said.group(4)) == [COLOURS[d] for d in guess]
    check("row %d's result is spoken with its guess (%s)" % (row, said and said.group(0)), ok)
    if not ok:
        return None, None
    ahead = [u for u in utterances()[entered:heard - 1] if u.startswith("Board")]
    check("row %d's result comes before the board's name (ahead of it: %s)" % (row, ahead), not ahead)
    return said, (int(said.group(2)), int(said.group(3)))


def sure_guess(rows):
    """The solver's guess, but one that cannot win while more than one code is left, so the
    player knows which row wins and holds Enter on it."""
    left = board.consistent(rows)
    if not rows or len(left) <= 1:
        return left[0] if rows else "1122"
    possible = set(left)
    best, rank = None, None
    for g in board.CODES:
        if g in possible:
            continue
        parts = {}
        for c in left:
            s = board.score(c, g)
            parts[s] = parts.get(s, 0) + 1
        k = (max(parts.values()), -len(parts), g)
        if rank is None or k < rank:
            best, rank = g, k
    return best


def main():
    start = hear(r"Board, level 1, row 1 of 8\. Keys 1 to 6, ([a-z, ]+)\.", 20)
    if not check("the board has the focus at start and says the level, the row and the keys (%s)" % shown(since(0)),
                 start):
        return
    # The title's "v1.0" reaches the voice as "v1 .0" (a decimal point is said as nothing).
    check("the window is named before the board",
          any(re.search(r"Quolip +v1 ?\.0 frame", u) for u in utterances()[:heard]))
    keys = {c: str(k) for k, c in enumerate(colours_of(start.group(1)), 1)}
    if not check("the keys name the six colours (%s)" % keys, sorted(keys) == sorted(COLOURS.values())):
        return
    check("the first words name the arrows and Tab", hear(
        r"Up and Down read the rows, +Left and Right +the slots, Tab goes to the button when the row is full\.",
        since=heard - 1))

    # Keys before F1: a peg placed and taken back.
    first = COLOURS["1"]
    key(keys[first])
    check("a peg key before anything else places a peg", hear(r"^(notification )?%s, row 1, column 1" % first))
    key("BackSpace")
    check("Backspace says the peg it takes back", hear(r"Taken back, %s, row 1, column 1" % first))

    # The help, by keys: F1 opens it with the caret in its text, Down reads the next line, Ctrl+End
    # the last, and Escape gives the board back.
    key("F1")
    check("F1 opens the help", hear(r"Quolip +(dash-? +)?HELP!"))
    key("Down")
    check("Down reads the help's next line", hear(r"^A code breaking game$"))
    key("Down")
    key("Down")
    check("Down again reads the first heading", hear(r"^The game$"))
    key("ctrl+End")
    key("Up")  # Ctrl+End goes past the last paragraph's end, to the empty line after it
    check("Ctrl+End, then Up, reads the last line", hear(r"Good luck, code breaker!"))
    key("Escape")
    check("Escape closes the help and the board says where the game stands",
          hear(r"Board, level 1, row 1 of 8\."))

    # Into the Options menu and its Sounds submenu and out by Escape: the arrows are the board's again.
    key("alt+o", "Down", "Right", "Down", "Left", "Escape", "Escape")
    key("Up")
    check("after a menu closes, the arrows read the board", hear(r"Row 2, not played yet\."))

    # Level 1, won by a player who knows only what was said, and who holds Enter on the row that
    # must win (the only code left): the dialog it opens stays until Enter is pressed again.
    rows = []
    read_back = False
    for row in range(1, 9):
        guess = sure_guess(rows)
        if not place(row, guess, keys):
            return
        sure = len(board.consistent(rows)) == 1
        said, result = submit(row, guess, held=3 if sure else 0)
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
            if not sure:  # the first guess, one game in 1296
                log("the first guess won; Enter was not held")
            break
        if not read_back:
            # The reading cursor: Down goes back to the row just scored, Up returns, Right reads a slot.
            read_back = True
            key("Down")
            back = hear(RESULT)
            check("Down reads row %d again (%s)" % (row, back and back.group(0)),
                  back and back.group(0) == said.group(0))
            key("Up")
            check("Up reads the row in play", hear(r"Row %d, in play\. empty, empty, empty, empty\." % (row + 1)))
            key("Right")
            check("Right reads its first slot", hear(r"Row %d, column 1, empty" % (row + 1)))
            key("Left")
            check("Left at the first slot says so", hear(r"First column\. Row %d, column 1, empty" % (row + 1)))
            key("Up")
            check("Up reads a row not played yet", hear(r"Row %d, not played yet\." % (row + 2)))
            key("Return")
            check("Enter on a row not full says it is not full",
                  hear(r"Row %d not full\. empty, empty, empty, empty\." % (row + 1)))
            key("BackSpace")
            check("Backspace on an empty row says there is nothing to take back",
                  hear(r"Nothing to take back in row %d\." % (row + 1)))
            for _ in range(row + 1):
                key("Down")
            check("Down at row 1 says it is the lowest row", hear(r"Lowest row\. Row 1\. \d black"))
            for _ in range(8):
                key("Up")
            check("Up at row 8 says it is the highest row in play", hear(r"Highest row in play\. Row 8, not played"))
    else:
        check("level 1 is won within eight rows", False)
        return

    # Orca 43 reads a dialog that opens after what the action said; Orca 48 reads it first, as
    # its window and focus come before other events in its queue.
    check("the level-up dialog reads its own text", hear(r"You made it to the next level", since=entered))
    if check("the level-up dialog is still open once the held Enter is let go", stays_open("Yes!")):
        key("Return")
    check("after the dialog the board says level 2 with its seven rows",
          hear(r"Level 2, 7 rows|Board, level 2, row 1 of 7"))

    # Level 2, lost: one guess again and again cannot win once it has not; Enter held on the last row.
    guess = "1122"
    level = 2
    before = listed()
    for row in range(1, 8):
        if not place(row, guess, keys):
            return
        if row == 1:
            key(keys[COLOURS[guess[0]]])
            check("a peg key with the row full says so",
                  hear(r"Row 1 full\. %s\." % ", ".join(COLOURS[d] for d in guess)))
        said, result = submit(row, guess, held=3 if row == 7 else 0)
        if not said:
            return
        if result == (4, 0):  # one game in 1296: the guess was the code; play the next level
            log("the guess %s won level %d" % (guess, level))
            return
        if row == 7:
            over = re.search(r"Game over\. The code was ([a-z, ]+)\.", said.string)
            check("game over is in the same utterance as the last row (%s)" % said.string, over)
            if over:
                code = "".join(DIGIT_OF.get(c, "?") for c in colours_of(over.group(1)))
                check("the last row's result %s agrees with the rules against the code %s" % (result, code),
                      board.score(code, guess) == result)

    # Level 2 reached: the name dialog, then the Top 20.
    mark = heard
    check("the name dialog opens", hear(r"Congratulations", since=entered))
    field = hear(r"Level 2 reached\. Your name for the Top 20\. +text", since=entered)
    check("the name field says the level reached and what the name is for (%s)" % (field and field.group(0)),
          field)
    if not check("the name dialog is still open once the held Enter is let go", stays_open("Congratulations !")):
        check("the held Enter added no entry (the list: %s)" % listed(), listed() == before)
        return
    settle()
    check("nothing says \"Press F2\" before F2 can be used (%s)" % shown(since(entered)),
          not [u for u in since(entered) if "Press F2" in u])
    # The field holds no name yet: type one.
    key("shift+a", *list(NAME[1:].lower()))
    typed = heard
    key("Return")
    check("the Top 20 opens", hear(r"Top 20 dialog", since=mark))
    top = listed()
    check("the list holds the name typed, and no entry without a name (%s)" % top,
          (level, NAME) in top and not [e for e in top if e[0] > 0 and not e[1]])
    place_of = {e: i for i, e in enumerate(top, 1)}
    new = place_of.get((level, NAME), 0)
    settle()
    opened = since(typed)
    check("no board line between the name dialog and the Top 20 (%s)" % shown(opened),
          not [u for u in opened[:next((i for i, u in enumerate(opened) if "Top 20 dialog" in u), 0)]
               if u.startswith("Board")])
    own = "%d, %s, level %d, new" % (new, NAME, level)
    check("the focus starts on the new entry, said once and alone (%s)" % shown(opened),
          [u for u in opened if own in u] and all(re.search(entry_heard(own), u) for u in opened if own in u) and
          len([u for u in opened if own in u]) == 1)
    check("nothing empty or stale is said as the Top 20 opens (%s)" % shown(opened),
          not [u for u in opened if re.match(r"^notification\.?$", u) or ", new" in u and own not in u])

    # Entry by entry: Home to the first, Down through several, End to the last, Up to the one
    # before; each key says its entry alone.
    def entry(at):
        level_of, name = top[at - 1]
        return "%d, %s, level %d" % (at, name, level_of) + (", new" if at == new else "")

    for name, at in (("Home", 1), ("Down", 2), ("Down", 3), ("Down", 4), ("Down", 5),
                     ("End", len(top)), ("Up", len(top) - 1)):
        settle()
        mark = len(utterances())
        key(name)
        check("%s in the Top 20 says entry %d alone (%s)" % (name, at, entry(at)),
              hear(entry_heard(entry(at)), 10, since=mark))
        settle()
        check("%s in the Top 20 reads no run of entries (%s)" % (name, shown(runs_since(mark))), not runs_since(mark))
    check("no empty place is read as a level 0 entry", not [u for u in since(typed) if re.search(r"level 0", u)])
    closed = heard
    key("Return")
    check("back on the board, it says what to do next", hear(r"Board\. Press F2 for a new game\."))
    check("\"Game over\" is said once, as the game ends (heard since the Top 20: %s)" % since(closed),
          not [u for u in since(closed) if "Game over" in u])
    key("1")
    check("a peg key after the game is over says the game is over",
          hear(r"Game over\. The code was [a-z, ]+\. Press F2 for a new game\."))
    key("F2")
    check("F2 says a new game at level 1", hear(r"New game\. Level 1, 8 rows\."))
    # Orca's "where am I" (the keypad's Enter) on the board: the new game, not the one that ended.
    key("KP_Enter")
    check("where am I after F2 says the new game", hear(r"Board, level 1, row 1 of 8\."))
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
          hear(r"Practice game, not for the Top 20"))
    key("h")
    hint = hear(r"(\w+), row 1, column 2\. (\w+), row 1, column 3\. (\w+), row 1, column 4")
    check("H places the three empty slots, each said as a placed peg (%s)" % (hint and hint.group(0)), hint)
    if not hint:
        return
    # Key 1 placed the first peg of the row before, and the hint keeps it.
    first = [c for c, k in keys.items() if k == "1"]
    guess = "".join(DIGIT_OF.get(c, "?") for c in first + list(hint.groups()))
    key("Return")
    said = hear(RESULT + r" (\d+) codes still possible\.|" + RESULT + r" 1 code left, you found it\.")
    check("the row's result is followed by the count of codes still possible (%s)" % (said and said.group(0)), said)
    if said and said.group(1) and "?" not in guess:
        result = (int(said.group(2)), int(said.group(3)))
        left = len(board.consistent([(guess, result)]))
        check("the count %s is the codes that agree with %s scoring %s (%d)" % (said.group(5), guess, result, left),
              int(said.group(5)) == left)


def translated(code):
    """The game's texts in a language, by English source, from its catalogue."""
    import xml.etree.ElementTree as ET
    path = os.path.join(os.environ["QUOLIP_SOURCE_DIR"], "translations", "quolip_%s.ts" % code)
    texts = {}
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text for f in translation.iter("numerusform")]
            texts[(context.findtext("name"), message.findtext("source"))] = forms or translation.text
    return texts


def pattern(text, **groups):
    """A translated text as a pattern: each %N becomes the group given as gN."""
    rx = re.escape(text)
    for n, group in groups.items():
        rx = rx.replace(re.escape("%" + n[1:]), group)
    return rx


def play_level_in(code):
    """Level 1 won by a player who hears the game in another language: the keys, every peg, every
    result and the win, each in that language's words."""
    t = translated(code)

    def game(source):
        if ("TForm1", source) not in t:
            check("%s: the catalogue has the text %r" % (code, source), False)
            raise LookupError(source)
        return t[("TForm1", source)]

    names = {d: t[("Colour", english)] for d, english in COLOURS.items()}
    digit_of = {name: d for d, name in names.items()}
    start = hear(pattern(game("Board, level %1, row %2 of %3."), g1="1", g2="1", g3="8") + " +" +
                 pattern(game("Keys 1 to 6, %1."), g1=r"([^.]+)"), 20)
    if not check("%s: the board says the level, the row and the keys" % code, start):
        return
    keys = {c: str(k) for k, c in enumerate(colours_of(start.group(1)), 1)}
    if not check("%s: the keys name the six colours (%s)" % (code, keys), sorted(keys) == sorted(names.values())):
        return
    placed = pattern(game("%1, row %2, column %3"), g1=r"(\w+)", g2=r"(\d)", g3=r"(\d)")
    result = pattern(game("Row %1. %2, %3. %4."), g1=r"(\d)", g2=r"(\d) [^,]+", g3=r"(\d) [^.]+",
                     g4=r"([^.]+)")
    won = pattern(game("Level %1 won. The code was %2."), g1="1", g2=r"([^.]+)")
    rows = []
    for row in range(1, 9):
        guess = board.next_guess(rows)
        for column, digit in enumerate(guess, 1):
            key(keys[names[digit]])
            said = hear(placed)
            if not check("%s: peg %d of row %d is spoken as %s, row %d, column %d (%s)" % (
                    code, column, row, names[digit], row, column, said and said.group(0)),
                    said and said.groups() == (names[digit], str(row), str(column))):
                return
        key("Return")
        said = hear(result)
        if not check("%s: row %d's result is spoken with its guess (%s)" % (code, row, said and said.group(0)),
                     said and said.group(1) == str(row) and
                     colours_of(said.group(4)) == [names[d] for d in guess]):
            return
        score = (int(said.group(2)), int(said.group(3)))
        rows.append((guess, score))
        if score == (4, 0):
            win = re.search(won, said.string)
            check("%s: the win is said with the code (%s)" % (code, said.string), win)
            if win:
                secret = "".join(digit_of.get(c, "?") for c in colours_of(win.group(1)))
                check("%s: every spoken result agrees with the rules against the code %s" % (code, secret),
                      all(board.score(secret, g) == r for g, r in rows))
            return
    check("%s: level 1 is won within eight rows" % code, False)


if __name__ == "__main__":
    random.seed(os.getpid())
    language = os.environ.get("E2E_LANGUAGE")
    first = heard = int(os.environ.get("E2E_FROM", "0"))
    if language:
        try:
            play_level_in(language)
        except LookupError:  # a text the catalogue lacks, a failed check already
            pass
    else:
        main()
    no_punctuation_words(first, language or "en")
    sys.exit(1 if failures() else 0)
