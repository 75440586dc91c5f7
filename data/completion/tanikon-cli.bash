# bash completion for tanikon-cli. Subcommands and options come from its
# --help, quantity captions and unit names from the program itself, each
# time a word is completed, so they are always the installed program's own.
# The help is asked for in English, whatever the user's locale, as its
# headings are what is read here. Words that are no subcommand are a
# question (1 m to ft): they complete to unit names.

# The subcommands listed by "PROGRAM [COMMAND] --help".
_tanikon_cli_subcommands() {
    LC_ALL=C "$@" --help 2>/dev/null | sed -n '/^Subcommands:/,$ s/^  \([a-z][a-z-]*\) .*/\1/p'
}

# The options listed by "PROGRAM COMMAND --help", long names only.
_tanikon_cli_options() {
    LC_ALL=C "$@" --help 2>/dev/null | sed -n 's/^  \(-[a-z],\)\{0,1\}\(--[a-z-]*\).*/\2/p'
}

# The values an option lists in its help as TYPE:{a,b,c}.
_tanikon_cli_choices() {
    local option=$1
    shift
    LC_ALL=C "$@" --help 2>/dev/null | sed -n "s/^  $option [A-Z]*:{\([^}]*\)}.*/\1/p" | tr , '\n'
}

# A word as the shell will read it, for a word being typed: a quote opened
# at its start is set aside (the shell closes it), and a backslash before a
# character is dropped. Nothing in it is run.
_tanikon_cli_dequote() {
    local word=$1 out="" i c
    case ${word:0:1} in
        \' | \") word=${word:1} ;;
    esac
    for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $c == \\ && i+1 -lt ${#word} ]]; then
            ((i++))
            c=${word:i:1}
        fi
        out+=$c
    done
    printf '%s' "$out"
}

# COMPREPLY from newline-separated candidates: those that start with $2,
# each after the prefix $3. Only a name with characters the shell would take
# for itself is quoted, and none within a quote the user opened ($4 set);
# Japanese stays as it is in any locale.
_tanikon_cli_reply() {
    local candidates=$1 typed=$2 prefix=$3 quoted=${4-} line
    COMPREPLY=()
    while IFS= read -r line; do
        [[ -n $line && $line == "$typed"* ]] || continue
        line=$prefix$line
        if [[ -z $quoted && $line == *[[:space:]\'\"\(\)\*\;\&\|\<\>\$\`\\\!\?\[\]\#\~]* ]]; then
            COMPREPLY+=("$(printf '%q' "$line")")
        else
            COMPREPLY+=("$line")
        fi
    done <<<"$candidates"
}

# File names, blanks and all, one a candidate.
_tanikon_cli_files() {
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$(_tanikon_cli_dequote "$1")")
}

_tanikon_cli() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion -n =: || return
    else
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
    fi
    local program=${words[0]} command="" sub="" quantity="" settings="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --quantity) quantity=$(_tanikon_cli_dequote "${words[i + 1]}") ;;
            --settings) settings=$(_tanikon_cli_dequote "${words[i + 1]}") ;;
            -*) ;;
            *)
                if [[ -z $command ]]; then
                    command=${words[i]}
                elif [[ $command == units && -z $sub ]]; then
                    sub=${words[i]}
                fi
                ;;
        esac
    done

    local subcommands
    subcommands=$(_tanikon_cli_subcommands "$program")
    if [[ -z $command && $cur == -* ]]; then
        _tanikon_cli_reply "$(_tanikon_cli_options "$program")" "$cur" ""
        return
    fi
    if [[ -z $command ]]; then
        _tanikon_cli_reply "$subcommands" "$cur" ""
        return
    fi
    if ! grep -qxF -- "$command" <<<"$subcommands" && [[ $prev != --* ]]; then
        # A question: the unit after "to", a comma or a semicolon.
        local head=${cur%"${cur##*[,;]}"}
        _tanikon_cli_reply "$("$program" list --names 2>/dev/null)" "${cur#"$head"}" "$head"
        return
    fi
    case $prev in
        --quantity)
            _tanikon_cli_reply "$("$program" list --captions 2>/dev/null)" "$cur" ""
            return
            ;;
        --from | --to)
            # --to takes a list and chains: complete the unit after the last
            # , or ; (a chain is written in quotes: 'ft;in').
            local word quoted="" head=""
            word=$(_tanikon_cli_dequote "$cur")
            case ${cur:0:1} in
                \' | \") quoted=1 ;;
            esac
            [[ $prev == --to ]] && head=${word%"${word##*[,;]}"}
            local names
            names=$("$program" list --names ${quantity:+--quantity "$quantity"} ${settings:+--settings "$settings"} \
                2>/dev/null) || names=$("$program" list --names ${settings:+--settings "$settings"} 2>/dev/null)
            _tanikon_cli_reply "$names" "${word#"$head"}" "$head" "$quoted"
            return
            ;;
        --format)
            _tanikon_cli_reply "$(_tanikon_cli_choices --format "$program" "$command")" "$cur" ""
            return
            ;;
        --settings | --library)
            _tanikon_cli_files "$cur"
            return
            ;;
        --digits | --const)
            return
            ;;
    esac
    if [[ $command == units && -z $sub && $cur != -* ]]; then
        _tanikon_cli_reply "$(_tanikon_cli_subcommands "$program" units)" "$cur" ""
        return
    fi
    if [[ $cur == -* ]]; then
        _tanikon_cli_reply "$(_tanikon_cli_options "$program" "$command" $sub)" "$cur" ""
        return
    fi
    if [[ $command == units ]]; then
        _tanikon_cli_files "$cur"
    fi
}

complete -F _tanikon_cli tanikon-cli
