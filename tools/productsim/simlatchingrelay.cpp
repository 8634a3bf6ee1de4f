/*
 * Models a relay that keeps its position without current and moves when a coil has been driven
 * long enough. follow() is given the expander's pin levels over time and remembers since when each
 * coil pin has been high; coilDriven() looks at the levels alone. The JSON functions carry the
 * wiring, the operate time and the position, but not a pulse under way.
 */
#include "simlatchingrelay.h"

namespace {

// Times are 64-bit nanoseconds: 3000 ms is already 3,000,000,000, more than a 32-bit int holds.
constexpr qint64 RelayNsPerMs = 1000 * 1000;

// An optional key that is absent leaves *pin as it was, so the caller sets it to -1 first. Text
// and fractions make toInt() return -1 and are refused.
bool relayPinFromJson(const QJsonObject &object, const QString &key, bool required, int *pin, QString *error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() && !required)
        return true;
    const int number = value.toInt(-1);
    if (!value.isDouble() || number < 0 || number >= SimLatchingRelay::PinCount) {
        *error = QStringLiteral("\"%1\" must be a pin from 0 to %2").arg(key).arg(SimLatchingRelay::PinCount - 1);
        return false;
    }
    *pin = number;
    return true;
}

} // namespace

bool SimLatchingRelay::follow(int pinLevels, qint64 nowNs, qint64 earliestNs)
{
    const bool before = m_set;
    // The pin may have risen before this call, so its time counts from earliestNs, but never from
    // later than now.
    const qint64 highFromNs = qMin(nowNs, earliestNs);
    const auto coil = [pinLevels, nowNs, highFromNs, this](int pin, qint64 &sinceNs, bool moveTo) {
        if (pin < 0)
            return;
        const bool high = (pinLevels >> pin) & 1;
        if (high && sinceNs < 0)
            sinceNs = highFromNs;
        // Tested before a low pin clears its start, so a pulse is still judged at its end: with 10
        // ms to operate, high from 100 ms and seen low at 112 ms moves the relay, seen low at 105
        // ms does not.
        if (sinceNs >= 0 && nowNs - sinceNs >= m_operateNs)
            m_set = moveTo;
        if (!high)
            sinceNs = -1;
    };
    coil(m_setPin, m_setSinceNs, true);
    // Comes second, so reset wins when both coils have been driven long enough.
    coil(m_resetPin, m_resetSinceNs, false);
    return m_set != before;
}

bool SimLatchingRelay::coilDriven(int pinLevels) const
{
    for (const int pin : {m_setPin, m_resetPin}) {
        if (pin >= 0 && ((pinLevels >> pin) & 1))
            return true;
    }
    return false;
}

QJsonObject SimLatchingRelay::toJson() const
{
    QJsonObject object{{QStringLiteral("name"), m_name},
                       {QStringLiteral("bus"), m_bus},
                       {QStringLiteral("expander"), QStringLiteral("%1").arg(m_expander, 2, 16, QLatin1Char('0')).toUpper()},
                       {QStringLiteral("set"), m_setPin},
                       {QStringLiteral("operateMs"), int(m_operateNs / RelayNsPerMs)},
                       {QStringLiteral("state"), m_set ? QStringLiteral("set") : QStringLiteral("reset")}};
    // Left out for a relay without a reset pin, which fromJson() reads back as -1.
    if (m_resetPin >= 0)
        object.insert(QStringLiteral("reset"), m_resetPin);
    return object;
}

bool SimLatchingRelay::fromJson(const QJsonObject &object, QString *error)
{
    // Fields are set as they are checked, so a failed load leaves the earlier ones changed.
    m_name = object.value(QStringLiteral("name")).toString();
    if (m_name.isEmpty()) {
        *error = QStringLiteral("\"name\" is missing");
        return false;
    }
    m_bus = object.value(QStringLiteral("bus")).toInt(-1);
    if (m_bus < 0 || m_bus > 1) {
        *error = QStringLiteral("\"bus\" must be 0 or 1");
        return false;
    }
    bool ok = false;
    // Hex text only: a JSON number reads as an empty string here and is refused, and so is "1A0",
    // which exceeds one byte.
    const uint expander = object.value(QStringLiteral("expander")).toString().toUInt(&ok, 16);
    if (!ok || expander > 0xFF) {
        *error = QStringLiteral("\"expander\": expected one hex byte such as \"A0\"");
        return false;
    }
    m_expander = quint8(expander);
    m_setPin = -1;
    m_resetPin = -1;
    if (!relayPinFromJson(object, QStringLiteral("set"), true, &m_setPin, error)
        || !relayPinFromJson(object, QStringLiteral("reset"), false, &m_resetPin, error))
        return false;
    const int operateMs = object.value(QStringLiteral("operateMs")).toInt(DefaultOperateMs);
    if (operateMs < 0) {
        *error = QStringLiteral("\"operateMs\" must not be negative");
        return false;
    }
    m_operateNs = qint64(operateMs) * RelayNsPerMs;
    const QString state = object.value(QStringLiteral("state")).toString(QStringLiteral("reset"));
    if (state != QLatin1String("set") && state != QLatin1String("reset")) {
        *error = QStringLiteral("\"state\" must be \"set\" or \"reset\"");
        return false;
    }
    m_set = state == QLatin1String("set");
    // A pin that is already high starts its time at the next follow().
    m_setSinceNs = -1;
    m_resetSinceNs = -1;
    return true;
}
