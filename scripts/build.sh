#!/bin/bash
# Installs the Debian packages that are missing, then configures and builds
# every program, test and benchmark into build/ (Ninja, RelWithDebInfo).
#
# Compiler output is cached by ccache in $CCACHE_DIR, by default
# ~/.cache/ccache, so that a fresh clone on the same machine builds from the
# cache of earlier runs. TERVONA_BUILD_DIR chooses another build folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
build=${TERVONA_BUILD_DIR:-$root/build}
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}

"$root/scripts/install-deps.sh"

export CCACHE_DIR=${CCACHE_DIR:-$home/.cache/ccache}
# Paths below the source folder count as relative, and the working folder is
# left out of the hash: another clone at another path hits the same entries.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
mkdir -p "$CCACHE_DIR"

if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
    echo "build.sh: $build was configured with another generator; remove it and run again" >&2
    exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2
