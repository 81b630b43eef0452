/*
 * Prepares text for workbook XML and keeps the table of texts that cells share. The free functions
 * measure a text as a spreadsheet counts it, escape it, and tell whether its outer blanks need
 * protecting. The table hands out an index for each text while it has room, and writes its texts
 * later in that same index order through the same escaping. It must be written after the last
 * lookup, or cells could refer to texts the file lacks.
 */
#include "export/XlsxText.h"

#include "export/ZipArchive.h"

#include <charconv>

namespace {

// Whichever limit is met first, 65,536 texts or 8 MiB of them, keeps a new text out.
constexpr size_t sharedTextsHeld = 1 << 16;
constexpr qsizetype sharedBytesHeld = 8 << 20;

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "_x" four hex digits "_": what a reader takes for an escaped character.
bool looksEscaped(QByteArrayView text, qsizetype at) {
    return at + 6 < text.size() && text[at + 1] == 'x' && isHex(text[at + 2]) &&
           isHex(text[at + 3]) && isHex(text[at + 4]) && isHex(text[at + 5]) && text[at + 6] == '_';
}

// Code 0x1F gives the digits "1f", padded and raised to "_x001F_". The padding expects at most
// four digits, so codes up to 0xFFFF.
void appendEscape(QByteArray& out, unsigned code) {
    char digits[8];
    const auto written = std::to_chars(digits, digits + sizeof digits, code, 16);
    out += "_x";
    out.append(4 - (written.ptr - digits), '0');
    for (char* c = digits; c < written.ptr; ++c)
        out += static_cast<char>(*c >= 'a' ? *c - 'a' + 'A' : *c);
    out += '_';
}

} // namespace

qsizetype XlsxTextLength(QByteArrayView utf8) {
    qsizetype length = 0;
    // "é" has two bytes and counts 1; an emoji of four bytes counts 2, its surrogate pair in
    // UTF-16.
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // A byte that starts a character counts; one of four bytes starts two code units.
        length += (byte & 0xC0) != 0x80;
        length += byte >= 0xF0;
    }
    return length;
}

void AppendXlsxText(QByteArray& out, QByteArrayView utf8) {
    // Start of the run not yet copied. Bytes that need no change only extend the run, which is
    // copied in one piece before each replacement and at the end.
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype to) {
        out.append(utf8.data() + plainFrom, to - plainFrom);
    };
    for (qsizetype at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte >= 0x20 && byte != '&' && byte != '<' && byte != '>' && byte != '_' &&
            byte != 0xEF)
            continue;
        const char* replacement = nullptr;
        if (byte == '&')
            replacement = "&amp;";
        else if (byte == '<')
            replacement = "&lt;";
        else if (byte == '>')
            replacement = "&gt;";
        else if (byte == '\r')
            replacement = "&#13;";
        else if (byte == '_') {
            // The text "_x0041_" becomes "_x005F_x0041_", which reads back as typed instead of as
            // "A"; an ordinary underscore stays in the run.
            if (!looksEscaped(utf8, at))
                continue;
            replacement = "_x005F_";
        } else if (byte == 0xEF) {
            // U+FFFE and U+FFFF are EF BF BE and EF BF BF.
            if (at + 2 >= utf8.size() || static_cast<unsigned char>(utf8[at + 1]) != 0xBF ||
                static_cast<unsigned char>(utf8[at + 2]) < 0xBE)
                continue;
            flushPlain(at);
            appendEscape(out, 0xFFFEu + (static_cast<unsigned char>(utf8[at + 2]) - 0xBEu));
            // Skips the character's other two bytes; the loop's own step passes the first.
            at += 2;
            plainFrom = at + 1;
            continue;
        } else if (byte == '\t' || byte == '\n') {
            continue;
        }
        // Control characters arrive here without a replacement and take the numbered escape.
        flushPlain(at);
        if (replacement != nullptr)
            out += replacement;
        else
            appendEscape(out, byte);
        plainFrom = at + 1;
    }
    flushPlain(utf8.size());
}

bool XlsxTextNeedsPreserve(QByteArrayView utf8) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    return !utf8.isEmpty() && (blank(utf8.front()) || blank(utf8.back()));
}

XlsxSharedStrings::Entry XlsxSharedStrings::find(QByteArrayView utf8) {
    const std::string_view key(utf8.data(), static_cast<size_t>(utf8.size()));
    if (const auto found = entries_.find(key); found != entries_.end()) {
        ++references_;
        return found->second;
    }
    Entry entry{-1, XlsxTextLength(utf8)};
    // The length is returned even without an index, because the caller still checks and fits by
    // it. A text refused for its bytes does not close the table: a shorter one may still fit.
    if (texts_.size() >= sharedTextsHeld || bytes_ + utf8.size() > sharedBytesHeld)
        return entry;
    entry.index = static_cast<int>(texts_.size());
    texts_.emplace_back(key);
    bytes_ += utf8.size();
    ++references_;
    // The key must view the stored copy, not the caller's bytes. A deque does not move its
    // elements when it grows at the end, so the earlier keys stay valid.
    entries_.emplace(texts_.back(), entry);
    return entry;
}

void XlsxSharedStrings::write(ZipArchive& zip) const {
    zip.beginEntry("xl/sharedStrings.xml");
    // `count` is the number of cells that refer to the table, repeats included; `uniqueCount` is
    // the number of texts.
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "count=\"" +
                     QByteArray::number(references_) + "\" uniqueCount=\"" +
                     QByteArray::number(static_cast<qsizetype>(texts_.size())) + "\">";
    for (const std::string& text : texts_) {
        const QByteArrayView utf8(text.data(), static_cast<qsizetype>(text.size()));
        out += XlsxTextNeedsPreserve(utf8) ? "<si><t xml:space=\"preserve\">" : "<si><t>";
        AppendXlsxText(out, utf8);
        out += "</t></si>";
        if (out.size() >= (1 << 16)) {
            zip.write(out);
            out.clear();
        }
    }
    out += "</sst>";
    zip.write(out);
    zip.endEntry();
}
