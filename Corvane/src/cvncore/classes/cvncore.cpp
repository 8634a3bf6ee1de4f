#include "cvncore.h"

#include "vwaitcursor.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextStream>

namespace {

const char *const saveErrorTitle = "Error Saving File";

} // namespace

QString CvnCore::readFromTextFile(const QString &fileName, const QString &title)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(nullptr, title,
                             QStringLiteral("Cannot read file '%1'.\n%2.").arg(fileName, file.errorString()),
                             QMessageBox::Ok);
        return QString();
    }

    VWaitCursor cursor;
    const QByteArray bytes = file.readAll();
    file.close();
    const int nul = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(bytes.constData(), nul < 0 ? bytes.size() : nul);
    // An empty file is an empty text, not a failure.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

bool CvnCore::saveToTextFile(const QString &fileName, const QString &text)
{
    // The text goes into a new file beside the old one, which is replaced only when the whole
    // text is written: a failure keeps the old file.
    const bool existed = QFileInfo::exists(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        // Where no new file can be made beside it, the old one cannot be replaced either.
        const QString message = existed
            ? QStringLiteral("Cannot remove previous version of file %1:\n%2.").arg(fileName, file.errorString())
            : QStringLiteral("Unable to save '%1'.\n\n Is the file currently open?").arg(fileName);
        QMessageBox::warning(nullptr, QLatin1String(saveErrorTitle), message, QMessageBox::Ok);
        return false;
    }

    bool saved = false;
    {
        VWaitCursor cursor;
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        stream.setGenerateByteOrderMark(false);
        stream << text;
        stream.flush();
        saved = stream.status() == QTextStream::Ok && file.commit();
    }
    if (!saved) {
        file.cancelWriting();
        QMessageBox::warning(nullptr, QLatin1String(saveErrorTitle),
                             QStringLiteral("Unable to save '%1'.\n\n Is the file currently open?").arg(fileName),
                             QMessageBox::Ok);
    }
    return saved;
}
