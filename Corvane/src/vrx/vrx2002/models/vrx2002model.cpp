/*
 * Answers for the VRX2-002 on top of the second-version VRX2-004's model: its names, and the fixed
 * texts of the speaker connector, which depend on no row.
 */
#include "vrx2002model.h"

namespace {

// P8 pins 1 to 15. Each LO pin follows its HI pin: 10, 11 and 12 go with 2, 3 and 4.
const char *const vrx2002SpeakerPins[] = {
    "POWER INPUT",
    "SPEAKER INPUT1 HI",
    "SPEAKER INPUT2 HI",
    "SPEAKER INPUT3 HI",
    "SPEAKER MIC HI",
    "SPEAKER LEVEL AND MUTE HI",
    "SPEAKER PTT",
    "SPEAKER OUTPUT HI",
    "POWER GROUND",
    "SPEAKER INPUT1 LO",
    "SPEAKER INPUT2 LO",
    "SPEAKER INPUT3 LO",
    "SPEAKER MIC LO",
    "SPEAKER LEVEL AND MUTE LO",
    "SPEAKER OUTPUT LO",
};
constexpr int vrx2002SpeakerPinCount = int(sizeof(vrx2002SpeakerPins) / sizeof(vrx2002SpeakerPins[0]));

} // namespace

Vrx2002Model::Vrx2002Model(QObject *parent)
    : Vrx2004Modelv2(parent)
{
    setObjectName(QStringLiteral("Vrx2002Model"));
}

QString Vrx2002Model::connectorText(const int &row, const int &column) const
{
    // Pins count from 1 and the table from 0: pin 12 reads entry 11, SPEAKER INPUT3 LO. Pin 0,
    // pins past 15 and the other connectors get the base class's text.
    if (row == SpeakerConnector && column >= 1 && column <= vrx2002SpeakerPinCount)
        return QString::fromLatin1(vrx2002SpeakerPins[column - 1]);
    return Vrx2004Modelv2::connectorText(row, column);
}

QString Vrx2002Model::productDescription() const
{
    return QStringLiteral("Dual Remote Audio Controller - Speaker Amp");
}

QString Vrx2002Model::productModel() const
{
    return QStringLiteral("VRX2-002");
}

QString Vrx2002Model::renderingPixMapName() const
{
    return QStringLiteral("VRX2-002");
}
