// Not a test: grabs a picture of the VCH3-001 virtual front panel, laid out as the product lays
// it out (the product class comes later), to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/vch3001shots front.png
#include "testentry.h"

#include "panelshots.h"
#include "productcontrols.h"
#include "programfolder.h"
#include "vch3001frontpanel.h"
#include "vch3001model.h"
#include "vch3001widgets.h"

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "vch3001shots <front.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/vch3001/vch3001.dat")}))
        return 1;

    CorvaneTest::ProductControls<Vch3001Model, Vch3001Widgets> controls;
    Vch3001FrontPanel front(controls.widgets.get());
    front.init();
    // As the product does: the panel laid out first, then the new file's values shown on it.
    controls.model.newFile();
    // The selector, a knob and a few switches off their first position, to see them move.
    controls.model.setData(controls.value(Vch3001Model::TxRotaryKnobRow), 2, Qt::EditRole);
    controls.model.setData(controls.value(Vch3001Model::VoxVolumeKnobRow), 200, Qt::EditRole);
    controls.model.setData(controls.value(Vch3001Model::FirstComToggleRow + 1), 1, Qt::EditRole);
    controls.model.setData(controls.value(Vch3001Model::Nav12ToggleRow), 2, Qt::EditRole);
    controls.model.setData(controls.value(Vch3001Model::XmitToggleRow), 1, Qt::EditRole);
    return CorvaneTest::saveShot(&front, QSize(1140, 700), files.at(0)) ? 0 : 1;
}
