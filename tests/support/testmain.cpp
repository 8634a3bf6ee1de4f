#include "testmain.h"

#include "logger.h"
#include "vprogramfont.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPixmapCache>

#include <unistd.h>

namespace CorvaneTest {

namespace {
constexpr int PixmapCacheKb = 128 * 1024;
}

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = QDir::tempPath().toLocal8Bit() + "/corvane-runtime-" + QByteArray::number(getuid());
        QDir().mkpath(QString::fromLocal8Bit(runtime));
        QFile::setPermissions(QString::fromLocal8Bit(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
}

void prepareApplication(QApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app.setOrganizationName(QStringLiteral("CorvaneTests"));
    app.setApplicationName(QStringLiteral("CorvaneTests"));
    // Pages are laid out and checked in the font the program draws them in.
    QApplication::setFont(vProgramFont());
    // Many tests build the same products again and again: their panels' largest pictures
    // (about 15 MB each, decoded) stay decoded, which Qt's default 10 MB cache cannot do.
    QPixmapCache::setCacheLimit(PixmapCacheKb);
    // Created before QTest installs its own message handler, so QTest keeps control of
    // qDebug()/qWarning() output while LOG_* records still reach our appenders.
    Logger::globalInstance();
}

} // namespace CorvaneTest
