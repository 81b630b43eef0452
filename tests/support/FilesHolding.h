#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

// Every file under the folder (hidden ones and subfolders too) whose bytes hold the text:
// where a secret must never be written.
inline QStringList FilesHolding(const QString& folder, const QString& text) {
    QStringList holding;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            holding.append(file.fileName());
    }
    return holding;
}
