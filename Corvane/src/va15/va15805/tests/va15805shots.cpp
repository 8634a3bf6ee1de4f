// Not a test: grabs a picture of the VA15-805 settings page, as the product builds it, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va15805shots settings.png
//
// Reads the level tables and the intercoms from the program folder the build assembles given by
// CORVANE_STAGE_DIR; the headsets are the program's built-in ones.
#include "testentry.h"

#include "cvnmodel.h"
#include "headsetsmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va15805.h"

namespace {

const QSize Va15805PageSize(1220, 860);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "va15805shots <settings.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va15805/va15805.dat"),
                                                QStringLiteral("corvanedat/lowimpedance-intercoms.csv")}))
        return 1;
    g_headSetsModel = new HeadSetsModel(&app);
    g_headSetsModel->readData();

    Va15805 product;
    product.afterCreated();
    product.model->newFile();
    const bool saved = CorvaneTest::saveShot(product.panels.value(Va15805::SettingsPanelId), Va15805PageSize, files.at(0));
    return saved ? 0 : 1;
}
