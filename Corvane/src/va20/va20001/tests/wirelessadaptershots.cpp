// Not a test: grabs pictures of the VA19-001 headset page and the VA20-001 intercom page, as the
// products build them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/wirelessadaptershots headset.png intercom.png
//
// Reads the level tables and the audio systems from the program folder the build assembles given
// by CORVANE_STAGE_DIR; the headsets are the program's built-in ones.
#include "testentry.h"

#include "cvnmodel.h"
#include "headsetsmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va19001.h"
#include "va20001.h"

namespace {

const QSize WirelessShotsPageSize(900, 620);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files =
        CorvaneTest::shotFiles(argc, argv, 2, "wirelessadaptershots <headset.png> <intercom.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va19001/va19001.dat"),
                                                QStringLiteral("products/va20001/va20001.dat"),
                                                QStringLiteral("corvanedat/audiosystems.csv")}))
        return 1;
    g_headSetsModel = new HeadSetsModel(&app);
    g_headSetsModel->readData();

    Va19001 headset;
    headset.afterCreated();
    headset.model->newFile();
    Va20001 intercom;
    intercom.afterCreated();
    intercom.model->newFile();
    const bool saved = CorvaneTest::saveShot(headset.panels.value(Va19001::SettingsPanelId), WirelessShotsPageSize,
                                             files.at(0))
                       && CorvaneTest::saveShot(intercom.panels.value(Va20001::SettingsPanelId),
                                                WirelessShotsPageSize, files.at(1));
    return saved ? 0 : 1;
}
