// Not a test: grabs a picture of the VA38-N01's front panel to look at: the VA38-001's legends
// over the VA38-N01's own picture.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va38n01shots front.png
//
// Reads the level tables and radios from the program folder the build assembles given by
// CORVANE_STAGE_DIR.
#include "testentry.h"

#include "panelshots.h"
#include "programfolder.h"
#include "va38001widgets.h"
#include "va38n01frontpanel.h"
#include "va38n01model.h"

namespace {

const QSize Va38N01FrontSize(1100, 520);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "va38n01shots <front.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va38001/va38001.dat")}))
        return 1;

    Va38N01Model model;
    model.afterCreated();
    Va38001Widgets widgets(&model);
    Va38N01FrontPanel front(&widgets);
    front.init();
    model.newFile();
    return CorvaneTest::saveShot(&front, Va38N01FrontSize, files.at(0)) ? 0 : 1;
}
