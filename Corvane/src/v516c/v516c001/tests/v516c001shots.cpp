// Not a test: grabs pictures of V516C-001 pages, as the product will build them, to look at: the
// front panel with its twenty legends, the receive levels and the ICS tie line.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/v516c001shots front.png receive.png ics.png
//
// Reads the level tables and radios from the program folder the build assembles given by
// CORVANE_STAGE_DIR.
#include "testentry.h"

#include "panelshots.h"
#include "programfolder.h"
#include "v516c001frontpanel.h"
#include "v516c001model.h"
#include "v516c001sectionpanels.h"
#include "v516c001widgets.h"

namespace {

const QSize v516FrontSize(1180, 720);
const QSize v516PageSize(1000, 820);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files =
        CorvaneTest::shotFiles(argc, argv, 3, "v516c001shots <front.png> <receive.png> <ics.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/v516c001/v516c001.dat")}))
        return 1;

    V516C001Model model;
    model.afterCreated();
    V516C001Widgets widgets(&model);
    model.newFile();
    V516C001FrontPanel front(&widgets);
    V516C001RxvrsPanel receive(&widgets);
    V516C001IcsPanel ics(&widgets);
    for (SectionPanel *panel : {static_cast<SectionPanel *>(&front), static_cast<SectionPanel *>(&receive),
                                static_cast<SectionPanel *>(&ics)})
        panel->init();
    // The values as a read reports them: every row at once.
    emit model.dataChanged(model.index(0, CvnModel::CurrentValueColumn),
                           model.index(model.rowCount() - 1, CvnModel::CurrentValueColumn));
    const bool saved = CorvaneTest::saveShot(&front, v516FrontSize, files.at(0))
                       && CorvaneTest::saveShot(&receive, v516PageSize, files.at(1))
                       && CorvaneTest::saveShot(&ics, v516PageSize, files.at(2));
    return saved ? 0 : 1;
}
