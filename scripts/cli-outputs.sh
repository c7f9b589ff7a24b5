#!/usr/bin/env bash
# Writes what formulant-cli makes of every sample in tests/data, in every format, into a folder,
# and prints a checksum per file. Two runs compared with `diff` show whether a change of the code
# changed any output: a change that only reshapes the code must leave every byte as it was.
#   scripts/cli-outputs.sh [BUILD_DIR] OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 2 ]; then build=$1; out=$2; else build=build; out=$1; fi
cli="$build/src/cli/formulant-cli"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
rm -rf "$out"
mkdir -p "$out"
formats=(markup layout mathml braille speech png bmp gif jpg wmf wmf16 svg pdf wav nivra)
for sample in tests/data/*.tex; do
  name=$(basename "$sample" .tex)
  for zoom in 100 300; do
    for format in "${formats[@]}"; do
      file="$out/$name.$zoom.$format"
      # Text formats go to standard output; the rest need a file. A failure is an output too.
      case $format in
        markup | layout | mathml | braille | speech)
          "$cli" convert --to "$format" --zoom "$zoom" "$sample" >"$file" 2>"$file.err" || echo "status $?" >>"$file.err" ;;
        *)
          "$cli" convert --to "$format" --zoom "$zoom" "$sample" "$file" 2>"$file.err" || echo "status $?" >>"$file.err" ;;
      esac
    done
  done
  "$cli" convert --to png --transparent "$sample" "$out/$name.transparent.png" 2>/dev/null
  "$cli" eval --var x=3 --var y=2 --places 5 "$sample" >"$out/$name.eval" 2>&1 || true
  tr -d '\r' <"$sample" | "$cli" import-latex >"$out/$name.import-latex" 2>&1 || true
  "$cli" convert --to mathml "$sample" | "$cli" import-mathml >"$out/$name.import-mathml" 2>&1 || true
done
# Errors of usage and of files, in the words the user reads.
"$cli" eval <<<'\MFRMfrac{\MFRMnplain{1}}{\MFRMnplain{0}}' >"$out/error.eval" 2>&1 || echo "status $?" >>"$out/error.eval"
"$cli" convert --to braille <<<'\MFRMnplain{abc}' >"$out/error.braille" 2>&1 || echo "status $?" >>"$out/error.braille"
# The PDF writer stamps the time of writing; everything else must match to the byte.
for f in "$out"/*.pdf; do sed -i -E 's/\(D:[0-9+Z'"'"'-]+\)/(D:)/g' "$f"; done
(cd "$out" && sha256sum -- * | sort -k2)
