#!/usr/bin/env bash
# Backups and upgrades at a shop's size, on a copy of a bulk shop in SCRATCH:
#   1. two verified backups in a row (the first after the copy, the second on
#      a warm cache): time, size, rows, the program's peak memory;
#   2. a restore of the first into a new file;
#   3. the upgrade of the copy as a database made before the version table
#      (every object there: nothing to fill);
#   4. the upgrade of the copy without the description search's objects, as
#      the first version left a shop: the trigrams of every description filled.
#   bench/backup-upgrade.sh BULK.fdb SCRATCH_FOLDER
# Never give it the bulk file another process has open: it is only copied.
# Needs about three times the shop's size free in SCRATCH_FOLDER.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool="$root/build/dorvane-db"
bulk=$1
scratch=$2
mkdir -p "$scratch"
copy="$scratch/bench-copia.fdb"
backups="$scratch/bench-copias"
restored="$scratch/bench-restaurado.fdb"
trap 'rm -rf "$copy" "$backups" "$restored"' EXIT
rm -rf "$copy" "$backups" "$restored"
mkdir "$backups"
export FIREBIRD=${FIREBIRD:-$HOME/.local/share/velmaro/firebird}

measure() {
    /usr/bin/time -f "    %e s, pico de memória %M kB" "$@" 2>&1 \
        | grep -E "verificada|restaurado|versão|pico|Preenchendo.*100%" || true
}

cp "$bulk" "$copy"
echo "== $(du -h "$copy" | cut -f1) copiados de $bulk"
echo "== cópia de segurança (primeira, logo após a cópia do arquivo)"
measure "$tool" backup "$copy" "$backups"
echo "== cópia de segurança (segunda, cache quente)"
sleep 1
measure "$tool" backup "$copy" "$backups"
ls -l "$backups"
echo "== restauração num arquivo novo"
measure "$tool" restore "$(ls "$backups"/*.fbk.zst | head -1)" "$restored"
rm -f "$restored"
echo "== atualização de um banco sem a tabela de versão (nada a preencher)"
# A bulk shop made before the version table has none of these: errors are expected.
isql-fb -q -user SYSDBA "$copy" <<'SQL' 2>/dev/null || true
DROP TABLE VERSAODORVANE;
DROP TRIGGER COPIASSEGURANCA_BI;
DROP TABLE COPIASSEGURANCA;
DROP SEQUENCE GEN_COPIASSEGURANCA;
COMMIT;
SQL
measure "$tool" upgrade "$copy"
echo "== atualização de um banco da primeira versão (os trigramas de cada descrição)"
isql-fb -q -user SYSDBA "$copy" <<'SQL'
DROP TABLE VERSAODORVANE;
DROP TRIGGER COPIASSEGURANCA_BI;
DROP TABLE COPIASSEGURANCA;
DROP SEQUENCE GEN_COPIASSEGURANCA;
DROP TRIGGER DESCRICAOOS_TRIGRAMAS;
DROP PROCEDURE SPPESQDESCRICAOOS;
DROP PROCEDURE SPTRIGRAMAS;
DROP TABLE DESCRICAOOSTRIGRAMAS;
COMMIT;
SQL
echo "    $(echo 'SELECT COUNT(*) FROM DESCRICAOOS;' | isql-fb -q -user SYSDBA "$copy" | tr -s ' \n' ' ') descrições"
measure "$tool" upgrade "$copy"
"$tool" check "$copy"
