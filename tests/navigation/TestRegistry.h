#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The navigation tests are several test classes in one program; each file registers
// its class here and main runs them all.
using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestFactory>& TestClasses() {
    static std::vector<TestFactory> classes;
    return classes;
}

template <typename T> struct RegisterTest {
    RegisterTest() {
        TestClasses().push_back([] { return std::make_unique<T>(); });
    }
};

#define NAVIGATION_TEST(Class) static const RegisterTest<Class> registered##Class
