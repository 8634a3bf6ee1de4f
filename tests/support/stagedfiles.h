#pragma once

#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#endif

// Files the build installs in its program folder, and copies of them in a test's own folder.
namespace StagedFiles {

inline QString path(const QString &relative)
{
    return QDir(qEnvironmentVariable("CORVANE_STAGE_DIR")).filePath(relative);
}

inline bool install(const QString &relative)
{
    const QString target = VCore::programPath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(path(relative), target);
}

// A folder the build installs, with everything in it.
inline bool installFolder(const QString &relative)
{
    const QDir stage(qEnvironmentVariable("CORVANE_STAGE_DIR"));
    QDirIterator files(stage.filePath(relative), QDir::Files, QDirIterator::Subdirectories);
    bool installed = files.hasNext();
    while (files.hasNext())
        installed = install(stage.relativeFilePath(files.next())) && installed;
    return installed;
}

// The level tables and legend conversions a VA39-001 model reads when it is created.
inline bool installLevelTables()
{
    return install(QStringLiteral("products/va39001/va39001.dat"))
           && install(QStringLiteral("corvanedat/legendsconvert.dat"));
}

// Every product's level tables and legend lists, and the legend conversions: what the catalogue's
// products read when they are created.
inline bool installEveryProductsData()
{
    const QDir stage(qEnvironmentVariable("CORVANE_STAGE_DIR"));
    QDirIterator files(path(QStringLiteral("products")), {QStringLiteral("*.dat")}, QDir::Files,
                       QDirIterator::Subdirectories);
    bool installed = files.hasNext();
    while (files.hasNext())
        installed = install(stage.relativeFilePath(files.next())) && installed;
    return installed && install(QStringLiteral("corvanedat/legendsconvert.dat"));
}

} // namespace StagedFiles
