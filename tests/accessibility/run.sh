#!/usr/bin/env bash
# Runs one screen-reader check (atspi_check.py) the way a blind user's desktop runs the editor:
# an X server of its own, a session bus with the accessibility bus behind it, and a private
# runtime folder, all gone when the check ends.
set -euo pipefail
# The editor starts in the desktop's language; the checks read its Polish texts, but for the one
# that starts it in English.
export LANGUAGE=pl
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
here=$(cd "$(dirname "$0")" && pwd)
xvfb-run -a -s "-screen 0 1280x900x24" dbus-run-session -- \
  /usr/bin/python3 "$here/atspi_check.py" "$@"
