// The product link's long fault campaign against the simulated product at 9600-baud pacing
// (see faultcampaign.h). Not a test: run it by hand (see docs/testing.md).
//
//   campaign_cvncom [cases] [seed]

#include "faultcampaign.h"
#include "vcore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    FaultCampaign::Options options;
    options.cases = 1200;
    if (args.size() > 1)
        options.cases = args.at(1).toInt();
    if (args.size() > 2)
        options.seed = args.at(2).toUInt();

    QTemporaryDir folder;
    VCore::setProgramFolder(folder.path());
    const FaultCampaign::Figures figures = FaultCampaign(options).run();
    std::printf("seed %u\n%s\n", options.seed, qPrintable(figures.report()));
    return figures.clean() ? 0 : 1;
}
