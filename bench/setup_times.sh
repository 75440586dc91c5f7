#!/usr/bin/env bash
# Times the README's two set-up commands and the CI script, each from a fresh
# clone of this repository (packages already installed):
#   make test       until every test has run
#   make run        until the main window is mapped (on a private Xvfb)
#   .ci/run         as a whole, and the make test it starts with
#   bench/setup_times.sh [RUNS] [WHAT...]      WHAT: test run ci (default: all)
# KEEP=1 keeps the last clone and its logs (the path is printed at the end).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-1}
shift || true
what=("$@")
[ ${#what[@]} -gt 0 ] || what=(test run ci)
work=$(mktemp -d)
xpid=""
trap 'kill $xpid 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
# A fresh clone has no compiler cache to draw on.
export CCACHE_DISABLE=1

clone() {
  rm -rf "$work/clone"
  git clone -q "$repo" "$work/clone"
}

seconds_since() { awk -v s="$1" -v e="$(date +%s.%N)" 'BEGIN { printf "%.0f", e - s }'; }

time_test() {
  clone
  local start; start=$(date +%s.%N)
  (cd "$work/clone" && make test >"$work/test.log" 2>&1) || { tail -30 "$work/test.log"; return 1; }
  echo "make test: $(seconds_since "$start") s ($(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$work/test.log"))"
}

# A top-level window of the program's class that the server shows.
mapped() {
  local id
  for id in $(DISPLAY=$1 xwininfo -root -children 2>/dev/null | awk '/\("tanikon" "tanikon"\)/ { print $1 }'); do
    DISPLAY=$1 xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}

time_run() {
  command -v Xvfb >/dev/null && command -v xwininfo >/dev/null ||
    { echo "needs Xvfb and xwininfo (xvfb, x11-utils)" >&2; return 1; }
  clone
  local n=$((70 + RANDOM % 40))
  while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  local start; start=$(date +%s.%N)
  (cd "$work/clone" && DISPLAY=":$n" exec make run >"$work/run.log" 2>&1) &
  local mpid=$!
  until mapped ":$n"; do
    kill -0 "$mpid" 2>/dev/null || { tail -30 "$work/run.log"; return 1; }
    sleep 0.2
  done
  echo "make run: $(seconds_since "$start") s until the window is mapped"
  pkill -f "build/tanikon$" || true
  wait "$mpid" 2>/dev/null || true
  kill "$xpid" 2>/dev/null || true
  xpid=""
}

time_ci() {
  clone
  local start; start=$(date +%s.%N)
  (cd "$work/clone" && .ci/run >"$work/ci.log" 2>&1) || { tail -30 "$work/ci.log"; return 1; }
  local total; total=$(seconds_since "$start")
  # Its first half is make test, whose last act is CTest's log.
  local tested; tested=$(stat -c %Y "$work/clone/build/test/Testing/Temporary/LastTest.log")
  echo ".ci/run: $total s (make test $(awk -v s="$start" -v e="$tested" 'BEGIN { printf "%.0f", e - s }') s, then the benchmarks)"
}

for ((i = 1; i <= runs; i++)); do
  for w in "${what[@]}"; do "time_$w"; done
done
[ -z "${KEEP:-}" ] || echo "kept: $work"
