#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# A screen-reader player: the game on a private accessibility bus, read only through that
# bus (no pixels) and played only by keys, wins level 1 with a solver; every scored row's
# line must agree with the secret revealed at the end (screenreader.py does the playing).
set -uo pipefail
# The accessibility bus is found through a session bus: a private one that ends with the test.
if [ -z "${E2E_SESSION_BUS:-}" ]; then
    exec dbus-run-session -- env E2E_SESSION_BUS=1 bash "$0" "$@"
fi
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
e2e_init 200
e2e_start_x

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
e2e_track $!

GAME_DIR=$E2E_DIR/game
mkdir -p "$GAME_DIR"
cp "$QUOLIP_SOURCE_DIR/data/README.RTF" "$GAME_DIR/"
: >"$GAME_DIR/tulpex.dat"          # a returning player: no help window first
# Qt looks for the bus only in a desktop session unless told to.
e2e_run_program "$GAME_DIR" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
GAME=$(e2e_wait_window "$GAME_TITLE") || e2e_die "no game window"
e2e_focus "$GAME"

E2E_COLOURS="${COLOUR_SHOWN[*]}" /usr/bin/python3 "$HERE/screenreader.py" >"$E2E_DIR/reader.out" 2>"$E2E_DIR/reader.log"
rc=$?
cat "$E2E_DIR/reader.out"
E2E_PASSED=$((E2E_PASSED + $(grep -c '^ok - ' "$E2E_DIR/reader.out")))
E2E_FAILED=$((E2E_FAILED + $(grep -c '^FAIL - ' "$E2E_DIR/reader.out")))
if [ "$rc" -ne 0 ]; then
    cat "$E2E_DIR/reader.log" >&2
    grep -q '^FAIL - ' "$E2E_DIR/reader.out" || E2E_FAILED=$((E2E_FAILED + 1))
fi
e2e_finish
