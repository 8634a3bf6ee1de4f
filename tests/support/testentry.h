#pragma once

// Part of the test classes' precompiled header, so it comes first in every test class.
// The test classes of a folder share one executable (corvane_add_test) whose main() runs the class
// its first argument names. A class's main macro therefore registers an entry point under the name
// of its source file, tst_<name>.cpp, instead of defining main(): CORVANE_TEST_MAIN and QTEST_MAIN
// alike. A test with a main macro of its own does the same with CORVANE_TEST_REGISTER.

#include <QSignalSpy>
#include <QTest>

namespace CorvaneTest {

using TestEntry = int (*)(int argc, char *argv[]);

struct TestRegistration
{
    TestRegistration(const char *sourceFile, TestEntry entry);
};

// Runs the registered class that argv[1] names with the other arguments.
int runRegisteredTest(int argc, char *argv[]);

} // namespace CorvaneTest

#define CORVANE_TEST_REGISTER(entry)                                                               \
    static const CorvaneTest::TestRegistration corvaneTestRegistration(__FILE__, entry);

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                     \
    static int corvaneTestMain(int argc, char *argv[])                                             \
    {                                                                                              \
        QTEST_MAIN_IMPL(TestObject)                                                                \
    }                                                                                              \
    CORVANE_TEST_REGISTER(corvaneTestMain)

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject)                                                             \
    static int corvaneTestMain(int argc, char *argv[])                                             \
    {                                                                                              \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    CORVANE_TEST_REGISTER(corvaneTestMain)

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject)                                                             \
    static int corvaneTestMain(int argc, char *argv[])                                             \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    CORVANE_TEST_REGISTER(corvaneTestMain)
