#!/usr/bin/env bash
# Checks the desktop integration and the Debian package for real: the desktop entry and the
# AppStream file validate, the package installs with apt-get, the installed program starts in a
# fresh home folder and makes its data folder and settings file there, and removing the package
# takes its files away again. Needs root, as installing a package does.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

desktop-file-validate "$root/data/hu.tamrelo.Tamrelo.desktop"
appstreamcli validate --no-net "$root/data/hu.tamrelo.Tamrelo.metainfo.xml"

package=$("$root/scripts/package.sh" | tail -n 1)
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null
files=$(dpkg -L tamrelo | while read -r path; do [[ -f "$path" ]] && echo "$path"; done)

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen timeout 5 tamrelo || status=$?
if [[ $status -ne 124 ]]; then
    echo "FAIL: the installed program did not keep running (exit $status)"
    exit 1
fi
if [[ ! -f "$home/.local/share/tamrelo/tamrelo.dat" ]]; then
    echo "FAIL: the installed program made no tamrelo.dat in ~/.local/share/tamrelo"
    exit 1
fi

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tamrelo >/dev/null
for path in $files; do
    if [[ -e "$path" ]]; then
        echo "FAIL: $path is still there after removing the package"
        exit 1
    fi
done
echo "package: validated, installed, started, removed"
