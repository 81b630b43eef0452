#include "jet/RowCracker.h"

#include "jet/Damaged.h"

namespace jet {

namespace {
[[noreturn]] void badRow() {
    throwDamaged(QStringLiteral("a row's layout does not fit its bytes"));
}
} // namespace

void crackRow(Bytes row, const TableLayout& table, std::vector<FieldBytes>& fields) {
    const std::size_t size = row.size();
    if (size < 2)
        badRow();
    const std::uint8_t* data = row.data();
    const unsigned columnCount = readU16(data);
    const std::size_t maskLength = (columnCount + 7) / 8;
    if (size < 2 + maskLength)
        badRow();
    const std::size_t maskStart = size - maskLength;

    std::size_t fixedEnd = maskStart;
    unsigned varCount = 0;
    std::size_t offsetsEnd = 0; // one past the variable-offset table's first byte
    if (table.varColumnCount > 0) {
        if (maskStart < 2 + 2)
            badRow();
        varCount = readU16(data + maskStart - 2);
        const std::size_t tableBytes = 2u * (varCount + 1);
        if (maskStart < 2 + 2 + tableBytes)
            badRow();
        offsetsEnd = maskStart - 2 - tableBytes;
        fixedEnd = offsetsEnd;
    }
    const auto varOffset = [&](unsigned index) -> std::size_t {
        return readU16(data + maskStart - 2 - 2u * (index + 1));
    };

    fields.resize(table.columns.size());
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const ColumnLayout& column = table.columns[i];
        FieldBytes& field = fields[i];
        field.bytes = {};
        field.present = column.number < columnCount &&
                        ((data[maskStart + column.number / 8] >> (column.number % 8)) & 1) != 0;
        if (column.type == BooleanType || !field.present)
            continue;
        if (column.fixed) {
            const std::size_t start = 2 + static_cast<std::size_t>(column.fixedOffset);
            if (start + column.size > fixedEnd)
                badRow();
            field.bytes = row.subspan(start, column.size);
        } else if (column.varIndex < varCount) {
            const std::size_t start = varOffset(column.varIndex);
            const std::size_t end = varOffset(column.varIndex + 1);
            if (start < 2 || start > end || end > offsetsEnd)
                badRow();
            field.bytes = row.subspan(start, end - start);
        } else {
            field.present = false; // a column added after this row was written
        }
    }
}

} // namespace jet
