// The TCP command server.
#include "application.h"

#include "clientsocket.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "logger.h"
#include "mainwindow.h"
#include "tcpserver.h"
#include "vcore.h"
#include "vtextutils.h"

#include <QFileInfo>
#include <QNetworkInterface>
#include <QProgressBar>

namespace {

const char *const ServerAddressSwitch = "-serveraddress";

// The addresses a client may use: those of every interface when listening on all of them.
QString listeningAddresses(const QHostAddress &address)
{
    QStringList texts;
    if (address == QHostAddress::Any || address == QHostAddress::AnyIPv4) {
        const QList<QHostAddress> all = QNetworkInterface::allAddresses();
        for (const QHostAddress &one : all) {
            bool ok = false;
            if (one.toIPv4Address(&ok) != 0 && ok)
                texts.append(ClientSocket::ipv4Text(one));
        }
    } else {
        texts.append(address.toString());
    }
    return texts.join(QStringLiteral(", "));
}

QString codeOfProduct(const CvnProduct *product)
{
    return product->model ? product->model->productModel() : product->objectName();
}

// The product a client's "-u" or "-c" acts on: the one it named, or without a name the selected
// one; with a product connected, only that one. Refused with the reason in the log otherwise:
// a client scripting several products must never reach another unit than the one it named.
CvnProduct *clientProduct(Application *app, const QString &what)
{
    const QString named = app->tcpServer ? app->tcpServer->requestingProduct() : QString();
    CvnProduct *connected = app->connectedProduct();
    if (named.isEmpty()) {
        CvnProduct *selected = app->currentProduct();
        if (!selected) {
            LOG_WARNING(QStringLiteral("Refused: %1: no product is selected.").arg(what));
            return nullptr;
        }
        if (connected && selected != connected) {
            LOG_WARNING(QStringLiteral("Refused: %1: the %2 is selected, but the %3 is connected.")
                            .arg(what, codeOfProduct(selected), codeOfProduct(connected)));
            return nullptr;
        }
        return selected;
    }
    if (connected) {
        if (codeOfProduct(connected) != named) {
            LOG_WARNING(QStringLiteral("Refused: %1: this client named the %2, but the %3 is connected.")
                            .arg(what, VTextUtils::escapeControls(named), codeOfProduct(connected)));
            return nullptr;
        }
        return connected;
    }
    CvnProduct *product = app->productsModel->product(named);
    if (!product)
        LOG_WARNING(QStringLiteral("Refused: %1: there is no product '%2'.").arg(what, VTextUtils::escapeControls(named)));
    return product;
}

} // namespace

// The server listens on the loopback address: a wider one must be asked for by name.
void Application::startTcpServer()
{
    LOG_INFO() << "Starting in server mode...";
    tcpServer = new TcpServer;
    connect(tcpServer, &TcpServer::log, this, &Application::log);
    // What becomes of a client's lines: where the window's log shows it.
    connect(tcpServer, &TcpServer::notice, this, [](const QString &text) { LOG_INFO().noquote() << text.trimmed(); });
    connect(tcpServer, &TcpServer::readFile, this, &Application::tcpReadFile);
    connect(tcpServer, &TcpServer::selectPlugin, this, &Application::tcpSelectProduct);
    connect(tcpServer, &TcpServer::reconnect, this, &Application::tcpReconnect);
    connect(tcpServer, &TcpServer::runPluginCommand, this, &Application::tcpRunProductCommand);
    connect(tcpServer, &TcpServer::setData, this, &Application::setData);
    connect(tcpServer, &TcpServer::kill, this, &Application::quit);
    // A client's line waits for whatever holds the product link, whichever road started it.
    tcpServer->setLinkCheck([] { return g_cvnCom && g_cvnCom->operationUnderWay(); });
    connect(g_cvnCom, &CvnCom::operationsEnded, tcpServer, &TcpServer::runQueue, Qt::QueuedConnection);
    // Whatever holds the link goes on while commands go out, bytes come back or the bar moves (a
    // flash run has the port to itself): a "-k" waiting for it does not cut it.
    connect(g_cvnCom, &CvnCom::executingCommand, tcpServer, &TcpServer::noteProgress);
    connect(g_cvnCom, &CvnCom::listFinished, tcpServer, &TcpServer::noteProgress);
    connect(g_cvnCom, &CvnCom::receivedData, tcpServer, &TcpServer::noteProgress);
    connect(g_cvnCom, &CvnCom::transmittedData, tcpServer, &TcpServer::noteProgress);
    connect(g_cvnCom, &CvnCom::operationsEnded, tcpServer, &TcpServer::noteProgress);
    if (mainWindow && mainWindow->progressBar)
        connect(mainWindow->progressBar, &QProgressBar::valueChanged, tcpServer, &TcpServer::noteProgress);

    QHostAddress address(QHostAddress::LocalHost);
    const QStringList args = arguments();
    const int at = args.indexOf(QLatin1String(ServerAddressSwitch));
    if (at >= 0) {
        const QString text = args.value(at + 1);
        if (!address.setAddress(text)) {
            LOG_WARNING() << "Not a server address:" << text << "- listening on the loopback address.";
            address = QHostAddress(QHostAddress::LocalHost);
        }
    }
    const quint16 port = g_cvnOptions->serverPort();
    if (!tcpServer->listenOn(port, address))
        LOG_ERROR() << "Failed to bind to Port " << port << ".";
    else
        LOG_INFO() << "Server listening on [ " << listeningAddresses(address) << " ], Port "
                   << tcpServer->serverPort() << ".";
    appendMode(QStringLiteral("<b>S </b>"));
}

void Application::setData(const int &row, const QVariant &value)
{
    CvnProduct *product = clientProduct(this, QStringLiteral("row %1").arg(row));
    if (!product)
        return;
    if (!product->model) {
        LOG_WARNING(QStringLiteral("Refused: row %1: no product is selected.").arg(row));
        return;
    }
    // Rows come from outside: one the model does not have is refused, not written somewhere.
    if (row < 0 || row >= product->model->rowCount()) {
        LOG_WARNING() << "Refused: row" << row << "is not a row of" << product->model->productModel();
        return;
    }
    // A value is held to what a data file may give the row (its choices, legends, range), and a
    // row other rows decide to what they give it.
    const QString text = value.toString();
    if (!product->model->takesEdit(row, text)) {
        LOG_WARNING(QStringLiteral("Refused: row %1 ('%2') of the %3 takes no value '%4'; it takes %5.")
                        .arg(row)
                        .arg(VTextUtils::escapeControls(product->model->headerData(row, Qt::Vertical).toString()),
                             product->model->productModel(), VTextUtils::escapeControls(text),
                             product->model->takenEditsText(row)));
        return;
    }
    // A run started from the window holds the model: the value would go into it and then be
    // lost to the run. Another client's command is waited for by the server instead.
    if (product->busy) {
        LOG_WARNING(QStringLiteral("Refused: row %1: a run is under way on the %2.").arg(row).arg(codeOfProduct(product)));
        return;
    }
    const CvnProduct::EndBoxesLeftOpen leftOpen;
    product->setData(row, value);
}

// A command that sends nothing back leaves the client waiting on its own time-out: the log says
// why when the product could not take it.
void Application::tcpRunProductCommand(const QStringList &words)
{
    const QString command = VTextUtils::escapeControls(words.value(0));
    CvnProduct *product = clientProduct(this, QStringLiteral("command '%1'").arg(command));
    if (!product)
        return;
    const CvnProduct::EndBoxesLeftOpen leftOpen;
    const QVariant result = product->runCommand(words);
    if (!result.isValid()) {
        if (!product->commandNames().contains(words.value(0).toLower()))
            LOG_WARNING(QStringLiteral("Refused: the %1 has no command '%2'.").arg(codeOfProduct(product), command));
        return;
    }
    const QByteArray reply = TcpServer::commandReply(result);
    tcpServer->writeReply(reply);
    LOG_TRACE() << "'" << 4 << " Response Size Bytes'";
    LOG_TRACE() << "'" << reply.size() - 4 << " Response Data Bytes'";
}

// A client names only data files of the program's data folder. It cannot see a box, so a file
// with a refused value is not read at all: the answer says so rather than a partial read.
void Application::tcpReadFile(const QString &fileName)
{
    const QString file = TcpServer::checkedDataFile(fileName, VCore::programPath(QStringLiteral("data")));
    bool read = false;
    const CvnProduct::EndBoxesLeftOpen leftOpen;
    if (file.isEmpty())
        LOG_WARNING() << "Refused: not a data file of the data folder:" << VTextUtils::escapeControls(fileName);
    else
        read = readFile(file, true);
    // The file names the product this client's "-u" and "-c" act on from now, read or not:
    // refused, it must not leave them on another product.
    const QString named = QFileInfo(file).isFile() ? CvnModel::productName(file) : QString();
    if (!named.isEmpty())
        tcpServer->setRequestingProduct(named);
    tcpServer->writeReply(TcpServer::fileReply(read));
}

// A client cannot see the tree: a name it does not hold is said, where the window's own
// selection would just stay. While a product is connected the tree offers that one alone. The
// name is this client's from now even when refused, so that its "-u" and "-c" reach no other.
void Application::tcpSelectProduct(const QString &productName)
{
    tcpServer->setRequestingProduct(productName);
    const CvnProduct *connected = connectedProduct();
    if (connected && codeOfProduct(connected) != productName) {
        LOG_WARNING(QStringLiteral("Refused: cannot select the %1 while the %2 is connected.")
                        .arg(VTextUtils::escapeControls(productName), codeOfProduct(connected)));
        return;
    }
    if (!productsModel->productIndex(productName).isValid()) {
        LOG_WARNING(QStringLiteral("Refused: there is no product '%1' to select.").arg(VTextUtils::escapeControls(productName)));
        return;
    }
    gotoProduct(productName);
}

// A reconnect closes the port: during a run it would cut a read or a write half way. The server
// holds one back while another client's command is under way; one started from the window is
// refused here.
void Application::tcpReconnect()
{
    CvnProduct *product = connectedProduct();
    if (!product && g_cvnCom->looksForPort()) {
        // A bench may start the program before it powers the unit: the port opens now.
        LOG_INFO(QStringLiteral("Reconnect: opening COM%1 for the product.").arg(g_cvnOptions->comPortNumber()));
        openComPort();
        return;
    }
    if (!product) {
        LOG_WARNING(QStringLiteral("Refused: reconnect: no product is connected."));
        return;
    }
    if (product->busy) {
        LOG_WARNING(QStringLiteral("Refused: reconnect: a run is under way on the %1.").arg(codeOfProduct(product)));
        return;
    }
    if (g_cvnCom->loss() == CvnCom::PortGone) {
        // Nothing to reopen: the link looks for the port's device already, and a reconnect would
        // clear what the product holds of its unit (its header as read) for nothing.
        LOG_INFO(QStringLiteral("Reconnect: nothing to reopen: %1. The link goes on looking for it and identifies "
                                "the product that answers there once it is back.")
                     .arg(g_cvnCom->lossText()));
        return;
    }
    reconnectProduct();
}
