// The application object's last line of defence: an error thrown while an event is
// delivered is shown in an error box, and the program goes on.
#include "app/GuardedApplication.h"
#include "app/RecordingDialogs.h"
#include "database/Error.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {

class FailingWidget : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        ++presses;
        throw DatabaseError(QStringLiteral("the file was lost"));
    }
};

} // namespace

class GuardedApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void errorInAnEventIsReportedAndTheProgramGoesOn();
};

void GuardedApplicationTest::errorInAnEventIsReportedAndTheProgramGoesOn()
{
    RecordingDialogs dialogs;
    ScopedDialogs installed(dialogs);
    FailingWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QTest::mousePress(&widget, Qt::LeftButton);
    QTest::mouseRelease(&widget, Qt::LeftButton);
    QTest::mousePress(&widget, Qt::LeftButton);
    QCOMPARE(widget.presses, 2);
    QCOMPARE(dialogs.boxes.size(), 2);
    QCOMPARE(dialogs.boxes[0].kind, RecordingDialogs::Kind::Error);
    QCOMPARE(dialogs.boxes[0].text, QStringLiteral("the file was lost"));
    QVERIFY(widget.isVisible());
}

int main(int argc, char* argv[])
{
    GuardedApplication application(argc, argv);
    GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapplication.moc"
