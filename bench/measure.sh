#!/usr/bin/env bash
# The benchmark in one command: builds the program and its measuring tools, then reports
#  1. full scripted hero sessions per second in-process, and the time a "<" at the hero's last question takes
#     (Google Benchmark, when installed);
#  2. the whole process for one scripted hero against the floor (a minimal C program doing the same visible
#     work: the same answers read, the same screen bytes, the same files written and renamed) and against
#     an empty program: median of ROUNDS runs of each, taken in turn by a small compiled launcher;
#     and the same hero with its record written by --json, which may cost at most 10% more than without;
#  3. random supporting-cast characters per second in one process (--random --quiet, a replayed Orrenvast start);
#  4. what the binary is made of: its size, the libraries it loads.
#   usage: bench/measure.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-301}

cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
cmake --build build -j >/dev/null
exe=$(realpath build/korvessan)
answers=$(realpath tests/data/typical_hero.txt)

# One run of the hero, to learn the work the floor has to match.
reference=$(mktemp -d)
trap 'rm -rf "$reference"' EXIT
mkdir "$reference/run"
(cd "$reference/run" && "$exe" --seed 1 < "$answers" > ../screen 2>/dev/null)
screen_bytes=$(stat -c %s "$reference/screen")
lines=$(wc -l < "$answers")
files=()
for file in "$reference"/run/*; do files+=("$(basename "$file"):$(stat -c %s "$file")"); done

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

echo "== the binary"
size "$exe" | tail -n 1 | awk '{printf "text %d, data %d, bss %d bytes\n", $1, $2, $3}'
if ! readelf -d "$exe" | grep -q NEEDED; then
  echo "loads: nothing (statically linked)"
else
  echo "loads: $(ldd "$exe" | awk '{print $1}' | tr '\n' ' ')"
fi
