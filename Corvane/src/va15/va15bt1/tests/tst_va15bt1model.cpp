/*
 * Checks the VA15-BT1 model's rows, gain, start-up commands, bytes and data file. Before each
 * test, init puts the installed level-table file back and builds a new model, so a test may
 * rewrite the file or change rows freely. The level-file tests write their own text first and then
 * build a second model, because the one from init has already read the installed file. Cells are
 * reached through the ModelCells helpers, which ask cellModel for the model. The radio list and
 * the audio systems are shared by the whole run and set up once.
 */
#ifndef Q_MOC_RUN
#include "va15bt1model.h"

#include "audiosystemsmodel.h"
#include "lookuptable.h"
#include "modelcells.h"
#include "nonaircraftradios.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va15001rows.h"

#include <QFile>
#include <QSettings>

#include <memory>
#endif

namespace {

// The VA15-001's rows, then the module's.
const QVector<Va15ExpectedRow> va15bt1ExpectedRows = va15001ExpectedRows("0.250") + QVector<Va15ExpectedRow>{
    {"BT Input Gain", nullptr, "", "0.250"},
    {"BT Enabled", "BLUETOOTH ENABLED:", "", "0"},
    {"BT Volume", "BLUETOOTH VOLUME:", "", "9"},
    {"BT Show Console", "SHOW BLUETOOTH CONSOLE", "", "0"},
};

// Path below the program folder; the same text names the file to install and the one
// writeLevelFile overwrites.
const char *const va15bt1LevelFile = "products/va15bt1/va15bt1.dat";

// The steps that make a model usable, in order: afterCreated, then newFile, after which the rows
// hold their defaults. The caller owns the result.
std::unique_ptr<Va15BT1Model> makeVa15BT1Model()
{
    auto model = std::make_unique<Va15BT1Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

// A level-table file with twelve module commands and the given gain table.
QByteArray va15bt1WT32File(const char *gainGroup, const char *firstCommand)
{
    QByteArray text = QByteArray(gainGroup) + "\n[WT32Init]\n";
    // The commands carry their key number, so the order of the list read back shows the order of
    // the keys. Twelve keys are used because text order and number order part only from 10 on.
    for (int key = 1; key <= 12; ++key)
        text += QByteArray::number(key) + "=" + (key == 1 ? QByteArray(firstCommand) : "cmd " + QByteArray::number(key))
                + "\n";
    return text;
}

} // namespace

class tst_Va15BT1Model : public QObject, protected CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fullDump_equalsRowTable();
    void inputGain_followsMicLevel_data();
    void inputGain_followsMicLevel();
    void inputGain_takesBackTheCodeItShows();
    void levelFile_wt32InitInKeyOrder();
    void levelFile_emptyGainTableKeepsStoredValue();
    void moduleRows_display_data();
    void moduleRows_display();
    void moduleRows_listsAndEnds();
    void moduleRows_bytes_data();
    void moduleRows_bytes();
    void dataFile_holdsEveryRowKey();

protected:
    // Asked for at the time of use, so the helpers follow when init replaces the model.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

private:
    void writeLevelFile(const QByteArray &text);
    std::unique_ptr<Va15BT1Model> m_model;
};

void tst_Va15BT1Model::initTestCase()
{
    for (const char *file : {"products/va15001/va15001.dat", va15bt1LevelFile, "corvanedat/audiosystems.csv",
                             "corvanedat/non-aircraftradios.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    // Drops an instance made before the files were installed, so that the next use starts from the
    // installed ones.
    AudioSystemsModel::destroyInstance();
    g_nonAircraftRadios = new NonAircraftRadios;
}

void tst_Va15BT1Model::init()
{
    // Undoes what a level-file test wrote over the installed file.
    QVERIFY(StagedFiles::install(QString::fromLatin1(va15bt1LevelFile)));
    m_model = makeVa15BT1Model();
}

void tst_Va15BT1Model::cleanupTestCase()
{
    // The model goes first, so that none is alive when the radio list is deleted.
    m_model.reset();
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
}

// A failed check leaves only this helper: the test is marked as failed but its next lines still
// run.
void tst_Va15BT1Model::writeLevelFile(const QByteArray &text)
{
    QFile file(VCore::programPath(QString::fromLatin1(va15bt1LevelFile)));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), qint64(text.size()));
}

// Turns each row into one line, key, caption, memory address and default, and compares the whole
// list at once. The volume row gives "BT Volume|BLUETOOTH VOLUME:||9"; its empty third part shows
// that the row has no place in the adapter's memory.
void tst_Va15BT1Model::fullDump_equalsRowTable()
{
    const Va15BT1Model &model = *m_model;
    QCOMPARE(model.objectName(), QStringLiteral("Va15BT1Model"));
    QCOMPARE(model.productModel(), QStringLiteral("VA15-BT1"));
    QCOMPARE(model.productDescription(), QStringLiteral("Universal Radio Adapter - Radio and Bluetooth"));
    QCOMPARE(model.renderingPixMapName(), QStringLiteral("VA15-BT1"));
    QCOMPARE(model.rowCount(), 24);
    QCOMPARE(model.columnCount(), 15);
    QStringList expected;
    for (const Va15ExpectedRow &row : va15bt1ExpectedRows) {
        expected << QStringLiteral("%1|%2|%3|%4")
                        .arg(QLatin1String(row.key), row.name ? QLatin1String(row.name) : QLatin1String("(none)"),
                             QLatin1String(row.address), QLatin1String(row.defaultValue));
    }
    QStringList dump;
    QList<int> withWidget;
    for (int row = 0; row < model.rowCount(); ++row) {
        // An invalid name is written as "(none)", which keeps a missing caption apart from an
        // empty one.
        const QVariant name = model.nameDisplayRole(row);
        dump << QStringLiteral("%1|%2|%3|%4")
                    .arg(model.headerData(row, Qt::Vertical).toString(),
                         name.isValid() ? name.toString() : QStringLiteral("(none)"), model.memoryDotAddress(row),
                         model.data(model.index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString());
        if (model.rowHasWidget(row))
            withWidget << row;
    }
    QCOMPARE(dump, expected);
    // Rows 17 to 20 are left out: the last of the VA15-001's rows and the gain.
    QCOMPARE(withWidget, CvnModel::rowRange(0, 16) + CvnModel::rowRange(21, 23));
    QCOMPARE(model.productDataFile(), VCore::programPath(QString::fromLatin1(va15bt1LevelFile)));
    const LookUpTable *gain = model.lookupTable(Va15BT1Model::BtInputGainRow);
    QVERIFY(gain);
    QCOMPARE(gain->groupName(), QStringLiteral("BtInputGain"));
    // The installed file has four start-up commands.
    QCOMPARE(model.wt32Init().size(), 4);
}

void tst_Va15BT1Model::inputGain_followsMicLevel_data()
{
    QTest::addColumn<int>("impedance");
    QTest::addColumn<QString>("micLevel");
    QTest::addColumn<QString>("gain");

    QTest::newRow("150 ohms, lowest") << 0 << "0.050" << "C";
    QTest::newRow("150 ohms, middle") << 0 << "0.250" << "7";
    QTest::newRow("150 ohms, highest") << 0 << "0.500" << "4";
    QTest::newRow("8 ohms, lowest") << 1 << "0.010" << "F";
    QTest::newRow("8 ohms, highest") << 1 << "0.200" << "8";
}

void tst_Va15BT1Model::inputGain_followsMicLevel()
{
    QFETCH(int, impedance);
    QFETCH(QString, micLevel);
    QFETCH(QString, gain);
    // The impedance is set before the level, and the level is read back below to make sure that it
    // was taken under that impedance.
    setRow(Va15BT1Model::MicImpedanceRow, impedance);
    // The stored value is kept for comparison: the gain shown changes with the mic level while the
    // cell's own value stays, which proves that it is worked out on reading.
    const QVariant stored = m_model->currentValue(Va15BT1Model::BtInputGainRow);
    setRow(Va15BT1Model::MicAttenuatePlusRow, micLevel);
    QCOMPARE(edited(Va15BT1Model::MicAttenuatePlusRow).toString(), micLevel);
    QCOMPARE(edited(Va15BT1Model::BtInputGainRow).toString(), gain);
    QCOMPARE(m_model->currentValue(Va15BT1Model::BtInputGainRow), stored);
}

// The gain shows the module's code for the mic level, whatever the row holds: a client or the
// data table gives it that code back and nothing else, which would be kept and never sent.
void tst_Va15BT1Model::inputGain_takesBackTheCodeItShows()
{
    setRow(Va15BT1Model::MicImpedanceRow, 0);
    setRow(Va15BT1Model::MicAttenuatePlusRow, QStringLiteral("0.500"));
    const int row = Va15BT1Model::BtInputGainRow;
    QCOMPARE(edited(row).toString(), QStringLiteral("4"));
    QVERIFY(m_model->followsOtherRows(row));
    QVERIFY(m_model->takesEdit(row, QStringLiteral("4")));
    // 0.500 and 0.100 are mic levels, not codes, and 5 looks like a code but is not the one shown
    // now.
    for (const char *other : {"0.500", "0.100", "5"})
        QVERIFY2(!m_model->takesEdit(row, QString::fromLatin1(other)), other);
    QCOMPARE(m_model->takenEditsText(row), QStringLiteral("only '4', which other rows decide"));
    // The mic level is what the gain follows; it does not itself follow other rows.
    QVERIFY(!m_model->followsOtherRows(Va15BT1Model::MicAttenuatePlusRow));
}

void tst_Va15BT1Model::levelFile_wt32InitInKeyOrder()
{
    writeLevelFile(va15bt1WT32File("[BtInputGain]\ncount=1\n0=0.100, 2A\ndefault=0.100", "set bt name A"));
    const auto model = makeVa15BT1Model();
    // Keys sort as text, so 10, 11 and 12 come between 1 and 2.
    const QStringList expected{"set bt name A", "cmd 10", "cmd 11", "cmd 12", "cmd 2", "cmd 3",
                               "cmd 4",         "cmd 5",  "cmd 6",  "cmd 7",  "cmd 8", "cmd 9"};
    QCOMPARE(model->wt32Init(), expected);

    // A later read takes the file as it is now, and the list does not grow. The settings reader
    // reads a file again only when its time or size changed: a rewrite within the same second
    // changes its size.
    writeLevelFile(va15bt1WT32File("[BtInputGain]\ncount=1\n0=0.100, 2A\ndefault=0.100", "set bt name Bravo"));
    // With initial false the model keeps its settings object and reads the file through it again.
    model->readModelData(false);
    // Only the first command differs; comparing the whole list also shows that it still has twelve
    // lines.
    QStringList changed = expected;
    changed[0] = QStringLiteral("set bt name Bravo");
    QCOMPARE(model->wt32Init(), changed);
}

void tst_Va15BT1Model::levelFile_emptyGainTableKeepsStoredValue()
{
    // A table without entries has no match for any mic level, so valueEditRole gives back what the
    // row holds, here the 3 set below.
    writeLevelFile(va15bt1WT32File("[BtInputGain]\ncount=0", "x"));
    const auto model = makeVa15BT1Model();
    model->setCurrentValue(Va15BT1Model::BtInputGainRow, QStringLiteral("3"));
    QCOMPARE(model->data(model->index(Va15BT1Model::BtInputGainRow, 0), Qt::EditRole).toString(),
             QStringLiteral("3"));
}

// The volume rows take both ends and their neighbours: 0 and 11 have words, 1 and 10 have numbers.
void tst_Va15BT1Model::moduleRows_display_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("enabled off") << 21 << QVariant(0) << "Off";
    QTest::newRow("enabled on") << 21 << QVariant(1) << "On";
    QTest::newRow("volume 0") << 22 << QVariant(0) << "Vol=Min";
    QTest::newRow("volume 1") << 22 << QVariant(1) << "Vol=1";
    QTest::newRow("volume 10") << 22 << QVariant(10) << "Vol=10";
    QTest::newRow("volume 11") << 22 << QVariant(11) << "Vol=Max";
    QTest::newRow("console on") << 23 << QVariant(1) << "Enabled";
    QTest::newRow("console off") << 23 << QVariant(0) << "Disabled";
    // Only 1 counts as enabled; another number shows as Disabled.
    QTest::newRow("console 2") << 23 << QVariant(2) << "Disabled";
    // The display text of the gain row comes from the value passed in, without the mic level
    // lookup that the edit role makes.
    QTest::newRow("gain as stored") << 20 << QVariant("2A") << "2A";
}

void tst_Va15BT1Model::moduleRows_display()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(m_model->valueDisplayRole(row, value).toString(), shown);
}

void tst_Va15BT1Model::moduleRows_listsAndEnds()
{
    const auto cell = [this](int row, int role) { return m_model->data(m_model->index(row, 0), role); };
    QCOMPARE(cell(Va15BT1Model::BtEnabledRow, CvnModel::LookupValuesRole).toStringList(), QStringList({"Off", "On"}));
    QCOMPARE(cell(Va15BT1Model::BtVolumeRow, CvnModel::LookupValuesRole).toStringList(),
             QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    QCOMPARE(cell(Va15BT1Model::BtVolumeRow, CvnModel::MinimumValueDisplayRole).toString(), QStringLiteral("Min"));
    QCOMPARE(cell(Va15BT1Model::BtVolumeRow, CvnModel::MaximumValueDisplayRole).toString(), QStringLiteral("Max"));
    QCOMPARE(cell(Va15BT1Model::BtShowConsoleRow, Qt::ToolTipRole).toString(),
             QStringLiteral("Check to show the Bluetooth Console."));
    // The console's tip must not turn up on another module row.
    QVERIFY(!cell(Va15BT1Model::BtVolumeRow, Qt::ToolTipRole).toString().contains(QLatin1String("Console")));
    QCOMPARE(m_model->labelDisplayRole(Va15BT1Model::BtEnabledRow, 1).toString(), QStringLiteral("On"));
    // The module's labels cover 0 and 1 only; 2 goes to the base class, which gives this text.
    QCOMPARE(m_model->labelDisplayRole(Va15BT1Model::BtEnabledRow, 2).toString(), QStringLiteral("Undefined Label"));
    // The base's labels stay.
    QCOMPARE(m_model->labelDisplayRole(Va15BT1Model::MicImpedanceRow, 1).toString(), QStringLiteral("8 Ohms"));
    setRow(Va15BT1Model::BtVolumeRow, 11);
    // The same text reached through the model's cell, not by calling valueDisplayRole directly.
    QCOMPARE(shown(Va15BT1Model::BtVolumeRow), QStringLiteral("Vol=Max"));
}

void tst_Va15BT1Model::moduleRows_bytes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");

    // One byte is read with its sign, so FFh is -1 and not 255.
    QTest::newRow("enabled FFh") << 21 << QByteArray(1, '\xFF') << "-1";
    QTest::newRow("volume FFh") << 22 << QByteArray(1, '\xFF') << "-1";
    QTest::newRow("volume 11") << 22 << QByteArray(1, '\x0B') << "11";
    QTest::newRow("enabled 1") << 21 << QByteArray(1, '\x01') << "1";
    // The base's switch rows keep their own reading.
    QTest::newRow("mic bias FFh") << 4 << QByteArray(1, '\xFF') << "0";
}

void tst_Va15BT1Model::moduleRows_bytes()
{
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    QCOMPARE(m_model->fromEmbedded(row, bytes).toString(), value);
    // The round trip: the value read is stored and must be written as the byte it came from.
    m_model->setCurrentValue(row, value);
    const QByteArray written = m_model->toEmbedded(row);
    // For the mic bias row, 0 was read from FFh and has to be written as FFh again.
    QCOMPARE(written, row == 4 ? QByteArray(1, '\xFF') : bytes);
}

void tst_Va15BT1Model::dataFile_holdsEveryRowKey()
{
    // Differs from the default of 9, so that finding 4 at the end proves that it came from the
    // file.
    setRow(Va15BT1Model::BtVolumeRow, 4);
    const QString path = VCore::programPath(QStringLiteral("va15bt1.cvn"));
    QVERIFY(m_model->writeFile(path, false));
    QSettings file(path, QSettings::IniFormat);
    QStringList keys;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString key = m_model->headerData(row, Qt::Vertical).toString();
        // Looks for the key at the end of a settings path, either alone or after a slash, because
        // the file may keep it under a group. Escaping makes the characters of the key count as
        // themselves.
        const QStringList found = file.allKeys().filter(QRegularExpression(QStringLiteral("(^|/)%1$").arg(QRegularExpression::escape(key))));
        if (!found.isEmpty())
            keys << key;
    }
    // Rows without a control are in the file too, so the count is that of the whole model.
    QCOMPARE(keys.size(), 24);

    // A second model, still on its defaults, takes the file.
    const auto read = makeVa15BT1Model();
    QVERIFY(read->readFile(path));
    QCOMPARE(read->data(read->index(Va15BT1Model::BtVolumeRow, 0), Qt::EditRole).toString(), QStringLiteral("4"));
}

CORVANE_TEST_MAIN(tst_Va15BT1Model)
#include "tst_va15bt1model.moc"
