#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests and runs every test through ctest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-tests"

"$root/scripts/install-deps.sh" build test
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"

# The printing tests send jobs to a private CUPS scheduler with a cups-pdf queue.
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" "$root/tests/printing/cups-queue.sh" start "$build/cups" >/dev/null
trap '"${sudo[@]}" "$root/tests/printing/cups-queue.sh" stop "$build/cups"' EXIT
export TAMRELO_REQUIRE_CUPS=1
# The fault matrix mounts a small tmpfs to fill the disk, which takes root.
[[ $(id -u) -eq 0 ]] && export TAMRELO_REQUIRE_FAULTS=1

cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300
