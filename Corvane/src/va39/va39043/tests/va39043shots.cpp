// Not a test: grabs pictures of the VA39-043 front panel and tape levels page, as the product
// builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39043shots front.png tape.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va39043.h"

namespace {

const QSize Va39043FrontSize(1100, 500);
const QSize Va39043PageSize(1000, 820);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va39043shots <front.png> <tape.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app))
        return 1;

    Va39043 product;
    product.afterCreated();
    product.model->newFile();
    const bool saved =
        CorvaneTest::saveShot(product.panels.value(Va39043::FrontPanelId), Va39043FrontSize, files.at(0))
        && CorvaneTest::saveShot(product.panels.value(Va39043::TapePanelId), Va39043PageSize, files.at(1));
    return saved ? 0 : 1;
}
