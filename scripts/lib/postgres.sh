# SPDX-License-Identifier: GPL-3.0-or-later
# A throw-away PostgreSQL server for the tests and benchmarks that need one,
# sourced after common.sh.
#
# start_postgres: makes a cluster in a temporary folder (initdb), started
# with pg_ctl, listening on a Unix socket in that folder only (no TCP port),
# stopped and deleted when the calling script exits. The server runs as an
# unprivileged user: the caller itself, or `nobody` when the caller is root
# (PostgreSQL refuses to run as root). Exports what libpq and the tests read:
#   PGHOST, PGPORT, PGUSER  the socket's folder, its number, the superuser
#   BRENVOLA_PG_CTL         a command that runs pg_ctl on this cluster as its
#                           user: "$BRENVOLA_PG_CTL stop", "... start", with
#                           which a test takes the server away mid-session
# Every connection from this machine is trusted, but the role
# brenvola_password_check, which must give its password (a test of a wrong
# password uses it).

postgres_bin=/usr/lib/postgresql/15/bin

start_postgres() {
    if [[ ! -x $postgres_bin/initdb ]]; then
        echo "start_postgres: $postgres_bin/initdb is missing (Debian package postgresql)" >&2
        return 1
    fi
    postgres_dir=$(mktemp -d "${TMPDIR:-/tmp}/brenvola-pg.XXXXXX")
    local as_server=()
    if [[ $(id -u) -eq 0 ]]; then
        chown nobody:nogroup "$postgres_dir"
        as_server=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    fi
    chmod 700 "$postgres_dir"
    # Stopped and deleted however the script ends.
    trap stop_postgres EXIT

    local data=$postgres_dir/data
    "${as_server[@]}" env -u PGHOST -u PGPORT -u PGUSER -u PGDATABASE -u PGSERVICE \
        "$postgres_bin/initdb" -D "$data" -U postgres --auth=trust --no-sync -E UTF8 --locale=C.UTF-8 \
        >"$postgres_dir/initdb.log" 2>&1 || { cat "$postgres_dir/initdb.log" >&2; return 1; }
    cat >"$data/pg_hba.conf" <<'EOF'
local all brenvola_password_check scram-sha-256
local all all trust
EOF
    cat >>"$data/postgresql.conf" <<EOF
listen_addresses = ''
unix_socket_directories = '$postgres_dir'
port = 5432
fsync = off
max_connections = 100
EOF
    cat >"$postgres_dir/pg_ctl" <<EOF
#!/bin/sh
exec ${as_server[*]} "$postgres_bin/pg_ctl" -D "$data" -l "$postgres_dir/server.log" -w -s "\$@"
EOF
    chmod 755 "$postgres_dir/pg_ctl"
    "$postgres_dir/pg_ctl" start || { cat "$postgres_dir/server.log" >&2; return 1; }
    export PGHOST=$postgres_dir PGPORT=5432 PGUSER=postgres BRENVOLA_PG_CTL=$postgres_dir/pg_ctl
    unset PGDATABASE PGSERVICE PGPASSWORD
}

stop_postgres() {
    if [[ -n ${postgres_dir:-} && -d $postgres_dir ]]; then
        "$postgres_dir/pg_ctl" stop -m immediate >/dev/null 2>&1 || true
        rm -rf "$postgres_dir"
    fi
}
