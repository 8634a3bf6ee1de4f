/*
 * Tests the table model of the radio list and its sort and filter proxy against the built-in
 * radios read from file. Around each test, init wipes the data folder and has RtsFile read the
 * list into the shared model, and cleanup destroys RtsFile again, so row numbers and ids written
 * in the tests hold whatever ran before. Tests find a radio by id through rowOf, or append one
 * with addUserRadio, and then read back roles, flags and row counts. Later checks within a test
 * often depend on the edits, reverts or submits made above them.
 */
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "rt.h"
#include "rtsfile.h"
#include "rtssortfilterproxymodel.h"
#include "rtstablemodel.h"
#include "testmain.h"
#include "vcore.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QDir>
#endif

// Qt Test runs the private slots in the order declared, with init and cleanup around each one, and
// around each data row as well. A slot whose name ends in _data fills the table for the slot of
// the same name without the ending.
class tst_RtsTableModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void modelChecker_acceptsTable();
    void selectString_data();
    void selectString();
    void display_hidesLevelsByType_data();
    void display_hidesLevelsByType();
    void background_dependsOnId_data();
    void background_dependsOnId();
    void locateRtId_data();
    void locateRtId();
    void locateRtId_followsTableChanges();
    void locateRt_isExactAndCaseSensitive();
    void typeChange_setsIncludeFlag();
    void flags_data();
    void flags();
    void insertRows_refusesFullList();
    void newIds_afterRevertAndSubmit();
    void newRecord_hasTemplateValues();
    void filter_data();
    void filter();
    void sort_keepsDefaultsOnTop_data();
    void sort_keepsDefaultsOnTop();

private:
    QModelIndex rowOf(int id) const;
    QModelIndex addUserRadio(int type);

    // Not owned here. It is good from init to cleanup; an index or proxy made on it must not be
    // used beyond that.
    RtsTableModel *m_table = nullptr;
};

// The folder has to go before openFiles reads the list, so that saved radios cannot add to it. The
// 74 rows checked here are the base for numbers used further down: the first radio appended lands
// in row 74, the next in row 75.
void tst_RtsTableModel::init()
{
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    RtsFile::instance()->openFiles();
    m_table = RtsTableModel::instance();
    QCOMPARE(m_table->rowCount(), 74);
}

// Destroying the instance makes the next init start from a new RtsFile. The pointer is cleared
// with it, and init fetches the model again.
void tst_RtsTableModel::cleanup()
{
    RtsFile::destroyInstance();
    m_table = nullptr;
}

// Gives an index in column 0, or an invalid one if the id is not in the table. A negative id would
// become a huge unsigned number, so flags() keeps its negative codes away from here.
QModelIndex tst_RtsTableModel::rowOf(int id) const
{
    return m_table->locateRtId(unsigned(id));
}

// Appends a row and then sets the type through setData, so the side effects of a type change, such
// as the include flag, apply here too. The row count taken before the insert is the number of the
// new row. The result is an invalid index when the insert is refused, which callers check first.
QModelIndex tst_RtsTableModel::addUserRadio(int type)
{
    const int row = m_table->rowCount();
    if (!m_table->insertRows(row, 1))
        return QModelIndex();
    m_table->setData(m_table->index(row, Rt::TypeField), type);
    return m_table->index(row, 0);
}

void tst_RtsTableModel::modelChecker_acceptsTable()
{
    // The tester listens to the model for as long as it lives, so the insert, the type change and
    // the revert below are all checked for matching signals and sane indexes. In QtTest mode a
    // breach is reported as a test failure.
    QAbstractItemModelTester tester(m_table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(addUserRadio(Rt::Receiver).isValid());
    m_table->revert();
    QCOMPARE(m_table->rowCount(), 74);
}

// The levels in the text follow the type: a transceiver shows both, a receiver the Rx level, a PA
// and a CVR the Tx level. Rx has two decimals and Tx three. Id 0 shows its name without brackets.
void tst_RtsTableModel::selectString_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("transceiver") << 25 << "Garmin SL-40 [Rx Level = 6.75 Vrms,  Tx Level = 0.940 Vrms]";
    QTest::newRow("receiver") << 55 << "Bendix/King KX170 [Rx Level = 0.50 Vrms]";
    QTest::newRow("PA") << 68 << "NAT PA250 [Tx Level = 0.005 Vrms]";
    QTest::newRow("CVR") << 76 << "Honeywell AR COMBI [Tx Level = 0.500 Vrms]";
    QTest::newRow("not installed") << 0 << "Radio Not Installed";
}

void tst_RtsTableModel::selectString()
{
    QFETCH(int, id);
    QFETCH(QString, text);

    const QModelIndex found = rowOf(id);
    QVERIFY(found.isValid());
    QCOMPARE(m_table->index(found.row(), RtsTableModel::SelectStringColumn).data().toString(), text);
    // The text is composed for display, so the cell has no edit value.
    QVERIFY(!m_table->index(found.row(), RtsTableModel::SelectStringColumn).data(Qt::EditRole).isValid());
}

// A new record holds 1.00 and 0.100 whatever its type, so an empty text expected here means that
// the display hides a stored level, not that the level is missing. Include reads Yes for the
// receiver because setting that type raises the flag.
void tst_RtsTableModel::display_hidesLevelsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("include");
    QTest::addColumn<bool>("hasSelectString");

    QTest::newRow("transceiver") << 1 << "Transceiver" << "1.00 Vrms" << "0.100 Vrms" << "No" << true;
    QTest::newRow("receiver") << 2 << "Receiver" << "1.00 Vrms" << "" << "Yes" << true;
    QTest::newRow("PA") << 3 << "PA" << "" << "0.100 Vrms" << "No" << true;
    QTest::newRow("CVR") << 4 << "Cvr" << "" << "0.100 Vrms" << "No" << true;
    QTest::newRow("not installed") << 0 << "Not Installed" << "" << "" << "No" << true;
    // Type 7 lies outside the known 0 to 4. It borrows the name Not Installed, but unlike type 0
    // it still shows both levels and has no select string.
    QTest::newRow("unknown type") << 7 << "Not Installed" << "1.00 Vrms" << "0.100 Vrms" << "No" << false;
}

void tst_RtsTableModel::display_hidesLevelsByType()
{
    QFETCH(int, type);
    QFETCH(QString, typeText);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, include);
    QFETCH(bool, hasSelectString);

    const QModelIndex radio = addUserRadio(type);
    QVERIFY(radio.isValid());
    const int row = radio.row();
    QCOMPARE(m_table->index(row, Rt::TypeField).data().toString(), typeText);
    QCOMPARE(m_table->index(row, Rt::TypeField).data(Qt::EditRole).toInt(), type);
    QCOMPARE(m_table->index(row, Rt::RxLevelField).data().toString(), rx);
    QCOMPARE(m_table->index(row, Rt::TxLevelField).data().toString(), tx);
    QCOMPARE(m_table->index(row, Rt::IncludeInRxListField).data().toString(), include);
    QCOMPARE(m_table->index(row, RtsTableModel::SelectStringColumn).data().isValid(), hasSelectString);
    // The edit role keeps the stored values whatever the display shows.
    QCOMPARE(m_table->index(row, Rt::TxLevelField).data(Qt::EditRole).toString(), QStringLiteral("0.100"));
}

// Three groups of ids have their own colour: default entries, base radios and user radios, which
// are numbered from 200. Ids 10 and 78 must give the same colour although they are far apart.
void tst_RtsTableModel::background_dependsOnId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("default entry") << 6 << QColor(80, 202, 155, 40);
    QTest::newRow("base radio") << 10 << QColor(50, 102, 255, 40);
    QTest::newRow("last base radio") << 78 << QColor(50, 102, 255, 40);
    QTest::newRow("user radio") << 200 << QColor(Qt::white);
}

void tst_RtsTableModel::background_dependsOnId()
{
    QFETCH(int, id);
    QFETCH(QColor, colour);

    // The fresh table has no user radio, so one is added before the lookup; being the first, it
    // gets id 200.
    if (id >= RtsTableModel::FirstUserRtId)
        QVERIFY(addUserRadio(Rt::Transceiver).isValid());
    const QModelIndex radio = rowOf(id);
    QVERIFY(radio.isValid());
    const QBrush brush = radio.data(Qt::BackgroundRole).value<QBrush>();
    // A missing brush would convert to a default QBrush, whose style is NoBrush. Checking the
    // style tells that case from a real colour.
    QCOMPARE(brush.style(), Qt::SolidPattern);
    QCOMPARE(brush.color(), colour);
}

// Ids 56 and 57 are redirected to the radios 23 and 24, so the id found can differ from the id
// asked for. A foundId of -1 stands for an invalid index.
void tst_RtsTableModel::locateRtId_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("foundId");

    QTest::newRow("56 is the GNS430W") << 56u << 23;
    QTest::newRow("57 is the GNS530W") << 57u << 24;
    QTest::newRow("58") << 58u << 58;
    QTest::newRow("not installed") << 0u << 0;
    QTest::newRow("unused default id") << 7u << -1;
    QTest::newRow("no such user radio") << 200u << -1;
}

void tst_RtsTableModel::locateRtId()
{
    QFETCH(uint, id);
    QFETCH(int, foundId);

    const QModelIndex found = m_table->locateRtId(id);
    // The test is for 0 or more, since id 0 is a real entry of the table and has to be found.
    QCOMPARE(found.isValid(), foundId >= 0);
    if (foundId >= 0) {
        QCOMPARE(found.column(), 0);
        QCOMPARE(m_table->rtId(found), foundId);
    }
}

// Each change of the table, looked up in between: an id given to another row, rows added before
// and removed, the change reverted, the table cleared and read again.
void tst_RtsTableModel::locateRtId_followsTableChanges()
{
    const QModelIndex radio = rowOf(58);
    QVERIFY(radio.isValid());
    // The row number is kept rather than the index, because a plain QModelIndex must not be used
    // after rows are inserted or removed.
    const int row = radio.row();
    QVERIFY(!rowOf(300).isValid());

    // A changed id has to reach the lookup in both directions: 58 is no longer found and 300 leads
    // to the same row.
    QVERIFY(m_table->setData(m_table->index(row, Rt::IdField), 300));
    QVERIFY(!rowOf(58).isValid());
    QCOMPARE(rowOf(300).row(), row);

    // Two rows at the top push the radio down by two and take the next free user ids, 200 and 201,
    // in row order.
    QVERIFY(m_table->insertRows(0, 2));
    QCOMPARE(rowOf(300).row(), row + 2);
    QCOMPARE(rowOf(200).row(), 0);
    QCOMPARE(rowOf(201).row(), 1);
    // A second row with an id already given: the first row keeps it.
    QVERIFY(m_table->setData(m_table->index(1, Rt::IdField), 300));
    QCOMPARE(rowOf(300).row(), 1);
    // With rows 0 and 1 gone, id 300 must lead to the radio that was hidden behind its double. A
    // lookup that merely forgot the id on removal would fail here.
    QVERIFY(m_table->removeRows(0, 2));
    QCOMPARE(rowOf(300).row(), row);
    QVERIFY(!rowOf(200).isValid());

    m_table->revert();
    QCOMPARE(rowOf(58).row(), row);
    QVERIFY(!rowOf(300).isValid());

    // After clear and a new openFiles the model is still the same object, so pointers held to it
    // stay good while its rows are replaced.
    m_table->clear();
    QVERIFY(!rowOf(58).isValid());
    RtsFile::instance()->openFiles();
    QCOMPARE(RtsTableModel::instance(), m_table);
    QCOMPARE(m_table->rtId(rowOf(58)), 58);
}

void tst_RtsTableModel::locateRt_isExactAndCaseSensitive()
{
    const QModelIndex found = m_table->locateRt(QStringLiteral("Becker"), QStringLiteral("AR 4201"));
    QVERIFY(found.isValid());
    // locateRt answers in column 1, whereas locateRtId answers in column 0.
    QCOMPARE(found.column(), 1);
    QCOMPARE(m_table->rtId(found), 13);
    // Same model under two makers: the maker decides.
    QCOMPARE(m_table->rtId(m_table->locateRt(QStringLiteral("TKM Inc."), QStringLiteral("MK12A"))), 61);
    QCOMPARE(m_table->rtId(m_table->locateRt(QStringLiteral("NARCO"), QStringLiteral("MK12A"))), 30);

    QVERIFY(!m_table->locateRt(QStringLiteral("becker"), QStringLiteral("AR 4201")).isValid());
    // AR 420 is the start of AR 4201, so this fails if the lookup ever matches by prefix.
    QVERIFY(!m_table->locateRt(QStringLiteral("Becker"), QStringLiteral("AR 420")).isValid());
    QVERIFY(!m_table->locateRt(QStringLiteral("Becker"), QStringLiteral("ar 4201")).isValid());
}

// A change of type resets the include flag: 1 for a receiver, 0 for the other types tried here.
// Setting the type a radio already has is accepted but leaves the flag alone, so a choice made by
// hand survives it.
void tst_RtsTableModel::typeChange_setsIncludeFlag()
{
    const QModelIndex radio = addUserRadio(Rt::Transceiver);
    QVERIFY(radio.isValid());
    const QModelIndex type = m_table->index(radio.row(), Rt::TypeField);
    const QModelIndex include = m_table->index(radio.row(), Rt::IncludeInRxListField);

    QVERIFY(m_table->setData(type, int(Rt::Receiver)));
    QCOMPARE(include.data(Qt::EditRole).toInt(), 1);
    QVERIFY(m_table->setData(type, int(Rt::PA)));
    QCOMPARE(include.data(Qt::EditRole).toInt(), 0);
    QVERIFY(m_table->setData(type, int(Rt::Transceiver)));
    QCOMPARE(include.data(Qt::EditRole).toInt(), 0);
    // The flag is raised by hand on a transceiver; writing the same type again keeps it at 1, and
    // the real change to Cvr puts it back to 0.
    QVERIFY(m_table->setData(include, 1));
    QVERIFY(m_table->setData(type, int(Rt::Transceiver)));
    QCOMPARE(include.data(Qt::EditRole).toInt(), 1);
    QVERIFY(m_table->setData(type, int(Rt::Cvr)));
    QCOMPARE(include.data(Qt::EditRole).toInt(), 0);
}

void tst_RtsTableModel::flags_data()
{
    QTest::addColumn<int>("id");  // 0 or more: a built-in radio; -1 - type: a new user radio
    QTest::addColumn<QList<int>>("editable");

    QTest::newRow("base transceiver") << 11 << QList<int>{8};
    QTest::newRow("base receiver") << 54 << QList<int>{};
    QTest::newRow("not installed") << 0 << QList<int>{};
    // The type is coded as -1 - type, so a transceiver (1) becomes -2 and flags() gets 1 back from
    // -1 - (-2). The extra 1 keeps even type 0 below zero, apart from the real id 0.
    QTest::newRow("user transceiver") << -1 - int(Rt::Transceiver) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("user receiver") << -1 - int(Rt::Receiver) << QList<int>{0, 1, 2, 3, 4, 5, 9};
    QTest::newRow("user PA") << -1 - int(Rt::PA) << QList<int>{0, 1, 2, 3, 6, 7, 9};
    QTest::newRow("user CVR") << -1 - int(Rt::Cvr) << QList<int>{0, 1, 2, 3, 6, 7, 9};
}

void tst_RtsTableModel::flags()
{
    QFETCH(int, id);
    QFETCH(QList<int>, editable);

    // Built-in radios are looked up and user radios made on the spot. The editable columns are
    // then gathered in order, so comparing the lists catches a column too many as well as one too
    // few.
    const QModelIndex radio = id >= 0 ? rowOf(id) : addUserRadio(-1 - id);
    QVERIFY(radio.isValid());
    QList<int> found;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        const Qt::ItemFlags cellFlags = m_table->flags(m_table->index(radio.row(), column));
        QVERIFY(cellFlags & Qt::ItemIsEnabled);
        if (cellFlags & Qt::ItemIsEditable)
            found << column;
    }
    QCOMPARE(found, editable);
}

// The limit is 255 rows: 74 + 180 = 254, one more fits, and the next is refused without changing
// the table.
void tst_RtsTableModel::insertRows_refusesFullList()
{
    QVERIFY(m_table->insertRows(m_table->rowCount(), 180));
    QCOMPARE(m_table->rowCount(), 254);
    QVERIFY(m_table->insertRows(m_table->rowCount(), 1));
    QCOMPARE(m_table->rowCount(), 255);

    // The answerer must exist before the call, because the refusal opens a modal message box that
    // would otherwise hold up the test.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_table->insertRows(m_table->rowCount(), 1));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Unable to add New Rt"));
    QCOMPARE(answer.text(), QStringLiteral("The list is full!"));
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    QCOMPARE(m_table->rowCount(), 255);

    // Loading goes through the same limit.
    CorvaneTest::ModalAnswerer loadAnswer(QMessageBox::Ok);
    // The nine strings have the layout of a record's toStringList, so it is the full table that
    // refuses them. This refusal shows a box too, hence the second answerer.
    QVERIFY(!m_table->insertFromStrings({"250", "X", "Y", "1", "", "", "", "", "0"}));
    QVERIFY(loadAnswer.answered());
}

// Ids of rows that were never submitted are given out again after a revert. Once 200 and 201 are
// submitted they stay, so the third radio gets 202, and reverting that one leaves 76 rows with 202
// as the next id.
void tst_RtsTableModel::newIds_afterRevertAndSubmit()
{
    QVERIFY(addUserRadio(Rt::Transceiver).isValid());
    QVERIFY(addUserRadio(Rt::Transceiver).isValid());
    QCOMPARE(m_table->rtId(m_table->index(74, 0)), 200);
    QCOMPARE(m_table->rtId(m_table->index(75, 0)), 201);

    m_table->revert();
    QCOMPARE(m_table->rowCount(), 74);
    QCOMPARE(m_table->nextUserRtId(), 200);
    QVERIFY(addUserRadio(Rt::Transceiver).isValid());
    QCOMPARE(m_table->rtId(m_table->index(74, 0)), 200);
    QVERIFY(addUserRadio(Rt::Transceiver).isValid());

    QVERIFY(m_table->submit());
    QVERIFY(addUserRadio(Rt::Transceiver).isValid());
    QCOMPARE(m_table->rtId(m_table->index(76, 0)), 202);
    m_table->revert();
    QCOMPARE(m_table->rowCount(), 76);
    QCOMPARE(m_table->nextUserRtId(), 202);
}

void tst_RtsTableModel::newRecord_hasTemplateValues()
{
    QVERIFY(m_table->insertRows(m_table->rowCount(), 1));
    QCOMPARE(m_table->dataObjectAtRow(74)->toStringList(),
             (QStringList{"200", "New Rt", "Model", "1", "1.00", "", "0.100", "", "0"}));
    // The place of a text in the lookup list is the type number: Receiver stands at index 2, which
    // is its type.
    QCOMPARE(m_table->index(74, 0).data(RtsTableModel::LookupListRole).toStringList(),
             (QStringList{"Not Installed", "Transceiver", "Receiver", "PA", "Cvr"}));
    // Both orientations give the column titles, so a vertical header also answers with them.
    // Section 10 is past the last column, and roles other than display, such as edit, get nothing.
    QCOMPARE(m_table->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Include In Receivers List"));
    QCOMPARE(m_table->headerData(9, Qt::Vertical).toString(), QStringLiteral("Select String"));
    QVERIFY(!m_table->headerData(10, Qt::Horizontal).isValid());
    QVERIFY(!m_table->headerData(1, Qt::Horizontal, Qt::EditRole).isValid());
}

// The entry for no radio (0) passes every filter, and the PA (62) also passes the transceiver and
// receiver filters. Radio 23 appears among the receivers because of its include flag, which radio
// 11 lacks.
void tst_RtsTableModel::filter_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("hidden");

    // 11 transceiver, 23 transceiver in receiver lists, 54 receiver, 62 PA, 76 CVR.
    QTest::newRow("all") << 5 << QList<int>{0, 11, 23, 54, 62, 76} << QList<int>{};
    QTest::newRow("transceivers") << 1 << QList<int>{0, 11, 23, 62} << QList<int>{54, 76};
    QTest::newRow("receivers") << 2 << QList<int>{0, 23, 54, 62} << QList<int>{11, 76};
    QTest::newRow("PA") << 3 << QList<int>{0, 11, 23, 54, 62} << QList<int>{76};
    QTest::newRow("CVR") << 4 << QList<int>{0, 76} << QList<int>{11, 23, 54, 62};
}

void tst_RtsTableModel::filter()
{
    QFETCH(int, filter);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, hidden);

    RtsSortFilterProxyModel proxy;
    // A new proxy starts with filter 5, which shows everything.
    QCOMPARE(int(proxy.rtTypesFilter()), 5);
    proxy.setSourceModel(m_table);
    proxy.setRtTypesFilter(Rt::RtTypes(filter));

    // mapFromSource gives an invalid index for a row the filter drops. The id goes into the
    // failure message, since the loop alone would not tell which radio failed.
    for (const int id : shown)
        QVERIFY2(proxy.mapFromSource(rowOf(id)).isValid(), qPrintable(QString::number(id)));
    for (const int id : hidden)
        QVERIFY2(!proxy.mapFromSource(rowOf(id)).isValid(), qPrintable(QString::number(id)));
}

void tst_RtsTableModel::sort_keepsDefaultsOnTop_data()
{
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::newRow("ascending") << Qt::AscendingOrder;
    QTest::newRow("descending") << Qt::DescendingOrder;
}

// The first seven rows keep one fixed order in both directions. Below them rows are sorted by
// maker, and rows of one maker by model, both following the chosen order.
void tst_RtsTableModel::sort_keepsDefaultsOnTop()
{
    QFETCH(Qt::SortOrder, order);

    RtsSortFilterProxyModel proxy;
    proxy.setSourceModel(m_table);
    proxy.sort(Rt::ManufacturerField, order);

    QStringList names;
    QStringList models;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        names << proxy.index(row, Rt::ManufacturerField).data().toString();
        models << proxy.index(row, Rt::ModelField).data().toString();
    }
    QCOMPARE(names.mid(0, 7),
             (QStringList{"Radio Not Installed", "Default Transceiver", "Default Receiver", "Default PA",
                          "Default CVR", "Default 043 Transceiver", "Default 043 Receiver"}));

    // The expected order is worked out from the names shown, by plain QString comparison, and
    // reversed for descending. Equal names look the same, so reversing cannot produce a false
    // mismatch.
    const QStringList rest = names.mid(7);
    QStringList sorted = rest;
    std::sort(sorted.begin(), sorted.end());
    if (order == Qt::DescendingOrder)
        std::reverse(sorted.begin(), sorted.end());
    QCOMPARE(rest, sorted);

    // Rows of one maker stand together after the sort, so the first Becker row and the two after
    // it show the order of the models.
    const int becker = names.indexOf(QStringLiteral("Becker"));
    const QStringList beckerModels = models.mid(becker, 3);
    if (order == Qt::AscendingOrder) {
        QCOMPARE(names.at(7), QStringLiteral("ARC (Cessna)"));
        QCOMPARE(beckerModels, (QStringList{"AR 3209", "AR 4201", "AR 6201"}));
    } else {
        QCOMPARE(names.at(7), QStringLiteral("Wulfsberg"));
        QCOMPARE(beckerModels, (QStringList{"AR 6201", "AR 4201", "AR 3209"}));
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
CORVANE_TEST_MAIN(tst_RtsTableModel)
#include "tst_rtstablemodel.moc"
