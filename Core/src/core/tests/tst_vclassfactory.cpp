/*
 * Checks how VClassFactory registers QObject classes under a name in Qt's meta-type system, then
 * creates and destroys objects by that name or id. Registrations belong to the whole process and
 * outlast a single test. Each test therefore registers the classes it needs itself, relying on a
 * repeated registration giving the same id, and does not depend on the order of the tests. Error
 * cases are observed through a log capture created after that setup.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "testmain.h"
#include "vclassfactory.h"

#include <QPointer>
#include <QSignalSpy>
#endif

namespace {

// The object name and the value are set during construction, so finding them on a created object
// proves that the default constructor ran.
class Gadget : public QObject
{
    Q_OBJECT

public:
    Gadget() { setObjectName(QStringLiteral("made by default")); }
    int value = 7;
};

class SpecialGadget : public Gadget
{
    Q_OBJECT
};

// Shares only QObject with Gadget, so a cast between the two gives null.
class Other : public QObject
{
    Q_OBJECT
};

} // namespace

class tst_VClassFactory : public QObject
{
    Q_OBJECT

private slots:
    void registerClass_nameFoundByMetaType();
    void registerClass_againGivesSameId();
    void registerClass_takenName_refused_data();
    void registerClass_takenName_refused();
    void create_byNameAndId_defaultConstructed();
    void create_metaTypeSystemWorksOnTheClass();
    void create_unknown_null_data();
    void create_unknown_null();
    void createTyped_derivedAcceptedOtherRefused();
    void destroy_runsTheDestructor();
    void destroy_wrongId_stillDeletesAndLogs();
};

void tst_VClassFactory::registerClass_nameFoundByMetaType()
{
    const int id = VClassFactory::registerClass<Gadget>();
    // Ids below QMetaType::User are reserved for Qt's built-in types.
    QVERIFY(id >= QMetaType::User);
    QCOMPARE(VClassFactory::classId(QStringLiteral("Gadget")), id);
    QCOMPARE(QMetaType::type("Gadget"), id);
    QCOMPARE(QMetaType::metaObjectForType(id), &Gadget::staticMetaObject);
    QVERIFY(VClassFactory::isClass(id));
    QVERIFY(!VClassFactory::isClass(QMetaType::QString));

    // A second name for the same class gets its own id instead of sharing the first one.
    const int aliasId = VClassFactory::registerClass<Gadget>("GadgetAlias");
    QVERIFY(aliasId != 0 && aliasId != id);
    QCOMPARE(QMetaType::type("GadgetAlias"), aliasId);
}

void tst_VClassFactory::registerClass_againGivesSameId()
{
    const int id = VClassFactory::registerClass<Gadget>();
    // Created after the first call, so the log covers only the repeated registration, which must
    // not count as a name conflict.
    CorvaneTest::LogCapture log;
    QCOMPARE(VClassFactory::registerClass<Gadget>(), id);
    QCOMPARE(log.count(Logger::Error), 0);
}

void tst_VClassFactory::registerClass_takenName_refused_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("qt type") << QByteArray("QString");
    QTest::newRow("other class") << QByteArray("Gadget");
}

void tst_VClassFactory::registerClass_takenName_refused()
{
    QFETCH(QByteArray, name);
    // Makes sure the name "Gadget" is taken, whichever tests ran earlier.
    VClassFactory::registerClass<Gadget>();
    const int before = QMetaType::type(name);
    CorvaneTest::LogCapture log;
    // 0 is the result for a refused registration, so callers can test the id before using it.
    QCOMPARE(VClassFactory::registerClass<Other>(name), 0);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("Class name already taken by another type:")));
    // The earlier owner of the name keeps it, and still makes its own objects.
    QCOMPARE(QMetaType::type(name), before);
    // Holds for both rows: "QString" creates no object at all, and "Gadget" creates one that is
    // not an Other.
    QVERIFY(!qobject_cast<Other *>(VClassFactory::create(QString::fromLatin1(name))));
}

void tst_VClassFactory::create_byNameAndId_defaultConstructed()
{
    const int id = VClassFactory::registerClass<Gadget>();
    // Created objects have no parent, so the caller owns them; the scoped pointers delete them
    // even when a check returns early.
    QScopedPointer<QObject> byName(VClassFactory::create(QStringLiteral("Gadget")));
    QScopedPointer<QObject> byId(VClassFactory::create(id));
    for (QObject *object : {byName.data(), byId.data()}) {
        auto *gadget = qobject_cast<Gadget *>(object);
        QVERIFY(gadget);
        QCOMPARE(gadget->objectName(), QStringLiteral("made by default"));
        QCOMPARE(gadget->value, 7);
        QVERIFY(!gadget->parent());
    }
    QVERIFY(byName.data() != byId.data());
}

void tst_VClassFactory::create_metaTypeSystemWorksOnTheClass()
{
    const int id = VClassFactory::registerClass<Gadget>();
    void *raw = QMetaType::create(id);
    QVERIFY(raw);
    // The cast from void* is valid because the id stands for exactly this class.
    auto *gadget = static_cast<Gadget *>(raw);
    QCOMPARE(gadget->value, 7);
    QSignalSpy destroyed(gadget, &QObject::destroyed);
    QMetaType::destroy(id, raw);
    QCOMPARE(destroyed.count(), 1);

    // A QObject cannot be copied: the copy request gives nothing.
    Gadget source;
    // Raw memory for a copy that must not be made. As construct() returns null, no object lives
    // there, and the memory is released without a destructor call.
    void *where = ::operator new(sizeof(Gadget));
    QVERIFY(!QMetaType::construct(id, where, &source));
    ::operator delete(where);
}

void tst_VClassFactory::create_unknown_null_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("never registered") << QStringLiteral("NoSuchClass");
    // Known to the meta-type system, but not a class of the factory, so the name alone is not
    // enough.
    QTest::newRow("qt value type") << QStringLiteral("QString");
    QTest::newRow("empty") << QString();
}

void tst_VClassFactory::create_unknown_null()
{
    QFETCH(QString, name);
    QVERIFY(!VClassFactory::create(name));
}

void tst_VClassFactory::createTyped_derivedAcceptedOtherRefused()
{
    const int special = VClassFactory::registerClass<SpecialGadget>();
    const int other = VClassFactory::registerClass<Other>();
    // The typed form accepts a subclass: the id stands for SpecialGadget, the result is held as a
    // Gadget.
    QScopedPointer<Gadget> gadget(VClassFactory::create<Gadget>(special));
    QVERIFY(qobject_cast<SpecialGadget *>(gadget.data()));

    CorvaneTest::LogCapture log;
    QVERIFY(!VClassFactory::create<Gadget>(other));
    QCOMPARE(log.count(Logger::Error), 1);
}

void tst_VClassFactory::destroy_runsTheDestructor()
{
    const int id = VClassFactory::registerClass<Gadget>();
    // QPointer turns null when its object is deleted. No event loop runs before the check, so
    // destroy() has to delete at once.
    QPointer<QObject> object = VClassFactory::create(id);
    QVERIFY(object);
    CorvaneTest::LogCapture log;
    VClassFactory::destroy(id, object);
    QVERIFY(object.isNull());
    QCOMPARE(log.count(Logger::Error), 0);
    // A null object must be accepted; the test only needs the call to return.
    VClassFactory::destroy(id, nullptr);
}

void tst_VClassFactory::destroy_wrongId_stillDeletesAndLogs()
{
    const int gadgetId = VClassFactory::registerClass<Gadget>();
    const int otherId = VClassFactory::registerClass<Other>();
    QPointer<QObject> object = VClassFactory::create(otherId);
    CorvaneTest::LogCapture log;
    // The object is an Other but the id says Gadget. The mismatch is logged, yet the object must
    // still go, or it would be left without an owner.
    VClassFactory::destroy(gadgetId, object);
    QVERIFY(object.isNull());
    QVERIFY(log.contains(Logger::Error, QStringLiteral("is not of class id")));
}

CORVANE_TEST_MAIN(tst_VClassFactory)
#include "tst_vclassfactory.moc"
