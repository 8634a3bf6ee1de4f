// Not a test: grabs pictures of the VA39-060's front panel with its eight legends and of its
// transmit levels, as the product builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39060shots front.png transmit.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va39060.h"

namespace {

const QSize Va39060FrontSize(1120, 420);
const QSize Va39060PageSize(1000, 700);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va39060shots <front.png> <transmit.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va39060/va39060.dat")}))
        return 1;

    Va39060 product;
    product.afterCreated();
    product.model->newFile();
    const bool saved =
        CorvaneTest::saveShot(product.panels.value(Va39060::FrontPanelId), Va39060FrontSize, files.at(0))
        && CorvaneTest::saveShot(product.panels.value(Va39060::TxvrsPanelId), Va39060PageSize, files.at(1));
    return saved ? 0 : 1;
}
