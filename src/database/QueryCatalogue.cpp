#include "database/QueryCatalogue.h"

// The two halves of the union label a node "prefix - name" when it has a prefix and
// "name" when it has none.
QStringList NavigationTreeQuery() {
    return {
        QStringLiteral(
            "SELECT  NT.TreenodeID, NT.prefix + ' - ' + DI.name as TreeNode, NT.parentID,"),
        QStringLiteral(
            "NT.[Order],  DI.ID as DimensionInstanceID, DI.Dimension_ID as DimensionID,  "),
        QStringLiteral("D.Name, NT.TYPE"),
        QStringLiteral("FROM NavigationTree NT, DimensionInstance DI, Dimension D"),
        QStringLiteral("WHERE NT.DIMENSIONINSTANCEUID = DI.DIM_INST_UID"),
        QStringLiteral("AND DI.Dimension_ID = D.ID"),
        QStringLiteral("AND NT.prefix IS NOT NULL"),
        QString(),
        QStringLiteral("UNION"),
        QString(),
        QStringLiteral("SELECT  NT.TreenodeID, DI.name as TreeNode, NT.parentID,"),
        QStringLiteral(
            "NT.[Order],  DI.ID as DimensionInstanceID, DI.Dimension_ID as DimensionID,  "),
        QStringLiteral("D.Name, NT.TYPE"),
        QStringLiteral("FROM NavigationTree NT, DimensionInstance DI, Dimension D"),
        QStringLiteral("WHERE NT.DIMENSIONINSTANCEUID = DI.DIM_INST_UID"),
        QStringLiteral("AND DI.Dimension_ID = D.ID"),
        QStringLiteral("AND NT.prefix IS NULL"),
    };
}

QStringList PartyQuery() {
    return {
        QStringLiteral("select [id], isocode, [name] from party"),
        QStringLiteral("order by [name]"),
    };
}

QStringList InventoryYearQuery() {
    return {
        QStringLiteral("select distinct [year] from inv_year"),
        QStringLiteral("order by [year]"),
    };
}

QStringList SubmissionYearQuery() {
    return {
        QStringLiteral("select distinct submission_year "),
        QStringLiteral("from infosource"),
        QStringLiteral("order by submission_year "),
    };
}

// The variables of category 38353; the main window replaces this text before the list
// is first shown.
QStringList StartupVariableQuery() {
    return {
        QStringLiteral("select *"),
        QStringLiteral("from variable "),
        QStringLiteral("where cat_id  = 38353"),
        QStringLiteral("order by [name]"),
    };
}

QStringList UnitConversionQuery() {
    return {QStringLiteral("SELECT * FROM UNIT_CONVERSION")};
}
