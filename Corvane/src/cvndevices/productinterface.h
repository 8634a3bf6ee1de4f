#pragma once

#include "cvndevices_export.h"
#include "devicecommand.h"
#include "fieldtypes.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#endif

class Device;
class Field;
class I2CBusController;
class Subassembly;

// The bus view of one product: its boards, its devices in bus order and the command lists of
// every link operation. Device 0, the first device of the first board, holds the product data
// header in its first seven pages and always comes first.
//
// Ownership: the full read list is built once, kept and owned by the interface. Every other list
// belongs to the caller, including the write lists that writeCommands() hands out.
class CVNDEVICES_EXPORT ProductInterface : public QObject
{
    Q_OBJECT

public:
    // Pages 0-6 of device 0: the 56-byte product data header.
    static constexpr int HeaderPages = 7;

    explicit ProductInterface(QObject *parent = nullptr);

    virtual QString schematicLabel(int busNumber, int busAddress, int index,
                                   Corvane::FieldTypes type) const;
    virtual bool isDirty() const;
    virtual DeviceCommandList configureGpioCommands(const QByteArray &pairs);
    virtual DeviceCommandList eraseCommands();
    virtual DeviceCommandList eraseDeviceCommands(Device *device);
    virtual DeviceCommandList initializeMasterBusController();
    virtual DeviceCommandList readBusMasterInternalRegistersCommands();
    virtual DeviceCommandList readCommands();
    virtual DeviceCommandList readDeviceCommands(Device *device, bool onlyDirty);
    virtual DeviceCommandList readDevicePageCommands(Device *device, int page);
    virtual DeviceCommandList readGpioCommands();
    virtual DeviceCommandList readHeaderCommands();
    // The command that switches the product to a bus; none here, multi-bus products answer it.
    virtual DeviceCommand *selectBusCommand(const int &busNumber);
    virtual DeviceCommandList updateHeaderCommands(quint8 address, quint8 count);
    virtual DeviceCommandList writeCommand(Device *device, quint8 address, quint8 count);
    virtual DeviceCommandList writeCommands();
    // A byte range, cut into writes that never cross a write page of the chip.
    virtual DeviceCommandList writeCommands(Device *device, quint8 address, quint8 count);
    virtual DeviceCommandList writeCommands(Field *field);
    virtual DeviceCommandList writeDeviceCommands(Device *device, bool onlyDirty);
    virtual DeviceCommandList writeDevicePageCommands(Device *device, int page);
    virtual DeviceCommandList writeGpioCommands(quint8 value);
    virtual DeviceCommandList writeHeaderCommands(quint8 count);
    // The proof reads of a write page (Device::proofReads), each of the page's size.
    virtual DeviceCommandList proofReadCommands(Device *device, int page);
    // One read of each of the device's control registers (Device::controlRegisters).
    DeviceCommandList controlReadCommands(Device *device);
    // A second read of every page the read list reads from a chip whose read starts by naming a
    // register (a pointer write, a read-back selection), framed as the list frames it, chips in
    // the opposite order: one lost or garbled byte of that naming leaves a whole reply of another
    // register, which only a second look catches. Each keeps its reply
    // (DeviceCommand::proofRead). The caller owns the commands.
    DeviceCommandList secondLookCommands();
    // Whether a chip of this type is read by first naming the register.
    static bool namesRegisterToRead(Device::DeviceTypes type);
    // The read-back of a write to the device: its read pages and the proof reads of its write
    // pages, all of them or those whose transmit bytes differ from the received ones, behind
    // one select of its bus.
    virtual DeviceCommandList verifyDeviceCommands(Device *device, bool onlyDirty);

    QList<Subassembly *> subassemblies() const { return m_subassemblies; }
    // A board without a parent becomes the interface's.
    void addSubassembly(Subassembly *board);
    // Destroys the board at index and puts the new one in its place.
    void replaceSubassembly(int index, Subassembly *board);

    bool busSelect() const { return m_busSelect; }
    // The bridge's GPIO pins the select writes (every output of the port, the bus pins among
    // them) and their state for busNumber, from the product's bus select; false when the select
    // is no GPIO write of the bridge.
    bool busSelectState(int busNumber, quint8 *mask, quint8 *value);
    // The bridge's GPIO pins that the product's port set-up makes outputs.
    quint8 gpioOutputPins();
    // Gives every command of the list that reaches a chip the proof of its bus
    // (DeviceCommand::proveBus): the chip's own bus, else the bus the list selected last.
    // Nothing on a product with one bus.
    void proveBuses(const DeviceCommandList &commands);
    // The chips a command may have reached when its bus was not proven: its own and those at the
    // same address on the product's other buses, as "U8 at 0.52".
    QStringList chipsReachable(const DeviceCommand *command) const;

    // Device 0 first, then the others by bus number and bus address.
    QList<Device *> devices() const;
    Device *device(const int &busNumber, const int &busAddress) const;
    I2CBusController *busController() const;
    Subassembly *deviceSubassembly(Device *device) const;
    // The buffers of all devices joined in device order: the product's image as read, as to write.
    QByteArray rxData() const;
    QByteArray txData() const;

    static bool deviceLessThan(const Device *a, const Device *b);
    // "Select Bus<n>": the bridge's GPIO write that routes bus 0 or bus 1 (values by product);
    // null for another bus or without a bus controller.
    static DeviceCommand *gpioBusSelectCommand(I2CBusController *controller, int busNumber,
                                               quint8 bus0Value, quint8 bus1Value);

protected:
    // Set by interfaces whose devices sit on more than one I2C bus.
    void setBusSelect(bool busSelect) { m_busSelect = busSelect; }

private:
    Device *device0() const;
    // The page reads of readDeviceCommands, without the select of the bus.
    DeviceCommandList pageReadCommands(Device *device, bool onlyDirty);
    // The read of a page from where the chip's address counter stands, with no pointer write.
    DeviceCommandList readOnCommands(Device *device, int page);
    // The select command for the bus in front of (or appended to) a list, when the product has one.
    void appendSelectBus(DeviceCommandList &commands, int busNumber);
    void prependSelectBus(DeviceCommandList &commands, int busNumber);
    // The bus controller, with a warning when there is none to build a command.
    I2CBusController *requireBusController(const char *what) const;

    QList<Subassembly *> m_subassemblies;
    DeviceCommandList m_readCommands;
    DeviceCommandList m_writeCommands;
    bool m_busSelect = false;
};
