#!/usr/bin/env bash
# The window front end's own launch (not the scripted window): the game starts while the
# window opens on a worker thread, the window joins, the loading screen gives way to the
# menu, and the screenshot is written.
#   tests/visual/window_launch.sh PATH/TO/knifecourse
set -euo pipefail
game="${1:?usage: window_launch.sh PATH/TO/knifecourse}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=offscreen KC_LAUNCH_MARKS=1
status=0
"$game" --data-dir "$work/data" --screenshot "$work/shot.png" --after 2 > "$work/out" 2> "$work/err" || status=$?
if [ "$status" -ne 0 ]; then
  if grep -q "no display\|KC_WINDOW=OFF\|Cannot create\|video init failed" "$work/err"; then
    echo "window launch: no window here, skipped"; exit 77
  fi
  echo "window launch: the game failed ($status)"; tail -5 "$work/err"; exit 1
fi
marks="$(grep -o '^launch-mark [a-z-]*' "$work/err" | cut -d' ' -f2 | tr '\n' ' ')"
[ "$marks" = "started window first-frame menu " ] || { echo "FAIL launch marks out of order: $marks"; exit 1; }
grep -q "^E ProcessLoading" "$work/err" || { echo "FAIL the loading screen never released the game scene"; exit 1; }
python3 - "$work/shot.png" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "the screenshot is not a PNG"
PY
echo "ok   started, window, first frame, menu; screenshot written"
