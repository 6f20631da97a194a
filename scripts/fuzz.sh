#!/usr/bin/env bash
# Builds every fuzz target with clang and libFuzzer (the library they call is
# instrumented too, with AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs each for the given time, at most FUZZ_JOBS (4) at a time, starting from
# its seeds in fuzz/corpus/<target>/.
#
#   bash scripts/fuzz.sh [seconds per target] [target ...]
#
# What each run finds goes to build/fuzz/corpus/<target>/ (the seeds stay as
# they are), its log to build/fuzz/logs/<target>.log, and an input that fails
# to build/fuzz/findings/<target>/. The last lines are a table of executions and
# coverage per target; the script fails when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
jobs=${FUZZ_JOBS:-4}
build=build/fuzz

if [ "$#" -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(sed -n 's/^zuziv_fuzz_target(\([a-z_0-9]*\).*/\1/p' fuzz/CMakeLists.txt)
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O2" \
  -DZUZIV_FUZZ=ON -DZUZIV_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# Options of single targets: the MIDI input takes inputs past the 1 MiB cap;
# the bank readers reach every path with a few kilobytes (128 short messages
# make a bank's count, a body of 1,001 bytes is read at start-up), so their
# inputs stay small and fast. The all-banks file of full length is read by the
# unit tests.
options() {
  case "$1" in
    fuzz_midi_input) echo "-max_len=1200000" ;;
    fuzz_bank_file | fuzz_offline_banks | fuzz_all_banks) echo "-max_len=4096" ;;
    *) echo "" ;;
  esac
}
# Filling every new allocation costs more than half the time of the file targets.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16}

mkdir -p "$build/logs"
run() {
  local target=$1
  local corpus="$build/corpus/$target" findings="$build/findings/$target/"
  local seeds=()
  [ -d "fuzz/corpus/$target" ] && seeds=("fuzz/corpus/$target")
  mkdir -p "$corpus" "$findings"
  # shellcheck disable=SC2046
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings" \
    $(options "$target") "$corpus" "${seeds[@]}" >"$build/logs/$target.log" 2>&1
}

status=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done

printf '%-22s %14s %10s %8s %8s %9s\n' target executions "exec/s" cov ft findings
for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  found=$(find "$build/findings/$target" -type f | wc -l)
  printf '%-22s %14s %10s %8s %8s %9s\n' "$target" "${runs:--}" "${speed:--}" "${cov:--}" "${ft:--}" "$found"
  [ "$found" -eq 0 ] || status=1
done
exit "$status"
