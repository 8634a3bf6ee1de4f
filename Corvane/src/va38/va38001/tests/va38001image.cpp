// Not a test: makes the simulated VA38-001's images of both board revisions, the run script's
// units: their chips as the bus interfaces list them, the product data header of build
// configuration A or B, then the default configuration written through the product's classes
// (on the second revision the level copies in U24 included, as the X9408 cannot be read back).
//   CORVANE_STAGE_DIR=build/stage build/tests/va38001image tools/productsim/images/va38-001.json
//       tools/productsim/images/va38-001-v2.json   (one line)
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "device.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productsim.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "va38001.h"
#include "va38001model.h"
#include "va38001v2.h"
#include "vcore.h"

#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

constexpr int Va38001ImagePort = 1;
constexpr int Va38001ImageWaitMs = 60000;
const char *const Va38001ImageVersion = "1.70.0";
const char *const Va38001ImageSerial = "1234";
constexpr uint Va38001ImageCreated = 0x6955B900;

int va38001ImageFail(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

// An erased unit of the product's revision: every chip of its interface, the header of a unit
// never written.
QString va38001ErasedUnit(ProductSim &sim, const CvnProduct &product, const QString &buildConfiguration)
{
    // The bridge's GPIO pin 3 chooses the bus: high (0F) bus 0, low (07) bus 1.
    sim.setBusSelect(0x08, 0x08);
    for (const Device *device : product.productInterface->devices()) {
        if (!sim.addDevice(device->busNumber(), device->deviceName(), device->busAddress()))
            return sim.errorString();
    }
    ProductDataHeader header;
    header.setProductInfo(QStringLiteral("VA38-001"), QLatin1String(Va38001ImageSerial), 0, buildConfiguration);
    header.setCreatedTime(Va38001ImageCreated);
    header.clearProgramTime();
    sim.writeMemory(0, 0xA0, 0, header.data());
    return QString();
}

// As a user does it on an erased unit: read it (its header stays as it is), start a new file of
// the defaults, write it with verify; the relays follow the write.
QString va38001DefaultUnit(Va38001 &product, const QString &buildConfiguration, const QString &fileName)
{
    ProductSim sim;
    const QString erased = va38001ErasedUnit(sim, product, buildConfiguration);
    if (!erased.isEmpty())
        return erased;
    // The image is the same at any line speed.
    sim.setDelivery(ProductSim::Fast);
    if (!sim.start(VCore::programFolder(), Va38001ImagePort))
        return sim.errorString();
    CvnCom com;
    g_cvnCom = &com;
    bool opened = false;
    QObject::connect(&com, &CvnCom::connectionOpened, &com, [&opened] { opened = true; });
    com.comOpen(Va38001ImagePort);
    if (!QTest::qWaitFor([&opened] { return opened; }, Va38001ImageWaitMs))
        return QStringLiteral("The simulated product did not answer.");

    QStatusBar status;
    QProgressBar progress;
    product.statusBar = &status;
    product.progressBar = &progress;
    product.setConnected(true);
    QString failed;
    {
        // The erased unit's blank legends are duplicates: their warnings are answered.
        CorvaneTest::ModalAnswerer duplicates(QMessageBox::Ok, int(Va38001Model::LastLegendRow));
        product.readProduct();
        if (status.currentMessage() != QStringLiteral("Finished reading data from the VA38-001.")
            && status.currentMessage() != QStringLiteral("*** Data check error after reading data from the VA38-001."))
            failed = QStringLiteral("Read: ") + status.currentMessage();
    }
    if (failed.isEmpty()) {
        product.model->newFile();
        product.writeProduct();
        if (status.currentMessage() != QStringLiteral("Finished writing data to the VA38-001!"))
            failed = QStringLiteral("Write: ") + status.currentMessage();
        else if (!QTest::qWaitFor([&product] { return !product.latchingRelaysPending(); }, Va38001ImageWaitMs))
            failed = QStringLiteral("The relays were not set.");
    }
    product.setConnected(false);
    product.statusBar = nullptr;
    product.progressBar = nullptr;
    g_cvnCom = nullptr;
    if (!failed.isEmpty())
        return failed;
    sim.clearGpioWrites();
    sim.clearI2cWrites();
    return sim.saveImage(fileName) ? QString() : sim.errorString();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va38001ImageVersion));
    if (argc < 3)
        return va38001ImageFail(QStringLiteral("usage: va38001image <va38-001.json> <va38-001-v2.json>"));
    CorvaneTest::ProgramFolder folder;
    if (!StagedFiles::install(QStringLiteral("products/va38001/va38001.dat"))
        || !StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat"))
        || !StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")))
        return va38001ImageFail(QStringLiteral("The product's data files are not in CORVANE_STAGE_DIR."));
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);
    // The level defaults follow the radios: the program loads their table at start.
    RtsFile::instance()->openFiles();
    Va38001::setRelayPulseMs(0);

    const QList<std::pair<QString, QString>> revisions{{QStringLiteral("A"), QString::fromLocal8Bit(argv[1])},
                                                       {QStringLiteral("B"), QString::fromLocal8Bit(argv[2])}};
    for (const auto &revision : revisions) {
        std::unique_ptr<Va38001> product;
        if (revision.first == QLatin1String("B"))
            product = std::make_unique<Va38001v2>();
        else
            product = std::make_unique<Va38001>();
        product->afterCreated();
        const QString failed = va38001DefaultUnit(*product, revision.first, revision.second);
        if (!failed.isEmpty())
            return va38001ImageFail(failed);
    }
    return 0;
}
