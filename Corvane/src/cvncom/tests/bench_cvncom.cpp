// Times a full read list of a board set against the simulated product at 9600-baud pacing (both
// ways: the product takes in each command at the line rate, and answers at it) and sets it
// beside the floor the line allows. Not a test: run it by hand (see docs/testing.md).
//
//   bench_cvncom [transmit delay in ms]

#include "cat24aa02device.h"
#include "cvncom.h"
#include "isl22343device.h"
#include "linefloor.h"
#include "productsim.h"
#include "sc18im700.h"
#include "vcore.h"
#include "x95840device.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Port = 3;
constexpr double MsPerByte = LineFloor::MsPerByte9600;
// Two minutes, for the identification and again for the list, so that a silent link ends the
// program with a failure.
constexpr int WaitLimitMs = 120 * 1000;

struct Chip
{
    const char *type;
    quint8 address;
};

// Three EEPROMs (the first holds the header) and two potentiometers, all on bus 0.
const Chip BoardSet[] = {{"CAT24AA02", 0xA0}, {"CAT24AA02", 0xA2}, {"CAT24AA02", 0xA4},
                         {"ISL22343", 0x50},  {"X95840", 0x52}};

// The name comes from the address in lower-case hex, so 0xA0 gives "Ua0". A type that is neither
// potentiometer becomes a CAT24AA02, so a new chip type in BoardSet needs a branch here.
std::unique_ptr<Device> makeDevice(const Chip &chip)
{
    const QString name = QStringLiteral("U%1").arg(chip.address, 2, 16, QLatin1Char('0'));
    const QString type = QLatin1String(chip.type);
    if (type == QLatin1String("ISL22343"))
        return std::make_unique<ISL22343Device>(0, chip.address, name);
    if (type == QLatin1String("X95840"))
        return std::make_unique<X95840Device>(0, chip.address, name);
    return std::make_unique<CAT24AA02Device>(0, chip.address, name);
}

// Turns a local loop until the signal comes (exit code 0) or the limit passes (exit code 1). A
// signal emitted before the call is missed, so call it right after the step that leads to the
// signal.
bool waitFor(QObject *sender, const char *signal)
{
    QEventLoop loop;
    QTimer::singleShot(WaitLimitMs, &loop, [&] { loop.exit(1); });
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    return loop.exec() == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // An argument that is not a number becomes 0, a run without transmit delay.
    const int txDelay = args.size() > 1 ? args.at(1).toInt() : CvnCom::DefaultTxDelay;

    // Holds both the program folder and the simulator's files, and is deleted when main returns.
    // Declared before the simulator and the link, it outlives them.
    QTemporaryDir folder;
    VCore::setProgramFolder(folder.path());

    ProductSim sim;
    // Paced delivery: without it the measured time could not be compared with the line's floor.
    sim.setFast(false);
    for (const Chip &chip : BoardSet) {
        if (!sim.addDevice(0, QLatin1String(chip.type), chip.address)) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
            return 1;
        }
    }
    if (!sim.start(folder.path(), Port)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 1;
    }

    CvnCom com;
    com.setTxDelay(txDelay);
    com.comOpen(Port);
    if (!waitFor(&com, SIGNAL(connectionOpened(ProductDataHeader)))) {
        std::fprintf(stderr, "no identification\n");
        return 1;
    }

    // The list a product read is made of: bus set-up and GPIO without reply, the bridge's GPIO
    // and registers, then every page of every device.
    SC18IM700 bridge(QStringLiteral("U17"));
    // The commands keep plain pointers to their devices. Locals are destroyed in reverse order, so
    // the commands in `owned` go before the devices they point to.
    std::vector<std::unique_ptr<Device>> devices;
    std::vector<std::unique_ptr<DeviceCommand>> owned;
    DeviceCommandList list;
    // `owned` keeps the command alive; the list holds only the pointer and must not be used after
    // it.
    auto add = [&](DeviceCommand *command) {
        owned.emplace_back(command);
        list.append(command);
    };
    add(new DeviceCommand(QStringLiteral("Bus set-up"), SC18IM700::writeInternalRegisterCommand(QByteArray::fromHex("02550355"))));
    add(new DeviceCommand(QStringLiteral("GPIO out"), SC18IM700::writeGpioCommands(0x0F)));
    add(new DeviceCommand(QStringLiteral("GPIO in"), &bridge, SC18IM700::GpioPage, SC18IM700::readGpioCommands()));
    add(new DeviceCommand(QStringLiteral("Registers"), &bridge, SC18IM700::RegisterPage,
                          SC18IM700::readInternalRegistersCommand()));
    for (const Chip &chip : BoardSet) {
        devices.push_back(makeDevice(chip));
        // Points to the device itself, so it stays valid when the vector grows and moves its
        // unique_ptrs.
        Device *device = devices.back().get();
        for (int page = 0; page < device->readPages(); ++page)
            add(new DeviceCommand(QStringLiteral("%1 page %2").arg(device->name()).arg(page), device, page,
                                  SC18IM700::readExternalDeviceCommands(
                                      device->busAddress(), quint8(device->readPageAddress(page)),
                                      quint8(device->readPageSize(page)))));
    }

    // No reply paces these commands, so the transmit delay applies after them; the floor includes
    // those pauses.
    int withoutReply = 0;
    for (DeviceCommand *command : qAsConst(list)) {
        if (command->responseBytes() == 0)
            ++withoutReply;
    }

    // Stays false if the list never ends, so a time-out counts as a failure.
    bool success = false;
    QObject::connect(&com, &CvnCom::listFinished, [&](int, bool ok) { success = ok; });
    QElapsedTimer clock;
    // Removes the frames of the identification, so that the floor covers the same traffic as the
    // clock started next.
    sim.clearFrames();
    clock.start();
    com.executeDeviceCommands(list, true);
    const bool finished = waitFor(&com, SIGNAL(listFinished(int,bool)));
    // Read before the floor is worked out and the memories are compared, so that neither adds to
    // the time.
    const double measuredMs = clock.nsecsElapsed() / 1.0e6;
    // The list's frames and the link's ping before it, as the product took them.
    const LineFloor::Floor floor = LineFloor::floorOf(sim.frames(), txDelay);

    bool matches = true;
    for (size_t i = 0; i < devices.size(); ++i) {
        const Device *device = devices[i].get();
        // Takes all pages to be as long as page 0: 32 pages of 8 bytes compare the first 256
        // bytes. A receive buffer that is too short counts as a difference.
        const int size = device->readPageSize(0) * device->readPages();
        matches = matches && device->rxBuffer().left(size) == sim.readMemory(0, device->busAddress(), 0, size);
    }

    std::printf("commands       %d (%d without reply), ping, transmit delay %d ms\n", int(list.size()),
                withoutReply, txDelay);
    std::printf("result         %s, device data %s\n", finished && success ? "success" : "FAILED",
                matches ? "matches the product" : "DIFFERS from the product");
    std::printf("measured       %.1f ms\n", measuredMs);
    std::printf("floor          %.1f ms on a full-duplex line: %lld bytes in (%.1f ms) and %lld out\n"
                "               (%.1f ms) at %.4f ms, each reply once its frame is in, the next command once\n"
                "               the replies are in, and %.0f ms of transmit delays after the commands without\n"
                "               reply; not the bridge's or the host's reaction times, nor the link's tail\n"
                "               guard of %d ms after the last reply\n",
                floor.ms, floor.bytesIn, floor.inMs, floor.bytesOut, floor.outMs, MsPerByte, floor.pausesMs,
                com.tailGuard());
    // 1.000 would be the floor itself; 1.050 means the list took 5 percent longer than the line
    // requires.
    std::printf("ratio          %.3f (measured / floor)\n", measuredMs / floor.ms);
    com.comClose();
    // The exit code is 0 only when the list ended in time, reported success and read what the
    // simulator holds. The speed does not affect it.
    return finished && success && matches ? 0 : 1;
}
