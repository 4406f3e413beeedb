#!/usr/bin/env bash
# The nightly soak: whole tournaments of PLAYERS players over ROUNDS rounds in every scoring
# system through the command line, checked after every round.
# Usage: soak.sh [PLAYERS [ROUNDS [SEED]]]   (default 998 players, 20 rounds)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh" "$root/build"
cmake --build "$root/build" --target test_cli
SWISSDRAW_SOAK_PLAYERS=${1:-998} SWISSDRAW_SOAK_ROUNDS=${2:-20} SWISSDRAW_SOAK_SEED=${3:-20261220} \
  exec "$root/build/tests/test_cli" --gtest_filter='*/Soak.*'
