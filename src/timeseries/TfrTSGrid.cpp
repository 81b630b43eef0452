/*
 * Fills a frame with a single string grid, without margins around it, and hands the keyboard focus
 * given to the frame on to that grid.
 */
#include "timeseries/TfrTSGrid.h"

#include "widgets/KeptContents.h"
#include "widgets/StringGrid.h"

#include <QVBoxLayout>

TfrTSGrid::TfrTSGrid(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("frTSGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AdvStringGrid1 = new StringGrid(this);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->setAccessibleName(QStringLiteral("Time series"));
    layout->addWidget(AdvStringGrid1);
    setFocusProxy(AdvStringGrid1);
    KeepContentsWhenResized(*this);
}
