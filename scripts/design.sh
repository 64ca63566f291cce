#!/bin/bash
# Starts the layout designer by hand on the same program folder as
# scripts/run.sh gives the main program, so that "Kaydet" and "Farklı
# Kaydet" start in the "Raporlar" folder the main program reads.
#
#   scripts/design.sh [PROGRAM_FOLDER] [LAYOUT_FILE]
#
# The program folder is the first argument, else $TERVONA_PROGRAM_DIR,
# else ~/.local/share/tervona. The designer is built by scripts/build.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
build=${TERVONA_BUILD_DIR:-$root/build}
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}

folder=${1:-${TERVONA_PROGRAM_DIR:-$home/.local/share/tervona}}
[ $# -gt 0 ] && shift
mkdir -p "$folder"
folder=$(cd "$folder" && pwd -P)

designer=$build/bin/Design_tervona
if [ ! -x "$designer" ]; then
    echo "design.sh: $designer was not built; run scripts/build.sh" >&2
    exit 1
fi
echo "Program folder: $folder"
exec "$designer" --program-folder "$folder" "$@"
