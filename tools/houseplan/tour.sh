#!/bin/sh
# Renders the house from each of its tour viewpoints into a PNG, offscreen (no display needed).
# A viewpoint is a scene under assets/scenes/tour/: the house plus one camera named
# TourCam<View>, drawn above every other camera.
#
#   tools/houseplan/tour.sh [OUT_DIR] [VIEW...]     (default OUT_DIR: build/tour, every view)
#
# VEXA names the game binary (default build/debug/app/vexa).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
vexa=${VEXA:-$root/build/debug/app/vexa}
out=${1:-$root/build/tour}
[ $# -gt 0 ] && shift
if [ ! -x "$vexa" ]; then
    echo "tour: no game binary at $vexa (build first, or set VEXA)" >&2
    exit 2
fi
if [ $# -eq 0 ]; then
    set --
    for f in "$root"/assets/scenes/tour/*.json; do
        set -- "$@" "$(basename "$f" .json)"
    done
fi
mkdir -p "$out"
# The tour runs from an empty settings store: the player's own settings neither change the
# views nor get written.
empty=$(mktemp)
echo '{}' > "$empty"
trap 'rm -f "$empty"' EXIT
status=0
for view in "$@"; do
    if SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$vexa" --headless --assets "$root/assets" \
        --settings "$empty" --scene "tour/$view" --screenshot "$out/$view.png" --at 0.5 \
        > /dev/null; then
        echo "$out/$view.png"
    else
        echo "tour: $view failed" >&2
        status=1
    fi
done
exit $status
