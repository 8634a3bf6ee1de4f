/*
 * Holds a DS4520 as a receive and a transmit image of its registers and maps pins, pull-up enables
 * and pages onto them. Pin and port reads can take either image, while changes go to the transmit
 * image. The pull-up enables are kept twice, as stored enable bytes and as registers F0h-F1h of
 * the transmit image; the stored bytes lead and are copied into the registers after a clear or a
 * whole-buffer write. Both dumps walk the EEPROM pages and then one shared register table.
 */
#include "ds4520device.h"

#include "devicedump_p.h"
#include "logger.h"

namespace {

constexpr int Ds4520PageCount = 9;
constexpr int Ds4520PageSize = 8;
// Registers 00h-F7h make 248 bytes, so page 8, eight bytes from F0h, ends exactly at the image's
// end.
constexpr int Ds4520ImageSize = 0xF8;
constexpr int EepromPages = 8;
constexpr int UserEepromSize = 3;
// One bit per pin: FFh covers pins 0-7 and bit 0 of 01h the ninth pin.
const QByteArray AllPullUpsEnabled("\xFF\x01", 2);
constexpr FixedLayoutDevice::Layout Ds4520ChipLayout = {Device::TypeDS4520, Ds4520ImageSize,
                                                  {Ds4520PageCount, Ds4520PageSize, Ds4520PageSize},
                                                  {Ds4520PageCount, Ds4520PageSize, Ds4520PageSize}};

// The register and bit of a pin in a pair of registers (bank 0: pins 0-7, bank 1: pin 8).
struct PinBit
{
    quint8 reg;
    quint8 mask;
    int bank;
};

// False for a negative pin, which names no pin (and no shift).
bool pinBit(int pin, quint8 bank0Register, PinBit *bit)
{
    if (pin < 0)
        return false;
    // With F2h as the bank 0 register, pin 3 gives F2h with mask 08h, while pin 8 or 12 gives F3h
    // with mask 01h.
    if (pin > DS4520Device::LastPortPin)
        *bit = {static_cast<quint8>(bank0Register + 1), 0x01, 1};
    else
        *bit = {bank0Register, static_cast<quint8>(1u << pin), 0};
    return true;
}

quint8 withBit(quint8 value, quint8 mask, bool set)
{
    return static_cast<quint8>(set ? (value | mask) : (value & ~mask));
}

} // namespace

DS4520Device::DS4520Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : FixedLayoutDevice(busNumber, busAddress, name, Ds4520ChipLayout, parent)
{
    // The enables must be stored before the clear, which copies them into F0h-F1h. The base
    // constructor's own clear cannot reach this class's override, so that copy first happens here.
    setPullUpEnableBytes(AllPullUpsEnabled);
    clearTxData();
}

// Every image value other than RxImage selects the transmit image. The register must lie inside
// the image, since the first byte of the result is taken without a size check.
quint8 DS4520Device::imageByte(int reg, int image) const
{
    const QByteArray bytes = image == RxImage ? rxData(reg, 1) : txData(reg, 1);
    return static_cast<quint8>(bytes.at(0));
}

bool DS4520Device::ioPinState(int pin, int image) const
{
    PinBit bit;
    if (!pinBit(pin, IoControl0, &bit))
        return false;
    return imageByte(bit.reg, image) & bit.mask;
}

bool DS4520Device::ioPinPullUpEnable(int pin, int image) const
{
    PinBit bit;
    if (!pinBit(pin, PullUpEnable0, &bit))
        return false;
    return imageByte(bit.reg, image) & bit.mask;
}

// The port number is ignored and the result covers pins 0-7 only; the ninth pin sits in
// IoControl1.
quint8 DS4520Device::ioPortValue(int, int image) const
{
    return imageByte(IoControl0, image);
}

void DS4520Device::setIoPinState(int pin, bool state)
{
    PinBit bit;
    if (!pinBit(pin, IoControl0, &bit)) {
        refusePin(pin);
        return;
    }
    // Starts from the transmit image, not the received one, so changes already made to other pins
    // of the register survive.
    const quint8 value = withBit(imageByte(bit.reg, TxImage), bit.mask, state);
    Device::setTxData(bit.reg, QByteArray(1, static_cast<char>(value)));
}

// Changes the stored enable bytes first and then the register. A change to the register alone
// would be lost at the next storePullUpEnables, which overwrites both registers from the stored
// bytes.
void DS4520Device::setIoPinPullUpEnable(int pin, bool enable)
{
    PinBit bit;
    if (!pinBit(pin, PullUpEnable0, &bit)) {
        refusePin(pin);
        return;
    }
    QByteArray enables = pullUpEnables();
    // The stored array may be too short for the pin's bank: with one byte and pin 8, 1 + 1 - 1 = 1
    // zero byte is added, so that index 1 exists.
    if (enables.size() <= bit.bank)
        enables.append(QByteArray(bit.bank + 1 - enables.size(), '\0'));
    enables[bit.bank] = static_cast<char>(withBit(static_cast<quint8>(enables.at(bit.bank)),
                                                  bit.mask, enable));
    setPullUpEnableBytes(enables);
    Device::setTxData(bit.reg, QByteArray(1, enables.at(bit.bank)));
}

void DS4520Device::refusePin(int pin) const
{
    LOG_WARNING() << name() << "has no I/O pin" << pin << "; nothing is changed.";
}

// Replaces the states of pins 0-7 together; IoControl1, and with it the ninth pin, keeps its
// value.
void DS4520Device::setIoPortValue(int, quint8 value)
{
    Device::setTxData(IoControl0, QByteArray(1, static_cast<char>(value)));
}

void DS4520Device::setPullUpEnables(const QByteArray &enables)
{
    setPullUpEnableBytes(enables);
    storePullUpEnables();
}

void DS4520Device::clearTxData()
{
    Device::clearTxData();
    storePullUpEnables();
}

// The stored enables win over whatever the given bytes hold at F0h-F1h: with the default enables,
// an image with zeros there still ends up with FFh 01h.
void DS4520Device::setTxData(const QByteArray &bytes)
{
    Device::setTxData(bytes);
    storePullUpEnables();
}

void DS4520Device::storePullUpEnables()
{
    // Exactly the two register bytes, even from a shorter or longer array.
    const QByteArray enables = pullUpEnables();
    QByteArray registers(2, '\0');
    // A single stored byte FFh gives FFh 00h; bytes after the second are ignored.
    for (int i = 0; i < registers.size() && i < enables.size(); ++i)
        registers[i] = enables.at(i);
    Device::setTxData(PullUpEnable0, registers);
}

// The fixed step would put page 8 at 8 * 8 = 40h, in the reserved range, so this page alone gets
// its own address. The write address below must follow the same rule.
int DS4520Device::readPageAddress(int page) const
{
    return page == RegisterPage ? PullUpEnable0 : FixedLayoutDevice::readPageAddress(page);
}

// Page 1 starts at 08h, right after page 0's last byte 07h, and so on up to page 7; page 0 has no
// page before it.
bool DS4520Device::readsOnFromPreviousPage(int page) const
{
    return page > 0 && page < RegisterPage;
}

int DS4520Device::writePageAddress(int page) const
{
    return page == RegisterPage ? PullUpEnable0 : FixedLayoutDevice::writePageAddress(page);
}

namespace {

struct RegisterLine
{
    quint8 reg;
    int size;
    const char *text;      // the text dump's address column
    const char *html;      // the HTML dump's address cell
    const char *description;
};

// The order here is the row order of both dumps. The text addresses are padded to the five
// characters of "F5-F7" to keep the colons aligned.
const RegisterLine registerLines[] = {
    {DS4520Device::PullUpEnable0, 1, "F0   ", "F0", "PullUp Enable 0"},
    {DS4520Device::PullUpEnable1, 1, "F1   ", "F1", "PullUp Enable 1"},
    {DS4520Device::IoControl0, 1, "F2   ", "F2", "I/O Control 0"},
    {DS4520Device::IoControl1, 1, "F3   ", "F3", "I/O Control 1"},
    {DS4520Device::Configuration, 1, "F4   ", "F4", "Configuration"},
    {DS4520Device::UserEeprom, UserEepromSize, "F5-F7", "F5-F7", "User EEPROM"},
};

} // namespace

QTextStream &DS4520Device::output(QTextStream &stream)
{
    // Must come before the EEPROM lines, whose offsets are written as plain integers: the last
    // page then reads 38-3F.
    DeviceDump::useUpperCaseHex(stream);
    for (const DeviceDump::Block &block : DeviceDump::blocks(*this)) {
        DeviceDump::writeHeading(stream, block);
        for (int page = 0; page < EepromPages; ++page)
            DeviceDump::eepromLine(stream, block.buffer, page * Ds4520PageSize, Ds4520PageSize);
        stream << "  " << "40-EF: RESERVED\n";
        for (const RegisterLine &line : registerLines)
            stream << "  " << line.text << ": " << DeviceDump::hex(block.buffer, line.reg, line.size)
                   << " " << line.description << "\n";
    }
    return stream;
}

QTextStream &DS4520Device::toHtml(QTextStream &stream)
{
    Device::toHtml(stream);
    // Set after the base call, so that the EEPROM offsets come out in hex whatever base that call
    // leaves.
    stream.setIntegerBase(DeviceDump::HexBase);
    const QByteArray rx = rxBuffer();
    const QByteArray tx = txBuffer();
    for (int page = 0; page < EepromPages; ++page)
        DeviceDump::eepromRow(stream, rx, tx, page * Ds4520PageSize, Ds4520PageSize);
    DeviceDump::emptyRow(stream, QStringLiteral("40-EF"), QStringLiteral("RESERVED"));
    for (const RegisterLine &line : registerLines)
        DeviceDump::valueRow(stream, QLatin1String(line.html), QLatin1String(line.description),
                             DeviceDump::hex(rx, line.reg, line.size),
                             DeviceDump::hex(tx, line.reg, line.size));
    // Addresses from F8h on lie past the 248-byte image, so these rows have no bytes to show.
    DeviceDump::emptyRow(stream, QStringLiteral("F8"), QStringLiteral("I/O Status 0 (Not Used)"));
    DeviceDump::emptyRow(stream, QStringLiteral("F9"), QStringLiteral("I/O Status 1 (Not Used)"));
    DeviceDump::emptyRow(stream, QStringLiteral("FA-FF"), QStringLiteral("SRAM (Not Used)"));
    DeviceDump::closeTable(stream);
    return stream;
}
