#!/usr/bin/env bash
# Time from launch to the first drawn title frame, and the peak memory then: headless, and in a
# window under Xvfb when it is available. The pointer is held from the start, which passes the
# before-title screen in three frames (as a player may), so only the game's own work is timed.
set -euo pipefail
dir=${1:-build-bench}
game="$dir/alpenglow"
tool="$dir/alpenglow-save"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
echo '{"LanguageSelected": true}' > "$work/record.json"
"$tool" pack "$work/record.json" -o "$work/data/save.bytes" >/dev/null
printf 'press 960 540\nscene Title 30\n' > "$work/hold.script"

measure() {
  local label=$1
  shift
  local best=""
  for _ in 1 2 3 4 5; do
    local t0 t1 out
    t0=$(date +%s%N)
    if [ -x /usr/bin/time ]; then
      /usr/bin/time -o "$work/rss" -f '%M' "$@" --data-dir "$work/data" --script "$work/hold.script" --until-scene Title >/dev/null 2>&1
      out=$(tail -1 "$work/rss")
    else
      "$@" --data-dir "$work/data" --script "$work/hold.script" --until-scene Title >/dev/null 2>&1
      out=0  # GNU time is not installed: no memory figure
    fi
    t1=$(date +%s%N)
    local ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; rss=$out; fi
  done
  printf '%-28s %6d ms (best of 5)   peak memory %6d KiB\n' "$label" "$best" "$rss"
}

echo "launch to the first title frame:"
measure "headless" "$game" --headless
if [ -n "${DISPLAY:-}" ]; then
  measure "window 1920x1080" "$game" --window 1920x1080
elif command -v Xvfb >/dev/null 2>&1; then
  # One X server for all runs, so its own start-up is not counted.
  exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null)
  read -r display <&3
  xpid=$!
  trap 'kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
  DISPLAY=":$display" measure "window under Xvfb 1920x1080" "$game" --window 1920x1080
fi
