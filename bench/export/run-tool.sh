#!/usr/bin/env bash
# talvenor-export against its baselines, in the same run (not part of the suite):
#  1. CSV of the 50,000-row normal search of bench/search/generate.sql: the whole
#     talvenor-export run (open, check, query, file) against `sqlite3 -csv` running the
#     same record query on a SQLite database made from the same script (goal: ratio at
#     most 1.2). Medians of REPEATS runs of each, taken in turn.
#  2. Peak memory of talvenor-export of a 1,000,000-record normal search to CSV and to
#     XLSX, against the open's own: talvenor-query opening the same file for a statement
#     of no rows (goal: at most the open's memory + 64 MiB).
#   bench/export/run-tool.sh [BUILD_DIR] [REPEATS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
repeats="${2:-7}"
for tool in sqlite3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian packages sqlite3, time)"; exit 2; }
done
for program in talvenor-export talvenor-query talvenor-mkdb; do
    [ -x "$build/$program" ] || { echo "build $program in $build first"; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'Bench42\n' > "$work/password"
search="$work/search.talvenor-search"
printf '{"format": 1, "mode": "normal", "variable": {"id": 2}, "decimalPlaces": 2}\n' > "$search"

# The record query of that search (variable 2, every party, year and submission, values
# rounded to 2 places), in SQLite's dialect, with the columns the file holds.
query="SELECT p.name AS Party, i.submission_year || '-v' || i.version_no AS Submission,
  y.year AS Year, round(r.num_value, 2) AS Value, r.NK AS NotationKeys, u.name AS Unit,
  r.Method AS Method, r.EF_used AS EF_used, i.Infosource_type AS Infosource_type
FROM Record r, Unit u, Infosource i, Party p, Inv_year y, Variable v
WHERE r.infosource_id = i.id AND i.party_id = p.id AND r.inv_year_id = y.id
  AND r.variable_id = v.id AND r.unit_id = u.id AND r.variable_id = 2
ORDER BY p.name, y.year, i.INFOSOURCE_TYPE;"

sqlite3 "$work/search.db" ".read $here/../search/generate.sql"
"$build/talvenor-mkdb" --password-file "$work/password" "$work/search.db" "$work/search.mdb"

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: > "$work/tool.times"
: > "$work/sqlite.times"
for _ in $(seq "$repeats"); do
    start=$(now)
    "$build/talvenor-export" --password-file "$work/password" "$work/search.mdb" "$search" "$work/out.csv"
    end=$(now)
    echo "$start $end" | awk '{ print $2 - $1 }' >> "$work/tool.times"
    start=$(now)
    sqlite3 -csv -header "$work/search.db" "$query" > "$work/sqlite.csv"
    end=$(now)
    echo "$start $end" | awk '{ print $2 - $1 }' >> "$work/sqlite.times"
done
rows=$(($(wc -l < "$work/sqlite.csv") - 1))
tool_rows=$(($(wc -l < "$work/out.csv") - 1))
[ "$rows" = "$tool_rows" ] || { echo "the files differ in rows: $tool_rows against $rows"; exit 1; }
tool_s=$(median < "$work/tool.times")
sqlite_s=$(median < "$work/sqlite.times")
awk -v rows="$rows" -v n="$repeats" -v t="$tool_s" -v s="$sqlite_s" 'BEGIN {
    printf "CSV export of %d rows, median of %d runs\n", rows, n
    printf "  sqlite3 -csv, same query:  %7.1f ms (baseline)\n", s * 1000
    printf "  talvenor-export:           %7.1f ms  ratio %.2f (goal at most 1.2)\n", t * 1000, t / s
}'

# A million records of variable 2: the search's 50,000 twenty times over.
sqlite3 "$work/search.db" "CREATE TABLE Copies AS WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL
    SELECT x + 1 FROM c WHERE x < 19) SELECT x FROM c;
  CREATE TABLE Million (id INTEGER, infosource_id INTEGER, inv_year_id INTEGER,
    variable_id INTEGER, unit_id INTEGER, num_value DOUBLE, String_value VARCHAR(255),
    NK VARCHAR(20), Method VARCHAR(20), EF_used VARCHAR(20));
  INSERT INTO Million SELECT c.x * 200000 + r.id, r.infosource_id, r.inv_year_id,
    r.variable_id, r.unit_id, r.num_value, r.String_value, r.NK, r.Method, r.EF_used
    FROM Record r, Copies c WHERE r.variable_id = 2;
  DROP TABLE Record; ALTER TABLE Million RENAME TO Record; DROP TABLE Copies;"
"$build/talvenor-mkdb" --password-file "$work/password" "$work/search.db" "$work/million.mdb"
rm -f "$work/search.db"
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
open_kb=$(peak "$build/talvenor-query" --password-file "$work/password" "$work/million.mdb" \
    "SELECT 1 FROM Party WHERE 0 = 1")
csv_kb=$(peak "$build/talvenor-export" --password-file "$work/password" "$work/million.mdb" \
    "$search" "$work/million.csv")
xlsx_kb=$(peak "$build/talvenor-export" --password-file "$work/password" "$work/million.mdb" \
    "$search" "$work/million.xlsx")
million_rows=$(($(wc -l < "$work/million.csv") - 1))
awk -v rows="$million_rows" -v size="$(stat -c %s "$work/million.mdb")" -v o="$open_kb" \
    -v c="$csv_kb" -v x="$xlsx_kb" 'BEGIN {
    printf "Peak memory of talvenor-export of %d records (file %.1f MiB)\n", rows, size / 1048576
    printf "  the open alone (talvenor-query): %7.1f MiB (baseline)\n", o / 1024
    printf "  to CSV:                          %7.1f MiB  (+%.1f MiB, goal at most +64 MiB)\n", c / 1024, (c - o) / 1024
    printf "  to XLSX:                         %7.1f MiB  (+%.1f MiB, goal at most +64 MiB)\n", x / 1024, (x - o) / 1024
}'
