// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Several QtTest suites in one test program. Each suite's source ends with one of the
// macros below in place of QtTest's QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN;
// the program's main (SuiteMain.cpp) runs the suite named by its first argument, which is
// the base name of the suite's source file (tst_demos for tst_demos.cpp), with the
// application the suite asks for, just as QtTest's own main would.

#include <QTest>

namespace testsuites {

// The application object a suite runs under.
enum class Application { None, Core, Widgets };

struct Suite {
    const char *sourceFile; // __FILE__ of the suite's source; its base name names the suite
    Application application;
    void (*initMain)();                // the test class's static initMain, if it has one
    int (*run)(int argc, char **argv); // builds the test object and runs QTest::qExec on it
};

// Adds a suite to the program; called once per suite while the program starts.
bool addSuite(const Suite &suite);

} // namespace testsuites

#define STEPMOTOR_SUITE_MAIN_IMPL(TestObject, application)                                                   \
    namespace {                                                                                              \
    int runSuite(int argc, char **argv)                                                                      \
    {                                                                                                        \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    [[maybe_unused]] const bool suiteAdded = testsuites::addSuite(                                           \
        {__FILE__, application, &QTest::Internal::callInitMain<TestObject>, &runSuite});                     \
    }

// A suite with a QApplication (QTEST_MAIN).
#define STEPMOTOR_QTEST_MAIN(TestObject)                                                                     \
    STEPMOTOR_SUITE_MAIN_IMPL(TestObject, testsuites::Application::Widgets)
// A suite with a QCoreApplication (QTEST_GUILESS_MAIN).
#define STEPMOTOR_QTEST_GUILESS_MAIN(TestObject)                                                             \
    STEPMOTOR_SUITE_MAIN_IMPL(TestObject, testsuites::Application::Core)
// A suite without an application object (QTEST_APPLESS_MAIN).
#define STEPMOTOR_QTEST_APPLESS_MAIN(TestObject)                                                             \
    STEPMOTOR_SUITE_MAIN_IMPL(TestObject, testsuites::Application::None)
