// The VA12-001's connector pin texts and interconnect box texts.
#include "va12001model.h"

namespace {

// A fixed pin text, or a label row whose text comes first (the suffix follows it directly).
struct Va12001PinText {
    // Holds a model row number used as the label source. Row 0 is CommentsRow, which is not a
    // legend row, so zero is free to mean a fixed text.
    int labelRow; // 0: no label
    // In entries with a label row, the text starts with a space, because connectorText joins label
    // and text without a separator.
    const char *text;
};

// Order is the data here: pin n is entry n - 1, so inserting or dropping an entry shifts the texts
// of all later pins. Label rows 1 to 10 have HI at the pin of the same number and LO 22 pins
// further on, so row 3 is on pins 3 and 25. Rows 11 to 14 take adjacent pairs from pin 44, so row
// 12 is on pins 46 and 47.
const Va12001PinText va12001ReceivePins[] = {
    /*  1 */ {1, " RX HI"}, {2, " RX HI"}, {3, " RX HI"}, {4, " RX HI"}, {5, " RX HI"},
    /*  6 */ {6, " RX HI"}, {7, " RX HI"}, {8, " RX HI"}, {9, " RX HI"}, {10, " RX HI"},
    /* 11 */ {0, "USER1 CVR HI"}, {0, "USER1 PHONES HI"}, {0, "USER2 CVR HI"}, {0, "USER2 PHONES HI"},
    /* 15 */ {0, "USER3 PHONES HI"}, {0, "USER4 PHONES HI"}, {0, "USER5 PHONES HI"}, {0, "USER6 PHONES HI"},
    /* 19 */ {0, "USER7 PHONES HI"}, {0, "USER8 PHONES HI"}, {0, "LIGHTS INPUT"}, {0, "DIRECT1 HI"},
    /* 23 */ {1, " RX LO"}, {2, " RX LO"}, {3, " RX LO"}, {4, " RX LO"}, {5, " RX LO"},
    /* 28 */ {6, " RX LO"}, {7, " RX LO"}, {8, " RX LO"}, {9, " RX LO"}, {10, " RX LO"},
    /* 33 */ {0, "USER1 CVR LO"}, {0, "USER1 PHONES LO"}, {0, "USER2 CVR LO"}, {0, "USER2 PHONES LO"},
    /* 37 */ {0, "USER3 PHONES LO"}, {0, "USER4 PHONES LO"}, {0, "USER5 PHONES LO"}, {0, "USER6 PHONES LO"},
    /* 41 */ {0, "USER7 PHONES LO"}, {0, "USER8 PHONES LO"}, {0, "DIRECT1 LO"},
    /* 44 */ {11, " RX HI"}, {11, " RX LO"}, {12, " RX HI"}, {12, " RX LO"},
    /* 48 */ {13, " RX HI"}, {13, " RX LO"}, {14, " RX HI"}, {14, " RX LO"},
    /* 52 */ {0, "DIRECT2 HI"}, {0, "DIRECT2 LO"}, {0, "USER1 RX COMP HI"}, {0, "USER1 RX COMP LO"},
    /* 56 */ {0, "USER2 RX COMP HI"}, {0, "USER2 RX COMP LO"}, {0, "DIRECT3 HI"}, {0, "DIRECT3 LO"},
    /* 60 */ {0, "DIRECT4 HI"}, {0, "DIRECT4 LO"}, {0, "CHASSIS GROUND"},
};

// Only label rows 1 to 10 occur here, three times each: PTT, MIC HI and MIC LO. Row 3, for
// example, names pins 3, 25 and 46, so one changed label alters three pin texts.
const Va12001PinText va12001TransmitPins[] = {
    /*  1 */ {1, " PTT"}, {2, " PTT"}, {3, " PTT"}, {4, " PTT"}, {5, " PTT"},
    /*  6 */ {6, " PTT"}, {7, " PTT"}, {8, " PTT"}, {9, " PTT"}, {10, " PTT"},
    /* 11 */ {0, "USER1 TX PTT"}, {0, "USER1 ICS PTT"}, {0, "USER2 ICS PTT"}, {0, "USER3 ICS PTT"},
    /* 15 */ {0, "USER4 ICS PTT"}, {0, "USER5 ICS PTT"}, {0, "USER6 ICS PTT"}, {0, "USER7 ICS PTT"},
    /* 19 */ {0, "USER8 ICS PTT"}, {0, "ICS TIE HI"}, {0, "ICS TIE LO"}, {0, "POWER INPUT"},
    /* 23 */ {1, " MIC HI"}, {2, " MIC HI"}, {3, " MIC HI"}, {4, " MIC HI"}, {5, " MIC HI"},
    /* 28 */ {6, " MIC HI"}, {7, " MIC HI"}, {8, " MIC HI"}, {9, " MIC HI"}, {10, " MIC HI"},
    /* 33 */ {0, "USER2 TX PTT"}, {0, "USER1 MIC HI"}, {0, "USER2 MIC HI"}, {0, "USER3 MIC HI"},
    /* 37 */ {0, "USER4 MIC HI"}, {0, "USER5 MIC HI"}, {0, "USER6 MIC HI"}, {0, "USER7 MIC HI"},
    /* 41 */ {0, "USER8 MIC HI"}, {0, "USER4 TX PTT"}, {0, "POWER GROUND"},
    /* 44 */ {1, " MIC LO"}, {2, " MIC LO"}, {3, " MIC LO"}, {4, " MIC LO"}, {5, " MIC LO"},
    /* 49 */ {6, " MIC LO"}, {7, " MIC LO"}, {8, " MIC LO"}, {9, " MIC LO"}, {10, " MIC LO"},
    /* 54 */ {0, "USER3 TX PTT"}, {0, "USER1 MIC LO"}, {0, "USER2 MIC LO"}, {0, "USER3 MIC LO"},
    /* 58 */ {0, "USER4 MIC LO"}, {0, "USER5 MIC LO"}, {0, "USER6 MIC LO"}, {0, "USER7 MIC LO"},
    /* 62 */ {0, "USER8 MIC LO"},
};

// Null entries are the configurable pins: the caption of their pin rows' choice.
const char *const va12001ControlPins[] = {
    /*  1 */ "USER1 CONTROL DATA FROM VRX2", "USER1 CONTROL DATA TO VRX2", "USER1 NORM MODE SELECT",
    /*  4 */ "USER1 TX ACTIVE", nullptr, "USER1 MUSIC LEFT / CONFIG DATA TO AUDIO",
    /*  7 */ "USER1 MUSIC RIGHT / CONFIG DATA FROM AUDIO", "USER1 MUSIC AND CONFIG DATA GROUND",
    /*  9 */ "AUDIO CONFIG MODE SELECT", "USER1 RX MUTE", "USER2 RX MUTE", "USER1 POWER OUTPUT",
    /* 13 */ "USER1 POWER GROUND OUTPUT", "USER2 POWER OUTPUT", "USER2 POWER GROUND OUTPUT",
    /* 16 */ "USER2 MUSIC LEFT HI", "USER2 MUSIC RIGHT HI", nullptr, "USER2 CONTROL DATA FROM VRX2",
    /* 20 */ "USER2 CONTROL DATA TO VRX2", "USER2 NORM MODE SELECT", "USER2 TX ACTIVE", nullptr, "SPARE",
    /* 25 */ "USER2 MUSIC LEFT LO", "USER2 MUSIC RIGHT LO",
};

// Indexed by pin - 1 like the tables above, so spare and ground pins need their own entries to
// keep later pins in place.
const char *const va12001AuralPins[] = {
    /*  1 */ "POWER INPUT", "MESSAGE 1 TRIGGER A", "MESSAGE 1 TRIGGER B", "MESSAGE 2 TRIGGER A",
    /*  5 */ "MESSAGE 2 TRIGGER B", "MESSAGE 3 TRIGGER A", "MESSAGE 3 TRIGGER B", "SPARE 1",
    /*  9 */ "CONFIG DATA TO AURAL MESSAGE", "DIRECT 5 HI", "SPARE 2", "AURAL MESSAGE CONFIG MODE SELECT",
    /* 13 */ "DIRECT 6 HI", "POWER GROUND", "GROUND", "MESSAGE ACTIVE OUTPUT", "GROUND", "MESSAGE MUTE",
    /* 19 */ "GROUND", "SPARE 3", "CONFIG DATA FROM AURAL MESSAGE", "DIRECT 5 LO", "SPARE 4",
    /* 24 */ "AURAL MESSAGE CONFIG DATA GROUND", "DIRECT 6 LO",
};

// Two of the texts carry a line break, so whatever shows them has to cope with two lines.
const char *const va12001Connector16Pins[] = {
    /*  1 */ "POWER INPUT", "CONTROL DATA TO VCH3", "CONTROL DATA FROM VCH3", "NORM MODE SELECT",
    /*  5 */ "MUSIC LEFT / CONFIG DATA TO\nREMOTE AUDIO CONTROLLER",
    /*  6 */ "MUSIC RIGHT / CONFIG DATA FROM\nREMOTE AUDIO CONTROLLER", "MODE SELECT / CONFIG AUDIO",
    /*  8 */ "MUSIC / CONFIG COMMON", "POWER GROUND INPUT", "CHASSIS GROUND", "CALL ACTIVE", "TX ANNUNCIATOR",
    /* 13 */ "RESET INPUT",
};

// Indexed by box number - 1, not by pin: DIRECT 5 is one box here, while the pin table lists its
// HI and LO separately.
const char *const va12001AuralBoxes[] = {
    "AURAL MESSAGE CONFIG MODE SELECT", "CONFIG DATA TO AURAL MESSAGE", "CONFIG DATA FROM AURAL MESSAGE",
    "AURAL MESSAGE CONFIG DATA GROUND", "DIRECT 5", "DIRECT 6",
};

// Taking the array by reference lets the compiler deduce Count, so the limit follows the table
// when entries are added. A plain pointer would not match this parameter.
template <typename Entry, int Count> bool va12001HasPin(const Entry (&)[Count], int pin)
{
    // Pins and boxes count from 1. Zero and negative numbers are refused too, which keeps the
    // callers' index of number - 1 inside the array.
    return pin >= 1 && pin <= Count;
}

const QString va12001Undefined = QStringLiteral("Undefined");

} // namespace

// Connector numbers that differ by 8 share a pin table: 0 and 8, 1 and 9, 2 and 10, 5 and 13. An
// unknown connector or a pin outside its table gives an empty string, unlike interfaceText, which
// answers "Undefined".
QString Va12001Model::connectorText(const int &connector, const int &pin) const
{
    switch (connector) {
    case 0:
    case 8:
    case 1:
    case 9: {
        const bool receive = connector == 0 || connector == 8;
        // This check must come before the lookup below, which indexes the table without one.
        if (receive ? !va12001HasPin(va12001ReceivePins, pin) : !va12001HasPin(va12001TransmitPins, pin))
            return QString();
        const Va12001PinText &entry = receive ? va12001ReceivePins[pin - 1] : va12001TransmitPins[pin - 1];
        const QString text = QString::fromLatin1(entry.text);
        // With an empty label the result is the suffix alone, including its leading space.
        return entry.labelRow ? rowData(entry.labelRow).toString() + text : text;
    }
    case 2:
    case 10:
        if (!va12001HasPin(va12001ControlPins, pin))
            return QString();
        if (!va12001ControlPins[pin - 1]) {
            // The pin numbers repeat the positions of the null entries in the control table, so
            // both must change together. Any null pin other than 5 and 18 falls through to
            // J3Pin23Row.
            const int row = pin == 5 ? J3Pin5Row : pin == 18 ? J3Pin18Row : J3Pin23Row;
            // The display role is named because rowData defaults to the edit role, and the pin
            // needs the choice's caption.
            return rowData(row, CurrentValueColumn, Qt::DisplayRole).toString();
        }
        return QString::fromLatin1(va12001ControlPins[pin - 1]);
    case 5:
    case 13:
        return va12001HasPin(va12001AuralPins, pin) ? QString::fromLatin1(va12001AuralPins[pin - 1]) : QString();
    case 16:
        return va12001HasPin(va12001Connector16Pins, pin) ? QString::fromLatin1(va12001Connector16Pins[pin - 1])
                                                          : QString();
    default:
        return QString();
    }
}

// Only connectors 8, 9 and 13 have boxes. Other connectors and box numbers out of range give
// "Undefined", whereas a radio box in range whose radio has no name gives an empty string.
QString Va12001Model::interfaceText(const int &connector, const int &box) const
{
    // The radio of a row: its name, and on a second line its model; empty for no known radio.
    const auto radio = [this](int row) {
        const QString name = rowData(row, CurrentValueColumn, RtNameRole).toString();
        // Returning early keeps a nameless radio from producing a lone line break.
        if (name.isEmpty())
            return name;
        return name + QLatin1Char('\n') + rowData(row, CurrentValueColumn, RtModelRole).toString();
    };
    switch (connector) {
    case 8:
        // Boxes 1 to 18 map to rows 71 to 88, ending just before User1CvrRtRow at 89.
        if (box >= 1 && box <= 18)
            return radio(FirstRtRow - 1 + box);
        if (box == 19)
            return rowData(LightingVoltageRow, CurrentValueColumn, Qt::DisplayRole).toString();
        return va12001Undefined;
    case 9:
        if (box == 1)
            return QStringLiteral("+ 28 VDC POWER");
        if (box == 2)
            return QStringLiteral("AIRFRAME GROUND");
        // The first two boxes are power and ground, so radios start at box 3: box 3 gives row 71
        // and box 12 gives row 80, the last transceiver.
        if (box >= 3 && box <= 12)
            return radio(FirstRtRow - 3 + box);
        // Each numbered group restarts at user 1: boxes 13 and 20 give USER 1 and USER 8, box 21
        // gives USER 1 again for TX PTT, and box 25 does so for ICS PTT.
        if (box >= 13 && box <= 20)
            return QStringLiteral("USER %1\nHEADSET JACK").arg(box - 12);
        if (box >= 21 && box <= 24)
            return QStringLiteral("USER %1 TX PTT").arg(box - 20);
        if (box >= 25 && box <= 32)
            return QStringLiteral("USER %1 ICS PTT").arg(box - 24);
        if (box == 33)
            return QStringLiteral("ICS TIE");
        return va12001Undefined;
    case 13:
        return va12001HasPin(va12001AuralBoxes, box) ? QString::fromLatin1(va12001AuralBoxes[box - 1])
                                                     : va12001Undefined;
    default:
        return va12001Undefined;
    }
}
