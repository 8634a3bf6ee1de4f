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
    if (m_notConnectedCount == NotConnectedWarningAt && (g_cvnOptions->flags() & CvnOptions::ShowMessages)) {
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
    CvnProduct *product = nullptr;
    // A product kept through a loss, unless this is its header.
    CvnProduct *kept = connectedProduct();
    if (header.isValid() && header.headerCrc() == header.calculatedHeaderCrc()) {
        const int hardware =
            ProductsModel::instance()->hardwareConfiguration(header.model(), header.buildConfiguration());
        LOG_INFO().noquote() << QStringLiteral("Product:%1 Serial:%2 Build Config:%3 Hardware Config:%4")
                                    .arg(header.model(), header.serialNumber(), header.buildConfiguration())
                                    .arg(hardware);
        setHardwareConfigFilter(hardware);
        product = productsModel->product(header.model());
    }
    if (kept && kept != product)
        releaseProduct(kept);
    if (!product) {
        LOG_TRACE().noquote() << "Unknown Product: " + header.model() + " Build Config:" +
                                     header.buildConfiguration();
        setHardwareConfigFilter(0);
        // The question waits in a modal loop: it must not run inside the link's receive
        // handling, which delivered this header.
        QTimer::singleShot(0, this, &Application::selectUnknownProduct);
        return;
    }

    product->setConnected(true);
    if (!product->isProgrammable()) {
        // Identified and shown, but nothing can be read or written; a stand-in tells the user why.
        showConnectedProduct(true);
        gotoProduct(header.model());
        QTimer::singleShot(0, this, [this, product = QPointer<CvnProduct>(product)] { tellNotConfigurable(product); });
        return;
    }
    if (m_menuBoundProduct != product) {
        connect(product, &CvnProduct::availableStatusChanged, this, &Application::setMenuEnable,
                Qt::UniqueConnection);
        m_menuBoundProduct = product;
    }
    showConnectedProduct(true);
    gotoProduct(header.model());
    for (QAction *action : productActions(mainWindow))
        action->setEnabled(true);
    for (QAction *action : qAsConst(product->actions)) {
        // Removed first, so that a second connection does not list it twice.
        mainWindow->programMenu->removeAction(action);
        mainWindow->programMenu->insertAction(mainWindow->editPropertiesAct, action);
        action->setVisible(true);
    }
    if (product->hasUnwrittenChanges()) {
        // A read would put what the product holds over them.
        const QString text = tr("The %1 answers again on %2. The changes made while it was away are not "
                                "written yet: the next change or Write Product writes them.")
                                 .arg(header.model(), g_cvnCom->serialPort()->portName());
        LOG_WARNING().noquote() << text;
        mainWindow->consoleWidget->result(text);
        return;
    }
    // The read waits for its command lists in a local loop: like the question above, it
    // starts once the link's receive handling is over.
    if (g_cvnOptions->flags() & CvnOptions::ReadAfterConnect)
        QTimer::singleShot(0, this, &Application::readProduct);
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
    releaseProduct(product);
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
    if (g_cvnCom->comState() < CvnCom::HeaderRead || !connectedProduct())
        return;
    showConnectedProduct(true);
    mainWindow->connectionIconLabel->setPixmap(QPixmap(QStringLiteral(":/icons/connected")));
}

void Application::releaseProduct(CvnProduct *product)
{
    LOG_TRACE().noquote() << "Connection to the " + product->model->productModel() + " closed.";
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
