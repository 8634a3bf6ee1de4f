#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

// Whole-file text reading and writing in UTF-8, with a wait cursor while the file is busy and
// a warning box when the file cannot be used.
class CVNCORE_EXPORT CvnCore
{
public:
    CvnCore() = delete;

    // The file's text up to its first NUL byte; a null string (after a warning box titled
    // title) when the file cannot be read.
    static QString readFromTextFile(const QString &fileName, const QString &title);
    // Replaces the file with the text as a whole: on failure the old file stays as it was.
    static bool saveToTextFile(const QString &fileName, const QString &text);
};
