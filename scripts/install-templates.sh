#!/usr/bin/env bash
# Puts the report templates of Relatorios/ into the templates folder of a
# program folder (PROGRAM_FOLDER/Relatorios). Only files that are not there
# yet are copied: a template the shop changed is never overwritten.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -ne 1 ]]; then
    echo "uso: $0 PASTA_DO_PROGRAMA" >&2
    exit 2
fi
target="$1/Relatorios"
mkdir -p "$target"
for file in "$root"/Relatorios/*; do
    name=$(basename "$file")
    if [[ ! -e "$target/$name" ]]; then
        cp "$file" "$target/.$name.novo"
        mv "$target/.$name.novo" "$target/$name"
    fi
done
