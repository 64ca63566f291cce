#!/bin/bash
# Builds everything (scripts/build.sh) and starts the program.
#
#   scripts/run.sh [PROGRAM_FOLDER] [program arguments...]
#
# The program folder holds Data/ (the databases) and Data/Ini/ (settings);
# the program creates its empty databases there on first start. It is the
# first argument, else $TERVONA_PROGRAM_DIR, else ~/.local/share/tervona.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
build=${TERVONA_BUILD_DIR:-$root/build}
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}

"$root/scripts/build.sh"

folder=${1:-${TERVONA_PROGRAM_DIR:-$home/.local/share/tervona}}
[ $# -gt 0 ] && shift
mkdir -p "$folder"
if [ ! -w "$folder" ]; then
    echo "run.sh: $folder is not writable" >&2
    exit 1
fi
TERVONA_PROGRAM_DIR=$(cd "$folder" && pwd -P)
export TERVONA_PROGRAM_DIR

program=$build/bin/tervona
if [ ! -x "$program" ]; then
    echo "run.sh: $program was not built" >&2
    exit 1
fi

# The embedded engine keeps its lock files in /tmp/firebird and the accounts
# in the system security database; both belong to the group firebird.
if [ "$(id -u)" -ne 0 ] && ! id -nG | tr ' ' '\n' | grep -qx firebird; then
    echo "run.sh: $(id -un) is not in the group firebird, so the database engine cannot" >&2
    echo "        open its files; run 'sudo adduser $(id -un) firebird' and log in again." >&2
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display found (DISPLAY / WAYLAND_DISPLAY are not set)" >&2
fi

echo "Program folder: $TERVONA_PROGRAM_DIR"
exec "$program" "$@"
