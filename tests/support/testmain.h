#pragma once

#include "programfolder.h"
#include "testentry.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QApplication>
#include <QTest>
#endif

#include <optional>

namespace CorvaneTest {

// Headless platform, pinned locale and time zone, one temporary program folder for the run.
void prepareEnvironment();
void prepareApplication(QApplication &app);

} // namespace CorvaneTest

// Like QTEST_MAIN, plus a private program folder so that tests can run in parallel. It registers
// the class's entry point in its folder's test executable (see testentry.h).
#define CORVANE_TEST_MAIN(TestObject) CORVANE_TEST_MAIN_(TestObject, __COUNTER__)
#define CORVANE_TEST_MAIN_(TestObject, id)                                                         \
    static int CORVANE_TEST_ENTRY(id)(int argc, char *argv[])                                      \
    {                                                                                              \
        CorvaneTest::prepareEnvironment();                                                         \
        /* The folder outlives the application: settings are written when the app ends. */         \
        std::optional<CorvaneTest::ProgramFolder> programFolder;                                   \
        QApplication app(argc, argv);                                                              \
        CorvaneTest::prepareApplication(app);                                                      \
        programFolder.emplace();                                                                   \
        CorvaneTest::AnimationsRunOut animations;                                                  \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    CORVANE_TEST_REGISTER_ID(CORVANE_TEST_ENTRY(id), id)
