// The start-up progress window: none for a quick opening, shown with the file's name
// and a moving bar for a slow one, and what the opening throws reaches the caller.
#include "app/StartupProgress.h"
#include "core/Error.h"
#include "core/OpenProgress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Counts the progress windows shown, in the whole application.
class ShowCounter : public QObject {
public:
    // Grows with every show, so a window hidden and shown again would count twice; cleanup sets it
    // back to 0.
    int shown = 0;
    // Installed on the application object, the filter sees the events of all widgets, so it picks
    // the window by its object name. Returning false lets every event go on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show &&
            watched->objectName() == QStringLiteral("startupProgress"))
            ++shown;
        return false;
    }
};

// Null when no such window is visible, which the tests also use to check that it has gone.
StartupProgressWindow* visibleWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<StartupProgressWindow*>(widget);
            window && window->isVisible())
            return window;
    return nullptr;
}

// Reads pageCount pages, one every few milliseconds.
void readSlowly(OpenProgress& progress, std::uint64_t pageCount) {
    // The total is set before the first page is counted, so a reader never sees pages read against
    // a total still to come.
    progress.pageCount = pageCount;
    for (std::uint64_t page = 0; page < pageCount; ++page) {
        // At 5 ms a page, 120 pages take at least 600 ms and 40 pages at least 200 ms.
        std::this_thread::sleep_for(5ms);
        ++progress.pagesRead;
    }
}

} // namespace

class StartupProgressTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::instance()->installEventFilter(&counter_); }
    void cleanup() {
        QApplication::instance()->removeEventFilter(&counter_);
        counter_.shown = 0;
    }

    void quickOpeningShowsNoWindow() {
        OpenProgress progress;
        bool ran = false;
        // The flag proves that the work ran; without it, a call that did nothing would pass as
        // well.
        RunWithStartupProgress(QStringLiteral("/data/Talvenor.mdb"), progress, [&] { ran = true; });
        QVERIFY(ran);
        QCOMPARE(counter_.shown, 0);
    }

    void slowOpeningShowsNameAndMovingBar() {
        OpenProgress progress;
        std::vector<int> values;
        QString label;
        QPoint centre(1000, 1000); // of the window, from the screen's
        QTimer sample;
        // Fires only while events are processed in this thread, so samples arrive only if the user
        // interface stays alive during the opening.
        connect(&sample, &QTimer::timeout, this, [&] {
            if (StartupProgressWindow* window = visibleWindow()) {
                values.push_back(window->findChild<QProgressBar*>()->value());
                label = window->findChild<QLabel*>(QStringLiteral("fileName"))->text();
                centre = window->frameGeometry().center() -
                         window->screen()->availableGeometry().center();
            }
        });
        // The work lasts at least 600 ms, which leaves room for many more samples than the three
        // demanded below, even on a slow machine.
        sample.start(40);
        RunWithStartupProgress(
            QStringLiteral("/data/Talvenor.mdb"), progress, [&] { readSlowly(progress, 120); },
            100ms);
        QCOMPARE(counter_.shown, 1);
        QVERIFY(label.contains(QStringLiteral("/data/Talvenor.mdb")));
        QVERIFY2(std::abs(centre.x()) <= 3 && std::abs(centre.y()) <= 3,
                 qPrintable(QStringLiteral("%1, %2").arg(centre.x()).arg(centre.y())));
        // Also guards front() and back(), which must not be called on an empty vector.
        QVERIFY2(values.size() >= 3, qPrintable(QString::number(values.size())));
        QVERIFY(values.back() > values.front());
        QVERIFY(visibleWindow() == nullptr);
    }

    void failureReachesTheCaller() {
        OpenProgress progress;
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, RunWithStartupProgress(
                               QStringLiteral("Talvenor.mdb"), progress,
                               [&] {
                                   // At least 200 ms of work against the 50 ms given below, so the
                                   // window is up when the exception is thrown and has to be taken
                                   // down on the way out.
                                   readSlowly(progress, 40);
                                   throw DatabaseError(QStringLiteral("Not a valid password."));
                               },
                               50ms));
        QCOMPARE(counter_.shown, 1);
        QVERIFY(visibleWindow() == nullptr);
    }

private:
    ShowCounter counter_;
};

QTEST_MAIN(StartupProgressTest)
#include "tst_startupprogress.moc"
