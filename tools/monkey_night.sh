#!/usr/bin/env bash
# A night of random input through the real screens: the monkey test program
# runs seed after seed (from the main menu and from a saved game, each for
# the time per seed), in parallel when asked, until the total time is up,
# then prints the seeds that failed. Each seed's output stays in
# <build>/monkey-night/seed-<n>.log; a failed run's last screen is
# <build>/test-png/monkey-seed<n>-FAILED.png.
#
# usage: tools/monkey_night.sh [total time: 8h, 90m, 600s] [seconds for each of a seed's two runs]
#                              [build folder] [parallel jobs] [first seed]
#   e.g. tools/monkey_night.sh 8h 120 build-night 4
set -euo pipefail
cd "$(dirname "$0")/.."

total=${1:-8h}
per=${2:-60}
build=${3:-build}
jobs=${4:-1}
first=${5:-1}

case "$total" in
  *h) total_s=$(( ${total%h} * 3600 )) ;;
  *m) total_s=$(( ${total%m} * 60 )) ;;
  *s) total_s=${total%s} ;;
  *) total_s=$total ;;
esac

# The program, up to date (the generated game root with it).
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_BENCH=OFF >/dev/null
fi
ninja -C "$build" monkey_tests gameroot >/dev/null
program="$build/bin/monkey_tests"
logs="$build/monkey-night"
mkdir -p "$logs"

start=$(date +%s)
deadline=$(( start + total_s ))
# One seed runs two tests of per seconds each, with the starts between.
need=$(( 2 * per + 30 ))

failed=()
ran=0
declare -A running=()  # pid -> seed

finish() {
  local pid=$1 seed=${running[$1]}
  unset "running[$pid]"
  if wait "$pid"; then
    echo "seed $seed: passed"
  else
    echo "seed $seed: FAILED (see $logs/seed-$seed.log)"
    failed+=("$seed")
  fi
}

seed=$first
while [ $(( $(date +%s) + need )) -le "$deadline" ]; do
  while [ "${#running[@]}" -ge "$jobs" ]; do
    for pid in "${!running[@]}"; do
      if ! kill -0 "$pid" 2>/dev/null; then finish "$pid"; fi
    done
    [ "${#running[@]}" -ge "$jobs" ] && sleep 1
  done
  QT_QPA_PLATFORM=offscreen VK_MONKEY_MS=$(( per * 1000 )) VK_MONKEY_SEED_BASE=$(( seed - 1 )) \
    "$program" --gtest_filter='Seeds/MonkeyTest.*/0' >"$logs/seed-$seed.log" 2>&1 &
  running[$!]=$seed
  ran=$(( ran + 1 ))
  seed=$(( seed + 1 ))
done
for pid in "${!running[@]}"; do finish "$pid"; done

echo "$ran seeds ($first..$(( seed - 1 ))) in $(( $(date +%s) - start )) s, $per s per test"
if [ "${#failed[@]}" -eq 0 ]; then
  echo "no seed failed"
else
  echo "failed seeds: ${failed[*]}"
  exit 1
fi
