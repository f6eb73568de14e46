#!/usr/bin/env bash
# Configures and builds the libFuzzer targets into build-fuzz/ with clang.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDORVANE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 > /dev/null
cmake --build "$root/build-fuzz" -j "$(nproc)"
