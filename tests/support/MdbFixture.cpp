#include "MdbFixture.h"

#include <QDir>
#include <QFile>

#include "jetwriter/Convert.h"

#include <stdexcept>

QString MakeMdbFromSql(const QString& directory, const QString& fileName, const QString& sqlText,
                       const QString& password) {
    const QString path = QDir(directory).filePath(fileName);
    std::optional<std::u16string> secret;
    if (!password.isEmpty())
        secret = password.toStdU16String();
    try {
        jetwriter::ConvertSqlScript(sqlText.toStdString(), QFile::encodeName(path).toStdString(),
                                    secret);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot make " + path.toStdString() + ": " + error.what());
    }
    return path;
}

QString ReadFixtureSql(const QString& fixtureName) {
    const QString scriptPath =
        QDir(QStringLiteral(TALVENOR_FIXTURES_DIR)).filePath(fixtureName + QStringLiteral(".sql"));
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the fixture script " + scriptPath.toStdString());
    const QString text = QString::fromUtf8(script.readAll());
    // A script whose first line is "-- extends: NAME" adds to the fixture NAME, run first.
    static const QString extends = QStringLiteral("-- extends: ");
    if (text.startsWith(extends)) {
        const QString base = text.section(QLatin1Char('\n'), 0, 0).mid(extends.size()).trimmed();
        return ReadFixtureSql(base) + QLatin1Char('\n') + text;
    }
    return text;
}

QString MakeMdbFromFixture(const QString& directory, const QString& fixtureName,
                           const QString& password) {
    return MakeMdbFromSql(directory, fixtureName + QStringLiteral(".mdb"),
                          ReadFixtureSql(fixtureName), password);
}
