#!/usr/bin/env bash
# Installs the build into a private prefix and checks it as a desktop sees it: the files in their
# places, the menu entry, the software centre's description and the formula documents' type pass
# their validators and are recognised, and the installed programs run from there alone.
# Usage: installed.sh BUILD_DIR SAMPLE.tex
set -euo pipefail
build=$1
sample=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

# The files a user's system gets.
expected=(
  bin/formulant
  bin/formulant-cli
  share/formulant/pol.lng
  share/formulant/ang.lng
  share/formulant/fmlt.zip
  share/formulant/writer_link.py
  share/applications/io.github.formulant.formulant.desktop
  share/metainfo/io.github.formulant.formulant.metainfo.xml
  share/mime/packages/formulant.xml
  share/icons/hicolor/scalable/apps/formulant.svg
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/formulant.png")
done
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "$file was not installed"
done
for file in bin/formulant bin/formulant-cli; do
  [ -x "$prefix/$file" ] || fail "$file is not executable"
done

# Each PNG is as large as the folder it lies in says (width and height from its IHDR chunk).
for png in "$prefix"/share/icons/hicolor/*x*/apps/formulant.png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [ "${width}x${height}" = "$folder" ] || fail "the icon in $folder is ${width}x${height}"
done

# The menu entry: hints are advice, a warning or an error fails.
desktop=$prefix/share/applications/io.github.formulant.formulant.desktop
if ! report=$(desktop-file-validate "$desktop" 2>&1) || grep -Eq ': (error|warning):' <<<"$report"; then
  fail "desktop-file-validate: $report"
fi

# The software centre's description, checked with the files it names (the desktop entry of its
# launchable, its file named after its id): pedantic notes are advice, a warning or an error fails.
# Its newest release is the program's version.
if ! report=$(appstreamcli validate-tree --no-net --pedantic "$prefix" 2>&1) ||
  grep -Eq '^\s*[EW]:' <<<"$report"; then
  fail "appstreamcli validate-tree: $report"
fi
metainfo=$prefix/share/metainfo/io.github.formulant.formulant.metainfo.xml
released=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2 || true)
version=$("$prefix/bin/formulant-cli" --version | awk '{print $NF}' || true)
[ "$released" = "$version" ] ||
  fail "the metainfo's newest release is '$released', the program's version $version"

# The installed command line converts: a formula document to MathML and back, and plain LaTeX
# to a saved formula document.
cli=$prefix/bin/formulant-cli
files=$work/files
mkdir -p "$files"
"$cli" convert "$sample" "$files/sample.mml" || fail "formulant-cli convert to MathML"
"$cli" convert "$files/sample.mml" "$files/saved.tex" || fail "formulant-cli convert from MathML"
printf '\\frac{a}{b}' | "$cli" convert - "$files/fraction.tex" || fail "formulant-cli convert LaTeX"
grep -q 'MFRMfrac' "$files/saved.tex" || fail "the sample's fraction was lost on the way"

# The formula documents' type, as a desktop's file manager finds it (through GIO).
update-mime-database "$prefix/share/mime"
printf '\xef\xbb\xbf\\MFRMplain\r\n{a}' >"$files/with_bom.tex"
printf '\\documentclass{article}\n\\begin{document}\n$\\frac{a}{b}$\n\\end{document}\n' >"$files/article.tex"
printf '%% notes\n\\section{Sums}\n' >"$files/comment.tex"
printf 'x + 1\n' >"$files/bare.tex"
while read -r name type; do
  found=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$prefix/share" \
    XDG_DATA_DIRS="$prefix/share:/usr/share" xdg-mime query filetype "$files/$name" 2>/dev/null || true)
  [ "$found" = "$type" ] || fail "$name is '$found', not $type"
done <<'EOF'
saved.tex text/x-formulant
fraction.tex text/x-formulant
with_bom.tex text/x-formulant
article.tex text/x-tex
comment.tex text/x-tex
bare.tex text/x-tex
EOF

# The editor started as the desktop entry says (its Exec line with the saved document for %f),
# on its own X server, with a home of its own: it finds its support files in the prefix, unpacks
# the tips and the formula library at this first start, paints once and quits. A support file it
# could not find or a document it could not open would stand in a message box until the timeout.
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
read -r -a command <<<"${exec_line//%f/$files/saved.tex}"
status=0
# The sanitizer lane's options (its list of the libraries' own leaks) go with the editor.
sanitizers=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -z "${!name:-}" ] || sanitizers+=("$name=${!name}")
done
env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" XDG_DATA_HOME="$home/.local/share" \
  XDG_CONFIG_HOME="$home/.config" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  FORMULANT_QUIT_AFTER_FIRST_PAINT=1 "${sanitizers[@]}" \
  xvfb-run -a -s '-screen 0 1280x900x24' timeout 60 "${command[@]}" >"$work/editor.log" 2>&1 ||
  status=$?
[ "$status" -eq 0 ] || fail "the installed editor ended with status $status: $(cat "$work/editor.log")"
for file in _tipsy.dat wzory.wiz; do
  [ -s "$home/.local/share/Formulant/$file" ] || fail "the first start did not unpack $file"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failed" >&2
  exit 1
fi
echo "the installed program passed every check"
