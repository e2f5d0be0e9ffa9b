#!/usr/bin/env bash
# The bash completion, called as bash calls it (COMP_WORDS, COMP_CWORD), and the options it and the manual page
# know against those the program's --help lists.
#   usage: completion_test.sh COMPLETION_SCRIPT KORVESSAN_EXECUTABLE MANUAL_PAGE
set -uo pipefail

completion=$(realpath "$1")
exe=$(realpath "$2")
manual=$(realpath "$3")

# shellcheck source=/dev/null
source "$completion"
failures=0

# Completes the words given, the last one being the word under the cursor; prints the offers sorted, one a line.
offers() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _korvessan korvessan "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}

expect() {
    local wanted=$1 got
    shift
    got=$(offers "$@" | paste -sd'|')
    if [[ $got != "$wanted" ]]; then
        echo "FAIL: korvessan completion of [$*]: wanted [$wanted], got [$got]"
        failures=$((failures + 1))
    fi
}

complete -p korvessan | grep -q -- '-F _korvessan' || { echo "FAIL: the completion is not registered"; failures=$((failures + 1)); }

# Option names.
expect '--seed|--sheets-from' korvessan --s
expect '--record|--replay' korvessan --re
expect '--sheets-from' korvessan --seed 7 --s
expect '--quiet' korvessan --random --q
expect '' korvessan --x

# No offer where a number goes, or after "=" of an option that takes no value.
expect '' korvessan --seed ''
expect '' korvessan --count = ''
expect '' korvessan --random = ''

# File names after the options that take a file, a name with a blank kept whole; "=" split off as bash does
# by default, or part of the word where COMP_WORDBREAKS lacks it.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvessan-completion-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
mkdir pages
touch party.jsonl 'party two.jsonl' hero.rec 'h*' 'h?'
expect 'pages|party two.jsonl|party.jsonl' korvessan --json pa
expect 'pages|party two.jsonl|party.jsonl' korvessan --sheets-from = pa
expect 'h*|h?|hero.rec' korvessan --seed 7 --replay h
expect 'h*|h?|hero.rec' korvessan --record = h
expect '--replay=h*|--replay=h?|--replay=hero.rec' korvessan --replay=h
expect 'h*' korvessan --json 'h*'

# Every option of --help is offered on an empty word, and nothing else; the manual page has an entry of its
# own for each (the line after a .TP).
listed=$("$exe" --help | grep -o -- '--[a-z][a-z-]*' | LC_ALL=C sort -u | paste -sd'|')
expect "$listed" korvessan ''
entries=$(awk '/^\.TP/ { getline; print }' "$manual")
IFS='|' read -ra options <<<"$listed"
for option in "${options[@]}"; do
    if ! grep -qE -- "(^| )${option//-/\\\\-}( |\"|$)" <<<"$entries"; then
        echo "FAIL: the manual page does not describe $option"
        failures=$((failures + 1))
    fi
done
# ...and describes no option that --help does not list.
while read -r described; do
    [[ "|$listed|" == *"|$described|"* ]] || {
        echo "FAIL: the manual page describes $described, which --help does not list"
        failures=$((failures + 1))
    }
done < <(grep -o '^\.B[IR]* \\-\\-[a-z][a-z\\-]*' <<<"$entries" | sed 's/^[^ ]* //; s/\\-/-/g')

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "completion and manual page: all checks passed"
