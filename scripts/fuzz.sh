#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs one of them.
# Usage: fuzz.sh TARGET [SECONDS] [extra libFuzzer options]   (TARGET without "fuzz_": setup_file)
#        fuzz.sh --list
# New inputs go to build-fuzz/corpus/TARGET, seeded from fuzz/corpus/TARGET; a failing input is
# written to build-fuzz/findings/TARGET/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
if [ "${1:-}" = "--list" ]; then
  ls "$root/fuzz/corpus"
  exit 0
fi
target=${1:?usage: fuzz.sh TARGET [SECONDS]}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
"$root/scripts/install-deps.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSWISSDRAW_FUZZ=ON -DSWISSDRAW_BENCH=OFF
fi
if ! cmake --build "$build" --target "fuzz_$target" >"$build/build.log" 2>&1; then
  tail -n 40 "$build/build.log"
  exit 1
fi
corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
cd "$build"
exec "./fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$@" "$corpus" "$root/fuzz/corpus/$target"
