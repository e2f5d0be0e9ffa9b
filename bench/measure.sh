#!/usr/bin/env bash
# The benchmark in one command: builds the program and its measuring tools, then reports
#  1. full scripted hero sessions per second in-process, and the time a "<" at the hero's last question takes
#     (Google Benchmark, when installed);
#  2. the whole process for one scripted hero against the floor (a minimal C program doing the same visible
#     work: the same answers read, the same screen bytes, the same files written and renamed) and against
#     an empty program: median of ROUNDS runs of each, taken in turn by a small compiled launcher;
#     and the same hero with its record written by --json, which may cost at most 10% more than without;
#  3. random supporting-cast characters per second in one process (--random --quiet, a replayed Orrenvast start);
#  4. the instructions of the whole process under callgrind (a count, not a time: the machine's noise does not
#     touch it) for the typical hero and the worked example's answers, beside the floor's, with the budgets;
#  5. what the binary is made of: its size, the libraries it loads.
#   usage: bench/measure.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-301}

cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
cmake --build build -j >/dev/null
exe=$(realpath build/korvessan)

# One run of a session, to learn the work the floor has to match: its answer lines, screen bytes and files
# (name:size) land in the variables named by the prefix.
learn_session() {
  local prefix=$1 answers=$2 dir
  dir=$(mktemp -d "$reference/session.XXXXXX")
  mkdir "$dir/run"
  (cd "$dir/run" && "$exe" --seed 1 < "$answers" > ../screen 2>/dev/null)
  printf -v "${prefix}_lines" '%s' "$(wc -l < "$answers")"
  printf -v "${prefix}_screen" '%s' "$(stat -c %s "$dir/screen")"
  local list=()
  for file in "$dir"/run/*; do list+=("$(basename "$file"):$(stat -c %s "$file")"); done
  printf -v "${prefix}_files" '%s' "${list[*]}"
}

# The instructions one command takes, counted by callgrind in a fresh directory (standard input from $1).
instructions() {
  local input=$1 dir
  shift
  dir=$(mktemp -d "$reference/count.XXXXXX")
  (cd "$dir" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" < "$input" > /dev/null 2> "$dir/log") ||
    true
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$dir/log"
}

reference=$(mktemp -d)
trap 'rm -rf "$reference"' EXIT
answers=$(realpath tests/data/typical_hero.txt)
example=$(realpath tests/data/worked_example.txt)
learn_session hero "$answers"
learn_session example "$example"
lines=$hero_lines
screen_bytes=$hero_screen
read -r -a files <<< "$hero_files"

echo "== in-process sessions"
if [ -x build/korvessan_bench ]; then
  sessions=$(build/korvessan_bench --benchmark_min_time=2 2>/dev/null)
  echo "$sessions" | grep -E 'Benchmark|FullHero|TakeBack'
  echo "$sessions" | awk '/^TakeBackAtTheEnd/ { ms = ($3 == "us") ? $2 / 1000 : ($3 == "ms") ? $2 : $2 / 1e6;
    printf "going back one answer at the end of the hero: %.3f ms (at most 5 ms)\n", ms }'
else
  echo "(Google Benchmark not installed: apt-get install -y libbenchmark-dev)"
fi

echo "== whole process, one scripted hero ($lines answers, $screen_bytes screen bytes, ${files[*]})"
build/korvessan_launch "$rounds" "$answers" \
  -- "$exe" --seed 1 \
  -- "$(realpath build/korvessan_floor)" "$lines" "$screen_bytes" "${files[@]}" \
  -- "$(realpath build/korvessan_empty)" \
  -- "$exe" --seed 1 --json hero.jsonl

crowd=${CROWD:-3000}
echo "== one process, $crowd random supporting-cast characters (--random --quiet, sheets written)"
mkdir "$reference/crowd"
cast_start=$(realpath tests/data/supporting_cast_start.txt)
start=$(date +%s%N)
(cd "$reference/crowd" && "$exe" --random --seed 1 --count "$crowd" --quiet --replay "$cast_start" > ../crowd_lines)
end=$(date +%s%N)
made=$(wc -l < "$reference/crowd_lines")
awk -v n="$made" -v ns=$((end - start)) 'BEGIN { printf "%d characters in %.2f s: %.0f per second\n", n, ns / 1e9, n / (ns / 1e9) }'

echo "== instructions, whole process (callgrind, --seed 1)"
if command -v valgrind >/dev/null; then
  printf '%-30s %12s %12s %8s %12s\n' "session" "korvessan" "floor" "ratio" "budget"
  count_session() {
    local name=$1 input=$2 session_lines=$3 session_screen=$4 session_files=$5 budget=$6 program floor
    read -r -a session_list <<< "$session_files"
    program=$(instructions "$input" "$exe" --seed 1)
    floor=$(instructions "$input" "$(realpath build/korvessan_floor)" "$session_lines" "$session_screen" \
              "${session_list[@]}")
    printf '%-30s %12d %12d %8.2f %12d %s\n' "$name" "$program" "$floor" "$(awk -v p="$program" -v f="$floor" 'BEGIN { print p / f }')" \
      "$budget" "$([ "$program" -le "$budget" ] && echo within || echo OVER)"
  }
  count_session "typical hero ($hero_lines answers)" "$answers" "$hero_lines" "$hero_screen" "$hero_files" 700000
  count_session "worked example ($example_lines answers)" "$example" "$example_lines" "$example_screen" \
    "$example_files" 1000000
  empty=$(instructions /dev/null "$(realpath build/korvessan_empty)")
  version=$(instructions /dev/null "$exe" --version)
  echo "empty program: $empty, korvessan --version: $version"
else
  echo "(valgrind not installed: apt-get install -y valgrind)"
fi

echo "== the binary"
size "$exe" | tail -n 1 | awk '{printf "text %d, data %d, bss %d bytes\n", $1, $2, $3}'
if ! readelf -d "$exe" | grep -q NEEDED; then
  echo "loads: nothing (statically linked)"
else
  echo "loads: $(ldd "$exe" | awk '{print $1}' | tr '\n' ' ')"
fi
