// Faulted writes of a product through its own classes against the simulated unit at 9600-baud
// pacing: full writes and field updates (of any field), each with one fault at a random command
// of the write: a command byte corrupted or lost on its way into the bridge, a write that lands
// one register off, an EEPROM or expander write lost, a wiper write lost, a potentiometer's store
// lost; a chip's fault is aimed at a chip the write reaches. Every case starts from a unit whose
// chips all hold other bytes than the write sends, and whose relays lie the other way when the
// write pulses them, so that a lost or misplaced write shows. After every write reported as
// success (what runs after it, such as relay pulses, ended), every chip must hold what the
// program meant, whole: its registers as the write left them, what it keeps without power
// (EEPROM, a potentiometer's non-volatile registers, an X9408's data registers, an AD5144A's
// EEPROM) as a power cycle would bring them back, the rest of its state as it was; and every
// latching relay must lie as the product sets it from the same configuration. X9408 levels left
// wrong by a fault in a transfer the chip acknowledged (a corrupted byte, a wiper write or store it
// took and lost, a write one register off) count apart: the chip cannot be read, and the write's
// log must say its levels were sent, not read back. After every write, whatever its outcome, no relay coil
// may be left driven; after a failed one, a chip left neither as it was nor as meant is counted,
// and whether the failure's log names it.
// Not a test: run it by hand, on any product of the catalogue that has a product class.
//
//   writefaults_products <image> [cases] [seed] [port]
//
// Reads the installed files from the program folder the build assembles (CORVANE_STAGE_DIR).

#include "application.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "idlelinkrequest.h"
#include "latchingrelaypulse.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "simulatedunit.h"
#include "unitimage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <climits>
#include <cstdio>
#include <optional>

namespace {

// The header bytes every write refreshes: the last 16 of the header.
constexpr int HeaderStampBytes = 16;
// A DS4520's registers: writing the sim's copy of them could drive a relay's coil.
constexpr int ExpanderRegisters = 0xF0;
constexpr int X9408DataRegisters = 4;
constexpr int Wipers = 4;
// How long the link and the product stay idle before what follows a write counts as ended.
constexpr int SettledMs = 500;
// The write pulses each relay expander's I/O control twice (drive, release).
constexpr int RelayPulseWrites = 2;

// What a write logs of the levels it sent to a write-only X9408: sent, not read back.
bool saysX9408LevelsSent(const CorvaneTest::LogCapture &log)
{
    for (const CorvaneTest::LogRecord &record : log.records()) {
        if (record.message.contains(QLatin1String("X9408")) && record.message.contains(QLatin1String("cannot be read back")))
            return true;
    }
    return false;
}

// An expander's configuration register, whose bit 0 makes its I/O registers volatile: that bit
// is kept as the write sends it, so that the write's own bytes are stored as on the unit it meets.
constexpr int ExpanderConfiguration = 0xF4;
constexpr char ExpanderVolatileBit = 0x01;

// A byte other than the write sends at offset: an EEPROM's inverted, a potentiometer's one level
// off, so that it stays within the chip's levels.
char otherByte(const Device *device, int offset, char sent)
{
    const bool pot = device->type() == Device::TypeX9408 || device->type() == Device::TypeAD5144A
                     || device->type() == Device::TypeISL22343 || device->type() == Device::TypeX95840;
    if (pot)
        return char(sent ^ 0x01);
    if (device->type() == Device::TypeDS4520 && offset == ExpanderConfiguration)
        return char((~sent & ~ExpanderVolatileBit) | (sent & ExpanderVolatileBit));
    return char(~sent);
}

enum Kind { CommandCorrupted, CommandLost, OneRegisterOff, ChipWriteLost, WiperWriteLost, StoreLost, KindCount };

const char *const KindNames[KindCount] = {"command byte corrupted", "command byte lost", "write one register off",
                                          "EEPROM or expander write lost", "wiper write lost", "store lost"};

struct Figures
{
    int cases = 0;
    int fullWrites = 0;
    int fieldUpdates = 0;
    int perKind[KindCount] = {};
    int hitPerKind[KindCount] = {};
    int nothingSent = 0;
    int notArmed = 0;
    int notHit = 0;
    int reportedSuccess = 0;
    int heldAsMeant = 0;
    int falseSuccesses = 0;
    int failed = 0;
    int failedWithoutHit = 0;
    int resyncFailures = 0;
    int coilsLeftDriven = 0;
    int x9408Unprovable = 0;
    int x9408LogMissing = 0;
    int halfWritten = 0;
    int halfWrittenUnnamed = 0;
};

// One chip before the write: its registers, what a power cycle would bring back, its whole state.
struct ChipBefore
{
    Device *device = nullptr;
    QByteArray live;
    QByteArray powerUp;
    QJsonObject state;
};

// The unit's chips as they come back from a power cycle, from a copy that is never started.
class PowerUpView
{
public:
    bool take(const ProductSim &sim)
    {
        if (!m_copy.loadImageData(sim.imageData()))
            return false;
        m_copy.powerCycle();
        return true;
    }
    QByteArray image(const Device *device) const
    {
        return m_copy.readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize());
    }

private:
    ProductSim m_copy;
};

// The pages the write sends, as the program sends them, over what the chip held before.
QByteArray meantLive(Device *device, int headerSize, bool full, const QByteArray &before)
{
    QByteArray image = before;
    const QByteArray tx = device->txBuffer();
    const bool first = headerSize > 0;
    for (int page = first ? ProductInterface::HeaderPages : 0; page < device->writePages(); ++page) {
        if (!full && !device->writePageIsDirty(page))
            continue;
        const int address = device->writePageAddress(page);
        const int size = qMin(device->writePageSize(page), image.size() - address);
        if (size > 0)
            image.replace(address, size, tx.mid(address, size));
    }
    const int stamp = headerSize - HeaderStampBytes;
    if (first && stamp >= 0 && image.size() >= headerSize)
        image.replace(stamp, HeaderStampBytes, tx.mid(stamp, HeaderStampBytes));
    return image;
}

// A pulse that ran (its release among the bridge's writes: a full write's, a relay row update's)
// leaves its expander's coil pins released, whatever the write's page sent there: the page may
// drive a coil until the pulse releases it. Without a pulse the page's bytes stand.
void releaseCoils(QList<QByteArray> &live, const QList<Device *> &devices, const QList<LatchingRelayPulse> &pulses,
                  const QList<ProductSim::I2cWrite> &writes)
{
    for (const LatchingRelayPulse &pulse : pulses) {
        const ProductSim::I2cWrite release{pulse.bus, pulse.expander, pulse.controlRegister, pulse.released};
        if (!writes.contains(release))
            continue;
        for (int d = 0; d < devices.size() && d < live.size(); ++d) {
            const Device *device = devices.at(d);
            if (device->busNumber() != pulse.bus || device->busAddress() != pulse.expander)
                continue;
            QByteArray &image = live[d];
            const int size = qMin(pulse.released.size(), image.size() - int(pulse.controlRegister));
            if (size > 0)
                image.replace(pulse.controlRegister, size, pulse.released.left(size));
        }
    }
}

// What a power cycle should bring back: a byte the chip kept without power before keeps what the
// write meant; one it did not (a volatile register) what it came back as before.
QByteArray meantPowerUp(const QByteArray &live, const QByteArray &before, const QByteArray &beforePowerUp)
{
    QByteArray image = beforePowerUp;
    for (int i = 0; i < image.size() && i < live.size() && i < before.size(); ++i) {
        if (before.at(i) == beforePowerUp.at(i))
            image[i] = live.at(i);
    }
    return image;
}

QByteArray stateBytes(const QJsonObject &state, const QString &key)
{
    QString text;
    const QJsonValue value = state.value(key);
    if (value.isArray()) {
        for (const QJsonValue &row : value.toArray())
            text += row.toString();
    } else {
        text = value.toString();
    }
    return QByteArray::fromHex(text.remove(QLatin1Char(' ')).toLatin1());
}

QString byteDifferences(const QString &what, const QByteArray &held, const QByteArray &meant)
{
    QStringList bytes;
    for (int i = 0; i < qMax(held.size(), meant.size()); ++i) {
        if (i < held.size() && i < meant.size() && held.at(i) == meant.at(i))
            continue;
        bytes << QStringLiteral("%1 %2h held %3 meant %4")
                     .arg(what)
                     .arg(i, 2, 16, QLatin1Char('0'))
                     .arg(i < held.size() ? QString::number(quint8(held.at(i)), 16) : QStringLiteral("-"),
                          i < meant.size() ? QString::number(quint8(meant.at(i)), 16) : QStringLiteral("-"));
    }
    return bytes.join(QStringLiteral(", "));
}

// The state that neither the registers nor a power cycle show: an X9408's data registers R1-R3,
// an AD5144A's EEPROM past its wipers, every other key of the chip's state (a DS4520's inputs).
QString hiddenStateDifferences(const Device *device, const QJsonObject &before, const QJsonObject &after)
{
    QStringList differences;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("wipers") || key == QLatin1String("registers"))
            continue;
        if (key != QLatin1String("memory")) {
            if (after.value(key) != it.value())
                differences << QStringLiteral("%1 changed").arg(key);
            continue;
        }
        const QByteArray held = stateBytes(after, key);
        const QByteArray was = stateBytes(before, key);
        QByteArray shown(was.size(), char(0));
        if (device->type() == Device::TypeX9408) {
            for (int wiper = 0; wiper < Wipers; ++wiper)
                shown[wiper * X9408DataRegisters] = 1;
        } else if (device->type() == Device::TypeAD5144A) {
            for (int wiper = 0; wiper < Wipers && wiper < shown.size(); ++wiper)
                shown[wiper] = 1;
        } else {
            // Memory a power cycle brings into the registers.
            continue;
        }
        for (int i = 0; i < was.size(); ++i) {
            if (!shown.at(i) && (i >= held.size() || held.at(i) != was.at(i)))
                differences << QStringLiteral("memory %1h changed").arg(i, 2, 16, QLatin1Char('0'));
        }
    }
    return differences.join(QStringLiteral(", "));
}

QString place(const Device *device)
{
    return QStringLiteral("%1.%2").arg(device->busNumber()).arg(device->busAddress(), 2, 16, QLatin1Char('0'));
}

// The expanders the image wires relays to, as "<bus>.<address>".
QSet<QString> relayExpanders(const QByteArray &image)
{
    QSet<QString> expanders;
    for (const QJsonValue &relay : QJsonDocument::fromJson(image).object().value(QStringLiteral("relays")).toArray()) {
        const QJsonObject object = relay.toObject();
        expanders.insert(QStringLiteral("%1.%2").arg(object.value(QStringLiteral("bus")).toInt())
                             .arg(object.value(QStringLiteral("expander")).toString().toLower()));
    }
    return expanders;
}

QString relayText(const QMap<QString, bool> &relays)
{
    QStringList states;
    for (auto it = relays.cbegin(); it != relays.cend(); ++it)
        states << QStringLiteral("%1 %2").arg(it.key(), it.value() ? QStringLiteral("set") : QStringLiteral("reset"));
    return states.join(QStringLiteral(", "));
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
    // Every product's installed files, as the image maker installs them.
    const QString installed = UnitImage::installProductData();
    if (!installed.isEmpty() || !SimulatedUnit::setUpProgram(&app, {})) {
        std::fprintf(stderr, "%s\n", qPrintable(installed.isEmpty() ? QStringLiteral("no program set-up") : installed));
        return 1;
    }
    // A failed read asks whether to try again: the run goes on with its own re-read.
    CorvaneTest::ModalAnswerer answerNo(QMessageBox::No, INT_MAX);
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
        // Real pacing and every wait of the program from here on.
        unit.setDelivery(ProductSim::Paced);
        // "<model code> <hardware version> <class>": a model code may hold a blank ("VA17-600 J1").
        const QString model = identity.section(QLatin1Char(' '), 0, -3);
        SimulatedUnit::ProductPtr product = unit.connectedProduct(identity.section(QLatin1Char(' '), -1));
        if (!product || !product->productInterface) {
            std::fprintf(stderr, "no product class with chips for %s\n", qPrintable(identity));
            return 1;
        }
        const QString readDone = QStringLiteral("Finished reading data from the %1.").arg(model);
        // What runs after a read or a write (relay pulses, a flash run) has ended: the link idle in
        // protocol mode, no list and no request of the product left, for a while.
        const auto settle = [&] {
            QElapsedTimer idle;
            return QTest::qWaitFor(
                [&] {
                    QCoreApplication::sendPostedEvents(product.get(), QEvent::MetaCall);
                    bool busy = product->busy || unit.com().listsInFlight() > 0
                                || unit.com().comMode() != CvnCom::ProtocolMode
                                || unit.com().comState() < CvnCom::HeaderRead;
                    for (const IdleLinkRequest *request : product->findChildren<IdleLinkRequest *>())
                        busy = busy || request->pending();
                    if (busy) {
                        idle.invalidate();
                        return false;
                    }
                    if (!idle.isValid())
                        idle.start();
                    return idle.elapsed() >= SettledMs;
                },
                SimulatedUnit::WaitMs);
        };
        // What ran after a read or a write and failed shows on the status bar.
        const auto failedAfter = [&] { return unit.status().startsWith(QLatin1String("***")); };
        // The unit as it left the factory, read by the program.
        auto resync = [&]() {
            sim.clearFaults();
            sim.loadImage(image);
            if (!QTest::qWaitFor([&] { return unit.com().comState() >= CvnCom::HeaderRead; }, SimulatedUnit::WaitMs))
                return false;
            product->readProduct();
            const bool read = unit.status() == readDone;
            return settle() && read && !failedAfter();
        };
        if (!resync()) {
            std::fprintf(stderr, "the first read failed: %s\n", qPrintable(unit.status()));
            return 1;
        }
        const QSet<QString> expanders = relayExpanders(sim.imageData());
        const bool relays = !sim.relayStates().isEmpty();
        std::printf("%s, %d cases, seed %u, %d relays\n", qPrintable(identity), cases, seed, sim.relayStates().size());
        std::fflush(stdout);

        const QList<Device *> devices = product->productInterface->devices();
        const int headerSize = product->productDataHeader(ProductDataHeader::ReadHeader)->size();
        // Every field whose bytes a write sends: on a chip of the product link, past the header.
        QList<Field *> fields;
        for (Field *field : product->fields) {
            Device *device = field->device();
            if (!device || !devices.contains(device) || field->memorySize() <= 0 || field->row() < 0
                || (device == devices.first() && field->memoryAddress() < headerSize))
                continue;
            for (int page = 0; page < device->writePages(); ++page) {
                const int start = device->writePageAddress(page);
                if (field->memoryAddress() >= start && field->memoryAddress() < start + device->writePageSize(page)) {
                    fields << field;
                    break;
                }
            }
        }
        QList<Device *> potentiometers;
        QList<Device *> memories;
        for (Device *device : devices) {
            const bool pot = device->type() == Device::TypeX9408 || device->type() == Device::TypeAD5144A
                             || device->type() == Device::TypeISL22343 || device->type() == Device::TypeX95840;
            (pot ? potentiometers : memories) << device;
        }
        PowerUpView powerUp;

        // The pages a write sends: every page past the header in a full write, the pages under
        // the field in an update.
        const auto sentPages = [&](const Device *device, const Field *field) {
            QList<int> pages;
            const bool first = device == devices.first();
            for (int page = first ? ProductInterface::HeaderPages : 0; page < device->writePages(); ++page) {
                const int start = device->writePageAddress(page);
                const int end = start + device->writePageSize(page);
                if (!field || (field->device() == device && field->memoryAddress() < end
                               && field->memoryAddress() + field->memorySize() > start))
                    pages << page;
            }
            return pages;
        };
        // The unit given other bytes than the write sends on every page it sends, as if the chips
        // had been programmed so; a relay expander's I/O control stays as it is, so that no coil
        // is driven by the run itself.
        const auto differ = [&](const Field *field) {
            for (Device *device : devices) {
                const bool relayExpander = expanders.contains(place(device));
                const QByteArray tx = device->txBuffer();
                for (const int page : sentPages(device, field)) {
                    const int start = device->writePageAddress(page);
                    for (int i = start; i < start + device->writePageSize(page) && i < tx.size(); ++i) {
                        if (relayExpander && i >= ExpanderRegisters)
                            continue;
                        sim.writeMemory(device->busNumber(), device->busAddress(), i,
                                        QByteArray(1, otherByte(device, i, tx.at(i))));
                    }
                }
            }
        };
        // The operation pulses the relays: a full write does, and an update of a relay row.
        const auto pulses = [&](const Field *field) { return relays && (!field || product->isLatchingRelayRow(field->row())); };

        // Without a fault the product writes clean, or no figure of the run would mean anything.
        {
            CorvaneTest::LogCapture log;
            differ(nullptr);
            if (relays)
                sim.turnRelays();
            sim.clearI2cWrites();
            product->model->setModified(false);
            product->writeProduct();
            const bool written = unit.status() == QStringLiteral("Finished writing data to the %1!").arg(model);
            const QStringList driven = sim.drivenCoils();
            if (!settle() || !written || failedAfter() || !driven.isEmpty()) {
                std::printf("a write without a fault failed: %s%s\n", qPrintable(unit.status()),
                            driven.isEmpty() ? "" : qPrintable(QStringLiteral(", coils driven: ") + driven.join(QLatin1Char(' '))));
                for (const QString &message : log.messages(Logger::Error))
                    std::printf("    %s\n", qPrintable(message.simplified()));
                // What reached the header, which no write sends but its last bytes.
                const Device *first = devices.first();
                for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
                    if (write.bus == first->busNumber() && write.address == first->busAddress() && !write.bytes.isEmpty()
                        && write.reg < headerSize - HeaderStampBytes)
                        std::printf("    header write at %02xh: %s\n", write.reg, write.bytes.toHex(' ').constData());
                }
                return 1;
            }
            if (!resync()) {
                std::fprintf(stderr, "the read after the clean write failed: %s\n", qPrintable(unit.status()));
                return 1;
            }
        }

        for (int index = 0; index < cases; ++index) {
            ++figures.cases;
            int kind = int(random.bounded(int(KindCount)));
            if ((kind == WiperWriteLost || kind == StoreLost) && potentiometers.isEmpty())
                kind = ChipWriteLost;
            const bool full = fields.isEmpty() || random.bounded(4) == 0;
            Field *field = full ? nullptr : fields.at(int(random.bounded(fields.size())));
            // The chips the operation reaches: those it sends pages to, and the relay expanders
            // it pulses.
            QList<Device *> reached;
            for (Device *device : devices) {
                if (!sentPages(device, field).isEmpty())
                    reached << device;
            }
            if (pulses(field)) {
                for (const LatchingRelayPulse &pulse : product->latchingRelayPulses()) {
                    Device *expander = product->productInterface->device(pulse.bus, pulse.expander);
                    if (expander && !reached.contains(expander))
                        reached << expander;
                }
            }
            const auto reachedOf = [&](const QList<Device *> &kindOf, bool storing) {
                QList<Device *> chips;
                for (Device *device : reached) {
                    if (kindOf.contains(device)
                        && (!storing || device->type() == Device::TypeX9408 || device->type() == Device::TypeAD5144A))
                        chips << device;
                }
                return chips;
            };
            // A chip's fault goes to a chip of its kind that the operation reaches; where there is
            // none, to a chip of the other kind.
            if (kind == StoreLost && reachedOf(potentiometers, true).isEmpty())
                kind = WiperWriteLost;
            if (kind == WiperWriteLost && reachedOf(potentiometers, false).isEmpty())
                kind = ChipWriteLost;
            if (kind == ChipWriteLost && reachedOf(memories, false).isEmpty())
                kind = reachedOf(potentiometers, false).isEmpty() ? CommandCorrupted : WiperWriteLost;
            ++figures.perKind[kind];
            CorvaneTest::LogCapture caseLog;
            differ(field);
            if (pulses(field))
                sim.turnRelays();
            if (field) {
                // The unit holds, and the last read saw, other bytes under the field than its row
                // gives: the update must change them. A relay expander's registers stay as they
                // are on the unit, so that no coil is driven by the run itself.
                Device *device = field->device();
                QByteArray other = device->rxData(field->memoryAddress(), field->memorySize());
                for (char &byte : other)
                    byte = char(~byte);
                device->setRxData(field->memoryAddress(), other);
                if (!(expanders.contains(place(device)) && field->memoryAddress() >= ExpanderRegisters))
                    sim.writeMemory(device->busNumber(), device->busAddress(), field->memoryAddress(), other);
                ++figures.fieldUpdates;
            } else {
                ++figures.fullWrites;
            }
            product->model->setModified(false);
            const int logged = sim.faultLog().size() + sim.writeFaultLog().size();
            sim.clearI2cWrites();

            QList<ChipBefore> before;
            if (!powerUp.take(sim)) {
                std::fprintf(stderr, "the unit's image could not be copied\n");
                return 1;
            }
            for (Device *device : devices) {
                before.append({device, sim.readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize()),
                               powerUp.image(device), sim.chipState(device->busNumber(), device->busAddress())});
            }
            // The chip a write fault is meant for: one the write reaches, of the kind the fault
            // hits, and which of the writes to it.
            const QList<Device *> targets = reachedOf(kind == ChipWriteLost ? memories : potentiometers, kind == StoreLost);
            Device *target = targets.isEmpty() ? nullptr : targets.at(int(random.bounded(targets.size())));
            int targetWrites = target ? sentPages(target, field).size() : 0;
            if (target && pulses(field) && expanders.contains(place(target)))
                targetWrites += RelayPulseWrites;
            const bool chipFault = kind == ChipWriteLost || kind == WiperWriteLost || kind == StoreLost;
            const int afterWrites = int(random.bounded(qMax(1, targetWrites)));

            int position = -1;
            bool armed = false;
            QList<QByteArray> live;
            const QMetaObject::Connection arming =
                QObject::connect(&unit.com(), &CvnCom::executingCommand, &unit.com(), [&](int at) {
                    if (armed)
                        return;
                    if (position < 0) {
                        // A chip's fault is armed at once and counts the writes to its chip.
                        position = chipFault ? at : 1 + int(random.bounded(product->progressBar->maximum()));
                        for (int d = 0; d < before.size(); ++d)
                            live << meantLive(before.at(d).device, d == 0 ? headerSize : 0, !field, before.at(d).live);
                    }
                    if (at != position)
                        return;
                    armed = true;
                    const int bus = target ? target->busNumber() : -1;
                    const int address = target ? target->busAddress() : -1;
                    switch (kind) {
                    case CommandCorrupted:
                    case CommandLost:
                        sim.injectFault({kind == CommandCorrupted ? SimFaults::CommandCorrupt : SimFaults::CommandDrop,
                                         0, 1 + int(random.bounded(10)), -1});
                        break;
                    case OneRegisterOff:
                        sim.injectWriteFault({SimWriteFaults::OneByteOff, 0, -1, -1, -1});
                        break;
                    case ChipWriteLost:
                        sim.injectWriteFault({SimWriteFaults::KeepBytes, afterWrites, bus, address, -1});
                        break;
                    case WiperWriteLost:
                        sim.injectWriteFault({SimWriteFaults::KeepWiper, afterWrites, bus, address, -1});
                        break;
                    case StoreLost:
                        sim.injectWriteFault({SimWriteFaults::LoseStore, afterWrites, bus, address, -1});
                        break;
                    }
                });
            if (field)
                emit product->widgets->widgetValueChangeFinished(field->row());
            else
                product->writeProduct();
            QObject::disconnect(arming);
            const QString status = unit.status();
            // A fault still armed may hit what runs after the write (relay pulses), whose failure
            // the status bar then shows.
            settle();
            const QString after = unit.status() != status && failedAfter() ? unit.status() : QString();
            // Whatever the outcome, no coil stays driven.
            const QStringList driven = sim.drivenCoils();
            if (!driven.isEmpty()) {
                ++figures.coilsLeftDriven;
                std::printf("COILS LEFT DRIVEN case %d (%s, %s): %s; %s\n", index, KindNames[kind],
                            field ? qPrintable(QStringLiteral("update of row %1").arg(field->row())) : "full write",
                            qPrintable(driven.join(QStringLiteral(", "))), qPrintable(status));
                for (const QString &line : sim.faultLog() + sim.writeFaultLog())
                    std::printf("    %s\n", qPrintable(line));
            }
            if (!armed && position >= 0)
                ++figures.notArmed;
            const bool hit = sim.faultLog().size() + sim.writeFaultLog().size() > logged;
            if (hit)
                ++figures.hitPerKind[kind];
            sim.clearFaults();

            const QString success = field ? QStringLiteral("Data updated in the %1.").arg(model)
                                          : QStringLiteral("Finished writing data to the %1!").arg(model);
            if (position < 0) {
                // No command went out (a field no page of its chip holds): nothing to judge.
                ++figures.nothingSent;
                --figures.cases;
                --figures.perKind[kind];
                --(field ? figures.fieldUpdates : figures.fullWrites);
                std::printf("case %d: nothing sent for row %d, %s\n", index, field ? field->row() : -1,
                            qPrintable(status));
                if (!resync())
                    break;
                continue;
            }
            if (status == success && after.isEmpty()) {
                ++figures.reportedSuccess;
                QStringList wrong;
                // Only write-only X9408s wrong, after a fault in a transfer one acknowledged.
                bool onlyX9408 = true;
                releaseCoils(live, devices, product->latchingRelayPulses(), sim.i2cWrites());
                if (!powerUp.take(sim)) {
                    std::fprintf(stderr, "the unit's image could not be copied\n");
                    return 1;
                }
                for (int d = 0; d < before.size(); ++d) {
                    const ChipBefore &was = before.at(d);
                    Device *device = was.device;
                    const int bus = device->busNumber();
                    const quint8 address = device->busAddress();
                    QStringList chip;
                    const QByteArray held = sim.readMemory(bus, address, 0, device->memorySize());
                    if (held != live.at(d))
                        chip << byteDifferences(QStringLiteral("register"), held, live.at(d));
                    const QByteArray back = powerUp.image(device);
                    const QByteArray meant = meantPowerUp(live.at(d), was.live, was.powerUp);
                    if (back != meant)
                        chip << byteDifferences(QStringLiteral("after power cycle"), back, meant);
                    const QString hidden = hiddenStateDifferences(device, was.state, sim.chipState(bus, address));
                    if (!hidden.isEmpty())
                        chip << hidden;
                    if (!chip.isEmpty()) {
                        wrong << QStringLiteral("%1 %2 (%3)").arg(device->deviceName(), place(device),
                                                                  chip.join(QStringLiteral("; ")));
                        onlyX9408 = onlyX9408 && device->type() == Device::TypeX9408;
                    }
                }
                if (relays) {
                    // The relays as the product sets them from the configuration the unit holds: a
                    // read without faults sets them again.
                    const QMap<QString, bool> left = sim.relayStates();
                    product->readProduct();
                    const bool reread = unit.status() == readDone && settle() && !failedAfter();
                    const QMap<QString, bool> meantRelays = sim.relayStates();
                    if (!reread)
                        std::printf("case %d: the read after it failed: %s\n", index, qPrintable(unit.status()));
                    else if (left != meantRelays) {
                        wrong << QStringLiteral("relays (%1; meant %2)").arg(relayText(left), relayText(meantRelays));
                        onlyX9408 = false;
                    }
                }
                if (wrong.isEmpty()) {
                    ++figures.heldAsMeant;
                } else if (onlyX9408 && kind != CommandLost && hit) {
                    // The bus cannot read an X9408 back: what a transfer it acknowledged left
                    // there (a corrupted byte, a wiper or store it took and lost, a write one
                    // register off) the write can only say it sent. A transfer lost on the line
                    // leaves its status unacknowledged, so a success after one stays false.
                    ++figures.x9408Unprovable;
                    const bool said = saysX9408LevelsSent(caseLog);
                    if (!said)
                        ++figures.x9408LogMissing;
                    std::printf("X9408 LEVELS UNPROVABLE case %d (%s)%s: %s\n", index,
                                field ? qPrintable(QStringLiteral("update of row %1").arg(field->row())) : "full write",
                                said ? "" : ", LOG DOES NOT SAY THEY WERE NOT READ BACK",
                                qPrintable(wrong.join(QStringLiteral("; "))));
                } else {
                    ++figures.falseSuccesses;
                    std::printf("FALSE SUCCESS case %d (%s, %s at command %d%s): %s\n", index, KindNames[kind],
                                field ? qPrintable(QStringLiteral("update of row %1").arg(field->row())) : "full write",
                                position, hit ? "" : ", not hit", qPrintable(wrong.join(QStringLiteral("; "))));
                    for (const QString &line : sim.faultLog() + sim.writeFaultLog())
                        std::printf("    %s\n", qPrintable(line));
                }
            } else {
                ++figures.failed;
                if (!hit)
                    ++figures.failedWithoutHit;
                // A chip left neither as it was nor as meant, and whether the failure names it.
                QStringList errors;
                for (const CorvaneTest::LogRecord &record : caseLog.records()) {
                    if (record.level >= Logger::Warning)
                        errors << record.message;
                }
                const QString failure = errors.join(QLatin1Char('\n')) + QLatin1Char('\n') + status + QLatin1Char('\n') + after;
                for (int d = 0; d < before.size() && d < live.size(); ++d) {
                    const Device *device = before.at(d).device;
                    QByteArray held = sim.readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize());
                    QByteArray was = before.at(d).live;
                    QByteArray meant = live.at(d);
                    // A relay expander's I/O control is the pulse's, judged by the coils.
                    if (expanders.contains(place(device))) {
                        held.truncate(ExpanderRegisters);
                        was.truncate(ExpanderRegisters);
                        meant.truncate(ExpanderRegisters);
                    }
                    if (held == was || held == meant)
                        continue;
                    ++figures.halfWritten;
                    // By name, or by bus and address as the link's commands name it.
                    const QString linkPlace = QStringLiteral("%1.%2.").arg(device->busNumber())
                                                  .arg(QString::number(device->busAddress(), 16).toUpper());
                    const bool named = failure.contains(device->name()) || failure.contains(linkPlace);
                    if (!named)
                        ++figures.halfWrittenUnnamed;
                    std::printf("case %d: %s left partly written%s\n", index, qPrintable(device->name()),
                                named ? ", named by the failure" : ", NOT NAMED by the failure");
                }
            }
            // Every case starts from a unit the program has read: a failed write left the chips
            // in whatever state the fault made, and the link may be identifying the unit again.
            if (status != success || !after.isEmpty() || (index + 1) % 10 == 0) {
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
            std::printf("case %d: %s, %s at command %d%s, %s%s\n", index,
                        field ? qPrintable(QStringLiteral("update of row %1").arg(field->row())) : "full write",
                        KindNames[kind], position, hit ? "" : " (not hit)", qPrintable(status),
                        after.isEmpty() ? "" : qPrintable(QStringLiteral(", then ") + after));
            std::fflush(stdout);
        }
        product->setConnected(false);
    }
    std::printf("\n%s: %d faulted writes (%d full writes, %d field updates)\n", qPrintable(QFileInfo(image).fileName()),
                figures.cases, figures.fullWrites, figures.fieldUpdates);
    for (int kind = 0; kind < KindCount; ++kind)
        std::printf("  %s: %d placed, %d hit\n", KindNames[kind], figures.perKind[kind], figures.hitPerKind[kind]);
    std::printf("nothing sent %d; fault not placed %d, placed but never hit %d\n", figures.nothingSent, figures.notArmed,
                figures.notHit);
    std::printf("failed %d (%d with no fault hit; chips left partly written %d, %d of them not named by the failure); "
                "reported as success %d: unit as meant %d, false successes %d, X9408 levels unprovable %d (log silent "
                "%d); coils left driven %d; re-reads retried %d\n",
                figures.failed, figures.failedWithoutHit, figures.halfWritten, figures.halfWrittenUnnamed,
                figures.reportedSuccess, figures.heldAsMeant, figures.falseSuccesses, figures.x9408Unprovable,
                figures.x9408LogMissing, figures.coilsLeftDriven, figures.resyncFailures);
    SimulatedUnit::tearDownProgram();
    return figures.falseSuccesses == 0 && figures.coilsLeftDriven == 0 && figures.x9408LogMissing == 0 ? 0 : 1;
}
