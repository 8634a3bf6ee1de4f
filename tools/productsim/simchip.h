#pragma once

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#endif

class SimI2cBus;

// One chip on an emulated I2C bus. The bridge drives it the way an I2C master would: an
// addressed start (or repeated start), bytes written or read, a stop. Memory that a real chip
// commits at the stop (EEPROM page writes) is committed in end(), never before.
//
// peek/poke give tests the chip's register image, the bytes the program's device classes
// hold for it (register n at offset n); poke changes the chip as if it had been programmed.
class SimChip
{
public:
    explicit SimChip(quint8 address);
    virtual ~SimChip();

    SimChip(const SimChip &) = delete;
    SimChip &operator=(const SimChip &) = delete;

    quint8 address() const { return m_address; }
    virtual QString typeName() const = 0;

    // Whether the chip acknowledges this address byte (bit 0 is the read flag).
    virtual bool acknowledges(quint8 addressByte) const;
    // After an acknowledged start or repeated start.
    virtual void begin(bool read) = 0;
    // A byte from the master; false when the chip does not acknowledge it.
    virtual bool write(quint8 byte) = 0;
    virtual quint8 read() = 0;
    // Stop condition.
    virtual void end() = 0;
    // Whether data written to it starts a write cycle (EEPROMs), during which it acknowledges
    // nothing.
    virtual bool hasWriteCycle() const { return false; }
    // Whether this write (the bytes after the address byte, all acknowledged) starts a
    // non-volatile store at the stop; the chip then acknowledges nothing for storeTimeNs().
    virtual bool startsStore(const QByteArray &written) const;
    // The part's longest store time; 0 when it stores nothing.
    virtual qint64 storeTimeNs() const { return 0; }
    // Whether the part still acknowledges while it stores (and then ignores what is written);
    // most parts acknowledge nothing then.
    virtual bool answersWhileStoring() const { return false; }
    // Told before every transfer the chip takes: whether a store of its own is still running.
    void setStoring(bool storing) { m_storing = storing; }
    // Power off and on: volatile state takes what the chip keeps without power.
    virtual void powerCycle() {}

    virtual int imageSize() const = 0;
    virtual QByteArray peek(int offset, int count) const = 0;
    virtual void poke(int offset, const QByteArray &bytes) = 0;

    // The chip's state in the product image file, and back. fromJson fills what the object
    // omits with the state of a new chip and returns false with a message on bad contents.
    virtual QJsonObject toJson() const = 0;
    virtual bool fromJson(const QJsonObject &object, QString *error) = 0;

    // Builds a chip by its part number; null for an unknown one.
    static SimChip *create(const QString &typeName, quint8 address);
    static QStringList typeNames();

    // What the bridge shows its chips as it drives them: the bus the chip sits on, the levels
    // of the bridge's GPIO pins and its clock (ns, see SimBridge::setNow: the latest and the
    // earliest moment the byte being handled can have taken effect). Told before every
    // transfer and at every change of the pins; a chip wired to a pin follows it in
    // gpioChanged().
    void setSurroundings(const SimI2cBus *bus, quint8 gpioPins, qint64 nowNs, qint64 earliestNs);

protected:
    // Hex byte text of the image file: rows of 16 bytes, blanks between bytes.
    static QJsonValue bytesToJson(const QByteArray &bytes);
    // Reads a hex text or an array of them into `bytes` (which keeps its size): false with
    // a message when the text is not hex or holds more bytes than fit.
    static bool bytesFromJson(const QJsonValue &value, const QString &key, QByteArray *bytes,
                              QString *error);
    // Reads a hex text or an array of them, of any length, into `bytes`.
    static bool hexFromJson(const QJsonValue &value, const QString &key, QByteArray *bytes,
                            QString *error);

    const SimI2cBus *bus() const { return m_bus; }
    quint8 gpioPins() const { return m_gpioPins; }
    qint64 nowNs() const { return m_nowNs; }
    // A busy time started now counts from here, so that bytes the simulator got late and
    // bunched do not find the chip busy longer than it was.
    qint64 earliestNs() const { return m_earliestNs; }
    bool storing() const { return m_storing; }
    // The GPIO pins changed; gpioPins() holds the new levels.
    virtual void gpioChanged(quint8 before) {}

private:
    quint8 m_address;
    const SimI2cBus *m_bus = nullptr;
    quint8 m_gpioPins = 0xFF;
    qint64 m_nowNs = 0;
    qint64 m_earliestNs = 0;
    bool m_storing = false;
};
