#!/usr/bin/env bash
# A scripted window run recorded through SDL's disk audio driver: the first launch with the
# music download, the title and the first battle, where the bot plays cards (`short`, the
# suite's); `full` plays the first climb on to the world map, the deal and the first battle of
# the next mountain (minutes: the recording runs in real time). tools/sound/levels.py cuts the
# recording into scenes by the game's log and checks that the scenes with music are heard and
# that effects stand out.
#   window_sound_recording.sh GAME OUT LEVELS_PY [short|full]
set -euo pipefail
x_runner="$(cd "$(dirname "$0")/../shell" && pwd)/run_under_x.sh"
game=$1
out=$2
levels=$3
mode=${4:-full}
rm -rf "$out"
mkdir -p "$out/data"
# Both runs start as a new player does: language, the music download, the title.
first_launch='scene LanguageSelect
element LangEn
tap LangEn
element Ok
wait 0.4
tap Ok
scene LoadSound 20
element Ok 20
tap Ok
element SoundLoad_Next 120
tap SoundLoad_Next
scene Title 20'
if [ "$mode" = short ]; then
  cat > "$out/run.script" <<SCRIPT
$first_launch
wait 1.5
tap 960 300
element Title_Start 10
wait 1
tap Title_Start
scene GameMain 20
bot greedy 0.3
wait 6
quit
SCRIPT
else
  cat > "$out/run.script" <<SCRIPT
$first_launch
element Title_Start 10
wait 4
tap Title_Start
scene GameMain 20
bot greedy 0.3
scene WorldMap 3000
bot off
wait 4
element A01UI
tap A01UI
element MountainDecide
tap MountainDecide
scene GameDeal
wait 3
bot greedy 0.3
scene GameMain 600
wait 8
quit
SCRIPT
fi
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$out/mix.raw"
cmd=("$game" --data-dir "$out/data" --window 1280x720 --debug-log --script "$out/run.script" --frames 400000)
if [ -n "${DISPLAY:-}" ]; then
  "${cmd[@]}"
else
  bash "$x_runner" 1920x1080 "${cmd[@]}"
fi
python3 "$levels" "$out/data/alpenglow.log" "$out/mix.raw" --check
