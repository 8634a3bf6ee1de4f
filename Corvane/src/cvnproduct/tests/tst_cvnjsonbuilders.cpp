/*
 * Checks the value helpers and the two chained builders of CvnJson by comparing QVariant trees
 * and, in several tests, the JSON bytes they turn into. The table-driven tests compare type ids as
 * well as contents, because two variants of different type can still compare equal. The builder
 * tests put builders inside builders and then look at their lifetime: taking a result finishes a
 * builder, and making a further one cleans up finished ones, so the order of result, delete and
 * new is what those tests are about.
 */
#ifndef Q_MOC_RUN
#include "cvnjson.h"
#include "cvnjsonarraybuilder.h"
#include "cvnjsonobjectbuilder.h"
#include "testmain.h"
#endif

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once for each row
// that the table holds.
class tst_CvnJsonBuilders : public QObject
{
    Q_OBJECT

private slots:
    void addValue_data();
    void addValue();
    void setValue_data();
    void setValue();
    void copyValue_data();
    void copyValue();

    void objectBuilder_buildsNestedMap();
    void arrayBuilder_buildsNestedList();
    void builders_startFromGivenValue();
    void resultTakenTwice_builderDeletedOnce();
    void finishedBuilderDeletedByCaller_notDeletedAgain();
};

namespace {

// Lets a nested map be written as a brace list inside a table row. insert() overwrites, so the
// last of two equal keys wins, and the result is sorted by key whatever order the list has.
QVariantMap mapBuilder(std::initializer_list<std::pair<QString, QVariant>> members)
{
    QVariantMap result;
    for (const auto &member : members)
        result.insert(member.first, member.second);
    return result;
}

} // namespace

void tst_CvnJsonBuilders::addValue_data()
{
    QTest::addColumn<QVariant>("target");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    // A target that is no list is dropped, not kept as the first element: "x" plus 1 must give
    // [1], not ["x", 1].
    QTest::newRow("invalid target becomes a list") << QVariant() << QVariant(1)
                                                   << QVariant(QVariantList{1});
    QTest::newRow("text target replaced") << QVariant(QStringLiteral("x")) << QVariant(1)
                                          << QVariant(QVariantList{1});
    QTest::newRow("map target replaced") << QVariant(mapBuilder({{"a", 1}})) << QVariant(2)
                                         << QVariant(QVariantList{2});
    QTest::newRow("appended to a list") << QVariant(QVariantList{1}) << QVariant(QStringLiteral("b"))
                                        << QVariant(QVariantList{1, QStringLiteral("b")});
    // A QStringList cannot hold a number, so the target has to turn into a QVariantList that keeps
    // "a" before 2 is appended.
    QTest::newRow("appended to a string list")
        << QVariant(QStringList{QStringLiteral("a")}) << QVariant(2)
        << QVariant(QVariantList{QStringLiteral("a"), 2});
    // The value goes in as it is: a hash stays a hash.
    const QVariant hash(QVariantHash{{QStringLiteral("h"), 1}});
    QTest::newRow("value unchanged") << QVariant(QVariantList()) << hash
                                     << QVariant(QVariantList{hash});
}

void tst_CvnJsonBuilders::addValue()
{
    QFETCH(QVariant, target);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    // The target is changed in place. QFETCH made a local copy, so the table row itself stays as
    // it was.
    CvnJson::addValue(target, value);
    // Checked apart from the contents, because comparing variants may convert one side, and a
    // string list could then pass for a list.
    QCOMPARE(target.userType(), int(QMetaType::QVariantList));
    QCOMPARE(target, expected);
    // The element must keep its own type id, so a hash turned into a map on the way in fails here.
    // The comparison above has already shown that the list is not empty, which constLast()
    // requires.
    QCOMPARE(target.toList().constLast().userType(), value.userType());
}

void tst_CvnJsonBuilders::setValue_data()
{
    QTest::addColumn<QVariant>("target");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("invalid target becomes a map")
        << QVariant() << "a" << QVariant(1) << QVariant(mapBuilder({{"a", 1}}));
    QTest::newRow("number target replaced")
        << QVariant(7) << "a" << QVariant(1) << QVariant(mapBuilder({{"a", 1}}));
    QTest::newRow("list target replaced")
        << QVariant(QVariantList{1}) << "a" << QVariant(1) << QVariant(mapBuilder({{"a", 1}}));
    QTest::newRow("added to a map") << QVariant(mapBuilder({{"a", 1}})) << "b" << QVariant(2)
                                    << QVariant(mapBuilder({{"a", 1}, {"b", 2}}));
    // A key holds one value: setting "a" to 2 over {"a": 1} leaves a single member.
    QTest::newRow("earlier value replaced") << QVariant(mapBuilder({{"a", 1}})) << "a" << QVariant(2)
                                            << QVariant(mapBuilder({{"a", 2}}));
    // Unlike addValue, setValue converts what it stores, so the hash {x: 1} has to arrive under
    // "h" as a map.
    QTest::newRow("value copied: hash becomes a map")
        << QVariant() << "h" << QVariant(QVariantHash{{QStringLiteral("x"), 1}})
        << QVariant(mapBuilder({{"h", mapBuilder({{"x", 1}})}}));
}

void tst_CvnJsonBuilders::setValue()
{
    QFETCH(QVariant, target);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    CvnJson::setValue(target, key, value);
    QCOMPARE(target.userType(), int(QMetaType::QVariantMap));
    QCOMPARE(target, expected);
    // Catches a hash stored unconverted even where the two maps compare equal.
    QCOMPARE(target.toMap().value(key).userType(), expected.toMap().value(key).userType());
}

void tst_CvnJsonBuilders::copyValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    const QVariant hash(QVariantHash{{QStringLiteral("x"), 1}});
    QTest::newRow("empty map stays a map") << QVariant(QVariantMap()) << QVariant(QVariantMap());
    QTest::newRow("empty list stays a list") << QVariant(QVariantList()) << QVariant(QVariantList());
    QTest::newRow("hash becomes a map") << hash << QVariant(mapBuilder({{"x", 1}}));
    // The conversion goes down through map values: a hash under "a" becomes a map as well.
    QTest::newRow("hash in a map becomes a map") << QVariant(mapBuilder({{"a", hash}}))
                                                 << QVariant(mapBuilder({{"a", mapBuilder({{"x", 1}})}}));
    QTest::newRow("string list becomes a list")
        << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})
        << QVariant(QVariantList{QStringLiteral("a"), QStringLiteral("b")});
    // It does not go down into list elements: the hash in this list comes back as a hash.
    QTest::newRow("list elements unchanged") << QVariant(QVariantList{hash, 1})
                                             << QVariant(QVariantList{hash, 1});
    QTest::newRow("other value copied") << QVariant(2.5) << QVariant(2.5);
}

void tst_CvnJsonBuilders::copyValue()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    const QVariant copy = CvnJson::copyValue(value);
    QCOMPARE(copy.userType(), expected.userType());
    QCOMPARE(copy, expected);
    // Written alike: the copy's JSON is the expected value's.
    QCOMPARE(CvnJson::toBytes(copy), CvnJson::toBytes(expected));
}

void tst_CvnJsonBuilders::objectBuilder_buildsNestedMap()
{
    CvnJsonObjectBuilder *builder = CvnJson::newObjectBuilder();
    CvnJsonObjectBuilder *inner = CvnJson::newObjectBuilder()->set(QStringLiteral("x"), 1);
    CvnJsonArrayBuilder *list = CvnJson::newArrayBuilder()->add(true)->add(QVariant());

    // Returning the builder itself is what makes chained calls possible, so the pointer is
    // compared, not just the contents.
    QCOMPARE(builder->set(QStringLiteral("b"), QStringLiteral("text")), builder);
    QCOMPARE(builder->set(QStringLiteral("o"), inner), builder);
    QCOMPARE(builder->set(QStringLiteral("l"), list), builder);
    // Setting "b" again replaces "text" by 2 instead of adding a second member.
    builder->set(QStringLiteral("b"), 2);

    const QVariantMap result = builder->result();
    QCOMPARE(result, mapBuilder({{"b", 2}, {"o", mapBuilder({{"x", 1}})}, {"l", QVariantList{true, QVariant()}}}));
    // A QVariantMap is ordered by key, so the bytes run b, l, o although "o" was set before "l".
    // The invalid QVariant is written as null.
    QCOMPARE(CvnJson::toBytes(result), QByteArray("{\"b\":2,\"l\":[true,null],\"o\":{\"x\":1}}"));
}

void tst_CvnJsonBuilders::arrayBuilder_buildsNestedList()
{
    CvnJsonArrayBuilder *builder = CvnJson::newArrayBuilder();
    CvnJsonObjectBuilder *object = CvnJson::newObjectBuilder()->set(QStringLiteral("k"), 1);
    CvnJsonArrayBuilder *inner = CvnJson::newArrayBuilder()->add(2);

    QCOMPARE(builder->add(1), builder);
    QCOMPARE(builder->add(object), builder);
    // Nested builders end up as plain values: the object builder as {"k": 1}, the array builder as
    // [2], in the order they were added.
    QCOMPARE(builder->add(inner), builder);

    const QVariantList result = builder->result();
    // The extra parentheses keep the commas in the braces from being read as further macro
    // arguments.
    QCOMPARE(result, (QVariantList{1, mapBuilder({{"k", 1}}), QVariantList{2}}));
    QCOMPARE(CvnJson::toBytes(result), QByteArray("[1,{\"k\":1},[2]]"));
}

void tst_CvnJsonBuilders::builders_startFromGivenValue()
{
    const QVariantMap start = mapBuilder({{"a", 1}});
    // The start value is added to, not replaced: {"a": 1} with "b" set to 2 has both members.
    QCOMPARE(CvnJson::newObjectBuilder(start)->set(QStringLiteral("b"), 2)->result(),
             mapBuilder({{"a", 1}, {"b", 2}}));
    QCOMPARE(CvnJson::newArrayBuilder(QVariantList{1})->add(2)->result(), (QVariantList{1, 2}));
}

// A builder whose result is taken twice must still be deleted only once.
void tst_CvnJsonBuilders::resultTakenTwice_builderDeletedOnce()
{
    CvnJsonObjectBuilder *object = CvnJson::newObjectBuilder()->set(QStringLiteral("a"), 1);
    // Calls result() twice on one builder. Equal answers show that the first call neither empties
    // nor deletes it.
    QCOMPARE(object->result(), object->result());
    CvnJsonArrayBuilder *list = CvnJson::newArrayBuilder()->add(1);
    QCOMPARE(list->result(), list->result());

    // Making the next builders deletes the finished ones.
    QCOMPARE(CvnJson::newObjectBuilder()->result(), QVariantMap());
    // A builder that was given nothing yields an empty list, as the object builder above yields an
    // empty map.
    QCOMPARE(CvnJson::newArrayBuilder()->result(), QVariantList());
}

// A caller who deletes a builder after taking its result leaves nothing for the module to delete.
void tst_CvnJsonBuilders::finishedBuilderDeletedByCaller_notDeletedAgain()
{
    CvnJsonObjectBuilder *object = CvnJson::newObjectBuilder();
    // The value is dropped; the call is made only to finish the builder before the caller deletes
    // it.
    object->result();
    delete object;
    CvnJsonArrayBuilder *list = CvnJson::newArrayBuilder();
    list->result();
    delete list;

    // Clean-up of finished builders happens when new ones are made, so a pointer still remembered
    // from above would be deleted a second time here, which is undefined behaviour and would most
    // likely crash.
    QCOMPARE(CvnJson::newObjectBuilder()->result(), QVariantMap());
    QCOMPARE(CvnJson::newArrayBuilder()->result(), QVariantList());
}

CORVANE_TEST_MAIN(tst_CvnJsonBuilders)
#include "tst_cvnjsonbuilders.moc"
