#include "navigation/VariableRowStyle.h"

using namespace Qt::Literals::StringLiterals;

bool DrawsInItalics(const QVariant& variableType)
{
    return !variableType.isNull() && variableType.toString() == u"CRF_CS_VAR"_s;
}
