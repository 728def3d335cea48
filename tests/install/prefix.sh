#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# cmake --install into ~/.local, as a player installs: on top of a player's folder
# (~/.local/share/quolip) that holds a file of the player's own, which stays byte for byte as it
# was, and so do the settings; an install that would put the data into the player's folder is
# refused. Then the layout, the menu entry's command (by its full path, for a games folder on no
# PATH), the launcher's handling of the player's folder in another install (links into the old
# data place mended), the game started by the menu entry's command under a private X server with
# a PATH that lacks the prefix's games folder, a moved tree, and the uninstaller, which removes
# all it installed and nothing of the player's. A user install is a normal user's: run as root,
# the test installs, hands the files to an account of its own and does all the rest as that user.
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

PREFIX=$HOME/.local
DATA=$PREFIX/share/games/quolip
FOLDER=$XDG_DATA_HOME/quolip    # the player's folder: share/quolip below this prefix
install_into() {   # install_into PREFIX [ENV...]: as root, then the files are the player's
    env "${@:2}" cmake --install "$QUOLIP_BUILD_DIR" --prefix "$1" >"$E2E_DIR/install.log" 2>&1 &&
        chown -R "$PLAYER:" "$1"
}

# ---- a player's folder made before, with a help document of the player's own ---------
as_player mkdir -p "$FOLDER" "$XDG_CONFIG_HOME/Quolip"
as_player tee "$FOLDER/README.RTF" >/dev/null <<<'{\rtf1\ansi My own help: hold the pegs gently.}'
as_player tee "$FOLDER/notes.txt" >/dev/null <<<"mine"
printf '[main]\r\nSounds=1\r\n' | as_player tee "$XDG_CONFIG_HOME/Quolip/quolip.ini" >/dev/null
MINE=$(snapshot "$FOLDER" "$XDG_CONFIG_HOME")
HOME_BEFORE=$(find "$HOME" | sort)

# an install whose data would go into the player's folder is refused before it writes anything
install_into "$PREFIX" XDG_DATA_HOME="$PREFIX/share/games"; rc=$?
e2e_check "an install into the player's own folder is refused (status $rc)" \
    eval "[ $rc -ne 0 ] && grep -q \"would share\" '$E2E_DIR/install.log'"
e2e_check "the refused install wrote nothing" test "$(find "$HOME" | sort)" = "$HOME_BEFORE"

install_into "$PREFIX" || { cat "$E2E_DIR/install.log"; e2e_die "cmake --install failed"; }
check_layout "$PREFIX"
e2e_check "the install leaves the player's folder and settings byte for byte" \
    test "$(snapshot "$FOLDER" "$XDG_CONFIG_HOME")" = "$MINE"
e2e_check "a user install brings no lintian overrides" test ! -e "$PREFIX/share/lintian"
e2e_check "the menu entry names the launcher by its full path" \
    test "$(desktop_command "$PREFIX")" = "$PREFIX/games/quolip"

# ---- the launcher, with a stand-in for the program that reports where and how it ran ---
FAKE=$U/fake                    # an install elsewhere: the launcher finds its tree from where it is
install_into "$FAKE" || e2e_die "cmake --install into $FAKE failed"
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
check_links "$F" "$FAKE/share/games/quolip"
e2e_check "nothing on stderr when all is in place" test ! -s "$U/err"

# the player's own help in another letter case, a broken link and a missing link
as_player rm "$F/README.RTF" "$F/nox.dat"
as_player tee "$F/readme.rtf" >/dev/null <<<"my own"
as_player ln -sfn "$U/nowhere.dat" "$F/alppa.dat"
as_player tee "$F/tulpex.dat" >/dev/null <<<"my list"
launch "$D"
e2e_check "the player's own file stays as it is" test "$(cat "$F/readme.rtf")" = "my own"
e2e_check "no link beside the player's own file" test ! -e "$F/README.RTF"
e2e_check "a missing link is made again" test "$(readlink -f "$F/nox.dat")" = "$(readlink -f "$FAKE/share/games/quolip/nox.dat")"
e2e_check "a broken link is mended" test "$(readlink -f "$F/alppa.dat")" = "$(readlink -f "$FAKE/share/games/quolip/alppa.dat")"
e2e_check "the player's list stays" test "$(cat "$F/tulpex.dat")" = "my list"

# links an install made that lead nowhere now, to files the game no longer has, go; a link of the
# player's stays even where it leads nowhere, and so does one named unlike its target
as_player ln -s "$U/removed/share/games/quolip/gone.dat" "$F/gone.dat"
as_player ln -s "/usr/share/quolip/Gone2.WAV" "$F/gone2.wav"
as_player ln -s "$U/nowhere/mine.dat" "$F/mine.dat"
as_player ln -s "$U/removed/share/games/quolip/other.dat" "$F/renamed.dat"
launch "$D"
e2e_check "a dangling link into a removed install's data goes" test ! -L "$F/gone.dat"
e2e_check "... in any letter case, into the old data place too" test ! -L "$F/gone2.wav"
e2e_check "a dangling link of the player's stays" test -L "$F/mine.dat" -a -L "$F/renamed.dat"

# data missing from the installation: said on stderr, and the game starts all the same
as_player rm "$FAKE/share/games/quolip/nox.dat"
launch "$D"; rc=$?
e2e_check "a missing data file is named on stderr" grep -q "share/games/quolip/nox.dat is missing" "$U/err"
e2e_check "the game starts without it (status $rc)" test "$rc" = 0 -a -f "$REPORT"
e2e_check "the link to the missing file is gone" test ! -L "$F/nox.dat"
as_player mv "$FAKE/share/games/quolip" "$U/away"
launch "$D"; rc=$?
e2e_check "a missing data folder is named on stderr in one line" \
    test "$(wc -l <"$U/err")" = 1 -a -n "$(grep 'share/games/quolip is missing' "$U/err")"
e2e_check "the game starts without its data folder (status $rc)" test "$rc" = 0 -a -f "$REPORT"
as_player mv "$U/away" "$FAKE/share/games/quolip"

# a folder left by an older install's launcher: links into the old data place (which that
# install left behind), a copy of the installed file, and the list
as_player cp "$DATA/nox.dat" "$FAKE/share/games/quolip/"
OLD=$FAKE/share/quolip
D=$U/data2
F=$D/quolip
as_player mkdir -p "$OLD" "$F"
as_player cp "$FAKE/share/games/quolip/"* "$OLD/"
for name in $(data_names); do as_player ln -s "$FAKE/games/../share/quolip/$name" "$F/$name"; done
as_player rm "$F/nox.dat" && as_player cp "$OLD/nox.dat" "$F/nox.dat"
as_player tee "$F/tulpex.dat" >/dev/null <<<"my list"
launch "$D"
check_links "$F" "$FAKE/share/games/quolip"
e2e_check "the list of the old folder stays" test "$(cat "$F/tulpex.dat")" = "my list"
e2e_check "nothing on stderr when an old folder is mended" test ! -s "$U/err"

# a folder that cannot be made or written: one plain line, non-zero, no game
as_player touch "$U/a-file"
as_player mkdir "$U/dangling" && as_player ln -s "$U/nowhere" "$U/dangling/quolip"
for base in "$U/a-file" "$U/dangling" /proc/quolip-nowhere; do
    launch "$base"; rc=$?
    e2e_check "unwritable $base: non-zero status ($rc), one line on stderr, no game" \
        test "$rc" -ne 0 -a "$(wc -l <"$U/err")" = 1 -a ! -f "$REPORT"
done
as_player mkdir -p "$U/ro/quolip" && as_player chmod 555 "$U/ro/quolip"
launch "$U/ro"; rc=$?
e2e_check "a read-only folder: non-zero status ($rc), no game" test "$rc" -ne 0 -a ! -f "$REPORT"
# a player's folder that is the installed data folder: one line, non-zero, no game, nothing changed
INSTALLED=$(snapshot "$FAKE/share/games/quolip")
launch "$FAKE/share/games"; rc=$?
e2e_check "the data folder as the player's folder: non-zero status ($rc), one line on stderr, no game" \
    test "$rc" -ne 0 -a "$(wc -l <"$U/err")" = 1 -a ! -f "$REPORT"
e2e_check "... and the data folder is left as it was" test "$(snapshot "$FAKE/share/games/quolip")" = "$INSTALLED"

# ---- the real game, as the menu starts it ----------------------------------------------
e2e_start_x
CMD=$(desktop_command "$PREFIX")
e2e_log "desktop command: $CMD"
# as a desktop starts it: a login's PATH, on which ~/.local/games and this prefix's games are not
PLAIN_PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
"${PRIV[@]}" env -i HOME="$HOME" USER="$PLAYER" PATH="$PLAIN_PATH" DISPLAY="$DISPLAY" \
    XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_DATA_HOME="$XDG_DATA_HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" \
    XDG_CACHE_HOME="$XDG_CACHE_HOME" PULSE_CLIENTCONFIG="$PULSE_CLIENTCONFIG" PULSE_SERVER="$PULSE_SERVER" \
    bash -c "exec $CMD" </dev/null >"$E2E_DIR/game.log" 2>&1 &
PID=$!
e2e_track "$PID"
play_game "$PID"
check_links "$FOLDER" "$DATA" README.RTF
check_list "$FOLDER"
e2e_check "the player's own help and note are as they were" \
    test "$(snapshot "$FOLDER/README.RTF" "$FOLDER/notes.txt")" = "$(grep -e '/README.RTF$' -e '/notes.txt$' <<<"$MINE")"
e2e_check "the game runs as the player" test "$(ps -o uid= -p "$PID" 2>/dev/null | tr -d " ")" = "$(id -u "$PLAYER")"
[ -z "$GAME" ] || e2e_close_window "$GAME"
e2e_wait_until 10 e2e__gone "$PID"
e2e_check "the game ends when its window is closed" e2e__gone "$PID"

# ---- the installed tree moved: the program still finds its modules --------------------
install_into "$U/tree" || e2e_die "cmake --install into $U/tree failed"
as_player mv "$U/tree" "$U/moved"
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

# ---- the uninstaller: all the install wrote, and nothing else -------------------------
# the player's own: the files, the settings, and links but those into the install's data
players_own() { snapshot "$FOLDER" "$XDG_CONFIG_HOME" | grep -vF "$DATA/"; }
mapfile -t LISTED <"$PREFIX/libexec/quolip/installed-files"
PLAYED=$(players_own)
as_player "$PREFIX/libexec/quolip/uninstall" >"$E2E_DIR/uninstall.log" 2>&1
e2e_check "the uninstaller ends well (status $?)" test $? -eq 0
left=()
for file in "${LISTED[@]}"; do [ ! -e "$PREFIX/$file" ] && [ ! -L "$PREFIX/$file" ] || left+=("$file"); done
e2e_check "it removes the ${#LISTED[@]} entries it listed (left: ${left[*]:-none})" test ${#left[@]} -eq 0
e2e_check "it leaves the player's files and settings byte for byte" test "$(players_own)" = "$PLAYED"
e2e_check "it takes away the links into its data in the player's folder (left: $(find "$FOLDER" -xtype l | tr '\n' ' '))" \
    test -z "$(find "$FOLDER" -xtype l)"
e2e_check "nothing of the install is left below the prefix (left: $(find "$PREFIX" -mindepth 1 ! -path "$FOLDER" ! -path "$FOLDER/*" | grep -vxF -e "$PREFIX/share" | tr '\n' ' '))" \
    test -z "$(find "$PREFIX" -mindepth 1 ! -path "$FOLDER" ! -path "$FOLDER/*" | grep -vxF -e "$PREFIX/share")"

# a prefix of its own, beside a file of the player's, with folders that held something before, one
# that was there empty (as /usr/local/games is on Debian) and one the player fills after the
# install: what the install made goes, the rest stays
P=$U/own/prefix
as_player mkdir -p "$P/share/applications" "$P/share/metainfo" "$U/own"
as_player tee "$P/share/applications/other.desktop" "$U/own/keep.txt" >/dev/null <<<"not the game's"
install_into "$P" || e2e_die "cmake --install into $P failed"
as_player tee "$P/share/icons/hicolor/mine.txt" >/dev/null <<<"put there later"
as_player "$P/libexec/quolip/uninstall" >"$E2E_DIR/uninstall2.log" 2>&1
e2e_check "a prefix of its own: the uninstaller ends well (status $?)" test $? -eq 0
e2e_check "... and leaves just what held the player's files" test "$(cd "$U/own" && find . | sort | tr '\n' ' ')" = \
    ". ./keep.txt ./prefix ./prefix/share ./prefix/share/applications ./prefix/share/applications/other.desktop ./prefix/share/icons ./prefix/share/icons/hicolor ./prefix/share/icons/hicolor/mine.txt ./prefix/share/metainfo "
as_player rm -r "$P"
install_into "$P" || e2e_die "cmake --install into $P failed"
as_player "$P/libexec/quolip/uninstall" >"$E2E_DIR/uninstall3.log" 2>&1
e2e_check "a prefix the install made goes with it, the folder it is in stays" \
    test ! -e "$U/own/prefix" -a -f "$U/own/keep.txt"
e2e_finish
