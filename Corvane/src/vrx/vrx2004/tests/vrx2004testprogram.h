#pragma once

#include "cvnoptions.h"
#include "rtsfile.h"
#include "stagedfiles.h"

#include <QDebug>
#include <QStringList>

// The test's program folder (already made) as the VRX2-004 family's products need it: the
// VRX2-001 level tables of both versions, the legends, options that show no boxes and the radios
// read. False, after saying so, when the build has not staged a file.
inline bool vrx2004PrepareProgram(QObject *owner)
{
    for (const char *file : {"products/vrx2001/vrx2001.dat", "products/vrx2001/vrx2001-v2.dat",
                             "corvanedat/legendsconvert.dat"}) {
        if (!StagedFiles::install(QLatin1String(file))) {
            qWarning() << "Not installed:" << file;
            return false;
        }
    }
    g_cvnOptions = new CvnOptions(QStringList(), owner);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    return true;
}
