#include "database/ProgramTables.h"

QStringList programTables() {
    return {QStringLiteral("Party"),
            QStringLiteral("Inv_year"),
            QStringLiteral("Infosource"),
            QStringLiteral("Variable"),
            QStringLiteral("Unit"),
            QStringLiteral("UNIT_CONVERSION"),
            QStringLiteral("Record"),
            QStringLiteral("Dimension"),
            QStringLiteral("DimensionInstance"),
            QStringLiteral("NavigationTree")};
}

QString missingProgramTable(const QStringList& held) {
    for (const QString& table : programTables())
        if (!held.contains(table, Qt::CaseInsensitive))
            return table;
    return {};
}
