#include "jet/RowCracker.h"

#include "jet/Damaged.h"

namespace jet {

namespace {

[[noreturn]] void badRow(const char* what = "a row's layout does not fit its bytes") {
    ThrowDamaged(QString::fromLatin1(what));
}

// Whether a row that carries columnCount columns has a variable section. A row of the
// current layout has one when the table has variable columns; a row of an older layout
// (written before columns were added) only when one of its own columns is variable, or
// when a deleted column may have been.
bool hasVariableSection(const TableLayout& table, unsigned columnCount) {
    if (table.varColumnCount == 0)
        return false;
    if (columnCount >= table.rowColumnCount)
        return true;
    unsigned described = 0;
    for (const ColumnLayout& column : table.columns)
        if (!column.fixed) {
            ++described;
            if (column.number < columnCount)
                return true;
        }
    return table.varColumnCount > described;
}

} // namespace

void CrackRow(Bytes row, const TableLayout& table, std::vector<FieldBytes>& fields) {
    const std::size_t size = row.size();
    if (size < 2)
        badRow();
    const std::uint8_t* data = row.data();
    const unsigned columnCount = ReadU16(data);
    if (table.rowColumnCount != 0 && columnCount > table.rowColumnCount)
        badRow("a row has more columns than its table");
    const std::size_t maskLength = (columnCount + 7) / 8;
    if (size < 2 + maskLength)
        badRow();
    const std::size_t maskStart = size - maskLength;

    std::size_t fixedLimit = maskStart; // where the fixed area must end
    std::size_t offsetsStart = maskStart;
    unsigned varCount = 0;
    const auto varOffset = [&](unsigned index) -> std::size_t {
        return ReadU16(data + maskStart - 2 - 2u * (index + 1));
    };
    const bool variableSection = hasVariableSection(table, columnCount);
    if (variableSection) {
        if (maskStart < 2 + 2)
            badRow();
        varCount = ReadU16(data + maskStart - 2);
        if (varCount > table.varColumnCount)
            badRow("a row has more variable columns than its table");
        const std::size_t tableBytes = 2u * (varCount + 1);
        if (maskStart < 2 + 2 + tableBytes)
            badRow();
        offsetsStart = maskStart - 2 - tableBytes;
        fixedLimit = varOffset(0);
    }

    // The variable data follows the fixed area, each value after the one before, the
    // last ending before the offset table.
    const auto checkVariableOffsets = [&](std::size_t fixedEnd) {
        std::size_t previous = fixedEnd;
        for (unsigned v = 0; v <= varCount; ++v) {
            const std::size_t offset = varOffset(v);
            if (offset < fixedEnd)
                badRow("a variable column's offset points back into the fixed area");
            if (offset < previous)
                badRow("a variable column's offset points before the one before it");
            previous = offset;
        }
        if (previous > offsetsStart)
            badRow();
    };
    // The row's fixed area: every fixed column it carries, present or not, has its place.
    const auto fixedAreaEnd = [&] {
        std::size_t end = 2;
        for (const ColumnLayout& column : table.columns)
            if (column.fixed && column.type != BooleanType && column.number < columnCount)
                end = std::max(end, 2 + std::size_t{column.fixedOffset} + column.size);
        return end;
    };
    // Says most exactly what does not fit.
    const auto refuse = [&]() {
        if (variableSection)
            checkVariableOffsets(fixedAreaEnd());
        badRow();
    };

    std::size_t fixedEnd = 2;
    fields.resize(table.columns.size());
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const ColumnLayout& column = table.columns[i];
        FieldBytes& field = fields[i];
        field.bytes = {};
        const bool carried = column.number < columnCount;
        field.present =
            carried && ((data[maskStart + column.number / 8] >> (column.number % 8)) & 1) != 0;
        if (column.type == BooleanType)
            continue;
        if (column.fixed) {
            const std::size_t start = 2 + std::size_t{column.fixedOffset};
            if (carried)
                fixedEnd = std::max(fixedEnd, start + column.size);
            if (!field.present)
                continue;
            if (start + column.size > fixedLimit)
                refuse();
            field.bytes = row.subspan(start, column.size);
        } else if (!field.present) {
            continue;
        } else if (column.varIndex < varCount) {
            const std::size_t start = varOffset(column.varIndex);
            const std::size_t end = varOffset(column.varIndex + 1);
            if (start > end || end > offsetsStart)
                refuse();
            field.bytes = row.subspan(start, end - start);
        } else {
            field.present = false; // a column added after this row was written
        }
    }
    if (variableSection)
        checkVariableOffsets(fixedEnd);
    else if (fixedEnd > fixedLimit)
        badRow();
}

} // namespace jet
