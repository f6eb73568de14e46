#!/usr/bin/env bash
# Installs a Firebird server for a shop with several desks on Debian: the
# server open to the shop's network, a login of the shop's own in place of
# SYSDBA/masterkey (the password asked here), the shop's database owned by
# that login (made by dorvane-db, or brought up to date when it exists), the
# daily verified backup on a systemd timer, and the INI lines every desk needs,
# with the password scrambled as the desks keep it.
#
#   scripts/install-server.sh [options]
#     --user NAME          the shop's database login (VELMARO)
#     --dir DIR            the installation folder: the database is
#                          DIR/velmaro/dados/velmaro.gdb (/srv)
#     --host NAME          the name the desks reach this server by (this host's name)
#     --backups DIR        where the backups are kept (/var/backups/velmaro)
#     --hour HH:MM         when the timer backs up every day (23:30)
#     --tool PATH          the dorvane-db to install (build/dorvane-db of this tree)
#     --root DIR           write every file under DIR, as a system seen from there
#     --dry-run            with --root: change nothing outside DIR; the commands
#                          that would (apt-get, systemctl, the server's restart)
#                          are printed instead of run
#
# The password is read from the terminal twice, or from the standard input
# (one line) when that is not a terminal.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
user=VELMARO
dir=/srv
host=$(hostname)
backups=/var/backups/velmaro
hour=23:30
tool="$here/../build/dorvane-db"
root=
dry_run=false

while [[ $# -gt 0 ]]; do
    case "$1" in
        --user) user=$2; shift 2 ;;
        --dir) dir=$2; shift 2 ;;
        --host) host=$2; shift 2 ;;
        --backups) backups=$2; shift 2 ;;
        --hour) hour=$2; shift 2 ;;
        --tool) tool=$2; shift 2 ;;
        --root) root=$2; shift 2 ;;
        --dry-run) dry_run=true; shift ;;
        *) echo "Opção desconhecida: $1" >&2; exit 2 ;;
    esac
done

fail() { echo "$*" >&2; exit 1; }

[[ $user =~ ^[A-Za-z][A-Za-z0-9_]{0,30}$ ]] || fail "Login inválido: $user (letras, números e _)"
[[ $hour =~ ^([01][0-9]|2[0-3]):[0-5][0-9]$ ]] || fail "Hora inválida: $hour (HH:MM)"
[[ $dir == /* && $backups == /* ]] || fail "As pastas devem ser caminhos absolutos."
[[ $dir != *[[:space:]\'\"\\]* && $backups != *[[:space:]\'\"\\]* ]] \
    || fail "As pastas não podem ter espaços, aspas ou barras invertidas."
[[ -x $tool ]] || fail "dorvane-db não encontrado em $tool (scripts/build.sh o constrói)."
if $dry_run && [[ -z $root ]]; then
    fail "--dry-run precisa de --root."
fi
if ! $dry_run && [[ $(id -u) -ne 0 ]]; then
    fail "Rode como root (sudo $0)."
fi

# Commands that change the system outside the root: printed in a dry run.
system() {
    if $dry_run; then
        echo "[simulação] $*"
    else
        "$@"
    fi
}

read_password() {
    local first second
    if [[ -t 0 ]]; then
        read -r -s -p "Senha do login $user: " first; echo >&2
        read -r -s -p "Repita a senha: " second; echo >&2
        [[ $first == "$second" ]] || fail "As senhas não conferem."
    else
        IFS= read -r first || true
    fi
    [[ -n $first ]] || fail "Senha Obrigatória"
    [[ ${#first} -ge 8 ]] || fail "A senha precisa de 8 caracteres ou mais."
    [[ $first != masterkey ]] || fail "Escolha uma senha que não seja a de fábrica."
    # The server's login and the desks' scrambled copy agree on plain characters
    # alone: an accented letter would be stored differently by each.
    LC_ALL=C; [[ $first =~ ^[!-~]+$ ]] || fail "A senha deve ter só letras sem acento, números e sinais, sem espaços."
    password=$first
}

fb_conf="$root/etc/firebird/3.0/firebird.conf"
security="$root/var/lib/firebird/3.0/system/security3.fdb"
database_dir="$root$dir/velmaro/dados"
database="$database_dir/velmaro.gdb"
server_path="$dir/velmaro/dados/velmaro.gdb"
etc="$root/etc/velmaro"
units="$root/etc/systemd/system"

password=
read_password

echo "== Pacotes"
system apt-get install -y firebird3.0-server firebird3.0-utils zstd

echo "== Servidor aberto à rede da loja"
if [[ -n $root && ! -f $fb_conf && -f /etc/firebird/3.0/firebird.conf ]]; then
    mkdir -p "$(dirname "$fb_conf")"
    cp /etc/firebird/3.0/firebird.conf "$fb_conf"
fi
[[ -f $fb_conf ]] || fail "firebird.conf não encontrado: $fb_conf"
# Debian's server listens on localhost only; every desk of the shop must reach it.
sed -i -E 's/^[[:space:]]*RemoteBindAddress[[:space:]]*=.*/RemoteBindAddress =/' "$fb_conf"
grep -q '^RemoteBindAddress =' "$fb_conf" || echo 'RemoteBindAddress =' >> "$fb_conf"
system systemctl stop firebird3.0

echo "== Login $user"
if [[ -n $root && ! -f $security ]]; then
    mkdir -p "$(dirname "$security")"
    cp /var/lib/firebird/3.0/system/security3.fdb "$security"
fi
# Through the embedded engine while the server is stopped, from a Firebird
# root of its own whose SecurityDatabase is the one being written (the engine
# keeps users in the security database its configuration names, not in the
# file it opens). The password goes through the standard input, never on a
# command line.
engine=$(mktemp -d)
trap 'rm -rf "$engine"' EXIT
client=$(ldconfig -p | awk '/libfbclient\.so\.2 / { print $NF; exit }')
fb_lib="$(dirname "$(readlink -f "${client:-/nonexistent}")")/firebird/3.0"
for entry in firebird.msg intl plugins lib; do
    ln -s "$fb_lib/$entry" "$engine/$entry"
done
cp /etc/firebird/3.0/plugins.conf "$engine/plugins.conf"
printf 'SecurityDatabase = %s\n' "$security" > "$engine/firebird.conf"
quoted=${password//\'/\'\'}
FIREBIRD=$engine FIREBIRD_LOCK="$engine/lock" isql-fb -q -user SYSDBA "$security" <<SQL
CREATE OR ALTER USER $user PASSWORD '$quoted' USING PLUGIN Srp;
COMMIT;
SQL

echo "== Banco de dados"
install -d -m 0755 "$root/usr/local/bin"
install -m 0755 "$tool" "$root/usr/local/bin/dorvane-db"
mkdir -p "$database_dir"
if [[ -f $database ]]; then
    echo "O banco $database já existe: será atualizado quando o servidor voltar."
    upgrade_after_start=true
else
    ISC_USER=$user "$tool" create "$database"
    upgrade_after_start=false
fi
system chown -R firebird:firebird "$root$dir/velmaro"
chmod 0770 "$database_dir"
chmod 0660 "$database"

system systemctl start firebird3.0
if $upgrade_after_start; then
    if $dry_run; then
        echo "[simulação] dorvane-db upgrade localhost:$server_path --copia $backups"
    else
        install -d -m 0700 "$backups"
        ISC_USER=$user ISC_PASSWORD=$password /usr/local/bin/dorvane-db upgrade \
            "localhost:$server_path" --copia "$backups"
    fi
fi

echo "== Cópia de segurança diária às $hour"
install -d -m 0700 "$root$backups" "$etc"
# The timer's login: readable by root alone, as Debian keeps SYSDBA's own.
umask 077
printf 'ISC_USER=%s\nISC_PASSWORD=%s\n' "$user" "$password" > "$etc/copia.env"
chmod 0600 "$etc/copia.env"
umask 022
mkdir -p "$units"
cat > "$units/velmaro-copia.service" <<UNIT
[Unit]
Description=Cópia de segurança verificada do banco de dados da loja
After=firebird3.0.service
Requires=firebird3.0.service

[Service]
Type=oneshot
EnvironmentFile=/etc/velmaro/copia.env
ExecStart=/usr/local/bin/dorvane-db backup localhost:$server_path $backups
Nice=10
IOSchedulingClass=best-effort
IOSchedulingPriority=7
UNIT
cat > "$units/velmaro-copia.timer" <<UNIT
[Unit]
Description=Cópia de segurança diária do banco de dados da loja

[Timer]
OnCalendar=*-*-* $hour:00
Persistent=true

[Install]
WantedBy=timers.target
UNIT
system systemctl daemon-reload
system systemctl enable --now velmaro-copia.timer

echo "== Configuração das estações"
desk_ini="$etc/estacao/VELMARO.Ini"
mkdir -p "$(dirname "$desk_ini")"
rm -f "$desk_ini"
printf '%s\n' "$password" | "$tool" desk-ini "$desk_ini" "$host" "$dir" "$user"
chmod 0600 "$desk_ini"
echo "Copie $desk_ini para ~/.config/velmaro/VELMARO.Ini de cada estação (modo 0600):"
grep -v '^SENHA=' "$desk_ini" | sed 's/^/    /'
echo "    SENHA=… (a senha embaralhada)"
echo "Libere a porta 3050/tcp do servidor para as estações da loja."
