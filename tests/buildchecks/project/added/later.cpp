/*
 * Defines a QObject class's constructor and reads its class name from the static meta-object.
 */
#include "later.h"

Later::Later(QObject *parent) : QObject(parent) {}

const char *laterClass()
{
    return Later::staticMetaObject.className();
}
