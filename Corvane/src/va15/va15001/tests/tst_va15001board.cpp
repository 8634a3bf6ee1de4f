/*
 * Checks the VA15-1 board's device list and register labels on bare objects, then reads and writes
 * the devices of a simulated product over the program's link. The simulator tests go through
 * start(), which fills the two members, the link and the interface, and checks that the product
 * answers as VA15-001. They plant bytes directly in the simulator, run the interface's commands,
 * and compare both ends. cleanup() drops both members after each run, so device contents do not
 * carry over from one data row to the next.
 */
#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "device.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va15001interface.h"
#include "va15_1subassembly.h"

#include <memory>
#endif

namespace {

constexpr int Va15BoardSimPort = 7;
// The product data header and what follows it up to the model's first field.
constexpr int Va15BoardKeptBytes = 0x38;
// The three test bytes written here take 0x40 to 0x42, clear of the kept range, which ends at
// 0x37.
constexpr int Va15BoardFieldsAddress = 0x40;

QString va15BoardImage()
{
    // The folder macro has to expand to a string literal, because it is joined to the file name by
    // literal concatenation at compile time.
    return QStringLiteral(VA15001_IMAGE_DIR "/va15-001.json");
}

} // namespace

// The VA15-1 board and the VA15-001 interface, alone and against the simulated product through
// the program's link.
class tst_Va15001Board : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when the run failed.
    void cleanup();

    void devicesAndBridge();
    void labels_data();
    void labels();
    void sim_readFillsEveryDevice_data();
    void sim_readFillsEveryDevice();
    void sim_fullWriteKeepsTheHeader();

private:
    void start(ProductSim::Delivery delivery);

    // Members are destroyed in reverse order, which would end the interface before the link that
    // was handed its pointer; cleanup() therefore resets them explicitly, link first.
    std::unique_ptr<BoardSimLink> m_link;
    std::unique_ptr<Va15001Interface> m_product;
};

void tst_Va15001Board::cleanup()
{
    m_link.reset();
    m_product.reset();
}

void tst_Va15001Board::devicesAndBridge()
{
    Va15001Interface product;
    QStringList devices;
    for (const Device *device : product.devices()) {
        // The address is printed as two hex digits padded with zero, so U9 on bus 0 at 0xA0 ends
        // in "0.a0".
        devices << QStringLiteral("%1 %2 %3.%4")
                       .arg(device->name(), device->deviceName())
                       .arg(device->busNumber())
                       .arg(device->busAddress(), 2, 16, QLatin1Char('0'));
    }
    // The order of devices() is compared too. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    QCOMPARE(devices, (QStringList{"U9 " + Device::deviceName(Device::TypeCAT24AA02) + " 0.a0",
                                   "U10:5 " + Device::deviceName(Device::TypeX95840) + " 0.a2",
                                   "U11:5 " + Device::deviceName(Device::TypeX95840) + " 0.a4"}));
    QVERIFY(product.busController());
    QCOMPARE(product.busController()->name(), QStringLiteral("U12"));
    QCOMPARE(product.busController()->parent(), &product);
    QVERIFY(!product.busSelect());
    // findChildren searches the whole object tree, so a size of 1 also rules out a second board
    // nested deeper.
    const auto boards = product.findChildren<Va15_1Subassembly *>();
    QCOMPARE(boards.size(), 1);
    QCOMPARE(boards.first()->parent(), &product);
    QCOMPARE(boards.first()->name(), QStringLiteral("VA15-1 Main Subassembly Rev A"));
}

void tst_Va15001Board::labels_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("labels"); // registers 0 to 5

    QTest::newRow("U10 at A2") << 0xA2
                               << QStringList{"MIC + ATTENUATE", "MIC - ATTENUATE", "MIC BIAS CONTROL",
                                              "MIC OUT IMPEDANCE CONTROL", "", ""};
    QTest::newRow("U11 at A4") << 0xA4
                               << QStringList{"SIDETONE + LEVEL", "SIDETONE - LEVEL", "RX + ATTENUATE",
                                              "RX - ATTENUATE", "", ""};
    // The EEPROM and an address without a device answer alike: an empty label for every register
    // asked.
    QTest::newRow("U9 at A0") << 0xA0 << QStringList{"", "", "", "", "", ""};
    QTest::newRow("none at A6") << 0xA6 << QStringList{"", "", "", "", "", ""};
}

// The same labels whatever bus and field type are asked.
void tst_Va15001Board::labels()
{
    QFETCH(int, address);
    QFETCH(QStringList, labels);
    Va15_1Subassembly board;
    // The product's devices all sit on bus 0, yet buses 1 and 3 must give the same labels: address
    // and register alone decide.
    const QList<QPair<int, Corvane::FieldTypes>> asks = {{0, Corvane::FieldTypes(0)},
                                                         {1, Corvane::FieldDcpLevel},
                                                         {3, Corvane::FieldEeprom},
                                                         {0, Corvane::FieldIoPin}};
    for (const auto &ask : asks) {
        QStringList found;
        for (int index = 0; index < labels.size(); ++index)
            found << board.schematicLabel(ask.first, address, index, ask.second);
        QCOMPARE(found, labels);
    }
    // An index below the first register gives an empty label instead of reaching outside the list.
    QCOMPARE(board.schematicLabel(0, address, -1, Corvane::FieldDcpLevel), QString());
}

// A failed check in here returns from this function only, so each caller tests currentTestFailed()
// before it touches the link.
void tst_Va15001Board::start(ProductSim::Delivery delivery)
{
    m_link = std::make_unique<BoardSimLink>();
    m_product = std::make_unique<Va15001Interface>();
    // The link reports a failure as text; an empty string means that it started.
    const QString failure = m_link->start(va15BoardImage(), Va15BoardSimPort, delivery, 15, m_product.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), QStringLiteral("VA15-001"));
    QCOMPARE(m_link->buildConfiguration(), QStringLiteral("A"));
}

void tst_Va15001Board::sim_readFillsEveryDevice_data()
{
    QTest::addColumn<int>("delivery");
    // At the line's real pace once.
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("pieces") << int(ProductSim::Pieces);
}

void tst_Va15001Board::sim_readFillsEveryDevice()
{
    QFETCH(int, delivery);
    start(ProductSim::Delivery(delivery));
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    // Each potentiometer marked with its own wiper values, and the model's EEPROM fields, so
    // that a mix-up shows.
    for (const Device *device : m_product->devices()) {
        // The first register holds the device's own address, so U10 gets A2 11 22 33 and U11 gets
        // A4 11 22 33: swapped devices show in byte 0, swapped registers in the others.
        if (device->type() == Device::TypeX95840)
            QVERIFY(sim.writeMemory(0, device->busAddress(), 0,
                                    QByteArray(1, char(device->busAddress())) + "\x11\x22\x33"));
    }
    QVERIFY(sim.writeMemory(0, 0xA0, Va15BoardFieldsAddress, QByteArray("\x01\x05\x07")));
    // The command objects belong to the caller, who deletes them once the link has run them.
    const DeviceCommandList commands = m_product->readCommands();
    QVERIFY(m_link->run(commands));
    qDeleteAll(commands);
    QCOMPARE(m_link->readMismatch(m_product->devices()), QString());
    QCOMPARE(m_product->device(0, 0xA0)->rxData(0, 8), QByteArray("VA15-001"));
    QCOMPARE(m_product->device(0, 0xA0)->rxData(Va15BoardFieldsAddress, 3), QByteArray("\x01\x05\x07"));
    QCOMPARE(m_product->device(0, 0xA2)->rxData(0, 4), QByteArray("\xA2\x11\x22\x33"));
    QCOMPARE(m_product->device(0, 0xA4)->rxData(0, 4), QByteArray("\xA4\x11\x22\x33"));
}

// A write from the program's copy of every device leaves the product data header alone, even
// where the copy differs from it.
void tst_Va15001Board::sim_fullWriteKeepsTheHeader()
{
    start(ProductSim::Fast);
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    const DeviceCommandList reads = m_product->readCommands();
    QVERIFY(m_link->run(reads));
    qDeleteAll(reads);
    // The reference is taken from the simulator's memory, not from the program's copy, which is
    // overwritten below.
    const QByteArray header = sim.readMemory(0, 0xA0, 0, Va15BoardKeptBytes);
    QCOMPARE(header.size(), Va15BoardKeptBytes);

    Device *eeprom = m_product->device(0, 0xA0);
    eeprom->setTxData(0, QByteArray(Va15BoardKeptBytes, '\x11'));
    eeprom->setTxData(Va15BoardFieldsAddress, QByteArray("\x01\x02\x03"));
    m_product->device(0, 0xA2)->setTxData(3, QByteArray("\x42"));
    m_product->device(0, 0xA4)->setTxData(1, QByteArray("\x24"));
    // Forgets what was logged up to here, so that the list holds just the writes of the commands
    // below.
    sim.clearI2cWrites();
    const DeviceCommandList writes = m_product->writeCommands();
    QVERIFY(m_link->run(writes));
    qDeleteAll(writes);

    // No write to the EEPROM starts inside the header's pages.
    int eepromWrites = 0;
    for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
        // The potentiometers' registers have low numbers by nature, such as register 3 of U10, so
        // the limit applies to the EEPROM alone.
        if (write.address != 0xA0)
            continue;
        ++eepromWrites;
        QVERIFY2(write.reg >= Va15BoardKeptBytes, qPrintable(QString::number(write.reg, 16)));
    }
    // Without this count the loop would pass even if nothing had been written to the EEPROM.
    QVERIFY(eepromWrites > 0);

    // A start address does not show where the following bytes land, so the memory itself is
    // compared as well.
    QCOMPARE(sim.readMemory(0, 0xA0, 0, Va15BoardKeptBytes), header);
    QCOMPARE(sim.readMemory(0, 0xA0, Va15BoardFieldsAddress, 3), QByteArray("\x01\x02\x03"));
    QCOMPARE(sim.readMemory(0, 0xA2, 3, 1), QByteArray("\x42"));
    QCOMPARE(sim.readMemory(0, 0xA4, 1, 1), QByteArray("\x24"));
}

// The class is declared in a .cpp file, so its moc output has to be included at the end of the
// same file.
CORVANE_TEST_MAIN(tst_Va15001Board)
#include "tst_va15001board.moc"
