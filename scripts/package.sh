#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and makes its Debian package in
# build-package/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-package"

"$root/scripts/install-deps.sh" build package
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMRELO_BUILD_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" --target tamrelo
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tamrelo_*.deb
