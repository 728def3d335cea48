# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Sourced by a benchmark's run script: bench_target NAME FIGURE LIMIT prints one target line as
# tools/bench collects it (met when FIGURE <= LIMIT); bench_status is 1 once any was missed.
BENCH_MISSED=0
bench_target() {
    if awk -v f="$2" -v l="$3" 'BEGIN { exit !(f <= l) }'; then
        printf 'TARGET %s %.3f %.3f ok\n' "$1" "$2" "$3"
    else
        printf 'TARGET %s %.3f %.3f MISSED\n' "$1" "$2" "$3"
        BENCH_MISSED=1
    fi
}
bench_status() { return "$BENCH_MISSED"; }
