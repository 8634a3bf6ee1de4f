/*
 * Tests six CSV table models and two item delegates against small files written for each case. The
 * usual path is to write a file into the corvanedat folder, create the model, which reads it at
 * that moment, and compare display text, edit text and flags; some tests then submit and read the
 * file back. Writing must therefore come before creating. The folder and three singleton models
 * are shared state, which cleanup() removes after each test and data row. The delegates are driven
 * by hand, without a view.
 */
#ifndef Q_MOC_RUN
#include "audiosystemsmodel.h"
#include "audiosystemstableviewdelegate.h"
#include "bluetoothdevices.h"
#include "csvfiles.h"
#include "lowimpedanceintercomsmodel.h"
#include "musicsystemsmodel.h"
#include "nonaircraftradios.h"
#include "nonaircraftradiostableviewdelegate.h"
#include "serialdatadevices.h"
#include "testmain.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStyleOptionViewItem>

#include <functional>
#include <memory>
#endif

namespace {

using Factory = std::function<CvnCsvModel *()>;

// The tests address columns by number: here 4 is MIC, 6 Phones, 12 Flag and 13 Description. The
// line break is included so that records can be appended directly.
const QByteArray AudioHeader("Id,Name,Company,Model,MIC,t5,Phones,t7,L8,t9,L10,t11,Flag,Description\n");
// In the radio table 4 is Type, 5 Rx, 7 MIC, 8 Ohms, 9 Flag, 10 Profile and 11 Description.
const QByteArray RadioHeader("Id,Name,Company,Model,Type,Rx,t6,MIC,Ohms,Flag,Profile,Description\n");

// Creates the folder each time, since cleanup() removes it between tests. A model that already
// exists does not notice the new file.
void writeTable(const QString &fileName, const QByteArray &bytes)
{
    QDir().mkpath(VCore::programPath(QStringLiteral("corvanedat")));
    QVERIFY(writeFile(VCore::programPath(QStringLiteral("corvanedat/") + fileName), bytes));
}

QByteArray tableFile(const QString &fileName)
{
    return fileContents(VCore::programPath(QStringLiteral("corvanedat/") + fileName));
}

// Display text, with units and code names filled in by the model. A stored 2 in audio column 6
// comes back as "2 Vrms".
QString shown(const QAbstractItemModel &model, int row, int column)
{
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

// Edit text, which stays as it is in the file. Comparing it beside shown() proves that units and
// code names do not get into the data.
QString stored(const QAbstractItemModel &model, int row, int column)
{
    return model.data(model.index(row, column), Qt::EditRole).toString();
}

bool editable(const QAbstractItemModel &model, int row, int column)
{
    return model.flags(model.index(row, column)).testFlag(Qt::ItemIsEditable);
}

// The audio tables: file name and how the table is obtained.
void addAudioRows()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("phonesUnit");

    QTest::newRow("audio systems") << QStringLiteral("audiosystems.csv")
                                   << Factory([] { return AudioSystemsModel::instance(); })
                                   << QStringLiteral("Vrms");
    QTest::newRow("music systems") << QStringLiteral("musicsystems.csv")
                                   << Factory([] { return MusicSystemsModel::instance(); })
                                   << QStringLiteral("Vrms");
    // The intercoms are the one audio table whose Phones column is in mVrms, which is why the unit
    // is a data column.
    QTest::newRow("intercoms") << QStringLiteral("lowimpedance-intercoms.csv")
                               << Factory([] { return LowImpedanceIntercomsModel::instance(); })
                               << QStringLiteral("mVrms");
}

} // namespace

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed before it and opened again after it.
Q_DECLARE_METATYPE(Factory)

namespace {

// Writes the audio table file of the current data row with the records; returns the table.
CvnCsvModel *audioTable(const QByteArray &records)
{
    QFETCH(QString, fileName);
    QFETCH(Factory, factory);
    writeTable(fileName, AudioHeader + records);
    return factory();
}

} // namespace

class tst_CsvTables : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void tables_readTheirFile_data();
    void tables_readTheirFile();
    void shippedFiles_nameEveryColumn_data();
    void shippedFiles_nameEveryColumn();
    void singletons_createdOnceAndDestroyed();
    void audio_displayTexts_data();
    void audio_displayTexts();
    void audio_yesNoColumn_data();
    void audio_yesNoColumn();
    void audio_newRecord_data();
    void audio_newRecord();
    void audio_shortLines_savedWithEveryColumn();
    void radios_displayTextsByType_data();
    void radios_displayTextsByType();
    void radios_typeChange_locksMicAndImpedance();
    void radios_newRecord();
    void radios_lists();
    void audioDelegate_yesNoCombo();
    void radiosDelegate_codedColumns_data();
    void radiosDelegate_codedColumns();
    void delegates_valueOutsideList_selectsAndStoresNothing();
    void delegates_plainColumns_useLineEdit();
};

// QtTest calls this after each data row as well. Without it, instance() in the next row would
// return the table read from the previous row's file. It also runs after tests that created no
// singleton, so destroyInstance() has to cope with that.
void tst_CsvTables::cleanup()
{
    AudioSystemsModel::destroyInstance();
    MusicSystemsModel::destroyInstance();
    LowImpedanceIntercomsModel::destroyInstance();
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
}

void tst_CsvTables::tables_readTheirFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("columns");
    // Tells who frees the table: true leaves it to destroyInstance(), false means the factory used
    // new and the test owns it.
    QTest::addColumn<bool>("singleton");

    QTest::newRow("audio") << QStringLiteral("audiosystems.csv")
                           << Factory([] { return AudioSystemsModel::instance(); })
                           << QStringLiteral("AudioSystemsModel") << 14 << true;
    QTest::newRow("music") << QStringLiteral("musicsystems.csv")
                           << Factory([] { return MusicSystemsModel::instance(); })
                           << QStringLiteral("MusicSystemsModel") << 14 << true;
    QTest::newRow("intercoms") << QStringLiteral("lowimpedance-intercoms.csv")
                               << Factory([] { return LowImpedanceIntercomsModel::instance(); })
                               << QStringLiteral("LowImpedanceIntercomsModel") << 14 << true;
    QTest::newRow("bluetooth") << QStringLiteral("bluetoothdevices.csv")
                               << Factory([] { return new BluetoothDevices; })
                               << QStringLiteral("BluetoothDevices") << 4 << false;
    QTest::newRow("radios") << QStringLiteral("non-aircraftradios.csv")
                            << Factory([] { return new NonAircraftRadios; })
                            << QStringLiteral("NonAircraftRadios") << 12 << false;
    QTest::newRow("serial data") << QStringLiteral("serialdatadevices.csv")
                                 << Factory([] { return new SerialDataDevices; })
                                 << QStringLiteral("SerialDataDevices") << 4 << false;
}

void tst_CsvTables::tables_readTheirFile()
{
    QFETCH(QString, fileName);
    QFETCH(Factory, factory);
    QFETCH(QString, objectName);
    QFETCH(int, columns);
    QFETCH(bool, singleton);

    // More fields than the table has: kept out of view and out of the saved file.
    const QByteArray record("3,,Acme,X1,4,5,6,7,8,9,10,11,12,13,14,15");
    // The header has one letter for each of the 16 fields, and from column 4 on each field holds
    // its own column number. Expected texts can thus be worked out from the column count.
    writeTable(fileName, "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P\n" + record + "\n");
    CvnCsvModel *model = factory();
    // Holds nothing for a singleton, which would otherwise be deleted here and again in cleanup().
    std::unique_ptr<CvnCsvModel> owned(singleton ? nullptr : model);
    QCOMPARE(model->objectName(), objectName);
    QCOMPARE(model->columnCount(), columns);
    QCOMPARE(model->rowCount(), 1);
    // With 14 columns the last header is 'A' + 13, which is N; with 12 it is L and with 4 it is D.
    QCOMPARE(model->headerData(columns - 1, Qt::Horizontal).toString(), QString(QChar('A' + columns - 1)));
    QCOMPARE(model->company(model->index(0, 0)), QStringLiteral("Acme"));
    // The name field in the file is empty. The shown name is put together from company and model.
    QCOMPARE(shown(*model, 0, 1), QStringLiteral("Acme X1"));
    QCOMPARE(model->fileName(), VCore::programPath(QStringLiteral("corvanedat/") + fileName));

    QVERIFY(model->submit());
    const QList<QByteArray> lines = tableFile(fileName).split('\n');
    QCOMPARE(lines.at(1).count(',') + 1, columns);
    // Fields are written in quotes. For 14 columns the last one is "13", for 12 it is "11" and for
    // 4 it is "X1", so the extra fields were dropped from the end.
    QCOMPARE(lines.at(1).split(',').last(), '"' + record.split(',').at(columns - 1) + '"');
}

void tst_CsvTables::shippedFiles_nameEveryColumn_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("columns");

    QTest::newRow("audio") << QStringLiteral("audiosystems.csv") << 14;
    QTest::newRow("music") << QStringLiteral("musicsystems.csv") << 14;
    QTest::newRow("intercoms") << QStringLiteral("lowimpedance-intercoms.csv") << 14;
    QTest::newRow("bluetooth") << QStringLiteral("bluetoothdevices.csv") << 4;
    QTest::newRow("radios") << QStringLiteral("non-aircraftradios.csv") << 12;
    QTest::newRow("serial data") << QStringLiteral("serialdatadevices.csv") << 4;
}

void tst_CsvTables::shippedFiles_nameEveryColumn()
{
    QFETCH(QString, fileName);
    QFETCH(int, columns);

    const QString shipped = QFINDTESTDATA(QStringLiteral("../../../../data/corvanedat/") + fileName);
    QVERIFY(!shipped.isEmpty());
    // Uses the general CsvModel on purpose: the audio table adds columns that its file lacks,
    // which would hide a header that is too short.
    CsvModel model(shipped, nullptr, true);
    QCOMPARE(model.columnCount(), columns);
    for (int c = 0; c < columns; ++c)
        QVERIFY2(!model.headerData(c, Qt::Horizontal).toString().isEmpty(), qPrintable(QString::number(c)));
    // An empty file would let the loop below pass without checking anything.
    QVERIFY(model.rowCount() > 0);
    for (int r = 0; r < model.rowCount(); ++r) {
        const int id = model.data(model.index(r, 0)).toInt();
        // Ids from FirstUserId up are for user records, so shipped ones must stay below it. An id
        // that is not a number converts to 0 and fails too.
        QVERIFY(id > 0 && id < CvnCsvModel::FirstUserId);
    }
}

void tst_CsvTables::singletons_createdOnceAndDestroyed()
{
    writeTable(QStringLiteral("musicsystems.csv"), AudioHeader + "1,,A,B\n");
    MusicSystemsModel *first = MusicSystemsModel::instance();
    QCOMPARE(MusicSystemsModel::instance(), first);
    // Without a parent, no other object deletes the table, and destroyInstance() ends its life.
    QVERIFY(!first->parent());
    QVERIFY(!first->editAll);

    // The file changes under the living table, which must keep its one row. After
    // destroyInstance() the next instance() reads the file again and finds two. The pointer in
    // first is invalid from then on.
    writeTable(QStringLiteral("musicsystems.csv"), AudioHeader + "1,,A,B\n2,,C,D\n");
    QCOMPARE(first->rowCount(), 1);
    MusicSystemsModel::destroyInstance();
    QCOMPARE(MusicSystemsModel::instance()->rowCount(), 2);

    // Nothing in this program assigns the three global tables, so they must still be null; the
    // tests here create their own.
    QVERIFY(!g_bluetoothDevices);
    QVERIFY(!g_nonAircraftRadios);
    QVERIFY(!g_serialDataDevices);
}

void tst_CsvTables::audio_displayTexts_data()
{
    addAudioRows();
}

void tst_CsvTables::audio_displayTexts()
{
    QFETCH(QString, phonesUnit);

    // Fields such as n5 name the column they are in, so a shifted column shows up at once. Column
    // 10 is left empty to try a unit without a value.
    CvnCsvModel *model = audioTable("3,,C,M,0.5,n5,2,n7,1.25,n9,,n11,1,stored\n");
    QCOMPARE(shown(*model, 0, 4), QStringLiteral("0.5 Vrms"));
    QCOMPARE(shown(*model, 0, 5), QStringLiteral("n5"));
    QCOMPARE(shown(*model, 0, 6), QStringLiteral("2 ") + phonesUnit);
    QCOMPARE(shown(*model, 0, 7), QStringLiteral("n7"));
    QCOMPARE(shown(*model, 0, 8), QStringLiteral("1.25 Vrms"));
    // An empty value still gets its unit, which leaves the leading space.
    QCOMPARE(shown(*model, 0, 10), QStringLiteral(" Vrms"));
    QCOMPARE(shown(*model, 0, 11), QStringLiteral("n11"));
    // The shown description is built from company, model and columns 4 and 6, and the text in the
    // file is ignored. For intercoms it ends in "Phones Input = 2 mVrms]".
    QCOMPARE(shown(*model, 0, 13),
             QStringLiteral("C M [MIC Output = 0.5 Vrms, Phones Input = 2 %1]").arg(phonesUnit));
    // Edit texts stay as stored.
    QCOMPARE(stored(*model, 0, 6), QStringLiteral("2"));
    QCOMPARE(stored(*model, 0, 13), QStringLiteral("stored"));
}

// Only the value 1 reads as Yes. Other numbers, empty fields and even the word "yes" read as No.
void tst_CsvTables::audio_yesNoColumn_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1") << QByteArray("1") << QStringLiteral("Yes");
    QTest::newRow("0") << QByteArray("0") << QStringLiteral("No");
    QTest::newRow("2") << QByteArray("2") << QStringLiteral("No");
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("No");
    QTest::newRow("text") << QByteArray("yes") << QStringLiteral("No");
}

void tst_CsvTables::audio_yesNoColumn()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);

    // The run of commas after M leaves columns 4 to 11 empty, so the value lands in column 12.
    writeTable(QStringLiteral("audiosystems.csv"), AudioHeader + "3,,C,M,,,,,,,,," + value + ",\n");
    QCOMPARE(shown(*AudioSystemsModel::instance(), 0, 12), expected);
}

void tst_CsvTables::audio_newRecord_data()
{
    addAudioRows();
}

void tst_CsvTables::audio_newRecord()
{
    QFETCH(QString, phonesUnit);

    // One base record and one user record: the new id must follow the highest user id, and the
    // editing rules can be compared between the two kinds.
    CvnCsvModel *model = audioTable("1,,C,M\n200,,C,N\n");
    QVERIFY(model->insertRows(2, 1));
    // 200 is taken, so the new record gets 201.
    QCOMPARE(stored(*model, 2, 0), QStringLiteral("201"));
    QCOMPARE(shown(*model, 2, 1), QStringLiteral("Company New Model"));
    // A new record stores 0 in the flag column instead of leaving it empty.
    QCOMPARE(stored(*model, 2, 12), QStringLiteral("0"));
    QCOMPARE(shown(*model, 2, 12), QStringLiteral("No"));
    QCOMPARE(shown(*model, 2, 4), QStringLiteral(" Vrms"));
    QCOMPARE(shown(*model, 2, 6), QStringLiteral(" ") + phonesUnit);
    QCOMPARE(stored(*model, 2, 5), QString());
    QVERIFY(model->modified);
    // The id is locked even in a user record, while other columns are open. The base record with
    // id 1 is locked in the same column 12.
    QVERIFY(!editable(*model, 2, 0));
    QVERIFY(editable(*model, 2, 12));
    QVERIFY(!editable(*model, 0, 12));
}

void tst_CsvTables::audio_shortLines_savedWithEveryColumn()
{
    // Header and record have only four fields. The table must still offer 14 columns, read the
    // absent ones as empty and write them out.
    writeTable(QStringLiteral("audiosystems.csv"), "Id,Name,Company,Model\n1,,C,M\n");
    AudioSystemsModel *model = AudioSystemsModel::instance();
    QCOMPARE(model->columnCount(), 14);
    QCOMPARE(stored(*model, 0, 9), QString());
    QVERIFY(model->submit());
    const QList<QByteArray> lines = tableFile(QStringLiteral("audiosystems.csv")).split('\n');
    // Four names and ten empty quoted fields make up the 14 columns, in the header line as well as
    // in the record.
    QCOMPARE(lines.at(0), QByteArray("\"Id\",\"Name\",\"Company\",\"Model\"") + QByteArray(",\"\"").repeated(10));
    QCOMPARE(lines.at(1), QByteArray("\"1\",\"\",\"C\",\"M\"") + QByteArray(",\"\"").repeated(10));
}

// Codes above the list or below zero show as Unknown, while an empty field counts as code 0. Only
// code 1, the transceiver, turns on units and editing for MIC and impedance.
void tst_CsvTables::radios_displayTextsByType_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("profileText");
    QTest::addColumn<bool>("transceiver");

    QTest::newRow("not installed") << QByteArray("0") << QByteArray("0") << QStringLiteral("Not Installed") << QStringLiteral("None") << false;
    QTest::newRow("transceiver") << QByteArray("1") << QByteArray("1") << QStringLiteral("Transceiver") << QStringLiteral("A2DP (Advanced Audio Distribution Profile") << true;
    QTest::newRow("receiver") << QByteArray("2") << QByteArray("2") << QStringLiteral("Receiver") << QStringLiteral("HFP (Hands Free Profile)") << false;
    QTest::newRow("above the list") << QByteArray("7") << QByteArray("4") << QStringLiteral("Unknown") << QStringLiteral("Unknown") << false;
    QTest::newRow("negative") << QByteArray("-1") << QByteArray("-2") << QStringLiteral("Unknown") << QStringLiteral("Unknown") << false;
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << QStringLiteral("Not Installed") << QStringLiteral("None") << false;
}

void tst_CsvTables::radios_displayTextsByType()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, profile);
    QFETCH(QString, typeText);
    QFETCH(QString, profileText);
    QFETCH(bool, transceiver);

    writeTable(QStringLiteral("non-aircraftradios.csv"),
               RadioHeader + "201,,C,M," + type + ",0.5,note,0.05,150,1," + profile + ",stored\n");
    // Id 201 makes this a user record, so the type alone decides whether columns 7 and 8 can be
    // edited.
    NonAircraftRadios model;
    QCOMPARE(shown(model, 0, 4), typeText);
    QCOMPARE(shown(model, 0, 5), QStringLiteral("0.5 Vrms"));
    QCOMPARE(shown(model, 0, 6), QStringLiteral("note"));
    QCOMPARE(shown(model, 0, 7), transceiver ? QStringLiteral("0.05 Vrms") : QStringLiteral("0.05"));
    QCOMPARE(shown(model, 0, 8), transceiver ? QStringLiteral("150 Ohms") : QStringLiteral("150"));
    QCOMPARE(shown(model, 0, 9), QStringLiteral("Yes"));
    QCOMPARE(shown(model, 0, 10), profileText);
    // The description takes over the MIC text as shown, so for a receiver it reads "MIC Input =
    // 0.05" with no unit.
    QCOMPARE(shown(model, 0, 11), QStringLiteral("C M [MIC Input = %1, Rx Output = 0.5 Vrms]")
                                      .arg(transceiver ? QStringLiteral("0.05 Vrms") : QStringLiteral("0.05")));
    QCOMPARE(editable(model, 0, 7), transceiver);
    QCOMPARE(editable(model, 0, 8), transceiver);
    QVERIFY(editable(model, 0, 6));
    // The impedance tool tip is there exactly when the field can be edited.
    QCOMPARE(model.data(model.index(0, 8), Qt::ToolTipRole).toString().isEmpty(), !transceiver);
    // A type shown as Unknown keeps its code, for example 7 or -1, so saving does not change it.
    QCOMPARE(stored(model, 0, 4), QString::fromLatin1(type));
}

void tst_CsvTables::radios_typeChange_locksMicAndImpedance()
{
    writeTable(QStringLiteral("non-aircraftradios.csv"), RadioHeader + "201,,C,M,1,0.5,,0.05,150,0,0,\n");
    NonAircraftRadios model;
    QVERIFY(editable(model, 0, 7));
    // Going from transceiver to receiver takes effect at once: columns 7 and 8 lock and lose their
    // units, but their values stay.
    QVERIFY(model.setData(model.index(0, 4), 2));
    QVERIFY(!editable(model, 0, 7));
    QVERIFY(!editable(model, 0, 8));
    QCOMPARE(shown(model, 0, 7), QStringLiteral("0.05"));
    QCOMPARE(shown(model, 0, 8), QStringLiteral("150"));
    QCOMPARE(stored(model, 0, 8), QStringLiteral("150"));

    // A base record stays locked whatever its type; edit-all opens it.
    writeTable(QStringLiteral("non-aircraftradios.csv"), RadioHeader + "5,,C,M,1,0.5,,0.05,150,0,0,\n");
    // A second table is needed because the first one does not see the rewritten file. Id 5 makes
    // its record a base record.
    NonAircraftRadios base;
    QVERIFY(!editable(base, 0, 7));
    base.editAll = true;
    QVERIFY(editable(base, 0, 7));
    // Edit-all does not override the type. With type 0 the MIC column is locked again, so both
    // conditions must hold.
    QVERIFY(base.setData(base.index(0, 4), 0));
    QVERIFY(!editable(base, 0, 7));
}

void tst_CsvTables::radios_newRecord()
{
    writeTable(QStringLiteral("non-aircraftradios.csv"), RadioHeader + "1,,C,M,2,,,,,,,\n");
    NonAircraftRadios model;
    QVERIFY(model.insertRows(1, 1));
    // The highest id is 1, below the user range, so the new record starts that range at 200.
    QCOMPARE(stored(model, 1, 0), QStringLiteral("200"));
    QCOMPARE(shown(model, 1, 2), QStringLiteral("Company"));
    QCOMPARE(shown(model, 1, 3), QStringLiteral("New Model"));
    QCOMPARE(stored(model, 1, 4), QStringLiteral("1"));
    QCOMPARE(shown(model, 1, 4), QStringLiteral("Transceiver"));
    QCOMPARE(shown(model, 1, 9), QStringLiteral("No"));
    // The profile of a new record is stored empty, not as 0, and both forms show as None.
    QCOMPARE(stored(model, 1, 10), QString());
    QCOMPARE(shown(model, 1, 10), QStringLiteral("None"));
    QCOMPARE(model.radioType(model.index(1, 0)), int(NonAircraftRadios::Transceiver));
    QCOMPARE(model.bluetoothProfile(model.index(1, 0)), 0);
    QVERIFY(editable(model, 1, 7));
    // An invalid index gives code 0 from both functions, so callers get a usable list position.
    QCOMPARE(model.radioType(QModelIndex()), 0);
    QCOMPARE(model.bluetoothProfile(QModelIndex()), 0);
}

// The position in a list is the code stored in the file, so changing the order would change the
// meaning of saved records. Unknown comes last and is also the text for codes outside the list.
void tst_CsvTables::radios_lists()
{
    QCOMPARE(NonAircraftRadios::radioTypes(),
             (QStringList{"Not Installed", "Transceiver", "Receiver", "Unknown"}));
    QCOMPARE(NonAircraftRadios::bluetoothProfiles(),
             (QStringList{"None", "A2DP (Advanced Audio Distribution Profile",
                          "HFP (Hands Free Profile)", "Unknown"}));
}

void tst_CsvTables::audioDelegate_yesNoCombo()
{
    writeTable(QStringLiteral("audiosystems.csv"), AudioHeader + "201,,C,M,,,,,,,,,1,\n");
    AudioSystemsModel *model = AudioSystemsModel::instance();
    AudioSystemsTableViewDelegate delegate;
    // Declared before the editor so that it is destroyed after it. In the other order the parent
    // would delete its child first and the unique_ptr would delete it again.
    QWidget parent;
    const QModelIndex cell = model->index(0, 12);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    QCOMPARE(combo->parentWidget(), &parent);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("No"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Yes"));

    delegate.setEditorData(combo, cell);
    // The stored 1 selects position 1, which is Yes.
    QCOMPARE(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);
    delegate.setModelData(combo, model, cell);
    // The delegate stores the position in the list, not the text of the entry.
    QCOMPARE(stored(*model, 0, 12), QStringLiteral("0"));
    QCOMPARE(shown(*model, 0, 12), QStringLiteral("No"));
    QVERIFY(model->modified);
}

// The stored positions 2, 1 and 3 match the codes that the test writes into columns 4, 9 and 10 of
// its one record.
void tst_CsvTables::radiosDelegate_codedColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("storedPosition");

    QTest::newRow("type") << 4 << NonAircraftRadios::radioTypes() << 2;
    QTest::newRow("yes/no") << 9 << QStringList{"No", "Yes"} << 1;
    QTest::newRow("profile") << 10 << NonAircraftRadios::bluetoothProfiles() << 3;
}

void tst_CsvTables::radiosDelegate_codedColumns()
{
    QFETCH(int, column);
    QFETCH(QStringList, items);
    QFETCH(int, storedPosition);

    writeTable(QStringLiteral("non-aircraftradios.csv"), RadioHeader + "201,,C,M,2,,,,,1,3,\n");
    NonAircraftRadios model;
    NonAircraftRadiosTableViewDelegate delegate;
    QWidget parent;
    const QModelIndex cell = model.index(0, column);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    QCOMPARE(texts, items);

    delegate.setEditorData(combo, cell);
    QCOMPARE(combo->currentIndex(), storedPosition);
    // Position 0 differs from all three starting codes, so a write that did not happen would be
    // noticed in every row.
    combo->setCurrentIndex(0);
    delegate.setModelData(combo, &model, cell);
    QCOMPARE(stored(model, 0, column), QStringLiteral("0"));
    QVERIFY(model.modified);
}

// Opening and closing an editor must not alter a code that the list does not contain. Type 7 and
// profile -1 cover both sides of the range.
void tst_CsvTables::delegates_valueOutsideList_selectsAndStoresNothing()
{
    writeTable(QStringLiteral("non-aircraftradios.csv"), RadioHeader + "201,,C,M,7,,,,,,-1,\n");
    NonAircraftRadios model;
    NonAircraftRadiosTableViewDelegate delegate;
    QWidget parent;
    for (int column : {4, 10}) {
        const QModelIndex cell = model.index(0, column);
        std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
        auto *combo = qobject_cast<QComboBox *>(editor.get());
        QVERIFY(combo);
        delegate.setEditorData(combo, cell);
        // No entry is selected, so the user does not see a wrong one.
        QCOMPARE(combo->currentIndex(), -1);
        delegate.setModelData(combo, &model, cell);
    }
    QCOMPARE(stored(model, 0, 4), QStringLiteral("7"));
    QCOMPARE(stored(model, 0, 10), QStringLiteral("-1"));
    // Column 10 already holds -1, so its text alone could not tell a stored -1 from no write. The
    // modified flag is checked for that reason.
    QVERIFY(!model.modified);
}

void tst_CsvTables::delegates_plainColumns_useLineEdit()
{
    writeTable(QStringLiteral("non-aircraftradios.csv"), RadioHeader + "201,,C,M,1,0.5,,,,,,\n");
    NonAircraftRadios model;
    NonAircraftRadiosTableViewDelegate radiosDelegate;
    AudioSystemsTableViewDelegate audioDelegate;
    QWidget parent;
    // Column 5 holds a plain value in the radio table and is not a coded column for either
    // delegate, so both can be tried on the same cell.
    const QModelIndex cell = model.index(0, 5);
    for (QStyledItemDelegate *delegate : {static_cast<QStyledItemDelegate *>(&radiosDelegate),
                                          static_cast<QStyledItemDelegate *>(&audioDelegate)}) {
        std::unique_ptr<QWidget> editor(delegate->createEditor(&parent, QStyleOptionViewItem(), cell));
        auto *line = qobject_cast<QLineEdit *>(editor.get());
        QVERIFY(line);
        delegate->setEditorData(line, cell);
        // The editor starts from the edit text. With the display text the user would be editing
        // "0.5 Vrms", and the unit could end up in the data.
        QCOMPARE(line->text(), QStringLiteral("0.5"));
    }
    // This editor has no unique_ptr; its parent widget deletes it at the end of the test.
    auto *line = qobject_cast<QLineEdit *>(radiosDelegate.createEditor(&parent, QStyleOptionViewItem(), cell));
    line->setText(QStringLiteral("0.7"));
    radiosDelegate.setModelData(line, &model, cell);
    // The typed 0.7 is stored without a unit, and the model adds Vrms when showing it.
    QCOMPARE(shown(model, 0, 5), QStringLiteral("0.7 Vrms"));
}

CORVANE_TEST_MAIN(tst_CsvTables)
#include "tst_csvtables.moc"
