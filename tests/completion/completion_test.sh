#!/usr/bin/env bash
# The bash completion of formulant-cli and its manual page, checked against the program:
#   completion_test.sh cases COMPLETION_FILE
#   completion_test.sh follows-help COMPLETION_FILE FORMULANT_CLI MANUAL_PAGE
# "cases" completes a table of command lines; "follows-help" reads the commands, options and fixed
# values of --help and checks that the completion offers each and the manual page names each.
set -uo pipefail
# The reference is the English usage, whatever the language of the machine that checks it.
export LANGUAGE=en
mode=$1
completion=$2
failures=0

# shellcheck source=/dev/null
source "$completion" || exit 1

# The completions of the last word of a command line, sorted, one a line.
complete_line() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _formulant_cli formulant-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
  if ((${#COMPREPLY[@]})); then printf '%s\n' "${COMPREPLY[@]}" | sort; fi
}

# expect "WANTED (space separated, or a line each, any order)" WORD...
expect() {
  local wanted got
  if [[ $1 == *$'\n'* ]]; then
    wanted=$(sed '/^$/d' <<<"$1" | sort)
  else
    wanted=$(tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort)
  fi
  shift
  got=$(complete_line "$@")
  if [ "$got" != "$wanted" ]; then
    echo "FAIL: completing [$*]: wanted [${wanted//$'\n'/, }], got [${got//$'\n'/, }]"
    failures=$((failures + 1))
  fi
}

case $mode in
  cases)
    if [ "$(complete -p formulant-cli)" != "complete -F _formulant_cli formulant-cli" ]; then
      echo "FAIL: formulant-cli is not completed by _formulant_cli: $(complete -p formulant-cli)"
      failures=$((failures + 1))
    fi
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    cd "$dir" || exit 1
    touch sum.tex sum.png 'with space.mml'
    mkdir sub
    expect "convert import-latex import-mathml eval plot --help --version" formulant-cli ''
    expect "import-latex import-mathml" formulant-cli im
    expect "--help" formulant-cli --h
    expect "--from --to --zoom --transparent" formulant-cli convert --
    expect "--to --transparent" formulant-cli convert --t
    expect "auto markup" formulant-cli convert --from ''
    expect "markup mathml" formulant-cli convert --from auto --to m
    expect "wav wmf wmf16" formulant-cli convert --to w
    expect "latex layout" formulant-cli convert --to l
    # A value the user types is not offered file names.
    expect "" formulant-cli convert --zoom ''
    expect "sub sum.tex sum.png" formulant-cli convert --to png su
    expect $'sub\nsum.png\nsum.tex\nwith space.mml' formulant-cli convert --zoom 200 ''
    expect $'with space.mml\n' formulant-cli eval --var x=3 w
    expect "" formulant-cli eval --places ''
    expect "--var --greek --places" formulant-cli eval --
    expect "emf png svg csv" formulant-cli plot --to ''
    expect "0 1 2 3" formulant-cli plot --decimals ''
    expect "--no-grid-x --no-grid-y" formulant-cli plot --no
    expect "" formulant-cli plot --size ''
    expect "sub sum.tex sum.png" formulant-cli plot sum.tex s
    # The imports read standard input only.
    expect "" formulant-cli import-latex ''
    ;;
  follows-help)
    cli=$3
    page=$4
    help=$("$cli" --help) || exit 1
    # The commands section: from "Commands:" to the first empty line.
    commands=$(sed -n '/^Commands:/,/^$/p' <<<"$help")
    names=$(grep -oE '^  [a-z-]+' <<<"$commands" | tr -d ' ')
    [ -n "$names" ] || { echo "FAIL: no commands found in --help"; exit 1; }
    # What the page says, with its escaped hyphens plain.
    text=$(sed 's/\\-/-/g' "$page")
    expect "$names" formulant-cli ''
    for name in $names; do
      case $name in --*) continue ;; esac
      grep -qE "^\.B formulant-cli $name\b" <<<"$text" ||
        { echo "FAIL: the manual page has no synopsis of $name"; failures=$((failures + 1)); }
      # The command's own lines: from its line to the next command's.
      section=$(awk -v name="$name" '
        /^  [a-z-]+/ { inside = ($1 == name) }
        inside' <<<"$commands")
      options=$(grep -oE -- '--[a-z]+(-[a-z]+)*' <<<"$section" | sort -u | tr '\n' ' ')
      [ -n "$options" ] || [[ $name == import-* ]] ||
        { echo "FAIL: no options of $name found in --help"; failures=$((failures + 1)); }
      [ -z "$options" ] || expect "$options" formulant-cli "$name" --
      for option in $options; do
        grep -qF -- "$option" <<<"$text" ||
          { echo "FAIL: the manual page does not name $option"; failures=$((failures + 1)); }
      done
      # Fixed values: "--from auto|markup" in the synopsis, "--to png|bmp" or "--to markup" below.
      for option in --from --to; do
        values=$(grep -oE -- "$option [a-z0-9]+(\|[a-z0-9]+)*" <<<"$section" | grep -v FORMAT |
                 cut -d' ' -f2 | tr '|' '\n' | sort -u | tr '\n' ' ')
        [ -z "$values" ] && continue
        expect "$values" formulant-cli "$name" "$option" ''
        for value in $values; do
          grep -qE "(^|[^a-z0-9])$value([^a-z0-9]|$)" <<<"$text" ||
            { echo "FAIL: the manual page does not name $name $option $value"; failures=$((failures + 1)); }
        done
      done
    done
    ;;
  *)
    echo "usage: completion_test.sh cases|follows-help ..." >&2
    exit 2
    ;;
esac

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "all passed"
