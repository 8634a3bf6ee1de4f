// CvnProduct on the product link: the common command run, the read with its data check, the
// full write and the field update, each with its read-back.
#include "cvnproduct.h"

#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "device.h"
#include "field.h"
#include "identityproxyfield.h"
#include "iopinfield.h"
#include "potentiometerdevice.h"
#include "logger.h"
#include "productinterface.h"
#include "sc18im700.h"
#include "serialport.h"
#include "vcrc.h"
#include "vhex.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The header bytes that every write refreshes: program version (40-47), last-programmed time
// (48-51) and product data CRC (52-55).
constexpr int HeaderUpdateBytes = 16;
// The part of them that holds the time and the data CRC.
constexpr int HeaderStampBytes = 8;

const QString ReadDumpFile = QStringLiteral("embedded-read.txt");
const QString WriteDumpFile = QStringLiteral("embedded-write.txt");
const QString VerifyDumpFile = QStringLiteral("embedded-verify.txt");
const QString FieldUpdateDumpFile = QStringLiteral("embedded-fieldupdate.txt");
const QString FieldVerifyDumpFile = QStringLiteral("embedded-fieldverify.txt");

bool showMessages()
{
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::ShowMessages);
}

// What the bridge sends on every reset, and so on every open of its port.
const QByteArray BridgeGreeting = QByteArrayLiteral("OK");

// EndBoxesLeftOpen scopes alive.
int endBoxesLeftOpen = 0;

// A run's end boxes shown without waiting for their answers, each once the one before it is
// answered; a Yes to the retry question reconnects once the last is answered, as a waited one
// does.
struct LeftOpenBox
{
    int icon = 0;
    QString title;
    QString text;
    bool retryQuestion = false;
};

void openInTurn(QList<LeftOpenBox> boxes, bool retry)
{
    if (boxes.isEmpty()) {
        if (retry && g_cvnCom)
            g_cvnCom->reconnect();
        return;
    }
    const LeftOpenBox next = boxes.takeFirst();
    auto *box = new QMessageBox(QMessageBox::Icon(next.icon), next.title, next.text,
                                next.retryQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, [box, boxes, retry, next](int) {
        const bool yes = next.retryQuestion && box->standardButton(box->clickedButton()) == QMessageBox::Yes;
        openInTurn(boxes, retry || yes);
    });
    box->show();
}

// A failure's text with what the write left in the chips.
QString withChipsLeft(const QString &text, const QString &left)
{
    if (left.isEmpty())
        return text;
    QString failure = text;
    if (failure.endsWith(QLatin1Char('.')))
        failure.chop(1);
    return failure +
           (failure.contains(QLatin1String(": ")) ? QStringLiteral("; ") : QStringLiteral(": ")) +
           left + QLatin1Char('.');
}

// What the receive buffers hold at a field's place: a pin's state alone, not its port's byte.
QByteArray placeBytes(const Field *field)
{
    if (const auto *pin = qobject_cast<const IoPinField *>(field))
        return QByteArray(1, pin->ioPinState(Device::RxImage) ? '\x01' : '\x00');
    return field->rxEmbeddedValue(0);
}

// The row a field fills: a copy kept for a write-only chip goes with its source's row.
int fieldRow(const Field *field)
{
    const auto *proxy = qobject_cast<const IdentityProxyField *>(field);
    const Field *source = proxy ? proxy->source() : field;
    return source ? source->row() : -1;
}

QString headerText(const ProductDataHeader &header)
{
    QString text;
    QTextStream stream(&text);
    header.output(stream);
    return text;
}

} // namespace

// The common run.

void CvnProduct::executeCommands(const DeviceCommandList &commands, const bool &ping,
                                 const std::function<void(bool)> &finished)
{
    // The link answers an empty list with nothing at all, so nobody would end the wait.
    if (!g_cvnCom || commands.isEmpty()) {
        LOG_WARNING() << "No product link or no commands: nothing run";
        qDeleteAll(m_ownedCommands);
        m_ownedCommands.clear();
        return;
    }
    busy = true;
    ++m_runDepth;
    // The run holds the link until it has ended, the waits between its lists included.
    g_cvnCom->beginOperation();
    reconnectRequested = false;
    m_reachedCommand = 0;
    if (progressBar) {
        progressBar->setRange(1, commands.size());
        progressBar->show();
    }
    connect(g_cvnCom, &CvnCom::executingCommand, this, &CvnProduct::executeCommandsProgressUpdate);
    runOnLink(commands, ping, false, finished);

    // The link ends every list it started (its own time-outs, a closed port or a restarted bridge
    // included), and the finished step of the run clears busy.
    while (busy)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);

    disconnect(g_cvnCom, &CvnCom::executingCommand, this, &CvnProduct::executeCommandsProgressUpdate);
    if (progressBar)
        progressBar->hide();
    m_linkCommands.clear();
    qDeleteAll(m_ownedCommands);
    m_ownedCommands.clear();
    if (reconnectRequested)
        g_cvnCom->reconnect();
    g_cvnCom->endOperation();
    // The link is free: whatever waited for it (a client's line) goes on while the boxes show.
    if (--m_runDepth == 0)
        showRunEndBoxes();
}

bool CvnProduct::runCommandList(const DeviceCommandList &commands, const bool &ping,
                                const std::function<void(const DeviceCommand *)> &sending)
{
    if (!g_cvnCom || commands.isEmpty())
        return false;
    // A run of the product (a write and its verify) ends first. Within the wait of another such
    // list further down the stack, the list queues on the link behind that one.
    const bool nested = m_commandListDepth > 0;
    while (busy && !nested)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    ++m_commandListDepth;
    busy = true;
    g_cvnCom->beginOperation();
    bool ended = false;
    bool succeeded = false;
    int list = -1;
    DeviceCommandList linkCommands;
    QMetaObject::Connection progress;
    if (sending) {
        progress = connect(g_cvnCom, &CvnCom::executingCommand, this,
                           [&linkCommands, &list, &sending](const int &position) {
                               // Only while this list runs (lists end in order): before its
                               // number is known, it starts at once or not at all.
                               if (list < 0 || g_cvnCom->finishedList() == list - 1)
                                   sending(linkCommands.value(position - 1));
                           });
    }
    list = startOnLink(commands, ping, false,
                       [this, &ended, &succeeded, nested](bool success) {
                           ended = true;
                           succeeded = success;
                           if (!nested)
                               busy = false;
                       },
                       &linkCommands);
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    if (progress)
        disconnect(progress);
    --m_commandListDepth;
    if (!nested)
        busy = false;
    g_cvnCom->endOperation();
    return succeeded;
}

void CvnProduct::runOnLink(const DeviceCommandList &commands, const bool &ping, const bool &owned,
                           const std::function<void(bool)> &finished)
{
    if (owned)
        m_ownedCommands += commands;
    // The product's own read-backs (the lists it owns) prove what the chips hold whatever the
    // bridge's state: they set the bus up every time.
    startOnLink(commands, ping, owned, finished, &m_linkCommands);
}

int CvnProduct::startOnLink(const DeviceCommandList &commands, bool ping, bool alwaysSetUp,
                            const std::function<void(bool)> &finished, DeviceCommandList *linkCommands)
{
    DeviceCommandList setUp;
    const DeviceCommandList sent = withBusSetUp(commands, alwaysSetUp, &setUp);
    if (linkCommands)
        *linkCommands = sent;
    if (productInterface)
        productInterface->proveBuses(sent);
    const QPointer<CvnProduct> self(this);
    return g_cvnCom->runDeviceCommands(sent, ping, this, [self, setUp, sent, finished](bool success) {
        if (!success && self)
            self->nameChipsOffBus(sent);
        if (finished)
            finished(success);
        // The list's own set-up goes with its end, not with the start of whatever list follows.
        if (self) {
            for (DeviceCommand *command : setUp)
                command->deleteLater();
        }
    });
}

// A transfer whose bus was not proven went to whichever bus the bridge had selected: every chip at
// its address may have taken it.
void CvnProduct::nameChipsOffBus(const DeviceCommandList &sent) const
{
    if (!productInterface)
        return;
    for (const DeviceCommand *command : sent) {
        if (!command->hasBusProof() || command->busState().isEmpty() || command->busProven())
            continue;
        LOG_ERROR() << qPrintable(QStringLiteral("Bus select not proven: %1 was meant for bus %2; it may have reached %3.")
                                      .arg(command->name())
                                      .arg(command->busProofBus())
                                      .arg(productInterface->chipsReachable(command).join(QLatin1String(" or "))));
    }
}

DeviceCommandList CvnProduct::withBusSetUp(const DeviceCommandList &commands, bool always, DeviceCommandList *setUpMade)
{
    if (!productInterface || !productInterface->busSelect() || commands.isEmpty() || !g_cvnCom)
        return commands;
    if (g_cvnCom->busSetUp() && !always)
        return commands;
    // Only lists that reach chips on a bus: a GPIO write alone needs no bus.
    const bool reachesChips = std::any_of(commands.cbegin(), commands.cend(), [](const DeviceCommand *command) {
        return command->bytes().startsWith(SC18IM700::StartCommand);
    });
    if (!reachesChips)
        return commands;
    DeviceCommandList setUp = productInterface->initializeMasterBusController();
    // A list that begins with the set-up (the read, the header write) selects its buses itself.
    if (setUp.isEmpty() || commands.first()->bytes() == setUp.first()->bytes()) {
        qDeleteAll(setUp);
        return commands;
    }
    QList<QByteArray> selects;
    for (int bus = 0; bus <= 1; ++bus) {
        std::unique_ptr<DeviceCommand> select(productInterface->selectBusCommand(bus));
        if (select)
            selects << select->bytes();
    }
    if (!selects.contains(commands.first()->bytes())) {
        int firstBus = 0;
        for (const DeviceCommand *command : commands) {
            if (command->device()) {
                firstBus = command->device()->busNumber();
                break;
            }
        }
        if (DeviceCommand *select = productInterface->selectBusCommand(firstBus))
            setUp.append(select);
    }
    for (DeviceCommand *command : qAsConst(setUp))
        command->setParent(this);
    *setUpMade = setUp;
    return setUp + commands;
}

void CvnProduct::executeCommandsProgressUpdate(const int &value)
{
    m_reachedCommand = value;
    if (!progressBar)
        return;
    // The link reports a command just before sending it. A progress bar repaints at once on a
    // new value, which would hold the command back; painted at the next pass of the event
    // loop, it shows while the command is on the line.
    if (!progressBar->updatesEnabled()) {
        progressBar->setValue(value);
        return;
    }
    progressBar->setUpdatesEnabled(false);
    progressBar->setValue(value);
    progressBar->setUpdatesEnabled(true);
}

void CvnProduct::reconnect()
{
    if (beforeRead() && g_cvnCom)
        g_cvnCom->reconnect();
}

bool CvnProduct::beforeRead()
{
    if (!(model && model->isReadOnly()) && !askToSave(true))
        return false;
    if (!model)
        return true;
    model->productDataHeader(ProductDataHeader::CurrentHeader)->clear();
    for (int row = 0; row < model->rowCount(); ++row)
        model->setData(model->index(row, CvnModel::EmbeddedValueColumn), QByteArray(), Qt::DisplayRole);
    return true;
}

bool CvnProduct::beforeWrite()
{
    if (model && model->isReadOnly())
        return true;
    return askToSave(true);
}

// Read.

void CvnProduct::readProduct()
{
    if (!g_cvnCom || !productInterface || !model || busy) {
        LOG_WARNING() << "No product link, interface or model, or a run is under way: nothing read";
        return;
    }
    judgeLostWriteFirst();
    if (!beforeRead())
        return;
    const QString text = tr("Reading data from the %1 ...").arg(modelCode());
    LOG_INFO() << qPrintable(text);
    if (statusBar)
        statusBar->showMessage(text);
    // One lost or garbled byte of a read's register naming makes it another whole read: every
    // page read by naming its register is read a second time, which must agree.
    const DeviceCommandList looks = productInterface->secondLookCommands();
    for (DeviceCommand *look : looks)
        look->setParent(this);
    const QPointer<CvnProduct> self(this);
    executeCommands(productInterface->readCommands() + looks, true, [this](bool ok) { readProductFinished(ok); });
    // The run has ended, its box answered: the read's own commands go with it.
    if (self)
        qDeleteAll(looks);
}

void CvnProduct::readProductFinished(const bool &ok)
{
    // The read's lists have ended: the bar shows it whole while the relays' pulse and the
    // box that tells the end follow.
    disconnect(g_cvnCom, &CvnCom::executingCommand, this, &CvnProduct::executeCommandsProgressUpdate);
    if (progressBar && ok)
        progressBar->setValue(progressBar->maximum());
    commandsListDump(m_linkCommands, ReadDumpFile);
    busy = false;
    reconnectRequested = false;

    bool passed = false;
    bool relaysSet = true;
    QString text;
    if (ok) {
        // What the product holds replaces whatever was kept for it.
        m_unwrittenChanges = false;
        m_unitBytesKnown = true;
        m_editedRows.clear();
        // The read's relay pulse runs within afterRead.
        m_relayFailure.clear();
        passed = afterRead();
        clearUndoHistory();
        relaysSet = m_relayFailure.isEmpty();
        if (passed && relaysSet)
            noteUnitHoldsModel();
        else
            m_unitValues.clear();
        if (!relaysSet)
            text = tr("*** Error reading data from the %1: %2.").arg(modelCode(), m_relayFailure);
        else
            text = passed ? tr("Finished reading data from the %1.").arg(modelCode())
                          : tr("*** Data check error after reading data from the %1.").arg(modelCode());
    } else {
        m_unitValues.clear();
        // The command the read stopped at may have written its own bytes into its chip.
        const QString left = settleFailedRead(m_linkCommands, m_reachedCommand);
        text = withChipsLeft(withLoss(tr("*** Error reading data from the %1").arg(modelCode())), left);
        // Asked whatever the options say, once the run has released the link: the user decides
        // whether the link starts over.
        m_runEndBoxes.append({QMessageBox::Question, tr("Read Product Error"),
                              tr("There was an error reading from the %1\nDo you want to try again?").arg(modelCode()),
                              true});
    }
    showStatus(text, ok && passed && relaysSet);
    if (showMessages()) {
        if (ok && !(passed && relaysSet))
            showRunEndBox(QMessageBox::Warning, tr("Read Product Error"), text);
        else
            showRunEndBox(QMessageBox::Information, tr("Read Finished"), text);
    } else if (m_runDepth == 0) {
        showRunEndBoxes();
    }
}

bool CvnProduct::afterRead()
{
    if (!model) {
        processReceivedData();
        return false;
    }
    // Data that fails its check shows that one error, not what rules make of its bytes.
    model->holdWarnings();
    processReceivedData();
    model->setModified(false);
    ProductDataHeader *read = model->productDataHeader(ProductDataHeader::CurrentHeader);
    ProductDataHeader *kept = model->productDataHeader(ProductDataHeader::ReadHeader);
    *kept = *read;
    kept->setFileDataCrc(read->fileDataCrc());
    const bool checked = read->calculatedHeaderCrc() == read->headerCrc() && read->fileDataCrc() == read->productDataCrc();
    // Every page looked at twice is compared, so that the log names each that differs.
    const bool agreed = secondLookAgrees(m_linkCommands);
    const bool passed = checked && agreed;
    model->releaseWarnings(passed);
    // The relays follow what the model now holds, whether or not the data passed their check,
    // before what a product does after its read (a message header read takes the port).
    pulseLatchingRelays();
    return passed;
}

bool CvnProduct::secondLookAgrees(const DeviceCommandList &read) const
{
    bool same = true;
    // A read list's only proof reads are its second looks.
    for (const DeviceCommand *look : read) {
        const Device *device = look->device();
        if (!look->isProofRead() || !device)
            continue;
        const int page = look->page();
        const QByteArray first = device->rxBuffer().mid(device->readPageAddress(page), device->readPageSize(page));
        const QByteArray second = look->proofReply();
        if (first == second)
            continue;
        LOG_ERROR().noquote() << QStringLiteral("Read twice, %1 (bus %2, %3h) differs at %4h: %5, then %6.")
                                     .arg(device->name())
                                     .arg(device->busNumber())
                                     .arg(QString::number(device->busAddress(), 16).toUpper())
                                     .arg(QString::number(device->readPageAddress(page), 16).toUpper())
                                     .arg(QString::fromLatin1(first.toHex(' ').toUpper()),
                                          QString::fromLatin1(second.toHex(' ').toUpper()));
        same = false;
    }
    return same;
}

void CvnProduct::processReceivedData()
{
    for (Field *each : qAsConst(fields)) {
        if (qobject_cast<IdentityProxyField *>(each))
            each->mapFromEmbeddedData();
    }
    if (!model || !productInterface)
        return;
    ProductDataHeader *header = model->productDataHeader(ProductDataHeader::CurrentHeader);
    const QList<Device *> devices = productInterface->devices();
    if (!devices.isEmpty())
        header->setData(devices.first()->rxBuffer());
    serialNumber = header->serialNumber();
    modStatus = header->modStatus();
    buildConfiguration = header->buildConfiguration();
    // Twice: a row whose table or place another row decides is decoded again once every deciding
    // row holds the unit's value, not the one the model held before (another unit's, a file's).
    mapFromEmbeddedData();
    mapFromEmbeddedData();
    mapToEmbeddedData();
    header->setFileDataCrc(writeDataCrc());
    noteShownRows();
    emit header->changed();
}

void CvnProduct::noteShownRows()
{
    m_shownRows.clear();
    m_shownPlaces.clear();
    if (!model)
        return;
    for (const Field *field : qAsConst(fields)) {
        m_shownPlaces.insert(field, placeBytes(field));
        const int row = fieldRow(field);
        if (row >= 0 && !m_shownRows.contains(row))
            m_shownRows.insert(row, {model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole),
                                     model->data(model->index(row, CvnModel::EmbeddedValueColumn), Qt::EditRole).toByteArray()});
    }
}

QList<Field *> CvnProduct::changedFields() const
{
    QList<Field *> changed;
    for (Field *field : qAsConst(fields)) {
        if (!field->isChanged())
            continue;
        // Without the row as the unit's bytes showed it (or with the unit's bytes at the place
        // written since), a row whose bytes differ is taken as changed.
        const int row = fieldRow(field);
        if (model && m_shownRows.contains(row) && m_shownPlaces.contains(field)
            && m_shownPlaces.value(field) == placeBytes(field)) {
            const ShownRow &shown = m_shownRows[row];
            const QVariant value = model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
            const QByteArray bytes = model->data(model->index(row, CvnModel::EmbeddedValueColumn), Qt::EditRole).toByteArray();
            // A row that shows what the unit's bytes showed keeps the unit's bytes, even where the
            // model would write them otherwise (a wiper between two steps, a switch byte of its own).
            if (bytes == shown.bytes && CvnModel::sameRowValue(value, shown.value)
                && CvnModel::sameRowValue(shown.value, value))
                continue;
        }
        changed.append(field);
    }
    return changed;
}

void CvnProduct::mapFromEmbeddedData()
{
    for (Field *each : qAsConst(fields))
        each->mapFromEmbeddedData();
}

void CvnProduct::mapToEmbeddedData()
{
    for (Field *each : qAsConst(fields))
        each->mapToEmbeddedData();
}

quint32 CvnProduct::readDataCrc() const
{
    return productInterface ? dataCrc(productInterface->rxData()) : 0;
}

quint32 CvnProduct::writeDataCrc() const
{
    return productInterface ? dataCrc(productInterface->txData()) : 0;
}

quint32 CvnProduct::dataCrc(const QByteArray &image) const
{
    const ProductDataHeader *header = productDataHeader(ProductDataHeader::CurrentHeader);
    const int start = header ? header->blockSize() : ProductDataHeader::HeaderSize;
    if (image.size() <= start)
        return 0;
    return VCrc::crc32(image.mid(start), image.size() - start);
}

// Write and field update.

void CvnProduct::updateDataCrc()
{
    ProductDataHeader *header = productDataHeader(ProductDataHeader::ReadHeader);
    if (!header || !productInterface)
        return;
    const quint32 crc = writeDataCrc();
    header->setProductDataCrc(crc);
    header->setFileDataCrc(crc);
    header->punchProgramTime();
    const QList<Device *> devices = productInterface->devices();
    if (!devices.isEmpty())
        devices.first()->setTxData(0, header->data());
}

QList<DeviceCommand *> CvnProduct::updateHeaderCommands()
{
    ProductDataHeader *header = productDataHeader(ProductDataHeader::ReadHeader);
    if (!header || !productInterface)
        return {};
    updateDataCrc();
    // Time and data CRC go first: a product that stops between the two writes then holds a
    // data CRC that does not match its old data, never a new version over an old, valid CRC.
    const int start = header->size() - HeaderUpdateBytes;
    const int stamp = header->size() - HeaderStampBytes;
    DeviceCommandList commands = productInterface->updateHeaderCommands(quint8(stamp), quint8(HeaderStampBytes));
    commands += productInterface->updateHeaderCommands(quint8(start), quint8(HeaderUpdateBytes - HeaderStampBytes));
    return commands;
}

bool CvnProduct::wipersHoldTheirCodes() const
{
    bool fit = true;
    for (const Field *field : qAsConst(fields)) {
        const auto *pot = qobject_cast<const PotentiometerDevice *>(field->device());
        if (!pot || qobject_cast<const IdentityProxyField *>(field))
            continue;
        for (int i = 0; i < field->memorySize(); ++i) {
            const int wiper = field->memoryAddress() + i;
            if (wiper >= PotentiometerDevice::WiperCount)
                break; // past the wipers, such as the ISL22343's EEPROM bytes
            const int code = quint8(pot->txBuffer().at(wiper));
            if (pot->holdsCode(code))
                continue;
            fit = false;
            LOG_ERROR() << qPrintable(QStringLiteral("*** %1 row %2 (%3): code %4h does not fit wiper %5 of "
                                                     "the %6 %7, which holds 00h-%8h; nothing is written.")
                                          .arg(modelCode())
                                          .arg(field->row())
                                          .arg(field->rowHeader(), VHex::ByteToString(uchar(code)),
                                               QString::number(wiper), pot->partNumber(), pot->name(),
                                               VHex::ByteToString(uchar(pot->taps() - 1))));
        }
    }
    return fit;
}

void CvnProduct::refuseWriteRun(const QString &boxTitle)
{
    const QString text = tr("*** Error writing to the %1: a level does not fit its potentiometer, "
                            "nothing was written.").arg(modelCode());
    showStatus(text, false);
    if (showMessages())
        showRunEndBox(QMessageBox::Warning, boxTitle, text);
}

QList<DeviceCommand *> CvnProduct::writeCommands()
{
    m_updateImage.clear();
    if (!productInterface)
        return {};
    mapToEmbeddedData();
    m_codesRefused = !wipersHoldTheirCodes();
    if (m_codesRefused)
        return {};
    DeviceCommandList commands = updateHeaderCommands();
    commands += productInterface->writeCommands();
    return commands;
}

QList<DeviceCommand *> CvnProduct::updateFieldsCommands()
{
    m_updateImage.clear();
    if (!productInterface)
        return {};
    // The model's whole image: what the header's data CRC stands for, as a read of the unit
    // works it out from the rows it shows.
    mapToEmbeddedData();
    // Only a row the edit changed, whose bytes the product does not hold, starts an update:
    // bytes that no row maps (the header until a write stamps it, a pin only a relay pulse sets)
    // change nothing.
    const QList<Field *> changed = changedFields();
    m_codesRefused = !wipersHoldTheirCodes();
    if (m_codesRefused || changed.isEmpty())
        return {};
    DeviceCommandList commands = updateHeaderCommands();
    // The changed rows' bytes go over what the unit holds: a row nobody edited is never written
    // as the model would write it, nor a byte no row maps. The transmit bytes stay the model's.
    const QList<Device *> devices = productInterface->devices();
    const ProductDataHeader *stamped = productDataHeader(ProductDataHeader::ReadHeader);
    const int headerSize = stamped ? stamped->size() : ProductDataHeader::HeaderSize;
    QHash<Device *, QByteArray> whole;
    for (Device *device : devices) {
        whole.insert(device, device->txBuffer());
        QByteArray held = device->rxBuffer();
        // The header as this update stamps it.
        if (device == devices.first())
            held.replace(0, headerSize, device->txBuffer().left(headerSize));
        device->setTxData(0, held);
    }
    for (Field *field : changed)
        field->mapToEmbeddedData();
    for (Device *device : devices) {
        commands += productInterface->writeDeviceCommands(device, true);
        m_updateImage.insert(device, device->txBuffer());
        device->setTxData(0, whole.value(device));
    }
    return commands;
}

QList<DeviceCommand *> CvnProduct::readUpdatedFieldsCommands()
{
    if (!productInterface)
        return {};
    DeviceCommandList commands = productInterface->readHeaderCommands();
    const QList<Device *> devices = productInterface->devices();
    // A full write sent every page: all of them come back. A field update sent the pages that
    // differ from what the product held, and those still differ from the last read. Each comes
    // back from where the chip keeps it, its proof reads included (an AD5144A's EEPROM): a copy
    // the program wrote elsewhere proves nothing. An X9408 cannot be read; its transfers were
    // proven acknowledged as they went (transfersAcknowledged).
    const bool update = !m_readBackAll && !m_updateImage.isEmpty();
    for (int index = 1; index < devices.size(); ++index) {
        Device *device = devices.at(index);
        // The pages an update sent are those its image changed.
        const QByteArray whole = device->txBuffer();
        if (update && m_updateImage.contains(device))
            device->setTxData(0, m_updateImage.value(device));
        commands += productInterface->verifyDeviceCommands(device, !m_readBackAll);
        device->setTxData(0, whole);
    }
    return commands;
}

void CvnProduct::writeProduct()
{
    m_writeVerified = false;
    if (!g_cvnCom || !productInterface || !model || busy) {
        LOG_WARNING() << "No product link, interface or model, or a run is under way: nothing written";
        return;
    }
    judgeLostWriteFirst();
    if (!beforeWrite())
        return;
    const DeviceCommandList commands = writeCommands();
    if (commands.isEmpty()) {
        if (m_codesRefused)
            refuseWriteRun(tr("Write Product Error"));
        return;
    }
    noteSent(true);
    m_transfersAcknowledged = false;
    m_ownedCommands += commands;
    commandsListDump(commands, WriteDumpFile);
    const QString text = tr("Writing to the %1 ...").arg(modelCode());
    LOG_INFO() << qPrintable(text);
    if (statusBar)
        statusBar->showMessage(text);
    executeCommands(commands, true, [this](bool ok) { writeProductFinished(ok); });
}

// A write run the link failed: the run ends, the link identifies the product again.
void CvnProduct::failWriteRun(const QString &boxTitle, bool update)
{
    busy = false;
    reconnectRequested = true;
    // What the unit holds now is not known.
    m_unitValues.clear();
    // A write that went astray may have left bytes elsewhere in a chip, or driven a relay coil.
    const QString left = settleFailedWrite(true);
    // A write the link lost the product in is kept for the next one.
    if (g_cvnCom && g_cvnCom->loss() != CvnCom::NotLost)
        m_unwrittenChanges = true;
    QString text = withLoss(update ? tr("*** Error updating data in the %1").arg(modelCode())
                                   : tr("*** Error writing to the %1").arg(modelCode()));
    text = withChipsLeft(text, left);
    showStatus(text, false);
    if (showMessages())
        showRunEndBox(QMessageBox::Warning, boxTitle, text);
}

void CvnProduct::writeProductFinished(const bool &ok)
{
    // The frames that went: a list that failed stopped at the command it last started.
    const int reached = ok ? m_linkCommands.size() : m_reachedCommand;
    noteWrittenFrames(reached, !ok);
    if (!ok) {
        failWriteRun(tr("Write Product Error"));
        return;
    }
    m_transfersAcknowledged = transfersAcknowledged(m_linkCommands);
    showStatus(tr("Verifying write to the %1 ...").arg(modelCode()), true);
    beforeRead();
    // The verify's commands are counted from its own first.
    m_reachedCommand = 0;
    const DeviceCommandList commands = readUpdatedFieldsCommands();
    if (progressBar) {
        progressBar->reset();
        progressBar->setRange(1, commands.size());
    }
    if (commands.isEmpty()) {
        // The link would not answer an empty list, so the wait would never end.
        verifyWriteProductFinished(false);
        return;
    }
    runOnLink(commands, true, true, [this](bool verified) { verifyWriteProductFinished(verified); });
}

void CvnProduct::verifyWriteProductFinished(const bool &ok)
{
    disconnect(g_cvnCom, &CvnCom::executingCommand, this, &CvnProduct::executeCommandsProgressUpdate);
    if (progressBar && ok)
        progressBar->setValue(progressBar->maximum());
    commandsListDump(m_linkCommands, VerifyDumpFile);
    busy = false;
    reconnectRequested = false;

    bool passed = false;
    bool pulsed = false;
    // Whether what was read back differs from what was written, or never came.
    bool astray = !ok;
    QString text;
    if (ok) {
        // The read-back took every page from the unit.
        m_unitBytesKnown = true;
        m_editedRows.clear();
        const bool asSent = readBackAsSent(m_linkCommands);
        const bool verified = afterVerify();
        astray = !asSent || !verified;
        passed = verified && asSent && m_transfersAcknowledged;
        // Not done before the relays are proven too.
        pulsed = passed;
        const bool relaysSet = passed && pulseLatchingRelays();
        m_writeVerified = relaysSet;
        if (relaysSet) {
            m_unwrittenChanges = false;
            noteUnitHoldsModel();
        } else {
            m_unitValues.clear();
        }
        if (relaysSet && !afterWrite()) {
            passed = false;
            text = tr("*** Error writing to the %1: %2").arg(modelCode(), afterWriteFailure());
        } else if (relaysSet) {
            text = tr("Finished writing data to the %1!").arg(modelCode());
        } else if (passed) {
            passed = false;
            text = tr("*** Error writing to the %1: %2.").arg(modelCode(), m_relayFailure);
        } else {
            text = QStringLiteral("*** Data check error after writing data to the product.");
        }
    } else {
        m_unitValues.clear();
        text = withLoss(tr("*** Error verifying data write to the %1").arg(modelCode()));
        reconnectRequested = true;
        if (g_cvnCom->loss() != CvnCom::NotLost)
            m_unwrittenChanges = true;
    }
    const bool lostBefore = g_cvnCom->loss() != CvnCom::NotLost;
    // A write that went astray may have left bytes elsewhere in a chip, or driven a relay coil
    // that no pulse released.
    if (!pulsed) {
        // A verify that got past its ping shows that none of the write's last frames was still
        // taking data in the bridge: it would have swallowed the ping.
        if (ok || m_reachedCommand > 0)
            closeWrittenFrames();
        noteVerifyFrames(ok);
        const QString left = settleFailedWrite(astray);
        // Lost while its chips were judged (the read-back's time-out came before the port's end):
        // said as a unit lost before, and its changes kept for the next write.
        if (!ok && !lostBefore && g_cvnCom->loss() != CvnCom::NotLost) {
            text = withLoss(tr("*** Error verifying data write to the %1").arg(modelCode()));
            m_unwrittenChanges = true;
        }
        text = withChipsLeft(text, left);
    }
    showStatus(text, ok && passed);
    if (!showMessages())
        return;
    if (ok && passed)
        showRunEndBox(QMessageBox::Information, tr("Write Product Finished"), text);
    else
        showRunEndBox(QMessageBox::Warning, tr("Write Product Error"), text);
}

void CvnProduct::noteWrittenFrames(int reached, bool listFailed)
{
    // A write made while an earlier one's judgement is owed (its unit lost) keeps that one's
    // frames and write-only chips.
    const QList<WrittenFrame> frames = writtenFrames(m_linkCommands.mid(0, reached));
    m_writtenFrames = m_lostWriteOwed ? m_writtenFrames + frames : frames;
    if (!m_lostWriteOwed)
        m_writeOnlyLeft.clear();
    for (const QString &chip : writeOnlyChipsLeft(m_linkCommands, reached, listFailed)) {
        if (!m_writeOnlyLeft.contains(chip))
            m_writeOnlyLeft << chip;
    }
}

void CvnProduct::noteVerifyFrames(bool ended)
{
    const int reached = ended ? int(m_linkCommands.size()) : m_reachedCommand;
    // The verify's reads went out too: a read whose count arrives larger makes the bridge write
    // the command's own next bytes to the chip. Its commands up to the one it stopped at, which
    // went out whole; the bridge is reset before anything goes after a list that failed.
    m_writtenFrames += writtenFrames(m_linkCommands.mid(0, reached), false);
}

bool CvnProduct::afterVerify()
{
    const bool modified = isModified();
    processReceivedData();
    if (!verifyReadBack())
        return false;
    // Taking the read-back in passes rows through transient values; when it matches, the model
    // holds what it held before, as saved (or not) as it was.
    if (model)
        model->setModified(modified);
    return true;
}

bool CvnProduct::verifyReadBack() const
{
    const ProductDataHeader *read = productDataHeader(ProductDataHeader::CurrentHeader);
    const ProductDataHeader *written = productDataHeader(ProductDataHeader::ReadHeader);
    if (!read || !written)
        return false;
    if (*read != *written) {
        LOG_ERROR() << "Header Error! Rx:" << qPrintable(headerText(*read)) << "\n"
                    << "Tx:" << qPrintable(headerText(*written));
        return false;
    }
    if (read->productDataCrc() != read->fileDataCrc()) {
        LOG_ERROR() << "Data Crc Error! Stored:" << VHex::IntToString(read->productDataCrc())
                    << "Calculated:" << VHex::IntToString(read->fileDataCrc());
        return false;
    }
    return true;
}

void CvnProduct::noteSent(bool all)
{
    m_readBackAll = all;
    // While an earlier write's judgement is owed, the chips held before it what they held before
    // this one, as far as the program knows.
    const bool keepBefore = m_lostWriteOwed;
    m_sent.clear();
    if (!keepBefore)
        m_before.clear();
    if (!productInterface)
        return;
    for (const Device *device : productInterface->devices()) {
        // An update leaves each chip as the unit held it, with the changed rows over it.
        m_sent.insert(device, !all && m_updateImage.contains(device) ? m_updateImage.value(device) : device->txBuffer());
        if (!keepBefore || !m_before.contains(device))
            m_before.insert(device, device->rxBuffer());
    }
}

bool CvnProduct::readBackAsSent(const DeviceCommandList &readBack) const
{
    const QList<Device *> devices = productInterface ? productInterface->devices() : QList<Device *>();
    const Device *headerDevice = devices.isEmpty() ? nullptr : devices.first();
    bool same = true;
    for (const DeviceCommand *command : readBack) {
        const Device *device = command->device();
        if (!device || !m_sent.contains(device))
            continue;
        QByteArray sent;
        QByteArray held;
        if (command->isControlRead()) {
            if (command->controlAsMeant())
                continue;
            const Device::ControlRegister control = command->controlRegister();
            LOG_ERROR() << "Read-back Error!" << qPrintable(command->name())
                        << "Rx:" << command->proofReply().toHex(' ').toUpper().constData() << "Tx:"
                        << QByteArray(1, char(control.meant)).toHex().toUpper().constData()
                        << qPrintable(QStringLiteral("(bits %1h)").arg(QString::number(control.mask, 16).toUpper()));
            same = false;
            continue;
        }
        if (command->isProofRead()) {
            // Where the chip keeps a write page, against what the page sent.
            const int page = command->page();
            sent = m_sent.value(device).mid(device->writePageAddress(page), device->writePageSize(page));
            held = command->proofReply();
        } else {
            // A page the write did not send held what the last read saw, which the transmit
            // bytes then equal: every byte of the page is compared, not only those of an edit.
            int address = device->readPageAddress(command->page());
            int size = device->readPageSize(command->page());
            // The header's identity, which no write sends, is compared field by field
            // (verifyReadBack); the bytes every write refreshes byte by byte.
            constexpr int identityBytes = ProductDataHeader::HeaderSize - HeaderUpdateBytes;
            if (device == headerDevice && address < identityBytes) {
                size -= identityBytes - address;
                address = identityBytes;
            }
            if (size <= 0)
                continue;
            sent = m_sent.value(device).mid(address, size);
            held = device->rxBuffer().mid(address, size);
        }
        if (held == sent)
            continue;
        LOG_ERROR() << "Read-back Error!" << qPrintable(command->name()) << "Rx:" << held.toHex(' ').toUpper().constData()
                    << "Tx:" << sent.toHex(' ').toUpper().constData();
        same = false;
    }
    return same;
}

bool CvnProduct::transfersAcknowledged(const DeviceCommandList &written) const
{
    bool acknowledged = true;
    QStringList chips;
    QHash<QString, QStringList> levels;
    for (DeviceCommand *command : written) {
        if (!command->isAcknowledgedTransfer())
            continue;
        const Device *device = command->device();
        // Boards of one product may use the same reference: the place tells the chips apart.
        const QString chip = device ? QStringLiteral("%1 %2 at %3.%4")
                                          .arg(device->partNumber(), device->name())
                                          .arg(int(device->busNumber()))
                                          .arg(QString::number(device->busAddress(), 16).toUpper())
                                    : QString();
        if (!chips.contains(chip))
            chips << chip;
        // The level a wiper's transfer carries (its save carries none), named as sent.
        constexpr quint8 WiperBits = 0x03;
        for (const WrittenFrame &frame : writtenFrames({command})) {
            if (device && frame.chip == device->busAddress() && frame.bytes.size() == 2)
                levels[chip] << QStringLiteral("WCR%1 %2h")
                                    .arg(quint8(frame.bytes.at(0)) & WiperBits)
                                    .arg(QString::number(quint8(frame.bytes.at(1)), 16).toUpper().rightJustified(2, QLatin1Char('0')));
        }
        if (command->acknowledged())
            continue;
        const QByteArray status = command->i2cStatus();
        // The status read that failed tells why.
        quint8 code = 0;
        for (const char read : status) {
            code = quint8(read);
            if (code != SC18IM700::I2cOk)
                break;
        }
        const char *meaning = code == SC18IM700::I2cNackOnAddress ? "no acknowledge on the address"
                              : code == SC18IM700::I2cNackOnData  ? "no acknowledge on data"
                                                                  : "not done";
        LOG_ERROR() << "Read-back Error!" << qPrintable(command->name()) << qPrintable(chip)
                    << "I2C status:" << status.toHex(' ').toUpper().constData() << qPrintable(QLatin1String(meaning));
        acknowledged = false;
    }
    // What the write proved of these chips: a read-back cannot reach them.
    // A bit garbled inside a transfer the chip acknowledged (its count, instruction, wiper or
    // register bits, the level, the address of a neighbour) gives the same status: the levels
    // are named as sent, not as proven.
    if (acknowledged && !chips.isEmpty()) {
        QStringList sent;
        for (const QString &chip : qAsConst(chips))
            sent << (levels.value(chip).isEmpty() ? chip
                                                  : QStringLiteral("%1 (%2)").arg(chip, levels.value(chip).join(QLatin1String(", "))));
        LOG_INFO() << qPrintable(QStringLiteral("Levels of the write-only %1 sent and acknowledged; they cannot be read back, "
                                                "so the levels as sent are not proven.")
                                     .arg(sent.join(QLatin1String(", "))));
    }
    return acknowledged;
}

void CvnProduct::onWidgetValueChangeFinished(const int &row)
{
    if (!m_unitBytesKnown)
        m_editedRows.insert(row);
    m_relayRowUpdate = connected && isLatchingRelayRow(row);
    m_relaysSetByUpdate = false;
    if (connected)
        writeFields();
    emit modelDataChanged(this);
}

void CvnProduct::writeFields()
{
    if (!g_cvnCom || !productInterface || !model || busy) {
        LOG_WARNING() << "No product link, interface or model, or a run is under way: nothing updated";
        return;
    }
    judgeLostWriteFirst();
    if (g_cvnCom->loss() != CvnCom::NotLost) {
        // Nothing to send it to: the model keeps the change, and the next write sends it with its own.
        m_unwrittenChanges = true;
        showStatus(tr("*** Change not written to the %1: %2. It is kept for the next write.")
                       .arg(modelCode(), g_cvnCom->lossText()),
                   false);
        return;
    }
    // Pages that differ from receive buffers holding nothing of this unit would all go out: the
    // unit is read first, and only the edits go over what it holds.
    if (!m_unitBytesKnown && !readUnitBeforeUpdate())
        return;
    const DeviceCommandList commands = updateFieldsCommands();
    if (commands.isEmpty()) {
        if (m_codesRefused)
            refuseWriteRun(tr("Write Error"));
        return;
    }
    noteSent(false);
    m_transfersAcknowledged = false;
    m_ownedCommands += commands;
    commandsListDump(commands, FieldUpdateDumpFile);
    const QString text = QStringLiteral("Updating the %1 ...").arg(modelCode());
    if (statusBar)
        statusBar->showMessage(text);
    LOG_INFO() << qPrintable(text);
    executeCommands(commands, true, [this](bool ok) { writeFieldsFinished(ok); });
}

bool CvnProduct::readUnitBeforeUpdate()
{
    // The edits as the model holds them, in row order.
    QList<int> rows = m_editedRows.values();
    std::sort(rows.begin(), rows.end());
    QList<QPair<int, QVariant>> edits;
    for (const int row : qAsConst(rows))
        edits.append({row, model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole)});

    const QString text = tr("Reading the %1 before updating it ...").arg(modelCode());
    LOG_INFO() << qPrintable(text);
    if (statusBar)
        statusBar->showMessage(text);
    bool read = false;
    QString left;
    executeCommands(productInterface->readCommands(), true, [this, &read, &left](bool ok) {
        read = ok;
        busy = false;
        reconnectRequested = !ok;
        // The command the read stopped at may have written its own bytes into its chip.
        if (!ok)
            left = settleFailedRead(m_linkCommands, m_reachedCommand);
    });
    if (!read) {
        // The change waits for the next write where the unit is away.
        if (g_cvnCom->loss() != CvnCom::NotLost)
            m_unwrittenChanges = true;
        showStatus(withChipsLeft(withLoss(tr("*** Change not written to the %1: it could not be read first")
                                              .arg(modelCode())),
                                 left),
                   false);
        return false;
    }
    const QList<Device *> devices = productInterface->devices();
    ProductDataHeader found;
    found.setData(devices.isEmpty() ? QByteArray() : devices.first()->rxBuffer().left(ProductDataHeader::HeaderSize));
    // A product connected without a unit taken (one the user chose for a blank header) has no
    // header to hold the unit to.
    const bool unitTaken = !m_unitHeader.model().isEmpty();
    if (unitTaken && !CvnCom::isSameUnit(found, m_unitHeader)) {
        // Its data is not taken: the link identifies what answers.
        m_unitBytesKnown = false;
        LOG_WARNING().noquote() << "Header read before the update:" << found.model() << found.serialNumber()
                                << found.buildConfiguration();
        showStatus(tr("*** Change not written to the %1: the unit that answers is not the %1 (serial number %2) "
                      "identified; it is identified again.")
                       .arg(modelCode(), m_unitHeader.serialNumber()),
                   false);
        g_cvnCom->reconnect();
        return false;
    }
    const bool modified = isModified();
    model->holdWarnings();
    processReceivedData();
    ProductDataHeader *current = model->productDataHeader(ProductDataHeader::CurrentHeader);
    ProductDataHeader *kept = model->productDataHeader(ProductDataHeader::ReadHeader);
    *kept = *current;
    kept->setFileDataCrc(current->fileDataCrc());
    const bool passed = current->calculatedHeaderCrc() == current->headerCrc() && current->fileDataCrc() == current->productDataCrc();
    model->releaseWarnings(passed);
    m_unitBytesKnown = true;
    m_editedRows.clear();
    // The model holds what the unit holds until the edits go over it.
    if (passed)
        noteUnitHoldsModel();
    else
        m_unitValues.clear();
    for (const auto &edit : qAsConst(edits))
        model->setData(model->index(edit.first, CvnModel::CurrentValueColumn), edit.second, Qt::EditRole);
    model->setModified(modified);
    refreshDataPanel();
    return true;
}

void CvnProduct::writeFieldsFinished(const bool &ok)
{
    const int reached = ok ? m_linkCommands.size() : m_reachedCommand;
    noteWrittenFrames(reached, !ok);
    if (!ok) {
        failWriteRun(tr("Write Error"), true);
        return;
    }
    m_transfersAcknowledged = transfersAcknowledged(m_linkCommands);
    showStatus(tr("Verifying data update..."), true);
    m_reachedCommand = 0;
    const DeviceCommandList commands = readUpdatedFieldsCommands();
    if (progressBar) {
        progressBar->reset();
        progressBar->setRange(1, commands.size());
    }
    if (commands.isEmpty()) {
        verifyWriteFieldsFinished(false);
        return;
    }
    runOnLink(commands, true, true, [this](bool verified) { verifyWriteFieldsFinished(verified); });
}

void CvnProduct::verifyWriteFieldsFinished(const bool &ok)
{
    busy = false;
    reconnectRequested = false;
    commandsListDump(m_linkCommands, FieldVerifyDumpFile);

    bool passed = false;
    bool astray = !ok;
    QString text;
    if (ok) {
        const bool asSent = readBackAsSent(m_linkCommands);
        const bool verified = afterVerify();
        astray = !asSent || !verified;
        passed = verified && asSent && m_transfersAcknowledged;
        // A relay row's update is done once its relays are proven.
        if (passed && m_relayRowUpdate) {
            m_relaysSetByUpdate = true;
            if (!pulseLatchingRelays()) {
                passed = false;
                text = tr("*** Error updating data in the %1: %2.").arg(modelCode(), m_relayFailure);
            }
        }
        if (text.isEmpty())
            text = passed ? tr("Data updated in the %1.").arg(modelCode())
                          : tr("*** Data check error after updating data in the product.");
        // The update sends every page that differs from the product, the kept ones too.
        if (passed)
            m_unwrittenChanges = false;
        // A unit known to hold the model holds it still, with the update; its header's data
        // CRC is the one the update stamped.
        if (passed && !m_unitValues.isEmpty())
            noteUnitHoldsModel();
        else if (const ProductDataHeader *stamped = passed ? productDataHeader(ProductDataHeader::ReadHeader) : nullptr)
            m_unitDataCrc = stamped->productDataCrc();
        else if (!passed)
            m_unitValues.clear();
    } else {
        m_unitValues.clear();
        text = withLoss(tr("*** Error updating data in the %1").arg(modelCode()));
        reconnectRequested = true;
        if (g_cvnCom->loss() != CvnCom::NotLost)
            m_unwrittenChanges = true;
    }
    const bool lostBefore = g_cvnCom->loss() != CvnCom::NotLost;
    // A write that went astray may have left bytes elsewhere in a chip, or driven a relay coil
    // that no pulse released.
    if (!(ok && passed) && !m_relaysSetByUpdate) {
        // A verify that got past its ping shows that none of the write's last frames was still
        // taking data in the bridge: it would have swallowed the ping.
        if (ok || m_reachedCommand > 0)
            closeWrittenFrames();
        noteVerifyFrames(ok);
        const QString left = settleFailedWrite(astray);
        // Lost while its chips were judged (the read-back's time-out came before the port's end):
        // said as a unit lost before, and its changes kept for the next write.
        if (!ok && !lostBefore && g_cvnCom->loss() != CvnCom::NotLost) {
            text = withLoss(tr("*** Error updating data in the %1").arg(modelCode()));
            m_unwrittenChanges = true;
        }
        text = withChipsLeft(text, left);
    }
    showStatus(text, ok && passed);
    if (showMessages() && !(ok && passed))
        showRunEndBox(QMessageBox::Warning, tr("Update Error"), text);
}

QString CvnProduct::withLoss(const QString &failure) const
{
    if (!g_cvnCom || g_cvnCom->loss() == CvnCom::NotLost)
        return failure + QLatin1Char('.');
    return tr("%1: %2.").arg(failure, g_cvnCom->lossText());
}

QString CvnProduct::modelCode() const
{
    return model ? model->productModel() : objectName();
}

void CvnProduct::showStatus(const QString &text, const bool &ok)
{
    if (statusBar)
        statusBar->showMessage(text);
    if (ok)
        LOG_INFO() << qPrintable(text);
    else
        LOG_ERROR() << qPrintable(text);
}

void CvnProduct::comClose()
{
    SerialPort *port = g_cvnCom->serialPort();
    if (port->isOpen())
        m_linkPortName = port->portName();
    // In direct mode the link takes no notice of its port closing: the product stays connected.
    g_cvnCom->setComMode(CvnCom::DirectMode);
    port->close();
}

bool CvnProduct::comOpen()
{
    SerialPort *port = g_cvnCom->serialPort();
    if (!port->isOpen() && m_linkPortName.isEmpty()) {
        LOG_WARNING() << "The product link's port was never given up: nothing to reopen";
        return false;
    }
    g_cvnCom->setComMode(CvnCom::DirectMode);
    if (!port->isOpen())
        g_cvnCom->comOpen(m_linkPortName);
    bool reopened = port->isOpen();
    if (reopened) {
        // The bridge greets after the reopen as after a reset; in protocol mode the greeting
        // would restart the identification. Wait for it and for the line to fall quiet, or for a
        // quiet line of the response time-out when no greeting comes.
        QByteArray greeting;
        QEventLoop wait;
        QTimer quiet;
        quiet.setSingleShot(true);
        connect(&quiet, &QTimer::timeout, &wait, &QEventLoop::quit);
        const QMetaObject::Connection receipt =
            connect(g_cvnCom, &CvnCom::receivedData, &wait, [&](const QByteArray &bytes) {
                greeting.append(bytes);
                quiet.start(greeting.contains(BridgeGreeting) ? g_cvnCom->quietPeriod() : g_cvnCom->responseTimeout());
            });
        quiet.start(g_cvnCom->responseTimeout());
        wait.exec(QEventLoop::ExcludeUserInputEvents);
        disconnect(receipt);
        LOG_DEBUG() << "Dropped after the reopen:" << greeting.toHex(' ');
        reopened = port->isOpen();
    }
    g_cvnCom->setComMode(CvnCom::ProtocolMode);
    g_cvnCom->setTxDelay(g_cvnOptions ? g_cvnOptions->txDelay() : CvnCom::DefaultTxDelay);
    if (!reopened) {
        const QString text = tr("Unable to reopen %1 for the %2.").arg(m_linkPortName, model->productModel());
        LOG_ERROR() << text;
        if (statusBar)
            statusBar->showMessage(text);
        if (showMessages())
            QMessageBox::warning(nullptr, tr("Error"), text, QMessageBox::Ok);
        // A link left in protocol mode on a closed port would show the product as connected;
        // closed, the product shows as lost and a reconnect can find it.
        g_cvnCom->comClose();
    }
    return reopened;
}

void CvnProduct::reportFlashRunEnd(const QString &failure, const QString &finishedMessage, bool linkBack) const
{
    if (!failure.isEmpty()) {
        // Logged whether or not a box shows it: without boxes the log is all the user has.
        LOG_ERROR() << qPrintable(failure);
        if (showMessages())
            QMessageBox::warning(nullptr, tr("Error"), failure, QMessageBox::Ok);
        return;
    }
    // A link that did not come back has shown its own error; a success box would follow it.
    if (linkBack && !finishedMessage.isEmpty() && showMessages())
        QMessageBox::information(nullptr, tr("Finished"), finishedMessage, QMessageBox::Ok);
}

// Run end boxes.

CvnProduct::EndBoxesLeftOpen::EndBoxesLeftOpen()
{
    ++endBoxesLeftOpen;
}

CvnProduct::EndBoxesLeftOpen::~EndBoxesLeftOpen()
{
    --endBoxesLeftOpen;
}

void CvnProduct::showRunEndBox(int icon, const QString &title, const QString &text)
{
    m_runEndBoxes.append({icon, title, text, false});
    if (m_runDepth == 0)
        showRunEndBoxes();
}

void CvnProduct::showRunEndBoxes()
{
    const QList<RunEndBox> boxes = std::exchange(m_runEndBoxes, {});
    if (boxes.isEmpty())
        return;
    if (endBoxesLeftOpen > 0) {
        QList<LeftOpenBox> open;
        for (const RunEndBox &box : boxes)
            open.append({box.icon, box.title, box.text, box.retryQuestion});
        openInTurn(open, false);
        return;
    }
    bool retry = false;
    for (const RunEndBox &box : boxes) {
        if (box.retryQuestion) {
            retry = QMessageBox::question(nullptr, box.title, box.text, QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::NoButton) == QMessageBox::Yes;
        } else if (box.icon == QMessageBox::Information) {
            QMessageBox::information(nullptr, box.title, box.text, QMessageBox::Ok);
        } else {
            QMessageBox::warning(nullptr, box.title, box.text, QMessageBox::Ok);
        }
    }
    if (retry && g_cvnCom)
        g_cvnCom->reconnect();
}
