#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# with-fonts.sh FOLDER FONT... -- COMMAND...: runs COMMAND as on a machine whose only fonts are
# these of the system's: each FONT a file name (a glob, found below the system's font folders)
# or a full path. FOLDER gets links to them and a fontconfig setup that sees that folder alone
# (fontset.conf.in), which FONTCONFIG_FILE names for COMMAND. Tests use it; the program never does.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$1
shift
rm -rf "$folder/fonts"
mkdir -p "$folder/fonts" "$folder/cache"
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    if [[ $1 == /* ]]; then
        files=("$1")
    else
        mapfile -t files < <(find /usr/share/fonts /usr/local/share/fonts -name "$1" 2>/dev/null)
    fi
    for file in "${files[@]}"; do ln -sfn -- "$file" "$folder/fonts/"; done
    shift
done
[ $# -gt 1 ] || { echo "with-fonts.sh: no command after --" >&2; exit 2; }
shift
sed -e "s|@FONTS@|$folder/fonts|g" -e "s|@CACHE@|$folder/cache|g" "$here/fontset.conf.in" >"$folder/fonts.conf"
export FONTCONFIG_FILE=$folder/fonts.conf
exec "$@"
