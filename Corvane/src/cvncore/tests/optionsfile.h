#pragma once

#include "cvnoptions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// Writes the options file of the current program folder.
inline void writeOptionsFile(const QByteArray &contents)
{
    const QString fileName = CvnOptions::optionsFileName();
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}
