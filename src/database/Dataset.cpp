#include "database/Dataset.h"

#include "core/Error.h"
#include "database/Connection.h"
#include "database/FieldValue.h"

namespace {

// "A;B" or "A; B" as the list of names A and B.
QStringList splitFieldList(const QString& fields) {
    QStringList names;
    for (const QString& part : fields.split(u';'))
        names.append(part.trimmed());
    return names;
}

// Whole-number keys in the kind the engine gives whole numbers, for the quick compare.
QVariantList wholeNumbersAsInteger64(const QVariantList& keys) {
    QVariantList result = keys;
    for (QVariant& key : result) {
        const int type = key.typeId();
        if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Short ||
            type == QMetaType::UShort)
            key = QVariant(key.toLongLong());
    }
    return result;
}

} // namespace

Dataset::Dataset(Connection& connection, const QString& name, QObject* parent)
    : QObject(parent), connection_(connection), name_(name) {}

Dataset::~Dataset() {
    close();
}

QString Dataset::sqlText() const {
    return sql_.join(u'\n');
}

void Dataset::setParameter(const QString& name, const QString& value) {
    for (QueryParameter& parameter : parameters_) {
        // The engine binds names without regard to case.
        if (parameter.name.compare(name, Qt::CaseInsensitive) == 0) {
            parameter.value = value;
            return;
        }
    }
    parameters_.push_back({name, value});
}

void Dataset::clearParameters() {
    parameters_.clear();
}

void Dataset::open() {
    if (open_)
        return;
    result_ = connection_.query(sqlText(), parameters_);
    open_ = true;
    current_ = result_.rowCount() > 0 ? 0 : -1;
    emit opened();
    emit currentRowChanged(current_);
}

void Dataset::close() {
    if (!open_)
        return;
    emit aboutToClose();
    result_ = QueryResult();
    open_ = false;
    current_ = -1;
    emit closed();
}

bool Dataset::eof() const {
    return current_ < 0;
}

void Dataset::first() {
    setCurrentRow(recordCount() > 0 ? 0 : -1);
}

void Dataset::next() {
    if (current_ < 0)
        return;
    setCurrentRow(current_ + 1 < recordCount() ? current_ + 1 : -1);
}

qsizetype Dataset::recordCount() const {
    return open_ ? result_.rowCount() : 0;
}

void Dataset::setCurrentRow(qsizetype row) {
    const qsizetype valid = row >= 0 && row < recordCount() ? row : -1;
    if (valid == current_)
        return;
    current_ = valid;
    emit currentRowChanged(current_);
}

int Dataset::fieldIndex(const QString& name) const {
    return result_.columnIndex(name.trimmed());
}

int Dataset::requireField(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(name_, name));
    return index;
}

QVariant Dataset::value(const QString& field) const {
    if (current_ < 0)
        return {};
    return result_.at(current_, requireField(field));
}

bool Dataset::isNull(const QString& field) const {
    return value(field).isNull();
}

QString Dataset::asString(const QString& field) const {
    return FieldText(value(field));
}

qint64 Dataset::asInteger(const QString& field) const {
    return FieldInteger(value(field));
}

double Dataset::asFloat(const QString& field) const {
    return FieldFloat(value(field));
}

qsizetype Dataset::findRow(const QString& keyFields, const QVariantList& keyValues,
                           Qt::CaseSensitivity textCase) const {
    if (!open_)
        return -1;
    const QStringList names = splitFieldList(keyFields);
    if (names.size() != keyValues.size())
        throw DatabaseError(
            QStringLiteral("%1: %2 key fields but %3 key values")
                .arg(name_, QString::number(names.size()), QString::number(keyValues.size())));
    std::vector<int> columns;
    for (const QString& fieldName : names)
        columns.push_back(requireField(fieldName));
    const QVariantList keys = wholeNumbersAsInteger64(keyValues);
    for (qsizetype row = 0; row < result_.rowCount(); ++row) {
        bool matches = true;
        for (size_t k = 0; k < columns.size() && matches; ++k)
            matches = FieldEquals(result_.at(row, columns[k]), keys.at(static_cast<qsizetype>(k)),
                                  textCase);
        if (matches)
            return row;
    }
    return -1;
}

bool Dataset::locate(const QString& keyFields, const QVariantList& keyValues) {
    const qsizetype row = findRow(keyFields, keyValues, Qt::CaseInsensitive);
    if (row < 0)
        return false;
    setCurrentRow(row);
    return true;
}

std::optional<QVariantList> Dataset::lookup(const QString& keyField, const QVariant& keyValue,
                                            const QString& resultFields) const {
    const qsizetype row = findRow(keyField, {keyValue}, Qt::CaseSensitive);
    if (row < 0)
        return std::nullopt;
    QVariantList values;
    for (const QString& fieldName : splitFieldList(resultFields))
        values.append(result_.at(row, requireField(fieldName)));
    return values;
}
