# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# A Wayland compositor for the real-window tests: weston, nested in the test's own Xvfb (its
# x11 back end), so xdotool's input reaches it and a screenshot of X shows its output. Source it
# after lib.sh and game.sh, then: e2e_start_x; weston_start [xwayland].
# A Wayland window system says nowhere where a window is: they are found on the screen (screen.py)
# against the desktop's plain colour.

WESTON_DESKTOP=204060
WESTON_SOCKET=
# The compositor's output, at the top left of the X screen: smaller than it, so the pointer can
# leave it (and come back in at a place it is told, not one it has worked out from motions: weston's
# X back end adds up relative motions, and now and then loses its place)
WESTON_W=1200 WESTON_H=960

# weston_start [xwayland]: the compositor on a private socket, WAYLAND_DISPLAY set for the game;
# with "xwayland" also its X server, whose display is then in WESTON_X.
weston_start() {
    command -v weston >/dev/null || e2e_die "weston is not installed (tools/install-deps installs it)"
    local conf=$E2E_DIR/weston.ini extra=()
    # The desktop as it comes, but for a plain background and no panel, so a window is told
    # from the desktop by colour alone, and no window animations: weston 10 hands the keyboard
    # to the window below a closed one only once that has faded out (about a second here), and
    # offers no way for a program to ask for it sooner (no activation protocol); a window zooming
    # in misses the pointer's first presses.
    cat >"$conf" <<INI
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff$WESTON_DESKTOP
animation=none
close-animation=none
INI
    [ "${1:-}" != xwayland ] || extra=(--xwayland)
    WESTON_SOCKET=quolip-test-$$
    WESTON_LOG=$E2E_DIR/weston.log
    weston --backend=x11-backend.so --socket="$WESTON_SOCKET" --width=$WESTON_W --height=$WESTON_H --use-pixman \
        -c "$conf" -l log,proto --log="$WESTON_LOG" "${extra[@]}" >"$E2E_DIR/weston.out" 2>&1 &
    local pid=$!
    WESTON_PID=$pid
    e2e_track "$pid"
    e2e_wait_until 15 test -S "$XDG_RUNTIME_DIR/$WESTON_SOCKET" ||
        { cat "$E2E_DIR/weston.out" >&2; e2e_die "weston made no socket"; }
    e2e_wait_until 10 grep -q "launching '.*weston-desktop-shell'" "$WESTON_LOG" || e2e_die "weston has no shell"
    if [ "${1:-}" = xwayland ]; then
        e2e_wait_until 10 grep -q 'xserver listening on display' "$WESTON_LOG" || e2e_die "weston has no X server"
        WESTON_X=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WESTON_LOG" | head -1)
    fi
    export WAYLAND_DISPLAY=$WESTON_SOCKET
    # the keys go to the compositor's window wherever the pointer is
    local win
    win=$(timeout 10 xdotool search --sync --classname '^weston-' | head -1)
    [ -n "$win" ] || e2e_die "weston shows no window on X"
    timeout 5 xdotool windowfocus --sync "$win" || e2e_die "the keyboard does not go to weston"
    # the pointer rests outside the output; the desktop has faded in (until then the fade takes
    # the pointer's input)
    pointer_out
    e2e_wait_until 15 desktop_shown || e2e_die "weston shows no desktop"
    e2e_log "weston on $WESTON_SOCKET (pid $pid)${WESTON_X:+, X on $WESTON_X}"
}

desktop_shown() {
    on_screen "$E2E_DIR/desktop.ppm" &&
        [ "$(convert "$E2E_DIR/desktop.ppm" -format "%[hex:p{$((WESTON_W / 2)),$((WESTON_H / 2))}]" info: |
            cut -c1-6)" = "$(tr a-f A-F <<<"$WESTON_DESKTOP")" ]
}

# pointer_out: the pointer off the compositor's output, through its bottom-right corner, where
# the compositor goes on drawing it (mostly past the edge)
pointer_out() {
    timeout 5 xdotool mousemove $((WESTON_W - 1)) $((WESTON_H - 1)) sleep 0.03 \
        mousemove $((WESTON_W + 40)) $((WESTON_H + 40))
}
# pointer_to X Y: from outside the output straight to X, Y, where the compositor is told it is,
# and a pixel's move there as a hand makes
pointer_to() {
    pointer_out && timeout 5 xdotool sleep 0.03 mousemove $(($1 + 1)) "$2" sleep 0.03 mousemove "$1" "$2" sleep 0.03
}

# The game's input through the compositor, in place of game.sh's: the pointer rests off the
# output, keys go where the compositor sends them, and a drag comes in from outside the output.
rest() { pointer_out; }
focus_game() { :; }
drag() {
    pointer_to "$(gx 28)" "$(tray_y "$1")"
    xdo mousedown 1 sleep 0.03 mousemove "$(gx 50)" "$(tray_y "$1")" sleep 0.03 \
        mousemove "$(slot_x "$3")" "$(slot_y "$2")" sleep 0.03 mouseup 1
}

# on_screen SHOT: a screenshot of the compositor's output (uncompressed, as screen.py reads it)
on_screen() { import -window root -depth 8 "$1"; }
screen() { python3 -B -I -S "$E2E_HERE/screen.py" "$@"; }

# shown_windows: "X Y W H" around everything shown on the desktop
shown_windows() {
    local shot=$E2E_DIR/screen.ppm
    on_screen "$shot" && screen windows "$shot" "$WESTON_DESKTOP" "$WESTON_W" "$WESTON_H"
}

# wait_settled SECONDS COMMAND...: until COMMAND prints the same non-empty line twice in a row;
# echoes it
wait_settled() {
    local deadline=$((SECONDS + $1)) prev= cur; shift
    while [ "$SECONDS" -lt "$deadline" ]; do
        cur=$("$@" 2>/dev/null) || cur=
        if [ -n "$cur" ] && [ "$cur" = "$prev" ]; then echo "$cur"; return 0; fi
        prev=$cur
        sleep 0.1
    done
    return 1
}

# coloured_block RRGGBB MINRUN [TOLERANCE]: "X Y W H" around the runs of that colour on the screen
coloured_block() {
    local shot=$E2E_DIR/block.ppm
    on_screen "$shot" && screen block "$shot" "$@"
}
