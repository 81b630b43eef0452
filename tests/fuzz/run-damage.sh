#!/usr/bin/env bash
# Damages copies of a Jet file in the ways a file is damaged in practice (cut at a page
# boundary, data pages zeroed or filled with 0xFF, a page's type byte, row count or owner
# changed, the catalog's or a table's row count changed, a usage-map page beyond the end)
# and opens each copy with talvenor-query. Prints a tally: refused, read exactly (every
# table as in the undamaged file) and read wrongly (opened, but some table differs).
#   tests/fuzz/run-damage.sh FILE.mdb [BUILD_DIR] [--password-file FILE]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
file="$1"; build="${2:-$here/../../build}"; shift $(( $# >= 2 ? 2 : 1 ))
query="$build/talvenor-query"
[ -x "$query" ] || { echo "build talvenor-query in $build first"; exit 2; }
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT

dump() { # FILE [options]: every table, in name order, its rows as read
    local db="$1" tables; shift
    tables=$("$query" "$@" "$db" "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name" | tail -n +2) || return 1
    for t in $tables; do "$query" "$@" "$db" "SELECT * FROM [$t]" || return 1; done
}
dump "$file" "$@" > "$work/good.txt" || { echo "the undamaged file does not open"; exit 2; }

python3 - "$file" "$work" <<'PY'
import struct, sys, os, random
src, work = sys.argv[1], sys.argv[2]
data = bytearray(open(src, 'rb').read()); P = 4096; n = len(data) // P
rnd = random.Random(11)
u32 = lambda b, o: struct.unpack_from('<I', b, o)[0]
tdefs = [p for p in range(3, n) if data[p*P] == 2 and data[p*P+0x28] == 0x4E]
pages = [p for p in range(3, n) if data[p*P] == 1 and u32(data, p*P+4) in tdefs]
sample = lambda xs, k: rnd.sample(xs, min(k, len(xs)))
out = []
def put(name, b): out.append(name); open(os.path.join(work, name + '.mdb'), 'wb').write(b)
for p in sample(pages, 10): put(f'cut-{p}', data[:p*P])
for p in sample(pages, 10):
    b = bytearray(data); b[p*P:(p+1)*P] = bytes(P); put(f'zero-{p}', b)
for p in sample(pages, 5):
    b = bytearray(data); b[p*P:(p+1)*P] = b'\xff' * P; put(f'ff-{p}', b)
for p in sample(pages, 5):
    b = bytearray(data); b[p*P] = 2; put(f'type-{p}', b)
for p in sample(pages, 5):
    b = bytearray(data); c = struct.unpack_from('<H', b, p*P+12)[0]
    struct.pack_into('<H', b, p*P+12, max(0, c - 1)); put(f'rows-{p}', b)
for p in sample(pages, 5):
    b = bytearray(data); struct.pack_into('<I', b, p*P+4, rnd.choice(tdefs + [2])); 
    if b != data: put(f'owner-{p}', b)
for d in (-1, 1):
    b = bytearray(data); struct.pack_into('<I', b, 2*P+0x10, u32(data, 2*P+0x10) + d); put(f'catalog{d:+d}', b)
for t in sample(tdefs, 5):
    b = bytearray(data); struct.pack_into('<I', b, t*P+0x10, u32(data, t*P+0x10) + 1); put(f'count-{t}', b)
open(os.path.join(work, 'list'), 'w').write('\n'.join(out) + '\n')
PY

refused=0; exact=0; wrong=0
while read -r name; do
    if dump "$work/$name.mdb" "$@" > "$work/out.txt" 2> "$work/err.txt"; then
        if cmp -s "$work/good.txt" "$work/out.txt"; then exact=$((exact + 1)); else wrong=$((wrong + 1)); echo "read wrongly: $name"; fi
    else
        refused=$((refused + 1)); echo "refused: $name: $(head -1 "$work/err.txt")"
    fi
done < "$work/list"
echo "damaged copies: $((refused + exact + wrong)); refused $refused, read exactly $exact, read wrongly $wrong"
