#pragma once

// A pin's level put into a product's receive image as the unit would report it, for tests of
// what a product works back from a read. Header only: its users link cvnproduct and cvndevices.

#include "cvnproduct.h"
#include "device.h"
#include "iopinfield.h"

#ifndef Q_MOC_RUN
#include <QTest>
#endif

namespace CorvaneTest {

// The pin field decides what a level means (active-low pins read inverted).
inline void receivePin(CvnProduct &product, int row, bool on)
{
    auto *pin = qobject_cast<IoPinField *>(product.field(row));
    QVERIFY2(pin, qPrintable(QString::number(row)));
    Device *device = pin->device();
    for (const bool level : {true, false}) {
        device->setIoPinState(pin->memoryAddress(), level);
        device->setRxData(device->txBuffer());
        if (pin->ioPinState(Device::RxImage) == on)
            return;
    }
    QFAIL("pin cannot take the level");
}

} // namespace CorvaneTest
