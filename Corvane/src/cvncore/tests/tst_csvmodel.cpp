/*
 * Pins down the CSV dialect that CsvModel reads and writes, and its behaviour as an editable table
 * model. read() and written() pass bytes through a QBuffer, so the dialect tests need no file, and
 * cells() turns the model into rows of strings that compare in one step. The submit and revert
 * tests use a temporary folder, because those calls work on the model's own file name. Where rows
 * or columns come and go, a QAbstractItemModelTester watches the model and reports inconsistent
 * signals or indexes as test failures.
 */
#ifndef Q_MOC_RUN
#include "csvfiles.h"
#include "csvmodel.h"
#include "logcapture.h"
#include "testmain.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#endif

namespace {

using Rows = QList<QStringList>;

// The cells of the model, row by row, over all its columns.
Rows cells(const CsvModel &model)
{
    // Each row gets columnCount() entries, so a short one comes out filled with empty strings:
    // "a\nb,c,d\n" gives {"a", "", ""} for its first row.
    Rows rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row.append(model.data(model.index(r, c)).toString());
        rows.append(row);
    }
    return rows;
}

void read(CsvModel &model, const QByteArray &bytes, bool withHeader = false)
{
    // The buffer is passed closed and is gone when this function returns, so setSource() has to
    // open it and read everything before it comes back.
    QBuffer buffer;
    buffer.setData(bytes);
    model.setSource(&buffer, withHeader);
}

QByteArray written(CsvModel &model, bool withHeader = false)
{
    // This buffer is closed too, which leaves it to toCSV() to open it for writing.
    QBuffer buffer;
    model.toCSV(&buffer, withHeader);
    return buffer.data();
}

} // namespace

class tst_CsvModel : public QObject
{
    Q_OBJECT

private slots:
    void read_dialect_data();
    void read_dialect();
    void read_headerLine_namesColumnsAndCounts();
    void read_withoutHeaderFlag_keepsHeader();
    void read_missingFile_leavesNoRows();
    void read_reloadResetsViews();
    void write_quotesEveryField_data();
    void write_quotesEveryField();
    void write_headerFlag();
    void write_fieldsReadBackUnchanged_data();
    void write_fieldsReadBackUnchanged();
    void setData_replacesOneField();
    void setData_shortRow_landsInItsColumn();
    void setData_refused_data();
    void setData_refused();
    void roles_andHeader();
    void insertRows_addsEmptyRows();
    void removeRows_cutsAtEnd();
    void insertColumns_shiftsFields();
    void removeColumns_dropsFields();
    void submit_writesHeaderAndRows();
    void submit_failedWrite_keepsFileAndReportsFalse();
    void revert_readsFileAgain();
};

void tst_CsvModel::read_dialect_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("expected");

    QTest::newRow("quoted separator") << QByteArray("a,\"b,c\",d\n") << Rows{{"a", "b,c", "d"}};
    // A quote without a backslash only switches quoting on or off and is dropped. A doubled quote
    // is therefore no escape: the four quotes here switch four times and leave xy.
    QTest::newRow("quote pair vanishes") << QByteArray("\"x\"\"y\"\n") << Rows{{"xy"}};
    // A quote after a backslash is kept together with the backslash and does not switch quoting,
    // so the comma behind it still separates.
    QTest::newRow("backslash quote kept")
        << QByteArray("a\\\"b,c\n") << Rows{{"a\\\"b", "c"}};
    // Quoting may start and stop in mid-field: the comma between the two quotes is text, the one
    // after e separates.
    QTest::newRow("quotes inside a field")
        << QByteArray("ab\"c,d\"e,f\n") << Rows{{"abc,de", "f"}};
    QTest::newRow("CR dropped everywhere")
        << QByteArray("a\r,\"b\rc\"\r\n") << Rows{{"a", "bc"}};
    QTest::newRow("CRLF lines") << QByteArray("a,b\r\nc,d\r\n") << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("blank line in the middle")
        << QByteArray("a,b\n\nc,d\n") << Rows{{"a", "b"}, {"", ""}, {"c", "d"}};
    // The first line end closes the row "a" and the second an empty row; the last line end of a
    // file adds no further one.
    QTest::newRow("blank line at the end") << QByteArray("a\n\n") << Rows{{"a"}, {""}};
    QTest::newRow("no final line end") << QByteArray("a,b") << Rows{{"a", "b"}};
    // A line end wins over an open quote, and the next line starts unquoted. There the quote after
    // b opens quoting, which makes the comma text and gives "b,c".
    QTest::newRow("line end inside quotes ends the row")
        << QByteArray("\"a\nb\",c\n") << Rows{{"a"}, {"b,c"}};
    // The length is given because the literal holds a NUL, where a plain string would stop. The
    // rest of that line, "cd,e", is dropped, and reading goes on with f on the next line.
    QTest::newRow("NUL ends the line") << QByteArray("ab\0cd,e\nf\n", 10) << Rows{{"ab"}, {"f"}};
    QTest::newRow("uneven lines")
        << QByteArray("a\nb,c,d\ne,f\n") << Rows{{"a", "", ""}, {"b", "c", "d"}, {"e", "f", ""}};
    // The literal is split after \x9c because the letters b and e would otherwise be taken as
    // further hex digits.
    QTest::newRow("UTF-8") << QByteArray("\xc3\x9c" "ber,\xc3\x9f\n")
                           << Rows{{QString::fromUtf8("\xc3\x9c" "ber"), QString::fromUtf8("\xc3\x9f")}};
}

void tst_CsvModel::read_dialect()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, expected);

    CsvModel model;
    read(model, bytes);
    QCOMPARE(cells(model), expected);
}

void tst_CsvModel::read_headerLine_namesColumnsAndCounts()
{
    CsvModel model;
    read(model, "\"Id\",\"Name\"\n1,a,extra\n", true);
    QCOMPARE(model.rowCount(), 1);
    // The widest line sets the column count: the header names two columns, but the row has three
    // fields.
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("extra"));

    // A header longer than every row still counts.
    read(model, "A,B,C,D\n1\n", true);
    QCOMPARE(model.columnCount(), 4);
}

void tst_CsvModel::read_withoutHeaderFlag_keepsHeader()
{
    CsvModel model;
    read(model, "A,B,C\n1,2\n", true);
    // Without the flag the first line is data and the earlier names stay. They still count towards
    // the width, so rows of one field get three columns.
    read(model, "x\ny\n", false);
    QCOMPARE(cells(model), (Rows{{"x", "", ""}, {"y", "", ""}}));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("C"));
}

void tst_CsvModel::read_missingFile_leavesNoRows()
{
    QTemporaryDir dir;
    CsvModel model;
    read(model, "A,B\n1,2\n", true);
    // A file that cannot be opened clears the rows and the column count, yet the header names stay
    // readable and the new file name is taken over.
    model.setSource(dir.filePath(QStringLiteral("missing.csv")), true);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
    QCOMPARE(model.fileName(), dir.filePath(QStringLiteral("missing.csv")));
}

void tst_CsvModel::read_reloadResetsViews()
{
    CsvModel model;
    read(model, "a\nb\nc\n");
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Going from three rows to one has to reach the views as a single reset.
    read(model, "a\n");
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 1);
}

void tst_CsvModel::write_quotesEveryField_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("separator in field") << QByteArray("a,\"b,c\",d\n") << QByteArray("\"a\",\"b,c\",\"d\"\n");
    // The backslash quote is not doubled on writing, since the reader would drop a doubled quote.
    QTest::newRow("backslash quote as it is")
        << QByteArray("a\\\"b,c\n") << QByteArray("\"a\\\"b\",\"c\"\n");
    // Rows are filled up to the column count when written, so each line of the file has the same
    // number of fields.
    QTest::newRow("short rows filled")
        << QByteArray("a\nb,c\n") << QByteArray("\"a\",\"\"\n\"b\",\"c\"\n");
    QTest::newRow("blank line") << QByteArray("a,b\n\n") << QByteArray("\"a\",\"b\"\n\"\",\"\"\n");
    QTest::newRow("CRLF becomes LF") << QByteArray("a\r\n") << QByteArray("\"a\"\n");
    QTest::newRow("UTF-8") << QByteArray("\xc3\x9f\n") << QByteArray("\"\xc3\x9f\"\n");
}

void tst_CsvModel::write_quotesEveryField()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);

    CsvModel model;
    read(model, bytes);
    QCOMPARE(written(model), expected);
}

void tst_CsvModel::write_headerFlag()
{
    CsvModel model;
    read(model, "A,B\n1,2\n", true);
    QCOMPARE(written(model, true), QByteArray("\"A\",\"B\"\n\"1\",\"2\"\n"));
    QCOMPARE(written(model, false), QByteArray("\"1\",\"2\"\n"));

    // Columns that the header does not name get empty names.
    read(model, "A\n1,2\n", true);
    QCOMPARE(written(model, true), QByteArray("\"A\",\"\"\n\"1\",\"2\"\n"));
}

// Every text a cell takes comes back from the file as it was stored.
void tst_CsvModel::write_fieldsReadBackUnchanged_data()
{
    QTest::addColumn<QString>("value");

    // The comma after the escaped quote must still lie inside the quoted field, or the value would
    // split in two.
    QTest::newRow("backslash quote") << QStringLiteral("12\\\" screen, wide");
    QTest::newRow("backslash quotes around") << QStringLiteral("\\\"x\\\"");
    // In the file this backslash stands right before the closing quote and must not be read as
    // escaping it; the same goes for the next row.
    QTest::newRow("trailing backslash") << QStringLiteral("C:\\dir\\");
    QTest::newRow("only backslashes") << QStringLiteral("\\\\");
    // Two backslashes stand before the quote here, and all three characters have to come back.
    QTest::newRow("backslash before a backslash quote") << QStringLiteral("a\\\\\"b");
    QTest::newRow("unicode") << QStringLiteral("\u00e9\u20ac");
}

void tst_CsvModel::write_fieldsReadBackUnchanged()
{
    QFETCH(QString, value);

    CsvModel model;
    read(model, "a,b,c\n");
    QVERIFY(model.setData(model.index(0, 1), value));
    CsvModel reloaded;
    read(reloaded, written(model));
    // The neighbours stay in their columns.
    QCOMPARE(cells(reloaded), (Rows{{"a", value, "c"}}));
}

void tst_CsvModel::setData_replacesOneField()
{
    CsvModel model;
    read(model, "a,b,c\n");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    CorvaneTest::LogCapture log;
    // UserRole is accepted for editing as well, and the number is stored as the text 42.
    QVERIFY(model.setData(model.index(0, 1), 42, Qt::UserRole));
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("CsvModel::setData ")), 3);
    // The "after" message carries the field behind the changed one, here c.
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("CsvModel::setData after:  \"c\"")));
    QCOMPARE(cells(model), (Rows{{"a", "42", "c"}}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 1));
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("x")));
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("z")));
    QCOMPARE(cells(model), (Rows{{"x", "42", "z"}}));
}

void tst_CsvModel::setData_shortRow_landsInItsColumn()
{
    CsvModel model;
    read(model, "a\nb,c,d,e\n");
    // Row 0 has one field while the model has four columns. The gap is filled with empty fields,
    // so x lands in column 3 and not right behind a.
    QVERIFY(model.setData(model.index(0, 3), QStringLiteral("x")));
    QCOMPARE(cells(model).at(0), (QStringList{"a", "", "", "x"}));
    QCOMPARE(written(model).split('\n').at(0), QByteArray("\"a\",\"\",\"\",\"x\""));
}

void tst_CsvModel::setData_refused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("value");

    QTest::newRow("tooltip role") << 0 << 0 << int(Qt::ToolTipRole) << "x";
    // The model has one row, so index(5, 0) is invalid.
    QTest::newRow("invalid index") << 5 << 0 << int(Qt::EditRole) << "x";
    // A quote without a backslash before it would toggle quoting when the file is read and
    // vanish: the value would come back changed.
    QTest::newRow("bare quote") << 0 << 1 << int(Qt::EditRole) << "He said \"hi\"";
    QTest::newRow("only a quote") << 0 << 1 << int(Qt::DisplayRole) << "\"";
    // The first quote has its backslash and would pass; the bare one behind it gets the whole
    // value refused.
    QTest::newRow("quote after an escaped one") << 0 << 0 << int(Qt::UserRole) << "\\\"\"";
}

void tst_CsvModel::setData_refused()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QString, value);

    CsvModel model;
    read(model, "a,b\n");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.index(row, column), value, role));
    QCOMPARE(cells(model), (Rows{{"a", "b"}}));
    QCOMPARE(changed.count(), 0);
}

void tst_CsvModel::roles_andHeader()
{
    CsvModel model;
    read(model, "H0,H1\na,b\n", true);
    const QModelIndex cell = model.index(0, 1);
    QCOMPARE(model.data(cell, Qt::EditRole).toString(), QStringLiteral("b"));
    QCOMPARE(model.data(cell, Qt::UserRole).toString(), QStringLiteral("b"));
    QVERIFY(!model.data(cell, Qt::ToolTipRole).isValid());
    QVERIFY(model.flags(cell).testFlag(Qt::ItemIsEditable));
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("H1"));
    // Vertical headers number the rows from 1.
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);

    // QSignalSpy can record the signal's orientation argument only if its type is registered.
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    model.setHeaderData(QStringList{"X", "Y"});
    QCOMPARE(header.count(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
}

void tst_CsvModel::insertRows_addsEmptyRows()
{
    CsvModel model;
    read(model, "a,b\nc,d\n");
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.insertRows(1, 1));
    // Row 10 lies past the end of what are now three rows, so the two new ones are appended. A
    // count of 0 succeeds without a change, while a negative row is refused.
    QVERIFY(model.insertRows(10, 2));
    QVERIFY(model.insertRows(0, 0));
    QVERIFY(!model.insertRows(-1, 1));
    QCOMPARE(cells(model), (Rows{{"a", "b"}, {"", ""}, {"c", "d"}, {"", ""}, {"", ""}}));
}

void tst_CsvModel::removeRows_cutsAtEnd()
{
    CsvModel model;
    read(model, "a\nb\nc\n");
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(!model.removeRows(3, 1));
    QVERIFY(!model.removeRows(-1, 1));
    // A start past the last row was refused above, but a count that runs over the end is cut: from
    // row 1, five becomes two.
    QVERIFY(model.removeRows(1, 5));
    QCOMPARE(cells(model), (Rows{{"a"}}));
}

void tst_CsvModel::insertColumns_shiftsFields()
{
    CsvModel model;
    read(model, "A,B,C\na,b,c\n", true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The header names move along with the fields: B goes from section 1 to section 3, and the new
    // sections are nameless.
    QVERIFY(model.insertColumns(1, 2));
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(cells(model), (Rows{{"a", "", "", "b", "c"}}));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString());
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("B"));

    // At the end the rows stay as they are.
    QVERIFY(model.insertColumns(5, 1));
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(cells(model).at(0).at(4), QStringLiteral("c"));
}

void tst_CsvModel::removeColumns_dropsFields()
{
    CsvModel model;
    read(model, "A,B,C\na,b,c\n", true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.removeColumns(1, 1));
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(cells(model), (Rows{{"a", "c"}}));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("C"));
    // Two columns are left, so column 2 no longer exists.
    QVERIFY(!model.removeColumns(2, 1));
    // Nine columns from 0 are cut to the two there are, which leaves none.
    QVERIFY(model.removeColumns(0, 9));
    QCOMPARE(model.columnCount(), 0);
}

void tst_CsvModel::submit_writesHeaderAndRows()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(fileName, "A,B\r\n1,2\r\n"));
    // Loaded without the header flag, the line "A,B" counts as data, hence two rows; setSource()
    // then reads the file again with the flag.
    CsvModel model(fileName, nullptr, false);
    QCOMPARE(model.rowCount(), 2);
    model.setSource(fileName, true);
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("x")));
    QVERIFY(model.submit());
    // submit() writes the file in the model's own form: the header first, every field quoted, and
    // LF where the file had CRLF.
    QCOMPARE(fileContents(fileName), QByteArray("\"A\",\"B\"\n\"1\",\"x\"\n"));

    // Writing to another file leaves the model's own file name alone.
    const QString other = dir.filePath(QStringLiteral("other.csv"));
    // The separator can be chosen for each write, and the flag leaves the header out.
    QVERIFY(model.toCSV(other, false, QLatin1Char(';')));
    QCOMPARE(fileContents(other), QByteArray("\"1\";\"x\"\n"));
    QCOMPARE(model.fileName(), fileName);
}

void tst_CsvModel::submit_failedWrite_keepsFileAndReportsFalse()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(fileName, "A\n1\n"));
    CsvModel model(fileName, nullptr, true);
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("2")));

    // A folder now stands where the file was: nothing can replace it.
    QVERIFY(QFile::remove(fileName));
    QVERIFY(QDir().mkdir(fileName));
    QVERIFY(!model.submit());
    QVERIFY(QFileInfo(fileName).isDir());

    QBuffer readOnly;
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    // Besides silencing the warning, ignoreMessage() fails the test if it does not come, which
    // shows that a write was really tried.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QVERIFY(!model.toCSV(&readOnly, true));
}

void tst_CsvModel::revert_readsFileAgain()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(fileName, "A,B\n1,2\n3,4\n"));
    CsvModel model(fileName, nullptr, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.removeRows(0, 1));
    // The model now holds "3,4" and three empty rows. revert() has to bring back the removed row
    // and drop the empty ones.
    QVERIFY(model.insertRows(1, 3));
    // The spy starts after the edits, so it counts only what revert() sends.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.revert();
    QCOMPARE(cells(model), (Rows{{"1", "2"}, {"3", "4"}}));
    QCOMPARE(changed.count(), 1);
    // The one signal reaches down to the last cell of the reloaded table, row 1 and column 1 of
    // two by two.
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(1, 1));
}

CORVANE_TEST_MAIN(tst_CsvModel)
#include "tst_csvmodel.moc"
