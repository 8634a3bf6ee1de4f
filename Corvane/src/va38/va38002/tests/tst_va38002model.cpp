// The VA38-002 model against the VA38-044's: the sixth transceiver kept in the files only, no
// simulcast, the unswitched receiver's two rows, on both board revisions.
#ifndef Q_MOC_RUN
#include "va38002model.h"
#include "va38002modelv2.h"
#include "va38044model.h"
#include "va38044modelv2.h"

#include "lookuptable.h"
#include "modalanswerer.h"
#include "modelcells.h"
#include "rtsfile.h"
#include "rtstablemodel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>

#include <memory>
#endif

namespace {

// A row the VA38-002 changes; a null text keeps the VA38-044's, an empty address is none.
struct Va38002ExpectedRow
{
    int row;
    const char *key;
    const char *defaultValue;
    const char *caption;
    const char *first;
    const char *second;
};

// Holds only rows that differ. Defaults are compared as text, which is why row 112 expects "2"
// although the model returns a number.
const Va38002ExpectedRow va38002ExpectedRows[] = {
    {6, nullptr, "ISO", nullptr, nullptr, nullptr},
    {29, "COM6 (Not Used)", nullptr, nullptr, "", ""},
    {44, "COM6 Rx I/P Lvl (Not Used)", nullptr, nullptr, "", ""},
    // No transmit level table: the model's "No Value".
    {63, "COM6 Tx Lvl (Not Used)", "No Value", nullptr, "", ""},
    {66, nullptr, nullptr, "LEFT USER COM1 thru AUX RX input Level on PHN output:", nullptr, nullptr},
    {67, nullptr, nullptr, "RIGHT USER COM1 thru AUX RX input Level on PHN output:", nullptr, nullptr},
    {68, "COM6 Sidetone Lvl (Not Used)", nullptr, nullptr, "", ""},
    {89, "COM1 Simulcast Lt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {90, "COM2 Simulcast Lt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {91, "COM3 Simulcast Lt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {92, "COM4 Simulcast Lt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {93, "COM5 Simulcast Lt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {94, "COM6 Simulcast Lt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {95, "COM1 Simulcast Rt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {96, "COM2 Simulcast Rt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {97, "COM3 Simulcast Rt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {98, "COM4 Simulcast Rt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {99, "COM5 Simulcast Rt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {100, "COM6 Simulcast Rt (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {101, "Simulcast Label (Not Used)", nullptr, nullptr, nullptr, nullptr},
    {112, nullptr, "2", nullptr, nullptr, nullptr},
};

// The unswitched receiver's rows, which the VA38-044 has not.
struct Va38002NewRow
{
    int row;
    const char *key;
    const char *first;
    const char *second;
};

const Va38002NewRow va38002NewRows[] = {
    {123, "UNSWITCHED RX", "B:0.A4.0C", "B:1.AA.08"},
    {124, "UNSWITCHED RX I/P Lvl", "D:0.A4.02", "D:0.54.02"},
};

// The NAV1 receiver's level row: its radio's default is the unswitched receiver's.
constexpr int Va38002Nav1LevelRow = 45;

// Returns null for a row that is not in the table, which the callers read as "same as the
// VA38-044".
const Va38002ExpectedRow *va38002Expected(int row)
{
    for (const Va38002ExpectedRow &expected : va38002ExpectedRows) {
        if (expected.row == row)
            return &expected;
    }
    return nullptr;
}

QString va38002Key(const QAbstractItemModel &model, int row)
{
    return model.headerData(row, Qt::Vertical).toString();
}

// Goes through data() and the default value column, as a view would, and turns the result into
// text so that numbers and legends compare alike.
QString va38002Default(const QAbstractItemModel &model, int row)
{
    return model.data(model.index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString();
}

// Wants a signal with exactly these two corners. One signal over a larger block that includes them
// does not count, so callers must know the range the model announces.
bool va38002Told(const QSignalSpy &spy, const QModelIndex &first, const QModelIndex &last)
{
    for (const QList<QVariant> &signal : spy) {
        if (signal.at(0).toModelIndex() == first && signal.at(1).toModelIndex() == last)
            return true;
    }
    return false;
}

// Name, blank, model: the form name2DisplayRole uses for the unswitched level row, without its
// closing colon.
QString va38002RadioText(int id)
{
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(id));
    return radios->rtName(radio) + QLatin1Char(' ') + radios->rtModel(radio);
}

// The rows the VA38-002 keys by legends, beside the legend rows themselves.
const int va38002LegendKeyedRows[] = {26, 27, 28, 32, 33, 41, 42, 43, 47, 48, 60, 61, 62};

} // namespace

// QObject has to stay the first base class, as moc requires with multiple inheritance.
class tst_Va38002Model : public QObject, public CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fixedAnswers();
    void rowTable_bothRevisions();
    void unswitchedRows_bothRevisions();
    void unusedRows_notEditableInAnyView();
    void j3Pin15_editsAsTwo_data();
    void j3Pin15_editsAsTwo();
    void newRadio_resetsItsLevel();
    void legend5_refreshesSidetoneCaptions();
    void unswitchedLevel_emptyTableKeepsTheTableDefault();
    void connectorTexts_unswitchedAndSpare();
    void interfaceBox8_showsUnswitchedRadio();
    void rowGroups();
    void dataFile_keysAndRoundTrip();
    void duplicateLegend_isNoted();
    void dataFile_anyLegendsReopenUnchanged_data();
    void dataFile_anyLegendsReopenUnchanged();

protected:
    // Reads m_model on each call, so the helpers follow the model that init() makes for each test.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

private:
    std::unique_ptr<Va38002Model> m_model;
};

// Runs once before the tests. A failed check here keeps Qt Test from running them, so missing data
// files do not show up as wrong values.
void tst_Va38002Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// Each test, and each row of a data-driven one, starts from a new model holding its defaults; no
// test may count on what another one left behind.
void tst_Va38002Model::init()
{
    m_model = std::make_unique<Va38002Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va38002Model::cleanup()
{
    m_model.reset();
}

// Checks the answers that do not depend on a row's value, and then the level tables that the
// second revision shares with the VA38-044.
void tst_Va38002Model::fixedAnswers()
{
    Va38002Modelv2 second;
    second.afterCreated();
    // The cast gives both list entries the same pointer type, without which the loop's list would
    // not compile.
    for (Va38002Model *model : {m_model.get(), static_cast<Va38002Model *>(&second)}) {
        QCOMPARE(model->productModel(), QStringLiteral("VA38-002"));
        QCOMPARE(model->productDescription(), QStringLiteral("Dual Audio Controller - Front Panel ICS ISO"));
        QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
        QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
        QCOMPARE(model->renderingPixMapName(), QStringLiteral("VA38-002"));
        // Rows 0 to 122, which the VA38-044 has too, and the two rows 123 and 124.
        QCOMPARE(model->rowCount(), 125);
        QCOMPARE(model->columnCount(), 15);
        QVERIFY(model->toJsonObject().isEmpty());
    }
    // The VA38-001's level tables.
    QVERIFY(m_model->productDataFile().endsWith(QLatin1String("products/va38001/va38001.dat")));
    QCOMPARE(m_model->objectName(), QStringLiteral("Va38002Model"));
    QCOMPARE(second.objectName(), QStringLiteral("Va38002Modelv2"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(second.modelVersion(), 2);
    // The second revision's level tables, as the VA38-044's second revision reads them.
    Va38044Modelv2 base;
    base.afterCreated();
    for (int row = 0; row < 123; ++row) {
        // Row 63 is checked by itself below, since the VA38-002 has no transmit level table for
        // it.
        if (row == 63)
            continue;
        const LookUpTable *ours = second.lookupTable(row);
        const LookUpTable *theirs = base.lookupTable(row);
        // The two models own separate tables, so the pointers differ. What must agree is whether a
        // table exists, and then its entries.
        QVERIFY2(bool(ours) == bool(theirs), qPrintable(QString::number(row)));
        if (ours)
            QCOMPARE(ours->displayValues(), theirs->displayValues());
    }
    // The unswitched receiver's level takes the receive levels; the unused transmit level none.
    QVERIFY(second.lookupTable(124));
    QCOMPARE(second.lookupTable(124)->displayValues(), base.lookupTable(39)->displayValues());
    // Either answer is accepted: no table for row 63, or a table that does not list the row.
    QVERIFY(!second.lookupTable(63) || !second.lookupTable(63)->rows().contains(63));
    // There are 15 columns, so section 29 lies outside them; both models must still agree on the
    // answer.
    QCOMPARE(m_model->headerData(29, Qt::Horizontal), base.headerData(29, Qt::Horizontal));
    // Row 29 has a fixed key, but only for the display role; the tool tip must remain the base's.
    QCOMPARE(m_model->headerData(29, Qt::Vertical, Qt::ToolTipRole), base.headerData(29, Qt::Vertical, Qt::ToolTipRole));
}

// Key, addresses, default and caption of rows 0 to 122: the VA38-044's (with the sixth legend
// the VA38-002's), changed where the VA38-002 differs.
void tst_Va38002Model::rowTable_bothRevisions()
{
    Va38002Modelv2 second;
    second.afterCreated();
    second.newFile();
    Va38044Model base;
    base.afterCreated();
    base.newFile();
    Va38044Modelv2 baseSecond;
    baseSecond.afterCreated();
    baseSecond.newFile();
    // The VA38-002 starts with "ISO" on the sixth button, so the reference models get it too;
    // otherwise the texts built from that legend would differ.
    for (Va38044Model *theirs : {&base, static_cast<Va38044Model *>(&baseSecond)})
        theirs->setCurrentValue(6, QStringLiteral("ISO"));

    // Compares like with like: the first revision against the VA38-044 and the second against the
    // VA38-044's second.
    const QList<std::pair<Va38002Model *, Va38044Model *>> pairs{{m_model.get(), &base}, {&second, &baseSecond}};
    // Ends at 122, as the reference models have no rows 123 and 124; unswitchedRows_bothRevisions
    // covers those.
    for (int row = 0; row < 123; ++row) {
        const Va38002ExpectedRow *changed = va38002Expected(row);
        const QByteArray where = "row " + QByteArray::number(row);
        for (const auto &pair : pairs) {
            Va38002Model *model = pair.first;
            Va38044Model *theirs = pair.second;
            const bool revision2 = model == &second;
            // Row 29 takes its expected key from the table, while row 6 is in the table with a
            // null key and so falls back to the reference model.
            const QString key = changed && changed->key ? QString::fromLatin1(changed->key) : va38002Key(*theirs, row);
            QVERIFY2(va38002Key(*model, row) == key, (where + " " + va38002Key(*model, row).toUtf8()).constData());
            const QString defaultValue =
                changed && changed->defaultValue ? QString::fromLatin1(changed->defaultValue) : va38002Default(*theirs, row);
            QVERIFY2(va38002Default(*model, row) == defaultValue, where.constData());
            const QVariant caption =
                changed && changed->caption ? QVariant(QString::fromLatin1(changed->caption)) : theirs->nameDisplayRole(row);
            QVERIFY2(model->nameDisplayRole(row) == caption,
                     (where + " " + model->nameDisplayRole(row).toString().toUtf8()).constData());
            // Three cases come out of this: row 29 has "" and must have no address, row 6 has a
            // null pointer and must match the reference, and a row outside the table must match it
            // as well.
            const char *address = changed ? (revision2 ? changed->second : changed->first) : nullptr;
            QVERIFY2(model->memoryDotAddress(row) == (address ? QString::fromLatin1(address) : theirs->memoryDotAddress(row)),
                     (where + " " + model->memoryDotAddress(row).toUtf8()).constData());
            // The table has no column for the second caption, because none of these rows may
            // differ in it.
            QVERIFY2(model->name2DisplayRole(row) == theirs->name2DisplayRole(row),
                     where.constData());
        }
        // The static is given a first-revision model and must still return second-revision
        // addresses, so the answer may not depend on which of the two classes the model is.
        QVERIFY2(Va38002Modelv2::_memoryDotAddress(m_model.get(), row) == second.memoryDotAddress(row), where.constData());
    }
    // The sixth button's default is one of its legends, on the front panel's list too.
    QVERIFY(m_model->valueChoices(6).contains(QStringLiteral("ISO")));
    // This role is the list that Va38001Widgets gives to a button legend, so the default can also
    // be picked on the panel.
    QVERIFY(m_model->data(m_model->index(6, 0), CvnModel::LookupValuesRole).toStringList().contains(QStringLiteral("ISO")));
    QVERIFY(m_model->acceptsValue(6, QStringLiteral("ISO")));
    // A new VA38-002 holds its defaults.
    for (int row = 0; row < 125; ++row)
        QVERIFY2(m_model->currentValue(row).toString() == va38002Default(*m_model, row), qPrintable(QString::number(row)));
}

// Checks on both revisions what rowTable_bothRevisions leaves out: the keys, addresses, captions
// and defaults of rows 123 and 124.
void tst_Va38002Model::unswitchedRows_bothRevisions()
{
    Va38002Modelv2 second;
    second.afterCreated();
    second.newFile();
    Va38044Model base;
    base.afterCreated();
    base.newFile();
    for (Va38002Model *model : {m_model.get(), static_cast<Va38002Model *>(&second)}) {
        for (const Va38002NewRow &entry : va38002NewRows) {
            QCOMPARE(va38002Key(*model, entry.row), QString::fromLatin1(entry.key));
            QCOMPARE(model->memoryDotAddress(entry.row), QString::fromLatin1(model == &second ? entry.second : entry.first));
            QCOMPARE(model->nameDisplayRole(entry.row).toString(), QStringLiteral("UNSWITCHED RX:"));
            QVERIFY(model->rowHasWidget(entry.row));
            QVERIFY(model->rowEffectsConnectors(entry.row));
            // Both rows must name row 123, the level row included.
            QCOMPARE(model->assignedRt(entry.row), 123);
        }
        // Radio 2, the NAV receivers' default, at the level its NAV1 default takes.
        QCOMPARE(model->currentValue(123).toInt(), 2);
        QCOMPARE(model->data(model->index(123, 0), Qt::EditRole), QVariant(2));
        // Both levels are worked out from radio 2, so the unswitched receiver's default must equal
        // NAV1's on the VA38-044.
        QCOMPARE(va38002Default(*model, 124), va38002Default(base, Va38002Nav1LevelRow));
        QCOMPARE(model->currentValue(124).toString(), va38002Default(base, Va38002Nav1LevelRow));
        // Without this check, two empty defaults would also pass as equal above.
        QVERIFY(!va38002Default(*model, 124).isEmpty());
    }
    // The radio row has no second caption; only the level row names the radio.
    QVERIFY(m_model->name2DisplayRole(123).isNull());
    QCOMPARE(m_model->name2DisplayRole(124).toString(), va38002RadioText(2) + QLatin1Char(':'));
    QCOMPARE(shown(123), va38002RadioText(2));
    // Levels are shown with two decimals and their unit: 0.5 becomes "0.50 Vrms" and 1.234 becomes
    // "1.23 Vrms".
    QCOMPARE(m_model->valueDisplayRole(124, 0.5).toString(), QStringLiteral("0.50 Vrms"));
    QCOMPARE(m_model->valueDisplayRole(124, 1.234).toString(), QStringLiteral("1.23 Vrms"));
    // The edit value of the radio row is a number even when the value comes in as text.
    QCOMPARE(m_model->valueEditRole(123, QStringLiteral("7")), QVariant(7));
}

// The sixth transceiver's levels and the simulcast note are not offered: no flags at all, so
// that no view selects or edits them; every other row keeps the VA38-044's flags.
void tst_Va38002Model::unusedRows_notEditableInAnyView()
{
    Va38044Model base;
    base.afterCreated();
    base.newFile();
    base.setCurrentValue(6, QStringLiteral("ISO"));
    for (int row = 0; row < 123; ++row) {
        const Qt::ItemFlags ours = m_model->flags(m_model->index(row, 0));
        // Rows 29 and 68 also belong to the sixth transceiver but are not listed here: they must
        // keep the VA38-044's flags.
        if (row == 44 || row == 63 || row == 101)
            QVERIFY2(ours == Qt::NoItemFlags, qPrintable(QString::number(row)));
        else
            QVERIFY2(ours == base.flags(base.index(row, 0)), qPrintable(QString::number(row)));
        // Only the value column is closed, so the name column of the same rows must not change.
        QCOMPARE(m_model->flags(m_model->index(row, CvnModel::NameColumn)), base.flags(base.index(row, CvnModel::NameColumn)));
    }
    QVERIFY(m_model->flags(QModelIndex()) == base.flags(QModelIndex()));

    // A table of the model, as the data table shows it: the cell takes neither a click nor an edit.
    QTableView view;
    view.setModel(m_model.get());
    // With all triggers on, a cell that refuses an edit does so because of the model's flags and
    // not because of the view's settings.
    view.setEditTriggers(QAbstractItemView::AllEditTriggers);
    const QString before = edited(44).toString();
    view.setCurrentIndex(m_model->index(44, 0));
    view.edit(m_model->index(44, 0));
    QVERIFY(!view.selectionModel()->isSelected(m_model->index(44, 0)));
    // An open editor would be returned here, so null shows that the edit did not start.
    QVERIFY(!view.indexWidget(m_model->index(44, 0)));
    QCOMPARE(edited(44).toString(), before);
}

void tst_Va38002Model::j3Pin15_editsAsTwo_data()
{
    // A QVariant column lets numbers and a text go through the same test.
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("0") << QVariant(0);
    QTest::newRow("1") << QVariant(1);
    QTest::newRow("2") << QVariant(2);
    QTest::newRow("text") << QVariant(QStringLiteral("x"));
}

void tst_Va38002Model::j3Pin15_editsAsTwo()
{
    QFETCH(QVariant, stored);
    // Puts the value straight into the model; the checks then look at what it reads back as.
    m_model->setCurrentValue(112, stored);
    QCOMPARE(edited(112), QVariant(2));
    QCOMPARE(m_model->defaultValue(112), QVariant(2));
    // The expander's isolate pins follow the edit value: both users isolated.
    QCOMPARE(edited(121).toInt(), 1);
    QCOMPARE(edited(122).toInt(), 1);
}

// Whatever level row 124 held, a new radio brings its rated level and a new second caption.
void tst_Va38002Model::newRadio_resetsItsLevel()
{
    const QStringList levels = m_model->data(m_model->index(124, 0), CvnModel::LookupValuesRole).toStringList();
    // More than two entries are needed for the last one to stand apart from a level that a radio
    // brings along.
    QVERIFY(levels.size() > 2);
    // Sets a level that is to be overwritten, so that the reset further down can be seen.
    setRow(124, levels.last());
    QCOMPARE(edited(124).toString(), levels.last());

    // A receiver of another rated level than radio 2's.
    const RtsTableModel *radios = RtsTableModel::instance();
    const double rated2 = m_model->data(m_model->index(123, 0), CvnModel::RtRxLevelRole).toDouble();
    int other = -1;
    // Looks for the first radio from id 3 up whose level falls on a different table entry than
    // radio 2's. Row 30 serves as a scratch receiver, as its RtRxLevelRole gives the rated level
    // of the radio it holds.
    for (int id = 3; id < 400 && other < 0; ++id) {
        const QModelIndex radio = radios->locateRtId(unsigned(id));
        if (!radio.isValid())
            continue;
        m_model->setCurrentValue(30, id);
        const double rated = m_model->data(m_model->index(30, 0), CvnModel::RtRxLevelRole).toDouble();
        // Compares table entries and not the rated levels: two close levels can share an entry,
        // and then a reset would not change the value.
        if (m_model->lookupTable(124)->displayValueIndex(rated) != m_model->lookupTable(124)->displayValueIndex(rated2))
            other = id;
    }
    // Puts row 30 back to radio 2 before the part that is being tested.
    m_model->setCurrentValue(30, 2);
    // Fails here if the search found no such radio, so the rest does not run with an id of -1.
    QVERIFY(other > 0);

    // Created after the search, so the signals set off by the trial radios are not among those
    // examined.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(123, other);
    QCOMPARE(edited(123).toInt(), other);
    const QModelIndex name2 = m_model->index(124, CvnModel::Name2Column);
    // The signal must cover just the one caption cell of the level row.
    QVERIFY(va38002Told(changed, name2, name2));
    QCOMPARE(m_model->name2DisplayRole(124).toString(), va38002RadioText(other) + QLatin1Char(':'));
    // Gives NAV1 the same radio, so that the default of its level row is the level expected in row
    // 124.
    m_model->setCurrentValue(30, other);
    QCOMPARE(edited(124).toString(), va38002Default(*m_model, Va38002Nav1LevelRow));
    QVERIFY(edited(124).toString() != levels.last());
}

void tst_Va38002Model::legend5_refreshesSidetoneCaptions()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(5, QStringLiteral("SAT"));
    // Both captions are announced in one signal that runs from row 66 to row 67.
    QVERIFY(va38002Told(changed, m_model->index(66, CvnModel::NameColumn), m_model->index(67, CvnModel::NameColumn)));
    QCOMPARE(m_model->nameDisplayRole(66).toString(), QStringLiteral("LEFT USER COM1 thru SAT RX input Level on PHN output:"));
    QCOMPARE(m_model->nameDisplayRole(67).toString(), QStringLiteral("RIGHT USER COM1 thru SAT RX input Level on PHN output:"));
    // The sixth legend is in neither.
    m_model->setCurrentValue(6, QStringLiteral("PA"));
    // "PA" occurs nowhere else in the caption, so finding it would mean that the sixth legend had
    // been used.
    QVERIFY(!m_model->nameDisplayRole(66).toString().contains(QLatin1String("PA")));
}

// A level table without entries has no entry nearest the radio's level: the table's own default.
void tst_Va38002Model::unswitchedLevel_emptyTableKeepsTheTableDefault()
{
    const QString path = VCore::programPath(QStringLiteral("tmp/emptylevels.dat"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        // The inner block matters: QSettings writes the file at the latest when it is destroyed,
        // and that has to happen before the table reads it.
        QSettings file(path, QSettings::IniFormat);
        // Writes a default and no entries, so the table has a default value but an empty list of
        // display values.
        file.setValue(QStringLiteral("RxInputLevels/default"), QStringLiteral("0.50"));
    }
    LookUpTable empty(path, QStringLiteral("RxInputLevels"));
    empty.readData();
    QVERIFY(empty.displayValues().isEmpty());
    QCOMPARE(empty.defaultValue(), QStringLiteral("0.50"));
    // This is the model's own table, and assigning through the pointer replaces its content in
    // place, so the model works with the empty one from then on.
    LookUpTable *table = m_model->lookupTable(124);
    QVERIFY(table);
    *table = empty;
    QCOMPARE(m_model->defaultValue(124).toString(), QStringLiteral("0.50"));
}

void tst_Va38002Model::connectorTexts_unswitchedAndSpare()
{
    struct Pin
    {
        int connector;
        int pin;
        const char *text;
    };
    // Written out here instead of being taken from the model, so that a wrong entry in the model's
    // table is noticed.
    const Pin pins[] = {
        {0, 12, "UNSWITCHED RX HI"}, {0, 31, "UNSWITCHED RX LO"}, {1, 13, "SPARE 1"}, {1, 14, "SPARE 2"},
        {1, 15, "SPARE 3"},          {2, 6, "SPARE 1"},           {2, 15, "SPARE 2"},
    };
    Va38044Model base;
    base.afterCreated();
    base.newFile();
    base.setCurrentValue(6, QStringLiteral("ISO"));
    int changed = 0;
    for (int connector = 0; connector <= 5; ++connector) {
        for (int pin = 1; pin <= 50; ++pin) {
            QString expected = base.connectorText(connector, pin);
            for (const Pin &entry : pins) {
                // Each entry stands for two connectors: {2, 6} is expected at 2.6 and, with the
                // offset of 3, at 5.6.
                if (entry.pin == pin && (entry.connector == connector || entry.connector + 3 == connector)) {
                    expected = QString::fromLatin1(entry.text);
                    ++changed;
                }
            }
            QVERIFY2(m_model->connectorText(connector, pin) == expected,
                     qPrintable(QStringLiteral("%1.%2: %3").arg(connector).arg(pin).arg(m_model->connectorText(connector, pin))));
        }
    }
    // Seven entries on two connectors each make 14; a lower count would mean that an entry matched
    // no pin and was not tested.
    QCOMPARE(changed, 14);
    // The VA38-044's rotated pins stay.
    QCOMPARE(m_model->connectorText(1, 3), QStringLiteral("AUX PTT"));
}

void tst_Va38002Model::interfaceBox8_showsUnswitchedRadio()
{
    QCOMPARE(m_model->j1InterfaceRows().value(8), 123);
    // A radio named otherwise than NAV1's (box 8 of the VA38-044).
    int other = 3;
    // The box shows the radio's name and model, so the change can be seen only with a radio whose
    // texts differ from radio 2's.
    while (other < 400 && va38002RadioText(other) == va38002RadioText(2))
        ++other;
    setRow(123, other);
    // The box puts a line break between name and model, where va38002RadioText puts a blank, so
    // the expected text is built separately.
    const QString radio = m_model->data(m_model->index(123, 0), CvnModel::RtNameRole).toString() + QLatin1Char('\n')
                          + m_model->data(m_model->index(123, 0), CvnModel::RtModelRole).toString();
    QCOMPARE(m_model->interfaceText(3, 8), radio);
    // Box 9 holds NAV2, of the same radio as NAV1.
    QVERIFY(m_model->interfaceText(3, 8) != m_model->interfaceText(3, 9));
    QVERIFY(va38002RadioText(other) != va38002RadioText(2));
    // The VA38-044's boxes stay.
    Va38044Model base;
    base.afterCreated();
    QCOMPARE(m_model->j1InterfaceRows().value(5), base.j1InterfaceRows().value(5));
    QCOMPARE(m_model->j2InterfaceRows(), base.j2InterfaceRows());
    // The same size shows that box 8 was given another row and that no box was added.
    QCOMPARE(m_model->j1InterfaceRows().size(), base.j1InterfaceRows().size());
}

void tst_Va38002Model::rowGroups()
{
    // Row 29 must be missing here and row 63 from the transmit levels below, as the product has
    // five transceivers.
    QCOMPARE(m_model->transceiverRows(), (QList<int>{24, 25, 26, 27, 28}));
    QCOMPARE(m_model->transmitLevelRows(), (QList<int>{58, 59, 60, 61, 62}));
    // List comparison includes the order, so row 123 must come last and not merely be present.
    QCOMPARE(m_model->receiverRows(), (QList<int>{30, 31, 32, 33, 34, 35, 36, 123}));
    QList<int> levels = CvnModel::rowRange(39, 51);
    levels << 124;
    QCOMPARE(m_model->receiveLevelRows(), levels);
}

// Every row under its key, the unused ones included; a file read back whole, an edited sixth
// legend and a stored J3 pin 15 value other than 2 with it.
void tst_Va38002Model::dataFile_keysAndRoundTrip()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 3);
    // A legend of the sixth button's list that no other button shows.
    QStringList shownLegends;
    // Gathers the legends of all the button rows, so that the one chosen next is not in use on any
    // button.
    for (int row = 1; row <= 23; ++row)
        shownLegends << edited(row).toString();
    QString legend;
    for (const QString &choice : m_model->valueChoices(6)) {
        // Takes the first legend that fits; the isEmpty test keeps later ones from replacing it. A
        // legend already in use would bring up the duplicate note, and the test ends by requiring
        // that no message came up.
        if (legend.isEmpty() && !shownLegends.contains(choice) && choice != QLatin1String("PA"))
            legend = choice;
    }
    QVERIFY(!legend.isEmpty());
    setRow(6, legend);
    setRow(123, 3);
    setRow(29, 10);
    // Stores 0 although the row reads as 2, so that the file is written from a model whose stored
    // and edit values differ.
    m_model->setCurrentValue(112, 0);
    const QString path = VCore::programPath(QStringLiteral("files/va38002.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(m_model->writeFile(path, false));
    {
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA38-002"));
        file.beginGroup(QStringLiteral("Data"));
        // One key per row: two rows with the same key would leave fewer than 125. allKeys also
        // goes into subgroups, which is needed because QSettings takes the slash in "I/P" as a
        // group separator.
        QCOMPARE(file.allKeys().size(), 125);
        for (const char *key : {"COM6 (Not Used)", "COM6 Rx I/P Lvl (Not Used)", "COM6 Tx Lvl (Not Used)",
                                "COM6 Sidetone Lvl (Not Used)", "COM1 Simulcast Lt (Not Used)",
                                "COM6 Simulcast Rt (Not Used)", "Simulcast Label (Not Used)", "UNSWITCHED RX",
                                "UNSWITCHED RX I/P Lvl"})
            QVERIFY2(file.contains(QLatin1String(key)), key);
        // The sixth button's row is keyed by its own legend, so its key changes with the value
        // stored in it.
        QCOMPARE(file.value(legend + QStringLiteral(" Label")).toString(), legend);
        QCOMPARE(file.value(QStringLiteral("UNSWITCHED RX")).toInt(), 3);
        QCOMPARE(file.value(QStringLiteral("COM6 (Not Used)")).toInt(), 10);
    }
    // Starts from the defaults, so the edited values found below can only have come from the file.
    Va38002Model read;
    read.afterCreated();
    read.newFile();
    QVERIFY(read.readFile(path));
    for (int row = 0; row < 125; ++row) {
        QVERIFY2(read.data(read.index(row, 0), Qt::EditRole) == edited(row),
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(read.data(read.index(row, 0), Qt::EditRole).toString())));
    }
    QCOMPARE(read.data(read.index(112, 0), Qt::EditRole), QVariant(2));
    // The reading model started with "ISO" here, so this key shows that it follows the legend that
    // was read.
    QCOMPARE(va38002Key(read, 6), legend + QStringLiteral(" Label"));
    // Reading a file just written must not bring up a message box; if one did appear, its title
    // and text are printed.
    QVERIFY2(answer.answeredCount() == 0, qPrintable(answer.title() + ": " + answer.text()));
}

// The same legend on two buttons is allowed, with a note; the unswitched receiver has no legend.
void tst_Va38002Model::duplicateLegend_isNoted()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The first button shows COM1 by default, which makes this the second use of the legend.
    setRow(6, QStringLiteral("COM1"));
    // Keeps the event loop running while it waits, since the note may come up after setRow has
    // returned.
    QTRY_VERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Duplicate Labels"));
    QCOMPARE(answer.text(), QStringLiteral("Note: The label COM1 has already been assigned."));
    // The note only informs: the legend stays as entered.
    QCOMPARE(edited(6).toString(), QStringLiteral("COM1"));
}

void tst_Va38002Model::dataFile_anyLegendsReopenUnchanged_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("legends");
    // Each case pairs a list of legend rows with the texts to put there, so both lists must have
    // the same length.
    QTest::newRow("two made by the user") << QList<int>{5, 6} << QStringList{"AB12", "CD34"};
    QTest::newRow("two blanked") << QList<int>{4, 5} << QStringList{"", ""};
    QTest::newRow("the same on two buttons") << QList<int>{3, 4} << QStringList{"FM1", "FM1"};
    QTest::newRow("all blank") << QList<int>{3, 4, 5, 6, 9, 10} << QStringList{"", "", "", "", "", ""};
}

// Whatever the legends, the rows keyed by them, the sixth transceiver's and the unswitched
// receiver's come back from a saved file, by either reading.
void tst_Va38002Model::dataFile_anyLegendsReopenUnchanged()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, legends);
    // Some legends have a copy in a second row, 3 in 16 for example. Rows 5 and 6 have no entry
    // here and are set alone.
    const QHash<int, int> copies{{3, 16}, {4, 17}, {9, 20}, {10, 21}};
    for (int k = 0; k < rows.size(); ++k) {
        m_model->setCurrentValue(rows.at(k), legends.at(k));
        // The copy gets the same text, so the two rows do not disagree when the file is written.
        if (copies.contains(rows.at(k)))
            m_model->setCurrentValue(copies.value(rows.at(k)), legends.at(k));
    }
    for (const int row : va38002LegendKeyedRows) {
        const QStringList choices = m_model->data(m_model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
        // Gives each radio row an id of its own: row 26 gets 10 + 26 - 24 = 12 and row 33 gets 19,
        // so values that came back in the wrong row would show.
        if (row < 39)
            m_model->setCurrentValue(row, 10 + row - 24);
        else if (choices.size() > 2)
            m_model->setCurrentValue(row, choices.at(1 + row % (choices.size() - 1)));
    }
    m_model->setCurrentValue(29, 9);
    m_model->setCurrentValue(123, 3);
    const QString path = VCore::programPath(QStringLiteral("files/legends.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(m_model->writeFile(path, false));
    QVERIFY(!m_model->fixedKeyRows().isEmpty());
    // The rows keeping fixed keys of their own never move.
    for (const int row : {29, 44, 63, 68, 91, 100, 123, 124})
        QVERIFY2(!m_model->fixedKeyRows().contains(row), qPrintable(QString::number(row)));

    // Created only after the file is written, so the count at the end covers the reading alone.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 3);
    // Reads the same file both ways, each time into a new model, so the second reading cannot
    // profit from the first.
    for (const bool whole : {false, true}) {
        Va38002Model read;
        read.afterCreated();
        read.newFile();
        QVERIFY(whole ? read.readWholeFile(path) : read.readFile(path));
        for (int row = 0; row < 125; ++row) {
            // Compares the stored values as text, because a number may come back from the file as
            // a string.
            QVERIFY2(read.currentValue(row).toString() == m_model->currentValue(row).toString(),
                     qPrintable(QStringLiteral("row %1: '%2'").arg(row).arg(read.currentValue(row).toString())));
        }
    }
    // The writing model has not been changed since it was saved, so it must recognise the file as
    // holding its own data.
    QVERIFY(m_model->fileHoldsCurrentData(path));
    QVERIFY2(answer.answeredCount() == 0, qPrintable(answer.title() + ": " + answer.text()));
}

CORVANE_TEST_MAIN(tst_Va38002Model)
#include "tst_va38002model.moc"
