#!/usr/bin/env bash
# Draws the icon's PNG sizes from formulant.svg into NxN/formulant.png beside this script.
# Run it again after changing the SVG, and commit the pictures with it (needs rsvg-convert,
# from the package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" formulant.svg --output "${size}x${size}/formulant.png"
done
