#pragma once

#ifndef Q_MOC_RUN
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QtTest>
#endif

// Writes one group of a headsets or radios list file as the program stores it: the count, the
// next user id (left out when autoincid is negative) and one numbered key a record. What the
// group held before goes.
inline void writeListGroup(const QString &fileName, const QString &group, int autoincid,
                           const QList<QStringList> &records)
{
    QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
    QSettings file(fileName, QSettings::IniFormat);
    file.remove(group);
    file.beginGroup(group);
    file.setValue(QStringLiteral("count"), records.size());
    if (autoincid >= 0)
        file.setValue(QStringLiteral("autoincid"), autoincid);
    for (int i = 0; i < records.size(); ++i)
        file.setValue(QString::number(i), records.at(i));
    file.endGroup();
    file.sync();
    QCOMPARE(file.status(), QSettings::NoError);
}

// Gives a written group the count of a damaged file, whatever records it holds.
inline void setListCount(const QString &fileName, const QString &group, qint64 count)
{
    QSettings file(fileName, QSettings::IniFormat);
    file.setValue(group + QStringLiteral("/count"), count);
    file.sync();
    QCOMPARE(file.status(), QSettings::NoError);
}
