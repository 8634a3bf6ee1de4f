/*
 * Assembles the product from its model, widgets, bus interface and panels, and adds three things
 * on top of the base product. After a read, mapFromEmbeddedData() turns the received pin-enable
 * values back into the user's connector choices. runCommand() answers the picture and legend
 * requests of the TCP server. Alert record switches are queued by onEnableAlertRecord(), sent one
 * at a time by writePendingRecordSwitches() and closed by finishRecordSwitch(); the busy flag
 * keeps them apart from other command lists.
 */
#include "va39001.h"

#include "alertspanel.h"
#include "cvncom.h"
#include "frontpanel.h"
#include "connectormappanel.h"
#include "lightingpanel.h"
#include "logger.h"
#include "productinterface.h"
#include "scrollablegroupbox.h"
#include "setupsectionpanel.h"
#include "va39001alertspanel.h"
#include "va39001connectormappanel.h"
#include "va39001frontpanel.h"
#include "va39001interface.h"
#include "va39001model.h"
#include "va39001pinconfigurationpanel.h"
#include "va39001rtspanel.h"
#include "va39001sectionpanels.h"
#include "va39001widgets.h"
#include "vtextutils.h"

#include <QAction>
#include <QBuffer>
#include <QByteArray>
#include <QPixmap>
#include <QTimer>

namespace {

// Both command names are lower case because runCommand() lowers the first word before it compares.
const QString GetFrontPanelPixmap = QStringLiteral("getfrontpanelpixmap");
const QString GetButtonLegends = QStringLiteral("getbuttonlegends");
// A legend that shows the music sign before "/io" is sent as plain text.
const QString MusicIoLegend = QString(QChar(0x266B)) + QStringLiteral("/io");
// Replaces the music sign only when the whole legend equals MusicIoLegend.
const QString MusicIoText = QStringLiteral("MUIO");
// A record switch asked for while another list runs waits for it this long at a time.
constexpr int BusyRetryMs = 20;

} // namespace

Va39001::Va39001() = default;

Va39001::~Va39001() = default;

// afterCreated() runs on the finished object, because virtual create steps called from a
// constructor would not reach the overrides of a derived class.
CvnProduct *Va39001::create()
{
    auto *product = new Va39001;
    product->afterCreated();
    return product;
}

// The base step comes first, since the panel and the model used here are looked up after it. A
// variant without an alerts panel gets no record action.
void Va39001::afterCreated()
{
    CvnProduct::afterCreated();
    AlertsPanel *panel = alertsPanel();
    if (!panel)
        return;
    const QString code = model ? model->productModel() : QString();
    QAction *record = panel->recordAction();
    record->setText(tr("Record %1 Alerts...").arg(code));
    record->setStatusTip(tr("Record alert files into the connected %1.").arg(code));
    actions.append(record);
    connect(panel, &AlertsPanel::enableAlertRecord, this, &Va39001::onEnableAlertRecord);
}

void Va39001::createModel()
{
    model = new Va39001Model(this);
}

void Va39001::createWidgets()
{
    widgets = new Va39001Widgets(model, this);
}

void Va39001::createProductInterface()
{
    productInterface = new Va39001Interface(this);
}

// An id without a case adds nothing. The accessors find a panel by its position in the list, so
// panels have to be added in the order of their ids.
void Va39001::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case SetupPanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case FrontPanelId:
        panel = new Va39001FrontPanel(widgets);
        break;
    case RtsPanelId:
        panel = new Va39001RtsPanel(widgets);
        break;
    case RxvrsPanelId:
        panel = new RxvrsPanel(widgets);
        break;
    case TxvrsPanelId:
        panel = new TxvrsPanel(widgets);
        break;
    case SideTonesPanelId:
        panel = new Va39001SideTonesPanel(widgets);
        break;
    case PinConfigurationPanelId:
        panel = new Va39001PinConfigurationPanel(widgets);
        break;
    case AlertsPanelId:
        panel = new Va39001AlertsPanel(widgets);
        break;
    case AudioMutePanelId:
        panel = new AudioMutePanel(widgets);
        break;
    case CvrPanelId:
        panel = new CvrPanel(widgets);
        break;
    case MusicPanelId:
        panel = new MusicPanel(widgets);
        break;
    case IcsPanelId:
        panel = new IcsPanel(widgets);
        break;
    case LightingPanelId:
        panel = new LightingPanel(widgets, Va39001Model::LightingInputLevelRow);
        break;
    case VoxPanelId:
        panel = new VoxPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new Va39001ConnectorMapPanel(widgets);
        break;
    default:
        return;
    }
    addPanel(panel);
}

int Va39001::panelCount()
{
    return PanelCount;
}

// Gives null when the list is too short or another kind of panel stands at this position; the
// other panel accessors work the same way.
ConnectorMapPanel *Va39001::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

QString Va39001::iconName() const
{
    return QStringLiteral(":icons/va39001");
}

// Recording needs the unit, so the record controls show only while it is connected.
void Va39001::setConnected(const bool &on)
{
    CvnProduct::setConnected(on);
    if (AlertsPanel *panel = alertsPanel()) {
        if (panel->recordGroup)
            panel->recordGroup->setVisible(on);
    }
}

AlertsPanel *Va39001::alertsPanel() const
{
    return qobject_cast<AlertsPanel *>(panels.value(AlertsPanelId));
}

FrontPanel *Va39001::frontPanel() const
{
    return qobject_cast<FrontPanel *>(panels.value(FrontPanelId));
}

// Pin configuration. The unit keeps only the I/O pins that the user's choices drive; the
// choices are worked back from them after every read.

int Va39001::receivedNumber(const int &row) const
{
    bool ok = false;
    const int value = model->data(model->index(row, CvnModel::EmbeddedRxValueColumn), Qt::DisplayRole).toString().toInt(&ok, 10);
    return ok ? value : 0;
}

// Reads the choice as the model holds it now, including what an earlier setRowValue() has changed.
int Va39001::heldValue(const int &row) const
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

void Va39001::setRowValue(const int &row, const int &value)
{
    model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

// Inverts the pin rules of Va39001Model::valueEditRole(). The order matters: the switch and pin 6
// are settled before pin 11, and pin 12 before pin 13, because each later step tests the value
// just set.
void Va39001::mapFromEmbeddedData()
{
    CvnProduct::mapFromEmbeddedData();
    if (!model)
        return;
    // Example: ThirdCrewTx 0 with Mfsw2Enable 1 gives 1, the switch outputs; any other pair gives
    // 0.
    const int multiFunction =
        (receivedNumber(Va39001Model::ThirdCrewTxRow) == 0 && receivedNumber(Va39001Model::Mfsw2EnableRow) == 1) ? 1 : 0;
    setRowValue(Va39001Model::MultiFunctionSwitchRow, multiFunction);
    setRowValue(Va39001Model::J2Pin6Row, multiFunction);

    // With pin 6 at 1, pin 11 is the other switch output, which the model sets together with the
    // switch row, so it is left alone here.
    if (heldValue(Va39001Model::J2Pin6Row) == 0)
        setRowValue(Va39001Model::J2Pin11Row, receivedNumber(Va39001Model::ThirdCrewIcsRow) == 0 ? 1 : 0);

    // At most one of the three is 1 for a valid choice. When none is, pin 12 keeps the value it
    // had.
    if (receivedNumber(Va39001Model::Alert2EnableRow) == 1)
        setRowValue(Va39001Model::J2Pin12Row, 0);
    else if (receivedNumber(Va39001Model::CallEnableRow) == 1)
        setRowValue(Va39001Model::J2Pin12Row, 1);
    else if (receivedNumber(Va39001Model::FourthCrewRow) == 1)
        setRowValue(Va39001Model::J2Pin12Row, 2);

    // Choice 2 of pin 12 goes with choice 2 of pin 13. Writing 0 or 1 to pin 13 here would make
    // the model undo pin 12.
    if (heldValue(Va39001Model::J2Pin12Row) == 2)
        return;
    setRowValue(Va39001Model::J2Pin13Row, receivedNumber(Va39001Model::PaPttEnableRow) == 1 ? 1 : 0);
}

// Product commands of the TCP server.

QVariant Va39001::runCommand(const QStringList &words)
{
    QStringList quoted;
    for (const QString &word : words)
        quoted << QStringLiteral("\"%1\"").arg(VTextUtils::escapeControls(word));
    LOG_DEBUG() << qPrintable(QStringLiteral("Va39001::runCommand args=(%1)").arg(quoted.join(QStringLiteral(", "))));

    // An empty word list gives an empty command, which matches nothing and ends in the invalid
    // answer below.
    const QString command = words.value(0).toLower();
    if (command == GetFrontPanelPixmap) {
        FrontPanel *panel = frontPanel();
        if (!panel) {
            // A variant without a faceplate answers with no picture, so that the client is not
            // left waiting for one.
            LOG_WARNING() << "No front panel to picture";
            return QByteArray();
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        panel->viewToPixmap().save(&buffer, "PNG");
        return bytes;
    }
    if (command == GetButtonLegends) {
        QStringList legends;
        // One entry per button row in row order, so a client can rely on the position; without a
        // model the entries are empty texts.
        for (int row = Va39001Model::FirstButtonRow; row <= Va39001Model::LastButtonRow; ++row) {
            const QString legend = model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::DisplayRole).toString()
                                         : QString();
            legends << (legend == MusicIoLegend ? MusicIoText : legend);
        }
        return legends;
    }
    // An invalid variant marks an unknown command, unlike the empty byte array for a missing
    // picture.
    return QVariant();
}

QStringList Va39001::commandNames() const
{
    return {GetFrontPanelPixmap, GetButtonLegends};
}

// Alert recording: the bridge's GPIO port switches the unit's record mode.

quint8 Va39001::recordCode(const int &alert, const bool &enable)
{
    // The codes are one byte each, so sizeof is also their count. Alert 1 gives 5; alert 3 is out
    // of range and gives the off code 7, as does any switch-off.
    if (enable && alert >= 0 && alert < int(sizeof(RecordAlertCodes)))
        return RecordAlertCodes[alert];
    return RecordOffCode;
}

// A switch-on goes out at once when the product is free, taking any queued switches before it.
// Everything else waits for the event loop, so the caller returns first.
void Va39001::onEnableAlertRecord(const int &alert, const bool &enable)
{
    m_pendingSwitches.append({recordCode(alert, enable), enable});
    if (enable && !busy)
        writePendingRecordSwitches();
    else
        QMetaObject::invokeMethod(this, &Va39001::writePendingRecordSwitches, Qt::QueuedConnection);
}

// May be called again while a retry is pending: a call that finds the queue empty does nothing.
void Va39001::writePendingRecordSwitches()
{
    while (!m_pendingSwitches.isEmpty()) {
        if (busy) {
            QTimer::singleShot(BusyRetryMs, this, &Va39001::writePendingRecordSwitches);
            return;
        }
        // Taken off the queue before it is sent, so that a nested call cannot send the same switch
        // twice.
        const QPair<quint8, bool> next = m_pendingSwitches.takeFirst();
        writeRecordCode(next.first, next.second);
    }
}

void Va39001::writeRecordCode(const quint8 &code, const bool &enable)
{
    if (!productInterface || !g_cvnCom)
        return;
    // The commands are owned here and deleted as soon as executeCommands() returns, so nothing may
    // keep a pointer to them.
    const DeviceCommandList commands = productInterface->writeGpioCommands(code);
    executeCommands(commands, true, [this, enable](bool ok) {
        if (enable)
            onWriteRecordAlertActiveFinished(ok);
        else
            onWriteRecordAlertInActiveFinished(ok);
    });
    qDeleteAll(commands);
}

void Va39001::onWriteRecordAlertActiveFinished(const bool &ok)
{
    LOG_TRACE() << qPrintable(QStringLiteral("writeRecordAlertActiveFinished() ok=%1").arg(ok ? "true" : "false"));
    finishRecordSwitch(ok);
}

void Va39001::onWriteRecordAlertInActiveFinished(const bool &ok)
{
    LOG_TRACE() << qPrintable(QStringLiteral("writeRecordAlertInActiveFinished() ok=%1").arg(ok ? "true" : "false"));
    finishRecordSwitch(ok);
}

// Both finished handlers end here. The busy flag is cleared before an error is shown, so whatever
// the error sets off finds the product free, and the queue can go on after a failure too.
void Va39001::finishRecordSwitch(const bool &ok)
{
    busy = false;
    if (ok)
        return;
    if (AlertsPanel *panel = alertsPanel())
        panel->recordingError();
    else
        LOG_ERROR() << "Error recording Alerts.";
}
