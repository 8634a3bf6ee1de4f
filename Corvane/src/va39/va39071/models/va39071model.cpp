/*
 * Each override that depends on a row, pin or box answers the VA39-071's own cases first and
 * passes the rest to Va39090Model, so a change in the base shows through wherever no case is
 * listed here.
 */
#include "va39071model.h"

namespace {

// Buttons without a legend on the VA39-071 faceplate.
const int Va39071BlankLegendRows[] = {8, 11};
// P1 and J1 pins 15 and 34: the receive mute input, whatever J1 pin 15's row holds.
const int Va39071RxMutePin = 15;
const int Va39071SparePin = 34;
// J2 boxes of the stations wired to the unit's headset jacks.
const int Va39071PilotBox = 6;
const int Va39071CopilotBox = 7;
const int Va39071FirstPaxBox = 12;
const int Va39071LastPaxBox = 16;
// The leading line break puts these words on a second line, under the station's name.
const char *const Va39071HeadsetJack = "\nHEADSET JACK";

} // namespace

Va39071Model::Va39071Model(QObject *parent)
    : Va39090Model(parent)
{
    setObjectName(QStringLiteral("Va39071Model"));
}

QString Va39071Model::connectorText(const int &connector, const int &pin) const
{
    if (connector == P1Connector || connector == J1Connector) {
        // Answered before the base is asked, so the settings cannot change these two texts. J2
        // pins with the same numbers are not caught here.
        if (pin == Va39071RxMutePin)
            return QStringLiteral("RX MUTE");
        if (pin == Va39071SparePin)
            return QStringLiteral("SPARE");
    }
    return Va39090Model::connectorText(connector, pin);
}

QString Va39071Model::interfaceText(const int &connector, const int &box) const
{
    if (connector == J2Connector) {
        if (box == Va39071PilotBox)
            return QStringLiteral("PILOT") + QLatin1String(Va39071HeadsetJack);
        if (box == Va39071CopilotBox)
            return QStringLiteral("COPILOT") + QLatin1String(Va39071HeadsetJack);
        // Boxes 12 to 16, both ends included, keep the base's text and gain the second line. The
        // pilot and copilot boxes above replace the base's text altogether.
        if (box >= Va39071FirstPaxBox && box <= Va39071LastPaxBox)
            return Va39090Model::interfaceText(connector, box) + QLatin1String(Va39071HeadsetJack);
    }
    return Va39090Model::interfaceText(connector, box);
}

QString Va39071Model::productDescription() const
{
    return QStringLiteral("Audio Controller with RX Volume Controls - Dual ICS Inputs");
}

int Va39071Model::modelVersion() const
{
    return 1;
}

QString Va39071Model::productModel() const
{
    return QStringLiteral("VA39-071");
}

QVariant Va39071Model::defaultValue(const int &row) const
{
    for (int blank : Va39071BlankLegendRows) {
        // Buttons 8 and 11 start with an empty string, which is still a valid QVariant, rather
        // than with the base's default legend.
        if (row == blank)
            return QString();
    }
    return Va39090Model::defaultValue(row);
}

QVariant Va39071Model::nameDisplayRole(const int &row) const
{
    // No legend names the switch here.
    if (row == MusicRearSelectorRow)
        return QStringLiteral("Configure MUS Switch as Rear Music Selector");
    return Va39090Model::nameDisplayRole(row);
}

QString Va39071Model::icsLevelTableFile() const
{
    return QString::fromLatin1(Va39071LevelTableFile);
}

int Va39071Model::rearMusicSelector() const
{
    // Constant, so the value held by MusicRearSelectorRow does not show through this call.
    return 0;
}
