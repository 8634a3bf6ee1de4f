#pragma once

// The equipment tables the wireless adapter tests work with, written into the test's program
// folder: headsets of every rated impedance class boundary, and aircraft audio systems with
// distinct levels. Header only: its users link cvncore and the test support.

#include "audiosystemsmodel.h"
#include "headsetsmodel.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#endif

namespace WirelessAdapterFixtures {

// Headset ids of the fixture, by rated phones impedance.
enum HeadsetIds {
    DefaultHeadset = 1, // 600 ohms
    Headset150 = 10,
    Headset151 = 11,
    Headset225 = 12,
    Headset226 = 13,
    Headset300 = 14,
    Headset301 = 15,
    Headset600 = 16,
    Headset1000 = 17
};

// Id, manufacturer, model, phones level, phones impedance, its note, mic level, its note.
inline QList<QStringList> headsetRecords()
{
    return {
        {"1", "Acme", "Default", "5.50", "600", "", "0.250", ""},
        {"10", "Acme", "H150", "3.87", "150", "", "0.400", ""},
        {"11", "Acme", "H151", "3.00", "151", "", "0.150", ""},
        {"12", "Acme", "H225", "4.75", "225", "", "0.600", ""},
        {"13", "Acme", "H226", "3.00", "226", "", "0.200", ""},
        {"14", "Acme", "H300", "5.47", "300", "", "0.400", ""},
        {"15", "Acme", "H301", "6.00", "301", "", "0.800", ""},
        {"16", "Acme", "H600", "7.75", "600", "", "0.100", ""},
        {"17", "Acme", "H1000", "5.00", "1000", "", "0.300", ""},
    };
}

// Audio systems with distinct MIC output (column 4) and phones input (column 6).
const char *const audioSystemsCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"MIC Output\",\"n\",\"Phones Input\",\"n\",\"Music Input\",\"n\","
    "\"Aux Output\",\"n\",\"Stereo\",\"Description\"\n"
    "\"1\",\"\",\"Generic\",\"Audio Panel\",\"0.25\",\"\",\"2.5\",\"\",\"\",\"\",\"\",\"\",\"1\",\"\"\n"
    "\"2\",\"\",\"Acme\",\"Intercom\",\"0.40\",\"\",\"5.00\",\"\",\"\",\"\",\"\",\"\",\"0\",\"\"\n"
    "\"3\",\"\",\"Acme\",\"Panel\",\"0.10\",\"\",\"1.50\",\"\",\"\",\"\",\"\",\"\",\"0\",\"\"\n";

inline bool writeListFile(const QString &relative, const QList<QStringList> &records)
{
    const QString path = VCore::programPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("HeadSets"));
    file.setValue(QStringLiteral("count"), records.size());
    file.setValue(QStringLiteral("autoincid"), int(HeadSetsModel::FirstUserId));
    for (int i = 0; i < records.size(); ++i)
        file.setValue(QString::number(i), records.at(i));
    file.endGroup();
    file.sync();
    return file.status() == QSettings::NoError;
}

// Writes both tables and loads them as the program does at start (the headsets into
// g_headSetsModel, parented to owner); false when a file could not be written.
inline bool install(QObject *owner)
{
    if (!writeListFile(QStringLiteral("corvanedat/headsetsbase.dat"), headsetRecords())
        || !writeListFile(QStringLiteral("corvanedat/headsetsuser.dat"), {}))
        return false;
    QFile csv(VCore::programPath(QStringLiteral("corvanedat/audiosystems.csv")));
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate) || csv.write(audioSystemsCsv) < 0)
        return false;
    csv.close();
    AudioSystemsModel::destroyInstance();
    g_headSetsModel = new HeadSetsModel(owner);
    g_headSetsModel->readData();
    return true;
}

inline void uninstall()
{
    delete g_headSetsModel;
    g_headSetsModel = nullptr;
    AudioSystemsModel::destroyInstance();
}

} // namespace WirelessAdapterFixtures
