// Not a test: grabs pictures of VA38-044 pages to look at: the front panel over its own picture
// with the default legends, and the "Interconnect Options 2" sheet.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va38044shots front.png options2.png
//
// Reads the level tables, radios and forms from the program folder the build assembles
// given by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "panelshots.h"
#include "programfolder.h"
#include "va38001widgets.h"
#include "va38044connectormappanel.h"
#include "va38044frontpanel.h"
#include "va38044model.h"

#include <QListWidget>

namespace {

const QSize Va38044FrontSize(1100, 520);
const QSize Va38044SheetSize(900, 1000);
constexpr int Va38044Options2Sheet = 8;

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va38044shots <front.png> <options2.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va38001/va38001.dat"),
                                                QStringLiteral("products/va38044/options2interconnect.cvnt")}))
        return 1;
    QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp"));

    Va38044Model model;
    model.afterCreated();
    Va38001Widgets widgets(&model);
    Va38044FrontPanel front(&widgets);
    Va38044ConnectorMapPanel maps(&widgets);
    front.init();
    maps.init();
    model.newFile();
    maps.sheetList->setCurrentRow(Va38044Options2Sheet);
    const bool saved = CorvaneTest::saveShot(&front, Va38044FrontSize, files.at(0))
                       && CorvaneTest::saveSheetShot(&maps, Va38044SheetSize, files.at(1));
    return saved ? 0 : 1;
}
