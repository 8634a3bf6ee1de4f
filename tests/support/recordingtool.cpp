#include "recordingtool.h"

#include "programfolder.h"

#include <QFile>

namespace CorvaneTest {

namespace {

QString argumentsFile(const QString &toolPath)
{
    return toolPath + QStringLiteral(".args");
}

} // namespace

RecordingTool::RecordingTool(const ProgramFolder &folder, const QString &name, const QByteArray &script)
{
    folder.mkdir(QStringLiteral("bin"));
    // NUL-separated, so that blanks, quotes and line feeds inside an argument survive.
    m_path = folder.writeFile(QStringLiteral("bin/") + name,
                              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.args\"\n" + script + "\n");
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool RecordingTool::ran() const
{
    return QFile::exists(argumentsFile(m_path));
}

QStringList RecordingTool::arguments() const
{
    QFile file(argumentsFile(m_path));
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    const QByteArray bytes = file.readAll();
    QStringList arguments = QString::fromUtf8(bytes.constData(), bytes.size()).split(QLatin1Char('\0'));
    arguments.removeLast(); // after the last terminator
    return arguments;
}

void RecordingTool::reset() const
{
    QFile::remove(argumentsFile(m_path));
}

} // namespace CorvaneTest
