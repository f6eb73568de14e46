#!/usr/bin/env bash
# Builds everything and starts the application on an embedded demo database with
# an INI file of its own (the user's real INI file is never touched).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"

demo="$root/build/demo"
database="$demo/velmaro/dados/velmaro.gdb"
if [[ ! -f "$database" ]]; then
    mkdir -p "$(dirname "$database")"
    "$root/build/dorvane-db" create "$database" --demo
fi
if [[ ! -f "$demo/VELMARO.Ini" ]]; then
    # Linux server type with no address: the path is a local file, opened by the
    # embedded engine, which needs no password.
    printf '[DADOS]\nMODO=CLIENTE\nIP=\nUNIDADE=\nSENHA=\nTIPOSERVIDOR=L\nDIR=%s\n' "$demo" \
        > "$demo/VELMARO.Ini"
fi

"$root/scripts/install-templates.sh" "$demo"

export VELMARO_INI="$demo/VELMARO.Ini"
export DORVANE_PROGRAM_DIR="$demo"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    exec xvfb-run -a "$root/build/dorvane" "$@"
fi
exec "$root/build/dorvane" "$@"
