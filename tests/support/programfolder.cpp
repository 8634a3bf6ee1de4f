/*
 * Points the core library's global program folder and settings file at a temporary directory and
 * resolves the helpers' relative paths against it. The constructor saves both globals before
 * overwriting them, and the destructor puts the saved values back. Nested objects must therefore
 * end in reverse order of creation.
 */
#include "programfolder.h"

#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CorvaneTest {

ProgramFolder::ProgramFolder()
    : m_dir(QDir::tempPath() + QStringLiteral("/corvane-test-XXXXXX")),
      m_previousFolder(VCore::programFolder()),
      m_previousSettings(VCore::settingsIniFileName())
{
    VCore::setProgramFolder(m_dir.path());
    VCore::setSettingsIniFileName(filePath(QStringLiteral("settings.ini")));
}

ProgramFolder::~ProgramFolder()
{
    // This body runs before m_dir is destroyed, so the globals have left the temporary folder by
    // the time it is removed.
    VCore::setProgramFolder(m_previousFolder);
    VCore::setSettingsIniFileName(m_previousSettings);
}

QString ProgramFolder::path() const
{
    return m_dir.path();
}

QString ProgramFolder::filePath(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

QString ProgramFolder::mkdir(const QString &relative) const
{
    QDir(m_dir.path()).mkpath(relative);
    return filePath(relative);
}

QString ProgramFolder::addFile(const QString &source, const QString &relative) const
{
    const QString target = filePath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        return QString();
    // A copy inherits its source's permissions, and one from a Qt resource would be read-only.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

QString ProgramFolder::writeFile(const QString &relative, const QByteArray &contents) const
{
    const QString target = filePath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(contents);
    return target;
}

} // namespace CorvaneTest
