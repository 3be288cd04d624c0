#!/usr/bin/env bash
# A run played as 4 shards and merged prints what the run prints in one piece, byte for byte
# (text and JSON, a shard spread over jobs too), and merge refuses files that are not one whole run.
#
#   shard_merge.sh SIM ASSET
set -euo pipefail
sim="$1" asset="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for form in text json; do
  args=(--data "$asset" --mountain all --climber friend --bot random --climbs 2 --seed 7)
  [[ "$form" == json ]] && args+=(--json)
  "$sim" "${args[@]}" >"$dir/whole.$form" 2>/dev/null
  for k in 1 2 3 4; do
    jobs=1
    [[ "$k" == 2 ]] && jobs=2
    "$sim" "${args[@]}" --shard "$k/4" --jobs "$jobs" >"$dir/$k.$form" 2>/dev/null
  done
  # Any order of the files.
  "$sim" merge "$dir/3.$form" "$dir/1.$form" "$dir/4.$form" "$dir/2.$form" >"$dir/merged.$form" 2>/dev/null
  cmp "$dir/whole.$form" "$dir/merged.$form" || fail "4 shards merged ($form) differ from one run"
done
echo "4 shards merged equal one run (text and JSON)"

# merge FILE... must fail with status 2 and say why.
refused() {
  local want="$1"
  shift
  local status=0
  "$sim" merge "$@" >"$dir/out" 2>"$dir/err" || status=$?
  [[ "$status" == 2 ]] || fail "merge $* gave status $status, not 2"
  [[ ! -s "$dir/out" ]] || fail "merge $* printed a result"
  grep -q -- "$want" "$dir/err" || fail "merge $* said \"$(cat "$dir/err")\", not \"$want\""
}
refused "shard 4/4 is missing" "$dir/1.json" "$dir/2.json" "$dir/3.json"
refused "are both shard 2/4" "$dir/1.json" "$dir/2.json" "$dir/2.json" "$dir/3.json" "$dir/4.json"
refused "another run" "$dir/1.json" "$dir/2.text" "$dir/3.json" "$dir/4.json"
head -n 10 "$dir/3.json" >"$dir/cut.json"
refused "cut off" "$dir/1.json" "$dir/2.json" "$dir/cut.json" "$dir/4.json"
refused "not a shard file" "$dir/whole.json"
refused "cannot be read" "$dir/no-such-file"
"$sim" --data "$asset" --mountain all --climber friend --bot random --climbs 2 --seed 8 --json --shard 4/4 \
  >"$dir/other-seed.json" 2>/dev/null
refused "another run" "$dir/1.json" "$dir/2.json" "$dir/3.json" "$dir/other-seed.json"
echo "merge refuses what is not one whole run"
