/*
 * Lets the user pick a file or folder by a click and keeps the choice as the text of a line edit.
 * A click on the field or on the open action leads to selectFile(), which opens the dialog for the
 * current mode and hands the result to setFileName(); that sets the text, emits fileChanged() and
 * updates the default path. For a chooser with an object name the path is read from the settings
 * before the dialog and written back after it; without a name it lives only in the object.
 */
#include "vfilechooser.h"

#include "vfileutils.h"
#include "vsettings.h"
#include "vwidgets.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QMouseEvent>

namespace {

const char *const defaultPathKey = "defaultpath";
const int oneExistingFile = QFileDialog::ExistingFile;
// QFileDialog::DirectoryOnly, deprecated in Qt but still a mode callers may give.
const int directoryOnly = 4;

QString readDefaultPath(const QString &group)
{
    VSettings settings;
    settings.beginGroup(group);
    const QString path = settings.value(QLatin1String(defaultPathKey), QString()).toString();
    settings.endGroup();
    return path;
}

void writeDefaultPath(const QString &group, const QString &path)
{
    VSettings settings;
    settings.beginGroup(group);
    settings.setValue(QLatin1String(defaultPathKey), path);
    settings.endGroup();
}

} // namespace

VFileChooser::VFileChooser(QWidget *parent)
    : VClearLineEdit(parent),
      m_filter(QStringLiteral("*.*")),
      m_caption(tr("Open File")),
      m_openAction(nullptr),
      m_fileMode(oneExistingFile)
{
    // This sends a ReadOnlyChange event to changeEvent() while m_openAction is still null.
    setReadOnly(true);
    m_openAction =
        addAction(VWidgets::fileIcon(QStringLiteral(":/images/open")), QLineEdit::TrailingPosition);
    connect(m_openAction, &QAction::triggered, this, &VFileChooser::selectFile);
}

QString VFileChooser::filter() const
{
    return m_filter;
}

void VFileChooser::setFilter(const QString &filter)
{
    m_filter = filter;
}

QString VFileChooser::caption() const
{
    return m_caption;
}

void VFileChooser::setCaption(const QString &caption)
{
    m_caption = caption;
}

QString VFileChooser::defaultPath() const
{
    return m_defaultPath;
}

int VFileChooser::fileMode() const
{
    return m_fileMode;
}

void VFileChooser::setFileMode(int mode)
{
    m_fileMode = mode;
}

// An unchanged name emits nothing. Directly connected slots of fileChanged() run before
// m_defaultPath is updated, and an empty name leaves the last folder in place.
void VFileChooser::setFileName(const QString &name)
{
    if (name == text())
        return;
    setText(name);
    emit fileChanged(name);
    if (!name.isEmpty())
        m_defaultPath = VFileUtils::folder(name);
}

void VFileChooser::selectFile()
{
    const QString group = objectName();
    // Read again on each call, so choosers that share an object name also share the folder.
    if (!group.isEmpty())
        m_defaultPath = readDefaultPath(group);
    const QString start = text().isEmpty() ? m_defaultPath : text();

    switch (m_fileMode) {
    case QFileDialog::Directory:
    case directoryOnly: {
        const QString folder = QFileDialog::getExistingDirectory(this, m_caption, start,
                                                                 QFileDialog::ShowDirsOnly);
        if (!folder.isEmpty())
            setFileName(folder);
        break;
    }
    case QFileDialog::ExistingFiles: {
        const QStringList files = QFileDialog::getOpenFileNames(this, m_caption, start, m_filter);
        // Several files are kept as one text: /d/a.txt and /d/b.txt become /d/a.txt,/d/b.txt.
        if (!files.isEmpty())
            setFileName(files.join(QLatin1Char(',')));
        break;
    }
    default: {
        const QString file = QFileDialog::getOpenFileName(this, m_caption, start, m_filter);
        if (!file.isEmpty())
            setFileName(file);
        break;
    }
    }

    // Written after the switch because setFileName() has set the new folder by then; after a
    // cancel the path just read is written back unchanged.
    if (!group.isEmpty())
        writeDefaultPath(group, m_defaultPath);
}

void VFileChooser::clearFile()
{
    _clear();
}

void VFileChooser::_clear()
{
    // Going through the virtual setFileName() lets a derived chooser update its own buttons.
    setFileName(QString());
    emit fileChanged(QString());
    emit clearTriggered();
}

void VFileChooser::changeEvent(QEvent *event)
{
    VClearLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && m_openAction)
        m_openAction->setEnabled(isEnabled());
    if (event->type() == QEvent::ReadOnlyChange) {
        // The line edit disables its clear button when read-only; the chooser's buttons are
        // its only way to change the file, so they stay usable.
        const auto actions = findChildren<QAction *>();
        for (QAction *action : actions)
            action->setEnabled(true);
    }
    if (isReadOnly())
        setCursor(Qt::PointingHandCursor);
}

void VFileChooser::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isReadOnly()) {
        selectFile();
        event->accept();
        return;
    }
    event->ignore();
}
