#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

class ZipArchive;

// The characters a text takes in a cell (UTF-16 code units, as a spreadsheet counts
// them) of UTF-8 text.
qsizetype XlsxTextLength(QByteArrayView utf8);

// Appends UTF-8 text as XML character data: "&", "<" and ">" as entities, a carriage
// return as a character reference (a reader would make it a line feed), and the
// characters XML cannot hold (controls other than tab and line feed, U+FFFE, U+FFFF)
// as the workbook format's "_xHHHH_", with an underscore that would read as such an
// escape escaped itself.
void AppendXlsxText(QByteArray& out, QByteArrayView utf8);

// Whether an XML reader would drop the text's leading or trailing blanks unless told
// to keep them.
bool XlsxTextNeedsPreserve(QByteArrayView utf8);

// The workbook's table of shared texts: a text that repeats is written once and its
// cells refer to it. The table is bounded (a column of unique texts over a million
// rows would otherwise be held whole): once full, new texts are written in their cells.
class XlsxSharedStrings {
public:
    struct Entry {
        int index = -1;
        qsizetype length = 0; // as XlsxTextLength
    };
    // The text's entry, made when there is room; index -1 when the table is full.
    Entry find(QByteArrayView utf8);
    bool isEmpty() const { return texts_.empty(); }
    // xl/sharedStrings.xml.
    void write(ZipArchive& zip) const;

private:
    std::deque<std::string> texts_;
    std::unordered_map<std::string_view, Entry> entries_;
    qsizetype bytes_ = 0;
    qint64 references_ = 0;
};
