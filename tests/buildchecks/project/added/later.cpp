#include "later.h"

Later::Later(QObject *parent) : QObject(parent) {}

QString laterClass()
{
    return QString::fromLatin1(Later::staticMetaObject.className());
}
