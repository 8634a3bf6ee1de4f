// Not a test: makes the simulated VA16-100's image of a hardware version (see va16100unitimage.h):
//   CORVANE_STAGE_DIR=build/stage build/tests/va16100image tools/productsim/images/va16-100.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va16100image tools/productsim/images/va16-100-v2.json
#include "testentry.h"

#include "va16100unitimage.h"

#include <QApplication>

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va16100UnitImage::Version));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va16100image <va16-100.json | va16-100-v2.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    return UnitImage::finish(Va16100UnitImage::make(QString::fromLocal8Bit(argv[1])));
}
