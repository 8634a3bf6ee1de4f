#pragma once

#include "abstractremotecontrol.h"
#include "vrx001_export.h"

#ifndef Q_MOC_RUN
#include <QMap>
#include <QVariant>
#include <QVector>
#endif

#include <functional>

// The remote-control engine of the remote audio controllers: on the control link's bus, three
// DS4520 I/O expanders (selector lines and switches) and four quad potentiometers (the knobs).
// The engine holds a value per knob or switch position, keyed by value code, and turns it into
// register writes, reads the chips back into it, serves the unit's watchdog line on every poll
// and reports the call and transmit lines. A product's remote control maps its model rows to
// the value codes. This is the first hardware generation (ISL22343 potentiometers).
class VRX001_EXPORT Vrx001AbstractRemoteControl : public AbstractRemoteControl
{
    Q_OBJECT

public:
    // The value codes: one entry each of the device value map.
    enum Values : int {
        RxVolume = 0,
        VoxVolume = 1,
        IcsVolume = 2,
        TxSelector = 3,
        FirstToggleSwitch = 4,
        LastExpander1Switch = 9,
        FirstExpander2Switch = 10,
        LastToggleSwitch = 14,
        // Lines 7 and 8 of expander 0.
        Expander0Switch = 15,
        // The two halves of one three-position switch: lines 7 and 8 of expanders 2 and 1.
        Expander2Switch = 16,
        Expander1Switch = 17,
        FirstRtVolume = 18,
        LastRtVolume = 28
    };

    // The chips' bus addresses (write form).
    enum Devices {
        IoExpander0 = 0xA0,
        IoExpander1 = 0xA2,
        IoExpander2 = 0xA4,
        Potentiometer3 = 0xA6,
        Potentiometer4 = 0xA8,
        Potentiometer5 = 0xAA,
        Potentiometer6 = 0xAC
    };

    static constexpr int PollInterval = 400;
    // Replies of a read of all values: two bytes of each expander, four wipers of each
    // potentiometer.
    static constexpr int ExpanderReplyBytes = 6;
    static constexpr int WiperRegisters = 4;

    Vrx001AbstractRemoteControl(CvnModel *model, QObject *parent, const openActions &openAction);
    ~Vrx001AbstractRemoteControl() override;

    bool readAll(const bool &volatileMemory) override;
    void writeAll(const bool &volatileMemory) override;

    // The wiper register of a potentiometer that carries the value code; -1 when none does.
    static int wiperRegister(const int &address, const int &value);
    // The value code on a potentiometer's wiper register; -1 when the register carries none.
    static int wiperValue(const int &address, const int &reg);
    // The first line of a read of all values.
    static QString readAllHeading(const bool &volatileMemory);
    // The taps of the generation's potentiometer wipers: the knobs' bytes are spread over them.
    virtual int wiperTaps() const;

signals:
    void callActive(bool active);
    void txActive(bool active);

protected slots:
    void readGPIO() override;

protected:
    void initializeInterface() override;
    void onGPIORead(const QByteArray &reply) override;
    void updateRowInDevice(const int &row) override = 0;

public:
    // The device value map into the model rows, and from them (emptied first).
    virtual void setModelData() = 0;
    virtual void getModelData() = 0;
    // The same on the window's thread, whichever thread asks.
    void loadModelData();
    void storeModelData();
    virtual bool watchDogEnabled() const = 0;
    virtual void serveWatchDog();
    virtual void initializeIoExpanders(const bool &eepromWrites);
    virtual void initializeIoExpander(const int &address, const bool &eepromWrites);
    void initializeDigitalPotentiometers(const bool &eepromWrites) override;
    virtual void initializeDigitalPotentiometer(const int &address, const bool &eepromWrites);
    // Writes the chip that carries the value code; codes it does not know write nothing.
    virtual void updateDeviceValue(const Values &value);
    // The expanders are always written whole, from the value map.
    virtual void writeDevice0();
    virtual void writeDevice1();
    virtual void writeDevice2();
    // The potentiometers write the one wiper of the value code.
    virtual void writeDevice3(const Values &value);
    virtual void writeDevice4(const Values &value);
    virtual void writeDevice5(const Values &value);
    virtual void writeDevice6(const Values &value);

protected:
    // What a read of all values reads after the expanders, and how the two replies become
    // values (the map is emptied before the expanders' reply is decoded).
    struct ChipReads
    {
        // Sends the read of one potentiometer's four wiper registers.
        std::function<void(const int &)> readWipers;
        QVector<int> potentiometers;
        std::function<void(const QByteArray &)> decodeExpanders;
        std::function<void(const QByteArray &)> decodeWipers;
    };

    // A code missing from the map counts as 0.
    int deviceValue(const int &value) const;
    // The sequence of a read of all values; `readWipers` sends the read of one potentiometer's
    // four wiper registers.
    bool readAllValues(const bool &volatileMemory, const QString &heading,
                       const std::function<void(const int &)> &readWipers);
    bool readAllValues(const bool &volatileMemory, const QString &heading, const ChipReads &chips);
    // The sequence of a write of all values: the expanders, the knobs 0 to 2, then the knobs
    // `firstKnob` to `lastKnob`, each through `writeValue`.
    void writeAllValues(const bool &volatileMemory, const std::function<void(const int &)> &writeValue,
                        const int &firstKnob, const int &lastKnob);
    // A potentiometer's verified wiper write of the generation (address, register, value).
    using WiperWrite = void (AbstractRemoteControl::*)(const int &, const unsigned char &, const unsigned char &);
    // The wiper of the value code on its potentiometer.
    void writeWiper(const int &address, const Values &value, WiperWrite write);
    // One wiper register with the tap of the value's map entry (a knob's byte).
    void writeWiperRegister(const int &address, const int &reg, const int &value, WiperWrite write);

    QMap<int, QVariant> deviceValues;
    int watchDogState = 1;

private:
    void decodeExpanders(const QByteArray &reply);
    void decodeWipers(const QByteArray &reply);
};
