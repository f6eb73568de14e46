#!/usr/bin/env bash
# Builds everything and runs every test. The tests that need a real client/server
# connection use a private Firebird server started here on loopback. Then the
# fuzzers replay their saved corpus and fuzz for 30 s each, four at a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
"$root/scripts/build-fuzz.sh"

server_dir="$root/build/fbserver"
port=${DORVANE_TEST_PORT:-3055}
while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
    port=$((port + 1))
done
password=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
"$root/scripts/firebird-server.sh" start "$server_dir" "$port" "$password"
trap '"$root/scripts/firebird-server.sh" stop "$server_dir"' EXIT

export DORVANE_TEST_SERVER="127.0.0.1/$port"
export DORVANE_TEST_SERVER_PASSWORD="$password"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)" "$@"
ctest --test-dir "$root/build-fuzz" --output-on-failure -j 4
