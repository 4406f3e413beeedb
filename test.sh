#!/usr/bin/env bash
# Builds Pelorin Swiss-Draw and runs every test.
# With SANITIZE=1 it builds in build-asan with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
build="$root/build"
args=()
if [ "${CI:-}" = "true" ]; then args+=(-DSWISSDRAW_WERROR=ON); fi
if [ "${SANITIZE:-}" = "1" ]; then
  build="$root/build-asan"
  args+=(-DSWISSDRAW_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
"$root/scripts/configure.sh" "$build" "${args[@]}"
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
