#!/usr/bin/env bash
# Runs the game's picture script (game_shots.script) on the test course in the scripted window twice under
# SDL's offscreen driver with software GL: each run must write the same four pictures, and
# the mid-flight one (no UI over it, so menu changes leave it alone) must match the golden
# one. Skips (77) where no window can open.
#   tests/visual/game_window.sh BUILD/app/knifecourse [GOLDEN.png]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="${1:?usage: game_window.sh PATH/TO/knifecourse [GOLDEN.png]}"
golden="${2:-$here/golden/game_flight_offscreen.png}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Four rasteriser threads at most: the picture is the same, the shared machine less loaded.
export LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=4
for run in a b; do
  mkdir -p "$work/$run"
  sed "s#OUT#$work/$run#g" "$here/game_shots.script" > "$work/$run.script"
  status=0
  "$game" --window --course test --seed 3 --clock 2026-12-23T10:00:00 --data-dir "$work/data-$run" \
    --script "$work/$run.script" > "$work/$run.out" 2> "$work/$run.err" || status=$?
  if [ "$status" -ne 0 ]; then
    if grep -q "no display\|KC_WINDOW=OFF\|could not\|Could not" "$work/$run.err"; then
      echo "game window: no window here, skipped"; exit 77
    fi
    echo "game window: run $run failed ($status)"; tail -5 "$work/$run.err"; exit 1
  fi
done
for shot in menu flight cut end; do
  cmp -s "$work/a/$shot.png" "$work/b/$shot.png" || { echo "FAIL $shot.png differs between two runs"; exit 1; }
  echo "ok   $shot.png is the same picture twice"
done
if [ -n "${KC_SAVE_SHOTS:-}" ]; then cp "$work"/a/*.png "$KC_SAVE_SHOTS"/; fi
python3 "$here/compare_png.py" "$work/a/flight.png" "$golden"
