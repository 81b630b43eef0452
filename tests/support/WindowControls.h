#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

// The child of `owner` with this object name, of this type, as tests and benchmarks
// reach the controls of a window; throws when there is none, so that a renamed control
// fails the program that looks for it.
template <class Widget> Widget* Control(const QObject& owner, const char* name) {
    auto* found = owner.findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::logic_error(std::string("no control named ") + name);
    return found;
}
