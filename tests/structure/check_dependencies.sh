#!/bin/bash
# The one-way dependencies of the source tree: common/ includes nothing else
# of the program's, no feature includes the shell, the data layer and the
# feature rules include no windows of their features, and tervona-admin
# links no widgets; the main program starts without the libraries of the
# features it opens on demand.
# Usage: check_dependencies.sh SOURCE_DIR TERVONA_ADMIN TERVONA
set -u
src=$1/src
admin=$2
program=${3:-}
status=0

fail() {
    echo "$1"
    status=1
}

up=$(grep -rnE '#include *"(data|dataui|uicore|shell|members|reference|output|printing|messaging|maintenance|utilities|designer|backup)/' "$src/common")
[ -z "$up" ] || fail "common/ includes the program's other folders:
$up"

for feature in members reference output printing messaging maintenance utilities dataui uicore data backup; do
    [ -d "$src/$feature" ] || continue
    hits=$(grep -rnE '#include *"shell/' "$src/$feature")
    [ -z "$hits" ] || fail "$feature/ includes the shell:
$hits"
done

hits=$(grep -rnE '#include *"(dataui|uicore|shell|members|reference|output|printing)/' "$src/data")
[ -z "$hits" ] || fail "data/ includes layers above it:
$hits"

for feature in members reference output backup messaging maintenance/previous_version utilities; do
    hits=$(grep -nE '#include *"([a-z]+/ui/|dataui/|uicore/)' "$src/$feature"/*.cpp "$src/$feature"/*.h 2>/dev/null)
    [ -z "$hits" ] || fail "the rules of $feature/ include windows:
$hits"
done

if ldd "$admin" | grep -q 'libQt6Widgets'; then
    fail "tervona-admin links Qt Widgets"
fi

if [ -n "$program" ]; then
    loaded=$(ldd "$program" | grep -oE 'lib(Qt6Charts|Qt6Multimedia|Qt6Network|freexl|px)\.so[^ ]*')
    [ -z "$loaded" ] || fail "the main program loads at its start what it should open on demand:
$loaded"
fi

[ $status -eq 0 ] && echo "dependencies run one way"
exit $status
