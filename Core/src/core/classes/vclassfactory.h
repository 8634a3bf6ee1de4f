#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#endif

#include <new>
#include <type_traits>

// Creates QObject classes by their registered name. Qt's meta-types need copyable values, so a
// QObject class cannot be declared as one; registerClass() enters the class under its name with
// a default constructor and a destructor of its own. QMetaType::type(name), QMetaType::create(id)
// and QMetaType::destroy(id, p) then work on it as on any meta-type (copies are refused: null).
//
//   VClassFactory::registerClass<MyForm>();              // under "MyForm"
//   QObject *object = VClassFactory::create("MyForm");
//   ...
//   VClassFactory::destroy(VClassFactory::classId("MyForm"), object);
class VACORE_EXPORT VClassFactory
{
public:
    VClassFactory() = delete;

    // Registers T (a default-constructible QObject class) under className, its class name by
    // default, and returns the meta-type id. Registering the same class under the same name again
    // returns the same id; a name already taken by another type is refused (0, logged).
    template <class T>
    static int registerClass(const QByteArray &className = QByteArray())
    {
        static_assert(std::is_base_of<QObject, T>::value, "registerClass needs a QObject class");
        return registerClass(className.isEmpty() ? QByteArray(T::staticMetaObject.className())
                                                 : className,
                             &T::staticMetaObject, int(sizeof(T)), &construct<T>, &destruct<T>,
                             &toObject<T>);
    }

    // The meta-type id of a name, 0 when no type has it.
    static int classId(const QString &className);
    // True when id was registered through this factory.
    static bool isClass(int id);

    // A new object of the class, made with its default constructor; the caller owns it. Null
    // for a name or id that is not a registered class.
    static QObject *create(int id);
    static QObject *create(const QString &className);

    // As create(), but null (and nothing left behind) unless the class is or derives from T.
    template <class T>
    static T *create(int id)
    {
        QObject *object = create(id);
        T *typed = qobject_cast<T *>(object);
        if (object && !typed)
            refuseCreated(id, object, T::staticMetaObject.className());
        return typed;
    }

    // Ends an object made by create() through the class's destructor. An object that is not of
    // the class id names is still deleted (QObject's destructor is virtual), and that is logged.
    static void destroy(int id, QObject *object);

private:
    using ToObject = QObject *(*)(void *);

    static int registerClass(const QByteArray &className, const QMetaObject *metaObject, int size,
                             QMetaType::Constructor constructor, QMetaType::Destructor destructor,
                             ToObject toObject);
    static void refuseCreated(int id, QObject *object, const char *wanted);

    template <class T>
    static void *construct(void *where, const void *copy)
    {
        // QObjects are not copied.
        return copy ? nullptr : new (where) T;
    }

    template <class T>
    static void destruct(void *object)
    {
        static_cast<T *>(object)->~T();
    }

    template <class T>
    static QObject *toObject(void *object)
    {
        return static_cast<T *>(object);
    }
};
