// Not a test: grabs a picture of the VA15-BT1 settings page, as the product builds it, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va15bt1shots settings.png
//
// Reads the level tables, audio systems and radios from the program folder the build assembles
// given by CORVANE_STAGE_DIR. The page shows as connected for a super user, so that every
// control of the Bluetooth area is there.
#include "testentry.h"

#include "cvnmodel.h"
#include "cvnoptions.h"
#include "nonaircraftradios.h"
#include "panelshots.h"
#include "programfolder.h"
#include "tableeditsectionpanels.h"
#include "va15bt1.h"
#include "va15bt1settingspanel.h"

namespace {

const QSize Va15BT1PageSize(1300, 820);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "va15bt1shots <settings.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va15001/va15001.dat"),
                                                QStringLiteral("products/va15bt1/va15bt1.dat"),
                                                QStringLiteral("corvanedat/audiosystems.csv"),
                                                QStringLiteral("corvanedat/non-aircraftradios.csv")}))
        return 1;
    g_nonAircraftRadios = new NonAircraftRadios(&app);
    g_nonAircraftRadiosSectionPanel = new NonAircraftRadiosSectionPanel;
    if (!g_cvnOptions)
        g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setSuperUser(true);

    Va15BT1 product;
    product.afterCreated();
    product.model->newFile();
    auto *panel = qobject_cast<Va15BT1SettingsPanel *>(product.panels.value(Va15BT1::SettingsPanelId));
    if (!panel)
        return 1;
    panel->setConnected(true);
    const bool saved = CorvaneTest::saveShot(panel, Va15BT1PageSize, files.at(0));
    return saved ? 0 : 1;
}
