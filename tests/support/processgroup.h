#pragma once

// What is left running of an outside tool, read from /proc (Linux): whether a process runs and
// which processes are in a process group. A zombie runs nothing: it counts as gone. Header only.

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#endif

namespace CorvaneTest {

namespace ProcessGroupDetail {

// The fields after the process's name: state, parent, group ... (the name may hold blanks).
inline QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const int nameEnd = line.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>() : line.mid(nameEnd + 2).trimmed().split(' ');
}

} // namespace ProcessGroupDetail

inline bool processRuns(qint64 pid)
{
    const QList<QByteArray> fields = ProcessGroupDetail::statFields(pid);
    return !fields.isEmpty() && fields.first() != "Z";
}

// The processes of the group that run.
inline QList<qint64> processesOfGroup(qint64 group)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QList<QByteArray> fields = ProcessGroupDetail::statFields(pid);
        if (fields.size() > 2 && fields.at(0) != "Z" && fields.at(2).toLongLong() == group)
            found << pid;
    }
    return found;
}

} // namespace CorvaneTest
