// The J1 and J2 pins and interconnect boxes that the mode of operation, the ICS tie line mode and
// the pin labels change; every other pin and box is the VA39-001's.
#include "va39r03model.h"

namespace {

// Sheet numbers: the unit's P1 and P2 sheets and the J1 and J2 interconnect sheets show the
// same two connectors.
enum Va39R03Sheet { Va39R03P1 = 0, Va39R03P2 = 1, Va39R03J1 = 3, Va39R03J2 = 4 };

// A pin whose text follows one pin label row: its text for the value 0 and for any other.
struct Va39R03LabelledPin
{
    int pin;
    int row;
    const char *zeroText;
    const char *otherText;
};

// J1: one line per pin.
const Va39R03LabelledPin Va39R03J1LabelledPins[] = {
    {2, 101, "COM1 RX HI", "ICS EXPANSION PHONES HI"},
    {21, 101, "COM1 RX LO", "ICS EXPANSION PHONES LO"},
};

const struct
{
    int pin;
    const char *text;
} Va39R03J1FixedPins[] = {
    {1, "SPARE 1"},       {3, "SPARE 2"},       {4, "SPARE 3"},       {5, "SPARE 4"},
    {6, "SPARE 5"},       {8, "SPARE 6"},       {9, "SPARE 7"},       {10, "SPARE 8"},
    {11, "SPARE 9"},      {12, "SPARE 10"},     {17, "PAX 2 PHN HI"}, {18, "PAX 1 PHN HI"},
    {19, "SPARE 12"},     {20, "SPARE 13"},     {22, "SPARE 14"},     {23, "SPARE 15"},
    {24, "SPARE 16"},     {25, "SPARE 17"},     {27, "SPARE 18"},     {28, "SPARE 19"},
    {29, "SPARE 20"},     {30, "SPARE 21"},     {31, "SPARE 22"},     {36, "PAX 2 PHN LO"},
    {37, "PAX 1 PHN LO"},
};

// J1 pins 16 and 35: the ICS tie line, by tie line mode; in the bidirectional mode row 102 may
// make them spares.
const struct
{
    int pin;
    const char *tieText;
    const char *micText;
    const char *spareText;
} Va39R03J1TiePins[] = {
    {16, "ICS TIE HI", "ICS OUT to MIC HI", "SPARE 11"},
    {35, "ICS TIE LO", "ICS OUT to MIC LO", "SPARE 23"},
};

// J2: one line per pin.
const Va39R03LabelledPin Va39R03J2LabelledPins[] = {
    {1, 103, "COM1 PTT", "ICS EXPANSION PTT"},
    {6, 104, "PAX 3 TX PTT", "PAX 3 ICS PTT"},
    {7, 105, "PAX 1 TX PTT", "PAX 1 ICS PTT"},
    {8, 106, "PAX 2 TX PTT", "PAX 2 ICS PTT"},
    {9, 107, "PAX 1 ICS PTT", "SPARE 5"},
    {10, 108, "PAX 2 ICS PTT", "SPARE 6"},
    {11, 109, "PAX 3 ICS PTT", "ALERT 1 KEY"},
    {12, 110, "PAX 4 TX PTT", "PAX 4 ICS PTT"},
    {13, 111, "PAX 4 ICS PTT", "SPARE 7"},
    {18, 112, "COM1 MIC HI", "ICS EXPANSION MIC HI"},
    {27, 113, "PAX 5 MIC HI", "SPARE 18"},
    {28, 114, "PAX 6 MIC HI", "SPARE 20"},
    {29, 115, "PAX 7 MIC HI", "SPARE 22"},
    {35, 112, "COM1 MIC LO", "ICS EXPANSION MIC LO"},
    {44, 113, "PAX 5 MIC LO", "SPARE 19"},
    {45, 114, "PAX 6 MIC LO", "SPARE 21"},
    {46, 115, "PAX 7 MIC LO", "SPARE 23"},
};

const struct
{
    int pin;
    const char *text;
} Va39R03J2FixedPins[] = {
    {2, "SPARE 1"},           {3, "SPARE 2"},           {4, "SPARE 3"},
    {5, "SPARE 4"},           {14, "SPARE 8"},          {15, "SPARE 9"},
    {19, "SPARE 10"},         {20, "SPARE 12"},         {21, "SPARE 14"},
    {22, "SPARE 16"},         {23, "PAX 3 MIC HI"},     {24, "PAX 1 MIC HI"},
    {25, "PAX 2 MIC HI"},     {26, "PAX 4 MIC HI"},     {30, "PAX 3 PHN HI"},
    {31, "PAX 4 PHN HI"},     {32, "PAX 5 PHN HI"},     {33, "PAX 6 & 7 PHN HI"},
    {36, "SPARE 11"},         {37, "SPARE 13"},         {38, "SPARE 15"},
    {39, "SPARE 17"},         {40, "PAX 3 MIC LO"},     {41, "PAX 1 MIC LO"},
    {42, "PAX 2 MIC LO"},     {43, "PAX 4 MIC LO"},     {47, "PAX 3 PHN LO"},
    {48, "PAX 4 PHN LO"},     {49, "PAX 5 PHN LO"},     {50, "PAX 6 & 7 PHN LO"},
};

// J2 interconnect boxes with a fixed text, and those that repeat a J2 pin's text.
const struct
{
    int box;
    const char *text;
} Va39R03J2FixedBoxes[] = {
    {6, "PAX1\nHEADSET JACK"},     {7, "PAX2\nHEADSET JACK"},     {12, "PAX3\nHEADSET JACK"},
    {13, "PAX4\nHEADSET JACK"},    {14, "PAX5\nHEADPHONE JACK"},  {15, "PAX6\nHEADPHONE JACK"},
    {16, "PAX7\nHEADPHONE JACK"},  {17, ""},
};

const struct
{
    int box;
    int pin;
} Va39R03J2PinBoxes[] = {
    {8, 7}, {9, 9}, {10, 8}, {11, 10}, {19, 12}, {20, 11},
};

// Row 102: the J1 pin 16/35 label, which may make the tie line pins spares.
const int Va39R03J1Pin16LabelRow = 102;

const int Va39R03J1PaxPhonesBox = 1;
const int Va39R03J1TieBox = 16;
const int Va39R03J1Pax2Box = 17;
const int Va39R03J1Pax1Box = 18;

} // namespace

QString Va39R03Model::connectorText(const int &sheet, const int &pin) const
{
    const auto value = [this](int row) { return editValue(row, CurrentValueColumn).toInt(); };
    if (sheet == Va39R03P1 || sheet == Va39R03J1) {
        for (const auto &entry : Va39R03J1FixedPins) {
            if (entry.pin == pin)
                return QString::fromLatin1(entry.text);
        }
        for (const Va39R03LabelledPin &entry : Va39R03J1LabelledPins) {
            if (entry.pin == pin)
                return QString::fromLatin1(value(entry.row) == 0 ? entry.zeroText : entry.otherText);
        }
        for (const auto &entry : Va39R03J1TiePins) {
            if (entry.pin != pin)
                continue;
            switch (value(IcsTieLineModeRow)) {
            case BidirectionalTieLine:
                return QString::fromLatin1(value(Va39R03J1Pin16LabelRow) == 0 ? entry.tieText : entry.spareText);
            case AndreaTieLine:
                return QString::fromLatin1(entry.tieText);
            case GmaHeadsetExpansion:
                return QString::fromLatin1(entry.micText);
            default:
                break;
            }
        }
    } else if (sheet == Va39R03P2 || sheet == Va39R03J2) {
        for (const auto &entry : Va39R03J2FixedPins) {
            if (entry.pin == pin)
                return QString::fromLatin1(entry.text);
        }
        for (const Va39R03LabelledPin &entry : Va39R03J2LabelledPins) {
            if (entry.pin == pin)
                return QString::fromLatin1(value(entry.row) == 0 ? entry.zeroText : entry.otherText);
        }
    }
    return Va39001Model::connectorText(sheet, pin);
}

QString Va39R03Model::interfaceText(const int &sheet, const int &box) const
{
    if (sheet == Va39R03J1) {
        const bool icsExpansion = editValue(ModeOfOperationRow, CurrentValueColumn).toInt() == 0;
        if (box == Va39R03J1PaxPhonesBox && !icsExpansion)
            return QStringLiteral("PAX PHN");
        if (box == Va39R03J1TieBox && icsExpansion)
            return QStringLiteral("ICS TIE\nEXPANSION");
        if (box == Va39R03J1Pax2Box)
            return QStringLiteral("PAX2\nHEADSET JACK");
        if (box == Va39R03J1Pax1Box)
            return QStringLiteral("PAX1\nHEADSET JACK");
    } else if (sheet == Va39R03J2) {
        for (const auto &entry : Va39R03J2FixedBoxes) {
            if (entry.box == box)
                return QString::fromLatin1(entry.text);
        }
        for (const auto &entry : Va39R03J2PinBoxes) {
            // Through the virtual table, so that a variant's pin texts show in these boxes too.
            if (entry.box == box)
                return connectorText(sheet, entry.pin);
        }
    }
    return Va39001Model::interfaceText(sheet, box);
}
