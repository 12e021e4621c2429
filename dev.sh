#!/usr/bin/env bash
# Set-up, build, game root, and then play or test. See README.md.
#   ./dev.sh play           install what is missing, build, generate the game root, start the game
#   ./dev.sh test           the same set-up, then every test
#   ./dev.sh sanitize       the tests once more under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./dev.sh setup [fuzz]   only install what is missing (with "fuzz": also what the
#                           fuzz run needs; fuzz/run.sh asks for this)
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)

# Building, playing and testing.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  libjpeg62-turbo-dev libgif-dev
  fonts-liberation xdg-utils
  libgtest-dev libgmock-dev libbenchmark-dev
)
# The fuzz run (fuzz/run.sh): clang, its libFuzzer and sanitizer runtimes
# (libclang-rt-dev, which the clang packages only recommend, and we install
# without recommendations) and llvm-symbolizer (in llvm), without which
# clang's sanitizer reports name no functions or lines. The sanitizer run
# builds with g++, whose sanitizer runtimes come with it.
fuzz_packages=(clang libclang-rt-dev llvm)

install_missing() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 4)

build() {
  local dir=$1
  shift
  cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "${1:-play}" in
  play)
    install_missing "${packages[@]}"
    build "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cd "$here/build/root"
    exec "$here/build/bin/velmora"
    ;;
  test)
    install_missing "${packages[@]}"
    build "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$here/build" --output-on-failure -j "$jobs"
    ;;
  setup)
    case "${2:-}" in
      "") install_missing "${packages[@]}" ;;
      fuzz) install_missing "${packages[@]}" "${fuzz_packages[@]}" ;;
      *)
        echo "usage: $0 setup [fuzz]" >&2
        exit 2
        ;;
    esac
    ;;
  sanitize)
    install_missing "${packages[@]}"
    build "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_BENCH=OFF
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir "$here/build-sanitize" --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 play|test|sanitize|setup [fuzz]" >&2
    exit 2
    ;;
esac
