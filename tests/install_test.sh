#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere and
# starts the installed game headless as a new player: it makes the player's
# folder with game.ini and data/profiles, reads every data file it asks for
# from the shared data, writes nothing into the prefix and ends cleanly.
#   install_test.sh BUILD_FOLDER DATACHECK
set -euo pipefail
build=$1
datacheck=$2
work=$(mktemp -d)
game=
cleanup() {
  [[ -n $game ]] && kill -KILL "$game" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install: $*"; exit 1; }

cmake --install "$build" --prefix "$work/staged" > /dev/null
mv "$work/staged" "$work/usr"
usr=$work/usr
for file in bin/giftfall share/giftfall/game.ini share/giftfall/data/common.ini share/giftfall/data/icon.tga \
    share/applications/giftfall.desktop share/metainfo/io.github.giftfall.metainfo.xml \
    share/icons/hicolor/{64x64,128x128,256x256}/apps/giftfall.png share/man/man6/giftfall.6 \
    share/doc/giftfall/copyright; do
  [[ -s $usr/$file ]] || fail "$file not installed"
done
[[ -z $(find "$usr/share/giftfall/data" -maxdepth 1 -iname profiles) ]] || fail "a data/profiles folder was installed"
desktop-file-validate "$usr/share/applications/giftfall.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.giftfall.metainfo.xml" > /dev/null ||
  fail "the AppStream metadata does not validate"
# Both are translated into every language of the game.
for code in $(grep -v '^#' "$(dirname "$0")/../content/po/LINGUAS"); do
  grep -q "^Comment\[$code\]=" "$usr/share/applications/giftfall.desktop" ||
    fail "the desktop entry has no comment in $code"
  grep -q "<summary xml:lang=\"$code\">" "$usr/share/metainfo/io.github.giftfall.metainfo.xml" ||
    fail "the AppStream metadata has no summary in $code"
done
[[ -s $usr/share/giftfall/data/lang/ru/language.ini ]] || fail "the Russian texts were not installed"
[[ $(file -b "$usr/share/icons/hicolor/256x256/apps/giftfall.png") == "PNG image data, 256 x 256, 8-bit/color RGBA"* ]] ||
  fail "the 256 px icon is not a 256 x 256 PNG with alpha"
find "$usr" -type f -exec md5sum {} + | sort > "$work/prefix.before"

# The version and the help answer at once, without a display.
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$usr/bin/giftfall" --version) == "giftfall "[0-9]* ]] ||
  fail "--version does not answer"
env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$usr/bin/giftfall" --help | grep -q "^Usage: giftfall" ||
  fail "--help does not answer"
# Without a display the game says so and ends, rather than run unseen.
status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$work/nodisplay" XDG_DATA_HOME= \
  timeout 20 "$usr/bin/giftfall" 2>&1) || status=$?
[[ $status == 1 && $said == *"no display"* ]] || fail "without a display: status $status, said: $said"

# A new player: no folder yet. The game starts from a folder without data.
export HOME=$work/home XDG_DATA_HOME= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$work/elsewhere"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
player=$HOME/.local/share/giftfall
# With a runtime folder of its own (and in a network namespace of its own,
# for the abstract address it falls back to) the game is the only copy
# that its single-instance check sees, whatever else runs on the machine.
isolate=()
unshare -rn true 2> /dev/null && isolate=(unshare -rn)
cd "$work/elsewhere"
"${isolate[@]}" "$usr/bin/giftfall" &
game=$!

# The game's own single-instance socket (one of its descriptors) is made
# once SDL is up, and with it SDL's handling of SIGTERM as a request to
# quit; then the game is asked to end. The wait is bounded only to keep a
# broken start from hanging the suite.
claimed() {
  local sockets
  sockets=$(find "/proc/$game/fd" -lname 'socket:*' -printf '%l\n' 2> /dev/null | tr -dc '0-9\n')
  [[ -n $sockets ]] && awk -v mine="$sockets" '
    BEGIN { n = split(mine, list, "\n"); for (i = 1; i <= n; i++) own[list[i]] = 1 }
    $8 ~ /(^@giftfall:|\/giftfall-[^\/]*\.socket$)/ && ($7 in own) { found = 1 }
    END { exit !found }' "/proc/$game/net/unix" 2> /dev/null
}
awaitClaim() {
  for ((i = 0; i < 1200; i++)); do
    claimed && return 0
    kill -0 "$game" 2> /dev/null || return 1
    sleep 0.1
  done
  return 1
}
stopGame() {
  local status=0
  kill -TERM "$game"
  wait "$game" || status=$?
  game=
  return $status
}
if ! awaitClaim; then
  wait "$game" || true
  game=
  ((${#isolate[@]})) || { echo "another copy of the game runs: skipped"; exit 77; }
  fail "the game did not come up"
fi
stopGame || fail "the game did not end cleanly"

[[ -d $player/data/profiles ]] || fail "no data/profiles in the player's folder"
[[ -f $player/game.ini ]] || fail "no game.ini in the player's folder"
grep -q '^name=Giftfall' "$player/game.ini" || fail "game.ini is not the shared default"
grep -q '^\[highscores\]' "$player/game.ini" || fail "the game did not shut down through its own end"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "the game wrote into the folder it was started from"
if [[ -f $player/gerr.log ]]; then cat "$player/gerr.log"; fail "gerr.log reports failures"; fi
find "$usr" -type f -exec md5sum {} + | sort | cmp -s - "$work/prefix.before" || fail "the prefix was changed"
"$datacheck" "$player" --data "$usr/share/giftfall/data" > "$work/datacheck.txt" ||
  { cat "$work/datacheck.txt"; fail "the installed data misses files"; }

# A second start keeps the player's settings; with XDG_DATA_HOME set, the
# player's folder is made there instead.
echo "own=1" >> "$player/game.ini"
for home in "" "$work/xdg"; do
  XDG_DATA_HOME=$home "${isolate[@]}" "$usr/bin/giftfall" &
  game=$!
  awaitClaim || fail "the game did not come up again"
  stopGame || fail "the game did not end cleanly again"
done
grep -q '^own=1' "$player/game.ini" || fail "the player's game.ini was replaced"
[[ -f $work/xdg/giftfall/game.ini && -d $work/xdg/giftfall/data/profiles ]] ||
  fail "no player's folder in XDG_DATA_HOME"
echo "the installed game starts in the player's folder with the shared data"
