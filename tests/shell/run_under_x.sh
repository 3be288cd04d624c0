#!/usr/bin/env bash
# Runs a command under an Xvfb of its own with no window manager (the screen size is the first
# argument): what a window does on such a server is what the window tests are about.
# Xvfb picks a free display itself and names it once it accepts clients (-displayfd): runs that
# start together never race for one display number, and the command never starts before the
# server can take it (both made window tests fail now and then on a loaded machine).
set -euo pipefail
screen=$1
shift
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
display=""
read -r display <"$dir/display" || true
if [ -z "$display" ]; then
  echo "run_under_x: Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
set +e
DISPLAY=":$display" "$@"
rc=$?
set -e
exit "$rc"
