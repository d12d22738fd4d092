#!/usr/bin/env bash
# What the battle journal costs and gives, with the release build:
#   journal cost: the busiest stage (5-9, autoplayed to its win) headless on one core, journaled
#     and not (a data folder whose "journals" is a file cannot hold journals), median of 21 runs
#     each, taken in turns;
#   journal size per minute of play on that stage;
#   resume time: a battle cut off near its end, caught up by the next start;
#   kills: the battle killed (SIGKILL) at random moments 100 times, each resumed and checked
#     against its replay and for a win paid twice (the suite runs a handful).
# Usage: bench/journal.sh [build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
exe=$build/app/lanewatch
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
battle=(--headless --land 5 --stage 9 --veteran --autoplay --seed 1)

wall() { tail -1 "$1" | python3 -c 'import json, sys; print(json.load(sys.stdin)["wallTime"])'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

on=() off=()
for i in $(seq 1 21); do
  mkdir -p "$out/on$i" "$out/off$i" && touch "$out/off$i/journals"
  taskset -c 0 "$exe" "${battle[@]}" --data-dir "$out/on$i" --events "$out/on$i.jsonl" 2>/dev/null
  taskset -c 0 "$exe" "${battle[@]}" --data-dir "$out/off$i" --events "$out/off$i.jsonl" 2>/dev/null
  on+=("$(wall "$out/on$i.jsonl")") off+=("$(wall "$out/off$i.jsonl")")
done
m_on=$(printf '%s\n' "${on[@]}" | median) m_off=$(printf '%s\n' "${off[@]}" | median)
game=$(tail -1 "$out/on1.jsonl" | python3 -c 'import json, sys; print(json.load(sys.stdin)["gameTime"])')
python3 -c 'import sys; on, off = map(float, sys.argv[1:3]); print("journal cost: %.3f s journaled, %.3f s not: %+.1f %%" % (on, off, 100 * (on / off - 1)))' "$m_on" "$m_off"
size=$(stat -c %s "$out"/on1/journals/*.journal)
python3 -c 'import sys; b, g = int(sys.argv[1]), float(sys.argv[2]); print("journal size: %d bytes for %.1f game s: %.1f KB per minute" % (b, g, b / 1024 / (g / 60)))' "$size" "$game"

# Resume: the longest battle the shipped scripts play, stage 3-1 (won at 110 s), cut off ten
# seconds before its end and caught up by the next start; the time per frame gives a 3-minute
# (10800-frame) battle's.
mkdir "$out/cut"
"$exe" --headless --land 3 --stage 1 --heroes 0,1,9,10,11,6 --seed 1 --script tests/scripts/land3.txt \
  --data-dir "$out/cut" --max-time 100 --events "$out/cut.jsonl" 2>/dev/null
"$exe" --headless --resume --data-dir "$out/cut" --max-time 100.02 --events "$out/resume.jsonl" 2>/dev/null
python3 - "$out/resume.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
resumed = next(l for l in lines if l["event"] == "resumed")
wall = lines[-1]["wallTime"]
print("resume: caught up to frame %d (%.1f game s) in %.3f wall s: %.3f s for a 3-minute battle"
      % (resumed["frame"], resumed["t"], wall, wall / resumed["frame"] * 10800))
PY

LANEWATCH_KILLS=100 LANEWATCH_BINARY_DIR=$build LANEWATCH_SOURCE_DIR=$PWD SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$build/tests/lw_tools_tests" --gtest_filter='ResumeTest.AProcessKilledAtAnyMoment*' |
  grep -E "kills:|OK|FAILED|Failure" | head -5
