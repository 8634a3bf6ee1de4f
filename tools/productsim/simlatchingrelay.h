#pragma once

#ifndef Q_MOC_RUN
#include <QJsonObject>
#include <QString>
#endif

// A latching relay whose set and reset coils hang on pins of an I/O expander (a DS4520) on one
// of the bridge's buses: a coil moves the contacts only once its pin has been high for the
// relay's operate time, and the contacts stay where they are without power. The image wires it:
//   { "name": "K1", "bus": 0, "expander": "A0", "set": 1, "reset": 2, "operateMs": 4,
//     "state": "set" }
// ("reset" may be left out for a relay that a spring resets; "operateMs" and "state" default
// to DefaultOperateMs and "reset").
class SimLatchingRelay
{
public:
    static constexpr int DefaultOperateMs = 4;
    static constexpr int PinCount = 9;

    QString name() const { return m_name; }
    int bus() const { return m_bus; }
    quint8 expander() const { return m_expander; }
    bool isSet() const { return m_set; }

    // The expander's pin levels (bit n is pin n) at nowNs, the latest the transfer that set them
    // can have arrived; earliestNs is the soonest it can have. A coil's time counts from the
    // earliest its pin can have gone high, so that a simulator that read the drive late never
    // judges a pulse shorter than the program held it. True when the contacts moved.
    bool follow(int pinLevels, qint64 nowNs, qint64 earliestNs);
    // Whether a coil of the relay is driven at the expander's pin levels.
    bool coilDriven(int pinLevels) const;

    QJsonObject toJson() const;
    // False with a message on bad wiring.
    bool fromJson(const QJsonObject &object, QString *error);

private:
    QString m_name;
    int m_bus = 0;
    quint8 m_expander = 0;
    int m_setPin = -1;
    int m_resetPin = -1;
    qint64 m_operateNs = qint64(DefaultOperateMs) * 1000 * 1000;
    bool m_set = false;
    qint64 m_setSinceNs = -1;
    qint64 m_resetSinceNs = -1;
};
