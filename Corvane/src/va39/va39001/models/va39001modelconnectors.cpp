// The signal on each rear-connector pin and the equipment in each interconnect box, as the
// connector sheets print them; they follow the legends, the pin configuration and the radios.
#include "va39001model.h"

#include <iterator>

namespace {

// Connector numbers of the sheets: the P connectors are the unit's, the J sheets show the harness.
enum Connector { P1 = 0, P2 = 1, P3 = 2, J1 = 3, J2 = 4, J3 = 5 };

// Pins 1-18 are high sides, 19 stands alone and 20-37 are the low sides of 1-18, so 37 is the last
// pin that p1PinText can fold back onto a base pin (37 - 19 = 18).
const int P1PinCount = 37;
const int P2PinCount = 50;
// P1 pin p from 20 on is the low side of pin p - 19.
const int P1LowSideOffset = 19;
// P2 microphone and phone block: pins 18-33 high sides, 35-50 the low sides in the same order.
const int P2HighBlockOffset = 17;
// Pin 34 belongs to neither block: p2PinText uses this value as an exclusive bound for both, and
// 35 - 34 gives position 1.
const int P2LowBlockOffset = 34;

// Legend rows whose receivers come in on P1 pins 2-12 (and their low sides 21-31).
const int P1ReceiverLegends[] = {1, 2, 3, 4, 5, 6, 9, 7, 10, 11, 8};

// Pin-configuration and lighting rows that change a pin's or a box's function.
const int J1Pin14Setting = 58;
// These settings repeat the numbers of J1Pin15Row to J2Pin13Row and LightingInputLevelRow in the
// model's Rows, so a renumbering there has to be carried over here.
const int J1Pin15Setting = 59;
const int J1Pin16Setting = 60;
const int J2Pin6Setting = 61;
const int J2Pin11Setting = 62;
const int J2Pin12Setting = 63;
const int J2Pin13Setting = 64;
const int LightingSetting = 81;

// J2 boxes 18-21 repeat the text of the configurable P2 pins.
const int J2ConfigurableBoxPins[] = {6, 11, 12, 13};
// Box 18 is entry 0 of the pin list above (pin 6) and box 21 is entry 3 (pin 13); the list has to
// stay in box order.
const int FirstJ2ConfigurableBox = 18;

// Shared answer for a pin or box out of range, a connector without texts, and a setting that
// matches none of its choices.
QString undefined()
{
    return QStringLiteral("Undefined");
}

// Goes through the virtual data(), so a variant that fixes a row's value there changes the sheet
// texts too.
QVariant rowValue(const Va39001Model &model, int row)
{
    return model.data(model.index(row, 0), Qt::EditRole);
}

QString legend(const Va39001Model &model, int row)
{
    return rowValue(model, row).toString();
}

// A value that does not convert to an integer reads as 0 and so selects the first choice of the
// row.
int setting(const Va39001Model &model, int row)
{
    return rowValue(model, row).toInt();
}

// Folds a low-side pin onto its high-side partner, so each pair is described once. Pin 27 becomes
// base 8, takes entry 6 of the receiver legends (row 9) and reads as that legend followed by "RX
// LO".
QString p1PinText(const Va39001Model &model, int pin)
{
    if (pin < 1 || pin > P1PinCount)
        return undefined();
    // Has to come before the folding: 19 would count as a high side with base 19 and end in the
    // default case as the pilot's phones.
    if (pin == 19)
        return QStringLiteral("LIGHTS INPUT");
    const bool high = pin < 20;
    const int base = high ? pin : pin - P1LowSideOffset;
    const QString side = high ? QStringLiteral("HI") : QStringLiteral("LO");
    const QString sign = high ? QStringLiteral("+") : QStringLiteral("-");
    if (base == 1)
        return QStringLiteral("CVR ") + side;
    // Bases 2-12 index entries 0-10, exactly the length of the receiver legend list.
    if (base <= 12)
        return legend(model, P1ReceiverLegends[base - 2]) + QStringLiteral(" RX ") + side;
    switch (base) {
    case 13:
        return QStringLiteral("DIRECT AUDIO ") + side;
    case 14:
        return (setting(model, J1Pin14Setting) == 0 ? QStringLiteral("MUSIC LEFT ") : QStringLiteral("RX COMP OUT "))
               + side;
    case 15:
        // The digital tie lines are marked + and - instead of HI and LO, with no space before the
        // sign. Any setting other than 0 selects them.
        return setting(model, J1Pin15Setting) == 0 ? QStringLiteral("MUSIC RIGHT ") + side
                                                   : QStringLiteral("DIGITAL TIE IN") + sign;
    case 16:
        return setting(model, J1Pin16Setting) == 0 ? QStringLiteral("ICS TIE ") + side
                                                   : QStringLiteral("DIGITAL TIE OUT") + sign;
    case 17:
        return QStringLiteral("COPILOT PHN ") + side;
    default: // 18
        return QStringLiteral("PILOT PHN ") + side;
    }
}

// Pins 18-33 and 35-50: position 1-16 inside the block, on the high or the low side.
QString p2MicrophoneBlockText(const Va39001Model &model, int position, const QString &side)
{
    // Positions 1-5 match button rows 1-5, the same legends that name the PTT pins 1-5.
    if (position <= 5)
        return legend(model, position) + QStringLiteral(" MIC ") + side;
    if (position == 6)
        return QStringLiteral("PAX 1 MIC ") + side;
    if (position == 7)
        return QStringLiteral("PILOT MIC ") + side;
    if (position == 8)
        return QStringLiteral("COPILOT MIC ") + side;
    // Positions 9-12 are PAX 2-5; PAX 1 sits apart at position 6.
    if (position <= 12)
        return QStringLiteral("PAX %1 MIC ").arg(position - 7) + side;
    // Positions 13-15 are PAX 1-3, which leaves position 16 (pins 33 and 50) for the shared pair
    // below.
    if (position <= 15)
        return QStringLiteral("PAX %1 PHN ").arg(position - 12) + side;
    return QStringLiteral("PAX 4 & 5 PHN ") + side;
}

QString p2PinText(const Va39001Model &model, int pin)
{
    if (pin < 1 || pin > P2PinCount)
        return undefined();
    if (pin <= 5)
        return legend(model, pin) + QStringLiteral(" PTT");
    // Both bounds are exclusive, so pins 17 and 34 fall through to the switch. Pin 22 gives
    // position 5 HI, and pin 39 gives the same position LO.
    if (pin > P2HighBlockOffset && pin < P2LowBlockOffset)
        return p2MicrophoneBlockText(model, pin - P2HighBlockOffset, QStringLiteral("HI"));
    if (pin > P2LowBlockOffset)
        return p2MicrophoneBlockText(model, pin - P2LowBlockOffset, QStringLiteral("LO"));
    switch (pin) {
    case 6:
        return setting(model, J2Pin6Setting) == 0 ? QStringLiteral("PAX 1 TX PTT")
                                                  : QStringLiteral("MF SW 2 OUTPUT (%1)").arg(legend(model, 13));
    case 7:
        return QStringLiteral("PILOT TX PTT");
    case 8:
        return QStringLiteral("COPILOT TX PTT");
    case 9:
        return QStringLiteral("PILOT ICS PTT");
    case 10:
        return QStringLiteral("COPILOT ICS PTT");
    case 11:
        // Pins 11 to 13 have three choices each, so any other value is shown as undefined, not as
        // the last choice.
        switch (setting(model, J2Pin11Setting)) {
        case 0:
            return QStringLiteral("PAX 1 ICS PTT");
        case 1:
            return QStringLiteral("ALERT 1 KEY");
        case 2:
            return QStringLiteral("MF SW 1 OUTPUT (%1)").arg(legend(model, 17));
        default:
            return undefined();
        }
    case 12:
        switch (setting(model, J2Pin12Setting)) {
        case 0:
            return QStringLiteral("ALERT 2 KEY");
        case 1:
            return legend(model, 15);
        case 2:
            return QStringLiteral("PAX 2 TX PTT");
        default:
            return undefined();
        }
    case 13:
        switch (setting(model, J2Pin13Setting)) {
        case 0:
            return QStringLiteral("ALERT 3 KEY");
        case 1:
            return legend(model, 19) + QStringLiteral(" PTT");
        case 2:
            return QStringLiteral("PAX 2 ICS PTT");
        default:
            return undefined();
        }
    case 14:
        // Pins 14 and 15 carry the legend of row 19 whatever pin 13 is set to; only its PTT
        // depends on that setting.
        return legend(model, 19) + QStringLiteral(" MIC HI");
    case 15:
        return legend(model, 19) + QStringLiteral(" MIC LO");
    case 16:
        return QStringLiteral("ALERT ENABLE");
    case 17:
        return QStringLiteral("POWER INPUT");
    default: // 34
        return QStringLiteral("POWER GROUND");
    }
}

// Asked only for boxes that the J1 interface map does not fill with a radio. It tests the same
// rows as p1PinText, so a box and its pins change together.
QString j1BoxText(const Va39001Model &model, int box)
{
    switch (box) {
    case 14:
        return setting(model, J1Pin14Setting) == 0 ? QStringLiteral("MUSIC LEFT") : QStringLiteral("RX COMP OUT");
    case 15:
        return setting(model, J1Pin15Setting) == 0 ? QStringLiteral("MUSIC RIGHT") : QStringLiteral("DIGITAL TIE IN");
    case 16:
        return setting(model, J1Pin16Setting) == 0 ? QStringLiteral("ICS TIE\nEXPANSION")
                                                   : QStringLiteral("DIGITAL TIE OUT");
    case 17:
        return QStringLiteral("COPILOT\nHEADSET JACK");
    case 18:
        return QStringLiteral("PILOT\nHEADSET JACK");
    case 19:
        switch (setting(model, LightingSetting)) {
        case 0:
            return QStringLiteral("+5 VDC LIGHTS");
        case 1:
            return QStringLiteral("+14 VDC LIGHTS");
        case 2:
            return QStringLiteral("+28 VDC LIGHTS");
        default:
            return undefined();
        }
    default:
        return undefined();
    }
}

QString j2FixedBoxText(int box)
{
    switch (box) {
    case 6:
        return QStringLiteral("PILOT");
    case 7:
        return QStringLiteral("COPILOT");
    case 8:
        return QStringLiteral("PILOT TX SWITCH");
    case 9:
        return QStringLiteral("PILOT ICS SWITCH");
    case 10:
        return QStringLiteral("COPILOT TX SWITCH");
    case 11:
        return QStringLiteral("COPILOT ICS SWITCH");
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        // Boxes 12-16 become PAX 1-5.
        return QStringLiteral("PAX %1").arg(box - 11);
    case 22:
        return QStringLiteral("+28 VDC ALERT POWER");
    case 23:
        return QStringLiteral("+28 VDC POWER");
    case 24:
        return QStringLiteral("AIRFRAME GROUND");
    default:
        return undefined();
    }
}

} // namespace

// A P connector and the J sheet of the same number share one text, since both describe the same
// pin. P3 and J3 have no texts here.
QString Va39001Model::connectorText(const int &connector, const int &pin) const
{
    switch (connector) {
    case P1:
    case J1:
        return p1PinText(*this, pin);
    case P2:
    case J2:
        return p2PinText(*this, pin);
    default:
        return undefined();
    }
}

// The first match wins: a radio from the interface map, then the J1 texts, then the configurable
// J2 boxes, then the fixed J2 texts. A map entry therefore replaces any text its box would
// otherwise have.
QString Va39001Model::interfaceText(const int &connector, const int &box) const
{
    if (connector != J1 && connector != J2)
        return undefined();
    const QMap<int, int> &map = connector == J1 ? j1InterfaceMap() : j2InterfaceMap();
    const auto radio = map.constFind(box);
    if (radio != map.constEnd()) {
        // The map's value is a model row, not a radio id. The local variable hides the method of
        // the same name, hence the explicit this.
        const QModelIndex index = this->index(radio.value(), 0);
        const QString name = data(index, RtNameRole).toString();
        // A mapped box whose radio has no name stays blank; it does not fall back to the fixed
        // texts.
        if (name.isEmpty())
            return QString();
        return name + QLatin1Char('\n') + data(index, RtModelRole).toString();
    }
    if (connector == J1)
        return j1BoxText(*this, box);
    const int configurable = box - FirstJ2ConfigurableBox;
    // Boxes below 18 give a negative index and boxes above 21 one past the list; both go on to the
    // fixed texts. Box 20 gives index 2, which is pin 12.
    if (configurable >= 0 && configurable < int(std::size(J2ConfigurableBoxPins))) {
        // Through the virtual table, so that a variant's pin texts show in these boxes too.
        const int j2 = J2;
        return connectorText(j2, J2ConfigurableBoxPins[configurable]);
    }
    return j2FixedBoxText(box);
}
