#include "jet/InPlaceModule.h"

#include "core/Error.h"
#include "jet/RowCracker.h"
#include "jet/Sqlite.h"
#include "jet/ValueDecoding.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <span>

namespace jet {

namespace {

struct Table : sqlite3_vtab {
    const InPlaceTable* data = nullptr;
};

// A cursor walks either every row or the row list of one key; the row it is on is
// cracked once, whichever of its columns are read.
struct Cursor : sqlite3_vtab_cursor {
    const InPlaceTable* data = nullptr;
    bool wholeTable = true;
    std::span<const std::uint32_t> keyRows;
    std::size_t position = 0;
    std::size_t end = 0;
    std::size_t crackedRow = std::numeric_limits<std::size_t>::max();
    std::vector<FieldBytes> fields;
    FieldValue value;

    std::size_t row() const { return wholeTable ? position : keyRows[position]; }
};

QString schemaOf(const TableLayout& layout) {
    QStringList columns;
    for (const ColumnLayout& column : layout.columns)
        columns << quoteName(column.name) + QLatin1Char(' ') + declaredType(column);
    return QStringLiteral("CREATE TABLE x (%1)").arg(columns.join(QStringLiteral(", ")));
}

int connect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char** error) {
    const auto* data = static_cast<const InPlaceTable*>(aux);
    const QByteArray schema = schemaOf(data->layout).toUtf8();
    if (const int code = sqlite3_declare_vtab(db, schema.constData()); code != SQLITE_OK) {
        *error = sqlite3_mprintf("%s", sqlite3_errmsg(db));
        return code;
    }
    auto* table = new Table{};
    table->data = data;
    *out = table;
    return SQLITE_OK;
}

int disconnect(sqlite3_vtab* table) {
    delete static_cast<Table*>(table);
    return SQLITE_OK;
}

// idxNum is 0 for the whole table, or 1 + the column whose index answers an equality.
int bestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info) {
    const InPlaceTable& data = *static_cast<Table*>(vtab)->data;
    const auto rowCount = static_cast<double>(data.rows.size());
    int chosen = -1;
    double chosenRows = rowCount;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& constraint = info->aConstraint[i];
        if (!constraint.usable || constraint.op != SQLITE_INDEX_CONSTRAINT_EQ ||
            constraint.iColumn < 0)
            continue;
        const auto& index = data.indexes[static_cast<std::size_t>(constraint.iColumn)];
        if (!index)
            continue;
        const double rows =
            rowCount / static_cast<double>(std::max<std::size_t>(1, index->distinctKeys()));
        if (chosen < 0 || rows < chosenRows) {
            chosen = i;
            chosenRows = rows;
        }
    }
    if (chosen >= 0) {
        // The engine still checks the equality on every row given, with the column's
        // own affinity, so the index only has to give every row that can match.
        info->aConstraintUsage[chosen].argvIndex = 1;
        info->idxNum = 1 + info->aConstraint[chosen].iColumn;
    }
    info->estimatedRows = static_cast<sqlite3_int64>(std::max(1.0, chosenRows));
    info->estimatedCost = std::max(1.0, chosenRows);
    return SQLITE_OK;
}

int open(sqlite3_vtab* vtab, sqlite3_vtab_cursor** out) {
    auto* cursor = new Cursor{};
    cursor->data = static_cast<Table*>(vtab)->data;
    *out = cursor;
    return SQLITE_OK;
}

int close(sqlite3_vtab_cursor* cursor) {
    delete static_cast<Cursor*>(cursor);
    return SQLITE_OK;
}

// The whole number an equality with value can match, if it is one; a text is left to
// the engine's own comparison (the whole table is given).
enum class KeyKind { Whole, NoneMatches, Unknown };

KeyKind keyOf(sqlite3_value* value, std::int64_t& key) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        key = sqlite3_value_int64(value);
        return KeyKind::Whole;
    case SQLITE_FLOAT: {
        const double real = sqlite3_value_double(value);
        if (std::trunc(real) != real || std::fabs(real) > 4e9)
            return KeyKind::NoneMatches;
        key = static_cast<std::int64_t>(real);
        return KeyKind::Whole;
    }
    case SQLITE_NULL:
        return KeyKind::NoneMatches;
    default:
        return KeyKind::Unknown;
    }
}

int filter(sqlite3_vtab_cursor* base, int idxNum, const char*, int, sqlite3_value** argv) {
    auto* cursor = static_cast<Cursor*>(base);
    cursor->position = 0;
    cursor->crackedRow = std::numeric_limits<std::size_t>::max();
    cursor->wholeTable = true;
    cursor->end = cursor->data->rows.size();
    std::int64_t key = 0;
    const KeyKind kind = idxNum > 0 ? keyOf(argv[0], key) : KeyKind::Unknown;
    if (kind == KeyKind::NoneMatches) {
        cursor->end = 0;
    } else if (kind == KeyKind::Whole) {
        cursor->wholeTable = false;
        cursor->keyRows =
            cursor->data->indexes[static_cast<std::size_t>(idxNum - 1)]->rowsWith(key);
        cursor->end = cursor->keyRows.size();
    }
    return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* cursor) {
    ++static_cast<Cursor*>(cursor)->position;
    return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor* base) {
    const auto* cursor = static_cast<Cursor*>(base);
    return cursor->position >= cursor->end ? 1 : 0;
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
            crackRow(data.pages.rowAt(data.rows[row]), data.layout, cursor->fields);
            cursor->crackedRow = row;
        }
        const auto c = static_cast<std::size_t>(index);
        decodeField(data.layout.columns[c], cursor->fields[c], data.pages, cursor->value);
        setResult(context, cursor->value);
    } catch (const DatabaseError& error) {
        const QByteArray text = error.text().toUtf8();
        sqlite3_result_error(context, text.constData(), static_cast<int>(text.size()));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
    return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor* base, sqlite3_int64* out) {
    // As an imported table numbers its rows: 1, 2, ... in the table's order.
    *out = static_cast<sqlite3_int64>(static_cast<Cursor*>(base)->row()) + 1;
    return SQLITE_OK;
}

sqlite3_module makeModule() {
    sqlite3_module module{};
    module.iVersion = 1;
    module.xCreate = connect;
    module.xConnect = connect;
    module.xBestIndex = bestIndex;
    module.xDisconnect = disconnect;
    module.xDestroy = disconnect;
    module.xOpen = open;
    module.xClose = close;
    module.xFilter = filter;
    module.xNext = next;
    module.xEof = eof;
    module.xColumn = column;
    module.xRowid = rowid;
    return module; // no xUpdate: the table cannot be written
}

const sqlite3_module inPlaceModule = makeModule();

void destroyTable(void* table) {
    delete static_cast<InPlaceTable*>(table);
}

} // namespace

void addInPlaceTable(sqlite3* db, std::unique_ptr<InPlaceTable> table) {
    // One module per table, which hands the module its table's data.
    const QString moduleName = QStringLiteral("in place %1").arg(table->layout.name);
    const QString tableName = table->layout.name;
    const QByteArray module = moduleName.toUtf8();
    // From here on the module owns the table: its destructor frees it, also on failure.
    if (sqlite3_create_module_v2(db, module.constData(), &inPlaceModule, table.release(),
                                 destroyTable) != SQLITE_OK)
        throwSqliteError(db);
    execute(db, QStringLiteral("CREATE VIRTUAL TABLE %1 USING %2")
                    .arg(quoteName(tableName), quoteName(moduleName))
                    .toUtf8()
                    .toStdString());
}

} // namespace jet
