/*
 * Sets up a board from its Parts table: a bus bridge and two devices at fixed addresses. The table
 * is kept by reference and read again whenever a name or label is asked for, so it must stay
 * alive.
 */
#include "wirelessadaptersubassembly.h"

#include "sc18im700.h"

WirelessAdapterSubassembly::WirelessAdapterSubassembly(const Parts &parts, QObject *parent)
    : Subassembly(parent)
    , m_parts(parts)
{
    setBusController(new SC18IM700(QString::fromLatin1(parts.bridge), parent));
    addDevice(Device::TypeDS4520, Bus, ExpanderAddress, QString::fromLatin1(parts.expander));
    addDevice(Device::TypeX95840, Bus, PotentiometerAddress, QString::fromLatin1(parts.potentiometer));
}

QString WirelessAdapterSubassembly::name() const
{
    return QString::fromLatin1(m_parts.name);
}

QString WirelessAdapterSubassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(m_parts.labels, SchematicLabels::AnyBus, busAddress, index);
}
