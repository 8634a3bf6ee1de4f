// The rear-connector pins and interconnect boxes that the tape input, the two direct inputs, the
// rear hand microphone and the exchanged first two legends change; every other pin and box is
// the VA39-001's.
#include "va39043model.h"

#include <cstddef>

namespace {

enum Va39043Connector { Sheet043P1 = 0, Sheet043P2 = 1, Sheet043J1 = 3, Sheet043J2 = 4 };

// A pin's text: the legend of a button row followed by the text, or the text alone (row 0).
struct Va39043PinText
{
    int pin;
    int legendRow;
    const char *text;
};

// P1 (and J1): one line per pin.
const Va39043PinText Va39043P1Pins[] = {
    {1, 0, "DIRECT AUDIO 2 HI"},
    {2, 2, " RX HI"},
    {3, 1, " RX HI"},
    {13, 0, "DIRECT AUDIO 1 HI"},
    {14, 0, "TAPE LEFT HI"},
    {15, 0, "TAPE RIGHT HI"},
    {20, 0, "DIRECT AUDIO 2 LO"},
    {21, 2, " RX LO"},
    {22, 1, " RX LO"},
    {32, 0, "DIRECT AUDIO 1 LO"},
    {33, 0, "TAPE LEFT LO"},
    {34, 0, "TAPE RIGHT LO"},
};

// P2 (and J2): one line per pin.
const Va39043PinText Va39043P2Pins[] = {
    {1, 2, " PTT"},
    {2, 1, " PTT"},
    {6, 0, "REAR HAND PTT"},
    {18, 2, " MIC HI"},
    {19, 1, " MIC HI"},
    {23, 0, "REAR HAND MIC HI"},
    {26, 0, "PAX 1 MIC HI"},
    {27, 0, "PAX 2 MIC HI"},
    {28, 0, "PAX 3 MIC HI"},
    {29, 0, "PAX 4 MIC HI"},
    {35, 2, " MIC LO"},
    {36, 1, " MIC LO"},
    {40, 0, "REAR HAND MIC LO"},
    {43, 0, "PAX 1 MIC LO"},
    {44, 0, "PAX 2 MIC LO"},
    {45, 0, "PAX 3 MIC LO"},
    {46, 0, "PAX 4 MIC LO"},
};

// Interconnect boxes with a text of their own: one line per box.
const struct
{
    int connector;
    int box;
    const char *text;
} Va39043BoxTexts[] = {
    {Sheet043J1, 13, "DIRECT AUDIO2"},
    {Sheet043J1, 14, "TAPE LEFT"},
    {Sheet043J1, 15, "TAPE RIGHT"},
    {Sheet043J2, 6, "REAR HAND MIC"},
    {Sheet043J2, 7, "PILOT\nHEADSET JACK"},
    {Sheet043J2, 8, "COPILOT\nHEADSET JACK"},
    {Sheet043J2, 9, "PILOT TX SWITCH"},
    {Sheet043J2, 10, "PILOT ICS SWITCH"},
    {Sheet043J2, 11, "COPILOT TX SWITCH"},
    {Sheet043J2, 12, "COPILOT ICS SWITCH"},
    {Sheet043J2, 13, "PAX 1\nHEADSET JACK"},
    {Sheet043J2, 14, "PAX 2\nHEADSET JACK"},
    {Sheet043J2, 15, "PAX 3\nHEADSET JACK"},
    {Sheet043J2, 16, "PAX 4\nHEADSET JACK"},
    {Sheet043J2, 21, "+28 VDC ALERT POWER"},
    {Sheet043J2, 22, "+28 VDC POWER"},
    {Sheet043J2, 23, "AIRFRAME GROUND"},
};

// J2 boxes 18 to 20 show the configurable P2 pins 11 to 13.
const int Va39043FirstPinBox = 18;
const int Va39043LastPinBox = 20;
const int Va39043FirstBoxPin = 11;

template <std::size_t N>
const Va39043PinText *va39043Pin(const Va39043PinText (&table)[N], const int &pin)
{
    for (const Va39043PinText &entry : table) {
        if (entry.pin == pin)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString Va39043Model::connectorText(const int &connector, const int &pin) const
{
    const Va39043PinText *entry = nullptr;
    if (connector == Sheet043P1 || connector == Sheet043J1)
        entry = va39043Pin(Va39043P1Pins, pin);
    else if (connector == Sheet043P2 || connector == Sheet043J2)
        entry = va39043Pin(Va39043P2Pins, pin);
    if (!entry)
        return Va39001Model::connectorText(connector, pin);
    const QString text = QString::fromLatin1(entry->text);
    if (entry->legendRow == 0)
        return text;
    return data(index(entry->legendRow, CurrentValueColumn), Qt::EditRole).toString() + text;
}

QString Va39043Model::interfaceText(const int &connector, const int &box) const
{
    for (const auto &entry : Va39043BoxTexts) {
        if (entry.connector == connector && entry.box == box)
            return QString::fromLatin1(entry.text);
    }
    if (connector == Sheet043J2 && box >= Va39043FirstPinBox && box <= Va39043LastPinBox) {
        // Through the virtual table, so that a variant's pin texts show in these boxes too.
        const int j2 = Sheet043J2;
        return connectorText(j2, Va39043FirstBoxPin + box - Va39043FirstPinBox);
    }
    return Va39001Model::interfaceText(connector, box);
}
