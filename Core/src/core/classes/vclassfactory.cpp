#include "vclassfactory.h"

#include "logger.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct ClassEntry
{
    const QMetaObject *metaObject = nullptr;
    QObject *(*toObject)(void *) = nullptr;
};

// Classes may be registered from plug-in set-up code on any thread.
QMutex &registryMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<int, ClassEntry> &registry()
{
    static QHash<int, ClassEntry> classes;
    return classes;
}

ClassEntry entryFor(int id)
{
    QMutexLocker locker(&registryMutex());
    return registry().value(id);
}

} // namespace

int VClassFactory::registerClass(const QByteArray &className, const QMetaObject *metaObject,
                                 int size, QMetaType::Constructor constructor,
                                 QMetaType::Destructor destructor, ToObject toObject)
{
    const QByteArray name = QMetaObject::normalizedType(className.constData());
    QMutexLocker locker(&registryMutex());
    const int existing = QMetaType::type(name);
    if (existing != QMetaType::UnknownType) {
        const ClassEntry entry = registry().value(existing);
        if (entry.metaObject == metaObject)
            return existing;
        // Qt would keep the other type's functions (or abort on a different size).
        LOG_ERROR() << "Class name already taken by another type:" << QString::fromLatin1(name)
                    << existing;
        return QMetaType::UnknownType;
    }
    const int id = QMetaType::registerNormalizedType(
        name, destructor, constructor, size,
        QMetaType::NeedsConstruction | QMetaType::NeedsDestruction, metaObject);
    if (id == QMetaType::UnknownType) {
        LOG_ERROR() << "Class could not be registered:" << QString::fromLatin1(name);
        return id;
    }
    registry().insert(id, ClassEntry{metaObject, toObject});
    return id;
}

int VClassFactory::classId(const QString &className)
{
    return QMetaType::type(className.toLatin1());
}

bool VClassFactory::isClass(int id)
{
    return entryFor(id).metaObject != nullptr;
}

QObject *VClassFactory::create(int id)
{
    const ClassEntry entry = entryFor(id);
    if (!entry.metaObject) {
        LOG_ERROR() << "Not a registered class:" << id << QMetaType::typeName(id);
        return nullptr;
    }
    return entry.toObject(QMetaType::create(id));
}

QObject *VClassFactory::create(const QString &className)
{
    return create(classId(className));
}

void VClassFactory::destroy(int id, QObject *object)
{
    if (!object)
        return;
    const ClassEntry entry = entryFor(id);
    // The meta-type's destructor needs the class's own pointer: only hand it an object that is
    // one, found through the meta-object rather than a blind cast.
    if (entry.metaObject && entry.metaObject == object->metaObject()) {
        QMetaType::destroy(id, dynamic_cast<void *>(object));
        return;
    }
    LOG_ERROR() << "Object" << object->metaObject()->className() << "is not of class id" << id;
    delete object;
}

void VClassFactory::refuseCreated(int id, QObject *object, const char *wanted)
{
    LOG_ERROR() << "Class" << QMetaType::typeName(id) << "is not a" << wanted;
    destroy(id, object);
}
