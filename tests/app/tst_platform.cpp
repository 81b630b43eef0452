// The platform pieces every handler relies on: the error report, the dialogs seam and
// the cursor guard.
#include "RecordingDialogs.h"
#include "app/CursorGuard.h"
#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "core/Error.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

// Checks that a failing handler neither ends the program nor leaves a wait cursor behind.
// RunGuarded() runs a piece of work and turns whatever it throws into one error box and a false
// result; Guarded() wraps a handler in the same way for a signal connection. Tests that expect
// boxes install a RecordingDialogs through ScopedDialogs, so each box lands in a list with its
// kind and text. The cursor tests read Qt's application-wide override cursor, which has to be null
// again after every test.
class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void guardReportsTheErrorText_data();
    void guardReportsTheErrorText();
    void guardLetsWorkWithoutErrorPass();
    void guardedHandlerOnAButtonKeepsTheProgramGoing();
    void scopedDialogsPutThePreviousOnesBack();
    void cursorGuardShowsTheCursorForItsScope_data();
    void cursorGuardShowsTheCursorForItsScope();
    void cursorGuardRestoresWhenAnErrorLeavesTheScope();
    void cursorGuardSetDefaultRestoresEarly();
};

// `kind` picks the type thrown by the switch in the test, since a type itself cannot be put in a
// data row.
void PlatformTest::guardReportsTheErrorText_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // The umlaut shows that text outside ASCII reaches the box unchanged.
    QTest::newRow("program error") << 0 << QStringLiteral("Ümlaut in a program error");
    QTest::newRow("database error") << 1 << QStringLiteral("Not a valid password.");
    QTest::newRow("standard exception") << 2 << QStringLiteral("bad thing");
    QTest::newRow("anything else") << 3 << QStringLiteral("An unexpected error occurred.");
}

void PlatformTest::guardReportsTheErrorText() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    RecordingDialogs dialogs;
    ScopedDialogs installed(dialogs);

    const bool ranToEnd = RunGuarded([&] {
        switch (kind) {
        case 0:
            throw Error(text);
        case 1:
            throw DatabaseError(text);
        case 2:
            throw std::runtime_error(text.toStdString());
        default:
            // An int carries no message and derives from no exception class, so only a catch-all
            // handler can take it; the box then shows a fixed text.
            throw 42;
        }
    });

    QVERIFY(!ranToEnd);
    // Checked before boxes[0] is read: with no box recorded the test returns here.
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes[0].kind, RecordingDialogs::Kind::Error);
    QCOMPARE(dialogs.boxes[0].text, text);
}

void PlatformTest::guardLetsWorkWithoutErrorPass() {
    RecordingDialogs dialogs;
    ScopedDialogs installed(dialogs);
    int runs = 0;
    QVERIFY(RunGuarded([&] { ++runs; }));
    QCOMPARE(runs, 1);
    QVERIFY(dialogs.boxes.isEmpty());
}

void PlatformTest::guardedHandlerOnAButtonKeepsTheProgramGoing() {
    RecordingDialogs dialogs;
    ScopedDialogs installed(dialogs);
    QPushButton button(QStringLiteral("Go"));
    int clicks = 0;
    // An exception must not travel from a slot into Qt's event handling, so the wrapper has to
    // catch it inside the slot.
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded([&] {
        // Counted before the throw, so the first click fails with clicks at 1 and the second goes
        // through with clicks at 2.
        ++clicks;
        if (clicks == 1)
            throw DatabaseError(QStringLiteral("no such table: Party"));
    }));
    button.show();

    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes[0].text, QStringLiteral("no such table: Party"));

    // The same control still works.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(dialogs.boxes.size(), 1);
}

void PlatformTest::scopedDialogsPutThePreviousOnesBack() {
    RecordingDialogs outer;
    RecordingDialogs inner;
    ScopedDialogs outerScope(outer);
    {
        ScopedDialogs innerScope(inner);
        // current() is looked up at each call, so this box goes to the recorder installed last.
        Dialogs::current().information(QStringLiteral("inner"));
    }
    // The inner scope has ended, so the box must reach the outer recorder again and the inner one
    // must stay at one box.
    Dialogs::current().message(QStringLiteral("outer"));
    QCOMPARE(inner.boxes.size(), 1);
    QCOMPARE(inner.boxes[0].kind, RecordingDialogs::Kind::Information);
    QCOMPARE(outer.boxes.size(), 1);
    QCOMPARE(outer.boxes[0].kind, RecordingDialogs::Kind::Message);
    QCOMPARE(outer.boxes[0].text, QStringLiteral("outer"));
}

void PlatformTest::cursorGuardShowsTheCursorForItsScope_data() {
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("shape");
    QTest::newRow("crHourGlass") << int(crHourGlass) << int(Qt::WaitCursor);
    QTest::newRow("crSQLWait") << int(crSQLWait) << int(Qt::BusyCursor);
}

void PlatformTest::cursorGuardShowsTheCursorForItsScope() {
    QFETCH(int, cursor);
    QFETCH(int, shape);
    // The override cursor belongs to the whole application; one left over from an earlier test
    // would spoil the check after the scope.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    {
        CursorGuard guard(static_cast<TCursor>(cursor));
        // overrideCursor() returns null when none is set, so this check protects the dereference
        // below it.
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        QCOMPARE(int(QGuiApplication::overrideCursor()->shape()), shape);
    }
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void PlatformTest::cursorGuardRestoresWhenAnErrorLeavesTheScope() {
    RecordingDialogs dialogs;
    ScopedDialogs installed(dialogs);
    // Unwinding destroys the guard before RunGuarded() handles the error, so the wait cursor is
    // gone by the time the box is shown.
    RunGuarded([] {
        CursorGuard guard(crSQLWait);
        throw DatabaseError(QStringLiteral("failed"));
    });
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QCOMPARE(dialogs.boxes.size(), 1);
}

void PlatformTest::cursorGuardSetDefaultRestoresEarly() {
    {
        CursorGuard guard(crHourGlass);
        // Replaces the guard's cursor instead of stacking a second one: a single crDefault below
        // is enough to leave no override at all.
        guard.set(crSQLWait);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        guard.set(crDefault);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
