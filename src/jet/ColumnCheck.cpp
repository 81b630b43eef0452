/*
 * Checks that the column descriptions of a table agree with each other and with the room a row
 * has, before rows are read by them. ColumnsProblem compares the counts first, then takes the
 * columns one by one for number, type, size and place, and last looks for fixed columns that
 * overlap. It stops at the first contradiction and returns it as text; an empty string means none
 * was found.
 */
#include "jet/ColumnCheck.h"

#include "jet/Header.h"

#include <algorithm>
#include <set>
#include <vector>

namespace jet {

namespace {

// The most a row's fixed area can reach: a row fills at most one data page.
constexpr unsigned largestRow = pageSize - 14 - 2;

// The names serve the messages of ColumnsProblem; the checks themselves go by the type number.
const char* typeName(int type) {
    switch (type) {
    case BooleanType:
        return "Yes/No";
    case ByteType:
        return "Byte";
    case IntegerType:
        return "Integer";
    case LongType:
        return "Long";
    case CurrencyType:
        return "Currency";
    case SingleType:
        return "Single";
    case DoubleType:
        return "Double";
    case DateTimeType:
        return "Date/Time";
    case BinaryType:
        return "Binary";
    case TextType:
        return "Text";
    case OleType:
        return "OLE";
    case MemoType:
        return "Memo";
    case GuidType:
        return "GUID";
    case NumericType:
        return "Numeric";
    default:
        return "unknown";
    }
}

// The bytes a fixed-size type takes, or 0 for the others.
unsigned fixedTypeSize(int type) {
    switch (type) {
    case BooleanType:
    case ByteType:
        return 1;
    case IntegerType:
        return 2;
    case LongType:
    case SingleType:
        return 4;
    case CurrencyType:
    case DoubleType:
    case DateTimeType:
        return 8;
    case NumericType:
        return 17;
    default:
        return 0;
    }
}

// Whether a column's length and kind fit its type. Text may be of fixed length (as a
// real engine writes CHAR(n)), a GUID and a Binary value of either kind; the types of
// long values are always variable. Unknown types are refused where they are read.
bool fitsItsType(const ColumnLayout& column) {
    // A type with a size of its own must be marked fixed and have exactly that size: a Long of 4
    // bytes marked variable is refused, as is one of 8 bytes.
    if (const unsigned size = fixedTypeSize(column.type); size != 0)
        return column.fixed && column.size == size;
    switch (column.type) {
    case GuidType:
        return column.size == 16;
    case TextType:
        // Two bytes a character, so the size must be even, and 510 bytes are 255 characters.
        return column.size >= 2 && column.size <= 510 && column.size % 2 == 0;
    case BinaryType:
        return column.size >= 1 && column.size <= 510;
    case MemoType:
    case OleType:
        // The size of a long value column is not looked at, just its kind.
        return !column.fixed;
    default:
        return true;
    }
}

QString quoted(const ColumnLayout& column) {
    return QLatin1Char('"') + column.name + QLatin1Char('"');
}

} // namespace

// The text returned has no subject ("gives two columns the number 3"), so the caller has to put
// one before it. The order of the checks matters: later ones rely on what earlier ones have ruled
// out.
QString ColumnsProblem(const TableLayout& layout, unsigned describedColumns) {
    const unsigned rowColumns = layout.rowColumnCount;
    if (rowColumns < describedColumns)
        return QStringLiteral("describes %1 columns but gives its rows %2")
            .arg(describedColumns)
            .arg(rowColumns);
    // Column numbers and variable places already taken; an insert that finds its value present
    // reveals a duplicate.
    std::set<unsigned> numbers;
    std::set<unsigned> places;
    struct FixedSpan {
        unsigned start;
        unsigned end;
        const ColumnLayout* column;
    };
    // The spans point into layout.columns, which must stay unchanged while they are in use.
    std::vector<FixedSpan> spans;
    // The count may exceed the variable columns described by at most the number of columns no
    // longer described. With 8 row columns, 6 described and 2 of those variable, 2 to 4 are
    // accepted. The subtraction cannot wrap, as fewer row columns than described ones were refused
    // above.
    const auto variable = static_cast<unsigned>(
        std::count_if(layout.columns.begin(), layout.columns.end(),
                      [](const ColumnLayout& column) { return !column.fixed; }));
    // A deleted variable column keeps its place in the rows, and its count.
    if (layout.varColumnCount < variable ||
        layout.varColumnCount > variable + (rowColumns - describedColumns))
        return QStringLiteral("counts %1 variable columns but describes %2")
            .arg(layout.varColumnCount)
            .arg(variable);
    for (const ColumnLayout& column : layout.columns) {
        // Numbers start at 0, so with 8 row columns the highest is 7. Gaps are accepted, since a
        // row may count more columns than are described.
        if (column.number >= rowColumns)
            return QStringLiteral("gives the column %1 the number %2, beyond its %3 columns")
                .arg(quoted(column))
                .arg(column.number)
                .arg(rowColumns);
        if (!numbers.insert(column.number).second)
            return QStringLiteral("gives two columns the number %1").arg(column.number);
        if (!fitsItsType(column))
            return QStringLiteral("gives the %1 column %2 %3 bytes of %4 length")
                .arg(QLatin1String(typeName(column.type)), quoted(column))
                .arg(column.size)
                .arg(column.fixed ? QStringLiteral("fixed") : QStringLiteral("variable"));
        if (!column.fixed) {
            // Places also start at 0, and the limit is the table's own count, which includes the
            // places of deleted columns.
            if (column.varIndex >= layout.varColumnCount)
                return QStringLiteral(
                           "gives the column %1 variable place %2, beyond its %3 variable columns")
                    .arg(quoted(column))
                    .arg(column.varIndex)
                    .arg(layout.varColumnCount);
            if (!places.insert(column.varIndex).second)
                return QStringLiteral("gives two columns variable place %1").arg(column.varIndex);
        } else if (column.type != BooleanType) { // a Yes/No lives in the null mask
            // The end is exclusive: a Long at offset 4 spans 4 to 8, and the next column may start
            // at 8.
            spans.push_back({column.fixedOffset, column.fixedOffset + column.size, &column});
            if (2 + column.fixedOffset + column.size > largestRow)
                return QStringLiteral("places the column %1 past the end of any row")
                    .arg(quoted(column));
        }
    }
    // Once sorted by start, comparing neighbours is enough: if each span ends by the start of the
    // next, no two can overlap. Spans 0 to 4, 4 to 12 and 10 to 14 fail at the third, which starts
    // before 12.
    std::sort(spans.begin(), spans.end(),
              [](const FixedSpan& a, const FixedSpan& b) { return a.start < b.start; });
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].start < spans[i - 1].end)
            return QStringLiteral("places the columns %1 and %2 over each other")
                .arg(quoted(*spans[i - 1].column), quoted(*spans[i].column));
    return {};
}

} // namespace jet
