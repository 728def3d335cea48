#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# The tree's checks in copies of the checkout as a contributor may have it: an unpacked source
# archive (no .git) and a git clone, each under a path with spaces and with a build/ and a run/
# holding what the suite and the game leave there. Each lists the same files, none of build/ or
# run/; the formatting and license checks pass there and still catch a fault outside them.
set -uo pipefail
: "${QUOLIP_SOURCE_DIR:?}"
for tool in clang-format reuse tar; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
T=$(mktemp -d -t "quolip listing.XXXXXX") || exit 1
trap 'rm -rf "$T"' EXIT
passed=0 failed=0
check() {   # check WHAT COMMAND...
    local what=$1; shift
    if "$@" >"$T/out" 2>&1; then
        echo "ok - $what"; passed=$((passed + 1))
    else
        echo "not ok - $what"; sed 's/^/    /' "$T/out" | tail -15; failed=$((failed + 1))
    fi
}
fails() { ! "$@"; }

# litter: what a run of the suite and a game leave in the tree, none of it with a licence
# header, formatted, or the project's
litter() {
    mkdir -p "$1/build/test-logs" "$1/build/default/src" "$1/run" "$1/tests/e2e/__pycache__" "$1/bench/out"
    echo "a log" >"$1/build/test-logs/ctest-default.log"
    printf 'int  main( ){return 0 ;}\n' >"$1/build/default/src/moc_x.cpp"
    echo "3|C|" >"$1/run/tulpex.dat"
    printf '\0' >"$1/tests/e2e/__pycache__/checks.cpython-311.pyc"
    echo "1.0" >"$1/bench/out/result.txt"
    echo "[General]" >"$1/quolip.pro.user"
}

ARCHIVE="$T/an archive/quolip 1.0"
mkdir -p "$ARCHIVE"
"$QUOLIP_SOURCE_DIR/tools/list-files" | (cd "$QUOLIP_SOURCE_DIR" && tar -cf - --no-recursion --verbatim-files-from -T -) |
    tar -xf - -C "$ARCHIVE"
litter "$ARCHIVE"
"$ARCHIVE/tools/list-files" >"$T/archive.list"
check "the archive lists its sources" grep -qx -e src/Quolip.cpp "$T/archive.list"
check "... and its tools, tests and licences" eval "grep -qx tools/test '$T/archive.list' &&
    grep -qx tests/tools/listing.sh '$T/archive.list' && grep -qx LICENSES/MIT.txt '$T/archive.list'"
check "... and nothing of build/, run/ or the caches" \
    fails grep -E '(^|/)(build|run|__pycache__)/|^bench/out/|\.user$' "$T/archive.list"
check "... the files the checkout lists" cmp "$T/archive.list" <("$QUOLIP_SOURCE_DIR/tools/list-files")
check "a pathspec lists C++ sources alone, through folders" \
    eval "'$ARCHIVE/tools/list-files' 'src/*.cpp' | grep -qx src/platform/files.cpp &&
          ! '$ARCHIVE/tools/list-files' 'src/*.cpp' | grep -v '^src/.*\\.cpp$'"
check "the archive's formatting and licences pass" "$ARCHIVE/tools/check-tree" formatting reuse

# a fault outside build/ is still found, by name
printf 'int  main( ){return 0 ;}\n' >"$ARCHIVE/src/badly formatted.cpp"
echo "no header" >"$ARCHIVE/tools/unlicensed.txt"
"$ARCHIVE/tools/check-tree" formatting >"$T/formatting" 2>&1
check "a badly formatted file fails the formatting, named" \
    eval "[ $? -ne 0 ] && grep -q 'src/badly formatted.cpp' '$T/formatting'"
"$ARCHIVE/tools/check-tree" reuse >"$T/reuse" 2>&1
check "a file without a licence fails reuse, named" eval "[ $? -ne 0 ] && grep -q 'tools/unlicensed.txt' '$T/reuse'"
rm "$ARCHIVE/src/badly formatted.cpp" "$ARCHIVE/tools/unlicensed.txt"

if command -v git >/dev/null; then
    CLONE="$T/a clone/quolip"
    mkdir -p "$T/a clone"
    cp -a "$ARCHIVE" "$CLONE"
    rm -rf "$CLONE/build" "$CLONE/run" "$CLONE/tests/e2e/__pycache__" "$CLONE/bench/out" "$CLONE/quolip.pro.user"
    (cd "$CLONE" && git init -q && git add -A && git -c user.name=t -c user.email=t@t commit -qm t) || exit 1
    litter "$CLONE"
    echo "new" >"$CLONE/notes.md"     # new, not yet added: git shows it, and so must the checks
    check "a clone lists what git does, with the new file" cmp <("$CLONE/tools/list-files") \
        <(LC_ALL=C sort -u <(echo notes.md) "$T/archive.list")
    check "... the same as without git" cmp <("$CLONE/tools/list-files") <("$CLONE/tools/list-files" --no-git)
    rm "$CLONE/notes.md"
    check "the clone's formatting and licences pass" "$CLONE/tools/check-tree" formatting reuse
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
