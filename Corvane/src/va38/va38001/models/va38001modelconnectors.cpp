// The signal on each rear-connector pin and the equipment in each interconnect box, as the
// wiring sheets print them; they follow the RT button legends, the pin configuration, the
// radios of the RT rows and the lighting voltage.
#include "va38001model.h"

namespace {

// Sheet numbers: a J sheet shows the harness side of the P connector with the same pins.
enum Va38001Sheet { Va38001SheetP1 = 0, Va38001SheetP2, Va38001SheetP3, Va38001SheetJ1, Va38001SheetJ2, Va38001SheetJ3 };

// These counts bound the P1 and P2 cases before a table is indexed. The P3 count serves as the
// number of that connector's last pin, the one named apart from its run of six.
const int Va38001P1Pins = 37;
const int Va38001P2Pins = 50;
const int Va38001P3Pins = 15;
// P1 pins 20 to 37 are the low sides of pins 1 to 18.
const int Va38001P1LowOffset = 19;
// P2 pins 18 to 33 are high sides, 35 to 50 their low sides in the same order.
const int Va38001P2HighOffset = 17;
// Subtracting this from a low-side pin gives its position in the run: pin 35 gives 1 and pin 50
// gives 16. Pin 34 would give 0, so it is kept out of the run and named as the power ground.
const int Va38001P2LowOffset = 34;

// The RT rows whose legends name P1 pins 2 to 12 (index pin - 2).
const int va38001ReceiveRtRows[] = {25, 24, 26, 27, 28, 30, 31, 32, 36, 33, 29};
// The RT rows whose legends name P2 pins 1 to 5 and the microphone pairs 18/35 to 22/39.
const int va38001TransmitRtRows[] = {25, 24, 26, 27, 28};
// This radio's PTT and microphone are on pins 13 to 15 of P2, outside the runs the transmit table
// serves, so its row is named by itself.
const int Va38001Com6RtRow = 29;
const int Va38001FirstRemoteSelectRtRow = 24;

QString va38001Undefined()
{
    return QStringLiteral("Undefined");
}

QString va38001Side(bool high)
{
    return high ? QStringLiteral("HI") : QStringLiteral("LO");
}

} // namespace

QString Va38001Model::connectorText(const int &connector, const int &pin) const
{
    return _connectorText(this, connector, pin);
}

QString Va38001Model::interfaceText(const int &connector, const int &box) const
{
    return _interfaceText(this, connector, box);
}

// Narrows a pin down in stages: the range check, the pins that break a pattern, the runs that
// follow from arithmetic, then a switch for what is left. The order matters, because the runs
// assume the odd pins are already gone. A break leads to the shared "Undefined" at the end.
QString Va38001Model::_connectorText(const Va38001Model *model, const int &connector, const int &pin)
{
    // A nonzero value of the row picks the first text and zero the second, so a row without a
    // value takes the second. The chosen text carries the %1 that the side fills.
    const auto chosen = [model](int row, const char *on, const char *off, const QString &side) {
        return QString::fromLatin1(model->rowInteger(row) != 0 ? on : off).arg(side);
    };
    switch (connector) {
    case Va38001SheetP1:
    case Va38001SheetJ1: {
        if (pin < 1 || pin > Va38001P1Pins)
            break;
        // Pin 19 has no partner. Left to the code below, it would count as a low side with base 0
        // and end in the default as "RIGHT USER PHN LO".
        if (pin == 19)
            return QStringLiteral("LIGHTS INPUT");
        const bool high = pin < 19;
        // Both sides of a pair come down to the high pin's number: pin 21 gives 21 - 19 = 2, so
        // pins 2 and 21 both take the legend of row 25, one with HI and the other with LO.
        const int base = high ? pin : pin - Va38001P1LowOffset;
        const QString side = va38001Side(high);
        // Bases 2 to 12 use indexes 0 to 10, the whole receive table. Both arguments go in with
        // one arg call, so a percent sign in a user's legend is not taken for a place marker.
        if (base >= 2 && base <= 12)
            return QStringLiteral("%1 RX %2").arg(model->rtButtonLegend(va38001ReceiveRtRows[base - 2]), side);
        switch (base) {
        case 1:
            return chosen(J1Pin1Row, "LEFT CVR %1", "DIRECT AUDIO 1 %1", side);
        case 13:
            return chosen(J1Pin13Row, "RIGHT CVR %1", "DIRECT AUDIO 2 %1", side);
        case 14:
            return chosen(J1Pin14Row, "LEFT RX COMP OUT %1", "MUSIC LEFT %1", side);
        case 15:
            return chosen(J1Pin15Row, "RIGHT RX COMP OUT %1", "MUSIC RIGHT %1", side);
        case 16:
            return QStringLiteral("ICS TIE %1").arg(side);
        case 17:
            return QStringLiteral("LEFT USER PHN %1").arg(side);
        default: // 18
            return QStringLiteral("RIGHT USER PHN %1").arg(side);
        }
    }
    case Va38001SheetP2:
    case Va38001SheetJ2: {
        if (pin < 1 || pin > Va38001P2Pins)
            break;
        if (pin <= 5)
            return model->rtButtonLegend(va38001TransmitRtRows[pin - 1]) + QStringLiteral(" PTT");
        if (pin == 33)
            return QStringLiteral("PAX 4 PHN HI");
        // This must come before the run below, which would make pin 50 position 16 and print "PAX
        // 4 PHN LO", although the pin is the low side shared by three phones.
        if (pin == 50)
            return QStringLiteral("PAX 4,5 & 6 PHN LO");
        if (pin > Va38001P2HighOffset && pin != Va38001P2LowOffset) {
            const bool high = pin < Va38001P2LowOffset;
            // Pin 20 gives 20 - 17 = 3 and pin 37 gives 37 - 34 = 3, so the two sides of one
            // microphone meet at the same position and read the same RT row, 26.
            const int position = pin - (high ? Va38001P2HighOffset : Va38001P2LowOffset);
            const QString side = va38001Side(high);
            if (position <= 5)
                return model->rtButtonLegend(va38001TransmitRtRows[position - 1]) + QStringLiteral(" MIC ") + side;
            if (position == 6)
                return chosen(J2Pin6Row, "PAX 6 MIC %1", "REAR HAND MIC %1", side);
            if (position == 7)
                return QStringLiteral("RIGHT USER MIC %1").arg(side);
            if (position == 8)
                return QStringLiteral("LEFT USER MIC %1").arg(side);
            // Positions 9 to 12 are the microphones of PAX 1 to 4, so pin 26 (position 9) is "PAX
            // 1 MIC HI". The positions after them are phones: pin 30 (position 13) is "PAX 1 PHN
            // HI".
            if (position <= 12)
                return QStringLiteral("PAX %1 MIC %2").arg(position - 8).arg(side);
            return QStringLiteral("PAX %1 PHN %2").arg(position - 12).arg(side);
        }
        // Pins 6 to 17 and pin 34 are what remains here, which is why the default can stand for
        // pin 34.
        switch (pin) {
        case 6:
            // Reads the same row as the microphone pair on pins 23 and 40, so the PTT and its
            // microphone change together.
            return model->rowInteger(J2Pin6Row) != 0 ? QStringLiteral("PAX 6 TX PTT") : QStringLiteral("REAR HAND PTT");
        case 7:
            return QStringLiteral("RIGHT USER TX PTT");
        case 8:
            return QStringLiteral("LEFT USER TX PTT");
        case 9:
            return QStringLiteral("RIGHT USER ICS PTT");
        case 10:
            return QStringLiteral("LEFT USER ICS PTT");
        case 11:
        case 12:
            return QStringLiteral("PAX 5 MIC %1").arg(va38001Side(pin == 11));
        case 13:
            return model->rtButtonLegend(Va38001Com6RtRow) + QStringLiteral(" PTT");
        case 14:
        case 15:
            return model->rtButtonLegend(Va38001Com6RtRow) + QStringLiteral(" MIC ") + va38001Side(pin == 14);
        case 16:
            return QStringLiteral("PAX 5 & 6 PHN HI");
        case 17:
            return QStringLiteral("POWER INPUT");
        default: // 34
            return QStringLiteral("POWER GROUND");
        }
    }
    case Va38001SheetP3:
    case Va38001SheetJ3:
        // The pins follow the row numbers here, pin 1 to row 24 and pin 6 to row 29, unlike P2,
        // where pin 1 takes row 25.
        if (pin >= 1 && pin <= 6)
            return model->rtButtonLegend(Va38001FirstRemoteSelectRtRow + pin - 1) + QStringLiteral(" REMOTE TX SELECT");
        if (pin == Va38001P3Pins)
            return QStringLiteral("ICS ISOLATE MODE");
        break;
    default:
        break;
    }
    // Reached by an unknown connector, a pin out of range, and pins 7 to 14 of P3.
    return va38001Undefined();
}

QString Va38001Model::_interfaceText(const Va38001Model *model, const int &connector, const int &box)
{
    if (connector != Va38001SheetJ1 && connector != Va38001SheetJ2)
        return va38001Undefined();
    const bool j1 = connector == Va38001SheetJ1;
    const QMap<int, int> &rows = j1 ? model->j1InterfaceRows() : model->j2InterfaceRows();
    // A mapped box shows the radio of its RT row; the map wins over a fixed text.
    if (rows.contains(box)) {
        // The contains() test comes first because value() returns 0 for a missing box, and 0 is a
        // real row, the comments.
        const int row = rows.value(box);
        // A mapped -1 blanks a box: it reads "Undefined" even where the code below has a fixed
        // text for that number.
        if (row == -1)
            return va38001Undefined();
        return _radioBoxText(model, row);
    }
    if (j1) {
        switch (box) {
        case 14:
            return QStringLiteral("MUSIC LEFT");
        case 15:
            return QStringLiteral("MUSIC RIGHT");
        case 16:
            return QStringLiteral("ICS TIE EXPANSION");
        case 17:
            return QStringLiteral("LEFT USER\nHEADSET JACK");
        case 18:
            return QStringLiteral("RIGHT USER\nHEADSET JACK");
        case 19:
            switch (model->rowInteger(LightingVoltageRow)) {
            case 0:
                return QStringLiteral("+5 VDC LIGHTS");
            case 1:
                return QStringLiteral("+14 VDC LIGHTS");
            case 2:
                return QStringLiteral("+28 VDC LIGHTS");
            default:
                break;
            }
            break;
        default:
            break;
        }
        // J1 ends here, so its boxes cannot run on into the J2 texts, which use some of the same
        // numbers.
        return va38001Undefined();
    }
    if (box >= 13 && box <= 17)
        return QStringLiteral("PAX %1").arg(box - 12);
    switch (box) {
    case 7:
        return QStringLiteral("RIGHT USER\nHEADSET JACK");
    case 8:
        return QStringLiteral("LEFT USER\nHEADSET JACK");
    case 9:
        return QStringLiteral("RIGHT USER TX SWITCH");
    case 10:
        return QStringLiteral("RIGHT USER ICS SWITCH");
    case 11:
        return QStringLiteral("LEFT USER TX SWITCH");
    case 12:
        return QStringLiteral("LEFT USER ICS SWITCH");
    case 18:
        return QStringLiteral("REAR HAND MIC");
    case 19:
        return QStringLiteral("+28 VDC POWER");
    case 20:
        return QStringLiteral("AIRFRAME GROUND");
    default:
        return va38001Undefined();
    }
}

QString Va38001Model::_radioBoxText(const CvnModel *model, const int &row)
{
    const QModelIndex index = model->index(row, CurrentValueColumn);
    const QString maker = model->data(index, RtNameRole).toString();
    // Returning before the join keeps the box blank instead of holding a lone line break.
    if (maker.isEmpty())
        return QString();
    return maker + QLatin1Char('\n') + model->data(index, RtModelRole).toString();
}
