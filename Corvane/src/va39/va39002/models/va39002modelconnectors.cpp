// The rear-connector pins and interconnect boxes that the sixth transceiver, the second direct
// input and the missing PA change; every other pin and box is the VA39-001's.
#include "va39002model.h"

namespace {

enum Va39002Connector { SheetP1 = 0, SheetP2 = 1, SheetJ1 = 3, SheetJ2 = 4 };

// P1 pin p from 20 on is the low side of pin p - 19.
const int Va39002LowSideOffset = 19;
const int MkrDmeLegend = 11;
const int SixthTransceiverLegend = 6;
// J2 boxes: the pilot and PAX 5 are fixed; boxes between them show the VA39-001 box one lower,
// the power and ground boxes after the pin boxes the one higher.
const int J2PilotBox = 7;
const int J2LastShiftedUpBox = 16;
const int J2Pax5Box = 17;
const int J2FirstShiftedDownBox = 21;
const int J2LastShiftedDownBox = 23;

} // namespace

QString Va39002Model::connectorText(const int &connector, const int &pin) const
{
    if (connector == SheetP1 || connector == SheetJ1) {
        const bool high = pin < 20;
        const int base = high ? pin : pin - Va39002LowSideOffset;
        const QString side = high ? QStringLiteral("HI") : QStringLiteral("LO");
        if (pin >= 1 && pin <= 32 && pin != 19) {
            switch (base) {
            case 1:
                return (editInteger(J1Pin20Row) != 0 ? QStringLiteral("DIRECT AUDIO2 ") : QStringLiteral("CVR ")) + side;
            case 7:
            case 8:
            case 9:
            case 10: {
                // NAV1, NAV2, the sixth transceiver and ADF.
                const int legendRow[] = {7, 10, SixthTransceiverLegend, 8};
                return editText(legendRow[base - 7]) + QStringLiteral(" RX ") + side;
            }
            case 11:
                return editText(MkrDmeLegend) + QStringLiteral(" (DME) RX ") + side;
            case 12:
                return editText(MkrDmeLegend) + QStringLiteral(" (MKR) RX ") + side;
            case 13:
                return QStringLiteral("DIRECT AUDIO 1 ") + side;
            default:
                break;
            }
        }
    } else if (connector == SheetP2 || connector == SheetJ2) {
        // The sixth transceiver takes the PA's push-to-talk and microphone pins.
        switch (pin) {
        case 13:
            return editText(SixthTransceiverLegend) + QStringLiteral(" PTT");
        case 14:
            return editText(SixthTransceiverLegend) + QStringLiteral(" MIC HI");
        case 15:
            return editText(SixthTransceiverLegend) + QStringLiteral(" MIC LO");
        default:
            break;
        }
    }
    return Va39001Model::connectorText(connector, pin);
}

QString Va39002Model::interfaceText(const int &connector, const int &box) const
{
    if (connector == SheetJ1 && box == 1 && editInteger(J1Pin20Row) == 1)
        return QStringLiteral("DIRECT AUDIO2");
    if (connector != SheetJ2)
        return Va39001Model::interfaceText(connector, box);
    if (box == J2PilotBox)
        return QStringLiteral("PILOT");
    if (box == J2Pax5Box)
        return QStringLiteral("PAX 5");
    if (box > J2PilotBox && box <= J2LastShiftedUpBox)
        return Va39001Model::interfaceText(connector, box - 1);
    if (box >= J2FirstShiftedDownBox && box <= J2LastShiftedDownBox)
        return Va39001Model::interfaceText(connector, box + 1);
    return Va39001Model::interfaceText(connector, box);
}
