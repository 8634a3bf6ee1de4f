/*
 * Checks the two adapters' boards in two ways. The first tests build boards, interfaces and models
 * alone and compare designators, wiper labels and row addresses with written tables. The sim tests
 * go through start(), which links a product interface to a simulated product set up from an image
 * file, then run the interface's read or write commands and compare its device copies with the
 * simulated memory. Link and interface are members that start() fills and cleanup() releases after
 * each run of a test.
 */
#ifndef Q_MOC_RUN
#include "wirelessadapters.h"

#include "boardsimlink.h"
#include "device.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va19_001subassembly.h"
#include "va20_001subassembly.h"

#include <memory>
#endif

namespace {

using WirelessAdapters::Va19;
using WirelessAdapters::Va20;

constexpr int wirelessBoardSimPort = 7;
// The product data header: the bytes before the equipment id.
constexpr int wirelessBoardHeaderBytes = 0x38;
// The id is the first byte behind the header, whose 0x38 bytes fill addresses 0x00 to 0x37.
constexpr int wirelessBoardIdAddress = 0x38;

// The folder macro has to expand to a string literal, because it is joined to the file name at
// compile time; VA20-001 then gives va20-001.json.
QString wirelessBoardImage(const QString &product)
{
    return QStringLiteral(WIRELESSADAPTER_IMAGE_DIR "/%1.json").arg(product.toLower());
}

// The board has no parent, so the returned pointer is its sole owner. Any code other than Va19
// gives the VA20-001 board.
std::unique_ptr<Subassembly> makeWirelessBoard(const QString &product)
{
    if (product == Va19)
        return std::make_unique<Va19_001Subassembly>();
    return std::make_unique<Va20_001Subassembly>();
}

} // namespace

// The boards and interfaces of both wireless adapters, alone and against their simulated
// products through the program's link.
class tst_WirelessAdapterBoards : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void devicesAndBridge_data();
    void devicesAndBridge();
    void labels_data();
    void labels();
    void modelRows_landOnTheirWipers_data();
    void modelRows_landOnTheirWipers();
    void sim_readFillsBothDevices_data();
    void sim_readFillsBothDevices();
    void sim_writeKeepsTheHeader_data();
    void sim_writeKeepsTheHeader();

private:
    void start(const QString &product, ProductSim::Delivery delivery);

    std::unique_ptr<BoardSimLink> m_link;
    std::unique_ptr<ProductInterface> m_product;
};

void tst_WirelessAdapterBoards::cleanup()
{
    // The link goes first because start() gave it a raw pointer to the interface. Left to the
    // destructor, the members would go the other way round, the interface before the link.
    m_link.reset();
    m_product.reset();
}

void tst_WirelessAdapterBoards::devicesAndBridge_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("bridge");
    QTest::addColumn<QStringList>("devices");

    const QString ds4520 = Device::deviceName(Device::TypeDS4520);
    const QString x95840 = Device::deviceName(Device::TypeX95840);
    QTest::newRow("VA19-001") << Va19 << "VA19-001 Schematic Rev E" << "U17"
                              << QStringList{"U15 " + ds4520 + " 0.a0", "U9:5 " + x95840 + " 0.a2"};
    QTest::newRow("VA20-001") << Va20 << "VA20-001 Schematic Rev E" << "U14"
                              << QStringList{"U12 " + ds4520 + " 0.a0", "U13:5 " + x95840 + " 0.a2"};
}

void tst_WirelessAdapterBoards::devicesAndBridge()
{
    QFETCH(QString, product);
    QFETCH(QString, board);
    QFETCH(QString, bridge);
    QFETCH(QStringList, devices);
    const std::unique_ptr<ProductInterface> interface = WirelessAdapters::makeInterface(product);
    // Each line joins designator, chip, bus and address in hex, ending for example in 0.a2 for bus
    // 0 and address 0xA2, and the lists must also agree in order.
    QCOMPARE(BoardSimLink::deviceLines(*interface), devices);
    QVERIFY(interface->busController());
    QCOMPARE(interface->busController()->name(), bridge);
    QCOMPARE(interface->busController()->parent(), interface.get());
    QVERIFY(!interface->busSelect());
    const auto boards = interface->findChildren<Subassembly *>();
    QCOMPARE(boards.size(), 1);
    QCOMPARE(boards.first()->parent(), interface.get());
    QCOMPARE(boards.first()->name(), board);
    QCOMPARE(makeWirelessBoard(product)->name(), board);
}

void tst_WirelessAdapterBoards::labels_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("labels"); // registers 0 to 4

    const QStringList none{"", "", "", "", ""};
    // The fifth entry is register 4, one past the four wipers, which must have no label.
    QTest::newRow("VA19-001 A2") << Va19 << 0xA2
                                 << QStringList{"MIC + ATTENUATE", "MIC - ATTENUATE", "PHN + ATTENUATE",
                                                "PHN - ATTENUATE", ""};
    QTest::newRow("VA20-001 A2") << Va20 << 0xA2
                                 << QStringList{"PHN + ATTENUATE", "PHN - ATTENUATE", "MIC + ATTENUATE",
                                                "MIC - ATTENUATE", ""};
    // A0 is the other device on the bus and A4 belongs to neither chip; both must stay without
    // labels on each board.
    for (const QString &product : {Va19, Va20}) {
        QTest::addRow("%s A0", qPrintable(product)) << product << 0xA0 << none;
        QTest::addRow("%s A4", qPrintable(product)) << product << 0xA4 << none;
    }
}

// The same labels whatever bus and field type are asked.
void tst_WirelessAdapterBoards::labels()
{
    QFETCH(QString, product);
    QFETCH(int, address);
    QFETCH(QStringList, labels);
    const std::unique_ptr<Subassembly> board = makeWirelessBoard(product);
    const QList<QPair<int, Corvane::FieldTypes>> asks = {
        {0, Corvane::FieldTypes(0)}, {1, Corvane::FieldDcpLevel}, {0, Corvane::FieldEeprom}};
    for (const auto &ask : asks) {
        QStringList found;
        for (int index = 0; index < labels.size(); ++index)
            found << board->schematicLabel(ask.first, address, index, ask.second);
        QCOMPARE(found, labels);
    }
    QCOMPARE(board->schematicLabel(0, address, -1, Corvane::FieldDcpLevel), QString());
}

void tst_WirelessAdapterBoards::modelRows_landOnTheirWipers_data()
{
    QTest::addColumn<QString>("product");
    QTest::newRow("VA19-001") << Va19;
    QTest::newRow("VA20-001") << Va20;
}

// Rows 2 to 5 of either model reach the same paths, whichever wiper each board gives them.
void tst_WirelessAdapterBoards::modelRows_landOnTheirWipers()
{
    QFETCH(QString, product);
    const std::unique_ptr<WirelessAdapterModel> model = WirelessAdapters::makeModel(product);
    const std::unique_ptr<Subassembly> board = makeWirelessBoard(product);
    QStringList found;
    for (int row = WirelessAdapterModel::MicLevelRow; row <= WirelessAdapterModel::Phones2LevelRow; ++row) {
        const QModelIndex cell = model->index(row, 0);
        // The three address parts are read from the row's own cells, so the model's address text
        // and the board's label list are checked against each other: on the VA20-001 MicLevel is
        // D:0.A2.02, and label 2 is MIC + ATTENUATE.
        found << board->schematicLabel(model->deviceMemoryData(cell.siblingAtColumn(CvnModel::BusNumberColumn), Qt::EditRole).toInt(),
                                       model->deviceMemoryData(cell.siblingAtColumn(CvnModel::BusAddressColumn), Qt::EditRole).toInt(),
                                       model->deviceMemoryData(cell.siblingAtColumn(CvnModel::MemoryAddressColumn), Qt::EditRole).toInt(),
                                       Corvane::FieldDcpLevel);
    }
    QCOMPARE(found, (QStringList{"MIC + ATTENUATE", "PHN + ATTENUATE", "MIC - ATTENUATE", "PHN - ATTENUATE"}));
}

// Fills both members and checks that the simulated product answers as the one asked for. A failed
// check here returns from this function alone, so callers test currentTestFailed() before going
// on.
void tst_WirelessAdapterBoards::start(const QString &product, ProductSim::Delivery delivery)
{
    m_link = std::make_unique<BoardSimLink>();
    m_product = WirelessAdapters::makeInterface(product);
    const QString failure = m_link->start(wirelessBoardImage(product), wirelessBoardSimPort, delivery, 19, m_product.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), product);
    QCOMPARE(m_link->buildConfiguration(), QStringLiteral("A"));
}

void tst_WirelessAdapterBoards::sim_readFillsBothDevices_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("delivery");
    // At the line's real pace once for each product.
    QTest::newRow("VA19-001 paced") << Va19 << int(ProductSim::Paced);
    QTest::newRow("VA20-001 paced") << Va20 << int(ProductSim::Paced);
    QTest::newRow("VA19-001 pieces") << Va19 << int(ProductSim::Pieces);
}

void tst_WirelessAdapterBoards::sim_readFillsBothDevices()
{
    QFETCH(QString, product);
    QFETCH(int, delivery);
    start(product, ProductSim::Delivery(delivery));
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    // The wipers and the id byte marked, so that a mix-up shows.
    QVERIFY(sim.writeMemory(0, 0xA2, 0, QByteArray("\xA2\x11\x22\x33")));
    QVERIFY(sim.writeMemory(0, 0xA0, wirelessBoardIdAddress, QByteArray("\xC8")));
    // The commands are the caller's to delete, and only once run() is done with them.
    const DeviceCommandList commands = m_product->readCommands();
    QVERIFY(m_link->run(commands));
    qDeleteAll(commands);
    // An empty answer means that no difference was found; the lines after it check known bytes,
    // which pins them to the right device and address.
    QCOMPARE(m_link->readMismatch(m_product->devices()), QString());
    QCOMPARE(m_product->device(0, 0xA0)->rxData(0, 8), product.toLatin1());
    QCOMPARE(m_product->device(0, 0xA0)->rxData(wirelessBoardIdAddress, 1), QByteArray("\xC8"));
    QCOMPARE(m_product->device(0, 0xA2)->rxData(0, 4), QByteArray("\xA2\x11\x22\x33"));
}

void tst_WirelessAdapterBoards::sim_writeKeepsTheHeader_data()
{
    modelRows_landOnTheirWipers_data();
}

// A write from the program's copy of both devices changes the id byte and leaves the product
// data header alone, even where the copy differs from it.
void tst_WirelessAdapterBoards::sim_writeKeepsTheHeader()
{
    QFETCH(QString, product);
    start(product, ProductSim::Fast);
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    const DeviceCommandList reads = m_product->readCommands();
    // Reads first so that the interface holds the product's own bytes before the test changes some
    // of them.
    QVERIFY(m_link->run(reads));
    qDeleteAll(reads);
    const QByteArray header = sim.readMemory(0, 0xA0, 0, wirelessBoardHeaderBytes);
    QCOMPARE(header.size(), wirelessBoardHeaderBytes);
    // Makes sure that the id is not 0x5A already; otherwise the check for it at the end would pass
    // without a write.
    QVERIFY(sim.readMemory(0, 0xA0, wirelessBoardIdAddress, 1) != QByteArray("\x5A"));

    Device *expander = m_product->device(0, 0xA0);
    // Overwrites the whole header in the program's copy: 0x38 bytes of 0x11 from address 0, ending
    // just below the id. If the write commands sent them, the simulated memory would no longer
    // match the header saved above.
    expander->setTxData(0, QByteArray(wirelessBoardHeaderBytes, '\x11'));
    expander->setTxData(wirelessBoardIdAddress, QByteArray("\x5A"));
    m_product->device(0, 0xA2)->setTxData(3, QByteArray("\x42"));
    // Drops the writes logged so far, so that the check below covers the write commands alone.
    sim.clearI2cWrites();
    const DeviceCommandList writes = m_product->writeCommands();
    QVERIFY(m_link->run(writes));
    qDeleteAll(writes);

    // The log is checked as well as the memory, since rewriting the header with its own bytes
    // would leave the memory unchanged.
    QCOMPARE(m_link->writesFrom(0xA0, wirelessBoardHeaderBytes), QString());
    QCOMPARE(sim.readMemory(0, 0xA0, 0, wirelessBoardHeaderBytes), header);
    // The id at 0x38 and wiper 3 must have arrived, which proves that the commands did write.
    QCOMPARE(sim.readMemory(0, 0xA0, wirelessBoardIdAddress, 1), QByteArray("\x5A"));
    QCOMPARE(sim.readMemory(0, 0xA2, 3, 1), QByteArray("\x42"));
}

CORVANE_TEST_MAIN(tst_WirelessAdapterBoards)
#include "tst_wirelessadapterboards.moc"
