#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# cmake --install into a temporary prefix, moved elsewhere afterwards: the layout, the
# launcher's handling of the player's folder, then the game started by the desktop entry's
# command under a private X server. Needs no root.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
: "${QUOLIP_BUILD_DIR:?}"
export QUOLIP=unused
. "$HERE/../e2e/lib.sh"
. "$HERE/lib.sh"
e2e_init 150

STAGE=$E2E_DIR/stage PREFIX=$E2E_DIR/moved
cmake --install "$QUOLIP_BUILD_DIR" --prefix "$STAGE" >"$E2E_DIR/install.log" 2>&1 ||
    { cat "$E2E_DIR/install.log"; e2e_die "cmake --install failed"; }
mv "$STAGE" "$PREFIX"       # a relocated prefix works as well
check_layout "$PREFIX"

# ---- the launcher, with a stand-in for the program that reports where and how it ran ---
FAKE=$E2E_DIR/fake
cp -a "$PREFIX" "$FAKE"
cat >"$FAKE/libexec/quolip/quolip" <<'SH'
#!/bin/bash
pwd >"$REPORT"
printf '<%s>' "$@" >>"$REPORT"
SH
export REPORT=$E2E_DIR/report
launch() {   # launch XDG_DATA_HOME ARGS... -> status; stderr in $E2E_DIR/err
    rm -f "$REPORT"
    HOME=$E2E_DIR/home XDG_DATA_HOME=$1 "$FAKE/games/quolip" "${@:2}" 2>"$E2E_DIR/err"
}
D=$E2E_DIR/data1
F=$D/quolip
launch "$D" "two words" '*' '' --x
e2e_check "the launcher makes the player's folder and starts the program there" \
    test "$(head -1 "$REPORT" 2>/dev/null)" = "$F"
e2e_check "the launcher passes its arguments on unchanged" \
    test "$(tail -1 "$REPORT" 2>/dev/null)" = "<two words><*><><--x>"
check_links "$F" "$FAKE/share/quolip"
e2e_check "nothing on stderr when all is in place" test ! -s "$E2E_DIR/err"

# the player's own help in another letter case, a broken link and a missing link
rm "$F/README.RTF" "$F/nox.dat"
echo "my own" >"$F/readme.rtf"
ln -sfn "$E2E_DIR/nowhere.dat" "$F/alppa.dat"
echo "my list" >"$F/tulpex.dat"
launch "$D"
e2e_check "the player's own file stays as it is" test "$(cat "$F/readme.rtf")" = "my own"
e2e_check "no link beside the player's own file" test ! -e "$F/README.RTF"
e2e_check "a missing link is made again" test "$(readlink -f "$F/nox.dat")" = "$(readlink -f "$FAKE/share/quolip/nox.dat")"
e2e_check "a broken link is mended" test "$(readlink -f "$F/alppa.dat")" = "$(readlink -f "$FAKE/share/quolip/alppa.dat")"
e2e_check "the player's list stays" test "$(cat "$F/tulpex.dat")" = "my list"

# data missing from the installation: said on stderr, and the game starts all the same
rm "$FAKE/share/quolip/nox.dat"
launch "$D"; rc=$?
e2e_check "a missing data file is named on stderr" grep -q "share/quolip/nox.dat is missing" "$E2E_DIR/err"
e2e_check "the game starts without it (status $rc)" test "$rc" = 0 -a -f "$REPORT"
e2e_check "the link to the missing file is gone" test ! -L "$F/nox.dat"
mv "$FAKE/share/quolip" "$E2E_DIR/away"
launch "$D"; rc=$?
e2e_check "a missing data folder is named on stderr in one line" \
    test "$(wc -l <"$E2E_DIR/err")" = 1 -a -n "$(grep 'share/quolip is missing' "$E2E_DIR/err")"
e2e_check "the game starts without its data folder (status $rc)" test "$rc" = 0 -a -f "$REPORT"
mv "$E2E_DIR/away" "$FAKE/share/quolip"

# a folder that cannot be made or written: one plain line, non-zero, no game
: >"$E2E_DIR/a-file"
for base in "$E2E_DIR/a-file" /proc/quolip-nowhere; do
    launch "$base"; rc=$?
    e2e_check "unwritable $base: non-zero status ($rc), one line on stderr, no game" \
        test "$rc" -ne 0 -a "$(wc -l <"$E2E_DIR/err")" = 1 -a ! -f "$REPORT"
done
if [ "$(id -u)" -ne 0 ]; then
    mkdir -p "$E2E_DIR/ro/quolip"; chmod 555 "$E2E_DIR/ro/quolip"
    launch "$E2E_DIR/ro"; rc=$?
    e2e_check "a read-only folder: non-zero status ($rc), no game" test "$rc" -ne 0 -a ! -f "$REPORT"
fi

# ---- the real game, as the menu starts it ----------------------------------------------
e2e_start_x
CMD=$(desktop_command "$PREFIX")
e2e_log "desktop command: $CMD"
FOLDER=$XDG_DATA_HOME/quolip
( PATH=$PREFIX/games:$PATH; exec bash -c "exec $CMD" ) </dev/null >"$E2E_DIR/game.log" 2>&1 &
PID=$!
e2e_track "$PID"
play_game "$PID"
check_links "$FOLDER" "$PREFIX/share/quolip"
check_list "$FOLDER"
[ -z "$GAME" ] || e2e_close_window "$GAME"
e2e_wait_until 10 e2e__gone "$PID"
e2e_check "the game ends when its window is closed" e2e__gone "$PID"
e2e_finish
