#pragma once

#include "cvndevices_export.h"
#include "device.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#endif

class QDebug;
class QTextStream;

// One bridge command of a command list: a label, the bytes to send and, for a read, the device
// page that the reply fills. A command neither owns nor frees its device.
class CVNDEVICES_EXPORT DeviceCommand : public QObject
{
    Q_OBJECT

public:
    // A command that expects no reply.
    DeviceCommand(const QString &name, const QByteArray &bytes, QObject *parent = nullptr);
    // A command whose reply is read page 'page' of the device.
    DeviceCommand(const QString &name, Device *device, int page, const QByteArray &bytes,
                  QObject *parent = nullptr);

    // A read that proves write page 'page' of the device where the chip keeps it
    // (Device::proofReads): the command keeps the reply of count bytes itself, so it never
    // stands in the device's receive buffer for bytes a read page reads.
    static DeviceCommand *proofRead(const QString &name, Device *device, int page, int count,
                                    const QByteArray &bytes, QObject *parent = nullptr);

    QString name() const { return m_name; }
    QByteArray bytes() const { return m_bytes; }
    Device *device() const { return m_device; }
    quint8 page() const { return m_page; }

    // A transfer to the device that ends with the bridge's I2C status read (for a chip nothing
    // can read back): the command keeps the status bytes.
    static DeviceCommand *acknowledgedTransfer(const QString &name, Device *device, const QByteArray &bytes,
                                               QObject *parent = nullptr);

    // A read of one of the device's control registers (Device::controlRegisters) of the bus
    // bytes given: the command keeps its one reply byte, judged against the register's meant
    // bits (controlAsMeant).
    static DeviceCommand *controlRead(const QString &name, Device *device,
                                      const Device::ControlRegister &control, const QByteArray &bytes,
                                      QObject *parent = nullptr);

    bool isProofRead() const { return m_proofBytes > 0 && !m_statusRead && !m_controlRead; }
    // The reply a proof read or a control read kept; empty for any other command.
    QByteArray proofReply() const { return isProofRead() || m_controlRead ? m_keptReply : QByteArray(); }
    bool isControlRead() const { return m_controlRead; }
    // Whether a control read's reply holds the register's meant bits.
    bool controlAsMeant() const;
    // The control read's register (address, meant, mask, name); zeros for any other command.
    Device::ControlRegister controlRegister() const { return m_control; }
    bool isAcknowledgedTransfer() const { return m_statusRead; }
    // The bridge's I2C status after an acknowledged transfer, as read (each read of it); empty
    // before the reply and for any other command.
    QByteArray i2cStatus() const { return m_statusRead ? m_keptReply : QByteArray(); }
    // Whether every status read says the chip acknowledged the transfer.
    bool acknowledged() const;

    // Proves the bus the command's transfers went to: the bridge's GPIO state is read after
    // them in the same command, and its reply byte (the command's last) must show value on the
    // pins of mask, the bus select of bus busNumber. A command that ends in the bridge's register
    // read (an acknowledged transfer's status read) reads it as the IOState register inside that
    // read, so that no byte of the command can stand in for the read's lost stop; any other
    // command is followed by the GPIO read. Given again, it only renews the proof.
    void proveBus(int busNumber, quint8 mask, quint8 value);
    bool hasBusProof() const { return m_busMask != 0; }
    // The bus the proof wants; -1 without one.
    int busProofBus() const { return hasBusProof() ? m_busProofBus : -1; }
    // The GPIO state read with the command; empty before its reply and without a proof.
    QByteArray busState() const { return m_busState; }
    // Whether the reply, once taken, showed the bus meant; false before it, true without a proof.
    bool busProven() const;

    // Reply bytes to wait for: the read page's size (a proof read's count, an acknowledged
    // transfer's status byte), 0 without a device.
    int responseBytes() const;
    // Stores a reply in the device at the page's read address (a proof read or an acknowledged
    // transfer keeps it); dropped
    // without a device.
    void setRxData(const QByteArray &bytes);
    // The page's bytes in the device's receive buffer (the reply a command kept); empty without a
    // device.
    QByteArray data() const;
    // Replaces the data bytes of a register write, from index 4 on.
    void setTxData(const QByteArray &bytes);

    // The least pause after this command, counted from when its bytes have left the line: the
    // store time of the chip whose non-volatile store it starts, 0 for any other command.
    int waitAfterMs() const { return m_waitAfterMs; }
    void setWaitAfterMs(int ms) { m_waitAfterMs = ms; }

    // The chip the command's transfers address: its bus number and 8-bit write address. A busy
    // chip refuses only its own address, so the link holds back only the commands to it. A read
    // of a chip names it; a command from raw bytes names none (-1).
    int chipBus() const { return m_chipBus; }
    quint8 chipAddress() const { return m_chipAddress; }
    void setChip(int busNumber, quint8 busAddress);

private:
    QByteArray m_bytes;
    Device *m_device = nullptr;
    quint8 m_page = 0;
    int m_waitAfterMs = 0;
    int m_chipBus = -1;
    quint8 m_chipAddress = 0;
    int m_proofBytes = 0;
    bool m_statusRead = false;
    bool m_controlRead = false;
    Device::ControlRegister m_control = {0, 0, 0, QString(), 0};
    // The bytes end in the bridge's register read: 'R', the status register twice, 'P'.
    bool m_endsInRegisterRead = false;
    int m_busProofBus = -1;
    quint8 m_busMask = 0;
    quint8 m_busValue = 0;
    QByteArray m_busState;
    QByteArray m_keptReply;
    QString m_name;
};

using DeviceCommandList = QList<DeviceCommand *>;

// The command's label, "  Tx Command: " and, once it has a reply page, "        Data: ".
CVNDEVICES_EXPORT QTextStream &operator<<(QTextStream &stream, DeviceCommand *command);
// One debug line: label, " Tx:" and the bytes, " Rx:" and the page's bytes.
CVNDEVICES_EXPORT QDebug operator<<(QDebug debug, DeviceCommand *command);

// Writes the text dump of every command to the program folder's "tmp" folder. Only the plain
// file name of fileName is used. Returns false when the file could not be written.
CVNDEVICES_EXPORT bool commandsListDump(const DeviceCommandList &commands, const QString &fileName);
