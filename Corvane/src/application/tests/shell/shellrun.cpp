#include "shellrun.h"

#include "logger.h"
#include "programfolder.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString enterStagedProgramFolder()
{
    const QString list = VCore::programPath(QStringLiteral("corvanedat/products.dat"));
    QDir().mkpath(QFileInfo(list).absolutePath());
    const QString staged = QDir(qEnvironmentVariable("CORVANE_STAGE_DIR")).filePath(QStringLiteral("corvanedat/products.dat"));
    if (!QFile::exists(list) && !QFile::copy(staged, list))
        qWarning("The products list %s could not be staged.", qPrintable(staged));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(VCore::programFolder());
    return previous;
}

QString startRunScriptUnit(ProductSim &sim, const QString &imageName, int port,
                           ProductSim::Delivery delivery)
{
    const QString image = VCore::programPath(QStringLiteral("va39-001.json"));
    QFile::remove(image);
    if (!QFile::copy(QDir(QStringLiteral(CORVANE_SIM_IMAGES)).filePath(imageName), image))
        return QStringLiteral("The image %1 could not be copied.").arg(imageName);
    if (!sim.loadImage(image))
        return sim.errorString();
    sim.setDelivery(delivery);
    if (!sim.start(VCore::programFolder(), port))
        return sim.errorString();
    return QString();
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
