#pragma once

#include "abstractremotecontrol.h"
#include "va41001_export.h"

// Live control of a VA41-001 over the control cable: the product's bridge on that link reaches
// three DS4520 I/O expanders (the transmit selector and the toggle switches) and an ISL22343
// (the three volume knobs). The virtual front panel's rows 102 to 116 map onto their bits and
// wipers, written either as the chips' current state or also as their power-on settings; the
// chips are always left writing current state only. The GPIO poll reports the product's
// transmit and call states.
class VA41001_EXPORT Va41001RemoteControl : public AbstractRemoteControl
{
    Q_OBJECT

public:
    // The chips' bus addresses (write form).
    enum Devices { IoExpander0 = 0xA0, IoExpander1 = 0xA2, IoExpander2 = 0xA4, Potentiometer = 0xA6 };

    // Bytes of a read of all values: two of each expander, four wipers.
    static constexpr int ReadAllBytes = 10;

    explicit Va41001RemoteControl(CvnModel *model, QObject *parent = nullptr);
    ~Va41001RemoteControl() override;

    void close() override;
    bool open() override;
    bool readAll(const bool &volatileMemory) override;
    void writeAll(const bool &volatileMemory) override;

    // EEPROM writes of the expanders and EEPROM access of the potentiometer on (non-volatile)
    // or off.
    virtual void initializeIoExpanders(const bool &nonVolatile);
    virtual void initializeIoExpander(const int &address, const bool &nonVolatile);
    void initializeDigitalPotentiometers(const bool &nonVolatile) override;
    virtual void initializeDigitalPotentiometer(const int &address, const bool &nonVolatile);

    // Each writes its chip's share of the virtual-panel rows: the three expanders take all of
    // theirs at once, the potentiometer the wiper of the row given (102 to 104).
    void writeDevice0(const int &row);
    void writeDevice1(const int &row);
    void writeDevice2(const int &row);
    void writeDevice3(const int &row);

signals:
    void callActive(bool active);
    void txActive(bool active);

protected:
    void initializeInterface() override;
    void onGPIORead(const QByteArray &reply) override;
    void updateRowInDevice(const int &row) override;

private:
    int rowValue(const int &row) const;
    void decode(const QByteArray &reply);
};
