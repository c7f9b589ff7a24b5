#!/usr/bin/env bash
# A soak of the real editor: started on an X server of its own and used at random (keys, clicks,
# menus, palettes, dialogs closed by Escape) for a while, then closed. It fails when the editor
# crashes or ends, when its window does not answer within two seconds, when a sanitizer reports
# anything (the leak check at the end included), or when its recovery file does not read back as
# a formula. Meant for a build with the sanitizers (scripts/sanitize.sh makes one); the seed is
# printed, and the same seed gives the same steps. SOAK_VERBOSE=1 shows every step as it is taken
# and what the editor writes to standard error.
# Usage: scripts/soak.sh BUILD_DIR [SECONDS [SEED]]   (SECONDS: 180 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:?usage: scripts/soak.sh BUILD_DIR [SECONDS [SEED]]}" && pwd)
seconds=${2:-180}
seed=${3:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
program=$build/src/app/formulant
cli=$build/src/cli/formulant-cli
for made in "$program" "$cli"; do
  [[ -x $made ]] || { echo "soak: $made is not built" >&2; exit 2; }
done
echo "soak: seed $seed, $seconds s of $program (again: scripts/soak.sh $1 $seconds $seed)"

# The sanitizers as scripts/sanitize.sh sets them; an abort (a hang is stopped by one, and so is
# a failed check of Qt's) prints its stack too.
export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1:allocator_may_return_null=1:detect_stack_use_after_return=1:check_initialization_order=1:handle_abort=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
# Deep formulas need the larger stack of the sanitizers' frames.
ulimit -s 65536 || echo "soak: the stack stays at $(ulimit -s) KB; deep formulas may overflow it" >&2

xvfb-run -a -s "-screen 0 1280x900x24 -noreset" \
  tests/app/soak_run.sh "$program" "$cli" "$seconds" "$seed"
