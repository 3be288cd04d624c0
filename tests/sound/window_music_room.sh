#!/usr/bin/env bash
# The music room in a real window, in both languages: a save where both climbers have cleared
# everything, the world map's door, the room with its list open and with a track playing.
# Checks that the screenshots were written.
set -euo pipefail
x_runner="$(cd "$(dirname "$0")/../shell" && pwd)/run_under_x.sh"
game=$1
save_tool=$2
music_tree=$3
out=$4
rm -rf "$out"
mkdir -p "$out"

run() {
  local name=$1 lang=$2
  local data="$out/$name-data"
  mkdir -p "$data/GameData"
  # The music banks as a download would have left them, so no question is asked.
  cp "$music_tree"/*.bank "$data/GameData/"
  cat > "$data/save.json" <<JSON
{"LanguageSelected": true, "game_flags": [1, 4, 11, 12], "last_play_mountain_label": "A00",
 "mountain_try_count": {"m_keys": ["A00"], "m_values": [1]},
 "config_setting": {"Language": $lang, "IsFullScreen": false, "ResolutionIndex": 5, "QualityIndex": 2,
                    "MasterVolume": 0.8}}
JSON
  "$save_tool" pack "$data/save.json" -o "$data/save.bytes"
  cat > "$out/$name.script" <<SCRIPT
scene Title 30
element Title_Start 10
wait 2.5
tap Title_Start
scene WorldMap 30
element MusicRoomBtn 20
wait 1
tap MusicRoomBtn
element Ok 10
tap Ok
scene GameMusic 20
wait 2
screenshot $out/$name-music-room.png
wait 0.2
tap DropdownMusics
wait 0.5
screenshot $out/$name-music-list.png
tap MusicEntry5
wait 0.3
tap ButtonPlay
wait 0.3
tap ButtonLoop
wait 2
screenshot $out/$name-music-playing.png
wait 0.2
quit
SCRIPT
  local cmd=("$game" --data-dir "$data" --window 1280x720 --script "$out/$name.script" --frames 20000)
  if [ -n "${DISPLAY:-}" ]; then
    "${cmd[@]}"
  else
    bash "$x_runner" 1920x1080 "${cmd[@]}"
  fi
}

run en 1
run jp 0
for f in en-music-room en-music-list en-music-playing jp-music-room jp-music-list jp-music-playing; do
  if [ ! -s "$out/$f.png" ]; then
    echo "missing screenshot $out/$f.png" >&2
    exit 1
  fi
done
echo "screenshots in $out"
