// The signal on each pin of the unit's connectors and the equipment in each interconnect box, as
// the connector sheets print them; they follow the legends, the radios, the lighting voltage and
// the two configurable pin pairs of the main connector.
#include "v516c001model.h"

#include <iterator>

namespace {

// A pin's text: the fixed text alone, or the legend of a row followed by the text.
struct V516cPinText
{
    int legendRow;
    const char *text;
};

const int v516cNoLegend = 0;

// Main connector, pins 1-50; pins 16, 24, 26 and 40 as they read unless configured otherwise.
const V516cPinText v516cMainPins[] = {
    {v516cNoLegend, "DYNAMIC MIC -"},
    {v516cNoLegend, "DYNAMIC MIC +"},
    {v516cNoLegend, "MIC SHIELD"},
    {v516cNoLegend, "HI LEVEL MIC HI"},
    {v516cNoLegend, "HI LEVEL MIC LO"},
    {v516cNoLegend, "USER TX PTT"},
    {v516cNoLegend, "USER ICS PTT"},
    {v516cNoLegend, "USER 600 OHM PHN"},
    {v516cNoLegend, "USER 8 OHM PHN"},
    {v516cNoLegend, "USER PHN LO"},
    {v516cNoLegend, "POWER GROUND"},
    {v516cNoLegend, "POWER INPUT"},
    {v516cNoLegend, "RX COMMON"},
    {v516cNoLegend, "INTERCOM AUDIO"},
    {v516cNoLegend, "INTERCOM LOAD"},
    {v516cNoLegend, "150 OHM LOAD 1"},
    {v516cNoLegend, "RX 4 600 OHM LOAD"},
    {4, " PTT"},
    {5, " PTT"},
    {6, " PTT"},
    {1, " MIC HI"},
    {2, " MIC HI"},
    {3, " MIC HI"},
    {v516cNoLegend, "CVR 1 LO"},
    {6, " RX HI"},
    {v516cNoLegend, "150 OHM LOAD 2"},
    {1, " RX HI"},
    {v516cNoLegend, "RX 1 600 OHM LOAD"},
    {2, " RX HI"},
    {v516cNoLegend, "RX 2 600 OHM LOAD"},
    {3, " RX HI"},
    {v516cNoLegend, "RX 3 600 OHM LOAD"},
    {4, " RX HI"},
    {1, " PTT"},
    {2, " PTT"},
    {3, " PTT"},
    {4, " MIC HI"},
    {5, " MIC HI"},
    {6, " MIC HI"},
    {v516cNoLegend, "CVR 1 HI"},
    {10, " RX HI"},
    {5, " RX HI"},
    {11, " RX HI"},
    {9, " RX HI"},
    {13, " RX HI"},
    {v516cNoLegend, "SHEILD 1"},
    {14, " RX HI"},
    {v516cNoLegend, "SHEILD 2"},
    {12, " RX HI"},
    {v516cNoLegend, "LIGHTS INPUT"},
};

// Direct audio connector, pins 1-15.
const V516cPinText v516cDirectAudioPins[] = {
    {v516cNoLegend, "DIRECT AUDIO 1 HI"},
    {v516cNoLegend, "DIRECT AUDIO 2 HI"},
    {v516cNoLegend, "DIRECT AUDIO 3 HI"},
    {v516cNoLegend, "DIRECT AUDIO 4 HI"},
    {v516cNoLegend, "VAC ICS TIE HI"},
    {v516cNoLegend, "PVT INTERCOM AUDIO HI"},
    {v516cNoLegend, "PVT INTERCOM LOAD"},
    {v516cNoLegend, "SPARE"},
    {v516cNoLegend, "DIRECT AUDIO 1 LO"},
    {v516cNoLegend, "DIRECT AUDIO 2 LO"},
    {v516cNoLegend, "DIRECT AUDIO 3 LO"},
    {v516cNoLegend, "DIRECT AUDIO 4 LO"},
    {v516cNoLegend, "VAC ICS TIE LO"},
    {v516cNoLegend, "PVT INTERCOM AUDIO LO"},
    {v516cNoLegend, "AUDIO SHIELD"},
};

// Expansion connector, pins 1-25.
const V516cPinText v516cExpansionPins[] = {
    {7, " RX HI"},
    {8, " RX HI"},
    {v516cNoLegend, "MUSIC LEFT HI"},
    {v516cNoLegend, "MUSIC RIGHT HI"},
    {v516cNoLegend, "RX COMPOSITE HI"},
    {7, " PTT"},
    {7, " MIC HI"},
    {8, " MIC HI"},
    {1, " REMOTE TRANSMIT SELECT"},
    {2, " REMOTE TRANSMIT SELECT"},
    {3, " REMOTE TRANSMIT SELECT"},
    {4, " REMOTE TRANSMIT SELECT"},
    {5, " REMOTE TRANSMIT SELECT"},
    {7, " RX LO"},
    {8, " RX LO"},
    {v516cNoLegend, "MUSIC LEFT LO"},
    {v516cNoLegend, "MUSIC RIGHT LO"},
    {v516cNoLegend, "RX COMPOSITE LO"},
    {8, " PTT"},
    {7, " MIC LO"},
    {8, " MIC LO"},
    {6, " REMOTE TRANSMIT SELECT"},
    {7, " REMOTE TRANSMIT SELECT"},
    {8, " REMOTE TRANSMIT SELECT"},
    {v516cNoLegend, "SPARE"},
};

// A configurable main-connector pin: its text when its setting row is on. Row 88 is on at 1,
// row 89 at any value but 0.
struct V516cConfigurablePin
{
    int pin;
    int settingRow;
    bool onAtAnyValue;
    const char *text;
};

const V516cConfigurablePin v516cConfigurablePins[] = {
    {16, V516C001Model::J1Pin16Row, false, "CVR 2 HI"},
    {26, V516C001Model::J1Pin16Row, false, "CVR 2 LO"},
    {40, V516C001Model::J1Pin40Row, true, "JUMPER 1"},
    {24, V516C001Model::J1Pin40Row, true, "JUMPER 2"},
};

// The sheets' connector numbers; 4 to 6 are the interconnect sheets' views of 0 to 2.
enum V516cConnector { V516cMain = 0, V516cDirectAudio = 1, V516cExpansion = 2, V516cJ1 = 4, V516cJ2 = 5,
                      V516cJ3ToJ5 = 6 };

// J1 boxes 2-13 show the radios of rows 21-32; J3 to J5 boxes 1 and 2 those of COM7 and COM8.
const int v516cJ1FirstRadioBox = 2;
const int v516cJ1LastRadioBox = 13;
const int v516cJ1BoxToRtRow = 19;
const int v516cJ3Com7RtRow = 27;
const int v516cJ3Com8RtRow = 28;
const int v516cAlertBoxCount = 4;

QVariant v516cEditValue(const V516C001Model &model, int row)
{
    return model.data(model.index(row, 0), Qt::EditRole);
}

// The radio a row assigns: its name, a line break and its model; empty for a radio the radio
// table does not know.
QString v516cRadioText(const V516C001Model &model, int row)
{
    const QModelIndex index = model.index(row, 0);
    const QString name = model.data(index, CvnModel::RtNameRole).toString();
    if (name.isEmpty())
        return name;
    return name + QLatin1Char('\n') + model.data(index, CvnModel::RtModelRole).toString();
}

} // namespace

QString V516C001Model::connectorText(const int &connector, const int &pin) const
{
    const V516cPinText *table = nullptr;
    int pinCount = 0;
    switch (connector) {
    case V516cMain:
    case V516cJ1:
        table = v516cMainPins;
        pinCount = int(std::size(v516cMainPins));
        break;
    case V516cDirectAudio:
    case V516cJ2:
        table = v516cDirectAudioPins;
        pinCount = int(std::size(v516cDirectAudioPins));
        break;
    case V516cExpansion:
    case V516cJ3ToJ5:
        table = v516cExpansionPins;
        pinCount = int(std::size(v516cExpansionPins));
        break;
    default:
        return QString();
    }
    if (pin < 1 || pin > pinCount)
        return QString();
    if (table == v516cMainPins) {
        for (const V516cConfigurablePin &configurable : v516cConfigurablePins) {
            if (configurable.pin != pin)
                continue;
            const int setting = v516cEditValue(*this, configurable.settingRow).toInt();
            if (configurable.onAtAnyValue ? setting != 0 : setting == 1)
                return QString::fromLatin1(configurable.text);
        }
    }
    const V516cPinText &entry = table[pin - 1];
    const QString text = QString::fromLatin1(entry.text);
    if (entry.legendRow == v516cNoLegend)
        return text;
    return v516cEditValue(*this, entry.legendRow).toString() + text;
}

QString V516C001Model::interfaceText(const int &connector, const int &box) const
{
    switch (connector) {
    case V516cJ1:
        if (box == 1)
            return data(index(LightingVoltageRow, 0), Qt::DisplayRole).toString();
        if (box >= v516cJ1FirstRadioBox && box <= v516cJ1LastRadioBox)
            return v516cRadioText(*this, box + v516cJ1BoxToRtRow);
        break;
    case V516cJ2:
        if (box >= 1 && box <= v516cAlertBoxCount)
            return QStringLiteral("ALERT %1 SOURCE").arg(box);
        break;
    case V516cJ3ToJ5:
        switch (box) {
        case 1:
            return v516cRadioText(*this, v516cJ3Com7RtRow);
        case 2:
            return v516cRadioText(*this, v516cJ3Com8RtRow);
        case 3:
            return QStringLiteral("MUSIC LEFT");
        case 4:
            return QStringLiteral("MUSIC RIGHT");
        case 5:
            return QStringLiteral("RECORDER");
        default:
            break;
        }
        break;
    default:
        break;
    }
    return QStringLiteral("Undefined");
}
