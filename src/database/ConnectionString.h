#pragma once

#include <QString>

#include <vector>

// A connection string is a list of key=value pairs joined by ';'. A value that holds a
// ';' or a quote, or begins or ends with a blank, is written in double quotes with
// inner double quotes doubled; a value in single quotes is read the same way. Keys are
// matched without regard to case.
struct ConnectionStringPair {
    QString key;
    QString value;
};
using ConnectionStringPairs = std::vector<ConnectionStringPair>;

// Throws DatabaseError for a malformed string (a pair without '=', an unclosed quote).
ConnectionStringPairs ParseConnectionString(const QString& text);

QString BuildConnectionString(const ConnectionStringPairs& pairs);
QString QuoteConnectionStringValue(const QString& value);

// The value of the last pair with the key; empty when there is none.
QString ConnectionStringValue(const ConnectionStringPairs& pairs, const QString& key);

// The data-source text that the caption shows: the value of the first "Data Source"
// pair when a "Mode" pair directly follows it, else empty. Throws like the parser.
QString DataSourceText(const QString& reportedConnectionString);
