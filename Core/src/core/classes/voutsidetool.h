#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

// Where the outside command-line tools (sox, gs, pdftk, wkhtmltopdf) are taken from, and how a
// file name is handed to them.
class VACORE_EXPORT VOutsideTool
{
public:
    VOutsideTool() = delete;

    // The tool in the program folder's "bin" first, then in the absolute folders of PATH; never
    // the working directory. A tool found nowhere gives its place in "bin", so that the failed
    // run names where it was expected.
    static QString program(const QString &name);

    // A file name as one tool argument. The tools read a name beginning with '-' as an option
    // or standard input, '|' as a command to run, '@' as a file of arguments and '%' as a
    // device: such a name gets a leading "./".
    static QString fileArgument(const QString &fileName);
};
