#!/usr/bin/env bash
# scripts/apt-mirror takes the mirror from apt's own configuration alone: the
# address apt names for a suite, and where apt names none, a message and
# status 1, never an address of its own.
#   apt_mirror_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
check() { # check DESCRIPTION COMMAND...
  local what="$1"; shift
  if "$@"; then echo "ok      $what"; else echo "FAILED  $what"; failed=$((failed + 1)); fi
}

# An apt whose only sources are the file given.
with_sources() { # with_sources FILE COMMAND...
  local sources="$1"; shift
  printf 'Dir::Etc::sourcelist "%s";\nDir::Etc::sourceparts "%s";\nDir::State::lists "%s";\n' \
    "$sources" "$work/parts" "$work/lists" >"$work/apt.conf"
  APT_CONFIG="$work/apt.conf" "$@"
}
mkdir -p "$work/parts" "$work/lists/partial"

echo "deb http://mirror.example/debian bookworm main" >"$work/one.list"
check "the suite's mirror is the one apt names" \
  test "$(with_sources "$work/one.list" "$source_dir/scripts/apt-mirror" bookworm 2>/dev/null)" = http://mirror.example/debian

: >"$work/none.list"
status=0
with_sources "$work/none.list" "$source_dir/scripts/apt-mirror" bookworm >"$work/out" 2>"$work/err" || status=$?
check "where apt names none, the status is 1" test "$status" = 1
check "  and nothing is printed as an address" test ! -s "$work/out"
check "  and the message says so" grep -q "apt names no mirror for bookworm" "$work/err"
status=0
with_sources "$work/one.list" "$source_dir/scripts/apt-mirror" trixie >"$work/out" 2>/dev/null || status=$?
check "a suite apt has no source for has no mirror either" test "$status" = 1 -a ! -s "$work/out"

echo "$failed failed"
[ "$failed" = 0 ]
