#!/usr/bin/env bash
# Replays a corpus through a fuzz target's plain driver in name order and in
# reverse, each in a fresh scratch folder, and fails unless every input
# leaves the same state both times; then each kept sequence (an order that
# once failed) must give every input the same state as the name order does.
#   replay_orders.sh DRIVER CORPUS [SEQUENCE...]
set -euo pipefail
export LC_ALL=C
driver=$(realpath "$1")
corpus=$(realpath "$2")
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # run NAME ARGS...: the driver's lines, sorted by input
  local name=$1
  shift
  mkdir "$work/$name"
  (cd "$work/$name" && "$driver" "$corpus" "$@") > "$work/$name.out" || {
    echo "the $name replay of $(basename "$corpus") stopped after $(wc -l < "$work/$name.out") inputs" >&2
    exit 1
  }
  sort "$work/$name.out" > "$work/$name.sorted"
}

run forward
run reverse --reverse
if ! diff "$work/forward.sorted" "$work/reverse.sorted" > "$work/diff"; then
  echo "inputs of $(basename "$corpus") that end differently in reverse order:"
  grep '^<' "$work/diff" | head -20
  exit 1
fi
count=0
for sequence in "$@"; do
  count=$((count + 1))
  run "sequence$count" --sequence "$sequence"
  if ! join -j1 "$work/sequence$count.sorted" "$work/forward.sorted" | awk '$2 != $3 { print; bad = 1 } END { exit bad }'; then
    echo "the sequence $(basename "$sequence") ends differently from the name order"
    exit 1
  fi
done
echo "$(wc -l < "$work/forward.sorted") inputs of $(basename "$corpus") end the same in every order ($count kept sequences)"
