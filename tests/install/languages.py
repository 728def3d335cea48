#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

"""For languages.sh. "texts CODE" prints what the game says in that language, from its
translation (the help window's title, the game window's menu titles) and its help (the
subtitle). "menu DIRECTION NAME..." and "help TEXT" read the running game through the
accessibility bus and print one "ok - ..." or "FAIL - ..." a check."""
import os
import re
import sys
import time
import unicodedata
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from checks import app, check, failures, walk  # noqa: E402


def translated(code, context, source):
    if not code:
        return source
    path = os.path.join(os.environ["QUOLIP_SOURCE_DIR"], "translations", f"quolip_{code}.ts")
    for ctx in ET.parse(path).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                return message.findtext("translation")
    raise SystemExit(f"no translation of {source!r} in {path}")


def subtitle(code):
    name = f"{code or 'en'}.txt"
    with open(os.path.join(os.environ["QUOLIP_SOURCE_DIR"], "translations", "help", name), encoding="utf-8") as f:
        for line in f:
            if line.startswith("subtitle:"):
                return line.split(":", 1)[1].strip()
    raise SystemExit(f"no subtitle in {name}")


def plain(menu_text):
    return re.sub(r"&(.)", r"\1", menu_text)


def shown_title(title):
    """The title as the window shows it: one ending in a right-to-left word closed by a
    right-to-left mark, which keeps its "!" with the word in a left-to-right title bar."""
    for ch in reversed(title):
        kind = unicodedata.bidirectional(ch)
        if kind in ("R", "AL"):
            return title + "\u200f"
        if kind == "L":
            break
    return title


def texts(code):
    print(shown_title(translated(code, "TForm4", "Quolip - HELP!")))
    print(subtitle(code))
    for source in ("&File", "&Options", "&Help"):
        print(plain(translated(code, "TForm1", source)))




def wait(fn, seconds=15):
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = fn()
        except Exception:  # the tree changes while it is read
            found = None
        if found or time.monotonic() > deadline:
            return found
        time.sleep(0.1)


def menu(direction, names):
    import pyatspi

    def bar():
        a = app()
        return next((n for n in walk(a) if n.getRole() == pyatspi.ROLE_MENU_BAR), None) if a else None

    found = wait(bar)
    check("the game window has a menu bar", found is not None)
    if found is None:
        return
    items = [found.getChildAtIndex(i) for i in range(found.childCount)]
    seen = [i.name for i in items]
    check(f"the menu bar reads {names} (got {seen})", seen == names)
    xs = [i.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x for i in items]
    order = sorted(xs) if direction == "ltr" else sorted(xs, reverse=True)
    check(f"the menu bar runs {'from the left' if direction == 'ltr' else 'from the right'} (at {xs})",
          len(xs) == len(names) and xs == order)


def help_text(text):
    import pyatspi

    def shown():
        a = app()
        for n in walk(a) if a else []:
            if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_TEXT, pyatspi.ROLE_PARAGRAPH):
                t = n.queryText()
                if text in t.getText(0, min(t.characterCount, 2000)):
                    return n
        return None

    check(f"the help shows \"{text}\"", wait(shown) is not None)


def main():
    mode, args = sys.argv[1], sys.argv[2:]
    if mode == "texts":
        texts(args[0] if args else "")
        return 0
    if mode == "menu":
        menu(args[0], args[1:])
    elif mode == "help":
        help_text(args[0])
    return 1 if failures() else 0


if __name__ == "__main__":
    sys.exit(main())
