// Data files and reports of the selected product.
#include "application.h"

#include "audiosystemsmodel.h"
#include "bluetoothdevices.h"
#include "cvncom.h"
#include "cvncore.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "devicecommand.h"
#include "headsetsmodel.h"
#include "logger.h"
#include "lowimpedanceintercomsmodel.h"
#include "mainwindow.h"
#include "musicsystemsmodel.h"
#include "nonaircraftradios.h"
#include "productinterface.h"
#include "productstreeproxymodel.h"
#include "rtsfile.h"
#include "serialdatadevices.h"
#include "vcore.h"
#include "vwidgets.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QUrl>

#include <functional>

namespace {

const char *const DataFileFilter = "Corvane Data Files (*.cvn)";
const char *const ReportFile = "html/report.html";
const char *const CompareFile = "html/compare.html";
const char *const FirstDumpFile = "tmp/dump1.html";
const char *const SecondDumpFile = "tmp/dump2.html";
constexpr int DumpMessageMilliseconds = 1500;

QString modelCodeOf(const CvnProduct *product)
{
    return product && product->model ? product->model->productModel() : QString();
}

QString chooseDataFile(const QString &startFolder)
{
    return QFileDialog::getOpenFileName(nullptr, Application::tr("Open File"), startFolder,
                                        Application::tr(DataFileFilter));
}

// Reports and dumps are written below the program folder, whatever the working folder.
void saveBelowProgramFolder(const QString &relativeName, const QString &text)
{
    const QString path = VCore::programPath(relativeName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    CvnCore::saveToTextFile(path, text);
}

} // namespace

// Selects the product a file names and reads the file into it; false when the catalogue shows
// no product of that name.
bool Application::openIntoNamedProduct(const QString &modelCode, const QString &fileName)
{
    CvnProduct *product = productsModel->product(modelCode);
    gotoProduct(modelCode);
    return product && product->openFile(fileName);
}

// While a product is connected the tree shows it alone: a file of another model would go into
// a product the user cannot see, and never into the hardware it describes.
QString Application::otherModelText(const QString &modelCode) const
{
    const CvnProduct *linked = connectedProduct();
    if (!linked || modelCode == modelCodeOf(linked))
        return QString();
    return tr("The file holds a configuration of the %1, but the connected product is a %2.\n"
              "Nothing was changed.")
        .arg(modelCode, modelCodeOf(linked));
}

bool Application::readFile(const QString &fileName, bool wholeOnly)
{
    LOG_TRACE() << fileName;
    if (fileName.isEmpty())
        return false;
    const QString name = CvnModel::productName(fileName);
    LOG_TRACE() << name;
    if (name.isEmpty())
        return false;
    const QString refused = otherModelText(name);
    if (!refused.isEmpty()) {
        LOG_WARNING().noquote() << refused;
        return false;
    }
    const auto read = [&](CvnProduct *product) {
        return wholeOnly ? product->readWholeFile(fileName) : product->readFile(fileName);
    };
    CvnProduct *selected = currentProduct();
    if (selected && name == modelCodeOf(selected))
        return read(selected);
    CvnProduct *product = productsModel->product(name);
    gotoProduct(name);
    return product && read(product);
}

void Application::newFile()
{
    if (CvnProduct *product = currentProduct())
        product->newFile();
}

void Application::open()
{
    CvnProduct *selected = currentProduct();
    const QString file = chooseDataFile(selected ? selected->dataFolder : VCore::programPath(QStringLiteral("data")));
    if (file.isEmpty())
        return;
    const QString name = CvnModel::productName(file);
    if (!selected && name.isEmpty())
        return;
    // Asked before the overwrite question: a file of another model changes nothing.
    const QString refused = name.isEmpty() ? QString() : otherModelText(name);
    if (!refused.isEmpty()) {
        LOG_WARNING().noquote() << refused;
        QMessageBox::warning(mainWindow, tr("Open File"), refused);
        return;
    }
    if (!selected) {
        openIntoNamedProduct(name, file);
    } else if (name.isEmpty() || name == modelCodeOf(selected)) {
        if (!selected->connected || selected->holdsShownData(file) || selected->warnOverwrite())
            selected->openFile(file);
        else
            mainWindow->statusBar()->showMessage(
                tr("Not opened: the connected %1 keeps its data.").arg(modelCodeOf(selected)));
    } else {
        openIntoNamedProduct(name, file);
    }
}

void Application::save()
{
    if (CvnProduct *product = currentProduct())
        product->saveFile();
}

void Application::saveAs()
{
    if (CvnProduct *product = currentProduct())
        product->saveFileAs();
}

void Application::saveAll()
{
    const QList<CvnProduct *> products = productsModel->products();
    for (CvnProduct *product : products)
        product->saveFile();
}

// The exit: every modified table and product may still be saved, and a cancel keeps the
// program running with its port open.
void Application::close()
{
    if (mainWindow->canClose())
        return;
    const QList<std::function<bool()>> tables = {
        [] { return RtsFile::instance()->askToSave(); },
        [] { return !g_headSetsModel || g_headSetsModel->askToSave(true); },
        [] { return AudioSystemsModel::instance()->askToSave(true); },
        [] { return MusicSystemsModel::instance()->askToSave(true); },
        [] { return !g_nonAircraftRadios || g_nonAircraftRadios->askToSave(true); },
        [] { return !g_serialDataDevices || g_serialDataDevices->askToSave(true); },
        // These two have editors of their own as well; their edits must not be lost silently.
        [] { return !g_bluetoothDevices || g_bluetoothDevices->askToSave(true); },
        [] { return LowImpedanceIntercomsModel::instance()->askToSave(true); },
    };
    for (const auto &askToSave : tables) {
        if (!askToSave())
            return;
    }
    const QList<CvnProduct *> products = productsModel->products();
    for (CvnProduct *product : products) {
        if (!product->askToSave(true))
            return;
    }
    g_cvnCom->comClose();
    mainWindow->setCanClose(true);
    // A hidden main window is no last window to close: its own close ends the program.
    if (mainWindow->close() && !quitOnLastWindowClosed())
        quit();
}

void Application::readModelData()
{
    if (CvnProduct *product = currentProduct())
        product->readModelData();
}

// Reports are written below the program folder, where the browser is sent to read them.
void Application::openReport(const QString &relativeName)
{
    const QUrl url = QUrl::fromLocalFile(VCore::programPath(relativeName));
    if (!QDesktopServices::openUrl(url))
        QMessageBox::warning(mainWindow, tr("Open Report Error"),
                             tr("Unable to open %1 in your browser.").arg(url.toString()));
}

void Application::print()
{
    CvnProduct *product = currentProduct();
    if (!product)
        return;
    // The sheets are drawn off the window's thread; the report is written when they are.
    product->printWhenSheetsDrawn(mainWindow, [this](const QString &html) {
        const QString report = QLatin1String(ReportFile);
        saveBelowProgramFolder(report, html);
        openReport(report);
    });
}

void Application::compareWithFile()
{
    CvnProduct *selected = currentProduct();
    if (!selected)
        return;
    CvnProduct *other = selected->create();
    if (other && other->openFile())
        compareProducts(selected, other);
    delete other;
}

void Application::compareProducts(CvnProduct *first, CvnProduct *second)
{
    if (!first || !second)
        return;
    if (modelCodeOf(first) != modelCodeOf(second)) {
        QMessageBox::warning(mainWindow, tr("Unable to Compare"), tr("Cannot compare different product types!"));
        return;
    }
    const QString report = QLatin1String(CompareFile);
    saveBelowProgramFolder(report, first->diff(second));
    openReport(report);
}

void Application::dumpFields(const QString &relativeName)
{
    CvnProduct *product = currentProduct();
    if (!product)
        return;
    saveBelowProgramFolder(relativeName, product->dump());
    VWidgets::popUpMessage(tr("Finished"), tr("Fields dumped to %1.").arg(relativeName),
                           DumpMessageMilliseconds, nullptr);
}

void Application::dump()
{
    dumpFields(QLatin1String(FirstDumpFile));
}

void Application::dumpCompare()
{
    dumpFields(QLatin1String(SecondDumpFile));
}

void Application::dumpCommands(bool read)
{
    CvnProduct *product = currentProduct();
    if (!product)
        return;
    if (product->fields.isEmpty()) {
        QMessageBox::information(mainWindow, tr("Finished"),
                                 tr("Nothing to do, Product has no programmable fields."));
        return;
    }
    const QString fileName = modelCodeOf(product)
                             + (read ? QStringLiteral(" read-commands.txt") : QStringLiteral(" write-commands.txt"));
    if (read) {
        // The interface keeps its read list for later reads.
        commandsListDump(product->productInterface ? product->productInterface->readCommands()
                                                   : DeviceCommandList(),
                         fileName);
    } else {
        // A write list is the caller's, built here only to be written down.
        const DeviceCommandList commands = product->writeCommands();
        commandsListDump(commands, fileName);
        for (DeviceCommand *command : commands) {
            if (!command->parent())
                delete command;
        }
    }
    QMessageBox::information(mainWindow, tr("Finished"),
                             tr("Commands dumped to %1.")
                                 .arg(QStringLiteral("%1/tmp/%2").arg(VCore::programFolder(), fileName)));
}

void Application::dumpReadCommands()
{
    dumpCommands(true);
}

void Application::dumpWriteCommands()
{
    dumpCommands(false);
}
