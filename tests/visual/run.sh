#!/usr/bin/env bash
# Renders the demo scene to PNG and checks it. Builds nothing: pass the built demo.
#   tests/visual/run.sh BUILD/tests/visual/kc_visual_demo [OUT.png]
# Uses xvfb-run when present, else SDL's offscreen driver (EGL, no X server);
# KC_VISUAL_DRIVER=xvfb|offscreen forces one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
demo="${1:?usage: run.sh PATH/TO/kc_visual_demo [OUT.png]}"
out="${2:-$(mktemp -d)/demo.png}"
driver="${KC_VISUAL_DRIVER:-}"
if [ -z "$driver" ]; then
  if command -v xvfb-run >/dev/null && command -v xauth >/dev/null; then driver=xvfb; else driver=offscreen; fi
fi
# Software GL gives the same picture on every run, which the golden comparison needs.
export LIBGL_ALWAYS_SOFTWARE=1
case "$driver" in
  xvfb) xvfb-run -a -s "-screen 0 800x1200x24" env SDL_VIDEODRIVER=x11 "$demo" --screenshot "$out" --after 0.5 ;;
  offscreen) SDL_VIDEODRIVER=offscreen "$demo" --screenshot "$out" --after 0.5 ;;
  *) echo "unknown KC_VISUAL_DRIVER $driver" >&2; exit 2 ;;
esac
echo "visual: $driver screenshot at $out"
golden="$here/golden/demo_${driver}.png"
if [ -f "$golden" ]; then
  python3 "$here/check_png.py" "$out" "$golden"
else
  python3 "$here/check_png.py" "$out"
fi
