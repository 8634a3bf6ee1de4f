/*
 * Models the flash as a byte array plus a small command state machine. The slave-select line and
 * the GPIO pins are combined into one selected state, and its edges frame each command: selection
 * resets the byte count, shift() interprets bytes by their position, and deselection calls
 * commandEnded(), where a received command alters the memory or sets the latch. poke() and
 * fromJson() write the memory directly, with no need of the latch and no busy time.
 */
#include "simm25p40.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
constexpr char M25p40Erased = char(0xFF);
constexpr quint8 M25p40IdleLine = 0xFF;
constexpr int AddressBytes = 3;
// A run of the image ends where this many erased bytes follow.
constexpr int RunGap = 16;
// A command ignored while the flash is busy.
constexpr int IgnoredCommand = 0x100;

QString m25p40ByteText(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// A missing key succeeds and leaves *pins as the caller set it, which for fromJson() is 0, meaning
// no pins.
bool m25p40PinsFromJson(const QJsonObject &object, const QString &key, quint8 *pins, QString *error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return true;
    bool ok = false;
    const uint number = value.toString().toUInt(&ok, 16);
    // A JSON number is refused as well, because toString() gives an empty string for it.
    if (!value.isString() || !ok || number > 0xFF) {
        *error = QStringLiteral("%1: expected a hex pin mask such as \"02\"").arg(key);
        return false;
    }
    *pins = quint8(number);
    return true;
}
}

SimM25p40::SimM25p40(quint8 slaveSelect)
    : SimSpiChip(slaveSelect)
    , m_memory(MemorySize, M25p40Erased)
{
}

// The memory survives, as does the selection: if the chip is still selected, the next byte shifted
// in is taken as a new command.
void SimM25p40::powerCycle()
{
    m_latch = false;
    m_command = -1;
    m_count = 0;
}

QByteArray SimM25p40::peek(int offset, int count) const
{
    return m_memory.mid(offset, count);
}

// Bytes that would fall past the end are dropped, so the memory keeps its size. The offset must
// not be negative.
void SimM25p40::poke(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size() && offset + i < m_memory.size(); ++i)
        m_memory[offset + i] = bytes.at(i);
}

QJsonObject SimM25p40::toJson() const
{
    QJsonArray runs;
    int at = 0;
    while (at < m_memory.size()) {
        if (m_memory.at(at) == M25p40Erased) {
            ++at;
            continue;
        }
        int end = at + 1;
        int erasedAfter = 0;
        // Looks ahead for the run's last programmed byte. With bytes at 0 and 16, the 15 erased
        // ones between them are kept and one run of 17 bytes results; with bytes at 0 and 17, the
        // 16th erased byte stops the search and two runs of one byte each are written.
        for (int i = end; i < m_memory.size() && erasedAfter < RunGap; ++i) {
            if (m_memory.at(i) == M25p40Erased) {
                ++erasedAfter;
            } else {
                erasedAfter = 0;
                end = i + 1;
            }
        }
        runs.append(QJsonObject{{QStringLiteral("at"), QString::number(at, 16).toUpper()},
                                {QStringLiteral("bytes"), bytesToJson(m_memory.mid(at, end - at))}});
        at = end;
    }
    return {{QStringLiteral("gpioSelect"), m25p40ByteText(m_gpioSelect)},
            {QStringLiteral("gpioEnable"), m25p40ByteText(m_gpioEnable)},
            {QStringLiteral("runs"), runs}};
}

// Everything is parsed into locals and committed only at the end, so a bad entry leaves the chip
// as it was. Where runs overlap, the later one wins.
bool SimM25p40::fromJson(const QJsonObject &object, QString *error)
{
    quint8 select = 0;
    quint8 enable = 0;
    if (!m25p40PinsFromJson(object, QStringLiteral("gpioSelect"), &select, error)
        || !m25p40PinsFromJson(object, QStringLiteral("gpioEnable"), &enable, error))
        return false;
    QByteArray memory(MemorySize, M25p40Erased);
    const QJsonValue runs = object.value(QStringLiteral("runs"));
    if (!runs.isUndefined() && !runs.isArray()) {
        *error = QStringLiteral("runs: expected a list of {\"at\", \"bytes\"}");
        return false;
    }
    const QJsonArray list = runs.toArray();
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject run = list.at(i).toObject();
        const QString where = QStringLiteral("runs %1: ").arg(i + 1);
        bool ok = false;
        const QJsonValue atValue = run.value(QStringLiteral("at"));
        const int at = atValue.toString().toInt(&ok, 16);
        if (!atValue.isString() || !ok || at < 0 || at >= MemorySize) {
            *error = where + QStringLiteral("\"at\" must be a hex address below %1")
                                 .arg(QString::number(MemorySize, 16).toUpper());
            return false;
        }
        QByteArray bytes;
        if (!hexFromJson(run.value(QStringLiteral("bytes")), where + QStringLiteral("bytes"), &bytes, error))
            return false;
        // Keeps the array at exactly MemorySize, since replace() would otherwise lengthen it. Two
        // bytes at 7FFFF would end at 524289, one more than 524288, and are refused.
        if (at + bytes.size() > MemorySize) {
            *error = where + QStringLiteral("%1 bytes from %2 run past the end")
                                 .arg(bytes.size())
                                 .arg(QString::number(at, 16).toUpper());
            return false;
        }
        memory.replace(at, bytes.size(), bytes);
    }
    m_memory = memory;
    m_gpioSelect = select;
    m_gpioEnable = enable;
    // The new masks can change the selection at the present pin levels, so it is worked out again
    // at once.
    updateSelection();
    return true;
}

void SimM25p40::setSlaveSelect(bool low)
{
    m_slaveSelect = low;
    updateSelection();
}

void SimM25p40::gpioChanged(quint8)
{
    updateSelection();
}

void SimM25p40::updateSelection()
{
    const quint8 pins = gpioPins();
    // The pins are active low. An empty enable mask always passes, while an empty select mask
    // never selects. With a select mask of 06 and pins at 02, one masked pin is low, so the chip
    // is selected.
    const bool enabled = (pins & m_gpioEnable) == 0;
    const bool selectedByPin = m_gpioSelect != 0 && (pins & m_gpioSelect) != m_gpioSelect;
    const bool selected = enabled && (m_slaveSelect || selectedByPin);
    // Only a real edge may act: a second select source going low during a command must not restart
    // it, nor may one of two being released end it.
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (selected) {
        m_command = -1;
        m_count = 0;
        m_address = 0;
    } else {
        commandEnded();
    }
}

bool SimM25p40::busy() const
{
    return m_heldBusy || busyCycle();
}

quint8 SimM25p40::status() const
{
    // The latch stays set until the program or erase that cleared it has ended.
    if (busy())
        return WriteInProgress | WriteEnableLatch;
    return m_latch ? WriteEnableLatch : 0;
}

// Each call is one full-duplex exchange: the byte returned goes out while the given one comes in,
// so an answer can start only with the byte after the command or address.
quint8 SimM25p40::shift(quint8 byte)
{
    if (!m_selected)
        return M25p40IdleLine;
    const int position = m_count++;
    if (position == 0) {
        // Busy is judged once, at the command byte. IgnoredCommand lies outside the range of a
        // byte, so it matches no command, and the rest stays ignored even if the busy time ends
        // meanwhile.
        m_command = busy() && byte != ReadStatus ? IgnoredCommand : byte;
        // Starting from erased bytes means that positions not sent leave the memory unchanged when
        // the page is ANDed in.
        if (m_command == PageProgram)
            m_page = QByteArray(PageSize, M25p40Erased);
        return M25p40IdleLine;
    }
    if (m_command == ReadStatus)
        return status();
    if (m_command != ReadData && m_command != PageProgram)
        return M25p40IdleLine;
    if (position <= AddressBytes) {
        // The mask works because MemorySize is a power of two; higher address bits are dropped, so
        // 0F FC 00 becomes 7FC00.
        m_address = (m_address << 8 | byte) & (MemorySize - 1);
        return M25p40IdleLine;
    }
    if (m_command == ReadData) {
        const quint8 value = quint8(m_memory.at(m_address));
        m_address = (m_address + 1) % MemorySize;
        return value;
    }
    // Page program: past the page's end the bytes wrap to its start.
    const int pageBase = m_address - m_address % PageSize;
    // The first data byte has position 4 and lands on the address itself. From address FE, the
    // bytes at positions 4, 5 and 6 go to offsets 254, 255 and 0. m_address stays put here, unlike
    // in a read.
    const int offset = (m_address - pageBase + position - AddressBytes - 1) % PageSize;
    m_page[offset] = char(byte);
    return M25p40IdleLine;
}

// Write enable and chip erase must be exactly one byte long, and a page program needs at least one
// data byte, so a count of 5 or more. Anything else ends without effect and leaves the latch
// alone.
void SimM25p40::commandEnded()
{
    const int command = m_command;
    const int count = m_count;
    m_command = -1;
    m_count = 0;
    if (command == WriteEnable && count == 1) {
        m_latch = true;
    } else if (command == ChipErase && count == 1 && m_latch) {
        m_memory.fill(M25p40Erased);
        m_latch = false;
        startBusy(m_chipEraseNs);
    } else if (command == PageProgram && count > AddressBytes + 1 && m_latch) {
        const int pageBase = m_address - m_address % PageSize;
        // Programming can only turn ones into zeros: F0 in memory programmed with 3C gives 30.
        // Getting ones back takes an erase.
        for (int i = 0; i < PageSize; ++i)
            m_memory[pageBase + i] = char(quint8(m_memory.at(pageBase + i)) & quint8(m_page.at(i)));
        m_latch = false;
        startBusy(m_pageProgramNs);
    }
}

void SimM25p40::setBusyTimes(qint64 pageProgramNs, qint64 chipEraseNs)
{
    m_pageProgramNs = pageProgramNs;
    m_chipEraseNs = chipEraseNs;
}
