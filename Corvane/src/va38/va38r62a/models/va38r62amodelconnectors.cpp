// The signal on each rear-connector pin and the equipment in each interconnect box, as the
// wiring sheets print them. The mixers' pins are fixed; the first twelve boxes of the P1
// interconnect sheet show the radios chosen for the mixers' inputs.
#include "va38r62amodel.h"

#include "va38001model.h"

namespace {

// Sheets 0 (P1) and 2 (its interconnect) share the 37-pin table, 1 (P2) and 3 the 50-pin one.
enum Va38R62ASheet { Va38R62ASheetP1 = 0, Va38R62ASheetP2, Va38R62ASheetJ1, Va38R62ASheetJ2 };

// A pin, or a pair whose first pin is the high side and second the low side (%1).
struct Va38R62APins
{
    int high;
    int low; // 0: a single pin
    const char *text;
};

const Va38R62APins va38r62aAudioPins[] = {
    {1, 20, "MIXER 3 INPUT 1 %1"},
    {2, 21, "MIXER 1 INPUT 1 %1"},
    {3, 22, "MIXER 2 INPUT 1 %1"},
    {4, 23, "MIXER 1 INPUT 2 %1"},
    {5, 24, "MIXER 2 INPUT 2 %1"},
    {6, 25, "MIXER 1 INPUT 3 %1"},
    {7, 26, "MIXER 2 INPUT 3 %1"},
    {8, 27, "MIXER 1 INPUT 4 %1"},
    {9, 28, "MIXER 2 INPUT 4 %1"},
    {10, 0, "SPARE 1"},
    {11, 30, "MIXER 1 INPUT 5 %1"},
    {12, 31, "MIXER 2 INPUT 5 %1"},
    {13, 32, "MIXER 3 INPUT 2 %1"},
    {14, 33, "MIXER 3 OUTPUT 1 %1"},
    {15, 34, "MIXER 3 OUTPUT 2 %1"},
    {16, 0, "SPARE 2"},
    {17, 36, "MIXER 1 OUTPUT %1"},
    {18, 37, "MIXER 2 OUTPUT %1"},
    {19, 0, "SPARE 3"},
    {29, 0, "SPARE 4"},
    {35, 0, "SPARE 5"},
};

const Va38R62APins va38r62aPowerPins[] = {
    {17, 0, "POWER INPUT"},
    {24, 41, "MIXER 2 INPUT 6  %1"},
    {25, 42, "MIXER 1 INPUT 6 %1"},
    {34, 0, "POWER GROUND"},
};

// The spare pins of the 50-pin connector, numbered on: pins first to last are "SPARE pin - offset".
struct Va38R62ASpares
{
    int first;
    int last;
    int offset;
};

const Va38R62ASpares va38r62aPowerSpares[] = {
    {1, 16, 0}, {18, 23, 1}, {26, 33, 3}, {35, 40, 4}, {43, 50, 6},
};

// Equipment boxes of the interconnect sheets (-1: both).
struct Va38R62ABox
{
    int sheet;
    int box;
    const char *text;
};

const Va38R62ABox va38r62aBoxes[] = {
    {-1, 13, "AUDIO SYSTEM 1\nINPUT"},
    {-1, 14, "AUDIO SYSTEM 2\nINPUT"},
    {-1, 15, "AUDIO SYSTEM 3\nINPUT 1"},
    {-1, 16, "AUDIO SYSTEM 3\nINPUT 2"},
    {Va38R62ASheetJ2, 1, "MIC 2 OUT"},
    {Va38R62ASheetJ2, 2, "MIC 1 OUT"},
};

QString va38r62aUndefined()
{
    return QStringLiteral("Undefined");
}

template <std::size_t N>
QString va38r62aPinText(const Va38R62APins (&pins)[N], const int &pin)
{
    for (const Va38R62APins &entry : pins) {
        if (entry.high == pin)
            return entry.low ? QString::fromLatin1(entry.text).arg(QStringLiteral("HI")) : QString::fromLatin1(entry.text);
        if (entry.low != 0 && entry.low == pin)
            return QString::fromLatin1(entry.text).arg(QStringLiteral("LO"));
    }
    return QString();
}

} // namespace

QString Va38R62AModel::connectorText(const int &sheet, const int &pin) const
{
    QString text;
    switch (sheet) {
    case Va38R62ASheetP1:
    case Va38R62ASheetJ1:
        text = va38r62aPinText(va38r62aAudioPins, pin);
        break;
    case Va38R62ASheetP2:
    case Va38R62ASheetJ2:
        text = va38r62aPinText(va38r62aPowerPins, pin);
        for (const Va38R62ASpares &spares : va38r62aPowerSpares) {
            if (text.isEmpty() && rowInRange(pin, spares.first, spares.last))
                text = QStringLiteral("SPARE %1").arg(pin - spares.offset);
        }
        break;
    default:
        break;
    }
    return text.isEmpty() ? va38r62aUndefined() : text;
}

QString Va38R62AModel::interfaceText(const int &sheet, const int &box) const
{
    if (sheet != Va38R62ASheetJ1 && sheet != Va38R62ASheetJ2)
        return va38r62aUndefined();
    if (sheet == Va38R62ASheetJ1 && m_interfaceRows.contains(box))
        return Va38001Model::_radioBoxText(this, m_interfaceRows.value(box));
    for (const Va38R62ABox &entry : va38r62aBoxes) {
        if (entry.box == box && (entry.sheet == -1 || entry.sheet == sheet))
            return QString::fromLatin1(entry.text);
    }
    return va38r62aUndefined();
}
