#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#endif

// A latching relay whose set and reset coils hang on two pins of an I/O expander; bit n of the
// expander's I/O control bytes (from its first I/O control register on) is pin n.
struct LatchingRelay
{
    QString name;
    int setPin = -1;
    int resetPin = -1;
};

// One expander's coil pulse: its I/O control bytes written with the coils driven, held for the
// pulse, then written with them released. Each write is read back from the expander; a product
// describes its pulses and the framework sends them (CvnProduct::latchingRelayPulses).
struct CVNPRODUCT_EXPORT LatchingRelayPulse
{
    int bus = 0;
    quint8 expander = 0;
    quint8 controlRegister = 0xF2;
    QByteArray driven;
    QByteArray released;
    QList<LatchingRelay> relays;
    // How long the coils are driven; never less than the expander's store time, which holds
    // back every transfer to it after the write that drives them.
    int pulseMs = 0;
    // Trace lines as the coils are driven and as they are released.
    QString energizing;
    QString deEnergizing;

    // The relays a driven coil moves, by name, and which way (true: set).
    QMap<QString, bool> states() const;
    // The relays that did not take the pulse when the expander reads back held instead of the
    // bytes written: a driven coil that is not driven, a released one still driven. All of them
    // when the difference lies elsewhere (or nothing came back).
    QStringList missed(const QByteArray &written, const QByteArray &held) const;
    // The relays with a coil pin high in held that neither the drive nor the release sets: what
    // the expander drove instead of the release (a release garbled on its way) may have moved
    // them the other way.
    QStringList strayCoils(const QByteArray &held) const;

    // Whether pin is high in the I/O control bytes.
    static bool pinHigh(const QByteArray &bytes, int pin);
};
