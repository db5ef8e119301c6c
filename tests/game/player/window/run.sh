#!/bin/bash
# The player in a real window under Xvfb: a finger (the mouse, driven through XTest) pushes the
# on-screen move pad up and holds it; two screenshots of "Scene" show the touch pad and the
# player before and while walking. Pictures go to OUT (default /tmp/vexa-window-run).
#
#   tests/game/player/window/run.sh [build/debug/app/vexa] [OUT]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
vexa="${1:-$here/../../../../build/debug/app/vexa}"
out="${2:-/tmp/vexa-window-run}"
mkdir -p "$out"

display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$display"

# Standing at the spawn.
"$vexa" --scene Scene --size 1280x720 --seconds 2.5 --screenshot "$out/before.png" --at 2 \
    >/dev/null 2>&1

# The pad's centre is at (198, 177) from the bottom left of a 1280 x 720 window, (198, 543)
# from the top left. The finger lands there 1.5 s after the start and pushes the stick a third
# of the way up and a little right: a slow walk (under 2 units a second) towards the door. The
# picture is taken while the finger still holds.
"$here/drag.py" 1.5 198 543 208 513 3 &
finger=$!
"$vexa" --scene Scene --size 1280x720 --seconds 4.5 --screenshot "$out/walking.png" --at 3.5 \
    >/dev/null 2>&1
wait "$finger"
echo "$out/before.png $out/walking.png"
