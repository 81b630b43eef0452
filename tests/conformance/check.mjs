// Reads databases made by talvenor-mkdb with mdb-reader, an independent Jet reader, and
// compares every value and the stored database password with what went in.
//
//   node check.mjs MKDB WORKDIR     make the files with MKDB in WORKDIR and check them
//   node check.mjs --dump FILE      print the tables, rows and password mdb-reader reads
import MDBReader from "mdb-reader";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";

const BIG_ROWS = 200000;
const PASSWORD = "KWZ7Tré😀";
const BOM = "\uFEFF";

// Each table: columns [name, declared type, mdb-reader type, size], rows as JS values.
// Dates are given as ISO text and expected back as UTC instants.
const tables = [
    {
        name: "AllTypes",
        columns: [
            ["id", "INTEGER", "long", 4],
            ["small", "SMALLINT", "integer", 2],
            ["tiny", "TINYINT", "byte", 1],
            ["flag", "BOOLEAN", "boolean", 0],
            ["amount", "DOUBLE", "double", 8],
            ["when", "DATETIME", "datetime", 8],
            ["name", "VARCHAR(40)", "text", 80],
            ["note", "TEXT", "text", 510],
        ],
        rows: [
            [2147483647, 32767, 255, true, 3.141592653589793, "1974-09-21", "Bulgaria", "plain"],
            [-2147483648, -32768, 0, false, -2.5, "2024-02-29 06:00:00", "Türkiye", "Ελληνικά · Русский · 中文"],
            [null, null, null, false, null, null, null, null],
            [0, 1, 1, true, 0.1, "1899-12-30", BOM + "BOM first", ""],
            [42, -1, 128, false, 1e15, "2000-01-01 23:59:59", "😀 𝄞", "x".repeat(255)],
            [7, 2, 2, true, 123456789.125, "1990-06-15 12:00:00", BOM, BOM + "Ä中 mixed" + BOM],
            [8, 3, 3, false, -0.000244140625, "2031-12-31 00:00:01", "a'b\"c", "line\nbreak\ttab"],
        ],
    },
    { name: "Empty", columns: [["id", "INTEGER", "long", 4], ["label", "VARCHAR(10)", "text", 20]], rows: [] },
    {
        name: "OnlyFixed",
        columns: [["id", "INTEGER", "long", 4], ["on", "BOOLEAN", "boolean", 0], ["v", "REAL", "double", 8]],
        rows: [[1, true, 1.5], [2, false, null]],
    },
];

const bigColumns = [
    ["n", "INTEGER", "long", 4],
    ["half", "DOUBLE", "double", 8],
    ["label", "VARCHAR(20)", "text", 40],
    ["flag", "BOOLEAN", "boolean", 0],
    ["s", "SMALLINT", "integer", 2],
];
const bigRow = (n) => [n, n / 2, n % 7 === 0 ? null : `r${n} ü`, n % 2 === 1, (n % 30000) - 15000];

function sqlLiteral(value) {
    if (value === null) return "NULL";
    if (typeof value === "boolean") return value ? "1" : "0";
    if (typeof value === "number") return Object.is(value, -0) ? "0.0" : String(value);
    return "'" + value.replaceAll("'", "''") + "'";
}

function script() {
    let sql = "";
    for (const table of tables) {
        sql += `CREATE TABLE "${table.name}" (${table.columns.map(([n, t]) => `"${n}" ${t}`).join(", ")});\n`;
        for (const row of table.rows) sql += `INSERT INTO "${table.name}" VALUES (${row.map(sqlLiteral).join(", ")});\n`;
    }
    sql += `CREATE TABLE Big (${bigColumns.map(([n, t]) => `"${n}" ${t}`).join(", ")});\n`;
    sql += `WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < ${BIG_ROWS})
            INSERT INTO Big SELECT x, x / 2.0, CASE WHEN x % 7 = 0 THEN NULL ELSE 'r' || x || ' ü' END,
            x % 2, x % 30000 - 15000 FROM c ORDER BY x;\n`;
    return sql;
}

function expectedValue(type, value) {
    if (type === "datetime" && value !== null) {
        const [date, time = "00:00:00"] = value.split(" ");
        return new Date(`${date}T${time}Z`).getTime();
    }
    return value;
}

function actualValue(type, value) {
    if (type === "datetime" && value !== null) return value.getTime();
    return value;
}

let failures = 0;
function fail(message) {
    failures++;
    if (failures <= 20) console.error("FAIL: " + message);
}

function checkTable(reader, name, columns, rowCount, rowAt) {
    const table = reader.getTable(name);
    const actualColumns = table.getColumns().map((c) => [c.name, c.type, c.size]);
    const wantColumns = columns.map(([n, , type, size]) => [n, type, size]);
    if (JSON.stringify(actualColumns) !== JSON.stringify(wantColumns))
        fail(`${name}: columns ${JSON.stringify(actualColumns)}, expected ${JSON.stringify(wantColumns)}`);
    if (table.rowCount !== rowCount) fail(`${name}: rowCount ${table.rowCount}, expected ${rowCount}`);
    const data = table.getData();
    if (data.length !== rowCount) fail(`${name}: ${data.length} rows read, expected ${rowCount}`);
    for (let r = 0; r < Math.min(data.length, rowCount); r++) {
        const want = rowAt(r);
        columns.forEach(([column, , type], c) => {
            const a = actualValue(type, data[r][column]);
            const e = expectedValue(type, want[c]);
            if (!Object.is(a, e)) fail(`${name} row ${r + 1} column ${column}: ${JSON.stringify(a)}, expected ${JSON.stringify(e)}`);
        });
    }
}

function checkFile(path, password) {
    const reader = new MDBReader(readFileSync(path));
    const names = reader.getTableNames();
    const wantNames = [...tables.map((t) => t.name), "Big"];
    if (JSON.stringify(names) !== JSON.stringify(wantNames)) fail(`${path}: tables ${names}, expected ${wantNames}`);
    for (const table of tables) checkTable(reader, table.name, table.columns, table.rows.length, (r) => table.rows[r]);
    checkTable(reader, "Big", bigColumns, BIG_ROWS, (r) => bigRow(r + 1));
    const stored = reader.getPassword();
    console.log(`${path}: password read back ${JSON.stringify(stored)}`);
    if (stored !== password) fail(`${path}: password ${JSON.stringify(stored)}, expected ${JSON.stringify(password)}`);
}

function storedPassword(bytes) {
    return new MDBReader(bytes).getPassword();
}

function run(mkdb, workdir) {
    mkdirSync(workdir, { recursive: true });
    const scriptPath = join(workdir, "conformance.sql");
    writeFileSync(scriptPath, script());
    const passwordFile = join(workdir, "password.txt");
    writeFileSync(passwordFile, PASSWORD + "\n");

    const withPassword = join(workdir, "with-password.mdb");
    const withoutPassword = join(workdir, "no-password.mdb");
    execFileSync(mkdb, ["--password-file", passwordFile, scriptPath, withPassword], { stdio: "inherit" });
    execFileSync(mkdb, [scriptPath, withoutPassword], { stdio: "inherit" });
    checkFile(withPassword, PASSWORD);
    checkFile(withoutPassword, null);

    // Many tables: the catalog and the usage maps spread over several pages.
    const manyScript = join(workdir, "many.sql");
    const manyNames = Array.from({ length: 150 }, (_, i) => `Table ${i} ${"é".repeat(30)}`);
    writeFileSync(manyScript, manyNames.map((n, i) =>
        `CREATE TABLE "${n}" (id INTEGER, label TEXT); INSERT INTO "${n}" VALUES (${i}, 'table ${i}');`).join("\n"));
    const many = join(workdir, "many.mdb");
    execFileSync(mkdb, [manyScript, many], { stdio: "inherit" });
    const manyReader = new MDBReader(readFileSync(many));
    if (JSON.stringify(manyReader.getTableNames()) !== JSON.stringify(manyNames)) fail("many.mdb: table names differ");
    manyNames.forEach((n, i) => {
        const rows = manyReader.getTable(n).getData();
        if (JSON.stringify(rows) !== JSON.stringify([{ id: i, label: `table ${i}` }])) fail(`many.mdb ${n}: ${JSON.stringify(rows)}`);
    });

    // A wrong password header must show: a file made with another password, and a file
    // whose stored password bytes were altered, both read back as something else.
    const otherFile = join(workdir, "other-password.txt");
    writeFileSync(otherFile, "KWZ7Tre\n");
    const other = join(workdir, "other-password.mdb");
    execFileSync(mkdb, ["--password-file", otherFile, join(workdir, "conformance.sql"), other], { stdio: "inherit" });
    if (storedPassword(readFileSync(other)) === PASSWORD) fail("a different password reads back as the expected one");
    const altered = readFileSync(withPassword);
    altered[0x42 + 2] ^= 0x01;
    const alteredPassword = storedPassword(altered);
    console.log(`altered header: password read back ${JSON.stringify(alteredPassword)}`);
    if (alteredPassword === PASSWORD) fail("an altered password header still reads back as the expected password");
}

function dump(path) {
    const reader = new MDBReader(readFileSync(path));
    console.log(JSON.stringify({ password: reader.getPassword(), created: reader.getCreationDate() }));
    for (const name of reader.getTableNames()) {
        const table = reader.getTable(name);
        console.log(`${name}: ${table.rowCount} rows; ${table.getColumns().map((c) => `${c.name} ${c.type}`).join(", ")}`);
        for (const row of table.getData({ rowLimit: 5 })) console.log("  " + JSON.stringify(row));
    }
}

const [mode, arg] = process.argv.slice(2);
if (mode === "--dump" && arg) {
    dump(arg);
} else if (mode && arg) {
    run(mode, arg);
    if (failures > 0) {
        console.error(`${failures} mismatches`);
        process.exit(1);
    }
    console.log("mdb-reader reads every value and the password as written");
} else {
    console.error("usage: node check.mjs MKDB WORKDIR | node check.mjs --dump FILE");
    process.exit(2);
}
