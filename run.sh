#!/usr/bin/env bash
# Builds Pelorin Swiss-Draw and starts it. Arguments are passed to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh" "$root/build"
cmake --build "$root/build"
if [ -x "$root/build/swissdraw" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$root/build/swissdraw" "$@"
  fi
  exec "$root/build/swissdraw" "$@"
fi
if [ $# -eq 0 ]; then
  exec "$root/build/swissdraw-cli" --help
fi
exec "$root/build/swissdraw-cli" "$@"
