// Times a VA38-001 read and write with its read-back, through the product's own classes and the
// product link, against the simulated unit in its default configuration at 9600-baud pacing, and
// sets each beside the floor the line allows. Not a test: run it by hand (see docs/testing.md).
//
//   bench_va38001 [transmit delay in ms]
//
// Reads the product data from the program folder the build assembles (CORVANE_STAGE_DIR, the
// build's own when unset).

#include "configurationbench.h"
#include "va38001.h"
#include "va38001model.h"
#include "vclassfactory.h"

int main(int argc, char *argv[])
{
    VClassFactory::registerClass<Va38001>();
    return ProductBench::configurationRoads(argc, argv, "Va38001", QStringLiteral(BENCH_VA38001_IMAGE),
                                            QStringLiteral("VA38-001"), [](QAbstractItemModel *model) {
                                                return model->setData(model->index(Va38001Model::CommentsRow, 0),
                                                                      QStringLiteral("Bench"), Qt::EditRole);
                                            });
}
