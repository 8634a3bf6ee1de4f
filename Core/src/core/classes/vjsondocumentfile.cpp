#include "vjsondocumentfile.h"

#include "logger.h"
#include "vfileutils.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

const int LockWaitMs = 100;
const int SavedNoteMs = 1500;

QString readErrorTitle()
{
    return QStringLiteral("Error Reading File");
}

} // namespace

VJsonDocumentFile::VJsonDocumentFile(QObject *parent)
    : QObject(parent),
      m_fileExtension(QStringLiteral("json")),
      m_fileTypeName(QStringLiteral("JSON File"))
{
}

VJsonDocumentFile::~VJsonDocumentFile()
{
    closeFile();
}

QString VJsonDocumentFile::defaultFileName() const
{
    return QString();
}

void VJsonDocumentFile::closeFile()
{
    unlock();
    setModified(false);
}

bool VJsonDocumentFile::newFile()
{
    if (!maybeSave())
        return false;
    closeFile();
    m_fileName.clear();
    m_document = QJsonDocument();
    newJsonDocument();
    setModified(false);
    return true;
}

int VJsonDocumentFile::openFile(const QString &fileName)
{
    if (!maybeSave())
        return 0;
    const QString name = fileName.isEmpty() ? getOpenFileName() : fileName;
    if (name.isEmpty())
        return 0;
    if (!VFileUtils::fileExists(name)) {
        LOG_ERROR() << name << "does not exist!";
        return 0;
    }
    if (m_useLockFile && !lock(name, true))
        return 0;
    return loadFromJsonFile(name, false, readErrorTitle()) ? 1 : 0;
}

bool VJsonDocumentFile::saveFile(const QString &fileName)
{
    QString name = fileName.isEmpty() ? m_fileName : fileName;
    if (name.isEmpty())
        name = getSaveFileName();
    if (name.isEmpty())
        return false;
    if (m_useLockFile && !lock(name, false))
        return false;
    LOG_INFO() << "Saving" << name << "...";
    if (!saveToJsonFile(name, false))
        return false;
    LOG_INFO() << "File Saved.";
    showSavedNote(name);
    return true;
}

bool VJsonDocumentFile::saveFileAs()
{
    const QString name = m_fileName.isEmpty()
                             ? getSaveFileName()
                             : QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save %1 File As").arg(m_fileTypeName),
                                                            m_fileName, fileFilter());
    if (name.isEmpty())
        return false;
    return saveFile(name);
}

bool VJsonDocumentFile::maybeSave()
{
    if (!m_modified)
        return true;
    QString name = m_fileName;
    if (name.isEmpty())
        name = defaultFileName();
    if (name.isEmpty())
        name = QStringLiteral("The new file");
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        nullptr, QStringLiteral("%1 File Changed").arg(m_fileTypeName),
        QStringLiteral("'%1' has been modified.\nDo you want to save your changes?").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return saveFile(m_fileName);
    return answer == QMessageBox::Discard;
}

bool VJsonDocumentFile::revert()
{
    if (!m_modified)
        return true;
    // The kept document, not the file: the file is not read again.
    if (fromJsonDocument(m_document)) {
        setModified(false);
        return true;
    }
    const QString text = QStringLiteral("Error reverting file %1.").arg(m_fileName);
    LOG_ERROR().noquote() << text;
    QMessageBox::warning(nullptr, QStringLiteral("Reverting %1 File").arg(m_fileTypeName), text);
    return false;
}

bool VJsonDocumentFile::loadFromJsonFile(const QString &fileName, bool binary, const QString &title)
{
    QByteArray bytes;
    if (binary) {
        bytes = VFileUtils::readFromBinaryFile(fileName, title);
    } else {
        bytes = VFileUtils::readFromTextFile(fileName, title).toUtf8();
    }
    // The file utilities have shown why when the file cannot be read; an empty file fails
    // without a box.
    if (bytes.isEmpty())
        return false;

    const QString previousFileName = m_fileName;
    m_fileName = fileName;

    QJsonDocument parsed;
    if (binary) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        parsed = QJsonDocument::fromBinaryData(bytes, QJsonDocument::Validate);
        QT_WARNING_POP
    } else {
        parsed = QJsonDocument::fromJson(bytes);
    }

    if (fromJsonDocument(parsed)) {
        m_document = parsed;
        setModified(false);
        return true;
    }

    m_fileName = previousFileName;
    LOG_ERROR().noquote() << QStringLiteral("Cannot read file %1.").arg(fileName);
    QMessageBox::warning(nullptr, QStringLiteral("Load %1 File").arg(m_fileTypeName),
                         QStringLiteral("Cannot read file %1:\n%2.")
                             .arg(fileName, QStringLiteral("Not saved as a valid document")));
    return false;
}

bool VJsonDocumentFile::saveToJsonFile(const QString &fileName, bool binary)
{
    // Folders and revision parts do not make another document.
    const bool changesName = !m_fileName.isEmpty()
                             && VFileUtils::strippedFileNameWithoutRev(m_fileName)
                                    != VFileUtils::strippedFileNameWithoutRev(fileName);
    // Kept only once written, so that a failed save does not make revert claim the file
    // holds data it does not hold.
    const QJsonDocument document = toJsonDocument();

    LOG_TRACE() << "Writing JSON data to file..." << fileName;
    bool written;
    if (binary) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        written = VFileUtils::saveToBinaryFile(fileName, document.toBinaryData());
        QT_WARNING_POP
    } else {
        written = VFileUtils::saveToTextFile(fileName, QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
    }
    LOG_TRACE().noquote() << QStringLiteral("Writing JSON data to file done rv=%1")
                                 .arg(written ? QStringLiteral("true") : QStringLiteral("false"));
    if (!written)
        return false;

    if (changesName)
        return loadFromJsonFile(fileName, binary, readErrorTitle());
    m_document = document;
    m_fileName = fileName;
    setModified(false);
    return true;
}

QString VJsonDocumentFile::getOpenFileName()
{
    return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open %1").arg(m_fileTypeName), QString(),
                                        fileFilter());
}

QString VJsonDocumentFile::getSaveFileName()
{
    return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save %1 File As").arg(m_fileTypeName),
                                        defaultFileName(), fileFilter());
}

void VJsonDocumentFile::newJsonDocument()
{
}

bool VJsonDocumentFile::lock(const QString &fileName, bool allowReadOnly)
{
    const QString lockName = lockFileNameFor(fileName);
    LOG_TRACE().noquote() << QStringLiteral("Creating lock file '%1' ...").arg(lockName);

    unlock();
    m_lockFile = new QLockFile(lockName);
    // No lock counts as stale by its age; only one whose owner is gone.
    m_lockFile->setStaleLockTime(0);

    for (;;) {
        if (m_lockFile->tryLock(LockWaitMs)) {
            LOG_TRACE().noquote() << QStringLiteral("Lock file created. '%1'").arg(lockName);
            return true;
        }

        QString reason;
        switch (m_lockFile->error()) {
        case QLockFile::LockFailedError:
            reason = QStringLiteral("Lock Failed (File Open by another user?)");
            break;
        case QLockFile::PermissionError:
            reason = QStringLiteral("Lock Failed (You do not have permsission in the folder.)");
            break;
        case QLockFile::UnknownError:
            reason = QStringLiteral("Lock Failed (Unknown error.  Does file exist?)");
            break;
        case QLockFile::NoError:
            break;
        }
        const QString message = QStringLiteral("Error:%1 %2").arg(reason, holderText());
        LOG_ERROR().noquote() << message;

        const int answer = lockRetry(fileName, message, allowReadOnly);
        if (answer == LockRetry) {
            // Succeeds only when the owner no longer has the lock file open.
            m_lockFile->removeStaleLockFile();
            continue;
        }
        delete m_lockFile;
        m_lockFile = nullptr;
        return answer == LockOpenReadOnly;
    }
}

int VJsonDocumentFile::lockRetry(const QString &fileName, const QString &message, bool allowReadOnly)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("File Locked"),
                    QStringLiteral("Unable to lock file '%1'\n\n%2").arg(fileName, message));
    box.setInformativeText(QStringLiteral("Do you want to Retry getting a lock on the file?"));
    QPushButton *retry = box.addButton(QMessageBox::Retry);
    QPushButton *readOnly = allowReadOnly
                                ? box.addButton(QStringLiteral("Open Read Only"), QMessageBox::AcceptRole)
                                : nullptr;
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(retry);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == retry)
        return LockRetry;
    if (readOnly && box.clickedButton() == readOnly)
        return LockOpenReadOnly;
    return LockCancel;
}

void VJsonDocumentFile::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void VJsonDocumentFile::setUseLockFile(bool use)
{
    m_useLockFile = use;
}

bool VJsonDocumentFile::isLocked() const
{
    return !(m_lockFile && !m_lockFile->isLocked());
}

QString VJsonDocumentFile::lockFileName() const
{
    return lockFileNameFor(m_fileName);
}

QString VJsonDocumentFile::lockInfo() const
{
    return holderText();
}

void VJsonDocumentFile::unlock()
{
    delete m_lockFile;
    m_lockFile = nullptr;
}

void VJsonDocumentFile::dataWasModified()
{
    // A document opened without its lock does not take changes while another program holds it.
    if (m_useLockFile && m_lockFile && !m_lockFile->isLocked())
        return;
    setModified(true);
}

QString VJsonDocumentFile::lockFileNameFor(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".lock");
}

QString VJsonDocumentFile::fileFilter() const
{
    return QStringLiteral("%1 (*.%2)").arg(m_fileTypeName, m_fileExtension);
}

QString VJsonDocumentFile::holderText() const
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (m_lockFile && m_lockFile->getLockInfo(&pid, &hostName, &appName)) {
        return QStringLiteral("Process Id:%1 Host Name:'%2' Application Name:'%3'")
            .arg(pid)
            .arg(hostName, appName);
    }
    return QStringLiteral("Lock information not available");
}

void VJsonDocumentFile::showSavedNote(const QString &fileName)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    auto *note = new QMessageBox(QMessageBox::Information, QStringLiteral("File Saved"), fileName, QMessageBox::Ok);
    note->setWindowModality(Qt::NonModal);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->show();
    QCoreApplication::processEvents();
    // Closing deletes it; a note the user already closed takes its timer with it.
    QTimer::singleShot(SavedNoteMs, note, &QWidget::close);
}
