#!/usr/bin/env bash
# Processor time of one-off conversions that name their units, against the
# same conversions by #INDEX: each command is started RUNS times and the
# user+system time of all of them is summed. A name may cost at most 1.5
# times an index; the script exits 1 when one costs more.
#   bench/convert_by_name.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/bench}
runs=${2:-200}
cli="$build/tanikon-cli"
[ -x "$cli" ] || { echo "build first: make bench-build" >&2; exit 1; }

cpu() {  # seconds of processor time for RUNS starts of: tanikon-cli convert --defaults ARGS...
  local out
  out=$( { TIMEFORMAT='%U %S'; time (for ((i = 0; i < runs; i++)); do
    "$cli" convert --defaults "$@" >/dev/null; done); } 2>&1 )
  awk '{ print $1 + $2 }' <<<"$out"
}

index=$(cpu --quantity 0:1 --from '#19' --to '#0' 1)
echo "by index      $(printf '%6.3f' "$index") s for $runs runs"
status=0
while IFS='|' read -r label args; do
  # shellcheck disable=SC2086
  t=$(eval cpu $args)
  ratio=$(awk -v a="$t" -v b="$index" 'BEGIN { printf "%.2f", a / b }')
  echo "$label $(printf '%6.3f' "$t") s  ${ratio}x"
  awk -v r="$ratio" 'BEGIN { exit !(r > 1.5) }' && status=1
done <<'CASES'
by romaji    |--quantity 面積 --from tsubo --to m2 1
by kana      |--quantity 面積 --from つぼ --to 'square metre' 1
by symbol    |--from kgf/cm2 --to MPa 1
by caption   |--quantity ライン --from '#0' --to '#1' 1
by two alike |--from ft --to 尺 1
CASES
exit $status
