#include "fuzzsupport.h"

#include "programfolder.h"
#include "vcore.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// Rejects every dialog once its own event loop runs, as a user pressing Escape would. Nobody
// looks at the boxes: their sizing and layout, most of the time of an input that shows one, is
// skipped (the size a box would take on showing, and its show event).
class BoxAnswerer : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog)
            return false;
        if (event->type() == QEvent::Polish)
            dialog->setAttribute(Qt::WA_Resized);
        if (event->type() != QEvent::Show)
            return false;
        QPointer<QDialog> guard(dialog);
        QMetaObject::invokeMethod(
            this, [guard] {
                if (guard)
                    guard->reject();
            },
            Qt::QueuedConnection);
        return true;
    }
};

void copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            fail("fuzzsupport", "the data folders cannot be copied");
    }
}

} // namespace

void startApplication(const char *name)
{
    // Readers that parse INI do so through a private copy of the file (Qt reads INI only from
    // files): the copies, and the program folder, live in memory rather than on the disk.
    if (QDir(QStringLiteral("/dev/shm")).exists())
        qputenv("TMPDIR", "/dev/shm");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(name), nullptr};
    auto *app = new QApplication(argc, argv);
    qInstallMessageHandler(quiet);
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    app->installEventFilter(new BoxAnswerer);
    static CorvaneTest::ProgramFolder folder;
    copyFolder(QStringLiteral(CORVANE_SOURCE_DATA), folder.path());
}

void clearProgramFolder(const QString &relative)
{
    const QString path = VCore::programPath(relative);
    if (QFileInfo::exists(path))
        QDir(path).removeRecursively();
}

void fail(const char *target, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

} // namespace FuzzSupport
