#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Formulant (with FILE, if given).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build

exec build/src/app/formulant "$@"
