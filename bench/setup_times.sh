#!/usr/bin/env bash
# Times the README's two set-up commands and the CI script, each from a fresh
# clone of this repository (packages already installed):
#   make test       until every test has run
#   make run        until the main window is mapped (on a private Xvfb)
#   .ci/run         as a whole
#   bench/setup_times.sh [RUNS] [WHAT...]      WHAT: test run ci (default: all)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-1}
shift || true
what=("$@")
[ ${#what[@]} -gt 0 ] || what=(test run ci)
work=$(mktemp -d)
xpid=""
trap 'kill $xpid 2>/dev/null || true; rm -rf "$work"' EXIT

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
  until DISPLAY=":$n" xwininfo -root -tree 2>/dev/null | grep -q '各種単位変換ソフト'; do
    kill -0 "$mpid" 2>/dev/null || { tail -30 "$work/run.log"; return 1; }
    sleep 0.2
  done
  echo "make run: $(seconds_since "$start") s until the window is mapped"
  pkill -f "$work/clone/build/tanikon" || true
  wait "$mpid" 2>/dev/null || true
  kill "$xpid" 2>/dev/null || true
  xpid=""
}

time_ci() {
  clone
  local start; start=$(date +%s.%N)
  (cd "$work/clone" && .ci/run >"$work/ci.log" 2>&1) || { tail -30 "$work/ci.log"; return 1; }
  echo ".ci/run: $(seconds_since "$start") s"
}

for ((i = 1; i <= runs; i++)); do
  for w in "${what[@]}"; do "time_$w"; done
done
