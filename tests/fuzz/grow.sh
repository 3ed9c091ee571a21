#!/usr/bin/env bash
# Grows the fuzzing corpora: grow.sh BUILD_FOLDER [SECONDS [NAME...]].
# Fuzzes each target (all by default) for SECONDS (600 by default), JOBS
# at a time (2 by default), starting from corpus/NAME; then merges what
# adds coverage into corpus/NAME, minimised: the old and the new inputs
# are merged into an empty folder, which takes the corpus's place.
# Crash, leak and timeout inputs go to the folder CRASHES (by default a
# new one under /tmp, printed at the end) and never into a corpus: one
# becomes a seed (corpus/NAME/crash-HASH, kept by every merge) once its
# fault is mended.
# Prints per target: runs, seconds, coverage (cov, ft), corpus inputs and bytes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-600}
shift $(($# > 1 ? 2 : 1))
names=("$@")
if ((${#names[@]} == 0)); then
  for source in "$here"/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    names+=("${name#fuzz_}")
  done
fi
jobs=${JOBS:-2}
crashes=${CRASHES:-$(mktemp -d /tmp/fuzz-crashes.XXXXXX)}
mkdir -p "$crashes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

grow() {
  local name=$1 target="$build/tests/fuzz/fuzz_$1" corpus="$here/corpus/$1" dir="$work/$1"
  mkdir -p "$dir/new" "$dir/merged" "$dir/run" "$corpus"
  # Each target runs in a scratch folder of its own: some write files.
  local result=ok
  (cd "$dir/run" && "$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
    -artifact_prefix="$crashes/$name-" -print_final_stats=1 "$dir/new" "$corpus" > "$dir/fuzz.log" 2>&1) ||
    result="stopped (see $crashes and $dir/fuzz.log)"
  (cd "$dir/run" && "$target" -merge=1 "$dir/merged" "$corpus" "$dir/new" > "$dir/merge.log" 2>&1) ||
    { cat "$dir/merge.log"; echo "$name: the merge failed"; return 1; }
  # Regression seeds (named crash-*) stay whatever coverage they add.
  if [[ -n $(ls -A "$dir/merged") ]]; then
    find "$corpus" -type f ! -name 'crash-*' -delete
    cp "$dir/merged"/* "$corpus"/
  fi
  local runs time coverage inputs bytes
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/fuzz.log" | tail -1)
  time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$dir/fuzz.log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$dir/fuzz.log" | tail -1)
  inputs=$(find "$corpus" -type f | wc -l)
  bytes=$(du -sb "$corpus" | cut -f1)
  echo "$name: runs ${runs:-?}, ${time:-?} s, ${coverage:-cov ?}, corpus $inputs inputs $bytes bytes; $result" \
    > "$dir/summary"
}

running=0
for name in "${names[@]}"; do
  [[ -x "$build/tests/fuzz/fuzz_$name" ]] || { echo "no target fuzz_$name in $build"; exit 1; }
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  grow "$name" &
  running=$((running + 1))
done
wait || true
for name in "${names[@]}"; do
  cat "$work/$name/summary" 2>/dev/null || echo "$name: no figures"
done
echo "crash inputs, if any: $crashes"
