// The product link: port commands, the port and connection display, product identification,
// and the commands on the connected product.
#include "application.h"

#include "cabletestdialog.h"
#include "consolewidget.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "logger.h"
#include "mainwindow.h"
#include "productsmodel.h"
#include "productstreeproxymodel.h"
#include "serialport.h"
#include "selectproductdialog.h"
#include "standinproduct.h"
#include "vhex.h"
#include "vwidgets.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QStatusBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int NotConnectedWarningAt = 10;
constexpr int ResetPopUpMs = 1500;

QList<QAction *> productActions(MainWindow *w)
{
    return {w->readAct, w->writeAct, w->initializeAct, w->eraseAct, w->editPropertiesAct, w->reconnectAct};
}

} // namespace

QString Application::comPortText() const
{
    QString text = QStringLiteral("COM%1").arg(g_cvnOptions->comPortNumber());
    if (g_cvnCom->comState() == CvnCom::Closed)
        text += QStringLiteral(" (Closed)");
    return text;
}

void Application::showConnectedProduct(bool connected)
{
    QString name = QStringLiteral("Demo Mode");
    QString text;
    CvnProduct *kept = connected ? nullptr : connectedProduct();
    if (kept && g_cvnCom->loss() != CvnCom::NotLost && kept->model) {
        // Kept for its return: named, in the colour of no connection.
        name = tr("%1 lost").arg(kept->model->productModel());
    }
    if (connected) {
        CvnProduct *product = connectedProduct();
        name = product && product->model ? product->model->productModel() : QStringLiteral("Unknown");
        text = QStringLiteral("<font size='4'><b>Connected Product:&nbsp;</b></font> <font size='5' "
                              "color='blue'><span style='background-color: #FFFFCC'><b>&nbsp;%1&nbsp;</b>"
                              "</span></font>")
                   .arg(name);
    } else {
        text = QStringLiteral("<font size='4'><b>Connected Product:&nbsp;</b></font> <font size='5' "
                              "color='red'><span style='background-color: #FFFFCC'><b>&nbsp;%1&nbsp;</b>"
                              "</span></font>")
                   .arg(name);
    }
    text += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;<font size='4'><b>Serial Port:&nbsp;</b></font><font "
                           "size='5' color='blue'>%1</font>")
                .arg(comPortText());
    mainWindow->productLabel->setText(text);
}

void Application::openComPort()
{
    g_cvnCom->comOpen(g_cvnOptions->comPortNumber());
}

void Application::closeComPort()
{
    g_cvnCom->comClose();
}

void Application::onComPortActionTriggered()
{
    if (g_cvnCom->comState() != CvnCom::Closed)
        g_cvnCom->comClose();
    else
        g_cvnCom->comOpen(g_cvnOptions->comPortNumber());
}

void Application::resetComPort()
{
    g_cvnCom->comClose();
    g_cvnCom->comOpen(g_cvnOptions->comPortNumber());
    if (g_cvnOptions->flags() & CvnOptions::ShowMessages)
        VWidgets::popUpMessage(tr("Reset"), tr("COM%1 Reset.").arg(g_cvnOptions->comPortNumber()),
                               ResetPopUpMs, nullptr);
}

void Application::comOpened(const QString &portName)
{
    m_notConnectedCount = 0;
    mainWindow->portLabel->setText(portName);
    mainWindow->comPortAct->setText(tr("Close %1").arg(portName));
    mainWindow->resetComPortAct->setText(tr("Reset %1").arg(portName));
    showConnectedProduct(false);
}

void Application::comClosed(const QString &portName)
{
    mainWindow->portLabel->setText(tr("%1 Closed.").arg(portName));
    mainWindow->comPortAct->setText(tr("Open %1 (this will initiate a product connect as well)").arg(portName));
    mainWindow->resetComPortAct->setText(tr("Reset %1").arg(portName));
}

void Application::comError(const QString &text)
{
    mainWindow->portLabel->setText(text);
}

void Application::connected(const bool &on)
{
    showConnectedProduct(on);
    if (on) {
        mainWindow->connectionIconLabel->setPixmap(QPixmap(QStringLiteral(":/icons/connected")));
        m_notConnectedCount = 0;
        return;
    }
    mainWindow->connectionIconLabel->setPixmap(QPixmap(QStringLiteral(":/icons/disconnected")));
    ++m_notConnectedCount;
    // A product kept through a loss is said lost on the header already.
    const bool lost = connectedProduct() && g_cvnCom->loss() != CvnCom::NotLost;
    if (m_notConnectedCount == NotConnectedWarningAt && !lost && (g_cvnOptions->flags() & CvnOptions::ShowMessages)) {
        QMessageBox::warning(mainWindow, tr("Product Not Connected"),
                             tr("A product has not been found connected to your computer.\nIf a product "
                                "is connected, try powering it off and then back on."),
                             QMessageBox::Ok);
    }
}

void Application::connectionOpened(const ProductDataHeader &header)
{
    LOG_TRACE().noquote() << QStringLiteral("Header Valid: %1 Product Crc:%2 Calculated Product Crc:%3")
                                 .arg(header.isValid() ? 1 : 0)
                                 .arg(VHex::IntToString(header.headerCrc()),
                                      VHex::IntToString(header.calculatedHeaderCrc()));
    const bool valid = header.isValid() && header.headerCrc() == header.calculatedHeaderCrc();
    int hardware = 0;
    if (valid) {
        hardware = ProductsModel::instance()->hardwareConfiguration(header.model(), header.buildConfiguration());
        LOG_INFO().noquote() << QStringLiteral("Product:%1 Serial:%2 Build Config:%3 Hardware Config:%4")
                                    .arg(header.model(), header.serialNumber(), header.buildConfiguration())
                                    .arg(hardware);
    }
    if (!valid && restoreHeaderAfterAstray())
        return;
    m_headerRestoreTried = false;
    const QString port = g_cvnCom->serialPort()->portName();
    CvnProduct *product = nullptr;
    // Changes kept for a unit that did not come back, offered to be saved before anything else.
    QPointer<CvnProduct> unsaved;
    QString unsavedText;
    bool foundAgain = false;
    bool readAgain = false;
    // A product kept through a loss goes on with this unit only when it is the same unit.
    if (CvnProduct *kept = connectedProduct()) {
        // The loss is over, whatever answers.
        mainWindow->statusBar()->clearMessage();
        foundAgain = CvnCom::isSameUnit(header, kept->unitHeader());
        if (foundAgain) {
            product = kept;
            if (!kept->isUnitDataCrc(header.productDataCrc())) {
                // Changed by someone else while away: what the model holds is no longer the unit's.
                readAgain = true;
                QString text = tr("The %1 (serial number %2) answers again on %3, but its data changed while it "
                                  "was away: it is read again.")
                                   .arg(m_unitModel, m_unitSerialNumber, port);
                if (kept->hasUnwrittenChanges()) {
                    text += tr(" The changes made while it was away were not written to it.");
                    unsaved = kept;
                    unsavedText = text;
                }
                LOG_WARNING().noquote() << text;
                mainWindow->consoleWidget->result(text);
                kept->takeUnit(&header);
            }
        } else {
            unsavedText = releaseProduct(kept, tr("The %1 (serial number %2) lost on %3 is not the product that "
                                                  "answers there now")
                                                   .arg(m_unitModel, m_unitSerialNumber, port));
            if (!unsavedText.isEmpty())
                unsaved = kept;
        }
    }
    // Released first: the release clears the filter, which decides which hardware version of
    // the model is the product.
    if (!product && valid) {
        setHardwareConfigFilter(hardware);
        product = productsModel->product(header.model());
    }
    if (!product) {
        LOG_TRACE().noquote() << "Unknown Product: " + header.model() + " Build Config:" +
                                     header.buildConfiguration();
        setHardwareConfigFilter(0);
        // The question waits in a modal loop: it must not run inside the link's receive
        // handling, which delivered this header.
        QTimer::singleShot(0, this, [this, unsaved, unsavedText] {
            offerToSaveUnwritten(unsaved, unsavedText);
            selectUnknownProduct();
        });
        return;
    }
    if (!foundAgain) {
        product->takeUnit(&header);
        m_unitModel = header.model();
        m_unitSerialNumber = header.serialNumber();
    }

    product->setConnected(true);
    if (!product->isProgrammable()) {
        // Identified and shown, but nothing can be read or written; a stand-in tells the user why.
        showConnectedProduct(true);
        gotoProduct(header.model());
        QTimer::singleShot(0, this, [this, product = QPointer<CvnProduct>(product), unsaved, unsavedText] {
            offerToSaveUnwritten(unsaved, unsavedText);
            tellNotConfigurable(product);
        });
        return;
    }
    if (m_menuBoundProduct != product) {
        connect(product, &CvnProduct::availableStatusChanged, this, &Application::setMenuEnable,
                Qt::UniqueConnection);
        m_menuBoundProduct = product;
    }
    showConnectedProduct(true);
    // The same unit back leaves the window where the user was.
    if (!foundAgain)
        gotoProduct(header.model());
    for (QAction *action : productActions(mainWindow))
        action->setEnabled(true);
    for (QAction *action : qAsConst(product->actions)) {
        // Removed first, so that a second connection does not list it twice.
        mainWindow->programMenu->removeAction(action);
        mainWindow->programMenu->insertAction(mainWindow->editPropertiesAct, action);
        action->setVisible(true);
    }
    if (foundAgain && !readAgain) {
        if (product->hasUnwrittenChanges()) {
            // A read would put what the product holds over them.
            const QString text = tr("The %1 answers again on %2. The changes made while it was away are not "
                                    "written yet: the next change or Write Product writes them.")
                                     .arg(header.model(), port);
            LOG_WARNING().noquote() << text;
            mainWindow->consoleWidget->result(text);
            mainWindow->statusBar()->showMessage(text);
            return;
        }
        mainWindow->statusBar()->showMessage(tr("The %1 answers again on %2.").arg(header.model(), port));
    }
    // The read waits for its command lists in a local loop: like the question above, it
    // starts once the link's receive handling is over, and after the choice to save changes
    // that were meant for another unit (the read may put this unit's data over them).
    const bool read = readAgain || (g_cvnOptions->flags() & CvnOptions::ReadAfterConnect);
    if (read || unsaved) {
        QTimer::singleShot(0, this, [this, unsaved, unsavedText, read] {
            offerToSaveUnwritten(unsaved, unsavedText);
            if (read)
                readProduct();
        });
    }
}

bool Application::restoreHeaderAfterAstray()
{
    const QList<QByteArray> requests = g_cvnCom->headerReadsAstray();
    const ProductDataHeader &held = g_cvnCom->lastUnitHeader();
    if (m_headerRestoreTried || requests.isEmpty() || !CvnCom::passesCheck(held))
        return false;
    const int hardware = ProductsModel::instance()->hardwareConfiguration(held.model(), held.buildConfiguration());
    setHardwareConfigFilter(hardware);
    CvnProduct *product = productsModel->product(held.model());
    setHardwareConfigFilter(0);
    if (!product || !product->isProgrammable())
        return false;
    m_headerRestoreTried = true;
    const QString unit = tr("%1 (serial number %2)").arg(held.model(), held.serialNumber());
    LOG_WARNING().noquote() << tr("The header read on %1 fails its check after header reads that went astray: reading "
                                  "back the header of the %2 identified there before.")
                                   .arg(g_cvnCom->serialPort()->portName(), unit);
    // The judge waits for its lists in a local loop: not inside the link's receive handling.
    QTimer::singleShot(0, this, [this, product = QPointer<CvnProduct>(product), requests, unit,
                                 image = g_cvnCom->lastUnitHeaderImage()] {
        if (!product || g_cvnCom->comState() < CvnCom::HeaderRead)
            return;
        const QString left = product->restoreUnitHeader(image, requests);
        if (left.isEmpty()) {
            const QString repaired = product->judgeRepairs().join(QStringLiteral("; "));
            const QString text = repaired.isEmpty()
                                     ? tr("The header of the %1 holds what it held: identifying it again.").arg(unit)
                                     : tr("The header of the %1 was put back (%2): identifying it again.").arg(unit, repaired);
            LOG_WARNING().noquote() << text;
            mainWindow->consoleWidget->result(text);
            m_headerRestoreTried = false;
            g_cvnCom->reconnect();
            return;
        }
        const QString text = tr("*** The header of the %1 could not be put back: %2.").arg(unit, left);
        LOG_ERROR().noquote() << text;
        mainWindow->consoleWidget->result(text);
        // Taken as any header that fails its check.
        if (g_cvnCom->comState() >= CvnCom::HeaderRead)
            connectionOpened(g_cvnCom->dataHeader());
    });
    return true;
}

void Application::offerToSaveUnwritten(CvnProduct *product, const QString &text)
{
    if (!product || !product->model || !product->model->isModified() || text.isEmpty())
        return;
    const int flags = g_cvnOptions->flags();
    if (!(flags & CvnOptions::ShowMessages) || (flags & CvnOptions::HideGui))
        return;
    QMessageBox box(QMessageBox::Warning, tr("Changes Not Written"), text, QMessageBox::Save | QMessageBox::Discard,
                    mainWindow);
    box.setInformativeText(tr("Do you want to save them to a file first?"));
    box.setDefaultButton(QMessageBox::Save);
    if (box.exec() == QMessageBox::Save) {
        product->saveFileAs();
        return;
    }
    // Let go: no second question about them before a read.
    product->model->setModified(false);
}

void Application::tellNotConfigurable(CvnProduct *product)
{
    // The connection may have gone meanwhile.
    if (!product || !product->connected)
        return;
    // Only a stand-in lacks its configuration; a product without memory is fully supported.
    const auto *standIn = qobject_cast<StandInProduct *>(product);
    if (!standIn)
        return;
    const QString text = standIn->notConfigurableText();
    LOG_WARNING().noquote() << text;
    if (g_cvnOptions->flags() & CvnOptions::ShowMessages)
        QMessageBox::information(mainWindow, tr("Product Not Supported"), text);
}

// Products that cannot be programmed (stand-ins, products without memory) are never offered
// for initialization; told by their class, without making one.
static bool isOfferedForInitialization(int classId)
{
    const QMetaObject *meta = QMetaType::metaObjectForType(classId);
    return !meta || CvnProduct::isProgrammableClass(meta);
}

void Application::selectUnknownProduct()
{
    // The link moved on meanwhile (closed, reset or reconnected): the question is stale.
    if (g_cvnCom->comState() != CvnCom::HeaderRead)
        return;
    if (g_cvnOptions->flags() & CvnOptions::HideGui) {
        // Nobody could answer the question: the link waits with the header until it is
        // reconnected or reset.
        LOG_WARNING().noquote() << "Unknown product: without a window no product can be chosen for it.";
        return;
    }
    SelectProductDialog dialog;
    QStringList names;
    const QStringList listed = productsModel->productList(ProductsTreeModel::AllTypes).keys();
    for (const QString &name : listed) {
        const QModelIndex row = productsModel->productIndex(name);
        if (isOfferedForInitialization(productsModel->itemId(row)))
            names.append(name);
    }
    names.sort();
    dialog.setProductNames(names);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (g_cvnCom->comState() != CvnCom::HeaderRead)
        return;
    if (!accepted) {
        g_cvnCom->setComState(CvnCom::Idle);
        return;
    }
    CvnProduct *product = productsModel->product(dialog.selectedProductName());
    if (!product)
        return;
    product->setConnected(true);
    initializeProduct();
}

void Application::connectionClosed()
{
    showConnectedProduct(false);
    CvnProduct *product = connectedProduct();
    if (!product)
        return;
    // The link looks for a lost product: it stays the connected one, its edits kept, until it is
    // found again, another product answers, or the port is closed or reset.
    if (g_cvnCom->loss() != CvnCom::NotLost)
        return;
    const QString said = releaseProduct(product);
    if (!said.isEmpty())
        QTimer::singleShot(0, this, [this, product = QPointer<CvnProduct>(product), said] {
            offerToSaveUnwritten(product, said);
        });
}

void Application::productLost(const QString &text)
{
    showConnectedProduct(false);
    mainWindow->connectionIconLabel->setPixmap(QPixmap(QStringLiteral(":/icons/disconnected")));
    mainWindow->consoleWidget->result(tr("Product link lost: %1.").arg(text));
}

void Application::productFound()
{
    // Found by its answer to a list (the identification, when it runs, shows it itself).
    CvnProduct *product = connectedProduct();
    if (g_cvnCom->comState() < CvnCom::HeaderRead || !product)
        return;
    showConnectedProduct(true);
    mainWindow->connectionIconLabel->setPixmap(QPixmap(QStringLiteral(":/icons/connected")));
    // The loss's text is over.
    if (product->model)
        mainWindow->statusBar()->showMessage(tr("The %1 answers again on %2.")
                                                 .arg(product->model->productModel(), g_cvnCom->serialPort()->portName()));
}

QString Application::releaseProduct(CvnProduct *product, const QString &why)
{
    LOG_TRACE().noquote() << "Connection to the " + product->model->productModel() + " closed.";
    QString said;
    if (product->hasUnwrittenChanges()) {
        // Meant for its unit only: no other unit may take them.
        said = tr("%1: the changes made to it while it was away were not written.")
                   .arg(why.isEmpty() ? tr("The %1 (serial number %2) was let go").arg(m_unitModel, m_unitSerialNumber)
                                      : why);
        LOG_WARNING().noquote() << said;
        mainWindow->consoleWidget->result(said);
    }
    product->takeUnit(nullptr);
    product->setConnected(false);
    disconnect(product, nullptr, g_cvnCom, nullptr);
    disconnect(product, &CvnProduct::availableStatusChanged, this, &Application::setMenuEnable);
    m_menuBoundProduct = nullptr;
    for (QAction *action : productActions(mainWindow))
        action->setEnabled(false);
    for (QAction *action : qAsConst(product->actions)) {
        mainWindow->programMenu->removeAction(action);
        action->setVisible(false);
    }
    setHardwareConfigFilter(0);
    return said;
}

void Application::setMenuEnable(const bool &enabled)
{
    mainWindow->navigateToolBar->setEnabled(enabled);
    mainWindow->fileToolBar->setEnabled(enabled);
    mainWindow->menuBar()->setEnabled(enabled);
}

// Commands on the connected product: each does nothing without one, whatever road reached it.
void Application::readProduct()
{
    if (CvnProduct *product = connectedProduct())
        product->readProduct();
}

void Application::writeProduct()
{
    if (CvnProduct *product = connectedProduct())
        product->writeProduct();
}

void Application::initializeProduct()
{
    CvnProduct *product = connectedProduct();
    if (product && product->editProperties())
        product->initialize();
}

void Application::editProductProperties()
{
    CvnProduct *product = connectedProduct();
    if (product && product->editProperties())
        product->writeProperties();
}

void Application::eraseProduct()
{
    if (CvnProduct *product = connectedProduct())
        product->eraseProduct();
}

void Application::reconnectProduct()
{
    if (CvnProduct *product = connectedProduct())
        product->reconnect();
}

void Application::testCables()
{
    CableTestDialog dialog;
    dialog.exec();
}
