/*
 * Takes the write permission away first and sets the immutable flag only if a probe file can still
 * be created; the destructor undoes what was done.
 */
#include "lockedfolder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
const QFile::Permissions writableFolder = readOnlyFolder | QFile::WriteOwner;

} // namespace

LockedFolder::LockedFolder(const QString &path)
    : m_path(path)
{
    QFile::setPermissions(m_path, readOnlyFolder);
    if (!isLocked())
        m_immutable = setImmutable(true);
}

LockedFolder::~LockedFolder()
{
    // The flag has to go first, since the permissions of an immutable folder cannot be changed.
    if (m_immutable)
        setImmutable(false);
    QFile::setPermissions(m_path, writableFolder);
}

bool LockedFolder::isLocked() const
{
    // Opening for writing creates the probe, so success proves that the folder still takes
    // entries.
    QFile probe(QDir(m_path).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.close();
    probe.remove();
    return false;
}

bool LockedFolder::setImmutable(bool on)
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = false;
    // Reads the flags first so that the others survive the write.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
