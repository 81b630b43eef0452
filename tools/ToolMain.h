#pragma once

// What the command-line tools share: UTF-8 text on a stream, and a main that runs the
// tool and turns any error into one line on standard error and the exit status 1.
#include "core/Error.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

inline void WriteText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// run gets the command line and returns the exit status. A tool that draws makes a
// QApplication as its Application.
template <typename Application = QCoreApplication, typename Run>
int RunToolMain(int argc, char* argv[], Run run) {
    Application application(argc, argv);
    try {
        return run(QCoreApplication::arguments());
    } catch (const Error& error) {
        WriteText(stderr, QString(error.text()).replace(u'\n', u' ') + u'\n');
    } catch (const std::exception& error) {
        WriteText(stderr, QString::fromLocal8Bit(error.what()) + u'\n');
    }
    return 1;
}
