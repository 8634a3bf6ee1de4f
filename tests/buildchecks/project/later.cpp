#include "later.h"

QString laterClass()
{
    return QString();
}
