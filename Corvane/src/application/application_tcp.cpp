// The TCP command server.
#include "application.h"

#include "logger.h"

// The server comes with its own classes; a run asked to serve goes on without it until then.
void Application::startTcpServer()
{
    LOG_WARNING() << "The TCP command server is not available in this build.";
}

void Application::setData(const int &, const QVariant &)
{
}

void Application::tcpRunProductCommand(const QStringList &)
{
}

void Application::tcpReadFile(const QString &)
{
}
