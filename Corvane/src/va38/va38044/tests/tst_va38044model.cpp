// The VA38-044 model against the VA38-001's: the rows named by legends, the rotated COM3 to COM5
// wiring of both revisions, and data files whose legend-keyed rows were edited.
#ifndef Q_MOC_RUN
#include "va38001model.h"
#include "va38001modelv2.h"
#include "va38044model.h"
#include "va38044modelv2.h"

#include "logcapture.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// A row the VA38-044 changes, with the default legends; a null text keeps the VA38-001's.
struct Va38044ExpectedRow
{
    int row;
    const char *key;
    // Checked twice: against the default value column, and against the current value that
    // newFile() leaves in the row.
    const char *defaultValue;
    // Compared with nameDisplayRole(), not with the key; row 65 has a caption of its own but the
    // VA38-001's key.
    const char *caption;
    // The memory address on the first board revision, with the second revision's beside it. Both
    // are null where the level was not moved, as in row 44, and the VA38-001's address of the same
    // revision is then expected.
    const char *first;
    const char *second;
};

// A row missing from this table is expected to match the VA38-001 in key, default, caption and
// address, so a row that is changed in the model needs an entry here too. The keys are those of
// the default legends and hold only until a legend is edited.
const Va38044ExpectedRow va38044ExpectedRows[] = {
    {3, "FM1 Label L", "FM1", nullptr, nullptr, nullptr},
    {4, "FM2 Label L", "FM2", nullptr, nullptr, nullptr},
    {5, "AUX Label", "AUX", nullptr, nullptr, nullptr},
    {6, "PA Label", "PA", nullptr, nullptr, nullptr},
    {9, "ADF Label L", "ADF", nullptr, nullptr, nullptr},
    {10, "DME Label L", "DME", nullptr, nullptr, nullptr},
    {16, "FM1 Label R", "FM1", nullptr, nullptr, nullptr},
    {17, "FM2 Label R", "FM2", nullptr, nullptr, nullptr},
    {20, "ADF Label R", "ADF", nullptr, nullptr, nullptr},
    {21, "DME Label R", "DME", nullptr, nullptr, nullptr},
    {26, "FM1", nullptr, nullptr, nullptr, nullptr},
    {27, "FM2", nullptr, nullptr, nullptr, nullptr},
    {28, "AUX", nullptr, nullptr, nullptr, nullptr},
    {29, "PA", nullptr, nullptr, nullptr, nullptr},
    {32, "ADF", nullptr, nullptr, nullptr, nullptr},
    {33, "DME", nullptr, nullptr, nullptr, nullptr},
    {41, "FM1 Rx I/P Lvl", nullptr, nullptr, "D:0.A2.00", "D:0.52.00"},
    {42, "FM2 Rx I/P Lvl", nullptr, nullptr, "D:0.A4.03", "D:0.54.01"},
    {43, "AUX Rx I/P Lvl", nullptr, nullptr, "D:0.A2.03", "D:0.52.01"},
    {44, "PA Rx I/P Lvl", nullptr, nullptr, nullptr, nullptr},
    {47, "ADF Rx I/P Lvl", nullptr, nullptr, nullptr, nullptr},
    {48, "DME Rx I/P Lvl", nullptr, nullptr, nullptr, nullptr},
    {60, "FM1 Tx Lvl", nullptr, nullptr, "D:1.A2.02", "D:1.52.02"},
    {61, "FM2 Tx Lvl", nullptr, nullptr, "D:1.A4.03", "D:1.54.01"},
    {62, "AUX Tx Lvl", nullptr, nullptr, "D:1.A2.03", "D:1.52.01"},
    {63, "PA Tx Lvl", nullptr, nullptr, nullptr, nullptr},
    {65, nullptr, nullptr, "FM2 Duplex", nullptr, nullptr},
    {66, nullptr, nullptr, "LEFT USER COM1 thru PA RX input Level on PHN output:", nullptr, nullptr},
    {67, nullptr, nullptr, "RIGHT USER COM1 thru PA RX input Level on PHN output:", nullptr, nullptr},
    {68, "PA Sidetone Lvl", nullptr, "PA MIC output signal Level on PHN output:", nullptr, nullptr},
    {91, "FM1 Simulcast Lt", nullptr, nullptr, nullptr, nullptr},
    {92, "FM2 Simulcast Lt", nullptr, nullptr, nullptr, nullptr},
    {93, "AUX Simulcast Lt", nullptr, nullptr, nullptr, nullptr},
    {94, "PA Simulcast Lt", nullptr, nullptr, nullptr, nullptr},
    {97, "FM1 Simulcast Rt", nullptr, nullptr, nullptr, nullptr},
    {98, "FM2 Simulcast Rt", nullptr, nullptr, nullptr, nullptr},
    {99, "AUX Simulcast Rt", nullptr, nullptr, nullptr, nullptr},
    {100, "PA Simulcast Rt", nullptr, nullptr, nullptr, nullptr},
};

// The pins that name COM3 to COM5 by legend, with the default legends; P and J alike.
struct Va38044ExpectedPin
{
    // The P connector, 0 to 2; the test adds 3 to reach the J connector with the same text.
    int connector;
    int pin;
    const char *text;
};

// Eighteen pins. connectorTexts_rotated() meets each of them once on P and once on J and counts 36
// matches, so that count changes with this table.
const Va38044ExpectedPin va38044ExpectedPins[] = {
    {0, 4, "AUX RX HI"},  {0, 23, "AUX RX LO"},  {0, 5, "FM1 RX HI"},  {0, 24, "FM1 RX LO"},
    {0, 6, "FM2 RX HI"},  {0, 25, "FM2 RX LO"},  {1, 3, "AUX PTT"},    {1, 4, "FM1 PTT"},
    {1, 5, "FM2 PTT"},    {1, 20, "AUX MIC HI"}, {1, 37, "AUX MIC LO"}, {1, 21, "FM1 MIC HI"},
    {1, 38, "FM1 MIC LO"}, {1, 22, "FM2 MIC HI"}, {1, 39, "FM2 MIC LO"},
    {2, 3, "AUX REMOTE TX SELECT"}, {2, 4, "FM1 REMOTE TX SELECT"}, {2, 5, "FM2 REMOTE TX SELECT"},
};

// The left or only legend buttons first, then the right user's copies: 16 and 17 belong to 3 and
// 4, 20 and 21 to 9 and 10. Rows 5 and 6 have no copy.
const int va38044LegendRows[] = {3, 4, 5, 6, 9, 10, 16, 17, 20, 21};

// A null result means that the row is not in the table and the VA38-001's answers are expected;
// callers test for it before reading a field.
const Va38044ExpectedRow *va38044Expected(int row)
{
    for (const Va38044ExpectedRow &expected : va38044ExpectedRows) {
        if (expected.row == row)
            return &expected;
    }
    return nullptr;
}

// The row's value as an editor would get it. Comparing these texts leaves out differences in the
// type of the stored QVariant.
QString va38044Text(const CvnModel &model, int row)
{
    return model.data(model.index(row, 0), Qt::EditRole).toString();
}

// The vertical header text is also the row's key in the Data group of a file, and it changes with
// the legend: row 43 is "AUX Rx I/P Lvl" until row 5 is set to XYZ, then "XYZ Rx I/P Lvl".
QString va38044Key(const CvnModel &model, int row)
{
    return model.headerData(row, Qt::Vertical).toString();
}

// A VA38-001 model showing the VA38-044's default legends, for the rows the VA38-044 keeps.
void va38044UseLegends(Va38001Model &base, const Va38001Model &legends)
{
    // The VA38-001 builds names from its legends as well. With the same legends in both models, a
    // difference that is left comes from the wiring or the row table and not from the legend text.
    for (const int row : va38044LegendRows)
        base.setCurrentValue(row, legends.currentValue(row));
}

// The legend buttons and their right-user copies.
const std::pair<int, int> va38044LegendPairs[] = {{3, 16}, {4, 17}, {5, -1}, {6, -1}, {9, 20}, {10, 21}};

// Every row keyed by a legend but the legend rows takes a value of its own, unlike its default
// and unlike its neighbours', so that a row read under another row's key shows.
void va38044FillLegendKeyedRows(CvnModel &model)
{
    // The legends have to be set before this runs or left alone by it: the rows up to 23 are
    // skipped, so the fill never overwrites one. Rows 65 to 67 are skipped too, since their null
    // key says that no legend is part of it.
    for (const Va38044ExpectedRow &expected : va38044ExpectedRows) {
        const int row = expected.row;
        if (!expected.key || CvnModel::rowInRange(row, 1, 23))
            continue;
        // The present value is taken first, because the value chosen below has to differ from it
        // for a row that was not read to show up.
        const QString now = va38044Text(model, row);
        const QStringList choices = model.data(model.index(row, 0), CvnModel::LookupValuesRole).toStringList();
        QString value;
        if (CvnModel::rowInRange(row, 24, 38)) {
            // The radio rows get a number each from their position: row 26 gets 12, row 27 gets 13
            // and row 33 gets 19.
            value = QString::number(10 + row - 24);
        } else if (choices.size() > 2) {
            // The index runs from 1 to the last choice and never takes choice 0. With 11 choices,
            // row 41 takes index 1 + 41 % 10 = 2 and row 42 index 3. If that choice is the present
            // value, the next one in the cycle is taken.
            value = choices.at(1 + row % (choices.size() - 1));
            if (value == now)
                value = choices.at(1 + (row + 1) % (choices.size() - 1));
        } else {
            // With two choices or fewer the row is treated as a switch: "1" becomes "0" and any
            // other value becomes "1".
            value = now == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
        }
        model.setCurrentValue(row, value);
    }
}

// The keys a program before fixed keys wrote: each row under its legend key, a later row over
// an earlier one of the same key.
bool va38044WriteLegendLayout(const CvnModel &model, const QString &path)
{
    // QSettings merges into a file that is already there, so keys left by an earlier run would
    // stay beside the new ones.
    QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("Corvane/Product"), model.productModel());
    file.setValue(QStringLiteral("Corvane/Version"), QStringLiteral("1.69.0"));
    // Rows are written in ascending order, and this order decides which value survives a shared
    // key. If rows 41 and 42 both have the key "FM1 Rx I/P Lvl", the file ends up with row 42's
    // value.
    for (int row = 0; row < model.rowCount(); ++row)
        file.setValue(QStringLiteral("Data/") + va38044Key(model, row), model.currentValue(row).toString());
    // sync() writes the file now, so the status returned below covers the writing and the reader
    // finds the file complete.
    file.sync();
    return file.status() == QSettings::NoError;
}

// One line for each row that differs, the read text first and the saved one second; an empty list
// means that the models agree. Both texts go into a single arg() call, so a legend that holds a
// percent sign and a digit is not taken for a place marker.
QStringList va38044Differences(const CvnModel &read, const CvnModel &saved)
{
    QStringList rows;
    for (int row = 0; row < saved.rowCount(); ++row) {
        if (va38044Text(read, row) != va38044Text(saved, row))
            rows << QStringLiteral("%1: '%2' for '%3'").arg(row).arg(va38044Text(read, row), va38044Text(saved, row));
    }
    return rows;
}

// Counts warnings only, and the text may stand anywhere in the message, not just at its start.
int va38044Warnings(const CorvaneTest::LogCapture &log, const QString &start)
{
    int found = 0;
    for (const CorvaneTest::LogRecord &record : log.records()) {
        if (record.level == Logger::Warning && record.message.contains(start))
            ++found;
    }
    return found;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each of its data rows, so
// every case starts with a new first-revision model that holds the defaults. Tests that need the
// second revision, a VA38-001 model or a reader of a file make those themselves and have to call
// afterCreated() and newFile() in the same way.
class tst_Va38044Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fixedAnswers();
    void rowTable_bothRevisions();
    void legendEdit_renamesItsRows_data();
    void legendEdit_renamesItsRows();
    void legend4_refreshesDuplexCaption();
    void connectorTexts_rotated();
    void interfaceBoxes_showRotatedRadios();
    void defaultLegends_areChoices();
    void dataFile_editedLegendsReadWhole_data();
    void dataFile_editedLegendsReadWhole();
    void dataFile_anyLegendsReopenUnchanged_data();
    void dataFile_anyLegendsReopenUnchanged();
    void dataFile_earlierLayoutOpensAsBefore();
    void dataFile_keysNamingNoRowRefused();

private:
    // Edits through setData(), as a view does, unlike the tests that store values directly with
    // setCurrentValue().
    void setRow(int row, const QVariant &value);
    // Returns the path written, or an empty string if the model could not write the file; callers
    // check for that before opening it.
    QString writeFile(const QString &name);

    std::unique_ptr<Va38044Model> m_model;
};

// The data files are put in place before openFiles() and before the first model is made. If a
// check fails here, Qt Test runs none of the test functions.
void tst_Va38044Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va38044Model::init()
{
    // The order matters: the model is constructed, then afterCreated() finishes it, then newFile()
    // sets the rows to their defaults. The row table test relies on the current values being the
    // defaults from here on.
    m_model = std::make_unique<Va38044Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va38044Model::cleanup()
{
    m_model.reset();
}

void tst_Va38044Model::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

QString tst_Va38044Model::writeFile(const QString &name)
{
    // The directory is created first, as the files folder need not exist under the program path on
    // a first run.
    const QString path = VCore::programPath(QStringLiteral("files/") + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return m_model->writeFile(path, false) ? path : QString();
}

void tst_Va38044Model::fixedAnswers()
{
    // No newFile() here: the answers checked below do not depend on the values in the rows.
    Va38044Modelv2 second;
    second.afterCreated();
    // Both revisions have to give the same product answers; only the object name and the version
    // number, checked further down, tell them apart.
    for (Va38044Model *model : {m_model.get(), static_cast<Va38044Model *>(&second)}) {
        QCOMPARE(model->productModel(), QStringLiteral("VA38-044"));
        QCOMPARE(model->productDescription(), QStringLiteral("Dual Audio Controller - AMS44 Compatible"));
        QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
        QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
        QCOMPARE(model->renderingPixMapName(), QStringLiteral("VA38-044"));
        QCOMPARE(model->rowCount(), 123);
        QCOMPARE(model->columnCount(), 15);
        QVERIFY(model->toJsonObject().isEmpty());
    }
    // Nothing but the VA38-001's level-table file.
    QVERIFY(m_model->productDataFile().endsWith(QLatin1String("products/va38001/va38001.dat")));
    QCOMPARE(m_model->objectName(), QStringLiteral("Va38044Model"));
    QCOMPARE(second.objectName(), QStringLiteral("Va38044Modelv2"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(second.modelVersion(), 2);
    // The second revision's level tables, as the VA38-001's second revision reads them.
    Va38001Modelv2 base;
    base.afterCreated();
    for (int row = 0; row < 123; ++row) {
        const LookUpTable *ours = second.lookupTable(row);
        const LookUpTable *theirs = base.lookupTable(row);
        // Presence is compared first. Once both are known to be null or both set, testing one
        // pointer is enough before both are used.
        QCOMPARE(bool(ours), bool(theirs));
        if (ours)
            QCOMPARE(ours->displayValues(), theirs->displayValues());
    }
    // Either orientation or role but the vertical display goes to the VA38-001.
    QCOMPARE(m_model->headerData(3, Qt::Horizontal), base.headerData(3, Qt::Horizontal));
    // The base is a second-revision model and m_model a first-revision one; these header answers
    // are expected to be the same for both.
    QCOMPARE(m_model->headerData(3, Qt::Vertical, Qt::ToolTipRole), base.headerData(3, Qt::Vertical, Qt::ToolTipRole));
}

// Key, addresses, default and caption of every row: the VA38-001's, changed where the VA38-044
// differs.
void tst_Va38044Model::rowTable_bothRevisions()
{
    Va38044Modelv2 second;
    second.afterCreated();
    second.newFile();
    Va38001Model base;
    base.afterCreated();
    base.newFile();
    Va38001Modelv2 baseSecond;
    baseSecond.afterCreated();
    baseSecond.newFile();
    // Without this the VA38-001 models would show their own default legends, and the rows that are
    // not in the expected table could differ in their keys or captions for that reason alone.
    va38044UseLegends(base, *m_model);
    va38044UseLegends(baseSecond, *m_model);

    // Each model is compared with the VA38-001 of its own revision, since the addresses that were
    // not moved still differ between the revisions' tables.
    const QList<std::pair<Va38044Model *, Va38001Model *>> pairs{{m_model.get(), &base}, {&second, &baseSecond}};
    for (int row = 0; row < 123; ++row) {
        const Va38044ExpectedRow *changed = va38044Expected(row);
        const QByteArray where = "row " + QByteArray::number(row);
        for (const auto &pair : pairs) {
            Va38044Model *model = pair.first;
            Va38001Model *theirs = pair.second;
            const bool revision2 = model == &second;
            const QString key = changed && changed->key ? QString::fromLatin1(changed->key) : va38044Key(*theirs, row);
            QVERIFY2(va38044Key(*model, row) == key, (where + " " + va38044Key(*model, row).toUtf8()).constData());
            // The default is read from its own column and not from the current value, because the
            // legend rows of the base models have just been overwritten.
            const QString defaultValue = changed && changed->defaultValue
                                             ? QString::fromLatin1(changed->defaultValue)
                                             : theirs->data(theirs->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString();
            QVERIFY2(model->data(model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString() == defaultValue,
                     where.constData());
            // newFile() must have put the default into the row; no edit has been made since.
            QVERIFY2(model->currentValue(row).toString() == defaultValue, where.constData());
            const QVariant caption = changed && changed->caption ? QVariant(QString::fromLatin1(changed->caption))
                                                                 : theirs->nameDisplayRole(row);
            QVERIFY2(model->nameDisplayRole(row) == caption,
                     (where + " " + model->nameDisplayRole(row).toString().toUtf8()).constData());
            // For row 41 this gives D:0.A2.00 on the first revision and D:0.52.00 on the second.
            // For row 44, which is in the table for its key only, it gives null and the base's
            // address is expected.
            const char *address = changed ? (revision2 ? changed->second : changed->first) : nullptr;
            QVERIFY2(model->memoryDotAddress(row)
                         == (address ? QString::fromLatin1(address) : theirs->memoryDotAddress(row)),
                     (where + " " + model->memoryDotAddress(row).toUtf8()).constData());
        }
        // The static is given a first-revision model here and must still give the second
        // revision's address: the class it is called on decides, not the object passed in.
        QVERIFY2(Va38044Modelv2::_memoryDotAddress(m_model.get(), row) == second.memoryDotAddress(row), where.constData());
    }
}

// Expected keys are written as row=key and pins as connector.pin=text. The AUX case also lists row
// 3 and pin 0.5, which belong to FM1 and must stay as they were.
void tst_Va38044Model::legendEdit_renamesItsRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("pins");

    QTest::newRow("AUX to XYZ") << 5 << "XYZ"
                                << QStringList{"5=XYZ Label", "28=XYZ", "43=XYZ Rx I/P Lvl", "62=XYZ Tx Lvl",
                                               "93=XYZ Simulcast Lt", "99=XYZ Simulcast Rt", "3=FM1 Label L"}
                                << QStringList{"2.3=XYZ REMOTE TX SELECT", "5.3=XYZ REMOTE TX SELECT",
                                               "0.4=XYZ RX HI", "3.23=XYZ RX LO", "1.3=XYZ PTT", "4.20=XYZ MIC HI",
                                               "1.37=XYZ MIC LO", "0.5=FM1 RX HI"};
    // A blank legend is allowed. What follows it stays, with its leading space, and row 26, whose
    // key is the legend alone, gets an empty key. Only row 3 is edited, yet row 16 must be renamed
    // as well.
    QTest::newRow("empty FM1") << 3 << ""
                               << QStringList{"3= Label L", "16= Label R", "26=", "41= Rx I/P Lvl", "60= Tx Lvl",
                                              "91= Simulcast Lt", "97= Simulcast Rt"}
                               << QStringList{"1.4= PTT", "0.5= RX HI", "2.4= REMOTE TX SELECT"};
    QTest::newRow("PA to COM6") << 6 << "COM6"
                                << QStringList{"6=COM6 Label", "29=COM6", "44=COM6 Rx I/P Lvl", "63=COM6 Tx Lvl",
                                               "68=COM6 Sidetone Lvl", "94=COM6 Simulcast Lt", "100=COM6 Simulcast Rt"}
                                << QStringList{};
    QTest::newRow("DME to MKR") << 10 << "MKR" << QStringList{"10=MKR Label L", "21=MKR Label R", "33=MKR", "48=MKR Rx I/P Lvl"}
                                << QStringList{};
}

void tst_Va38044Model::legendEdit_renamesItsRows()
{
    QFETCH(int, row);
    QFETCH(QString, legend);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, pins);
    // One edit of the left or only button has to rename all the rows and pins listed, with no
    // further call.
    setRow(row, legend);
    QCOMPARE(va38044Text(*m_model, row), legend);
    for (const QString &key : keys) {
        // The text is cut at the first equals sign only: "41= Rx I/P Lvl" gives row 41 and the key
        // " Rx I/P Lvl", and "26=" gives an empty key.
        const int keyed = key.section(QLatin1Char('='), 0, 0).toInt();
        QCOMPARE(va38044Key(*m_model, keyed), key.section(QLatin1Char('='), 1));
    }
    for (const QString &pin : pins) {
        // The part before the equals sign is split again at the dot: "2.3" is connector 2, pin 3.
        const QString place = pin.section(QLatin1Char('='), 0, 0);
        QCOMPARE(m_model->connectorText(place.section(QLatin1Char('.'), 0, 0).toInt(), place.section(QLatin1Char('.'), 1).toInt()),
                 pin.section(QLatin1Char('='), 1));
    }
}

void tst_Va38044Model::legend4_refreshesDuplexCaption()
{
    // The spy has to exist before the edit, or the signals would be missed. Row 65 is not the row
    // edited, so a view repaints its caption only if the model announces that cell too.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(4, QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(65).toString(), QStringLiteral("HF1 Duplex"));
    const QModelIndex name = m_model->index(65, CvnModel::NameColumn);
    bool told = false;
    // Looks for a signal whose first and last index are both the caption cell. The edit may send
    // others, in any order; a wider range that happens to include the cell does not count.
    for (const QList<QVariant> &signal : qAsConst(changed))
        told = told || (signal.at(0).toModelIndex() == name && signal.at(1).toModelIndex() == name);
    QVERIFY(told);
}

// The rotated pins, and every other pin as the VA38-001 names it with the same legends.
void tst_Va38044Model::connectorTexts_rotated()
{
    Va38001Model base;
    base.afterCreated();
    base.newFile();
    va38044UseLegends(base, *m_model);
    // Counts the pins replaced, so that an entry of the expected table that the loops never reach
    // cannot go unnoticed.
    int rotated = 0;
    for (int connector = 0; connector <= 5; ++connector) {
        for (int pin = 1; pin <= 50; ++pin) {
            QString expected = base.connectorText(connector, pin);
            for (const Va38044ExpectedPin &entry : va38044ExpectedPins) {
                // The first test matches the P connector, the second its J interconnect: the entry
                // for 1.3 is also expected at 4.3.
                if (entry.pin == pin && (entry.connector == connector || entry.connector + 3 == connector)) {
                    expected = QString::fromLatin1(entry.text);
                    ++rotated;
                }
            }
            QVERIFY2(m_model->connectorText(connector, pin) == expected,
                     qPrintable(QStringLiteral("%1.%2: %3").arg(connector).arg(pin).arg(m_model->connectorText(connector, pin))));
        }
    }
    // Eighteen entries, each met on two connectors.
    QCOMPARE(rotated, 36);
    QCOMPARE(m_model->connectorText(0, 4), QStringLiteral("AUX RX HI"));
    QCOMPARE(m_model->connectorText(1, 3), QStringLiteral("AUX PTT"));
}

void tst_Va38044Model::interfaceBoxes_showRotatedRadios()
{
    // The keys are the boxes and the values the radio rows. COM3 to COM5 would run 26, 27, 28 in
    // plain order; here the last radio row comes first: 28, 26, 27.
    QCOMPARE(m_model->j1InterfaceRows().value(5), 28);
    QCOMPARE(m_model->j1InterfaceRows().value(6), 26);
    QCOMPARE(m_model->j1InterfaceRows().value(7), 27);
    QCOMPARE(m_model->j2InterfaceRows().value(3), 28);
    QCOMPARE(m_model->j2InterfaceRows().value(4), 26);
    QCOMPARE(m_model->j2InterfaceRows().value(5), 27);
    Va38001Model base;
    base.afterCreated();
    // The rotation changes which row a box shows and must neither add nor drop a box.
    QCOMPARE(m_model->j1InterfaceRows().size(), base.j1InterfaceRows().size());
    QCOMPARE(m_model->j2InterfaceRows().size(), base.j2InterfaceRows().size());

    // Three different radios on COM3 to COM5: each box names the radio of its RT row, and a
    // legend edit leaves the boxes alone.
    const QList<int> radios{10, 11, 12};
    QStringList names;
    // Rows 26, 27 and 28 get radios 10, 11 and 12 in plain order. The text collected for each,
    // name over model, is what its box must show.
    for (int k = 0; k < 3; ++k) {
        m_model->setCurrentValue(26 + k, radios.at(k));
        names << m_model->data(m_model->index(26 + k, 0), CvnModel::RtNameRole).toString() + QLatin1Char('\n')
                     + m_model->data(m_model->index(26 + k, 0), CvnModel::RtModelRole).toString();
    }
    // If two radios had the same text, a box that showed the wrong row could still pass the checks
    // below.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 3);
    setRow(5, QStringLiteral("XYZ"));
    // The names start at row 26, so box 5 on row 28 has to show names.at(2), box 6 the first and
    // box 7 the second. The boxes of connector 3 follow j1InterfaceRows(), those of connector 4
    // below follow j2InterfaceRows().
    for (const auto &box : QList<std::pair<int, int>>{{5, 28}, {6, 26}, {7, 27}})
        QCOMPARE(m_model->interfaceText(3, box.first), names.at(box.second - 26));
    for (const auto &box : QList<std::pair<int, int>>{{3, 28}, {4, 26}, {5, 27}})
        QCOMPARE(m_model->interfaceText(4, box.first), names.at(box.second - 26));
}

// "PA" and "ADF" are no legends of the VA38-001's lists: the VA38-044 offers them all the same.
void tst_Va38044Model::defaultLegends_areChoices()
{
    // The choices reach a caller in three ways: the list itself, the role an editor asks for and
    // the check of a single value. A default legend has to pass all three, or the model would
    // refuse the value it starts with.
    for (const int row : va38044LegendRows) {
        const QString legend = va38044Text(*m_model, row);
        QVERIFY2(m_model->valueChoices(row).contains(legend), qPrintable(legend));
        QVERIFY2(m_model->data(m_model->index(row, 0), CvnModel::LookupValuesRole).toStringList().contains(legend),
                 qPrintable(legend));
        QVERIFY(m_model->acceptsValue(row, legend));
    }
    // The lists are the VA38-001's otherwise.
    QVERIFY(!m_model->valueChoices(6).contains(QStringLiteral("ADF")));
    QVERIFY(!m_model->valueChoices(1).contains(QStringLiteral("PA")));
}

void tst_Va38044Model::dataFile_editedLegendsReadWhole_data()
{
    // Legends from the offered lists that a reader can still tell apart by their keys alone. Rows
    // 3 and 9 share the ending " Label L", but HF1 and MKR belong to different lists.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("legends");
    QTest::newRow("defaults") << QList<int>{} << QStringList{};
    QTest::newRow("rows 3 and 5") << QList<int>{3, 5} << QStringList{"HF1", "SAT"};
    QTest::newRow("rows 3 and 9, one a suffix apart") << QList<int>{3, 9} << QStringList{"HF1", "MKR"};
    QTest::newRow("three legends of both lists") << QList<int>{3, 5, 9} << QStringList{"HF2", "COM6", "ADF2"};
}

void tst_Va38044Model::dataFile_editedLegendsReadWhole()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, legends);
    // Stands by to answer a message box so that the test cannot hang on one; the last check
    // requires that none appeared.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 3);
    for (int k = 0; k < rows.size(); ++k)
        setRow(rows.at(k), legends.at(k));
    // A radio and a level of the renamed radios, kept under the new keys.
    setRow(26, 10);
    // Takes the second choice of row 43, whose key follows the legend in row 5.
    setRow(43, m_model->data(m_model->index(43, 0), CvnModel::LookupValuesRole).toStringList().value(1));
    const QString path = writeFile(QStringLiteral("va38044.cvn"));
    QVERIFY(!path.isEmpty());
    {
        // A scope of its own, so that this QSettings object is gone before the model reads the
        // file.
        QSettings file(path, QSettings::IniFormat);
        file.beginGroup(QStringLiteral("Data"));
        for (int row = 0; row < 123; ++row)
            QVERIFY2(file.contains(va38044Key(*m_model, row)), qPrintable(va38044Key(*m_model, row)));
        // One key for each row and none besides. Two rows with the same key would make the count
        // fall short, and allKeys() goes into subgroups, so keys with a slash such as "FM1 Rx I/P
        // Lvl" are counted too.
        QCOMPARE(file.allKeys().size(), 123);
    }

    CorvaneTest::LogCapture log;
    // The reader starts with the default legends, so it has to find the edited ones from the file
    // before it can place the rows keyed by them.
    Va38044Model read;
    read.afterCreated();
    read.newFile();
    QVERIFY(read.readFile(path));
    for (int row = 0; row < 123; ++row)
        QVERIFY2(va38044Text(read, row) == va38044Text(*m_model, row),
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(va38044Text(read, row))));
    QCOMPARE(va38044Warnings(log, QStringLiteral("not read")), 0);
    QVERIFY2(answer.answeredCount() == 0, qPrintable(answer.title() + ": " + answer.text()));
}

void tst_Va38044Model::dataFile_anyLegendsReopenUnchanged_data()
{
    // Only the left or only buttons are listed; the test copies each legend to the right user's
    // row.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("legends");
    // Whether every row keeps its legend key (no row under its fixed key).
    QTest::addColumn<bool>("legendKeysOnly");
    // The buttons without their right-user copies, in the order the six legends are given.
    const QList<int> all{3, 4, 5, 6, 9, 10};
    // Four characters of code FFh, the legend that a chip full of FFh bytes gives.
    const QString erased = QString::fromLatin1("\xff\xff\xff\xff");
    QTest::newRow("one made by the user") << QList<int>{3} << QStringList{"XYZ1"} << true;
    // Neither legend is in the list and both keys end in " Label L", so nothing in the keys would
    // say which belongs to row 3 and which to row 4.
    QTest::newRow("two made by the user, one list") << QList<int>{3, 4} << QStringList{"AB12", "CD34"} << false;
    QTest::newRow("two of one list, the same suffix") << QList<int>{3, 4} << QStringList{"HF1", "HF2"} << false;
    QTest::newRow("two unused radios blanked") << QList<int>{5, 6} << QStringList{"", ""} << false;
    QTest::newRow("one blank") << QList<int>{9} << QStringList{""} << false;
    QTest::newRow("the same on two buttons") << QList<int>{3, 4} << QStringList{"FM1", "FM1"} << false;
    // The label keys differ here, "SAT Label L" and "SAT Label", but rows 27 and 28 are keyed by
    // the legend alone and would both be "SAT".
    QTest::newRow("the same behind both suffixes") << QList<int>{4, 5} << QStringList{"SAT", "SAT"} << false;
    QTest::newRow("another row's key") << QList<int>{3} << QStringList{"COM1"} << false;
    // QSettings takes a slash as a group separator and drops a doubled one, so a key with a slash
    // in front would not come back as it was written.
    QTest::newRow("a slash in front") << QList<int>{10} << QStringList{"/AB"} << false;
    QTest::newRow("all blank") << all << QStringList{"", "", "", "", "", ""} << false;
    QTest::newRow("all erased") << all << QStringList{erased, erased, erased, erased, erased, erased} << false;
}

// Whatever the legends, a saved file opens again as the same model, by the window's reading and
// by the whole-file reading, and the program knows it holds the data; rows whose legend names a
// single row keep their legend keys.
void tst_Va38044Model::dataFile_anyLegendsReopenUnchanged()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, legends);
    QFETCH(bool, legendKeysOnly);
    for (int k = 0; k < rows.size(); ++k) {
        for (const auto &pair : va38044LegendPairs) {
            // Finds the pair of the button, then sets the right user's copy by hand, since
            // setCurrentValue() is used here for a legend that need not be in the list. A second
            // number of -1 means that there is no copy.
            if (pair.first != rows.at(k))
                continue;
            m_model->setCurrentValue(pair.first, legends.at(k));
            if (pair.second >= 0)
                m_model->setCurrentValue(pair.second, legends.at(k));
        }
    }
    // After the legends, so that each row gets its value under the key it will be saved with; the
    // legend rows themselves are left alone.
    va38044FillLegendKeyedRows(*m_model);
    const QString path = writeFile(QStringLiteral("legends.cvn"));
    QVERIFY(!path.isEmpty());
    // Moving rows to fixed keys is for legends that need it. A model with clear legends must
    // report no such row, and its file below must have no FixedKeys group.
    QCOMPARE(m_model->fixedKeyRows().isEmpty(), legendKeysOnly);
    {
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.childGroups().contains(QStringLiteral("FixedKeys")), !legendKeysOnly);
        // A row keeps its legend key unless it moved; a moved row's legend key is not written.
        const QSet<int> fixed = m_model->fixedKeyRows();
        for (int row = 0; row < 123; ++row) {
            // A moved row is looked up under the VA38-001's header. The qualified call bypasses
            // the override, which would give the legend key again.
            const QString key = (fixed.contains(row) ? QStringLiteral("FixedKeys/") : QStringLiteral("Data/"))
                                + (fixed.contains(row) ? m_model->Va38001Model::headerData(row, Qt::Vertical).toString()
                                                       : va38044Key(*m_model, row));
            QVERIFY2(file.value(key).toString() == m_model->currentValue(row).toString(), qPrintable(key));
        }
        // The 123 rows and two keys besides. A moved row that was also left under its legend key
        // would raise the count.
        QCOMPARE(file.allKeys().size(), 125);
    }
    // Asked of the model that wrote the file, then further down of the one that read it: both have
    // to recognise their data in it.
    QVERIFY(m_model->fileHoldsCurrentData(path));

    // Made before the first reading and kept to the end, so the check for warnings covers both
    // ways of reading.
    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 3);
    Va38044Model read;
    read.afterCreated();
    read.newFile();
    QVERIFY(read.readFile(path));
    QStringList differences = va38044Differences(read, *m_model);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
    QVERIFY(read.fileHoldsCurrentData(path));

    // A second new model for the whole-file reading, so that nothing the first reading set can
    // hide a row this one misses.
    Va38044Model whole;
    whole.afterCreated();
    whole.newFile();
    QStringList refused;
    QVERIFY(whole.readWholeFile(path, &refused));
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1String(", "))));
    differences = va38044Differences(whole, *m_model);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
    QCOMPARE(va38044Warnings(log, QStringLiteral("not read")), 0);
    QVERIFY2(answer.answeredCount() == 0, qPrintable(answer.title() + ": " + answer.text()));
}

// Files of the legend-keyed layout alone, as the program wrote them before: what they can place
// opens as before; a key that two buttons share names its first button's row.
void tst_Va38044Model::dataFile_earlierLayoutOpensAsBefore()
{
    const QString path = VCore::programPath(QStringLiteral("files/earlier.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // Row 16 is set along with row 3 because the file is written from the rows as they stand. HF1
    // and SAT leave no two rows with the same key, so this file can be read back whole.
    m_model->setCurrentValue(3, QStringLiteral("HF1"));
    m_model->setCurrentValue(16, QStringLiteral("HF1"));
    m_model->setCurrentValue(5, QStringLiteral("SAT"));
    va38044FillLegendKeyedRows(*m_model);
    // This layout has no FixedKeys group, so the reader has only the legend keys to go by.
    QVERIFY(va38044WriteLegendLayout(*m_model, path));

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 3);
    Va38044Model read;
    read.afterCreated();
    read.newFile();
    QStringList refused;
    QVERIFY(read.readWholeFile(path, &refused));
    const QStringList differences = va38044Differences(read, *m_model);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
    // Saved again, the file keeps that layout.
    QVERIFY(read.fixedKeyRows().isEmpty());

    // The same legend on two buttons: the earlier program kept one row of each key.
    m_model->newFile();
    // Rows 3 and 4 now share the key "FM1 Label L", and rows 41 and 42 share "FM1 Rx I/P Lvl". Row
    // 42 is written later, so its 0.50 is the value the file keeps under that key.
    m_model->setCurrentValue(4, QStringLiteral("FM1"));
    m_model->setCurrentValue(17, QStringLiteral("FM1"));
    m_model->setCurrentValue(42, QStringLiteral("0.50"));
    QVERIFY(va38044WriteLegendLayout(*m_model, path));
    Va38044Model shared;
    shared.afterCreated();
    shared.newFile();
    QVERIFY(shared.readWholeFile(path, &refused));
    // The shared keys go to the first button: row 3 reads FM1, row 4 gets nothing and keeps its
    // default FM2, and the 0.50 written for row 42 arrives in row 41.
    QCOMPARE(va38044Text(shared, 3), QStringLiteral("FM1"));
    QCOMPARE(va38044Text(shared, 4), QStringLiteral("FM2"));
    QCOMPARE(va38044Text(shared, 41), QStringLiteral("0.50"));
    QVERIFY2(answer.answeredCount() == 0, qPrintable(answer.title() + ": " + answer.text()));
}

// Two legends of one list behind the same suffix, in a file of the legend-keyed layout alone:
// the file cannot tell whose is whose. The whole-file reading refuses it naming both keys and
// changes nothing; the window's reading says so and leaves both rows as they were, reading the
// rest.
void tst_Va38044Model::dataFile_keysNamingNoRowRefused()
{
    const QString path = VCore::programPath(QStringLiteral("files/indistinct.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    Va38044Model saved;
    saved.afterCreated();
    saved.newFile();
    // HF1 and HF2 come from one list and both label keys end in " Label L", so either could be row
    // 3. SAT in row 5 has the ending " Label" to itself and can be placed.
    saved.setCurrentValue(3, QStringLiteral("HF1"));
    saved.setCurrentValue(4, QStringLiteral("HF2"));
    saved.setCurrentValue(5, QStringLiteral("SAT"));
    QVERIFY(va38044WriteLegendLayout(saved, path));

    // Neither the default nor a legend of the file, so the checks can tell a row that was left
    // alone from one that was reset or read.
    m_model->setCurrentValue(3, QStringLiteral("COM3"));
    // A copy of all the values, taken before the refused reading, to show that it did not store
    // part of the file.
    const QList<QVariant> before = [this] {
        QList<QVariant> values;
        for (int row = 0; row < 123; ++row)
            values << m_model->currentValue(row);
        return values;
    }();
    QStringList refused;
    QVERIFY(!m_model->readWholeFile(path, &refused));
    // Sorted so that the check does not depend on the order in which the keys were refused.
    refused.sort();
    QCOMPARE(refused, (QStringList{"HF1 Label L", "HF2 Label L"}));
    for (int row = 0; row < 123; ++row)
        QVERIFY2(m_model->currentValue(row) == before.at(row), qPrintable(QString::number(row)));

    // Made before the reading, which brings up a message this time; without an answer the box
    // would wait for a user.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The reading still succeeds: two rows that cannot be placed do not make the file unreadable.
    QVERIFY(m_model->readFile(path));
    // Waits with the event loop running, since the message may be answered only after readFile()
    // has returned.
    QTRY_VERIFY(answer.answered());
    QVERIFY2(answer.text().contains(QLatin1String("HF1 Label L")) && answer.text().contains(QLatin1String("HF2 Label L")),
             qPrintable(answer.text()));
    // Row 3 keeps the COM3 set above and row 4 its default, while row 5 takes SAT from the file,
    // which shows that the reading went on past the two keys.
    QCOMPARE(va38044Text(*m_model, 3), QStringLiteral("COM3"));
    QCOMPARE(va38044Text(*m_model, 4), QStringLiteral("FM2"));
    QCOMPARE(va38044Text(*m_model, 5), QStringLiteral("SAT"));
}

CORVANE_TEST_MAIN(tst_Va38044Model)
#include "tst_va38044model.moc"
