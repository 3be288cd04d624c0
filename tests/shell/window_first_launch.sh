#!/usr/bin/env bash
# The first launch in a real window: under Xvfb when there is no display. Takes screenshots of
# the language dialog, the music download's questions and the title in both languages, and
# checks that they were written.
set -euo pipefail
x_runner="$(cd "$(dirname "$0")/." && pwd)/run_under_x.sh"
game=$1
out=$2
rm -rf "$out"
mkdir -p "$out"

run() {
  local name=$1 lang_button=$2
  local data="$out/$name-data"
  mkdir -p "$data"
  cat > "$out/$name.script" <<SCRIPT
scene LanguageSelect
element $lang_button
wait 0.5
screenshot $out/$name-language.png
wait 0.1
tap $lang_button
element Ok
wait 0.4
tap Ok
scene LoadSound 20
element Ok 20
wait 0.3
screenshot $out/$name-sound-load.png
wait 0.1
tap Ok
element SoundLoad_Next 120
wait 0.3
screenshot $out/$name-sound-done.png
wait 0.1
tap SoundLoad_Next
scene Title 20
element Title_Start 10
wait 2.5
screenshot $out/$name-title.png
wait 0.2
tap Title_Start
scene GameMain 20
SCRIPT
  local cmd=("$game" --data-dir "$data" --window 1280x720 --script "$out/$name.script" --until-scene GameMain --frames 6000)
  if [ -n "${DISPLAY:-}" ]; then
    "${cmd[@]}"
  else
    bash "$x_runner" 1920x1080 "${cmd[@]}"
  fi
}

run en LangEn
run jp LangJp
for f in en-language en-sound-load en-sound-done en-title jp-language jp-sound-load jp-sound-done jp-title; do
  if [ ! -s "$out/$f.png" ]; then
    echo "missing screenshot $out/$f.png" >&2
    exit 1
  fi
done
echo "screenshots in $out"
