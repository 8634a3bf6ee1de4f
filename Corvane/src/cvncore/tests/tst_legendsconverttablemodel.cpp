/*
 * Checks a two-column table model that maps four-character embedded legends to display texts,
 * together with its settings file. Before each test a standard set of three pairs is written to
 * disk, and afterwards the data folder is removed, so tests may damage or replace the file freely.
 * A model is empty until readData() is called, edits stay in memory until submit(), and revert()
 * goes back to the stored pairs. Several tests reopen the file through QSettings or a second model
 * to see what was really stored.
 */
#ifndef Q_MOC_RUN
#include "legendsconverttablemodel.h"
#include "modalanswerer.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#endif

namespace {

using Pairs = QList<QStringList>;

QString legendsFile()
{
    return VCore::programPath(QStringLiteral("corvanedat/legendsconvert.dat"));
}

// Stores the pairs in the layout the model reads: a count, then one string list under each index
// from 0, all in one group. A pair may hold fewer than two texts, which lets a test write a short
// entry.
void writeLegends(const Pairs &pairs)
{
    QDir().mkpath(VCore::programPath(QStringLiteral("corvanedat")));
    QSettings settings(legendsFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("LegendsConvert"));
    settings.setValue(QStringLiteral("count"), pairs.size());
    for (int i = 0; i < pairs.size(); ++i)
        settings.setValue(QString::number(i), pairs.at(i));
    settings.endGroup();
    // Writing is delayed by QSettings, so the status tells about the file only after a sync.
    settings.sync();
    // A failing check here returns from this helper only; the test that called it is marked as
    // failed but runs on.
    QCOMPARE(settings.status(), QSettings::NoError);
}

// Reads the rows through the public model interface, so a comparison covers row order, both
// columns and the exact blanks.
Pairs contents(const LegendsConvertTableModel &model)
{
    Pairs pairs;
    for (int r = 0; r < model.rowCount(); ++r)
        pairs.append({model.data(model.index(r, 0)).toString(), model.data(model.index(r, 1)).toString()});
    return pairs;
}

// Embedded legends are padded with blanks to four characters. Rows 1 and 2 share "Com 1" on
// purpose, which gives the reverse lookup two candidates to choose from.
const Pairs Standard = {{"AB  ", "Alpha Bravo"}, {"COM1", "Com 1"}, {"C2  ", "Com 1"}};

} // namespace

class tst_LegendsConvertTableModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readData_takesPairsAsStored();
    void readData_missingFile_isEmpty();
    void readData_hugeCount_readsOnlyHeldPairs();
    void convertFromEmbedded_data();
    void convertFromEmbedded();
    void convertToEmbedded_data();
    void convertToEmbedded();
    void locate_andAccessors();
    void setData_embedded_data();
    void setData_embedded();
    void setData_converted_allowsDuplicates();
    void insertRows_appendsBlankPair();
    void removeRows_takesRows();
    void submit_overLongerFile_keepsOldKeysReadsNewCount();
    void submit_unwritableFile_reportsFailure();
    void revert_discardsEdits();
    void header_tooltip_flags();
};

void tst_LegendsConvertTableModel::init()
{
    writeLegends(Standard);
}

void tst_LegendsConvertTableModel::cleanup()
{
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
}

void tst_LegendsConvertTableModel::readData_takesPairsAsStored()
{
    // The count stays 3, so these entries replace all of the standard ones. "X" has no second text
    // and must load with an empty one, while "AB" is not padded and the blanks around Y are not
    // trimmed on loading.
    writeLegends({{"AB", "Alpha"}, {"X"}, {"  Y ", " y "}});
    LegendsConvertTableModel model;
    // Constructing the model reads nothing; the rows arrive with readData(), announced by a single
    // reset.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.fileName(), legendsFile());
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.readData();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(contents(model), (Pairs{{"AB", "Alpha"}, {"X", ""}, {"  Y ", " y "}}));
    QCOMPARE(model.columnCount(), 2);
}

void tst_LegendsConvertTableModel::readData_missingFile_isEmpty()
{
    QVERIFY(QFile::remove(legendsFile()));
    LegendsConvertTableModel model;
    // The answerer has to exist before the call, since a message box would block the test until
    // somebody closed it. Here it must find no box to answer: a missing file is a normal, silent
    // start.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    model.readData();
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
    QCOMPARE(model.rowCount(), 0);
    // With no pairs loaded the lookup falls back to the text itself without its outer blanks.
    QCOMPARE(model.convertFromEmbedded(QStringLiteral(" AB ")), QStringLiteral("AB"));
}

// A damaged count neither hangs the load nor fills memory.
void tst_LegendsConvertTableModel::readData_hugeCount_readsOnlyHeldPairs()
{
    {
        // Only the count is overwritten; keys 0 to 2 from init() stay in the file. Leaving the
        // scope destroys the settings object, which writes the change before the model reads it.
        QSettings settings(legendsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("LegendsConvert/count"), 2000000000);
    }
    LegendsConvertTableModel model;
    model.readData();
    QCOMPARE(contents(model), Standard);
}

void tst_LegendsConvertTableModel::convertFromEmbedded_data()
{
    QTest::addColumn<QString>("embedded");
    QTest::addColumn<QString>("expected");

    // The short and the padded spelling must find the same stored "AB  ", so callers need not pad
    // before a lookup.
    QTest::newRow("short") << QStringLiteral("AB") << QStringLiteral("Alpha Bravo");
    QTest::newRow("padded") << QStringLiteral("AB  ") << QStringLiteral("Alpha Bravo");
    QTest::newRow("four characters") << QStringLiteral("COM1") << QStringLiteral("Com 1");
    QTest::newRow("unknown, trimmed") << QStringLiteral(" XY ") << QStringLiteral("XY");
    // An unmatched legend comes back as it was, so "ab" shows that case is not folded to reach "AB
    // ".
    QTest::newRow("case matters") << QStringLiteral("ab") << QStringLiteral("ab");
}

void tst_LegendsConvertTableModel::convertFromEmbedded()
{
    QFETCH(QString, embedded);
    QFETCH(QString, expected);

    LegendsConvertTableModel model;
    model.readData();
    QCOMPARE(model.convertFromEmbedded(embedded), expected);
}

void tst_LegendsConvertTableModel::convertToEmbedded_data()
{
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QString>("expected");

    QTest::newRow("known") << QStringLiteral("Alpha Bravo") << QStringLiteral("AB  ");
    // Rows 1 and 2 both convert to "Com 1"; the earlier row wins, giving "COM1" and not "C2  ".
    QTest::newRow("first of two") << QStringLiteral("Com 1") << QStringLiteral("COM1");
    QTest::newRow("unknown, padded") << QStringLiteral("XY") << QStringLiteral("XY  ");
    // Padding only fills up to four characters. "XY" gains two blanks, while the six characters of
    // "ABCDEF" are not cut.
    QTest::newRow("unknown, long") << QStringLiteral("ABCDEF") << QStringLiteral("ABCDEF");
    QTest::newRow("exact only") << QStringLiteral("alpha bravo") << QStringLiteral("alpha bravo");
}

void tst_LegendsConvertTableModel::convertToEmbedded()
{
    QFETCH(QString, converted);
    QFETCH(QString, expected);

    LegendsConvertTableModel model;
    model.readData();
    QCOMPARE(model.convertToEmbedded(converted), expected);
}

void tst_LegendsConvertTableModel::locate_andAccessors()
{
    LegendsConvertTableModel model;
    QVERIFY(!model.locateEmbeddedLegend(QStringLiteral("AB")).isValid());
    model.readData();
    // The located index carries the column that was searched: 0 for embedded legends, 1 for
    // converted ones. The unpadded "C2" still finds the stored "C2  ".
    QCOMPARE(model.locateEmbeddedLegend(QStringLiteral("C2")), model.index(2, 0));
    QCOMPARE(model.locateConvertedLegend(QStringLiteral("Com 1")), model.index(1, 1));
    QVERIFY(!model.locateConvertedLegend(QStringLiteral("Com")).isValid());
    // The accessors use just the row of the index, so an index in column 1 still yields the
    // embedded legend of its row.
    QCOMPARE(model.embeddedLegend(model.index(1, 1)), QStringLiteral("COM1"));
    QCOMPARE(model.convertedLegend(model.index(0, 0)), QStringLiteral("Alpha Bravo"));
    // An invalid index gives a blank legend of full width, four blanks, but an empty converted
    // text.
    QCOMPARE(model.embeddedLegend(QModelIndex()), QStringLiteral("    "));
    QCOMPARE(model.convertedLegend(QModelIndex()), QString());
}

// Each row edits the embedded column of the standard pairs and names the expected return value,
// the message box text and the text left in the cell. Refused edits leave "AB  " in place.
void tst_LegendsConvertTableModel::setData_embedded_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("warning"); // empty: no box
    QTest::addColumn<QString>("result");

    QTest::newRow("new legend, padded") << 0 << QStringLiteral("XY") << true << QString() << QStringLiteral("XY  ");
    QTest::newRow("long legend kept") << 0 << QStringLiteral("LONGER") << true << QString() << QStringLiteral("LONGER");
    QTest::newRow("another row's") << 0 << QStringLiteral("COM1") << false
                                    << QStringLiteral("The legend 'COM1' already exists in the file.") << QStringLiteral("AB  ");
    // Entering exactly what the cell holds is refused without a box, as nothing would change.
    QTest::newRow("current text") << 0 << QStringLiteral("AB  ") << false << QString() << QStringLiteral("AB  ");
    QTest::newRow("own text unpadded") << 0 << QStringLiteral("AB") << false
                                       << QStringLiteral("The legend 'AB  ' already exists in the file.") << QStringLiteral("AB  ");
}

void tst_LegendsConvertTableModel::setData_embedded()
{
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, warning);
    QFETCH(QString, result);

    LegendsConvertTableModel model;
    model.readData();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Set up before the edit, because a warning box opened inside setData() would otherwise wait
    // for a user.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QCOMPARE(model.setData(model.index(row, 0), value), accepted);
    QCoreApplication::processEvents();
    QCOMPARE(answer.answered(), !warning.isEmpty());
    if (!warning.isEmpty()) {
        QCOMPARE(answer.title(), QStringLiteral("Legend Already Exists"));
        QCOMPARE(answer.text(), warning);
        QCOMPARE(answer.icon(), QMessageBox::Warning);
    }
    QCOMPARE(model.data(model.index(row, 0)).toString(), result);
    // Views are told of accepted edits only; a refused one must not emit dataChanged.
    QCOMPARE(changed.count(), accepted ? 1 : 0);
}

void tst_LegendsConvertTableModel::setData_converted_allowsDuplicates()
{
    LegendsConvertTableModel model;
    model.readData();
    // Unlike embedded legends, converted texts may repeat. Row 0 now shares "Com 1" with rows 1
    // and 2 and, being the earliest, becomes the result of the reverse lookup.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("Com 1")));
    QCOMPARE(model.convertFromEmbedded(QStringLiteral("AB")), QStringLiteral("Com 1"));
    QCOMPARE(model.convertToEmbedded(QStringLiteral("Com 1")), QStringLiteral("AB  "));
    // Writing under the display role is refused; the accepted edits use the default edit role.
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("X"), Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("X")));
}

void tst_LegendsConvertTableModel::insertRows_appendsBlankPair()
{
    LegendsConvertTableModel model;
    model.readData();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVERIFY(model.insertRows(model.rowCount(), 1));
    // The requested position is 0, yet the pair is appended like the one before. Two identical
    // blank legends may stand side by side, so the duplicate check applies to edits and not to
    // insertion.
    QVERIFY(model.insertRows(0, 1));
    QCOMPARE(contents(model), (Standard + Pairs{{"    ", ""}, {"    ", ""}}));
    // Announced where the rows really went.
    QCOMPARE(inserted.count(), 2);
    // Arguments 1 and 2 of the signal are the first and last row, after the parent index. Three
    // pairs plus the first insertion put the second new row at 4.
    QCOMPARE(inserted.at(1).at(1).toInt(), 4);
    QCOMPARE(inserted.at(1).at(2).toInt(), 4);
}

void tst_LegendsConvertTableModel::removeRows_takesRows()
{
    LegendsConvertTableModel model;
    model.readData();
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QVERIFY(model.removeRows(1, 1));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(contents(model), (Pairs{Standard.at(0), Standard.at(2)}));
    // Two rows are left after the removal, so row 2 is already past the end.
    QVERIFY(!model.removeRows(2, 1));
    QVERIFY(!model.removeRows(-1, 1));
}

void tst_LegendsConvertTableModel::submit_overLongerFile_keepsOldKeysReadsNewCount()
{
    writeLegends(Standard + Pairs{{"D4  ", "Four"}, {"E5  ", "Five"}});
    LegendsConvertTableModel model;
    model.readData();
    QCOMPARE(model.rowCount(), 5);
    // Rows move up after each removal: the first call takes "COM1", the second takes "C2  ", which
    // has moved to row 1. "AB  ", "D4  " and "E5  " remain.
    QVERIFY(model.removeRows(1, 1));
    QVERIFY(model.removeRows(1, 1));
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("Changed")));
    QVERIFY(model.submit());

    QSettings settings(legendsFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("LegendsConvert"));
    // Saving three pairs rewrites keys 0 to 2 and the count. Keys 3 and 4 keep their former pairs,
    // so "D4  " and "E5  " are now in the file twice, and the count alone keeps a reader from
    // taking them again.
    QCOMPARE(settings.value(QStringLiteral("count")).toInt(), 3);
    QCOMPARE(settings.value(QStringLiteral("3")).toStringList(), (QStringList{"D4  ", "Four"}));
    QCOMPARE(settings.value(QStringLiteral("4")).toStringList(), (QStringList{"E5  ", "Five"}));

    LegendsConvertTableModel reread;
    reread.readData();
    QCOMPARE(contents(reread), (Pairs{{"AB  ", "Changed"}, {"D4  ", "Four"}, {"E5  ", "Five"}}));
}

void tst_LegendsConvertTableModel::submit_unwritableFile_reportsFailure()
{
    LegendsConvertTableModel model;
    model.readData();
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("Changed")));
    QVERIFY(QFile::remove(legendsFile()));
    // A folder under the file's name makes the write fail whatever rights the test runs with,
    // which a read-only file would not do for a privileged user.
    QVERIFY(QDir().mkdir(legendsFile()));
    QVERIFY(!model.submit());
    // A failed submit keeps the edit in memory, so the same model can save it once the obstacle is
    // gone.
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Changed"));
    QVERIFY(QDir().rmdir(legendsFile()));
    QVERIFY(model.submit());
}

void tst_LegendsConvertTableModel::revert_discardsEdits()
{
    LegendsConvertTableModel model;
    model.readData();
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("ZZ")));
    QVERIFY(model.insertRows(3, 1));
    // Neither the edit nor the new row was submitted, so the file still holds the standard pairs
    // and both changes vanish.
    model.revert();
    QCOMPARE(contents(model), Standard);
}

void tst_LegendsConvertTableModel::header_tooltip_flags()
{
    LegendsConvertTableModel model;
    model.readData();
    // Sections 0 and 1 carry the same titles in both orientations, and there is no title beyond
    // them.
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        QCOMPARE(model.headerData(0, orientation).toString(), QStringLiteral("Embedded Legend"));
        QCOMPARE(model.headerData(1, orientation).toString(), QStringLiteral("Converted Legend"));
        QVERIFY(!model.headerData(2, orientation).isValid());
    }
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::EditRole).isValid());
    QCOMPARE(model.data(model.index(2, 1), Qt::ToolTipRole).toString(), QStringLiteral("Double click to edit."));
    QVERIFY(!model.data(model.index(2, 1), Qt::UserRole).isValid());
    QVERIFY(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    // The invalid index is enabled but not editable, unlike a real cell.
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsEnabled));
}

CORVANE_TEST_MAIN(tst_LegendsConvertTableModel)
#include "tst_legendsconverttablemodel.moc"
