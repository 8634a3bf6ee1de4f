#pragma once

#include "productsim_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#endif

// Faults injected into the product's replies (the "OK" greeting counts as a reply). A fault
// is armed to hit the reply that follows `afterReplies` further replies; `atByte` picks the
// byte a byte fault hits (its default below) and `ms` the time of a timed one:
//   Drop       that reply loses a byte (default its last);
//   Corrupt    a byte of it is inverted (default its first);
//   Delay      it leaves `ms` late (default delayMs());
//   Silence    from it on the product neither takes in nor answers anything, until cleared;
//   Vanish     the first half of it goes out, then the product disappears from the port;
//   Insert     a byte that belongs to nothing goes out inside it (default in its middle);
//   Duplicate  a byte of it goes out twice (default its middle one);
//   Stray      a lone byte that belongs to nothing follows it, `ms` later (default 2 ms);
//   Split      it leaves in two pieces, the second `ms` after the first (default 30 ms; the
//              cut before `atByte`, default its middle): on the greeting, a split greeting;
//   Late       it leaves `ms` late (default 4100 ms: just past the link's 4000 ms time-out);
//   Restart    the bridge restarts as at power-up before it goes out: the reply is lost and
//              the bridge greets instead;
//   Repeat     it goes out, and again, whole, `ms` later (default 30 ms).
// A reply fault given a `context` counts and hits only replies equal to it ("OK": greetings).
// Faults in the program's commands, as the bridge receives them: armed to hit the frame that
// begins after `afterReplies` further frames have begun, at its byte `atByte` (default 1, the
// byte after the command letter; 0 is the letter itself; in a frame that ends sooner, the next
// frame's):
//   CommandDrop     the byte is lost on the line;
//   CommandCorrupt  the byte arrives inverted;
//   CommandDelay    the byte, and every byte behind it, arrives `ms` late (default 30 ms);
//   CommandFlip     the byte arrives with one bit flipped, bit `bit` (default 1: 56h arrives 54h,
//                   the address of the chip one address bit away).
// A command fault given a `context` hits instead the first byte arriving after it is armed that
// ends a run of command bytes, as the program sent them, equal to `context`, whatever frames came
// before: an aim at one byte of a write the program is about to send.
class PRODUCTSIM_EXPORT SimFaults
{
    Q_GADGET

public:
    enum Fault {
        Drop, Corrupt, Delay, Silence, Vanish, Insert, Duplicate, Stray, Split, Late, Restart,
        CommandDrop, CommandCorrupt, CommandDelay, CommandFlip, Repeat
    };
    Q_ENUM(Fault)
    static constexpr int FaultCount = Repeat + 1;
    static constexpr int DefaultDelayMs = 5000;
    static constexpr int DefaultStrayMs = 2;
    static constexpr int DefaultSplitMs = 30;
    static constexpr int DefaultLateMs = 4100;
    static constexpr int DefaultCommandByte = 1;
    static constexpr int DefaultCommandDelayMs = 30;
    static constexpr int DefaultFlipBit = 1;
    static constexpr int DefaultRepeatMs = 30;
    // The most command bytes a context can span.
    static constexpr int ContextKept = 4096;
    static constexpr char InsertedByte = char(0x5A);
    static constexpr char StrayByte = char(0x7E);

    struct Spec
    {
        // Not an aggregate, so that call sites name the first fields only.
        Spec(Fault fault = Drop, int afterReplies = 0, int atByte = -1, int ms = -1)
            : fault(fault), afterReplies(afterReplies), atByte(atByte), ms(ms)
        {
        }

        Fault fault = Drop;
        int afterReplies = 0;
        // The byte the fault hits; below 0 the fault's default.
        int atByte = -1;
        // The fault's time; below 0 the fault's default.
        int ms = -1;
        // The bit a flip hits (0-7); below 0 the default.
        int bit = -1;
        // For a command fault: the bytes that end at the byte it hits; for a reply fault: the
        // replies it counts and hits (see above). Empty: every frame or reply counts.
        QByteArray context;
    };

    // One piece of what goes out, `delayMs` after the reply was due.
    struct Piece
    {
        QByteArray bytes;
        int delayMs = 0;
    };

    struct Outcome
    {
        QList<Piece> pieces;
        bool vanish = false;
        bool restart = false;
    };

    // What becomes of one byte of a command.
    struct CommandOutcome
    {
        bool lost = false;
        char byte = 0;
        int delayMs = 0;
    };

    static bool hitsCommands(Fault fault) { return fault >= CommandDrop && fault <= CommandFlip; }

    void arm(const Spec &spec);
    void arm(Fault fault, int afterReplies) { arm(Spec{fault, afterReplies, -1, -1}); }
    // Disarms every fault and ends a silence; counts and log stay.
    void clear();
    bool silent() const { return m_silent; }
    int armedCount() const;
    void setDelayMs(int ms) { m_delayMs = ms; }
    int delayMs() const { return m_delayMs; }

    // Passes one reply through the armed faults.
    Outcome apply(const QByteArray &reply);
    // Whether a fault is armed that the next reply may meet (it is then to be passed whole).
    bool awaitsNextReply() const;
    // Passes one byte of the program's through the armed command faults; `position` is its
    // place in the bridge's frame (0 for a byte the bridge takes between frames).
    CommandOutcome applyToCommand(char byte, int position);

    int injected(Fault fault) const { return m_injected[fault]; }
    QStringList log() const { return m_log; }

    static QString name(Fault fault);
    static bool fromName(const QString &name, Fault *fault);

private:
    struct Armed
    {
        Spec spec;
        int remaining;
    };

    void record(Fault fault, const QString &what);

    QList<Armed> m_armed;
    // Command faults, and whether the frame they hit has begun.
    QList<Armed> m_commandArmed;
    QList<bool> m_commandTargeted;
    // The command bytes last passed in, as sent, for faults aimed by their context.
    QByteArray m_history;
    bool m_silent = false;
    int m_delayMs = DefaultDelayMs;
    int m_replies = 0;
    int m_injected[FaultCount] = {};
    QStringList m_log;
};
