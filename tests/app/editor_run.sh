# What the scripts that drive the real program on an X server of their own share (sourced, not
# run): a home of its own, removed at the end with every editor started (their pids in `pids`),
# the program's folders inside it, and waiting for a window or a file.

home=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home XDG_STATE_HOME=$home/state XDG_CONFIG_HOME=$home/config \
  XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Waits up to fifteen seconds for the command to succeed (an editor built with the sanitizers on a
# busy machine starts slowly).
wait_for() {
  for _ in $(seq 150); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}
window_named() { xdotool search --onlyvisible --name "^$1\$"; }
