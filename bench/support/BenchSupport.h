#pragma once

// What the window benchmarks share: the median of repeated timings, and a generated
// inventory written as a password-protected Talvenor.mdb with its ini file.
#include "jetwriter/Convert.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

inline double medianSeconds(int repeats, const std::function<void()>& prepare,
                            const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline double medianSeconds(int repeats, const std::function<void()>& work) {
    return medianSeconds(repeats, {}, work);
}

// False when the folder or the script is not there.
inline bool writeBenchDatabase(const QTemporaryDir& folder, const QString& scriptPath) {
    QFile script(scriptPath);
    if (!folder.isValid() || !script.open(QIODevice::ReadOnly))
        return false;
    const QString password = QStringLiteral("Bench42");
    jetwriter::convertSqlScript(
        script.readAll().toStdString(),
        QFile::encodeName(folder.filePath(QStringLiteral("Talvenor.mdb"))).toStdString(),
        password.toStdU16String());
    QSettings(folder.filePath(QStringLiteral("Talvenor.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("DatabasePassword"), password);
    return true;
}
