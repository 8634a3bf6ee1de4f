#pragma once

#include "simfaults.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QStringList>
#endif

// Runs the product link against the simulated product at 9600-baud pacing while the product
// injects one fault per case, of every kind in turn (into its replies, or into the program's
// commands as the bridge takes them in), alternately during a command list and during the
// header read, and checks what the link makes of it:
//  - every list ends, exactly once;
//  - a list that reports success holds the product's data, except where the bridge protocol
//    cannot tell: one changed byte inside a reply of the right length, or a request whose
//    corrupted byte made it another valid request (each counted apart);
//  - a list that writes two EEPROM pages and reads the whole EEPROM back (command faults, which
//    hit a page write in at least half of these cases and any byte of a frame, the first
//    included; a busy chip, whose store outlasts the wait the list carries, so that it refuses
//    what the program sends next) never succeeds with data written wrongly that its read-back
//    does not show: it fails, or its read-back shows what the product holds;
//  - every header announced is the product's, except one read with a corrupted byte, or by a
//    request that a lost or corrupted command byte made another valid one (each counted apart;
//    the header's CRC catches most);
//  - a header read whose first chunk's pointer-setting write had its count 01h lengthened by a
//    flipped or inverted byte writes the bytes behind it into the header EEPROM (no framing of
//    the read can prevent it: the pointer must be set by a write once; the second chunk reads on
//    from where the first left it); counted apart, the header so written
//    must fail its CRC, and the unit's header is put back so that the campaign goes on. A header
//    EEPROM written over in any other way is a problem;
//  - after every fault the product is identified again (reconnect; a product that vanished
//    is plugged in again and the port reopened).
// Cases, fault positions and timings come from a seeded generator.
class FaultCampaign
{
public:
    // The fault kinds the cases take in turn: those up to the command faults, as when the
    // campaign's figures were first taken, so that a seed gives the same cases.
    static constexpr int FaultKinds = SimFaults::CommandFlip + 1;

    struct Options
    {
        int cases = 2 * (FaultKinds + 1);
        quint32 seed = 1;
        int responseTimeoutMs = 300;
        int connectIntervalMs = 100;
        int connectPulseMs = 20;
    };

    struct Figures
    {
        int cases = 0;
        int listCases = 0;
        int headerCases = 0;
        // Per fault kind, and the EEPROM write cycle (busy chip) as the last one.
        int perKind[FaultKinds + 1] = {};
        int injected = 0;
        int hangs = 0;
        int lists = 0;
        int listsSucceeded = 0;
        int listsFailed = 0;
        // Lists that did not end exactly once.
        int finishMiscounts = 0;
        int falseSuccesses = 0;
        int undetectable = 0;
        int misdirectedReads = 0;
        // Lists with page writes that succeeded: the read-back shows the pages as written, or
        // shows that they are not; or (a fault) shows them as written while the product holds
        // something else.
        int writesVerified = 0;
        int writesCaughtByReadBack = 0;
        int wrongWritesUnseen = 0;
        int headersAnnounced = 0;
        int misframedHeaders = 0;
        int corruptHeaders = 0;
        int corruptHeadersCaughtByCrc = 0;
        int alteredRequestHeaders = 0;
        int alteredRequestHeadersCaughtByCrc = 0;
        int writesLostToBusyChip = 0;
        // Header reads turned into a write of the header by a lengthened count, and of those
        // whose written header fails its CRC.
        int headerReadsWritten = 0;
        int headerReadsWrittenCaughtByCrc = 0;
        // Cases in which the product refused a transfer to a chip busy storing.
        int busyChipsMet = 0;
        // Command faults in lists with page writes: in all, on a page-write frame, and on the
        // first byte of a frame.
        int commandFaultWriteLists = 0;
        int commandFaultsOnPageWrites = 0;
        int commandFaultsAtFirstByte = 0;
        int recoveries = 0;
        int reidentified = 0;
        int replugs = 0;
        QStringList problems;

        bool clean() const
        {
            return hangs == 0 && finishMiscounts == 0 && falseSuccesses == 0 && misframedHeaders == 0
                   && wrongWritesUnseen == 0 && reidentified == recoveries
                   && headerReadsWrittenCaughtByCrc == headerReadsWritten
                   && problems.isEmpty();
        }
        QString report() const;
    };

    // One page a list that succeeded read: what its read gave, and what the product holds.
    struct PageRead
    {
        quint8 address = 0;
        int offset = 0;
        QByteArray got;
        QByteArray held;
    };
    struct Differences
    {
        int pages = 0;
        int bytes = 0;
    };
    // The pages, and their bytes, that differ from the product; a page read more than once
    // counts once.
    static Differences differences(const QList<PageRead> &reads);

    explicit FaultCampaign(const Options &options);

    // Needs a program folder of its own (VCore) and an event loop; runs to the end.
    Figures run();

    static QString kindName(int kind);

private:
    Options m_options;
};
