#pragma once

// The reference tables the VA15-805 tests choose from, written into the test's program folder:
// headsets at the edges of the phones impedance classes and three low-impedance intercoms.
// Header only: its users link cvncore.

#include "headsetsmodel.h"
#include "lowimpedanceintercomsmodel.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#endif

namespace Va15805Fixtures {

// A headset: id, phones input (Vrms), phones impedance (ohms), MIC output (Vrms).
struct Headset
{
    int id;
    const char *model;
    const char *phonesLevel;
    int impedance;
    const char *micLevel;
};

// Id 22 is the model's default headset.
const Headset headsets[] = {
    {22, "150 Ohm Headset", "3.87", 150, "0.250"},
    {31, "H-150", "2.40", 150, "0.100"},
    {32, "H-151", "2.40", 151, "0.100"},
    {33, "H-225", "3.10", 225, "0.150"},
    {34, "H-226", "3.10", 226, "0.150"},
    {35, "H-300", "4.60", 300, "0.300"},
    {36, "H-301", "4.60", 301, "0.300"},
};

// Intercoms: columns 4 (phones output, Vrms), 6 (MIC input, mVrms), 7 (MIC input impedance).
// Id 1 is the model's default intercom.
const char *const intercomsCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"MIC Output\",\"MIC Output Notes\",\"Phones Input\","
    "\"Phones Input Notes\",\"Music Input\",\"Music Input Notes\",\"Aux Output\",\"Aux Output Notes\","
    "\"Stereo\",\"Description\"\n"
    "\"1\",\"\",\"Generic\",\"Low-Impedance Intercom\",\"0.1\",\"\",\"500\",\"600\",\"\",\"\",\"\",\"\",\"0\",\"\"\n"
    "\"2\",\"\",\"Acme\",\"IC-2\",\"0.2\",\"\",\"150\",\"150\",\"\",\"\",\"\",\"\",\"0\",\"\"\n"
    "\"3\",\"\",\"Acme\",\"IC-3\",\"0.05\",\"\",\"25\",\"8\",\"\",\"\",\"\",\"\",\"0\",\"\"\n";

// Writes both tables into the program folder and loads them: g_headSetsModel (owned by the
// caller, deleted with the owner) and the intercoms' instance. False when a file could not be
// written.
inline bool install(QObject *owner)
{
    const QString folder = VCore::programPath(QStringLiteral("corvanedat"));
    if (!QDir().mkpath(folder))
        return false;
    for (const char *name : {"headsetsbase.dat", "headsetsuser.dat"}) {
        QSettings file(folder + QLatin1Char('/') + QLatin1String(name), QSettings::IniFormat);
        file.remove(QStringLiteral("HeadSets"));
        file.beginGroup(QStringLiteral("HeadSets"));
        const bool base = QLatin1String(name) == QLatin1String("headsetsbase.dat");
        int count = 0;
        if (base) {
            for (const Headset &headset : headsets) {
                file.setValue(QString::number(count++),
                              QStringList{QString::number(headset.id), QStringLiteral("Fixture"),
                                          QString::fromLatin1(headset.model), QString::fromLatin1(headset.phonesLevel),
                                          QString::number(headset.impedance), QString(),
                                          QString::fromLatin1(headset.micLevel), QString()});
            }
        } else {
            file.setValue(QStringLiteral("autoincid"), int(HeadSetsModel::FirstUserId));
        }
        file.setValue(QStringLiteral("count"), count);
        file.endGroup();
        file.sync();
        if (file.status() != QSettings::NoError)
            return false;
    }
    QFile csv(folder + QStringLiteral("/lowimpedance-intercoms.csv"));
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate) || csv.write(intercomsCsv) < 0)
        return false;
    csv.close();
    g_headSetsModel = new HeadSetsModel(owner);
    g_headSetsModel->readData();
    LowImpedanceIntercomsModel::destroyInstance();
    return LowImpedanceIntercomsModel::instance()->rowCount() == 3 && g_headSetsModel->locate(36).isValid();
}

inline void uninstall()
{
    delete g_headSetsModel;
    g_headSetsModel = nullptr;
    LowImpedanceIntercomsModel::destroyInstance();
}

} // namespace Va15805Fixtures
