#!/usr/bin/env bash
# Start-up benchmark: how long from launch until the main window is first
# exposed and painted, and the peak memory by then, for Tanikon and for a
# minimal Qt window, run alternately under a private Xvfb.
# Budget: Tanikon's median within 1.5 times the reference's, peak memory
# (VmHWM) at most 40 MiB. Use the Release build of make bench-build, not a
# sanitizer build.
#
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail

build=${1:-build/bench}
rounds=${2:-20}
program=$build/tanikon
reference=$build/startup_reference
for exe in "$program" "$reference"; do
  if [ ! -x "$exe" ]; then
    echo "startup.sh: $exe is missing; build first (make bench-build)" >&2
    exit 2
  fi
done
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is needed (apt-get install xvfb)" >&2; exit 2; }

n=$((60 + RANDOM % 30))
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x900x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -S "/tmp/.X11-unix/X$n" ] && break
  sleep 0.05
done

# One launch: prints "MILLISECONDS KIB".
measure() {
  local line
  line=$(TANIKON_STARTUP_PROBE=$EPOCHREALTIME env -u QT_QPA_PLATFORM DISPLAY=":$n" "$1" 2>/dev/null \
    | grep -m1 '^mapped_ms=') || { echo "startup.sh: $1 did not report" >&2; exit 1; }
  line=${line#mapped_ms=}
  echo "${line%% *} ${line##*vmhwm_kib=}"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Warm the caches (fonts, libraries) before counting.
measure "$reference" >/dev/null
measure "$program" >/dev/null

ref_times=() prog_times=() prog_peaks=() ref_peaks=()
for i in $(seq "$rounds"); do
  if [ $((i % 2)) -eq 0 ]; then order=("$reference" "$program"); else order=("$program" "$reference"); fi
  for exe in "${order[@]}"; do
    read -r ms kib < <(measure "$exe")
    if [ "$exe" = "$program" ]; then prog_times+=("$ms"); prog_peaks+=("$kib")
    else ref_times+=("$ms"); ref_peaks+=("$kib"); fi
  done
done

ref_ms=$(printf '%s\n' "${ref_times[@]}" | median)
prog_ms=$(printf '%s\n' "${prog_times[@]}" | median)
ref_kib=$(printf '%s\n' "${ref_peaks[@]}" | sort -g | tail -1)
prog_kib=$(printf '%s\n' "${prog_peaks[@]}" | sort -g | tail -1)

awk -v r="$ref_ms" -v p="$prog_ms" -v rk="$ref_kib" -v pk="$prog_kib" -v n="$rounds" 'BEGIN {
  ratio = p / r
  printf "rounds:            %d each, alternating\n", n
  printf "reference window:  %.1f ms to mapped (median), peak %.1f MiB\n", r, rk / 1024
  printf "tanikon:           %.1f ms to mapped (median), peak %.1f MiB\n", p, pk / 1024
  printf "ratio:             %.2f (budget 1.50)\n", ratio
  ok = ratio <= 1.5 && pk <= 40 * 1024
  print ok ? "startup: within budget" : "startup: OVER BUDGET"
  exit ok ? 0 : 1
}'
