#pragma once

#include "application.h"
#include "testentry.h"
#include "productsim.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QStringList>
#endif

#include <memory>

namespace ShellTest {

// One run of the program in the test's process: the application built from a command line
// (the program's name comes first by itself), destroyed by finish() or with the object.
class ShellRun
{
public:
    explicit ShellRun(const QStringList &switches);
    ~ShellRun();

    Application *app() const { return m_app.get(); }
    MainWindow *window() const { return m_app ? m_app->mainWindow : nullptr; }
    // Runs the exit sequence now.
    void finish();

private:
    QList<QByteArray> m_storage;
    std::vector<char *> m_argv;
    int m_argc = 0;
    std::unique_ptr<Application> m_app;
};

// The program folder as the run script leaves it: the build's products list staged in it and
// the working folder set to it. Returns the working folder it replaced.
QString enterStagedProgramFolder();

// The unit of the run script: a copy of the simulator's image imageName (one of the project's
// images) in the program folder as "va39-001.json", the simulated product started on it on
// port with replies delivered as asked. Returns what went wrong, empty when the unit runs.
QString startRunScriptUnit(ProductSim &sim, const QString &imageName, int port,
                           ProductSim::Delivery delivery);

// The run script's road, headless, on its unit made from imageName at 9600 baud: the program
// connects, identifies the unit as modelCode of className and reads it on connecting; an edit of
// the two-way choice in choiceRow is written with the menu's key, verified and read back. The
// outcome is the test's (QTest::currentTestFailed()).
void runRoad(const QString &imageName, const QString &modelCode, const QString &className, int choiceRow);
// The same road with a text row (a legend) edited to the value given.
void runRoad(const QString &imageName, const QString &modelCode, const QString &className, int textRow,
             const QString &edited);

// Prepares the process for runs: headless platform, pinned locale, the logger, a temporary
// program folder; then runs the test object.
int runTests(QObject *testObject, int argc, char **argv);

} // namespace ShellTest

// The class's entry point in its folder's test executable (see tests/support/testentry.h).
#define SHELL_TEST_MAIN(TestObject) SHELL_TEST_MAIN_(TestObject, __COUNTER__)
#define SHELL_TEST_MAIN_(TestObject, id)                                                           \
    static int CORVANE_TEST_ENTRY(id)(int argc, char *argv[])                                      \
    {                                                                                              \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return ShellTest::runTests(&tc, argc, argv);                                               \
    }                                                                                              \
    CORVANE_TEST_REGISTER_ID(CORVANE_TEST_ENTRY(id), id)
