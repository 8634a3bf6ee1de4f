#pragma once

#include "cvnoptions.h"
#include "rtsfile.h"
#include "stagedfiles.h"

#ifndef Q_MOC_RUN
#include <QDebug>
#include <QStringList>
#endif

// The files of the program folder that the VRX2-004 family's products read: the VRX2-001 level
// tables of both versions and the legends.
inline QStringList vrx2004ProgramFiles()
{
    return {QStringLiteral("products/vrx2001/vrx2001.dat"), QStringLiteral("products/vrx2001/vrx2001-v2.dat"),
            QStringLiteral("corvanedat/legendsconvert.dat")};
}

// The test's program folder (already made) as the VRX2-004 family's products need it: its files,
// options that show no boxes and the radios read. False, after saying so, when the build has not
// staged a file.
inline bool vrx2004PrepareProgram(QObject *owner)
{
    for (const QString &file : vrx2004ProgramFiles()) {
        if (!StagedFiles::install(file)) {
            qWarning() << "Not installed:" << file;
            return false;
        }
    }
    g_cvnOptions = new CvnOptions(QStringList(), owner);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    return true;
}
