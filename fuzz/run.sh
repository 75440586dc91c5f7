#!/usr/bin/env bash
# Runs every fuzz target for a while, starting from its seed corpus.
#   fuzz/run.sh <build dir> [seconds per target] [targets...]
# Findings land in <build dir>/findings; exits 1 if a target found one.
set -uo pipefail
build="$1"
seconds="${2:-60}"
shift $(( $# >= 2 ? 2 : 1 ))
here="$(cd "$(dirname "$0")" && pwd)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(parse_number_fuzz quantity_input_fuzz unit_expression_fuzz typed_value_fuzz profile_file_fuzz cp932_fuzz log_reader_fuzz batch_line_fuzz formulon_fuzz
    user_units_fuzz unit_chain_fuzz)
fi
mkdir -p "$build/findings"
failed=0
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  log="$build/findings/$t.log"
  # A hang is a finding: no input may take more than 10 s.
  "$build/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$t-" \
    "$work" "$here/corpus/$t" >"$log" 2>&1
  status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  echo "$t: ${runs:-?} runs, exit $status"
  [ $status -eq 0 ] || { failed=1; tail -30 "$log"; }
done
exit $failed
