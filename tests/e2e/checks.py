# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

"""What the Python real-window scripts share: checks printed as the shell harness prints
them, and the program's accessible tree."""

_failures = 0


def check(name, ok):
    """Prints one check's result and counts it; returns ok."""
    global _failures
    print(("ok - " if ok else "FAIL - ") + name, flush=True)
    _failures += 0 if ok else 1
    return ok


def failures():
    return _failures


def app():
    """The program on the accessibility bus, or None."""
    import pyatspi  # here, so that a script that never reads the tree runs without it

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "Quolip":
            return a
    return None


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)
