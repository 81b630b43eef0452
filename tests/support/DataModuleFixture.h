#pragma once

#include "MdbFixture.h"

#include "database/Tdm.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

// A data module on a fixture database, opened the way the program opens its own:
// Talvenor.mdb with a database password and Talvenor.ini holding that password, both
// in one folder (here a temporary one).
class DataModuleFixture {
public:
    explicit DataModuleFixture(const QString& fixtureName)
    {
        if (!folder_.isValid())
            throw std::runtime_error("cannot make a temporary folder");
        const QString password = QStringLiteral("Fixture7");
        makeMdbFromSql(folder_.path(), QStringLiteral("Talvenor.mdb"),
                       readFixtureSql(fixtureName), password);
        {
            QSettings settings(folder_.filePath(QStringLiteral("Talvenor.ini")),
                               QSettings::IniFormat);
            settings.setValue(QStringLiteral("DatabasePassword"), password);
        }
        module_ = std::make_unique<Tdm>(folder_.path());
        module_->DataModuleCreate();
    }

    Tdm& dm() { return *module_; }

private:
    QTemporaryDir folder_;
    std::unique_ptr<Tdm> module_;
};
