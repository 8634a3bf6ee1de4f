/*
 * Writes shell scripts that take the place of outside tools and log their arguments beside
 * themselves. The log file is the whole record of a run: its existence means the tool ran, and
 * each run overwrites it. The sheet tools add a page image and a gate file next to the drawer,
 * through which the test steers a separate process.
 */
#include "recordingtool.h"

#include "programfolder.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>

namespace CorvaneTest {

namespace {

QString argumentsFile(const QString &toolPath)
{
    return toolPath + QStringLiteral(".args");
}

// A blank page in PNG, encoded once for each size: many tests set the drawer up again and again.
QByteArray blankPagePng(const QSize &page)
{
    static QMutex mutex;
    static QHash<quint64, QByteArray> pages;
    const QMutexLocker lock(&mutex);
    // Width fills the upper 32 bits and height the lower, so 2 x 3 and 3 x 2 get different keys.
    const quint64 key = (quint64(quint32(page.width())) << 32) | quint32(page.height());
    auto known = pages.constFind(key);
    if (known != pages.constEnd())
        return *known;
    QImage blank(page, QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !blank.save(&buffer, "PNG"))
        return QByteArray();
    pages.insert(key, png);
    return png;
}

} // namespace

RecordingTool::RecordingTool(const ProgramFolder &folder, const QString &name, const QByteArray &script)
{
    folder.mkdir(QStringLiteral("bin"));
    // NUL-separated, so that blanks, quotes and line feeds inside an argument survive.
    m_path = folder.writeFile(QStringLiteral("bin/") + name,
                              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.args\"\n" + script + "\n");
    // The script cannot be started without the execute bit, which writeFile does not set.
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
    // The bytes "a\0b\0" split into a, b and an empty string. A run without arguments leaves an
    // empty file, whose single empty piece is dropped too, giving an empty list.
    arguments.removeLast(); // after the last terminator
    return arguments;
}

void RecordingTool::reset() const
{
    QFile::remove(argumentsFile(m_path));
}

// The filler copies its first argument to its fifth, so a missing form makes it fail. A gated
// drawer checks for the gate 500 times at 0.02 s, then draws anyway, copying the page to the path
// after -sOutputFile=.
StandInSheetTools::StandInSheetTools(const ProgramFolder &folder, const QSize &page, bool gated)
    : m_filler(folder, QStringLiteral("pdftk"), "cp \"$1\" \"$5\"")
    , m_drawer(folder, QStringLiteral("gs"),
               QByteArray(gated ? "n=0; while [ ! -e \"$0.open\" ] && [ $n -lt 500 ]; do sleep 0.02; n=$((n+1)); done\n" : "")
                   + "for a in \"$@\"; do case \"$a\" in -sOutputFile=*) cp \"$0.png\" \"${a#-sOutputFile=}\";; esac; done")
{
    const QByteArray png = blankPagePng(page);
    QFile file(m_drawer.path() + QStringLiteral(".png"));
    // Flushing here lets a late write error show in m_ready instead of being lost when the file
    // closes.
    m_ready = !png.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(png) == png.size() && file.flush();
}

void StandInSheetTools::setGateOpen(bool open) const
{
    const QString gate = m_drawer.path() + QStringLiteral(".open");
    // Opening for writing creates the file, and the script tests only that it exists.
    if (open)
        QFile(gate).open(QIODevice::WriteOnly);
    else
        QFile::remove(gate);
}

StandInSheetTools::~StandInSheetTools()
{
    // Closing the gate first means a gated drawer made later in the same folder starts out
    // waiting.
    setGateOpen(false);
    QFile::remove(m_filler.path());
    QFile::remove(m_drawer.path());
}

} // namespace CorvaneTest
