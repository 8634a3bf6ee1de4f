#pragma once

// Every level of a product's potentiometer rows, written to a simulated unit as the program
// writes changed places, and what each chip then holds. Header only: its users link the
// product framework, the product link and the simulator.

#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "device.h"
#include "field.h"
#include "identityproxyfield.h"
#include "lookuptable.h"
#include "potentiometerdevice.h"
#include "productinterface.h"
#include "productsim.h"

#ifndef Q_MOC_RUN
#include <QHash>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#endif

namespace CorvaneTest {

// The tap a chip held for each level of a table: group, then level text.
using HeldTaps = QHash<QString, QHash<QString, int>>;

// Rows sharing a table take its levels in turns, so every level goes out in as few writes as the
// longest table needs. After each write every wiper must hold its row's code; the lines name
// each one that does not (none when all do), and held gets the tap of every level.
inline QStringList writeEveryWiperLevel(CvnProduct *product, CvnCom *com, const ProductSim &sim,
                                        int waitMs, HeldTaps *held)
{
    CvnModel *model = product->model;
    QHash<const LookUpTable *, QList<int>> tableRows;
    QList<const Field *> wipers;
    for (const Field *field : qAsConst(product->fields)) {
        if (!qobject_cast<const PotentiometerDevice *>(field->device())
            || qobject_cast<const IdentityProxyField *>(field)
            || field->memoryAddress() >= PotentiometerDevice::WiperCount)
            continue;
        if (const LookUpTable *table = model->lookupTable(field->row())) {
            tableRows[table] << field->row();
            wipers << field;
        }
    }
    if (wipers.isEmpty())
        return {QStringLiteral("no wiper row has a level table")};
    int passes = 0;
    for (auto it = tableRows.cbegin(); it != tableRows.cend(); ++it) {
        const int rows = it.value().size();
        passes = qMax(passes, (it.key()->displayValues().size() + rows - 1) / rows);
    }

    QStringList faults;
    for (int pass = 0; pass < passes; ++pass) {
        for (auto it = tableRows.cbegin(); it != tableRows.cend(); ++it) {
            const QStringList levels = it.key()->displayValues();
            for (int k = 0; k < it.value().size(); ++k)
                model->setCurrentValue(it.value().at(k), levels.at(qMin(pass * it.value().size() + k, levels.size() - 1)));
        }
        const DeviceCommandList commands = product->updateFieldsCommands();
        if (commands.isEmpty())
            return faults << QStringLiteral("pass %1: nothing to write").arg(pass);
        QSignalSpy finished(com, &CvnCom::listFinished);
        com->executeDeviceCommands(commands, false);
        const bool answered = finished.wait(waitMs);
        qDeleteAll(commands);
        if (!answered || !finished.at(0).at(1).toBool())
            return faults << QStringLiteral("pass %1: the write failed").arg(pass);
        // What the unit holds now is what the program wrote.
        for (Device *device : product->productInterface->devices())
            device->setRxData(device->txBuffer());
        // The list ends when its last write has left the program's side of the line; the
        // pseudo-terminal can hand those bytes to the simulated unit later on a loaded machine.
        // A chip that never takes the write fails below once the wait is over.
        constexpr int takenInMs = 5000;
        (void)QTest::qWaitFor(
            [&] {
                for (const Field *field : qAsConst(wipers)) {
                    const Device *device = field->device();
                    if (sim.readMemory(device->busNumber(), device->busAddress(), field->memoryAddress(), 1)
                        != model->toEmbedded(field->row()))
                        return false;
                }
                return true;
            },
            takenInMs);

        for (const Field *field : qAsConst(wipers)) {
            const Device *device = field->device();
            const QByteArray written = model->toEmbedded(field->row());
            const QByteArray chip = sim.readMemory(device->busNumber(), device->busAddress(), field->memoryAddress(), 1);
            const QString level = model->currentValue(field->row()).toString();
            if (chip != written)
                faults << QStringLiteral("row %1 at %2 %3: level %4 is %5, the wiper holds %6")
                              .arg(field->row())
                              .arg(device->name(), field->rowHeader(), level, QString::fromLatin1(written.toHex()),
                                   QString::fromLatin1(chip.toHex()));
            // A rule may put another code on the wiper (loads of a type not in use take the last
            // one): only a level written as its own code tells its tap.
            const LookUpTable *table = model->lookupTable(field->row());
            const int position = table->displayValues().indexOf(level);
            if (held && !chip.isEmpty() && position >= 0 && written == table->values().mid(position, 1))
                (*held)[table->groupName()].insert(level, quint8(chip.at(0)));
        }
    }
    return faults;
}

// The levels of each table that the chips held on one tap, one line each.
inline QStringList levelsSharingATap(const HeldTaps &held)
{
    QStringList shared;
    for (auto table = held.cbegin(); table != held.cend(); ++table) {
        QHash<int, QString> levelOfTap;
        for (auto level = table.value().cbegin(); level != table.value().cend(); ++level) {
            if (levelOfTap.contains(level.value()))
                shared << QStringLiteral("%1: %2 and %3 on tap %4")
                              .arg(table.key(), levelOfTap.value(level.value()), level.key())
                              .arg(level.value());
            levelOfTap.insert(level.value(), level.key());
        }
    }
    return shared;
}

} // namespace CorvaneTest
