// Console, log pane, options, style sheets and help.
#include "application.h"

#include "logger.h"
#include "mainwindow.h"
#include "vcore.h"

#include <QFile>

void Application::log(const QString &text)
{
    LOG_INFO().noquote() << text;
}

void Application::showConsole()
{
}

void Application::showLogWidget()
{
}

void Application::onConsoleCommandEntered(const QString &)
{
}

void Application::onConsoleReceivedData(const QByteArray &)
{
}

void Application::onConsoleRxTimeout()
{
}

void Application::editOptions()
{
}

void Application::editProductConfigurations()
{
}

// A style sheet "qss/<name>.qss" of the program folder; none is installed yet, and a missing
// one leaves the style as it is.
void Application::loadStyleSheet(const QString &name)
{
    m_styleSheetName = name;
    QFile file(VCore::programPath(QStringLiteral("qss/%1.qss").arg(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_TRACE() << "No style sheet" << file.fileName();
        return;
    }
    setStyleSheet(QString::fromUtf8(file.readAll()));
}

void Application::reloadStyleSheet()
{
    loadStyleSheet(m_styleSheetName);
}

void Application::unloadStyleSheet()
{
    setStyleSheet(QString());
}

void Application::about()
{
}

void Application::helpManual()
{
}

void Application::quit()
{
    QCoreApplication::quit();
}
