#!/usr/bin/env bash
# Installs the Debian packages that the named purposes need and that are not installed yet.
# Usage: install-deps.sh build|test|bench|fuzz|package ...
set -euo pipefail

# glabels-data is read at run time: it holds the label template database.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libcups2-dev libicu-dev
          qt6-translations-l10n fonts-liberation glabels-data)
for purpose in "$@"; do
    case "$purpose" in
        build) ;;
        # The printer drivers give the PPDs of the real printers the printing tests print to.
        test) packages+=(poppler-utils cups cups-client cups-filters printer-driver-postscript-hp
                         printer-driver-gutenprint) ;;
        bench) packages+=(libbenchmark-dev) ;;
        fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
        package) packages+=(dpkg-dev file desktop-file-utils appstream) ;;
        *) echo "install-deps.sh: unknown purpose '$purpose'" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
