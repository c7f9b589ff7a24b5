#!/usr/bin/env bash
# A LaTeX file through the real program on an X server of its own (run under xvfb-run): opened
# and saved with Ctrl+S it stays LaTeX, after the one question; the next Ctrl+S asks nothing.
#   latex_save_run.sh PROGRAM
set -euo pipefail
# The editor starts in the desktop's language; these checks read its Polish texts.
export LANGUAGE=pl
program=$1
source "$(dirname "$0")/editor_run.sh"
file=$home/praca.tex
printf '%% z zadania domowego\n\\frac{a}{b} + \\alpha\n' >"$file"

fail() {
  echo "latex_save_run: $*" >&2
  cat "$file" >&2 || true
  exit 1
}
holds() { [[ $(cat "$file") == "$1" ]]; }

"$program" "$file" & editor=$!
pids+=("$editor")
wait_for window_named "praca.tex - Formulant 2014" || fail "the editor did not open the file"
# Without a window manager the keys go where the focus is put.
focus() { xdotool search --onlyvisible --name "^praca.tex - Formulant 2014\$" windowfocus --sync; }
focus
xdotool key ctrl+s
wait_for window_named "Formulant 2014 - Pytanie" || fail "the question about LaTeX was not asked"
xdotool search --onlyvisible --name "^Formulant 2014 - Pytanie\$" windowfocus --sync
xdotool key Return  # "LaTeX", the default
wait_for holds '\frac{a}{b}+\alpha' || fail "the file was not written back as LaTeX"

# Once answered, the next save writes LaTeX again without a word.
before=$(stat -c %y "$file")
focus
xdotool key ctrl+s
changed() { [[ $(stat -c %y "$file") != "$before" ]]; }
wait_for changed || fail "the second save did not happen"
! window_named "Formulant 2014 - Pytanie" || fail "the second save asked again"
holds '\frac{a}{b}+\alpha' || fail "the second save did not write LaTeX"
echo "latex_save_run: ok"
