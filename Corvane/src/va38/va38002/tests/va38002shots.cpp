// Not a test: grabs a picture of the VA38-002's radios page to look at: the receivers tab with
// the unswitched receiver's radio after the NAV and DIRECT ones.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va38002shots radios.png
//
// Reads the level tables and radios from the program folder the build assembles given by
// CORVANE_STAGE_DIR.
#include "testentry.h"

#include "panelshots.h"
#include "programfolder.h"
#include "rtspanel.h"
#include "va38002.h"

#include <QTabWidget>

namespace {

const QSize Va38002PageSize(1000, 820);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 1, "va38002shots <radios.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va38001/va38001.dat")}))
        return 1;

    Va38002 product;
    product.afterCreated();
    auto *radios = qobject_cast<RtsPanel *>(product.panels.value(Va38001::RtsPanelId));
    if (!radios)
        return 1;
    radios->radiosTabWidget->setCurrentWidget(radios->receiversWidget);
    return CorvaneTest::saveShot(radios, Va38002PageSize, files.at(0)) ? 0 : 1;
}
