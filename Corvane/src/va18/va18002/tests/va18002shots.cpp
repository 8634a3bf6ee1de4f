// Not a test: grabs the VA18-002 settings page of a product with an audio system and a radio
// chosen, to look at:
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va18002shots settings.png
//
// Reads the level tables and reference tables from the program folder the build assembles given
// by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "audiosystemsmodel.h"
#include "nonaircraftradios.h"
#include "panelshots.h"
#include "programfolder.h"
#include "tableeditsectionpanels.h"
#include "va18002.h"
#include "va18002model.h"

#include <memory>

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "va18002shots <settings.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va15001/va15001.dat"),
                                                QStringLiteral("corvanedat/audiosystems.csv"),
                                                QStringLiteral("corvanedat/non-aircraftradios.csv")}))
        return 1;
    g_nonAircraftRadios = new NonAircraftRadios(&app);
    g_nonAircraftRadiosSectionPanel = new NonAircraftRadiosSectionPanel;

    std::unique_ptr<CvnProduct> product(Va18002().create());
    product->model->newFile();
    // The second audio system (no mic bias) and the second radio, an 8-ohm mic: the product
    // shows the switch pictures.
    QAbstractItemModel *model = product->model;
    model->setData(model->index(Va18002Model::AudioSystemRow, CvnModel::CurrentValueColumn), 2, Qt::EditRole);
    model->setData(model->index(Va18002Model::RadioRow, CvnModel::CurrentValueColumn), 2, Qt::EditRole);
    model->setData(model->index(Va18002Model::MicImpedanceRow, CvnModel::CurrentValueColumn), 1, Qt::EditRole);
    const bool saved = CorvaneTest::saveShot(product->sectionWidget(Va18002::SettingsPanelId), QSize(1300, 800),
                                             files.at(0));
    product.reset();
    delete g_nonAircraftRadiosSectionPanel;
    AudioSystemsSectionPanel::destroyInstance();
    AudioSystemsModel::destroyInstance();
    return saved ? 0 : 1;
}
