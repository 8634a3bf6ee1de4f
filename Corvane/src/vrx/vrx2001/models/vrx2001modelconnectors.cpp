// The function of every contact of the unit's connectors and the labels of the harness
// drawings' interface boxes, as the connector sheets print them. They follow the first user's
// legends, the radios installed and the J3 pin functions.
#include "vrx2001model.h"

namespace {

// Connector numbers as the sheets pass them: the unit's P connectors, their mating harness
// connectors (the same contacts, eight numbers on) and the control head's 13-pin J1.
enum Vrx2001Connector {
    Vrx2001P1 = 0,
    Vrx2001P2 = 1,
    Vrx2001P3 = 2,
    Vrx2001P6 = 5,
    Vrx2001J1 = 8,
    Vrx2001J2 = 9,
    Vrx2001J3 = 10,
    Vrx2001J6 = 13,
    Vrx2001HeadJ1 = 16
};
constexpr int vrx2001HarnessOffset = 8;

// The first user's NAV1 legend row; COM1-COM10 are rows 1-10.
constexpr int vrx2001Nav1LegendRow = 11;
// Radio rows 108-125 (COM1-COM10, NAV1-NAV4, DIRECT1-DIRECT4) sit this far above their J1 box.
constexpr int vrx2001J1RadioBoxOffset = 107;
constexpr int vrx2001J1RadioBoxes = 18;
// The COM radios of J2 boxes 3-12.
constexpr int vrx2001J2RadioBoxOffset = 105;
constexpr int vrx2001AllRadioTypes = 31;

const char *const vrx2001P3Pins[] = {
    "USER1 CONTROL DATA FROM VRX2", "USER1 CONTROL DATA TO VRX2", "USER1 NORM MODE SELECT",
    "USER1 TX ACTIVE", nullptr, "USER1 MUSIC LEFT / CONFIG DATA TO AUDIO",
    "USER1 MUSIC RIGHT / CONFIG DATA FROM AUDIO", "USER1 MUSIC AND CONFIG DATA GROUND",
    "AUDIO CONFIG MODE SELECT", "USER1 RX MUTE", "USER2 RX MUTE", "USER1 POWER OUTPUT",
    "USER1 POWER GROUND OUTPUT", "USER2 POWER OUTPUT", "USER2 POWER GROUND OUTPUT",
    "USER2 MUSIC LEFT HI", "USER2 MUSIC RIGHT HI", nullptr, "USER2 CONTROL DATA FROM VRX2",
    "USER2 CONTROL DATA TO VRX2", "USER2 NORM MODE SELECT", "USER2 TX ACTIVE", nullptr, "SPARE",
    "USER2 MUSIC LEFT LO", "USER2 MUSIC RIGHT LO",
};
// The P3 pins whose function is a J3 pin row's choice text.
const struct {
    int pin;
    int row;
} vrx2001P3RowPins[] = {{5, Vrx2001Model::J3Pin5Row}, {18, Vrx2001Model::J3Pin18Row}, {23, Vrx2001Model::J3Pin23Row}};

const char *const vrx2001P6Pins[] = {
    "POWER INPUT", "MESSAGE 1 TRIGGER A", "MESSAGE 1 TRIGGER B", "MESSAGE 2 TRIGGER A",
    "MESSAGE 2 TRIGGER B", "MESSAGE 3 TRIGGER A", "MESSAGE 3 TRIGGER B", "SPARE 1",
    "CONFIG DATA TO AURAL MESSAGE", "DIRECT 5 HI", "SPARE 2", "AURAL MESSAGE CONFIG MODE SELECT",
    "DIRECT 6 HI", "POWER GROUND", "GROUND", "MESSAGE ACTIVE OUTPUT", "GROUND", "MESSAGE MUTE",
    "GROUND", "SPARE 3", "CONFIG DATA FROM AURAL MESSAGE", "DIRECT 5 LO", "SPARE 4",
    "AURAL MESSAGE CONFIG DATA GROUND", "DIRECT 6 LO",
};

const char *const vrx2001HeadJ1Pins[] = {
    "POWER INPUT", "CONTROL DATA TO VCH3", "CONTROL DATA FROM VCH3", "NORM MODE SELECT",
    "MUSIC LEFT / CONFIG DATA TO\nREMOTE AUDIO CONTROLLER", "MUSIC RIGHT / CONFIG DATA FROM\nREMOTE AUDIO CONTROLLER",
    "MODE SELECT / CONFIG AUDIO", "MUSIC / CONFIG COMMON", "POWER GROUND INPUT", "CHASSIS GROUND",
    "CALL ACTIVE", "TX ANNUNCIATOR", "RESET INPUT",
};

const char *const vrx2001J6Boxes[] = {
    "AURAL MESSAGE CONFIG MODE SELECT", "CONFIG DATA TO AURAL MESSAGE", "CONFIG DATA FROM AURAL MESSAGE",
    "AURAL MESSAGE CONFIG DATA GROUND", "DIRECT 5", "DIRECT 6",
};

// Entry pin (1-based) of a table, or none past its end.
template<std::size_t N>
const char *vrx2001PinEntry(const char *const (&table)[N], int pin)
{
    return pin >= 1 && pin <= int(N) ? table[pin - 1] : nullptr;
}

QString vrx2001Legend(const Vrx2001Model &model, int row)
{
    return model.data(model.index(row, 0), Qt::EditRole).toString();
}

QString vrx2001P1Text(const Vrx2001Model &model, int pin)
{
    if (pin >= 1 && pin <= 10)
        return vrx2001Legend(model, pin) + QStringLiteral(" RX HI");
    if (pin >= 23 && pin <= 32)
        return vrx2001Legend(model, pin - 22) + QStringLiteral(" RX LO");
    if (pin >= 44 && pin <= 51) {
        // NAV1-NAV4, high side then low side.
        const int nav = (pin - 44) / 2;
        return vrx2001Legend(model, vrx2001Nav1LegendRow + nav)
               + ((pin - 44) % 2 == 0 ? QStringLiteral(" RX HI") : QStringLiteral(" RX LO"));
    }
    if (pin >= 15 && pin <= 20)
        return QStringLiteral("USER%1 PHONES HI").arg(pin - 12);
    if (pin >= 37 && pin <= 42)
        return QStringLiteral("USER%1 PHONES LO").arg(pin - 34);
    switch (pin) {
    case 11: return QStringLiteral("USER1 CVR HI");
    case 12: return QStringLiteral("USER1 PHONES HI");
    case 13: return QStringLiteral("USER2 CVR HI");
    case 14: return QStringLiteral("USER2 PHONES HI");
    case 21: return QStringLiteral("SPARE");
    case 22: return QStringLiteral("DIRECT1 HI");
    case 33: return QStringLiteral("USER1 CVR LO");
    case 34: return QStringLiteral("USER1 PHONES LO");
    case 35: return QStringLiteral("USER2 CVR LO");
    case 36: return QStringLiteral("USER2 PHONES LO");
    case 43: return QStringLiteral("DIRECT1 LO");
    case 52: return QStringLiteral("DIRECT2 HI");
    case 53: return QStringLiteral("DIRECT2 LO");
    case 54: return QStringLiteral("USER1 RX COMP HI");
    case 55: return QStringLiteral("USER1 RX COMP LO");
    case 56: return QStringLiteral("USER2 RX COMP HI");
    case 57: return QStringLiteral("USER2 RX COMP LO");
    case 58: return QStringLiteral("DIRECT3 HI");
    case 59: return QStringLiteral("DIRECT3 LO");
    case 60: return QStringLiteral("DIRECT4 HI");
    case 61: return QStringLiteral("DIRECT4 LO");
    case 62: return QStringLiteral("CHASSIS GROUND");
    default: return QString();
    }
}

QString vrx2001P2Text(const Vrx2001Model &model, int pin)
{
    if (pin >= 1 && pin <= 10)
        return vrx2001Legend(model, pin) + QStringLiteral(" PTT");
    if (pin >= 12 && pin <= 19)
        return QStringLiteral("USER%1 ICS PTT").arg(pin - 11);
    if (pin >= 23 && pin <= 32)
        return vrx2001Legend(model, pin - 22) + QStringLiteral(" MIC HI");
    if (pin >= 34 && pin <= 41)
        return QStringLiteral("USER%1 MIC HI").arg(pin - 33);
    if (pin >= 44 && pin <= 53)
        return vrx2001Legend(model, pin - 43) + QStringLiteral(" MIC LO");
    if (pin >= 55 && pin <= 62)
        return QStringLiteral("USER%1 MIC LO").arg(pin - 54);
    switch (pin) {
    case 11: return QStringLiteral("USER1 TX PTT");
    case 20: return QStringLiteral("ICS TIE HI");
    case 21: return QStringLiteral("ICS TIE LO");
    case 22: return QStringLiteral("POWER INPUT");
    case 33: return QStringLiteral("USER2 TX PTT");
    case 42: return QStringLiteral("USER4 TX PTT");
    case 43: return QStringLiteral("POWER GROUND");
    case 54: return QStringLiteral("USER3 TX PTT");
    default: return QString();
    }
}

QString vrx2001P3Text(const Vrx2001Model &model, int pin)
{
    for (const auto &rowPin : vrx2001P3RowPins) {
        if (rowPin.pin == pin)
            return model.data(model.index(rowPin.row, 0), Qt::DisplayRole).toString();
    }
    return QString::fromLatin1(vrx2001PinEntry(vrx2001P3Pins, pin));
}

QString vrx2001HeadsetJack(int user)
{
    return QStringLiteral("USER %1\nHEADSET JACK").arg(user);
}

} // namespace

QString Vrx2001Model::connectorText(const int &row, const int &column) const
{
    const int connector = row >= Vrx2001J1 && row <= Vrx2001J6 ? row - vrx2001HarnessOffset : row;
    const int pin = column;
    switch (connector) {
    case Vrx2001P1:
        return vrx2001P1Text(*this, pin);
    case Vrx2001P2:
        return vrx2001P2Text(*this, pin);
    case Vrx2001P3:
        return vrx2001P3Text(*this, pin);
    case Vrx2001P6:
        return QString::fromLatin1(vrx2001PinEntry(vrx2001P6Pins, pin));
    case Vrx2001HeadJ1:
        return QString::fromLatin1(vrx2001PinEntry(vrx2001HeadJ1Pins, pin));
    default:
        return QString();
    }
}

QString Vrx2001Model::interfaceText(const int &row, const int &column) const
{
    const int box = column;
    // A radio row's label: the radio's name over its model, empty without a radio.
    const auto radioLabel = [this](int radioRow) {
        const QModelIndex radio = index(radioRow, 0);
        const QString name = data(radio, RtNameRole).toString();
        return name.isEmpty() ? name : name + QLatin1Char('\n') + data(radio, RtModelRole).toString();
    };
    switch (row) {
    case Vrx2001J1:
        if (box >= 1 && box <= vrx2001J1RadioBoxes)
            return radioLabel(box + vrx2001J1RadioBoxOffset);
        if (box >= 19 && box <= 26)
            return vrx2001HeadsetJack(box - 18);
        if (box == 27 || box == 28)
            return QStringLiteral("USER %1 RX COMP").arg(box - 26);
        if (box == 29 || box == 30)
            return QStringLiteral("USER %1 CVR").arg(box - 28);
        break;
    case Vrx2001J2:
        if (box == 1)
            return QStringLiteral("+ 28 VDC POWER");
        if (box == 2)
            return QStringLiteral("AIRFRAME GROUND");
        if (box >= 3 && box <= 12)
            return radioLabel(box + vrx2001J2RadioBoxOffset);
        if (box >= 13 && box <= 20)
            return vrx2001HeadsetJack(box - 12);
        if (box >= 21 && box <= 24)
            return QStringLiteral("USER %1 TX PTT").arg(box - 20);
        if (box >= 25 && box <= 32)
            return QStringLiteral("USER %1 ICS PTT").arg(box - 24);
        if (box == 33)
            return QStringLiteral("ICS TIE");
        break;
    case Vrx2001J6:
        if (const char *text = vrx2001PinEntry(vrx2001J6Boxes, box))
            return QString::fromLatin1(text);
        break;
    default:
        break;
    }
    return QStringLiteral("Undefined");
}

bool Vrx2001Model::rowEffectsConnectors(const int &row) const
{
    if (buttonLegendRows(User1).contains(row))
        return true;
    if (radioRows(RadioTypes(vrx2001AllRadioTypes)).contains(row))
        return true;
    return row == J3Pin5Row || row == J3Pin18Row || row == J3Pin23Row;
}
