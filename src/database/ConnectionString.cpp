/*
 * Reads connection strings into ordered pairs, writes pairs back with quotes where needed, and
 * looks up values. The parser makes one forward pass: each value ends at a ';' or at the end of
 * the text, and the loop in pairs() skips the separators before the next key. Repeated keys all
 * stay in the list, so each lookup settles which one counts.
 */
#include "database/ConnectionString.h"

#include "core/Error.h"

#include <QStringList>

namespace {

[[noreturn]] void throwMalformed() {
    throw DatabaseError(QStringLiteral("Format of the initialization string is not valid."));
}

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {}

    ConnectionStringPairs pairs() {
        ConnectionStringPairs result;
        while (true) {
            // Empty pairs are skipped here, so ";;a=1;" gives one pair.
            skipBlanksAndSeparators();
            if (atEnd())
                return result;
            QString key = readKey();
            QString value = readValue();
            result.push_back({std::move(key), std::move(value)});
        }
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    QChar peek() const { return text_.at(pos_); }

    void skipBlanks() {
        while (!atEnd() && peek().isSpace())
            ++pos_;
    }

    void skipBlanksAndSeparators() {
        while (!atEnd() && (peek().isSpace() || peek() == u';'))
            ++pos_;
    }

    // A key runs to the first single '='; "==" stands for an '=' inside the key.
    QString readKey() {
        QString key;
        while (true) {
            if (atEnd() || peek() == u';')
                throwMalformed();
            if (peek() == u'=') {
                // "a==b=c" gives the key "a=b" and the value "c".
                if (pos_ + 1 < text_.size() && text_.at(pos_ + 1) == u'=') {
                    key += u'=';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            key += peek();
            ++pos_;
        }
        key = key.trimmed();
        // Blanks around a key are dropped first, so " =x" is refused like "=x".
        if (key.isEmpty())
            throwMalformed();
        return key;
    }

    QString readValue() {
        skipBlanks();
        if (!atEnd() && isQuote(peek()))
            return readQuotedValue();
        // Quotes count only at the start of a value: b"c is read as it stands. Nothing before the
        // ';' gives an empty value.
        const qsizetype start = pos_;
        while (!atEnd() && peek() != u';')
            ++pos_;
        return text_.mid(start, pos_ - start).trimmed();
    }

    QString readQuotedValue() {
        const QChar quote = peek();
        ++pos_;
        QString value;
        while (true) {
            if (atEnd())
                throwMalformed();
            const QChar c = peek();
            ++pos_;
            if (c != quote) {
                value += c;
                continue;
            }
            // A doubled quote stands for one, so 'it''s' gives it's. The other kind of quote is
            // plain text inside.
            if (!atEnd() && peek() == quote) {
                value += quote;
                ++pos_;
                continue;
            }
            break;
        }
        skipBlanks();
        // Only blanks may follow the closing quote; "x"y is malformed.
        if (!atEnd() && peek() != u';')
            throwMalformed();
        return value;
    }

    // Only a reference, so the text must outlive the parser.
    const QString& text_;
    qsizetype pos_ = 0;
};

bool needsQuotes(const QString& value) {
    // The empty test comes first because front() and back() need at least one character. A single
    // quote matters only at the start, where the parser would take it as an opening quote.
    return value.isEmpty() || value.contains(u';') || value.contains(u'"') ||
           value.startsWith(u'\'') || value.front().isSpace() || value.back().isSpace();
}

} // namespace

ConnectionStringPairs ParseConnectionString(const QString& text) {
    return Parser(text).pairs();
}

QString QuoteConnectionStringValue(const QString& value) {
    if (!needsQuotes(value))
        return value;
    QString inner = value;
    // The value a"b is written as "a""b".
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QString BuildConnectionString(const ConnectionStringPairs& pairs) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(pairs.size()));
    for (const ConnectionStringPair& pair : pairs) {
        QString key = pair.key;
        // An '=' inside a key is doubled, or the key would end there when read.
        key.replace(u'=', QStringLiteral("=="));
        parts.append(key + u'=' + QuoteConnectionStringValue(pair.value));
    }
    return parts.join(u';');
}

QString ConnectionStringValue(const ConnectionStringPairs& pairs, const QString& key) {
    // Searched from the back so that a later pair overrides an earlier one: "a=1;A=2" gives 2 for
    // "a".
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        if (it->key.compare(key, Qt::CaseInsensitive) == 0)
            return it->value;
    }
    return {};
}

QString DataSourceText(const QString& reportedConnectionString) {
    const ConnectionStringPairs pairs = ParseConnectionString(reportedConnectionString);
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].key.compare(u"Data Source", Qt::CaseInsensitive) != 0)
            continue;
        // Only the very next pair counts: "Data Source=x;Mode=y" gives x, while another pair
        // between them gives an empty text. Later data sources are not looked at.
        const bool modeFollows =
            i + 1 < pairs.size() && pairs[i + 1].key.compare(u"Mode", Qt::CaseInsensitive) == 0;
        return modeFollows ? pairs[i].value : QString();
    }
    return {};
}
