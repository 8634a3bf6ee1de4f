/*
 * Drives the CSV table model through loading, adding, editing, finding, removing and saving
 * records, and checks the cells, the messages and the modified flag after each step. Most tests
 * load a small table from memory; those that submit or revert use a real file, since the model has
 * to go back to it. Ids up to 199 behave as base records, locked unless editAll is set, while new
 * records take ids from 200 to 255. Company and model together must be unique when a record is
 * added or edited. A refused change has to leave both the table and the modified flag as they
 * were.
 */
#ifndef Q_MOC_RUN
#include "csvfiles.h"
#include "cvncsvmodel.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "testmain.h"

#include <QBrush>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#endif

namespace {

const QByteArray Header("\"Id\",\"Name\",\"Company\",\"Model\"\n");

// Builds one unquoted line with an empty name field, so an id, company or model with a comma in it
// would shift the columns. For example "200", "Acme" and "X1" give "200,,Acme,X1". All three
// values go into one arg() call, so a percent sign in a value is not taken for a placeholder.
QByteArray recordLine(const QString &id, const QString &company, const QString &model)
{
    return QStringLiteral("%1,,%2,%3\n").arg(id, company, model).toUtf8();
}

// A table whose records carry the given ids, each with its own company and model.
QByteArray tableWithIds(const QList<int> &ids)
{
    QByteArray bytes = Header;
    // The id goes into the company because the model text is the same for all rows: 201 gives
    // "201,,C201,M". That keeps the pairs distinct, so the duplicate check stays out of tests that
    // are about something else.
    for (int id : ids)
        bytes += recordLine(QString::number(id), QStringLiteral("C%1").arg(id), QStringLiteral("M"));
    return bytes;
}

// Both ends are included: range(200, 254) gives 55 ids. A last value below the first gives an
// empty list.
QList<int> range(int first, int last)
{
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

// The buffer ends with this function, so a model loaded this way cannot be saved to or reverted
// from its source afterwards.
void load(CvnCsvModel &model, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    model.setSource(&buffer, true);
}

// Reads the stored text by default. For column 1 the display role gives a different, composed
// text, so the role matters there.
QString text(const CvnCsvModel &model, int row, int column, int role = Qt::EditRole)
{
    return model.data(model.index(row, column), role).toString();
}

} // namespace

class tst_CvnCsvModel : public QObject
{
    Q_OBJECT

private slots:
    void newRecord_takesLowestFreeUserId_data();
    void newRecord_takesLowestFreeUserId();
    void newRecord_fullTable_refused_data();
    void newRecord_fullTable_refused();
    void newRecord_previousNewRecordUnchanged_refused();
    void newRecord_otherCounts_refusedSilently();
    void setData_sameValue_changesNothing();
    void setData_duplicatePair_refused_data();
    void setData_duplicatePair_refused();
    void setData_onlyEditRole();
    void setData_bareQuote_refusedWithMessage_data();
    void setData_bareQuote_refusedWithMessage();
    void flags_baseAndUserRecords_data();
    void flags_baseAndUserRecords();
    void nameColumn_showsCompanyAndModel();
    void locate_byExactIdText();
    void locate_byCompanyAndModel();
    void askToSave_notModified_asksNothing();
    void askToSave_answers_data();
    void askToSave_answers();
    void submit_failedWrite_keepsModified();
    void revert_bringsFileBack();
    void removeRows_setsModified();
};

void tst_CvnCsvModel::newRecord_takesLowestFreeUserId_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty table") << QList<int>{} << 200;
    // 199 is the highest base id, and ids below 200 are never handed out even though many are free
    // here.
    QTest::newRow("base records only") << QList<int>{1, 2, 199} << 200;
    // The gap is filled first: 201 is free between 200 and 202, so the new id is not simply the
    // highest plus one.
    QTest::newRow("gap") << QList<int>{200, 202} << 201;
    // 200 to 254 are taken, which leaves 255 as the last id that can be given.
    QTest::newRow("last user id") << range(200, 254) << 255;
}

void tst_CvnCsvModel::newRecord_takesLowestFreeUserId()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, expected);

    CvnCsvModel model;
    load(model, tableWithIds(ids));
    // The new record is appended, so the old row count is also its row number.
    const int row = model.rowCount();
    QVERIFY(model.insertRows(row, 1));
    QCOMPARE(model.rowCount(), row + 1);
    QCOMPARE(text(model, row, 0), QString::number(expected));
    // id() takes a cell from any column of the record, here the model column.
    QCOMPARE(model.id(model.index(row, 3)), expected);
    // A new record starts with these placeholder texts. They count as an ordinary pair, so a
    // second new record is refused until the first is renamed.
    QCOMPARE(text(model, row, 2), QStringLiteral("Company"));
    QCOMPARE(text(model, row, 3), QStringLiteral("New Model"));
    QCOMPARE(text(model, row, 1, Qt::DisplayRole), QStringLiteral("Company New Model"));
    QVERIFY(model.modified);
}

void tst_CvnCsvModel::newRecord_fullTable_refused_data()
{
    QTest::addColumn<QList<int>>("ids");

    // Both lists take up all ids from 200 to 255. The first also has 256 rows; the second has only
    // 56, which shows that a short table can be full too.
    QTest::newRow("256 rows") << range(0, 255);
    QTest::newRow("every user id taken") << range(200, 255);
}

void tst_CvnCsvModel::newRecord_fullTable_refused()
{
    QFETCH(QList<int>, ids);

    CvnCsvModel model;
    load(model, tableWithIds(ids));
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!model.insertRows(model.rowCount(), 1));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Add New Record"));
    QCOMPARE(answer.text(), QStringLiteral("Unable to add New Record - the list is full!"));
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    QCOMPARE(model.rowCount(), ids.size());
    QVERIFY(!model.modified);
}

void tst_CvnCsvModel::newRecord_previousNewRecordUnchanged_refused()
{
    CvnCsvModel model;
    load(model, tableWithIds({1}));
    QVERIFY(model.insertRows(1, 1));
    // The first insert has set the flag. Clearing it lets the check below tell whether the refused
    // insert touches it.
    model.modified = false;

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!model.insertRows(2, 1));
    QCOMPARE(answer.title(), QStringLiteral("Add New Record"));
    QCOMPARE(answer.text(),
             QStringLiteral("Unable to add New Record - 'Company - New Model' already exists in the "
                            "file.\nChange the Company and Model to something unique."));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.modified);

    // Once renamed, the next record may come.
    QVERIFY(model.setData(model.index(1, 3), QStringLiteral("Renamed")));
    QVERIFY(model.insertRows(2, 1));
    // The renamed record still holds 200, so the next free id is 201.
    QCOMPARE(text(model, 2, 0), QStringLiteral("201"));
}

void tst_CvnCsvModel::newRecord_otherCounts_refusedSilently()
{
    CvnCsvModel model;
    load(model, tableWithIds({1}));
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // Records are added one at a time: a count of 2 or 0 is turned down without a message.
    QVERIFY(!model.insertRows(1, 2));
    QVERIFY(!model.insertRows(1, 0));
    // Pending events get a chance to run first, so a box that was only queued would still be
    // noticed.
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.modified);
}

void tst_CvnCsvModel::setData_sameValue_changesNothing()
{
    CvnCsvModel model;
    load(model, tableWithIds({201}));
    // Capturing starts after the load, so only what setData() logs is looked at.
    CorvaneTest::LogCapture log;
    QVERIFY(!model.setData(model.index(0, 2), QStringLiteral("C201")));
    QVERIFY(!model.modified);
    // An unchanged value is turned away before anything is logged.
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("CvnCsvModel::setData")), 0);
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("Other")));
    QVERIFY(model.modified);
    // The text ends after row 0 and column 2, so the logged value itself is not compared.
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("CvnCsvModel::setData r,c,v= 0 2")));
    QCOMPARE(text(model, 0, 2), QStringLiteral("Other"));
}

void tst_CvnCsvModel::setData_duplicatePair_refused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // Row 0 holds Acme and X1. In this case row 1 starts as Bolt and X1, in the next as Acme and
    // X2, so one edit is enough to make the pairs equal.
    QTest::newRow("company") << 2 << QStringLiteral("Acme") << QStringLiteral("'Acme' - 'X1' already exists in the file.");
    QTest::newRow("model") << 3 << QStringLiteral("X1") << QStringLiteral("'Acme' - 'X1' already exists in the file.");
}

void tst_CvnCsvModel::setData_duplicatePair_refused()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    CvnCsvModel model;
    // Row 1 differs from row 0 in the column being edited only.
    const QByteArray other = column == 2 ? recordLine("201", "Bolt", "X1") : recordLine("201", "Acme", "X2");
    load(model, Header + recordLine("200", "Acme", "X1") + other);
    const QString old = text(model, 1, column);

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!model.setData(model.index(1, column), value));
    QCOMPARE(answer.title(), QStringLiteral("Duplicate Record"));
    QCOMPARE(answer.text(), expected);
    // The cell must show its former text again, so the check comes before the value is stored.
    QCOMPARE(text(model, 1, column), old);
    QVERIFY(!model.modified);
}

void tst_CvnCsvModel::setData_onlyEditRole()
{
    CvnCsvModel model;
    load(model, tableWithIds({201}));
    // A display-role edit and an edit without a valid cell are both refused, and no message is
    // expected for either.
    QVERIFY(!model.setData(model.index(0, 3), QStringLiteral("Y"), Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("Y")));
    QCOMPARE(text(model, 0, 3), QStringLiteral("M"));
    QVERIFY(!model.modified);
}

void tst_CvnCsvModel::setData_bareQuote_refusedWithMessage_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::newRow("company") << 2 << "He said \"hi\"";
    QTest::newRow("model, only a quote") << 3 << "\"";
    // The rule holds for the name column too, although its stored text is not what the table
    // displays.
    QTest::newRow("name column") << 1 << "12\" screen";
}

// The file cannot keep a quote without a backslash before it; the table says so instead of
// storing a value that would come back changed.
void tst_CvnCsvModel::setData_bareQuote_refusedWithMessage()
{
    QFETCH(int, column);
    QFETCH(QString, value);

    CvnCsvModel model;
    load(model, Header + recordLine("200", "Acme", "X1"));
    const QString old = text(model, 0, column);
    {
        // The answerer lives for the refused edit only; the edit with backslashes further down is
        // accepted and should open no box.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        QVERIFY(!model.setData(model.index(0, column), value));
        QVERIFY(answer.answered());
        QCOMPARE(answer.title(), QStringLiteral("Invalid Entry"));
        QCOMPARE(answer.text(),
                 QStringLiteral("Double quotes (\") cannot be stored in this table.\nUse single quotes (') instead."));
    }
    QCOMPARE(text(model, 0, column), old);
    QVERIFY(!model.modified);

    // The backslash form is kept, and comes back from the file as it was typed.
    const QString escaped = QString(value).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // He said "hi" becomes He said \"hi\" here. The backslashes stay part of the cell's text and
    // are not stripped when the file is read back.
    QVERIFY(model.setData(model.index(0, column), escaped));
    QBuffer file;
    // Writing to memory and loading into a second model proves that the file format keeps the
    // text, not just the first model's cells.
    QVERIFY(model.toCSV(&file, true));
    CvnCsvModel reloaded;
    load(reloaded, file.data());
    QCOMPARE(text(reloaded, 0, column), escaped);
}

void tst_CvnCsvModel::flags_baseAndUserRecords_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("editAll");
    QTest::addColumn<QList<bool>>("editable"); // columns 0 to 3

    QTest::newRow("base record") << 5 << false << QList<bool>{false, false, false, false};
    QTest::newRow("base record, edit all") << 5 << true << QList<bool>{true, true, true, true};
    // 199 and 200 are the two sides of the border between base and user records.
    QTest::newRow("last base id") << 199 << false << QList<bool>{false, false, false, false};
    // A user record can be edited apart from its id; column 0 opens only with editAll.
    QTest::newRow("user record") << 200 << false << QList<bool>{false, true, true, true};
    QTest::newRow("user record, edit all") << 255 << true << QList<bool>{true, true, true, true};
}

void tst_CvnCsvModel::flags_baseAndUserRecords()
{
    QFETCH(int, id);
    QFETCH(bool, editAll);
    QFETCH(QList<bool>, editable);

    CvnCsvModel model;
    load(model, tableWithIds({id}));
    // Set after loading, so the flags and colours below must follow the current value and not the
    // one at load time.
    model.editAll = editAll;
    // The tint for locked cells is mostly transparent, and the comparison includes its alpha of
    // 40.
    const QColor readOnly(50, 102, 255, 40);
    for (int c = 0; c < editable.size(); ++c) {
        const QModelIndex cell = model.index(0, c);
        QCOMPARE(model.flags(cell).testFlag(Qt::ItemIsEditable), editable.at(c));
        // A locked cell has no tool tip, which turns into an empty text here.
        QCOMPARE(model.data(cell, Qt::ToolTipRole).toString(),
                 editable.at(c) ? QStringLiteral("Double click to edit.") : QString());
        const QBrush brush = model.data(cell, Qt::BackgroundRole).value<QBrush>();
        QCOMPARE(brush.style(), Qt::SolidPattern);
        QCOMPARE(brush.color(), editable.at(c) ? QColor(Qt::white) : readOnly);
    }
    QVERIFY(!model.data(QModelIndex(), Qt::ToolTipRole).isValid());
}

void tst_CvnCsvModel::nameColumn_showsCompanyAndModel()
{
    CvnCsvModel model;
    // The stored name differs from company and model on purpose, so the two roles can be told
    // apart: "Acme X 1" is shown, "stored name" is edited.
    load(model, Header + QByteArray("3,stored name,Acme,X 1\n"));
    QCOMPARE(text(model, 0, 1, Qt::DisplayRole), QStringLiteral("Acme X 1"));
    QCOMPARE(text(model, 0, 1, Qt::EditRole), QStringLiteral("stored name"));
    QCOMPARE(model.company(model.index(0, 0)), QStringLiteral("Acme"));
    QCOMPARE(model.model(model.index(0, 0)), QStringLiteral("X 1"));
    QCOMPARE(model.company(QModelIndex()), QString());
    QCOMPARE(model.model(QModelIndex()), QString());
    // An invalid cell gives 0, and 0 can also be the id of a loaded record, so the result alone
    // does not tell the two apart.
    QCOMPARE(model.id(QModelIndex()), 0);
}

void tst_CvnCsvModel::locate_byExactIdText()
{
    CvnCsvModel model;
    // As numbers all four ids are 7. As text only rows 2 and 3 match, and the first of them is
    // returned.
    load(model, Header + recordLine("07", "A", "M") + recordLine(" 7", "B", "M")
                    + recordLine("7", "C", "M") + recordLine("7", "D", "M"));
    const QModelIndex found = model.locate(7u);
    QCOMPARE(found, model.index(2, 0));
    QVERIFY(!model.locate(8u).isValid());
    // Elsewhere the id is a number: the leading zero does not matter there.
    QCOMPARE(model.id(model.index(0, 0)), 7);

    // A model that was never given a source has no rows to search and gives an invalid index.
    CvnCsvModel empty;
    QVERIFY(!empty.locate(7u).isValid());
}

void tst_CvnCsvModel::locate_byCompanyAndModel()
{
    CvnCsvModel model;
    // Rows 1 and 2 hold the same pair: loading accepts duplicates, and only adding and editing
    // refuse them.
    load(model, Header + recordLine("1", "Acme", "X1") + recordLine("2", "Acme", "X2")
                    + recordLine("3", "Acme", "X2"));
    // The first match wins, and the index points at the company column, where a search by id
    // points at column 0.
    QCOMPARE(model.locate(QStringLiteral("Acme"), QStringLiteral("X2")), model.index(1, 2));
    // Case counts, and the next check shows that part of a model name is not enough.
    QVERIFY(!model.locate(QStringLiteral("acme"), QStringLiteral("X2")).isValid());
    QVERIFY(!model.locate(QStringLiteral("Acme"), QStringLiteral("X")).isValid());
}

void tst_CvnCsvModel::askToSave_notModified_asksNothing()
{
    CvnCsvModel model;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Discard);
    // True means that the caller may go on. With nothing to save it comes back at once, without a
    // box.
    QVERIFY(model.askToSave(true));
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
}

void tst_CvnCsvModel::askToSave_answers_data()
{
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("saved");

    // The result says whether the caller may go on, not whether the file was written: saving and
    // discarding both give true, cancelling gives false.
    QTest::newRow("save") << false << int(QMessageBox::Save) << true << true;
    QTest::newRow("discard") << false << int(QMessageBox::Discard) << true << false;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false;
}

void tst_CvnCsvModel::askToSave_answers()
{
    QFETCH(bool, withCancel);
    QFETCH(int, button);
    QFETCH(bool, result);
    QFETCH(bool, saved);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(fileName, tableWithIds({201})));
    CvnCsvModel model;
    // The object name, not the file name, appears in the question.
    model.setObjectName(QStringLiteral("TestTable"));
    model.setSource(fileName, true);
    QVERIFY(model.setData(model.index(0, 3), QStringLiteral("Changed")));

    QList<QMessageBox::StandardButton> offered;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // This runs while askToSave() is still waiting in its box. It fills the two variables above,
    // which are declared first so that they outlive the answerer, and then clicks the button of
    // the data row, which closes the box.
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        for (QAbstractButton *b : box->buttons())
            offered.append(box->standardButton(b));
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(model.askToSave(withCancel), result);
    QCOMPARE(answer.text(), QStringLiteral("The file 'TestTable' has been modified."));
    QCOMPARE(answer.informativeText(), QStringLiteral("Do you want to save your changes?"));
    QCOMPARE(answer.icon(), QMessageBox::Question);
    QCOMPARE(defaultButton, QMessageBox::Save);
    QCOMPARE(offered.contains(QMessageBox::Cancel), withCancel);
    // Save and Discard are there in both cases, and Cancel is added on request.
    QCOMPARE(offered.size(), withCancel ? 3 : 2);

    QCOMPARE(fileContents(fileName).contains("Changed"), saved);
    // Discarding does not undo the edit: the table keeps the changed text and stays marked as
    // modified, just as after a cancel.
    QCOMPARE(model.modified, !saved);
    QCOMPARE(text(model, 0, 3), QStringLiteral("Changed"));
}

void tst_CvnCsvModel::submit_failedWrite_keepsModified()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(fileName, tableWithIds({201})));
    CvnCsvModel model;
    model.setSource(fileName, true);
    QVERIFY(model.setData(model.index(0, 3), QStringLiteral("Changed")));
    // A folder takes the place and name of the file, so writing fails whatever rights the account
    // has.
    QVERIFY(QFile::remove(fileName));
    QVERIFY(QDir().mkdir(fileName));

    QVERIFY(!model.submit());
    QVERIFY(model.modified);

    // Saving on the way out fails the same way and says so.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Save);
    // Save is chosen but cannot be carried out, so the caller is told not to go on although no
    // Cancel was offered.
    QVERIFY(!model.askToSave(false));
    QVERIFY(answer.answered());
    QVERIFY(model.modified);

    // Once the path is free again the same model can be saved, so the failed attempts have lost
    // neither the edit nor the file name.
    QVERIFY(QDir().rmdir(fileName));
    QVERIFY(model.submit());
    QVERIFY(!model.modified);
    // Saved fields are put in quotes, although the file was loaded without them.
    QVERIFY(fileContents(fileName).contains("\"Changed\""));
}

void tst_CvnCsvModel::revert_bringsFileBack()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(fileName, tableWithIds({1, 200})));
    CvnCsvModel model;
    model.setSource(fileName, true);
    // The added row and the edit in another row both have to vanish, so revert() cannot just undo
    // the last change.
    QVERIFY(model.insertRows(2, 1));
    QVERIFY(model.setData(model.index(1, 2), QStringLiteral("Changed")));
    model.revert();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(text(model, 1, 2), QStringLiteral("C200"));
    QVERIFY(!model.modified);
}

void tst_CvnCsvModel::removeRows_setsModified()
{
    CvnCsvModel model;
    load(model, tableWithIds({1, 200}));
    // Row 5 is beyond the two rows loaded, so nothing is removed and the flag stays clear.
    QVERIFY(!model.removeRows(5, 1));
    QVERIFY(!model.modified);
    QVERIFY(model.removeRows(1, 1));
    QVERIFY(model.modified);
    QCOMPARE(model.rowCount(), 1);
}

CORVANE_TEST_MAIN(tst_CvnCsvModel)
#include "tst_cvncsvmodel.moc"
