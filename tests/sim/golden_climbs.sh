#!/usr/bin/env bash
# The simulator's output for a fixed set of climbs (every mountain of both climbers, both bots,
# three challenge levels), compared byte for byte with the record in golden/climbs.txt.
# The climbs run on the frozen tables in golden/master, so balance edits to assets/master leave
# the record alone; only a change of the rules (or of the frozen tables) moves it.
#
#   golden_climbs.sh SIM ASSET RECORD           compare
#   golden_climbs.sh SIM ASSET RECORD --update  write the record anew (an intended rule change)
set -euo pipefail
sim="$1" asset="$2" record="$3" mode="${4:-compare}"

play() {
  echo "# the simulator's JSON lines on the frozen tables; made by tests/sim/golden_climbs.sh --update"
  for climber in player friend; do
    for bot in greedy random; do
      for challenge in 0 4 10; do
        local args=(--mountain all --climber "$climber" --bot "$bot" --challenge "$challenge" --climbs 3 --seed 11 --json)
        echo "# ${args[*]}"
        "$sim" --data "$asset" "${args[@]}" 2>/dev/null
      done
    done
  done
  # The same climbs spread over child processes come out the same.
  echo "# --mountain A05 --climbs 6 --seed 3 --json --jobs 3"
  "$sim" --data "$asset" --mountain A05 --climbs 6 --seed 3 --json --jobs 3 2>/dev/null
}

out="$(play)"
if [[ "$mode" == "--update" ]]; then
  printf '%s\n' "$out" >"$record"
  echo "wrote $(grep -vc '^#' "$record") lines to $record"
  exit 0
fi
if ! diff -u "$record" <(printf '%s\n' "$out") >&2; then
  echo "The simulator's climbs differ from the record above (- recorded, + now)." >&2
  echo "If the rules changed on purpose, run: bash tests/sim/golden_climbs.sh $sim $asset $record --update" >&2
  echo "and commit the new record on its own, saying why the climbs changed." >&2
  exit 1
fi
echo "$(grep -vc '^#' "$record") recorded lines unchanged"
