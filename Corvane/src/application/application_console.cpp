// Console, log pane, options, style sheets and help.
#include "application.h"

#include "consolewidget.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "logger.h"
#include "mainwindow.h"
#include "productconfigswidget.h"
#include "vbasedialog.h"
#include "vcore.h"
#include "vloggerwidget.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool hasOption(int flag)
{
    return g_cvnOptions && (g_cvnOptions->flags() & flag);
}

// The editor of the product hardware configurations: it saves its own edits, so the dialog
// only closes.
class ProductConfigurationsDialog : public VBaseDialog
{
public:
    ProductConfigurationsDialog()
    {
        setObjectName(QStringLiteral("ProductConfigurationsDialog"));
        m_mainLayout->insertWidget(0, new ProductConfigsWidget(this));
        setWindowTitle(Application::tr("Product Hardware Configurations"));
        m_buttonBox->button(QDialogButtonBox::Ok)->hide();
        QPushButton *close = m_buttonBox->button(QDialogButtonBox::Cancel);
        close->setText(Application::tr("&Close"));
        close->show();
        disconnect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    }
};

} // namespace

void Application::log(const QString &text)
{
    // The server's texts end with a line break; the log ends every line itself.
    QString line = text;
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // A client sees no window: what became of a line it sent (refused, waiting, not carried out,
    // the program ending under it) is said where the window's log shows it. The rest (each line
    // received, each reply, "-m" texts) is the detailed log's and the log file's.
    static const QLatin1String told[] = {
        QLatin1String("Refused:"), QLatin1String("Not carried out:"),
        QLatin1String("Carrying out '"), QLatin1String("Ending the program")};
    for (const QLatin1String &start : told) {
        if (line.startsWith(start)) {
            LOG_INFO().noquote() << line.trimmed();
            return;
        }
    }
    LOG_TRACE().noquote() << line;
}

void Application::showConsole()
{
    mainWindow->consoleWidget->setVisible(hasOption(CvnOptions::SuperUser)
                                          && mainWindow->showConsoleAct->isChecked());
}

void Application::showLogWidget()
{
    mainWindow->logWidget->setVisible(mainWindow->showLogAct->isChecked());
}

// Every line is hexadecimal bytes for the bridge, sent past the link's command handling.
void Application::onConsoleCommandEntered(const QString &text)
{
    LOG_TRACE() << text;
    if (!m_consoleTimer) {
        m_consoleTimer = new QTimer(this);
        m_consoleTimer->setSingleShot(true);
        connect(m_consoleTimer, &QTimer::timeout, this, &Application::onConsoleRxTimeout);
    }
    m_consoleTimer->setInterval(m_consoleReplyWindow);
    g_cvnCom->setComMode(CvnCom::DirectMode);
    // The exchange holds the product link until its reply or its window's end: nothing else may
    // go on the line while it is the console's.
    if (connect(g_cvnCom, &CvnCom::receivedData, this, &Application::onConsoleReceivedData, Qt::UniqueConnection))
        g_cvnCom->beginOperation();
    m_consoleTimer->start();
    g_cvnCom->directWriteBuffer(QByteArray::fromHex(text.toLatin1()), 0);
}

void Application::stopConsoleWait()
{
    if (m_consoleTimer)
        m_consoleTimer->stop();
    const bool held = disconnect(g_cvnCom, &CvnCom::receivedData, this, &Application::onConsoleReceivedData);
    g_cvnCom->setComMode(CvnCom::ProtocolMode);
    if (held)
        g_cvnCom->endOperation();
}

void Application::onConsoleReceivedData(const QByteArray &bytes)
{
    stopConsoleWait();
    // With the file log on, the link's own traffic log already reaches the console.
    if (hasOption(CvnOptions::LogEnabled))
        return;
    mainWindow->consoleWidget->result(QString::fromLatin1(bytes.toHex().toUpper()));
}

// Without a reply the link goes back to its protocol: product operations must keep working, and
// a reply that comes later belongs to nobody.
void Application::onConsoleRxTimeout()
{
    stopConsoleWait();
    mainWindow->consoleWidget->result(QString());
}

void Application::editOptions()
{
    if (!g_cvnOptions->editOptions())
        return;
    g_cvnCom->comClose();
    g_cvnCom->comOpen(g_cvnOptions->comPortNumber());
}

void Application::editProductConfigurations()
{
    ProductConfigurationsDialog dialog;
    dialog.exec();
}

void Application::loadStyleSheet(const QString &name)
{
    QFile file(VCore::programPath(QStringLiteral("qss/%1.qss").arg(name.toLower())));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else
        LOG_TRACE() << "No style sheet" << file.fileName();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    setStyleSheet(QString::fromLatin1(bytes));
}

void Application::reloadStyleSheet()
{
    loadStyleSheet(QStringLiteral("corvane"));
}

void Application::unloadStyleSheet()
{
    setStyleSheet(QString());
}

void Application::about()
{
    const QString text = QStringLiteral("<h3>%1 %2</h3>").arg(applicationName(), applicationVersion())
                         + tr("<p>Corvane Application.</p>")
                         + tr("<p>Made by %1.</p>").arg(organizationName())
                         + tr("<p>Visit %1 for more information.</p>")
                               .arg(QStringLiteral("<a href=\"https://www.varnel-avionics.com\">"
                                                   "www.varnel-avionics.com</a>"));
    QMessageBox::about(activeWindow(), tr("About %1").arg(applicationName()), text);
}

void Application::helpManual()
{
    QMessageBox box;
    box.setWindowTitle(tr("Help"));
    box.setText(tr("This feature has not yet been implemented."));
    box.exec();
}

void Application::quit()
{
    // Asked while an operation still holds the product link (it outlived the end's bound): the
    // link is closed, which ends its lists, so that the local event loops waiting for them return.
    if (g_cvnCom && g_cvnCom->operationUnderWay()) {
        LOG_WARNING() << "Closing the product link under an operation that has not ended.";
        g_cvnCom->setComMode(CvnCom::ProtocolMode);
        g_cvnCom->comClose();
    }
    QCoreApplication::quit();
}
