// Not a test: makes the simulated V516C-001's image, the run script's unit: its chips as the bus
// interface lists them, the product data header of build configuration A, then the default
// configuration written through the product's classes (the level copies in the header EEPROM
// included, as the X9408 chips cannot be read back).
//   CORVANE_STAGE_DIR=build/stage build/tests/v516c001image tools/productsim/images/v516c-001.json
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "device.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productsim.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "v516c001.h"
#include "v516c001interface.h"
#include "v516c001model.h"
#include "vcore.h"

#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>

#include <cstdio>

namespace {

constexpr int V516c001ImagePort = 1;
constexpr int V516c001ImageWaitMs = 60000;
const char *const V516c001ImageVersion = "1.70.0";
const char *const V516c001ImageSerial = "1234";
constexpr uint V516c001ImageCreated = 0x6955B900;

int v516c001ImageFail(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

// An erased unit: every chip of the interface, the header of a unit never written.
QString v516c001ErasedUnit(ProductSim &sim)
{
    V516C001Interface product;
    // The bridge's GPIO pin 3 chooses the bus: high bus 0, low bus 1.
    sim.setBusSelect(V516C001Interface::Bus0GpioValue, V516C001Interface::Bus0GpioValue);
    for (const Device *device : product.devices()) {
        if (!sim.addDevice(device->busNumber(), device->deviceName(), device->busAddress()))
            return sim.errorString();
    }
    ProductDataHeader header;
    header.setProductInfo(QStringLiteral("V516C-001"), QLatin1String(V516c001ImageSerial), 0, QStringLiteral("A"));
    header.setCreatedTime(V516c001ImageCreated);
    header.clearProgramTime();
    sim.writeMemory(0, 0xA0, 0, header.data());
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(V516c001ImageVersion));
    if (argc < 2)
        return v516c001ImageFail(QStringLiteral("usage: v516c001image <v516c-001.json>"));
    CorvaneTest::ProgramFolder folder;
    if (!StagedFiles::installLevelTables() || !StagedFiles::install(QStringLiteral("products/v516c001/v516c001.dat")))
        return v516c001ImageFail(QStringLiteral("The level tables are not in CORVANE_STAGE_DIR."));
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);
    // The level defaults follow the radios: the program loads their table at start.
    RtsFile::instance()->openFiles();

    ProductSim sim;
    const QString erased = v516c001ErasedUnit(sim);
    if (!erased.isEmpty())
        return v516c001ImageFail(erased);
    // The image is the same at any line speed.
    sim.setDelivery(ProductSim::Fast);
    if (!sim.start(VCore::programFolder(), V516c001ImagePort))
        return v516c001ImageFail(sim.errorString());
    CvnCom com;
    g_cvnCom = &com;
    bool opened = false;
    QObject::connect(&com, &CvnCom::connectionOpened, &app, [&opened] { opened = true; });
    com.comOpen(V516c001ImagePort);
    if (!QTest::qWaitFor([&opened] { return opened; }, V516c001ImageWaitMs))
        return v516c001ImageFail(QStringLiteral("The simulated product did not answer."));

    V516C001::setRelayPulseMs(0);
    V516C001 product;
    product.afterCreated();
    QStatusBar status;
    QProgressBar progress;
    product.statusBar = &status;
    product.progressBar = &progress;
    product.setConnected(true);
    // As a user does it: read the unit (its header stays as it is), start a new file of the
    // defaults, write it with verify. The erased unit's blank legends are duplicates: their
    // warnings are answered.
    CorvaneTest::ModalAnswerer duplicates(QMessageBox::Ok, int(V516C001Model::LastLegendRow));
    product.readProduct();
    // Erased data does not match the data check of the header; the write makes them agree.
    if (status.currentMessage() != QStringLiteral("Finished reading data from the V516C-001.")
        && status.currentMessage() != QStringLiteral("*** Data check error after reading data from the V516C-001."))
        return v516c001ImageFail(QStringLiteral("Read: ") + status.currentMessage());
    product.model->newFile();
    product.writeProduct();
    if (status.currentMessage() != QStringLiteral("Finished writing data to the V516C-001!"))
        return v516c001ImageFail(QStringLiteral("Write: ") + status.currentMessage());
    product.setConnected(false);
    g_cvnCom = nullptr;
    sim.clearGpioWrites();
    sim.clearI2cWrites();
    if (!sim.saveImage(QString::fromLocal8Bit(argv[1])))
        return v516c001ImageFail(sim.errorString());
    return 0;
}
