#pragma once

#include "cvndevices_export.h"
#include "i2cbuscontroller.h"

// The SC18IM700 UART-to-I2C bridge: the ASCII framing of every bus transfer on the product
// link, and the bridge's own image (registers 00h-0Ah at bytes 0-10, GPIO state at byte 12).
class CVNDEVICES_EXPORT SC18IM700 : public I2CBusController
{
    Q_OBJECT

public:
    static constexpr char StartCommand = 'S';
    static constexpr char StopCommand = 'P';
    static constexpr char ReadRegistersCommand = 'R';
    static constexpr char WriteRegistersCommand = 'W';
    static constexpr char ReadGpioCommand = 'I';
    static constexpr char WriteGpioCommand = 'O';

    static constexpr int RegisterCount = 11;
    // IOState: read, the levels of the GPIO pins, as the GPIO read gives them.
    static constexpr quint8 IoStateRegister = 0x04;
    // I2CStat: how the last I2C transfer ended. A register read or a GPIO command leaves it.
    static constexpr quint8 I2cStatusRegister = 0x0A;
    static constexpr quint8 I2cOk = 0xF0;
    static constexpr quint8 I2cNackOnAddress = 0xF1;
    static constexpr quint8 I2cNackOnData = 0xF2;
    static constexpr int RegisterPage = 0;
    // Any read page other than 0 is the GPIO state; command lists use this one.
    static constexpr int GpioPage = 12;

    explicit SC18IM700(const QString &name, QObject *parent = nullptr);

    static QByteArray readExternalDeviceCommands(const quint8 &address, const quint8 &count);
    static QByteArray readExternalDeviceCommands(const quint8 &address, const quint8 &reg,
                                                 const quint8 &count);
    static QByteArray readExternalDeviceCommands(const quint8 &address, const QByteArray &prefix,
                                                 const quint8 &count);
    static QByteArray writeExternalDeviceCommands(const quint8 &address, const QByteArray &data);
    static QByteArray readGpioCommands();
    static QByteArray writeGpioCommands(const quint8 &value);
    static QByteArray readInternalRegistersCommand();
    // One register: 'R', the register, 'P'; the bridge answers one byte.
    static QByteArray readInternalRegisterCommand(const quint8 &reg);
    // Several registers in one frame, a register more than once too; one reply byte each.
    static QByteArray readInternalRegistersCommand(const QByteArray &registers);
    static QByteArray writeInternalRegisterCommand(const QByteArray &pairs);

    QByteArray readExternalDevice(const quint8 &address, const quint8 &count) override;
    QByteArray readExternalDevice(const quint8 &address, const quint8 &reg,
                                  const quint8 &count) override;
    QByteArray readExternalDevice(const quint8 &address, const QByteArray &prefix,
                                  const quint8 &count) override;
    QByteArray writeExternalDevice(const quint8 &address, const QByteArray &data) override;
    QByteArray writeExternalDevice(const quint8 &address, const quint8 &reg,
                                   const QByteArray &data) override;
    QByteArray readGpio() override;
    QByteArray writeGpio(const quint8 &value) override;
    QByteArray readInternalRegisters() override;
    QByteArray writeInternalRegister(const char *buffer, int length) override;
    QByteArray writeInternalRegister(const QByteArray &pairs) override;

    QString partNumber() const override;
    int readPages() const override;
    int writePages() const override;
    int readPageSize(int page) const override;
    int writePageSize(int page) const override;
    int readPageAddress(int page) const override;
    int writePageAddress(int page) const override;
    int memorySize() const override;

    QTextStream &output(QTextStream &stream) override;
    QTextStream &toHtml(QTextStream &stream) override;
};
