#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# cmake --install into a temporary prefix, as a player installs into ~/.local: the layout, the
# menu entry's command (by its full path, for a games folder on no PATH), the launcher's handling of
# the player's folder in a moved copy, then the game started by the menu entry's command under a
# private X server with a PATH that lacks the prefix's games folder, and once more from the moved
# tree. A user install is a normal user's: run as root, the test installs, hands the files to an
# account of its own and does all the rest as that user.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
export QUOLIP=unused
. "$HERE/lib.sh"
e2e_init 200

PLAYER=$(id -un)
CREATED=
PRIV=()                         # what runs a command as the player
if [ "$(id -u)" -eq 0 ]; then
    PLAYER=quolip-u$$           # a name of this run's own: runs side by side do not share one
    useradd -M -s /bin/bash "$PLAYER" >/dev/null 2>&1 || e2e_die "useradd $PLAYER failed"
    CREATED=1
    PRIV=(setpriv --reuid="$PLAYER" --regid="$PLAYER" --init-groups)
fi
as_player() { "${PRIV[@]}" "$@"; }
undo() {
    [ -z "$CREATED" ] || userdel "$PLAYER" >/dev/null 2>&1
    e2e_cleanup
}
trap undo EXIT
U=$E2E_DIR/user                 # all the player's own
mkdir -m 700 "$U" "$U/home" && mkdir -m 700 "$U/xdg" && chown -R "$PLAYER:" "$U" || e2e_die "no folder for $PLAYER"
export HOME=$U/home XDG_CONFIG_HOME=$U/home/.config XDG_CACHE_HOME=$U/home/.cache \
       XDG_DATA_HOME=$U/home/.local/share XDG_RUNTIME_DIR=$U/xdg

PREFIX=$U/prefix
cmake --install "$QUOLIP_BUILD_DIR" --prefix "$PREFIX" >"$E2E_DIR/install.log" 2>&1 ||
    { cat "$E2E_DIR/install.log"; e2e_die "cmake --install failed"; }
chown -R "$PLAYER:" "$PREFIX"
check_layout "$PREFIX"
e2e_check "the menu entry names the launcher by its full path" \
    test "$(desktop_command "$PREFIX")" = "$PREFIX/games/quolip"

# ---- the launcher, with a stand-in for the program that reports where and how it ran ---
FAKE=$U/fake                    # a copy elsewhere: the launcher finds its tree from where it is
as_player cp -a "$PREFIX" "$FAKE"
as_player tee "$FAKE/libexec/quolip/quolip" >/dev/null <<'SH'
#!/bin/bash
pwd >"$REPORT"
printf '<%s>' "$@" >>"$REPORT"
SH
export REPORT=$U/report
launch() {   # launch XDG_DATA_HOME ARGS... -> status; stderr in $U/err
    as_player rm -f "$REPORT"
    XDG_DATA_HOME=$1 as_player "$FAKE/games/quolip" "${@:2}" 2>"$U/err"
}
D=$U/data1
F=$D/quolip
launch "$D" "two words" '*' '' --x
e2e_check "the launcher makes the player's folder and starts the program there" \
    test "$(head -1 "$REPORT" 2>/dev/null)" = "$F"
e2e_check "the launcher passes its arguments on unchanged" \
    test "$(tail -1 "$REPORT" 2>/dev/null)" = "<two words><*><><--x>"
check_links "$F" "$FAKE/share/quolip"
e2e_check "nothing on stderr when all is in place" test ! -s "$U/err"

# the player's own help in another letter case, a broken link and a missing link
as_player rm "$F/README.RTF" "$F/nox.dat"
as_player tee "$F/readme.rtf" >/dev/null <<<"my own"
as_player ln -sfn "$U/nowhere.dat" "$F/alppa.dat"
as_player tee "$F/tulpex.dat" >/dev/null <<<"my list"
launch "$D"
e2e_check "the player's own file stays as it is" test "$(cat "$F/readme.rtf")" = "my own"
e2e_check "no link beside the player's own file" test ! -e "$F/README.RTF"
e2e_check "a missing link is made again" test "$(readlink -f "$F/nox.dat")" = "$(readlink -f "$FAKE/share/quolip/nox.dat")"
e2e_check "a broken link is mended" test "$(readlink -f "$F/alppa.dat")" = "$(readlink -f "$FAKE/share/quolip/alppa.dat")"
e2e_check "the player's list stays" test "$(cat "$F/tulpex.dat")" = "my list"

# data missing from the installation: said on stderr, and the game starts all the same
as_player rm "$FAKE/share/quolip/nox.dat"
launch "$D"; rc=$?
e2e_check "a missing data file is named on stderr" grep -q "share/quolip/nox.dat is missing" "$U/err"
e2e_check "the game starts without it (status $rc)" test "$rc" = 0 -a -f "$REPORT"
e2e_check "the link to the missing file is gone" test ! -L "$F/nox.dat"
as_player mv "$FAKE/share/quolip" "$U/away"
launch "$D"; rc=$?
e2e_check "a missing data folder is named on stderr in one line" \
    test "$(wc -l <"$U/err")" = 1 -a -n "$(grep 'share/quolip is missing' "$U/err")"
e2e_check "the game starts without its data folder (status $rc)" test "$rc" = 0 -a -f "$REPORT"
as_player mv "$U/away" "$FAKE/share/quolip"

# a folder that cannot be made or written: one plain line, non-zero, no game
as_player touch "$U/a-file"
for base in "$U/a-file" /proc/quolip-nowhere; do
    launch "$base"; rc=$?
    e2e_check "unwritable $base: non-zero status ($rc), one line on stderr, no game" \
        test "$rc" -ne 0 -a "$(wc -l <"$U/err")" = 1 -a ! -f "$REPORT"
done
as_player mkdir -p "$U/ro/quolip" && as_player chmod 555 "$U/ro/quolip"
launch "$U/ro"; rc=$?
e2e_check "a read-only folder: non-zero status ($rc), no game" test "$rc" -ne 0 -a ! -f "$REPORT"

# ---- the real game, as the menu starts it ----------------------------------------------
e2e_start_x
CMD=$(desktop_command "$PREFIX")
e2e_log "desktop command: $CMD"
FOLDER=$XDG_DATA_HOME/quolip
# as a desktop starts it: a login's PATH, on which ~/.local/games and this prefix's games are not
PLAIN_PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
"${PRIV[@]}" env -i HOME="$HOME" USER="$PLAYER" PATH="$PLAIN_PATH" DISPLAY="$DISPLAY" \
    XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_DATA_HOME="$XDG_DATA_HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" \
    XDG_CACHE_HOME="$XDG_CACHE_HOME" PULSE_CLIENTCONFIG="$PULSE_CLIENTCONFIG" PULSE_SERVER="$PULSE_SERVER" \
    bash -c "exec $CMD" </dev/null >"$E2E_DIR/game.log" 2>&1 &
PID=$!
e2e_track "$PID"
play_game "$PID"
check_links "$FOLDER" "$PREFIX/share/quolip"
check_list "$FOLDER"
e2e_check "the game runs as the player" test "$(ps -o uid= -p "$PID" 2>/dev/null | tr -d " ")" = "$(id -u "$PLAYER")"
[ -z "$GAME" ] || e2e_close_window "$GAME"
e2e_wait_until 10 e2e__gone "$PID"
e2e_check "the game ends when its window is closed" e2e__gone "$PID"

# ---- the installed tree moved: the program still finds its modules --------------------
as_player mv "$PREFIX" "$U/moved"
"${PRIV[@]}" "$U/moved/games/quolip" </dev/null >"$E2E_DIR/moved.log" 2>&1 &
PID=$!
e2e_track "$PID"
# the list is there now: no help first
if id=$(e2e_wait_window "$GAME_TITLE" 20) && game_window "$id"; then
    until_screen 10 '[ "$SLOTS1" = "...." ]'
    focus_game
    xdo key "$(colour_key 1)"
    e2e_wait_until 5 grep -q "$U/moved/.*/libquolip-sound\.so" "/proc/$PID/maps"
    e2e_check "moved, the program loads its sound module from the moved tree" \
        grep -q "$U/moved/.*/libquolip-sound\.so" "/proc/$PID/maps"
    e2e_close_window "$GAME"
else
    e2e_check "moved, the game window opens" false
fi
e2e_wait_until 10 e2e__gone "$PID"
e2e_finish
