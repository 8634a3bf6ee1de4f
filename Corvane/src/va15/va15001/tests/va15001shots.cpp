// Not a test: grabs the VA15-001 settings page with an audio system and a radio chosen, to look
// at:
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va15001shots settings.png
//
// Reads the level tables and reference tables from the program folder the build assembles given
// by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "audiosystemsmodel.h"
#include "nonaircraftradios.h"
#include "panelshots.h"
#include "programfolder.h"
#include "va15001model.h"
#include "va15001settingspanel.h"
#include "va15001widgets.h"

#include <QGraphicsPixmapItem>

namespace {

const QSize va15001ShotPageSize(1300, 800);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "va15001shots <settings.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va15001/va15001.dat"),
                                                QStringLiteral("corvanedat/audiosystems.csv"),
                                                QStringLiteral("corvanedat/non-aircraftradios.csv")}))
        return 1;
    g_nonAircraftRadios = new NonAircraftRadios(&app);

    Va15001Model model;
    model.afterCreated();
    Va15001Widgets widgets(&model);
    model.newFile();
    Va15001SettingsPanel settings(&widgets);
    settings.init();
    // The second audio system (no mic bias) and the second radio, an 8-ohm mic.
    model.setData(model.index(Va15001Model::AudioSystemRow, CvnModel::CurrentValueColumn), 2, Qt::EditRole);
    model.setData(model.index(Va15001Model::RadioRow, CvnModel::CurrentValueColumn), 2, Qt::EditRole);
    model.setData(model.index(Va15001Model::MicImpedanceRow, CvnModel::CurrentValueColumn), 1, Qt::EditRole);
    emit model.dataChanged(model.index(0, CvnModel::CurrentValueColumn),
                           model.index(model.rowCount() - 1, CvnModel::CurrentValueColumn));
    // As the product shows them: the mic bias switch is off, the impedance switch on.
    settings.micBiasSwitchItem->setVisible(true);
    settings.micImpedanceSwitchItem->setVisible(false);
    const bool saved = CorvaneTest::saveShot(&settings, va15001ShotPageSize, files.at(0));
    AudioSystemsModel::destroyInstance();
    return saved ? 0 : 1;
}
