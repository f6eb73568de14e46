#!/usr/bin/env bash
# Fuzzes every target, or the ones named, for SECONDS each (600 unless given),
# at most DORVANE_FUZZ_JOBS (4) at a time. New inputs that add coverage join
# fuzz/corpus/<target>/ (libFuzzer's -merge=1 keeps it small); a crash, hang or
# sanitizer report stops that target and fails the script, its input kept in
# build-fuzz/runs/<time>/<target>/crashes/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
[[ $# -gt 0 ]] && shift
jobs=${DORVANE_FUZZ_JOBS:-4}

"$root/scripts/build-fuzz.sh"
build="$root/build-fuzz"
if [[ $# -gt 0 ]]; then
    targets=("$@")
else
    mapfile -t targets < "$build/fuzzers.txt"
fi
runs="$build/runs/$(date +%Y%m%d-%H%M%S)"

# Each run in its own process group, so that an interrupted script ends them all.
set -m
running=()
stop_runs() {
    for pid in "${running[@]}"; do
        kill -- "-$pid" 2> /dev/null || true
    done
}
trap stop_runs EXIT
trap 'exit 130' INT TERM

fuzz_target() {
    local target=$1 dir="$runs/$1" binary="$build/fuzz/fuzz_$1"
    local corpus="$root/fuzz/corpus/$1"
    mkdir -p "$dir/new" "$dir/crashes" "$corpus"
    ls "$corpus" | wc -l > "$dir/corpus-before"
    local status=0
    "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$dir/crashes/" "$dir/new" "$corpus" > "$dir/log" 2>&1 || status=$?
    "$binary" -merge=1 -timeout=10 -artifact_prefix="$dir/crashes/" \
        "$corpus" "$dir/new" > "$dir/merge.log" 2>&1 || status=$?
    return $status
}

for target in "${targets[@]}"; do
    if [[ ! -x "$build/fuzz/fuzz_$target" ]]; then
        echo "Alvo desconhecido: $target (alvos: $(paste -sd' ' "$build/fuzzers.txt"))" >&2
        exit 2
    fi
done
echo "Fuzzing de ${#targets[@]} alvo(s) por $seconds s cada, $jobs por vez; registros em $runs"
for target in "${targets[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do
        wait -n || true
    done
    fuzz_target "$target" &
    running+=($!)
done
wait || true
trap - EXIT

failed=0
printf '%-12s %12s %9s %6s %7s %16s  %s\n' alvo execucoes exec/s cov ft corpus resultado
for target in "${targets[@]}"; do
    dir="$runs/$target"
    final_stat() { sed -n "s/^stat::$1: *//p" "$dir/log" | tail -1; }
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$dir/log" | tail -1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<< "$done_line")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<< "$done_line")
    corpus="$(cat "$dir/corpus-before") -> $(ls "$root/fuzz/corpus/$target" | wc -l)"
    crashes=$(ls "$dir/crashes")
    if [[ -n $crashes ]]; then
        result="FALHA: $(paste -sd' ' <<< "$crashes")"
        failed=1
    elif [[ -z $done_line ]]; then
        result="FALHA: veja $dir/log"
        failed=1
    else
        result=ok
    fi
    printf '%-12s %12s %9s %6s %7s %16s  %s\n' "$target" \
        "$(final_stat number_of_executed_units)" "$(final_stat average_exec_per_sec)" \
        "${cov:--}" "${ft:--}" "$corpus" "$result"
done
if [[ $failed -ne 0 ]]; then
    echo "Entradas que falharam em $runs/<alvo>/crashes/; o relato está em $runs/<alvo>/log" >&2
fi
exit $failed
