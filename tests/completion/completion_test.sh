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
    "h\\;minute h\\;minutes|convert --quantity 時間 --from s --to h\\;minu"
    "h;minute h;minutes|convert --quantity 時間 --from s --to 'h;minu"
    "ft,ft;fathom|convert --quantity 長さ --from m --to 'ft,ft;fat"
    # A question completes its units, after "to" and after a comma.
    "shaku|1 m to sha"
    "m2,tsubo|1 畳 to m2,tsu"
    "--defaults|--def"
)

# A settings file in a folder with a blank in its name, beside a units file
# of the user's own.
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
mkdir "$place/my units"
printf '長さ: 鯨尺 = 0.379 m\n' >"$place/my units/taro.units"
touch "$place/my units/taro.ini"

# want | words..., each word an argument of its own.
check() {
    local label=$1 want=$2 got
    shift 2
    got=$(candidates "$@")
    if [ "$got" != "$want" ]; then
        echo "FAIL ($label): '$*' completed to '${got//$'\n'/ }', not '${want//$'\n'/ }'" >&2
        status=1
    fi
}

run_word_cases() {
    local label=$1
    check "$label" "鯨尺" convert --settings "$place/my\ units/taro.ini" --from 鯨
    check "$label" "ft\\;鯨尺" convert --settings "'$place/my units/taro.ini'" --quantity 長さ --to "ft\\;鯨"
    check "$label" "$place/my units" units check "$place/my"
    check "$label" "$place/my units/taro.ini" convert --settings "$place/my units/taro.i"
}

run_cases() {
    local label=$1 c want words got
    for c in "${cases[@]}"; do
        want=${c%%|*}
        words=${c#*|}
        # shellcheck disable=SC2086
        got=$(candidates $words)
        got=${got//$'\n'/ }
        if [ "$got" != "$want" ]; then
            echo "FAIL ($label): '$words' completed to '$got', not '$want'" >&2
            status=1
        fi
    done
}

(
    # shellcheck source=/dev/null
    source "$script"
    run_cases "alone"
    run_word_cases "alone"
    exit $status
) || status=1

if [ -f /usr/share/bash-completion/bash_completion ]; then
    (
        # shellcheck source=/dev/null
        source /usr/share/bash-completion/bash_completion
        # shellcheck source=/dev/null
        source "$script"
        run_cases "bash-completion"
        run_word_cases "bash-completion"
        exit $status
    ) || status=1
fi

[ $status = 0 ] && echo "completion OK"
exit $status
