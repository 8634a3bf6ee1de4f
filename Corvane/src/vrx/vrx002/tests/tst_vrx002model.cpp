/*
 * Checks the VRX-002 model by what it changes against the VRX-001. The table of changed rows is
 * laid over the VRX-001's expected rows and the result is compared with the model row by row,
 * while the other tests ask single roles, flags, connector texts and the written data file. Where
 * an answer is meant to stay the VRX-001's, a plain Vrx001Model is built beside it and both are
 * asked the same question. Each test function, and each data row of one, starts on a model newly
 * built by init().
 */
#ifndef Q_MOC_RUN
#include "vrx002model.h"

#include "modelcells.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vrx001expectedrows.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#endif

namespace {

// The rows the VRX-002 changes in the VRX-001's (first version), lifted from the product's
// description; a null field is the VRX-001's.
const Vrx001ExpectedRow Vrx002ChangedRows[] = {
    {61, nullptr, nullptr, nullptr, "0", nullptr},
    {62, nullptr, nullptr, nullptr, "0", nullptr},
    {63, nullptr, nullptr, nullptr, "0", nullptr},
    {84, "AlertsStoreInFile (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {85, "AlertAudioFile_0 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {86, "AlertAudioFile_1 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {87, "AlertAudioFile_2 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {88, "Alert Level 0 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {89, "Alert Level 1 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {90, "Alert Level 2 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {94, nullptr, nullptr, nullptr, "0", nullptr},
    {96, nullptr, nullptr, nullptr, "0", nullptr},
    {135, "AlertAudioData_0 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {136, "AlertAudioData_1 (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {137, "AlertAudioData_2 (Not Used)", nullptr, nullptr, nullptr, nullptr},
};

// The model is usable only after both calls: afterCreated() first, then newFile(), which starts a
// new configuration. The caller owns the result.
std::unique_ptr<Vrx002Model> vrx002Model()
{
    auto model = std::make_unique<Vrx002Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

} // namespace

// The cell helpers of ModelCells reach the model under test through cellModel(), so shown(row) and
// enabled(row) need no model argument.
class tst_Vrx002Model : public QObject, private CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_fullDump();
    void fixedPins_oneChoiceEditedAsZero_data();
    void fixedPins_oneChoiceEditedAsZero();
    void flags_data();
    void flags();
    void shownValues_alertAudioNotUsed();
    void connectorTexts_data();
    void connectorTexts();
    void dataFile_noAlertAudio();

private:
    // A borrowed pointer: it is null before init() and after cleanup(), so the helpers work only
    // inside a test function.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

    std::unique_ptr<Vrx002Model> m_model;
};

void tst_Vrx002Model::initTestCase()
{
    // The files are put in place before openFiles() and before a model is built. A failed install
    // stops the whole run here instead of failing each test for a reason of its own.
    QVERIFY(StagedFiles::installLevelTables());
    // The only product file is the VRX-001's, since shape_fixedAnswers() expects the model to name
    // the same data file as its base.
    for (const char *file : {"products/vrx001/vrx001.dat"})
        QVERIFY2(StagedFiles::install(QLatin1String(file)), file);
    RtsFile::instance()->openFiles();
}

void tst_Vrx002Model::init()
{
    // Qt Test calls init() before every data row too, so the value that one fixedPins row writes
    // with setData() cannot reach the next.
    m_model = vrx002Model();
}

void tst_Vrx002Model::cleanup()
{
    m_model.reset();
}

void tst_Vrx002Model::shape_fixedAnswers()
{
    const Vrx002Model &model = *m_model;
    QCOMPARE(model.objectName(), QStringLiteral("Vrx002Model"));
    QCOMPARE(model.rowCount(), 138);
    QCOMPARE(model.columnCount(), 15);
    QCOMPARE(model.productDescription(), QStringLiteral("Remote Audio Controller - Discrete COM Select & TX PTT"));
    QCOMPARE(model.modelVersion(), 1);
    QCOMPARE(model.productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model.productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model.productModel(), QStringLiteral("VRX-002"));
    QCOMPARE(model.renderingPixMapName(), QStringLiteral("VRX-001"));
    QVERIFY(model.toJsonObject().isEmpty());
    // The alert data rows still exist although alertCount() is 0: the last one, 137, is also the
    // last of the 138 rows.
    QCOMPARE(model.firstAlertAudioDataRow(), 135);
    QCOMPARE(model.lastAlertAudioDataRow(), 137);
    QCOMPARE(model.alertCount(), 0);
    QVERIFY(model.alertAudio().isEmpty());
    QVERIFY(model.alertAudioFileRows().isEmpty());
    QVERIFY(model.alertAudioLevelRows().isEmpty());
    QCOMPARE(model.buttonLegendCount(), 19);
    QCOMPARE(model.receiveLevelCount(), 12);
    QCOMPARE(model.rtCount(), 13);
    QCOMPARE(model.transmitLevelCount(), 6);
    // No tables of its own: the VRX-001's.
    Vrx001Model base;
    // The base needs no newFile() here, because only its data file name and the number of its
    // tables are read.
    base.afterCreated();
    QCOMPARE(model.productDataFile(), base.productDataFile());
    QCOMPARE(model.lookupTables().size(), base.lookupTables().size());
}

void tst_Vrx002Model::rowTable_fullDump()
{
    const QMap<int, Vrx001ExpectedRow> wanted = vrx001RowsChanged(Vrx002ChangedRows);
    // The loop below walks the expected rows, not the model's, so it would pass over a model row
    // that has no expectation. Equal sizes rule that out.
    QCOMPARE(wanted.size(), m_model->rowCount());
    for (const Vrx001ExpectedRow &expected : wanted) {
        const int row = expected.row;
        const QStringList dumped = vrx001Dump(*m_model, row);
        QVERIFY2(dumped == vrx001Expected(expected, false),
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
    }
}

void tst_Vrx002Model::fixedPins_oneChoiceEditedAsZero_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    // These labels carry three ampersands where the connector texts for the same pins carry one.
    // Both are compared exactly, so a change to one spelling must not be copied to the other.
    QTest::newRow("J2 pin 6") << 61 << "PILOT COM1 SELECT &&& TX SELECT";
    QTest::newRow("J2 pin 11") << 62 << "PILOT COM2 SELECT &&& TX SELECT";
    QTest::newRow("J2 pin 12") << 63 << "COPILOT COM1 SELECT &&& TX SELECT";
}

void tst_Vrx002Model::fixedPins_oneChoiceEditedAsZero()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    // The value is ignored: 0, 1 and 2 all give the one label, which is also the whole list of
    // choices.
    for (int value : {0, 1, 2})
        QCOMPARE(m_model->labelDisplayRole(row, value).toString(), label);
    QCOMPARE(m_model->data(m_model->index(row, 0), Vrx002Model::LookupValuesRole).toStringList(), QStringList{label});
    QCOMPARE(m_model->buttonsEnableRole(row).value<QList<bool>>(), QList<bool>{true});
    // A file's other value still edits and defaults as 0.
    m_model->setData(m_model->index(row, 0), 1, Qt::EditRole);
    // The 1 is handed in directly, so the 0 has to come from valueEditRole() itself, whatever the
    // cell holds.
    QCOMPARE(m_model->valueEditRole(row, 1).toInt(), 0);
    QCOMPARE(m_model->defaultValue(row).toInt(), 0);
    QCOMPARE(shown(row), label);
}

void tst_Vrx002Model::flags_data()
{
    QTest::addColumn<int>("row");
    // The flags travel as plain int and are compared as such. Selectable is 1, editable 2 and
    // enabled 32, so a pin row expects 3 and an ordinary row 35.
    QTest::addColumn<int>("flags");
    const int all = int(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    for (int row : {61, 62, 63})
        QTest::addRow("pin row %d not enabled", row) << row << int(Qt::ItemIsSelectable | Qt::ItemIsEditable);
    QTest::newRow("alert level 1") << 88 << int(Qt::NoItemFlags);
    QTest::newRow("alert level 2") << 89 << int(Qt::NoItemFlags);
    QTest::newRow("mute receive audio") << 65 << all;
}

void tst_Vrx002Model::flags()
{
    QFETCH(int, row);
    QFETCH(int, flags);
    QCOMPARE(int(m_model->flags(m_model->index(row, 0))), flags);
    // The restrictions concern the current value in column 0; the default value column stays
    // enabled for each row listed, the alert levels included.
    QVERIFY(m_model->flags(m_model->index(row, Vrx002Model::DefaultValueColumn)).testFlag(Qt::ItemIsEnabled));
}

void tst_Vrx002Model::shownValues_alertAudioNotUsed()
{
    for (int row = 135; row <= 137; ++row)
        QCOMPARE(shown(row), QStringLiteral("N/A"));
    // The drop-cord mode stays enabled where the VRX-001 disables it (J2 pin 11 at 0).
    Vrx001Model base;
    // The base is put in the state that disables its row 83, with row 62 at 0. The VRX-002 also
    // has row 62 at 0 in a new file, yet must leave row 83 enabled.
    base.afterCreated();
    base.newFile();
    QCOMPARE(base.data(base.index(62, 0), Qt::EditRole).toInt(), 0);
    QVERIFY(!base.flags(base.index(83, 0)).testFlag(Qt::ItemIsEnabled));
    QVERIFY(enabled(83));
    // Like the pins, these two rows edit as 0 even when the value given is 1, which matches their
    // "0" in the table of changed rows.
    for (int row : {94, 96})
        QCOMPARE(m_model->valueEditRole(row, 1).toInt(), 0);
}

void tst_Vrx002Model::connectorTexts_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");
    // Connector 1 is the P2 sheet and 4 the J2 interconnect; both show the same text for a pin.
    for (int connector : {1, 4}) {
        QTest::addRow("%d/6", connector) << false << connector << 6 << "PILOT COM1 SELECT & TX SELECT";
        QTest::addRow("%d/11", connector) << false << connector << 11 << "PILOT COM2 SELECT & TX SELECT";
        QTest::addRow("%d/12", connector) << false << connector << 12 << "COPILOT COM1 SELECT & TX SELECT";
    }
    QTest::newRow("J2 box 21") << true << 4 << 21 << "+28 VDC POWER";
    QTest::newRow("J2 box 22") << true << 4 << 22 << "AIRFRAME GROUND";
}

void tst_Vrx002Model::connectorTexts()
{
    QFETCH(bool, box);
    QFETCH(int, connector);
    QFETCH(int, pin);
    QFETCH(QString, text);
    // One data table serves both functions: when box is true, the pin column holds a box number.
    QCOMPARE(box ? m_model->interfaceText(connector, pin) : m_model->connectorText(connector, pin), text);
    // The same pin of another sheet is the VRX-001's.
    Vrx001Model base;
    base.afterCreated();
    base.newFile();
    // Connector 0 or 3 is asked for the same number, to show that the VRX-002's texts depend on
    // the connector as well as the pin.
    QCOMPARE(box ? m_model->interfaceText(3, pin) : m_model->connectorText(0, pin),
             box ? base.interfaceText(3, pin) : base.connectorText(0, pin));
}

void tst_Vrx002Model::dataFile_noAlertAudio()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("vrx002.cvn"));
    {
        // The inner scope ends this object before the file is read again, and the QSettings
        // destructor writes out what is still pending.
        QSettings settings(path, QSettings::IniFormat);
        m_model->writeData(settings);
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Data"));
    const QStringList keys = settings.childKeys();
    // The file uses the renamed key, and a level row is still written although it is out of use.
    // Only the AlertAudioData rows are left out.
    QVERIFY(keys.contains(QStringLiteral("Alert Level 0 (Not Used)")));
    QVERIFY(keys.contains(QStringLiteral("RtVolumeKnob_10")));
    for (const QString &key : keys)
        QVERIFY2(!key.startsWith(QLatin1String("AlertAudioData")), qPrintable(key));
}

CORVANE_TEST_MAIN(tst_Vrx002Model)
#include "tst_vrx002model.moc"
