#!/bin/bash
# Makes the pictures of the guide (Yardim/resimler/*.png) from the program
# itself, so that they follow the windows as they change.
#
#   scripts/help-screenshots.sh [BUILD_DIR]
#
# The whole program (program_probe, the program driven through its input)
# runs on a virtual X screen of 1366x768 (xvfb-run) in a fresh program
# folder with new databases on a private copy of the embedded engine: it
# logs in as Yetkili on sample data (scripts/help-screenshots.sql), opens the windows of
# the guide from the main menu one after another and saves each as it comes
# up. The member card, with a sample member, comes from member_card_preview.
# Nothing of the user's own program folder or Firebird is touched.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
target=$root/Yardim/resimler
screen="-screen 0 1366x768x24"

cmake --build "$build" --target program_probe tervona-admin member_card_preview tervona_help

work=$(mktemp -d /tmp/tervona-help-shots-XXXXXX)
probe_pid=
cleanup() {
    if [ -n "$probe_pid" ] && kill -0 "$probe_pid" 2>/dev/null; then
        kill "$probe_pid" 2>/dev/null || true
        wait "$probe_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A private embedded engine (security database and lock folder of its own).
eval "$("$root/tests/support/fbserver.sh" embedded-env "$work/firebird")"
export FIREBIRD FIREBIRD_LOCK
export TERVONA_LOCK_DIR=$work/lock
mkdir -p "$TERVONA_LOCK_DIR"

# The program folder where the package keeps it, under a home of its own:
# the automatic backup at the login writes under ~/ZE_YEDEK.
program=$work/home/.local/share/tervona
password=resim2026
"$build/bin/tervona-admin" init --program-folder "$program" --password "$password" >/dev/null
isql-fb -q -ch UTF8 -user SYSDBA -i "$root/scripts/help-screenshots.sql" "$program/Data/TERVONA.FDB"

shots=$work/shots
mkdir -p "$shots" "$target"

# The program, fed through a pipe; its lines come back through another.
mkfifo "$work/in" "$work/out"
HOME=$work/home TERVONA_PROBE_SHOTS=$shots TERVONA_PROBE_USER=Yetkili TERVONA_PROBE_PASSWORD=$password \
    xvfb-run -a -s "$screen" "$build/bin/program_probe" --program-folder "$program" -sp \
    <"$work/in" >"$work/out" 2>"$work/probe.err" &
probe_pid=$!
exec 3>"$work/in" 4<"$work/out"

send() { printf '%s\n' "$1" >&3; }
# Waits for a line of the program starting with $1 (60 s at most).
expect() {
    local line
    while IFS= read -r -t 60 line <&4; do
        echo "  $line"
        case "$line" in "$1"*) return 0 ;; esac
    done
    echo "help-screenshots: \"$1\" did not come; see $work/probe.err" >&2
    cat "$work/probe.err" >&2
    return 1
}

echo "The program:"
expect "logged in"

# Opens a window from the main menu, does what the rest of the arguments
# say in it (one command each), saves it and closes it.
window() {
    local item=$1 name=$2
    shift 2
    send "menu $item"
    expect "shown: $name"
    local command
    for command in "$@"; do
        send "$command"
        sleep 1
    done
    sleep 1
    send "shot"
    sleep 1
    send "close"
    sleep 1
}
window UyeArama1 F_UyeF "click Hepsi"
window AidatListesi1 F_UyeAidatF "type ISLEMYILI 2026" "click Hepsi"
window KurumKaytlar1 K_KurumKayitF "click KayitlariGosterBtn"
window PersonelKayt1 K_PersonelF
window GenelAyarlar1 K_PrgAyarF
window Yedekleme1 YedekF
window GeriYukle GeriYukleF
window ubeKayt1 K_SubeF
window ayinOlanlarnListesi1 F_NakilListesiF "click Hepsi"
send "menu Kapat1"
expect "ended"
exec 3>&-
wait "$probe_pid" || true
probe_pid=

# The newest picture of each window the guide shows, by the window's name.
for window in K_PasswordF AnaF K_PrgAyarF F_UyeF F_UyeAidatF K_KurumKayitF K_PersonelF YedekF GeriYukleF K_SubeF \
    F_NakilListesiF; do
    newest=$(ls "$shots"/*-"$window".png 2>/dev/null | sort | tail -n 1)
    if [ -z "$newest" ]; then
        echo "help-screenshots: no picture of $window" >&2
        exit 1
    fi
    cp "$newest" "$target/$window.png"
done

echo "The member card with a sample member:"
mkdir -p "$work/card"
HOME=$work/home xvfb-run -a -s "$screen" "$build/bin/member_card_preview" grab "$work/card" 1024x700 >/dev/null 2>"$work/card.err" || {
    cat "$work/card.err" >&2
    exit 1
}
cp "$work/card/K_UyeF_genel.png" "$target/K_UyeF.png"
ls -l "$target"
