#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of their own (default build-asan) and runs the whole test suite there, headless. Any
# report stops the program that made it, so its test fails and prints where.
# Usage: scripts/sanitize.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# -O1 with line tables: the stacks name file and line, and the build and the suite stay quick.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" -DFORMULANT_BENCH=OFF
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
# allocator_may_return_null: a request larger than the machine has fails as it does without the
# sanitizer (a picture too large to make gets a null image and a message), instead of aborting.
export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1:allocator_may_return_null=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Leaks inside the libraries we use are listed there by name; every other leak fails its test.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
# The sanitizers' frames are several times larger: the deepest formulas the reader accepts need
# more than the usual 8 MB of stack.
ulimit -s 65536 || echo "sanitize.sh: the stack stays at $(ulimit -s) KB; deep formulas may overflow it" >&2
# A test that hangs fails instead of holding up the run.
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)"
