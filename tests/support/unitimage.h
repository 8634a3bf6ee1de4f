#pragma once

// The image of a simulated unit as it leaves the factory, made by the program itself: an erased
// unit of the product (its chips as its bus interface lists them, the product data header given)
// is read, a new file of the defaults is written to it with verify, and the unit is saved. Every
// image in tools/productsim/images that is not named "-erased" is made this way, one command an
// image, after the build has assembled build/stage:
//
//   CORVANE_STAGE_DIR=build/stage build/tests/va39001defaultimage tools/productsim/images/va39-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va38001image tools/productsim/images/va38-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va38001image tools/productsim/images/va38-001-v2.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va38r62aimage tools/productsim/images/va38-r62a.json
//   CORVANE_STAGE_DIR=build/stage build/tests/v516c001image tools/productsim/images/v516c-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va14001image tools/productsim/images/va14-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va14001image tools/productsim/images/va14-001-v2.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va15001image tools/productsim/images/va15-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va15bt1image tools/productsim/images/va15-bt1.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va15805image tools/productsim/images/va15-805.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va17300image tools/productsim/images/va17-300.json
//   CORVANE_STAGE_DIR=build/stage build/tests/usbcunitimage tools/productsim/images/va27-610.json
//   CORVANE_STAGE_DIR=build/stage build/tests/usbcunitimage tools/productsim/images/va28-610.json
//   CORVANE_STAGE_DIR=build/stage build/tests/wirelessadapterimage tools/productsim/images/va19-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/wirelessadapterimage tools/productsim/images/va20-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va16100image tools/productsim/images/va16-100.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va16100image tools/productsim/images/va16-100-v2.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vrxvariantimage tools/productsim/images/vrx-090.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vrxvariantimage tools/productsim/images/vrx-002.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vrx2001image tools/productsim/images/vrx2-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vrx2001image tools/productsim/images/vrx2-001-v2.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vrx2002image tools/productsim/images/vrx2-002.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va12001image tools/productsim/images/va12-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/unitimage tools/productsim/images/<image>.json
//
// The last serves every other product of the catalogue: the product is the one the file name
// gives ("va39-002-v2.json": the VA39-002, second hardware). The unit's header: serial number
// 1234, mod status 0, the build configuration of its hardware, created and programmed at one
// fixed time, so that an image made again is the same file. A unit made again keeps the control
// bridge, Bluetooth module, chips outside its product's interface (message flashes) and a bus
// switch wired to another GPIO line than pin 3 of the image it replaces, as that image holds them.
// Header only: its users link cvnproduct, cvncom and productsim.

#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "device.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productsim.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "vcore.h"
#include "vhex.h"

#ifndef Q_MOC_RUN
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#endif

#include <cstdio>
#include <functional>
#include <memory>

namespace UnitImage {

constexpr int Port = 1;
constexpr int WaitMs = 60000;
// The time every image's unit was made and programmed at.
constexpr uint MadeTime = 0x6955B900;
// Where the header keeps the time of the last write; a shorter header (the second-hardware
// VA16-100's 36 bytes) keeps none, and its bytes there are the product's own data.
constexpr int ProgrammedTimeOffset = 48;
constexpr int ProgrammedTimeBytes = 4;

// The header of a unit of the model that was never written.
inline QByteArray erasedHeader(const QString &model, const QString &buildConfiguration)
{
    ProductDataHeader header;
    header.setProductInfo(model, QStringLiteral("1234"), 0, buildConfiguration);
    header.setCreatedTime(MadeTime);
    header.clearProgramTime();
    return header.data();
}

// What the build installs for every product (level tables, lists, forms) copied into the
// program folder; what failed, else empty.
inline QString installProductData()
{
    if (!QFile::exists(StagedFiles::path(QStringLiteral("corvanedat/legendsconvert.dat"))))
        return QStringLiteral("The program's data are not in CORVANE_STAGE_DIR.");
    for (const QString &folder : {QStringLiteral("products"), QStringLiteral("corvanedat")}) {
        const QString source = QFileInfo(StagedFiles::path(folder)).absoluteFilePath();
        QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (!StagedFiles::install(folder + QLatin1Char('/') + QDir(source).relativeFilePath(file)))
                return QStringLiteral("%1 could not be copied.").arg(file);
        }
    }
    return QString();
}

// A program folder holding what the build installs for products, with options that show no
// boxes and the radios loaded, as the program has them when it starts.
class Workshop
{
public:
    explicit Workshop(QObject *owner)
    {
        m_error = installProductData();
        g_cvnOptions = new CvnOptions(QStringList(), owner);
        g_cvnOptions->setShowMessages(false);
        // The level defaults follow the radios: the program loads their table at start.
        RtsFile::instance()->openFiles();
    }

    QString error() const { return m_error; }

private:
    CorvaneTest::ProgramFolder m_folder;
    QString m_error;
};

struct Unit
{
    // The unit's product data header (erasedHeader, or the product's own shorter header).
    QByteArray header;
    // True once what follows a read or a write (a flash run, latching relays) has ended; none
    // to wait for when empty.
    std::function<bool()> settled;
    // What the product writes besides its defaults, through its own actions, once they are
    // written (a head's flash configuration); what failed, else empty. None when empty.
    std::function<QString(ProductSim &)> programmed = {};
};

namespace Detail {

// The erased unit: the chips of the product's interface as new, then what else the image it
// replaces (parts) holds: chips the interface does not list (message flashes and their bridge),
// a control bridge, a Bluetooth module; and the header.
inline QString buildErased(ProductSim &sim, const CvnProduct &product, const QByteArray &header,
                           const QString &parts)
{
    QJsonObject image{{QStringLiteral("format"), QStringLiteral("corvane-productsim-image")},
                      {QStringLiteral("version"), 1}};
    if (QFile::exists(parts)) {
        QFile file(parts);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("%1: %2").arg(parts, file.errorString());
        image = QJsonDocument::fromJson(file.readAll()).object();
    }
    const QList<Device *> devices = product.productInterface->devices();
    if (devices.isEmpty())
        return QStringLiteral("The product has no chips.");
    auto place = [](int bus, const QString &address) { return QStringLiteral("%1.%2").arg(bus).arg(address.toUpper()); };
    QJsonArray chips;
    QSet<QString> listed;
    for (const Device *device : devices) {
        const QString address = QStringLiteral("%1").arg(device->busAddress(), 2, 16, QLatin1Char('0')).toUpper();
        listed.insert(place(device->busNumber(), address));
        chips.append(QJsonObject{{QStringLiteral("bus"), device->busNumber()},
                                 {QStringLiteral("address"), address},
                                 {QStringLiteral("type"), device->deviceName()}});
    }
    for (const QJsonValue &chip : image.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject object = chip.toObject();
        if (!listed.contains(place(object.value(QStringLiteral("bus")).toInt(), object.value(QStringLiteral("address")).toString())))
            chips.append(object);
    }
    image.insert(QStringLiteral("devices"), chips);
    if (!sim.loadImageData(QJsonDocument(image).toJson()))
        return sim.errorString();
    // The bridge's GPIO pin 3 chooses the bus on a product of two (high bus 0, low bus 1), unless
    // the image it replaces wires the switch to another line.
    const int wiredMask =
        image.value(QStringLiteral("gpio")).toObject().value(QStringLiteral("busSelectMask")).toString().toInt(nullptr, 16);
    if (!product.productInterface->busSelect() || wiredMask == 0) {
        const quint8 busSelect = product.productInterface->busSelect() ? 0x08 : 0x00;
        sim.setBusSelect(busSelect, busSelect);
    }
    sim.writeMemory(devices.first()->busNumber(), devices.first()->busAddress(), 0, header);
    return QString();
}

} // namespace Detail

// A product without memory (no interface): the unit is its header EEPROM alone, which the
// program identifies it by.
inline QString makeHeaderOnly(const Unit &unit, const QString &fileName)
{
    ProductSim sim;
    if (!sim.loadImageData(QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("corvane-productsim-image")},
                                                     {QStringLiteral("version"), 1}})
                               .toJson())
        || !sim.addDevice(0, QStringLiteral("CAT24AA02"), CvnCom::HeaderDeviceAddress))
        return sim.errorString();
    sim.setBusSelect(0, 0);
    sim.writeMemory(0, CvnCom::HeaderDeviceAddress, 0, unit.header);
    sim.setDelivery(ProductSim::Fast);
    if (!sim.start(VCore::programFolder(), Port))
        return sim.errorString();
    ProductDataHeader given;
    given.setData(unit.header);
    CvnCom com;
    QString read;
    QObject::connect(&com, &CvnCom::connectionOpened, &com, [&read](const ProductDataHeader &header) {
        read = header.model() + QLatin1Char(' ') + header.serialNumber() + QLatin1Char(' ') + QString::number(header.headerCrc());
    });
    com.comOpen(Port);
    if (!QTest::qWaitFor([&read] { return !read.isEmpty(); }, WaitMs))
        return QStringLiteral("The simulated product did not answer.");
    com.comClose();
    if (read != given.model() + QLatin1Char(' ') + given.serialNumber() + QLatin1Char(' ') + QString::number(given.headerCrc()))
        return QStringLiteral("The program read another header: %1").arg(read);
    sim.clearI2cWrites();
    return sim.saveImage(fileName) ? QString() : sim.errorString();
}

// Makes fileName the image of the unit with the product's defaults; what failed, else empty.
// The product is made (afterCreated has run) and not connected; a Workshop is set up.
inline QString make(CvnProduct &product, const Unit &unit, const QString &fileName)
{
    if (product.model && !product.productInterface)
        return makeHeaderOnly(unit, fileName);
    if (!product.productInterface || !product.model)
        return QStringLiteral("The product has no interface or model.");
    ProductSim sim;
    const QString erased = Detail::buildErased(sim, product, unit.header, fileName);
    if (!erased.isEmpty())
        return erased;
    // The image is the same at any line speed.
    sim.setDelivery(ProductSim::Fast);
    if (!sim.start(VCore::programFolder(), Port))
        return sim.errorString();
    CvnCom com;
    g_cvnCom = &com;
    bool opened = false;
    QObject::connect(&com, &CvnCom::connectionOpened, &com, [&opened] { opened = true; });
    com.comOpen(Port);
    if (!QTest::qWaitFor([&opened] { return opened; }, WaitMs)) {
        g_cvnCom = nullptr;
        return QStringLiteral("The simulated product did not answer.");
    }

    const QString code = product.model->productModel();
    QStatusBar status;
    QProgressBar progress;
    product.statusBar = &status;
    product.progressBar = &progress;
    product.setConnected(true);
    QString failed;
    // As a user does it: read the unit (its header stays as it is; its erased data fail their
    // check), start a new file of the defaults, write it with verify.
    product.readProduct();
    if (status.currentMessage() != QStringLiteral("*** Data check error after reading data from the %1.").arg(code))
        failed = QStringLiteral("Read: ") + status.currentMessage();
    // What a read starts after it (posted to the event loop) ends before the write.
    QCoreApplication::processEvents();
    if (failed.isEmpty() && unit.settled && !QTest::qWaitFor(unit.settled, WaitMs))
        failed = QStringLiteral("What follows the read did not end.");
    if (failed.isEmpty()) {
        product.model->newFile();
        product.writeProduct();
        if (status.currentMessage() != QStringLiteral("Finished writing data to the %1!").arg(code))
            failed = QStringLiteral("Write: ") + status.currentMessage();
        else if (unit.settled && !QTest::qWaitFor(unit.settled, WaitMs))
            failed = QStringLiteral("What follows the write did not end.");
        else if (unit.programmed)
            failed = unit.programmed(sim);
    }
    product.setConnected(false);
    product.statusBar = nullptr;
    product.progressBar = nullptr;
    g_cvnCom = nullptr;
    if (!failed.isEmpty())
        return failed;
    const Device *first = product.productInterface->devices().first();
    if (unit.header.size() >= ProgrammedTimeOffset + ProgrammedTimeBytes)
        sim.writeMemory(first->busNumber(), first->busAddress(), ProgrammedTimeOffset, VHex::UintToBuffer(MadeTime));
    sim.clearGpioWrites();
    sim.clearI2cWrites();
    return sim.saveImage(fileName) ? QString() : sim.errorString();
}

// A maker's end: 0, or 1 after saying what failed.
inline int finish(const QString &failed)
{
    if (failed.isEmpty())
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(failed));
    return 1;
}

} // namespace UnitImage
