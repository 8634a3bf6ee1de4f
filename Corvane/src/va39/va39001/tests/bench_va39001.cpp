// Times a VA39-001 read and write with its read-back, through the product's own classes and the
// product link, against the simulated unit in its default configuration at 9600-baud pacing, and
// sets each beside the floor the line allows. Not a test: run it by hand (see docs/testing.md).
//
//   bench_va39001 [transmit delay in ms]
//
// Reads the product data from the program folder the build assembles (CORVANE_STAGE_DIR, the
// build's own when unset).

#include "configurationbench.h"
#include "va39001.h"
#include "va39001model.h"
#include "vclassfactory.h"

int main(int argc, char *argv[])
{
    VClassFactory::registerClass<Va39001>();
    return ProductBench::configurationRoads(argc, argv, "Va39001", QStringLiteral(BENCH_VA39001_IMAGE),
                                            QStringLiteral("VA39-001"), [](QAbstractItemModel *model) {
                                                return model->setData(model->index(Va39001Model::MultiFunctionSwitchRow, 0), 1, Qt::EditRole)
                                                       && model->setData(model->index(Va39001Model::J2Pin12Row, 0), 2, Qt::EditRole);
                                            });
}
