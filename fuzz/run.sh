#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while and sums up what happened.
#   fuzz/run.sh BUILD_DIR [SECONDS] [TARGET...]
# Each target starts from its committed seeds (fuzz/corpus/NAME/) plus what earlier runs in the
# same build folder found (BUILD_DIR/corpus/NAME/, where new inputs go, so the committed seeds
# stay as they are). A crash leaves its input in BUILD_DIR/artifacts/NAME/ and fails the run;
# add that input to fuzz/corpus/NAME/ once the fault is fixed, so the replay tests keep it.
# FUZZ_JOBS=N runs N targets at once (default 1).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS] [TARGET...]}"
seconds="${2:-60}"
shift $(( $# >= 2 ? 2 : 1 ))
build="$(cd "$build" && pwd)"
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(sed -n 's/^set(ALPENGLOW_FUZZ_TARGETS \(.*\))$/\1/p' "$here/targets.cmake" | tr ' ' '\n')
fi
jobs="${FUZZ_JOBS:-1}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:abort_on_error=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

run_one() {
  local t="$1" exe="$build/fuzz_$1"
  local work="$build/corpus/$t" art="$build/artifacts/$t" log="$build/logs/$t.log"
  mkdir -p "$work" "$art" "$build/logs"
  rm -f "$build/logs/$t.rc"
  local dict=()
  [ -f "$here/dict/$t.dict" ] && dict=("-dict=$here/dict/$t.dict")
  "$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$art/" "${dict[@]}" "$work" "$here/corpus/$t" >"$log" 2>&1
  echo $? >"$build/logs/$t.rc"
}

echo "fuzzing ${#targets[@]} targets for ${seconds} s each (logs in $build/logs/)"
running=0
for t in "${targets[@]}"; do
  if [ ! -x "$build/fuzz_$t" ]; then
    echo "error: $build/fuzz_$t is not built" >&2
    exit 2
  fi
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

passed=0
failed=0
printf '%-20s %12s %9s %8s %9s %6s  %s\n' target executions exec/s coverage corpus new result
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  rc="$(cat "$build/logs/$t.rc" 2>/dev/null || echo 99)"
  stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
  # The last status line: "#N  DONE  cov: C ft: F corp: U/SIZE ..."
  last="$(grep -E '^#[0-9]+' "$log" | tail -1)"
  cov="$(sed -n 's/.* cov: \([0-9]*\) .*/\1/p' <<<"$last")"
  corp="$(sed -n 's/.* corp: \([0-9]*\/[0-9]*[a-zA-Z]*\) .*/\1/p' <<<"$last")"
  if [ "$rc" = 0 ]; then
    result=ok
    passed=$((passed + 1))
  else
    result="FAILED (exit $rc)"
    failed=$((failed + 1))
  fi
  printf '%-20s %12s %9s %8s %9s %6s  %s\n' "$t" "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" \
    "$cov" "$corp" "$(stat new_units_added)" "$result"
done
echo "(corpus: inputs/bytes the fuzzer kept; new: inputs added in this run)"
for t in "${targets[@]}"; do
  [ "$(cat "$build/logs/$t.rc" 2>/dev/null)" = 0 ] && continue
  echo "---- $t: end of $build/logs/$t.log"
  tail -n 60 "$build/logs/$t.log"
  echo "---- inputs kept in $build/artifacts/$t/:"
  ls -l "$build/artifacts/$t/"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" = 0 ]
