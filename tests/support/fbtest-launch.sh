#!/bin/sh
# Runs one test process with its own copy of the embedded-engine folder that
# "fbserver.sh embedded-env" prepared (named by TERVONA_TEST_EMBEDDED_FIREBIRD).
#
# With the default ServerMode (Super) only one process at a time may hold a
# database file, the security database included. Test processes that run in
# parallel and create accounts through the embedded engine would otherwise
# refuse each other with "Database already opened with engine instance".
#
# Usage: fbtest-launch.sh PROGRAM [ARGUMENTS...]
# Without TERVONA_TEST_EMBEDDED_FIREBIRD (listing the tests at build time)
# the program simply runs.
set -eu

template=${TERVONA_TEST_EMBEDDED_FIREBIRD:-}
if [ -z "$template" ]; then
    exec "$@"
fi
if [ ! -f "$template/firebird.conf" ] || [ ! -f "$template/security3.fdb" ]; then
    echo "fbtest-launch: $template is not prepared; run tests/support/fbserver.sh embedded-env first" >&2
    exit 1
fi

mkdir -p "$template/runs"
own=$(mktemp -d "$template/runs/XXXXXXXX")
trap 'rm -rf "$own"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$own/lock" "$own/intl"
# Read-only files are linked; the security database is written, so copied.
for f in firebird.conf databases.conf plugins.conf fbtrace.conf firebird.msg password \
    intl/libfbintl.so intl/fbintl.conf; do
    if [ -e "$template/$f" ]; then
        ln "$template/$f" "$own/$f" 2>/dev/null || cp "$template/$f" "$own/$f"
    fi
done
cp "$template/security3.fdb" "$own/security3.fdb"

set +e
FIREBIRD=$own FIREBIRD_LOCK=$own/lock TERVONA_TEST_EMBEDDED_FIREBIRD=$own "$@"
status=$?
exit "$status"
