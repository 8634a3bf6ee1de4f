#pragma once

#include <QString>

// Makes an existing folder one that no entry can be added to, renamed in or removed from, for
// as long as the object lives; files already in it keep their contents. Uses the folder's
// permissions and, where they do not stop the user (root), the file system's immutable flag.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &path);
    ~LockedFolder();

    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    bool isLocked() const;

private:
    bool setImmutable(bool on);

    QString m_path;
    bool m_immutable = false;
};
