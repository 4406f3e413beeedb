#!/usr/bin/env bash
# Renders the program's icon (data/icons/pelorin-swissdraw.svg) to the PNG sizes the desktop menus
# use. The PNGs are kept in the repository, so a build needs no SVG renderer; run this after a
# change of the drawing. Needs rsvg-convert (librsvg2-bin, see install-deps.sh).
set -euo pipefail
icons=$(cd "$(dirname "$0")/../data/icons" && pwd)
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/pelorin-swissdraw.svg" -o "$icons/pelorin-swissdraw-$size.png"
done
