#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Peg symbols as a player sees them: the same game without and with Options > Peg symbols
# (stored as symbols=0 and 1); six shapes that differ from each other in their pixels, not
# their colours; a pale rim round the empty key holes; the row marker; and a drag that carries
# the peg alone, with the screen showing through its corners.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
. "$HERE/game.sh"
game_session 200

TRAY=()     # "top:colour" of the tray's pegs from the top down
for d in $(tray_from_top); do TRAY+=("${TRAY_TOP[d]}:${COLOUR_SHOWN[d]}"); done

# shot_game SYMBOLS OUT: starts the game with that setting, shoots its game area, leaves it running
shot_game() {
    printf '[Main]\nsounds=0\nsymbols=%s\n' "$1" >"$XDG_CONFIG_HOME/Quolip/quolip.ini"
    e2e_run_program "$GAME_DIR"
    GAME=$(e2e_wait_window "$GAME_TITLE") || e2e_die "no game window"
    game_window "$GAME" || e2e_die "the game window is not 281 wide above a 380 high game area"
    e2e_wait_until 10 painted "$2" || e2e_die "the game area is not painted"
}
# painted OUT: the question peg of the secret shows (so the first picture is on the screen)
painted() {
    import -window root -depth 8 "$E2E_DIR/screen.ppm" &&
        e2e_near "$(e2e_pixel "$E2E_DIR/screen.ppm" $((X + 88)) $((Y + MB + 34)))" 5F8C8C 24 &&
        convert "$E2E_DIR/screen.ppm" -crop "281x380+$X+$((Y + MB))" +repage "$1"
}
quit_game() {
    e2e_close_window "$GAME"
    e2e_wait_program 10 || e2e_die "the game did not close"
}

shot_game 0 "$E2E_DIR/plain.ppm"
quit_game
shot_game 1 "$E2E_DIR/symbols.ppm"

# ---- the shapes, the key holes and the marker, compared pixel by pixel -------------------
/usr/bin/python3 - "$HERE" "$E2E_DIR/plain.ppm" "$E2E_DIR/symbols.ppm" "${TRAY[@]}" <<'PY' >"$E2E_DIR/pixels.out"
import sys
sys.path.insert(0, sys.argv.pop(1))
import board
plain, marked = board.Picture(sys.argv[1]), board.Picture(sys.argv[2])
tops = [int(t.split(":")[0]) for t in sys.argv[3:]]
names = [t.split(":")[1] for t in sys.argv[3:]]
def changed(x, y):
    return sum(abs(a - b) for a, b in zip(plain.at(x, y), marked.at(x, y))) > 120
masks = [{(x, y) for x in range(41) for y in range(41) if changed(8 + x, t + y)} for t in tops]
for n, m in zip(names, masks):
    print("%s|%s peg carries a shape (%d pixels)" % ("ok" if len(m) >= 50 else "FAIL", n, len(m)))
for i in range(6):
    for j in range(i + 1, 6):
        d = len(masks[i] ^ masks[j])
        print("%s|%s and %s shapes differ (%d pixels)" % ("ok" if d >= 30 else "FAIL", names[i], names[j], d))
grey = lambda p: sum(p) / 3
rim = (62 + 148 - 5, 5 + 308)   # on the rim of row 1's first empty key hole
lighter = grey(marked.at(*rim)) - grey(plain.at(*rim))
print("%s|the empty key hole has a pale rim (%+.0f grey)" % ("ok" if lighter >= 40 else "FAIL", lighter))
marker = sum(changed(x, y) for x in range(63, 71) for y in range(306, 318))
print("%s|a marker points at row 1 from the margin (%d pixels)" % ("ok" if marker >= 20 else "FAIL", marker))
same = sum(not changed(x, y) for x in range(72, 200) for y in range(72, 328))
print("%s|the empty slots look as before (%d of %d pixels)" % ("ok" if same == 128 * 256 else "FAIL", same, 128 * 256))
PY
while IFS='|' read -r result name; do
    e2e_check "$name" test "$result" = ok
done <"$E2E_DIR/pixels.out"
[ -s "$E2E_DIR/pixels.out" ] || e2e_check "the pixel comparison ran" false

# ---- a drag carries the peg alone ----------------------------------------------------------
# A desktop composites translucent windows; without a compositor X has no way to show them.
quit_game
xcompmgr >"$E2E_DIR/xcompmgr.log" 2>&1 &
e2e_track $!
# composited: the compositor owns the screen's compositing selection
composited() { python3 - <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
d = x.XOpenDisplay(None)
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, b"_NET_WM_CM_S0", 0)) else 1)
PY
}
e2e_wait_until 10 composited || e2e_die "the compositor did not start"
shot_game 1 "$E2E_DIR/symbols2.ppm"
e2e_focus "$GAME"
PX=$((X + 28)) PY=$((Y + MB + 115))      # the yellow peg, 20, 21 inside it: the drag's hot spot
TX=$((X + 240)) TY=$((Y + MB + 60))      # over the board, beside the secret: accepts nothing
import -window root -depth 8 "$E2E_DIR/before.ppm"
xdotool mousemove --sync "$PX" "$PY" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((PX + (TX - PX) * step / 8)) $((PY + (TY - PY) * step / 8))
done
# drag_shown: the ball's yellow is under the pointer, left of the symbol
drag_shown() {
    import -window root -depth 8 "$E2E_DIR/drag.ppm" &&
        e2e_near "$(e2e_pixel "$E2E_DIR/drag.ppm" $((TX - 12)) "$TY")" FFFF00 60
}
if e2e_wait_until 5 drag_shown; then
    e2e_check "the dragged peg shows under the pointer" true
    for corner in "0 0" "40 0" "0 41" "40 41" "1 1" "39 40"; do
        read -r cx cy <<<"$corner"
        sx=$((TX - 20 + cx)) sy=$((TY - 21 + cy))
        was=$(e2e_pixel "$E2E_DIR/before.ppm" "$sx" "$sy") now=$(e2e_pixel "$E2E_DIR/drag.ppm" "$sx" "$sy")
        e2e_check "the drag image is clear at $cx,$cy: the screen shows through ($was, $now)" test "$was" = "$now"
    done
else
    e2e_check "the dragged peg shows under the pointer" false
fi
xdotool key Escape mouseup 1
e2e_finish
