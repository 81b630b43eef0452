/*
 * Runs long work on a second thread while the calling thread keeps a small window painted. A timer
 * in a nested event loop copies the progress counters into the bar and ends the loop once the work
 * is done.
 */
#include "app/StartupProgress.h"

#include "core/OpenProgress.h"

#include <QEventLoop>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <future>

namespace {

constexpr int barSteps = 1000;

} // namespace

StartupProgressWindow::StartupProgressWindow(const QString& fileName)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("startupProgress"));
    setWindowTitle(QStringLiteral("Talvenor"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Opening %1").arg(fileName), this);
    label->setObjectName(QStringLiteral("fileName"));
    layout->addWidget(label);
    bar_->setRange(0, barSteps);
    bar_->setTextVisible(false);
    layout->addWidget(bar_);
    setMinimumWidth(420);
    // In the middle of the screen, where the main window and any error box will show,
    // whether or not a window manager places it.
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void StartupProgressWindow::showProgress(const OpenProgress& progress) {
    const std::uint64_t count = progress.pageCount.load();
    // Capped at the page count so the bar cannot overrun: 50 of 200 pages give 50 * 1000 / 200 =
    // 250 steps. A count of 0 shows an empty bar and avoids dividing by zero.
    const std::uint64_t read = std::min(progress.pagesRead.load(), count);
    bar_->setValue(count == 0 ? 0 : static_cast<int>(read * barSteps / count));
}

void RunWithStartupProgress(const QString& fileName, const OpenProgress& progress,
                            const std::function<void()>& work, std::chrono::milliseconds delay) {
    // The async policy is needed: a deferred task would never report ready to wait_for(), so the
    // loop below would not end.
    std::future<void> done = std::async(std::launch::async, work);
    // A small file is open before anyone would notice the wait: no window, no events.
    if (done.wait_for(delay) != std::future_status::ready) {
        StartupProgressWindow window(fileName);
        window.showProgress(progress);
        window.show();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &window, [&] {
            window.showProgress(progress);
            if (done.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                loop.quit();
        });
        poll.start(30);
        loop.exec();
    }
    // Rethrows here what work threw. The window is already gone, so an error box shown by the
    // caller does not appear beside it.
    done.get();
}
