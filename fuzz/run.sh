#!/usr/bin/env bash
# Installs what is missing (through ./dev.sh setup fuzz: clang with its
# libFuzzer and sanitizer runtimes), builds the fuzz targets with clang into
# build-fuzz, writes a seed corpus of real saves, and fuzzes the saved-game
# loader, the names file decoder and the score-table codec for a number of
# seconds in all (default 60; the names file, 38 bytes, and the score tables,
# 720 bytes, take a sixth of it each). Each target starts from real files
# written by the game's own code (savegame_corpus, file_corpus). Any crash,
# sanitizer report or broken property fails the run; the executions of each
# target are printed at the end.
#   fuzz/run.sh [seconds]
set -euo pipefail

seconds="${1:-60}"
names_seconds=$(( seconds / 6 > 0 ? seconds / 6 : 1 ))
scores_seconds=$names_seconds
save_seconds=$(( seconds - names_seconds - scores_seconds > 0 ? seconds - names_seconds - scores_seconds : 1 ))
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$(dirname "$here")"
build="$src/build-fuzz"

"$src/dev.sh" setup fuzz
# The project is C++ only: no C compiler to name.
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_FUZZ=ON -DVK_BENCH=OFF -DVK_SANITIZE=OFF >/dev/null
ninja -C "$build" savegame_fuzz savegame_corpus names_fuzz scores_fuzz file_corpus

corpus="$here/corpus/savegame"
mkdir -p "$corpus"
"$build/bin/savegame_corpus" "$corpus"

mkdir -p "$build/fuzz-artifacts"
"$build/bin/savegame_fuzz" \
  -max_total_time="$save_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$corpus" 2>&1 | tee "$build/fuzz-savegame.log"

# Names files and score tables as the game writes them.
names_corpus="$build/fuzz-corpus-names"
scores_corpus="$build/fuzz-corpus-scores"
"$build/bin/file_corpus" "$names_corpus" "$scores_corpus"

"$build/bin/names_fuzz" \
  -max_total_time="$names_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=64 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$names_corpus" 2>&1 | tee "$build/fuzz-names.log"

"$build/bin/scores_fuzz" \
  -max_total_time="$scores_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1024 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$scores_corpus" 2>&1 | tee "$build/fuzz-scores.log"

for t in savegame names scores; do
  printf '%-9s %s executions\n' "$t" "$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$t.log")"
done
