// Not a test: makes the simulated VA38-N01's image of a board revision, the run script's units
// (see unitimage.h); a name ending in "-v2.json" is the second revision:
//   CORVANE_STAGE_DIR=build/stage build/tests/va38n01image tools/productsim/images/va38-n01.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va38n01image tools/productsim/images/va38-n01-v2.json
#include "testentry.h"

#include "va38n01.h"
#include "va38n01v2.h"
#include "va38unitimage.h"

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    return Va38UnitImage::run<Va38N01, Va38N01v2>(argc, argv, QStringLiteral("VA38-N01"));
}
