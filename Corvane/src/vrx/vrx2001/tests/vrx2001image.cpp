// Not a test: makes the simulated VRX2-001's image of either hardware version (see unitimage.h):
//   CORVANE_STAGE_DIR=build/stage build/tests/vrx2001image tools/productsim/images/vrx2-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vrx2001image tools/productsim/images/vrx2-001-v2.json
#include "testentry.h"

#include "vrx2001.h"
#include "vrx2001v2.h"
#include "vrx2unitimage.h"

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    return Vrx2UnitImage::run<Vrx2001, Vrx2001v2>(argc, argv, QStringLiteral("VRX2-001"));
}
