#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Merrivox's two everyday commands, and the one that makes its package:
#   ./build.sh run      install what is missing, build, and start Merrivox
#   ./build.sh test     install what is missing, build, and run every test
#   ./build.sh package  install what is missing, build, and write the Debian
#                       package build/merrivox_VERSION_ARCH.deb
# Extra CMake options can be given in CMAKE_ARGS; the build folder in BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")"

command=${1:-}
case "$command" in
  run|test|package) ;;
  *) echo "usage: $0 run|test|package" >&2; exit 2 ;;
esac

scripts/setup

build_dir=${BUILD_DIR:-build}
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"

if [[ $command == run ]]; then
  exec "$build_dir/merrivox"
fi
if [[ $command == package ]]; then
  # One package in the folder: the one just made.
  rm -f "$build_dir"/merrivox_*.deb
  cd "$build_dir"
  exec cpack -G DEB
fi
ctest --test-dir "$build_dir" --output-on-failure -j2
