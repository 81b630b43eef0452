// The application object's last line of defence: an error thrown while an event is
// delivered is shown in an error box, and the program goes on.
#include "RecordingDialogs.h"
#include "app/GuardedApplication.h"
#include "core/Error.h"

#include <QEvent>
#include <QTest>

namespace {

// An object whose handling of an event fails.
class FailingObject : public QObject {
public:
    int handled = 0;

protected:
    void customEvent(QEvent*) override {
        ++handled;
        throw DatabaseError(QStringLiteral("the file was lost"));
    }
};

} // namespace

class GuardedApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void errorInAnEventIsReportedAndTheProgramGoesOn();
};

void GuardedApplicationTest::errorInAnEventIsReportedAndTheProgramGoesOn() {
    RecordingDialogs dialogs;
    ScopedDialogs installed(dialogs);
    FailingObject object;

    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&object, &first);
    // Posted events go through the event loop itself.
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    QCOMPARE(object.handled, 2);
    QCOMPARE(dialogs.boxes.size(), 2);
    QCOMPARE(dialogs.boxes[0].kind, RecordingDialogs::Kind::Error);
    QCOMPARE(dialogs.boxes[0].text, QStringLiteral("the file was lost"));
    QCOMPARE(dialogs.boxes[1].text, QStringLiteral("the file was lost"));
}

int main(int argc, char* argv[]) {
    GuardedApplication application(argc, argv);
    GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapplication.moc"
