/*
 * Checks how RtsFile loads and saves the radio list and how RtsTableModel presents it. Built-in
 * records live in radiosbase.dat and the user's own in radiosuser.dat; the table shows them as one
 * list with the built-in rows first. Tests that need user records write them to the user file,
 * call openFiles() to load them, and compare the table, or read the files through a separate
 * QSettings. The Rts group holds a count and records under keys from 0, and in the user file also
 * autoincid, the id the next user radio gets. Each test starts without a data folder and ends by
 * destroying the RtsFile singleton, which takes the table with it.
 */
#ifndef Q_MOC_RUN
#include "listfiles.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "rt.h"
#include "rtsfile.h"
#include "rtstablemodel.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#endif

class tst_RtsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStart_writesBuiltInBaseAndEmptyUserFile();
    void builtInRecord_isStoredExactly_data();
    void builtInRecord_isStoredExactly();
    void missingBaseFile_isRebuiltAndUserFileKept();
    void userFile_rowsFollowBaseAndGiveNextId();
    void missingAutoincid_givesFirstUserId();
    void damagedCount_readsOnlyHeldRecords_data();
    void damagedCount_readsOnlyHeldRecords();
    void save_renumbersUserRecordsAndKeepsCounter();
    void save_writesNonNumericIdAndTypeAsZero();
    void save_keepsOtherGroupsAndCommaTexts();
    void askToSave_data();
    void askToSave();
    void unwritableFolder_keepsBuiltInListAndReportsFailure();
    void destroyInstance_destroysTable();

private:
    QString basePath() const { return VCore::programPath(QStringLiteral("corvanedat/radiosbase.dat")); }
    QString userPath() const { return VCore::programPath(QStringLiteral("corvanedat/radiosuser.dat")); }
    void writeUserFile(int autoincid, const QList<QStringList> &records);
};

void tst_RtsFile::init()
{
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    // removeRecursively() deals with a folder, but
    // unwritableFolder_keepsBuiltInListAndReportsFailure() leaves a plain file of that name. If it
    // stayed, later tests could not create the folder.
    QFile::remove(VCore::programPath(QStringLiteral("corvanedat")));
}

void tst_RtsFile::cleanup()
{
    RtsFile::destroyInstance();
}

void tst_RtsFile::writeUserFile(int autoincid, const QList<QStringList> &records)
{
    writeListGroup(userPath(), QStringLiteral("Rts"), autoincid, records);
}

void tst_RtsFile::firstStart_writesBuiltInBaseAndEmptyUserFile()
{
    RtsFile::instance()->openFiles();

    QSettings base(basePath(), QSettings::IniFormat);
    QCOMPARE(base.value(QStringLiteral("Rts/count")).toInt(), 74);
    // Keys start at 0, so 74 records occupy keys 0 to 73 and key 74 must be absent.
    QVERIFY(base.contains(QStringLiteral("Rts/73")));
    QVERIFY(!base.contains(QStringLiteral("Rts/74")));
    // Only the user file carries the id counter, as new ids are given to user radios alone.
    QVERIFY(!base.contains(QStringLiteral("Rts/autoincid")));

    QSettings user(userPath(), QSettings::IniFormat);
    QCOMPARE(user.value(QStringLiteral("Rts/count")).toInt(), 0);
    QCOMPARE(user.value(QStringLiteral("Rts/autoincid")).toInt(), 200);

    RtsTableModel *table = RtsTableModel::instance();
    QCOMPARE(table->rowCount(), 74);
    QCOMPARE(table->baseRtsCount(), 74);
    QCOMPARE(table->rtName(table->index(0, 0)), QStringLiteral("Radio Not Installed"));
    QCOMPARE(table->nextUserRtId(), 200);
    // Writing the built-in files at the first start does not count as a change by the user.
    QVERIFY(!RtsFile::instance()->isModified());

    // Ids 7-9 and 56-57 are not shipped.
    QList<int> ids;
    for (int row = 0; row < table->rowCount(); ++row)
        ids << table->rtId(table->index(row, 0));
    // 0 to 78 are 79 numbers; without the five absent ids that leaves 74, which matches the row
    // count.
    QCOMPARE(ids.first(), 0);
    QCOMPARE(ids.last(), 78);
    for (const int absent : {7, 8, 9, 56, 57})
        QVERIFY2(!ids.contains(absent), qPrintable(QString::number(absent)));
}

void tst_RtsFile::builtInRecord_isStoredExactly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("record");

    // The nine fields are id, manufacturer, model, type, receive level and its description,
    // transmit level and its description, and the flag for the receivers list. The key is the
    // position in the file, not the id.
    QTest::newRow("not installed") << "0"
        << QStringList{"0", "Radio Not Installed", "", "0", "0.00", "", "0.00", "", "1"};
    QTest::newRow("default PA") << "3"
        << QStringList{"3", "Default PA", "", "3", "", "", "0.250", "", "0"};
    // Ids 7 to 9 are absent, so from here the id is three above the key: key 7 holds id 10.
    QTest::newRow("ARC lower-case mw") << "7"
        << QStringList{"10", "ARC (Cessna)", "RT328T", "1", "4.50", "40 mw (4.5Vrms) into 500 Ohms",
                       "0.120", "120mVrms into 500 Ohms", "0"};
    QTest::newRow("GNS530W in receiver lists") << "21"
        << QStringList{"24", "Garmin", "GNS530W", "1", "7.07", "100mW (7.07Vrms) into 500 Ohms", "", "", "1"};
    QTest::newRow("Skytrac") << "31"
        << QStringList{"34", "Skytrac", "ISAT-200", "1", "9.50", "150mW (9.50Vrms) into 600 Ohms",
                       "0.100", "1.40Vrms into 1000 Ohms", "0"};
    QTest::newRow("TFM-138 & D") << "34"
        << QStringList{"37", "Technisonic", "TFM-138 & D", "1", "10.00", "500mW (17.3Vrms) into 600 Ohms",
                       "0.050", "50mVrms into 200 Ohms", "0"};
    // Levels are stored as text, so "0.000" here, "0.00" and an empty level are three different
    // values and must not be normalized.
    QTest::newRow("KX170 receiver") << "52"
        << QStringList{"55", "Bendix/King", "KX170", "2", "0.50", "0.5Vrms into 500 Ohms", "0.000", "", "1"};
    // The absent ids 56 and 57 widen the distance to five: key 56 holds id 61.
    QTest::newRow("TKM MK12A after the gap") << "56"
        << QStringList{"61", "TKM Inc.", "MK12A", "2", "4.50", "40mW (4.50Vrms) into 500 Ohms", "", "", "1"};
    QTest::newRow("PSAIRq2") << "67"
        << QStringList{"72", "PowerSonix", "PSAIRq2", "3", "0.00", "", "1.000", "1Vrms into 150 Ohms", "0"};
    QTest::newRow("last") << "73"
        << QStringList{"78", "L3", "FA2100", "4", "0.00", "", "0.500", "500mV into 5 KOhms", "0"};
}

void tst_RtsFile::builtInRecord_isStoredExactly()
{
    QFETCH(QString, key);
    QFETCH(QStringList, record);

    RtsFile::instance()->openFiles();
    QSettings base(basePath(), QSettings::IniFormat);
    // Comparing the whole list also catches a lost empty field, which would shift the fields after
    // it.
    QCOMPARE(base.value(QStringLiteral("Rts/") + key).toStringList(), record);
}

void tst_RtsFile::missingBaseFile_isRebuiltAndUserFileKept()
{
    const QStringList mine{"203", "Acme", "R1", "1", "5.00", "", "0.200", "", "0"};
    // Written before the first openFiles(), so the user file exists while the base file does not.
    writeUserFile(204, {mine});
    QFile userFile(userPath());
    QVERIFY(userFile.open(QIODevice::ReadOnly));
    // The raw bytes are kept, since the user file must not be rewritten at all, not even with
    // equal content.
    const QByteArray userBefore = userFile.readAll();
    userFile.close();

    RtsFile::instance()->openFiles();

    QVERIFY(QFile::exists(basePath()));
    QVERIFY(userFile.open(QIODevice::ReadOnly));
    QCOMPARE(userFile.readAll(), userBefore);
    RtsTableModel *table = RtsTableModel::instance();
    QCOMPARE(table->rowCount(), 75);
    // Row 74 is the first one after the built-in rows 0 to 73.
    QCOMPARE(table->dataObjectAtRow(74)->toStringList(), mine);
    QCOMPARE(table->nextUserRtId(), 204);
}

void tst_RtsFile::userFile_rowsFollowBaseAndGiveNextId()
{
    RtsFile::instance()->openFiles();
    writeUserFile(215, {{"200", "A", "1", "1", "5.00", "", "0.200", "", "0"},
                        {"207", "B", "2", "2", "5.00", "", "", "", "1"},
                        {"214", "C", "3", "4", "", "", "0.500", "", "0"}});

    // The second call on the same instance has to replace the rows, not add to them: 74 built-in
    // and 3 user radios give 77.
    RtsFile::instance()->openFiles();
    RtsTableModel *table = RtsTableModel::instance();
    QCOMPARE(table->rowCount(), 77);
    QCOMPARE(table->userRtsCount(), 3);
    // User rows keep their order and ids from the file, so rows 74 and 76 hold ids 200 and 214
    // despite the gaps.
    QCOMPARE(table->rtId(table->index(74, 0)), 200);
    QCOMPARE(table->rtId(table->index(76, 0)), 214);

    QVERIFY(table->insertRows(table->rowCount(), 1));
    // The new radio takes the stored counter of 215 as its id and is appended after row 76.
    QCOMPARE(table->rtId(table->index(77, 0)), 215);
}

void tst_RtsFile::missingAutoincid_givesFirstUserId()
{
    RtsFile::instance()->openFiles();
    writeUserFile(-1, {});
    RtsFile::instance()->openFiles();
    // With no usable counter in the file, numbering starts at 200, the first id for user radios.
    QCOMPARE(RtsTableModel::instance()->nextUserRtId(), 200);
}

void tst_RtsFile::damagedCount_readsOnlyHeldRecords_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("userRows");

    // The first two rows claim far more records than the three that exist, and only those three
    // may appear.
    QTest::newRow("huge count") << 3 << qint64(2000000000) << 3;
    QTest::newRow("count of a lost sign") << 3 << qint64(194967295) << 3;
    // All 300 records exist here. Loading stops at MaxRows user rows, and the 74 built-in rows
    // come on top of that.
    QTest::newRow("more than the table takes") << 300 << qint64(300) << RtsTableModel::MaxRows;
}

// A damaged count neither hangs the start nor fills memory, at this start or any later one.
void tst_RtsFile::damagedCount_readsOnlyHeldRecords()
{
    QFETCH(int, records);
    QFETCH(qint64, count);
    QFETCH(int, userRows);

    RtsFile::instance()->openFiles();
    // Each maker's name carries its index, so the name in the last row shows which record was read
    // last: with 3 records, row 76 is Maker 2.
    QList<QStringList> radios;
    for (int i = 0; i < records; ++i)
        radios << QStringList{QString::number(200 + i), QStringLiteral("Maker %1").arg(i), "R", "1",
                              "5.00", "", "0.200", "", "0"};
    writeUserFile(200 + records, radios);
    // The count is set after the records and apart from them, so it can claim 2000000000 while
    // only three are held.
    setListCount(userPath(), QStringLiteral("Rts"), count);

    // Created after the first load, so only messages from reading the damaged file are counted.
    CorvaneTest::LogCapture log;
    RtsFile::instance()->openFiles();
    RtsTableModel *table = RtsTableModel::instance();
    QCOMPARE(table->baseRtsCount(), 74);
    QCOMPARE(table->userRtsCount(), userRows);
    QCOMPARE(table->rtName(table->index(74 + userRows - 1, 0)), QStringLiteral("Maker %1").arg(userRows - 1));
    // The counter comes from the file even when records were dropped: 300 records give 500, so no
    // id of a dropped radio is issued again.
    QCOMPARE(table->nextUserRtId(), 200 + records);
    // One warning for the whole load, not one for each missing or dropped record.
    QCOMPARE(log.count(Logger::Warning), 1);
}

void tst_RtsFile::save_renumbersUserRecordsAndKeepsCounter()
{
    RtsFile::instance()->openFiles();
    writeUserFile(230, {{"200", "A", "1", "1", "5.00", "", "0.200", "", "0"},
                        {"210", "B", "2", "1", "5.00", "", "0.200", "", "0"},
                        {"220", "C", "3", "1", "5.00", "", "0.200", "", "0"}});
    RtsFile::instance()->openFiles();
    RtsTableModel *table = RtsTableModel::instance();
    // Row 75 is the second user radio, id 210, because the user rows start at 74.
    QVERIFY(table->removeRows(75, 1));

    QVERIFY(RtsFile::instance()->saveFiles());

    QSettings user(userPath(), QSettings::IniFormat);
    user.beginGroup(QStringLiteral("Rts"));
    QCOMPARE(user.value(QStringLiteral("count")).toInt(), 2);
    // Removing a radio does not lower the counter, so its id is not given to another one.
    QCOMPARE(user.value(QStringLiteral("autoincid")).toInt(), 230);
    // Saving closes the gap in the keys but leaves the ids alone: keys 0 and 1 now hold ids 200
    // and 220.
    QCOMPARE(user.value(QStringLiteral("0")).toStringList().value(0), QStringLiteral("200"));
    QCOMPARE(user.value(QStringLiteral("1")).toStringList().value(0), QStringLiteral("220"));
    // The file held three records before, so the old key 2 has to be removed and not just left out
    // of the count.
    QVERIFY(!user.contains(QStringLiteral("2")));
    QSettings base(basePath(), QSettings::IniFormat);
    QCOMPARE(base.value(QStringLiteral("Rts/count")).toInt(), 74);
}

void tst_RtsFile::save_writesNonNumericIdAndTypeAsZero()
{
    Rt radio;
    // The texts for id, type and flag are not numbers and are written back as 0, while the levels
    // and descriptions pass through unchanged.
    radio.fromStringList({"abc", "Maker", "M", "x", "1.00", "d", "0.100", "e", "yes"});
    QCOMPARE(radio.toStringList(),
             (QStringList{"0", "Maker", "M", "0", "1.00", "d", "0.100", "e", "0"}));
    QCOMPARE(radio.objectName(), QStringLiteral("Rt"));

    Rt fresh;
    // A radio that was never filled still gives all nine fields, with 0 for id, type and flag.
    // Type 0 is the one shown as Not Installed.
    QCOMPARE(fresh.toStringList(), (QStringList{"0", "", "", "0", "", "", "", "", "0"}));
    QCOMPARE(fresh.typeText(), QStringLiteral("Not Installed"));
}

void tst_RtsFile::save_keepsOtherGroupsAndCommaTexts()
{
    RtsFile::instance()->openFiles();
    {
        // The inner block ends the life of this QSettings, whose destructor writes the key to disk
        // before saveFiles() works on the same file.
        QSettings user(userPath(), QSettings::IniFormat);
        user.setValue(QStringLiteral("Other/key"), QStringLiteral("kept"));
    }
    RtsTableModel *table = RtsTableModel::instance();
    QVERIFY(table->insertRows(table->rowCount(), 1));
    // An INI string list separates its entries with commas, so a name with a comma and quotes
    // would split into several fields if it were not escaped.
    const QString name = QStringLiteral("Acme, \"Radios\" Inc.");
    QVERIFY(table->setData(table->index(74, 1), name));
    QVERIFY(RtsFile::instance()->saveFiles());

    RtsFile::instance()->openFiles();
    QCOMPARE(table->rtName(table->index(74, 1)), name);
    QSettings user(userPath(), QSettings::IniFormat);
    QCOMPARE(user.value(QStringLiteral("Other/key")).toString(), QStringLiteral("kept"));
}

void tst_RtsFile::askToSave_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("written");

    // The button is irrelevant in this row, as no box may appear. The result is false only for
    // Cancel, while Discard returns true without writing.
    QTest::newRow("unmodified asks nothing") << false << int(QMessageBox::Save) << true << false;
    QTest::newRow("save") << true << int(QMessageBox::Save) << true << true;
    QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << false;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false;
}

void tst_RtsFile::askToSave()
{
    QFETCH(bool, modified);
    QFETCH(int, button);
    QFETCH(bool, result);
    QFETCH(bool, written);

    RtsFile *file = RtsFile::instance();
    file->openFiles();
    RtsTableModel *table = RtsTableModel::instance();
    QVERIFY(table->insertRows(table->rowCount(), 1));
    QSignalSpy modifiedSpy(file, &RtsFile::modifiedChanged);
    file->setModified(modified);
    // The signal reports real changes only: one for false to true, none for false to false. The
    // counts also fit a flag that insertRows() has left unset.
    QCOMPARE(modifiedSpy.count(), modified ? 1 : 0);

    // Has to exist before askToSave(), which does not return until its box is answered.
    CorvaneTest::ModalAnswerer answer{QMessageBox::StandardButton(button)};
    QCOMPARE(file->askToSave(), result);
    QCOMPARE(answer.answered(), modified);
    if (modified) {
        QCOMPARE(answer.title(), QStringLiteral("File Changed"));
        QCOMPARE(answer.text(),
                 QStringLiteral("The Radios file has been modified.\nDo you want to save your changes?"));
        QCOMPARE(answer.icon(), QMessageBox::Warning);
    }
    QSettings user(userPath(), QSettings::IniFormat);
    // The inserted radio is in the table in all four cases, but it reaches the file only after
    // Save.
    QCOMPARE(user.value(QStringLiteral("Rts/count")).toInt(), written ? 1 : 0);
}

void tst_RtsFile::unwritableFolder_keepsBuiltInListAndReportsFailure()
{
    // A file where the data folder belongs: nothing can be written below it.
    QFile blocker(VCore::programPath(QStringLiteral("corvanedat")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    CorvaneTest::LogCapture log;
    RtsFile::instance()->openFiles();

    RtsTableModel *table = RtsTableModel::instance();
    // The built-in list does not depend on the file: it fills the table even when radiosbase.dat
    // cannot be written.
    QCOMPARE(table->rowCount(), 74);
    QCOMPARE(table->nextUserRtId(), 200);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("Unable to write the radio files")));
    QVERIFY(!QFile::exists(basePath()));

    QVERIFY(table->insertRows(table->rowCount(), 1));
    RtsFile::instance()->setModified(true);
    QVERIFY(!RtsFile::instance()->saveFiles());
    // A failed save must leave the modified flag set, otherwise the unsaved radio would no longer
    // be asked about.
    QVERIFY(RtsFile::instance()->isModified());
}

void tst_RtsFile::destroyInstance_destroysTable()
{
    RtsFile::instance()->openFiles();
    // QPointer turns null when the object is deleted; a plain pointer would keep its old value and
    // prove nothing.
    QPointer<RtsTableModel> table = RtsTableModel::instance();
    CorvaneTest::LogCapture log;
    RtsFile::destroyInstance();
    QVERIFY(table.isNull());
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("RtsFile::destroyInstance()")));
}

CORVANE_TEST_MAIN(tst_RtsFile)
#include "tst_rtsfile.moc"
