#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# The installed game in the player's language, as the launcher starts it: with LANGUAGE=fi
# and LANGUAGE=ar the first start's help is the language's own document under its title, and
# the menu bar reads the language's titles, in Arabic from the right. Read through the
# accessibility bus and, for the direction, the screen's pixels. A malformed locale and a list
# of languages start the game too, with nothing on stderr.
set -uo pipefail
if [ -z "${E2E_SESSION_BUS:-}" ]; then
    exec dbus-run-session -- env E2E_SESSION_BUS=1 bash "$0" "$@"
fi
HERE=$(cd "$(dirname "$0")" && pwd)
export QUOLIP=unused
. "$HERE/lib.sh"
e2e_init 200

PREFIX=$E2E_DIR/prefix
cmake --install "$QUOLIP_BUILD_DIR" --prefix "$PREFIX" >"$E2E_DIR/install.log" 2>&1 ||
    { cat "$E2E_DIR/install.log"; e2e_die "cmake --install failed"; }
QUOLIP=$PREFIX/games/quolip
e2e_start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
e2e_track $!

reader() { /usr/bin/python3 "$HERE/languages.py" "$@"; }
tally() {   # counts the reader's checks into the harness's
    cat "$1"
    E2E_PASSED=$((E2E_PASSED + $(grep -c '^ok - ' "$1")))
    E2E_FAILED=$((E2E_FAILED + $(grep -c '^FAIL - ' "$1")))
}

# start LABEL ENV...: the launcher for a new player (no list yet, so the help opens first)
start() {
    local label=$1; shift
    PLAYER_DATA=$E2E_DIR/data-$label
    mkdir -p "$PLAYER_DATA"
    e2e_run_program "$E2E_DIR" -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG XDG_DATA_HOME="$PLAYER_DATA" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
}
# stop: closes the program's windows, the help first, until the program has ended
stop() {
    e2e_wait_until 15 closed_all || e2e_log "the game did not close"
    e2e_wait_program 5 || e2e_log "the game did not end"
}
closed_all() {
    local w
    e2e__gone "$E2E_PROGRAM_PID" && return 0
    for w in $(e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID"); do e2e_close_window "$w"; done
    sleep 0.2
    e2e__gone "$E2E_PROGRAM_PID"
}
# titled TITLE: the id of the program's visible window of that title, once there is one. The
# title is compared as the window manager reads it (UTF-8), not as a pattern.
titled() {
    local title=$1 w deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
        for w in $(e2e_search --onlyvisible --pid "$E2E_PROGRAM_PID"); do
            [ "$(xdotool getwindowname "$w" 2>/dev/null)" != "$title" ] || { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    e2e_log "no window \"$title\" within 20s; visible windows:"
    e2e_windows | sed 's/^/    /' >&2
    return 1
}
# text_x_mean FILE X Y W H: the mean x of the menu titles' dark pixels within the strip
text_x_mean() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -threshold 50% txt:- |
        awk -F'[,:]' '/#000000|gray\(0\)/ { s += $1; n++ } END { print n ? int(s / n) : -1 }'
}

# language CODE DIRECTION: the help, then the game window's menu bar
language() {
    local code=$1 dir=$2 texts title sub names=() help game shot
    mapfile -t texts < <(reader texts "$code")
    title=${texts[0]} sub=${texts[1]} names=("${texts[@]:2}")
    start "$code" LANGUAGE="$code"
    help=$(titled "$title")
    e2e_check "$code: the first start opens the help titled \"$title\"" test -n "$help"
    reader help "$sub" >"$E2E_DIR/help-$code.out"; tally "$E2E_DIR/help-$code.out"
    e2e_check "$code: the player's folder links the language's help" test -L "$PLAYER_DATA/quolip/README.$code.RTF"
    [ -z "$help" ] || e2e_close_window "$help"
    game=$(titled "Quolip  v1.0")
    e2e_check "$code: the game window opens" test -n "$game"
    reader menu "$dir" "${names[@]}" >"$E2E_DIR/menu-$code.out"; tally "$E2E_DIR/menu-$code.out"
    if [ -n "$game" ]; then
        read -r X Y W H <<<"$(e2e_geometry "$game")"
        shot=$E2E_DIR/menu-$code.png
        e2e_shot "$shot"
        local mean
        mean=$(text_x_mean "$shot" "$X" "$Y" "$W" $((H - 380)))
        if [ "$dir" = rtl ]; then
            e2e_check "$code: the menu titles sit at the window's right (their mean x $mean of $W)" test "$mean" -gt $((W / 2))
        else
            e2e_check "$code: the menu titles sit at the window's left (their mean x $mean of $W)" test "$mean" -ge 0 -a "$mean" -lt $((W / 2))
        fi
    fi
    stop
}

language fi ltr
language ar rtl

# bad_locale LABEL TITLE ENV...: starts with the help titled TITLE, says nothing on stderr
bad_locale() {
    local label=$1 title=$2 help; shift 2
    start "$label" "$@"
    help=$(titled "$title")
    e2e_check "$label: the game starts, its help titled \"$title\"" test -n "$help"
    stop
    e2e_check "$label: nothing on stderr" test ! -s "$E2E_PROGRAM_LOG"
    [ ! -s "$E2E_PROGRAM_LOG" ] || sed 's/^/    /' "$E2E_PROGRAM_LOG" >&2
}
bad_locale "malformed LANG" "Quolip - HELP!" LANG=xx_YY.garbage
bad_locale "LANGUAGE list" "$(reader texts eu | head -1)" LANGUAGE=eu:es:en
bad_locale "region without a translation" "Quolip - HELP!" LANGUAGE=pt_PT
e2e_finish
