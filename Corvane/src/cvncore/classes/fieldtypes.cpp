#include "fieldtypes.h"

namespace Corvane {

QString fieldTypeToString(const FieldTypes &type)
{
    switch (type) {
    case FieldEeprom:
        return QStringLiteral("EEPROM");
    case FieldDcpLevel:
        return QStringLiteral("DCP Level");
    case FieldIoPin:
        return QStringLiteral("I/O Pin");
    case FieldIoPort:
        return QStringLiteral("I/O Port");
    case FieldNone:
        break;
    }
    return QString();
}

} // namespace Corvane
