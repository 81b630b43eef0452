#!/usr/bin/env bash
# Writing a Record table of ROWS rows (default 1,000,000) with talvenor-mkdb, against sqlite3
# writing the same rows into a database file in the same run. Both read the rows from the
# same SQLite source; each is run 3 times and the fastest run counts.
#   bench/mkdb/run.sh [path/to/talvenor-mkdb] [ROWS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mkdb="${1:-$here/../../build/talvenor-mkdb}"
rows="${2:-1000000}"
command -v sqlite3 >/dev/null || { echo "needs the sqlite3 command (Debian package sqlite3)"; exit 2; }
[ -x "$mkdb" ] || { echo "no talvenor-mkdb at $mkdb: build first"; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "generating $rows Record rows..."
sqlite3 "$work/source.db" "CREATE TEMP TABLE bench_size(n); INSERT INTO bench_size VALUES ($rows);" \
    ".read $here/generate.sql"

now() { date +%s.%N; }
best() { # best of 3 runs of a command, in seconds
    local fastest=""
    for _ in 1 2 3; do
        rm -f "$work/out.db" "$work/out.mdb"
        local start end
        start=$(now); "$@" >/dev/null; end=$(now)
        fastest=$(echo "$start $end ${fastest:-1e9}" | awk '{ t = $2 - $1; print (t < $3 ? t : $3) }')
    done
    echo "$fastest"
}

sqlite_copy() {
    sqlite3 "$work/out.db" "ATTACH '$work/source.db' AS src;
        CREATE TABLE Record AS SELECT * FROM src.Record WHERE 0;
        INSERT INTO Record SELECT * FROM src.Record ORDER BY rowid;"
}
writer_copy() { "$mkdb" "$work/source.db" "$work/out.mdb"; }

sqlite_time=$(best sqlite_copy)
sqlite_size=$(stat -c %s "$work/out.db")
writer_time=$(best writer_copy)
writer_size=$(stat -c %s "$work/out.mdb")
mdb_rows=$(mdb-export "$work/out.mdb" Record 2>/dev/null | tail -n +2 | wc -l || echo "?")

awk -v rows="$rows" -v st="$sqlite_time" -v ss="$sqlite_size" -v wt="$writer_time" -v ws="$writer_size" -v mr="$mdb_rows" 'BEGIN {
    printf "Record table, %d rows (%s read back by mdb-export)\n", rows, mr
    printf "  sqlite3 into a database file: %7.3f s  %8.1f MiB\n", st, ss / 1048576
    printf "  talvenor-mkdb (Jet 4 .mdb):   %7.3f s  %8.1f MiB\n", wt, ws / 1048576
    printf "  ratio writer / sqlite3: time %.2f, size %.2f\n", wt / st, ws / ss
    printf "  writer throughput: %.0f rows/s\n", rows / wt
}'
