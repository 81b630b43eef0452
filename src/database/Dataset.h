#pragma once

#include "core/QueryResult.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Connection;

// A query on the one connection, fetched whole when it is opened: a snapshot of all
// rows with a movable current row. Field names are matched without regard to case.
//
// Reads with no current row (closed, empty or past the end) give null, 0 or an empty
// text, never an exception; a field name the result does not have raises DatabaseError.
//
// Bound views read rows() in place. They are told aboutToClose() before the rows are
// freed and opened() after new rows are there; currentRowChanged() follows every move.
class Dataset : public QObject {
    Q_OBJECT
public:
    Dataset(Connection& connection, const QString& name, QObject* parent = nullptr);
    ~Dataset() override;

    // The query text as lines; replace it by clearing and appending while closed.
    QStringList& sql() { return sql_; }
    const QStringList& sql() const { return sql_; }
    QString sqlText() const; // the lines joined by line breaks

    // Named text parameters (":Name"), bound when the dataset opens.
    void setParameter(const QString& name, const QString& value);
    void clearParameters();

    void open();  // throws DatabaseError; on success the current row is the first
    void close(); // a closed dataset has no rows
    bool isOpen() const { return open_; }

    bool eof() const;
    void first();
    void next();
    qsizetype recordCount() const;
    qsizetype currentRow() const { return current_; } // -1 when there is none
    void setCurrentRow(qsizetype row);                // views make the focused row current

    const QueryResult& rows() const { return result_; }
    int fieldIndex(const QString& name) const; // -1 when the result has no such field
    QStringList fieldNames() const { return result_.columns; }

    QVariant value(const QString& field) const; // null QVariant for null or no current row
    bool isNull(const QString& field) const;
    QString asString(const QString& field) const;
    qint64 asInteger(const QString& field) const;
    double asFloat(const QString& field) const;

    // Makes current the first row whose fields (names separated by ';') equal the
    // values, texts compared without regard to case. False, current row unchanged,
    // when none matches.
    bool locate(const QString& keyFields, const QVariantList& keyValues);

    // The result fields (names separated by ';') of the first row whose key field
    // equals the value, texts compared exactly, without moving the current row;
    // nullopt when none matches.
    std::optional<QVariantList> lookup(const QString& keyField, const QVariant& keyValue,
                                       const QString& resultFields) const;

    const QString& name() const { return name_; }

signals:
    void aboutToClose();
    void closed();
    void opened();
    void currentRowChanged(qsizetype row);

private:
    int requireField(const QString& name) const; // throws DatabaseError naming the field
    qsizetype findRow(const QString& keyFields, const QVariantList& keyValues,
                      Qt::CaseSensitivity textCase) const;

    Connection& connection_;
    QString name_;
    QStringList sql_;
    QueryParameters parameters_;
    QueryResult result_;
    bool open_ = false;
    qsizetype current_ = -1;
};
