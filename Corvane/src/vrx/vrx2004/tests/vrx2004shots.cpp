// Not a test: grabs the front panels of the VRX2-004 and the VRX2-AV1 as their products make
// them, to look at:
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/vrx2004shots vrx2004.png vrx2av1.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "vrx2001frontpanel.h"
#include "vrx2004.h"
#include "vrx2004testprogram.h"
#include "vrx2av1.h"

namespace {

const QSize Vrx2004FrontSize(960, 620);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "vrx2004shots <vrx2004.png> <vrx2av1.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, vrx2004ProgramFiles()))
        return 1;
    Vrx2004 vrx2004;
    vrx2004.afterCreated();
    Vrx2AV1 av1;
    av1.afterCreated();
    // The selector off its first position, to see it move.
    for (Vrx2001 *product : std::initializer_list<Vrx2001 *>{&vrx2004, &av1})
        product->model->setData(product->model->index(88, 0), 3, Qt::EditRole);
    const bool saved = CorvaneTest::saveShot(vrx2004.frontPanel(), Vrx2004FrontSize, files.at(0))
                       && CorvaneTest::saveShot(av1.frontPanel(), Vrx2004FrontSize, files.at(1));
    return saved ? 0 : 1;
}
