#include "search/TfrDXGrid.h"

#include <QVBoxLayout>

TfrDXGrid::TfrDXGrid(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frDXGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}
