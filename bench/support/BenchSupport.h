#pragma once

// What the benchmarks share: their repeats and platform, the median of repeated timings,
// and a generated inventory written as a password-protected Talvenor.mdb with its ini file.
#include "jetwriter/Convert.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

// The repeats asked for as the first argument, at least one; fallback without it.
inline int BenchRepeats(int argc, char** argv, int fallback) {
    return argc > 1 ? std::max(1, std::atoi(argv[1])) : fallback;
}

// Windows are drawn off screen unless a platform is asked for.
inline void UseOffscreenPlatformByDefault() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline double MedianSeconds(int repeats, const std::function<void()>& prepare,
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

inline double MedianSeconds(int repeats, const std::function<void()>& work) {
    return MedianSeconds(repeats, {}, work);
}

// Throws when the folder or the script is not there.
inline void WriteBenchDatabase(const QTemporaryDir& folder, const QString& scriptPath) {
    QFile script(scriptPath);
    if (!folder.isValid() || !script.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot prepare the benchmark database");
    const QString password = QStringLiteral("Bench42");
    jetwriter::ConvertSqlScript(
        script.readAll().toStdString(),
        QFile::encodeName(folder.filePath(QStringLiteral("Talvenor.mdb"))).toStdString(),
        password.toStdU16String());
    QSettings(folder.filePath(QStringLiteral("Talvenor.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("DatabasePassword"), password);
}
