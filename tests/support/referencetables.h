#pragma once

// The reference tables the program loads at start, which some defaults and a read's choices
// follow (a headset's levels, a radio's receive level), for a test class of its own.
#include "bluetoothdevices.h"
#include "headsetsmodel.h"
#include "nonaircraftradios.h"
#include "serialdatadevices.h"

#ifndef Q_MOC_RUN
#include <QObject>
#endif

namespace CorvaneTest {

// Owned by the given object; the globals point at them until dropReferenceTables().
inline void loadReferenceTables(QObject *owner)
{
    g_headSetsModel = new HeadSetsModel(owner);
    g_headSetsModel->readData();
    g_bluetoothDevices = new BluetoothDevices(owner);
    g_nonAircraftRadios = new NonAircraftRadios(owner);
    g_serialDataDevices = new SerialDataDevices(owner);
}

inline void dropReferenceTables()
{
    g_headSetsModel = nullptr;
    g_bluetoothDevices = nullptr;
    g_nonAircraftRadios = nullptr;
    g_serialDataDevices = nullptr;
}

} // namespace CorvaneTest
