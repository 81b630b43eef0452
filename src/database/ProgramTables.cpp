#include "database/ProgramTables.h"

QStringList ProgramTables() {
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

QString MissingProgramTable(const QStringList& held) {
    for (const QString& table : ProgramTables())
        if (!held.contains(table, Qt::CaseInsensitive))
            return table;
    return {};
}
