/*
 * Checks the models of the VCH3-070 and VCH3-N70: their fixed answers, the full row table, the hex
 * texts of the knob rows, the conversion of embedded bytes and the saved file. The expected table
 * is put together from the VCH3-001's rows, a map of changed rows and the eight added ones. A
 * fresh model is built before each test function or data row and dropped after it, so no value
 * carries over. The data files are staged once, before the first model is built.
 */
#ifndef Q_MOC_RUN
#include "vch3070model.h"
#include "vch3n70model.h"

#include "modelcells.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3001expectedrows.h"
#include "vcore.h"

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#endif

namespace {

// The rows the VCH3-070 adds; and the VCH3-001 rows it changes: the NAV4&5 legend's default,
// and with it the NAV3-4 switch's caption.
const Vch3001ExpectedRow vch3070ExpectedRows[] = {
    /* 38 */ {"COM1 RX Volume", "", "0", "COM1 RX Volume"},
    /* 39 */ {"COM2 RX Volume", "", "0", "COM2 RX Volume"},
    /* 40 */ {"COM3 RX Volume", "", "0", "COM3 RX Volume"},
    /* 41 */ {"COM4 RX Volume", "", "0", "COM4 RX Volume"},
    /* 42 */ {"COM5 RX Volume", "", "0", "COM5 RX Volume"},
    /* 43 */ {"COM6 RX Volume", "", "0", "COM6 RX Volume"},
    /* 44 */ {"NAV1/2 RX Volume", "", "0", "NAV1/3 RX Volume"},
    /* 45 */ {"NAV3/4 RX Volume", "", "0", "NAV2/4 RX Volume"},
};
// The key is the row number in the whole table. A row that is not in the map is expected exactly
// as the VCH3-001 has it.
const QMap<int, Vch3001ExpectedRow> vch3070ChangedRows = {
    {14, {"NAV4&5 Label", "E:0.A0.C4.04", "NAV4", ""}},
    {33, {"NAV3-4 Toggle Switch", "", "1", "NAV3-NAV4 Switch"}},
};

// All 46 rows: the VCH3-001's with the changes, then the added ones.
QList<Vch3001ExpectedRow> vch3070AllRows()
{
    QList<Vch3001ExpectedRow> rows;
    // The size of the growing list is the number of the row about to be added: with 14 rows in it,
    // the map replaces the next one by the changed NAV4&5 row. The result is right only while each
    // pass adds exactly one row.
    for (const Vch3001ExpectedRow &row : vch3001ExpectedRows)
        rows << vch3070ChangedRows.value(rows.size(), row);
    for (const Vch3001ExpectedRow &row : vch3070ExpectedRows)
        rows << row;
    return rows;
}

// Pots data: record 0 (the RX knob's) 40h to 4Fh, record 3 (every other row's) 10h to 1Fh.
QString vch3070PotsText()
{
    QString text;
    for (int record = 0; record < Vch3001Model::PotRecords; ++record) {
        for (int k = 0; k < Vch3001Model::PotRecordBytes; ++k) {
            // Records other than 0 and 3 are filled with EEh, so a lookup in one of them finds
            // none of the bytes the tests use. Records 0 and 3 share no byte either, which shows
            // which of the two was searched.
            const int byte = record == 0 ? 0x40 + k : (record == 3 ? 0x10 + k : 0xEE);
            // Every byte becomes exactly two upper-case hex digits without a separator, so place k
            // of a record starts 2 * k characters into it.
            text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return text;
}

} // namespace

// The cell helpers setRow(), edited() and shown() come from ModelCells and work on the model that
// cellModel() returns.
class tst_Vch3070Model : public QObject, private CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers_data();
    void shape_fixedAnswers();
    void rowTable_fullDump_data();
    void rowTable_fullDump();
    void knobRows_showHex_data();
    void knobRows_showHex();
    void fromEmbedded_looksUpRecordThree_data();
    void fromEmbedded_looksUpRecordThree();
    void dataFile_usesTheKeys();

private:
    // Returns whatever m_model holds at the time of the call, so a test may swap the model and go
    // on using the cell helpers.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

    // Held by the base type, so that rowTable_fullDump() can put a VCH3-N70 model in its place.
    std::unique_ptr<Vch3070Model> m_model;
};

void tst_Vch3070Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
}

void tst_Vch3070Model::init()
{
    m_model = std::make_unique<Vch3070Model>();
    // afterCreated() is a step of its own after construction and comes before any other use of the
    // model; newFile() then gives the rows their defaults.
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Vch3070Model::cleanup()
{
    m_model.reset();
}

void tst_Vch3070Model::shape_fixedAnswers_data()
{
    QTest::addColumn<bool>("nvg");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::newRow("VCH3-070") << false << "Vch3070Model" << "VCH3-070" << "Control Panel with RX Volume Controls";
    QTest::newRow("VCH3-N70") << true << "Vch3N70Model" << "VCH3-N70"
                              << "Control Panel with RX Volume Controls - NVG";
}

void tst_Vch3070Model::shape_fixedAnswers()
{
    QFETCH(bool, nvg);
    QFETCH(QString, objectName);
    QFETCH(QString, code);
    QFETCH(QString, description);
    // Both branches meet in a Vch3070Model pointer, which works because the VCH3-N70 model derives
    // from it; each expected answer is then asked through the base type.
    std::unique_ptr<Vch3070Model> model(nvg ? new Vch3N70Model : new Vch3070Model);
    model->afterCreated();
    QCOMPARE(model->objectName(), objectName);
    // These are the 38 rows of the VCH3-001, 0 to 37, and the 8 knob rows 38 to 45.
    QCOMPARE(model->rowCount(), 46);
    QCOMPARE(model->columnCount(), 15);
    QCOMPARE(model->productModel(), code);
    QCOMPARE(model->renderingPixMapName(), code);
    QCOMPARE(model->productDescription(), description);
    QCOMPARE(model->modelVersion(), 1);
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
    // The VCH3-001's data file serves them.
    QCOMPARE(model->productDataFile(), VCore::programPath(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(model->toJsonObject().isEmpty());
    for (int row = Vch3070Model::FirstRxVolumeRow; row <= Vch3070Model::LastRxVolumeRow; ++row) {
        QVERIFY(model->rowHasWidget(row));
        QVERIFY(!model->rowEffectsConnectors(row));
        QVERIFY(model->flags(model->index(row, 0)).testFlag(Qt::ItemIsEditable));
    }
}

void tst_Vch3070Model::rowTable_fullDump_data()
{
    QTest::addColumn<bool>("nvg");
    QTest::newRow("VCH3-070") << false;
    QTest::newRow("VCH3-N70") << true;
}

void tst_Vch3070Model::rowTable_fullDump()
{
    QFETCH(bool, nvg);
    // init() has already made a VCH3-070 model; for the NVG case it is replaced and taken through
    // the same steps. Both products are held to the same expected table.
    if (nvg) {
        m_model = std::make_unique<Vch3N70Model>();
        m_model->afterCreated();
        m_model->newFile();
    }
    const QList<Vch3001ExpectedRow> expectedRows = vch3070AllRows();
    // The sizes are compared first because at() in the loop must not be asked for a row beyond the
    // list.
    QCOMPARE(expectedRows.size(), m_model->rowCount());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QCOMPARE(vch3001RowDump(*m_model, row), vch3001RowLifted(expectedRows.at(row)));
    }
    // A new model holds its defaults.
    for (int row = 4; row < m_model->rowCount(); ++row)
        QCOMPARE(edited(row).toString(), QString::fromUtf8(expectedRows.at(row).defaultValue));
}

void tst_Vch3070Model::knobRows_showHex_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("COM1 31") << 38 << QVariant(31) << "1F";
    QTest::newRow("NAV1/2 31") << 44 << QVariant(31) << "1F";
    QTest::newRow("NAV3/4 255 as text") << 45 << QVariant("255") << "FF";
    // 256 is 100h, and only its low byte 00h is shown. The case before it proves that a number
    // held as text is converted too.
    QTest::newRow("COM6 256: low byte") << 43 << QVariant(256) << "00";
    // The VCH3-001 rows keep their own texts.
    QTest::newRow("TX selector 1") << 25 << QVariant(1) << "COM2";
}

void tst_Vch3070Model::knobRows_showHex()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    setRow(row, value);
    QCOMPARE(shown(row), text);
}

void tst_Vch3070Model::fromEmbedded_looksUpRecordThree_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");
    // Record 3 holds 10h + k at place k; place k is the grey code of position value / 16.
    QTest::newRow("10h: place 0") << 38 << QByteArray("\x10", 1) << "160";
    // The expected values fit the four-bit complement of the Gray code. Position 11 has Gray code
    // 1110b, whose complement 0001b is place 1, so 11h gives 11 * 16 = 176. Position 0 has 0000b,
    // complement 1111b, place 15, so 1Fh gives 0.
    QTest::newRow("11h: place 1") << 44 << QByteArray("\x11", 1) << "176";
    QTest::newRow("1Fh: place 15") << 45 << QByteArray("\x1F", 1) << "0";
    QTest::newRow("only the first byte counts") << 41 << QByteArray("\x11\x10", 2) << "176";
    // Record 0 does hold 41h at place 1, so a lookup there would give 176. Record 3 does not hold
    // it, and the byte comes back as its own value, 65.
    QTest::newRow("41h: the RX knob's record is not looked at") << 39 << QByteArray("\x41", 1) << "65";
    QTest::newRow("unmatched 7Eh gives itself") << 42 << QByteArray("\x7E", 1) << "126";
    // This is one byte of value zero, unlike the array without bytes in the last knob case; both
    // are expected to give 0.
    QTest::newRow("0 passes") << 40 << QByteArray(1, '\0') << "0";
    QTest::newRow("255 passes") << 40 << QByteArray("\xFF", 1) << "255";
    QTest::newRow("empty gives 0") << 43 << QByteArray() << "0";
    // The VCH3-001 rows keep their conversion: the RX knob looks in record 0.
    QTest::newRow("RX knob 41h: place 1") << 22 << QByteArray("\x41", 1) << "176";
}

void tst_Vch3070Model::fromEmbedded_looksUpRecordThree()
{
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    // The lookup table is the model's own pots row, so it has to be filled before any byte is
    // converted.
    m_model->setCurrentValue(Vch3001Model::PotsDataRow, vch3070PotsText());
    QCOMPARE(m_model->fromEmbedded(row, bytes).toString(), value);
    // The row takes it when its embedded value is set, as the monitor sets it.
    setRow(row, 7);
    // The row was set to 7 just before, a value no case expects. Without that step a result of 0
    // could simply be the row's default.
    m_model->setData(m_model->index(row, CvnModel::EmbeddedValueColumn), bytes, Qt::EditRole);
    QCOMPARE(edited(row).toString(), value);
}

void tst_Vch3070Model::dataFile_usesTheKeys()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("head.cvn"));
    // Two different values, neither of them the default 0, so swapped or missing keys would show.
    setRow(Vch3070Model::Nav12RxVolumeRow, 33);
    setRow(Vch3070Model::Nav34RxVolumeRow, 44);
    QVERIFY(m_model->writeFile(path, false));
    // The keys as the settings file holds them (a slash in a key is a group level there).
    QSettings settings(path, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    const QString dump = keys.join(QLatin1Char('\n'));
    // The file uses the row's name, NAV1/2, and not its caption, which reads NAV1/3 for the same
    // row. Saved files depend on these names. The count of 1 also guards the constFirst() call
    // below.
    QCOMPARE(keys.filter(QStringLiteral("NAV1/2 RX Volume")).size(), 1);
    QCOMPARE(keys.filter(QStringLiteral("NAV3/4 RX Volume")).size(), 1);
    QVERIFY2(keys.filter(QStringLiteral("NAV1/3")).isEmpty() && keys.filter(QStringLiteral("NAV2/4")).isEmpty(),
             qPrintable(dump));
    QCOMPARE(settings.value(keys.filter(QStringLiteral("NAV1/2 RX Volume")).constFirst()).toInt(), 33);

    Vch3070Model other;
    other.afterCreated();
    // The second model starts from its defaults, where both rows are 0, so 33 and 44 can only have
    // come from the file.
    other.newFile();
    QVERIFY(other.readFile(path));
    QCOMPARE(other.data(other.index(Vch3070Model::Nav12RxVolumeRow, 0), Qt::EditRole).toInt(), 33);
    QCOMPARE(other.data(other.index(Vch3070Model::Nav34RxVolumeRow, 0), Qt::EditRole).toInt(), 44);
}

CORVANE_TEST_MAIN(tst_Vch3070Model)
#include "tst_vch3070model.moc"
