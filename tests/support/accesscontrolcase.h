#pragma once

// A potentiometer's wiper update whose register byte 00h arrives as the chip's access control
// register: the level lands there (an X95840's volatile bit set by a level of 80h or more, an
// ISL22343's shutdown bit cleared by one below 40h). The update fails and the access control
// register goes back to what the unit needs; the same update again reports "Data updated" only
// with the level stored, as a power cycle shows.

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "frameaim.h"
#include "potentiometerdevice.h"
#include "productinterface.h"

#ifndef Q_MOC_RUN
#include <QtTest>
#endif

#include <functional>

namespace CorvaneTest
{

// The field of wiper 0 of the first chip of the type.
inline Field *wiperZeroField(CvnProduct *product, Device::DeviceTypes type)
{
    for (Field *field : product->fields) {
        const Device *device = field->device();
        if (device && device->type() == type && field->memoryAddress() == 0 && field->memorySize() == 1)
            return field;
    }
    return nullptr;
}

// Sets the field's row to a value whose level fits and differs from what the chip holds; the
// value, or an invalid one.
inline QVariant setWiperLevel(CvnProduct *product, Field *field, const std::function<bool(quint8)> &fits, quint8 *level)
{
    const quint8 held = quint8(field->device()->rxBuffer().at(field->memoryAddress()));
    constexpr int Values = 256;
    for (int value = 0; value < Values; ++value) {
        if (!product->model->setData(product->model->index(field->row(), 0), value, Qt::EditRole))
            continue;
        const QByteArray embedded = field->modelEmbeddedValue();
        if (embedded.size() == 1 && fits(quint8(embedded.at(0))) && quint8(embedded.at(0)) != held) {
            *level = quint8(embedded.at(0));
            return value;
        }
    }
    return QVariant();
}

// The case on a product just read; bit: the register byte's bit that makes 00h the access
// control register.
inline void wiperWriteIntoAccessControl(CvnProduct *product, ProductSim &sim, const std::function<QString()> &status,
                                        Device::DeviceTypes type, int bit, const std::function<bool(quint8)> &fits)
{
    Field *field = wiperZeroField(product, type);
    QVERIFY(field);
    const Device *chip = field->device();
    QCOMPARE(chip->controlRegisters().size(), 1);
    const Device::ControlRegister control = chip->controlRegisters().first();
    QCOMPARE(quint8(1 << bit), control.address);
    const QByteArray meant(1, char(control.meant));
    QCOMPARE(sim.readMemory(chip->busNumber(), chip->busAddress(), control.address, 1), meant);
    quint8 level = 0;
    const QVariant value = setWiperLevel(product, field, fits, &level);
    QVERIFY(value.isValid());

    LogCapture log;
    FrameAim aim(sim, log, QByteArray::fromHex("53") + char(chip->busAddress()) + QByteArray::fromHex("0200") + char(level),
                 3, SimFaults::CommandFlip, bit);
    aim.arm();
    emit product->widgets->widgetValueChangeFinished(field->row());
    QVERIFY(aim.aimed());
    QVERIFY2(status().startsWith(QStringLiteral("*** Data check error after updating data in the product")),
             qPrintable(status()));
    QCOMPARE(sim.readMemory(chip->busNumber(), chip->busAddress(), control.address, 1), meant);

    // The failed update left the model with what the chip holds: the level is set again.
    QVERIFY(product->model->setData(product->model->index(field->row(), 0), value, Qt::EditRole));
    emit product->widgets->widgetValueChangeFinished(field->row());
    QCOMPARE(status(), QStringLiteral("Data updated in the %1.").arg(product->model->productModel()));
    QCOMPARE(sim.readMemory(chip->busNumber(), chip->busAddress(), control.address, 1), meant);
    sim.powerCycle();
    QCOMPARE(sim.readMemory(chip->busNumber(), chip->busAddress(), 0, 1), QByteArray(1, char(level)));
}

// A full write whose frame for wiper 0, which already holds its level, has its register byte
// arrive as the access control register: the pages read back as sent, only the access control
// register read with them shows the fault. The write fails, and the register goes back.
inline void unchangedWiperIntoAccessControl(CvnProduct *product, ProductSim &sim,
                                            const std::function<QString()> &status, Device::DeviceTypes type,
                                            int bit, const std::function<bool(quint8)> &fits)
{
    Field *field = wiperZeroField(product, type);
    QVERIFY(field);
    const Device *chip = field->device();
    const Device::ControlRegister control = chip->controlRegisters().first();
    const QByteArray meant(1, char(control.meant));
    quint8 level = 0;
    QVERIFY(setWiperLevel(product, field, fits, &level).isValid());
    emit product->widgets->widgetValueChangeFinished(field->row());
    QCOMPARE(status(), QStringLiteral("Data updated in the %1.").arg(product->model->productModel()));

    LogCapture log;
    FrameAim aim(sim, log, QByteArray::fromHex("53") + char(chip->busAddress()) + QByteArray::fromHex("0200") + char(level),
                 3, SimFaults::CommandFlip, bit);
    aim.arm();
    product->writeProduct();
    QVERIFY(aim.aimed());
    QCOMPARE(status(), QStringLiteral("*** Data check error after writing data to the product: %1 (bus %2, %3h): %4h "
                                      "repaired and proven.")
                           .arg(chip->name())
                           .arg(chip->busNumber())
                           .arg(QString::number(chip->busAddress(), 16).toUpper(),
                                QString::number(control.address, 16).toUpper().rightJustified(2, QLatin1Char('0'))));
    QCOMPARE(sim.readMemory(chip->busNumber(), chip->busAddress(), control.address, 1), meant);
    QCOMPARE(sim.readMemory(chip->busNumber(), chip->busAddress(), 0, 1), QByteArray(1, char(level)));
}

// A full write whose frame for wiper 0 has its register byte arrive as the access control
// register, with a level that sets its volatile bit: the wipers written after it take their levels
// without their stores. The write fails; the register goes back first, and those wipers are
// written again into both and proven: each wiper plays what it stores and what the program shows.
// Wiper 0, whose frame went astray, kept what it held, and the failure says so.
inline void laterWipersWhileAccessControlVolatile(CvnProduct *product, ProductSim &sim,
                                                  const std::function<QString()> &status, Device::DeviceTypes type,
                                                  int bit)
{
    constexpr int Wipers = PotentiometerDevice::WiperCount;
    Field *field = wiperZeroField(product, type);
    QVERIFY(field);
    const Device *chip = field->device();
    const Device::ControlRegister control = chip->controlRegisters().first();
    QVERIFY(control.volatileBits != 0);
    const int bus = chip->busNumber();
    const quint8 address = chip->busAddress();
    const QByteArray before = sim.readMemory(bus, address, 0, Wipers);
    quint8 level = 0;
    QVERIFY(setWiperLevel(product, field, [&control](quint8 candidate) { return (candidate & control.volatileBits) != 0; },
                          &level)
                .isValid());
    product->mapToEmbeddedData();
    const QByteArray meant = chip->txBuffer().left(Wipers);
    // A wiper after the first changes too, so that a store it misses shows.
    QVERIFY(meant.mid(1) != before.mid(1));

    LogCapture log;
    FrameAim aim(sim, log, QByteArray::fromHex("53") + char(address) + QByteArray::fromHex("0200") + char(level), 3,
                 SimFaults::CommandFlip, bit);
    aim.arm();
    product->writeProduct();
    QVERIFY(aim.aimed());
    const QString name = QStringLiteral("%1 (bus %2, %3h)")
                             .arg(chip->name())
                             .arg(bus)
                             .arg(QString::number(address, 16).toUpper());
    QCOMPARE(status(), QStringLiteral("*** Data check error after writing data to the product: %1 is neither as before "
                                      "nor as meant after the write: 00h holds what it held before; %1: 01h-03h, %2h "
                                      "repaired and proven.")
                           .arg(name, QString::number(control.address, 16).toUpper().rightJustified(2, QLatin1Char('0'))));
    QCOMPARE(sim.readMemory(bus, address, control.address, 1), QByteArray(1, char(control.meant)));
    QByteArray held = meant;
    held[0] = before.at(0);
    QCOMPARE(sim.readMemory(bus, address, 0, Wipers).toHex(' '), held.toHex(' '));
    QCOMPARE(chip->rxBuffer().left(Wipers).toHex(' '), held.toHex(' '));
    sim.powerCycle();
    QCOMPARE(sim.readMemory(bus, address, 0, Wipers).toHex(' '), held.toHex(' '));
}

} // namespace CorvaneTest
