// Not a test: grabs a picture of the VRX-001 virtual front panel, laid out as the product lays it
// out (the product class comes later), to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/vrx001shots front.png
#include "testentry.h"

#include "panelshots.h"
#include "productcontrols.h"
#include "programfolder.h"
#include "vrx001frontpanel.h"
#include "vrx001model.h"
#include "vrx001widgets.h"

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "vrx001shots <front.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app))
        return 1;

    CorvaneTest::ProductControls<Vrx001Model, Vrx001Widgets> controls;
    Vrx001FrontPanel front(controls.widgets.get());
    front.init();
    // As the product does: the panel laid out first, then the new file's values shown on it.
    controls.model.newFile();
    // The selector and a few switches off their first position, to see them move.
    controls.model.setData(controls.value(Vrx001Model::TxRotaryKnobRow), 2, Qt::EditRole);
    controls.model.setData(controls.value(Vrx001Model::FirstToggleSwitchRow + 2), 1, Qt::EditRole);
    controls.model.setData(controls.value(Vrx001Model::LastToggleSwitchRow), 1, Qt::EditRole);
    return CorvaneTest::saveShot(&front, QSize(1320, 760), files.at(0)) ? 0 : 1;
}
