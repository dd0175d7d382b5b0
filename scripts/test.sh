#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests and runs every test through ctest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh" build test
cmake -S "$root" -B "$root/build-tests" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$root/build-tests"
cd "$root/build-tests"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300
