// Not a test: grabs pictures of the VA39-092 and VA39-071 front panels and of the ICS page (in
// R&D mode, with all four sliders), as the products build them, and of the front panel of a
// VA39-090 connected to the simulated unit and read from it, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39071shots front092.png front071.png ics.png
//       tools/productsim/images/va39-090.json front090.png
//
// Reads the level tables and radios from the program folder the build assembles.
#include "testentry.h"

#include "cvncom.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "panelshots.h"
#include "productsim.h"
#include "programfolder.h"
#include "va39071frontpanel.h"
#include "va39071model.h"
#include "va39071widgets.h"
#include "va39090icspanel.h"
#include "va39092frontpanel.h"
#include "va39090.h"
#include "va39092model.h"
#include "vcore.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

const QSize Va39071ShotFrontSize(1100, 820);
const QSize Va39071ShotPageSize(1000, 600);
constexpr int Va39071ShotPort = 5;
constexpr int Va39071ShotWaitMs = 30000;

// A page the product made is built already; one made here is built first.
bool va39071Shot(SectionPanel *page, const QSize &size, const QString &file, bool build = true)
{
    if (build)
        page->init();
    return CorvaneTest::saveShot(page, size, file);
}

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(
        argc, argv, 3, "va39071shots <front092.png> <front071.png> <ics.png> [<va39-090.json> <front090.png>]");
    if (files.isEmpty() || (argc != 4 && argc != 6))
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va39001/va39001-v2.dat"),
                                                QStringLiteral("products/va39090/va39090.dat"),
                                                QStringLiteral("products/va39071/va39071.dat")}))
        return 1;
    g_cvnOptions->setSuperUser(true);

    Va39092Model va39092;
    va39092.afterCreated();
    Va39090Widgets va39092Widgets(&va39092);
    va39092.newFile();
    Va39071Model va39071;
    va39071.afterCreated();
    Va39071Widgets va39071Widgets(&va39071);
    va39071.newFile();

    Va39092FrontPanel front092(&va39092Widgets);
    Va39071FrontPanel front071(&va39071Widgets);
    Va39090IcsPanel ics(&va39092Widgets);
    const bool saved = va39071Shot(&front092, Va39071ShotFrontSize, files.at(0))
                       && va39071Shot(&front071, Va39071ShotFrontSize, files.at(1))
                       && va39071Shot(&ics, Va39071ShotPageSize, files.at(2));
    if (!saved || argc == 4)
        return saved ? 0 : 1;

    // A VA39-090 on the simulated unit: the factory defaults written, then read as a user does.
    ProductSim sim;
    sim.setFast(true);
    CvnCom com;
    g_cvnCom = &com;
    if (!sim.loadImage(files.at(3)) || !sim.start(VCore::programFolder(), Va39071ShotPort)) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.errorString()));
        return 1;
    }
    QSignalSpy opened(&com, &CvnCom::connectionOpened);
    com.comOpen(Va39071ShotPort);
    if (!opened.wait(Va39071ShotWaitMs))
        return 1;
    QStatusBar status;
    QProgressBar progress;
    auto connected = [&]() {
        auto *product = new Va39090;
        product->afterCreated();
        product->statusBar = &status;
        product->progressBar = &progress;
        product->setConnected(true);
        return product;
    };
    Va39090 *factory = connected();
    factory->model->newFile();
    const DeviceCommandList setup = factory->productInterface->initializeMasterBusController();
    QSignalSpy finished(&com, &CvnCom::listFinished);
    com.executeDeviceCommands(setup, false);
    finished.wait(Va39071ShotWaitMs);
    qDeleteAll(setup);
    factory->writeProduct();
    Va39090 *product = connected();
    product->readProduct();
    std::fprintf(stderr, "%s\n", qPrintable(status.currentMessage()));
    const bool grabbed = va39071Shot(product->panels.value(Va39090::FrontPanelId), Va39071ShotFrontSize, files.at(4), false);
    g_cvnCom = nullptr;
    return grabbed ? 0 : 1;
}
