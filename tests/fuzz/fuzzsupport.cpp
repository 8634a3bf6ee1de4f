#include "fuzzsupport.h"

#include "cvnmodel.h"
#include "programfolder.h"
#include "vcore.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QPointer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// Rejects every dialog once its own event loop runs, as a user pressing Escape would. Nobody
// looks at the boxes: their sizing, layout and painting, most of the time of an input that shows
// one, are skipped (the size a box would take on showing, its layout, its show event, and the
// layout and paint requests of the box and its children).
class BoxAnswerer : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::Paint: {
            auto *widget = qobject_cast<QWidget *>(watched);
            return widget && qobject_cast<QDialog *>(widget->window());
        }
        case QEvent::ChildAdded:
        case QEvent::Polish:
        case QEvent::Show:
            break;
        default:
            return false;
        }
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog)
            return false;
        // Marked as sized while it is made, as showing asks before it polishes.
        if (event->type() == QEvent::ChildAdded) {
            dialog->setAttribute(Qt::WA_Resized);
            return false;
        }
        if (event->type() == QEvent::Polish) {
            if (dialog->layout())
                dialog->layout()->setEnabled(false);
            return false;
        }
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

bool sameRows(const CvnModel &a, const CvnModel &b)
{
    for (int row = 0; row < a.rowCount(); ++row) {
        const QVariant one = a.data(a.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        const QVariant other = b.data(b.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        if (!CvnModel::sameRowValue(one, other))
            return false;
    }
    return true;
}

void readSavedBack(CvnModel &read, CvnModel &again, const QByteArray &text, const char *target)
{
    static const QString input = VCore::programPath(QStringLiteral("input.cvn"));
    if (!read.readFileText(text, input))
        return;
    savedReadsBack(read, again, target);
}

void savedReadsBack(CvnModel &model, CvnModel &again, const char *target)
{
    static const QString saved = VCore::programPath(QStringLiteral("saved.cvn"));
    if (!model.writeFile(saved, false))
        fail(target, "what was read cannot be saved");
    if (!model.fileHoldsCurrentData(saved))
        fail(target, "the file just saved does not hold what was saved");
    QStringList refused;
    if (!again.readWholeFile(saved, &refused)) {
        std::fprintf(stderr, "%s: refused %s\n", qPrintable(model.productModel()), qPrintable(refused.join(", ")));
        fail(target, "a saved file is refused");
    }
    if (!sameRows(model, again)) {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QVariant saved = model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
            const QVariant read = again.data(again.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
            if (!CvnModel::sameRowValue(saved, read))
                std::fprintf(stderr, "%s, %s: saved '%s', read '%s'\n", qPrintable(model.productModel()),
                             qPrintable(model.headerData(row, Qt::Vertical).toString()), qPrintable(saved.toString()),
                             qPrintable(read.toString()));
        }
        fail(target, "a saved file reads other values than were saved");
    }
}

void fail(const char *target, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

} // namespace FuzzSupport
