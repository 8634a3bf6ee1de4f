// Not a test: grabs pictures of the VA14-001 settings page, as the products build it, to look
// at: the first hardware with the music transmitter and with the hands-free profile, and the
// second hardware.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va14001shots music.png phone.png v2.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va14001.h"
#include "va14001model.h"
#include "va14001v2.h"

namespace {

const QSize Va14001PageSize(1200, 860);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files =
        CorvaneTest::shotFiles(argc, argv, 3, "va14001shots <music.png> <phone.png> <v2.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(
            &app, {QStringLiteral("products/va14001/va14001.dat"), QStringLiteral("products/va14001/va14001-v2.dat"),
                   QStringLiteral("corvanedat/audiosystems.csv"), QStringLiteral("corvanedat/musicsystems.csv"),
                   QStringLiteral("corvanedat/bluetoothdevices.csv")}))
        return 1;

    Va14001 first;
    first.afterCreated();
    first.model->newFile();
    bool saved = CorvaneTest::saveShot(first.panels.value(Va14001::SettingsPanelId), Va14001PageSize, files.at(0));
    first.model->setData(first.model->index(Va14001Model::ProfileRow, 0), 1, Qt::EditRole);
    saved = saved && CorvaneTest::saveShot(first.panels.value(Va14001::SettingsPanelId), Va14001PageSize, files.at(1));

    Va14001v2 second;
    second.afterCreated();
    second.model->newFile();
    saved = saved && CorvaneTest::saveShot(second.panels.value(second.settingsPanelIndex()), Va14001PageSize, files.at(2));
    return saved ? 0 : 1;
}
