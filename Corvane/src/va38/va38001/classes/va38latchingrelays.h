#pragma once

#include "idlelinkrequest.h"
#include "latchingrelaypulse.h"
#include "va38001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#endif

class CvnModel;

// The latching relays of the VA38 receive board: three relays with an ON and an OFF coil on the
// expander U58 (bus 0, A0h) beside three plain outputs. Only a pulse of their coils sets them; a
// change of a relay row asks for one, which runs once the link is idle.
class VA38001_EXPORT Va38LatchingRelays : public IdleLinkRequest
{
    Q_OBJECT

public:
    // The model rows that give the nine pins.
    struct Rows
    {
        int muteRx;
        int directRouting;
        int normalCrossover;
        int composite;
        int leftCvr;
        int rightCvr;
    };

    // run sets the relays; it is called only while the product is connected.
    Va38LatchingRelays(CvnProduct *product, std::function<void()> run);
    ~Va38LatchingRelays() override;

    // The expander's two I/O control bytes while the coils are driven, and after.
    static QByteArray drivenPins(const CvnModel *model, const Rows &rows);
    static QByteArray releasedPins(const QByteArray &driven);
    // The pulse of the coils on U58: driven as given, then released.
    static LatchingRelayPulse pulse(const QByteArray &driven, const int &pulseMs);
};
