#pragma once

#ifndef Q_MOC_RUN
#include <QDir>
#include <QFile>
#include <QString>
#endif

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Makes an existing folder one that no file can be added to or removed from for as long as
// the object lives: by its permissions; where they do not stop the user (root), by the file
// system's immutable attribute, or else by acting as an unprivileged user meanwhile. The files
// already in it stay as they are.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &path) : m_path(path)
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (!acceptsNewFiles())
            return;
        setImmutable(true);
        if (!acceptsNewFiles())
            return;
        if (::geteuid() == 0 && ::seteuid(NobodyUid) == 0)
            m_droppedRoot = true;
    }

    ~UnwritableFolder()
    {
        if (m_droppedRoot && ::seteuid(0) != 0)
            qFatal("cannot return to the root user");
        if (m_immutable)
            setImmutable(false);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadGroup | QFile::ExeGroup);
    }

    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    bool isUnwritable() const { return !acceptsNewFiles(); }

private:
    bool acceptsNewFiles() const
    {
        QFile probe(QDir(m_path).filePath(QStringLiteral(".probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.close();
        probe.remove();
        return true;
    }

    void setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0)
                m_immutable = on;
        }
        ::close(fd);
    }

    static constexpr uid_t NobodyUid = 65534;

    QString m_path;
    bool m_immutable = false;
    bool m_droppedRoot = false;
};
