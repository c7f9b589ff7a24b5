#!/usr/bin/env bash
# Builds the Debian package, installs it into this machine, checks the installed programs (the
# command line on a sample, the editor under Xvfb until its first paint with a formula opened as the
# file manager opens it, the manual pages, the completion) and removes the package again, also when
# a check fails. Run by CI after ./test.sh, on its build folder.
#   scripts/package-test.sh [BUILD_DIR]     (default: build)
set -euo pipefail
# The editor starts in the desktop's language; these checks read its Polish texts.
export LANGUAGE=pl
cd "$(dirname "$0")/.."
build=${1:-build}
started=$(date +%s)

# shellcheck source=scripts/as-root.sh
source scripts/as-root.sh "package-test: installing the package"
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300)

failures=0
fail() {
  echo "package-test: FAIL: $*" >&2
  failures=$((failures + 1))
}

# A package the machine has already is the user's: it is neither tested in place of the new one
# (the same version would not be installed again) nor removed.
if dpkg-query -W -f='${Status}' formulant 2>/dev/null | grep -q 'ok installed'; then
  echo "package-test: formulant is installed on this machine; remove it first (apt-get remove formulant)" >&2
  exit 1
fi

scripts/package.sh "$build"
deb=$(cd "$build" && ls "$PWD"/formulant_*.deb)

work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then "${apt[@]}" remove formulant >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# Marked before the install, so that a half-done install is removed as well.
installed=1
"${apt[@]}" install "$deb"

# What the package puts where.
listed=$(dpkg -L formulant)
for file in /usr/bin/formulant /usr/bin/formulant-cli /usr/share/formulant/pol.lng \
  /usr/share/formulant/ang.lng /usr/share/formulant/fmlt.zip /usr/share/formulant/writer_link.py \
  /usr/share/man/man1/formulant.1.gz /usr/share/man/man1/formulant-cli.1.gz \
  /usr/share/bash-completion/completions/formulant-cli /usr/share/doc/formulant/copyright \
  /usr/share/applications/io.github.formulant.formulant.desktop \
  /usr/share/metainfo/io.github.formulant.formulant.metainfo.xml \
  /usr/share/mime/packages/formulant.xml /usr/share/icons/hicolor/scalable/apps/formulant.svg \
  /usr/share/icons/hicolor/48x48/apps/formulant.png; do
  grep -qxF "$file" <<<"$listed" || fail "the package has no $file"
done
# Nothing of the tests, benchmarks or fuzzers, and nothing outside /usr.
if grep -E '(_tests|_bench|fuzz_|gtest|gmock|benchmark)' <<<"$listed"; then
  fail "the package holds test, benchmark or fuzzer files (above)"
fi
if grep -vE '^(/\.|/usr(/.*)?)$' <<<"$listed"; then fail "the package installs outside /usr (above)"; fi

# The command line: every sample converts to the same markup and MathML as the build's program.
for sample in tests/data/*.tex; do
  for format in markup mathml; do
    if ! /usr/bin/formulant-cli convert --to "$format" "$sample" >"$work/installed" ||
      ! "$build/src/cli/formulant-cli" convert --to "$format" "$sample" >"$work/built" ||
      ! cmp -s "$work/installed" "$work/built"; then
      fail "/usr/bin/formulant-cli convert --to $format $sample differs from the build's"
    fi
  done
done
if ! /usr/bin/formulant-cli convert --to png tests/data/every_kind.tex "$work/every_kind.png" ||
  [ "$(head -c 8 "$work/every_kind.png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
  fail "/usr/bin/formulant-cli convert --to png wrote no PNG"
fi

# The editor, as the desktop starts it (its entry's Exec line with %f, else formulant FILE), with a
# private home: it finds its support files in /usr/share/formulant, unpacks the tips and the
# formula library into its data folder, opens the formula and paints once. A missing support file
# or a file it cannot open stops it at a message box, which the time limit turns into a failure.
sample=$PWD/tests/data/every_kind.tex
command=(/usr/bin/formulant "$sample")
entry=/usr/share/applications/io.github.formulant.formulant.desktop
if [ -f "$entry" ]; then
  exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -1)
  read -r -a command <<<"${exec_line//%[fFuU]/$sample}"
  [ "$(command -v "${command[0]}")" = /usr/bin/formulant ] ||
    fail "the desktop entry's Exec line ($exec_line) does not run /usr/bin/formulant"
fi
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
status=0
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  XDG_STATE_HOME="$home/.local/state" \
  XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" FORMULANT_QUIT_AFTER_FIRST_PAINT=1 \
  timeout 120 xvfb-run -a -s '-screen 0 1280x900x24' "${command[@]}" >"$work/editor.log" 2>&1 ||
  status=$?
if [ "$status" -ne 0 ]; then
  cat "$work/editor.log" >&2
  fail "${command[*]} under Xvfb ended with status $status before or after its first paint"
fi
for file in _tipsy.dat wzory.wiz; do
  [ -s "$home/.local/share/Formulant/$file" ] || fail "the editor did not unpack $file into XDG_DATA_HOME/Formulant"
done

# A formula document and plain LaTeX, told apart by the system's file-type database (through
# GIO, as a file manager asks).
printf '\\MFRMplain{x}' >"$work/formula.tex"
printf '\\documentclass{article}\n' >"$work/article.tex"
for pair in formula.tex:text/x-formulant article.tex:text/x-tex; do
  found=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$work/${pair%%:*}" 2>/dev/null || true)
  [ "$found" = "${pair#*:}" ] || fail "${pair%%:*} is '$found' in the system's database, not ${pair#*:}"
done

# The manual pages and the completion, where the system looks for them.
for page in formulant formulant-cli; do
  [ "$(man -w "$page" 2>/dev/null)" = "/usr/share/man/man1/$page.1.gz" ] || fail "man -w $page does not find the installed page"
done
[ "$(bash --norc -c 'source /usr/share/bash-completion/completions/formulant-cli && complete -p formulant-cli')" \
  = "complete -F _formulant_cli formulant-cli" ] || fail "the installed completion does not complete formulant-cli"

# Removed again: nothing of it stays.
"${apt[@]}" remove formulant >/dev/null
installed=0
if dpkg-query -W -f='${Status}' formulant 2>/dev/null | grep -q 'ok installed'; then fail "apt-get remove left formulant installed"; fi
[ ! -e /usr/bin/formulant ] || fail "/usr/bin/formulant is left after the removal"

echo "package-test: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, $(dpkg-deb -f "$deb" Installed-Size) KiB installed; $(($(date +%s) - started)) s"
if [ "$failures" -ne 0 ]; then
  echo "package-test: $failures check(s) failed" >&2
  exit 1
fi
echo "package-test: all checks passed"
