/*
 * Runs the file dialogs for CSV files and remembers one folder for opening and another for saving.
 * A chosen file passes through rememberFolder(), which updates the matching folder, and
 * saveSettings() then stores both; a cancelled dialog changes nothing. The constructor reads the
 * stored folders, so a new picker starts where the last choice was made.
 */
#include "vcsvfilepick.h"

#include "vcore.h"
#include "vsettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const char *const csvFilter = "csv Files (*.csv)";

QString startLocation(const QString &folder, const QString &fileName)
{
    // Folder /data and name a.csv give /data/a.csv; an absolute name is returned as it is, since
    // QDir::filePath() does not join it.
    return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

// After a choice the folder of the chosen file becomes the start folder of the next dialog.
bool rememberFolder(const QString &chosen, QString &path)
{
    if (chosen.isEmpty())
        return false;
    path = QFileInfo(chosen).absolutePath();
    return true;
}

} // namespace

VCsvFilePick::VCsvFilePick(QObject *parent) : QObject(parent)
{
    // The settings keys are built from the object name, so it must be set before readSettings().
    setObjectName(QStringLiteral("VCsvFilePick"));
    readSettings();
}

void VCsvFilePick::readSettings()
{
    VSettings settings;
    const QString folder = VCore::programFolder();
    m_openPath = settings.value(objectName() + QStringLiteral("/openPath"), folder).toString();
    m_savePath = settings.value(objectName() + QStringLiteral("/savePath"), folder).toString();
}

void VCsvFilePick::saveSettings()
{
    VSettings settings;
    settings.setValue(objectName() + QStringLiteral("/openPath"), m_openPath);
    settings.setValue(objectName() + QStringLiteral("/savePath"), m_savePath);
}

QString VCsvFilePick::getOpenFileName(const QString &fileName)
{
    const QString chosen = QFileDialog::getOpenFileName(
        nullptr, tr("Select CSV"), startLocation(m_openPath, fileName), tr(csvFilter));
    if (rememberFolder(chosen, m_openPath))
        saveSettings();
    return chosen;
}

QString VCsvFilePick::getSaveFileName(const QString &fileName)
{
    const QString chosen = QFileDialog::getSaveFileName(
        nullptr, tr("Save CSV"), startLocation(m_savePath, fileName), tr(csvFilter));
    if (rememberFolder(chosen, m_savePath))
        saveSettings();
    return chosen;
}
