#include "cvnproduct.h"

#include "abstractremotecontrol.h"
#include "advancedproductpropertiesdialog.h"
#include "cvncom.h"
#include "cvndatatablepanel.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "device.h"
#include "field.h"
#include "frontpanel.h"
#include "identityproxyfield.h"
#include "iopinfield.h"
#include "ioportfield.h"
#include "labelfitter.h"
#include "logger.h"
#include "mainsectionpanel.h"
#include "memory.h"
#include "productdataheaderwidget.h"
#include "productinterface.h"
#include "productpropertiesdialog.h"
#include "scrollablegroupbox.h"
#include "sectionpanel.h"
#include "vclassfactory.h"
#include "vcore.h"
#include "vsettings.h"
#include "vwidgets.h"

#include <QDir>
#include <QTime>
#include <QTextStream>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMetaClassInfo>
#include <QProgressBar>
#include <QStatusBar>
#include <QUndoStack>

namespace {

const QString dataFileFilter = QStringLiteral("Corvane Data Files (*.cvn)");
const QString dataFileSuffix = QStringLiteral("cvn");

bool optionSet(int flag)
{
    return g_cvnOptions && (g_cvnOptions->flags() & flag);
}

int modelInt(const CvnModel *model, int row, int column)
{
    return model->data(model->index(row, column), Qt::EditRole).toInt();
}

} // namespace

CvnProduct::CvnProduct() = default;

CvnProduct::~CvnProduct()
{
    dropLostWriteJudgement();
    saveSettings();
    // A field the user is still typing in loses its focus as its panel goes, which finishes the
    // edit: nothing of it may reach this going product's model.
    if (widgets) {
        for (CvnWidget *control : qAsConst(widgets->widgetList)) {
            if (control)
                disconnect(control, &CvnWidget::valueChanged, widgets, nullptr);
        }
    }
    while (!panels.isEmpty()) {
        SectionPanel *panel = panels.takeFirst();
        if (panel && !panel->isSharedPanel())
            delete panel;
    }
    dataPanel = nullptr;
    delete mainPanel;
    mainPanel = nullptr;
    // Fields are made without a parent; nothing else refers to them once the product goes.
    qDeleteAll(fields);
    fields.clear();
}

CvnProduct *CvnProduct::createProduct(const int &id)
{
    LOG_TRACE() << QStringLiteral("id=%1").arg(id);
    if (id == 0) {
        LOG_WARNING() << qPrintable(QStringLiteral("id not found: %1").arg(id));
        return nullptr;
    }
    CvnProduct *product = VClassFactory::create<CvnProduct>(id);
    if (!product)
        return nullptr;
    product->afterCreated();
    return product;
}

CvnProduct *CvnProduct::createProduct(const char *className)
{
    LOG_TRACE() << className;
    return createProduct(VClassFactory::classId(QString::fromLatin1(className)));
}

bool CvnProduct::destroyProduct(CvnProduct *product)
{
    if (!product)
        return false;
    LOG_TRACE() << product->objectName();
    const char *className = product->metaObject()->className();
    const int id = VClassFactory::classId(QString::fromLatin1(className));
    if (id == 0 || !VClassFactory::isClass(id)) {
        LOG_WARNING() << qPrintable(QStringLiteral("className not found: %1").arg(QString::fromLatin1(className)));
        return false;
    }
    VClassFactory::destroy(id, product);
    return true;
}

void CvnProduct::afterCreated()
{
    createModel();
    if (model) {
        model->afterCreated();
        setObjectName(model->productModel());
    }
    createWidgets();
    createProductInterface();
    createFields();

    mainPanel = new MainSectionPanel(widgets, QStringLiteral("mainpanel"), nullptr,
                                     MainSectionPanel::Picture::WhenNoFace);
    if (model)
        mainPanel->headerWidget->setHeaderData(model->productDataHeader(ProductDataHeader::CurrentHeader));
    connect(mainPanel, &SectionPanel::linkActivated, this, &CvnProduct::onlinkActivated);
    mainPanel->init();
    LabelFitter::install(mainPanel);

    createPanels();

    if (optionSet(CvnOptions::SuperUser)) {
        dataPanel = new CvnDataTablePanel(this, QStringLiteral("%1DataPanel").arg(objectName()), nullptr);
        dataPanel->refresh();
        panels.append(dataPanel);
    }

    for (SectionPanel *panel : qAsConst(panels)) {
        if (!panel)
            continue;
        connect(panel, &SectionPanel::linkActivated, this, &CvnProduct::onlinkActivated);
        panel->init();
        LabelFitter::install(panel);
    }
    // A product with a legend face shows it on its main page with the legends of its first face.
    for (SectionPanel *panel : qAsConst(panels)) {
        if (auto *face = qobject_cast<FrontPanel *>(panel)) {
            mainPanel->setFacePanel(face);
            break;
        }
    }
    mainPanel->loadPicture();

    if (widgets)
        connect(widgets, &CvnProductWidgets::widgetValueChangeFinished, this, &CvnProduct::onWidgetValueChangeFinished);
    if (model)
        connect(model, &CvnModel::statusChanged, this, &CvnProduct::emitModelStatusChanged);
    if (widgets)
        connect(widgets, &CvnProductWidgets::widgetValueChangeFinished, this, &CvnProduct::onWidgetValueChanged);
    if (model)
        connect(model, &CvnModel::dataChanged, this, &CvnProduct::onModelDataChanged);

    newFile();
    readSettings();
}

void CvnProduct::createWidgets()
{
}

void CvnProduct::createProductInterface()
{
}

void CvnProduct::createPanels()
{
    for (int index = 0; index < panelCount(); ++index)
        createPanel(index);
}

void CvnProduct::createPanel(const int &)
{
}

int CvnProduct::panelCount()
{
    return 0;
}

void CvnProduct::createFields()
{
    if (!productInterface || !model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const int bus = modelInt(model, row, CvnModel::BusNumberColumn);
        const int address = modelInt(model, row, CvnModel::BusAddressColumn);
        if (model->memoryDotAddress(row).isEmpty())
            continue;
        Device *device = productInterface->device(bus, address);
        if (!device)
            continue;
        const int type = modelInt(model, row, CvnModel::FieldTypeColumn);
        Field *newField = nullptr;
        if (type == Corvane::FieldIoPin)
            newField = new IoPinField(model, row, device);
        else if (type == Corvane::FieldIoPort)
            newField = new IoPortField(model, row, device);
        else
            newField = new Field(model, row, device);
        appendField(newField);
    }
}

void CvnProduct::createPotentiometerProxyFields(CvnProduct *product, Device *target, const int &firstRegister)
{
    if (!product || !product->productInterface || !target)
        return;
    const int potentiometers = 4; // per X9408
    int proxyRegister = firstRegister;
    for (Device *device : product->productInterface->devices()) {
        if (device->type() != Device::TypeX9408)
            continue;
        for (int potentiometer = 0; potentiometer < potentiometers; ++potentiometer) {
            Field *source = product->field(device, Corvane::FieldDcpLevel, potentiometer);
            if (!source)
                continue;
            product->appendField(new IdentityProxyField(source, proxyRegister, 1, target));
            ++proxyRegister;
        }
    }
}

ConnectorMapPanel *CvnProduct::connectorMapPanel() const
{
    return nullptr;
}

QString CvnProduct::iconName() const
{
    return QStringLiteral("PRODUCTICON not defined in .pro file.");
}

bool CvnProduct::isProgrammable()
{
    return true;
}

bool CvnProduct::isProgrammableClass(const QMetaObject *meta)
{
    if (!meta)
        return false;
    const int index = meta->indexOfClassInfo("Programmable");
    return index < 0 || qstrcmp(meta->classInfo(index).value(), "false") != 0;
}

void CvnProduct::setConnected(const bool &on)
{
    connected = on;
    if (mainPanel) {
        if (on)
            mainPanel->titleLabel->setText(tr("<img src=':images/connected'> %1").arg(mainPanel->headerTitle));
        else
            mainPanel->titleLabel->setText(mainPanel->headerTitle);
        mainPanel->demomodeinfoGroupBox->setVisible(!on);
        mainPanel->productinfoGroupBox->setVisible(on);
    }
    emit connectStatusChanged(this);
}

// Link operations, reports and properties: minimal bodies that give the base answer until they
// are built with the product link.
QList<DeviceCommand *> CvnProduct::writeHeaderCommands()
{
    ProductDataHeader *header = productDataHeader(ProductDataHeader::ReadHeader);
    if (!header || !productInterface || productInterface->devices().isEmpty())
        return {};
    header->setProductInfo(propertiesModelCodeOrModel(), serialNumber, modStatus, buildConfiguration);
    productInterface->devices().constFirst()->setTxData(0, header->data());
    return productInterface->writeHeaderCommands(quint8(header->size()));
}

bool CvnProduct::afterInitialize()
{
    return true;
}

bool CvnProduct::afterWrite()
{
    if (AbstractRemoteControl *link = afterWriteControlLink())
        return link->writeAllAndWait(true);
    return afterInitialize();
}

QString CvnProduct::afterWriteFailure() const
{
    const AbstractRemoteControl *link = afterWriteControlLink();
    return link ? link->writeAllFailure() : QString();
}

void CvnProduct::eraseProduct()
{
    if (!beforeWrite() || !productInterface || !g_cvnCom)
        return;
    const QString text = tr("Erasing the %1 ...").arg(propertiesModelCodeOrModel());
    LOG_INFO() << qPrintable(text);
    showStatus(text);
    const QList<DeviceCommand *> commands = productInterface->eraseCommands();
    adoptCommands(commands);
    commandsListDump(commands, QStringLiteral("embedded-erase.txt"));
    executeCommands(commands, true, [this](bool ok) { eraseProductFinished(ok); });
    releaseCommands();
}

void CvnProduct::initialize()
{
    // Without an interface nothing would be sent, and a finished slot connected for an empty
    // list would stay connected for the next run.
    if (!productInterface) {
        LOG_INFO() << "No product interface: nothing initialized";
        return;
    }
    if (!model || !g_cvnCom)
        return;
    const QString text = tr("Initializing %1...").arg(model->productModel());
    LOG_INFO() << qPrintable(text);
    showStatus(text);
    // Asked before default data replaces the model's values, so that unsaved edits can still
    // be saved; initializing goes on whatever the answer.
    beforeWrite();
    if (g_cvnOptions && g_cvnOptions->initializeWithDefaultData()) {
        model->newFile();
        showFileName();
        refreshDataPanel();
    }
    // Nothing goes out, the header neither, when a level does not fit its potentiometer.
    mapToEmbeddedData();
    if (!wipersHoldTheirCodes()) {
        refuseWriteRun(tr("Initialize Error"));
        return;
    }
    QList<DeviceCommand *> commands = writeHeaderCommands();
    commands += writeCommands();
    adoptCommands(commands);
    commandsListDump(commands, QStringLiteral("embedded-initialize.txt"));
    executeCommands(commands, true, [this](bool ok) { initializeFinished(ok); });
    releaseCommands();
}

QVariant CvnProduct::runCommand(const QStringList &)
{
    return QVariant();
}

QStringList CvnProduct::commandNames() const
{
    return QStringList();
}

void CvnProduct::writeProperties()
{
    if (!productInterface) {
        LOG_INFO() << "No product interface: no product information written";
        return;
    }
    if (!g_cvnCom)
        return;
    const QString text = tr("Updating product information...");
    LOG_TRACE() << qPrintable(text);
    showStatus(text);
    beforeWrite();
    const QList<DeviceCommand *> commands = writeHeaderCommands();
    adoptCommands(commands);
    executeCommands(commands, true, [this](bool ok) { writePropertiesFinished(ok); });
    releaseCommands();
}

void CvnProduct::readDataHeader()
{
    if (!productInterface || !g_cvnCom)
        return;
    const QString text = tr("Reading Device0 header information...");
    showStatus(text);
    LOG_TRACE() << qPrintable(text);
    // Its own commands, freed with its own end: a run of the product may be under way.
    const QList<DeviceCommand *> commands = productInterface->readHeaderCommands();
    resetProgress(int(commands.size()));
    startOnLink(commands, true, false, [this, commands](bool ok) {
        afterReadDataHeader(ok);
        releaseLater(commands);
    });
}

void CvnProduct::writeDataHeader()
{
    ProductDataHeader *header = productDataHeader(ProductDataHeader::ReadHeader);
    if (!header || !productInterface || productInterface->devices().isEmpty() || !g_cvnCom)
        return;
    const QString text = tr("Writing Device0 header information...");
    showStatus(text);
    LOG_TRACE() << qPrintable(text);
    productInterface->devices().constFirst()->setTxData(0, header->data());
    const QList<DeviceCommand *> commands = productInterface->writeHeaderCommands(quint8(header->size()));
    resetProgress(int(commands.size()));
    startOnLink(commands, true, false, [this, commands](bool ok) {
        afterWriteDataHeader(ok);
        releaseLater(commands);
    });
}

void CvnProduct::executePluginCommands(const QList<DeviceCommand *> &commands, const int &argument)
{
    if (!g_cvnCom)
        return;
    busy = true;
    reconnectRequested = false;
    pluginCommandArgument = argument;
    g_cvnCom->setTxDelay(0);
    startOnLink(commands, false, false, [this](bool ok) { executePluginCommandsFinished(ok); });
}

bool CvnProduct::editProperties()
{
    const bool useDefaultData = g_cvnOptions && g_cvnOptions->initializeWithDefaultData();
    if (optionSet(CvnOptions::SuperUser)) {
        AdvancedProductPropertiesDialog dialog;
        dialog.setProduct(this);
        dialog.setUseDefaultData(useDefaultData);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        serialNumber = dialog.serialNumber();
        modStatus = dialog.modStatus();
        buildConfiguration = dialog.buildConfiguration();
        if (g_cvnOptions)
            g_cvnOptions->setInitializeWithDefaultData(dialog.useDefaultData());
        propertiesModelCode = dialog.productModel();
        return true;
    }
    ProductPropertiesDialog dialog(false);
    dialog.setProductModel(model ? model->productModel() : QString());
    dialog.setSerialNumber(serialNumber);
    dialog.setModStatus(modStatus);
    dialog.setBuildConfiguration(buildConfiguration);
    dialog.setUseDefaultData(useDefaultData);
    // The password typed earlier in this run; it lives in memory only.
    dialog.setPassword(g_cvnOptions ? g_cvnOptions->password() : QString());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    serialNumber = dialog.serialNumber();
    modStatus = dialog.modStatus();
    buildConfiguration = dialog.buildConfiguration();
    if (g_cvnOptions) {
        g_cvnOptions->setInitializeWithDefaultData(dialog.useDefaultData());
        g_cvnOptions->setPassword(dialog.password());
    }
    propertiesModelCode = dialog.productModel();
    return true;
}

void CvnProduct::afterReadDataHeader(const bool &ok)
{
    if (!ok) {
        const QString text = tr("*** Error reading Device0.");
        showStatus(text);
        LOG_ERROR() << qPrintable(text);
    }
    const QList<Device *> devices = productInterface ? productInterface->devices() : QList<Device *>();
    emit readDataHeaderFinished(ok, devices.isEmpty() ? QByteArray() : devices.constFirst()->rxBuffer());
}

void CvnProduct::afterWriteDataHeader(const bool &ok)
{
    if (!ok) {
        const QString text = tr("*** Error writing to Device0.");
        showStatus(text);
        LOG_ERROR() << qPrintable(text);
    }
    emit writeDataHeaderFinished(ok);
}

void CvnProduct::onModelDataChanged(const QModelIndex &, const QModelIndex &)
{
}

void CvnProduct::onWidgetValueChanged(const int &)
{
}

void CvnProduct::emitModelStatusChanged()
{
    emit modelStatusChanged(this);
}

void CvnProduct::eraseProductFinished(const bool &ok)
{
    const QString text = ok ? tr("Finished erasing product, reconnecting...")
                            : tr("*** Error erasing product, reconnecting...");
    if (ok)
        LOG_INFO() << qPrintable(text);
    else
        LOG_ERROR() << qPrintable(text);
    showStatus(text);
    busy = false;
    reconnectRequested = true;
}

void CvnProduct::executePluginCommandsFinished(const bool &ok)
{
    busy = false;
    reconnectRequested = false;
    g_cvnCom->setTxDelay(g_cvnOptions ? g_cvnOptions->txDelay() : CvnCom::DefaultTxDelay);
    if (!ok && optionSet(CvnOptions::ShowMessages)) {
        showRunEndBox(QMessageBox::Warning, tr("Product Communication Error"),
                      tr("*** Error sending commands to the %1.").arg(propertiesModelCodeOrModel()));
    }
}

void CvnProduct::initializeFinished(const bool &ok)
{
    // Chips nothing can read back are proven by the bridge's status after each transfer only.
    const bool acknowledged = ok && transfersAcknowledged(m_linkCommands);
    const QString text = acknowledged && afterInitialize() ? tr("Finished initializing product, reconnecting...")
                                                           : tr("*** Error initializing product, reconnecting...");
    LOG_INFO() << qPrintable(text);
    showStatus(text);
    busy = false;
    reconnectRequested = true;
}

void CvnProduct::onlinkActivated(const QString &link)
{
    LOG_TRACE() << link;
    const QStringList parts = link.split(QLatin1Char('?'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() == 2 && parts.at(0) == QLatin1String("gotoPanel"))
        emit gotoPanel(model ? model->productModel() : objectName(), parts.at(1));
}

void CvnProduct::verifyWritePropertiesFinished(const bool &ok)
{
    busy = false;
    reconnectRequested = false;
    bool verified = false;
    QString text;
    if (ok) {
        verified = afterVerify();
        text = verified ? tr("Information updated in the %1.").arg(propertiesModelCodeOrModel())
                        : tr("*** Data check error after updating the product information.");
    } else {
        text = tr("*** Error updating information in the %1.").arg(propertiesModelCodeOrModel());
        reconnectRequested = true;
    }
    showStatus(text);
    LOG_TRACE() << qPrintable(text);
    emit writeDataHeaderFinished(ok);
    if (!optionSet(CvnOptions::ShowMessages))
        return;
    if (ok && verified)
        showRunEndBox(QMessageBox::Information, tr("Product Information Update"), text);
    else
        showRunEndBox(QMessageBox::Warning, tr("Product Information Update Error"), text);
}

void CvnProduct::writePropertiesFinished(const bool &ok)
{
    if (!ok || !productInterface) {
        busy = false;
        reconnectRequested = true;
        const QString text = tr("*** Error writing to the %1.").arg(propertiesModelCodeOrModel());
        showStatus(text);
        LOG_ERROR() << qPrintable(text);
        if (optionSet(CvnOptions::ShowMessages))
            showRunEndBox(QMessageBox::Warning, tr("Write Error"), text);
        return;
    }
    const QString text = tr("Verifying product information update...");
    showStatus(text);
    LOG_TRACE() << qPrintable(text);
    const QList<DeviceCommand *> commands = productInterface->readHeaderCommands();
    adoptCommands(commands);
    resetProgress(int(commands.size()));
    // busy stays set: the wait of the write goes on through the read-back.
    startOnLink(commands, true, true, [this](bool ok) { verifyWritePropertiesFinished(ok); });
}

// Structure and lookups.

void CvnProduct::addPanel(SectionPanel *panel)
{
    panels.append(panel);
}

void CvnProduct::appendField(Field *newField)
{
    if (!newField)
        return;
    const int newFirst = newField->memoryAddress();
    const int newLast = newFirst + newField->memorySize() - 1;
    for (const Field *old : qAsConst(fields)) {
        if (old->device() != newField->device() || old->memoryType() != newField->memoryType())
            continue;
        const int oldFirst = old->memoryAddress();
        const int oldLast = oldFirst + old->memorySize() - 1;
        const bool overlaps = (newFirst >= oldFirst && newFirst <= oldLast) || (newLast >= oldFirst && newLast <= oldLast);
        if (!overlaps)
            continue;
        const int deviceIndex = productInterface ? productInterface->devices().indexOf(old->device()) : -1;
        LOG_WARNING() << qPrintable(
            QStringLiteral("Field memory overlap! Device Index=%1 Field Type=%2 Memory Addr[From-To]= 0x%3-0x%4 "
                           "Model Row=%5and%6")
                .arg(deviceIndex)
                .arg(Corvane::fieldTypeToString(old->memoryType()))
                .arg(Memory::ByteToHexString(static_cast<unsigned char>(newFirst)))
                .arg(Memory::ByteToHexString(static_cast<unsigned char>(newLast)))
                .arg(newField->row())
                .arg(old->row()));
        break;
    }
    fields.append(newField);
}

Field *CvnProduct::field(const int &row) const
{
    for (Field *candidate : fields) {
        if (candidate->row() == row)
            return candidate;
    }
    return nullptr;
}

Field *CvnProduct::field(Device *device, const Corvane::FieldTypes &type, const int &index) const
{
    for (Field *candidate : fields) {
        if (candidate->device() != device)
            continue;
        const Corvane::FieldTypes kind = candidate->memoryType();
        if (kind == type && candidate->memoryAddress() == static_cast<quint8>(index & 0xFF))
            return candidate;
        if (kind == Corvane::FieldIoPort && type == Corvane::FieldIoPin && static_cast<unsigned>(index) <= 7)
            return candidate;
    }
    return nullptr;
}

QStringList CvnProduct::sections() const
{
    QStringList titles;
    for (const SectionPanel *panel : panels)
        titles << (panel ? panel->title : QString());
    return titles;
}

SectionPanel *CvnProduct::sectionWidget(const int &index) const
{
    return index >= 0 && index < panels.size() ? panels.at(index) : nullptr;
}

QIcon CvnProduct::sectionIcon(const int &index) const
{
    const SectionPanel *panel = sectionWidget(index);
    return panel ? panel->icon : QIcon();
}

SectionPanel *CvnProduct::sectionWidget(const QString &name) const
{
    if (name == QLatin1String(metaObject()->className()) && mainPanel)
        return mainPanel;
    for (SectionPanel *panel : panels) {
        if (panel && panel->objectName() == name)
            return panel;
    }
    return nullptr;
}

QIcon CvnProduct::icon() const
{
    return VWidgets::fileIcon(connected ? QStringLiteral(":images/connected") : iconName());
}

CvnWidget *CvnProduct::widget(const QString &name) const
{
    return widgets ? widgets->widget(name) : nullptr;
}

QUndoStack *CvnProduct::undoStack() const
{
    return widgets ? widgets->undoStack : nullptr;
}

bool CvnProduct::cmp(CvnProduct *other) const
{
    return model && other && model->cmp(other->model);
}

bool CvnProduct::isReadOnly() const
{
    return model && model->isReadOnly();
}

bool CvnProduct::isNew() const
{
    return model && model->isUntitled();
}

bool CvnProduct::isModified() const
{
    return model && model->isModified();
}

QString CvnProduct::fileName() const
{
    return model ? model->fileName() : QString();
}

// Data files.

bool CvnProduct::writeFile(const QString &fileName)
{
    if (!model || !model->writeFile(fileName, false))
        return false;
    showFileName();
    refreshDataPanel();
    return true;
}

// True only when the file is in the model and, with the product connected, written to it and
// verified.
bool CvnProduct::readFile(const QString &fileName)
{
    // While a run waits for the link the model belongs to it, and nothing could be written.
    if (busy) {
        LOG_WARNING() << "A run is under way: file not read:" << fileName;
        return false;
    }
    const bool held = connected && holdsShownData(fileName);
    if (!model || !model->readFile(fileName))
        return false;
    return takeReadFile(held);
}

bool CvnProduct::readWholeFile(const QString &fileName)
{
    if (busy) {
        LOG_WARNING() << "A run is under way: file not read:" << fileName;
        return false;
    }
    const bool held = connected && holdsShownData(fileName);
    if (!model || !model->readWholeFile(fileName))
        return false;
    return takeReadFile(held);
}

bool CvnProduct::takeReadFile(bool heldByUnit)
{
    clearUndoHistory();
    showFileName();
    refreshDataPanel();
    if (!connected)
        return true;
    if (heldByUnit) {
        const QString text = tr("The %1 holds what %2 holds: nothing written.")
                                 .arg(modelCode(), QFileInfo(model->fileName()).fileName());
        LOG_INFO().noquote() << text;
        if (statusBar)
            statusBar->showMessage(text);
        return true;
    }
    writeProduct();
    return m_writeVerified;
}

bool CvnProduct::saveFile()
{
    if (!model)
        return false;
    if (model->fileName().isEmpty() || model->isReadOnly())
        return saveFileAs();
    return writeFile(model->fileName());
}

bool CvnProduct::saveFileAs()
{
    if (!model)
        return false;
    QString start = model->fileName();
    if (start.isEmpty()) {
        start = dataFolder;
        if (!serialNumber.isEmpty())
            start += QStringLiteral("/%1(SN%2).cvn").arg(model->productModel(), serialNumber);
    }
    QString chosen = QFileDialog::getSaveFileName(nullptr, tr("Save %1 File").arg(model->productModel()), start,
                                                  dataFileFilter);
    if (chosen.isEmpty())
        return false;
    dataFolder = QFileInfo(chosen).absolutePath();
    if (QFileInfo(chosen).suffix() != dataFileSuffix)
        chosen += QLatin1Char('.') + dataFileSuffix;
    return writeFile(chosen);
}

bool CvnProduct::newFile()
{
    if (connected && !warnOverwrite())
        return false;
    if (!model || !askToSave(true))
        return false;
    model->newFile();
    clearUndoHistory();
    showFileName();
    refreshDataPanel();
    if (connected)
        writeProduct();
    return true;
}

bool CvnProduct::openFile()
{
    if (connected && !warnOverwrite())
        return false;
    if (!model)
        return false;
    const QString chosen = QFileDialog::getOpenFileName(nullptr, tr("Open %1 File").arg(model->productModel()),
                                                        dataFolder, dataFileFilter);
    return openFile(chosen);
}

bool CvnProduct::openFile(const QString &fileName)
{
    if (!model || !askToSave(true) || fileName.isEmpty())
        return false;
    dataFolder = QFileInfo(fileName).absolutePath();
    return readFile(fileName);
}

bool CvnProduct::askToSave(const bool &allowCancel)
{
    if (!model || !model->isModified())
        return true;
    if (!optionSet(CvnOptions::ShowMessages)) {
        discardChanges();
        return true;
    }
    QMessageBox box(QMessageBox::Question, tr("%1 File Changed").arg(model->productModel()),
                    tr("The current %1 file has been modified.").arg(model->productModel()),
                    QMessageBox::Save | QMessageBox::Discard);
    if (allowCancel)
        box.addButton(QMessageBox::Cancel);
    box.setInformativeText(tr("Do you want to save your changes?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return false;
    case QMessageBox::Discard:
        discardChanges();
        return true;
    case QMessageBox::Save:
        if (model->isUntitled())
            saveFileAs();
        else
            saveFile();
        return !model->isModified();
    default:
        return true;
    }
}

bool CvnProduct::warnOverwrite() const
{
    if (!optionSet(CvnOptions::ShowMessages))
        return true;
    QMessageBox box(QMessageBox::Question, tr("Write Product"),
                    tr("This operation will overwrite data in the connected product."),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setInformativeText(tr("Do you wish to continue?"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

bool CvnProduct::holdsShownData(const QString &fileName) const
{
    return holdsUnitData() && model->fileHoldsCurrentData(fileName);
}

void CvnProduct::takeUnit(const ProductDataHeader *header)
{
    // A unit taken anew (another, or the same one changed while away) is read whole, or let go:
    // what a lost write left is no longer judged against what the write meant.
    if (m_lostWriteOwed)
        dropLostWriteJudgement();
    m_unwrittenChanges = false;
    m_unitValues.clear();
    m_unitBytesKnown = false;
    m_editedRows.clear();
    m_unitDataCrc = header ? header->productDataCrc() : 0;
    if (header)
        m_unitHeader.copyWhole(*header);
    else
        m_unitHeader.clear();
    // The pane of the connected product shows the unit's header, read or not; a unit let go
    // leaves it empty, so that no other unit is shown beside its header.
    ProductDataHeader *shown = productDataHeader(ProductDataHeader::CurrentHeader);
    ProductDataHeader *written = productDataHeader(ProductDataHeader::ReadHeader);
    if (!shown)
        return;
    if (!header) {
        shown->clear();
        return;
    }
    *shown = *header;
    // The header a write stamps is the unit's own, whether or not it was read.
    if (written) {
        *written = *header;
        written->setFileDataCrc(header->fileDataCrc());
    }
    emit shown->changed();
}

QVariantList CvnProduct::modelValues() const
{
    QVariantList values;
    if (!model)
        return values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
    return values;
}

void CvnProduct::noteUnitHoldsModel()
{
    m_unitValues = modelValues();
    if (const ProductDataHeader *header = productDataHeader(ProductDataHeader::ReadHeader))
        m_unitDataCrc = header->productDataCrc();
}

bool CvnProduct::holdsUnitData() const
{
    if (!connected || !model || m_unitValues.isEmpty())
        return false;
    const QVariantList now = modelValues();
    if (now.size() != m_unitValues.size())
        return false;
    for (int row = 0; row < now.size(); ++row) {
        if (!CvnModel::sameValue(now.at(row), m_unitValues.at(row)))
            return false;
    }
    return true;
}

bool CvnProduct::isUnitDataCrc(quint32 headerDataCrc) const
{
    if (headerDataCrc == m_unitDataCrc)
        return true;
    const ProductDataHeader *stamped = productDataHeader(ProductDataHeader::ReadHeader);
    return stamped && stamped->productDataCrc() != 0 && headerDataCrc == stamped->productDataCrc();
}

void CvnProduct::copyRxData(CvnProduct *other)
{
    if (!productInterface || !other || !other->productInterface || !askToSave(true))
        return;
    const QList<Device *> mine = productInterface->devices();
    const QList<Device *> theirs = other->productInterface->devices();
    for (int i = 0; i < mine.size() && i < theirs.size(); ++i)
        mine.at(i)->setRxData(theirs.at(i)->rxBuffer());
    processReceivedData();
}

void CvnProduct::readModelData()
{
    if (!model)
        return;
    model->readModelData(false);
    if (optionSet(CvnOptions::ShowMessages)) {
        QMessageBox::information(nullptr, tr("Finished"),
                                 tr("Plugin data re-read.") + QLatin1Char('\n')
                                     + tr("Note: Not all changed GUI control values will be updated on the screen, "
                                          "however changes to the embedded values will be programmed when the "
                                          "control is adjusted."),
                                 QMessageBox::Ok);
    }
}

void CvnProduct::setData(const int &row, const QVariant &value)
{
    if (widgets)
        widgets->setModelData(row, value);
    // A change kept for a unit that is away stays an unsaved edit: it is offered for saving when
    // that unit does not come back.
    if (model && !m_unwrittenChanges)
        model->setModified(false);
}

ProductDataHeader *CvnProduct::productDataHeader(const ProductDataHeader::DataHeaders &kind) const
{
    return model ? model->productDataHeader(kind) : nullptr;
}

void CvnProduct::readSettings()
{
    VSettings settings;
    dataFolder = settings.value(settingsKey(), VCore::programPath(QStringLiteral("data"))).toString();
}

void CvnProduct::saveSettings()
{
    if (objectName().isEmpty())
        return;
    VSettings settings;
    settings.setValue(settingsKey(), dataFolder);
}

void CvnProduct::showStatus(const QString &text) const
{
    if (statusBar)
        statusBar->showMessage(text);
}

void CvnProduct::resetProgress(int count) const
{
    if (!progressBar)
        return;
    progressBar->reset();
    progressBar->setRange(1, count);
}

QString CvnProduct::propertiesModelCodeOrModel() const
{
    if (!propertiesModelCode.isEmpty())
        return propertiesModelCode;
    return model ? model->productModel() : objectName();
}

void CvnProduct::adoptCommands(const QList<DeviceCommand *> &commands)
{
    for (DeviceCommand *command : commands) {
        if (command && !command->parent() && !m_runCommands.contains(command))
            m_runCommands.append(command);
    }
}

// Later, not now: the link may still hold the list while it reports the end of the run.
void CvnProduct::releaseCommands()
{
    for (DeviceCommand *command : qAsConst(m_runCommands))
        command->deleteLater();
    m_runCommands.clear();
}

void CvnProduct::releaseLater(const QList<DeviceCommand *> &commands)
{
    for (DeviceCommand *command : commands) {
        if (command && !command->parent())
            command->deleteLater();
    }
}

void CvnProduct::showFileName()
{
    if (mainPanel)
        mainPanel->setFileName(fileName());
}

void CvnProduct::refreshDataPanel()
{
    if (dataPanel)
        dataPanel->refresh();
}

void CvnProduct::discardChanges()
{
    if (QUndoStack *stack = undoStack())
        stack->clear();
    model->setModified(false);
}

QString CvnProduct::settingsKey() const
{
    return QStringLiteral("%1/%2").arg(objectName(), QStringLiteral("filepath"));
}

void CvnProduct::clearUndoHistory()
{
    // Steps recorded against the replaced data would write old values into the new data (and
    // into a connected product).
    if (widgets)
        widgets->clearUndoStack();
}

void CvnProduct::showFlashProgress(int page, int totalPages)
{
    if (!progressBar)
        return;
    if (progressBar->maximum() != totalPages)
        progressBar->setMaximum(totalPages);
    progressBar->setValue(page);
    if (progressBar->isHidden())
        progressBar->show();
}

void CvnProduct::appendFlashLog(const QString &fileName, const QString &text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream << QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz> ")) << text << "\n";
}
