#pragma once

#include "latchingrelaypulse.h"
#include "vrx2001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QVariant>
#endif

class AbstractRemoteControl;
class CvnModel;
class CvnProductWidgets;
class QAction;
class QStringList;
class VLed;

// What the products on the VRX2-001's engine do alike around their product control link and
// their latching relays; each product brings its own rows, expanders and panel tools.
class VRX2001_EXPORT Vrx2001ProductControl
{
public:
    // The tools of the panel the link is opened from.
    struct Tools {
        QAction *enable = nullptr;
        QList<QAction *> settings;
        VLed *led = nullptr;
    };

    // The rows the relay drive bytes come from.
    struct RelayRows {
        int headsetImpedance;
        int muteRxOnTx;
        int paxDirectAudio;
        int com7Sidetone;
        int com8Sidetone;
        int com9Sidetone;
        int com10Sidetone;
        int crewHiImped;
        int paxHiImped;
    };

    // The relay expanders (bus 0 and bus 1) and the names the log gives them.
    struct RelayPulse {
        quint8 expanderA0;
        quint8 expanderAC;
        quint8 controlRegister;
        quint8 a0CoilBits;
        quint8 acCoilBits;
        const char *a0Name;
        const char *acName;
    };

    // Opens the link when it is closed and closes it when open, the panel's tools following.
    static void toggle(AbstractRemoteControl *control, const Tools &tools);
    // Draws the transmit state on row's legend once per change; lastActive is the state last
    // drawn, kept by the caller.
    static void showTxActive(CvnProductWidgets *widgets, int row, bool active, bool &lastActive);
    // The console's write commands; the answer is never a value.
    static QVariant runCommand(AbstractRemoteControl *control, const QStringList &words);
    static QStringList commandNames();

    // The I/O control bytes while the coils are driven: A0's F2h and F3h, then AC's F2h.
    static QByteArray latchingRelayBytes(const CvnModel *model, const RelayRows &rows);
    // The pulses of A0's coils, then AC's, for the drive bytes.
    static QList<LatchingRelayPulse> latchingRelayPulses(const QByteArray &bytes, const RelayPulse &pulse, int pulseMs);
    // The J3 pin 18 function from the two received expander pins.
    static int j3Pin18Function(const CvnModel *model, int io7Row, int io8Row);
    // A user's J3 reset pin from its received reset input enable pin: 1 an input, 0 an output.
    static int resetPinFunction(const CvnModel *model, int inputEnableRow);
};
