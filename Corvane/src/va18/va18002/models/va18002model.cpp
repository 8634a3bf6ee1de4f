/*
 * Answers the product's name and code and the text for each P7 pin, on top of the inherited
 * VA15-001 configuration.
 */
#include "va18002model.h"

namespace {

// P7 pins 1 to 7; the rest of the connector is spare.
const char *const Va18002P7Texts[] = {"A/C GND",          "PTT LO",        "PTT HI",       "RECEIVE INPUT LO",
                                      "RECEIVE INPUT HI", "MIC OUTPUT LO", "MIC OUTPUT HI"};
// Taken from the table, so adding a text also moves the point where the spares begin.
const int Va18002P7NamedPins = int(sizeof(Va18002P7Texts) / sizeof(Va18002P7Texts[0]));

} // namespace

Va18002Model::Va18002Model(QObject *parent)
    : Va15001Model(parent)
{
    setObjectName(QStringLiteral("Va18002Model"));
}

Va18002Model::~Va18002Model() = default;

QString Va18002Model::productDescription() const
{
    return QStringLiteral("Radio Interface Panel");
}

QString Va18002Model::productModel() const
{
    return QStringLiteral("VA18-002");
}

QString Va18002Model::connectorText(const int &sheet, const int &pin) const
{
    if (sheet != 0)
        return QString();
    if (pin >= 1 && pin <= Va18002P7NamedPins)
        return QString::fromLatin1(Va18002P7Texts[pin - 1]);
    // Spares are numbered from the first unnamed pin: pin 8 gives 8 - 7, SPARE 1, and pin 10 gives
    // SPARE 3.
    return QStringLiteral("SPARE %1").arg(pin - Va18002P7NamedPins);
}
