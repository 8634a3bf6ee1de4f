// CvnProduct's latching relays: each expander's coils driven for the pulse and released, both
// writes read back from the expander before the operation that set them counts as done.
#include "cvnproduct.h"

#include "cvncom.h"
#include "cvnoptions.h"
#include "device.h"
#include "latchingrelaypulse.h"
#include "logger.h"
#include "productinterface.h"
#include "sc18im700.h"

#include <QHash>
#include <QMessageBox>
#include <QStringList>

#include <memory>

namespace {

// Below 0: each product's own pulse.
int relayPulseSettingMs = -1;

QString relayNames(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + names.last();
}

} // namespace

QList<LatchingRelayPulse> CvnProduct::latchingRelayPulses() const
{
    return {};
}

void CvnProduct::setLatchingRelayPulseMs(int ms)
{
    relayPulseSettingMs = ms >= 0 ? ms : -1;
}

bool CvnProduct::pulseLatchingRelays()
{
    m_relayFailure.clear();
    // A product that is not connected has no relays to set.
    const QList<LatchingRelayPulse> pulses = connected ? latchingRelayPulses() : QList<LatchingRelayPulse>();
    if (pulses.isEmpty())
        return true;
    if (!productInterface || !g_cvnCom) {
        m_relayFailure = QStringLiteral("the latching relays were not set: no product link");
        return false;
    }
    // Per pulse: its expander's bus selected, the coils driven and read back once the pulse is
    // over, released and read back once the store that the release starts is done.
    std::vector<std::unique_ptr<DeviceCommand>> owned;
    DeviceCommandList commands;
    QHash<const DeviceCommand *, QString> traces;
    struct Proof
    {
        const DeviceCommand *read;
        const LatchingRelayPulse *pulse;
        QByteArray written;
        Device *expander;
    };
    QList<Proof> proofs;
    const auto add = [&owned, &commands](DeviceCommand *command) {
        owned.emplace_back(command);
        commands << command;
        return command;
    };
    for (const LatchingRelayPulse &pulse : pulses) {
        Device *expander = productInterface->device(pulse.bus, pulse.expander);
        if (!expander || pulse.driven.size() != pulse.released.size()) {
            m_relayFailure = QStringLiteral("no expander at %1h on bus %2 for the latching relays %3")
                                 .arg(QString::number(pulse.expander, 16).toUpper())
                                 .arg(pulse.bus)
                                 .arg(relayNames(pulse.states().keys()));
            LOG_ERROR() << qPrintable(m_relayFailure);
            return false;
        }
        if (productInterface->busSelect()) {
            if (DeviceCommand *select = productInterface->selectBusCommand(pulse.bus))
                add(select);
        }
        const int count = pulse.driven.size();
        const QByteArray readBytes = SC18IM700::readExternalDeviceCommands(pulse.expander, pulse.controlRegister, quint8(count));
        const auto write = [&](const QString &what, const QByteArray &bytes, int waitMs, const QString &trace) {
            DeviceCommand *command = add(new DeviceCommand(
                QStringLiteral("%1 %2 latching relays").arg(what, expander->name()),
                SC18IM700::writeExternalDeviceCommands(pulse.expander, char(pulse.controlRegister) + bytes)));
            command->setChip(pulse.bus, pulse.expander);
            command->setWaitAfterMs(waitMs);
            traces.insert(command, trace);
            // Read back once the chip takes transfers again: the link holds it back till then.
            DeviceCommand *read = add(DeviceCommand::proofRead(
                QStringLiteral("Read back %1 latching relays").arg(expander->name()), expander, 0, count, readBytes));
            proofs << Proof{read, &pulse, bytes, expander};
        };
        // A shorter pulse would end inside the store the drive starts, and the release would be
        // lost: the coils are held for at least the store time.
        const int pulseMs = relayPulseSettingMs >= 0 ? relayPulseSettingMs : pulse.pulseMs;
        write(QStringLiteral("Energize"), pulse.driven, qMax(pulseMs, expander->storeTimeMs()), pulse.energizing);
        write(QStringLiteral("De-energize"), pulse.released, expander->storeWaitMs(), pulse.deEnergizing);
    }
    const bool sent = runCommandList(commands, false, [&traces](const DeviceCommand *command) {
        const QString trace = traces.value(command);
        if (!trace.isEmpty())
            LOG_TRACE() << qPrintable(trace);
    });
    QStringList missed;
    QStringList details;
    for (const Proof &proof : qAsConst(proofs)) {
        const QByteArray held = proof.read->proofReply();
        if (held == proof.written)
            continue;
        for (const QString &name : proof.pulse->missed(proof.written, held)) {
            if (!missed.contains(name))
                missed << name;
        }
        details << QStringLiteral("%1 (bus %2, %3h) reads %4 where %5 was written")
                       .arg(proof.expander->name())
                       .arg(proof.pulse->bus)
                       .arg(QString::number(proof.pulse->expander, 16).toUpper(),
                            held.isEmpty() ? QStringLiteral("nothing") : QString::fromLatin1(held.toHex(' ').toUpper()),
                            QString::fromLatin1(proof.written.toHex(' ').toUpper()));
    }
    // Every write read back as written, and yet the link failed the list: nothing is proven.
    if (!sent && missed.isEmpty()) {
        for (const LatchingRelayPulse &pulse : pulses) {
            for (const LatchingRelay &relay : pulse.relays)
                missed << relay.name;
        }
        details << QStringLiteral("the link failed the pulse");
    }
    if (missed.isEmpty())
        return true;
    m_relayFailure = QStringLiteral("the latching relay%1 %2 did not take %3 pulse")
                         .arg(missed.size() > 1 ? QStringLiteral("s") : QString(), relayNames(missed),
                              missed.size() > 1 ? QStringLiteral("their") : QStringLiteral("its"));
    LOG_ERROR() << qPrintable(QStringLiteral("*** %1: %2.").arg(m_relayFailure, details.join(QStringLiteral("; "))));
    return false;
}

void CvnProduct::updateLatchingRelays()
{
    if (!connected || pulseLatchingRelays())
        return;
    const QString text = tr("*** Error updating data in the %1: %2.").arg(modelCode(), m_relayFailure);
    showStatus(text, false);
    if (g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::ShowMessages))
        QMessageBox::warning(nullptr, tr("Update Error"), text, QMessageBox::Ok);
}
