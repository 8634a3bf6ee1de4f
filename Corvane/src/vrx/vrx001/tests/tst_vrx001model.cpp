/*
 * Checks the VRX-001 data model of both versions against fixed expectations: table shape, shown
 * texts, rules by which one row moves another, lists read from product data files, and connector
 * texts. The data files are installed and opened once before the tests, and init then puts a fresh
 * first-version model in m_model for each test. The inherited cell helpers act on that model,
 * while tests that cover both versions build their own and leave m_model alone. Several
 * expectations come from sibling models, so the VA39-001 and VA39-002 models serve as references
 * here.
 */
#ifndef Q_MOC_RUN
#include "vrx001model.h"
#include "vrx001modelv2.h"
#include "vrx001expectedrows.h"

#include "lookuptable.h"
#include "rtsfile.h"
#include "modelcells.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001model.h"
#include "va39002model.h"
#include "vcore.h"

#include <QFile>
#include <QSignalSpy>

#include <QSet>

#include <memory>
#endif

namespace {

// Construction takes two steps in this order: afterCreated completes the object, then newFile
// starts an empty file, which leaves each row at its default. The caller owns the result and sees
// the base type, so one test body can run on either version.
std::unique_ptr<Vrx001Model> vrx001Model(bool secondVersion)
{
    std::unique_ptr<Vrx001Model> model(secondVersion ? new Vrx001Modelv2 : new Vrx001Model);
    model->afterCreated();
    model->newFile();
    return model;
}

} // namespace

// The setRow, edited and shown calls in the tests come from ModelCells and reach the table through
// cellModel. The tests therefore work on cells by row number, as a view would, and use m_model
// directly where the model's own functions are wanted.
class tst_Vrx001Model : public QObject, private CorvaneTest::ModelCells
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
    void shownValues_data();
    void shownValues();
    void captions_followLegends();
    void resetPins_followJ3Pin13();
    void j2Pins_setTogether();
    void multiFunctionSwitch_runsNoRule();
    void fixedAnswers_lightingPinsAndJ3();
    void levelTables_direct1OwnTable_data();
    void levelTables_direct1OwnTable();
    void levelTables_rereadKeepsRows();
    void sideTonePa_va39001Conversion();
    void connectorTexts_receiverPins();

private:
    // Looks the model up at the time of the call, because init puts a different object in m_model
    // before each test and a stored pointer would dangle.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

    // Owned by the fixture and of the first version. Indexes and signal spies made on it are good
    // until cleanup resets it.
    std::unique_ptr<Vrx001Model> m_model;
};

void tst_Vrx001Model::initTestCase()
{
    // The lists a model offers are read from these files, so they have to be in place before the
    // first model is created. A failure here makes Qt Test skip the test functions instead of
    // running them without data.
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/vrx001/vrx001.dat", "products/vrx001/vrx001-v2.dat"})
        QVERIFY2(StagedFiles::install(QLatin1String(file)), file);
    RtsFile::instance()->openFiles();
}

void tst_Vrx001Model::init()
{
    m_model = vrx001Model(false);
}

void tst_Vrx001Model::cleanup()
{
    // Qt Test calls this after a failed test too, so a test that returns early at a QVERIFY still
    // leaves no model behind.
    m_model.reset();
}

void tst_Vrx001Model::shape_fixedAnswers_data()
{
    QTest::addColumn<bool>("secondVersion");
    QTest::addColumn<QString>("name");
    QTest::newRow("first version") << false << "Vrx001Model";
    QTest::newRow("second version") << true << "Vrx001Modelv2";
}

// Just the object name and the model version differ between the two versions. The other
// expectations are constants that both have to meet, so a change for one version that leaks into
// the other shows here.
void tst_Vrx001Model::shape_fixedAnswers()
{
    QFETCH(bool, secondVersion);
    QFETCH(QString, name);
    const auto model = vrx001Model(secondVersion);
    QCOMPARE(model->objectName(), name);
    QCOMPARE(model->rowCount(), 138);
    QCOMPARE(model->columnCount(), 15);
    QCOMPARE(model->productDescription(), QStringLiteral("Remote Audio Controller"));
    QCOMPARE(model->modelVersion(), secondVersion ? 2 : 1);
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model->productModel(), QStringLiteral("VRX-001"));
    QCOMPARE(model->renderingPixMapName(), QStringLiteral("VRX-001"));
    QCOMPARE(model->legendsGroupName(), QStringLiteral("Legends"));
    // Three rows are set aside for alert audio but there are two alerts, so row 137 has no alert
    // behind it. That is why shownValues expects N/A there and Audio Data on rows 135 and 136.
    QCOMPARE(model->firstAlertAudioDataRow(), 135);
    QCOMPARE(model->lastAlertAudioDataRow(), 137);
    QCOMPARE(model->alertAudioDataRows(), (QList<int>{135, 136, 137}));
    QCOMPARE(model->alertCount(), 2);
    QCOMPARE(model->alertAudio().size(), 2);
    QCOMPARE(model->buttonLegendCount(), 19);
    QCOMPARE(model->receiveLevelCount(), 12);
    // The 13 radios are the six transceivers on rows 20 to 25 and the seven receivers on rows 26
    // to 32, as the row lists below spell out.
    QCOMPARE(model->rtCount(), 13);
    QCOMPARE(model->transmitLevelCount(), 6);
    QCOMPARE(model->transceiverRows(), (QList<int>{20, 21, 22, 23, 24, 25}));
    QCOMPARE(model->receiverRows(), (QList<int>{26, 27, 28, 29, 30, 31, 32}));
    QVERIFY(model->paRows().isEmpty());
    QCOMPARE(model->alertAudioFileRows(), (QList<int>{85, 86}));
    QCOMPARE(model->alertAudioLevelRows(), (QList<int>{88, 89}));
    // The first entry leads to row 69; from the second on, entry n leads to row n + 18, so 2 gives
    // 20 and 13 gives 31. In the J2 map the offset is 19 from the start: 1 gives 20 and 6 gives
    // 25.
    QCOMPARE(model->j1InterfaceMap(), (QMap<int, int>{{1, 69}, {2, 20}, {3, 21}, {4, 22}, {5, 23}, {6, 24}, {7, 25},
                                                       {8, 26}, {9, 27}, {10, 28}, {11, 29}, {12, 30}, {13, 31}}));
    QCOMPARE(model->j2InterfaceMap(), (QMap<int, int>{{1, 20}, {2, 21}, {3, 22}, {4, 23}, {5, 24}, {6, 25}}));
    // Radio rows map to the button 19 rows above them, so 20 gives 1 and 28 gives 9. Rows 31 and
    // 32 are radios without a button and give -1, while the rows outside the radio block, such as
    // 19, 33 and 69, give themselves.
    const QMap<int, int> buttons{{19, 19}, {20, 1}, {28, 9}, {30, 11}, {31, -1}, {32, -1}, {33, 33}, {69, 69}};
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        QCOMPARE(model->rtButtonModelRow(it.key()), it.value());
    // Walks the whole table, so the rows without a control are pinned down as well: 91 to 97, 99
    // to 104 and 135 to 137.
    for (int row = 0; row < 138; ++row) {
        const bool control = row <= 90 || row == 98 || (row >= 105 && row <= 134);
        QVERIFY2(model->rowHasWidget(row) == control, qPrintable(QString::number(row)));
    }
    QVERIFY(model->toJsonObject().isEmpty());
    QCOMPARE(model->data(model->index(105, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("Check to prevent the Button Labels on the Faceplate from being changed."));
    // Another model's cell is none of this model's business.
    Vrx001Model other;
    // Rows 105 and 106 do answer these roles when the index is the model's own, so the empty
    // result has to come from comparing the index's model, not from the row or the role.
    QVERIFY(!model->data(other.index(105, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model->data(other.index(106, 0), Vrx001Model::LookupValuesRole).isValid());
}

void tst_Vrx001Model::rowTable_fullDump_data()
{
    QTest::addColumn<bool>("secondVersion");
    QTest::newRow("first version") << false;
    QTest::newRow("second version") << true;
}

// Compares each row's complete set of answers with a table shared by both versions; the version
// flag tells vrx001Expected which texts to take where the two differ.
void tst_Vrx001Model::rowTable_fullDump()
{
    QFETCH(bool, secondVersion);
    const auto model = vrx001Model(secondVersion);
    // The loop below walks the expected table, not the model, so a row added to the model alone
    // would go unnoticed without this comparison of the sizes.
    QCOMPARE(int(sizeof(Vrx001ExpectedRows) / sizeof(Vrx001ExpectedRows[0])), model->rowCount());
    for (const Vrx001ExpectedRow &expected : Vrx001ExpectedRows) {
        const int row = expected.row;
        const QStringList wanted = vrx001Expected(expected, secondVersion);
        const QStringList dumped = vrx001Dump(*model, row);
        // The message carries the whole dumped row, which allows one wrong field to be found
        // without a debugger.
        QVERIFY2(dumped == wanted, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // A new file starts from the defaults.
        QCOMPARE(model->currentValue(row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

void tst_Vrx001Model::shownValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // The selector shows the legend of button value + 1: value 5 gives COM6 and 0 gives COM1.
    // Value 19 would be button 20 where there are 19, and has to give an empty text instead of
    // reading past the legends.
    QTest::newRow("selector 5") << 110 << QVariant(5) << "COM6";
    QTest::newRow("selector 0") << 110 << QVariant(0) << "COM1";
    QTest::newRow("selector past the buttons") << 110 << QVariant(19) << "";
    // Toggle row 110 + n belongs to button n and takes its on text from that button's legend, so
    // these texts hold for the default legends. For these plain toggles 0 is on and 1 is off.
    QTest::newRow("COM1 switch 0") << 111 << QVariant(0) << "COM1";
    QTest::newRow("COM1 switch 1") << 111 << QVariant(1) << "OFF";
    QTest::newRow("NAV5 switch 0") << 121 << QVariant(0) << "NAV5";
    QTest::newRow("EMER-NORM 0") << 122 << QVariant(0) << "EMER";
    QTest::newRow("EMER-NORM 1") << 122 << QVariant(1) << "NORM";
    QTest::newRow("XMIT-ICS 0") << 123 << QVariant(0) << "XMIT";
    QTest::newRow("XMIT-ICS 1") << 123 << QVariant(1) << "ICS";
    QTest::newRow("XMIT-ICS 2") << 123 << QVariant(2) << "OFF";
    QTest::newRow("lock 1") << 105 << QVariant(1) << "Enabled";
    QTest::newRow("lock 0") << 105 << QVariant(0) << "Disabled";
    QTest::newRow("J3 pin 13 0") << 106 << QVariant(0) << "RESET OUTPUT";
    QTest::newRow("J3 pin 13 1") << 106 << QVariant(1) << "RESET INPUT";
    QTest::newRow("RX volume") << 107 << QVariant(200) << "200";
    QTest::newRow("NAV5 volume") << 134 << QVariant(17) << "17";
    QTest::newRow("legend 9") << 9 << QVariant("ADF1") << "ADF1";
    // The stored level is text without a unit; the display adds the dB, and the edit role has to
    // stay free of it.
    QTest::newRow("PA sidetone") << 56 << QVariant("-21") << "-21 dB";
    // Button 19 shows N/A even though a legend is stored in its row.
    QTest::newRow("legend 19") << 19 << QVariant("PA") << "N/A";
    QTest::newRow("alert 1 audio") << 135 << QVariant() << "Audio Data";
    QTest::newRow("alert 2 audio") << 136 << QVariant() << "Audio Data";
    QTest::newRow("alert 3 audio") << 137 << QVariant() << "N/A";
}

void tst_Vrx001Model::shownValues()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    setRow(row, value);
    QCOMPARE(shown(row), text);
    // The product gets what the user set, as a number on the virtual panel's rows.
    if (row >= 107 && row <= 134)
        QCOMPARE(edited(row), QVariant(value.toInt()));
    // A legend has to come back as the same text, without the conversion to a number that the
    // panel rows go through.
    if (row == 9)
        QCOMPARE(edited(row), value);
}

// Captions are built from the legends at the time of asking. Button 9 feeds rows 28 and 41, button
// 10 rows 75, 120 and 133, button 12 row 122 and button 6 row 56.
void tst_Vrx001Model::captions_followLegends()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // These four legends must not be in use on other buttons: a repeated legend opens a message
    // box, and nothing in this test answers one.
    setRow(12, QStringLiteral("AUX"));
    setRow(10, QStringLiteral("ADF2"));
    setRow(9, QStringLiteral("ADF1"));
    setRow(6, QStringLiteral("SAT"));
    const QMap<int, QString> captions{{122, "AUX-NORM Switch"},
                                      {75, "Configure ADF2 Switch as Rear Music Selector"},
                                      {120, "ADF2 Switch"},
                                      {133, "ADF2 Volume"},
                                      {28, "ADF1:"},
                                      {41, "ADF1"},
                                      {56, "SAT MIC output signal Level on PHN output:"}};
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        QCOMPARE(m_model->nameDisplayRole(it.key()).toString(), it.value());
    // A view showing row 75's caption is told to fetch it again.
    QList<QModelIndex> reported;
    // Takes the top-left index of each signal, so row 75's name cell has to be the start of a
    // reported range; lying inside a larger range would not satisfy the check.
    for (const QList<QVariant> &signal : changed)
        reported.append(signal.at(0).toModelIndex());
    QVERIFY(reported.contains(m_model->index(75, Vrx001Model::NameColumn)));
    // Button 9 is in use again: stored and sent as set.
    QCOMPARE(m_model->toEmbedded(9), QByteArray("ADF1"));
}

// Rows 103 and 104 are derived from row 106 and are opposites. With 106 at 0, RESET OUTPUT, they
// read 0 and 1; with 106 at 1, RESET INPUT, they read 1 and 0. The way back is tested too, so that
// neither value can stick.
void tst_Vrx001Model::resetPins_followJ3Pin13()
{
    // Whatever a file left in them, the two select pins are sent as 0.
    m_model->setCurrentValue(101, 1);
    m_model->setCurrentValue(102, 1);
    QCOMPARE(edited(101), QVariant(0));
    QCOMPARE(edited(102), QVariant(0));
    QCOMPARE(edited(103), QVariant(0));
    QCOMPARE(edited(104), QVariant(1));
    setRow(106, 1);
    QCOMPARE(edited(103), QVariant(1));
    QCOMPARE(edited(104), QVariant(0));
    setRow(106, 0);
    QCOMPARE(edited(103), QVariant(0));
    QCOMPARE(edited(104), QVariant(1));
}

// Rows 61 and 62 move each other: 61 is 1 exactly when 62 is 2. Setting 61 to 1 pulls 62 to 2,
// setting 61 to 0 drops 62 to 0, and setting 62 to 0 or 2 brings 61 to 0 or 1.
void tst_Vrx001Model::j2Pins_setTogether()
{
    setRow(61, 1);
    QCOMPARE(edited(62).toInt(), 2);
    setRow(62, 0);
    QCOMPARE(edited(61).toInt(), 0);
    setRow(62, 2);
    QCOMPARE(edited(61).toInt(), 1);
    setRow(61, 0);
    QCOMPARE(edited(62).toInt(), 0);
    // From 61 = 1 and 62 = 2, choosing 1 on row 62 has to release row 61. That follow-up change
    // must not run row 61's own rule in turn, which would drop the 1 just chosen on row 62 to 0.
    setRow(61, 1);
    setRow(62, 1);
    QCOMPARE(edited(61).toInt(), 0);
    QCOMPARE(edited(62).toInt(), 1);
}

void tst_Vrx001Model::multiFunctionSwitch_runsNoRule()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(57, 1);
    QCOMPARE(edited(57).toInt(), 1);
    QCOMPARE(edited(61).toInt(), 0);
    QCOMPARE(edited(62).toInt(), 0);
    // Without this check the loop below would pass when no signal was sent at all.
    QVERIFY(!changed.isEmpty());
    for (const QList<QVariant> &signal : changed)
        QCOMPARE(signal.at(0).toModelIndex().row(), 57);
}

void tst_Vrx001Model::fixedAnswers_lightingPinsAndJ3()
{
    // Row 81 is dead in its value cell but keeps flags on its name cell, so flags depend on the
    // column as well as the row.
    QCOMPARE(m_model->flags(m_model->index(81, 0)), Qt::NoItemFlags);
    QVERIFY(m_model->flags(m_model->index(81, Vrx001Model::NameColumn)) != Qt::NoItemFlags);
    QVERIFY(m_model->flags(m_model->index(82, 0)) & Qt::ItemIsEditable);
    // Every choice of J2 pins 6 and 11, whatever the multi-function switch.
    for (int mfsw : {0, 1}) {
        m_model->setCurrentValue(57, mfsw);
        QCOMPARE(m_model->buttonsEnableRole(61).value<QList<bool>>(), (QList<bool>{true, true}));
        QCOMPARE(m_model->buttonsEnableRole(62).value<QList<bool>>(), (QList<bool>{true, true, true}));
    }
    QCOMPARE(m_model->data(m_model->index(106, 0), Vrx001Model::LookupValuesRole).toStringList(),
             (QStringList{"RESET OUTPUT", "RESET INPUT"}));
    QCOMPARE(m_model->undoNameDisplayRole(106).toString(), QStringLiteral("J3 Pin 13"));
    // Row 106 has the labels 0 and 1, so label 2 is one past the end and has to give the fallback
    // text.
    QCOMPARE(m_model->labelDisplayRole(106, 2).toString(), QStringLiteral("Undefined Label"));
}

void tst_Vrx001Model::levelTables_direct1OwnTable_data()
{
    QTest::addColumn<bool>("secondVersion");
    QTest::addColumn<QString>("direct1File");
    QTest::newRow("first version") << false << "products/vrx001/vrx001.dat";
    QTest::newRow("second version") << true << "products/vrx001/vrx001-v2.dat";
}

// Row 44 takes its levels from the product's own data file, a different one for each version,
// while rows 33 to 43 share the common receive table. Legend choices are checked here too, since
// they come from that same product file.
void tst_Vrx001Model::levelTables_direct1OwnTable()
{
    QFETCH(bool, secondVersion);
    QFETCH(QString, direct1File);
    const auto model = vrx001Model(secondVersion);
    const LookUpTable *direct = model->lookupTable(44);
    QVERIFY(direct);
    QCOMPARE(direct->groupName(), QStringLiteral("Direct1RxInputLevels"));
    QCOMPARE(direct->fileName(), VCore::programPath(direct1File));
    QCOMPARE(direct->rows(), QList<int>{44});
    QVERIFY(direct->displayValues().size() > 2);
    QCOMPARE(model->data(model->index(44, 0), Vrx001Model::LookupValuesRole).toStringList(), direct->displayValues());
    for (int row = 33; row <= 43; ++row) {
        const LookUpTable *receive = model->lookupTable(row);
        QVERIFY(receive);
        QCOMPARE(receive->groupName(), QStringLiteral("RxInputLevels"));
        // Row 44 may belong to its own table alone. The display values are compared as well,
        // because two differently named tables with the same content would hide a mix-up.
        QVERIFY(!receive->rows().contains(44));
        QVERIFY(receive->displayValues() != direct->displayValues());
    }
    QCOMPARE(model->productDataFile(), VCore::programPath(direct1File));
    // The legend choices come from the same file: every button's default is among them, so
    // that any button can take one (COM5 on the COM1 button).
    QStringList defaults;
    // Collected up front so that each button's choices can be held against the defaults of the
    // others. Button 19 is left out, as it shows N/A whatever it holds.
    for (int row = 1; row <= 18; ++row)
        defaults << model->defaultValue(row).toString();
    for (int row = 1; row <= 18; ++row) {
        const QStringList choices = model->data(model->index(row, 0), Vrx001Model::LookupValuesRole).toStringList();
        QVERIFY2(choices.contains(model->defaultValue(row).toString()), qPrintable(QString::number(row)));
        const int list = model->data(model->index(row, 0), Vrx001Model::LegendGroupRole).toInt();
        for (int other = 1; other <= 18; ++other) {
            // Buttons with the same group number share a list, so each must offer the defaults of
            // all the others in its group; buttons of different groups are not compared.
            if (model->data(model->index(other, 0), Vrx001Model::LegendGroupRole).toInt() == list)
                QVERIFY2(choices.contains(defaults.at(other - 1)), qPrintable(QStringLiteral("%1 %2").arg(row).arg(other)));
        }
    }
    // The first version's files hold the legends the VA39-001's lists gave it: still choices.
    if (!secondVersion) {
        // The lists differ by group, so a legend counts as offered when at least one of the 18
        // buttons has it.
        QSet<QString> offered;
        for (int row = 1; row <= 18; ++row) {
            const QStringList choices = model->data(model->index(row, 0), Vrx001Model::LookupValuesRole).toStringList();
            offered.unite(QSet<QString>(choices.begin(), choices.end()));
        }
        for (const char *legend : {"HF1", "SAT", "FM3", "MKR", "TCAS", "COM5", "NAV4"})
            QVERIFY2(offered.contains(QLatin1String(legend)), legend);
    }
}

// Reading the data again must replace the tables in place. If it added new ones the count would
// grow, and rows could end up tied to a stale table.
void tst_Vrx001Model::levelTables_rereadKeepsRows()
{
    const auto model = vrx001Model(true);
    const int tables = model->lookupTables().size();
    const QString path = VCore::programPath(QStringLiteral("products/vrx001/vrx001-v2.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each entry is a display value and a code split by a comma, and the choices show the first
    // part: "1.00, 00" is offered as 1.00. The two entries make the new content easy to tell from
    // the installed file.
    file.write("[Direct1RxInputLevels]\ncount=2\n0=1.00, 00\n1=2.00, 3F\ndefault=1.00\n");
    // Closing flushes the text to disk, which has to happen before the model opens the same file.
    file.close();
    model->readModelData(false);
    // The installed file is put back before the comparisons, since a failing QCOMPARE returns at
    // once and would leave the short file to the tests that follow.
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx001/vrx001-v2.dat")));
    QCOMPARE(model->lookupTables().size(), tables);
    QCOMPARE(model->lookupTable(44)->groupName(), QStringLiteral("Direct1RxInputLevels"));
    QCOMPARE(model->data(model->index(44, 0), Vrx001Model::LookupValuesRole).toStringList(),
             (QStringList{"1.00", "2.00"}));
    // The file written above has no RxInputLevels group, so row 43 keeps its table from elsewhere
    // and must not lose it in the reread.
    QCOMPARE(model->lookupTable(43)->groupName(), QStringLiteral("RxInputLevels"));
}

void tst_Vrx001Model::sideTonePa_va39001Conversion()
{
    // The PA sidetone level is converted as the VA39-001 converts it, where the VA39-002 sends 0.
    Va39001Model va39001;
    va39001.afterCreated();
    va39001.newFile();
    const QStringList levels = m_model->data(m_model->index(56, 0), Vrx001Model::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    // Two models that both sent a zero byte would agree as well, so at least one of the two end
    // levels has to give another code.
    bool codeSeen = false;
    for (const QString &level : {levels.first(), levels.last()}) {
        setRow(56, level);
        va39001.setData(va39001.index(56, 0), level, Qt::EditRole);
        QCOMPARE(m_model->toEmbedded(56), va39001.toEmbedded(56));
        codeSeen = codeSeen || m_model->toEmbedded(56) != QByteArray(1, '\0');
    }
    QVERIFY(codeSeen);
}

void tst_Vrx001Model::connectorTexts_receiverPins()
{
    Va39002Model va39002;
    va39002.afterCreated();
    va39002.newFile();
    // Connector texts contain legends, so the reference model gets this model's legends first;
    // otherwise differing defaults would show up as false differences.
    for (int row = 1; row <= 19; ++row)
        va39002.setCurrentValue(row, m_model->currentValue(row));
    // The receiver pins come in pairs 19 apart: 8 and 27 for NAV2, 10 and 29 for NAV3, 11 and 30
    // for NAV4, 12 and 31 for NAV5. Pin 19 is the spare.
    const QMap<int, QString> own{{8, "NAV2 RX HI"},  {10, "NAV3 RX HI"}, {11, "NAV4 RX HI"},
                                 {12, "NAV5 RX HI"}, {19, "SPARE"},      {27, "NAV2 RX LO"},
                                 {29, "NAV3 RX LO"}, {30, "NAV4 RX LO"}, {31, "NAV5 RX LO"}};
    for (int sheet = 0; sheet <= 7; ++sheet) {
        for (int pin = 1; pin <= 37; ++pin) {
            // The own texts apply on sheets 0 and 3. The same pin numbers on the other six sheets
            // have to match the VA39-002, like the remaining pins.
            const bool ownText = (sheet == 0 || sheet == 3) && own.contains(pin);
            QCOMPARE(m_model->connectorText(sheet, pin), ownText ? own.value(pin) : va39002.connectorText(sheet, pin));
        }
    }
    // The pins name the legends as they are now.
    setRow(9, QStringLiteral("ADF1"));
    QCOMPARE(m_model->connectorText(3, 10), QStringLiteral("ADF1 RX HI"));
    QCOMPARE(m_model->connectorText(0, 29), QStringLiteral("ADF1 RX LO"));
}

CORVANE_TEST_MAIN(tst_Vrx001Model)
#include "tst_vrx001model.moc"
