// The control head's bus interface against its simulated unit through the program's link: the
// read list fills the header EEPROM as the unit holds it (paced at 9600 baud), and a full write
// leaves the configuration data headers that a flash run wrote as they are.
#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "device.h"
#include "testmain.h"
#include "vch3001configdataheader.h"
#include "vch3001interface.h"

#include <memory>
#endif

namespace {

constexpr int Vch3001BoardSimPort = 7;
constexpr quint8 Vch3001SimEeprom = 0xA0;
constexpr int Vch3001ConfigHeaders = 64;
constexpr int Vch3001ConfigHeadersBytes = 96;
constexpr int Vch3001FirstLegend = 0xA0;

} // namespace

class tst_Vch3001BoardSim : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void readList_fillsTheHeaderEeprom();
    void fullWrite_keepsTheConfigurationHeaders();

private:
    void start(ProductSim::Delivery delivery);

    std::unique_ptr<BoardSimLink> m_link;
    std::unique_ptr<Vch3001Interface> m_product;
};

void tst_Vch3001BoardSim::cleanup()
{
    m_link.reset();
    m_product.reset();
}

void tst_Vch3001BoardSim::start(ProductSim::Delivery delivery)
{
    const QString image = QFINDTESTDATA("../../../../../tools/productsim/images/vch3-001.json");
    QVERIFY(!image.isEmpty());
    m_link = std::make_unique<BoardSimLink>();
    m_product = std::make_unique<Vch3001Interface>();
    const QString failure = m_link->start(image, Vch3001BoardSimPort, delivery, 139, m_product.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), QStringLiteral("VCH3-001"));
    QCOMPARE(m_link->buildConfiguration(), QStringLiteral("A"));
}

// The product's one paced road on the board: at the real line rate, byte by byte.
void tst_Vch3001BoardSim::readList_fillsTheHeaderEeprom()
{
    start(ProductSim::Paced);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(BoardSimLink::deviceLines(*m_product), QStringList{QStringLiteral("U27 CAT24AA02 0.a0")});
    QVERIFY(m_link->run(m_product->readCommands()));
    const QString mismatch = m_link->readMismatch(m_product->devices());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    Device *eeprom = m_product->devices().first();
    QCOMPARE(eeprom->rxData(0, 8), QByteArray("VCH3-001"));
    // The unit holds both configuration data headers.
    for (int offset : {64, 112}) {
        Vch3001ConfigDataHeader header;
        QVERIFY2(header.setData(eeprom->rxData(quint8(offset), Vch3001ConfigDataHeader::HeaderSize)),
                 qPrintable(QString::number(offset)));
        QCOMPARE(header.readHeaderCrc(), header.calculateReadHeaderCrc());
    }
}

void tst_Vch3001BoardSim::fullWrite_keepsTheConfigurationHeaders()
{
    start(ProductSim::Pieces);
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    QVERIFY(m_link->run(m_product->readCommands()));
    const QByteArray headers = sim.readMemory(0, Vch3001SimEeprom, Vch3001ConfigHeaders, Vch3001ConfigHeadersBytes);
    Device *eeprom = m_product->devices().first();
    // The buffer to write differs everywhere past the product data header.
    QByteArray written = eeprom->rxData(0, ProductDataHeader::HeaderSize);
    for (int i = ProductDataHeader::HeaderSize; i < eeprom->memorySize(); ++i)
        written += char(~quint8(eeprom->rxData(quint8(i), 1).at(0)));
    eeprom->setTxData(written);
    sim.clearI2cWrites();
    const DeviceCommandList writes = m_product->writeCommands();
    QVERIFY(m_link->run(writes));
    qDeleteAll(writes);
    // A read behind the writes: its reply shows the bridge has taken them.
    const DeviceCommandList gpio = m_product->readGpioCommands();
    QVERIFY(m_link->run(gpio));
    qDeleteAll(gpio);

    const QString writesFrom = m_link->writesFrom(Vch3001SimEeprom, Vch3001FirstLegend);
    QVERIFY2(writesFrom.isEmpty(), qPrintable(writesFrom));
    QCOMPARE(sim.readMemory(0, Vch3001SimEeprom, Vch3001ConfigHeaders, Vch3001ConfigHeadersBytes), headers);
    const int legends = eeprom->memorySize() - Vch3001FirstLegend;
    QCOMPARE(sim.readMemory(0, Vch3001SimEeprom, Vch3001FirstLegend, legends), written.mid(Vch3001FirstLegend));
}

CORVANE_TEST_MAIN(tst_Vch3001BoardSim)
#include "tst_vch3001boardsim.moc"
