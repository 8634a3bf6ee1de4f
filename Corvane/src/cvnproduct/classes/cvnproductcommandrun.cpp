// The common command run of the product's link operations.
#include "cvnproduct.h"

#include "cvncom.h"
#include "logger.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressBar>

void CvnProduct::executeCommands(const QList<DeviceCommand *> &commands, const bool &ping)
{
    busy = true;
    reconnectRequested = false;
    // The link answers an empty list with no end signal: there would be nothing to wait for.
    if (!g_cvnCom || commands.isEmpty()) {
        LOG_WARNING() << "No command list to run";
        busy = false;
        return;
    }
    if (progressBar) {
        progressBar->setRange(1, int(commands.size()));
        progressBar->show();
    }
    const QMetaObject::Connection progress
        = connect(g_cvnCom, &CvnCom::executingCommand, this, &CvnProduct::executeCommandsProgressUpdate);
    g_cvnCom->executeDeviceCommands(commands, ping);
    while (busy)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    disconnect(progress);
    if (progressBar)
        progressBar->hide();
    if (reconnectRequested)
        g_cvnCom->reconnect();
}
