#include "vfileutils.h"

#include "logger.h"
#include "vwaitcursor.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace {

const qint64 KiloByte = 1024;
const qint64 MegaByte = 1024 * 1024;

// Where the " Rev ..." part of a name begins; -1 when it has none.
int revisionStart(const QString &name)
{
    static const QRegularExpression revision(QStringLiteral(" Rev .*"));
    const QRegularExpressionMatch match = revision.match(name);
    return match.hasMatch() ? match.capturedStart() : -1;
}

QString upToFirstNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul >= 0 ? bytes.left(nul) : bytes);
}

// The boxes of this class have no parent window; without a widget application (a console
// tool) only the result reports the failure.
void warningBox(const QString &title, const QString &text)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QMessageBox::warning(nullptr, title, text);
}

// The whole file is written beside the old one and swapped in only when complete: a failed
// save keeps the old file and reports failure.
bool saveAtomically(const QString &name, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    QSaveFile file(name);
    // Unbuffered and checked here: Qt commits a file that a full disk or a size limit cut short
    // as if it were whole, and would put it in place of the old one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode)) {
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
        file.cancelWriting();
    }
    warningBox(QStringLiteral("Error Saving File"),
               QStringLiteral("Unable to save '%1'.\n\n Is the file currently open?").arg(name));
    return false;
}

// Asks the desktop's file manager (freedesktop FileManager1 interface) to show the file
// selected; where no file manager answers, opens the folder that holds it.
void showInFileManager(const QString &name)
{
    const QString folder = QFileInfo(name).absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath()).toString()} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder](QDBusPendingCallWatcher *finished) {
                         if (finished->isError())
                             QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
                         finished->deleteLater();
                     });
}

} // namespace

bool VFileUtils::fileExists(const QString &name)
{
    return QFileInfo::exists(name);
}

bool VFileUtils::renameFile(const QString &from, const QString &to)
{
    if (!fileExists(from) || fileExists(to))
        return false;
    return QFile::rename(from, to);
}

bool VFileUtils::removeFile(const QString &name)
{
    if (!fileExists(name))
        return true;
    return QFile::remove(name);
}

bool VFileUtils::copyFile(const QString &from, const QString &to)
{
    if (from == to)
        return false;
    // Another spelling of the same file: removing the target would remove the source.
    const QString canonicalFrom = QFileInfo(from).canonicalFilePath();
    if (!canonicalFrom.isEmpty() && canonicalFrom == QFileInfo(to).canonicalFilePath())
        return false;
    if (!removeFile(to))
        return false;
    return QFile::copy(from, to);
}

QString VFileUtils::folder(const QString &name)
{
    return QFileInfo(name).absolutePath();
}

QString VFileUtils::strippedFileName(const QString &name)
{
    return QFileInfo(name).fileName();
}

QString VFileUtils::strippedFileNameWithoutExtension(const QString &name)
{
    return QFileInfo(name).baseName();
}

QString VFileUtils::extension(const QString &name)
{
    return QLatin1Char('.') + QFileInfo(name).suffix();
}

QString VFileUtils::strippedFileNameWithoutRev(const QString &name)
{
    const QString fileName = strippedFileName(name);
    const int start = revisionStart(fileName);
    if (start < 0)
        return fileName;
    return fileName.left(start) + extension(name);
}

QString VFileUtils::strippedFileNameWithoutRevExtension(const QString &name)
{
    const QString baseName = strippedFileNameWithoutExtension(name);
    const int start = revisionStart(baseName);
    return start < 0 ? baseName : baseName.left(start);
}

QDateTime VFileUtils::created(const QString &name)
{
    const QFileInfo info(name);
    // Not every file system records a birth time; the last status change stands in for it.
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.metadataChangeTime();
}

QDateTime VFileUtils::lastModified(const QString &name)
{
    return QFileInfo(name).lastModified();
}

qint64 VFileUtils::size(const QString &name)
{
    const QFileInfo info(name);
    return info.exists() ? info.size() : 0;
}

QString VFileUtils::sizeToString(const QString &name)
{
    const qint64 bytes = size(name);
    if (bytes < KiloByte)
        return QStringLiteral("%1 Bytes (%2 Bytes)").arg(bytes).arg(bytes);
    const QString grouped = QLocale().toString(bytes);
    if (bytes < MegaByte)
        return QStringLiteral("%1 KB (%2 Bytes)").arg(double(bytes) / KiloByte, 0, 'f', 2).arg(grouped);
    return QStringLiteral("%1 MB (%2 Bytes)").arg(double(bytes) / MegaByte, 0, 'f', 2).arg(grouped);
}

QByteArray VFileUtils::fileChecksum(const QString &name, QCryptographicHash::Algorithm algorithm)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(algorithm);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex().toUpper();
}

void VFileUtils::showFolderInExplorer(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void VFileUtils::showFileInExplorer(const QString &name)
{
    showInFileManager(name);
}

QByteArray VFileUtils::readFromBinaryFile(const QString &name, const QString &title)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR().noquote() << QStringLiteral("Cannot read file '%1'.").arg(name);
        warningBox(title, QStringLiteral("Cannot read file '%1'.\n%2.").arg(name, file.errorString()));
        return QByteArray();
    }
    VWaitCursor waitCursor;
    return file.readAll();
}

QString VFileUtils::readFromTextFile(const QString &name, const QString &title)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        warningBox(title, QStringLiteral("Cannot read file '%1'.\n%2.").arg(name, file.errorString()));
        return QString();
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return QString();
    return upToFirstNul(bytes);
}

bool VFileUtils::saveToBinaryFile(const QString &name, const QByteArray &bytes)
{
    return saveAtomically(name, bytes, QIODevice::NotOpen);
}

bool VFileUtils::saveToTextFile(const QString &name, const QString &text)
{
    // UTF-8 without a byte-order mark.
    return saveAtomically(name, text.toUtf8(), QIODevice::Text);
}
