#!/usr/bin/env bash
# The soak's desktop (run under xvfb-run by scripts/soak.sh): a home of its own, a window manager
# that keeps no key for itself, no printer, no session bus and a sound output that plays into
# nothing, then the driver (soak_driver.py), which starts the editor and uses it at random.
#   soak_run.sh PROGRAM CLI SECONDS SEED
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The editor starts in the desktop's language; the driver reads its Polish captions (and its
# English ones after the switch).
export LANGUAGE=pl
# shellcheck source=tests/app/editor_run.sh
source "$here/editor_run.sh"
# Whatever a dialog writes lands in the soak's home: it is the folder the editor starts in.
cd "$home"

# The desktop of the machine, if any, stays out: its theme's dialogs, its session bus (and the
# screen reader's bus behind it), its print server and its sound server.
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE XDG_CURRENT_DESKTOP \
  DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export CUPS_SERVER=$home/no-print-server PULSE_SERVER=unix:$home/no-sound-server
# Speech plays into ALSA's null device: the whole way, in silence.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$home/alsa.conf"
export ALSA_CONFIG_PATH=$home/alsa.conf

openbox --config-file "$here/soak_openbox.xml" --sm-disable >/dev/null 2>&1 &
pids+=("$!")
# Its end, killed by the cleanup, is no news.
disown

export SOAK_LOG=$home/editor.log
/usr/bin/python3 "$here/soak_driver.py" "$@"
