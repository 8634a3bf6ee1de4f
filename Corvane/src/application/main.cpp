/*
 * Starts the application, warns if the single-instance claim fails, and runs the event loop either
 * way.
 */
#include "application.h"
#include "singleinstance.h"

#include <QMessageBox>
#include <QStringList>

int main(int argc, char *argv[])
{
    Application::preparePlatform(argc, argv);
    Application application(argc, argv);

    SingleInstance instance;
    // With -nocheck, claim() is not called at all. The instance object lives until exec() has
    // returned.
    if (!QCoreApplication::arguments().contains(QStringLiteral("-nocheck")) && !instance.claim()) {
        QMessageBox::warning(nullptr, QStringLiteral("Multiple Corvane Instances"),
                             QStringLiteral("It appears another instance of Corvane is currently running "
                                            "on your PC.\nYou may not be able to connect to a product."),
                             QMessageBox::Ok);
    }

    return application.exec();
}
