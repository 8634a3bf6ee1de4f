#pragma once

#include "simchip.h"

// A quad potentiometer driven by instruction frames rather than a register pointer. The bytes
// of a write are gathered and executed every frameSize bytes, or with a frame size of 0 as one
// frame at the stop; a start drops an unfinished frame, and so does a stop. The image is the
// four wipers; the image file holds the non-volatile "memory" and the "wipers".
class SimInstructionPot : public SimChip
{
public:
    static constexpr int Wipers = 4;

    void begin(bool read) override;
    bool write(quint8 byte) override;
    void end() override;

    int imageSize() const override { return Wipers; }
    QByteArray peek(int offset, int count) const override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;
    void powerCycle() override;

    // The non-volatile memory, as the image's "memory" holds it; setMemory leaves the wipers.
    QByteArray memory() const { return m_memory; }
    void setMemory(const QByteArray &memory);

protected:
    // Wipers and memory of a new chip hold newValue.
    SimInstructionPot(quint8 address, int frameSize, int memorySize, char newValue);

    // A frame of frameSize bytes, or all the bytes of a write when the frame size is 0.
    virtual void execute(const QByteArray &frame) = 0;
    // The wipers and other volatile state take their power-up values from the memory.
    virtual void powerUp() = 0;
    // The bytes of the write so far that no frame has taken yet.
    QByteArray pendingFrame() const { return m_frame; }

    QByteArray m_wipers;
    QByteArray m_memory;

private:
    int m_frameSize;
    char m_newValue;
    QByteArray m_frame;
};
