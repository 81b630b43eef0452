#include "jet/InPlaceModule.h"

#include "core/Error.h"
#include "jet/RowCracker.h"
#include "jet/Sqlite.h"
#include "jet/TableImport.h"
#include "jet/ValueDecoding.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <span>

namespace jet {

namespace {

struct Table : sqlite3_vtab {
    const InPlaceTable* data = nullptr;
};

// A cursor walks either every row or the row list of one key; the row it is on is
// cracked once, whichever of its columns are read.
struct Cursor : sqlite3_vtab_cursor {
    explicit Cursor(const InPlaceTable& table) : data(&table), finder(table) {}

    const InPlaceTable* data = nullptr;
    RowFinder finder;
    bool wholeTable = true;
    RowIndex::Rows keyRows;
    std::size_t position = 0; // in the whole table
    std::size_t end = 0;
    std::size_t crackedRow = std::numeric_limits<std::size_t>::max();
    std::vector<FieldBytes> fields;
    FieldValue value;

    std::size_t row() const { return wholeTable ? position : keyRows.row(); }
};

QString schemaOf(const TableLayout& layout) {
    return QStringLiteral("CREATE TABLE x (%1)").arg(ColumnDefinitions(layout));
}

int connectTable(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out,
                 char** error) {
    const auto* data = static_cast<const InPlaceTable*>(aux);
    QByteArray schema;
    try {
        schema = schemaOf(data->layout).toUtf8();
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
    if (const int code = sqlite3_declare_vtab(db, schema.constData()); code != SQLITE_OK) {
        *error = sqlite3_mprintf("%s", sqlite3_errmsg(db));
        return code;
    }
    auto* table = new (std::nothrow) Table{};
    if (table == nullptr)
        return SQLITE_NOMEM;
    table->data = data;
    *out = table;
    return SQLITE_OK;
}

int disconnectTable(sqlite3_vtab* table) {
    delete static_cast<Table*>(table);
    return SQLITE_OK;
}

// The plan bestIndex chooses, carried to filter in idxNum: the indexed column (or -1
// for the whole table) and the kinds of its constraints, whose values come in this
// order in filter's arguments: the equality, or the lower bound and the upper bound.
struct Plan {
    int column = -1;
    int equality = 0; // SQLITE_INDEX_CONSTRAINT_EQ, or 0
    int lower = 0;    // _GT or _GE, or 0
    int upper = 0;    // _LT or _LE, or 0

    int encode() const { return (column + 1) | equality << 12 | lower << 18 | upper << 24; }
    static Plan decode(int number) {
        return {(number & 0xFFF) - 1, number >> 12 & 0x3F, number >> 18 & 0x3F, number >> 24};
    }
};

int bestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info) {
    const InPlaceTable& data = *static_cast<Table*>(vtab)->data;
    const auto rowCount = static_cast<double>(data.rowCount());
    const auto indexed = [&](int column) {
        return column >= 0 && data.indexes[static_cast<std::size_t>(column)].has_value();
    };
    // The most selective equality, else the bounds of the first column that has any:
    // what an index scan on an imported table would use, in the same row order.
    int equality = -1;
    double equalityRows = rowCount;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& constraint = info->aConstraint[i];
        if (!constraint.usable || constraint.op != SQLITE_INDEX_CONSTRAINT_EQ ||
            !indexed(constraint.iColumn))
            continue;
        const auto& index = data.indexes[static_cast<std::size_t>(constraint.iColumn)];
        const double rows =
            rowCount / static_cast<double>(std::max<std::size_t>(1, index->distinctKeys()));
        if (equality < 0 || rows < equalityRows) {
            equality = i;
            equalityRows = rows;
        }
    }
    // The estimates are the ones the engine makes for an imported table, which has no
    // statistics: ten rows for an equality, a quarter of the rows for each bound. So
    // it plans a join as it does on the imported table, led by the equality with a
    // constant (a plan led by the true average of a join key can read far more rows).
    Plan plan;
    double rows = rowCount;
    if (equality >= 0) {
        plan.column = info->aConstraint[equality].iColumn;
        plan.equality = SQLITE_INDEX_CONSTRAINT_EQ;
        info->aConstraintUsage[equality].argvIndex = 1;
        rows = std::min(rowCount, 10.0);
    } else {
        int lower = -1;
        int upper = -1;
        for (int i = 0; i < info->nConstraint; ++i) {
            const auto& constraint = info->aConstraint[i];
            if (!constraint.usable || !indexed(constraint.iColumn) ||
                (plan.column >= 0 && constraint.iColumn != plan.column))
                continue;
            const bool isLower = constraint.op == SQLITE_INDEX_CONSTRAINT_GT ||
                                 constraint.op == SQLITE_INDEX_CONSTRAINT_GE;
            const bool isUpper = constraint.op == SQLITE_INDEX_CONSTRAINT_LT ||
                                 constraint.op == SQLITE_INDEX_CONSTRAINT_LE;
            if ((isLower && lower < 0) || (isUpper && upper < 0)) {
                plan.column = constraint.iColumn;
                (isLower ? lower : upper) = i;
                (isLower ? plan.lower : plan.upper) = constraint.op;
                rows /= 4;
            }
        }
        int argument = 0;
        for (const int i : {lower, upper})
            if (i >= 0)
                info->aConstraintUsage[i].argvIndex = ++argument;
    }
    // The engine still checks every constraint on every row given, with the column's
    // own affinity, so the index only has to give every row that can match.
    info->idxNum = plan.encode();
    info->estimatedRows = static_cast<sqlite3_int64>(std::max(1.0, rows));
    info->estimatedCost = std::max(1.0, rows);
    return SQLITE_OK;
}

int openCursor(sqlite3_vtab* vtab, sqlite3_vtab_cursor** out) {
    // A statement that starts after another program changed the file reads none of it.
    try {
        static_cast<Table*>(vtab)->data->image->throwIfChanged();
    } catch (const DatabaseError& error) {
        sqlite3_free(vtab->zErrMsg);
        vtab->zErrMsg = sqlite3_mprintf("%s", error.text().toUtf8().constData());
        return SQLITE_ERROR;
    }
    auto* cursor = new (std::nothrow) Cursor(*static_cast<Table*>(vtab)->data);
    if (cursor == nullptr)
        return SQLITE_NOMEM;
    *out = cursor;
    return SQLITE_OK;
}

int closeCursor(sqlite3_vtab_cursor* cursor) {
    delete static_cast<Cursor*>(cursor);
    return SQLITE_OK;
}

// The keys, all of at most 32 bits, that a constraint on a whole-number column can let
// through, as a range to narrow: a null lets none through, a text or a blob is left to
// the engine's own comparison.
struct KeyRange {
    std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t highest = std::numeric_limits<std::int64_t>::max();
};

void narrow(KeyRange& range, int op, sqlite3_value* value) {
    constexpr double limit = 1e12; // far beyond any key, well inside a double's whole numbers
    double bound = 0;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        bound = static_cast<double>(std::clamp<sqlite3_int64>(sqlite3_value_int64(value),
                                                              -static_cast<sqlite3_int64>(limit),
                                                              static_cast<sqlite3_int64>(limit)));
        break;
    case SQLITE_FLOAT:
        bound = std::clamp(sqlite3_value_double(value), -limit, limit);
        break;
    case SQLITE_NULL:
        range = {1, 0};
        return;
    default:
        return;
    }
    const auto floorOf = static_cast<std::int64_t>(std::floor(bound));
    const auto ceilOf = static_cast<std::int64_t>(std::ceil(bound));
    switch (op) {
    case SQLITE_INDEX_CONSTRAINT_EQ:
        range.lowest = std::max(range.lowest, ceilOf);
        range.highest = std::min(range.highest, floorOf);
        break;
    case SQLITE_INDEX_CONSTRAINT_GT:
        range.lowest = std::max(range.lowest, floorOf + 1);
        break;
    case SQLITE_INDEX_CONSTRAINT_GE:
        range.lowest = std::max(range.lowest, ceilOf);
        break;
    case SQLITE_INDEX_CONSTRAINT_LT:
        range.highest = std::min(range.highest, ceilOf - 1);
        break;
    case SQLITE_INDEX_CONSTRAINT_LE:
        range.highest = std::min(range.highest, floorOf);
        break;
    default:
        break;
    }
}

int filter(sqlite3_vtab_cursor* base, int idxNum, const char*, int, sqlite3_value** argv) {
    auto* cursor = static_cast<Cursor*>(base);
    const Plan plan = Plan::decode(idxNum);
    cursor->position = 0;
    cursor->crackedRow = std::numeric_limits<std::size_t>::max();
    cursor->wholeTable = plan.column < 0;
    cursor->end = cursor->data->rowCount();
    if (cursor->wholeTable)
        return SQLITE_OK;
    KeyRange range;
    int argument = 0;
    for (const int op : {plan.equality, plan.lower, plan.upper})
        if (op != 0)
            narrow(range, op, argv[argument++]);
    cursor->keyRows = cursor->data->indexes[static_cast<std::size_t>(plan.column)]->rowsBetween(
        range.lowest, range.highest);
    return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* base) {
    auto* cursor = static_cast<Cursor*>(base);
    if (cursor->wholeTable)
        ++cursor->position;
    else
        cursor->keyRows.next();
    return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor* base) {
    const auto* cursor = static_cast<Cursor*>(base);
    const bool atEnd =
        cursor->wholeTable ? cursor->position >= cursor->end : cursor->keyRows.atEnd();
    return atEnd ? 1 : 0;
}

void setResult(sqlite3_context* context, const FieldValue& value) {
    switch (value.kind) {
    case FieldValue::Null:
        sqlite3_result_null(context);
        break;
    case FieldValue::Integer:
        sqlite3_result_int64(context, value.integer);
        break;
    case FieldValue::Real:
        sqlite3_result_double(context, value.real);
        break;
    case FieldValue::Text:
        sqlite3_result_text64(context, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
        break;
    case FieldValue::Blob:
        sqlite3_result_blob64(context, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT);
        break;
    }
}

int column(sqlite3_vtab_cursor* base, sqlite3_context* context, int index) {
    auto* cursor = static_cast<Cursor*>(base);
    const InPlaceTable& data = *cursor->data;
    try {
        const std::size_t row = cursor->row();
        if (cursor->crackedRow != row) {
            CrackRow(cursor->finder.find(row), data.layout, cursor->fields);
            cursor->crackedRow = row;
        }
        const auto c = static_cast<std::size_t>(index);
        DecodeField(data.layout.columns[c], cursor->fields[c], data.pages, cursor->value);
        setResult(context, cursor->value);
    } catch (const DatabaseError& error) {
        const QByteArray text = error.text().toUtf8();
        sqlite3_result_error(context, text.constData(), static_cast<int>(text.size()));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
    return SQLITE_OK;
}

// Refuses every change, should a statement that writes ever get past the engine's
// read-only checks; its being there makes a write fail with the same message as on an
// imported table.
int update(sqlite3_vtab*, int, sqlite3_value**, sqlite3_int64*) {
    return SQLITE_READONLY;
}

int rowid(sqlite3_vtab_cursor* base, sqlite3_int64* out) {
    // As an imported table numbers its rows: 1, 2, ... in the table's order.
    *out = static_cast<sqlite3_int64>(static_cast<Cursor*>(base)->row()) + 1;
    return SQLITE_OK;
}

sqlite3_module makeModule() {
    sqlite3_module module{};
    module.iVersion = 1;
    module.xCreate = connectTable;
    module.xConnect = connectTable;
    module.xBestIndex = bestIndex;
    module.xDisconnect = disconnectTable;
    module.xDestroy = disconnectTable;
    module.xOpen = openCursor;
    module.xClose = closeCursor;
    module.xFilter = filter;
    module.xNext = next;
    module.xEof = eof;
    module.xColumn = column;
    module.xRowid = rowid;
    module.xUpdate = update;
    return module;
}

const sqlite3_module inPlaceModule = makeModule();

void destroyTable(void* table) {
    delete static_cast<InPlaceTable*>(table);
}

} // namespace

void AddInPlaceTable(sqlite3* db, std::unique_ptr<InPlaceTable> table) {
    // One module per table, which hands the module its table's data.
    const QString moduleName = QStringLiteral("in place %1").arg(table->layout.name);
    const QString tableName = table->layout.name;
    const QByteArray module = moduleName.toUtf8();
    // From here on the module owns the table: its destructor frees it, also on failure.
    if (sqlite3_create_module_v2(db, module.constData(), &inPlaceModule, table.release(),
                                 destroyTable) != SQLITE_OK)
        ThrowSqliteError(db);
    CreateTable(db, tableName,
                QStringLiteral("CREATE VIRTUAL TABLE %1 USING %2")
                    .arg(QuoteName(tableName), QuoteName(moduleName))
                    .toUtf8()
                    .toStdString());
}

} // namespace jet
