/*
 * Checks how VAbstractTableModel exports rows as JSON or string lists and how it reads them back.
 * Tests mostly build a small two-column model, attach signal spies and a log capture, run one
 * import or export, then compare cells, return value, signals, log records and the dirty state.
 * The order matters: spies and log capture see only what happens after they are created, so setup
 * rows are appended and submitted before them. Several tests end with revert(), which shows
 * whether imported rows were taken as stored or as new. Two header models vary the header text by
 * role, because columns are matched to JSON members by that text.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "testmain.h"
#include "testtablemodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSignalSpy>
#endif

namespace {

const QStringList kIoHeaders = {QStringLiteral("Name"), QStringLiteral("Value")};

// Header texts that differ by role: "Shown" for display, "key" for edit.
class TwoRoleHeaderModel : public TestTableModel
{
public:
    // The single header gives the model its one column; for that column headerData() below answers
    // instead of this text.
    TwoRoleHeaderModel()
        : TestTableModel({QStringLiteral("unused")})
    {
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Every role except display gets "key" here, so edit is just one of the roles that see it.
        if (orientation == Qt::Horizontal && section == 0)
            return role == Qt::DisplayRole ? QStringLiteral("Shown") : QStringLiteral("key");
        return TestTableModel::headerData(section, orientation, role);
    }
};

// Headers only for the display role, like the product list.
class DisplayHeaderModel : public TestTableModel
{
public:
    DisplayHeaderModel()
        : TestTableModel(kIoHeaders)
    {
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The invalid QVariant for the edit role makes an export, which prefers that role, fall
        // back to the display text.
        if (role != Qt::DisplayRole)
            return QVariant();
        return TestTableModel::headerData(section, orientation, role);
    }
};

// Picks the import method that runImport() calls, so one test body can cover all the forms.
enum class IoImport { JsonObject, JsonArray, JsonString, Strings, StringsList };

// Appends the rows {"n0", "v0"} (and {"n1", "v1"} for the list forms).
bool runImport(VAbstractTableModel &model, IoImport kind)
{
    const QJsonObject first{{"Name", "n0"}, {"Value", "v0"}};
    const QJsonObject second{{"Name", "n1"}, {"Value", "v1"}};
    // Each case returns, so the false at the end is reached only by a value outside the
    // enumerators.
    switch (kind) {
    case IoImport::JsonObject:
        return model.insertFromJsonObject(first);
    case IoImport::JsonArray:
        return model.insertFromJsonArray({first, second});
    case IoImport::JsonString:
        return model.insertFromJsonString(
            QStringLiteral("[{\"Name\":\"n0\",\"Value\":\"v0\"},{\"Name\":\"n1\",\"Value\":\"v1\"}]"));
    case IoImport::Strings:
        return model.insertFromStrings({"n0", "v0"});
    case IoImport::StringsList:
        return model.insertFromStringsList({{"n0", "v0"}, {"n1", "v1"}});
    }
    return false;
}

} // namespace

// QTest::addColumn and QFETCH need a metatype for the enum. The macro specialises a Qt template,
// so it has to stand outside the anonymous namespace and before the first use as a column.
Q_DECLARE_METATYPE(IoImport)

class tst_VAbstractTableModelIo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each of these slots by itself and pairs a test with the slot of the same name
    // plus _data, which fills its table first. Renaming one of a pair without the other breaks the
    // link.
    void jsonString_roundTrip();
    void insertFromJsonString_failures_data();
    void insertFromJsonString_failures();
    void jsonObject_missingMember_logsAndLeavesCellNull();
    void jsonObject_membersFoundByName();
    void jsonArray_nonObjectElement_givesNullRow();
    void imports_data();
    void imports();
    void imports_refusedInsertion_data();
    void imports_refusedInsertion();
    void insertFromStrings_mismatchedCounts_data();
    void insertFromStrings_mismatchedCounts();
    void fromJsonObject_existingRow_setsBothValuesQuietly_data();
    void fromJsonObject_existingRow_setsBothValuesQuietly();
    void headerTexts_byRole_data();
    void headerTexts_byRole();
    void displayOnlyHeaders_exportAndImport();
    void toStrings_convertsValuesToText();
    void toJsonArray_withoutColumns_isEmpty();
};

void tst_VAbstractTableModelIo::jsonString_roundTrip()
{
    TestTableModel source(kIoHeaders);
    // The row is not submitted before the export, so the JSON has to reflect current cell values,
    // not only stored ones.
    source.appendRow({QStringLiteral("a"), 2});
    const QString text = source.toJsonString();
    QCOMPARE(text, QStringLiteral("[{\"Name\":\"a\",\"Value\":2}]"));

    TestTableModel target(kIoHeaders);
    QVERIFY(target.insertFromJsonString(text));
    QCOMPARE(target.rowCount(), 1);
    QCOMPARE(target.data(target.index(0, 0)), QVariant("a"));
    // JSON has a single number type, so the int 2 comes back as the double 2.0. It is written out
    // again as 2, which is why the two texts can still be equal.
    const QVariant value = target.data(target.index(0, 1));
    QCOMPARE(value.userType(), int(QMetaType::Double));
    QCOMPARE(value.toDouble(), 2.0);
    // The import has to reach this custom role as well, not only the role that data() uses by
    // default.
    QCOMPARE(target.data(target.index(0, 1), Qt::UserRole + 16), value);
    QCOMPARE(target.toJsonString(), text);

    // Imported rows are stored as submitted.
    QVERIFY(!target.isDirty());
    // A row still regarded as new would be dropped here and the count would fall to 0.
    target.revert();
    QCOMPARE(target.rowCount(), 1);
}

void tst_VAbstractTableModelIo::insertFromJsonString_failures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");

    const QString notArray = QStringLiteral("JSON Document is not an array.");
    // Taken from the enum so that the expected title and log text follow Qt's own numbering.
    const QString code = QString::number(QJsonParseError::UnterminatedString);
    // Empty text and "[]" are the quiet failures: the import returns false, but nothing is
    // signalled or logged, as there was simply nothing to insert.
    QTest::newRow("empty text") << QString() << false << QString() << QString() << QString();
    QTest::newRow("object") << "{}" << true << "Insert Error" << notArray
                            << QStringLiteral("\"TestTableModel\" JSON Document is not an array.");
    // The text stops right after the closing quote of "a", before any brace or bracket is closed.
    // The parser error expected for this is the unterminated string one, not one about the object
    // or array.
    QTest::newRow("truncated") << "[{\"Name\":\"a\"" << true << "Insert Error [" + code + "]"
                               << "unterminated string"
                               << "\"TestTableModel\" " + code + " \"unterminated string\"";
    QTest::newRow("empty array") << "[]" << false << QString() << QString() << QString();
}

void tst_VAbstractTableModelIo::insertFromJsonString_failures()
{
    QFETCH(QString, text);
    QFETCH(bool, signalled);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, logged);

    TestTableModel model(kIoHeaders);
    QSignalSpy errors(&model, &VAbstractTableModel::error);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    CorvaneTest::LogCapture log;

    // A false result has to leave the model untouched: no rows, and no rowsInserted that would
    // make a view update.
    QVERIFY(!model.insertFromJsonString(text));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(errors.count(), signalled ? 1 : 0);
    if (signalled) {
        // error() carries the title first and the message second. For a parse error the code goes
        // into the title and the description into the message, while the log record holds both.
        QCOMPARE(errors.at(0).at(0).toString(), title);
        QCOMPARE(errors.at(0).at(1).toString(), message);
    }
    // A quiet failure must leave no record of any level, not just no error.
    if (logged.isEmpty())
        QVERIFY(log.records().isEmpty());
    else
        QCOMPARE(log.count(Logger::Error, logged), 1);
}

void tst_VAbstractTableModelIo::jsonObject_missingMember_logsAndLeavesCellNull()
{
    TestTableModel model(kIoHeaders);
    CorvaneTest::LogCapture log;
    // A member missing from the object does not fail the import; the row is added and the gap is
    // only warned about.
    QVERIFY(model.insertFromJsonObject(QJsonObject{{"Name", "a"}}));

    // Comparing the whole list proves there is exactly one warning. The inner quotes and the
    // trailing space are part of the logged text.
    QCOMPARE(log.messages(Logger::Warning),
             QStringList{QStringLiteral("\"TestTableModel\" \"Value\" Col name not found in model. ")});
    QCOMPARE(model.data(model.index(0, 0)), QVariant("a"));
    QVERIFY(!model.data(model.index(0, 1)).isValid());

    // The row came from an import: its missing cell does not make it a new row.
    model.revert();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)), QVariant("a"));
}

void tst_VAbstractTableModelIo::jsonObject_membersFoundByName()
{
    TestTableModel model(kIoHeaders);
    CorvaneTest::LogCapture log;
    // "Name" is present with a null value, so it counts as found and gives an empty cell without a
    // warning, unlike a missing member. "Extra" matches no header and is passed over silently. The
    // order of members plays no part.
    QVERIFY(model.insertFromJsonArray(
        {QJsonObject{{"Extra", 1}, {"Value", true}, {"Name", QJsonValue()}}}));
    QVERIFY(log.records().isEmpty());
    QCOMPARE(model.rowValues(0), (QVariantList{QVariant(), true}));
    QCOMPARE(model.toJsonString(), QStringLiteral("[{\"Name\":null,\"Value\":true}]"));
}

void tst_VAbstractTableModelIo::jsonArray_nonObjectElement_givesNullRow()
{
    TestTableModel model(kIoHeaders);
    CorvaneTest::LogCapture log;
    // The number 5 is treated like an object without members: it still takes up row 0, so later
    // elements keep their array position as row number.
    QVERIFY(model.insertFromJsonArray({5, QJsonObject{{"Name", "b"}, {"Value", 1}}}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rowValues(0), (QVariantList{QVariant(), QVariant()}));
    QCOMPARE(model.rowValues(1), (QVariantList{"b", 1.0}));
    // Both warnings come from the element 5, one for each of the two columns. The text given is
    // only part of the full message, which also names the model and the column.
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("Col name not found in model.")), 2);
}

void tst_VAbstractTableModelIo::imports_data()
{
    QTest::addColumn<IoImport>("kind");
    QTest::addColumn<int>("rows");
    // Expected isDirty() straight after the import. Even where it is true, the rows survive the
    // revert at the end of imports().
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<bool>("announced"); // one dataChanged over the new rows

    // The single object is the only form that emits no dataChanged, and the JSON array forms are
    // the only ones that leave the model not dirty.
    QTest::newRow("json object") << IoImport::JsonObject << 1 << true << false;
    QTest::newRow("json array") << IoImport::JsonArray << 2 << false << true;
    QTest::newRow("json string") << IoImport::JsonString << 2 << false << true;
    QTest::newRow("strings") << IoImport::Strings << 1 << true << true;
    QTest::newRow("strings list") << IoImport::StringsList << 2 << true << true;
}

void tst_VAbstractTableModelIo::imports()
{
    QFETCH(IoImport, kind);
    QFETCH(int, rows);
    QFETCH(bool, dirty);
    QFETCH(bool, announced);

    TestTableModel model(kIoHeaders);
    // One stored row comes first, so the import must append at row 1 rather than start at 0.
    // Submitting it keeps this setup from making the model dirty.
    model.appendRow({QStringLiteral("old"), 0});
    model.submit();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(runImport(model, kind));
    QCOMPARE(model.rowCount(), 1 + rows);
    // List forms insert all their rows in one step, so two rows still give a single signal.
    QCOMPARE(inserted.count(), 1);
    // rowsInserted carries parent, first and last. With two imported rows after the old one, first
    // is 1 and last is 2, which equals rows.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), rows);
    QCOMPARE(model.isDirty(), dirty);
    QCOMPARE(changed.count(), announced ? 1 : 0);
    if (announced) {
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(rows, 1));
        // An empty role list tells views that all roles may have changed.
        QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
    }
    for (int r = 0; r < rows; ++r) {
        const QVariantList expected{QStringLiteral("n%1").arg(r), QStringLiteral("v%1").arg(r)};
        QCOMPARE(model.rowValues(1 + r), expected);
        QCOMPARE(model.data(model.index(1 + r, 1), Qt::UserRole + 16), expected.at(1));
        QCOMPARE(model.data(model.index(1 + r, 1)).userType(), int(QMetaType::QString));
    }

    // Imported rows count as submitted and survive a revert.
    QVERIFY(model.setData(model.index(1, 0), QStringLiteral("edited")));
    model.revert();
    QCOMPARE(model.rowCount(), 1 + rows);
    QCOMPARE(model.data(model.index(1, 0)), QVariant("n0"));
}

void tst_VAbstractTableModelIo::imports_refusedInsertion_data()
{
    QTest::addColumn<IoImport>("kind");
    QTest::newRow("json object") << IoImport::JsonObject;
    QTest::newRow("json array") << IoImport::JsonArray;
    QTest::newRow("strings") << IoImport::Strings;
    QTest::newRow("strings list") << IoImport::StringsList;
}

void tst_VAbstractTableModelIo::imports_refusedInsertion()
{
    QFETCH(IoImport, kind);

    TestTableModel model(kIoHeaders);
    // Has to be set before the import, since it makes the model turn down the row insertion that
    // the import asks for.
    model.refuseInsert = true;
    CorvaneTest::LogCapture log;
    QVERIFY(!runImport(model, kind));
    QCOMPARE(model.rowCount(), 0);
    // One refused insertion gives one record, for the two-row forms as well.
    QCOMPARE(log.messages(Logger::Error),
             QStringList{QStringLiteral("\"TestTableModel\" Unable to insert rows. ")});
    QVERIFY(!model.isDirty());
}

void tst_VAbstractTableModelIo::insertFromStrings_mismatchedCounts_data()
{
    QTest::addColumn<bool>("asList"); // insertFromStringsList, else insertFromStrings of the one row
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("message"); // empty: refused without a record

    QTest::newRow("one too many") << false << QList<QStringList>{{"a", "b", "c"}}
                                  << "Mismatched counts: Items Count = 3  columnCount=2";
    QTest::newRow("one too few") << false << QList<QStringList>{{"a"}}
                                 << "Mismatched counts: Items Count = 1  columnCount=2";
    // A row without items is a mismatch, 0 against 2 columns, and is logged. A list without rows,
    // in the last case below, is refused without a record.
    QTest::newRow("none") << false << QList<QStringList>{QStringList()}
                          << "Mismatched counts: Items Count = 0  columnCount=2";
    // Checking stops at the first wrong row: index 2 with one item is reported, while index 3 with
    // three items is not. The two good rows before it are not inserted either.
    QTest::newRow("list, third too short")
        << true << QList<QStringList>{{"a", "b"}, {"c", "d"}, {"e"}, {"f", "g", "h"}}
        << "Mismatched counts at index:2 Items Count = 1  columnCount=2";
    QTest::newRow("list, first too long") << true << QList<QStringList>{{"a", "b", "c"}}
                                          << "Mismatched counts at index:0 Items Count = 3  columnCount=2";
    QTest::newRow("list, no rows") << true << QList<QStringList>() << QString();
}

void tst_VAbstractTableModelIo::insertFromStrings_mismatchedCounts()
{
    QFETCH(bool, asList);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, message);

    TestTableModel model(kIoHeaders);
    // This signal precedes any insertion, so a count of 0 shows the item counts are checked first,
    // rather than rows being added and taken out again.
    QSignalSpy aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    CorvaneTest::LogCapture log;

    // For the single-row form value(0) picks the only row of the test data.
    QVERIFY(!(asList ? model.insertFromStringsList(rows) : model.insertFromStrings(rows.value(0))));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(aboutToInsert.count(), 0);
    QVERIFY(!model.isDirty());
    QCOMPARE(log.messages(Logger::Error),
             message.isEmpty() ? QStringList() : QStringList{"\"TestTableModel\" \"" + message + "\" "});
}

void tst_VAbstractTableModelIo::fromJsonObject_existingRow_setsBothValuesQuietly_data()
{
    QTest::addColumn<bool>("dirtyBefore");
    QTest::newRow("clean model") << false;
    QTest::newRow("dirty model") << true;
}

void tst_VAbstractTableModelIo::fromJsonObject_existingRow_setsBothValuesQuietly()
{
    QFETCH(bool, dirtyBefore);

    TestTableModel model(kIoHeaders);
    model.appendRow({QStringLiteral("a"), 1});
    model.appendRow({QStringLiteral("b"), 2});
    model.submit();
    // The edit is made in row 0 while the import writes row 1, so a dirty state must come through
    // unchanged from elsewhere in the model.
    if (dirtyBefore)
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("edited")));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Overwrites a stored row without emitting dataChanged or altering isDirty(), so code that
    // shows the row learns nothing of the change from the model.
    QVERIFY(model.fromJsonObject(1, QJsonObject{{"Value", "x"}, {"Name", "y"}}));
    QCOMPARE(model.rowValues(1), (QVariantList{"y", "x"}));
    QCOMPARE(model.data(model.index(1, 1), Qt::UserRole + 16), QVariant("x"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.isDirty(), dirtyBefore);
}

void tst_VAbstractTableModelIo::headerTexts_byRole_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("warning");

    // Both header texts occur as members, and the display one wins: the cell becomes "d", not "e".
    QTest::newRow("display text") << QJsonObject{{"Shown", "d"}, {"key", "e"}} << QVariant("d")
                                  << QString();
    QTest::newRow("edit text") << QJsonObject{{"key", "e"}} << QVariant("e") << QString();
    // When neither text is found, the warning names the column by its edit text, "key".
    QTest::newRow("neither, edit text named")
        << QJsonObject{{"other", "o"}} << QVariant()
        << QStringLiteral("\"TestTableModel\" \"key\" Col name not found in model. ");
}

// The export names a column by its edit-role header; the import tries the display-role
// header first.
void tst_VAbstractTableModelIo::headerTexts_byRole()
{
    QFETCH(QJsonObject, object);
    QFETCH(QVariant, value);
    QFETCH(QString, warning);

    TwoRoleHeaderModel model;
    CorvaneTest::LogCapture log;
    QVERIFY(model.insertFromJsonObject(object));
    QCOMPARE(model.data(model.index(0, 0)), value);
    QCOMPARE(log.messages(Logger::Warning), warning.isEmpty() ? QStringList() : QStringList{warning});

    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("out")));
    // Whichever header matched on import, the export writes "key".
    QCOMPARE(model.toJsonObject(0), QJsonObject({{"key", "out"}}));
}

void tst_VAbstractTableModelIo::displayOnlyHeaders_exportAndImport()
{
    DisplayHeaderModel model;
    // The edit role gives no header here, so the names in the text below can only come from the
    // display role.
    model.appendRow({QStringLiteral("a"), QStringLiteral("b")});
    const QString text = model.toJsonString();
    QCOMPARE(text, QStringLiteral("[{\"Name\":\"a\",\"Value\":\"b\"}]"));

    DisplayHeaderModel target;
    QVERIFY(target.insertFromJsonString(text));
    QCOMPARE(target.rowValues(0), (QVariantList{"a", "b"}));
}

void tst_VAbstractTableModelIo::toStrings_convertsValuesToText()
{
    TestTableModel model(kIoHeaders);
    // One value for two columns: the second cell stays empty and turns into an empty string, so
    // the list keeps one entry per column.
    model.appendRow({5});
    model.appendRow({QStringLiteral("x"), 2.5});
    QCOMPARE(model.toStrings(0), QStringList({"5", ""}));
    QCOMPARE(model.toStringsList(), (QList<QStringList>{{"5", ""}, {"x", "2.5"}}));
}

void tst_VAbstractTableModelIo::toJsonArray_withoutColumns_isEmpty()
{
    // The base class is used directly, as it has rows here but no columns. The three rows must not
    // come out as three empty objects.
    VAbstractTableModel model;
    QVERIFY(model.insertRows(0, 3));
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(model.toJsonArray().isEmpty());
    QCOMPARE(model.toJsonString(), QStringLiteral("[]"));
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
CORVANE_TEST_MAIN(tst_VAbstractTableModelIo)
#include "tst_vabstracttablemodelio.moc"
