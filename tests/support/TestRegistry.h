#pragma once

#include <QByteArray>
#include <QObject>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// The test classes of this program; each test file registers its class once.
using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestFactory>& RegisteredTests() {
    static std::vector<TestFactory> tests;
    return tests;
}

template <typename Test> bool RegisterTest() {
    RegisteredTests().push_back([] { return std::make_unique<Test>(); });
    return true;
}

#define TALVENOR_REGISTER_TEST(Test)                                                               \
    [[maybe_unused]] static const bool Test##Registered = RegisterTest<Test>();

// The name a registered test class has.
inline QByteArray TestClassName(const TestFactory& makeTest) {
    return makeTest()->metaObject()->className();
}

// Runs every registered test class, or with "PROGRAM CLASS [options]" that class alone;
// the application is the caller's. Returns 0 when every class passed, else 1.
inline int RunRegisteredTests(int argc, char** argv) {
    QByteArray only;
    if (argc > 1)
        for (const TestFactory& makeTest : RegisteredTests())
            if (TestClassName(makeTest) == argv[1])
                only = argv[1];
    if (!only.isEmpty()) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    int failed = 0;
    for (const TestFactory& makeTest : RegisteredTests()) {
        const std::unique_ptr<QObject> test = makeTest();
        if (!only.isEmpty() && test->metaObject()->className() != only)
            continue;
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
