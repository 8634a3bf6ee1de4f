/*
 * Lays the VRX2-AV1's fixed texts over those of the second-version VRX2-004 model. A text request
 * first searches a table by connector and number, and goes to the base class when nothing is
 * found.
 */
#include "vrx2av1model.h"

namespace {

// Connector and number together are the key; no pair occurs twice within a table.
struct Vrx2AV1FixedText
{
    int connector;
    int number;
    const char *text;
};

// Contacts of the receive (P1/J1) and transmit (P2/J2) connectors; the unit's and the harness's
// connector share their texts.
const Vrx2AV1FixedText Vrx2AV1PinTexts[] = {
    {0, 15, "GROUND CREW PHONES HI"},
    {0, 37, "GROUND CREW PHONES LO"},
    {1, 14, "GROUND CREW ICS PTT"},
    {1, 15, "USER1 COM2 SELECT & PTT"},
    {1, 16, "USER1 COM3 SELECT & PTT"},
    {1, 17, "USER2 COM1 SELECT & PTT"},
    {1, 18, "USER2 COM2 SELECT & PTT"},
    {1, 19, "USER2 COM3 SELECT & PTT"},
    {1, 42, "USER1 COM1 SELECT & PTT"},
    {1, 54, "GROUND CREW TX PTT"},
};

// Keyed by the harness connector itself, 8 or 9, unlike the pin texts, which use the unit's 0 and
// 1.
const Vrx2AV1FixedText Vrx2AV1BoxTexts[] = {
    {8, 21, "GROUND CREW\nHEADSET JACK"},
    {9, 15, "GROUND CREW\nHEADSET JACK"},
    {9, 23, "GROUND CREW TX PTT"},
    {9, 26, "GROUND CREW ICS PTT"},
    {9, 27, "USER1 COM1 SELECT & PTT"},
    {9, 28, "USER1 COM2 SELECT & PTT"},
    {9, 29, "USER1 COM3 SELECT & PTT"},
    {9, 30, "USER2 COM1 SELECT & PTT"},
    {9, 31, "USER2 COM2 SELECT & PTT"},
    {9, 32, "USER2 COM3 SELECT & PTT"},
    {9, 33, "ICS TIE"},
};

// N is deduced from the array, so the ten pin texts and the eleven box texts share one search
// without a length argument. Null means that the base class's text applies.
template <size_t N>
const char *vrx2AV1FixedText(const Vrx2AV1FixedText (&texts)[N], int connector, int number)
{
    for (const Vrx2AV1FixedText &text : texts) {
        if (text.connector == connector && text.number == number)
            return text.text;
    }
    return nullptr;
}

} // namespace

Vrx2AV1Model::Vrx2AV1Model(QObject *parent)
    : Vrx2004Modelv2(parent)
{
    setObjectName(QStringLiteral("Vrx2AV1Model"));
}

QString Vrx2AV1Model::connectorText(const int &row, const int &column) const
{
    // The harness connectors J1 and J2 (8, 9) mate with P1 and P2 (0, 1).
    const int unitConnector = (row == 8 || row == 9) ? row - 8 : row;
    // Row 8, column 15 is looked up as connector 0, number 15, and gives GROUND CREW PHONES HI,
    // the same as row 0.
    if (const char *text = vrx2AV1FixedText(Vrx2AV1PinTexts, unitConnector, column))
        return QString::fromLatin1(text);
    // The base gets the original row, not the mapped one, so J1 and J2 keep their own texts
    // elsewhere.
    return Vrx2004Modelv2::connectorText(row, column);
}

// Rows are not mapped here, so the lookup can only succeed for 8 and 9.
QString Vrx2AV1Model::interfaceText(const int &row, const int &column) const
{
    if (const char *text = vrx2AV1FixedText(Vrx2AV1BoxTexts, row, column))
        return QString::fromLatin1(text);
    return Vrx2004Modelv2::interfaceText(row, column);
}

QString Vrx2AV1Model::productDescription() const
{
    return QStringLiteral("Dual Remote Audio Controller");
}

QString Vrx2AV1Model::productModel() const
{
    return QStringLiteral("VRX2-AV1");
}

QString Vrx2AV1Model::renderingPixMapName() const
{
    return QStringLiteral("VRX2-004");
}
