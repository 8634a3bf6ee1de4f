#ifndef Q_MOC_RUN
#include "ds4520device.h"
#include "productsim.h"
#include "programfolder.h"
#include "testmain.h"
#include "twobusinterface.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSerialPort>
#include <QThread>
#endif

namespace {

constexpr int Port = 4;
constexpr int ReplyWaitMs = 3000;
constexpr int Ds4520EepromSize = 0x40;
constexpr int StoreOutlastingThePageMs = 2000;
const QByteArray Ds4520Registers = QByteArray::fromHex("FF013C0100A1A2A3");

enum Change { HeaderByte, Ds4520Byte, EepromRun, Ad5144aWiper, X9408Wiper, Isl22343Wiper, X95840Wiper };

// The memory the simulated chip starts with: a pattern that differs from chip to chip.
QByteArray startImage(const Device *device)
{
    QByteArray image;
    for (int i = 0; i < device->memorySize(); ++i)
        image.append(static_cast<char>(i * 7 + device->busAddress() + device->busNumber() + 1));
    if (device->type() == Device::TypeDS4520)
        image.replace(DS4520Device::PullUpEnable0, Ds4520Registers.size(), Ds4520Registers);
    return image;
}

// The bytes of a chip's image that reads reach.
QList<QPair<int, int>> readRanges(const Device *device)
{
    if (device->type() == Device::TypeDS4520)
        return {{0, Ds4520EepromSize}, {DS4520Device::PullUpEnable0, Ds4520Registers.size()}};
    if (device->type() == Device::TypeX9408)
        return {};
    return {{0, device->memorySize()}};
}

// One change of the values to write.
void apply(ProductInterface &product, Change change)
{
    switch (change) {
    case HeaderByte:
        product.device(0, 0xA0)->setTxData(0x03, QByteArray(1, '\xA5'));
        break;
    case Ds4520Byte:
        product.device(0, 0xA0)->setTxData(0x3C, QByteArray(1, '\x5A'));
        break;
    case EepromRun:
        product.device(1, 0xA8)->setTxData(0x1F, QByteArray::fromHex("112233"));
        break;
    case Ad5144aWiper:
        product.device(1, 0x58)->setTxData(2, QByteArray(1, '\x44'));
        break;
    case X9408Wiper:
        // Wiper levels are six bits.
        product.device(1, 0x52)->setTxData(1, QByteArray(1, '\x2A'));
        break;
    case Isl22343Wiper:
        product.device(0, 0x58)->setTxData(1, QByteArray(1, '\x77'));
        break;
    case X95840Wiper:
        product.device(0, 0x50)->setTxData(3, QByteArray(1, '\x12'));
        break;
    }
}

} // namespace

class tst_ProductInterfaceSim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readList_fillsEveryReceiveImage();
    void writeList_changesExactlyItsBytes_data();
    void writeList_changesExactlyItsBytes();
    void verifyList_readsWhereThePotsKeepTheirWipers();
    void rangeWrite_acrossPage_data();
    void rangeWrite_acrossPage();
    void storeWait_shorterThanTheStoreLosesWrites_data();
    void storeWait_shorterThanTheStoreLosesWrites();

private:
    // Exactly count bytes, or fewer when the product stays silent too long.
    QByteArray readReply(int count);
    bool run(const DeviceCommandList &commands);
    // Runs a list the caller owns and frees it.
    bool runAndFree(const DeviceCommandList &commands);
    // A read after the writes: its reply means the product has taken every write before it.
    bool sync();
    // Reads the product and takes its values as the ones to write, as the fields would.
    void readAndAdopt();

    CorvaneTest::ProgramFolder *m_folder = nullptr;
    ProductSim *m_sim = nullptr;
    QSerialPort *m_port = nullptr;
    TestProductInterface *m_product = nullptr;
};

void tst_ProductInterfaceSim::init()
{
    m_folder = new CorvaneTest::ProgramFolder;
    m_product = new TestProductInterface(true);
    m_sim = new ProductSim;
    m_sim->setFast(true);
    m_sim->setBusSelect(TestProductInterface::BusSelectMask, TestProductInterface::BusGpioValues[0]);
    for (const Device *device : m_product->devices()) {
        QVERIFY(m_sim->addDevice(device->busNumber(), device->deviceName(), device->busAddress()));
        QVERIFY(m_sim->writeMemory(device->busNumber(), device->busAddress(), 0, startImage(device)));
    }
    QVERIFY2(m_sim->start(m_folder->path(), Port), qPrintable(m_sim->errorString()));
    m_port = new QSerialPort(m_sim->linkPath());
    m_port->setBaudRate(QSerialPort::Baud9600);
    QVERIFY(m_port->open(QIODevice::ReadWrite));
    // The bridge greets once the port is open.
    QCOMPARE(readReply(2), QByteArray("OK"));
}

void tst_ProductInterfaceSim::cleanup()
{
    delete m_port;
    m_port = nullptr;
    delete m_sim;
    m_sim = nullptr;
    delete m_product;
    m_product = nullptr;
    delete m_folder;
    m_folder = nullptr;
}

bool tst_ProductInterfaceSim::run(const DeviceCommandList &commands)
{
    for (DeviceCommand *command : commands) {
        m_port->write(command->bytes());
        m_port->waitForBytesWritten(ReplyWaitMs);
        // The wait the list asks for after a store, kept here after every store (the link keeps
        // it before the next command to that chip): a chip still busy would lose what comes next.
        if (command->waitAfterMs() > 0)
            QThread::msleep(ulong(command->waitAfterMs()));
        const int expected = command->responseBytes();
        const QByteArray reply = readReply(expected);
        if (reply.size() != expected) {
            qWarning("%s: %d of %d reply bytes", qPrintable(command->name()), int(reply.size()), expected);
            return false;
        }
        if (expected > 0)
            command->setRxData(reply);
    }
    return true;
}

QByteArray tst_ProductInterfaceSim::readReply(int count)
{
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    while (reply.size() < count && clock.elapsed() < ReplyWaitMs) {
        if (m_port->bytesAvailable() > 0 || m_port->waitForReadyRead(ReplyWaitMs - int(clock.elapsed())))
            reply.append(m_port->read(count - reply.size()));
    }
    return reply;
}

bool tst_ProductInterfaceSim::runAndFree(const DeviceCommandList &commands)
{
    const bool ok = run(commands);
    qDeleteAll(commands);
    return ok;
}

bool tst_ProductInterfaceSim::sync()
{
    return runAndFree(m_product->readGpioCommands());
}

void tst_ProductInterfaceSim::readAndAdopt()
{
    QVERIFY(run(m_product->readCommands()));
    Device *x9408 = m_product->device(1, 0x52);
    // Never read back: its proxy copy would restore it.
    x9408->setRxData(m_sim->readMemory(1, 0x52, 0, x9408->memorySize()));
    for (Device *device : m_product->devices())
        device->setTxData(device->rxBuffer());
    QVERIFY(!m_product->isDirty());
}


void tst_ProductInterfaceSim::readList_fillsEveryReceiveImage()
{
    QVERIFY(run(m_product->readCommands()));
    for (const Device *device : m_product->devices()) {
        const QByteArray image = m_sim->readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize());
        QByteArray expected(device->memorySize(), '\0');
        for (const auto &range : readRanges(device))
            expected.replace(range.first, range.second, image.mid(range.first, range.second));
        QCOMPARE(device->rxBuffer(), expected);
    }
    // The bridge's registers after the set-up: both GPIO configuration registers FFh.
    const QByteArray bridge = m_product->busController()->rxBuffer();
    QCOMPARE(bridge.size(), 13);
    QCOMPARE(bridge.mid(2, 2), QByteArray::fromHex("FFFF"));

    // A second read over the same list refreshes the images.
    QVERIFY(m_sim->writeMemory(1, 0xA8, 0x80, QByteArray::fromHex("DEADBEEF")));
    QVERIFY(run(m_product->readCommands()));
    QCOMPARE(m_product->device(1, 0xA8)->rxData(0x80, 4), QByteArray::fromHex("DEADBEEF"));
}

void tst_ProductInterfaceSim::writeList_changesExactlyItsBytes_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QList<int>>("written");
    const QList<int> allButHeader{Ds4520Byte, EepromRun, Ad5144aWiper, X9408Wiper, Isl22343Wiper, X95840Wiper};
    QTest::newRow("dirty pages") << 0 << allButHeader;
    QTest::newRow("full write") << 1 << allButHeader;
    QTest::newRow("header write") << 2 << QList<int>{HeaderByte};
    QTest::newRow("erase") << 3 << QList<int>();
}

void tst_ProductInterfaceSim::writeList_changesExactlyItsBytes()
{
    QFETCH(int, operation);
    QFETCH(QList<int>, written);
    readAndAdopt();
    if (QTest::currentTestFailed())
        return;
    for (Change change : {HeaderByte, Ds4520Byte, EepromRun, Ad5144aWiper, X9408Wiper, Isl22343Wiper, X95840Wiper})
        apply(*m_product, change);

    // What each chip must hold afterwards: its start image with the written changes.
    TestProductInterface expected(false);
    for (Device *device : expected.devices())
        device->setTxData(m_sim->readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize()));

    switch (operation) {
    case 0:
        for (Device *device : m_product->devices())
            QVERIFY(runAndFree(m_product->writeDeviceCommands(device, true)));
        break;
    case 1:
        QVERIFY(runAndFree(m_product->writeCommands()));
        break;
    case 2:
        QVERIFY(runAndFree(m_product->writeHeaderCommands(56)));
        break;
    case 3:
        QVERIFY(runAndFree(m_product->eraseCommands()));
        for (Device *device : expected.devices())
            device->clearTxData();
        break;
    }
    QVERIFY(sync());
    QCOMPARE(m_sim->counters().busyRefusals, 0);

    for (int change : written)
        apply(expected, static_cast<Change>(change));

    const QString saved = m_folder->filePath(QStringLiteral("saved.json"));
    QVERIFY2(m_sim->saveImage(saved), qPrintable(m_sim->errorString()));
    ProductSim check;
    QVERIFY2(check.loadImage(saved), qPrintable(check.errorString()));
    for (const Device *device : expected.devices())
        QCOMPARE(check.readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize()), device->txBuffer());
}

void tst_ProductInterfaceSim::verifyList_readsWhereThePotsKeepTheirWipers()
{
    readAndAdopt();
    if (QTest::currentTestFailed())
        return;
    apply(*m_product, X9408Wiper);
    apply(*m_product, Ad5144aWiper);
    Device *x9408 = m_product->device(1, 0x52);
    Device *ad5144a = m_product->device(1, 0x58);
    const QByteArray x9408Copy = x9408->rxBuffer();
    for (Device *device : m_product->devices()) {
        if (device == x9408)
            continue;
        QVERIFY(runAndFree(m_product->writeDeviceCommands(device, true)));
    }
    // The X9408's wiper write and save each end with the bridge's status: done.
    const DeviceCommandList x9408Writes = m_product->writeDeviceCommands(x9408, true);
    const bool written = run(x9408Writes);
    QStringList statuses;
    for (const DeviceCommand *command : x9408Writes) {
        if (command->isAcknowledgedTransfer())
            statuses << QString::fromLatin1(command->i2cStatus().toHex().toUpper());
    }
    qDeleteAll(x9408Writes);
    QVERIFY(written);
    QCOMPARE(statuses, (QStringList{"F0F0", "F0F0"}));
    QCOMPARE(m_sim->readMemory(1, 0x52, 1, 1), x9408->txData(1, 1));

    // A chip's whole read-back, run: the replies of the proofs of one page, in order.
    const auto proofReplies = [this](Device *device, int page) {
        QList<QByteArray> replies;
        const DeviceCommandList commands = m_product->verifyDeviceCommands(device, false);
        if (run(commands)) {
            for (const DeviceCommand *command : commands) {
                if (command->isProofRead() && command->page() == page)
                    replies << command->proofReply();
            }
        }
        qDeleteAll(commands);
        return replies;
    };
    // Nothing reads the X9408; AD5144A wiper 2 comes back from its EEPROM.
    const DeviceCommandList x9408ReadBack = m_product->verifyDeviceCommands(x9408, false);
    QVERIFY(x9408ReadBack.isEmpty());
    qDeleteAll(x9408ReadBack);
    QCOMPARE(proofReplies(ad5144a, 2), QList<QByteArray>{ad5144a->txData(2, 1)});
    QCOMPARE(x9408->rxBuffer(), x9408Copy);

    // The reply is the chip's own EEPROM, written apart from the wiper.
    auto *eeprom = new DeviceCommand(QStringLiteral("EEPROM of wiper 2"), QByteArray::fromHex("535802821650"));
    eeprom->setWaitAfterMs(ad5144a->storeTimeMs());
    QVERIFY(runAndFree(DeviceCommandList{m_product->selectBusCommand(1), eeprom}));
    QCOMPARE(proofReplies(ad5144a, 2), QList<QByteArray>{QByteArray::fromHex("16")});
    // Its wiper's read page read the RDAC beside it, and only that went into the image.
    QCOMPARE(ad5144a->rxData(2, 1), ad5144a->txData(2, 1));
}

void tst_ProductInterfaceSim::rangeWrite_acrossPage_data()
{
    QTest::addColumn<bool>("cutAtPages");
    QTest::addColumn<QByteArray>("page10");
    QTest::addColumn<QByteArray>("page20");
    // Eight bytes 01h-08h for 1Dh-24h, across the EEPROM's 16-byte page at 20h.
    QTest::newRow("one write across the page rolls over")
        << false << QByteArray::fromHex("0405060708") << QByteArray();
    QTest::newRow("cut at the page boundary")
        << true << QByteArray() << QByteArray::fromHex("0405060708");
}

void tst_ProductInterfaceSim::rangeWrite_acrossPage()
{
    QFETCH(bool, cutAtPages);
    QFETCH(QByteArray, page10);
    QFETCH(QByteArray, page20);
    Device *eeprom = m_product->device(1, 0xA8);
    const QByteArray before = m_sim->readMemory(1, 0xA8, 0x10, 32);
    eeprom->setTxData(0x1D, QByteArray::fromHex("0102030405060708"));

    // The bridge drives its GPIO port only once configured.
    DeviceCommandList commands = m_product->initializeMasterBusController();
    if (!cutAtPages)
        commands += m_product->selectBusCommand(1);
    commands += cutAtPages ? m_product->writeCommands(eeprom, 0x1D, 8) : m_product->writeCommand(eeprom, 0x1D, 8);
    QVERIFY(runAndFree(commands));
    QVERIFY(sync());

    // 1Dh-1Fh take their bytes either way; the rest lands at 20h-24h, or wraps onto 10h-14h.
    QByteArray expected = before;
    expected.replace(0x1D - 0x10, 3, QByteArray::fromHex("010203"));
    if (!page10.isEmpty())
        expected.replace(0, page10.size(), page10);
    if (!page20.isEmpty())
        expected.replace(0x10, page20.size(), page20);
    QCOMPARE(m_sim->readMemory(1, 0xA8, 0x10, 32), expected);
}

void tst_ProductInterfaceSim::storeWait_shorterThanTheStoreLosesWrites_data()
{
    QTest::addColumn<int>("chipStoreMs");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("lands");
    QTest::newRow("real store, the chip's wait") << -1 << int(Device::ChipStoreWait) << true;
    // A store of the chip's own few ms can end before the next page comes on a slow host: a
    // store far longer than a page's way through the line loses pages whatever the host.
    QTest::newRow("long store, no wait") << int(StoreOutlastingThePageMs) << 0 << false;
    QTest::newRow("no store, no wait") << 0 << 0 << true;
}

void tst_ProductInterfaceSim::storeWait_shorterThanTheStoreLosesWrites()
{
    // Every page of the EEPROM back to back: a page that reaches the chip while it still stores
    // the one before is lost. Tests that shorten the wait must shorten the unit's store with it.
    QFETCH(int, chipStoreMs);
    QFETCH(int, waitMs);
    QFETCH(bool, lands);
    readAndAdopt();
    if (QTest::currentTestFailed())
        return;
    m_sim->setStoreTime(chipStoreMs);
    Device::setStoreWaitMs(waitMs);
    auto restore = qScopeGuard([] { Device::setStoreWaitMs(Device::ChipStoreWait); });
    Device *eeprom = m_product->device(1, 0xA8);
    QCOMPARE(eeprom->storeWaitMs(), waitMs < 0 ? eeprom->storeTimeMs() : waitMs);
    QByteArray written = eeprom->rxBuffer();
    for (char &byte : written)
        byte = char(~byte);
    eeprom->setTxData(written);

    QVERIFY(runAndFree(m_product->writeDeviceCommands(eeprom, true)));
    QVERIFY(sync());
    QCOMPARE(m_sim->readMemory(1, 0xA8, 0, eeprom->memorySize()) == written, lands);
    QCOMPARE(m_sim->counters().busyRefusals == 0, lands);
}

CORVANE_TEST_MAIN(tst_ProductInterfaceSim)
#include "tst_productinterfacesim.moc"
