#!/usr/bin/env bash
# Runs every benchmark binary of a build folder and prints its figures.
set -euo pipefail
dir=${1:-build-bench}
shopt -s nullglob
# The stage and battle benches draw in a 1920x1080 window: without a display they get one of Xvfb.
window=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  window=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi
for b in "$dir"/bench/alpenglow-bench-*; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  case "$name" in
    alpenglow-bench-stage | alpenglow-bench-battle) (cd "$dir" && "${window[@]}" "./bench/$name" --benchmark_min_time=0.2) ;;
    *) (cd "$dir" && "./bench/$name" --benchmark_min_time=0.2) ;;
  esac
done
echo "== start-up"
bash "$(dirname "$0")/bench-startup.sh" "$dir"
