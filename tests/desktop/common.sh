# For tests of the real program in a real window. Source it with the folder of the programs as the first argument.
set -euo pipefail

game=$1/loramel
work=$(mktemp -d)
data=$work/data
game_pid=
xvfb_pid=
export SDL_AUDIODRIVER=dummy LANG=en_US.UTF-8 LANGUAGE=en
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
trap 'kill -KILL $game_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  cat "$work/log" >&2 2>/dev/null || true
  exit 1
}

# await WHAT COMMAND...: generous, because the machine may be busy with other tests.
await() {
  local what=$1 tries
  shift
  for ((tries = 0; tries < 600; tries++)); do
    "$@" 2>/dev/null && return
    sleep 0.2
  done
  fail "waited in vain for $what"
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  await "the display" test -s "$work/display"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
}

pref() {
  sqlite3 -readonly "$data/preferences.db" "SELECT value FROM preferences WHERE key = 'devad_${1,,}'"
}
pref_is() { [[ $(pref "$1") == "$2" ]]; }

has_ended() { ! kill -0 "$game_pid" 2>/dev/null || [[ $(ps -o stat= -p "$game_pid") == Z* ]]; }
find_window() { window=$(xdotool search --onlyvisible --pid "$game_pid"); }

start_game() {
  "$game" --data-dir "$data" "$@" >"$work/log" 2>&1 &
  game_pid=$!
  await "the window" find_window
}

# swipe_row Y X: from the first column of the first level's board, in thousandths of the window.
swipe_row() {
  local WIDTH HEIGHT y
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  y=$((HEIGHT * $1 / 1000))
  xdotool mousemove --window "$window" $((WIDTH * 375 / 1000)) $y mousedown 1 sleep 0.1 \
    mousemove --window "$window" $((WIDTH * $2 / 1000)) $y sleep 0.5 mouseup 1 sleep 0.3
}
saved() { [[ $(pref GAME_MODULE_LEVELDATA_SAVE) == *"\"word\":\"$1\""* ]]; }
swipe_puppy() { swipe_row 680 905 && saved PUPPY; }

quit_game() {
  kill -TERM "$game_pid"
  wait "$game_pid" || fail "the game ended with status $?"
  game_pid=
}

# Asks the window to close, as its close button does, and waits for the game to end in order.
close_game() {
  find_window
  "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$window" || fail "the window could not be asked to close"
  await "the game to end" has_ended
  wait "$game_pid" || fail "the game ended with status $?"
  game_pid=
}
