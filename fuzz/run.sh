#!/usr/bin/env bash
# Installs what is missing (through ./dev.sh setup fuzz: clang with its
# libFuzzer and sanitizer runtimes), builds the fuzz targets with clang into
# build-fuzz, writes a seed corpus of real saves, and fuzzes the saved-game
# loader, the names file decoder and the score-table codec for a number of
# seconds in all (default 60; the names file, 38 bytes, and the score tables,
# 720 bytes, take a sixth of it each). Any crash, sanitizer report or broken
# property fails the run.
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
ninja -C "$build" savegame_fuzz savegame_corpus names_fuzz scores_fuzz

corpus="$here/corpus/savegame"
mkdir -p "$corpus"
"$build/bin/savegame_corpus" "$corpus"

mkdir -p "$build/fuzz-artifacts"
"$build/bin/savegame_fuzz" \
  -max_total_time="$save_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$corpus"

# A names file as the game writes it: "Player" and "My Company".
names_corpus="$build/fuzz-corpus-names"
mkdir -p "$names_corpus"
printf '\006Player\0\0\0\0\0\0\0\0\0\0\0\0\012My Company\0\0\0\0\0\0\0\0' >"$names_corpus/name.obj"
"$build/bin/names_fuzz" \
  -max_total_time="$names_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=64 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$names_corpus"

# Score tables: an empty one and one with two rows.
scores_corpus="$build/fuzz-corpus-scores"
mkdir -p "$scores_corpus"
head -c 720 /dev/zero >"$scores_corpus/empty.obj"
{ printf '\003Mia'; head -c 22 /dev/zero; printf '\004Korr'; head -c 21 /dev/zero
  printf '\364\001\000\000\145\000\002\000\005'; head -c 11 /dev/zero
  printf '\003Ann'; head -c 22 /dev/zero; printf '\004Velm'; head -c 21 /dev/zero
  printf '\054\001\000\000\145\000\001\000\007'; head -c 11 /dev/zero
  head -c 576 /dev/zero; } >"$scores_corpus/two_rows.obj"
"$build/bin/scores_fuzz" \
  -max_total_time="$scores_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1024 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$scores_corpus"
