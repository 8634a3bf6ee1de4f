#pragma once

#include "abstractremotecontrol.h"
#include "vch3001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QMap>
#include <QVariant>
#endif

// Watches, on the control port, the chip writes that a connected VCH3-001 puts on its control
// bus, and shows the knob and switch positions they carry in rows 22 to 35. It only listens:
// nothing is set up on the bus and nothing is polled. The stream is cut into 6-byte two-byte
// writes ('S', address, 02h, register, data, 'P'), every whole one an arrival brings; bytes that
// do not begin one are skipped up to the next frame start, with one logged error a run.
class VCH3001_EXPORT Vch3001RemoteMonitor : public AbstractRemoteControl
{
    Q_OBJECT

public:
    static constexpr int FrameBytes = 6;

    explicit Vch3001RemoteMonitor(CvnModel *model, QObject *parent = nullptr);
    ~Vch3001RemoteMonitor() override;

    void close() override;
    bool open() override;
    // Nothing is read from or written to a head.
    bool readAll(const bool &volatileMemory) override;
    void writeAll(const bool &volatileMemory) override;

    // The received bytes not taken yet, and the monitored codes (16 and 17), which a close keeps.
    QByteArray receiveBuffer() const { return m_receiveBuffer; }
    QMap<int, QVariant> monitoredValues() const { return m_monitoredValues; }

signals:
    // The watchdog line as the last write to expander A4h carried it.
    void watchDogActive(bool active);

public slots:
    void onReadyRead();

protected:
    void initializeInterface() override;
    void onGPIORead(const QByteArray &reply) override;
    void updateRowInDevice(const int &row) override;

public:
    // Decodes the frame at the start of the bytes; a derived head's monitor adds its own.
    virtual void processReceivedPacket(const QByteArray &frame);

protected:
    // What one notification brought: traced, buffered, every whole frame decoded on the
    // window's thread.
    void receive(const QByteArray &bytes);
    // The row takes the byte as received from the unit (converted by the model).
    void setEmbedded(const int &row, const QByteArray &bytes);
    // Row 35 from the two halves of the XMIT switch.
    void deriveXmit();

    QMap<int, QVariant> m_monitoredValues;
    QByteArray m_receiveBuffer;
    // Skipped since the last whole frame; 0 while the stream is in step.
    qint64 m_skippedBytes = 0;
};
