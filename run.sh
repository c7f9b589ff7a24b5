#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Formulant.
# The editor window is not built yet: until it is, this shows the command-line converter,
# which already reads and writes formulas, and converts an example.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build

cli=build/src/cli/formulant-cli
if [ $# -gt 0 ]; then
  exec "$cli" convert "$1"
fi
"$cli" --help
echo
echo '$ echo '"'"'\frac{a}{b}+x^2'"'"' | formulant-cli convert'
echo '\frac{a}{b}+x^2' | "$cli" convert
echo
