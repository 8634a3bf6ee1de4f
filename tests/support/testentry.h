#pragma once

// Part of the test classes' precompiled header, so it comes first in every test class.
// The test classes of a folder share one executable (corvane_add_test) whose main() runs the class
// its first argument names. A class's main macro therefore registers an entry point under the name
// of its source file, tst_<name>.cpp, instead of defining main(): CORVANE_TEST_MAIN and QTEST_MAIN
// alike. A test with a main macro of its own does the same with CORVANE_TEST_REGISTER.

#ifndef Q_MOC_RUN
#include <QSignalSpy>
#include <QTest>
#endif

namespace CorvaneTest {

using TestEntry = int (*)(int argc, char *argv[]);

struct TestRegistration
{
    TestRegistration(const char *sourceFile, TestEntry entry);
};

// Runs the registered class that argv[1] names with the other arguments.
int runRegisteredTest(int argc, char *argv[]);

// Runs the registered tool that the name it was started under names (argv[0], a link to the
// tools' executable), else the one argv[1] names.
int runRegisteredTool(int argc, char *argv[]);

class AnimationTicker;

// Qt's widgets animate on their own (a line edit's clear button fades in and out). An animation
// whose widget is gone is freed at its next tick, which a process that ends right after its last
// test never gives it: the leak checker then reports Qt's animation as lost. Made after the
// application and before the test object, this drives the animations of the run and, when the
// test object is gone, lets the running ones finish before the application ends.
class AnimationsRunOut
{
public:
    AnimationsRunOut();
    ~AnimationsRunOut();
    AnimationsRunOut(const AnimationsRunOut &) = delete;
    AnimationsRunOut &operator=(const AnimationsRunOut &) = delete;

private:
    AnimationTicker *m_ticker;
};

} // namespace CorvaneTest

// A unity build compiles several test classes as one unit, so every name a main macro defines
// carries a number of its own (__COUNTER__, taken once per macro and passed on as id).
#define CORVANE_TEST_CAT_(a, b) a##b
#define CORVANE_TEST_CAT(a, b) CORVANE_TEST_CAT_(a, b)
#define CORVANE_TEST_ENTRY(id) CORVANE_TEST_CAT(corvaneTestMain, id)
#define CORVANE_TEST_REGISTER_ID(entry, id)                                                        \
    static const CorvaneTest::TestRegistration CORVANE_TEST_CAT(corvaneTestRegistration, id)(      \
        __FILE__, entry);
#define CORVANE_TEST_REGISTER(entry) CORVANE_TEST_REGISTER_ID(entry, __COUNTER__)

// main() of a tool of the tests (corvane_add_tool): registered under its file's name, which the
// link of that name beside the tools' executable runs.
//   CORVANE_TOOL_MAIN(int argc, char *argv[]) { ... }
#define CORVANE_TOOL_MAIN CORVANE_TOOL_MAIN_(__COUNTER__)
#define CORVANE_TOOL_MAIN_(id)                                                                     \
    static int CORVANE_TEST_ENTRY(id)(int argc, char *argv[]);                                     \
    CORVANE_TEST_REGISTER_ID(CORVANE_TEST_ENTRY(id), id)                                           \
    static int CORVANE_TEST_ENTRY(id)

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject) CORVANE_QTEST_MAIN_(TestObject, __COUNTER__)
// QTEST_MAIN_IMPL with the animations run out before the application ends.
#define CORVANE_QTEST_MAIN_(TestObject, id)                                                        \
    static int CORVANE_TEST_ENTRY(id)(int argc, char *argv[])                                      \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        CorvaneTest::AnimationsRunOut animations;                                                  \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    CORVANE_TEST_REGISTER_ID(CORVANE_TEST_ENTRY(id), id)

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject) CORVANE_QTEST_APPLESS_MAIN_(TestObject, __COUNTER__)
#define CORVANE_QTEST_APPLESS_MAIN_(TestObject, id)                                                \
    static int CORVANE_TEST_ENTRY(id)(int argc, char *argv[])                                      \
    {                                                                                              \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    CORVANE_TEST_REGISTER_ID(CORVANE_TEST_ENTRY(id), id)

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject) CORVANE_QTEST_GUILESS_MAIN_(TestObject, __COUNTER__)
#define CORVANE_QTEST_GUILESS_MAIN_(TestObject, id)                                                \
    static int CORVANE_TEST_ENTRY(id)(int argc, char *argv[])                                      \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    CORVANE_TEST_REGISTER_ID(CORVANE_TEST_ENTRY(id), id)
