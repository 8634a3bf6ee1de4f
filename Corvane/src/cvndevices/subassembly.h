#pragma once

#include "cvndevices_export.h"
#include "device.h"
#include "fieldtypes.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QObject>
#include <QString>
#endif

class I2CBusController;

// One board of a product: its chips and, on the board that carries it, the bus bridge. A
// product's board class adds its devices in its constructor and names the board.
class CVNDEVICES_EXPORT Subassembly : public QObject
{
    Q_OBJECT

public:
    explicit Subassembly(QObject *parent = nullptr);
    // The board's devices live as long as the board.
    ~Subassembly() override;

    virtual QString name() const = 0;
    // The schematic label of a place (register, wiper, pin or port) of a device on this board.
    virtual QString schematicLabel(int busNumber, int busAddress, int index,
                                   Corvane::FieldTypes type) const;

    I2CBusController *busController() const { return m_busController; }
    // The bridge is not one of the devices; a bridge without a parent becomes the board's.
    void setBusController(I2CBusController *controller);

    QList<Device *> devices() const { return m_devices; }
    // Creates the chip of that type and appends it; none (and nothing added) for the bridge,
    // type 4 and unknown types.
    Device *addDevice(Device::DeviceTypes type, int busNumber, int busAddress, const QString &name);
    // The first device at that bus and 8-bit address, or none.
    Device *device(int busNumber, int busAddress) const;

private:
    I2CBusController *m_busController = nullptr;
    QList<Device *> m_devices;

    Q_DISABLE_COPY(Subassembly)
};
