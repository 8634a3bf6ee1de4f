#pragma once

#include "vrx001abstractremotecontrol.h"
#include "vrx2001_export.h"

// The remote-control engine of the dual remote audio controllers: the first user's switches,
// selector and knobs of a unit, live over the control link. The remote audio controllers' engine
// with a numbering of its own, the transmit selector's ten positions, a second line of the
// XMIT/ICS switch and a fifth potentiometer (AEh). This is the first hardware version
// (ISL22343 potentiometers).
class VRX2001_EXPORT Vrx2001AbstractRemoteControl : public Vrx001AbstractRemoteControl
{
    Q_OBJECT

public:
    // The controlled values, one entry each of the value map.
    enum Values : int {
        MasterVolume = 0,
        VoxVolume = 1,
        IcsVolume = 2,
        // Positions 0 to 9; 9 drives no line.
        TxSelector = 3,
        Com1Switch = 4,
        Com7Switch = 10,
        Com8Switch = 11,
        Com9Switch = 12,
        Com10Switch = 13,
        Nav1Switch = 14,
        Nav4Switch = 17,
        // 0 EMER, 1 NORM.
        EmerNormSwitch = 18,
        // The XMIT/ICS switch's two lines, each 0 at its own position.
        XmitLine = 19,
        IcsLine = 20,
        Com1Volume = 21,
        Com7Volume = 27,
        Com8Volume = 28,
        Com9Volume = 29,
        Com10Volume = 30,
        Nav1Volume = 31,
        Nav4Volume = 34
    };

    static constexpr int Potentiometer7 = 0xAE;
    // The transmit selector's position that drives no line.
    static constexpr int NoTxSelectorLine = 9;

    Vrx2001AbstractRemoteControl(CvnModel *model, QObject *parent, const openActions &openAction);
    ~Vrx2001AbstractRemoteControl() override;

    bool readAll(const bool &volatileMemory) override;
    void writeAll(const bool &volatileMemory) override;

    // The wiper register of a potentiometer that carries the value; -1 when none does.
    static int wiperRegister(const int &address, const int &value);

protected:
    void onGPIORead(const QByteArray &reply) override;

public:
    void initializeDigitalPotentiometers(const bool &eepromWrites) override;
    void writeDevice0() override;
    void writeDevice1() override;
    void writeDevice2() override;

    // The single-controller numbering stays reachable; nothing here calls it.
    using Vrx001AbstractRemoteControl::updateDeviceValue;
    using Vrx001AbstractRemoteControl::writeDevice3;
    using Vrx001AbstractRemoteControl::writeDevice4;
    using Vrx001AbstractRemoteControl::writeDevice5;
    using Vrx001AbstractRemoteControl::writeDevice6;
    // Writes the chip that carries the value; other numbers write nothing.
    void updateDeviceValue(const Values &value);
    void writeDevice3(const Values &value);
    void writeDevice4(const Values &value);
    void writeDevice5(const Values &value);
    void writeDevice6(const Values &value);
    virtual void writeDevice7(const Values &value);

protected:
    // The sequence of a read of all values, the potentiometers read by `readWipers`.
    bool readAllDual(const bool &volatileMemory, const QString &heading,
                     const std::function<void(const int &)> &readWipers);
    // The wiper of the value on its potentiometer; a value it does not carry falls to register 0.
    void writeWiper(const int &address, const Values &value, WiperWrite write);

private:
    void decodeDualExpanders(const QByteArray &reply);
    void decodeDualWipers(const QByteArray &reply);
};
