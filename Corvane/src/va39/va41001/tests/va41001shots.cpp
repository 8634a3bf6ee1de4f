// Not a test: grabs a picture of the VA41-001 virtual front panel as the product builds it, to
// look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va41001shots front.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va41001.h"

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "va41001shots <front.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app))
        return 1;
    g_cvnOptions->setComPort2Number(2);

    Va41001 product;
    product.afterCreated();
    product.model->newFile();
    return CorvaneTest::saveShot(product.panels.value(Va41001::VirtualFrontPanelId), QSize(1100, 760), files.at(0))
               ? 0
               : 1;
}
