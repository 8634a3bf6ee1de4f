// Not a test: grabs pictures of VA38-001 pages to look at: the front panel with its 23 legends,
// the simulcast selection, the connector pin configuration and the J1 interconnect sheet.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va38001shots front.png simulcast.png pins.png j1.png
//
// Reads the level tables, radios and forms from the program folder the build assembles
// given by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "va38001connectormappanel.h"
#include "va38001frontpanel.h"
#include "va38001model.h"
#include "va38001pinconfigurationpanel.h"
#include "va38001sectionpanels.h"
#include "va38001widgets.h"

#include <QListWidget>

namespace {

const QSize Va38001FrontSize(1100, 520);
const QSize Va38001PageSize(1000, 820);
const QSize Va38001SheetSize(900, 1000);
constexpr int Va38001J1Sheet = 4;

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 4,
                                                     "va38001shots <front.png> <simulcast.png> <pins.png> <j1.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va38001/va38001.dat"),
                                                QStringLiteral("products/va38001/j1interconnect.cvnt")}))
        return 1;
    QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp"));

    Va38001Model model;
    model.afterCreated();
    Va38001Widgets widgets(&model);
    Va38001FrontPanel front(&widgets);
    Va38001SimulcastPanel simulcast(&widgets);
    Va38001PinConfigurationPanel pins(&widgets);
    Va38001ConnectorMapPanel maps(&widgets);
    for (SectionPanel *panel : {static_cast<SectionPanel *>(&front), static_cast<SectionPanel *>(&simulcast),
                                static_cast<SectionPanel *>(&pins), static_cast<SectionPanel *>(&maps)})
        panel->init();
    model.newFile();
    // A radio on COM1, so that its box on the J1 sheet names it.
    model.setData(model.index(24, 0), 10, Qt::EditRole);
    // The J1 sheet chosen before the page shows: only it is drawn.
    maps.sheetList->setCurrentRow(Va38001J1Sheet);
    const bool saved = CorvaneTest::saveShot(&front, Va38001FrontSize, files.at(0))
                       && CorvaneTest::saveShot(&simulcast, Va38001PageSize, files.at(1))
                       && CorvaneTest::saveShot(&pins, Va38001PageSize, files.at(2))
                       && CorvaneTest::saveSheetShot(&maps, Va38001SheetSize, files.at(3));
    return saved ? 0 : 1;
}
