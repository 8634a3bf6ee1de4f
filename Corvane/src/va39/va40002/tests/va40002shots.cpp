// Not a test: grabs pictures of the VA40-002 front panel and emergency radio page, as the product
// builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va40002shots front.png emergency.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va40002.h"

namespace {

const QSize Va40002FrontSize(1100, 600);
const QSize Va40002PageSize(700, 400);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va40002shots <front.png> <emergency.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va40002/va40002.dat")}))
        return 1;

    Va40002 product;
    product.afterCreated();
    product.model->newFile();
    const bool saved =
        CorvaneTest::saveShot(product.panels.value(Va40002::FrontPanelId), Va40002FrontSize, files.at(0))
        && CorvaneTest::saveShot(product.panels.value(Va40002::EmergencyPanelId), Va40002PageSize, files.at(1));
    return saved ? 0 : 1;
}
