#!/usr/bin/env bash
# Climbs in a real window (under Xvfb when there is no display), photographed at the moments a
# player would judge: the first battle with its tutorial, a card picked with its help, the card
# reward, the deal, a branch, the camp with a purchase and the rest, the summit and the result;
# every page of the first battle's tutorials, at 1920x1080 and 1280x720.
# A bot plays between the pictures (the script's `bot` step), so the climb is the real game.
#
#   window_climb_tour.sh GAME OUT [short|full] [en|jp|both] [first|first720|deal|map|companion|all]
#
# `short` (the test) takes the first battle's pictures, the deal, the companion's climb and the
# world map (`first720`: the first battle's tutorial pages in a 1280x720 window); `full` climbs
# on to the camp, the branch and the summit (several minutes under a software renderer). The world
# map is photographed from saves made with `alpenglow-save pack` (beside GAME): a second launch
# after the first climb, at 1920x1080 and 1280x720, and the companion's mountains once she has
# joined. `companion` climbs as the companion from decks of its own: a sealed card, her machines
# on the stage (one flying), the search list and the guard's hop and exit.
set -euo pipefail
x_runner="$(cd "$(dirname "$0")/." && pwd)/run_under_x.sh"
game=$1
out=$2
mode=${3:-short}
langs=${4:-both}
parts=${5:-all}
rm -rf "$out"
mkdir -p "$out"

play() {  # play NAME SCRIPT ARGS...  (WINDOW=WxH, SAVE=JSON for a save to start from)
  local name=$1 script=$2
  shift 2
  local data="$out/$name-data"
  mkdir -p "$data"
  if [ -n "${SAVE:-}" ]; then
    printf '%s\n' "$SAVE" > "$data/save.json"
    "$(dirname "$game")/alpenglow-save" pack "$data/save.json" -o "$data/save.bytes"
  fi
  printf '%s\n' "$script" > "$out/$name.script"
  local cmd=("$game" --fast --draw-every "${DRAW_EVERY:-8}" --seed 3 --data-dir "$data" --window "${WINDOW:-1920x1080}" --script "$out/$name.script"
             --frames 400000 "$@")
  if [ -n "${DISPLAY:-}" ]; then
    "${cmd[@]}"
  else
    bash "$x_runner" 1920x1080 "${cmd[@]}"
  fi
}

# Script lines that photograph N tutorial pages, each once it is typed out (only then is
# "TutorialNext" on screen), then turn it with a tap on its balloon: NAME-1.png .. NAME-N.png.
# A picture is taken at the end of a later frame, so the tap waits for it.
tutorial_pages() {  # tutorial_pages NAME N
  local i
  for i in $(seq 1 "$2"); do
    printf 'element TutorialNext 60\nwait 0.3\nscreenshot %s-%s.png\nwait 0.3\ntap TutorialNext\nwait 0.8\n' "$1" "$i"
  done
}

# The first launch up to the first battle (the language, the music notice, the title).
first_launch() {  # first_launch BUTTON
  printf '%s\n' "scene LanguageSelect
element $1
wait 0.5
tap $1
element Ok
wait 1
tap Ok
scene LoadSound 20
element Ok 20
tap Ok
element SoundLoad_Next 120
tap SoundLoad_Next
scene Title 20
element Title_Start 10
wait 2.5
tap Title_Start
scene GameMain 20"
}

# The first battle's two tutorials in a 1280x720 window: every page must point at what it talks
# about and leave the first hand card readable at this size too.
first_tutorials_720() {
  local l=$1 button=$2
  local s="$(first_launch "$button")
$(tutorial_pages "$out/$l-tutorial-0-1280x720" 6)
element HandCard0 30
wait 1
tap HandCard0
wait 0.5
tap HandCard0
$(tutorial_pages "$out/$l-tutorial-1-1280x720" 6)
quit"
  WINDOW=1280x720 play "$l-first-1280x720" "$s"
}

# The first launch of the game: language, title, the first battle of the first mountain, with
# every page of its first two tutorials (and, in full, the two of the second round).
first_climb() {
  local l=$1 button=$2
  local s="$(first_launch "$button")
wait 4
screenshot $out/$l-01-first-battle-tutorial.png
$(tutorial_pages "$out/$l-tutorial-0" 6)
element HandCard0 30
wait 1
tap HandCard0
wait 0.5
tap HandCard0
$(tutorial_pages "$out/$l-tutorial-1" 6)
bot greedy 0.3
element WinButton 600
bot off
wait 1.5
screenshot $out/$l-02-card-reward.png
tap WinCard0
wait 0.8
screenshot $out/$l-03-card-reward-help.png
tap WinCard0
bot pages 0.3
element HandCard0 60
wait 6
bot off
tap HandCard0
wait 0.8
screenshot $out/$l-04-card-picked-help.png
bot greedy 0.6
wait 1.2
screenshot $out/$l-05-action.png
wait 0.6
screenshot $out/$l-06-action.png"
  if [ "$mode" = full ]; then
    s="$s
scene GameCamp 1200
bot off
element CampGear0 30
wait 2
screenshot $out/$l-07-camp.png
tap CampGear0
wait 0.8
screenshot $out/$l-08-camp-gear-help.png
tap CampGear0
wait 1
screenshot $out/$l-09-camp-bought.png
tap CampRest
wait 0.3
screenshot $out/$l-09b-camp-rest-armed.png
tap CampRest
wait 1.5
screenshot $out/$l-10-camp-rest.png
bot greedy 0.6
scene GameMain 60
wait 5
screenshot $out/$l-11-after-camp.png
scene Ending00 1800
wait 5
screenshot $out/$l-12-summit.png
bot off
element ResultNext 60
wait 3
screenshot $out/$l-13-result.png
tap ResultNext
element LevelUpOk 30
wait 4
screenshot $out/$l-14-level-up.png
tap LevelUpDeck
wait 1.5
screenshot $out/$l-14b-result-list.png
key Escape
wait 0.5
tap LevelUpOk
element UnlockOk 15
wait 1.5
screenshot $out/$l-15-unlock.png
bot greedy 0.6
scene WorldMap 120
quit"
  else
    s="$s
quit"
  fi
  # The full tour goes on with the next climb even when a picture could not be reached.
  if [ "$mode" = full ]; then play "$l-first" "$s" || echo "first climb ($l): a step was not reached" >&2
  else play "$l-first" "$s"; fi
}

# A later mountain: its deal, then (full) the branch of round 5 after the camp of round 3.
deal_climb() {
  local l=$1
  local s="scene GameDeal 20
element DealTalk 30
wait 1.5
screenshot $out/$l-20-deal-talk.png
bot greedy 0.4
element WinButton 60
bot off
wait 1
screenshot $out/$l-21-deal-offers.png
tap DealOffer0
wait 0.8
screenshot $out/$l-22-deal-offer-help.png
tap DealOffer0
wait 0.5
tap WinButton
wait 0.3
tap WinButton
scene GameMain 30
wait 4
screenshot $out/$l-23-battle.png"
  if [ "$mode" = full ]; then
    s="$s
bot greedy 0.3
element BranchHard 1800
bot off
wait 1.5
screenshot $out/$l-24-branch.png
tap BranchNormal
wait 0.8
screenshot $out/$l-25-branch-picked.png
tap BranchNormal
bot greedy 0.3
scene WorldMap 1800
quit"
  else
    s="$s
quit"
  fi
  if [ "$mode" = full ]; then play "$l-deal" "$s" --climb A04 --lang "$l" || echo "deal climb ($l): a step was not reached" >&2
  else play "$l-deal" "$s" --climb A04 --lang "$l"; fi
}

# A hand card played with two taps, by its kind ("HandCard:FWalk"): the slot it lands in depends
# on the shuffle.
play_card() {  # play_card CARD
  printf 'element HandCard:%s 20\ntap HandCard:%s\nwait 0.4\ntap HandCard:%s\n' "$1" "$1" "$1"
}

# The companion's climb from a deck of our choosing (`--deck`). First her machines: the charger
# sealed for want of battery, then a walker and a floater built, standing and flying behind her
# (in full, a slow bot climbs on with them). Then the search list of Check the Route (three of
# the five cards are Checks, so one is always in hand and the pick always leaves a Walk), the
# attack hop of the guard from the played card and the guard's exit when the strike breaks it.
companion_climb() {
  local l=$1 lang=1
  [ "$l" = jp ] && lang=0
  local save='{"LanguageSelected":true,"config_setting":{"Language":'$lang'},"PlayerType":1,"game_flags":[1,2,4],"mountain_cleared":["A00"],"group_opened":["0","10"]}'
  local s="scene GameMain 30
wait 3
screenshot $out/$l-40-companion-hand.png
$(play_card FWalker)
wait 1.5
$(play_card FFloater)
move 1700 300
wait 4
screenshot $out/$l-41-companion-machines.png"
  if [ "$mode" = full ]; then
    s="$s
bot greedy 1.5"
    local i
    for i in 1 2 3 4; do s="$s
wait 4
screenshot $out/$l-41-companion-machines-$i.png"; done
  fi
  s="$s
quit"
  SAVE=$save play "$l-companion" "$s" --climb B02 --round 2 --lang "$l" --deck FFloater,FWalker,FCharger
  s="scene GameMain 30
wait 3
$(play_card FCheck)
element SearchNoPick 20
wait 1
screenshot $out/$l-42-search-list.png
tap SearchCard0
wait 0.4
tap SearchCard0
wait 1.5
$(play_card FWalk)
frames 6
screenshot $out/$l-43-attack-hop.png
wait 1
frames 16
screenshot $out/$l-44-guard-exit.png
quit"
  SAVE=$save play "$l-companion-search" "$s" --climb B02 --round 2 --lang "$l" --deck FCheck,FCheck,FCheck,FWalk,FWalk
}

# The world map on a second launch: A00 cleared, A01 last played (the figures stand there); its
# information window; then the companion's mountains after the switch.
map_tour() {
  local l=$1 size=$2 lang=1
  [ "$l" = jp ] && lang=0
  local base='"LanguageSelected":true,"config_setting":{"Language":'$lang'},"mountain_cleared":["A00"],"group_opened":["0"]'
  local start="scene Title 30
element Title_Start 20
wait 1.5
tap Title_Start"
  local s="$start
scene WorldMap 60
element A01UI 60
wait 1
screenshot $out/$l-30-map-$size.png
tap A01UI
element MountainDecide 20
wait 1.5
screenshot $out/$l-31-map-info-$size.png
quit"
  WINDOW=$size SAVE='{'"$base"',"game_flags":[1],"last_play_mountain_label":"A01","mountain_try_count":{"m_keys":["A00","A01"],"m_values":[1,1]}}' \
    play "$l-map-$size" "$s"
  [ "$size" = 1920x1080 ] || return 0
  s="$start
scene WorldMap 60
element ChangeFriendBtn 60
wait 1
tap ChangeFriendBtn
element B00UI 20
move 960 150
wait 2.5
screenshot $out/$l-32-map-companion.png
quit"
  SAVE='{'"${base%]}"',"10"],"game_flags":[1,2,4],"last_play_mountain_label":"A04"}' play "$l-map-companion" "$s"
}

for l in en jp; do
  [ "$langs" = both ] || [ "$langs" = "$l" ] || continue
  button=LangEn
  [ "$l" = jp ] && button=LangJp
  if [ "$parts" = all ] || [ "$parts" = first ]; then first_climb "$l" "$button"; fi
  if [ "$parts" = all ] || [ "$parts" = first720 ]; then first_tutorials_720 "$l" "$button"; fi
  if [ "$parts" = all ] || [ "$parts" = deal ]; then deal_climb "$l"; fi
  if [ "$parts" = all ] || [ "$parts" = companion ]; then companion_climb "$l"; fi
  if [ "$parts" = all ] || [ "$parts" = map ]; then
    map_tour "$l" 1920x1080
    map_tour "$l" 1280x720
  fi
done

missing=0
expected=""
first_pictures="01-first-battle-tutorial 02-card-reward 04-card-picked-help
  $(for i in 1 2 3 4 5 6; do echo "tutorial-0-$i tutorial-1-$i"; done)"
companion_pictures="40-companion-hand 41-companion-machines 42-search-list 43-attack-hop 44-guard-exit"
pictures_720="$(for i in 1 2 3 4 5 6; do echo "tutorial-0-1280x720-$i tutorial-1-1280x720-$i"; done)"
case "$parts" in
  first) expected="$first_pictures" ;;
  first720) expected="$pictures_720" ;;
  deal) expected="20-deal-talk 21-deal-offers 23-battle" ;;
  map) expected="" ;;
  companion) expected="$companion_pictures" ;;
  *) expected="$first_pictures $pictures_720 20-deal-talk 21-deal-offers 23-battle $companion_pictures" ;;
esac
if [ "$parts" = all ] || [ "$parts" = map ]; then
  expected="$expected 30-map-1920x1080 31-map-info-1920x1080 30-map-1280x720 31-map-info-1280x720 32-map-companion"
fi
for f in $expected; do
  for l in en jp; do
    [ "$langs" = both ] || [ "$langs" = "$l" ] || continue
    if [ ! -s "$out/$l-$f.png" ]; then
      echo "missing screenshot $out/$l-$f.png" >&2
      missing=1
    fi
  done
done
[ "$missing" = 0 ] || exit 1
echo "screenshots in $out"
