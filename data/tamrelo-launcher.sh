#!/bin/sh
# Starts the program in the user's data folder, where it keeps its files.
set -e
data="${XDG_DATA_HOME:-$HOME/.local/share}/tamrelo"
mkdir -p "$data"
cd "$data"
here=$(dirname "$(readlink -f "$0")")
exec "$here/@TAMRELO_LIBEXEC_RELATIVE@/tamrelo" "$@"
