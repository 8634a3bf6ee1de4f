// Not a test: grabs pictures of both USB-C charger units' settings pages, as the products build
// them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/usbcunitshots va27.png va28.png
#include "testentry.h"

#include "cvnmodel.h"
#include "panelshots.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va27610.h"
#include "va28610.h"

namespace {

const QSize UsbcUnitPageSize(1200, 860);

bool usbcUnitShot(Va27610 &unit, const QString &file)
{
    unit.afterCreated();
    unit.model->newFile();
    return CorvaneTest::saveShot(unit.panels.value(unit.settingsPanelIndex()), UsbcUnitPageSize, file);
}

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "usbcunitshots <va27.png> <va28.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(
            &app, {QStringLiteral("products/va14001/va14001-v2.dat"), QStringLiteral("corvanedat/audiosystems.csv"),
                   QStringLiteral("corvanedat/musicsystems.csv"), QStringLiteral("corvanedat/bluetoothdevices.csv")}))
        return 1;
    Va27610 va27;
    Va28610 va28;
    const bool saved = usbcUnitShot(va27, files.at(0)) && usbcUnitShot(va28, files.at(1));
    return saved ? 0 : 1;
}
