#include "va39_79subassembly.h"

Va39_79Subassembly::Va39_79Subassembly(QObject *parent)
    : Va39_51Subassembly(parent)
{
}

QString Va39_79Subassembly::name() const
{
    return QStringLiteral("VA39-79 RECEIVE SUBASSEMBLY VA39-X90 Rev A");
}

QString Va39_79Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const
{
    if (busAddress == IcsInputsAddress && index == IcsInput1Wiper)
        return QStringLiteral("ICS INPUT 1");
    if (busAddress == IcsInputsAddress && index == IcsInput2Wiper)
        return QStringLiteral("ICS INPUT 2");
    return Va39_51Subassembly::schematicLabel(busNumber, busAddress, index, type);
}
