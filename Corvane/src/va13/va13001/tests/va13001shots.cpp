// Not a test: grabs a picture of the VA13-001 front panel with six legends set, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va13001shots front.png
//
// Reads the legend lists from the program folder the build assembles given by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "va13001frontpanel.h"
#include "va13001model.h"
#include "va13001widgets.h"

namespace {

const QSize va13001ShotPageSize(1120, 420);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "va13001shots <front.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va13001/va13001.dat")}))
        return 1;

    Va13001Model model;
    model.afterCreated();
    Va13001Widgets widgets(&model);
    model.newFile();
    Va13001FrontPanel front(&widgets);
    front.init();
    // Six legends other than the defaults, two of five characters.
    const QStringList legends{"PLT", "COPLT", "CABIN", "PAX", "MED", "AUX"};
    for (int row = Va13001Model::Bus1LegendRow; row <= Va13001Model::User4LegendRow; ++row)
        model.setCurrentValue(row, legends.at(row - 1));
    emit model.dataChanged(model.index(0, CvnModel::CurrentValueColumn),
                           model.index(model.rowCount() - 1, CvnModel::CurrentValueColumn));
    return CorvaneTest::saveShot(&front, va13001ShotPageSize, files.at(0)) ? 0 : 1;
}
