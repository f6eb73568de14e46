#!/usr/bin/env bash
# The crash harness at benchmark size: the desk killed with SIGKILL at POINTS
# random moments on an embedded database (default 1000), then the Firebird
# server killed under it at SERVER_POINTS moments (default 200). Each kill is
# followed by gfix -v -full and the checks for half-written or lost work.
# Prints the figures of each run and its time; exits non-zero on any finding.
#   bench/crash-safety.sh [POINTS] [SERVER_POINTS]
# Build first (scripts/build.sh); DORVANE_CRASH_SEED repeats a run's moments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tests="$root/build/tests"
points=${1:-1000}
server_points=${2:-200}

start=$SECONDS
status=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "== cliente morto, $points pontos; servidor morto, $server_points pontos"
# Qt Test ends a test function after five minutes unless told otherwise.
env QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=36000000 \
    DORVANE_CRASH_POINTS="$points" DORVANE_CRASH_SERVER_POINTS="$server_points" \
    "$tests/crash_tst_crashsafety" > "$log" 2>&1 || status=$?
grep -E '^(QINFO|FAIL)|ponto [0-9]+' "$log" || true
echo "   $((SECONDS - start)) s, saída $status"
exit "$status"
