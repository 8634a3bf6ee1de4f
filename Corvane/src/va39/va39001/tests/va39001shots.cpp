// Not a test: grabs pictures of the VA39-001 pages a user meets first, as the product builds
// them, to look at: the front panel with its legends, the receive levels and the J1
// interconnect sheet.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39001shots front.png receive.png j1.png
//
// Reads the level tables, radios and forms from the program folder the build assembles
// given by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "connectormappanel.h"
#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "va39001.h"

#include <QListWidget>
#include <QStackedWidget>

namespace {

const QSize FrontSize(1100, 700);
const QSize PageSize(1000, 820);
const QSize SheetSize(900, 1000);
constexpr int J1Sheet = 4;

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files =
        CorvaneTest::shotFiles(argc, argv, 3, "va39001shots <front.png> <receive.png> <j1.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va39001/j1interconnect.cvnt"),
                                                QStringLiteral("products/va39001/p1connector.cvnt")}))
        return 1;
    QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp"));

    Va39001 product;
    product.afterCreated();
    product.model->newFile();
    ConnectorMapPanel *maps = product.connectorMapPanel();
    if (!maps)
        return 1;
    // The J1 sheet chosen before the page shows: only it is drawn.
    maps->sheetList->setCurrentRow(J1Sheet);
    const bool saved = CorvaneTest::saveShot(product.panels.value(Va39001::FrontPanelId), FrontSize, files.at(0))
                       && CorvaneTest::saveShot(product.panels.value(Va39001::RxvrsPanelId), PageSize, files.at(1))
                       && CorvaneTest::saveSheetShot(maps, SheetSize, files.at(2));
    return saved ? 0 : 1;
}
