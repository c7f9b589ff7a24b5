#!/usr/bin/env bash
# The reference of formulant-cli has one source, its --help; the pages that repeat it are checked
# against what the program prints:
#   reference_test.sh FORMULANT_CLI DOCS_PAGE MANUAL_PAGE
# DOCS_PAGE (docs/cli.md) holds the help verbatim in its first ```text block. The manual page
# (rendered by man) has the help's synopsis of every command, its exit statuses and its example.
# Its commands, options and fixed values are checked by tests/completion.
set -uo pipefail
# The reference is the English usage, whatever the language of the machine that checks it.
export LANGUAGE=en
cli=$1
docs=$2
page=$3
failures=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# compare WHAT WANTED_FILE GOT_FILE
compare() {
  if ! cmp -s "$2" "$3"; then
    fail "$1 is not what --help says (- --help, + the page):"
    diff -u --label --help --label "$1" "$2" "$3"
  fi
}

"$cli" --help >"$dir/help" || { echo "FAIL: $cli --help"; exit 1; }

# The page's block, byte for byte.
awk '/^```text$/ { inside = 1; next } inside && /^```$/ { exit } inside' "$docs" >"$dir/docs"
[ -s "$dir/docs" ] || fail "$docs has no \`\`\`text block"
compare "the block of $docs" "$dir/help" "$dir/docs"

# The manual page as man shows it, in ASCII and on lines long enough never to be broken.
MANWIDTH=1000 man -E ascii -l "$page" >"$dir/page" 2>"$dir/page.err" || {
  cat "$dir/page.err"
  echo "FAIL: man cannot render $page"
  exit 1
}
# section NAME: the page's lines under that heading, without their indent.
section() {
  awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' "$dir/page" |
    sed -E 's/^ +//; /^$/d'
}

# The synopsis: each command's lines of "Commands:" up to its description (a command and its
# text share a line when it has no options), then the options of the program itself on one line.
sed -n '/^Commands:/,/^$/p' "$dir/help" | awk '
  /^  --/ { own = own (own == "" ? "" : "|") $1; next }
  /^  [a-z]/ { if (line != "") print line; line = substr($0, 3); sub(/  +[^ ].*$/, "", line); next }
  /^       \[/ { line = line " " $0; next }
  { if (line != "") print line; line = "" }
  END { if (line != "") print line; print own }' |
  sed -E 's/^ +//; s/ +/ /g; s/^/formulant-cli /' >"$dir/help.synopsis"
section SYNOPSIS | sed -E 's/ +/ /g' >"$dir/page.synopsis"
compare "the synopsis of $page" "$dir/help.synopsis" "$dir/page.synopsis"

# The exit statuses and the sentence after them, as the help's one paragraph.
sed -n '/^Exit status:/,/^$/p' "$dir/help" | sed '/^$/d' | tr '\n' ' ' | sed 's/ $/\n/' \
  >"$dir/help.status"
section "EXIT STATUS" | awk '
  /^[0-9] / { n = $1; sub(/^[0-9] +/, ""); codes = codes (codes == "" ? "" : ", ") n " " $0; next }
  { rest = rest " " $0 }
  END { print "Exit status: " codes "." rest }' >"$dir/page.status"
compare "the exit statuses of $page" "$dir/help.status" "$dir/page.status"

# The help's example, with its output, among the page's examples.
sed -n '/^Example:/,/^$/p' "$dir/help" | sed -E '1d; /^$/d; s/^  //' | sed '1s/^/$ /' \
  >"$dir/help.example"
section EXAMPLES | grep -A"$(($(wc -l <"$dir/help.example") - 1))" -xF "$(head -1 "$dir/help.example")" \
  >"$dir/page.example"
compare "the example of $page" "$dir/help.example" "$dir/page.example"

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "all passed"
