#!/usr/bin/env bash
# Installs what is missing, builds the game in release mode with its run
# folder, and runs the whole test suite: the tests of the release build,
# then the same tests in a clang build under AddressSanitizer and
# UndefinedBehaviorSanitizer, and every fuzzing corpus replayed through its
# libFuzzer target of that same build. Prints the time of each stage and
# the slowest tests of each suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0
# Headless whatever the caller's session: without a display or session bus
# SDL starts no D-Bus connection (libdbus keeps memory the leak checker
# would report).
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

times=()
report_times() {
  ((${#times[@]})) || return 0
  echo "== stage times"
  printf '%s\n' "${times[@]}"
}
trap report_times EXIT

# stage NAME COMMAND...: runs the command and keeps its time.
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  times+=("$(printf '%5d s  %s' $((SECONDS - start)) "$name")")
}

# suite FOLDER [ENV...]: the build's tests, then its five slowest.
suite() {
  local folder=$1
  shift
  (cd "$root/$folder" && env "$@" ctest --output-on-failure -j "$jobs") | tee "$root/$folder/tests.log"
  echo "slowest tests:"
  sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*Passed *\([0-9.]*\) sec$/\2 \1/p' "$root/$folder/tests.log" |
    sort -rn | sed -n 1,5p  # reads all: head would end the pipe early (SIGPIPE under pipefail)
}

stage "dependencies" bash "$root/scripts/deps.sh"

stage "release build" bash "$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=Release
stage "release tests" suite build

# One clang build at -O1 serves the sanitizer suite and the fuzz targets;
# its data is made by the release build's generator (the same bytes).
stage "sanitizer build" bash "$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DGIFTFALL_FUZZ=ON -DGIFTFALL_BENCH=OFF \
  -DGIFTFALL_DATA_TOOLS="$root/build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
# The release suite's times order the sanitizer suite: the long tests start
# first instead of running alone at the end.
mkdir -p "$root/build-asan/Testing/Temporary"
cp "$root/build/Testing/Temporary/CTestCostData.txt" "$root/build-asan/Testing/Temporary/" 2> /dev/null || true
stage "sanitizer tests" suite build-asan ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
stage "fuzzing corpora" bash "$root/tests/fuzz/replay.sh" "$root/build-asan"
