// Not a test: grabs pictures of the VA39-R04 ICS page in headset expansion type B and of its
// pin-configuration page, as the product builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39r04shots ics.png pins.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va39r04.h"
#include "va39r04model.h"

namespace {

const QSize Va39r04PageSize(1000, 820);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va39r04shots <ics.png> <pins.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va39r04/va39r04.dat")}))
        return 1;

    Va39R04 product;
    product.afterCreated();
    product.model->newFile();
    product.model->setData(product.model->index(Va39R04Model::ModeOfOperationRow, CvnModel::CurrentValueColumn),
                           Va39R04Model::HeadsetExpansionB, Qt::EditRole);
    const bool saved =
        CorvaneTest::saveShot(product.panels.value(Va39R04::R04IcsPanelId), Va39r04PageSize, files.at(0))
        && CorvaneTest::saveShot(product.panels.value(Va39R04::R04PinConfigPanelId), Va39r04PageSize, files.at(1));
    return saved ? 0 : 1;
}
