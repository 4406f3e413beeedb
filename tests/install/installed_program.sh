#!/usr/bin/env bash
# Installs the build into a scratch root as a package would (prefix /usr), checks that every file
# is in its place, and runs a small tournament with the installed command line: its settings and
# tournaments must land in the user's directories, never beside the program in /usr/bin.
# Usage: installed_program.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root

DESTDIR=$root cmake --install "$build" --prefix /usr > /dev/null

expected=(
  usr/bin/swissdraw-cli
  usr/share/applications/pelorin-swissdraw.desktop
  usr/share/icons/hicolor/scalable/apps/pelorin-swissdraw.svg
  usr/share/man/man1/swissdraw-cli.1
  usr/share/doc/pelorin-swissdraw/copyright
)
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/pelorin-swissdraw.png")
done
[ -x "$build/swissdraw" ] && expected+=(usr/bin/swissdraw)
for f in "${expected[@]}"; do
  [ -f "$root/$f" ] || { echo "not installed: /$f"; exit 1; }
done
grep -q '^Exec=swissdraw$' "$root/usr/share/applications/pelorin-swissdraw.desktop"
grep -q '^Icon=pelorin-swissdraw$' "$root/usr/share/applications/pelorin-swissdraw.desktop"
grep -q '^\.TH SWISSDRAW-CLI 1' "$root/usr/share/man/man1/swissdraw-cli.1"
grep -q 'who\\-met\\-who' "$root/usr/share/man/man1/swissdraw-cli.1"

# A user with nothing set up yet.
export HOME=$scratch/home
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME"
cli=$root/usr/bin/swissdraw-cli
out=$("$cli" --seed 11 create "Club Night")
code=$(sed -n 's/^Tournament Code \([A-Z][0-9]\{3\}\) (Please write it down)$/\1/p' <<< "$out")
[ -n "$code" ] || { echo "no tournament code in: $out"; exit 1; }
"$cli" setup "$code" --rounds 2 > /dev/null
for name in Ann Bob Cy Dee; do
  "$cli" enrol "$code" "$name" > /dev/null
done
"$cli" --seed 5 draw "$code" > /dev/null
"$cli" result "$code" 1 6 3 > /dev/null
"$cli" result "$code" 2 3 3 > /dev/null
"$cli" status "$code" | grep -q 'Latest  round completed  1'

config=$HOME/.config/pelorin-swissdraw/swissdraw.ini
data=$HOME/.local/share/pelorin-swissdraw
grep -q "^DataDirectory=$data\$" "$config" || { echo "settings not in $config"; exit 1; }
[ -f "$data/${code}kamp.dat" ] || { echo "tournament not in $data"; exit 1; }
[ -d "$data/diskette" ] || { echo "no diskette folder in $data"; exit 1; }
[ ! -e "$root/usr/bin/swissdraw.ini" ] || { echo "settings written beside the program"; exit 1; }
echo "installed program OK: $code in $data"
