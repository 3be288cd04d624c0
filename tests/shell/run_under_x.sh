#!/usr/bin/env bash
# Runs a command under a fresh Xvfb with no window manager (the screen size is the first
# argument): what a window does on such a server is what the test is about.
set -euo pipefail
screen=$1
shift
exec xvfb-run -a -s "-screen 0 ${screen}x24" "$@"
