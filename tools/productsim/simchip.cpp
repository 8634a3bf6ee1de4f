/*
 * Holds what the emulated chips share: building a chip from its type name, the hex text of the
 * image file, and the surroundings the bridge reports. Loading is layered: hexFromJson() parses a
 * text of any length, and bytesFromJson() lays the result over a buffer that already holds the
 * defaults. On failure both write the error text and leave the caller's bytes as they were.
 */
#include "simchip.h"

#include "simad5144a.h"
#include "simcat24aa02.h"
#include "simds4520.h"
#include "simisl22343.h"
#include "simm25p40.h"
#include "simsc18is602.h"
#include "simspimemory.h"
#include "simx9408.h"
#include "simx95840.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {
constexpr int BytesPerRow = 16;
}

SimChip::SimChip(quint8 address)
    : m_address(address)
{
}

SimChip::~SimChip() = default;

bool SimChip::acknowledges(quint8 addressByte) const
{
    // Bit 0 is masked on both sides, so a chip made with A0h or A1h answers both A0h and A1h.
    return (addressByte & 0xFE) == (m_address & 0xFE);
}

bool SimChip::startsStore(const QByteArray &) const
{
    return false;
}

// The caller owns the new chip. Case does not matter; a type added here belongs in typeNames()
// too.
SimChip *SimChip::create(const QString &typeName, quint8 address)
{
    const QString type = typeName.toUpper();
    if (type == QLatin1String("DS4520"))
        return new SimDs4520(address);
    if (type == QLatin1String("CAT24AA02"))
        return new SimCat24aa02(address);
    if (type == QLatin1String("ISL22343"))
        return new SimIsl22343(address);
    if (type == QLatin1String("X95840"))
        return new SimX95840(address);
    if (type == QLatin1String("AD5144A"))
        return new SimAd5144a(address);
    if (type == QLatin1String("X9408"))
        return new SimX9408(address);
    if (type == QLatin1String("SC18IS602"))
        return new SimSc18is602(address);
    if (type == QLatin1String("M25P40"))
        return new SimM25p40(address);
    if (type == QLatin1String("SPIMEMORY"))
        return new SimSpiMemory(address);
    return nullptr;
}

QStringList SimChip::typeNames()
{
    return {QStringLiteral("DS4520"), QStringLiteral("CAT24AA02"), QStringLiteral("ISL22343"),
            QStringLiteral("X95840"), QStringLiteral("AD5144A"), QStringLiteral("X9408"),
            QStringLiteral("SC18IS602"), QStringLiteral("M25P40"), QStringLiteral("SPIMEMORY")};
}

QJsonValue SimChip::bytesToJson(const QByteArray &bytes)
{
    // 16 bytes give one text, 17 an array of two rows (16 and 1); hexFromJson() reads both forms.
    if (bytes.size() <= BytesPerRow)
        return QString::fromLatin1(bytes.toHex(' ').toUpper());
    QJsonArray rows;
    for (int i = 0; i < bytes.size(); i += BytesPerRow)
        rows.append(QString::fromLatin1(bytes.mid(i, BytesPerRow).toHex(' ').toUpper()));
    return rows;
}

bool SimChip::bytesFromJson(const QJsonValue &value, const QString &key, QByteArray *bytes,
                            QString *error)
{
    // A missing key keeps the defaults, while an explicit JSON null goes on and fails as the wrong
    // type.
    if (value.isUndefined())
        return true;
    QByteArray given;
    if (!hexFromJson(value, key, &given, error))
        return false;
    // Checked before the copy, because replace() would otherwise grow the array past the chip's
    // size.
    if (given.size() > bytes->size()) {
        *error = QStringLiteral("%1: %2 bytes given, the chip holds %3")
                     .arg(key)
                     .arg(given.size())
                     .arg(bytes->size());
        return false;
    }
    bytes->replace(0, given.size(), given);
    return true;
}

bool SimChip::hexFromJson(const QJsonValue &value, const QString &key, QByteArray *bytes,
                          QString *error)
{
    QString text;
    if (value.isString()) {
        text = value.toString();
    } else if (value.isArray()) {
        for (const QJsonValue &row : value.toArray()) {
            if (!row.isString()) {
                *error = QStringLiteral("%1: rows must be hex texts").arg(key);
                return false;
            }
            text += row.toString();
        }
    } else {
        *error = QStringLiteral("%1: expected a hex text or a list of them").arg(key);
        return false;
    }
    // Rows are joined before pairs are checked, so a byte may even be split across two rows. The
    // check has to precede fromHex(), which skips invalid characters silently.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    if (!hex.match(text).hasMatch()) {
        *error = QStringLiteral("%1: not a hex byte text").arg(key);
        return false;
    }
    *bytes = QByteArray::fromHex(text.toLatin1());
    return true;
}

void SimChip::setSurroundings(const SimI2cBus *bus, quint8 gpioPins, qint64 nowNs, qint64 earliestNs)
{
    // Bus and times are stored first, so that gpioChanged() already sees them along with the new
    // pin levels.
    m_bus = bus;
    m_nowNs = nowNs;
    m_earliestNs = earliestNs;
    const quint8 before = m_gpioPins;
    m_gpioPins = gpioPins;
    if (before != gpioPins)
        gpioChanged(before);
}
