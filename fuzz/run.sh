#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz, writes a seed corpus of
# real saves, and fuzzes the saved-game loader for a number of seconds
# (default 60). Any crash, sanitizer report or broken property fails the run.
#   fuzz/run.sh [seconds]
set -euo pipefail

seconds="${1:-60}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$(dirname "$here")"
build="$src/build-fuzz"

cmake -S "$src" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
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
