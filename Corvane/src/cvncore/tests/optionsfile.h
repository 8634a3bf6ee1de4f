/*
 * Replaces the options file at the path CvnOptions reports, creating its folder first, since
 * opening a file for writing does not create folders.
 */
#pragma once

#include "cvnoptions.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#endif

// Writes the options file of the current program folder.
inline void writeOptionsFile(const QByteArray &contents)
{
    const QString fileName = CvnOptions::optionsFileName();
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}
