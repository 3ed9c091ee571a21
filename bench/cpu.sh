#!/usr/bin/env bash
# CPU share of the game under a virtual X display: at the main menu and in
# an action game, with SDL_RENDER_DRIVER=software and with SDL's default
# renderer on a 1280 x 1024 desktop (a window of 800 x 600), and with the
# default one on a 2560 x 1440 desktop (the first start's window of
# 1600 x 1200).
#   bench/cpu.sh [BUILD_FOLDER] [SECONDS]
# Prints cpu_menu_percent and cpu_play_percent per run: the process's CPU
# time over SECONDS (default 20) divided by the wall time, and the frames
# per second it drew. Needs Xvfb and xdotool (Debian packages xvfb and
# xdotool). The game runs in a scratch folder; the run folder is not touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-20}
run="$build/run"
[[ -x "$run/giftfall" ]] || { echo "no game in $run: build first"; exit 1; }
command -v Xvfb > /dev/null && command -v xdotool > /dev/null ||
  { echo "bench/cpu.sh needs Xvfb and xdotool (apt-get install xvfb xdotool)"; exit 1; }

work=$(mktemp -d)
display=":$((90 + RANDOM % 9))$((RANDOM % 10))"
cleanup() {
  pkill -9 -x -P $$ giftfall 2> /dev/null || true
  stop_desktop
  [[ -n ${probe:-} ]] && perf probe -q -d "$probe" > /dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

export DISPLAY=$display
start_desktop() {
  Xvfb "$display" -screen 0 "$1"x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
}
stop_desktop() {
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null || true
  xvfb=""
}

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Frames are counted where perf can put a probe on the present (root);
# elsewhere only the CPU share is printed.
probe=""
if command -v perf > /dev/null && [[ $(id -u) -eq 0 ]] &&
  perf probe -q -x "$run/giftfall" -a giftfall_present=graphPresent > /dev/null 2>&1; then
  probe=probe_giftfall:giftfall_present
fi

# Percent of one core the process used over the measuring time, and the
# frames it presented per second.
measure() {
  local pid=$1 before after frames=""
  before=$(cpu_ticks "$pid")
  if [[ -n $probe ]]; then
    frames=$(perf stat -x, -e "$probe" -p "$pid" -- sleep "$seconds" 2>&1 | awk -F, '/giftfall_present/ { print $1 }')
  else
    sleep "$seconds"
  fi
  after=$(cpu_ticks "$pid")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * d / t / s }'
  [[ -n $frames ]] && awk -v f="$frames" -v s="$seconds" 'BEGIN { printf " fps %.1f", f / s }'
  echo
}

# A click at picture coordinates: the window shows the 800 x 600 picture
# at a whole multiple, filling it.
click() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$window" $(($1 * WIDTH / 800)) $(($2 * HEIGHT / 600)) click 1
  sleep 0.3
}

one_renderer() {
  local label=$1 folder="$work/$1"
  mkdir -p "$folder/data"
  for entry in "$run/data"/*; do
    [[ $(basename "$entry") == profiles ]] || ln -s "$entry" "$folder/data/"
  done
  # Its own name: a copy of the game the player is running is no obstacle.
  sed 's/^name=.*/name=Giftfall cpu bench/' "$root/content/game.ini" > "$folder/game.ini"
  (cd "$folder" && exec "$run/giftfall") &
  local pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Giftfall cpu bench$' 2> /dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
  done
  [[ -n $window ]] || { echo "$label: the game showed no window"; return 1; }
  sleep 8  # the splash loads, the logo waits for its Start
  click 400 430
  sleep 2  # a first start asks for a name
  xdotool type --window "$window" Bench
  xdotool key --window "$window" Return
  sleep 3
  echo "cpu_menu_percent[$label] $(measure "$pid")"
  click 415 295  # Action
  sleep 4
  click 400 300  # past the level's start
  sleep 2
  echo "cpu_play_percent[$label] $(measure "$pid")"
  [[ -n ${SHOTS:-} ]] && import -window root "$SHOTS/cpu_$label.png" 2> /dev/null || true
  # A polite end first (SDL turns it into a close), then a sure one.
  kill "$pid" 2> /dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
}

start_desktop 1280x1024
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software one_renderer software
SDL_AUDIODRIVER=dummy one_renderer default
stop_desktop
start_desktop 2560x1440
SDL_AUDIODRIVER=dummy one_renderer default_2x
stop_desktop
