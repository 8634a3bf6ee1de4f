// Not a test: grabs pictures of VA17-001 pages, as the product will build them, to look at: the
// configurable pins, the messages and the RX audio levels, with the J1 pin pairs as RX inputs.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va17001shots pins.png messages.png rx.png
//
// Reads the level tables from the program folder the build assembles given by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "panelshots.h"
#include "programfolder.h"
#include "va17001connectorpanel.h"
#include "va17001messagespanel.h"
#include "va17001model.h"
#include "va17001rxaudiopanel.h"
#include "va17001widgets.h"

namespace {

const QSize va17001ShotPageSize(900, 760);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files =
        CorvaneTest::shotFiles(argc, argv, 3, "va17001shots <pins.png> <messages.png> <rx.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va17001/va17001.dat")}))
        return 1;

    Va17001Model model;
    model.afterCreated();
    Va17001Widgets widgets(&model);
    model.newFile();
    Va17001ConnectorPanel pins(&widgets);
    Va17001MessagesPanel messages(&widgets);
    Va17001RxAudioPanel rx(&widgets);
    for (SectionPanel *panel : {static_cast<SectionPanel *>(&pins), static_cast<SectionPanel *>(&messages),
                                static_cast<SectionPanel *>(&rx)})
        panel->init();
    // The values as a read reports them: every row at once.
    emit model.dataChanged(model.index(0, CvnModel::CurrentValueColumn),
                           model.index(model.rowCount() - 1, CvnModel::CurrentValueColumn));
    // The pin pairs as RX inputs: the RX levels are in use and enabled.
    model.setData(model.index(Va17001Model::J1Pin10Row, CvnModel::CurrentValueColumn), 1, Qt::EditRole);
    const bool saved = CorvaneTest::saveShot(&pins, va17001ShotPageSize, files.at(0))
                       && CorvaneTest::saveShot(&messages, va17001ShotPageSize, files.at(1))
                       && CorvaneTest::saveShot(&rx, va17001ShotPageSize, files.at(2));
    return saved ? 0 : 1;
}
