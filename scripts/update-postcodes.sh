#!/usr/bin/env bash
# Makes the postcode table shipped inside the program from a GeoNames postal-code dump for
# Hungary: HU.txt from https://download.geonames.org/export/zip/HU.zip (tab-separated), or the
# same fields comma-separated. Only the postcode and the place names are kept, one line per
# postcode: "code<TAB>place<TAB>place...", places in the dump's order, codes ascending.
# Usage: update-postcodes.sh HU.txt [output]    (output: data/postcodes/hu-postcodes.tsv)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dump=${1:?usage: update-postcodes.sh HU.txt [output]}
output=${2:-$root/data/postcodes/hu-postcodes.tsv}

table=$(mktemp)
trap 'rm -f "$table"' EXIT

LC_ALL=C awk '
    BEGIN { bad = 0 }
    {
        sub(/\r$/, "")
        n = split($0, field, index($0, "\t") ? "\t" : ",")
        code = field[2]; place = field[3]
        if (n < 3 || field[1] != "HU" || code !~ /^[0-9][0-9][0-9][0-9]$/ || place == "" \
            || place ~ /\t/) {
            printf "line %d is not a Hungarian postcode row: %s\n", NR, $0 > "/dev/stderr"
            bad = 1
            next
        }
        if (seen[code, place]++)
            next
        joined = (code in places) ? places[code] "\t" place : place
        places[code] = joined
    }
    END {
        if (bad)
            exit 1
        for (code in places)
            print code "\t" places[code]
    }
' "$dump" | LC_ALL=C sort -t "$(printf '\t')" -k1,1n > "$table"

# The address book stores text in Windows-1250; a name it cannot hold could never match.
if ! iconv -f UTF-8 -t WINDOWS-1250 "$table" > /dev/null; then
    echo "update-postcodes.sh: a place name does not fit Windows-1250" >&2
    exit 1
fi

{
    echo "# Hungarian postcodes and the settlements they serve: postcode<TAB>settlement..."
    echo "# Source: GeoNames (geonames.org), CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/)."
    echo "# Reduced to postcodes and place names by scripts/update-postcodes.sh; provided as is."
    cat "$table"
} > "$output"
echo "$(wc -l < "$table") postcodes written to $output"
