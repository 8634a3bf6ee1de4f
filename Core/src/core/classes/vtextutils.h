#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

// Static operations on text that comes from outside the program.
class VACORE_EXPORT VTextUtils
{
public:
    VTextUtils() = delete;

    // The text as it may go into one log line: control characters and line or paragraph
    // separators become "\xHH" (or "\uHHHH") escapes, so it can neither end the line nor steer
    // a terminal.
    static QString escapeControls(const QString &text);
};
