#!/usr/bin/env bash
# Installs what is missing (through ./dev.sh setup fuzz: clang with its
# libFuzzer and sanitizer runtimes), builds the fuzz targets with clang into
# build-fuzz, writes a seed corpus of real saves, and fuzzes the saved-game
# loader for a number of seconds (default 60). Any crash, sanitizer report or
# broken property fails the run.
#   fuzz/run.sh [seconds]
set -euo pipefail

seconds="${1:-60}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$(dirname "$here")"
build="$src/build-fuzz"

"$src/dev.sh" setup fuzz
# The project is C++ only: no C compiler to name.
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_FUZZ=ON -DVK_BENCH=OFF -DVK_SANITIZE=OFF >/dev/null
ninja -C "$build" savegame_fuzz savegame_corpus

corpus="$here/corpus/savegame"
mkdir -p "$corpus"
"$build/bin/savegame_corpus" "$corpus"

mkdir -p "$build/fuzz-artifacts"
"$build/bin/savegame_fuzz" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$corpus"
