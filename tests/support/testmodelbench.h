#pragma once

// The start of the benchmarks of the test model's products. Header only, as productbench.h.

#include "productbench.h"
#include "testmodel.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QTemporaryDir>
#endif

namespace ProductBench
{

// What every benchmark starts from: a program folder of its own holding the test model's level
// tables, the simulated unit, the product link (the program's) and the transmit delay argument.
struct Bench
{
    QTemporaryDir folder;
    ProductSim sim;
    CvnCom com;
    int txDelay = CvnCom::DefaultTxDelay;

    // 0 when ready, else the benchmark's exit code (after saying why): 2 for wrong arguments.
    int setUp(const QStringList &args)
    {
        txDelay = txDelayArgument(args);
        if (txDelay < 0)
            return 2;
        VCore::setProgramFolder(folder.path());
        if (!TestModel::installLevelTables()) {
            std::fprintf(stderr, "level tables not installed\n");
            return 1;
        }
        g_cvnCom = &com;
        return 0;
    }

    // Starts the unit from image and opens the link to it on port.
    bool openLink(const QString &image, int port) { return ProductBench::openLink(sim, com, image, folder.path(), port, txDelay); }

    ~Bench()
    {
        g_cvnCom = nullptr;
        com.comClose();
    }
};

} // namespace ProductBench
