/*
 * Tests OldVAbstractTableModel through RecordModel, whose rows are Record objects with three
 * stored fields shown under four columns. addSubmitted() fills the table by an import, so those
 * rows start as submitted: edits change a working record, and revert goes back to a saved one.
 * Both are children of the model, which lets recordCount() reveal the bookkeeping: two records for
 * a submitted row, one for a row still new. Signal spies check that a change is announced once and
 * with the right range. Data-driven tests take their cases from the slot of the same name ending
 * in _data.
 */
#ifndef Q_MOC_RUN
#include "vmodelroles.h"
#include "logcapture.h"
#include "oldvabstracttablemodel.h"
#include "testmain.h"
#include "vabstractdataobject.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#endif

namespace {

// A radio-like record: id, name, level.
class Record : public VAbstractDataObject
{
public:
    explicit Record(QObject *parent = nullptr)
        : VAbstractDataObject(parent)
    {
        setObjectName(QStringLiteral("Record"));
        // During this constructor the object is already a Record, so the virtual call reaches the
        // initData() below.
        initData();
    }
    // The defaults fix the field types as well as the values: an integer id of 0 and two null
    // strings. Tests expect exactly these in a freshly inserted row.
    void initData() override { m_values << 0 << QString() << QString(); }
    QString fieldName(int i) const override
    {
        static const QStringList names = {QStringLiteral("id"), QStringLiteral("name"),
                                          QStringLiteral("level")};
        // value() returns an empty string for an index outside the three names, where at() would
        // assert.
        return names.value(i);
    }
};

// Three record columns and a computed fourth. Names are links; a level "bad" is invalid;
// ids are stored as integers.
class RecordModel : public OldVAbstractTableModel
{
public:
    RecordModel() { setObjectName(QStringLiteral("RecordModel")); }

    // One column more than the record has fields, so tests can see how the model treats a cell
    // without a stored value and whether change ranges reach the last column.
    int columnCount(const QModelIndex & = QModelIndex()) const override { return 4; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (role == VModelRoles::LinkRole && index.isValid() && index.column() == 1)
            return OldVAbstractTableModel::data(index, Qt::EditRole);
        return OldVAbstractTableModel::data(index, role);
    }

    bool itemIsValid(const QModelIndex &index) const override
    {
        return data(index, Qt::EditRole).toString() != QLatin1String("bad");
    }

    // The model is the parent of the new record. That ties the record's lifetime to the model and
    // makes it visible to recordCount().
    VAbstractDataObject *newDataObject() override { return new Record(this); }
    VAbstractDataObject *newDataObject(const VAbstractDataObject *other) override
    {
        // The constructor fills in the defaults first, then copy() takes over the other record's
        // values.
        auto *record = new Record(this);
        record->copy(*other);
        return record;
    }

    void setDataObjectValue(VAbstractDataObject *record, const int &column,
                            const QVariant &value) override
    {
        // Turns an id into an integer on its way into the record: "12" becomes 12, and text that
        // is no number becomes 0.
        OldVAbstractTableModel::setDataObjectValue(record, column, column == 0 ? QVariant(value.toInt()) : value);
    }

    // Gives tests access to the protected createIndex(), for an index such as column -1 with the
    // model still attached.
    QModelIndex rawIndex(int row, int column) const { return createIndex(row, column); }

    QVariantList rowValues(int row) const
    {
        // Reads the three stored fields and leaves out the fourth column, which has no field
        // behind it.
        QVariantList values;
        for (int c = 0; c < 3; ++c)
            values << data(index(row, c), Qt::EditRole);
        return values;
    }

    int recordCount() const { return findChildren<Record *>().size(); }
};

// QVERIFY returns from this helper only. A failed import is recorded, but the calling test carries
// on with its next line.
void addSubmitted(RecordModel &model, int id, const QString &name, const QString &level)
{
    QVERIFY(model.insertFromFieldsMap({{"id", id}, {"name", name}, {"level", level}}));
}

enum class Import { JsonObject, JsonArray, FieldsMap, FieldsMapList, Strings, StringsList };

} // namespace

// Lets Import values travel through QTest's data table, which stores them as QVariant. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Import)

class tst_OldVAbstractTableModel : public QObject
{
    Q_OBJECT

private slots:
    void newModel_isEmptyAndNamed();
    void roles_data();
    void roles();
    void invalidIndex_answersOnlyModelName();
    void setData_data();
    void setData();
    void insertRows_thenRevert_leavesTableAsBefore();
    void submittedRow_revertRow_bringsBackSubmitValues();
    void revert_mixedRows();
    void imports_data();
    void imports();
    void imports_emptyList_isRefused();
    void imports_countMismatch_isLoggedByRecord();
    void dataObjectAtRow_bounds();
    void removeRows_data();
    void removeRows();
    void copy_assignsWorkingRecord();
    void flags_editableForValidIndex();
    void operations_keepModelConsistent();
};

void tst_OldVAbstractTableModel::newModel_isEmptyAndNamed()
{
    // The smallest usable subclass: no columns and no records, so the checks see what the base
    // class sets up by itself.
    struct Plain : OldVAbstractTableModel
    {
        int columnCount(const QModelIndex &) const override { return 0; }
        VAbstractDataObject *newDataObject() override { return nullptr; }
        VAbstractDataObject *newDataObject(const VAbstractDataObject *) override { return nullptr; }
    } model;
    QCOMPARE(model.objectName(), QStringLiteral("OldVAbstractTableModel"));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.itemInvalidReason(QModelIndex()),
             QStringLiteral("No reason given - reimp VAbstractTableModel::modelRowDataInvalidReason"));
}

void tst_OldVAbstractTableModel::roles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int user = Qt::UserRole;
    QTest::newRow("display") << 0 << 0 << int(Qt::DisplayRole) << QVariant(7);
    QTest::newRow("edit") << 0 << 2 << int(Qt::EditRole) << QVariant("1.5");
    // Column 3 lies beyond the record's three fields, so an invalid variant is expected, not an
    // error.
    QTest::newRow("edit, no such field") << 0 << 3 << int(Qt::EditRole) << QVariant();
    QTest::newRow("cursor over link") << 0 << 1 << int(VModelRoles::CursorShapeRole) << QVariant(13);
    // Row 1 has an empty name, so its link is empty too and no special cursor is expected.
    QTest::newRow("cursor over empty link") << 1 << 1 << int(VModelRoles::CursorShapeRole) << QVariant();
    QTest::newRow("cursor over plain cell") << 0 << 0 << int(VModelRoles::CursorShapeRole) << QVariant();
    QTest::newRow("link of plain cell") << 0 << 0 << int(VModelRoles::LinkRole) << QVariant();
    QTest::newRow("link flags") << 0 << 1 << int(VModelRoles::LinkFlagsRole) << QVariant();
    QTest::newRow("model name") << 0 << 0 << user + 9 << QVariant("RecordModel");
    // An integer 1 and not true: the test compares types as well, so a bool would fail.
    QTest::newRow("editable") << 0 << 0 << user + 10 << QVariant(1);
    QTest::newRow("item valid") << 0 << 2 << user + 11 << QVariant(true);
    QTest::newRow("item invalid") << 1 << 2 << user + 11 << QVariant(false);
    QTest::newRow("row valid") << 0 << 0 << user + 12 << QVariant(true);
    // Asked at column 0, although the bad value sits in column 2: one invalid cell makes the whole
    // row invalid.
    QTest::newRow("row invalid") << 1 << 0 << user + 12 << QVariant(false);
    QTest::newRow("empty text") << 0 << 0 << user + 13 << QVariant(QString(QLatin1String("")));
    QTest::newRow("options") << 0 << 0 << user + 15 << QVariant();
    QTest::newRow("saved value") << 0 << 0 << user + 16 << QVariant();
}

void tst_OldVAbstractTableModel::roles()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    RecordModel model;
    addSubmitted(model, 7, QStringLiteral("radio"), QStringLiteral("1.5"));
    // This row serves the negative cases with its empty name and its level "bad".
    addSubmitted(model, 8, QString(), QStringLiteral("bad"));

    const QVariant actual = model.data(model.index(row, column), role);
    QCOMPARE(actual, expected);
    // Validity and type are compared separately, since QVariant equality may convert: an integer 1
    // equals a double 1.0.
    QCOMPARE(actual.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(actual.userType(), expected.userType());
}

void tst_OldVAbstractTableModel::invalidIndex_answersOnlyModelName()
{
    RecordModel model;
    addSubmitted(model, 7, QStringLiteral("radio"), QStringLiteral("1.5"));
    // The model name belongs to the model and not to a cell, so it is answered without a valid
    // index.
    QCOMPARE(model.data(QModelIndex(), Qt::UserRole + 9), QVariant("RecordModel"));
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(VModelRoles::CursorShapeRole), Qt::UserRole + 10,
                     Qt::UserRole + 11, Qt::UserRole + 12, Qt::UserRole + 13}) {
        QVERIFY2(!model.data(QModelIndex(), role).isValid(), qPrintable(QString::number(role)));
        // This index carries a model but has column -1, which makes it invalid in another way than
        // a default QModelIndex.
        QVERIFY2(!model.data(model.rawIndex(0, -1), role).isValid(), qPrintable(QString::number(role)));
    }
}

void tst_OldVAbstractTableModel::setData_data()
{
    QTest::addColumn<int>("column"); // -1: an invalid index
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QVariantList>("expected");

    const QVariantList unchanged{7, "radio", "1.5"};
    // Writing the value a cell already holds succeeds, but the test expects no dataChanged for it.
    QTest::newRow("same value") << 1 << int(Qt::EditRole) << QVariant("radio") << true << unchanged;
    QTest::newRow("display role") << 1 << int(Qt::DisplayRole) << QVariant("x") << false << unchanged;
    QTest::newRow("invalid index") << -1 << int(Qt::EditRole) << QVariant("x") << false << unchanged;
    QTest::newRow("new text") << 1 << int(Qt::EditRole) << QVariant("x") << true
                              << QVariantList{7, "x", "1.5"};
    // The subclass converts ids on their way into the record.
    QTest::newRow("converted by subclass") << 0 << int(Qt::EditRole) << QVariant("12") << true
                                           << QVariantList{12, "radio", "1.5"};
}

void tst_OldVAbstractTableModel::setData()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, result);
    QFETCH(QVariantList, expected);

    RecordModel model;
    addSubmitted(model, 7, QStringLiteral("radio"), QStringLiteral("1.5"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex index = column < 0 ? QModelIndex() : model.index(0, column);
    QCOMPARE(model.setData(index, value, role), result);
    QCOMPARE(model.rowValues(0), expected);
    // Guards the conversion of ids: if "12" were stored as text, a comparison of the values alone
    // might still pass.
    QCOMPARE(model.data(model.index(0, 0)).userType(), int(QMetaType::Int));

    // Derived from the expected row, so a case needs no extra column saying whether a signal is
    // due.
    const bool edited = expected != QVariantList{7, "radio", "1.5"};
    QCOMPARE(changed.count(), edited ? 1 : 0);
    if (edited) {
        QCOMPARE(changed.at(0).at(0).toModelIndex(), index);
        QCOMPARE(changed.at(0).at(1).toModelIndex(), index);
        // An empty role list tells views that every role of the cell may have changed.
        QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
        // The saved record was not touched.
        model.revert();
        QCOMPARE(model.rowValues(0), (QVariantList{7, "radio", "1.5"}));
    }
}

void tst_OldVAbstractTableModel::insertRows_thenRevert_leavesTableAsBefore()
{
    RecordModel model;
    addSubmitted(model, 7, QStringLiteral("radio"), QStringLiteral("1.5"));
    QVERIFY(model.insertRows(0, 1));
    QCOMPARE(model.rowCount(), 2);
    // The new row stands at position 0 with a record's defaults, and the submitted row has moved
    // down to 1.
    QCOMPARE(model.rowValues(0), (QVariantList{0, QString(), QString()}));
    // The pointer becomes null when the record is destroyed, which shows that revert deletes the
    // record and does not just drop it from the table.
    QPointer<VAbstractDataObject> added = model.dataObjectAtRow(0);
    // Two records belong to the submitted row and one to the new row, which has no saved record
    // yet.
    QCOMPARE(model.recordCount(), 3);

    model.revert();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowValues(0), (QVariantList{7, "radio", "1.5"}));
    QVERIFY(added.isNull());
    QCOMPARE(model.recordCount(), 2);
}

void tst_OldVAbstractTableModel::submittedRow_revertRow_bringsBackSubmitValues()
{
    RecordModel model;
    QVERIFY(model.insertRows(0, 1));
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("first")));
    // Submitting stores "first" as the value to return to; the two edits that follow change the
    // working record only.
    QVERIFY(model.submit());
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("second")));
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("9")));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.revertRow(0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowValues(0), (QVariantList{0, "first", QString()}));
    // Two cells were edited, yet one signal is expected, spanning the row from column 0 to the
    // computed column 3.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(0, 3));

    // Equal records give no signal.
    model.revertRow(0);
    QCOMPARE(changed.count(), 1);
}

// Builds five rows: submitted, new, submitted and edited, new, new. The revert has to drop rows 1,
// 3 and 4 and restore row 2, so it must cope with row numbers that shift while it removes.
void tst_OldVAbstractTableModel::revert_mixedRows()
{
    RecordModel model;
    addSubmitted(model, 1, QStringLiteral("a"), QString());
    QVERIFY(model.insertRows(1, 1));
    addSubmitted(model, 3, QStringLiteral("c"), QString());
    QVERIFY(model.setData(model.index(2, 1), QStringLiteral("edited")));
    QVERIFY(model.insertRows(3, 2));

    model.revert();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rowValues(0), (QVariantList{1, "a", QString()}));
    QCOMPARE(model.rowValues(1), (QVariantList{3, "c", QString()}));
    // Two submitted rows remain, each with a working and a saved record.
    QCOMPARE(model.recordCount(), 4);
}

void tst_OldVAbstractTableModel::imports_data()
{
    QTest::addColumn<Import>("kind");
    QTest::addColumn<QList<QVariantList>>("rows");

    // Ids from JSON and from the field maps are expected as doubles, although RecordModel turns an
    // edited id into an integer: imported values are not expected to pass through that conversion.
    const QVariantList first{1.0, "a", "x"};
    const QVariantList second{2.0, "b", "y"};
    // String imports keep the id as text, so these rows differ from the ones above in the type of
    // the first value.
    const QVariantList firstText{"1", "a", "x"};
    const QVariantList secondText{"2", "b", "y"};
    QTest::newRow("json object") << Import::JsonObject << QList<QVariantList>{first};
    QTest::newRow("json array") << Import::JsonArray << QList<QVariantList>{first, second};
    QTest::newRow("fields map") << Import::FieldsMap << QList<QVariantList>{first};
    QTest::newRow("fields map list") << Import::FieldsMapList << QList<QVariantList>{first, second};
    QTest::newRow("strings") << Import::Strings << QList<QVariantList>{firstText};
    QTest::newRow("strings list") << Import::StringsList << QList<QVariantList>{firstText, secondText};
}

void tst_OldVAbstractTableModel::imports()
{
    QFETCH(Import, kind);
    QFETCH(QList<QVariantList>, rows);

    RecordModel model;
    // An existing row makes sure that imports append: the imported rows must begin at row 1.
    addSubmitted(model, 9, QStringLiteral("old"), QString());
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Installed after the first row is in place, so the check for an empty log covers the tested
    // import alone.
    CorvaneTest::LogCapture log;

    const QJsonObject a{{"id", 1}, {"name", "a"}, {"level", "x"}};
    const QJsonObject b{{"id", 2}, {"name", "b"}, {"level", "y"}};
    const QVariantMap mapA{{"id", 1.0}, {"name", "a"}, {"level", "x"}};
    const QVariantMap mapB{{"id", 2.0}, {"name", "b"}, {"level", "y"}};
    bool ok = false;
    switch (kind) {
    case Import::JsonObject: ok = model.insertFromJsonObject(a); break;
    case Import::JsonArray: ok = model.insertFromJsonArray({a, b}); break;
    case Import::FieldsMap: ok = model.insertFromFieldsMap(mapA); break;
    case Import::FieldsMapList:
        ok = model.insertFromFieldsMapList({mapA, mapB});
        break;
    case Import::Strings: ok = model.insertFromStrings({"1", "a", "x"}); break;
    case Import::StringsList: ok = model.insertFromStringsList({{"1", "a", "x"}, {"2", "b", "y"}}); break;
    }
    QVERIFY(ok);
    QVERIFY(log.records().isEmpty());

    QCOMPARE(model.rowCount(), 1 + rows.size());
    // A list is expected to arrive as one insertion and one change, however many rows it holds.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
    // The last imported row is 1 + n - 1, which is n: two rows after the old one end at row 2.
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(rows.size(), 3));
    for (int r = 0; r < rows.size(); ++r) {
        QCOMPARE(model.rowValues(1 + r), rows.at(r));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(model.data(model.index(1 + r, c)).userType(), rows.at(r).at(c).userType());
    }

    // Imported rows count as submitted.
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("edited")));
    model.revert();
    QCOMPARE(model.rowCount(), 1 + rows.size());
    QCOMPARE(model.rowValues(1), rows.first());
}

void tst_OldVAbstractTableModel::imports_emptyList_isRefused()
{
    RecordModel model;
    // Spies on the signal sent before an insertion, to show that an empty list is refused before
    // anything is announced.
    QSignalSpy aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QVERIFY(!model.insertFromJsonArray(QJsonArray()));
    QVERIFY(!model.insertFromFieldsMapList({}));
    QVERIFY(!model.insertFromStringsList({}));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(aboutToInsert.count(), 0);
}

void tst_OldVAbstractTableModel::imports_countMismatch_isLoggedByRecord()
{
    RecordModel model;
    CorvaneTest::LogCapture log;
    // Two strings for three fields: the import succeeds, the missing level keeps its default, and
    // the record logs a warning.
    QVERIFY(model.insertFromStrings({"4", "short"}));
    // Only the name is given, so the id stays at its default 0 and the level stays empty.
    QVERIFY(model.insertFromFieldsMap({{"name", "n"}}));
    QCOMPARE(log.messages(Logger::Warning),
             QStringList({"<Record>: Field Count (3) != Strings Count (2)",
                          "<Record>: Field Count (3) != Map Count (1)"}));
    QCOMPARE(model.rowValues(0), (QVariantList{"4", "short", QString()}));
    QCOMPARE(model.rowValues(1), (QVariantList{0, "n", QString()}));
    // Incomplete imports count as submitted too, so both rows outlast a revert.
    model.revert();
    QCOMPARE(model.rowCount(), 2);
}

void tst_OldVAbstractTableModel::dataObjectAtRow_bounds()
{
    RecordModel model;
    addSubmitted(model, 7, QStringLiteral("radio"), QString());
    QVERIFY(!model.dataObjectAtRow(-1));
    // Row 1 is one past the end, the nearest row that must give null.
    QVERIFY(!model.dataObjectAtRow(1));
    QVERIFY(!model.dataObjectAt(QModelIndex()));
    VAbstractDataObject *record = model.dataObjectAtRow(0);
    QVERIFY(record);
    QCOMPARE(record->data(1), QVariant("radio"));
    // The record belongs to the row, so an index in any column of row 0 leads to it.
    QCOMPARE(model.dataObjectAt(model.index(0, 2)), record);
}

void tst_OldVAbstractTableModel::removeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariantList>("remainingIds"); // empty when refused

    QTest::newRow("count 0") << 0 << 0 << QVariantList();
    // 1 + 3 is beyond the three rows. The request is refused as a whole and not cut down to the
    // two rows that exist.
    QTest::newRow("end beyond rows") << 1 << 3 << QVariantList();
    QTest::newRow("middle") << 1 << 1 << QVariantList{1, 3};
    QTest::newRow("last two") << 1 << 2 << QVariantList{1};
}

void tst_OldVAbstractTableModel::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(QVariantList, remainingIds);

    RecordModel model;
    for (int id = 1; id <= 3; ++id)
        addSubmitted(model, id, QString(), QString());
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // An empty id list marks a refusal, which works because no accepted case removes all three
    // rows.
    const bool accepted = !remainingIds.isEmpty();
    QCOMPARE(model.removeRows(row, count), accepted);
    if (!accepted) {
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(removed.count(), 0);
        return;
    }
    // Removing several adjacent rows is expected to be announced in one step.
    QCOMPARE(removed.count(), 1);
    QVariantList ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids << model.data(model.index(r, 0));
    QCOMPARE(ids, remainingIds);
    // Working and saved records of the removed rows are gone.
    QCOMPARE(model.recordCount(), 2 * remainingIds.size());
}

void tst_OldVAbstractTableModel::copy_assignsWorkingRecord()
{
    RecordModel model;
    addSubmitted(model, 1, QStringLiteral("a"), QStringLiteral("x"));
    addSubmitted(model, 2, QStringLiteral("b"), QStringLiteral("y"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(!model.copy(QModelIndex(), model.index(1, 0)));
    QVERIFY(!model.copy(model.index(0, 0), QModelIndex()));
    QCOMPARE(changed.count(), 0);

    // The indexes name different columns on purpose: the whole record is copied, not a single
    // cell.
    QVERIFY(model.copy(model.index(0, 2), model.index(1, 1)));
    QCOMPARE(model.rowValues(1), (QVariantList{1, "a", "x"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
    // The range starts at column 0 and reaches the computed column, not just the cell named as the
    // target.
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(1, 3));

    // The saved record stayed.
    model.revertRow(1);
    QCOMPARE(model.rowValues(1), (QVariantList{2, "b", "y"}));
}

void tst_OldVAbstractTableModel::flags_editableForValidIndex()
{
    RecordModel model;
    addSubmitted(model, 1, QString(), QString());
    // An invalid index gets no flags at all, not even the enabled flag.
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    const Qt::ItemFlags flags = model.flags(model.index(0, 1));
    QVERIFY(flags.testFlag(Qt::ItemIsEditable));
    QVERIFY(flags.testFlag(Qt::ItemIsEnabled));
    QVERIFY(flags.testFlag(Qt::ItemIsSelectable));
}

void tst_OldVAbstractTableModel::operations_keepModelConsistent()
{
    RecordModel model;
    // Checks the model's structure and signals after each change and reports a violation as a test
    // failure. It has to exist before the first row is added to watch every step.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    addSubmitted(model, 1, QStringLiteral("a"), QString());
    // Places two new rows above the submitted one, which is therefore edited as row 2 in the next
    // step.
    QVERIFY(model.insertRows(0, 2));
    QVERIFY(model.setData(model.index(2, 1), QStringLiteral("b")));
    QVERIFY(model.copy(model.index(2, 0), model.index(0, 0)));
    // Makes both inserted rows permanent, so the revert at the end has no new row left to drop.
    model.submit();
    QVERIFY(model.insertFromStringsList({{"5", "c", ""}, {"6", "d", ""}}));
    // Three rows and two imported ones make five; removing rows 1 and 2 leaves the three that are
    // counted after the revert.
    QVERIFY(model.removeRows(1, 2));
    model.revert();
    QCOMPARE(model.rowCount(), 3);
    // A cell has no rows below it.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

CORVANE_TEST_MAIN(tst_OldVAbstractTableModel)
#include "tst_oldvabstracttablemodel.moc"
