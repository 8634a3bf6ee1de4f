/*
 * Loads and saves the radio table through two INI files, one for the base radios and one for the
 * user's own. openFiles() has to be called after instance(), which reads nothing by itself; it
 * loads both files, or rebuilds through newFile() when one is missing. Records pass through
 * RtsTableModel in both directions: readRecords() feeds it, and writeRecords() picks either the
 * base or the user radios out of it. The modified flag is lowered after a load or a successful
 * save of the user file, and askToSave() consults it.
 */
#include "rtsfile.h"

#include "inientries.h"
#include "logger.h"
#include "rtstablemodel.h"
#include "vcore.h"
#include "vfileutils.h"

#include <QMessageBox>
#include <QSettings>

RtsFile *RtsFile::s_instance = nullptr;

namespace {

const char *const GroupName = "Rts";
const char *const RtsCountKey = "count";
// Stored in the user file only: the id the next user radio will get, kept so that numbering goes
// on across program runs.
const char *const AutoIncIdKey = "autoincid";

// Field order matches Rt::Field, and the table below is filled by position, so a new member must
// go in at the same place in both.
struct BuiltInRadio
{
    // Ids have gaps (6 is followed by 10, 55 by 58), so a radio's place in the table is not its
    // id.
    int id;
    const char *manufacturer;
    const char *model;
    Rt::RtType type;
    // Levels are texts, as in records read from a file. That keeps the digits as written ("0.250")
    // and lets an empty text differ from "0.00".
    const char *rxLevel;
    const char *rxDescription;
    const char *txLevel;
    const char *txDescription;
    int includeInRxList;
};

// Shipped with the program; product data refers to these radios by id, so ids never change.
const BuiltInRadio BuiltInRadios[] = {
    {0, "Radio Not Installed", "", Rt::NotInstalled, "0.00", "", "0.00", "", 1},
    {1, "Default Transceiver", "", Rt::Transceiver, "7.75", "", "0.250", "", 0},
    {2, "Default Receiver", "", Rt::Receiver, "7.75", "", "", "", 1},
    {3, "Default PA", "", Rt::PA, "", "", "0.250", "", 0},
    {4, "Default CVR", "", Rt::Cvr, "7.75", "", "0.500", "", 0},
    {5, "Default 043 Transceiver", "", Rt::Transceiver, "2.50", "", "0.250", "", 0},
    {6, "Default 043 Receiver", "", Rt::Receiver, "2.50", "", "0.100", "", 1},
    {10, "ARC (Cessna)", "RT328T", Rt::Transceiver, "4.50", "40 mw (4.5Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {11, "Becker", "AR 6201", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.110", "110mVrms into 150 Ohms", 0},
    {12, "Becker", "AR 3209", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.120", "120mVrms into 150 Ohms", 0},
    {13, "Becker", "AR 4201", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.100", "100mVrms into 150 Ohms", 0},
    {14, "Bendix/King", "KY 96A", Rt::Transceiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "0.100", "100mVrms into 100 Ohms", 0},
    {15, "Bendix/King", "KY 97A", Rt::Transceiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "0.100", "100mVrms into 100 Ohms", 0},
    {16, "Bendix/King", "KX155/A", Rt::Transceiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "0.100", "100mVrms into 100 Ohms", 0},
    {17, "Bendix/King", "KX170B", Rt::Transceiver, "4.50", "40mW (4.50Vrms) into 500 Ohms", "0.120", "120mVrms into 150 Ohms", 0},
    {18, "Bendix/King", "KX175", Rt::Transceiver, "4.50", "40mW (4.50Vrms) into 500 Ohms", "0.120", "120mVrms into 150 Ohms", 0},
    {19, "Bendix/King", "KX196A/B", Rt::Transceiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "0.100", "100mVrms into 100 Ohms", 0},
    {20, "Bendix/King", "KX1967A", Rt::Transceiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "0.100", "100mVrms into 100 Ohms", 0},
    {21, "Bendix/King", "KLX135A", Rt::Transceiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "0.100", "100mVrms into 100 Ohms", 0},
    {22, "Garmin", "GNS420W", Rt::Transceiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "", "", 0},
    {23, "Garmin", "GNS430W", Rt::Transceiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "", "", 1},
    {24, "Garmin", "GNS530W", Rt::Transceiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "", "", 1},
    {25, "Garmin", "SL-40", Rt::Transceiver, "6.75", "91mW (6.75Vrms) into 500 Ohms", "0.940", "940mVrms into 150 Ohms", 0},
    {26, "ICOM", "IC-A210", Rt::Transceiver, "5.48", "60mW (5.48Vrms) into 500 Ohms", "0.100", "100mVrms into 600 Ohms", 0},
    {27, "NARCO", "COM11B", Rt::Transceiver, "4.50", "40mW (4.50Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {28, "NARCO", "COM111B", Rt::Transceiver, "4.50", "40mW (4.50Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {29, "NARCO", "COM120", Rt::Transceiver, "4.50", "40mW (4.50Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {30, "NARCO", "MK12A", Rt::Transceiver, "4.50", "40mW (4.50Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {31, "NAT", "NPX138", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.100", "100mVrms into 150 Ohms", 0},
    {32, "NAT", "NPX136D", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.100", "100mVrms into 150 Ohms", 0},
    {33, "NAT", "NTX403", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.100", "100mVrms into 150 Ohms", 0},
    {34, "Skytrac", "ISAT-200", Rt::Transceiver, "9.50", "150mW (9.50Vrms) into 600 Ohms", "0.100", "1.40Vrms into 1000 Ohms", 0},
    {35, "Technisonic", "TFM-30", Rt::Transceiver, "10.00", "500mW (17.3Vrms) into 600 Ohms", "0.050", "50mVrms into 200 Ohms", 0},
    {36, "Technisonic", "TFM-66", Rt::Transceiver, "10.00", "500mW (17.3Vrms) into 600 Ohms", "0.050", "50mVrms into 200 Ohms", 0},
    {37, "Technisonic", "TFM-138 & D", Rt::Transceiver, "10.00", "500mW (17.3Vrms) into 600 Ohms", "0.050", "50mVrms into 200 Ohms", 0},
    {38, "Technisonic", "TFM-403", Rt::Transceiver, "10.00", "500mW (17.3Vrms) into 600 Ohms", "0.050", "50mVrms into 200 Ohms", 0},
    {39, "Technisonic", "TFM-500", Rt::Transceiver, "10.00", "500mW (17.3Vrms) into 600 Ohms", "0.050", "50mVrms into 200 Ohms", 0},
    {40, "Technisonic", "TDFM-136", Rt::Transceiver, "10.00", "500mW (17.3Vrms) into 600 Ohms", "0.050", "50mVrms into 200 Ohms", 0},
    {41, "Technisonic", "TDFM-7300", Rt::Transceiver, "10.00", "600mW (19Vrms) into 600 Ohms", "0.050", "50mVrms into 200 Ohms", 0},
    {42, "Technisonic", "TDFM-7000", Rt::Transceiver, "10.00", "600mW (19Vrms) into 600 Ohms", "0.050", "50mVrms into 200 Ohms", 0},
    {43, "TKM Inc.", "MX11", Rt::Transceiver, "4.50", "40mW (4.5Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {44, "TKM Inc.", "MX12", Rt::Transceiver, "4.50", "40mW (4.5Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {45, "TKM Inc.", "MX170(C)", Rt::Transceiver, "4.50", "40mW (4.5Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {46, "TKM Inc.", "MX300", Rt::Transceiver, "4.50", "40mW (4.5Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {47, "TKM Inc.", "MX385", Rt::Transceiver, "4.50", "40mW (4.5Vrms) into 500 Ohms", "0.120", "120mVrms into 500 Ohms", 0},
    {48, "Wulfsberg", "C-2000", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.250", "250mVrms into 150 Ohms", 0},
    {49, "Wulfsberg", "C-5000", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.250", "250mVrms into 150 Ohms", 0},
    {50, "Wulfsberg", "P-2000", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.250", "250mVrms into 150 Ohms", 0},
    {51, "Wulfsberg", "RT-30", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.250", "250mVrms into 200 Ohms", 0},
    {52, "Wulfsberg", "RT-138F", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.250", "250mVrms into 200 Ohms", 0},
    {53, "Wulfsberg", "RT-2000", Rt::Transceiver, "7.75", "100mW (7.75Vrms) into 600 Ohms", "0.250", "250mVrms into 150 Ohms", 0},
    {54, "Bendix/King", "KX155A", Rt::Receiver, "7.07", "100mW (7.07Vrms) into 500 Ohms", "0.000", "", 1},
    {55, "Bendix/King", "KX170", Rt::Receiver, "0.50", "0.5Vrms into 500 Ohms", "0.000", "", 1},
    {58, "TKM Inc.", "MX12", Rt::Receiver, "4.50", "40mW (4.50Vrms) into 500 Ohms", "", "", 1},
    {59, "TKM Inc.", "MX170(C)", Rt::Receiver, "4.50", "40mW (4.50Vrms) into 500 Ohms", "", "", 1},
    {60, "TKM Inc.", "MX300", Rt::Receiver, "5.00", "50mW (5.00Vrms) into 500 Ohms", "", "", 1},
    {61, "TKM Inc.", "MK12A", Rt::Receiver, "4.50", "40mW (4.50Vrms) into 500 Ohms", "", "", 1},
    {62, "NAT", "AA20-030", Rt::PA, "0.00", "", "0.200", "200mVrms into 150 Ohms", 0},
    {63, "NAT", "AA20-430", Rt::PA, "0.00", "", "0.200", "200mVrms into 150 Ohms", 0},
    {64, "NAT", "AA20-050", Rt::PA, "0.00", "", "0.200", "200mVrms into 150 Ohms", 0},
    {65, "NAT", "AA22-110", Rt::PA, "0.00", "", "0.200", "200mVrms into 150 Ohms", 0},
    {66, "NAT", "AA22-160", Rt::PA, "0.00", "", "0.200", "200mVrms into 150 Ohms", 0},
    {67, "NAT", "AA21-400", Rt::PA, "0.00", "", "0.200", "250mVrms into 150 Ohms", 0},
    {68, "NAT", "PA250", Rt::PA, "0.00", "", "0.005", "5mVrms into 150 Ohms", 0},
    {69, "NAT", "PA700", Rt::PA, "0.00", "", "0.005", "5mVrms into 150 Ohms", 0},
    {70, "PowerSonix", "PSAIR22", Rt::PA, "0.00", "", "1.000", "1Vrms into 150 Ohms", 0},
    {71, "PowerSonix", "PSAIR42", Rt::PA, "0.00", "", "1.000", "1Vrms into 150 Ohms", 0},
    {72, "PowerSonix", "PSAIRq2", Rt::PA, "0.00", "", "1.000", "1Vrms into 150 Ohms", 0},
    {73, "PowerSonix", "PSAMP600", Rt::PA, "0.00", "", "1.000", "1Vrms into 150 Ohms", 0},
    {74, "PowerSonix", "PSAMP1200", Rt::PA, "0.00", "", "1.000", "1Vrms into 150 Ohms", 0},
    {75, "Technisonic", "A790", Rt::PA, "0.00", "", "0.145", "", 0},
    {76, "Honeywell", "AR COMBI", Rt::Cvr, "0.00", "", "0.500", "500mV into 5 KOhms", 0},
    {77, "Universal Avionics", "CVFDR", Rt::Cvr, "0.00", "", "0.500", "500mV into 5 KOhms", 0},
    {78, "L3", "FA2100", Rt::Cvr, "0.00", "", "0.500", "500mV into 5 KOhms", 0},
};

} // namespace

// Only works out the two paths; no file is touched before openFiles() or a save.
RtsFile::RtsFile(QObject *parent)
    : QObject(parent)
    , m_baseFileName(VCore::programPath(QStringLiteral("corvanedat/radiosbase.dat")))
    , m_userFileName(VCore::programPath(QStringLiteral("corvanedat/radiosuser.dat")))
{
}

// The table model goes down with this object, so pointers to it must not be used afterwards.
RtsFile::~RtsFile()
{
    RtsTableModel::destroyInstance();
}

RtsFile *RtsFile::instance()
{
    if (!s_instance)
        s_instance = new RtsFile;
    return s_instance;
}

// Does not ask about unsaved changes; askToSave() has to come first. Clearing the pointer lets a
// later instance() start afresh.
void RtsFile::destroyInstance()
{
    LOG_TRACE() << "RtsFile::destroyInstance()";
    delete s_instance;
    s_instance = nullptr;
}

QString RtsFile::baseFileName() const
{
    return m_baseFileName;
}

QString RtsFile::userFileName() const
{
    return m_userFileName;
}

bool RtsFile::isModified() const
{
    return m_modified;
}

// Signals real changes only, so setting the same state twice emits nothing the second time.
void RtsFile::setModified(const bool &modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

void RtsFile::openFiles()
{
    // One missing file is enough to rebuild. newFile() then writes the base file again but leaves
    // an existing user file alone.
    if (!VFileUtils::fileExists(m_baseFileName) || !VFileUtils::fileExists(m_userFileName)) {
        newFile();
        return;
    }
    loadFiles(true);
}

// Rebuilding is tried once: when the files cannot be written the table keeps the built-in
// radios (and the user's, when their file exists) in memory instead of trying again.
void RtsFile::newFile()
{
    RtsTableModel *table = RtsTableModel::instance();
    // Emptied first, so that the base file is written from the built-in radios alone.
    table->clear();
    appendBuiltInRadios();
    bool written = saveBaseFile();
    if (!VFileUtils::fileExists(m_userFileName)) {
        // With the table empty, the new user file gets a count of 0 and no records.
        table->clear();
        // The save stands on the left of &&, so the user file is attempted even when the base file
        // could not be written.
        written = saveUserFile() && written;
    }
    if (written) {
        // Reads back what was just written, which also brings in the radios of a user file that
        // was already there.
        loadFiles(true);
        return;
    }
    LOG_ERROR() << "Unable to write the radio files" << m_baseFileName << m_userFileName
                << "; the built-in radios are used.";
    // Calling openFiles() here instead could lead straight back into newFile(), without end.
    loadFiles(false);
}

// Adds to whatever the table holds; both callers clear it first, or the radios would be put in on
// top of the old rows.
void RtsFile::appendBuiltInRadios()
{
    for (const BuiltInRadio &radio : BuiltInRadios) {
        appendNew(radio.id, QString::fromUtf8(radio.manufacturer), QString::fromUtf8(radio.model),
                  radio.type, QString::fromUtf8(radio.rxLevel), QString::fromUtf8(radio.rxDescription),
                  QString::fromUtf8(radio.txLevel), QString::fromUtf8(radio.txDescription),
                  radio.includeInRxList);
    }
}

// Replaces the whole table, base radios first and then the user's. With baseFromFile false the
// base file is not read and the compiled-in list takes its place; the user file is read either
// way.
void RtsFile::loadFiles(bool baseFromFile)
{
    RtsTableModel *table = RtsTableModel::instance();
    table->clear();

    if (baseFromFile) {
        const QList<QStringList> baseRecords = readRecords(m_baseFileName, "Base Count=%1");
        if (!baseRecords.isEmpty())
            table->insertFromStringsList(baseRecords);
    } else {
        appendBuiltInRadios();
    }

    const QList<QStringList> userRecords = readRecords(m_userFileName, "User Count=%1");
    if (!userRecords.isEmpty())
        table->insertFromStringsList(userRecords);

    QSettings user(m_userFileName, QSettings::IniFormat);
    user.beginGroup(QLatin1String(GroupName));
    // When the file or the key is missing, numbering starts at FirstUserRtId.
    table->setNextUserRtId(user.value(QLatin1String(AutoIncIdKey), RtsTableModel::FirstUserRtId).toInt());
    user.endGroup();

    // Comes last, so that a flag raised while the table was being filled is not taken for an edit
    // by the user.
    setModified(false);
}

QList<QStringList> RtsFile::readRecords(const QString &fileName, const char *countLogText) const
{
    QList<QStringList> records;
    // A missing file gives an empty list, just like a file without records; the caller then skips
    // the insert.
    if (!VFileUtils::fileExists(fileName))
        return records;
    QSettings settings(fileName, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(GroupName));
    // Logs the count as stored in the file, which may differ from the number of records read
    // below.
    LOG_TRACE() << QString::fromLatin1(countLogText).arg(settings.value(QLatin1String(RtsCountKey), 0).toInt());
    // No file holds more radios than the table takes.
    const int count = IniEntries::readableCount(settings, RtsTableModel::MaxRows);
    // Records have the keys "0", "1" and so on, in the numbering writeRecords() gives them.
    for (int i = 0; i < count; ++i)
        records << settings.value(QString::number(i)).toStringList();
    settings.endGroup();
    return records;
}

// Turns the values into the all-text form that records from a file have, so built-in and loaded
// radios enter the table alike. The order of the list must follow Rt::Field; type Receiver, for
// example, goes in as "2" at position 3.
void RtsFile::appendNew(const int &id, const QString &manufacturer, const QString &model,
                        const Rt::RtType &type, const QString &rxLevel, const QString &rxDescription,
                        const QString &txLevel, const QString &txDescription,
                        const int &includeInRxList)
{
    RtsTableModel::instance()->insertFromStrings(
        {QString::number(id), manufacturer, model, QString::number(int(type)), rxLevel,
         rxDescription, txLevel, txDescription, QString::number(includeInRxList)});
}

// Rewrites the whole group from the table's working records; other groups stay.
bool RtsFile::writeRecords(const QString &fileName, bool userRadios)
{
    const RtsTableModel *table = RtsTableModel::instance();
    QSettings settings(fileName, QSettings::IniFormat);
    // Old records must go first: if the table shrank from 5 radios to 3, the keys "3" and "4"
    // would otherwise stay behind in the file.
    settings.remove(QLatin1String(GroupName));
    settings.beginGroup(QLatin1String(GroupName));
    if (userRadios) {
        settings.setValue(QLatin1String(RtsCountKey), table->userRtsCount());
        settings.setValue(QLatin1String(AutoIncIdKey), table->nextUserRtId());
    } else {
        settings.setValue(QLatin1String(RtsCountKey), table->baseRtsCount());
    }
    // Counted apart from the row, because skipped rows must leave no gap in the keys. With the
    // rows base, user, user the user file gets the keys "0" and "1" for rows 1 and 2.
    int key = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Skips the radios of the other kind: base radios when the user file is written (true ==
        // true), user radios when the base file is written (false == false).
        if (table->isBaseRt(table->index(row, Rt::IdField)) == userRadios)
            continue;
        // The key moves on only when there is a record to write.
        if (const VAbstractDataObject *record = table->dataObjectAtRow(row))
            settings.setValue(QString::number(key++), record->toStringList());
    }
    settings.endGroup();
    // QSettings may hold writes back. Forcing them out here makes status() report a file that
    // cannot be written, rather than the failure coming up after this method has returned true.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        LOG_ERROR() << "Unable to write the radio file" << fileName;
        return false;
    }
    return true;
}

// Leaves the modified flag alone, since the user's radios are not saved by this.
bool RtsFile::saveBaseFile()
{
    return writeRecords(m_baseFileName, false);
}

bool RtsFile::saveUserFile()
{
    // After a failed write the flag stays up, so askToSave() will ask again.
    if (!writeRecords(m_userFileName, true))
        return false;
    setModified(false);
    return true;
}

// The base file goes first, and when it fails the user file is not attempted. The changes then
// still count as unsaved.
bool RtsFile::saveFiles()
{
    if (!saveBaseFile())
        return false;
    return saveUserFile();
}

// Tells the caller whether it may go on, for instance with closing: true when nothing was changed,
// the save worked or the user discards the changes.
bool RtsFile::askToSave()
{
    if (!m_modified)
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        nullptr, tr("File Changed"),
        tr("The Radios file has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::Save:
        // A failed save returns false just as Cancel does, so the caller stops while the changes
        // are still in the table.
        return saveFiles();
    case QMessageBox::Discard:
        // Neither the table nor the modified flag is reset: the changes stay in memory, and
        // another call would ask again.
        return true;
    // Cancel ends up here, and so does closing the box with Escape, which Qt treats as Cancel.
    default:
        return false;
    }
}
