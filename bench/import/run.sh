#!/usr/bin/env bash
# Opening a database of ROWS Record rows (default 5,000,000) made by our
# writer, against mdb-export of the same Record table to /dev/null, in the same run;
# peak memory against the file's size (the peak resident memory, mapped file pages
# counted as much as anonymous memory), with how it splits at the highest sample; the
# record query for one variable. Each timing is the fastest of 3 runs.
#   bench/import/run.sh [BUILD_DIR] [ROWS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
rows="${2:-5000000}"
for tool in sqlite3 mdb-export; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian packages sqlite3, mdbtools)"; exit 2; }
done
[ -x "$build/bench_import" ] && [ -x "$build/talvenor-mkdb" ] || { echo "build bench_import and talvenor-mkdb in $build first"; exit 2; }

# The database is made once per size and kept in the build folder.
mdb="$build/bench-import-$rows.mdb"
if [ ! -f "$mdb" ]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    echo "making $mdb ($rows Record rows)..."
    sqlite3 "$work/source.db" "CREATE TEMP TABLE bench_size(n); INSERT INTO bench_size VALUES ($rows);" \
        ".read $here/../mkdb/generate.sql" ".read $here/dimensions.sql"
    "$build/talvenor-mkdb" "$work/source.db" "$mdb.part"
    mv "$mdb.part" "$mdb"
fi

now() { date +%s.%N; }
export_best=""
for _ in 1 2 3; do
    start=$(now); mdb-export "$mdb" Record >/dev/null; end=$(now)
    export_best=$(echo "$start $end ${export_best:-1e9}" | awk '{ t = $2 - $1; print (t < $3 ? t : $3) }')
done
open_best=""; query=""; rss=""; found=""; anon=""; file=""
for _ in 1 2 3; do
    read -r open_s query_s rss_b found_rows anon_b file_b < <("$build/bench_import" "$mdb")
    if [ -z "$open_best" ] || awk "BEGIN { exit !($open_s < $open_best) }"; then
        open_best=$open_s; query=$query_s; rss=$rss_b; found=$found_rows; anon=$anon_b; file=$file_b
    fi
done
size=$(stat -L -c %s "$mdb")

awk -v rows="$rows" -v size="$size" -v export_s="$export_best" -v open_s="$open_best" -v query_s="$query" \
    -v rss="$rss" -v found="$found" -v anon="$anon" -v file="$file" 'BEGIN {
    printf "Record rows %d, file %.1f MB\n", rows, size / 1e6
    printf "mdb-export Record > /dev/null: %.2f s\n", export_s
    printf "open:                          %.2f s   ratio %.2f (goal <= 0.1)\n", open_s, open_s / export_s
    printf "peak memory:                   %.1f MB  ratio %.2f of the file (goal <= 1.2)\n", rss / 1e6, rss / size
    printf "  at the highest sample:       anonymous %.1f MB, mapped file pages %.1f MB\n", anon / 1e6, file / 1e6
    printf "record query, one variable:    %.4f s (%d rows)\n", query_s, found
}'
