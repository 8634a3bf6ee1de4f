#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>
#endif

// Static operations on files by name: existence, rename, remove, copy, the parts of a name,
// file facts, checksums, showing a file in the file manager, and reading and writing whole
// files with a warning box when that fails.
class VACORE_EXPORT VFileUtils
{
public:
    VFileUtils() = delete;

    static bool fileExists(const QString &name);
    static bool renameFile(const QString &from, const QString &to);
    static bool removeFile(const QString &name);
    static bool copyFile(const QString &from, const QString &to);

    static QString folder(const QString &name);
    static QString strippedFileName(const QString &name);
    static QString strippedFileNameWithoutExtension(const QString &name);
    static QString extension(const QString &name);
    static QString strippedFileNameWithoutRev(const QString &name);
    static QString strippedFileNameWithoutRevExtension(const QString &name);

    static QDateTime created(const QString &name);
    static QDateTime lastModified(const QString &name);
    static qint64 size(const QString &name);
    static QString sizeToString(const QString &name);
    static QByteArray fileChecksum(const QString &name, QCryptographicHash::Algorithm algorithm);

    static void showFolderInExplorer(const QString &path);
    static void showFileInExplorer(const QString &name);

    static QByteArray readFromBinaryFile(const QString &name, const QString &title);
    static QString readFromTextFile(const QString &name, const QString &title);
    static bool saveToBinaryFile(const QString &name, const QByteArray &bytes);
    static bool saveToTextFile(const QString &name, const QString &text);
};
