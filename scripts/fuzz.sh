#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang and runs each one twice: over its whole seed
# corpus (fuzz/corpus/<target>/, the samples, real files of each kind and every input that once
# failed), which must pass as it stands, then fuzzing for a bounded time. Inputs the fuzzers find
# go to a temporary folder, never into the committed corpus. A crash, a hang (an input taking
# more than 10 s), more than 2 GB of memory, a leak or any sanitizer report fails the run; the
# input is printed as a hex dump and kept under BUILD_DIR/fuzz-failures, to be added to the
# corpus once mended.
#   scripts/fuzz.sh [SECONDS [TARGET...]]
# SECONDS is the fuzzing time per target (default 45; 0 runs the corpus only). Two targets run at
# once (FUZZ_JOBS, default the number of cores, at most 2). FUZZ_BUILD_DIR names the build folder
# (default build-fuzz). With the default time on two cores the runs take about 3 minutes (7
# targets, two at a time); the build adds 2 to 4 minutes from nothing, less than one from a warm
# ccache: the lane stays under 8 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
# Read whole before anything runs: an edit of this file while it runs changes nothing.
{

seconds=${1:-45}
shift || true
build=${FUZZ_BUILD_DIR:-build-fuzz}
all_targets=(fuzz_markup_reader fuzz_latex_import fuzz_mathml_import fuzz_picture_trailer
  fuzz_library_file fuzz_tips_file fuzz_language_file)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all_targets[@]}"); fi
jobs=${FUZZ_JOBS:-$(nproc)}
if [ "$jobs" -gt 2 ] && [ -z "${FUZZ_JOBS:-}" ]; then jobs=2; fi

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Optimised, with the debugging information that names the lines of a report.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DFORMULANT_FUZZ=ON -DFORMULANT_TESTS=OFF -DFORMULANT_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${targets[@]}"

work=$(mktemp -d)
# Ended early (Ctrl-C), the script ends the fuzzers it started.
cleanup() {
  local job
  for job in $(jobs -p); do
    pkill -P "$job" 2>/dev/null || true
    kill "$job" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures="$build/fuzz-failures"
# A report of UndefinedBehaviorSanitizer ends the run as one of AddressSanitizer does.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export QT_QPA_PLATFORM=offscreen
limits=(-timeout=10 -rss_limit_mb=2048)

# Runs one target; its output goes to $work/<target>.log, the inputs it finds and the one that
# failed to $work/<target>/.
run_target() {
  local target=$1 bin="$build/fuzz/$1" corpus="fuzz/corpus/$1"
  local log="$work/$target.log" out="$work/$target"
  mkdir -p "$out/new"
  local seeds=("$corpus"/*)
  echo "== $target: the corpus (${#seeds[@]} inputs)" >"$log"
  if ! "$bin" "${limits[@]}" "${seeds[@]}" >>"$log" 2>&1; then
    echo "FAILED on the corpus" >>"$log"
    return 1
  fi
  if [ "$seconds" -gt 0 ]; then
    echo "== $target: fuzzing for $seconds s" >>"$log"
    if ! "$bin" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$out/" "$out/new" "$corpus" >>"$log" 2>&1; then
      echo "FAILED while fuzzing" >>"$log"
      return 1
    fi
  fi
  # A sanitizer that reported and let the run go on fails it all the same.
  if grep -qE 'runtime error:|ERROR: [A-Za-z]*Sanitizer' "$log"; then
    echo "FAILED: a sanitizer report" >>"$log"
    return 1
  fi
}

# Prints what failed: the end of the log, and every input that made it fail.
report() {
  local target=$1 log="$work/$1.log"
  echo "fuzz: $target FAILED; the end of its output:" >&2
  tail -n 60 "$log" >&2
  # On the corpus, the input is the last one the run named.
  local seed
  seed=$(grep -oE '^Running: .*' "$log" | tail -n 1 | cut -c 10- || true)
  local inputs=()
  if grep -q 'FAILED on the corpus' "$log" && [ -n "$seed" ]; then inputs+=("$seed"); fi
  for found in "$work/$target"/crash-* "$work/$target"/timeout-* "$work/$target"/oom-* \
    "$work/$target"/leak-* "$work/$target"/slow-unit-*; do
    [ -e "$found" ] || continue
    mkdir -p "$failures/$target"
    cp "$found" "$failures/$target/"
    inputs+=("$failures/$target/$(basename "$found")")
  done
  for input in "${inputs[@]}"; do
    case $input in
      fuzz/corpus/*) echo "fuzz: the input of the corpus that failed, $input ($(stat -c %s "$input") bytes):" >&2 ;;
      *) echo "fuzz: the input that failed, $input ($(stat -c %s "$input") bytes; add it to fuzz/corpus/$target/ with the mend):" >&2 ;;
    esac
    xxd "$input" | head -n 256 >&2
  done
}

main() {
  local start=$SECONDS failed=() target stats
  for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    (if run_target "$target"; then echo 0; else echo 1; fi) >"$work/$target.status" &
  done
  wait
  for target in "${targets[@]}"; do
    if [ "$(cat "$work/$target.status")" = 0 ]; then
      stats=$(grep -E '^stat::number_of_executed_units' "$work/$target.log" | awk '{print $2}' || true)
      echo "fuzz: $target passed (${stats:-0} runs)"
    else
      failed+=("$target")
      report "$target"
    fi
  done
  echo "fuzz: ${#targets[@]} targets in $((SECONDS - start)) s"
  if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: FAILED: ${failed[*]}" >&2
    exit 1
  fi
}

main
exit
}
