// Not a test: grabs the virtual front panels of the VRX-090 and of the VRX-002, as their
// products lay them out, to look at (under Xvfb):
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/vrxvariantshots vrx090.png vrx002.png
#include "testentry.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "vrx002.h"
#include "vrx090.h"

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "vrxvariantshots <vrx090.png> <vrx002.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va39001/va39001-v2.dat"),
                                                QStringLiteral("products/vrx001/vrx001.dat"),
                                                QStringLiteral("products/vrx001/vrx001-v2.dat"),
                                                QStringLiteral("products/vrx090/vrx090.dat")}))
        return 1;
    Vrx090 vrx090;
    vrx090.afterCreated();
    Vrx002 vrx002;
    vrx002.afterCreated();
    bool saved = true;
    for (Vrx001 *product : {static_cast<Vrx001 *>(&vrx090), static_cast<Vrx001 *>(&vrx002)}) {
        product->model->newFile();
        saved = CorvaneTest::saveShot(product->panels.at(Vrx001::Vrx001FrontPanelId), QSize(1320, 760),
                                      files.at(product == &vrx090 ? 0 : 1)) && saved;
    }
    return saved ? 0 : 1;
}
