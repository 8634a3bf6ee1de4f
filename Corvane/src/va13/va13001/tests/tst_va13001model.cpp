// The VA13-001 model: its rows against the table they were transcribed from, the legend lists,
// the duplicate-legend note, the connector and interface texts and its data files.
#ifndef Q_MOC_RUN
#include "va13001model.h"

#include "modalanswerer.h"
#include "modelcells.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>
#endif

namespace {

// Key, default and legend list of every row (0: none).
struct Va13001ExpectedRow {
    // Row number in the model, written out here so that the table does not depend on the model's
    // enum.
    int row;
    // The text the model gives as the row's vertical header.
    const char *key;
    // Expected both from defaultValue and as the stored value after newFile.
    const char *defaultValue;
    // The number doubles as the key in the "Legends" group of the legends file: rows with 1 share
    // the bus list, rows with 2 the user list.
    int legendList;
};

// Its size is also the expected row count, so a row added to the model alone fails the dump.
const Va13001ExpectedRow va13001ExpectedRows[] = {
    {0, "Comments", "", 0},
    {1, "BUS1 Label", "BUS1", 1},
    {2, "BUS2 Label", "BUS2", 1},
    {3, "USER1 Label", "USER1", 2},
    {4, "USER2 Label", "USER2", 2},
    {5, "USER3 Label", "USER3", 2},
    {6, "USER4 Label", "USER4", 2},
};

// List 1 of the legends file, for rows 1 and 2. The order counts, as the lists are compared entry
// by entry.
const QStringList va13001BusLegends{"BUS1", "BUS2", "BUS A", "BUS B", "PLT", "COPLT", "CREW", "CABIN", "----"};
// List 2, for rows 3 to 6.
const QStringList va13001UserLegends{"USER1", "USER2", "USER3", "USER4", "PLT", "COPLT", "CREW",
                                     "PAX",   "CABIN", "AUX",   "MED",   "LOAD", "----"};

// Relative to the program folder: StagedFiles takes it in this form, and VCore::programPath makes
// the full path of it.
const QString va13001LegendsFile = QStringLiteral("products/va13001/va13001.dat");

} // namespace

// Tests one model at a time, made afresh by init before each test function and each of its data
// rows. The cell helpers edited, shown and setRow come from ModelCells, which reaches the model
// through cellModel(). setRow prepares a row, while the tests of setData call it themselves to see
// its answer. What does carry over is the legends file on disk, so the test that replaces it has
// to install it again.
class tst_Va13001Model : public QObject, public CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rows_fullDump();
    void texts_ofTheModel();
    void legendLists_data();
    void legendLists();
    void legendLists_missingFileOrKey_data();
    void legendLists_missingFileOrKey();
    void duplicateLegend_oneNoteAndStored();
    void noLegendTwice_noNote();
    void sameValue_answersFalse();
    void otherRolesAndInvalidIndex_storeNothing();
    void connectorTexts_data();
    void connectorTexts();
    void interfaceTexts_data();
    void interfaceTexts();
    void rowEffectsConnectors_userLegendsOnly();
    void dataFile_savedAndReopened();

protected:
    // Looked up from m_model at each call, since init replaces the model and an earlier pointer
    // would dangle.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

private:
    std::unique_ptr<Va13001Model> m_model;
};

void tst_Va13001Model::initTestCase()
{
    // Installed once for all tests and before any model, which reads its legend lists from this
    // file.
    QVERIFY(StagedFiles::install(va13001LegendsFile));
}

void tst_Va13001Model::init()
{
    // Tests may leave legends and the modified mark as they fall, because the next one starts with
    // a new model holding the defaults.
    m_model = std::make_unique<Va13001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va13001Model::rows_fullDump()
{
    QCOMPARE(m_model->objectName(), QStringLiteral("va13001Model"));
    // Compared first, so that the table and the model cover the same rows before the loop goes
    // through them.
    QCOMPARE(m_model->rowCount(), int(std::size(va13001ExpectedRows)));
    QCOMPARE(m_model->columnCount(), 15);
    for (const Va13001ExpectedRow &expected : va13001ExpectedRows) {
        const int row = expected.row;
        const QModelIndex index = m_model->index(row, 0);
        QCOMPARE(m_model->headerData(row, Qt::Vertical).toString(), QString::fromLatin1(expected.key));
        QCOMPARE(m_model->defaultValue(row).toString(), QString::fromLatin1(expected.defaultValue));
        // The line above asks for the default itself; this one shows that newFile has stored it in
        // the row.
        QCOMPARE(edited(row).toString(), QString::fromLatin1(expected.defaultValue));
        // An invalid QVariant also converts to 0, so the comments row passes whether the model
        // answers 0 or nothing.
        QCOMPARE(m_model->data(index, Va13001Model::LegendListRole).toInt(), expected.legendList);
        QVERIFY(m_model->memoryDotAddress(row).isEmpty());
        // No caption; the label role is fixed; display and edit give the value as it is.
        QVERIFY(!m_model->nameDisplayRole(row).isValid());
        QCOMPARE(m_model->data(index, CvnModel::LabelDisplayRole).toString(), QStringLiteral("Undefined Label"));
        QCOMPARE(shown(row), edited(row).toString());
        QVERIFY(m_model->rowHasWidget(row));
    }
    // Other sections and orientations are the base's.
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Current Value"));
}

void tst_Va13001Model::texts_ofTheModel()
{
    QCOMPARE(m_model->productModel(), QStringLiteral("VA13-001"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Intercom Bus Selector"));
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA13-001"));
    // The JSON object carries none of the rows; they are saved through writeFile and readFile
    // instead.
    QVERIFY(m_model->toJsonObject().isEmpty());
    // The model names the legends file by its full path, the same one the missing-file test
    // removes and rewrites.
    QCOMPARE(m_model->productDataFile(), VCore::programPath(va13001LegendsFile));
}

void tst_Va13001Model::legendLists_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("legends");
    QTest::newRow("comments: the base's") << 0 << QStringList();
    QTest::newRow("BUS1") << 1 << va13001BusLegends;
    QTest::newRow("BUS2") << 2 << va13001BusLegends;
    for (int row = 3; row <= 6; ++row)
        QTest::addRow("USER%d", row - 2) << row << va13001UserLegends;
}

void tst_Va13001Model::legendLists()
{
    QFETCH(int, row);
    QFETCH(QStringList, legends);
    // The row leads to its list number and that to a key of the file: row 4 has list 2, so it
    // offers the entries of key 2 in the "Legends" group.
    QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::LookupValuesRole).toStringList(), legends);
}

void tst_Va13001Model::legendLists_missingFileOrKey_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QStringList>("bus");
    QTest::addColumn<QStringList>("user");
    // What a row offers when its list cannot be found: the unused legend alone, not an empty list.
    const QStringList none{QStringLiteral("----")};
    QTest::newRow("no file") << QByteArray() << none << none;
    // QSettings reads the comma-separated value as a list and drops the space, giving A and B.
    // Each list falls back by itself, so the bus rows keep theirs while the user rows get "----".
    QTest::newRow("no user key") << QByteArray("[Legends]\n1=A, B\n") << QStringList{"A", "B"} << none;
    // Both keys are there but under another group, so neither may be picked up.
    QTest::newRow("no group") << QByteArray("[Other]\n1=A, B\n2=C\n") << none << none;
}

void tst_Va13001Model::legendLists_missingFileOrKey()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, bus);
    QFETCH(QStringList, user);
    const QString path = VCore::programPath(va13001LegendsFile);
    // The installed file has to be gone first, or the case without a file would still find its
    // lists.
    QVERIFY(QFile::remove(path));
    if (!file.isEmpty()) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(file);
    }
    // A model of its own, because the one from init was made while the installed file was there
    // and opens its settings only once. The lists need no newFile.
    Va13001Model model;
    model.afterCreated();
    // Row 1 speaks for the rows with list 1, and row 6 below for those with list 2.
    QCOMPARE(model.data(model.index(1, 0), CvnModel::LookupValuesRole).toStringList(), bus);
    QCOMPARE(model.data(model.index(6, 0), CvnModel::LookupValuesRole).toStringList(), user);
    // Put back for the tests that follow, whose models read it again.
    QVERIFY(StagedFiles::install(va13001LegendsFile));
}

void tst_Va13001Model::duplicateLegend_oneNoteAndStored()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 2);
    // Row 4 holds USER2 by default and USER1 is on row 3, so this makes a duplicate. The answer is
    // still true, as the note does not stop the legend from being stored.
    QVERIFY(m_model->setData(m_model->index(4, 0), QStringLiteral("USER1"), Qt::EditRole));
    // One note for the change, not one for each row looked at.
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.title(), QStringLiteral("Duplicate Labels"));
    QCOMPARE(answer.text(), QStringLiteral("Note: The label USER1 has already been assigned."));
    QCOMPARE(edited(4).toString(), QStringLiteral("USER1"));
    QVERIFY(m_model->isModified());
}

void tst_Va13001Model::noLegendTwice_noNote()
{
    // A box shown in error is answered, so that the test fails rather than waits.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 4);
    setRow(3, QStringLiteral("----"));
    // Rows 3 and 5 now both hold "----", which may stand on several buttons without a note.
    QVERIFY(m_model->setData(m_model->index(5, 0), QStringLiteral("----"), Qt::EditRole));
    QCOMPARE(edited(5).toString(), QStringLiteral("----"));
    // Nor does a legend no other button has, nor the comments holding a legend's text.
    QVERIFY(m_model->setData(m_model->index(1, 0), QStringLiteral("CREW"), Qt::EditRole));
    // Row 4 holds USER2 as its legend, but the comments row is no button and takes no part in the
    // duplicate check.
    QVERIFY(m_model->setData(m_model->index(0, 0), QStringLiteral("USER2"), Qt::EditRole));
    QCOMPARE(edited(0).toString(), QStringLiteral("USER2"));
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

// The value a row holds already, even one another row holds too: no note, nothing stored.
void tst_Va13001Model::sameValue_answersFalse()
{
    // setCurrentValue stores the legend without a note and without marking the model as modified,
    // so rows 3 and 4 share USER1 before the call under test.
    m_model->setCurrentValue(4, QStringLiteral("USER1"));
    // A box shown in error is answered, so that the test fails rather than waits.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 4);
    // The row's own value has to be compared before the other rows are searched, or this call
    // would raise the duplicate note.
    QVERIFY(!m_model->setData(m_model->index(4, 0), QStringLiteral("USER1"), Qt::EditRole));
    QVERIFY(!m_model->isModified());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

void tst_Va13001Model::otherRolesAndInvalidIndex_storeNothing()
{
    // A box shown in error is answered, so that the test fails rather than waits.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 4);
    // USER1 is on row 3, so if the value were taken in spite of the role, the duplicate note would
    // appear as well.
    QVERIFY(!m_model->setData(m_model->index(4, 0), QStringLiteral("USER1"), Qt::DisplayRole));
    QVERIFY(!m_model->setData(QModelIndex(), QStringLiteral("USER1"), Qt::EditRole));
    QCOMPARE(edited(4).toString(), QStringLiteral("USER2"));
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QVERIFY(!m_model->data(QModelIndex(), Va13001Model::LegendListRole).isValid());
}

void tst_Va13001Model::connectorTexts_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");
    // Sheets 0 and 1 must give the same texts. The legends are the defaults, so each text also
    // tells which row it was built from.
    for (int sheet : {0, 1}) {
        QTest::addRow("%d: 9", sheet) << sheet << 9 << "USER4 ICS TIE LOAD HI";
        QTest::addRow("%d: 21", sheet) << sheet << 21 << "USER4 ICS TIE LOAD LO";
        QTest::addRow("%d: 10", sheet) << sheet << 10 << "USER4 ICS TIE HI";
        QTest::addRow("%d: 22", sheet) << sheet << 22 << "USER4 ICS TIE LO";
        QTest::addRow("%d: 11", sheet) << sheet << 11 << "USER3 ICS TIE HI";
        QTest::addRow("%d: 23", sheet) << sheet << 23 << "USER3 ICS TIE LO";
        QTest::addRow("%d: 12", sheet) << sheet << 12 << "USER2 ICS TIE HI";
        QTest::addRow("%d: 24", sheet) << sheet << 24 << "USER2 ICS TIE LO";
        QTest::addRow("%d: 13", sheet) << sheet << 13 << "USER1 ICS TIE HI";
        QTest::addRow("%d: 25", sheet) << sheet << 25 << "USER1 ICS TIE LO";
        // Pins 14, 8 and 26 lie just outside the two runs that carry legends, 9 to 13 and 21 to
        // 25.
        QTest::addRow("%d: 14", sheet) << sheet << 14 << "Undefined";
        QTest::addRow("%d: 8", sheet) << sheet << 8 << "Undefined";
        QTest::addRow("%d: 26", sheet) << sheet << 26 << "Undefined";
    }
    // Pins that have a text on sheets 0 and 1, so here it is the sheet number alone that makes
    // them undefined.
    QTest::newRow("2: 21") << 2 << 21 << "Undefined";
    QTest::newRow("2: 13") << 2 << 13 << "Undefined";
    QTest::newRow("-1: 9") << -1 << 9 << "Undefined";
}

void tst_Va13001Model::connectorTexts()
{
    QFETCH(int, sheet);
    QFETCH(int, pin);
    QFETCH(QString, text);
    QCOMPARE(m_model->connectorText(sheet, pin), text);
}

void tst_Va13001Model::interfaceTexts_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // Number n reads row n + 2: 1 gives row 3, set to PAX by the test, and 4 gives row 6, set to
    // AUX.
    QTest::newRow("1: 1") << 1 << 1 << "PAX";
    QTest::newRow("1: 2") << 1 << 2 << "USER2";
    QTest::newRow("1: 3") << 1 << 3 << "USER3";
    QTest::newRow("1: 4") << 1 << 4 << "AUX";
    // The numbers just outside the range. Without a check, 0 would reach row 2, a bus legend, and
    // 5 would reach row 7, past the last row.
    QTest::newRow("1: 0") << 1 << 0 << "Undefined";
    QTest::newRow("1: 5") << 1 << 5 << "Undefined";
    QTest::newRow("0: 1") << 0 << 1 << "Undefined";
    QTest::newRow("2: 1") << 2 << 1 << "Undefined";
}

// The legends are read at each call; USER1 and USER4 are set first.
void tst_Va13001Model::interfaceTexts()
{
    QFETCH(int, sheet);
    QFETCH(int, number);
    QFETCH(QString, text);
    setRow(Va13001Model::User1LegendRow, QStringLiteral("PAX"));
    setRow(Va13001Model::User4LegendRow, QStringLiteral("AUX"));
    QCOMPARE(m_model->interfaceText(sheet, number), text);
    // And so the pin texts follow the legend.
    QCOMPARE(m_model->connectorText(0, 21), QStringLiteral("AUX ICS TIE LOAD LO"));
    QCOMPARE(m_model->connectorText(1, 13), QStringLiteral("PAX ICS TIE HI"));
}

void tst_Va13001Model::rowEffectsConnectors_userLegendsOnly()
{
    // The comments and the bus legends stand in no connector text, so changing them need not put
    // the sheets out of date.
    for (int row = 0; row < m_model->rowCount(); ++row)
        QCOMPARE(m_model->rowEffectsConnectors(row), row >= 3 && row <= 6);
}

void tst_Va13001Model::dataFile_savedAndReopened()
{
    const QString file = QDir(VCore::programFolder()).filePath(QStringLiteral("va13001.cvn"));
    // The comma matters because the file is INI text, where a bare comma would split the value
    // into a list. The tags and the ampersand must come back unchanged too.
    setRow(Va13001Model::CommentsRow, QStringLiteral("Rear intercom, <b>left</b> & right"));
    setRow(Va13001Model::Bus2LegendRow, QStringLiteral("CREW"));
    setRow(Va13001Model::User3LegendRow, QStringLiteral("----"));
    QVERIFY(m_model->writeFile(file, false));
    // Opened separately from the model, to see what is really in the file on disk.
    QSettings written(file, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA13-001"));

    Va13001Model reopened;
    reopened.afterCreated();
    // Starts from the defaults, so the three rows changed above can only match if they were read
    // from the file.
    reopened.newFile();
    QVERIFY(reopened.readFile(file));
    for (int row = 0; row < m_model->rowCount(); ++row)
        QCOMPARE(reopened.data(reopened.index(row, 0), Qt::EditRole), edited(row));
    // Reading a file fills the rows but does not count as a change by the user.
    QVERIFY(!reopened.isModified());
}

CORVANE_TEST_MAIN(tst_Va13001Model)
#include "tst_va13001model.moc"
