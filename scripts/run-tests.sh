#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and the
# address and undefined-behaviour sanitizers, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build/test
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DZUZIV_WERROR=ON -DZUZIV_SANITIZE=ON
cmake --build "$build"

# A JACK 1 server on the dummy driver (no sound card needed) for the test that
# drives real MIDI ports; that test skips itself when no server is reachable. The
# long client time-out keeps a busy machine from dropping the test clients.
export JACK_DEFAULT_SERVER="zuziv-test-$$"
export JACK_NO_START_SERVER=1
if command -v jackd >/dev/null; then
  jackd --no-realtime --timeout 10000 --name "$JACK_DEFAULT_SERVER" -d dummy >"$build/jackd.log" 2>&1 &
  jack_pid=$!
  trap 'kill "$jack_pid" 2>/dev/null; wait "$jack_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    [ -e "/dev/shm/jack-$(id -u)/$JACK_DEFAULT_SERVER" ] && break
    sleep 0.1
  done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)"
