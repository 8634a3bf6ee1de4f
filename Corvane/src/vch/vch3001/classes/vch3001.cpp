/*
 * Ties the VCH3-001 control head together: its model, widgets, board and panels, two serial links
 * (control and monitoring) and the runs that read or write its Commands and Pots memories. A run
 * is a list of commands that executeFlashCommands starts and that flashExec, flashExecFinished and
 * onCommandFinished pass round, one thread start for each, until the list and its read-backs are
 * done or one fails. The programmer works in its own thread, but its fields are set and read by
 * the GUI thread between commands. The product link is closed for the run and opened again at its
 * end.
 */
#include "vch3001.h"

#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "logger.h"
#include "productinterface.h"
#include "serialport.h"
#include "setupsectionpanel.h"
#include "tserial.h"
#include "va39002panels.h"
#include "vch3001connectormappanel.h"
#include "vch3001flashprogrammer.h"
#include "vch3001frontpanel.h"
#include "vch3001interface.h"
#include "vch3001model.h"
#include "vch3001remotecontrol.h"
#include "vch3001remotemonitor.h"
#include "vch3001selectconfigfiledialog.h"
#include "vch3001widgets.h"
#include "vled.h"

#include <QAction>
#include <QGraphicsProxyWidget>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextStream>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The unit's last shown call and transmit states, one for the whole program: every VCH3 head
// object shares them, as only one product's control link runs at a time.
bool vch3CallActive = false;
// Compared in onTxActive, so only a change of state reaches the legend.
bool vch3TxActive = false;

const char *const vch3FlashLogFile = "vch3flashio.txt";
// Bytes to a page for flash and header EEPROM alike; flashExec divides by it to get the page
// range, and flashExecFinished multiplies by it to get an address.
constexpr int vch3FlashPageSize = 8;
// Indexed by the table's device number. In bytes the headers start at 8 * 8 = 64 for Commands and
// 14 * 8 = 112 for Pots.
constexpr int vch3HeaderFirstPages[] = {8, 14};
constexpr int vch3FlashTxDelayMs = 20;

// What flashExec needs to turn one command number into a programmer operation.
struct Vch3FlashCommand
{
    // Marked for translation only; the text is translated by tr() where it is used.
    const char *status;
    // The model row whose embedded form is written, or sized for a read and then filled by it.
    int row;
    // Passed to the programmer's setDevice, and picks the header's first page.
    int device;
    // A read entry also goes through the comparison with what the run wrote before.
    bool write;
    // Chooses the EEPROM operations and a first page from the header table; data entries use the
    // flash operations from page 0.
    bool header;
};

// Looked up as command - 1, so the entries must keep the order of the FlashCommands values, from
// ReadCommandsData to WritePotsHeader. A new command needs its entry at the same place, and the
// range check in flashExec must cover it.
const Vch3FlashCommand vch3FlashCommands[] = {
    {QT_TRANSLATE_NOOP("Vch3001", "Reading Commands Config Data"), Vch3001Model::CommandsDataRow, 0, false, false},
    {QT_TRANSLATE_NOOP("Vch3001", "Reading Pots Config Data"), Vch3001Model::PotsDataRow, 1, false, false},
    {QT_TRANSLATE_NOOP("Vch3001", "Reading Commands Header"), Vch3001Model::CommandsHeaderRow, 0, false, true},
    {QT_TRANSLATE_NOOP("Vch3001", "Reading Pots Header"), Vch3001Model::PotsHeaderRow, 1, false, true},
    {QT_TRANSLATE_NOOP("Vch3001", "Writing Commands Config Data"), Vch3001Model::CommandsDataRow, 0, true, false},
    {QT_TRANSLATE_NOOP("Vch3001", "Writing Pots Config Data"), Vch3001Model::PotsDataRow, 1, true, false},
    {QT_TRANSLATE_NOOP("Vch3001", "Writing Commands Header"), Vch3001Model::CommandsHeaderRow, 0, true, true},
    {QT_TRANSLATE_NOOP("Vch3001", "Writing Pots Header"), Vch3001Model::PotsHeaderRow, 1, true, true},
};

bool vch3ShowMessages()
{
    // Without an options object no boxes are shown; the callers write their warning to the log in
    // either case.
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::ShowMessages);
}

// Records of two hex digits each; "__" (no command) is allowed in the first records only.
bool vch3WholeRecords(const QString &text, int records, int recordBytes, int openRecords)
{
    // The exact length comes first: it makes the number of characters even, so each pair taken
    // below is complete.
    if (text.size() != records * recordBytes * 2)
        return false;
    static const QRegularExpression hexByte(QStringLiteral("^[0-9A-Fa-f]{2}$"));
    for (int i = 0; i < text.size(); i += 2) {
        const QString item = text.mid(i, 2);
        if (hexByte.match(item).hasMatch())
            continue;
        // Dividing the character position by the characters in a record gives the record number.
        // With records of 4 bytes and 2 open records, positions 0 to 15 may hold "__", and from 16
        // on it is refused.
        if (item == QLatin1String("__") && i / (recordBytes * 2) < openRecords)
            continue;
        return false;
    }
    return true;
}
} // namespace

Vch3001::Vch3001() = default;

Vch3001::~Vch3001()
{
    // Ends the programmer's thread before anything else goes, as its signals lead back into this
    // object and its model.
    flashShutdown();
    // Closed and gone, with their consoles, before the model and the panels.
    AbstractRemoteControl::destroy(remoteControl);
    remoteControl = nullptr;
    AbstractRemoteControl::destroy(remoteMonitor);
    remoteMonitor = nullptr;
}

CvnProduct *Vch3001::create()
{
    // Built in two steps: virtual calls made while a base constructor runs would not reach this
    // class's overrides, so the set-up waits until the object is complete.
    auto *product = new Vch3001;
    product->afterCreated();
    return product;
}

void Vch3001::afterCreated()
{
    // The base goes first, since setUpRemoteControl hands the model to both links and looks up the
    // front panel.
    CvnProduct::afterCreated();
    setUpRemoteControl();
    createConfigurationActions();
}

void Vch3001::createModel()
{
    model = new Vch3001Model(this);
}

void Vch3001::createWidgets()
{
    widgets = new Vch3001Widgets(model, this);
}

void Vch3001::createProductInterface()
{
    productInterface = new Vch3001Interface(this);
}

// An index without a case adds no panel, so a new panel id needs a case here as well as room in
// the panel count.
void Vch3001::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case Setup1PanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case Setup2PanelId:
        panel = new Setup2SectionPanel(widgets);
        break;
    case Setup3PanelId: {
        auto *setup = new SetupSectionPanel(widgets, QStringLiteral("setup3panel"));
        setup->setTitle(QStringLiteral("Corvane Setup - Virtual Panel"));
        // The resource name carries the product model, so the image must be stored under exactly
        // that name, blank included.
        setup->setRenderingPixMapName(QStringLiteral(":/images/%1 Setup3").arg(model->productModel()));
        panel = setup;
        break;
    }
    case Setup4PanelId: {
        auto *setup = new SetupSectionPanel(widgets, QStringLiteral("setup4panel"));
        setup->setTitle(QStringLiteral("Corvane Setup - VRX-001"));
        setup->setRenderingPixMapName(QStringLiteral(":/images/%1 Setup4").arg(model->productModel()));
        panel = setup;
        break;
    }
    case FrontPanelId:
        panel = new Vch3001FrontPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new Vch3001ConnectorMapPanel(widgets);
        break;
    default:
        return;
    }
    addPanel(panel);
}

int Vch3001::panelCount()
{
    return Vch3001PanelCount;
}

ConnectorMapPanel *Vch3001::connectorMapPanel() const
{
    // Gives null when there is no such panel or it is of another type; the same holds for
    // frontPanel, whose callers test for it.
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

Vch3001FrontPanel *Vch3001::frontPanel() const
{
    return qobject_cast<Vch3001FrontPanel *>(panels.value(FrontPanelId));
}

void Vch3001::createRemoteControlObject()
{
    remoteControl = new Vch3001RemoteControl(model, this);
    remoteMonitor = new Vch3001RemoteMonitor(model, this);
}

// Makes both links and connects them to the front panel's actions and lights. Without a front
// panel the links exist but stay unconnected, and no action can open them.
void Vch3001::setUpRemoteControl()
{
    createRemoteControlObject();
    Vch3001FrontPanel *front = frontPanel();
    if (!remoteControl || !remoteMonitor || !front)
        return;
    const QString noPort = tr("Set Product Control Port in Options menu.");
    // Port number 0 stands for no port chosen, and then the menu entry shows where to set one.
    front->remoteControlAction->setText(remoteControl->portNumber() != 0
                                            ? tr("Enable VRX Control on %1").arg(remoteControl->portName())
                                            : noPort);
    remoteControl->consoleWidget()->hide();
    connect(remoteControl, &Vrx001AbstractRemoteControl::callActive, this, &Vch3001::onCallActive);
    connect(remoteControl, &Vrx001AbstractRemoteControl::txActive, this, &Vch3001::onTxActive);
    connect(front->remoteControlAction, &QAction::triggered, this, &Vch3001::enableRemoteControlTriggered);

    front->remoteMonitorAction->setText(remoteMonitor->portNumber() != 0
                                            ? tr("Enable VCH3 Monitoring on %1").arg(remoteMonitor->portName())
                                            : noPort);
    remoteMonitor->consoleWidget()->hide();
    connect(remoteMonitor, &Vch3001RemoteMonitor::watchDogActive, this, &Vch3001::onWatchDogActive);
    connect(front->remoteMonitorAction, &QAction::triggered, this, &Vch3001::enableRemoteMonitorTriggered);

    front->mainLayout->addWidget(remoteControl->consoleWidget());
    front->mainLayout->addWidget(remoteMonitor->consoleWidget());
}

// One action both opens and closes. The other link is closed before this one opens, so the two are
// not open together; enableRemoteMonitorTriggered does the same the other way round.
void Vch3001::enableRemoteControlTriggered()
{
    if (remoteControl && remoteControl->isOpen()) {
        closeRemoteControl();
        return;
    }
    closeRemoteMonitor();
    openRemoteControl();
}

void Vch3001::enableRemoteMonitorTriggered()
{
    if (remoteMonitor && remoteMonitor->isOpen()) {
        closeRemoteMonitor();
        return;
    }
    closeRemoteControl();
    openRemoteMonitor();
}

// A failed open has said why and leaves the panel as it is.
void Vch3001::openRemoteControl()
{
    Vch3001FrontPanel *front = frontPanel();
    if (!remoteControl || !front || !remoteControl->open())
        return;
    // Lit at once on opening; from the first answeringChanged on, the signal decides.
    front->remoteControlLed->setChecked(true);
    // While open the light follows whether the unit answers.
    VLed *led = front->remoteControlLed;
    // This runs at each opening, and Qt cannot keep connections to a lambda unique, so without the
    // disconnect one more would pile up each time.
    disconnect(remoteControl, &AbstractRemoteControl::answeringChanged, led, nullptr);
    // The light is the connection's context, so the connection ends with it. The isOpen test keeps
    // an answer reported after the close from lighting it again.
    connect(remoteControl, &AbstractRemoteControl::answeringChanged, led,
            [this, led](bool answering) { led->setChecked(answering && remoteControl->isOpen()); });
    // The console is for super users only; closeRemoteControl hides it whether or not it was
    // shown.
    if (g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser))
        remoteControl->consoleWidget()->show();
    remoteControl->showStateOn(front->remoteControlAction,
                               tr("Close VRX Control on %1").arg(remoteControl->portName()));
}

// Also called when the link may not be open, from enableRemoteMonitorTriggered, so each step here
// must bear being repeated.
void Vch3001::closeRemoteControl()
{
    Vch3001FrontPanel *front = frontPanel();
    if (!remoteControl || !front)
        return;
    front->remoteControlLed->setChecked(false);
    remoteControl->close();
    front->remoteControlAction->setText(tr("Enable VRX Control on %1").arg(remoteControl->portName()));
    remoteControl->consoleWidget()->hide();
}

void Vch3001::openRemoteMonitor()
{
    Vch3001FrontPanel *front = frontPanel();
    if (!remoteMonitor || !front || !remoteMonitor->open())
        return;
    front->remoteMonitorLed->setChecked(true);
    if (g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser))
        remoteMonitor->consoleWidget()->show();
    // The watchdog light has a meaning only while monitoring runs, so it is shown here and hidden
    // again in closeRemoteMonitor.
    front->watchDogProxy->show();
    front->remoteMonitorAction->setText(tr("Close VCH3 Monitoring on %1").arg(remoteMonitor->portName()));
}

void Vch3001::closeRemoteMonitor()
{
    Vch3001FrontPanel *front = frontPanel();
    if (!remoteMonitor || !front)
        return;
    front->remoteMonitorLed->setChecked(false);
    remoteMonitor->close();
    front->remoteMonitorAction->setText(tr("Enable VCH3 Monitoring on %1").arg(remoteMonitor->portName()));
    remoteMonitor->consoleWidget()->hide();
    front->watchDogProxy->hide();
}

// The unit may report the same state again and again; repeats stop at the comparison and the
// legend is left alone.
void Vch3001::onCallActive(bool active)
{
    if (active == vch3CallActive)
        return;
    vch3CallActive = active;
    showActiveState(CallLegendRow, active);
}

void Vch3001::onTxActive(bool active)
{
    if (active == vch3TxActive)
        return;
    vch3TxActive = active;
    showActiveState(TxLegendRow, active);
}

void Vch3001::showActiveState(int row, bool active)
{
    Va39002FrontPanel::showLegendActive(widgets ? qobject_cast<CvnButtonLegend *>(widgets->widget(row)) : nullptr, active);
}

void Vch3001::onWatchDogActive(bool active)
{
    if (Vch3001FrontPanel *front = frontPanel())
        front->watchDogLed->setChecked(active);
}

// Passes on only changes of rows from the receive volume knob to the transmit toggle, both
// included. This relies on the model keeping those rows together in one block.
void Vch3001::onWidgetValueChanged(const int &row)
{
    if (row < Vch3001Model::RxVolumeKnobRow || row > Vch3001Model::XmitToggleRow)
        return;
    LOG_DEBUG() << "Vch3001::onWidgetValueChanged row=" << row;
    if (remoteControl)
        remoteControl->onRowChanged(row);
}

void Vch3001::setConnected(const bool &on)
{
    CvnProduct::setConnected(on);
    // The programmer is made at the first connect and kept through later disconnects;
    // executeFlashCommands checks the connection itself before each run.
    if (on)
        flashInit();
}

// Fills the part of the header block behind the product data header with the bytes last read, so
// that the data to send agrees with what the EEPROM holds there. Header reads of a flash run
// refresh those read bytes in flashExecFinished.
void Vch3001::mapToEmbeddedData()
{
    CvnProduct::mapToEmbeddedData();
    Device *eeprom = productInterface && !productInterface->devices().isEmpty() ? productInterface->devices().first()
                                                                                 : nullptr;
    const ProductDataHeader *header = productDataHeader(ProductDataHeader::CurrentHeader);
    if (!eeprom || !header)
        return;
    // Past the product data header, up to the end of its block.
    const int first = ProductDataHeader::HeaderSize;
    const int count = header->blockSize() - first;
    eeprom->setTxData(quint8(first), eeprom->rxData(quint8(first), quint8(count)));
}

bool Vch3001::afterRead()
{
    // Comes before the base's own work after a read.
    if (remoteControl)
        remoteControl->readCurrentSettingsOfRead();
    // The zero timer fires only once control is back in the event loop, when the calling read has
    // unwound.
    const bool ok = CvnProduct::afterRead();
    // Once the read has ended: the run takes the link's port.
    QTimer::singleShot(0, this, &Vch3001::readPotsAndHeaders);
    return ok;
}

AbstractRemoteControl *Vch3001::afterWriteControlLink() const
{
    return remoteControl;
}

Vch3001Model *Vch3001::headModel() const
{
    return qobject_cast<Vch3001Model *>(model);
}

void Vch3001::createConfigurationActions()
{
    const auto separator = [this] {
        auto *action = new QAction(this);
        action->setSeparator(true);
        return action;
    };
    readAction = new QAction(tr("Read VCH3 Configuration Data..."), this);
    readAction->setStatusTip(
        tr("Reads the Commands and Pots configuration data previously programmed into the connected VCH3."));
    writeAction = new QAction(tr("Write VCH3 Config Data..."), this);
    writeAction->setStatusTip(
        tr("Writes data from a configuration file to the Commands and Pots memory devices in the connected VCH3."));
    saveAction = new QAction(tr("Save VCH3 Config Data..."), this);
    saveAction->setStatusTip(tr("Save configuration data to a file."));
    connect(readAction, &QAction::triggered, this, &Vch3001::readEepromTriggered);
    connect(writeAction, &QAction::triggered, this, &Vch3001::writeEepromTriggered);
    connect(saveAction, &QAction::triggered, this, &Vch3001::saveEepromDataTriggered);
    actions << separator() << readAction << writeAction << saveAction << separator();
}

// The full read, and the only run that brings the unit's Commands data into the model without
// writing first.
void Vch3001::readEepromTriggered()
{
    flashCommands = {ReadCommandsHeader, ReadPotsHeader, ReadCommandsData, ReadPotsData};
    finishedMessage = tr("Finished reading data from the VCH3-001.");
    executeFlashCommands();
}

// The short read after each product read: it leaves out the Commands data. With no finishing
// message, a note about erased Pots memory goes to the log only.
void Vch3001::readPotsAndHeaders()
{
    flashCommands = {ReadCommandsHeader, ReadPotsHeader, ReadPotsData};
    finishedMessage.clear();
    executeFlashCommands();
}

bool Vch3001::hasWholeConfiguration() const
{
    const QString commands = model->data(model->index(Vch3001Model::CommandsDataRow, CvnModel::CurrentValueColumn),
                                         Qt::EditRole).toString();
    const QString pots = model->data(model->index(Vch3001Model::PotsDataRow, CvnModel::CurrentValueColumn),
                                     Qt::EditRole).toString();
    // The first two Commands records may hold "__" pairs; Pots records may not hold one at all.
    return vch3WholeRecords(commands, Vch3001Model::CommandRecords, Vch3001Model::CommandRecordBytes, 2)
           && vch3WholeRecords(pots, Vch3001Model::PotRecords, Vch3001Model::PotRecordBytes, 0);
}

// Loads the chosen file into the model, checks the records there and only then starts the run.
// Each refusal returns before the unit is touched, though the model may already hold the file's
// content.
void Vch3001::writeEepromTriggered()
{
    Vch3001SelectConfigFileDialog dialog(Vch3001SelectConfigFileDialog::WriteMode);
    dialog.setWindowTitle(tr("Select Configuration File to write to the VCH3."));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString fileName = dialog.fileName();
    // Setting the file name row is what loads the file; a false result means nothing usable came
    // of it.
    if (!model->setData(model->index(Vch3001Model::ConfigurationFileRow, CvnModel::CurrentValueColumn), fileName,
                        Qt::EditRole)) {
        // Opened again only to tell the two causes apart: if it opens, the fault lies in its
        // content, otherwise the system's error text says why.
        QFile file(fileName);
        const QString reason = file.open(QIODevice::ReadOnly) ? tr("it holds nothing to read") : file.errorString();
        const QString text = tr("%1 could not be read (%2): nothing was written.").arg(fileName, reason);
        LOG_WARNING() << qPrintable(text);
        if (vch3ShowMessages())
            QMessageBox::warning(nullptr, tr("Error"), text, QMessageBox::Ok);
        return;
    }
    // A file that lacks records would be written as blank memory and reported as success.
    if (!hasWholeConfiguration()) {
        const QString text = tr("%1 does not hold %2 Commands and %3 Pots records of two hex digits each: "
                                "nothing was written.")
                                 .arg(fileName)
                                 .arg(Vch3001Model::CommandRecords)
                                 .arg(Vch3001Model::PotRecords);
        LOG_WARNING() << qPrintable(text);
        if (vch3ShowMessages())
            QMessageBox::warning(nullptr, tr("Error"), text, QMessageBox::Ok);
        return;
    }
    // A run stops at its first failure, so each header is written only after its data was written
    // without a programmer error. The two header reads at the end are compared with the bytes
    // written; the data read-backs are added by executeFlashCommands.
    flashCommands = {WriteCommandsData, WriteCommandsHeader, WritePotsData, WritePotsHeader, ReadCommandsHeader,
                     ReadPotsHeader};
    finishedMessage = tr("Finished writing data to the VCH3.");
    executeFlashCommands();
}

void Vch3001::saveEepromDataTriggered()
{
    Vch3001SelectConfigFileDialog dialog(Vch3001SelectConfigFileDialog::SaveMode);
    dialog.setWindowTitle(tr("Select file to save Configuration data read from the VCH3."));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Saves what the model holds now, without reading the unit first.
    if (headModel()->saveConfigFile(dialog.fileName()))
        QMessageBox::information(nullptr, QStringLiteral("Finished"), QStringLiteral("File saved."), QMessageBox::Ok);
    else
        QMessageBox::warning(nullptr, QStringLiteral("Error"), QStringLiteral("Unable to save file."), QMessageBox::Ok);
}

// Later connects return at once, so the log switch and receive times handed over here stay those
// of the first connect. The port name is renewed at each run and the write timeout at each write.
void Vch3001::flashInit()
{
    if (flashProgrammer)
        return;
    // Made without a parent because Qt does not move an object that has one to another thread;
    // flashShutdown therefore has to delete it.
    flashProgrammer = new Vch3001FlashProgrammer;
    flashThread = new QThread(this);
    flashProgrammer->moveToThread(flashThread);
    const Vch3001Model *head = headModel();
    if (head->flashLogData() != 0) {
        // Starts the log afresh with the date; flashLog appends to it from then on.
        QFile file(QString::fromLatin1(vch3FlashLogFile));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            QTextStream stream(&file);
            stream << QLocale::c().toString(QDate::currentDate(), QStringLiteral("MMM dd, yyyy")) << "\n\n";
        }
    }
    flashProgrammer->portName = g_cvnCom->serialPort()->portName();
    flashProgrammer->traceEnabled = head->flashLogData() != 0 ? 1 : 0;
    flashProgrammer->rxPollInterval = head->flashReceiveCheckTime();
    flashProgrammer->rxTimeout = head->flashReceiveTimeout();
    connect(flashProgrammer, &AbstractMemoryProgrammer::messageGenerated, this, &Vch3001::flashLog);
    connect(flashProgrammer, &AbstractMemoryProgrammer::pageNumberChanged, this, &Vch3001::flashProgress);
    // The programmer lives in the thread, so its start slot runs there and not in the GUI thread.
    connect(flashThread, &QThread::started, flashProgrammer, &AbstractMemoryProgrammer::start);
    // Direct, so quit is called from the programmer's thread itself. Queued, it would need the
    // GUI's event loop, which stands still while flashExec, flashClose or flashShutdown waits for
    // the thread.
    connect(flashProgrammer, &AbstractMemoryProgrammer::finished, flashThread, &QThread::quit, Qt::DirectConnection);
}

// The thread must have ended before the programmer is deleted from the GUI thread. Without a first
// connect both pointers are null and nothing happens.
void Vch3001::flashShutdown()
{
    if (flashThread) {
        flashThread->quit();
        flashThread->wait();
    }
    delete flashProgrammer;
    flashProgrammer = nullptr;
}

// Starts the run in flashCommands and returns at once; true means started, not succeeded, and the
// outcome is reported in onCommandFinished. The refusals come before any state is changed, so a
// run under way is not disturbed by its message or index here.
bool Vch3001::executeFlashCommands()
{
    if (!connected || !flashProgrammer) {
        LOG_WARNING() << "The VCH3-001 is not connected: no flash run";
        return false;
    }
    if (m_flashRun) {
        LOG_WARNING() << "A flash run is under way: no other started";
        return false;
    }
    if (flashCommands.isEmpty())
        return false;
    m_flashRun = true;
    // The run has the product port from here to its end, the port's close and reopen included:
    // every other road's operation waits for it or is refused.
    g_cvnCom->beginOperation();
    emit availableStatusChanged(false);
    if (widgets)
        widgets->setEnable(false);
    // The link may have been reopened on another port since the first connect.
    if (g_cvnCom->serialPort()->isOpen())
        flashProgrammer->portName = g_cvnCom->serialPort()->portName();
    comClose();
    // Results of the run before would otherwise fail this one or be compared with its reads.
    m_written.clear();
    m_flashFailure.clear();
    m_erasedRows.clear();
    m_verifying = false;
    m_verifyCommands.clear();
    // Each data write earns a read of the same memory, done after the whole list. A write run of
    // six commands thus ends with two more: Commands data, then Pots data. Read runs get none.
    for (const FlashCommands command : qAsConst(flashCommands)) {
        if (command == WriteCommandsData)
            m_verifyCommands << ReadCommandsData;
        else if (command == WritePotsData)
            m_verifyCommands << ReadPotsData;
    }
    commandIndex = 0;
    // Unique, so that a command's end is handled once even if the connection is still there; a
    // second one would skip commands.
    connect(this, &Vch3001::commandFinished, this, &Vch3001::onCommandFinished, Qt::UniqueConnection);
    flashExec(flashCommands.first());
    return true;
}

void Vch3001::flashExec(int command)
{
    // The numbers must lie in the table's range before they are used as an index. The end is
    // posted by timer rather than emitted, so that the caller finishes first and the run still
    // closes through onCommandFinished.
    if (command < ReadCommandsData || command > WritePotsHeader) {
        m_flashFailure = tr("Unknown flash command %1.").arg(command);
        QTimer::singleShot(0, this, &Vch3001::commandFinished);
        return;
    }
    const Vch3FlashCommand &entry = vch3FlashCommands[command - 1];
    // For a read only the length counts: it tells how many pages to fetch.
    const QByteArray bytes = model->toEmbedded(entry.row);
    // Rounds up to whole pages: 20 bytes give 2 + 1 = 3 pages. For the Commands header that means
    // pages 8 to 10.
    const int pages = bytes.size() / vch3FlashPageSize + (bytes.size() % vch3FlashPageSize ? 1 : 0);
    const int first = entry.header ? vch3HeaderFirstPages[entry.device] : 0;
    flashProgrammer->firstPage = first;
    flashProgrammer->lastPage = first + pages - 1;
    flashProgrammer->pageSize = vch3FlashPageSize;
    if (entry.write) {
        flashProgrammer->writeTimeout = headModel()->flashWriteTimeout();
        flashProgrammer->data = bytes;
        flashProgrammer->operation =
            entry.header ? AbstractMemoryProgrammer::WriteEepromOperation : AbstractMemoryProgrammer::WriteFlashOperation;
        // Kept by row, so that a later read of the same row in this run can be checked against it.
        m_written.insert(entry.row, bytes);
    } else {
        flashProgrammer->operation =
            entry.header ? AbstractMemoryProgrammer::ReadEepromOperation : AbstractMemoryProgrammer::ReadFlashOperation;
    }
    flashProgrammer->setDevice(entry.device);
    const QString status = tr(entry.status);
    LOG_DEBUG() << "Starting Thread...";
    if (statusBar)
        statusBar->showMessage(status);
    flashLog(status + QStringLiteral(" {"));
    // Leaves exactly one receiver for the thread's end, so each command is evaluated once.
    disconnect(flashThread, &QThread::finished, nullptr, nullptr);
    connect(flashThread, &QThread::finished, this, &Vch3001::flashExecFinished);
    // The thread's finished comes just before it has ended; a start before that is ignored.
    flashThread->wait();
    flashThread->start();
}

// Runs in the GUI thread after the programmer's thread has finished, so the programmer's fields
// can be read here. On a programmer error nothing is stored, and onCommandFinished finds the error
// in the same field.
void Vch3001::flashExecFinished()
{
    disconnect(flashThread, &QThread::finished, nullptr, nullptr);
    // The index counts in one of two lists, depending on whether the read-backs have begun.
    const int command = m_verifying ? m_verifyCommands.value(commandIndex) : flashCommands.value(commandIndex);
    if (flashProgrammer->error == AbstractMemoryProgrammer::NoError) {
        flashLog(tr("} Finished. Time=%1ms Rate=%2Bytes/sec.")
                     .arg(flashProgrammer->elapsedMs)
                     .arg(flashProgrammer->operationByteRate()));
        const Vch3FlashCommand &entry = vch3FlashCommands[command - 1];
        if (!entry.write) {
            const QByteArray written = m_written.value(entry.row);
            // Reads come in whole pages and can be longer than what was written: of 24 bytes read
            // for 20 written, only the first 20 are compared.
            if (m_written.contains(entry.row) && flashProgrammer->data.left(written.size()) != written) {
                m_flashFailure = tr("%1: the %2 does not read back as written.")
                                     .arg(tr(entry.status), entry.header ? tr("header") : tr("data"));
                flashLog(m_flashFailure);
            }
            // Erased memory holds no records: the data row is left empty rather than shown as
            // records of FFh, and the run's end says so.
            const QByteArray &read = flashProgrammer->data;
            // One byte other than FFh is enough to count as data, and headers are not judged this
            // way.
            const bool erased = !entry.header && !read.isEmpty() && read.count(char(0xFF)) == read.size();
            if (erased && !m_verifying && m_flashFailure.isEmpty()) {
                m_erasedRows << entry.row;
                model->setData(model->index(entry.row, CvnModel::EmbeddedValueColumn), QByteArray(), Qt::EditRole);
            }
            // The data rows already hold what was written; a read-back that differs must not
            // replace the file's text.
            else if (!m_verifying && m_flashFailure.isEmpty())
                model->setData(model->index(entry.row, CvnModel::EmbeddedValueColumn), read, Qt::EditRole);
            // What the header EEPROM holds now, matching or not: a product write compares against it.
            if (entry.header && productInterface && !productInterface->devices().isEmpty())
                productInterface->devices().first()->setRxData(quint8(flashProgrammer->firstPage * vch3FlashPageSize),
                                                               flashProgrammer->data);
        }
    }
    // Sent after failures too; without it the run would never end and the port would stay taken.
    emit commandFinished();
}

// Takes the run one step on or ends it. The index first goes through flashCommands, is set back to
// 0 for the read-backs, and when it reaches the end of that list too, control falls through to the
// closing part. A failure skips straight there.
void Vch3001::onCommandFinished()
{
    const bool failed = !m_flashFailure.isEmpty() || flashProgrammer->error != AbstractMemoryProgrammer::NoError;
    if (!failed) {
        ++commandIndex;
        if (!m_verifying && commandIndex < flashCommands.size()) {
            flashExec(flashCommands.at(commandIndex));
            return;
        }
        if (!m_verifying && !m_verifyCommands.isEmpty()) {
            m_verifying = true;
            commandIndex = 0;
        }
        if (m_verifying && commandIndex < m_verifyCommands.size()) {
            flashExec(m_verifyCommands.at(commandIndex));
            return;
        }
    }
    disconnect(this, &Vch3001::commandFinished, this, &Vch3001::onCommandFinished);
    // The product link is reopened before the outcome is reported, so the report can also say
    // whether it came back.
    const bool linkBack = flashClose();
    QString failure;
    // The run's own text, such as a failed comparison, goes before the programmer's error message.
    if (failed)
        failure = m_flashFailure.isEmpty() ? AbstractMemoryProgrammer::errorMessage(flashProgrammer->error) : m_flashFailure;
    QString finished = finishedMessage;
    if (!failed && !m_erasedRows.isEmpty()) {
        // At least one of the two is set here, as only data rows are entered in the list; so not
        // Commands means Pots.
        const bool commands = m_erasedRows.contains(Vch3001Model::CommandsDataRow);
        const bool pots = m_erasedRows.contains(Vch3001Model::PotsDataRow);
        const QString note =
            commands && pots
                ? tr("The %1 flash holds no configuration: its Commands and Pots memories are erased.")
                      .arg(model->productModel())
                : tr("The %1 flash holds no %2 configuration: its %2 memory is erased.")
                      .arg(model->productModel(), commands ? tr("Commands") : tr("Pots"));
        LOG_WARNING() << qPrintable(note);
        if (!finished.isEmpty())
            finished += QStringLiteral("\n\n") + note;
    }
    reportFlashRunEnd(failure, finished, linkBack);
    if (progressBar)
        progressBar->hide();
    if (statusBar)
        statusBar->showMessage(tr("Ready."));
    if (widgets)
        widgets->setEnable(true);
    m_verifying = false;
    // Cleared before the status signal, so that whoever reacts to it no longer finds a run under
    // way.
    m_flashRun = false;
    emit availableStatusChanged(true);
    // Matches beginOperation in executeFlashCommands; failed runs pass here as well, so the port
    // is given up in each case.
    g_cvnCom->endOperation();
}

bool Vch3001::flashClose()
{
    // The programmer is the GUI thread's again once its thread has ended.
    flashThread->wait();
    // The programmer may keep the port open between commands, and it has to let go before the
    // product link opens it.
    if (flashProgrammer->serial->isConnected())
        flashProgrammer->close();
    const bool reopened = comOpen();
    g_cvnCom->setTxDelay(vch3FlashTxDelayMs);
    return reopened;
}

// The debug log gets each text; the file only while the model's log setting is on, which is looked
// up each time.
void Vch3001::flashLog(const QString &text)
{
    LOG_DEBUG() << qPrintable(text);
    const Vch3001Model *head = headModel();
    if (!head || head->flashLogData() == 0)
        return;
    appendFlashLog(QString::fromLatin1(vch3FlashLogFile), text);
}

void Vch3001::flashProgress(int page, int totalPages)
{
    showFlashProgress(page, totalPages);
}
