#include "shellrun.h"

#include "logger.h"
#include "programfolder.h"
#include "testmain.h"

#include <QLocale>
#include <QTest>

namespace ShellTest {

ShellRun::ShellRun(const QStringList &switches)
{
    m_storage.append(QByteArrayLiteral("corvane"));
    for (const QString &word : switches)
        m_storage.append(word.toLocal8Bit());
    for (QByteArray &word : m_storage)
        m_argv.push_back(word.data());
    m_argv.push_back(nullptr);
    m_argc = int(m_storage.size());
    m_app = std::make_unique<Application>(m_argc, m_argv.data());
}

ShellRun::~ShellRun()
{
    finish();
}

void ShellRun::finish()
{
    m_app.reset();
}

int runTests(QObject *testObject, int argc, char **argv)
{
    CorvaneTest::prepareEnvironment();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Logger::globalInstance();
    CorvaneTest::ProgramFolder folder;
    return QTest::qExec(testObject, argc, argv);
}

} // namespace ShellTest
