#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sources the bash completion in a plain bash, as a shell does when the user
# presses Tab, and checks the words it offers; then checks its lists against
# what the program itself accepts, so that neither can drift from the other.
#   bash completion_test.sh <vellisk.bash> <vellisk program>
set -uo pipefail
completion=$1
program=$2
failures=0

# shellcheck source=/dev/null
source "$completion" || { echo "cannot source $completion"; exit 1; }
[[ $(complete -p vellisk) == "complete -F _vellisk vellisk" ]] || { echo "vellisk has no completion"; exit 1; }

# The words offered for a command line given as separate words; the last is
# the one being completed.
offered()
{
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _vellisk vellisk "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

expect()
{
    local wanted=$1
    shift
    local got
    got=$(offered "$@")
    if [[ $got != "$wanted" ]]; then
        echo "FAIL: '$*' offered '$got', expected '$wanted'"
        failures=$((failures + 1))
    fi
}

expect "combine decode divider encode measured nearest workbench" vellisk ""
expect "decode divider" vellisk d
expect "--help --version" vellisk --
expect "black blue brown" vellisk decode b
expect "black blue" vellisk decode Bl
expect "green grey" vellisk decode red red gr
expect "--help --json" vellisk decode --
expect "--help --json --tolerance" vellisk encode 4k7 --
expect "" vellisk encode 4
expect "" vellisk encode --tolerance ""
expect "E12 E192" vellisk nearest 1k --series E1
expect "E12 E192 E24 E3 E48 E6 E96" vellisk nearest --series ""
expect "E48" vellisk nearest 1k --series = E4
expect "E12 E192 E24 E3 E48 E6 E96" vellisk nearest 1k --series =
expect "--series=E12 --series=E192" vellisk nearest 1k --series=E1
# The value of an option is not taken for the command.
expect "encode" vellisk --series E24 enc
expect "--count --exclude --help --json --max --min --parts --series --stock --tolerance" vellisk combine 1k --
expect "--adj-current --adjust --count --current --exclude --help --in --json --max --min --out --r1 --r2 --ratio --ref --series --stock --tolerance --total" vellisk divider --
expect "E12 E192" vellisk divider --ratio 2 --series E1

# Files after --stock.
scratch=$(mktemp -d)
touch "$scratch/parts.csv"
expect "$scratch/parts.csv" vellisk combine 1k --stock "$scratch/pa"
rm -rf "$scratch"

# The lists against the program: the colours and series its messages name,
# and each command's options as its --help lists them.
words_after_expected()
{
    sed -n 's/.*expected //p' | sed 's/,//g; s/ or / /' | xargs -n1 | sort | xargs
}
# The colours, and "none" for a missing tolerance band, which the tolerance's message names.
colours=$({
    "$program" decode red red nocolour 2>&1 | words_after_expected
    "$program" decode red red red pink 2>&1 | grep -o 'or none for no band' | cut -d' ' -f2
} | xargs -n1 | sort | xargs)
expect "$colours" vellisk decode ""
# measured: the reading first, then the part's bands.
expect "" vellisk measured ""
expect "$colours" vellisk measured 4k7 ""
expect "$colours" vellisk measured --accuracy 2% 4k7 yellow ""
expect "" vellisk measured --accuracy ""
series=$("$program" nearest 1k --series E5 2>&1 | words_after_expected)
expect "$series" vellisk nearest --series ""
for command in decode encode nearest combine divider measured workbench; do
    # A command the program does not have yet is only in the completion.
    help=$("$program" "$command" --help 2>/dev/null) || continue
    options=$(grep -o -- '--[a-z][a-z0-9-]*' <<<"$help" | sort -u | xargs)
    expect "$options" vellisk "$command" --
done
commands=$("$program" --help | sed -n '/^Commands:/,/^$/p' | grep -oE '^  [a-z]+' | xargs -n1 | sort | xargs)
for command in $commands; do
    [[ " $(offered vellisk "") " == *" $command "* ]] || {
        echo "FAIL: the completion lacks the command $command"
        failures=$((failures + 1))
    }
done
[[ -n $commands ]] || { echo "FAIL: no commands found in vellisk --help"; failures=$((failures + 1)); }

if ((failures > 0)); then
    echo "$failures completion check(s) failed"
    exit 1
fi
echo "bash completion offers the expected words"
