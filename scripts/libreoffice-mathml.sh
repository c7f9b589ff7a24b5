#!/usr/bin/env bash
# Writes MathML files the way LibreOffice Math writes them, for testing the MathML import.
#
# Usage: scripts/libreoffice-mathml.sh OUTPUT_FOLDER
#
# For each formula of the list below (a name and a StarMath text) it writes NAME.mml into
# OUTPUT_FOLDER, exactly as LibreOffice stored it. It starts one headless LibreOffice with a
# throwaway profile and HOME, and drives it over UNO from Python: it makes a Math document model,
# sets its Formula and stores it with the "MathML XML (Math)" filter.
#
# Needs: soffice, the Math module (Debian: libreoffice-math-nogui or libreoffice-math) and the
# Python UNO bridge (Debian: python3-uno, which works with /usr/bin/python3; set PYTHON to use
# another interpreter). `soffice --convert-to` cannot be used instead: a headless LibreOffice
# without a window cannot open a Math document in a frame ("source file could not be loaded").
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 OUTPUT_FOLDER" >&2
    exit 2
fi
mkdir -p "$1"
out_dir=$(cd "$1" && pwd)
python=${PYTHON:-/usr/bin/python3}

command -v soffice >/dev/null || { echo "soffice not found" >&2; exit 1; }
"$python" -c 'import uno' 2>/dev/null ||
    { echo "$python cannot import uno (install python3-uno)" >&2; exit 1; }

# name|StarMath formula; one file per line, named after what it holds.
formulas=$(cat <<'EOF'
fraction|{a + 1} over {b - c} + 1 over 2
roots|sqrt{x^2 + 1} + nroot{3}{x + y}
sum_limits|sum from{i=1} to{n} i^2 + prod from{k=1} to{m} a_k
integral_limits|int from{0} to{1} x^2 dx + iint from{D} f(x,y) dx dy
limit|lim from{x -> 0} { {sin x} over x } = 1 + lim from{n -> infinity} 1 over n
matrix|matrix{ a # b ## c # d }
parentheses|left( {x + 1} over 2 right) cdot (a - b) + left[ x right]
braces|left lbrace a, b right rbrace + lbrace x rbrace + left langle u right rangle + abs{z}
accents|hat a + vec v + bar x + dot y + ddot z + tilde n + overline{AB} + underline{c}
sub_superscripts|x_i^2 + a_{n+1}^{k} + e^{-x^2} + C lsub 6 lsup 14
greek|%alpha + %beta = %GAMMA %pi %varepsilon %OMEGA %ialpha
relations|a <= b, c <> d, x approx y, x in A, y notin B, p >= q, u equiv v, s sim t, A subset B
operators|a +- b -+ c times d div e cdot f - g / h
functions|sin x + cos(2 %pi t) + ln x + log_2 y + exp(x) + func f(x)
overbrace_underbrace|{a + b + c} overbrace {3} + {x + y} underbrace {n}
text_and_spaces|"area" = %pi r^2 ~ "for all" ` r >= 0
EOF
)

work=$(mktemp -d /tmp/lo-mathml.XXXXXX)
soffice_pid=
cleanup() {
    if [[ -n $soffice_pid ]] && kill -0 "$soffice_pid" 2>/dev/null; then
        kill "$soffice_pid" 2>/dev/null || true
        wait "$soffice_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

pipe_name="lo_mathml_$$"
mkdir -p "$work/home" "$work/profile"
HOME="$work/home" timeout 120 soffice \
    "-env:UserInstallation=file://$work/profile" \
    --headless --invisible --norestore --nologo --nodefault \
    "--accept=pipe,name=$pipe_name;urp;" >"$work/soffice.log" 2>&1 &
soffice_pid=$!

cat >"$work/write.py" <<'EOF'
import sys, time
import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

pipe_name, out_dir = sys.argv[1], sys.argv[2]

def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p

local = uno.getComponentContext()
resolver = local.ServiceManager.createInstanceWithContext(
    "com.sun.star.bridge.UnoUrlResolver", local)
ctx = None
for _ in range(300):
    try:
        ctx = resolver.resolve(
            "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe_name)
        break
    except NoConnectException:
        time.sleep(0.2)
if ctx is None:
    sys.exit("LibreOffice did not answer on its pipe")
smgr = ctx.ServiceManager

failed = 0
for line in sys.stdin.read().splitlines():
    if not line.strip():
        continue
    name, formula = line.split("|", 1)
    # The model alone: opening it in a frame fails without a window.
    doc = smgr.createInstanceWithContext("com.sun.star.formula.FormulaProperties", ctx)
    if doc is None:
        sys.exit("no Math document model (is the Math module installed?)")
    doc.initNew()
    doc.Formula = formula
    path = "%s/%s.mml" % (out_dir, name)
    doc.storeToURL(uno.systemPathToFileUrl(path), (prop("FilterName", "MathML XML (Math)"),))
    doc.close(True)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # LibreOffice writes no <merror>: what it could not read becomes an empty row.
    note = "  (holds <mrow/>: LibreOffice could not read all of it)" if "<mrow/>" in text else ""
    failed += bool(note)
    print("%s.mml%s" % (name, note))

smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx).terminate()
sys.exit(1 if failed else 0)
EOF

status=0
HOME="$work/home" timeout 120 "$python" "$work/write.py" "$pipe_name" "$out_dir" \
    <<<"$formulas" || status=$?
wait "$soffice_pid" 2>/dev/null || true
soffice_pid=
if [[ $status -ne 0 ]]; then
    echo "failed (status $status); LibreOffice said:" >&2
    cat "$work/soffice.log" >&2
fi
exit "$status"
