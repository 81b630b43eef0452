// Linked only while the library has no Dataset implementation yet, so that the view
// tests (which fill their rows without a database) link. Every call is a no-op.
#include "database/Dataset.h"

Dataset::Dataset(Connection& connection, const QString& name, QObject* parent)
    : QObject(parent), connection_(connection), name_(name)
{
}
Dataset::~Dataset() = default;
QString Dataset::sqlText() const { return sql_.join(u'\n'); }
void Dataset::setParameter(const QString&, const QString&) {}
void Dataset::clearParameters() {}
void Dataset::open() {}
void Dataset::close() {}
bool Dataset::eof() const { return true; }
void Dataset::first() {}
void Dataset::next() {}
qsizetype Dataset::recordCount() const { return 0; }
void Dataset::setCurrentRow(qsizetype) {}
int Dataset::fieldIndex(const QString&) const { return -1; }
QVariant Dataset::value(const QString&) const { return {}; }
bool Dataset::isNull(const QString&) const { return true; }
QString Dataset::asString(const QString&) const { return {}; }
qint64 Dataset::asInteger(const QString&) const { return 0; }
double Dataset::asFloat(const QString&) const { return 0; }
bool Dataset::locate(const QString&, const QVariantList&) { return false; }
std::optional<QVariantList> Dataset::lookup(const QString&, const QVariant&, const QString&) const
{
    return std::nullopt;
}
