# Sourced by the scripts that change the machine: sets `as_root` to what runs a command as root
# (nothing when already root, else sudo); without either, tells `$1` (what needs root) and fails.
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "$1 needs root or sudo, and neither is available" >&2
  exit 1
fi
