// Not a test: grabs pictures of the VA16-100 settings panel, as the product builds it, to look at:
// the block diagram with its controls and switch pictures in each of the two group modes.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va16100shots mode0.png mode1.png
//
// Reads the level tables from the program folder the build assembles given by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "panelshots.h"
#include "programfolder.h"
#include "va16100.h"
#include "va16100model.h"
#include "va16100settingspanel.h"

#include <memory>

namespace {

// The block diagram whole, with the panel's margins.
const QSize va16100ShotPageSize(1220, 880);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va16100shots <mode0.png> <mode1.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va16100/va16100.dat"),
                                                QStringLiteral("corvanedat/audiosystems.csv")}))
        return 1;

    std::unique_ptr<Va16100> product(static_cast<Va16100 *>(Va16100().create()));
    Va16100SettingsPanel *panel = product->settingsPanel();
    if (!panel)
        return 1;
    bool saved = true;
    for (int mode = 0; mode < files.size() && mode < 2; ++mode) {
        product->model->setData(product->model->index(Va16100Model::GroupModeRow, CvnModel::CurrentValueColumn), mode,
                                Qt::EditRole);
        saved = CorvaneTest::saveShot(panel, va16100ShotPageSize, files.at(mode)) && saved;
    }
    return saved ? 0 : 1;
}
