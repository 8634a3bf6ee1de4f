#pragma once

#include "cvndevices_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#endif

class QTextStream;

// One chip on a product board: where it sits on which I2C bus, and two images of its memory,
// the bytes last read (receive buffer) and the bytes to write (transmit buffer). Chip classes
// give the page geometry that the command lists are built from, and their dumps.
class CVNDEVICES_EXPORT Device : public QObject
{
    Q_OBJECT

public:
    // A place where the chip keeps what a write page sent and that no read page reaches (a
    // wiper's non-volatile store): the I2C bytes that select it for the bridge's write-then-read
    // of the page's size, and its name.
    struct ProofRead
    {
        QByteArray select;
        QString name;
    };

    // A register outside the image that decides what the chip does with the image's bytes (a
    // potentiometer's access control register: whether wiper writes are stored, whether its
    // wipers are connected): the value the unit needs in the bits of mask, and its name. A
    // stray byte can reach it, so every write's read-back reads it too.
    struct ControlRegister
    {
        quint8 address;
        quint8 meant;
        quint8 mask;
        QString name;
        // The bits that, held otherwise than meant, keep the chip's writes out of its
        // non-volatile store (a potentiometer's VOL bit): what was written meanwhile plays, or
        // drives, until a power cycle brings back what was stored before.
        quint8 volatileBits;
    };

    // Any int is a device type: numbers outside the list name no chip class.
    enum DeviceTypes : int {
        TypeSC18IM700 = 0,
        TypeDS4520 = 1,
        TypeISL22343 = 2,
        TypeX95840 = 3,
        TypeM25P40 = 4,
        TypeCAT24AA02 = 5,
        TypeAD5144A = 6,
        TypeX9408 = 7
    };
    Q_ENUM(DeviceTypes)

    // Image selector of the pin and port getters.
    enum Image : int { RxImage = 0, TxImage = 1 };

    Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    DeviceTypes type() const { return m_type; }
    // The schematic reference on the board, such as "U17".
    QString name() const { return m_name; }
    quint8 busNumber() const { return m_busNumber; }
    // The 8-bit write address; the read address has bit 0 set.
    quint8 busAddress() const { return m_busAddress; }
    QByteArray rxBuffer() const { return m_rxBuffer; }
    QByteArray txBuffer() const { return m_txBuffer; }
    QByteArray pullUpEnables() const { return m_pullUpEnables; }

    QString deviceName() const;
    static QString deviceName(DeviceTypes type);

    // How long the chip stays busy after a write that starts its non-volatile store (the part's
    // longest EEPROM write or wiper store); it answers nothing meanwhile. 0: it stores nothing.
    int storeTimeMs() const { return storeTimeMs(m_type); }
    static int storeTimeMs(DeviceTypes type);
    // How long a write list waits after the frame that starts the store: the chip's store time,
    // unless setStoreWaitMs() gave every chip another wait.
    int storeWaitMs() const;
    // For tests against a simulated unit whose chips store at once (0: no wait); below 0, each
    // chip's own store time again, as the program always has it. Process-wide.
    static void setStoreWaitMs(int ms);
    static constexpr int ChipStoreWait = -1;

    // Exactly count bytes from start on; bytes past the end of the buffer read as zero.
    QByteArray rxData(quint8 start, quint8 count) const;
    QByteArray txData(quint8 start, quint8 count) const;

    // Copies bytes into the buffer from offset on, growing it where they run past its end.
    void setRxData(quint8 offset, const QByteArray &bytes);
    void setRxData(const QByteArray &bytes);

    bool isDirty() const;
    // False for a negative page, which the device does not have.
    bool readPageIsDirty(int page) const;
    bool writePageIsDirty(int page) const;

    // Pin and port access: only the I/O expander answers; image 0 is the receive buffer.
    virtual bool ioPinState(int pin, int image) const;
    virtual bool ioPinPullUpEnable(int pin, int image) const;
    virtual quint8 ioPortValue(int port, int image) const;
    virtual void setIoPinState(int pin, bool state);
    virtual void setIoPinPullUpEnable(int pin, bool enable);
    virtual void setIoPortValue(int port, quint8 value);
    virtual void setPullUpEnables(const QByteArray &enables);

    virtual void clearRxData();
    virtual void clearTxData();
    virtual void setTxData(quint8 offset, const QByteArray &bytes);
    virtual void setTxData(const QByteArray &bytes);

    virtual QString partNumber() const;
    virtual int readPages() const = 0;
    virtual int writePages() const = 0;
    virtual int readPageSize(int page) const = 0;
    virtual int writePageSize(int page) const = 0;
    virtual int readPageAddress(int page) const = 0;
    virtual int writePageAddress(int page) const = 0;
    virtual int memorySize() const = 0;
    // Where the chip keeps write page p beyond its read pages, each place read back to prove a
    // write; none for a chip whose read pages reach everything it keeps, nor for one that cannot
    // be read (an X9408).
    virtual QList<ProofRead> proofReads(int page) const;
    // The chip's control registers; none by default.
    virtual QList<ControlRegister> controlRegisters() const;
    // Whether read page p may be read from where the read of page p - 1 left the chip's address
    // counter, with no pointer write: the chip's reads run on from one byte to the next across its
    // pages (an EEPROM's memory). None by default.
    virtual bool readsOnFromPreviousPage(int page) const;

    // Plain-text dump of both buffers.
    virtual QTextStream &output(QTextStream &stream);
    // HTML table of both buffers; the base writes the table head.
    virtual QTextStream &toHtml(QTextStream &stream);

protected:
    void setType(DeviceTypes type) { m_type = type; }
    void setPullUpEnableBytes(const QByteArray &enables) { m_pullUpEnables = enables; }

private:
    bool rangeIsDirty(int address, int size) const;

    DeviceTypes m_type = TypeSC18IM700;
    QString m_name;
    QByteArray m_rxBuffer;
    QByteArray m_txBuffer;
    quint8 m_busNumber = 0;
    quint8 m_busAddress = 0;
    QByteArray m_pullUpEnables;

    Q_DISABLE_COPY(Device)
};
