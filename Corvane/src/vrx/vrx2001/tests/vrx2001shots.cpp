// Not a test: grabs pictures of VRX2-001 pages, laid out as the product lays them out (the
// product class comes later), to look at: the front panel with its legends, the receive levels,
// the pin configuration and the messages page.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/vrx2001shots front.png receive.png pins.png messages.png
#include "testentry.h"

#include "panelshots.h"
#include "productcontrols.h"
#include "programfolder.h"
#include "vrx2001frontpanel.h"
#include "vrx2001model.h"
#include "vrx2001panels.h"
#include "vrx2001widgets.h"

namespace {

const QSize Vrx2001FrontSize(960, 620);
const QSize Vrx2001PageSize(1000, 820);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 4,
                                                     "vrx2001shots <front.png> <receive.png> <pins.png> <messages.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/vrx2001/vrx2001.dat"),
                                                QStringLiteral("corvanedat/legendsconvert.dat")}))
        return 1;

    CorvaneTest::ProductControls<Vrx2001Model, Vrx2001Widgets> controls;
    Vrx2001FrontPanel front(controls.widgets.get());
    Vrx2001RxvrsPanel receive(controls.widgets.get());
    Vrx2001PinConfigurationPanel pins(controls.widgets.get());
    Vrx2001MessagesPanel messages(controls.widgets.get());
    for (SectionPanel *panel : std::initializer_list<SectionPanel *>{&front, &receive, &pins, &messages})
        panel->init();
    // As the product does: the pages laid out first, then the new file's values shown on them.
    controls.model.newFile();
    // The selector and a few switches off their first position, to see them move.
    controls.model.setData(controls.value(88), 3, Qt::EditRole);
    controls.model.setData(controls.value(41), 1, Qt::EditRole);
    controls.model.setData(controls.value(54), 2, Qt::EditRole);
    const bool saved = CorvaneTest::saveShot(&front, Vrx2001FrontSize, files.at(0))
                       && CorvaneTest::saveShot(&receive, Vrx2001PageSize, files.at(1))
                       && CorvaneTest::saveShot(&pins, Vrx2001PageSize, files.at(2))
                       && CorvaneTest::saveShot(&messages, Vrx2001PageSize, files.at(3));
    return saved ? 0 : 1;
}
