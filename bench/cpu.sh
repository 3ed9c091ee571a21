#!/usr/bin/env bash
# CPU share of the game under a virtual X display, beside KDiamond's
# (Debian's match-3 game, which opens into a timed game) in the same run:
# the main menu with its confetti, a quest board at rest and a quest board
# with a move every two seconds, in a window of 800 x 600 (on a
# 1280 x 1024 desktop) and of 1600 x 1200 (on a 2560 x 1440 desktop, where
# the first start's window has that size). KDiamond's window is given the
# same size.
#   bench/cpu.sh [BUILD_FOLDER] [SECONDS]
# Prints cpu_menu_percent, cpu_rest_percent and cpu_moves_percent per
# window: the process's CPU time over SECONDS (default 20) divided by the
# wall time, KDiamond's share and the ratio of the two, then the same as a
# table; where perf can probe the present (root), the frames per second.
# Installs xvfb, xdotool, kdiamond and dbus-x11 when they are missing
# (KDiamond's column is left empty when it cannot be installed). The game
# runs in a scratch folder; the run folder is not touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-20}
run="$build/run"
kdiamond=/usr/games/kdiamond
[[ -x "$run/giftfall" ]] || { echo "no game in $run: build first"; exit 1; }

missing=()
command -v Xvfb > /dev/null || missing+=(xvfb)
command -v xdotool > /dev/null || missing+=(xdotool)
[[ -x $kdiamond ]] || missing+=(kdiamond)
command -v dbus-launch > /dev/null || missing+=(dbus-x11)
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" > /dev/null ||
    echo "could not install ${missing[*]}"
fi
command -v Xvfb > /dev/null && command -v xdotool > /dev/null ||
  { echo "bench/cpu.sh needs Xvfb and xdotool (apt-get install xvfb xdotool)"; exit 1; }

work=$(mktemp -d)
display=":$((90 + RANDOM % 9))$((RANDOM % 10))"
mover=""
cleanup() {
  [[ -n $mover ]] && kill "$mover" 2> /dev/null || true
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

# Percent of one core the process used over the measuring time; with
# frames, the presents per second after it.
measure() {
  local pid=$1 frames=$2 before after counted=""
  before=$(cpu_ticks "$pid")
  if [[ $frames == frames && -n $probe ]]; then
    counted=$(perf stat -x, -e "$probe" -p "$pid" -- sleep "$seconds" 2>&1 | awk -F, '/giftfall_present/ { print $1 }')
  else
    sleep "$seconds"
  fi
  after=$(cpu_ticks "$pid")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * d / t / s }'
  [[ -n $counted ]] && awk -v f="$counted" -v s="$seconds" 'BEGIN { printf " fps %.1f", f / s }'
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

# A move every two seconds through the board's keys: a click aside ends
# what the first level's tutorial says, Enter takes the gift under the
# cursor, an arrow swaps it that way (a swap that matches nothing goes
# back), another arrow moves the cursor on.
play_moves() {
  local arrows=(Left Right Up Down)
  while sleep 1.7; do
    click 20 580 2> /dev/null || return
    xdotool key --window "$window" Return "${arrows[RANDOM % 4]}" "${arrows[RANDOM % 4]}" 2> /dev/null || return
  done
}

declare -A giftfall kdiamond_share

# The game's three figures in one run: the menu, then the quest's first
# level at rest and played, once its introduction, its first tip (with
# "Don't show tips again" ticked) and the tutorial's first words are
# clicked away.
measure_game() {
  local size=$1 folder="$work/game_$1"
  mkdir -p "$folder/data"
  for entry in "$run/data"/*; do
    [[ $(basename "$entry") == profiles ]] || ln -s "$entry" "$folder/data/"
  done
  # Its own name: a copy of the game the player is running is no obstacle.
  sed 's/^name=.*/name=Giftfall cpu bench/' "$root/content/game.ini" > "$folder/game.ini"
  (cd "$folder" && SDL_AUDIODRIVER=dummy exec "$run/giftfall") &
  local pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Giftfall cpu bench$' 2> /dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
  done
  [[ -n $window ]] || { echo "$size: the game showed no window"; return 1; }
  sleep 8  # the splash loads, the logo waits for its Start
  click 400 430
  sleep 2  # a first start asks for a name
  xdotool type --window "$window" Bench
  xdotool key --window "$window" Return
  sleep 10  # the confetti spread over the menu
  giftfall[menu_$size]=$(measure "$pid" frames)
  click 415 235  # Quest
  sleep 2
  click 126 138  # the first episode
  sleep 5
  click 20 580  # past the level's introduction
  sleep 1
  click 20 580
  sleep 4
  click 332 354  # the first tip: no more tips
  click 590 357
  sleep 2
  click 20 580  # the tutorial's first words
  sleep 5
  [[ -n ${SHOTS:-} ]] && import -window root "$SHOTS/cpu_rest_$size.png" 2> /dev/null || true
  giftfall[rest_$size]=$(measure "$pid" frames)
  play_moves &
  mover=$!
  giftfall[moves_$size]=$(measure "$pid" frames)
  kill "$mover" 2> /dev/null || true
  wait "$mover" 2> /dev/null || true
  mover=""
  [[ -n ${SHOTS:-} ]] && import -window root "$SHOTS/cpu_moves_$size.png" 2> /dev/null || true
  # A polite end first (SDL turns it into a close), then a sure one.
  kill "$pid" 2> /dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
}

# KDiamond in a timed game, its window of the game's size, with a session
# bus of its own and a scratch home.
measure_kdiamond() {
  local size=$1 width=${1%x*} height=${1#*x}
  [[ -x $kdiamond ]] && command -v dbus-launch > /dev/null || return 0
  mkdir -p "$work/home_$size"
  HOME="$work/home_$size" XDG_RUNTIME_DIR="$work/home_$size" dbus-launch --exit-with-session "$kdiamond" \
    > /dev/null 2>&1 &
  local session=$! kwindow="" pid=""
  for _ in $(seq 200); do
    kwindow=$(xdotool search --onlyvisible --class kdiamond 2> /dev/null | head -1) && [[ -n $kwindow ]] && break
    sleep 0.1
  done
  if [[ -n $kwindow ]]; then
    pid=$(xdotool getwindowpid "$kwindow")
    xdotool windowsize "$kwindow" "$width" "$height"
    sleep 8
    [[ -n ${SHOTS:-} ]] && import -window root "$SHOTS/cpu_kdiamond_$size.png" 2> /dev/null || true
    kdiamond_share[$size]=$(measure "$pid" no)
    kill "$pid" 2> /dev/null || true
  fi
  kill "$session" 2> /dev/null || true
  wait "$session" 2> /dev/null || true
}

ratio() { [[ -n $2 ]] && awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }' || echo "-"; }

sizes=(800x600 1600x1200)
desktops=(1280x1024 2560x1440)
for i in 0 1; do
  start_desktop "${desktops[i]}"
  measure_game "${sizes[i]}"
  measure_kdiamond "${sizes[i]}"
  stop_desktop
done

for size in "${sizes[@]}"; do
  for figure in menu rest moves; do
    share=${giftfall[${figure}_$size]}
    theirs=${kdiamond_share[$size]:-}
    echo "cpu_${figure}_percent[$size] $share kdiamond ${theirs:--} ratio $(ratio "${share%% *}" "$theirs")"
  done
done
echo
echo "| window | figure | Giftfall (% of a core) | KDiamond (timed game) | ratio |"
echo "|---|---|---|---|---|"
for size in "${sizes[@]}"; do
  for figure in menu rest moves; do
    share=${giftfall[${figure}_$size]%% fps*}
    theirs=${kdiamond_share[$size]:-}
    echo "| $size | $figure | $share | ${theirs:--} | $(ratio "$share" "$theirs") |"
  done
done
