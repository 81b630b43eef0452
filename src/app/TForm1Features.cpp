// The features beyond the window's own controls, put together: each line makes one
// controller, which adds its actions, menus and widgets and listens to the session. The
// order is the order of their items in the menus and the status bar.
#include "app/TForm1.h"

#include "app/AboutController.h"
#include "app/ChartController.h"
#include "app/ComparisonController.h"
#include "app/ExportController.h"
#include "app/FeatureFrame.h"
#include "app/OpenDatabaseController.h"
#include "app/PartyChoiceController.h"
#include "app/RepeatSearchController.h"
#include "app/SearchSession.h"
#include "app/StatusLineController.h"
#include "app/VariableFilterController.h"

#include <QStatusBar>

void TForm1::buildFeatures() {
    const FeatureFrame frame{.window = *this,
                             .host = *this,
                             .session = *session_,
                             .data = dataModule_,
                             .fileMenu = *File1,
                             .exitAction = *Exit1,
                             .toolsMenu = *toolsMenu,
                             .statusBar = *statusBar(),
                             .filterPanel = *filterPanel,
                             .variablePanel = *variablePanel,
                             .variableList = *grVars,
                             .submissionYears = *cbSubmYear,
                             .searchButton = *btSearch};
    addFeature<OpenDatabaseController>(frame);
    addFeature<RepeatSearchController>(frame);
    addFeature<ExportController>(frame);
    addFeature<ComparisonController>(frame);
    addFeature<PartyChoiceController>(frame);
    addFeature<ChartController>(frame);
    addFeature<VariableFilterController>(frame);
    addFeature<StatusLineController>(frame);
    addFeature<AboutController>(frame);
}

void TForm1::openDatabase(const QString& file, OpenedFrom from) {
    emit databaseOpenRequested(file, from);
}
