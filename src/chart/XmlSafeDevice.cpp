/*
 * Filters bytes on their way to the target device, which must outlive this one.
 */
#include "chart/XmlSafeDevice.h"

#include <QByteArray>

XmlSafeDevice::XmlSafeDevice(QIODevice& target) : target_(target) {
    open(QIODevice::WriteOnly);
}

qint64 XmlSafeDevice::writeData(const char* data, qint64 size) {
    QByteArray safe;
    safe.reserve(size);
    for (qint64 at = 0; at < size; ++at) {
        const auto byte = static_cast<unsigned char>(data[at]);
        if (byte < 0x20 && byte != '\t' && byte != '\n')
            safe += "\xEF\xBF\xBD";
        else
            safe += data[at];
    }
    if (target_.write(safe) != safe.size()) {
        setErrorString(target_.errorString());
        return -1;
    }
    // The count taken in, not the count written: a replaced byte grows to three.
    return size;
}
