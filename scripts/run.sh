#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it in the user's data folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh" build
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTAMRELO_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build-release" --target tamrelo

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "A tamrelo program ablakos program: asztali munkamenetben (grafikus felületen) indítsa." >&2
    echo "tamrelo needs a desktop session: no DISPLAY or WAYLAND_DISPLAY is set." >&2
    exit 1
fi

# The program keeps its files in its current directory; that is the user's data folder.
data="${XDG_DATA_HOME:-$HOME/.local/share}/tamrelo"
mkdir -p "$data"
cd "$data"
exec "$root/build-release/src/tamrelo"
