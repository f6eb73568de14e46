#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, when any
# is missing; through sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev libgl1-mesa-dev
    firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-server firebird3.0-utils
    libbenchmark-dev
    libzint-dev libxlsxwriter-dev libqpdf-dev poppler-utils zbar-tools unzip zstd
    python3-reportlab
    clang-14 libclang-rt-14-dev
    xvfb xauth fonts-dejavu-core wmctrl qt6-translations-l10n
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
echo "Instalando: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
