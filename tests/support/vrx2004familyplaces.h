#pragma once

// Header only: where a VRX2-004 family product's devices and fields sit, for its variants' tests
// to compare with those of the product they derive from.

#include "device.h"
#include "field.h"
#include "vrx2001.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QStringList>
#endif

// Bus, address and name of every device.
inline QStringList vrx2004DevicePlaces(const QList<Device *> &devices)
{
    QStringList places;
    for (const Device *device : devices)
        places << QStringLiteral("%1/%2/%3").arg(device->busNumber()).arg(device->busAddress(), 2, 16).arg(device->name());
    return places;
}

// Row and memory address of every field.
inline QStringList vrx2004FieldPlaces(const Vrx2001 &product)
{
    QStringList places;
    for (const Field *field : product.fields)
        places << QStringLiteral("%1 %2").arg(field->row()).arg(field->memoryAddressToString());
    return places;
}
