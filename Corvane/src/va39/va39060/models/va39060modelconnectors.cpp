// The VA39-060's pin texts of its connector sheets and the texts of the interconnect boxes.
#include "va39060model.h"

namespace {

// Connector numbers of the sheets: J1 carries the pins of P1, J2 those of P2.
enum Va39060Connector { Va39060P1 = 0, Va39060P2 = 1, Va39060J1 = 3, Va39060J2 = 4 };

const char *const Va39060Undefined = "Undefined";

// A pin whose text is the legend of an AUX channel: the legend row is the pin less the offset.
struct Va39060LegendPins
{
    int first;
    int last;
    int offset;
    const char *suffix;
};

const Va39060LegendPins Va39060P1LegendPins[] = {
    {2, 6, 1, " RX HI"},
    {21, 25, 20, " RX LO"},
};

const Va39060LegendPins Va39060P2LegendPins[] = {
    {1, 5, 0, " PTT"},
    {18, 22, 17, " MIC HI"},
    {35, 39, 34, " MIC LO"},
};

struct Va39060FixedPin
{
    int pin;
    const char *text;
};

const Va39060FixedPin Va39060P1FixedPins[] = {
    {18, "RX OUTPUT HI"},
    {19, "LIGHTS INPUT"},
    {37, "RX OUTPUT LO"},
};

const Va39060FixedPin Va39060P2FixedPins[] = {
    {6, "SPARE 1"},
    {7, "TX PTT INPUT"},
    {17, "POWER INPUT"},
    {24, "TX MIC HI"},
    {34, "POWER GROUND"},
    {41, "TX MIC LO"},
};

template<typename LegendPins, typename FixedPins>
QString va39060PinText(const Va39060Model &model, const int &pin, const LegendPins &legendPins,
                       const FixedPins &fixedPins)
{
    for (const Va39060LegendPins &pins : legendPins) {
        if (pin >= pins.first && pin <= pins.last) {
            const int row = pin - pins.offset;
            return model.data(model.index(row, Va39060Model::CurrentValueColumn), Qt::EditRole).toString()
                   + QLatin1String(pins.suffix);
        }
    }
    for (const Va39060FixedPin &fixed : fixedPins) {
        if (fixed.pin == pin)
            return QString::fromLatin1(fixed.text);
    }
    return QString();
}

} // namespace

QString Va39060Model::connectorText(const int &connector, const int &pin) const
{
    switch (connector) {
    case Va39060P1:
    case Va39060J1:
        return va39060PinText(*this, pin, Va39060P1LegendPins, Va39060P1FixedPins);
    case Va39060P2:
    case Va39060J2:
        return va39060PinText(*this, pin, Va39060P2LegendPins, Va39060P2FixedPins);
    default:
        return QString();
    }
}

QString Va39060Model::interfaceText(const int &connector, const int &box) const
{
    if ((connector == Va39060J1 || connector == Va39060J2) && box >= 1 && box <= 5) {
        // The radio of the AUX channel: its name, and its model on a second line.
        const QModelIndex rt = index(FirstRtRow + box - 1, CurrentValueColumn);
        const QString name = data(rt, RtNameRole).toString();
        if (name.isEmpty())
            return QString();
        return name + QLatin1Char('\n') + data(rt, RtModelRole).toString();
    }
    if (connector == Va39060J1 && box == 18)
        return QStringLiteral("AUX INPUT");
    if (connector == Va39060J1 && box == 19)
        return data(index(LightingVoltageRow, CurrentValueColumn), Qt::DisplayRole).toString();
    if (connector == Va39060J2 && box == 6)
        return QStringLiteral("AUX OUTPUT");
    if (connector == Va39060J2 && box == 23)
        return QStringLiteral("+28 VDC POWER");
    if (connector == Va39060J2 && box == 24)
        return QStringLiteral("AIRFRAME GROUND");
    return QString::fromLatin1(Va39060Undefined);
}
