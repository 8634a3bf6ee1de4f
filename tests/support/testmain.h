#pragma once

#include "programfolder.h"
#include "vcore.h"

#include <QApplication>
#include <QTest>

#include <optional>

namespace CorvaneTest {

// Headless platform, pinned locale and time zone, one temporary program folder for the run.
void prepareEnvironment();
void prepareApplication(QApplication &app);

} // namespace CorvaneTest

// Like QTEST_MAIN, plus a private program folder so that test executables can run in parallel.
#define CORVANE_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        CorvaneTest::prepareEnvironment();                                                         \
        /* The folder outlives the application: settings are written when the app ends. */        \
        std::optional<CorvaneTest::ProgramFolder> programFolder;                                   \
        QApplication app(argc, argv);                                                              \
        CorvaneTest::prepareApplication(app);                                                      \
        programFolder.emplace();                                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
