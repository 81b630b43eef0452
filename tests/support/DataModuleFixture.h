#pragma once

#include "MdbFixture.h"
#include "ProgramDatabase.h"

#include "database/Tdm.h"

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

// A data module on a fixture database, opened the way the program opens its own:
// Talvenor.mdb with a database password and Talvenor.ini holding that password, both
// in one folder (here a temporary one).
class DataModuleFixture {
public:
    // The script tests/fixtures/FIXTURENAME.sql.
    explicit DataModuleFixture(const QString& fixtureName)
        : DataModuleFixture(ReadFixtureSql(fixtureName), QStringLiteral("Fixture7")) {}

    // The database made from the script, with this password.
    DataModuleFixture(const QString& sqlText, const QString& password) {
        if (!folder_.isValid())
            throw std::runtime_error("cannot make a temporary folder");
        WriteProgramDatabase(folder_.path(), sqlText, password);
        module_ = std::make_unique<Tdm>(folder_.path());
        module_->DataModuleCreate();
    }

    Tdm& dm() { return *module_; }

private:
    QTemporaryDir folder_;
    std::unique_ptr<Tdm> module_;
};
