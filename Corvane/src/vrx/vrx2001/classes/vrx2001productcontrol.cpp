/*
 * Holds static helpers that products share for their control link, transmit legend, relay drive
 * and received pins. They keep no state of their own: the caller passes in the control, model, row
 * numbers and last drawn state. For the relays the calls form a chain, in which latchingRelayBytes
 * turns model values into three bytes and latchingRelayPulses turns those into a driven and a
 * released pattern for each expander.
 */
#include "vrx2001productcontrol.h"

#include "abstractremotecontrol.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "logger.h"
#include "vled.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsTextItem>

namespace
{

const QString Vrx2001ControlNoLegend = QStringLiteral("----");

int vrx2001ControlEditValue(const CvnModel *model, int row)
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// A received pin as the product sent it; anything but a decimal number counts as 0.
int vrx2001ControlReceivedNumber(const CvnModel *model, int row)
{
    bool ok = false;
    const int value =
        model->data(model->index(row, CvnModel::EmbeddedRxValueColumn), Qt::DisplayRole)
            .toString()
            .toInt(&ok, 10);
    return ok ? value : 0;
}

// The class is no QObject and has no tr() of its own, so the translation context is spelled out
// here.
QString vrx2001ControlTr(const char *text)
{
    return QCoreApplication::translate("Vrx2001ProductControl", text);
}

} // namespace

void Vrx2001ProductControl::toggle(AbstractRemoteControl *control, const Tools &tools)
{
    if (!control || !tools.enable)
        return;
    if (control->isOpen()) {
        if (tools.led)
            tools.led->setChecked(false);
        for (QAction *action : tools.settings)
            action->setEnabled(false);
        control->close();
        tools.enable->setText(
            vrx2001ControlTr("Enable Remote Control on %1").arg(control->portName()));
        control->consoleWidget()->hide();
        return;
    }
    // A failed open has told the user why and changes nothing here.
    if (!control->open())
        return;
    if (tools.led) {
        tools.led->setChecked(true);
        // While open the light follows whether the unit answers.
        VLed *led = tools.led;
        // Closing leaves the connection in place, so it is dropped here before a new one is made;
        // otherwise each reopening would add another. The isOpen test keeps the light dark if an
        // answer change arrives after the close.
        QObject::disconnect(control, &AbstractRemoteControl::answeringChanged, led, nullptr);
        QObject::connect(control, &AbstractRemoteControl::answeringChanged, led,
                         [led, control](bool answering) { led->setChecked(answering && control->isOpen()); });
    }
    for (QAction *action : tools.settings)
        action->setEnabled(true);
    // The console shows only for a super user, and stays hidden when there are no options to ask.
    control->consoleWidget()->setVisible(g_cvnOptions &&
                                         (g_cvnOptions->flags() & CvnOptions::SuperUser));
    control->showStateOn(tools.enable, vrx2001ControlTr("Close Remote Control on %1").arg(control->portName()));
}

void Vrx2001ProductControl::showTxActive(CvnProductWidgets *widgets, int row, bool active,
                                         bool &lastActive)
{
    if (active == lastActive)
        return;
    // Stored before the legend is looked up, so a change that finds no legend counts as drawn and
    // is not retried until the state flips again.
    lastActive = active;
    auto *legend = widgets ? qobject_cast<CvnButtonLegend *>(widgets->widget(row)) : nullptr;
    if (!legend || !legend->textItem)
        return;
    const QString text = legend->text();
    // An unused legend keeps the look the legend control gives it: none at all.
    if (text == Vrx2001ControlNoLegend) {
        legend->setText(text);
        return;
    }
    const QString style = QStringLiteral("font: bold 17px; color: %1; text-decoration: none;")
                              .arg(active ? QLatin1String("#79FF79") : QLatin1String("white"));
    // Both arguments go in at once, so a legend that itself contains %2 stays as it is; chained
    // arg calls would replace it. Escaping keeps a character such as an ampersand from being read
    // as HTML.
    legend->textItem->setHtml(
        QStringLiteral("<a href='btn' style='%2'>%1</a>").arg(text.toHtmlEscaped(), style));
}

// The names stay in lower case because runCommand lowers the given word before comparing.
QStringList Vrx2001ProductControl::commandNames()
{
    return {QStringLiteral("writevcpvolatile"), QStringLiteral("writevcpnonvolatile")};
}

QVariant Vrx2001ProductControl::runCommand(AbstractRemoteControl *control, const QStringList &words)
{
    if (words.isEmpty() || !control)
        return QVariant();
    const QString command = words.first().toLower();
    const bool volatileWrite = command == QLatin1String("writevcpvolatile");
    if (!volatileWrite && command != QLatin1String("writevcpnonvolatile"))
        return QVariant();
    // The link opens only from the front panel, and a write waits for it: the log tells a client
    // why nothing was written.
    if (!control->isOpen()) {
        const QString why = control->portNumber() > 0
                                ? QStringLiteral("the remote control link on %1 is closed (it opens on the front panel)")
                                      .arg(control->portName())
                                : QStringLiteral("no product control port is set in the Options menu");
        LOG_WARNING(QStringLiteral("%1 not run: %2.").arg(command, why));
    }
    // The warning above does not return, so the request is handed over with the link closed too.
    control->writeAllOnLink(volatileWrite);
    return QVariant();
}

// Impedance 0 and 1 each drive one coil on either expander, any other number none. COM9 and COM10
// set their bits at 0, unlike COM7 and COM8, which set them at 1. With all rows at 0 the bytes are
// 0x83, 0x01 and 0x01; with impedance, COM9 and COM10 at 1 and the rest at 0 they are 0x08, 0x00
// and 0x02.
QByteArray Vrx2001ProductControl::latchingRelayBytes(const CvnModel *model, const RelayRows &rows)
{
    // Three zero bytes and not an empty array, since latchingRelayPulses returns no pulses for
    // fewer than three.
    if (!model)
        return QByteArray(3, '\0');
    const auto value = [model](int row) { return vrx2001ControlEditValue(model, row); };
    const int impedance = value(rows.headsetImpedance);
    quint8 a = 0;
    if (impedance == 0)
        a |= 0x03;
    if (value(rows.muteRxOnTx) == 1)
        a |= 0x04;
    if (impedance == 1)
        a |= 0x08;
    if (value(rows.paxDirectAudio) == 1)
        a |= 0x10;
    if (value(rows.com7Sidetone) == 1)
        a |= 0x20;
    if (value(rows.com8Sidetone) == 1)
        a |= 0x40;
    if (value(rows.com9Sidetone) == 0)
        a |= 0x80;
    const quint8 b = value(rows.com10Sidetone) == 0 ? 0x01 : 0x00;
    quint8 c = 0;
    if (impedance == 0)
        c |= 0x01;
    if (impedance == 1)
        c |= 0x02;
    if (value(rows.crewHiImped) == 1)
        c |= 0x04;
    if (value(rows.paxHiImped) == 1)
        c |= 0x08;
    QByteArray bytes;
    bytes.append(char(a)).append(char(b)).append(char(c));
    return bytes;
}

QList<LatchingRelayPulse> Vrx2001ProductControl::latchingRelayPulses(const QByteArray &bytes, const RelayPulse &pulse,
                                                                     int pulseMs)
{
    if (bytes.size() < 3)
        return {};
    const quint8 a = quint8(bytes.at(0));
    const quint8 b = quint8(bytes.at(1));
    const quint8 c = quint8(bytes.at(2));
    LatchingRelayPulse a0;
    a0.bus = 0;
    a0.expander = pulse.expanderA0;
    a0.controlRegister = pulse.controlRegister;
    a0.driven = QByteArray().append(char(a)).append(char(b));
    // Only the coil bits drop; the other outputs keep their level after the pulse. With coil bits
    // 0x09, 0x83 is released as 0x82 and 0x08 as 0x00. The second byte is the same in both
    // patterns.
    a0.released = QByteArray().append(char(a & quint8(~pulse.a0CoilBits))).append(char(b));
    // The phones' relay: its 8 ohm coil sets it, its 600 ohm coil resets it.
    a0.relays = {{QStringLiteral("8 OHM PHONES"), 3, 0}};
    a0.pulseMs = pulseMs;
    a0.energizing = QStringLiteral("Energizing %1 Latching Relay...").arg(QLatin1String(pulse.a0Name));
    a0.deEnergizing = QStringLiteral("De-Energizing %1 Latching Relay...").arg(QLatin1String(pulse.a0Name));
    LatchingRelayPulse ac;
    ac.bus = 1;
    ac.expander = pulse.expanderAC;
    ac.controlRegister = pulse.controlRegister;
    ac.driven = QByteArray().append(char(c)).append('\0');
    ac.released = QByteArray().append(char(c & quint8(~pulse.acCoilBits))).append('\0');
    // The emergency crew impedance relay: its HI coil sets it, its LO coil resets it.
    ac.relays = {{QStringLiteral("EMER CREW HI IMPED"), 1, 0}};
    ac.pulseMs = pulseMs;
    ac.energizing = QStringLiteral("Energizing %1 Latching Relays...").arg(QLatin1String(pulse.acName));
    ac.deEnergizing = QStringLiteral("De-Energizing %1 Latching Relays...").arg(QLatin1String(pulse.acName));
    return {a0, ac};
}

// The io8 pin decides first: at 0 the result is 0 whatever io7 says. With io8 at 1, io7 at 0 gives
// 1 and io7 at 1 gives 2.
int Vrx2001ProductControl::j3Pin18Function(const CvnModel *model, int io7Row, int io8Row)
{
    const int io7 = vrx2001ControlReceivedNumber(model, io7Row);
    const int io8 = vrx2001ControlReceivedNumber(model, io8Row);
    return io8 == 0 ? 0 : (io7 == 0 ? 1 : 2);
}

// Text that is not a decimal number counts as 0 and so reports an output.
int Vrx2001ProductControl::resetPinFunction(const CvnModel *model, int inputEnableRow)
{
    return vrx2001ControlReceivedNumber(model, inputEnableRow) != 0 ? 1 : 0;
}
