// Not a test: grabs pictures of the VA12-001's faceplate with its sixteen legends, of its receive
// levels, of its CVR levels and of its virtual panel with knobs, switches and legends, laid out
// from the product's model and controls, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va12001shots front.png receive.png cvr.png virtual.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "va12001frontpanel.h"
#include "va12001model.h"
#include "va12001sectionpanels.h"
#include "va12001virtualpanel.h"
#include "va12001widgets.h"

namespace {

const QSize Va12001FrontSize(1120, 460);
const QSize Va12001PageSize(1000, 760);
const QSize Va12001VirtualSize(960, 540);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files =
        CorvaneTest::shotFiles(argc, argv, 4, "va12001shots <front.png> <receive.png> <cvr.png> <virtual.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va12001/va12001.dat")}))
        return 1;

    Va12001Model model;
    model.afterCreated();
    Va12001Widgets widgets(&model);
    model.newFile();
    Va12001FrontPanel front(&widgets);
    front.init();
    Va12001RxvrsPanel receive(&widgets);
    receive.init();
    Va12001CvrPanel cvr(&widgets);
    cvr.init();
    Va12001VirtualPanel virtualPanel(&widgets);
    virtualPanel.init();
    // The refresh the product runs after a new file, so the captions and levels show.
    emit model.dataChanged(model.index(0, 0), model.index(model.rowCount() - 1, 0));
    const bool saved = CorvaneTest::saveShot(&front, Va12001FrontSize, files.at(0))
                       && CorvaneTest::saveShot(&receive, Va12001PageSize, files.at(1))
                       && CorvaneTest::saveShot(&cvr, Va12001PageSize, files.at(2))
                       && CorvaneTest::saveShot(&virtualPanel, Va12001VirtualSize, files.at(3));
    return saved ? 0 : 1;
}
