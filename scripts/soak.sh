#!/usr/bin/env bash
# The nightly soak: whole tournaments in every scoring system through the command line, checked
# after every round. Without arguments: 998 players (a full register, so no drop-outs) and 990
# players (with drop-outs), 20 rounds each.
# Usage: soak.sh [PLAYERS [ROUNDS [SEED]]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh" "$root/build"
cmake --build "$root/build" --target test_cli
sizes=("${1:-998}")
[ $# -eq 0 ] && sizes+=(990)
for players in "${sizes[@]}"; do
  SWISSDRAW_SOAK_PLAYERS=$players SWISSDRAW_SOAK_ROUNDS=${2:-20} \
    SWISSDRAW_SOAK_SEED=${3:-20261220} "$root/build/tests/test_cli" --gtest_filter='*/Soak.*'
done
