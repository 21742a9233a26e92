#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed launcher
# on a virtual display: the first start lays out the player's folder under
# the XDG data home; a later one keeps the player's data.ini and only puts
# back what is missing; a start with the toolkit's options plays in the
# player's folder too and writes nothing where the launcher was started.
#   xvfb-run -a install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
game=""
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
check() { # check DESCRIPTION COMMAND...
  local what="$1"; shift
  if "$@"; then echo "ok      $what"; passed=$((passed + 1)); else echo "FAILED  $what"; failed=$((failed + 1)); fi
}

# Prints the id of the first window named Лумера once one shows, asking
# again until it does: a search fails outright when a window it looks at goes
# away meanwhile, as windows do while a busy machine starts the game.
window_shows() { # window_shows SECONDS
  local tries=$(($1 * 10)) found
  while [ "$tries" -gt 0 ]; do
    found="$(xdotool search --onlyvisible --name '^Лумера$' 2>/dev/null | head -n 1)" || true
    if [ -n "$found" ]; then echo "$found"; return 0; fi
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# Whether FILE holds the settings LINES (a printf format of data.ini's first
# seven lines), then only the lines of options added later, off: as the game
# writes them when it ends.
holds_settings() { # holds_settings FILE LINES
  local expected rest
  expected="$(printf '%b' "$2" | od -An -c | tr -d ' \n')"
  rest="$(od -An -c "$1" | tr -d ' \n')"
  [ "${rest#"$expected"}" != "$rest" ] || return 1
  rest="${rest#"$expected"}"
  [ -z "${rest//0\\r\\n/}" ]
}

start_and_stop() { # start_and_stop [OPTION...]: from the folder $work/elsewhere
  start_in_environment "" "$@"
}

# start_in_environment "NAME=VALUE ..." [OPTION...]: the launcher started with
# the environment changed (env's own arguments: -u NAME unsets), its window
# waited for, then ended as a logout ends it.
start_in_environment() {
  local changes="$1"; shift
  # shellcheck disable=SC2086 # the changes are words
  (cd "$work/elsewhere" && exec env $changes "$work/prefix/games/lumera" "$@") >/dev/null 2>&1 &
  game=$!
  local shown=0
  window_shows 30 >/dev/null && shown=1
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  [ "$shown" = 1 ]
}

# A start whose folder cannot be used: a box (the only window) says why, and
# its OK ends the game with status 1; the reason is on standard error too.
shows_box_and_ends() { # shows_box_and_ends "NAME=VALUE ..." EXPECTED_WORDS
  local changes="$1" words="$2"
  # shellcheck disable=SC2086 # the changes are words
  (cd "$work/elsewhere" && exec env $changes "$work/prefix/games/lumera") >/dev/null 2>"$work/stderr" &
  game=$!
  local box status=0
  box="$(window_shows 30)" || true
  [ -n "$box" ] && xdotool windowfocus --sync "$box" key Return
  timeout 30 tail --pid="$game" -f /dev/null || kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || status=$?
  game=""
  [ -n "$box" ] && [ "$status" = 1 ] && grep -q "$words" "$work/stderr"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
export XDG_DATA_HOME="$work/xdg" HOME="$work/home" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$work/elsewhere"
folder="$XDG_DATA_HOME/lumera"

check "the installed launcher opens the window" start_and_stop
check "the player's folder holds the game's files" test -f "$folder/config.ini" -a -f "$folder/history.txt" \
  -a -f "$folder/img/1/0.bmp" -a -f "$folder/pic/1.bmp" -a -d "$folder/map"
check "the first data.ini holds the defaults" holds_settings "$folder/data.ini" '0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n'

printf '1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n2\r\n' > "$folder/data.ini"
rm "$folder/history.txt"
check "a later start opens the window again" start_and_stop
check "the player's data.ini is kept" holds_settings "$folder/data.ini" '1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n2\r\n'
check "a missing file is put back" test -f "$folder/history.txt"

# The toolkit's options go to the game started in the player's folder: a
# start from anywhere else would fail on the missing history.txt and write a
# data.ini of defaults there.
for options in "-style fusion" "-platform xcb" "-reverse"; do
  rm -rf "$XDG_DATA_HOME"
  # shellcheck disable=SC2086 # the options are words
  check "the launcher with $options opens the window" start_and_stop $options
  check "the launcher with $options lays out the player's folder" test -f "$folder/history.txt" -a -f "$folder/data.ini"
  check "the launcher with $options writes nothing where it was started" test -z "$(ls -A "$work/elsewhere")"
done
printf '1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n2\r\n' > "$folder/data.ini"
check "a start with options keeps the player's data.ini" start_and_stop -style fusion
check "the player's data.ini is still the player's" holds_settings "$folder/data.ini" '1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n2\r\n'

# A folder the launcher cannot fill whole: the game starts with what it has.
rm -rf "$XDG_DATA_HOME"
mkdir -p "$folder" "$work/settings" "$work/maps"
ln -s "$work/settings/data.ini" "$folder/data.ini"
ln -s "$work/maps" "$folder/map"
touch "$folder/img"
check "a dangling data.ini, a linked map folder and a file where img/ was do not stop the start" start_and_stop
check "the rest of the folder is laid out" test -f "$folder/history.txt" -a -f "$folder/pic/1.bmp"
check "the game's save wrote data.ini through the link" test -f "$work/settings/data.ini"
rm -rf "$XDG_DATA_HOME" "$work/settings" "$work/maps"

# Where the player's folder goes when the environment names it badly.
check "a relative XDG_DATA_HOME is ignored" start_in_environment "XDG_DATA_HOME=relative"
check "  and the folder is laid out under HOME" test -f "$HOME/.local/share/lumera/config.ini"
check "  and nothing is written where the launcher was started" test -z "$(ls -A "$work/elsewhere")"
rm -rf "$HOME/.local"
mkdir -p "$work/bin" "$work/account"
printf '#!/bin/sh\n[ "$1" = passwd ] && echo "player:x:%s:%s::%s:/bin/sh"\n' "$(id -u)" "$(id -g)" "$work/account" \
  > "$work/bin/getent"
chmod +x "$work/bin/getent"
check "without HOME the launcher takes the home from the password database" \
  start_in_environment "-u HOME -u XDG_DATA_HOME PATH=$work/bin:$PATH"
check "  and lays out the folder there" test -f "$work/account/.local/share/lumera/config.ini"
printf '#!/bin/sh\nexit 2\n' > "$work/bin/getent"
check "with no home at all a box says so" \
  shows_box_and_ends "-u HOME -u XDG_DATA_HOME PATH=$work/bin:$PATH" "HOME is not set"
touch "$work/not-a-folder"
check "a folder that cannot be made is reported in a box" \
  shows_box_and_ends "XDG_DATA_HOME=$work/not-a-folder" "Cannot create the player's folder"
mkdir -p "$work/closed/lumera"
chmod 000 "$work/closed/lumera"
if [ "$(id -u)" != 0 ]; then
  check "a folder that cannot be entered is reported in a box" \
    shows_box_and_ends "XDG_DATA_HOME=$work/closed" "Cannot open the player's folder"
fi
chmod 755 "$work/closed/lumera"
check "  and nothing is written where the launcher was started" test -z "$(ls -A "$work/elsewhere")"

# What the game answers without a window needs no player's folder.
rm -rf "$XDG_DATA_HOME"
answers() { # answers STATUS OPTION...: the launcher's status for the options
  local expected=$1; shift
  local status=0
  (cd "$work/elsewhere" && "$work/prefix/games/lumera" "$@") >/dev/null 2>&1 || status=$?
  [ "$status" = "$expected" ]
}
check "--help answers with status 0" answers 0 --help
check "-style fusion --version answers with status 0" answers 0 -style fusion --version
check "a refused option answers with status 2" answers 2 --fullscreen
check "the answers made no player's folder" test ! -e "$XDG_DATA_HOME"
check "the answers wrote nothing where they were asked" test -z "$(ls -A "$work/elsewhere")"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
