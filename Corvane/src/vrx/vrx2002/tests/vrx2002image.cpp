// Not a test: makes the simulated VRX2-002's image (see unitimage.h); the image it replaces gives
// the control bridge:
//   CORVANE_STAGE_DIR=build/stage build/tests/vrx2002image tools/productsim/images/vrx2-002.json
#include "testentry.h"

#include "vrx2002.h"
#include "vrx2unitimage.h"

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    return Vrx2UnitImage::run(argc, argv, QStringLiteral("VRX2-002"), QStringLiteral("vrx2002image vrx2-002.json"),
                              [](const QString &name) -> Vrx2UnitImage::Choice {
                                  if (name != QLatin1String("vrx2-002.json"))
                                      return {};
                                  return {[] { return new Vrx2002; }, QStringLiteral("A")};
                              });
}
