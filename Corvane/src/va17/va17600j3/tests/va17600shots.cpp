// Not a test: grabs pictures of the VA17-600 J3 unit's pages as the product builds them, to
// look at: the configurable pins with the caution note, and the RX audio levels with the gain
// note.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va17600shots pins.png rx.png
//
// Reads the level tables from the program folder the build assembles given by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "cvnmodel.h"
#include "cvnoptions.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va17600j3.h"

#include <memory>

namespace {

const QSize va17600ShotPageSize(900, 760);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va17600shots <pins.png> <rx.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va17001/va17001.dat"),
                                                QStringLiteral("products/va17300/va17300.dat"),
                                                QStringLiteral("products/Va17600/Va17600j3.dat")}))
        return 1;
    if (!g_cvnOptions)
        g_cvnOptions = new CvnOptions(QStringList(), &app);
    std::unique_ptr<CvnProduct> product(Va17600J3().create());
    CvnModel *model = product->model;
    // Message 5 on a sensor, so that both kinds of trigger lines show.
    model->setData(model->index(39, CvnModel::CurrentValueColumn), 2, Qt::EditRole);
    emit model->dataChanged(model->index(0, CvnModel::CurrentValueColumn),
                            model->index(model->rowCount() - 1, CvnModel::CurrentValueColumn));
    const bool saved =
        CorvaneTest::saveShot(product->panels.at(Va17001::ConnectorPanelId), va17600ShotPageSize, files.at(0))
        && CorvaneTest::saveShot(product->panels.at(Va17001::RxAudioPanelId), va17600ShotPageSize, files.at(1));
    return saved ? 0 : 1;
}
