# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for vellisk: its commands and their options, colour names
# after decode and after measured's reading, series names after --series,
# files after --stock. Plain bash: it needs nothing from the bash-completion
# package.

# Whether a word that is not an option stands after the command word (at
# $1) and before the word being completed: measured's reading.
_vellisk_has_reading()
{
    local j
    for ((j = $1 + 1; j < COMP_CWORD; j++)); do
        if [[ " $valued " == *" ${COMP_WORDS[j]} "* ]]; then
            ((j++))
        elif [[ ${COMP_WORDS[j]} != -* && ${COMP_WORDS[j]} != = ]]; then
            return 0
        fi
    done
    return 1
}

_vellisk()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}

    # "--series=E2": bash splits the word at '=' when '=' is a word break,
    # leaving "--series" "=" "E2"; otherwise the word arrives whole.
    local prefix=
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        prefix=$prev=
        cur=${cur#*=}
    fi

    local colours="black brown red orange yellow green blue violet grey white gold silver pink none"
    local series="E3 E6 E12 E24 E48 E96 E192"
    # Options that take a value: the word after one is that value, not a command.
    local valued="--tolerance --series --min --max --exclude --stock --parts --ratio --in --out --ref --count --adjust --adj-current --total --current --r1 --r2 --accuracy"

    case $prev in
    --series)
        # In the case typed: the program reads e24 as E24.
        local offered=$series
        [[ $cur == e* ]] && offered=${series,,}
        COMPREPLY=($(compgen -P "$prefix" -W "$offered" -- "$cur"))
        return
        ;;
    --stock)
        # File names as readline completes them: one word whatever they hold,
        # quoted as the shell needs, and a folder with a slash and no space, so
        # that typing goes on inside it.
        compopt -o filenames 2>/dev/null
        local IFS=$'\n' i
        COMPREPLY=($(compgen -f -- "$cur"))
        if [[ -n $prefix ]]; then
            # "--stock=folder" is no folder to readline: the slash is added here.
            for i in "${!COMPREPLY[@]}"; do
                if [[ -d ${COMPREPLY[i]} ]]; then
                    COMPREPLY[i]+=/
                    compopt -o nospace 2>/dev/null
                fi
                COMPREPLY[i]=$prefix${COMPREPLY[i]}
            done
        fi
        return
        ;;
    --tolerance | --min | --max | --exclude | --parts | --ratio | --in | --out | --ref | --count | --adjust | --adj-current | --total | --current | --r1 | --r2 | --accuracy)
        COMPREPLY=()
        return
        ;;
    esac

    local command= i word
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ " $valued " == *" $word "* ]]; then
            ((i++))
            [[ ${COMP_WORDS[i]} == = ]] && ((i++))
        elif [[ $word != -* && $word != = ]]; then
            command=$word
            break
        fi
    done

    local options
    case $command in
    "") options="--help --version" ;;
    decode) options="--json --help" ;;
    encode) options="--tolerance --json --help" ;;
    nearest) options="--series --json --help" ;;
    combine) options="--series --min --max --exclude --stock --parts --tolerance --count --json --help" ;;
    divider) options="--ratio --in --out --ref --adjust --adj-current --total --current --r1 --r2 --series --min --max --exclude --stock --tolerance --count --json --help" ;;
    measured) options="--accuracy --series --json --help" ;;
    workbench) options="--stock --help" ;;
    *) options= ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "decode encode nearest combine divider measured workbench" -- "$cur"))
    elif [[ $command == decode ]]; then
        COMPREPLY=($(compgen -W "$colours" -- "${cur,,}"))
    elif [[ $command == measured ]] && _vellisk_has_reading "$i"; then
        # After the reading, the part's bands.
        COMPREPLY=($(compgen -W "$colours" -- "${cur,,}"))
    else
        COMPREPLY=()
    fi
}

complete -F _vellisk vellisk
