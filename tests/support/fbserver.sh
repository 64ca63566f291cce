#!/bin/bash
# Private Firebird 3 instances for the tests.
#
#   fbserver.sh start DIR [DIR2]      start (or reuse) a server that lives in DIR;
#                                     with DIR2, also "embedded-env DIR2 DIR"
#   fbserver.sh stop DIR              stop that server and wait until it is gone
#   fbserver.sh restart DIR           stop that server and start it again on the
#                                     same port, keeping db/ (connections made
#                                     before are broken, as after a server restart);
#                                     also after a stop
#   fbserver.sh status DIR            exit 0 and print its address when it runs
#   fbserver.sh embedded-env DIR2 [DIR]
#                                     prepare a configuration folder for processes
#                                     that use the embedded engine; prints the
#                                     variables to export. With DIR, connections
#                                     without a port ("localhost:/path") made by
#                                     such a process reach the server in DIR.
#
# A server folder holds:
#   firebird.conf databases.conf plugins.conf firebird.msg intl/
#                 its own configuration, rewritten on every start
#   security3.fdb its own security database; SYSDBA's password is in DIR/password
#   lock/         its own lock folder (FIREBIRD_LOCK)
#   db/           where the tests put their database files; emptied whenever a
#                 new server is started (not when a running one is reused)
#   port pid host written while the server runs (last-port stays, for restart)
#   server.log    the server's standard output and error
#
# The server listens on 127.0.0.1 only, on a free port picked here, never on
# the port of a server the machine runs already. It is found again by its pid,
# which is only trusted when that process is /usr/sbin/firebird started with
# FIREBIRD=DIR.
#
# Environment:
#   FBSERVER_START_TIMEOUT  seconds to wait for the server to answer (30)
#   FBSERVER_BINARY         server program (/usr/sbin/firebird)
#   FBSERVER_LIBDIR         Firebird's library folder (/usr/lib/<triplet>/firebird/3.0)
set -euo pipefail

FB_SERVER=${FBSERVER_BINARY:-/usr/sbin/firebird}
START_TIMEOUT=${FBSERVER_START_TIMEOUT:-30}
SYSTEM_LOG_DIR=/var/log/firebird

die() { echo "fbserver: $*" >&2; exit 1; }
note() { echo "fbserver: $*" >&2; }

find_libdir() {
    if [ -n "${FBSERVER_LIBDIR:-}" ]; then echo "$FBSERVER_LIBDIR"; return; fi
    local d
    for d in /usr/lib/*/firebird/3.0 /usr/lib/firebird/3.0 /opt/firebird; do
        if [ -f "$d/plugins/libEngine12.so" ]; then echo "$d"; return; fi
    done
    die "Firebird 3 libraries not found (is firebird3.0-server installed? run scripts/install-deps.sh)"
}

need_tools() {
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null 2>&1 || die "'$t' is missing (run scripts/install-deps.sh)"
    done
}

# Absolute, symlink-free path of a folder, creating it when needed.
# Firebird statements quote paths with ', so those cannot be used.
absolute_dir() {
    [ -n "$1" ] || die "no folder given"
    mkdir -p "$1" || die "cannot create $1"
    local d
    d=$(cd "$1" && pwd -P) || die "cannot enter $1"
    case "$d" in *\'*|*$'\n'*) die "folder name must not contain ' or a newline: $d" ;; esac
    echo "$d"
}

random_password() {
    od -An -N12 -tx1 /dev/urandom | tr -d ' \n'
}

# Client tools must not pick up a private configuration, or the caller's
# default credentials, from the environment.
client() {
    env -u FIREBIRD -u FIREBIRD_LOCK -u ISC_USER -u ISC_PASSWORD "$@"
}

# Whatever the engine logs goes to the system log folder. When root is the
# first to write there, the log would end up owned by root and the system
# server, which runs as firebird, could no longer append to it.
prepare_system_log() {
    [ "$(id -u)" -eq 0 ] || return 0
    [ -d "$SYSTEM_LOG_DIR" ] || return 0
    getent passwd firebird >/dev/null 2>&1 || return 0
    local f="$SYSTEM_LOG_DIR/firebird3.0.log"
    [ -e "$f" ] || install -o firebird -g firebird -m 0660 /dev/null "$f" 2>/dev/null || true
}

# Configuration shared by servers and embedded folders. $1 folder, $2 the
# RemoteServicePort line (empty for none), $3 the RemoteBindAddress line.
write_config() {
    local dir=$1 port_line=$2 bind_line=$3 libdir
    libdir=$(find_libdir)
    mkdir -p "$dir/lock" "$dir/intl"
    cat >"$dir/firebird.conf.new" <<EOF
# Written by fbserver.sh; rewritten on every start.
ServerMode = Super
SecurityDatabase = \$(root)/security3.fdb
AuthServer = Srp
UserManager = Srp
UdfAccess = None
${port_line}
${bind_line}
EOF
    mv -f "$dir/firebird.conf.new" "$dir/firebird.conf"
    cat >"$dir/databases.conf" <<'EOF'
security.db = $(root)/security3.fdb
{
	RemoteAccess = false
}
EOF
    local f
    for f in plugins.conf fbtrace.conf firebird.msg; do
        if [ -e "$libdir/$f" ]; then
            cp -fL "$libdir/$f" "$dir/$f.new" && mv -f "$dir/$f.new" "$dir/$f"
        fi
    done
    # The character sets are looked up under $(root)/intl and the module is
    # recognised by its real path: a symbolic link to the system copy is
    # refused ("CHARACTER SET WIN1254 is not installed"), so it is copied.
    for f in libfbintl.so fbintl.conf; do
        if [ -e "$libdir/intl/$f" ] && ! cmp -s "$libdir/intl/$f" "$dir/intl/$f"; then
            cp -fL "$libdir/intl/$f" "$dir/intl/$f.new" && mv -f "$dir/intl/$f.new" "$dir/intl/$f"
        fi
    done
}

# Creates $1/security3.fdb with SYSDBA and the password in $1/password,
# through the embedded engine. Nothing may hold that file while this runs.
create_security_db() {
    local dir=$1 pw
    if [ -f "$dir/security3.fdb" ] && [ -s "$dir/password" ]; then return 0; fi
    rm -f "$dir/security3.fdb"
    pw=$(random_password)
    local sql
    sql="CREATE DATABASE '$dir/security3.fdb';
CREATE USER SYSDBA PASSWORD '$pw';
COMMIT;
"
    local out
    if ! out=$(printf '%s' "$sql" | env -u ISC_USER -u ISC_PASSWORD FIREBIRD="$dir" FIREBIRD_LOCK="$dir/lock" \
            isql-fb -q -b -user SYSDBA 2>&1); then
        rm -f "$dir/security3.fdb"
        die "cannot create $dir/security3.fdb: $out"
    fi
    (umask 077 && printf '%s\n' "$pw" >"$dir/password.new") && mv -f "$dir/password.new" "$dir/password"
}

# True when process $1 is the server program started with FIREBIRD=$2.
is_instance() {
    local pid=$1 dir=$2 exe environ
    kill -0 "$pid" 2>/dev/null || return 1
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null || true)
    [ "$exe" = "$(readlink -f "$FB_SERVER")" ] || return 1
    environ=$(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null) || return 1
    grep -Fxq "FIREBIRD=$dir" <<<"$environ"
}

# Pid of the server running from $1, or nothing.
running_pid() {
    local dir=$1 pid
    [ -f "$dir/pid" ] || return 0
    pid=$(cat "$dir/pid" 2>/dev/null || true)
    case "$pid" in ''|*[!0-9]*) return 0 ;; esac
    if is_instance "$pid" "$dir"; then echo "$pid"; fi
}

# Every server process from $1, also those whose pid file is gone.
all_instances() {
    local dir=$1 p pid
    for p in /proc/[0-9]*; do
        pid=${p#/proc/}
        if is_instance "$pid" "$dir"; then echo "$pid"; fi
    done
}

answers() {
    local port=$1 pw=$2
    client timeout 5 fbsvcmgr "127.0.0.1/$port:service_mgr" -user SYSDBA -password "$pw" \
        -info_server_version 2>&1
}

# True when something other than process $2 listens on port $1: the server
# does not give up when its port is taken, it keeps retrying to bind.
foreign_listener() {
    local port=$1 pid=$2 listeners
    listeners=$(ss -Htlnp "( sport = :$port )" 2>/dev/null || true)
    [ -n "$listeners" ] && ! grep -q "pid=$pid," <<<"$listeners"
}

port_in_use() {
    local p=$1
    if command -v ss >/dev/null 2>&1; then
        [ -n "$(ss -Htan "( sport = :$p )" 2>/dev/null)" ] && return 0
        return 1
    fi
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null
}

pick_port() {
    local p
    for _ in $(seq 1 200); do
        # Below Linux's ephemeral range, so no outgoing connection holds it.
        p=$(( 20000 + (RANDOM * 32768 + RANDOM) % 12000 ))
        port_in_use "$p" || { echo "$p"; return 0; }
    done
    die "no free port found"
}

# Mount namespaces let root give the server its own log folder, so that
# nothing at all is written to the system's Firebird log.
can_unshare() {
    [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null 2>&1 &&
        unshare -m --propagation private true 2>/dev/null
}

launch() {
    local dir=$1 inner
    rm -f "$dir/pid.new"
    # The inner shell records its own pid, then becomes the server.
    # shellcheck disable=SC2016
    inner='echo $$ >"$1/pid.new"; exec "$2"'
    local cmd=(sh -c "$inner" sh "$dir" "$FB_SERVER")
    if can_unshare && [ -d "$SYSTEM_LOG_DIR" ]; then
        mkdir -p "$dir/log"
        # shellcheck disable=SC2016
        inner='mount --bind "$1/log" "$3" 2>/dev/null || true; echo $$ >"$1/pid.new"; exec "$2"'
        cmd=(unshare -m --propagation private sh -c "$inner" sh "$dir" "$FB_SERVER" "$SYSTEM_LOG_DIR")
    fi
    # Detached from the caller's session and output, so that neither a
    # terminal hang-up nor ctest waiting for its pipes to close involves it.
    (
        cd "$dir"
        exec env -u ISC_USER -u ISC_PASSWORD FIREBIRD="$dir" FIREBIRD_LOCK="$dir/lock" \
            setsid "${cmd[@]}"
    ) </dev/null >>"$dir/server.log" 2>&1 9>&- &
    for _ in $(seq 1 100); do
        [ -s "$dir/pid.new" ] && break
        sleep 0.05
    done
    [ -s "$dir/pid.new" ] || die "the server process did not start; see $dir/server.log"
    mv -f "$dir/pid.new" "$dir/pid"
}

print_address() {
    local dir=$1
    echo "Firebird server from $dir: $(cat "$dir/host")/$(cat "$dir/port"), pid $(cat "$dir/pid")"
}

lock_dir() {
    exec 9>"$1/.fbserver.lock"
    if command -v flock >/dev/null 2>&1; then
        flock -w 120 9 || die "another fbserver.sh keeps $1 busy"
    fi
}

cmd_start() {
    need_tools isql-fb fbsvcmgr od
    [ -x "$FB_SERVER" ] || die "$FB_SERVER not found (run scripts/install-deps.sh)"
    local dir pid
    dir=$(absolute_dir "$1")
    lock_dir "$dir"

    pid=$(running_pid "$dir")
    if [ -n "$pid" ] && [ -s "$dir/port" ] &&
        answers "$(cat "$dir/port")" "$(cat "$dir/password")" >/dev/null; then
        print_address "$dir"
        return 0
    fi
    # Whatever still runs from this folder (not answering, or its pid file
    # lost) would hold the files the new server needs.
    for pid in $(all_instances "$dir"); do
        note "server $pid from $dir does not answer; stopping it"
        stop_pid "$pid"
    done
    rm -f "$dir/pid" "$dir/port" "$dir/host"

    prepare_system_log
    write_config "$dir" "" ""
    create_security_db "$dir"
    rm -rf "$dir/db" "$dir/lock"
    mkdir -p "$dir/db" "$dir/lock"
    : >"$dir/server.log"

    local pw port deadline answer="" taken have_ss=false
    command -v ss >/dev/null 2>&1 && have_ss=true
    pw=$(cat "$dir/password")
    for _ in 1 2 3 4 5; do
        port=$(pick_port)
        write_config "$dir" "RemoteServicePort = $port" "RemoteBindAddress = 127.0.0.1"
        launch "$dir"
        pid=$(cat "$dir/pid")
        deadline=$(( $(date +%s) + START_TIMEOUT ))
        while kill -0 "$pid" 2>/dev/null; do
            taken=false
            if $have_ss && foreign_listener "$port" "$pid"; then
                taken=true
            elif answer=$(answers "$port" "$pw"); then
                echo "$port" >"$dir/port"
                echo "$port" >"$dir/last-port"
                echo 127.0.0.1 >"$dir/host"
                print_address "$dir"
                return 0
            elif grep -q "user name and password are not defined" <<<"$answer"; then
                # Our server knows our password: this is someone else's.
                taken=true
            fi
            if $taken; then
                note "port $port was taken meanwhile; trying another"
                stop_pid "$pid"
                break
            fi
            if [ "$(date +%s)" -ge "$deadline" ]; then
                stop_pid "$pid"
                rm -f "$dir/pid"
                tail -n 20 "$dir/server.log" "$dir/log/"*.log >&2 2>/dev/null || true
                die "the server did not answer on 127.0.0.1/$port within ${START_TIMEOUT}s: $answer"
            fi
            sleep 0.1
        done
        rm -f "$dir/pid"
        if ! port_in_use "$port"; then
            tail -n 20 "$dir/server.log" "$dir/log/"*.log >&2 2>/dev/null || true
            die "the server ended right after starting; see $dir/server.log"
        fi
    done
    die "could not start the server: every port tried was taken"
}

# Ends a server process and waits until it is gone.
stop_pid() {
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    note "server $pid ignores TERM; killing it"
    kill -KILL "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    die "server $pid does not end"
}

cmd_stop() {
    [ -d "$1" ] || { echo "fbserver: nothing in $1"; return 0; }
    local dir pid stopped=""
    dir=$(absolute_dir "$1")
    lock_dir "$dir"
    for pid in $(running_pid "$dir") $(all_instances "$dir"); do
        case " $stopped " in *" $pid "*) continue ;; esac
        stop_pid "$pid"
        stopped="$stopped $pid"
    done
    rm -f "$dir/pid" "$dir/port" "$dir/host"
    if [ -n "$stopped" ]; then
        echo "Firebird server from $dir (pid$stopped) stopped"
    else
        echo "fbserver: no server running from $dir"
    fi
}

cmd_restart() {
    local dir pid port pw deadline
    dir=$(absolute_dir "$1")
    [ -s "$dir/last-port" ] || die "no server has run from $dir"
    port=$(cat "$dir/last-port")
    pw=$(cat "$dir/password")
    lock_dir "$dir"
    for pid in $(running_pid "$dir") $(all_instances "$dir"); do
        stop_pid "$pid"
    done
    rm -f "$dir/pid"
    rm -rf "$dir/lock"
    mkdir -p "$dir/lock"
    write_config "$dir" "RemoteServicePort = $port" "RemoteBindAddress = 127.0.0.1"
    launch "$dir"
    pid=$(cat "$dir/pid")
    deadline=$(( $(date +%s) + START_TIMEOUT ))
    until answers "$port" "$pw" >/dev/null; do
        kill -0 "$pid" 2>/dev/null || die "the server ended right after restarting; see $dir/server.log"
        [ "$(date +%s)" -lt "$deadline" ] || die "the restarted server did not answer on 127.0.0.1/$port"
        sleep 0.1
    done
    echo "$port" >"$dir/port"
    echo 127.0.0.1 >"$dir/host"
    print_address "$dir"
}

cmd_status() {
    [ -d "$1" ] || { echo "not running"; return 1; }
    local dir pid
    dir=$(absolute_dir "$1")
    pid=$(running_pid "$dir")
    if [ -n "$pid" ] && [ -s "$dir/port" ]; then
        print_address "$dir"
        return 0
    fi
    echo "not running"
    return 1
}

cmd_embedded_env() {
    need_tools isql-fb od
    local dir port_line=""
    dir=$(absolute_dir "$1")
    if [ -n "${2:-}" ]; then
        local server
        server=$(absolute_dir "$2")
        if [ -z "$(running_pid "$server")" ] || [ ! -s "$server/port" ]; then
            die "no server running from $server"
        fi
        port_line="RemoteServicePort = $(cat "$server/port")"
    fi
    lock_dir "$dir"
    prepare_system_log
    write_config "$dir" "$port_line" ""
    create_security_db "$dir"
    # Folders that test launchers copied this one into.
    rm -rf "$dir/runs"
    echo "export FIREBIRD='$dir'"
    echo "export FIREBIRD_LOCK='$dir/lock'"
}

usage() {
    sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

[ $# -ge 2 ] || usage
case "$1" in
    start)
        cmd_start "$2"
        if [ -n "${3:-}" ]; then cmd_embedded_env "$3" "$2"; fi
        ;;
    stop) cmd_stop "$2" ;;
    restart) cmd_restart "$2" ;;
    status) cmd_status "$2" ;;
    embedded-env) cmd_embedded_env "$2" "${3:-}" ;;
    *) usage ;;
esac
