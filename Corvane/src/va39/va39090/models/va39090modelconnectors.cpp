/*
 * Answers pin and box texts from three small constant tables and hands whatever they do not hold
 * to Va39001Modelv2. A table therefore needs an entry only where this family has its own text.
 */
#include "va39090model.h"

#include <iterator>

// Pin and interconnect-box texts of the VA39-090 family's sheets: the ICS inputs and output
// where the VA39-001 has its tie line, and a configuration connector P3 of its own.

namespace {

const struct
{
    int pin;
    const char *text;
} Va39090IcsPins[] = {
    {11, "ICS INPUT 1 HI"}, {12, "ICS INPUT 2 HI"}, {16, "ICS OUTPUT HI"},
    {30, "ICS INPUT 1 LO"}, {31, "ICS INPUT 2 LO"}, {35, "ICS OUTPUT LO"},
};

// The index is the pin number less one, so the order counts: pin 1 reads "VA39 SIGNAL NAMES", pins
// 4 and 8 "GROUND".
const char *const Va39090P3PinTexts[] = {
    "VA39 SIGNAL NAMES",       "CONFIG DATA TO VA39",    "CONFIG DATA FROM VA39",   "GROUND",
    "MODE SELECT / CONFIG AUDIO", "FRONT PANEL MUSIC LEFT", "FRONT PANEL MUSIC RIGHT", "GROUND",
};

const struct
{
    int box;
    const char *text;
} Va39090J1BoxTexts[] = {
    {10, "PAX PHN OUT - OTHER\nAUDIO CONTROLLER"},
    {16, "PAX MIC IN - OTHER\nAUDIO CONTROLLER"},
};

} // namespace

QString Va39090Model::connectorText(const int &connector, const int &pin) const
{
    // Both connectors share one table: pin 11 is "ICS INPUT 1 HI" on either.
    if (connector == P1Connector || connector == J1Connector) {
        for (const auto &ics : Va39090IcsPins) {
            if (ics.pin == pin)
                return QString::fromLatin1(ics.text);
        }
    }
    // The range test guards the index: pins 0 and 9 go on to the base class.
    if (connector == P3Connector && pin >= 1 && pin <= int(std::size(Va39090P3PinTexts)))
        return QString::fromLatin1(Va39090P3PinTexts[pin - 1]);
    return Va39001Modelv2::connectorText(connector, pin);
}

QString Va39090Model::interfaceText(const int &connector, const int &box) const
{
    if (connector == J1Connector) {
        for (const auto &fixed : Va39090J1BoxTexts) {
            if (fixed.box == box)
                return QString::fromLatin1(fixed.text);
        }
    }
    return Va39001Modelv2::interfaceText(connector, box);
}
