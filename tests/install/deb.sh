#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# The Debian package: built by CPack, checked by lintian, installed with apt-get, played by
# an unprivileged player through the installed desktop entry, removed again; the player's
# list stays. Root only; the machine is left without the package, even on failure.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
export QUOLIP=/usr/libexec/quolip/quolip
. "$HERE/lib.sh"

if [ "$(id -u)" -ne 0 ]; then
    e2e_skip_all "the package test installs a package: run it as root"
fi
if dpkg-query -W -f='${db:Status-Status}' quolip 2>/dev/null | grep -qx installed; then
    e2e_skip_all "quolip is installed on this machine already; the test would replace it"
fi
e2e_init 560

PLAYER=quolip-p$$                # a name of this run's own: two runs must not share a player
CREATED=
INSTALLED=
apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q "$@"; }
undo() {
    [ -z "$INSTALLED" ] || apt purge quolip >>"$E2E_DIR/apt.log" 2>&1
    [ -z "$CREATED" ] || userdel -r "$PLAYER" >/dev/null 2>&1
    e2e_cleanup
}
trap undo EXIT

cpack --config "$QUOLIP_BUILD_DIR/CPackConfig.cmake" -B "$E2E_DIR/pkg" >"$E2E_DIR/cpack.log" 2>&1 ||
    { cat "$E2E_DIR/cpack.log"; e2e_die "cpack failed"; }
DEB=$(ls "$E2E_DIR"/pkg/quolip_*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -1)
e2e_check "CPack builds quolip_<version>_<arch>.deb" test -n "$DEB"
[ -n "$DEB" ] || e2e_die "no package"
e2e_check "section games" test "$(dpkg-deb -f "$DEB" Section)" = games
e2e_check "its dependencies name the Qt libraries" eval "dpkg-deb -f '$DEB' Depends | grep -q libqt6widgets6"
e2e_check "a description" test -n "$(dpkg-deb -f "$DEB" Description | sed -n 2p)"
lintian --pedantic --fail-on error,warning,pedantic "$DEB" >"$E2E_DIR/lintian.log" 2>&1
e2e_check "lintian --pedantic finds nothing" test $? -eq 0
grep '^[EWP]:' "$E2E_DIR/lintian.log"
dpkg-deb -e "$DEB" "$E2E_DIR/control"
e2e_check "no maintainer script (the private modules need no ldconfig)" \
    eval "! ls '$E2E_DIR/control' | grep -qE '^(pre|post)(inst|rm)$'"

INSTALLED=1
( cd "$(dirname "$DEB")" && apt install "./$(basename "$DEB")" ) >"$E2E_DIR/apt.log" 2>&1
if ! dpkg-query -W quolip >/dev/null 2>&1; then
    tail -20 "$E2E_DIR/apt.log"
    e2e_check "apt-get installs the package" false
    e2e_die "not installed"
fi
e2e_check "apt-get installs the package" true
check_layout /usr
e2e_check "the package has no user install's uninstaller (apt-get removes it)" \
    test ! -e /usr/libexec/quolip/uninstall -a ! -e /usr/libexec/quolip/installed-files

# A bare root that gets the package has only the fonts its dependencies pull in: with those
# alone (a fontconfig setup of the test's own) every text fits in every language, and the game
# played below sees no others.
mapfile -t FONT_FILES < <(python3 "$HERE/packagefonts.py" quolip)
e2e_check "the package pulls in Liberation Sans and DejaVu Sans (${#FONT_FILES[@]} font files)" \
    eval "printf '%s\n' \"\${FONT_FILES[@]}\" | grep -q /LiberationSans-Regular.ttf &&
          printf '%s\n' \"\${FONT_FILES[@]}\" | grep -q /DejaVuSans.ttf"
QUOLIP_FONT_FAMILIES="Liberation Sans,DejaVu Sans" QT_QPA_PLATFORM=offscreen \
    bash "$QUOLIP_SOURCE_DIR/tests/windows/with-fonts.sh" "$E2E_DIR/package-fonts" "${FONT_FILES[@]}" -- \
    "$QUOLIP_BUILD_DIR/tests/windows/tst_translations" fits >"$E2E_DIR/fit.log" 2>&1
e2e_check "with only those fonts every text fits in every language (fit.log)" test $? -eq 0
FONTS=$E2E_DIR/package-fonts/fonts.conf
grep -A3 '^FAIL' "$E2E_DIR/fit.log"

useradd -m -s /bin/bash "$PLAYER" || e2e_die "useradd $PLAYER failed"
CREATED=1
HOME_DIR=$(getent passwd "$PLAYER" | cut -d: -f6)
FOLDER=$HOME_DIR/.local/share/quolip
rm -rf "$FOLDER"
RUNTIME=$E2E_DIR/player-xdg
mkdir -m 700 "$RUNTIME" && chown "$PLAYER:" "$RUNTIME"

e2e_start_x
CMD=$(desktop_command /usr)
e2e_log "desktop command: $CMD"
setpriv --reuid="$PLAYER" --regid="$(id -g "$PLAYER")" --init-groups \
    env -i HOME="$HOME_DIR" USER="$PLAYER" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
    DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$RUNTIME" PULSE_SERVER="unix:$E2E_DIR/no-pulse" FONTCONFIG_FILE="$FONTS" \
    bash -c "cd && exec $CMD" </dev/null >"$E2E_DIR/game.log" 2>&1 &
PID=$!
e2e_track "$PID"
play_game "$PID"
check_links "$FOLDER" /usr/share/games/quolip
e2e_check "the player's folder belongs to the player" test "$(stat -c %U "$FOLDER")" = "$PLAYER"
check_list "$FOLDER"
[ -z "$GAME" ] || e2e_close_window "$GAME"
e2e_wait_until 10 e2e__gone "$PID"
e2e_check "the game ends when its window is closed" e2e__gone "$PID"

BEFORE=$(md5sum <"$FOLDER/tulpex.dat" 2>/dev/null)
apt remove quolip >>"$E2E_DIR/apt.log" 2>&1
e2e_check "apt-get removes the package" test ! -e /usr/games/quolip
INSTALLED=
[ -n "$(dpkg-query -W -f='${db:Status-Status}' quolip 2>/dev/null | grep -x config-files)" ] &&
    apt purge quolip >>"$E2E_DIR/apt.log" 2>&1
e2e_check "the player's list survives the removal" test -f "$FOLDER/tulpex.dat" -a "$(md5sum <"$FOLDER/tulpex.dat" 2>/dev/null)" = "$BEFORE"
e2e_finish
