#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace jet {

// Jet 4 column type codes.
enum ColumnType : int {
    BooleanType = 0x01,
    ByteType = 0x02,
    IntegerType = 0x03,
    LongType = 0x04,
    CurrencyType = 0x05,
    SingleType = 0x06,
    DoubleType = 0x07,
    DateTimeType = 0x08,
    BinaryType = 0x09,
    TextType = 0x0A,
    OleType = 0x0B,
    MemoType = 0x0C,
    GuidType = 0x0F,
    NumericType = 0x10,
};

// Where one column's value lives in a row, as the table definition says.
struct ColumnLayout {
    QString name;
    int type = 0;
    unsigned number = 0;      // the null-mask bit
    unsigned varIndex = 0;    // position in the variable-offset table
    unsigned fixedOffset = 0; // start inside the fixed area
    unsigned size = 0;
    bool fixed = false;
    int scale = 0; // Numeric only
};

struct TableLayout {
    QString name;
    std::vector<ColumnLayout> columns;
    unsigned varColumnCount = 0; // decides whether rows carry a variable section
    // The columns a row of the current layout carries (deleted ones included); a row of
    // an older layout carries fewer. 0 when not known.
    unsigned rowColumnCount = 0;
};

} // namespace jet
