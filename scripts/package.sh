#!/usr/bin/env bash
# Builds the Debian package formulant_<version>_amd64.deb from a build folder and checks it with
# lintian. The folder is the one ./test.sh builds: what is out of date is built first, and on a
# clean clone it is set up and built as ./test.sh does.
#   scripts/package.sh [BUILD_DIR [OUT_DIR]]     (defaults: build, and the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  scripts/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build"
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/formulant_*.deb
# cpack stages the install rules under the output folder; its staging is removed afterwards.
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  exit 1
}
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/formulant_*.deb)
echo "package.sh: $deb ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb --field "$deb" Depends Recommends Suggests
# Errors fail the build; warnings and notes are shown.
lintian --fail-on error --display-info "$deb"
