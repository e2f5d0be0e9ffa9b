#!/usr/bin/env bash
# The program in a real terminal: tmux at 80x25, keys typed with send-keys, the screen read back with
# capture-pane. Checks the title screen, the option screen, Ctrl-D at a menu (the message on a line of its
# own, the shell prompt on a clean line, the terminal settings as before), and a whole hero to the closing
# message.
#   usage: tmux_session.sh KORVESSAN_EXECUTABLE TYPICAL_HERO_ANSWERS
set -euo pipefail

exe=$(realpath "$1")
hero=$(realpath "$2")
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/korvessan-tmux-XXXXXX")
socket="korvessan-test-$$"
tm() { tmux -L "$socket" -f "$work/tmux.conf" "$@"; }
cleanup() {
  tm kill-server 2>/dev/null || true
  rm -rf "$work" 2>/dev/null || { sleep 0.2; rm -rf "$work"; }
}
trap cleanup EXIT

# No status line: the pane is the whole 80x25 terminal.
printf 'set -g status off\nset -g history-limit 0\n' > "$work/tmux.conf"
tm new-session -d -s korvessan -x 80 -y 25 -c "$work" \
  "env -i PATH='$PATH' HOME='$work' HISTFILE=/dev/null TERM=xterm PS1='$ ' bash --norc --noprofile -i"

failures=0
screen() { tm capture-pane -p -t korvessan; }
# The screen with the lines that the terminal wrapped at column 80 joined again.
joined() { tm capture-pane -p -J -t korvessan; }
row() { screen | sed -n "${1}p"; }
type_line() { tm send-keys -t korvessan -l -- "$1"; tm send-keys -t korvessan Enter; }
show() { screen | sed 's/^/    |/'; }
wait_for() {
  for _ in $(seq 200); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "FAIL: gave up waiting for: $1"
  show
  exit 1
}
# The text at a row and column (both from 1) of the screen.
expect_at() {
  local line got
  line=$(row "$1")
  got=${line:$(($2 - 1)):${#3}}
  if [ "$got" != "$3" ]; then
    echo "FAIL: row $1, column $2: expected '$3', got '$got' (row: '$line')"
    failures=$((failures + 1))
  fi
}
expect() {
  if ! eval "$2"; then
    echo "FAIL: $1"
    show
    failures=$((failures + 1))
  fi
}
# The last line on the screen that holds anything.
last_line() { screen | grep -v '^ *$' | tail -n 1; }
wait_for_prompt() {
  for _ in $(seq 200); do
    [ "$(last_line)" = '$' ] && return 0
    sleep 0.05
  done
  echo "FAIL: the shell prompt did not come back on a clean line"
  show
  exit 1
}

wait_for_prompt
expect "the pane is 80x25" '[ "$(tm display -p -t korvessan "#{pane_width}x#{pane_height}")" = 80x25 ]'
type_line 'stty -g > stty.before; clear'
wait_for_prompt

# The title screen.
type_line "'$exe'"
wait_for 'Press "Enter" to begin...'
expect_at 2 20 '+----------------------------------------+'
expect_at 3 20 '|  Characters for the Korvessan game.    |'
expect_at 6 20 '+----------------------------------------+'
expect_at 11 26 'KORVESSAN CHARACTER GENERATOR'
expect_at 19 1 'Crashes?  Try deleting campname.txt and korv.def'
expect_at 23 1 'Press "Enter" to begin...'

# The campaign kind, then the option screen of an individual campaign.
type_line ''
wait_for '3.  Individual campaign'
type_line 3
wait_for 'Enter your choice, type "0" when done...'
expect_at 1 1 ' 1. Rules Master: '
expect_at 2 1 ' 2. Setting: '
expect_at 3 3 ' 3. '
expect_at 4 1 ' 4. '
expect_at 7 4 '7. '
expect_at 9 1 ' 9. '
expect_at 12 1 '12. Initial skills as per '
expect_at 13 1 '13. Buy skill ranks at '
expect_at 20 1 'Enter your choice, type "0" when done...'

# Ctrl-D at the role menu, as a new user might: the message on a line of its own, then the prompt.
type_line 0
wait_for 'Special races for this campaign?'
type_line 0
wait_for '2.  Supporting Cast'
tm send-keys -t korvessan C-d
wait_for_prompt
message='korvessan: input ended before the character was finished (nothing more saved).'
expect "the end-of-input message stands on one line of its own" 'screen | grep -qxF -- "$message"'
expect "the prompt comes straight after the message" \
  '[ "$(joined | grep -v "^ *$" | tail -n 2 | head -n 1)" = "$message" ]'
type_line 'echo "status=$?"; stty -g > stty.after; cmp -s stty.before stty.after && echo same-terminal-settings'
wait_for 'same-terminal-settings'
expect "the program ends with status 1 at end of input" 'screen | grep -qx "status=1"'

# A skill list in four columns: a Human Tech Op Engineer whose package opens the Intelligence list, who then buys
# Computer_Science, Business and Demolitions, so that the list needs four columns of names cut to 9 characters.
type_line "clear; mkdir columns && cd columns && '$exe'"
wait_for 'Press "Enter" to begin...'
for answer in '' 3 0 0 1 1 4 6 y 1 4 3 3 8 5 8 1 5 y n '' 0 0 y y '' y '' 9 8 15; do type_line "$answer"; done
wait_for 'Enter your choice (0-43):'
expect_at 1 1 '0. DONE'
expect_at 5 1 'Business'
expect_at 6 1 '  8.   Corpora 1 [3]'
expect_at 5 21 ' 21.   Extra_l 1 [1]'   # each entry starts with its career mark or a blank
expect_at 5 41 ' 37.   Inventi 1 [3]'
expect_at 6 41 '*38.   Juryrig 3 [2]'
expect_at 24 1 '3 broad skills, 35 skill points remain.  Enter your choice (0-43):'
tm send-keys -t korvessan C-d
wait_for_prompt
type_line 'cd ..'
wait_for_prompt

# A whole hero, its answers replayed up to the last question, which is typed.
type_line "clear; mkdir hero && cd hero && head -n -1 '$hero' > answers.txt && '$exe' --replay answers.txt"
wait_for 'Do another? (Y/N)'
expect_at 1 1 'Ash Varga now resides in file AshVarg.txt.'
expect_at 2 1 'Happy adventuring.'
expect_at 4 1 'Do another? (Y/N)'
type_line n
wait_for_prompt
type_line 'echo "status=$?"; ls AshVarg.txt; stty -g > ../stty.after'
type_line 'cmp -s ../stty.before ../stty.after && echo same-again'
wait_for 'same-again'
expect "the program ends with status 0 after the last character" 'screen | grep -qx "status=0"'
expect "the sheet is written" 'screen | grep -qx "AshVarg.txt"'

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the program behaves in a real terminal"
