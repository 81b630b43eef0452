#include "app/TForm1.h"

#include "app/ApplicationTitle.h"
#include "search/TfrDXGrid.h"

#include <QScreen>

void TForm1::FormCreate()
{
    SearchMode = QStringLiteral("Normal");
    // TODO: filter lists and caption from the data module
    setResultView(new TfrDXGrid);
    setApplicationTitle(designCaption());
    // Without a window manager a request to maximise does nothing: fill the screen first.
    setGeometry(screen()->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}
