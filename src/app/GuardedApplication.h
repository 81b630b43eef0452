#pragma once

#include <QApplication>

// The application object: every event is delivered inside the error-report guard, so
// that an error no handler caught is shown and the program goes on.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
