/*
 * Checks Vrx090Model cell by cell: its row table, shown texts, flags, level tables and connector
 * texts. The data files are staged and opened once; after that each test run gets a new model in
 * m_model, which is dropped when the run ends. The expected rows are written as differences from
 * the VRX-001's, so a test covers both what the VRX-090 changes and what it must leave alone.
 * Several tests therefore pair a changed row or pin with a neighbour that keeps its old behaviour.
 */
#ifndef Q_MOC_RUN
#include "vrx090model.h"

#include "logcapture.h"
#include "lookuptable.h"
#include "modelcells.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vrx001expectedrows.h"

#include <memory>
#endif

namespace {

// The rows the VRX-090 changes or adds to the VRX-001's (second version), lifted from the
// product's description; a null field is the VRX-001's.
const Vrx001ExpectedRow Vrx090ChangedRows[] = {
    {10, "Button_9 (Not Used)", nullptr, "", nullptr, nullptr},
    {11, "Button_10 (Not Used)", nullptr, "", nullptr, nullptr},
    {29, "Rt_9 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {30, "Rt_10 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {42, "RxInputLevel_9 (Not Used)", nullptr, "", nullptr, nullptr},
    {43, "RxInputLevel_10 (Not Used)", nullptr, "", nullptr, nullptr},
    {78, "IcsType (Not Used)", nullptr, "", nullptr, nullptr},
    {79, "IcsType1Loads (Not Used)", nullptr, "", nullptr, nullptr},
    {80, "IcsType2Loads (Not Used)", nullptr, "", nullptr, nullptr},
    {120, "ToggleSwitch_9 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {121, "ToggleSwitch_10 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {133, "RtVolumeKnob_9 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {134, "RtVolumeKnob_10 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {135, "IcsOutPutLevel", nullptr, "D:1.50.03", "1.000", "ICS Output Level Adjust:"},
    {136, "IcsInput1Level", nullptr, "D:0.56.03", "0.400", "ICS INPUT 1 Level:"},
    {137, "IcsInput2Level", nullptr, "D:0.56.02", "0.400", "ICS INPUT 2 Level:"},
    {138, "IcsType1LoadsLevel", nullptr, "D:1.50.01", "0.350", "IcsType1Loads (R&D Mode):"},
    {139, "AlertAudioData_0", nullptr, "", "", ""},
    {140, "AlertAudioData_1", nullptr, "", "", ""},
    {141, "AlertAudioData_2 (Not Used)", nullptr, "", "", ""},
};

// Builds a model the way the tests need it: afterCreated() first, then newFile(), which leaves the
// rows at their default values. It is a free function so that a test can build a second model of
// its own beside m_model.
std::unique_ptr<Vrx090Model> vrx090Model()
{
    auto model = std::make_unique<Vrx090Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

} // namespace

class tst_Vrx090Model : public QObject, private CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_fullDump();
    void shownValues_data();
    void shownValues();
    void retiredRows_notEditable_data();
    void retiredRows_notEditable();
    void levelTables_icsRowsBound();
    void connectorTexts_icsPins_data();
    void connectorTexts_icsPins();

private:
    // The ModelCells base reads cells through this, so it follows m_model as init() replaces it;
    // the pointer is null outside a test run.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

    std::unique_ptr<Vrx090Model> m_model;
};

void tst_Vrx090Model::initTestCase()
{
    // A failed QVERIFY leaves the function at once, and Qt Test then runs none of the tests. The
    // staging has to come before openFiles() and before the first model is built.
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/vrx001/vrx001.dat",
                             "products/vrx001/vrx001-v2.dat", "products/vrx090/vrx090.dat"})
        QVERIFY2(StagedFiles::install(QLatin1String(file)), file);
    RtsFile::instance()->openFiles();
}

void tst_Vrx090Model::init()
{
    // Qt Test calls this before every test function and again for every data row, so a value set
    // in one run can't reach the next.
    m_model = vrx090Model();
}

void tst_Vrx090Model::cleanup()
{
    m_model.reset();
}

void tst_Vrx090Model::shape_fixedAnswers()
{
    const Vrx090Model &model = *m_model;
    QCOMPARE(model.objectName(), QStringLiteral("Vrx090Model"));
    QCOMPARE(model.rowCount(), 142);
    QCOMPARE(model.columnCount(), 15);
    QCOMPARE(model.productDescription(), QStringLiteral("Remote Audio Controller - Dual ICS Input"));
    QCOMPARE(model.modelVersion(), 2);
    QCOMPARE(model.productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model.productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model.productModel(), QStringLiteral("VRX-090"));
    QCOMPARE(model.renderingPixMapName(), QStringLiteral("VRX-001"));
    QVERIFY(model.toJsonObject().isEmpty());
    // Three alert rows, 139 to 141, but two alerts: the last row is there and is marked as not
    // used, so alertCount() is not the last row minus the first plus one.
    QCOMPARE(model.firstAlertAudioDataRow(), 139);
    QCOMPARE(model.lastAlertAudioDataRow(), 141);
    QCOMPARE(model.alertCount(), 2);
    QCOMPARE(model.alertAudio().size(), 2);
    QCOMPARE(model.buttonLegendCount(), 19);
    QCOMPARE(model.receiveLevelCount(), 12);
    QCOMPARE(model.rtCount(), 13);
    QCOMPARE(model.transmitLevelCount(), 6);
    // Rows 29 and 30 (Rt_9 and Rt_10) are left out, so the list jumps from 28 to 31. Code that
    // walks the receivers can't count on consecutive rows.
    QCOMPARE(model.receiverRows(), (QList<int>{26, 27, 28, 31, 32}));
    for (int row = 135; row <= 138; ++row)
        QVERIFY2(model.rowHasWidget(row), qPrintable(QString::number(row)));
    for (int row = 139; row <= 141; ++row)
        QVERIFY2(!model.rowHasWidget(row), qPrintable(QString::number(row)));
}

void tst_Vrx090Model::rowTable_fullDump()
{
    // The changed rows are laid over the VRX-001's, with null fields filled from there. The result
    // is keyed by row.
    const QMap<int, Vrx001ExpectedRow> wanted = vrx001RowsChanged(Vrx090ChangedRows);
    // The sizes are compared first, since the loop below walks the expected rows only and would
    // not notice an extra row in the model.
    QCOMPARE(wanted.size(), m_model->rowCount());
    for (const Vrx001ExpectedRow &expected : wanted) {
        const int row = expected.row;
        const QStringList dumped = vrx001Dump(*m_model, row);
        QVERIFY2(dumped == vrx001Expected(expected, true),
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // After newFile() the current value is the default, so row 135 must hold 1.000 and not
        // just offer it in the default column.
        QCOMPARE(m_model->currentValue(row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

void tst_Vrx090Model::shownValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    // A usable value is passed on purpose: the N/A has to come from the row, whatever the value
    // is.
    for (int row : {42, 43, 78, 79, 80})
        QTest::addRow("row %d not used", row) << row << QVariant(1) << "N/A";
    // Levels arrive as numbers or as text and are shown with two decimals either way: 0.5 gives
    // 0.50 Vrms and "1.900" gives 1.90 Vrms.
    QTest::newRow("ics input 1 0.5") << 136 << QVariant(0.5) << "0.50 Vrms";
    QTest::newRow("ics output 1.9") << 135 << QVariant(QStringLiteral("1.900")) << "1.90 Vrms";
    QTest::newRow("ics input 2") << 137 << QVariant(QStringLiteral("0.700")) << "0.70 Vrms";
    QTest::newRow("ics type 1 loads") << 138 << QVariant(QStringLiteral("0.350")) << "0.35 Vrms";
    // The alert rows get an invalid QVariant, as their text depends on the row alone: the two
    // alerts in use show Audio Data, the third row N/A.
    QTest::newRow("alert 1 audio") << 139 << QVariant() << "Audio Data";
    QTest::newRow("alert 2 audio") << 140 << QVariant() << "Audio Data";
    QTest::newRow("alert 3 not used") << 141 << QVariant() << "N/A";
    // The VRX-001's alert rows are gone from here; its other rules stay.
    QTest::newRow("receive level 9 in use") << 41 << QVariant(QStringLiteral("7.75")) << "7.75 Vrms";
}

void tst_Vrx090Model::shownValues()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    // The value is handed straight to the display rule and never written to the model, which lets
    // the test cover rows that can't be edited.
    QCOMPARE(m_model->valueDisplayRole(row, value).toString(), shown);
}

void tst_Vrx090Model::retiredRows_notEditable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("flags");
    const int editable = int(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    // Rows retire in two ways. Rows 42 and 43 lose only the editable flag and can still be
    // selected, while 78 to 80 lose every flag.
    QTest::newRow("receive level 10") << 42 << int(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QTest::newRow("receive level 11") << 43 << int(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QTest::newRow("ics type") << 78 << int(Qt::NoItemFlags);
    QTest::newRow("ics type 1 loads") << 79 << int(Qt::NoItemFlags);
    QTest::newRow("ics type 2 loads") << 80 << int(Qt::NoItemFlags);
    QTest::newRow("receive level 9") << 41 << editable;
    QTest::newRow("ics output") << 135 << editable;
    QTest::newRow("ics type 1 loads level") << 138 << editable;
}

void tst_Vrx090Model::retiredRows_notEditable()
{
    QFETCH(int, row);
    QFETCH(int, flags);
    QCOMPARE(int(m_model->flags(m_model->index(row, 0))), flags);
    // Other columns keep the base's flags.
    QVERIFY(m_model->flags(m_model->index(row, Vrx090Model::DefaultValueColumn)).testFlag(Qt::ItemIsEnabled));
}

void tst_Vrx090Model::levelTables_icsRowsBound()
{
    // The capture has to stand before the model is built, because the awaited message is logged
    // while the tables are read. The model from init() is already made by then, hence a second
    // one.
    CorvaneTest::LogCapture log;
    const auto model = vrx090Model();
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Reading")));
    const QMap<int, QString> groups{{135, "IcsOutputLevels"}, {136, "IcsInputLevels1"}, {137, "IcsInputLevels2"},
                                    {138, "IcsType1LoadsLevels"}};
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const LookUpTable *table = model->lookupTable(it.key());
        QVERIFY2(table, qPrintable(it.value()));
        QCOMPARE(table->groupName(), it.value());
        // Each table serves exactly one row, so the two ICS inputs have separate tables even
        // though both default to 0.400.
        QCOMPARE(table->rows(), QList<int>{it.key()});
    }
    // Written as the table's code: 0.500 Vrms is 0Dh on the ICS output.
    QVERIFY(model->setData(model->index(135, 0), QStringLiteral("0.500"), Qt::EditRole));
    // This reads the level just set, not the default of 1.000, so the setData() above must succeed
    // first.
    QCOMPARE(model->toEmbedded(135), QByteArray(1, char(0x0D)));
    // The VRX-001's tables keep their rows.
    QCOMPARE(model->lookupTable(44)->groupName(), QStringLiteral("Direct1RxInputLevels"));
    QCOMPARE(model->productDataFile(), VCore::programPath(QStringLiteral("products/vrx090/vrx090.dat")));
}

void tst_Vrx090Model::connectorTexts_icsPins_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");
    // Both connectors must give the same pin texts. In each pair the LO pin is the HI pin plus 19:
    // 11 and 30, 12 and 31, 16 and 35.
    for (int connector : {0, 3}) {
        QTest::addRow("%d/11", connector) << false << connector << 11 << "ICS INPUT 1 RX HI";
        QTest::addRow("%d/12", connector) << false << connector << 12 << "ICS INPUT 2 RX HI";
        QTest::addRow("%d/16", connector) << false << connector << 16 << "ICS OUTPUT HI";
        QTest::addRow("%d/30", connector) << false << connector << 30 << "ICS INPUT 1 RX LO";
        QTest::addRow("%d/31", connector) << false << connector << 31 << "ICS INPUT 2 RX LO";
        QTest::addRow("%d/35", connector) << false << connector << 35 << "ICS OUTPUT LO";
        // The VRX-001's receiver pins that stay.
        QTest::addRow("%d/10", connector) << false << connector << 10 << "NAV3 RX HI";
    }
    // With box set, the text comes from interfaceText() instead, so pin 11 of connector 3 has one
    // text for the pin and another for the box.
    QTest::newRow("J1 box 11") << true << 3 << 11 << "PAX PHN OUT-OTHER\nAUDIO CONTROLLER";
    QTest::newRow("J1 box 16") << true << 3 << 16 << "PAX MIC IN-OTHER\nAUDIO CONTROLLER";
}

void tst_Vrx090Model::connectorTexts_icsPins()
{
    QFETCH(bool, box);
    QFETCH(int, connector);
    QFETCH(int, pin);
    QFETCH(QString, text);
    QCOMPARE(box ? m_model->interfaceText(connector, pin) : m_model->connectorText(connector, pin), text);
    // Another sheet's pin is the VRX-001's.
    Vrx001Modelv2 base;
    // The VRX-001 model goes through the same two calls as vrx090Model(), so both sides are
    // compared in the same state.
    base.afterCreated();
    base.newFile();
    QCOMPARE(box ? m_model->interfaceText(1, pin) : m_model->connectorText(1, pin),
             box ? base.interfaceText(1, pin) : base.connectorText(1, pin));
}

CORVANE_TEST_MAIN(tst_Vrx090Model)
#include "tst_vrx090model.moc"
