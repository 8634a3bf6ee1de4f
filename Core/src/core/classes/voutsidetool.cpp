#include "voutsidetool.h"

#include "vcore.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString VOutsideTool::program(const QString &name)
{
    const QString besideProgram = VCore::programPath(QStringLiteral("bin/") + name);
    if (isExecutableFile(besideProgram))
        return besideProgram;

    // Empty and relative PATH entries name the working directory: skipped.
    const QStringList folders = QString::fromLocal8Bit(qgetenv("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        if (QDir::isRelativePath(folder))
            continue;
        const QString candidate = QDir(folder).filePath(name);
        if (isExecutableFile(candidate))
            return candidate;
    }
    return besideProgram;
}

QString VOutsideTool::fileArgument(const QString &fileName)
{
    static const QString specialFirst = QStringLiteral("-|@%");
    if (!fileName.isEmpty() && specialFirst.contains(fileName.at(0)))
        return QStringLiteral("./") + fileName;
    return fileName;
}
