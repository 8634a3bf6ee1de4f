// Not a test: grabs pictures of VA38-R62A pages to look at: the mixer assignments (mixer 3's
// tab, whose radios carry no transmit-only note) and the input levels.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va38r62ashots mixers.png inputs.png
//
// Reads the level tables and radios from the program folder the build assembles given by
// CORVANE_STAGE_DIR.
#include "testentry.h"

#include "panelshots.h"
#include "programfolder.h"
#include "va38r62amixerspanels.h"
#include "va38r62amodel.h"
#include "va38r62awidgets.h"

#include <QTabWidget>

namespace {

const QSize Va38R62APageSize(1000, 820);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va38r62ashots <mixers.png> <inputs.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va38r62a/va38r62a.dat")}))
        return 1;

    Va38R62AModel model;
    model.afterCreated();
    Va38R62AWidgets widgets(&model);
    Va38R62AMixersPanel mixers(&widgets);
    Va38R62AMixerInputLevelsPanel inputs(&widgets);
    mixers.init();
    inputs.init();
    model.newFile();
    mixers.radiosTabWidget->setCurrentWidget(mixers.pasWidget);
    const bool saved = CorvaneTest::saveShot(&mixers, Va38R62APageSize, files.at(0))
                       && CorvaneTest::saveShot(&inputs, Va38R62APageSize, files.at(1));
    return saved ? 0 : 1;
}
