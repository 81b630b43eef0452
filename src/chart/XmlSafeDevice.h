#pragma once

#include <QIODevice>

// Writes what it is given to another device with the characters XML forbids (the
// control characters below U+0020 other than tab and line feed) replaced by U+FFFD, so
// that a name holding one still makes a well-formed SVG file. Those characters are
// single bytes in UTF-8 and never part of another character's bytes.
class XmlSafeDevice : public QIODevice {
public:
    explicit XmlSafeDevice(QIODevice& target);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& target_;
};
