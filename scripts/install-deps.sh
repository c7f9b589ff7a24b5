#!/usr/bin/env bash
# Installs every Debian package Formulant needs to build, test and run.
# This is the one list of packages; it is safe to run again (only missing packages are installed).
set -euo pipefail

packages=(
  # build
  cmake g++ ninja-build pkg-config
  # the formatting check that CI runs
  clang-format
  # Qt 6
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libgl-dev
  # Qt's own texts (file dialogs, message box buttons) in Polish; lrelease, which compiles the
  # program's English catalogue
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  # fonts drawn by the editor and their lookup
  fonts-liberation fonts-urw-base35 fonts-dejavu-core fonts-stix libfontconfig-dev
  # speech, pictures, archives
  libespeak-ng-dev espeak-ng espeak-ng-data libpcaudio-dev libgif-dev libjpeg-dev zlib1g-dev libzip-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  # the fuzz lane (scripts/fuzz.sh): clang with libFuzzer and the sanitizers' runtimes (Debian
  # only recommends these with clang), the hex dump of a failing input, the compiler cache
  clang libclang-rt-14-dev xxd ccache
  # the peer the evaluator's benchmark is measured against
  libmuparser-dev
  # outside readers of classic and enhanced metafiles, which the tests run
  libwmf-bin emf2svg
  # printing and its tests: a private print server with a file queue, readers of the printed job
  cups-daemon cups-client ghostscript poppler-utils
  # the clipboard round trip the tests make
  xclip
  # the soak of the editor (scripts/soak.sh): its window manager and its driver's X client
  openbox python3-xlib
  # the link with LibreOffice Writer (through UNO, from Debian's own Python)
  python3-uno
  # screen-reader access and its tests: the accessibility bus, its reader from Python, Orca
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi x11-utils xdotool orca
  # the installed program's desktop files and their tests: the validators, the file-type database
  # and its lookup as a file manager makes it (xdg-mime through gio), and rsvg-convert, which
  # draws the icon's PNG sizes (packaging/icons/render.sh)
  desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin librsvg2-bin
  # the Debian package and its test: its dependencies computed from the binaries (dpkg-shlibdeps,
  # which CPack runs on what file(1) names a program), its check, and the manual pages' lookup
  dpkg-dev file lintian man-db
)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Writer for the link and its tests. Its two variants replace each other, so a Writer the user
# has is kept; without one, the variant that matches the office installed, or the one without a
# desktop front end.
if ! installed libreoffice-writer && ! installed libreoffice-writer-nogui; then
  if installed libreoffice-core; then
    packages+=(libreoffice-writer)
  else
    packages+=(libreoffice-writer-nogui)
  fi
fi

missing=()
for p in "${packages[@]}"; do
  if ! installed "$p"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# shellcheck source=scripts/as-root.sh
source "$(dirname "$0")/as-root.sh" "install-deps: installing ${missing[*]}"

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
