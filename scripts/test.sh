#!/bin/bash
# Builds everything (scripts/build.sh), then runs every test with ctest.
# The tests that need Firebird share a private server that ctest starts
# before them and stops after them (fixture "fbserver"); the machine's own
# server, if any, is not used. Arguments go to ctest, e.g. -R members.
# Exits with ctest's status.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
build=${TERVONA_BUILD_DIR:-$root/build}
fbserver=$root/tests/support/fbserver.sh

"$root/scripts/build.sh"

# ctest stops the server itself, also after failures; this covers ctest
# being interrupted or killed.
stop_server() {
    "$fbserver" stop "$build/fbserver" >/dev/null || true
}
trap stop_server EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

status=0
ctest --test-dir "$build" --output-on-failure -j2 "$@" || status=$?

if "$fbserver" status "$build/fbserver" >/dev/null 2>&1; then
    echo "test.sh: the private Firebird server was still running; stopping it" >&2
fi
stop_server
if "$fbserver" status "$build/fbserver" >/dev/null 2>&1; then
    echo "test.sh: the private Firebird server from $build/fbserver does not stop" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
