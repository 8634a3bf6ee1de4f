#pragma once

#include "abstractmemoryprogrammer.h"
#include "vch3001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#endif

// Reads and writes the control head's Commands and Pots memories (device 0 and 1, SPI memories
// behind the I2C-to-SPI bridge) and their configuration data headers in the header EEPROM, in
// 8-byte pages from firstPage to lastPage inclusive. One operation per start(), on a worker
// thread.
class VCH3001_EXPORT Vch3001FlashProgrammer : public AbstractMemoryProgrammer
{
    Q_OBJECT

public:
    static constexpr int HighestDevice = 1;
    static constexpr int DefaultWriteTimeoutMs = 5000;
    static constexpr int BridgeSetUpWaitMs = 100;
    static constexpr int PageWriteWaitMs = 45;
    // A page read whose reply did not come whole in the receive time-out is asked again, up to
    // this many times in all, before the run fails.
    static constexpr int PageReadAttempts = 3;
    // A page one of whose replies was given up on, and not seen since, is taken when this many
    // readings in a row agree.
    static constexpr int AgreeingReadings = 2;
    // Each page request first writes a tag of its own into the bridge's I2C time-out register
    // and ends by reading it back, so that the reply says which request it answers: a reply
    // with another tag (an earlier request's, or one that came twice) is never a page. The
    // register holds the time-out in bits 7-1 and its enable in bit 0; tags keep bit 0 clear,
    // the time-out off as after a reset.
    static constexpr quint8 TagRegister = 0x09;
    static constexpr quint8 TagStep = 0x02;

    Vch3001FlashProgrammer();

    // Kept for the owner's settings; writes wait their fixed page time, never on this.
    int writeTimeout = DefaultWriteTimeoutMs;

    // The bridge commands, for the operations and their tests.
    QByteArray headerPageRead(int page) const;
    QByteArray headerPageWrite(int page, const QByteArray &bytes) const;
    QByteArray dataPageRead(int page) const;
    QByteArray dataPageWrite(int page, const QByteArray &bytes) const;
    static QByteArray dataSetUp();
    static QByteArray dataEnd();
    // The request of one page: the tag written, the page's own frames, the tag read back.
    static QByteArray taggedRequest(quint8 tag, const QByteArray &frames);

protected:
    void configureBridge() override;
    Errors eraseFlash() override;
    Errors readFlash() override;
    Errors readEeprom() override;
    Errors writeFlash() override;
    Errors writeEeprom() override;

private:
    // Sends the page's request (frames, tagged) and takes its reply of count bytes into reply,
    // asking again after a late, short or shifted reply, one that another followed, or one that
    // carries another request's tag; false when no attempt got a reply that can only be this
    // page's. Once one of its replies was given up on, the page is read until readings agree.
    bool askPage(int page, const QByteArray &frames, int count, QByteArray *reply);
    quint8 nextTag();
    // Drops the late replies drainLateReplies() sees; each whole reply of count bytes among
    // them is one owed that came. Returns how many bytes were dropped.
    int dropLateReplies(int count);
    Errors checkPages() const;
    void reportRead();
    void reportWrite();
    quint8 spiFunction() const;

    // The page's requests whose reply did not come whole: each may still come, ahead of the
    // replies to every later request, until a reply with the tag of a later one came. Lowered
    // only by replies seen, never by a wait: no lateness bounds them.
    int m_repliesOwed = 0;
    // The tag of the last request.
    quint8 m_tag = 0;
};
