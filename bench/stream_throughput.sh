#!/usr/bin/env bash
# Streams N values from metres to feet through GNU units, a bare C++ loop and
# tanikon-cli, one after another in the same run, and prints values per second.
#   bench/stream_throughput.sh [BUILD_DIR] [N]
set -euo pipefail
build=${1:-build/bench}
n=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v units >/dev/null || { echo "needs GNU units (apt-get install units)" >&2; exit 1; }
[ -x "$build/tanikon-cli" ] && [ -x "$build/bench_bare_loop" ] ||
  { echo "build first: make bench" >&2; exit 1; }

# Values with a spread of magnitudes and digit counts.
awk -v n="$n" 'BEGIN { srand(42); for (i = 0; i < n; i++) printf "%.*g\n", 1 + int(rand() * 12), rand() * 10 ^ int(rand() * 8 - 2) }' >"$work/values"
awk '{ print $0 " m"; print "ft" }' "$work/values" >"$work/units-input"

rate() {  # name command...
  local name=$1; shift
  local start end
  start=$(date +%s.%N)
  "$@" >"$work/out-$name"
  end=$(date +%s.%N)
  local lines
  lines=$(wc -l <"$work/out-$name")
  awk -v name="$name" -v n="$n" -v s="$start" -v e="$end" -v l="$lines" \
    'BEGIN { t = e - s; printf "%-12s %9d values  %7.3f s  %10.0f values/s\n", name, n, t, n / t }'
  echo "$name $(awk -v n="$n" -v s="$start" -v e="$end" 'BEGIN { print n / (e - s) }')" >>"$work/rates"
}

echo "metres to feet, $n values, $(nproc) cores"
rate gnu-units sh -c "units -t -H '' <'$work/units-input'"
rate bare-loop sh -c "'$build/bench_bare_loop' <'$work/values'"
rate tanikon-cli sh -c "'$build/tanikon-cli' convert --defaults --quantity 長さ --from m --to ft - <'$work/values'"
awk '{ r[$1] = $2 } END { printf "tanikon-cli / GNU units: %.1f times\n", r["tanikon-cli"] / r["gnu-units"] }' "$work/rates"
