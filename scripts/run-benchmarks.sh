#!/usr/bin/env bash
# Runs every benchmark binary of a build folder and prints its figures.
set -euo pipefail
dir=${1:-build-bench}
shopt -s nullglob
for b in "$dir"/bench/alpenglow-bench-*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  (cd "$dir" && "./bench/$(basename "$b")" --benchmark_min_time=0.2)
done
echo "== start-up"
bash "$(dirname "$0")/bench-startup.sh" "$dir"
