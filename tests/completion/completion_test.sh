#!/usr/bin/env bash
# Completes words as bash does, through the completion script, against the
# built tanikon-cli: alone, and under the bash-completion library when it is
# installed.  completion_test.sh BUILD_DIR SCRIPT
set -uo pipefail
build=$1
script=$2
export LC_ALL=C.UTF-8
cli=$build/tanikon-cli
status=0

# The candidates for the last word, one a line, sorted.
candidates() {
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$#
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tanikon_cli
    [ ${#COMPREPLY[@]} -gt 0 ] && printf '%s\n' "${COMPREPLY[@]}" | sort
}

# want | words...
cases=(
    "convert|con"
    "長さ|convert --quantity 長"
    "圧力|convert --quantity 圧"
    "tsubo|convert --quantity 面積 --from tsu"
    "MPa,pascal|convert --quantity 圧力 --from MPa --to MPa,pasc"
    "fixed|convert --format fi"
    "--no-library|convert --no-li"
    "--captions|list --cap"
    "check|units ch"
    "--settings|units check --se"
    # A question completes its units, after "to" and after a comma.
    "shaku|1 m to sha"
    "m2,tsubo|1 畳 to m2,tsu"
    "--defaults|--def"
)

run_cases() {
    local label=$1 c want words got
    for c in "${cases[@]}"; do
        want=${c%%|*}
        words=${c#*|}
        # shellcheck disable=SC2086
        got=$(candidates $words)
        if [ "$got" != "$want" ]; then
            echo "FAIL ($label): '$words' completed to '${got//$'\n'/ }', not '$want'" >&2
            status=1
        fi
    done
}

(
    # shellcheck source=/dev/null
    source "$script"
    run_cases "alone"
    exit $status
) || status=1

if [ -f /usr/share/bash-completion/bash_completion ]; then
    (
        # shellcheck source=/dev/null
        source /usr/share/bash-completion/bash_completion
        # shellcheck source=/dev/null
        source "$script"
        run_cases "bash-completion"
        exit $status
    ) || status=1
fi

[ $status = 0 ] && echo "completion OK"
exit $status
