#pragma once

#include "abstractmemoryprogrammer.h"
#include "va17001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#endif

// Erases, reads and writes the three message flashes of a VA17 message generator: SPI flashes
// behind an I2C-to-SPI bridge on the product's bridge bus, with their chip-select lines and the
// program-mode line on the bridge's GPIO port. One operation per start(), on a worker thread.
// Reads go in pages of pageSize bytes from firstPage up to lastPage (exclusive), writes in
// 256-byte pages from firstPage.
class VA17001_EXPORT Va17001FlashProgrammer : public AbstractMemoryProgrammer
{
    Q_OBJECT

public:
    static constexpr int HighestDevice = 2;
    static constexpr int WritePageSize = 256;
    static constexpr int DefaultWriteTimeoutMs = 5000;
    static constexpr quint8 SpiBridgeAddress = 0x58;
    // A read page with its opcode and address must fit the SPI bridge's 200-byte buffer.
    static constexpr int LargestReadPageSize = 195;
    static constexpr int DefaultLineSettleMs = 100;

    Va17001FlashProgrammer();

    static QString errorMessage(const Errors &code);

    static quint8 flashSpiBusAddress(int device);
    QByteArray flashI2cBusSpeed(bool fast) const;
    QByteArray flashUartSpeed(int baud) const;
    QByteArray flashWriteEnable() const;
    QByteArray flashChipSelect() const;
    QByteArray flashReadStatusRegister() const;

    void setSpeed(const int &speed) override;

    // Longest wait for the flash to finish an erase or a page program.
    int writeTimeout = DefaultWriteTimeoutMs;
    // The bridge's time to settle after a change of speed or of the program-mode line.
    int lineSettleMs = DefaultLineSettleMs;

protected:
    void configureBridge() override;
    Errors eraseFlash() override;
    Errors readFlash() override;
    Errors writeFlash() override;
    Errors readEeprom() override;
    Errors writeEeprom() override;

private:
    Errors awaitWriteDone();
    // Leaves program mode and returns both sides to 9600 baud, so that the product link works
    // again without a reset; returns the code.
    Errors failed(Errors code);
    void settle() const;
};
