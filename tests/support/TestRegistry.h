#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The test classes of this program; each test file registers its class once.
using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestFactory>& registeredTests() {
    static std::vector<TestFactory> tests;
    return tests;
}

template <typename Test> bool registerTest() {
    registeredTests().push_back([] { return std::make_unique<Test>(); });
    return true;
}

#define TALVENOR_REGISTER_TEST(Test)                                                               \
    [[maybe_unused]] static const bool Test##Registered = registerTest<Test>();
