// Not a test: makes the simulated VA38-002's image of a board revision, the run script's units
// (see unitimage.h); a name ending in "-v2.json" is the second revision:
//   CORVANE_STAGE_DIR=build/stage build/tests/va38002image tools/productsim/images/va38-002.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va38002image tools/productsim/images/va38-002-v2.json
#include "testentry.h"

#include "va38002.h"
#include "va38002v2.h"
#include "va38unitimage.h"

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    return Va38UnitImage::run<Va38002, Va38002v2>(argc, argv, QStringLiteral("VA38-002"));
}
