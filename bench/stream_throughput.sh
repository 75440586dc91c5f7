#!/usr/bin/env bash
# Streams N values from metres to feet through GNU units, a bare C++ loop and
# tanikon-cli, one after another in the same run, and prints values per second
# (the best of three runs each).
# Then N values typed with units ("5 ft 3 in", "3 km 20 m") into feet through
# GNU units and tanikon-cli, checks that both print the same values, and
# prints both rates.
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

# The shortest of three runs: the machine may be busy with other work.
rate() {  # rates-file name command...
  local rates=$1 name=$2; shift 2
  local start end best=
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    "$@" >"$work/out-$name"
    end=$(date +%s.%N)
    best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; print (b == "" || t < b) ? t : b }')
  done
  awk -v name="$name" -v n="$n" -v t="$best" \
    'BEGIN { printf "%-12s %9d values  %7.3f s  %10.0f values/s\n", name, n, t, n / t }'
  echo "$name $(awk -v n="$n" -v t="$best" 'BEGIN { print n / t }')" >>"$work/$rates"
}

echo "metres to feet, $n values, $(nproc) cores"
rate rates gnu-units sh -c "units -t -H '' <'$work/units-input'"
rate rates bare-loop sh -c "'$build/bench_bare_loop' <'$work/values'"
rate rates tanikon-cli sh -c "'$build/tanikon-cli' convert --defaults --quantity 長さ --from m --to ft - <'$work/values'"
awk '{ r[$1] = $2 } END { printf "tanikon-cli / GNU units: %.1f times\n", r["tanikon-cli"] / r["gnu-units"] }' "$work/rates"

# Values with units, in the forms people type lengths, with a spread of
# numbers; GNU units reads the same terms with "+" between them.
awk -v n="$n" 'BEGIN {
  srand(7)
  for (i = 0; i < n; i++) {
    a = int(rand() * 20); x = sprintf("%.*f", int(rand() * 4), rand() * 12)
    k = i % 7
    if (k == 0) printf "%d ft %s in\n", a, x
    else if (k == 1) printf "%s m\n", x
    else if (k == 2) printf "%d in\n", 1 + int(rand() * 100)
    else if (k == 3) printf "%d yd %d ft\n", a, int(rand() * 3)
    else if (k == 4) printf "%d km %d m\n", a, int(rand() * 1000)
    else if (k == 5) printf "%d mm\n", int(rand() * 1000)
    else printf "%d ft %s in\n", a, x
  }
}' >"$work/with-units"
sed -E 's/ ([0-9])/ + \1/g' "$work/with-units" | awk '{ print; print "ft" }' >"$work/with-units-gnu"

echo
echo "values with units to feet, $n values (5 ft 3.25 in, 1.5 m, 3 km 20 m, ...)"
rate unit-rates gnu-units sh -c "units -t -H '' <'$work/with-units-gnu'"
rate unit-rates tanikon-cli sh -c "'$build/tanikon-cli' convert --defaults --quantity 長さ --from m --to ft - <'$work/with-units'"
# GNU units prints eight significant digits: both agree to those on every line.
paste "$work/out-gnu-units" "$work/out-tanikon-cli" | awk -v n="$n" '
  { d = $1 - $2; if (d < 0) d = -d; m = $1 < 0 ? -$1 : $1; if (NF != 2 || d > 1e-7 * m + 1e-12) bad++ }
  END { if (NR != n || bad) { printf "values differ on %d of %d lines\n", bad, NR; exit 1 } }'
awk '{ r[$1] = $2 } END { printf "tanikon-cli / GNU units: %.1f times\n", r["tanikon-cli"] / r["gnu-units"] }' "$work/unit-rates"
