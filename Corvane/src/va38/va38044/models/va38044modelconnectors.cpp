// The pins of COM3 to COM5, wired in a rotated order and named by their legends.
#include "va38044model.h"

namespace {

struct Va38044Pin
{
    int connector; // the P connector; its J interconnect (connector + 3) carries the same text
    int pin;
    int rt;
    const char *text; // %1 the legend of the radio row
};

// One line per pin.
const Va38044Pin va38044Pins[] = {
    {0, 4, 28, "%1 RX HI"},   {0, 23, 28, "%1 RX LO"},  {0, 5, 26, "%1 RX HI"},  {0, 24, 26, "%1 RX LO"},
    {0, 6, 27, "%1 RX HI"},   {0, 25, 27, "%1 RX LO"},
    {1, 3, 28, "%1 PTT"},     {1, 4, 26, "%1 PTT"},     {1, 5, 27, "%1 PTT"},
    {1, 20, 28, "%1 MIC HI"}, {1, 37, 28, "%1 MIC LO"}, {1, 21, 26, "%1 MIC HI"}, {1, 38, 26, "%1 MIC LO"},
    {1, 22, 27, "%1 MIC HI"}, {1, 39, 27, "%1 MIC LO"},
    {2, 3, 28, "%1 REMOTE TX SELECT"}, {2, 4, 26, "%1 REMOTE TX SELECT"}, {2, 5, 27, "%1 REMOTE TX SELECT"},
};

const int Va38044JOffset = 3;

} // namespace

QString Va38044Model::connectorText(const int &connector, const int &pin) const
{
    const int plug = connector >= Va38044JOffset ? connector - Va38044JOffset : connector;
    for (const Va38044Pin &entry : va38044Pins) {
        if (entry.connector == plug && entry.pin == pin) {
            // Joined, not filled in: a legend is any text.
            const QString pattern = QString::fromLatin1(entry.text);
            return pattern.left(pattern.indexOf(QLatin1String("%1"))) + rtButtonLegend(entry.rt)
                   + pattern.mid(pattern.indexOf(QLatin1String("%1")) + 2);
        }
    }
    return Va38001Model::connectorText(connector, pin);
}
