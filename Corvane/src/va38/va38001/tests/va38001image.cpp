// Not a test: makes the simulated VA38-001's images of both board revisions, its chips as the
// bus interfaces list them, the product data header of build configuration A or B, distinct
// potentiometer levels and, on the second revision, their mirror bytes in U24 as the wipers
// stand (the X9408 cannot be read back).
//   va38001image tools/productsim/images/va38-001.json tools/productsim/images/va38-001-v2.json
#include "device.h"
#include "productdataheader.h"
#include "productsim.h"
#include "va38001interface.h"
#include "va38001interfacev2.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

// The header of a unit written by a program that stores the build configuration.
const char *const Va38001ImageVersion = "1.70.0";
const char *const Va38001ImageSerial = "1234";
constexpr uint Va38001ImageCreated = 0x6955B900;
constexpr int MirrorDevice = 0xAA;
constexpr int FirstMirrorRegister = 24;
// First level of each kind of potentiometer, one step more per wiper in device order: a level
// read from the wrong chip or wiper shows.
constexpr int FirstIslLevel = 0x20;
constexpr int FirstX9408Level = 0x10;

int fail(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

QString makeImage(ProductInterface &product, const QString &buildConfiguration, const QString &fileName)
{
    ProductSim sim;
    // The bridge's GPIO pin 3 chooses the bus: high (0F) bus 0, low (07) bus 1.
    sim.setBusSelect(0x08, 0x08);
    for (const Device *device : product.devices()) {
        if (!sim.addDevice(device->busNumber(), device->deviceName(), device->busAddress()))
            return sim.errorString();
    }

    ProductDataHeader header;
    header.setProductInfo(QStringLiteral("VA38-001"), QLatin1String(Va38001ImageSerial), 0, buildConfiguration);
    header.setCreatedTime(Va38001ImageCreated);
    header.clearProgramTime();
    sim.writeMemory(0, 0xA0, 0, header.data());

    int islLevel = FirstIslLevel;
    QByteArray mirrors;
    for (const Device *device : product.devices()) {
        QByteArray wipers;
        const int first = device->type() == Device::TypeX9408 ? FirstX9408Level + mirrors.size() : islLevel;
        for (int wiper = 0; wiper < 4; ++wiper)
            wipers.append(char(first + wiper));
        if (device->type() == Device::TypeISL22343) {
            sim.writeMemory(device->busNumber(), device->busAddress(), 0, wipers);
            islLevel += wipers.size();
        } else if (device->type() == Device::TypeX9408) {
            sim.writeMemory(device->busNumber(), device->busAddress(), 0, wipers);
            mirrors.append(wipers);
        }
    }
    if (!mirrors.isEmpty())
        sim.writeMemory(1, MirrorDevice, FirstMirrorRegister, mirrors);
    return sim.saveImage(fileName) ? QString() : sim.errorString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va38001ImageVersion));
    if (argc < 3)
        return fail(QStringLiteral("usage: va38001image <va38-001.json> <va38-001-v2.json>"));
    Va38001Interface first;
    QString error = makeImage(first, QStringLiteral("A"), QString::fromLocal8Bit(argv[1]));
    if (!error.isEmpty())
        return fail(error);
    Va38001Interfacev2 second;
    error = makeImage(second, QStringLiteral("B"), QString::fromLocal8Bit(argv[2]));
    if (!error.isEmpty())
        return fail(error);
    return 0;
}
