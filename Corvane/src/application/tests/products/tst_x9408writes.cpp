// The products whose boards carry X9408 potentiometers, against their simulated units. Nothing
// can read an X9408 back: a full write and a field update pass with no X9408 read on the line
// (the first frame of each transfer goes to an address no device answers), say once that the levels
// were sent and acknowledged and not read back, and fail naming the chip when it does not
// acknowledge a transfer (the chip gone from the unit) or when a transfer is lost on the line.
#ifndef Q_MOC_RUN
#include "application.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "identityproxyfield.h"
#include "logcapture.h"
#include "potentiometerdevice.h"
#include "productstreemodel.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "unitimage.h"
#include "vcore.h"

#include <QFile>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#endif

using CorvaneTest::LogCapture;

namespace {

constexpr int X9408WritesPort = 14;
// The instructions a write sends an X9408: write a wiper counter register, save it.
constexpr int WriteWcrInstruction = 0xA;
constexpr int SaveWcrInstruction = 0xE;
// The stop of the save frame 'S', address, 01h, E0h|p, 'P'.
constexpr int SaveStopByte = 4;
// The bridge answers a transfer's two status reads and the bus state read inside the same
// register read in one reply: the bus state is its third byte.
constexpr int BusStateByte = 2;

enum X9408Run { X9408FullWrite, X9408FieldUpdate };

// The image without the chip at bus and address.
QByteArray imageWithoutChip(const QByteArray &image, int bus, quint8 address)
{
    QJsonObject object = QJsonDocument::fromJson(image).object();
    QJsonArray kept;
    for (const QJsonValue &value : object.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject device = value.toObject();
        if (device.value(QStringLiteral("bus")).toInt() != bus
            || device.value(QStringLiteral("address")).toString().toUInt(nullptr, 16) != address)
            kept.append(device);
    }
    object.insert(QStringLiteral("devices"), kept);
    return QJsonDocument(object).toJson();
}

QStringList messagesWith(const QStringList &messages, const QString &text)
{
    QStringList found;
    for (const QString &message : messages) {
        if (message.contains(text))
            found << message.simplified();
    }
    return found;
}

// The image's unit identified through the catalogue, connected and read; null when any step fails.
SimulatedUnit::ProductPtr x9408ReadUnit(SimulatedUnit &unit, const QString &image)
{
    const QString file = QFINDTESTDATA("../../../../../tools/productsim/images/" + image + ".json");
    const QString identified = file.isEmpty() ? QString() : unit.identify(file, X9408WritesPort, 1);
    if (identified.isEmpty())
        return {};
    SimulatedUnit::ProductPtr product = unit.connectedProduct(identified.section(QLatin1Char(' '), 2));
    if (!product)
        return {};
    product->readProduct();
    if (unit.status() != QStringLiteral("Finished reading data from the %1.").arg(product->model->productModel()))
        return {};
    return product;
}

} // namespace

class tst_X9408Writes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void x9408Product_transfersProvenByTheBridge_data();
    void x9408Product_transfersProvenByTheBridge();
    void busSelectLost_updateFailsNamingTheChipsItMayHaveReached();
    void initialize_judgesTheX9408Transfers_data();
    void initialize_judgesTheX9408Transfers();
    void saveNotProven_updateFailsNamingTheChip_data();
    void saveNotProven_updateFailsNamingTheChip();
};

void tst_X9408Writes::initTestCase()
{
    const QString installed = UnitImage::installProductData();
    QVERIFY2(installed.isEmpty(), qPrintable(installed));
    QVERIFY(SimulatedUnit::setUpProgram(this, {}));
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    // The catalogue's classes registered with the class factory.
    auto *tree = new ProductsTreeModel(this);
    tree->refresh();
}

void tst_X9408Writes::cleanupTestCase()
{
    SimulatedUnit::realWaits();
    SimulatedUnit::tearDownProgram();
}

void tst_X9408Writes::x9408Product_transfersProvenByTheBridge_data()
{
    QTest::addColumn<QString>("image");
    // The delivery of the field updates (full writes go fast), and whether a full write is also
    // run with a chip gone (the field updates always are).
    QTest::addColumn<int>("delivery");
    QTest::addColumn<bool>("fullWriteWithoutChip");
    QTest::newRow("VA39-001 second version") << QStringLiteral("va39-001-v2") << int(ProductSim::Pieces) << true;
    QTest::newRow("VA12-001") << QStringLiteral("va12-001") << int(ProductSim::Fast) << false;
    QTest::newRow("VA38-R62A, paced updates") << QStringLiteral("va38-r62a") << int(ProductSim::Paced) << false;
}

void tst_X9408Writes::x9408Product_transfersProvenByTheBridge()
{
    QFETCH(QString, image);
    QFETCH(int, delivery);
    QFETCH(bool, fullWriteWithoutChip);
    // A row before may have left the program's store waits at 0; this unit's chips store for
    // their real time.
    SimulatedUnit::realWaits();
    SimulatedUnit unit;
    ProductSim &sim = unit.sim();
    SimulatedUnit::ProductPtr product = x9408ReadUnit(unit, image);
    QVERIFY2(product, qPrintable(image));
    const QString code = product->model->productModel();

    QList<Device *> x9408s;
    for (Device *device : product->productInterface->devices()) {
        if (device->type() == Device::TypeX9408)
            x9408s << device;
    }
    QVERIFY(!x9408s.isEmpty());
    Device *x9408 = x9408s.first();
    const QString chip = QStringLiteral("X9408 %1 at %2.%3")
                             .arg(x9408->name())
                             .arg(int(x9408->busNumber()))
                             .arg(QString::number(x9408->busAddress(), 16).toUpper());
    // A level of the first X9408: a field update sends it when the product's copy differs.
    const Field *level = nullptr;
    for (const Field *field : qAsConst(product->fields)) {
        if (!level && field->device() == x9408 && !qobject_cast<const IdentityProxyField *>(field))
            level = field;
    }
    QVERIFY(level);
    const auto write = [&](X9408Run run) {
        if (run == X9408FullWrite) {
            unit.setDelivery(ProductSim::Fast);
            product->writeProduct();
            return;
        }
        unit.setDelivery(ProductSim::Delivery(delivery));
        QByteArray other = x9408->rxData(level->memoryAddress(), level->memorySize());
        for (char &byte : other)
            byte = char(~byte);
        x9408->setRxData(level->memoryAddress(), other);
        emit product->widgets->widgetValueChangeFinished(level->row());
    };
    const auto passed = [&code](X9408Run run) {
        return run == X9408FullWrite ? QStringLiteral("Finished writing data to the %1!").arg(code)
                                     : QStringLiteral("Data updated in the %1.").arg(code);
    };
    const auto failed = [](X9408Run run) {
        return run == X9408FullWrite ? QStringLiteral("*** Data check error after writing data to the product.")
                                     : QStringLiteral("*** Data check error after updating data in the product.");
    };
    // Its wiper write and save per wiper the run sends to the first X9408.
    const auto transfers = [](X9408Run run) { return run == X9408FullWrite ? 2 * PotentiometerDevice::WiperCount : 2; };
    QSet<int> x9408Keys;
    for (const Device *device : qAsConst(x9408s))
        x9408Keys.insert(device->busNumber() << 8 | device->busAddress());

    // Passes: every transfer to an X9408 a wiper write or a save, nothing ever read from one, and
    // one line for the run, naming every X9408 it reached, that their levels were not read back.
    for (const X9408Run run : {X9408FullWrite, X9408FieldUpdate}) {
        LogCapture log;
        sim.clearFrames();
        sim.clearI2cWrites();
        write(run);
        QCOMPARE(unit.status(), passed(run));
        QStringList reads;
        for (const ProductSim::Frame &frame : sim.frames()) {
            if (x9408Keys.contains(frame.chip) && frame.bytesOut > 0)
                reads << QStringLiteral("%1: %2 bytes").arg(frame.chip, 0, 16).arg(frame.bytesOut);
        }
        QVERIFY2(reads.isEmpty(), qPrintable(reads.join(QLatin1String(", "))));
        QSet<int> instructions;
        int toFirst = 0;
        for (const ProductSim::I2cWrite &written : sim.i2cWrites()) {
            if (!x9408Keys.contains(written.bus << 8 | written.address))
                continue;
            instructions.insert(written.reg >> 4);
            if (written.bus == x9408->busNumber() && written.address == x9408->busAddress())
                ++toFirst;
        }
        QCOMPARE(instructions, (QSet<int>{WriteWcrInstruction, SaveWcrInstruction}));
        QCOMPARE(toFirst, transfers(run));
        const QStringList said = messagesWith(log.messages(Logger::Info), QStringLiteral("write-only"));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(chip), qPrintable(said.first()));
        QCOMPARE(said.first().count(QLatin1String("X9408 ")), run == X9408FullWrite ? x9408s.size() : 1);
        QVERIFY(messagesWith(log.messages(Logger::Error), QStringLiteral("Read-back Error!")).isEmpty());
    }

    // The chip gone: its transfers are not acknowledged, and the run names it.
    const QByteArray whole = sim.imageData();
    QVERIFY2(sim.loadImageData(imageWithoutChip(whole, x9408->busNumber(), x9408->busAddress())),
             qPrintable(sim.errorString()));
    QList<X9408Run> runs{X9408FieldUpdate};
    if (fullWriteWithoutChip)
        runs << X9408FullWrite;
    for (const X9408Run run : runs) {
        LogCapture log;
        write(run);
        QCOMPARE(unit.status(), failed(run));
        const QStringList errors = messagesWith(log.messages(Logger::Error), QStringLiteral("Read-back Error!"));
        QCOMPARE(errors.size(), transfers(run));
        for (const QString &error : errors)
            QVERIFY2(error.contains(chip) && error.contains(QLatin1String("I2C status: F1")), qPrintable(error));
        QVERIFY(messagesWith(log.messages(Logger::Info), QStringLiteral("write-only")).isEmpty());
    }

    // The save's frame loses its stop on the line: where its stop is due the bridge ignores the
    // status read's letter and registers, and runs the save at the status read's stop (the
    // datasheet is silent: the worse case), so no status comes back and the update fails, never a
    // success. Armed at the update's last command, the save, once the wiper write before it was
    // answered: the frames before it are in.
    QVERIFY2(sim.loadImageData(whole), qPrintable(sim.errorString()));
    LogCapture log;
    bool armed = false;
    const QMetaObject::Connection arming =
        connect(&unit.com(), &CvnCom::executingCommand, this, [&](int position) {
            if (armed || position != product->progressBar->maximum())
                return;
            armed = true;
            // The write to the unanswered address goes first.
            sim.injectFault({SimFaults::CommandDrop, 1, SaveStopByte, -1});
        });
    write(X9408FieldUpdate);
    disconnect(arming);
    QVERIFY(armed);
    QCOMPARE(sim.faultLog().size(), 1);
    QVERIFY2(unit.status().startsWith(QLatin1String("***")), qPrintable(unit.status()));
    // The wiper may have taken its level with no save acknowledged: the failure names the chip.
    QVERIFY2(unit.status().endsWith(QStringLiteral(": the X9408 %1 (bus %2, %3h) may hold a wiper level without its save.")
                                        .arg(x9408->name())
                                        .arg(int(x9408->busNumber()))
                                        .arg(QString::number(x9408->busAddress(), 16).toUpper())),
             qPrintable(unit.status()));
    QVERIFY(!log.messages(Logger::Error).isEmpty());
    product->setConnected(false);
}

// The VA12-001 has X9408s at the same addresses on both buses. The update of a bus-1 level whose
// select loses its command letter on the line goes to bus 0, whose chip acknowledges it: the
// GPIO state read with the transfer fails the update, naming both chips, paced on the line.
void tst_X9408Writes::busSelectLost_updateFailsNamingTheChipsItMayHaveReached()
{
    constexpr int TxLevelRow = 115;
    SimulatedUnit::realWaits();
    SimulatedUnit unit;
    ProductSim &sim = unit.sim();
    SimulatedUnit::ProductPtr product = x9408ReadUnit(unit, QStringLiteral("va12-001"));
    QVERIFY(product);
    const Field *level = nullptr;
    for (const Field *field : qAsConst(product->fields)) {
        if (field->row() == TxLevelRow && !qobject_cast<const IdentityProxyField *>(field))
            level = field;
    }
    QVERIFY(level);
    Device *meant = level->device();
    QCOMPARE(int(meant->busNumber()), 1);
    const Device *other = product->productInterface->device(0, meant->busAddress());
    QVERIFY(other);

    unit.setDelivery(ProductSim::Paced);
    QByteArray changed = meant->rxData(level->memoryAddress(), 1);
    changed[0] = char(quint8(changed.at(0)) ^ 0x01);
    meant->setRxData(level->memoryAddress(), changed);
    sim.clearI2cWrites();
    LogCapture log;
    bool armed = false;
    const QMetaObject::Connection arming = connect(&unit.com(), &CvnCom::executingCommand, this, [&](int position) {
        // The update's list, as the product dumps it before it runs (the bus was set up by the
        // read): the fault goes to its select of bus 1.
        QFile dump(VCore::programPath(QStringLiteral("tmp/embedded-fieldupdate.txt")));
        if (armed || !dump.open(QIODevice::ReadOnly))
            return;
        QStringList names;
        for (const QByteArray &line : dump.readAll().split('\n')) {
            if (!line.isEmpty() && !line.startsWith(' '))
                names << QString::fromLatin1(line);
        }
        if (names.value(position - 1) != QLatin1String("Select Bus1"))
            return;
        armed = true;
        sim.injectFault({SimFaults::CommandDrop, 0, 0, -1});
    });
    emit product->widgets->widgetValueChangeFinished(level->row());
    disconnect(arming);
    QVERIFY(armed);
    QCOMPARE(sim.faultLog().size(), 1);
    QVERIFY2(unit.status().startsWith(QLatin1String("*** ")), qPrintable(unit.status()));
    QVERIFY(messagesWith(log.messages(Logger::Info), QStringLiteral("Data updated")).isEmpty());
    const QString reached = QStringLiteral("may have reached %1 at 1.%3 or %2 at 0.%3")
                                .arg(meant->name(), other->name(), QString::number(meant->busAddress(), 16).toUpper());
    const QStringList named = messagesWith(log.messages(Logger::Error), QStringLiteral("Bus select not proven"));
    QCOMPARE(named.size(), 1);
    QVERIFY2(named.first().contains(reached), qPrintable(named.first() + " / " + reached));
    // The bus-0 chip took the wiper write, and nothing went on to bus 1 or to its save.
    QList<int> reachedBuses;
    for (const ProductSim::I2cWrite &written : sim.i2cWrites()) {
        if (written.address == meant->busAddress())
            reachedBuses << written.bus;
    }
    QCOMPARE(reachedBuses, QList<int>{0});
    unit.setDelivery(ProductSim::Fast);
    product->setConnected(false);
}

void tst_X9408Writes::initialize_judgesTheX9408Transfers_data()
{
    QTest::addColumn<bool>("chipInPlace");
    QTest::newRow("every X9408 in place") << true;
    QTest::newRow("an X9408 gone") << false;
}

// Initialize writes every X9408 level: it says they were acknowledged and not read back, or fails
// naming the chip that did not acknowledge them.
void tst_X9408Writes::initialize_judgesTheX9408Transfers()
{
    QFETCH(bool, chipInPlace);
    SimulatedUnit::realWaits();
    SimulatedUnit unit;
    ProductSim &sim = unit.sim();
    SimulatedUnit::ProductPtr product = x9408ReadUnit(unit, QStringLiteral("va12-001"));
    QVERIFY(product);
    const Device *x9408 = nullptr;
    for (const Device *device : product->productInterface->devices()) {
        if (!x9408 && device->type() == Device::TypeX9408 && device->busNumber() == 1)
            x9408 = device;
    }
    QVERIFY(x9408);
    const QString chip = QStringLiteral("X9408 %1 at 1.%2").arg(x9408->name(), QString::number(x9408->busAddress(), 16).toUpper());
    if (!chipInPlace)
        QVERIFY2(sim.loadImageData(imageWithoutChip(sim.imageData(), 1, x9408->busAddress())), qPrintable(sim.errorString()));

    unit.setDelivery(ProductSim::Fast);
    LogCapture log;
    product->initialize();
    const QStringList said = messagesWith(log.messages(Logger::Info), QStringLiteral("write-only"));
    const QStringList errors = messagesWith(log.messages(Logger::Error), QStringLiteral("Read-back Error!"));
    if (chipInPlace) {
        QCOMPARE(unit.status(), QStringLiteral("Finished initializing product, reconnecting..."));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(chip) && said.first().contains(QLatin1String("cannot be read back")),
                 qPrintable(said.first()));
        QVERIFY(errors.isEmpty());
    } else {
        QCOMPARE(unit.status(), QStringLiteral("*** Error initializing product, reconnecting..."));
        QVERIFY(said.isEmpty());
        QVERIFY(!errors.isEmpty());
        for (const QString &error : errors)
            QVERIFY2(error.contains(chip) && error.contains(QLatin1String("I2C status: F1")), qPrintable(error));
    }
    product->setConnected(false);
}

void tst_X9408Writes::saveNotProven_updateFailsNamingTheChip_data()
{
    // The command the fault is armed at: 0 the update's last, the save; 1 the wiper write.
    QTest::addColumn<int>("fromLast");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("atByte");
    // The save's frame loses its stop: no status comes back for it.
    QTest::newRow("save not acknowledged") << 0 << int(SimFaults::CommandDrop) << 1 << SaveStopByte;
    // The save's status comes back acknowledged, the bus state read with it garbled: the list
    // fails there, and where the save went is not proven.
    QTest::newRow("save's bus not proven") << 0 << int(SimFaults::Corrupt) << 0 << BusStateByte;
    // The wiper write acknowledged, its bus state garbled: the list fails before the save.
    QTest::newRow("save not reached") << 1 << int(SimFaults::Corrupt) << 0 << BusStateByte;
}

// A field update of a bus-1 X9408 level whose wiper write the chip acknowledged and whose save is
// not proven or never went: the update fails naming the chip, which may hold the level without
// its save.
void tst_X9408Writes::saveNotProven_updateFailsNamingTheChip()
{
    QFETCH(int, fromLast);
    QFETCH(int, fault);
    QFETCH(int, after);
    QFETCH(int, atByte);
    SimulatedUnit::realWaits();
    SimulatedUnit unit;
    ProductSim &sim = unit.sim();
    SimulatedUnit::ProductPtr product = x9408ReadUnit(unit, QStringLiteral("va12-001"));
    QVERIFY(product);
    const Field *level = nullptr;
    for (const Field *field : qAsConst(product->fields)) {
        if (!level && field->device() && field->device()->type() == Device::TypeX9408 &&
            field->device()->busNumber() == 1 && !qobject_cast<const IdentityProxyField *>(field))
            level = field;
    }
    QVERIFY(level);
    Device *x9408 = level->device();
    QByteArray other = x9408->rxData(level->memoryAddress(), 1);
    other[0] = char(quint8(other.at(0)) ^ 0x01);
    x9408->setRxData(level->memoryAddress(), other);
    unit.setDelivery(ProductSim::Fast);
    bool armed = false;
    // Armed as the command goes out: the replies before it are in.
    const QMetaObject::Connection arming =
        connect(&unit.com(), &CvnCom::executingCommand, this, [&](int position) {
            if (armed || position != product->progressBar->maximum() - fromLast)
                return;
            armed = true;
            sim.injectFault({SimFaults::Fault(fault), after, atByte, -1});
        });
    emit product->widgets->widgetValueChangeFinished(level->row());
    disconnect(arming);
    QVERIFY(armed);
    QCOMPARE(sim.faultLog().size(), 1);
    QVERIFY2(unit.status().startsWith(QStringLiteral("*** Error updating data in the %1: ").arg(product->model->productModel())),
             qPrintable(unit.status()));
    QVERIFY2(unit.status().endsWith(QStringLiteral(": the X9408 %1 (bus 1, %2h) may hold a wiper level without its save.")
                                        .arg(x9408->name(), QString::number(x9408->busAddress(), 16).toUpper())),
             qPrintable(unit.status()));
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_X9408Writes)
#include "tst_x9408writes.moc"
