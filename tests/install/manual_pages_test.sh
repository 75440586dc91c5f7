#!/usr/bin/env bash
# Both manual pages render without a complaint from groff, the check
# lintian makes.  manual_pages_test.sh BUILD_DIR
set -uo pipefail
status=0
for page in "$1"/man/tanikon-cli.1 "$1"/man/tanikon.1; do
    [ -s "$page" ] || { echo "FAIL: no $page" >&2; status=1; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "FAIL: $page: $warnings" >&2
        status=1
    fi
done
[ $status = 0 ] && echo "manual pages OK"
exit $status
