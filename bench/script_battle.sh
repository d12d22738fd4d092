#!/usr/bin/env bash
# The busiest stage of land 5 (5-9, the most enemies) played by the autoplayer to its end (a win),
# with the progress of a player who won every stage before it once (--veteran), release build
# (scripts/release for the one with profile feedback, the figure to quote):
#   headless on one core: game seconds per wall second and peak memory;
#   in a window (under Xvfb when there is no display), with the software renderers and with the
#   default one: frame-time percentiles and peak memory.
# Usage: bench/script_battle.sh [build/release/app/lanewatch]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/release/app/lanewatch}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
battle=(--land 5 --stage 9 --veteran --autoplay --seed 1)

peak_mb() { awk '/Maximum resident set size/ { printf "%.1f", $6 / 1024 }' "$1"; }

mkdir "$out/headless"
taskset -c 0 /usr/bin/time -v -o "$out/headless.time" "$exe" --headless "${battle[@]}" \
  --data-dir "$out/headless" --events "$out/headless.jsonl" 2>/dev/null
tail -1 "$out/headless.jsonl" | python3 -c '
import json, sys
s = json.load(sys.stdin)
rate = s["gameTime"] / s["wallTime"]
print("headless: %s after %.1f game s in %.3f wall s = %.0f game s per wall s"
      % (s["result"], s["gameTime"], s["wallTime"], rate))'
echo "headless: peak memory $(peak_mb "$out/headless.time") MB"

# The window three ways: the engine's own CPU drawing (what a machine without a GPU gets), SDL's
# software renderer, and whatever renderer SDL picks (under Xvfb, OpenGL on Mesa's llvmpipe).
window() {
  local name=$1; shift
  mkdir "$out/$name"
  local run=(/usr/bin/time -v -o "$out/$name.time" "$exe" "$@" "${battle[@]}" --data-dir "$out/$name"
             --frame-stats "$out/$name.json")
  if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}"); fi
  SDL_AUDIODRIVER=dummy "${run[@]}" 2>/dev/null
  python3 -c '
import json, sys
f = json.load(open(sys.argv[1]))
w, i = f["workMs"], f["intervalMs"]
print("window, %s: %d frames; work per frame p50 %.2f p90 %.2f p99 %.2f max %.2f ms; %.2f %% within 16.7 ms"
      % (sys.argv[2], f["frames"], w["p50"], w["p90"], w["p99"], w["max"], 100 * f["workWithin16_7ms"]))
print("window, %s: frame interval p50 %.2f p99 %.2f ms" % (sys.argv[2], i["p50"], i["p99"]))' "$out/$name.json" "$name"
  echo "window, $name: peak memory $(peak_mb "$out/$name.time") MB"
}
window software --software
SDL_RENDER_DRIVER=software window sdl-software
window default
