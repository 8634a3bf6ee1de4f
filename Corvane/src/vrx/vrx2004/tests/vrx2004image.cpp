// Not a test: makes the simulated VRX2-004's image of either hardware version and the VRX2-AV1's
// (see unitimage.h); the image it replaces gives the control bridge:
//   CORVANE_STAGE_DIR=build/stage build/tests/vrx2004image tools/productsim/images/vrx2-004.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vrx2004image tools/productsim/images/vrx2-004-v2.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vrx2004image tools/productsim/images/vrx2-av1.json
#include "testentry.h"

#include "vrx2004.h"
#include "vrx2004v2.h"
#include "vrx2av1.h"
#include "vrx2unitimage.h"

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    if (argc >= 2 && QFileInfo(QString::fromLocal8Bit(argv[1])).fileName() == QLatin1String("vrx2-av1.json")) {
        return Vrx2UnitImage::run(argc, argv, QStringLiteral("VRX2-AV1"), QStringLiteral("vrx2004image vrx2-av1.json"),
                                  [](const QString &) -> Vrx2UnitImage::Choice {
                                      return {[] { return new Vrx2AV1; }, QStringLiteral("A")};
                                  });
    }
    return Vrx2UnitImage::run<Vrx2004, Vrx2004v2>(argc, argv, QStringLiteral("VRX2-004"));
}
