#!/usr/bin/env bash
# Set-up, build, game root, and then play or test. See README.md.
#   ./dev.sh play      install what is missing, build, generate the game root, start the game
#   ./dev.sh test      the same set-up, then every test
#   ./dev.sh sanitize  the tests once more under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)

packages=(
  cmake ninja-build g++ clang pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  libjpeg62-turbo-dev libgif-dev
  fonts-liberation xdg-utils
  libgtest-dev libgmock-dev libbenchmark-dev
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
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
    install_missing
    build "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cd "$here/build/root"
    exec "$here/build/bin/velmora"
    ;;
  test)
    install_missing
    build "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$here/build" --output-on-failure -j "$jobs"
    ;;
  sanitize)
    install_missing
    build "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_BENCH=OFF
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir "$here/build-sanitize" --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 play|test|sanitize" >&2
    exit 2
    ;;
esac
