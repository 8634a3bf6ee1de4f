// Not a test: grabs the VRX2-002's front panel and its main panel as the product makes them, to
// look at:
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/vrx2002shots front.png main.png
#include "testentry.h"

#include "cvnmodel.h"
#include "mainsectionpanel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "vrx2001frontpanel.h"
#include "vrx2002.h"
#include "vrx2004testprogram.h"

namespace {

const QSize Vrx2002FrontSize(960, 620);
const QSize Vrx2002MainSize(900, 700);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "vrx2002shots <front.png> <main.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, vrx2004ProgramFiles()))
        return 1;
    Vrx2002 product;
    product.afterCreated();
    const bool saved = CorvaneTest::saveShot(product.frontPanel(), Vrx2002FrontSize, files.at(0))
                       && CorvaneTest::saveShot(product.mainPanel, Vrx2002MainSize, files.at(1));
    return saved ? 0 : 1;
}
