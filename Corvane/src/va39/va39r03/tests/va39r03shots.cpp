// Not a test: grabs pictures of the VA39-R03 ICS tie line page (in the GMA headset expansion,
// with the DIRECT1 level moved onto it) and pin configuration page (in headset expansion), as
// the product builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39r03shots ics.png pins.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va39r03.h"
#include "va39r03model.h"

namespace {

const QSize Va39r03PageSize(1000, 820);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va39r03shots <ics.png> <pins.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va39r03/va39r03.dat")}))
        return 1;

    Va39R03 product;
    product.afterCreated();
    CvnModel *model = product.model;
    model->newFile();
    model->setData(model->index(Va39R03Model::IcsTieLineModeRow, CvnModel::CurrentValueColumn), 2, Qt::EditRole);
    bool saved = CorvaneTest::saveShot(product.panels.value(Va39R03::Va39R03IcsPanelId), Va39r03PageSize, files.at(0));
    model->setData(model->index(Va39R03Model::IcsTieLineModeRow, CvnModel::CurrentValueColumn), 0, Qt::EditRole);
    model->setData(model->index(Va39R03Model::ModeOfOperationRow, CvnModel::CurrentValueColumn), 1, Qt::EditRole);
    saved = CorvaneTest::saveShot(product.panels.value(Va39R03::Va39R03PinConfigPanelId), Va39r03PageSize, files.at(1))
            && saved;
    return saved ? 0 : 1;
}
