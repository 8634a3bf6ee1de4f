/*
 * Checks Vch3001Model through its own accessors and the Qt item-model interface: fixed answers,
 * row defaults, display text, edit flags, legend lists, duplicate notes and captions. The data
 * files are staged once, then a fresh model is built before each test function and data row, so no
 * edit carries over. Tests change cells through the helpers inherited from ModelCells or directly
 * on the model, then compare the edit value, the shown text or the modified state. The moc guard
 * keeps moc from reading these headers.
 */
#ifndef Q_MOC_RUN
#include "vch3001model.h"

#include "modalanswerer.h"
#include "modelcells.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3001expectedrows.h"
#include "vcore.h"

#include <QFile>

#include <memory>
#endif

namespace {

// Builds a model in the order the tests depend on: construct, afterCreated(), then newFile() to
// fill in the defaults. The product data file is read somewhere in this sequence, so a test that
// wants other file contents must write them before calling this.
std::unique_ptr<Vch3001Model> vch3001Model()
{
    auto model = std::make_unique<Vch3001Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

// A later variant's rows from 38 on, which this model leaves to the base.
class Vch3001LongerModel : public Vch3001Model
{
public:
    // Two rows more than the base's 38, which makes indexes for rows 38 and 39 valid.
    int rowCount(const QModelIndex & = QModelIndex()) const override { return 40; }
};

} // namespace

// ModelCells supplies edited(), shown() and setRow(), which reach the model under test through
// cellModel().
class tst_Vch3001Model : public QObject, private CorvaneTest::ModelCells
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
    void flags_editableRows_data();
    void flags_editableRows();
    void legendRoles_groupsAndLists_data();
    void legendRoles_groupsAndLists();
    void productDataFile_missingKeysAndOptions();
    void duplicateLegend_warnsOnceAndStores();
    void duplicateLegend_noLegendNeverWarns();
    void sameValue_noChange();
    void captions_followLegends();
    void laterRows_goToTheBase();

private:
    // Asks m_model on each call, because init() replaces the model and a stored pointer would
    // dangle.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

    std::unique_ptr<Vch3001Model> m_model;
};

void tst_Vch3001Model::initTestCase()
{
    // Must come before the first model is built. A failure here makes Qt Test skip every test
    // function.
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
}

void tst_Vch3001Model::init()
{
    m_model = vch3001Model();
}

void tst_Vch3001Model::cleanup()
{
    m_model.reset();
}

void tst_Vch3001Model::shape_fixedAnswers()
{
    QCOMPARE(m_model->objectName(), QStringLiteral("Vch3001Model"));
    QCOMPARE(m_model->rowCount(), 38);
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->productDescription(), QStringLiteral("Reduced Depth Control Panel"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VCH3-001"));
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VCH3-001"));
    QCOMPARE(m_model->productDataFile(), VCore::programPath(QStringLiteral("products/vch3001/vch3001.dat")));
    // Rows 0 to 3 have no widget; rows 4 to 37 do.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QCOMPARE(m_model->labelDisplayRole(row, 0).toString(), QStringLiteral("Undefined Label"));
        QVERIFY(m_model->connectorText(row, 1).isEmpty());
        QVERIFY(!m_model->rowEffectsConnectors(row));
        QCOMPARE(m_model->rowHasWidget(row), row > 3);
    }
    QVERIFY(m_model->toJsonObject().isEmpty());
    QCOMPARE(m_model->data(m_model->index(36, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("Check to prevent the Button Labels on the Faceplate from being changed."));
}

void tst_Vch3001Model::rowTable_fullDump()
{
    // Guards the loop below: QCOMPARE returns on a mismatch, so a table shorter than the model is
    // never read past its end.
    QCOMPARE(int(sizeof vch3001ExpectedRows / sizeof *vch3001ExpectedRows), m_model->rowCount());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QCOMPARE(vch3001RowDump(*m_model, row), vch3001RowLifted(vch3001ExpectedRows[row]));
    }
    // A new model holds its defaults; rows 2 and 3 keep what they hold on a reset.
    for (int row = 4; row < m_model->rowCount(); ++row)
        QCOMPARE(edited(row).toString(), QString::fromUtf8(vch3001ExpectedRows[row].defaultValue));
    // The default of row 2 follows its current value, so resetting the row gives back "0102"
    // rather than a fixed default.
    m_model->setCurrentValue(2, QStringLiteral("0102"));
    QCOMPARE(m_model->defaultValue(2).toString(), QStringLiteral("0102"));
}

void tst_Vch3001Model::shownValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("commands header") << 0 << QVariant(true) << "";
    // The three knob rows show their value in hexadecimal, so decimal 48 reads "30", whether it is
    // stored as a number or as a string.
    QTest::newRow("rx knob 48") << 22 << QVariant(48) << "30";
    QTest::newRow("ics knob 48") << 23 << QVariant(48) << "30";
    QTest::newRow("vox knob 48") << 24 << QVariant("48") << "30";
    QTest::newRow("tx 0") << 25 << QVariant(0) << "COM1";
    QTest::newRow("tx 5") << 25 << QVariant(5) << "COM6";
    // The TX row counts from 0, so 5 gives COM6, and values outside 0 to 5 read "Unknown". The
    // toggle rows differ: a position they have no text for is shown as the number itself, as with
    // "com3 2".
    QTest::newRow("tx 6") << 25 << QVariant(6) << "Unknown";
    QTest::newRow("tx -1") << 25 << QVariant(-1) << "Unknown";
    QTest::newRow("com1 on") << 26 << QVariant(0) << "COM1";
    QTest::newRow("com6 on") << 31 << QVariant(0) << "COM6";
    QTest::newRow("com6 off") << 31 << QVariant(1) << "OFF";
    QTest::newRow("com3 2") << 28 << QVariant(2) << "2";
    QTest::newRow("nav1-2 0") << 32 << QVariant(0) << "NAV1";
    QTest::newRow("nav1-2 1") << 32 << QVariant(1) << "NAV2";
    QTest::newRow("nav1-2 2") << 32 << QVariant(2) << "OFF";
    QTest::newRow("nav1-2 3") << 32 << QVariant(3) << "3";
    QTest::newRow("nav3-4 1") << 33 << QVariant(1) << "N4&5";
    QTest::newRow("emer 0") << 34 << QVariant(0) << "EMER";
    QTest::newRow("emer 1") << 34 << QVariant(1) << "NORM";
    QTest::newRow("emer 2") << 34 << QVariant(2) << "2";
    QTest::newRow("xmit 1") << 35 << QVariant(1) << "ICS";
    QTest::newRow("xmit 2") << 35 << QVariant(2) << "OFF";
    QTest::newRow("lock 1") << 36 << QVariant(1) << "Enabled";
    QTest::newRow("lock 0") << 36 << QVariant(0) << "Disabled";
    QTest::newRow("legend") << 19 << QVariant("MUS") << "MUS";
    QTest::newRow("file") << 37 << QVariant("/tmp/a.txt") << "/tmp/a.txt";
}

void tst_Vch3001Model::shownValues()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    m_model->setCurrentValue(row, value);
    QCOMPARE(shown(row), text);
}

void tst_Vch3001Model::flags_editableRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("editable");
    for (int row : {0, 1, 2, 3, 37})
        QTest::addRow("row %d", row) << row << false;
    for (int row : {4, 5, 21, 22, 36})
        QTest::addRow("row %d", row) << row << true;
}

void tst_Vch3001Model::flags_editableRows()
{
    QFETCH(int, row);
    // Rows that can't be edited must still be enabled; only the editable flag varies by row.
    QFETCH(bool, editable);
    const Qt::ItemFlags flags = m_model->flags(m_model->index(row, 0));
    QCOMPARE(flags.testFlag(Qt::ItemIsEditable), editable);
    QVERIFY(flags.testFlag(Qt::ItemIsEnabled));
    QVERIFY(m_model->flags(m_model->index(row, 1)).testFlag(Qt::ItemIsEnabled));
}

void tst_Vch3001Model::legendRoles_groupsAndLists_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("group");
    // One entry for each of rows 5 to 21, indexed by row - 5: row 16 takes groups[11], which is 7.
    // The 17 entries must stay in step with the loop bounds, since nothing checks the index.
    const int groups[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 7, 4, 8, 5, 6, 9};
    for (int row = 5; row <= 21; ++row)
        QTest::addRow("row %d", row) << row << groups[row - 5];
}

void tst_Vch3001Model::legendRoles_groupsAndLists()
{
    QFETCH(int, row);
    QFETCH(int, group);
    const QModelIndex index = m_model->index(row, 0);
    // Role 265 gives the legend group. A missing answer would convert to 0, which is not a group
    // number in the table, so it can't pass unnoticed.
    QCOMPARE(m_model->data(index, 265).toInt(), group);
    const QStringList legends = m_model->data(index, CvnModel::LookupValuesRole).toStringList();
    QVERIFY2(legends.size() > 2, qPrintable(legends.join(QLatin1Char('|'))));
    QCOMPARE(legends.first(), QStringLiteral("----"));
    // Every default legend is one of its group's.
    QVERIFY2(legends.contains(m_model->defaultValue(row).toString()), qPrintable(legends.join(QLatin1Char('|'))));
    // Rows without legends have neither.
    QVERIFY(!m_model->data(m_model->index(22, 0), 265).isValid());
}

void tst_Vch3001Model::productDataFile_missingKeysAndOptions()
{
    QCOMPARE(m_model->flashLogData(), 0);
    QCOMPARE(m_model->flashReceiveCheckTime(), 10);
    QCOMPARE(m_model->flashReceiveTimeout(), 100);
    QCOMPARE(m_model->flashWriteTimeout(), 5000);

    const QString path = VCore::programPath(QStringLiteral("products/vch3001/vch3001.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Group 1 gets three legends, group 3 gets one and group 2 is left out. Rows 5, 15 and 11
    // belong to those groups in that order. Two of the four flash options are also missing, to
    // show their fallbacks of 10 and 100.
    file.write("[Legends]\n1=----, HF1, HF2\n3=GRD\n[Options]\nflashlogdata=1\nflashwritetimeout=1234\n");
    file.close();
    const auto model = vch3001Model();
    // The staged file is restored before any comparison, because a failing QCOMPARE returns at
    // once and would leave the cut-down file to later tests. The model has already read its copy,
    // so the checks below still see the short contents.
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    const auto lookup = [&model](int row) { return model->data(model->index(row, 0), 258).toStringList(); };
    QCOMPARE(lookup(5), QStringList({"----", "HF1", "HF2"}));
    QCOMPARE(lookup(15), QStringList{"GRD"});
    // A group without a key still offers "----", while the listed group 3 above gets exactly what
    // the file gives, with no "----" added.
    QCOMPARE(lookup(11), QStringList{"----"});
    QCOMPARE(model->flashLogData(), 1);
    QCOMPARE(model->flashWriteTimeout(), 1234);
    QCOMPARE(model->flashReceiveCheckTime(), 10);
    QCOMPARE(model->flashReceiveTimeout(), 100);
}

void tst_Vch3001Model::duplicateLegend_warnsOnceAndStores()
{
    {
        CorvaneTest::ModalAnswerer first(QMessageBox::Ok);
        // Row 5 holds COM1 in a new model, so this is already a duplicate. The inner scope ends
        // the first answerer before the second one starts counting.
        setRow(13, QStringLiteral("COM1"));
        QVERIFY(first.answered());
    }
    // Two COM1 already: still one box.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 2);
    // Rows 5 and 13 both match now, so a note per matching row would give two boxes. The note only
    // informs: setData() still returns true and the label is stored.
    QVERIFY(m_model->setData(m_model->index(12, 0), QStringLiteral("COM1")));
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.title(), QStringLiteral("Duplicate Labels"));
    QCOMPARE(answer.text(), QStringLiteral("Note: The label COM1 has already been assigned."));
    QCOMPARE(edited(12).toString(), QStringLiteral("COM1"));
    QVERIFY(m_model->isModified());
}

void tst_Vch3001Model::duplicateLegend_noLegendNeverWarns()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // "----" may stand in several rows without a note. Each of these calls must really change its
    // row, since setData() returns false for a value the row already holds.
    QVERIFY(m_model->setData(m_model->index(12, 0), QStringLiteral("----")));
    QVERIFY(m_model->setData(m_model->index(13, 0), QStringLiteral("----")));
    QVERIFY(m_model->setData(m_model->index(14, 0), QStringLiteral("ADF1")));
    QCOMPARE(answer.answeredCount(), 0);
    QCOMPARE(edited(13).toString(), QStringLiteral("----"));
}

void tst_Vch3001Model::sameValue_noChange()
{
    // Puts a second COM1 beside row 5, so that rewriting row 5 would raise the note if duplicates
    // were looked for before equality. It is done before the spy exists, and setCurrentValue()
    // doesn't mark the model modified, so the checks below see only the setData() calls.
    m_model->setCurrentValue(12, QStringLiteral("COM1"));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_model->setData(m_model->index(5, 0), QStringLiteral("COM1"))); // no note either
    QCOMPARE(answer.answeredCount(), 0);
    QVERIFY(!m_model->setData(m_model->index(36, 0), 0));
    // The value 1 differs from the stored 0, so it is the display role that gets this call
    // refused.
    QVERIFY(!m_model->setData(m_model->index(36, 0), 1, Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_model->isModified());
    QCOMPARE(m_model->previousValue(5), m_model->currentValue(5));
}

void tst_Vch3001Model::captions_followLegends()
{
    // Row 5 holds the legend for switch row 26, so relabelling it renames the switch. Row 16 does
    // the same for the second half of the caption of row 34.
    setRow(5, QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(26).toString(), QStringLiteral("HF1 Switch"));
    setRow(16, QStringLiteral("BKUP"));
    QCOMPARE(m_model->nameDisplayRole(34).toString(), QStringLiteral("EMER-BKUP Switch"));
    QCOMPARE(m_model->undoNameDisplayRole(37).toString(), QStringLiteral("Configuration File"));
    QCOMPARE(shown(26), QStringLiteral("OFF"));
    // Position 0 shows the row's legend instead of OFF, and it is the new legend HF1, not the COM1
    // it replaced.
    m_model->setCurrentValue(26, 0);
    QCOMPARE(shown(26), QStringLiteral("HF1"));
}

void tst_Vch3001Model::laterRows_goToTheBase()
{
    // Built by hand because vch3001Model() creates only the plain type; the same two calls are
    // needed in the same order.
    Vch3001LongerModel model;
    model.afterCreated();
    model.newFile();
    const QModelIndex later = model.index(39, 0);
    QVERIFY(later.isValid());
    // The qualified call bypasses virtual dispatch, so the base's own header answer is what the
    // longer model is compared with.
    QCOMPARE(model.headerData(39, Qt::Vertical), m_model->CvnModel::headerData(39, Qt::Vertical));
    QVERIFY(model.setData(later, QStringLiteral("x")));
    QCOMPARE(model.data(later, Qt::EditRole).toString(), QStringLiteral("x"));
    QCOMPARE(model.data(later, Qt::DisplayRole).toString(), QStringLiteral("x"));
    QVERIFY(model.flags(later).testFlag(Qt::ItemIsEditable));
    QVERIFY(model.memoryDotAddress(39).isEmpty());
}

// The moc file is included after this because the Q_OBJECT class is declared in a source file;
// without it the class's meta-object code would be missing at link time.
CORVANE_TEST_MAIN(tst_Vch3001Model)
#include "tst_vch3001model.moc"
