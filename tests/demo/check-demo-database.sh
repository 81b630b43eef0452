#!/usr/bin/env bash
# Checks the demo database as mdbtools reads it: the table list from mdb-tables, and
# every table exported with mdb-export equal, row for row and value for value, to the
# same script run straight into SQLite. Then checks the stored values the program
# relies on, on the rows read back from the .mdb file.
#
# With the mdb-reader conformance script (tests/conformance/check.mjs) it also reads the
# file with mdb-reader: the stored password must be the settings file's DatabasePassword,
# and every table must give all its rows.
#
# usage: check-demo-database.sh DEMO.mdb demo.sql Talvenor.ini WORKDIR [check.mjs]
set -euo pipefail
export LC_ALL=C.UTF-8   # numbers with a decimal point, texts in UTF-8

mdb=$1
script=$2
ini=$3
work=$4
conformance=${5:-}

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$mdb" ] || fail "$mdb does not exist"
rm -rf "$work"
mkdir -p "$work"

tables="Party Inv_year Infosource Dimension DimensionInstance NavigationTree Unit UNIT_CONVERSION Variable Record"

# mdb-tables must list exactly the tables of the schema.
expected_list=$(printf '%s\n' $tables | sort)
actual_list=$(mdb-tables -1 "$mdb" | sort)
[ "$actual_list" = "$expected_list" ] \
    || fail "mdb-tables lists [$(echo $actual_list)], expected [$(echo $expected_list)]"

# The reference: the script run by SQLite itself.
ref=$work/reference.db
sqlite3 -bail "$ref" < "$script" || fail "demo script does not run in sqlite3"

# A second SQLite database with empty copies of the tables (same declared types) and
# the rows that mdb-export gives. mdb-export writes a NULL as an empty field and texts
# quoted, so empty fields are turned back into NULL after the import; the demo has no
# empty texts.
got=$work/from-mdb.db
for t in $tables; do
    sqlite3 "$ref" ".schema $t" | sqlite3 "$got"
    mdb-export "$mdb" "$t" > "$work/$t.csv" || fail "mdb-export cannot export $t"
    sqlite3 "$got" ".import --csv --skip 1 $work/$t.csv $t" || fail "cannot import the export of $t"
    for c in $(sqlite3 "$ref" "SELECT name FROM pragma_table_info('$t')"); do
        sqlite3 "$got" "UPDATE $t SET \"$c\" = NULL WHERE \"$c\" = ''"
    done
done

# Row counts and contents. Doubles are compared by their text with 12 significant
# digits: mdb-export prints them with a few more digits than SQLite does.
for t in $tables; do
    n_ref=$(sqlite3 "$ref" "SELECT count(*) FROM $t")
    n_got=$(sqlite3 "$got" "SELECT count(*) FROM $t")
    [ "$n_got" = "$n_ref" ] || fail "$t: mdb-export gives $n_got rows, expected $n_ref"

    cols=$(sqlite3 "$ref" "SELECT group_concat(
        'CASE typeof(\"' || name || '\") WHEN ''real'' THEN printf(''%.12g'', \"' || name || '\")
         ELSE quote(\"' || name || '\") END', ', ') FROM pragma_table_info('$t')")
    diff=$(sqlite3 "$got" "ATTACH '$ref' AS ref;
        SELECT count(*) FROM (SELECT $cols FROM main.$t EXCEPT SELECT $cols FROM ref.$t);
        SELECT count(*) FROM (SELECT $cols FROM ref.$t EXCEPT SELECT $cols FROM main.$t);" | paste -sd' ')
    [ "$diff" = "0 0" ] || fail "$t: rows differ between the .mdb file and the script (only in file, only in script: $diff)"
    echo "$t: $n_got rows"
done

# What the program relies on, read from the file's rows. Each query returns 1 when it holds.
check() {
    local what=$1 query=$2
    [ "$(sqlite3 "$got" "$query")" = "1" ] || fail "$what"
}
check "40 parties, one name with a non-ASCII letter" \
    "SELECT count(*) = 40 AND sum(name = 'Türkiye') = 1 FROM Party"
check "the five parties with a base year before 1990, all others 1990" \
    "SELECT group_concat(name || '=' || base_year_fccc, ';') =
            'Bulgaria=1988;Hungary=1985-87;Poland=1988;Romania=1989;Slovenia=1986'
     FROM (SELECT name, base_year_fccc FROM Party WHERE base_year_fccc <> '1990' ORDER BY name)"
check "inventory years 1985-87, 1986, 1988, 1989, 1990 to 2021 and Base year" \
    "SELECT count(*) = 37 AND sum(year IN ('1985-87', '1986', '1988', '1989', 'Base year')) = 5
            AND sum(year BETWEEN '1990' AND '2021' AND length(year) = 4) = 32 FROM Inv_year"
check "submission years 2019 to 2023, both source types, GCV and NCV, one source without version" \
    "SELECT count(DISTINCT submission_year) = 5 AND min(submission_year) = '2019'
            AND max(submission_year) = '2023'
            AND sum(INFOSOURCE_TYPE = 'Latest submission value') = 200
            AND sum(INFOSOURCE_TYPE <> 'Latest submission value') > 0
            AND sum(CV_ENERGY_REFERENCE_APPROACH = 'GCV') > 0
            AND sum(CV_ENERGY_REFERENCE_APPROACH = 'NCV') > 0
            AND sum(version_no IS NULL) = 1 FROM Infosource"
check "dimensions 688 to 693" \
    "SELECT group_concat(ID) = '688,689,690,691,692,693' FROM (SELECT ID FROM Dimension ORDER BY ID)"
check "variables of category 38353" \
    "SELECT count(*) > 0 FROM Variable v JOIN DimensionInstance d ON d.ID = v.CAT_ID
     WHERE v.CAT_ID = 38353 AND d.Dimension_ID = 692"
check "every tree node joins its dimension instance and dimension" \
    "SELECT count(*) = (SELECT count(*) FROM NavigationTree) FROM NavigationTree nt
     JOIN DimensionInstance di ON nt.DIMENSIONINSTANCEUID = di.DIM_INST_UID
     JOIN Dimension d ON di.Dimension_ID = d.ID"
check "tree nodes with and without prefix, state pictures 0, 1 and 2" \
    "SELECT sum(prefix IS NULL) > 0 AND sum(prefix IS NOT NULL) > 0
            AND group_concat(DISTINCT TYPE) = '0,1,2' FROM (SELECT * FROM NavigationTree ORDER BY TYPE)"
check "implied-emission-factor variables of a main fuel type, directly and through the parent" \
    "WITH fuels(uid) AS (VALUES ('{0B9C0386-0ECB-4D85-9306-B8E3CBDE35A2}'),
                                ('{B73098E2-62C5-4306-AA0A-9D5DFD5384BC}'),
                                ('{4CBBE0A7-D555-43F3-9ECE-5873AFBAB19B}'),
                                ('{C34C995D-30FD-4126-9D84-020FCEC4D1C3}'),
                                ('{0A513EFF-55E9-4530-A469-787D7B550DB6}')),
          ief AS (SELECT c.DIM_INST_UID AS own, p.DIM_INST_UID AS parent FROM Variable v
                  JOIN DimensionInstance m ON v.MEASURE_ID = m.ID
                  JOIN DimensionInstance c ON v.CLS_ID = c.ID
                  JOIN DimensionInstance p ON c.DIM_INST_ID = p.ID
                  WHERE m.DIM_INST_UID = '{27B4252E-5E70-4786-B734-4AA0F8820EB0}')
     SELECT sum(own IN fuels) > 0 AND sum(own NOT IN fuels AND parent IN fuels) > 0 FROM ief"
check "gases with a GWP and one without" \
    "SELECT sum(GWP IS NOT NULL) > 1 AND sum(GWP IS NULL) = 1 FROM DimensionInstance WHERE Dimension_ID = 688"
check "mass units, NO UNIT, and a conversion row with multiplier 0" \
    "SELECT (SELECT count(*) FROM Unit WHERE Type = 'mass') > 1
        AND (SELECT count(*) FROM Unit WHERE Name = 'NO UNIT') = 1
        AND (SELECT count(*) FROM UNIT_CONVERSION WHERE MULTIPLIER = 0) = 1
        AND (SELECT count(*) FROM UNIT_CONVERSION a JOIN UNIT_CONVERSION b
             ON a.UNIT_ID_FROM_UNIT = b.UNIT_ID AND a.UNIT_ID = b.UNIT_ID_FROM_UNIT
             WHERE a.UNIT_ID <> a.UNIT_ID_FROM_UNIT) > 0"
check "a NO UNIT variable with records in two units" \
    "SELECT count(*) > 0 FROM (SELECT r.variable_id FROM Record r
        JOIN Variable v ON v.ID = r.variable_id JOIN Unit u ON u.ID = v.UNIT_ID
        WHERE u.Name = 'NO UNIT' GROUP BY r.variable_id HAVING count(DISTINCT r.unit_id) = 2)"
check "numeric, text and country-specific variables" \
    "SELECT sum(VALUE_TYPE = 'DOUBLE_VALUE') > 0 AND sum(VALUE_TYPE <> 'DOUBLE_VALUE') > 0
            AND sum(VARIABLE_TYPE = 'CRF_CS_VAR') > 0 FROM Variable"
check "records with numbers, notation keys, both at once, and texts" \
    "SELECT sum(num_value IS NOT NULL AND NK IS NULL) > 0 AND sum(num_value IS NULL AND NK IS NOT NULL) > 0
            AND sum(num_value IS NOT NULL AND NK IS NOT NULL) > 0 AND sum(String_value IS NOT NULL) > 0
     FROM Record"

# The independent reader.
if [ -n "$conformance" ]; then
    dump=$(node "$conformance" --dump "$mdb") || fail "mdb-reader cannot open the demo database"
    password=$(sed -n 's/^DatabasePassword=//p' "$ini" | tr -d '\r')
    json_password=$(printf '%s' "$password" | sed 's/["\\]/\\&/g')
    grep -qF "\"password\":\"$json_password\"" <<< "$dump" \
        || fail "mdb-reader does not read back the DatabasePassword of $(basename "$ini")"
    # Every row of every table, read through the data pages.
    counts=$(cd "$(dirname "$conformance")" && node --input-type=module -e '
        import MDBReader from "mdb-reader";
        import { readFileSync } from "node:fs";
        const reader = new MDBReader(readFileSync(process.argv[1]));
        for (const name of reader.getTableNames())
            console.log(name + " " + reader.getTable(name).getData().length);' "$mdb") \
        || fail "mdb-reader cannot read the rows of the demo database"
    for t in $tables; do
        n_ref=$(sqlite3 "$ref" "SELECT count(*) FROM $t")
        grep -qx "$t $n_ref" <<< "$counts" || fail "mdb-reader: $t does not give $n_ref rows"
    done
    echo "mdb-reader: password and every row read"
fi

echo "demo database: all checks passed"
