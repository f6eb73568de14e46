#!/usr/bin/env bash
# Starts or stops a private Firebird server on loopback for the tests that need
# a real client/server connection. It has its own root, lock folder, port and
# security database, so it never touches a system installation.
#   firebird-server.sh start DIR PORT PASSWORD   prepare, then run in the background
#   firebird-server.sh stop DIR
#   firebird-server.sh prepare DIR PORT PASSWORD the root alone, nothing started
#   firebird-server.sh run DIR                   the server of a prepared root, in
#                                                this process (for a harness that
#                                                kills and restarts it)
set -euo pipefail

FB_SERVER=/usr/sbin/firebird
SECURITY_TEMPLATE=/var/lib/firebird/3.0/system/security3.fdb

# The system's Firebird folder lies beside the client library
# (<multiarch lib>/firebird/3.0 on Debian), whatever the architecture.
firebird_lib() {
    local ldconfig client dir
    ldconfig=$(command -v ldconfig || echo /sbin/ldconfig)
    client=$("$ldconfig" -p | awk '/libfbclient\.so\.2 / { print $NF; exit }')
    dir="$(dirname "$(readlink -f "${client:-/nonexistent}")")/firebird/3.0"
    if [[ ! -f "$dir/plugins/libEngine12.so" ]]; then
        echo "Firebird 3 not found beside the client library ($dir)" >&2
        return 1
    fi
    echo "$dir"
}

port_open() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

prepare() {
    local dir=$1 port=$2 password=$3
    local fb_lib
    fb_lib=$(firebird_lib)
    rm -rf "$dir"
    mkdir -p "$dir/lock"
    for entry in firebird.msg intl plugins UDF lib; do
        ln -s "$fb_lib/$entry" "$dir/$entry"
    done
    cp /etc/firebird/3.0/plugins.conf "$dir/plugins.conf"
    cp "$SECURITY_TEMPLATE" "$dir/security3.fdb"
    cat > "$dir/firebird.conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/security3.fdb
UdfAccess = None
CONF
    : > "$dir/databases.conf"
    # Set the administrator's password in the private security database through
    # the embedded engine, before the server holds the file.
    FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock-embedded isql-fb -q -user SYSDBA "$dir/security3.fdb" <<SQL
CREATE OR ALTER USER SYSDBA PASSWORD '$password' USING PLUGIN Srp;
COMMIT;
SQL
}

run() {
    local dir=$1
    FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock exec "$FB_SERVER"
}

start() {
    local dir=$1 port=$2 password=$3
    stop "$dir" 2>/dev/null || true
    if port_open "$port"; then
        echo "Port $port is already in use" >&2
        return 1
    fi
    prepare "$dir" "$port" "$password"
    FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock nohup "$FB_SERVER" > "$dir/server.log" 2>&1 &
    echo $! > "$dir/server.pid"
    for _ in $(seq 1 50); do
        if ! kill -0 "$(cat "$dir/server.pid")" 2>/dev/null; then
            break
        fi
        if port_open "$port"; then
            return 0
        fi
        sleep 0.2
    done
    echo "Firebird server did not start; see $dir/server.log" >&2
    cat "$dir/server.log" >&2 || true
    return 1
}

stop() {
    local dir=$1
    if [[ -f "$dir/server.pid" ]]; then
        kill "$(cat "$dir/server.pid")" 2>/dev/null || true
        rm -f "$dir/server.pid"
    fi
}

case "${1:-}" in
    start) start "$2" "$3" "$4" ;;
    stop) stop "$2" ;;
    prepare) prepare "$2" "$3" "$4" ;;
    run) run "$2" ;;
    *) echo "usage: $0 start|prepare DIR PORT PASSWORD | stop|run DIR" >&2; exit 2 ;;
esac
