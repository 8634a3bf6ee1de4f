/*
 * Checks the three product models of this family without a panel: what they answer about
 * themselves, their row table, their flags, and the rows where they depart from Va39001Modelv2.
 * The models come from va39090NewModel(), which takes a maker function, so one test body can run
 * for several classes. The level tables and product data are installed once by initTestCase().
 * These staged files are state the tests share: missingIcsFile_leavesEmptyTables() takes one away
 * and puts it back.
 */
#ifndef Q_MOC_RUN
#include "va39090model.h"
#include "va39091model.h"
#include "va39092model.h"

#include "cvnwav.h"
#include "lookuptable.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39090expectedrows.h"
#include "vcore.h"
#include "wavimage.h"

#include <QFile>

#include <functional>
#include <memory>
#endif

namespace {

using Va39090ModelMaker = std::function<Va39090Model *()>;

// The new object converts to Va39090Model *, so makers of the derived classes fit the same
// std::function type and one test data column. The caller owns the object.
template <typename Model> Va39090ModelMaker va39090Maker()
{
    return [] { return new Model; };
}

// Takes ownership of what make() returns and calls afterCreated() before newFile(). The tests rely
// on the result holding a new file's default values.
std::unique_ptr<Va39090Model> va39090NewModel(const Va39090ModelMaker &make)
{
    std::unique_ptr<Va39090Model> model(make());
    model->afterCreated();
    model->newFile();
    return model;
}

} // namespace

// Lets a maker travel through QTest::addColumn() and QFETCH. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Va39090ModelMaker)

class tst_Va39090Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fixedAnswers_data();
    void fixedAnswers();
    void rowTable_fullDump_data();
    void rowTable_fullDump();
    void flags_data();
    void flags();
    void rearMusicSelector_fixedWhateverHeld();
    void icsLevels_shownAndStoredThroughTheirTables();
    void icsLevelEdit_marksModified();
    void j1Pin16_icsOutputLabel();
    void alertAudio_onTheirNewRows();
    void missingIcsFile_leavesEmptyTables();
};

// The files have to be in place before a model is made: without va39090.dat the ICS tables come
// out empty. If a check fails here, QTest runs none of the test functions.
void tst_Va39090Model::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39090/va39090.dat")));
    RtsFile::instance()->openFiles();
}

// Code and picture are separate columns because they differ for the VA39-091, which shows the
// VA39-090's picture.
void tst_Va39090Model::fixedAnswers_data()
{
    QTest::addColumn<Va39090ModelMaker>("make");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("picture");
    QTest::newRow("VA39-090") << va39090Maker<Va39090Model>() << "Va39090Model" << "VA39-090"
                              << "Audio Controller - Dual ICS Input" << "VA39-090";
    QTest::newRow("VA39-091") << va39090Maker<Va39091Model>() << "Va39091Model" << "VA39-091"
                              << "Audio Controller - Dual ICS Input" << "VA39-090";
    QTest::newRow("VA39-092") << va39090Maker<Va39092Model>() << "Va39092Model" << "VA39-092"
                              << "Audio Controller - Dual ICS Input with Call Switch" << "VA39-092";
}

void tst_Va39090Model::fixedAnswers()
{
    QFETCH(Va39090ModelMaker, make);
    QFETCH(QString, objectName);
    QFETCH(QString, code);
    QFETCH(QString, description);
    QFETCH(QString, picture);
    const std::unique_ptr<Va39090Model> model = va39090NewModel(make);

    QCOMPARE(model->objectName(), objectName);
    QCOMPARE(model->productModel(), code);
    QCOMPARE(model->productDescription(), description);
    QCOMPARE(model->renderingPixMapName(), picture);
    QCOMPARE(model->modelVersion(), 2);
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
    // Rows run from 0 to 104. By the loop at the end 95 of them have a widget: 91 in rows 0 to 90
    // and four in rows 98 to 101.
    QCOMPARE(model->rowCount(), 105);
    QCOMPARE(model->columnCount(), 15);
    QVERIFY(model->productDataFile().endsWith(QLatin1String("/products/va39090/va39090.dat")));

    // Rows 27 and 30 are missing here because they are retired, as flags_data() has them.
    QCOMPARE(model->receiverRows(), (QList<int>{25, 26, 28, 29, 31}));
    QCOMPARE(model->transceiverRows(), (QList<int>{20, 21, 22, 23, 24}));
    QCOMPARE(model->paRows(), QList<int>{32});
    QCOMPARE(model->cvrRows(), QList<int>{69});
    // The three alert lists run in step: the first alert has its data in row 102, its file name in
    // row 85 and its level in row 88.
    QCOMPARE(model->alertAudioDataRows(), (QList<int>{102, 103, 104}));
    QCOMPARE(model->alertAudioFileRows(), (QList<int>{85, 86, 87}));
    QCOMPARE(model->alertAudioLevelRows(), (QList<int>{88, 89, 90}));
    QCOMPARE(model->alertCount(), 3);
    QCOMPARE(model->alertAudio().size(), 3);
    QCOMPARE(model->buttonLegendCount(), 19);
    // The ICS sliders' rows count as controlled rows beside the VA39-001's.
    for (int row = 0; row < 105; ++row)
        QVERIFY2(model->rowHasWidget(row) == (row <= 90 || (row >= 98 && row <= 101)), qPrintable(QString::number(row)));
}

void tst_Va39090Model::rowTable_fullDump_data()
{
    QTest::addColumn<Va39090ModelMaker>("make");
    QTest::newRow("VA39-090") << va39090Maker<Va39090Model>();
    QTest::newRow("VA39-091") << va39090Maker<Va39091Model>();
    QTest::newRow("VA39-092") << va39090Maker<Va39092Model>();
}

// One expected table serves the three products: Va39090Expected::row() adapts each base row to the
// product code before the dumped row is compared with it.
void tst_Va39090Model::rowTable_fullDump()
{
    QFETCH(Va39090ModelMaker, make);
    const std::unique_ptr<Va39090Model> model = va39090NewModel(make);
    // Held in a variable because constData() points into it throughout the loop.
    const QByteArray product = model->productModel().toLatin1();

    // The loop goes through the expected rows, so without this check a model row that has no
    // expected one would pass unseen.
    QCOMPARE(int(sizeof(Va39090Expected::Rows) / sizeof(Va39090Expected::Rows[0])), model->rowCount());
    for (const Va39090Expected::Row &base : Va39090Expected::Rows) {
        const Va39090Expected::Row expected = Va39090Expected::row(product.constData(), base);
        const QStringList dumped = Va39090Expected::dumped(*model, expected.row);
        QVERIFY2(dumped == Va39090Expected::expected(expected),
                 qPrintable(QStringLiteral("row %1: %2").arg(expected.row).arg(dumped.join(QStringLiteral(" | ")))));
        // A new file starts from the defaults.
        QCOMPARE(model->currentValue(expected.row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

// The expectations are relative to the VA39-001: "none" means no flags at all, "base" the same
// flags, and "not enabled" the base flags less ItemIsEnabled.
void tst_Va39090Model::flags_data()
{
    QTest::addColumn<Va39090ModelMaker>("make");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected"); // "none", "base" or "not enabled"
    const QList<QPair<QByteArray, Va39090ModelMaker>> models{{"090", va39090Maker<Va39090Model>()},
                                                             {"092", va39090Maker<Va39092Model>()}};
    for (const auto &model : models) {
        for (int retired : {27, 30, 40, 43, 78, 79, 80})
            QTest::addRow("%s row %d", model.first.constData(), retired) << model.second << retired << 0 << "none";
        // Column 1 keeps its flags: retiring a row affects its value column, not the whole row.
        QTest::addRow("%s row 43 column 1", model.first.constData()) << model.second << 43 << 1 << "base";
        // Row 75 is the rear music selector, whose value is fixed. It loses ItemIsEnabled but
        // keeps the other flags, so unlike a retired row it is still shown.
        QTest::addRow("%s row 75", model.first.constData()) << model.second << 75 << 0 << "not enabled";
        QTest::addRow("%s row 75 column 3", model.first.constData()) << model.second << 75 << 3 << "base";
        QTest::addRow("%s row 99", model.first.constData()) << model.second << 99 << 0 << "base";
        QTest::addRow("%s row 8", model.first.constData()) << model.second << 8 << 0 << "base";
    }
    // Row 59 is J1 pin 15: an ordinary row on the VA39-090, retired on the VA39-092, and there
    // again in the value column alone.
    QTest::newRow("090 row 59") << va39090Maker<Va39090Model>() << 59 << 0 << "base";
    QTest::newRow("092 row 59") << va39090Maker<Va39092Model>() << 59 << 0 << "none";
    QTest::newRow("092 row 59 column 1") << va39090Maker<Va39092Model>() << 59 << 1 << "base";
}

// A plain Va39001Modelv2, taken through the same two calls as the model under test, supplies the
// reference, so no flag values are written down here.
void tst_Va39090Model::flags()
{
    QFETCH(Va39090ModelMaker, make);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, expected);
    const std::unique_ptr<Va39090Model> model = va39090NewModel(make);
    Va39001Modelv2 base;
    base.afterCreated();
    base.newFile();

    const Qt::ItemFlags baseFlags = base.flags(base.index(row, column));
    // Without this check, a row that has no flags on the VA39-001 either would pass as "none"
    // although this family had changed nothing.
    QVERIFY(baseFlags != Qt::NoItemFlags);
    const Qt::ItemFlags flags = model->flags(model->index(row, column));
    // A word other than the first two falls into the last branch and counts as "base", so a
    // misspelt expectation is not reported as such.
    if (expected == QLatin1String("none"))
        QCOMPARE(flags, Qt::ItemFlags(Qt::NoItemFlags));
    else if (expected == QLatin1String("not enabled"))
        QCOMPARE(flags, baseFlags & ~Qt::ItemIsEnabled);
    else
        QCOMPARE(flags, baseFlags);
}

// Row 75 accepts a 0 but answers 1 wherever the value is used: in the edit role, in toEmbedded()
// and in the embedded column.
void tst_Va39090Model::rearMusicSelector_fixedWhateverHeld()
{
    const std::unique_ptr<Va39090Model> model = va39090NewModel(va39090Maker<Va39090Model>());
    // Both possible values map to 1, so the held one makes no difference.
    QCOMPARE(model->valueEditRole(75, 0).toInt(), 1);
    QCOMPARE(model->valueEditRole(75, 1).toInt(), 1);
    // A file may bring 0: the product is still written with the function on.
    model->setCurrentValue(75, 0);
    QCOMPARE(model->data(model->index(75, 0), Qt::EditRole).toInt(), 1);
    QCOMPARE(model->toEmbedded(75), QByteArray(1, '\1'));
    QCOMPARE(model->data(model->index(75, Va39090Model::EmbeddedValueColumn), Qt::EditRole).toByteArray(),
             QByteArray(1, '\1'));
    // Legend 11 names the switch in the caption.
    model->setCurrentValue(11, QStringLiteral("SEL"));
    QCOMPARE(model->nameDisplayRole(75).toString(), QStringLiteral("Configure SEL Switch as Rear Music Selector"));
}

// Follows an ICS level from its table to the product's byte and back, and from the held text to
// the displayed one. An entry has three decimals and is shown with two and a unit: 1.200 appears
// as "1.20 Vrms".
void tst_Va39090Model::icsLevels_shownAndStoredThroughTheirTables()
{
    const std::unique_ptr<Va39090Model> model = va39090NewModel(va39090Maker<Va39090Model>());
    const QMap<int, QString> groups{{98, QStringLiteral("IcsOutputLevels")},
                                    {99, QStringLiteral("IcsInputLevels1")},
                                    {100, QStringLiteral("IcsInputLevels2")},
                                    {101, QStringLiteral("IcsType1LoadsLevels")}};
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const LookUpTable *table = model->lookupTable(group.key());
        QVERIFY(table);
        QCOMPARE(table->groupName(), group.value());
        QVERIFY(table->fileName().endsWith(QLatin1String("/products/va39090/va39090.dat")));
        // Each of these tables serves a single row, so the ICS levels do not share one.
        QCOMPARE(table->rows(), QList<int>{group.key()});
        QCOMPARE(model->data(model->index(group.key(), 0), Va39090Model::LookupValuesRole).toStringList(),
                 table->displayValues());
    }
    // The retired rows keep no table of these.
    QVERIFY(model->lookupTable(79)->groupName() != QLatin1String("IcsType1LoadsLevels"));

    // The held text is formatted as a number for display and need not be spelt like a table entry.
    model->setCurrentValue(99, QStringLiteral("0.5"));
    QCOMPARE(model->data(model->index(99, 0), Qt::DisplayRole).toString(), QStringLiteral("0.50 Vrms"));

    // An entry goes to the product as its table's code byte and comes back as its text.
    const LookUpTable *inputs = model->lookupTable(99);
    // displayValues() and values() run in parallel, so the index of the text is also that of its
    // code byte. indexOf() gives -1 for a missing text; the check below rules out the first entry
    // too.
    const int entry = inputs->displayValues().indexOf(QStringLiteral("1.200"));
    QVERIFY(entry > 0);
    QVERIFY(model->setData(model->index(99, 0), QStringLiteral("1.200")));
    QCOMPARE(model->toEmbedded(99), QByteArray(1, inputs->values().at(entry)));
    QCOMPARE(model->fromEmbedded(99, QByteArray(1, inputs->values().at(entry))).toString(), QStringLiteral("1.200"));
    QCOMPARE(model->data(model->index(99, 0), Qt::DisplayRole).toString(), QStringLiteral("1.20 Vrms"));
}

void tst_Va39090Model::icsLevelEdit_marksModified()
{
    const std::unique_ptr<Va39090Model> model = va39090NewModel(va39090Maker<Va39090Model>());
    for (int row : {98, 99, 100, 101}) {
        // Cleared for each row, or the edit of row 98 would let the other three pass.
        model->setModified(false);
        const QStringList entries = model->lookupTable(row)->displayValues();
        // last() needs a filled list, so this relies on the installed va39090.dat.
        QVERIFY(model->setData(model->index(row, 0), entries.last()));
        QVERIFY2(model->isModified(), qPrintable(QString::number(row)));
    }
    // The recorded alerts' rows are no edits.
    model->setModified(false);
    model->setCurrentValue(103, QStringLiteral("x"));
    QVERIFY(!model->isModified());
}

// Value 0 of row 60 has a label of this family's own, while the pin's other choice and the other
// pin rows must read as on the VA39-001.
void tst_Va39090Model::j1Pin16_icsOutputLabel()
{
    const std::unique_ptr<Va39090Model> model = va39090NewModel(va39090Maker<Va39090Model>());
    Va39001Modelv2 base;
    base.afterCreated();
    base.newFile();
    QCOMPARE(model->labelDisplayRole(60, 0).toString(), QStringLiteral("ICS OUTPUT HI/LO"));
    QCOMPARE(model->data(model->index(60, 0), Va39090Model::LookupValuesRole).toStringList(),
             (QStringList{QStringLiteral("ICS OUTPUT HI/LO"), QStringLiteral("DIGITAL TIE +/- OUTPUT")}));
    // The pairs are row and value: {60, 1} is the second choice of the same pin, the others belong
    // to different rows.
    for (const QPair<int, int> &other : QList<QPair<int, int>>{{60, 1}, {59, 0}, {58, 1}, {62, 2}})
        QCOMPARE(model->labelDisplayRole(other.first, other.second), base.labelDisplayRole(other.first, other.second));
}

// Index 1 is the second alert, so its file name belongs in row 85 + 1 = 86 and its audio appears
// in row 102 + 1 = 103.
void tst_Va39090Model::alertAudio_onTheirNewRows()
{
    const std::unique_ptr<Va39090Model> model = va39090NewModel(va39090Maker<Va39090Model>());
    const QByteArray audio = CorvaneTest::wavImage("audio of alert 2");
    // The audio goes into the alert object and is read back through the model, which proves that
    // row 103 is tied to that alert.
    model->alertAudio().at(1)->setRawData(audio);
    model->setCurrentValue(86, QStringLiteral("alert2.wav"));
    QCOMPARE(model->data(model->index(103, 0), Qt::EditRole).toByteArray(), audio);
    QCOMPARE(model->data(model->index(103, 0), Qt::DisplayRole).toString(), QStringLiteral("Audio Data"));
    // The rows that held the alerts on the VA39-001 are ICS levels now.
    QVERIFY(model->data(model->index(99, 0), Qt::EditRole).toByteArray() != audio);
    // Row 101 has to give its level byte through toEmbedded(), like the other levels, and not a
    // recording.
    QCOMPARE(model->data(model->index(101, Va39090Model::EmbeddedValueColumn), Qt::EditRole).toByteArray(),
             model->toEmbedded(101));
}

void tst_Va39090Model::missingIcsFile_leavesEmptyTables()
{
    // The order matters: the file goes before the model is made and returns straight after it,
    // ahead of the checks. A failing check leaves the function at once and would otherwise leave
    // the file missing.
    QVERIFY(QFile::remove(VCore::programPath(QStringLiteral("products/va39090/va39090.dat"))));
    const std::unique_ptr<Va39090Model> model = va39090NewModel(va39090Maker<Va39092Model>());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39090/va39090.dat")));
    for (int row : {98, 99, 100, 101}) {
        // The table object exists without its file, so callers meet an empty list and not a null
        // pointer. It stays empty although the file is back by now, which shows that the tables
        // are filled while the model is made.
        QVERIFY(model->lookupTable(row));
        QVERIFY(model->lookupTable(row)->displayValues().isEmpty());
        QCOMPARE(model->defaultValue(row).toString(), QString());
        QVERIFY(model->data(model->index(row, 0), Va39090Model::LookupValuesRole).toStringList().isEmpty());
    }
    // The VA39-001 tables are there all the same.
    QVERIFY(!model->lookupTable(33)->displayValues().isEmpty());
    QCOMPARE(model->currentValue(33).toString(), QStringLiteral("7.75"));
}

CORVANE_TEST_MAIN(tst_Va39090Model)
#include "tst_va39090model.moc"
