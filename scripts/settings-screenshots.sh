#!/usr/bin/env bash
# Pictures of the settings window in every scene that offers it (title, world map, battle, camp,
# music room), in both languages at 1280x720 and 1920x1080, and of the endings that follow a
# summit: each climber's staff roll and the all-clear screen; then a player's round trip through
# the title's settings and a relaunch (checked in the save), a climb given up from the battle's
# settings, and the main summit's and star mountain's endings on to the screens after them. For
# looking over by eye after a change to the window, its texts or the endings; not part of the
# suite (about three minutes).
#
#   scripts/settings-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR defaults to ./build (it needs alpenglow, alpenglow-save and the music banks); the
# pictures go to OUT_DIR (default BUILD_DIR/settings-screenshots). Uses $DISPLAY, else xvfb-run.
set -euo pipefail
build=${1:-build}
out=${2:-$build/settings-screenshots}
game=$build/alpenglow
save_tool=$build/alpenglow-save
music_tree=$build/music/korvelin
for f in "$game" "$save_tool"; do
  [ -x "$f" ] || { echo "missing $f (build first)" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"

# A run that fails is told; the pictures it did not take are listed at the end.
play() {
  if [ -n "${DISPLAY:-}" ]; then
    "$@" || echo "failed ($?): $*" >&2
  else
    xvfb-run -a -s "-screen 0 1920x1080x24" "$@" || echo "failed ($?): $*" >&2
  fi
}

# A data folder with a save past the first launch (both climbers done with everything, so the
# map has its music room door) in language $2 (0 Japanese, 1 English), full screen $3 (default
# false) and save flags $4 (default all of them), and the music banks, so no download is asked
# for.
data_folder() {
  local data=$1 lang=$2 full=${3:-false} flags=${4:-1, 2, 3, 4, 11, 12}
  mkdir -p "$data/GameData"
  cp "$music_tree"/*.bank "$data/GameData/" 2>/dev/null || true
  cat > "$data/save.json" <<JSON
{"LanguageSelected": true, "game_flags": [$flags], "last_play_mountain_label": "A00",
 "mountain_try_count": {"m_keys": ["A00"], "m_values": [1]},
 "config_setting": {"Language": $lang, "IsFullScreen": $full, "ResolutionIndex": 5, "QualityIndex": 2,
                    "MasterVolume": 0.8}}
JSON
  "$save_tool" pack "$data/save.json" -o "$data/save.bytes" >/dev/null
}

# Runs the game on data folder $1 with script $2 and the options after them, $frames frames at
# the most (default 20000); what it prints is not kept.
launch() {
  local data=$1 script=$2
  shift 2
  play "$game" --data-dir "$data" --fast --draw-every 8 --script "$script" --frames "${frames:-20000}" "$@" >/dev/null 2>&1
}

# Opens the settings with the corner button, takes picture $1, closes them with button $2.
settings_shot() {
  printf 'element UIConfigButton 30\nwait 0.6\ntap UIConfigButton\nelement %s 10\nwait 0.6\nscreenshot %s\nwait 0.2\ntap %s\nwait 0.8\n' \
    "$2" "$1" "$2"
}

# The settings over scene $2 of a climb, picture $out/$tag-$1.png in language $code at window
# $size, launched with the options after them.
climb_settings_shot() {
  local place=$1 scene=$2
  shift 2
  local data=$out/data-$tag-$place
  data_folder "$data" "$code"
  { printf 'scene %s 30\n' "$scene"; settings_shot "$out/$tag-$place.png" ButtonClose; printf 'quit\n'; } \
    > "$out/$tag-$place.script"
  launch "$data" "$out/$tag-$place.script" --window "$size" --seed 7 --climb A01 "$@"
}

for lang in en jp; do
  code=1
  [ "$lang" = jp ] && code=0
  for size in 1280x720 1920x1080; do
    tag=$lang-$size
    # Title, world map, music room in one launch.
    data=$out/data-$tag-places
    data_folder "$data" $code
    {
      printf 'scene Title 30\nelement Title_Start 10\nwait 2.5\n'
      settings_shot "$out/$tag-title.png" ButtonClose
      printf 'tap Title_Start\nscene WorldMap 30\n'
      settings_shot "$out/$tag-map.png" ButtonClose
      printf 'element MusicRoomBtn 20\ntap MusicRoomBtn\nelement Ok 10\ntap Ok\nscene GameMusic 20\n'
      settings_shot "$out/$tag-music-room.png" ButtonMusicClose
      printf 'quit\n'
    } > "$out/$tag-places.script"
    launch "$data" "$out/$tag-places.script" --window "$size" --seed 7
    # A battle and a camp of the first climb.
    climb_settings_shot battle GameMain --round 1
    climb_settings_shot camp GameCamp --scene GameCamp
  done
  # After a summit: each climber's staff roll (a round with the hazards along, then the credits'
  # staff) and the all-clear screen, at the window size players start with.
  for climber in A B; do
    data=$out/data-$lang-roll-$climber
    data_folder "$data" $code
    printf 'scene GameStaffRoll 30\nwait 13\nscreenshot %s\nwait 25.5\nscreenshot %s\nquit\n' \
      "$out/$lang-staff-roll-$climber-walk.png" "$out/$lang-staff-roll-$climber-staff.png" > "$out/$lang-roll-$climber.script"
    launch "$data" "$out/$lang-roll-$climber.script" --window 1280x720 --climb ${climber}10 --scene GameStaffRoll
    data=$out/data-$lang-allclear-$climber
    data_folder "$data" $code
    printf 'scene AllCleared 30\nwait 2.5\nscreenshot %s\nquit\n' "$out/$lang-all-clear-$climber.png" \
      > "$out/$lang-allclear-$climber.script"
    launch "$data" "$out/$lang-allclear-$climber.script" --window 1280x720 --climb ${climber}14 --scene AllCleared
  done
done

# The round trip a player makes: on the title (window from the settings, no --window) switch to
# Japanese and back, set the volume to half, turn full screen off and pick the second window
# size, close; a relaunch shows the settings as left. Then give up a climb from the battle's
# settings, and run the main summit's ending on to the grand ending and the star mountain's to the
# all-clear screen.
missing=0
data=$out/data-roundtrip
data_folder "$data" 1 true
cat > "$out/roundtrip.script" <<SCRIPT
scene Title 30
element Title_Start 10
wait 2.5
element UIConfigButton 30
wait 0.6
tap UIConfigButton
element ButtonClose 10
wait 0.6
tap Config_LanguagePrev
wait 0.3
screenshot $out/roundtrip-1-japanese.png
tap Config_LanguageNext
wait 0.3
tap Config_Volume
tap Config_FullScreen
tap Config_ResolutionPrev
tap Config_ResolutionPrev
tap Config_ResolutionPrev
wait 0.5
screenshot $out/roundtrip-2-english-changed.png
tap ButtonClose
wait 1
quit
SCRIPT
launch "$data" "$out/roundtrip.script"
cat > "$out/relaunch.script" <<SCRIPT
scene Title 30
element Title_Start 10
wait 2.5
element UIConfigButton 30
wait 0.6
tap UIConfigButton
element ButtonClose 10
wait 0.6
screenshot $out/roundtrip-3-relaunch.png
quit
SCRIPT
launch "$data" "$out/relaunch.script"
"$save_tool" dump "$data/save.bytes" > "$out/roundtrip-save.json"
python3 - "$out/roundtrip-save.json" <<'PY' || missing=1
import json, sys
c = json.load(open(sys.argv[1]))["config_setting"]
want = {"Language": 1, "IsFullScreen": False, "ResolutionIndex": 1}
bad = {k: c.get(k) for k, v in want.items() if c.get(k) != v}
if bad or abs(c.get("MasterVolume", 0) - 0.5) > 0.05:
    sys.exit("settings not as left: %s" % c)
PY

data=$out/data-giveup
data_folder "$data" 1
cat > "$out/giveup.script" <<SCRIPT
scene GameMain 30
element UIConfigButton 30
wait 0.6
tap UIConfigButton
element ButtonGiveup 10
tap ButtonGiveup
element Ok 10
wait 0.4
screenshot $out/giveup-1-question.png
tap Ok
wait 5
screenshot $out/giveup-2-scored.png
bot greedy 0.5
scene WorldMap 60
bot off
wait 2
screenshot $out/giveup-3-world-map.png
quit
SCRIPT
launch "$data" "$out/giveup.script" --window 1280x720 --seed 7 --climb A01 --round 1

for end in "A10 Ending10 GameStaffRoll GrandEnding" "A14 Ending14 AllCleared WorldMap"; do
  set -- $end
  data=$out/data-end-$1
  # Neither summit's flag yet: the star mountain's ending leads to the all-clear screen.
  data_folder "$data" 1 false "1, 4"
  # The bot goes on from the climb's result; Escape skips the staff roll, a press the all-clear.
  printf 'scene %s 30\nwait 4\nscreenshot %s\nbot greedy 0.5\nscene %s 120\nbot off\nwait 3\nscreenshot %s\nkey Escape\nhold 960 540 0.3\nscene %s 90\nwait 2.5\nscreenshot %s\nquit\n' \
    "$2" "$out/end-$1-1-ending.png" "$3" "$out/end-$1-2-$3.png" "$4" "$out/end-$1-3-$4.png" > "$out/end-$1.script"
  frames=40000 launch "$data" "$out/end-$1.script" --window 1280x720 --seed 7 --climb "$1" --scene "$2"
done

for lang in en jp; do
  for size in 1280x720 1920x1080; do
    for place in title map music-room battle camp; do
      [ -s "$out/$lang-$size-$place.png" ] || { echo "missing $out/$lang-$size-$place.png" >&2; missing=1; }
    done
  done
  for c in A B; do
    for f in staff-roll-$c-walk staff-roll-$c-staff all-clear-$c; do
      [ -s "$out/$lang-$f.png" ] || { echo "missing $out/$lang-$f.png" >&2; missing=1; }
    done
  done
done
for f in roundtrip-1-japanese roundtrip-2-english-changed roundtrip-3-relaunch giveup-1-question giveup-2-scored giveup-3-world-map \
  end-A10-1-ending end-A10-2-GameStaffRoll end-A10-3-GrandEnding end-A14-1-ending end-A14-2-AllCleared \
  end-A14-3-WorldMap; do
  [ -s "$out/$f.png" ] || { echo "missing $out/$f.png" >&2; missing=1; }
done
rm -rf "$out"/data-*
[ "$missing" = 0 ] || exit 1
echo "screenshots in $out"
