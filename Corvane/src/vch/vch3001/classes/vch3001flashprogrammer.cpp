#include "vch3001flashprogrammer.h"

#include <QThread>

#include <algorithm>

namespace {
constexpr char Vch3Start = 'S';
constexpr char Vch3Stop = 'P';
constexpr char Vch3RegisterWrite = 'W';
constexpr char Vch3GpioWrite = 'O';
constexpr char Vch3RegisterRead = 'R';
constexpr quint8 Vch3HeaderEeprom = 0xA0;
constexpr quint8 Vch3SpiBridge = 0x58;
constexpr char Vch3WriteEnable = 0x06;
constexpr char Vch3Write = 0x02;
constexpr char Vch3Read = 0x03;
constexpr char Vch3Filler = char(0xFF);
// The bytes shifted in while the instruction and its two address bytes went out come first.
constexpr int Vch3SpiReplyDataOffset = 3;
constexpr int Vch3SpiReplyBytes = 11;

QByteArray vch3I2cWrite(quint8 address, const QByteArray &bytes)
{
    return QByteArray(1, Vch3Start) + char(address) + char(bytes.size()) + bytes + Vch3Stop;
}

void vch3Wait(int ms)
{
    QThread::msleep(ulong(ms));
}
} // namespace

Vch3001FlashProgrammer::Vch3001FlashProgrammer() : AbstractMemoryProgrammer(HighestDevice)
{
}

QByteArray Vch3001FlashProgrammer::headerPageRead(int page) const
{
    return QByteArray(1, Vch3Start) + char(Vch3HeaderEeprom) + char(0x01) + char((pageSize * page) % 256)
           + Vch3Start + char(Vch3HeaderEeprom + 1) + char(pageSize) + Vch3Stop;
}

QByteArray Vch3001FlashProgrammer::headerPageWrite(int page, const QByteArray &bytes) const
{
    return vch3I2cWrite(Vch3HeaderEeprom, char((pageSize * page) % 256) + bytes);
}

QByteArray Vch3001FlashProgrammer::dataPageRead(int page) const
{
    const int address = pageSize * page;
    const QByteArray transfer = QByteArray(1, char(spiFunction())) + Vch3Read + char((address >> 8) & 0xFF)
                                + char(address & 0xFF) + QByteArray(pageSize, Vch3Filler);
    return vch3I2cWrite(Vch3SpiBridge, transfer);
}

QByteArray Vch3001FlashProgrammer::dataPageWrite(int page, const QByteArray &bytes) const
{
    const int address = pageSize * page;
    const QByteArray enable = vch3I2cWrite(Vch3SpiBridge, QByteArray(1, char(spiFunction())) + Vch3WriteEnable);
    const QByteArray write = QByteArray(1, char(spiFunction())) + Vch3Write + char((address >> 8) & 0xFF)
                             + char(address & 0xFF) + bytes;
    return enable + vch3I2cWrite(Vch3SpiBridge, write);
}

QByteArray Vch3001FlashProgrammer::dataSetUp()
{
    return QByteArray::fromHex("57 02 57 04 FE 50");
}

QByteArray Vch3001FlashProgrammer::dataEnd()
{
    return QByteArray(1, Vch3GpioWrite) + char(0xFF) + Vch3Stop;
}

QByteArray Vch3001FlashProgrammer::taggedRequest(quint8 tag, const QByteArray &frames)
{
    return QByteArray(1, Vch3RegisterWrite) + char(TagRegister) + char(tag) + Vch3Stop + frames + Vch3RegisterRead
           + char(TagRegister) + Vch3Stop;
}

quint8 Vch3001FlashProgrammer::nextTag()
{
    m_tag = quint8(m_tag + TagStep) & quint8(~0x01);
    return m_tag;
}

quint8 Vch3001FlashProgrammer::spiFunction() const
{
    return quint8(device + 1);
}

AbstractMemoryProgrammer::Errors Vch3001FlashProgrammer::checkPages() const
{
    if (firstPage < 0)
        return FirstPageError;
    if (lastPage < 0 || firstPage > lastPage)
        return PageRangeError;
    return NoError;
}

void Vch3001FlashProgrammer::reportRead()
{
    message(tr("Reading Pages %4 - %5 (%1 bytes) in %2 byte pages at %3 baud...")
                .arg((lastPage - firstPage + 1) * pageSize)
                .arg(pageSize)
                .arg(baudRate)
                .arg(firstPage)
                .arg(lastPage));
}

void Vch3001FlashProgrammer::reportWrite()
{
    message(tr("Writing Pages %4 - %5 (%1 bytes) in %2 byte sized pages at %3 baud...")
                .arg(data.size())
                .arg(pageSize)
                .arg(baudRate)
                .arg(firstPage)
                .arg(lastPage));
}

bool Vch3001FlashProgrammer::askPage(int page, const QByteArray &frames, int count, QByteArray *reply)
{
    // The page's bytes and the tag read back behind them.
    const int tagged = count + 1;
    QString failure;
    int failures = 0;
    int requests = 0;
    bool afterFailure = false;
    // The readings in a row that gave the same bytes.
    QByteArray agreed;
    int agreeing = 0;
    for (;;) {
        if (!failure.isEmpty()) {
            if (++failures >= PageReadAttempts)
                return false;
            const int dropped = dropLateReplies(tagged);
            message(failure.arg(page).arg(rxTimeout).arg(dropped));
            failure.clear();
            afterFailure = true;
            agreeing = 0;
        }
        if (requests >= PageReadAttempts + AgreeingReadings + m_repliesOwed) {
            message(tr("Page %1: %2 readings, no %3 in a row agree.").arg(page).arg(requests).arg(AgreeingReadings));
            return false;
        }
        const quint8 tag = nextTag();
        comTx(taggedRequest(tag, frames));
        ++requests;
        ++m_repliesOwed;
        if (comRx(reply, tagged, false) != tagged) {
            failure = tr("Page %1: no whole reply in %2 ms (%3 late bytes dropped); asking again.");
            continue;
        }
        if (quint8(reply->back()) != tag) {
            // Another request's reply, or one that came twice: this request's may still come.
            // Were replies owed, it is the oldest of them.
            if (m_repliesOwed > 1)
                --m_repliesOwed;
            reply->clear();
            failure = tr("Page %1: a reply to another request came in %2 ms (%3 late bytes dropped); asking again.");
            continue;
        }
        // The oldest reply owed came.
        --m_repliesOwed;
        reply->chop(1);
        // Behind an earlier request that got no whole reply, its reply may still come: one that
        // comes within the wait for it is dropped with the page's, and the page asked again.
        if (!quietAfterReply(tagged) || (afterFailure && dropLateReplies(tagged) != 0)) {
            reply->clear();
            failure = tr("Page %1: more than one reply came in %2 ms (%3 late bytes dropped); asking again.");
            continue;
        }
        afterFailure = false;
        if (agreeing > 0 && *reply == agreed) {
            ++agreeing;
        } else {
            agreed = *reply;
            agreeing = 1;
        }
        // A wait, however long, proves nothing of a reply given up on; readings that agree do.
        // The tag proves that the reply answers this request, and the bridge answers requests in
        // their order: once it came, no reply to an earlier request can still come, so the next
        // page owes nothing and is asked as often as its own replies require.
        if (m_repliesOwed == 0 || agreeing >= AgreeingReadings) {
            m_repliesOwed = 0;
            return true;
        }
    }
}

int Vch3001FlashProgrammer::dropLateReplies(int count)
{
    const int dropped = drainLateReplies();
    // Only whole replies seen count as owed ones that came; a wait that saw none proves nothing.
    m_repliesOwed = std::max(0, m_repliesOwed - dropped / count);
    return dropped;
}

void Vch3001FlashProgrammer::configureBridge()
{
    // The bridge was reset and its greeting came: what it owed before is gone or drained.
    m_repliesOwed = 0;
}

AbstractMemoryProgrammer::Errors Vch3001FlashProgrammer::eraseFlash()
{
    return NoError;
}

AbstractMemoryProgrammer::Errors Vch3001FlashProgrammer::readEeprom()
{
    const Errors range = checkPages();
    if (range != NoError)
        return range;
    reportRead();
    data.clear();
    for (int page = firstPage; page <= lastPage; ++page) {
        emit pageNumberChanged(page - firstPage + 1, lastPage - firstPage + 1);
        QByteArray reply;
        if (!askPage(page, headerPageRead(page), pageSize, &reply))
            return ReadTimeoutError;
        data.append(reply);
    }
    return NoError;
}

AbstractMemoryProgrammer::Errors Vch3001FlashProgrammer::writeEeprom()
{
    const Errors range = checkPages();
    if (range != NoError)
        return range;
    reportWrite();
    for (int page = firstPage; page <= lastPage; ++page) {
        emit pageNumberChanged(page - firstPage + 1, lastPage - firstPage + 1);
        comTx(headerPageWrite(page, data.mid(pageSize * (page - firstPage), pageSize)));
        vch3Wait(PageWriteWaitMs);
    }
    return NoError;
}

AbstractMemoryProgrammer::Errors Vch3001FlashProgrammer::readFlash()
{
    const Errors range = checkPages();
    if (range != NoError)
        return range;
    reportRead();
    data.clear();
    comTx(dataSetUp());
    vch3Wait(BridgeSetUpWaitMs);
    for (int page = firstPage; page <= lastPage; ++page) {
        emit pageNumberChanged(page - firstPage + 1, lastPage - firstPage + 1);
        const QByteArray readBack = QByteArray(1, Vch3Start) + char(Vch3SpiBridge + 1) + char(Vch3SpiReplyBytes) + Vch3Stop;
        QByteArray reply;
        // The memory read is repeated with it: what the bridge shifted in is that of the last transfer.
        if (!askPage(page, dataPageRead(page) + readBack, Vch3SpiReplyBytes, &reply))
            return ReadTimeoutError;
        // What came in while the instruction and its address went out is not data.
        data.append(reply.mid(Vch3SpiReplyDataOffset, pageSize));
    }
    comTx(dataEnd());
    return NoError;
}

AbstractMemoryProgrammer::Errors Vch3001FlashProgrammer::writeFlash()
{
    const Errors range = checkPages();
    if (range != NoError)
        return range;
    reportWrite();
    comTx(dataSetUp());
    vch3Wait(BridgeSetUpWaitMs);
    for (int page = firstPage; page <= lastPage; ++page) {
        emit pageNumberChanged(page - firstPage + 1, lastPage - firstPage + 1);
        comTx(dataPageWrite(page, data.mid(pageSize * (page - firstPage), pageSize)));
        vch3Wait(PageWriteWaitMs);
    }
    comTx(dataEnd());
    return NoError;
}
