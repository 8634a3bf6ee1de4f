// Not a test: grabs pictures of the VA39-002 front panel and pin-configuration page, as the
// product builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39002shots front.png pins.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va39002.h"

namespace {

const QSize Va39002FrontSize(1100, 700);
const QSize Va39002PageSize(1000, 820);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va39002shots <front.png> <pins.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app))
        return 1;

    Va39002 product;
    product.afterCreated();
    product.model->newFile();
    const bool saved =
        CorvaneTest::saveShot(product.panels.value(Va39002::FrontPanelId), Va39002FrontSize, files.at(0))
        && CorvaneTest::saveShot(product.panels.value(Va39002::PinConfigurationPanelId), Va39002PageSize, files.at(1));
    return saved ? 0 : 1;
}
