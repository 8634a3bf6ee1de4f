/*
 * Gives tests raw bytes on both sides of a model, with no line-end translation, since neither call
 * opens the file in text mode.
 */
#pragma once

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QFile>
#include <QString>
#endif

// Whole-file reads and writes for the table tests.
inline bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An unopenable file gives the same empty array as an empty one.
inline QByteArray fileContents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
