#pragma once

#include "vrx2001.h"
#include "vrx2001_export.h"

// The VRX2-001 of the second hardware version: X9408 potentiometers that cannot be read back,
// so a copy of every wiper lives in the control board's EEPROM, and a check box for the
// passenger direct audio switch. The statics let the second-version products of the VRX2-004
// family build the same interface and fields.
class VRX2001_EXPORT Vrx2001v2 : public Vrx2001
{
    Q_OBJECT

public:
    // The EEPROM that holds the wiper copies and the register of the first copy.
    static constexpr int ProxyBus = 1;
    static constexpr quint8 ProxyDeviceAddress = 0xAE;
    static constexpr int FirstProxyRegister = 0x10;

    Vrx2001v2();
    ~Vrx2001v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createFields() override;
    void createRemoteControlObject() override;

    static void _createProductInterface(Vrx2001 *product);
    static void _createFields(Vrx2001 *product);
};
