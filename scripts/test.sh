#!/usr/bin/env bash
# Installs what is missing, builds the program and runs every test: the test suite, the same
# suite built with AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers, and the Debian
# package, which it installs, starts and removes again.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh" build test fuzz package

# The printing tests send jobs to a private CUPS scheduler with a cups-pdf queue. Its folder is
# of its own, outside the checkout, since the scheduler's filters run as the "lp" user and must
# reach it whatever the permissions of the folders above the checkout.
cups=$(mktemp -d /tmp/tamrelo-cups.XXXXXX)
chmod 755 "$cups"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" "$root/tests/printing/cups-queue.sh" start "$cups" >/dev/null
trap '"${sudo[@]}" "$root/tests/printing/cups-queue.sh" stop "$cups"; "${sudo[@]}" rm -rf "$cups"' EXIT
export TAMRELO_REQUIRE_CUPS=1 TAMRELO_CUPS_DIR="$cups" CUPS_SERVER="$cups/cups.sock"
# The fault matrix mounts a small tmpfs to fill the disk, which takes root.
[[ $(id -u) -eq 0 ]] && export TAMRELO_REQUIRE_FAULTS=1

run_suite() {
    local build=$1
    shift
    cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
    cmake --build "$build"
    # Two at a time: the tests that share the private queues take them in turn.
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j2)
}

echo "== Test suite"
run_suite "$root/build-tests" -DCMAKE_BUILD_TYPE=Debug

echo "== Test suite with AddressSanitizer and UndefinedBehaviorSanitizer"
run_suite "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTAMRELO_SANITIZE=ON

echo "== Fuzzers"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$root/build-fuzz" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMRELO_BUILD_TESTS=OFF -DTAMRELO_BUILD_FUZZERS=ON \
    -DTAMRELO_FUZZ_SECONDS=60 >/dev/null
cmake --build "$root/build-fuzz" --target fuzzers
(cd "$root/build-fuzz" && ctest --output-on-failure --timeout 600 -j2)

echo "== Desktop entry, AppStream data and the Debian package"
"${sudo[@]}" "$root/tests/packaging/check-package.sh"
