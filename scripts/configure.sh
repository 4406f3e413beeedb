#!/usr/bin/env bash
# Configures a build folder once; later runs only rebuild what changed.
# Usage: configure.sh BUILD_DIR [extra cmake arguments]
set -euo pipefail
build_dir=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
