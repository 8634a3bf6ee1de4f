// Data files and reports of the selected product.
#include "application.h"

#include "cvncom.h"
#include "logger.h"
#include "mainwindow.h"

// Data files come with the file commands; until then nothing is loaded.
bool Application::readFile(const QString &fileName)
{
    LOG_TRACE() << fileName;
    return false;
}

void Application::newFile()
{
}

void Application::open()
{
}

void Application::save()
{
}

void Application::saveAs()
{
}

void Application::saveAll()
{
}

// Closing: the saving questions come with the file commands; the link closes and the window
// may go.
void Application::close()
{
    if (mainWindow->canClose())
        return;
    g_cvnCom->comClose();
    mainWindow->setCanClose(true);
    mainWindow->close();
}

void Application::readModelData()
{
}

void Application::print()
{
}

void Application::compareWithFile()
{
}

void Application::dump()
{
}

void Application::dumpCompare()
{
}

void Application::dumpReadCommands()
{
}

void Application::dumpWriteCommands()
{
}
