// A write's read-back proves every AD5144A level where the chip keeps it, its EEPROM after the
// store (the copy the product keeps in its header expander proves nothing of the chip). An X9408
// cannot be read: a write it acknowledged and lost passes, and the log says its levels were sent
// and acknowledged, not read back; a write whose status read loses its stop on the line fails. A
// product of the test model with both chips behind a second bus, against its simulated unit,
// whose chips take every byte of one write and lose it.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "devicecommand.h"
#include "logcapture.h"
#include "productsim.h"
#include "testmain.h"
#include "testmodel.h"
#include "vcore.h"
#include "wiperproofsproduct.h"
#include "x9408device.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QStatusBar>

#include <memory>
#endif

using CorvaneTest::LogCapture;

namespace {

constexpr int ProofsPort = 6;
constexpr int ProofsConnectIntervalMs = 100;
constexpr int ProofsResponseTimeoutMs = 1000;
constexpr int ProofsWaitMs = 30000;
// The wiper that every case changes, and its levels before and after: the trim's X9408 code,
// the gain's "Gains" text and AD5144A code.
constexpr int ChangedWiper = 1;
constexpr int TrimBefore = 0x11;
constexpr int TrimAfter = 0x2A;
const QString GainBefore = QStringLiteral("3");
const QString GainAfter = QStringLiteral("9");
constexpr char GainCodeBefore = 0x20;
constexpr char GainCodeAfter = 0x60;
// The X9408's data register R0 of wiper p is byte 4p of its non-volatile memory.
constexpr int X9408DataRegisters = 4;

enum ProofRun { ProofFullWrite, ProofFieldUpdate };

int rowOfProofs(const char *key)
{
    return TestModel::rowOf(QLatin1String(key));
}

QByteArray nonVolatileMemory(const ProductSim &sim, int bus, quint8 address)
{
    return QByteArray::fromHex(sim.chipState(bus, address).value(QStringLiteral("memory")).toString().toLatin1());
}

// The product whose bus select also drives GPIO 4-7 high: bus 1 reads F0h, what the bridge
// answers for a register it does not have (a GPIO read's letter taken as a register after a
// register read's lost stop).
constexpr quint8 HighPinsBus0 = 0xF8;
constexpr quint8 HighPinsBus1 = 0xF0;

class HighPinsInterface : public WiperProofs::ProofsInterface
{
public:
    explicit HighPinsInterface(QObject *parent) : WiperProofs::ProofsInterface(parent) {}

    DeviceCommand *selectBusCommand(const int &busNumber) override
    {
        return gpioBusSelectCommand(busController(), busNumber, HighPinsBus0, HighPinsBus1);
    }
};

class HighPinsProduct : public ProofsProduct
{
public:
    CvnProduct *create() override
    {
        auto *product = new HighPinsProduct;
        product->afterCreated();
        return product;
    }
    void createProductInterface() override { productInterface = new HighPinsInterface(this); }
};

} // namespace

class tst_WiperProofs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void lostWrite_failsTheWriteWhereARead_data();
    void lostWrite_failsTheWriteWhereARead();
    void statusReadStopLost_updateFails();

private:
    // The unit started at the delivery, connected, read, and written with both changed wipers at
    // their levels before: the write must pass its read-back.
    void startWrittenUnit(ProductSim::Delivery delivery);
    QString status() const { return m_status->currentMessage(); }

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<CvnProduct> m_product;
    std::unique_ptr<QStatusBar> m_status;
    CvnOptions *m_options = nullptr;
};

void tst_WiperProofs::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    m_options->setShowMessages(false);
}

void tst_WiperProofs::init()
{
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(ProofsConnectIntervalMs);
    m_com->setResponseTimeout(ProofsResponseTimeoutMs);
    g_cvnCom = m_com.get();
    m_product.reset(ProofsProduct().create());
    m_status = std::make_unique<QStatusBar>();
    m_product->statusBar = m_status.get();
}

void tst_WiperProofs::cleanup()
{
    m_product.reset();
    g_cvnCom = nullptr;
    m_com.reset();
    m_sim.reset();
    m_status.reset();
    Device::setStoreWaitMs(Device::ChipStoreWait);
}

void tst_WiperProofs::cleanupTestCase()
{
    g_cvnOptions = nullptr;
}

void tst_WiperProofs::startWrittenUnit(ProductSim::Delivery delivery)
{
    const bool paced = delivery == ProductSim::Paced;
    m_sim->setDelivery(delivery);
    m_sim->setStoreTime(paced ? -1 : 0);
    Device::setStoreWaitMs(paced ? Device::ChipStoreWait : 0);
    m_com->setTxDelay(paced ? CvnCom::DefaultTxDelay : 0);
    QVERIFY2(WiperProofs::setUpUnit(*m_sim, *m_product->productInterface), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->start(VCore::programFolder(), ProofsPort), qPrintable(m_sim->errorString()));
    bool opened = false;
    const QMetaObject::Connection connection =
        connect(m_com.get(), &CvnCom::connectionOpened, this, [&opened] { opened = true; });
    m_com->comOpen(ProofsPort);
    QVERIFY(QTest::qWaitFor([&opened] { return opened; }, ProofsWaitMs));
    disconnect(connection);
    m_product->setConnected(true);

    // The new unit's data CRC is nobody's: the read tells so, and takes its header all the same.
    m_product->readProduct();
    QCOMPARE(status(), QStringLiteral("*** Data check error after reading data from the TEST-001."));
    CvnModel *model = m_product->model;
    QVERIFY(model->setData(model->index(rowOfProofs("Trim_0"), 0), 0x05, Qt::EditRole));
    QVERIFY(model->setData(model->index(rowOfProofs("Trim_1"), 0), TrimBefore, Qt::EditRole));
    QVERIFY(model->setData(model->index(rowOfProofs("Gain_1"), 0), GainBefore, Qt::EditRole));
    m_product->writeProduct();
    QCOMPARE(status(), QStringLiteral("Finished writing data to the TEST-001!"));
    QCOMPARE(m_sim->readMemory(WiperProofs::X9408Bus, WiperProofs::X9408Address, ChangedWiper, 1),
             QByteArray(1, char(TrimBefore)));
    QCOMPARE(nonVolatileMemory(*m_sim, WiperProofs::Ad5144aBus, WiperProofs::Ad5144aAddress).mid(ChangedWiper, 1),
             QByteArray(1, GainCodeBefore));
}

void tst_WiperProofs::lostWrite_failsTheWriteWhereARead_data()
{
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("wordAddress");
    QTest::addColumn<int>("delivery");
    // The read-backs that see it, with what they read and what the write sent; none for what
    // nothing can read.
    QTest::addColumn<QStringList>("proofs");

    const int x9408 = WiperProofs::X9408Address;
    const int ad5144a = WiperProofs::Ad5144aAddress;
    const int writeWcr1 = 0xA1;
    const int saveWcr1 = 0xE1;
    const int storeRdac2 = 0x71;
    // A lost wiper write leaves the old level in the WCR, and the save then stores that; the
    // chip acknowledged both, and nothing reads it back.
    const QStringList wiperLost;
    const QStringList saveLost;
    const QStringList storeOff{QStringLiteral("Read Device: 1.58.RDAC2 EEPROM (1 Bytes) Rx: 20 Tx: 60")};
    QTest::newRow("write: X9408 wiper lost, acknowledged")
        << int(ProofFullWrite) << int(SimWriteFaults::KeepWiper) << WiperProofs::X9408Bus << x9408 << writeWcr1
        << int(ProductSim::Pieces) << wiperLost;
    QTest::newRow("write: X9408 save lost, acknowledged, paced")
        << int(ProofFullWrite) << int(SimWriteFaults::LoseStore) << WiperProofs::X9408Bus << x9408 << saveWcr1
        << int(ProductSim::Paced) << saveLost;
    QTest::newRow("write: AD5144A store one register off")
        << int(ProofFullWrite) << int(SimWriteFaults::OneByteOff) << WiperProofs::Ad5144aBus << ad5144a << storeRdac2
        << int(ProductSim::Fast) << storeOff;
    QTest::newRow("update: X9408 wiper lost, acknowledged")
        << int(ProofFieldUpdate) << int(SimWriteFaults::KeepWiper) << WiperProofs::X9408Bus << x9408 << writeWcr1
        << int(ProductSim::Fast) << wiperLost;
    QTest::newRow("update: X9408 save lost, acknowledged")
        << int(ProofFieldUpdate) << int(SimWriteFaults::LoseStore) << WiperProofs::X9408Bus << x9408 << saveWcr1
        << int(ProductSim::Pieces) << saveLost;
    QTest::newRow("update: AD5144A store one register off")
        << int(ProofFieldUpdate) << int(SimWriteFaults::OneByteOff) << WiperProofs::Ad5144aBus << ad5144a << storeRdac2
        << int(ProductSim::Fast) << storeOff;
}

void tst_WiperProofs::lostWrite_failsTheWriteWhereARead()
{
    QFETCH(int, run);
    QFETCH(int, fault);
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, wordAddress);
    QFETCH(int, delivery);
    QFETCH(QStringList, proofs);
    startWrittenUnit(ProductSim::Delivery(delivery));
    if (QTest::currentTestFailed())
        return;
    CvnModel *model = m_product->model;
    QVERIFY(model->setData(model->index(rowOfProofs("Trim_1"), 0), TrimAfter, Qt::EditRole));
    QVERIFY(model->setData(model->index(rowOfProofs("Gain_1"), 0), GainAfter, Qt::EditRole));
    m_sim->injectWriteFault({SimWriteFaults::Fault(fault), 0, bus, address, wordAddress});
    LogCapture log;

    if (run == ProofFullWrite)
        m_product->writeProduct();
    else
        emit m_product->widgets->widgetValueChangeFinished(rowOfProofs("Trim_1"));

    QCOMPARE(m_sim->writeFaultLog().size(), 1);
    const bool seen = !proofs.isEmpty();
    if (!seen)
        QCOMPARE(status(), run == ProofFullWrite ? QStringLiteral("Finished writing data to the TEST-001!")
                                            : QStringLiteral("Data updated in the TEST-001."));
    // The store that went one register off left RDAC2 new and its EEPROM old: the failure names
    // the chip and the place.
    else
        QCOMPARE(status(), (run == ProofFullWrite ? QStringLiteral("*** Data check error after writing data to the product")
                                                 : QStringLiteral("*** Data check error after updating data in the product"))
                               + QStringLiteral(": U4 (bus 1, 58h) is neither as before nor as meant after the write: "
                                                "RDAC2 EEPROM holds what it held before."));
    // Whatever the run found of the others, it says once what it proved of the X9408.
    QStringList said;
    for (const QString &message : log.messages(Logger::Info)) {
        if (message.contains(QLatin1String("write-only")))
            said << message.simplified();
    }
    // Each level named as sent: a fault inside a transfer the chip acknowledged would not show.
    QCOMPARE(said.size(), 1);
    const QRegularExpression levels(QStringLiteral(
        "^Levels of the write-only X9408 U3 at 1\\.52 \\((WCR[0-3] [0-9A-F]{2}h(, )?)+\\) sent and acknowledged; they "
        "cannot be read back, so the levels as sent are not proven\\.$"));
    QVERIFY2(levels.match(said.first()).hasMatch(), qPrintable(said.first()));
    QStringList failed;
    for (const QString &message : log.messages(Logger::Error)) {
        if (message.contains(QLatin1String("Read-back Error!")))
            failed << message.simplified();
    }
    QCOMPARE(failed.size(), proofs.size());
    for (int i = 0; i < proofs.size(); ++i)
        QVERIFY2(failed.at(i).contains(proofs.at(i)), qPrintable(failed.at(i)));
    QVERIFY(!m_product->busy);
    // The chip holds another level than the write meant, the copy in the expander the meant one:
    // only the chip's own registers could tell.
    constexpr int x9408Bus = WiperProofs::X9408Bus;
    constexpr quint8 x9408 = WiperProofs::X9408Address;
    constexpr int ad5144aBus = WiperProofs::Ad5144aBus;
    constexpr quint8 ad5144a = WiperProofs::Ad5144aAddress;
    const QByteArray wcr = m_sim->readMemory(x9408Bus, x9408, ChangedWiper, 1);
    const QByteArray r0 = nonVolatileMemory(*m_sim, x9408Bus, x9408).mid(ChangedWiper * X9408DataRegisters, 1);
    const QByteArray gainEeprom = nonVolatileMemory(*m_sim, ad5144aBus, ad5144a).mid(ChangedWiper, 1);
    QCOMPARE(m_sim->readMemory(0, WiperProofs::HeaderExpander, WiperProofs::CopiesRegister + ChangedWiper, 1),
             QByteArray(1, char(TrimAfter)));
    if (fault == SimWriteFaults::KeepWiper)
        QCOMPARE(wcr, QByteArray(1, char(TrimBefore)));
    else if (fault == SimWriteFaults::LoseStore)
        QCOMPARE(wcr + r0, QByteArray(1, char(TrimAfter)) + QByteArray(1, char(TrimBefore)));
    else
        QCOMPARE(m_sim->readMemory(ad5144aBus, ad5144a, ChangedWiper, 1) + gainEeprom,
                 QByteArray(1, GainCodeAfter) + QByteArray(1, GainCodeBefore));
}

// The wiper write's status read loses its stop on the line, paced: the bridge has answered each
// register as it was named, and stays in the read, answering the bytes the update sends next as
// registers, so the update fails. Were the GPIO state read after the status read, the bridge would
// take the GPIO read's letter as a register (F0h, bus 1's state here) and answer it with the
// reply's count: a bus proof no GPIO read made.
void tst_WiperProofs::statusReadStopLost_updateFails()
{
    m_product.reset(HighPinsProduct().create());
    m_product->statusBar = m_status.get();
    startWrittenUnit(ProductSim::Paced);
    if (QTest::currentTestFailed())
        return;
    CvnModel *model = m_product->model;
    QVERIFY(model->setData(model->index(rowOfProofs("Trim_1"), 0), TrimAfter, Qt::EditRole));
    // The wiper write as the link sends it, bus proof and all: the fault is aimed at the stop of
    // its status read.
    constexpr quint8 x9408 = WiperProofs::X9408Address;
    Device *chip = m_product->productInterface->device(WiperProofs::X9408Bus, x9408);
    QVERIFY(chip);
    const std::unique_ptr<DeviceCommand> write(DeviceCommand::acknowledgedTransfer(
        QString(), chip,
        X9408Device::acknowledgedTransfer(x9408, X9408Device::writeWiperCommand(x9408, ChangedWiper, TrimAfter))));
    m_product->productInterface->proveBuses({write.get()});
    QVERIFY(write->hasBusProof());
    const QByteArray bytes = write->bytes();
    // 'R', the status register twice.
    const int statusRead = bytes.lastIndexOf(QByteArray::fromHex("520A0A"));
    QVERIFY(statusRead > 0);
    SimFaults::Spec lost(SimFaults::CommandDrop);
    lost.context = bytes.left(bytes.indexOf(SC18IM700::StopCommand, statusRead) + 1);
    m_sim->injectFault(lost);
    LogCapture log;

    emit m_product->widgets->widgetValueChangeFinished(rowOfProofs("Trim_1"));

    QCOMPARE(m_sim->faultLog().size(), 1);
    QVERIFY2(m_sim->faultLog().first().contains(QLatin1String("(50) lost")), qPrintable(m_sim->faultLog().first()));
    QVERIFY2(status().startsWith(QLatin1String("*** ")), qPrintable(status()));
    for (const QString &message : log.messages(Logger::Info))
        QVERIFY2(!message.contains(QLatin1String("Data updated")), qPrintable(message));
    QVERIFY(!m_product->busy);
}

CORVANE_TEST_MAIN(tst_WiperProofs)
#include "tst_wiperproofs.moc"
