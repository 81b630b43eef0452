#pragma once

#include <QProgressBar>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>

struct OpenProgress;

// The small window shown while a large database opens: the file's name and a bar
// that follows the pages read.
class StartupProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartupProgressWindow(const QString& fileName);

    void showProgress(const OpenProgress& progress);

private:
    QProgressBar* bar_;
};

// Runs work on a thread of its own. When it has not ended after delay, the progress
// window is shown and the event loop runs, so that the window repaints, until it
// ends. Returns when work has ended and rethrows what it threw. The caller touches
// nothing that work uses meanwhile.
void RunWithStartupProgress(const QString& fileName, const OpenProgress& progress,
                            const std::function<void()>& work,
                            std::chrono::milliseconds delay = std::chrono::milliseconds(500));
