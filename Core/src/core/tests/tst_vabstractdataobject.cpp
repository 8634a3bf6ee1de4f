/*
 * Tests how a VAbstractDataObject keeps a numbered list of values and converts it to and from
 * string lists, maps and JSON. Small subclasses append their defaults in initData, which each
 * constructor calls, and the tests then load, change, copy or compare such records. Results go
 * through compareValues, which checks value types as well as values. Where logging matters, a
 * LogCapture is set up after the record and before the conversion. The tests share no state except
 * the constant kDefaults.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "testmain.h"
#include "vabstractdataobject.h"

#include <QJsonObject>
#endif

namespace {

// Three fields, base names Field0..Field2.
class ThreeFields : public VAbstractDataObject
{
public:
    explicit ThreeFields(QObject *parent = nullptr)
        : VAbstractDataObject(parent)
    {
        // The expected warnings below begin with this name in angle brackets, so renaming it
        // breaks those tests.
        setObjectName(QStringLiteral("ThreeFields"));
        // A virtual call in a constructor does not reach overrides in a derived class, so a
        // NamedFields also gets its values from this initData.
        initData();
    }
    // The values are appended, not assigned, so a second call would add three more fields. They
    // must match kDefaults in value and type: int, QString, double.
    void initData() override { m_values << 1 << QStringLiteral("b") << 2.5; }
};

// One field shorter than ThreeFields, to serve as the source when copying between records of
// unequal length.
class TwoFields : public VAbstractDataObject
{
public:
    TwoFields()
    {
        initData();
    }
    void initData() override { m_values << 7 << QStringLiteral("x"); }
};

// Names its fields; every conversion follows.
class NamedFields : public ThreeFields
{
public:
    QString fieldName(int i) const override
    {
        static const QStringList names = {QStringLiteral("id"), QStringLiteral("name"),
                                          QStringLiteral("level")};
        // value() gives an empty string for a number outside 0..2, where at() would assert.
        return names.value(i);
    }
};

// Built through the copying constructor of the base.
class CopiedThreeFields : public VAbstractDataObject
{
public:
    explicit CopiedThreeFields(const VAbstractDataObject *other)
        : VAbstractDataObject(other, nullptr)
    {
        initData();
    }
    // Each default differs from its counterpart in ThreeFields, so a value carried over from the
    // source would show.
    void initData() override { m_values << 0 << QString() << 0.0; }
};

// Reads through data(i), so the tests see what a caller sees and not m_values itself.
QVariantList values(const VAbstractDataObject &record)
{
    QVariantList list;
    for (int i = 0; i < record.fieldCount(); ++i)
        list << record.data(i);
    return list;
}

// Compares values and their types: QVariant equality alone takes "1" for 1.
void compareValues(const VAbstractDataObject &record, const QVariantList &expected)
{
    // If the lists differ, QCOMPARE returns from this helper before the loop, so expected.at(i)
    // stays in range. It returns from the helper only: the calling test runs on, although it is
    // already marked as failed.
    const QVariantList actual = values(record);
    QCOMPARE(actual, expected);
    for (int i = 0; i < actual.size(); ++i)
        QCOMPARE(actual.at(i).userType(), expected.at(i).userType());
}

// What a ThreeFields holds after construction. Rows that expect nothing to be loaded compare
// against it.
const QVariantList kDefaults = {1, QStringLiteral("b"), 2.5};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table for the slot of
// the same name, which then runs once per row.
class tst_VAbstractDataObject : public QObject
{
    Q_OBJECT

private slots:
    void baseFieldNames_nameEveryConversion();
    void overriddenFieldNames_nameEveryConversion();
    void fieldNumberBeyondCount_isIgnored();
    void fromStringList_data();
    void fromStringList();
    void fromFieldsMap_data();
    void fromFieldsMap();
    void fromJsonObject_data();
    void fromJsonObject();
    void toStringList_convertsEveryValue();
    void compare_data();
    void compare();
    void copy_fromFewerFields_leavesInvalidValues();
    void copyingConstructor_takesNothingOver();
};

void tst_VAbstractDataObject::baseFieldNames_nameEveryConversion()
{
    ThreeFields record;
    QCOMPARE(record.fieldCount(), 3);
    QCOMPARE(record.fieldNames(), QStringList({"Field0", "Field1", "Field2"}));
    QCOMPARE(record.toJsonObject(), QJsonObject({{"Field0", 1}, {"Field1", "b"}, {"Field2", 2.5}}));
    const QMap<QString, QVariant> map = record.toFieldsMap();
    // QMap returns its keys sorted. For Field0..Field2 that happens to be the field order too.
    QCOMPARE(map.keys(), QStringList({"Field0", "Field1", "Field2"}));
    QCOMPARE(map.value("Field2"), QVariant(2.5));
}

void tst_VAbstractDataObject::overriddenFieldNames_nameEveryConversion()
{
    NamedFields record;
    QCOMPARE(record.fieldNames(), QStringList({"id", "name", "level"}));
    QCOMPARE(record.toJsonObject(), QJsonObject({{"id", 1}, {"name", "b"}, {"level", 2.5}}));
    // Sorted keys differ from the field order here: "level" comes before "name", although it is
    // field 2.
    QCOMPARE(record.toFieldsMap().keys(), QStringList({"id", "level", "name"}));

    // Once fieldName is overridden, "Field0" names no field, so the 9 is dropped and id stays 1.
    record.fromJsonObject(QJsonObject({{"name", "radio"}, {"Field0", 9}}));
    // The text "7.75" replaces the double 2.5 as it is: loading does not convert to the type the
    // field had before.
    record.fromFieldsMap({{"level", QStringLiteral("7.75")}});
    compareValues(record, {1, QStringLiteral("radio"), QStringLiteral("7.75")});
}

void tst_VAbstractDataObject::fieldNumberBeyondCount_isIgnored()
{
    ThreeFields record;
    // Valid numbers are 0..2, so 3 is the first one outside. Reading it gives an invalid QVariant,
    // and writing it must not grow the record.
    QVERIFY(!record.data(3).isValid());
    record.setData(3, 42);
    compareValues(record, kDefaults);
    QCOMPARE(record.fieldCount(), 3);

    record.setData(1, QStringLiteral("z"));
    compareValues(record, {1, QStringLiteral("z"), 2.5});
}

void tst_VAbstractDataObject::fromStringList_data()
{
    QTest::addColumn<QStringList>("strings");
    QTest::addColumn<QVariantList>("expected");
    // An empty text means that nothing at all may be logged.
    QTest::addColumn<QString>("warning");

    QTest::newRow("exact") << QStringList{"x", "y", "z"}
                           << QVariantList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}
                           << QString();
    // Strings are assigned by position: fields 0 and 1 are replaced, and field 2 keeps its default
    // 2.5.
    QTest::newRow("too few") << QStringList{"x", "y"}
                             << QVariantList{QStringLiteral("x"), QStringLiteral("y"), 2.5}
                             << "<ThreeFields>: Field Count (3) != Strings Count (2)";
    // The first three strings are used and "z" is dropped. The mismatch is a warning, not a
    // refusal.
    QTest::newRow("too many") << QStringList{"w", "x", "y", "z"}
                              << QVariantList{QStringLiteral("w"), QStringLiteral("x"), QStringLiteral("y")}
                              << "<ThreeFields>: Field Count (3) != Strings Count (4)";
    QTest::newRow("empty") << QStringList() << kDefaults
                           << "<ThreeFields>: Field Count (3) != Strings Count (0)";
}

void tst_VAbstractDataObject::fromStringList()
{
    QFETCH(QStringList, strings);
    QFETCH(QVariantList, expected);
    QFETCH(QString, warning);

    ThreeFields record;
    // Capturing starts once the record is built, so the checks below concern the conversion alone.
    CorvaneTest::LogCapture log;
    record.fromStringList(strings);
    compareValues(record, expected);

    if (warning.isEmpty()) {
        QVERIFY(log.records().isEmpty());
    } else {
        QCOMPARE(log.messages(Logger::Warning), QStringList{warning});
        // The whole list follows at debug level.
        QCOMPARE(log.count(Logger::Debug), 1);
        // Each string appears in quotes in the debug output, including those that found no field.
        // With an empty list the loop checks nothing, but one debug message is still expected.
        for (const QString &s : strings)
            QVERIFY(log.contains(Logger::Debug, '"' + s + '"'));
    }
}

void tst_VAbstractDataObject::fromFieldsMap_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QVariantList>("expected");
    QTest::addColumn<QString>("warning");

    QTest::newRow("one of three") << QVariantMap{{"Field1", "q"}}
                                  << QVariantList{1, QStringLiteral("q"), 2.5}
                                  << "<ThreeFields>: Field Count (3) != Map Count (1)";
    // Field2 held a double and now holds a bool, so the type comes from the map and not from the
    // default.
    QTest::newRow("all three") << QVariantMap{{"Field0", 4}, {"Field1", "q"}, {"Field2", true}}
                               << QVariantList{4, QStringLiteral("q"), true} << QString();
    // The warning depends on the counts alone: three entries for three fields log nothing, even
    // though "other" matches no field and Field1 keeps "b".
    QTest::newRow("unknown key ignored") << QVariantMap{{"Field0", 5}, {"Field2", 6}, {"other", 9}}
                                         << QVariantList{5, QStringLiteral("b"), 6} << QString();
    QTest::newRow("empty") << QVariantMap() << kDefaults
                           << "<ThreeFields>: Field Count (3) != Map Count (0)";
}

void tst_VAbstractDataObject::fromFieldsMap()
{
    QFETCH(QVariantMap, map);
    QFETCH(QVariantList, expected);
    QFETCH(QString, warning);

    ThreeFields record;
    CorvaneTest::LogCapture log;
    record.fromFieldsMap(map);
    compareValues(record, expected);
    QCOMPARE(log.messages(Logger::Warning), warning.isEmpty() ? QStringList() : QStringList{warning});
}

void tst_VAbstractDataObject::fromJsonObject_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QVariantList>("expected");

    QTest::newRow("empty") << QJsonObject() << kDefaults;
    // A JSON number comes back as a double; members naming no field are ignored.
    QTest::newRow("partial") << QJsonObject{{"Field0", 4}, {"extra", "n"}}
                             << QVariantList{4.0, QStringLiteral("b"), 2.5};
    // A null member is present, so it overwrites "b" with an invalid value, while an absent member
    // leaves the default.
    QTest::newRow("null member") << QJsonObject{{"Field1", QJsonValue()}}
                                 << QVariantList{1, QVariant(), 2.5};
}

void tst_VAbstractDataObject::fromJsonObject()
{
    QFETCH(QJsonObject, object);
    QFETCH(QVariantList, expected);

    ThreeFields record;
    CorvaneTest::LogCapture log;
    record.fromJsonObject(object);
    compareValues(record, expected);
    // Unlike the string list and the map, a JSON object with too few members loads without a
    // warning.
    QVERIFY(log.records().isEmpty());
}

void tst_VAbstractDataObject::toStringList_convertsEveryValue()
{
    ThreeFields record;
    // An invalid value must still yield an empty string, or the later strings would move to the
    // wrong field number.
    record.setData(1, QVariant());
    QCOMPARE(record.toStringList(), QStringList({"1", "", "2.5"}));
}

void tst_VAbstractDataObject::compare_data()
{
    // Selects which of the two records is changed, so that a difference is found from either side.
    QTest::addColumn<bool>("changeOther");
    QTest::addColumn<int>("field");

    QTest::newRow("this, first field") << false << 0;
    QTest::newRow("this, last field") << false << 2;
    QTest::newRow("other, middle field") << true << 1;
}

void tst_VAbstractDataObject::compare()
{
    QFETCH(bool, changeOther);
    QFETCH(int, field);

    ThreeFields a;
    ThreeFields b;
    QVERIFY(a.compare(b));
    QVERIFY(a == b);
    QVERIFY(!(a != b));

    (changeOther ? b : a).setData(field, QStringLiteral("changed"));
    // Checked in both directions, since compare runs on one record and takes the other as its
    // argument.
    QVERIFY(!a.compare(b));
    QVERIFY(!b.compare(a));
    QVERIFY(!(a == b));
    QVERIFY(a != b);
}

void tst_VAbstractDataObject::copy_fromFewerFields_leavesInvalidValues()
{
    ThreeFields record;
    TwoFields shorter;
    // The record keeps its three fields. The two source values go into fields 0 and 1, and field 2
    // becomes invalid instead of keeping 2.5.
    record.copy(shorter);
    compareValues(record, {7, QStringLiteral("x"), QVariant()});
    // This record's extra field is compared with the invalid value the other lacks.
    QVERIFY(record == shorter);
    // Field 2 now holds 1 against the value that shorter lacks, so a difference in the extra field
    // alone makes the records unequal.
    record.setData(2, 1);
    QVERIFY(record != shorter);

    ThreeFields other;
    other.setData(2, 9.5);
    // Uses the assignment operator, where the first half of the test called copy directly.
    record = other;
    compareValues(record, {1, QStringLiteral("b"), 9.5});
    QVERIFY(record == other);
}

void tst_VAbstractDataObject::copyingConstructor_takesNothingOver()
{
    ThreeFields source;
    // The source holds 1, "b" and 2.5, yet the new record must show its own 0, empty string and
    // 0.0.
    CopiedThreeFields copied(&source);
    compareValues(copied, {0, QString(), 0.0});

    // The cast selects the assignment of the base class, because the two records are unrelated
    // subclasses. Unlike construction, assignment does bring the values over.
    static_cast<VAbstractDataObject &>(copied) = source;
    compareValues(copied, kDefaults);
}

CORVANE_TEST_MAIN(tst_VAbstractDataObject)
#include "tst_vabstractdataobject.moc"
