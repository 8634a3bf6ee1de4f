#pragma once

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QFile>
#include <QString>
#endif

// All bytes of a file as it stands on disk; empty when it cannot be read.
inline QByteArray fileContents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
