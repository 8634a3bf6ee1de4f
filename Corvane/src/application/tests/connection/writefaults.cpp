// Faulted writes of a product through its own classes against the simulated unit at 9600-baud
// pacing: full writes and field updates, each with one fault (a command byte corrupted or lost on
// its way into the bridge, or a write that lands one register off) at a random command of the
// write. After every write reported as success, every chip must hold what the program meant: the
// pages the write sent as sent, the others as they were. Not a test: run it by hand.
//
//   writefaults_products <image> [cases] [seed] [port]
//
// Reads the installed files from the program folder the build assembles (CORVANE_STAGE_DIR).

#include "application.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "programfolder.h"
#include "simulatedunit.h"

#include <QApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <optional>

namespace {

constexpr int HeaderStampFirst = 40;
constexpr int HeaderStampBytes = 16;

struct Figures
{
    int cases = 0;
    int fullWrites = 0;
    int fieldUpdates = 0;
    int perKind[3] = {};
    int notArmed = 0;
    int notHit = 0;
    int reportedSuccess = 0;
    int heldAsMeant = 0;
    int falseSuccesses = 0;
    int failed = 0;
    int resyncFailures = 0;
};

const char *const KindNames[] = {"command byte corrupted", "command byte lost", "write one register off"};

// What a chip should hold after the write: what it held before, with the pages the write sends
// as the program sends them.
QByteArray meant(Device *device, bool first, bool full, const QByteArray &before)
{
    QByteArray image = before;
    const QByteArray tx = device->txBuffer();
    for (int page = first ? 7 : 0; page < device->writePages(); ++page) {
        if (!full && !device->writePageIsDirty(page))
            continue;
        const int address = device->writePageAddress(page);
        const int size = device->writePageSize(page);
        image.replace(address, size, tx.mid(address, size));
    }
    if (first)
        image.replace(HeaderStampFirst, HeaderStampBytes, tx.mid(HeaderStampFirst, HeaderStampBytes));
    return image;
}

// The bytes of a chip that are on the bus: its read pages.
QByteArray onBus(const Device *device, const QByteArray &image)
{
    QByteArray bytes;
    for (int page = 0; page < device->readPages(); ++page)
        bytes += image.mid(device->readPageAddress(page), device->readPageSize(page));
    return bytes;
}

bool waitFor(const std::function<bool()> &condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("CORVANE_STAGE_DIR"))
        qputenv("CORVANE_STAGE_DIR", WRITEFAULTS_STAGE_DIR);
    std::optional<CorvaneTest::ProgramFolder> folder;
    QApplication app(argc, argv);
    // The header's stamp carries the program's version, as the program sets it.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s <image> [cases] [seed] [port]\n", qPrintable(args.at(0)));
        return 2;
    }
    // Taken before the working folder becomes the program folder.
    const QString image = QFileInfo(args.at(1)).absoluteFilePath();
    const int cases = args.size() > 2 ? args.at(2).toInt() : 100;
    const quint32 seed = args.size() > 3 ? args.at(3).toUInt() : 1;
    const int port = args.size() > 4 ? args.at(4).toInt() : 21;
    folder.emplace();
    if (!SimulatedUnit::setUpProgram(
            &app, {QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va39001/va39001-v2.dat"),
                   QStringLiteral("products/va38001/va38001.dat"), QStringLiteral("products/va38001/va38001-v2.dat"),
                   QStringLiteral("products/va14001/va14001.dat"), QStringLiteral("products/va14001/va14001-v2.dat"),
                   QStringLiteral("products/vrx2001/vrx2001.dat"), QStringLiteral("products/vrx2001/vrx2001-v2.dat"),
                   QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")})) {
        std::fprintf(stderr, "installed files missing (build corvane_stage_data)\n");
        return 1;
    }
    QRandomGenerator random(seed);
    Figures figures;
    {
        SimulatedUnit unit;
        ProductSim &sim = unit.sim();
        const QString identity = unit.identify(image, port, seed);
        if (identity.isEmpty()) {
            std::fprintf(stderr, "the unit was not identified\n");
            return 1;
        }
        // Real pacing from here on; every chip keeps its own store time, the simulator's default.
        sim.setDelivery(ProductSim::Paced);
        const QString model = identity.section(QLatin1Char(' '), 0, 0);
        SimulatedUnit::ProductPtr product = unit.connectedProduct(identity.section(QLatin1Char(' '), 2, 2));
        if (!product) {
            std::fprintf(stderr, "no product class for %s\n", qPrintable(identity));
            return 1;
        }
        const QString readDone = QStringLiteral("Finished reading data from the %1.").arg(model);
        // The unit as it left the factory, read by the program.
        auto resync = [&]() {
            sim.clearFaults();
            sim.loadImage(image);
            if (!waitFor([&] { return unit.com().comState() >= CvnCom::HeaderRead; }, SimulatedUnit::WaitMs))
                return false;
            product->readProduct();
            QCoreApplication::sendPostedEvents(product.get(), QEvent::MetaCall);
            return unit.status() == readDone;
        };
        if (!resync()) {
            std::fprintf(stderr, "the first read failed: %s\n", qPrintable(unit.status()));
            return 1;
        }
        std::printf("%s, %d cases, seed %u\n", qPrintable(identity), cases, seed);
        std::fflush(stdout);

        QList<Field *> fields;
        for (Field *field : product->fields) {
            const Device *device = field->device();
            if (device && device->readPages() > 0 && field->memorySize() > 0
                && (field->memoryType() == Corvane::FieldEeprom || field->memoryType() == Corvane::FieldDcpLevel))
                fields << field;
        }
        const QList<Device *> devices = product->productInterface->devices();

        for (int index = 0; index < cases; ++index) {
            // What the product queued after the last write (the VA38-001's relays) runs first.
            QCoreApplication::sendPostedEvents(product.get(), QEvent::MetaCall);
            ++figures.cases;
            const int kind = int(random.bounded(3));
            ++figures.perKind[kind];
            const bool full = random.bounded(4) == 0;
            Field *field = full || fields.isEmpty() ? nullptr : fields.at(int(random.bounded(fields.size())));
            if (field) {
                // The unit holds, and the last read saw, other bytes under the field than its row
                // gives: the update must change them.
                Device *device = field->device();
                QByteArray other = device->rxData(field->memoryAddress(), field->memorySize());
                for (char &byte : other)
                    byte = char(~byte);
                device->setRxData(field->memoryAddress(), other);
                sim.writeMemory(device->busNumber(), device->busAddress(), field->memoryAddress(), other);
                ++figures.fieldUpdates;
            } else {
                ++figures.fullWrites;
            }
            product->model->setModified(false);
            const int logged = sim.faultLog().size() + sim.writeFaultLog().size();

            int position = -1;
            bool armed = false;
            QList<QByteArray> expected;
            const QMetaObject::Connection arming =
                QObject::connect(&unit.com(), &CvnCom::executingCommand, &unit.com(), [&](int at) {
                    if (armed)
                        return;
                    if (position < 0) {
                        position = 1 + int(random.bounded(product->progressBar->maximum()));
                        for (int d = 0; d < devices.size(); ++d) {
                            Device *device = devices.at(d);
                            const QByteArray before = sim.readMemory(device->busNumber(), device->busAddress(), 0,
                                                                     device->memorySize());
                            expected << onBus(device, meant(device, d == 0, !field, before));
                        }
                    }
                    if (at != position)
                        return;
                    armed = true;
                    if (kind == 2) {
                        sim.injectWriteFault({SimWriteFaults::OneByteOff, 0, -1, -1, -1});
                    } else {
                        const SimFaults::Fault fault = kind == 0 ? SimFaults::CommandCorrupt : SimFaults::CommandDrop;
                        sim.injectFault({fault, 0, 1 + int(random.bounded(10)), -1});
                    }
                });
            if (field)
                emit product->widgets->widgetValueChangeFinished(field->row());
            else
                product->writeProduct();
            QObject::disconnect(arming);
            if (!armed)
                ++figures.notArmed;
            const bool hit = sim.faultLog().size() + sim.writeFaultLog().size() > logged;
            sim.clearFaults();

            const QString success = field ? QStringLiteral("Data updated in the %1.").arg(model)
                                          : QStringLiteral("Finished writing data to the %1!").arg(model);
            const QString status = unit.status();
            if (status == success) {
                ++figures.reportedSuccess;
                QStringList wrong;
                for (int d = 0; d < devices.size() && d < expected.size(); ++d) {
                    Device *device = devices.at(d);
                    const QByteArray held = onBus(device, sim.readMemory(device->busNumber(), device->busAddress(), 0,
                                                                         device->memorySize()));
                    if (held == expected.at(d))
                        continue;
                    QStringList bytes;
                    for (int i = 0; i < held.size() && i < expected.at(d).size(); ++i) {
                        if (held.at(i) != expected.at(d).at(i))
                            bytes << QStringLiteral("byte %1 held %2 meant %3")
                                         .arg(i)
                                         .arg(quint8(held.at(i)), 2, 16, QLatin1Char('0'))
                                         .arg(quint8(expected.at(d).at(i)), 2, 16, QLatin1Char('0'));
                    }
                    wrong << QStringLiteral("%1.%2 (%3)")
                                 .arg(device->busNumber())
                                 .arg(device->busAddress(), 2, 16, QLatin1Char('0'))
                                 .arg(bytes.join(QStringLiteral(", ")));
                }
                if (wrong.isEmpty()) {
                    ++figures.heldAsMeant;
                } else {
                    ++figures.falseSuccesses;
                    std::printf("FALSE SUCCESS case %d (%s, %s at command %d): chips %s\n", index, KindNames[kind],
                                field ? "field update" : "full write", position, qPrintable(wrong.join(' ')));
                }
            } else {
                ++figures.failed;
            }
            // Every case starts from a unit the program has read: a failed write left the chips
            // in whatever state the fault made, and the link may be identifying the unit again.
            if (status != success || (index + 1) % 10 == 0) {
                if (!resync()) {
                    ++figures.resyncFailures;
                    if (!resync()) {
                        std::printf("the unit could not be read again after case %d: %s\n", index,
                                    qPrintable(unit.status()));
                        break;
                    }
                }
            }
            if (!hit)
                ++figures.notHit;
            std::printf("case %d: %s, %s at command %d, %s\n", index, field ? "field update" : "full write",
                        KindNames[kind], position, qPrintable(status));
            std::fflush(stdout);
        }
        product->setConnected(false);
    }
    std::printf("\n%d faulted writes (%d full writes, %d field updates); %s %d, %s %d, %s %d; fault not placed %d, placed but never hit %d\n",
                figures.cases, figures.fullWrites, figures.fieldUpdates, KindNames[0], figures.perKind[0],
                KindNames[1], figures.perKind[1], KindNames[2], figures.perKind[2], figures.notArmed,
                figures.notHit);
    std::printf("reported as success %d: every chip as meant %d, false successes %d; failed %d; re-reads "
                "retried %d\n",
                figures.reportedSuccess, figures.heldAsMeant, figures.falseSuccesses, figures.failed,
                figures.resyncFailures);
    SimulatedUnit::tearDownProgram();
    return figures.falseSuccesses == 0 ? 0 : 1;
}
