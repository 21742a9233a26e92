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

start_and_stop() { # start_and_stop [OPTION...]: from the folder $work/elsewhere
  (cd "$work/elsewhere" && exec "$work/prefix/games/lumera" "$@") >/dev/null 2>&1 &
  game=$!
  local shown=0
  timeout 30 xdotool search --sync --onlyvisible --name '^Лумера$' >/dev/null && shown=1
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  [ "$shown" = 1 ]
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
export XDG_DATA_HOME="$work/xdg" HOME="$work/home" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$work/elsewhere"
folder="$XDG_DATA_HOME/lumera"

check "the installed launcher opens the window" start_and_stop
check "the player's folder holds the game's files" test -f "$folder/config.ini" -a -f "$folder/history.txt" \
  -a -f "$folder/img/1/0.bmp" -a -f "$folder/pic/1.bmp" -a -d "$folder/map"
check "the first data.ini holds the defaults" cmp -s "$folder/data.ini" <(printf '0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n')

printf '1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n2\r\n' > "$folder/data.ini"
rm "$folder/history.txt"
check "a later start opens the window again" start_and_stop
check "the player's data.ini is kept" cmp -s "$folder/data.ini" <(printf '1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n2\r\n')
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
check "the player's data.ini is still the player's" cmp -s "$folder/data.ini" <(printf '1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n2\r\n')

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
