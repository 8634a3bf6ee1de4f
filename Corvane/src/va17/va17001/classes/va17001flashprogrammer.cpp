/*
 * Drives the flashes with SC18IM700 command strings: the flash...() helpers build the bytes,
 * comTx() sends them over the serial port and comRx() collects the replies. An operation pulls the
 * program-mode line low, talks SPI through the bridge and raises the line again; reads and writes
 * also move both ends of the link to their own baud rate first and back to 9600 afterwards. Once
 * bytes have been sent, an error leaves through failed(), which undoes both. Erase and page
 * program share awaitWriteDone(), which polls until the flash can take its next command.
 */
#include "va17001flashprogrammer.h"

#include "sc18im700.h"
#include "tserial.h"

#include <QThread>

#include <initializer_list>

namespace {
constexpr int Va17LinkBaudRate = 9600;
constexpr int Va17DtrOff = 0;
constexpr int Va17RtsOff = 0;
// GPIO port values: program mode on (line low) with no flash selected, and off.
constexpr quint8 ProgramModeOn = 0x0E;
constexpr quint8 ProgramModeOff = 0x0F;
// The same with the chip-select line of flash 0, 1 or 2 low.
constexpr quint8 ChipSelects[] = {0x8C, 0x8A, 0x86};
// Slave select 3 reaches no flash: the page program's further bytes go to the flash whose
// chip-select line the GPIO port holds low.
constexpr char HeldSelect = 0x08;
constexpr char WriteEnableOpcode = 0x06;
constexpr char ReadStatusOpcode = 0x05;
constexpr char ChipEraseOpcode = char(0xC7);
constexpr char PageProgramOpcode = 0x02;
constexpr char ReadOpcode = 0x03;
constexpr int SpiPrefixBytes = 4; // opcode and 24-bit address
constexpr int StatusReplyBytes = 2;
constexpr char WriteInProgress = 0x01;
constexpr int PageProgramChunk = 8;
// Bridge registers.
constexpr char I2cClockLow = 0x07;
constexpr char I2cClockHigh = 0x08;
// The bridge derives its I2C clock as 7372800 / (2 * (low + high)): 5 and 5 give about 369 kHz,
// 0x13 (19) and 19 about 97 kHz.
constexpr char FastI2cClock = 0x05;
constexpr char SlowI2cClock = 0x13;
constexpr char BrgLow = 0x00;
constexpr char BrgHigh = 0x01;

// Most significant byte first, as the flash expects: 0x012345 becomes 01 23 45.
QByteArray va17Address(int address)
{
    QByteArray bytes;
    bytes.append(char((address >> 16) & 0xFF));
    bytes.append(char((address >> 8) & 0xFF));
    bytes.append(char(address & 0xFF));
    return bytes;
}

// The explicit length keeps zero bytes such as BrgLow, at which a plain C string would end.
QByteArray va17Bytes(std::initializer_list<char> bytes)
{
    return QByteArray(bytes.begin(), int(bytes.size()));
}

QByteArray va17Gpio(quint8 value)
{
    return SC18IM700::writeGpioCommands(value);
}
} // namespace

Va17001FlashProgrammer::Va17001FlashProgrammer() : AbstractMemoryProgrammer(HighestDevice)
{
    // No operation chosen yet: a start() as constructed ends with NoOperationError.
    operation = ReadEepromOperation;
}

QString Va17001FlashProgrammer::errorMessage(const Errors &code)
{
    if (code == ReadTimeoutError)
        return tr("Timeout reading from VA17.");
    return AbstractMemoryProgrammer::errorMessage(code);
}

// One bit per flash: devices 0, 1 and 2 give 0x01, 0x02 and 0x04. A device out of range gives 0,
// which selects none.
quint8 Va17001FlashProgrammer::flashSpiBusAddress(int device)
{
    return device >= 0 && device <= HighestDevice ? quint8(1 << device) : 0;
}

QByteArray Va17001FlashProgrammer::flashI2cBusSpeed(bool fast) const
{
    const char clock = fast ? FastI2cClock : SlowI2cClock;
    return SC18IM700::writeInternalRegisterCommand(va17Bytes({I2cClockLow, clock, I2cClockHigh, clock}));
}

// The bridge's baud rate is 7372800 / (16 + divisor), the divisor split into low and high byte.
// For 38400 that is 192 - 16 = 176 = 0x00B0; the preset 0x02F0 = 752 gives 7372800 / 768 = 9600
// and stands for speeds not listed.
QByteArray Va17001FlashProgrammer::flashUartSpeed(int baud) const
{
    char low = char(0xF0);
    char high = 0x02;
    switch (baud) {
    case 38400:
        low = char(0xB0);
        high = 0x00;
        break;
    case 57600:
        low = 0x70;
        high = 0x00;
        break;
    case 115200:
        low = 0x30;
        high = 0x00;
        break;
    case 460800:
        low = 0x00;
        high = 0x00;
        break;
    default:
        break;
    }
    return SC18IM700::writeInternalRegisterCommand(va17Bytes({BrgLow, low, BrgHigh, high}));
}

QByteArray Va17001FlashProgrammer::flashWriteEnable() const
{
    return SC18IM700::writeExternalDeviceCommands(SpiBridgeAddress,
                                                  va17Bytes({char(flashSpiBusAddress(device)), WriteEnableOpcode}));
}

// Bit 0 stays low to hold program mode, and bit device + 1 is the select line: for device 1, 0x8A
// is binary 1000 1010, with bits 0 and 2 low.
QByteArray Va17001FlashProgrammer::flashChipSelect() const
{
    return va17Gpio(device >= 0 && device <= HighestDevice ? ChipSelects[device] : 0x00);
}

// SPI shifts in a byte for each one shifted out, so the filler byte clocks the status in. The read
// that follows fetches both bytes from the bridge; the status is the second.
QByteArray Va17001FlashProgrammer::flashReadStatusRegister() const
{
    return SC18IM700::writeExternalDeviceCommands(
               SpiBridgeAddress, va17Bytes({char(flashSpiBusAddress(device)), ReadStatusOpcode, 0x00}))
           + SC18IM700::readExternalDeviceCommands(SpiBridgeAddress, quint8(StatusReplyBytes));
}

// Both commands must go out at the old speed, before the PC side changes. The port is reopened at
// the new speed only after the bridge has had time to switch; the other order would leave the
// bridge unable to understand the commands.
void Va17001FlashProgrammer::setSpeed(const int &speed)
{
    message(tr("Setting baudrate."));
    comTx(flashI2cBusSpeed(speed > Va17LinkBaudRate));
    comTx(flashUartSpeed(speed));
    settle();
    serial->connect(portName.toLocal8Bit().constData(), speed, Va17DtrOff, Va17RtsOff, parity_none);
}

void Va17001FlashProgrammer::configureBridge()
{
    message(tr("Va17001FlashProgrammer::open()."));
    message(tr("Configuring SC18IM700 Internal Registers."));
    // GPIO state, then the port configuration: GPIO 0-3 open drain, 4 push-pull, 5-7 inputs.
    comTx(SC18IM700::writeInternalRegisterCommand(QByteArray::fromHex("044F02FF0356")));
}

AbstractMemoryProgrammer::Errors Va17001FlashProgrammer::readFlash()
{
    if (firstPage < 0)
        return FirstPageError;
    // These checks come before anything is sent, so a plain return is enough here. lastPage equal
    // to firstPage passes and ends as a successful read of no bytes.
    if (lastPage < 0 || lastPage < firstPage || pageSize < 1 || pageSize > LargestReadPageSize)
        return PageRangeError;
    message(tr("Reading %1 bytes in %2 byte sized pages at %3 baud...")
                .arg(qint64(lastPage - firstPage) * pageSize)
                .arg(pageSize)
                .arg(baudRate));
    data.clear();
    setSpeed(baudRate);
    message(tr("Setting <program mode> GPIO pin Lo on the I2CBusMaster."));
    comTx(va17Gpio(ProgramModeOn));
    settle();
    message(tr("Reading pages..."));
    const int replySize = pageSize + SpiPrefixBytes;
    for (int page = firstPage; page < lastPage; ++page) {
        emit pageNumberChanged(page - firstPage + 1, lastPage - firstPage);
        // The brackets make the opcode join the address as bytes; without them the two leading
        // chars would be added as numbers. The filler clocks the page out: for page 3 of 8 bytes,
        // the address is 24 and eight 0xFF follow.
        const QByteArray request = char(flashSpiBusAddress(device)) + (ReadOpcode + va17Address(page * pageSize))
                                   + QByteArray(pageSize, char(0xFF));
        comTx(SC18IM700::writeExternalDeviceCommands(SpiBridgeAddress, request));
        comTx(SC18IM700::readExternalDeviceCommands(SpiBridgeAddress, quint8(replySize)));
        QByteArray reply;
        // Each request follows the last reply: bytes trailing any reply are seen at the last.
        if (comRx(&reply, replySize, page + 1 == lastPage) != replySize)
            return failed(ReadTimeoutError);
        // The first four bytes came in while opcode and address went out and hold no flash data.
        data += reply.mid(SpiPrefixBytes, pageSize);
    }
    message(tr("Setting <program mode> GPIO pin Hi on the I2CBusMaster."));
    comTx(va17Gpio(ProgramModeOff));
    setSpeed(Va17LinkBaudRate);
    return NoError;
}

AbstractMemoryProgrammer::Errors Va17001FlashProgrammer::eraseFlash()
{
    message(tr("Erasing Device %1...").arg(device));
    emit pageNumberChanged(1, 3);
    comTx(va17Gpio(ProgramModeOn));
    settle();
    // The flash drops its write-enable latch after each erase or program, so it is set anew right
    // before the command.
    comTx(flashWriteEnable());
    emit pageNumberChanged(2, 3);
    comTx(SC18IM700::writeExternalDeviceCommands(SpiBridgeAddress,
                                                 va17Bytes({char(flashSpiBusAddress(device)), ChipEraseOpcode})));
    const Errors result = awaitWriteDone();
    if (result != NoError)
        return failed(result);
    emit pageNumberChanged(3, 3);
    comTx(va17Gpio(ProgramModeOff));
    return NoError;
}

// The page count comes from data alone, lastPage is not used: 600 bytes from page 10 give endPage
// 2 + 10 = 12, so pages 10 and 11 are written.
AbstractMemoryProgrammer::Errors Va17001FlashProgrammer::writeFlash()
{
    // Bytes past the last whole page are not written: callers pad.
    const int endPage = data.size() / WritePageSize + firstPage;
    message(tr("Writing %1 bytes in %2 byte sized pages at %3 baud...").arg(data.size()).arg(WritePageSize).arg(baudRate));
    setSpeed(baudRate);
    comTx(va17Gpio(ProgramModeOn));
    settle();
    int offset = 0;
    for (int page = firstPage; page < endPage; ++page) {
        emit pageNumberChanged(page - firstPage + 1, endPage - firstPage);
        // Write enable must be a complete SPI transaction of its own, so it goes out before the
        // GPIO port takes the chip select low and holds it.
        comTx(flashWriteEnable());
        comTx(flashChipSelect());
        const QByteArray first = char(flashSpiBusAddress(device)) + (PageProgramOpcode + va17Address(page * WritePageSize))
                                 + data.mid(offset, PageProgramChunk);
        comTx(SC18IM700::writeExternalDeviceCommands(SpiBridgeAddress, first));
        offset += PageProgramChunk;
        // Chunk 0 went with the opcode; chunks 1 to 31 bring the page to 32 * 8 = 256 bytes. The
        // held chip select makes them one page program for the flash.
        for (int chunk = 1; chunk < WritePageSize / PageProgramChunk; ++chunk) {
            comTx(SC18IM700::writeExternalDeviceCommands(SpiBridgeAddress, HeldSelect + data.mid(offset, PageProgramChunk)));
            offset += PageProgramChunk;
        }
        // Releasing the chip select starts the programming.
        comTx(va17Gpio(ProgramModeOn));
        const Errors result = awaitWriteDone();
        if (result != NoError)
            return failed(result);
    }
    comTx(va17Gpio(ProgramModeOff));
    setSpeed(Va17LinkBaudRate);
    return NoError;
}

AbstractMemoryProgrammer::Errors Va17001FlashProgrammer::readEeprom()
{
    return NoOperationError;
}

AbstractMemoryProgrammer::Errors Va17001FlashProgrammer::writeEeprom()
{
    return NoOperationError;
}

// The deadline is counted from this call, so each page gets the full writeTimeout. It is tested
// after a poll, so the status is read at least once even with a timeout of 0.
AbstractMemoryProgrammer::Errors Va17001FlashProgrammer::awaitWriteDone()
{
    const qint64 deadline = stopwatch.elapsed() + writeTimeout;
    for (;;) {
        comTx(flashReadStatusRegister());
        QByteArray status;
        if (comRx(&status, StatusReplyBytes) != StatusReplyBytes)
            return ReadTimeoutError;
        if (!(status.at(1) & WriteInProgress))
            return NoError;
        if (stopwatch.elapsed() > deadline)
            return WipTimeoutError;
    }
}

AbstractMemoryProgrammer::Errors Va17001FlashProgrammer::failed(Errors code)
{
    comTx(va17Gpio(ProgramModeOff));
    setSpeed(Va17LinkBaudRate);
    return code;
}

// A negative setting counts as no wait; converted to ulong it would become an enormous one.
void Va17001FlashProgrammer::settle() const
{
    QThread::msleep(ulong(qMax(0, lineSettleMs)));
}
