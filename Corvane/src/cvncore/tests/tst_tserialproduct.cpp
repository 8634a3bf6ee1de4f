#ifndef Q_MOC_RUN
#include "productsim.h"
#include "testmain.h"
#include "tserial.h"

#include <QSignalSpy>
#endif

namespace {

constexpr int Port = 4;
constexpr quint8 Eeprom = 0xA0;
constexpr int ProductStepMs = 10;
// Enough steps that a paced reply always comes in time.
constexpr int ProductSteps = 300;

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Bridge framing of an EEPROM read: S A0 01 reg S A1 n P.
QByteArray eepromRead(quint8 reg, quint8 count)
{
    QByteArray b("S");
    b.append(char(Eeprom)).append('\x01').append(char(reg)).append('S');
    return b.append(char(Eeprom | 1)).append(char(count)).append('P');
}

QByteArray counting(int first, int count)
{
    QByteArray b;
    for (int i = 0; i < count; ++i)
        b.append(char(first + i));
    return b;
}

} // namespace

// The plain serial port against the simulated product, reached by port number.
class tst_TserialProduct : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void open_productGreets_configureThenExchange();
    void flushRx_dropsGreeting();
    void getArrayIfThere_faultyReplies_data();
    void getArrayIfThere_faultyReplies();
    void lineSpeed_mustFollowBridgeSpeed();
    void disconnect_productSeesPortClosed();

private:
    // Opens COM<Port> as the programmers do and takes the greeting.
    void openAndGreet(Tserial &serial);
    QByteArray exchange(Tserial &serial, const QByteArray &command, int count, int *waiting = nullptr);

    CorvaneTest::ProgramFolder *m_folder = nullptr;
    ProductSim *m_sim = nullptr;
    QByteArray m_portName;
};

void tst_TserialProduct::init()
{
    m_folder = new CorvaneTest::ProgramFolder;
    m_sim = new ProductSim;
    QVERIFY(m_sim->addDevice(0, QStringLiteral("CAT24AA02"), Eeprom));
    QVERIFY(m_sim->writeMemory(0, Eeprom, 0, counting(0, 256)));
    QVERIFY2(m_sim->start(m_folder->path(), Port), qPrintable(m_sim->errorString()));
    m_portName = QByteArray("COM") + QByteArray::number(Port);
}

void tst_TserialProduct::cleanup()
{
    delete m_sim;
    m_sim = nullptr;
    delete m_folder;
    m_folder = nullptr;
}

void tst_TserialProduct::openAndGreet(Tserial &serial)
{
    QCOMPARE(serial.connect(m_portName.constData(), 9600, 1, 0, parity_none), Tserial::ConnectOk);
    QCOMPARE(serial.connect(m_portName.constData(), 9600, 0, 0, parity_none), Tserial::ConnectOk);
    char greeting[2] = {};
    QCOMPARE(serial.getArrayIfThere(greeting, 2, ProductStepMs, ProductSteps), 2);
    QCOMPARE(QByteArray(greeting, 2), QByteArray("OK"));
}

QByteArray tst_TserialProduct::exchange(Tserial &serial, const QByteArray &command, int count, int *waiting)
{
    serial.sendArray(command.constData(), command.size());
    QByteArray reply(count, '\0');
    const int n = serial.getArrayIfThere(reply.data(), count, ProductStepMs, ProductSteps);
    if (waiting)
        *waiting = n;
    return reply.left(std::min(n, count));
}

void tst_TserialProduct::open_productGreets_configureThenExchange()
{
    QSignalSpy opened(m_sim, &ProductSim::portOpened);
    Tserial serial;
    openAndGreet(serial);
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(m_sim->openCount(), 1);

    // The paced reply of 8 bytes comes within the polling read's steps.
    QCOMPARE(exchange(serial, eepromRead(0x38, 8), 8), counting(0x38, 8));
    // A reply of one page more than asked: the rest stays queued for the next read.
    int waiting = 0;
    QCOMPARE(exchange(serial, eepromRead(0x40, 8), 4, &waiting), counting(0x40, 4));
    QVERIFY(waiting >= 4);
    QTRY_COMPARE(serial.getNbrOfBytes(), 4);
    char rest[4];
    QCOMPARE(serial.getArray(rest, 4), 4);
    QCOMPARE(QByteArray(rest, 4), counting(0x44, 4));
    QCOMPARE(m_sim->counters().garbledBytes, qint64(0));
}

void tst_TserialProduct::flushRx_dropsGreeting()
{
    m_sim->setFast(true);
    Tserial serial;
    QCOMPARE(serial.connect(m_portName.constData(), 9600, 1, 0, parity_none), Tserial::ConnectOk);
    QTRY_COMPARE(serial.getNbrOfBytes(), 2);
    QCOMPARE(serial.flush_rx(), 2);
    QCOMPARE(serial.getNbrOfBytes(), 0);
    QCOMPARE(serial.connect(m_portName.constData(), 9600, 0, 0, parity_none), Tserial::ConnectOk);
    // The first byte read after the flush is the reply, not the greeting.
    QCOMPARE(exchange(serial, eepromRead(0x10, 2), 2), counting(0x10, 2));
}

void tst_TserialProduct::getArrayIfThere_faultyReplies_data()
{
    QTest::addColumn<ProductSim::Fault>("fault");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QByteArray>("received");
    // Each reads 20h-27h, which answers 20 21 ... 27.
    QTest::newRow("drop") << ProductSim::Drop << 7 << bytes("20212223242526");
    QTest::newRow("corrupt") << ProductSim::Corrupt << 8 << bytes("DF21222324252627");
    QTest::newRow("silence") << ProductSim::Silence << 0 << QByteArray();
    // Half a reply, then the port hangs up under the reader: what had come is gone with it.
    QTest::newRow("vanish") << ProductSim::Vanish << 0 << QByteArray();
}

void tst_TserialProduct::getArrayIfThere_faultyReplies()
{
    QFETCH(ProductSim::Fault, fault);
    QFETCH(int, waiting);
    QFETCH(QByteArray, received);

    m_sim->setFast(true);
    Tserial serial;
    openAndGreet(serial);
    m_sim->injectFault(fault);

    // A short wait: the polling read must give up by itself.
    const QByteArray command = eepromRead(0x20, 8);
    serial.sendArray(command.constData(), command.size());
    QByteArray reply(8, '\0');
    const int result = serial.getArrayIfThere(reply.data(), 8, ProductStepMs, 50);
    QCOMPARE(result, waiting);
    QCOMPARE(reply.left(waiting), received);
    QCOMPARE(serial.getNbrOfBytes(), 0);
}

void tst_TserialProduct::lineSpeed_mustFollowBridgeSpeed()
{
    m_sim->setFast(true);
    Tserial serial;
    openAndGreet(serial);
    // Bridge registers BRG0/BRG1 = 30h/00h: 115200 baud.
    const QByteArray speed = bytes("570030010050");
    serial.sendArray(speed.constData(), speed.size());
    QTRY_COMPARE(m_sim->bridgeBaudRate(), 115200);

    // The computer's side still at 9600: the product hears nothing it understands.
    QCOMPARE(exchange(serial, eepromRead(0x38, 2), 2), QByteArray());
    QVERIFY(m_sim->counters().garbledBytes > 0);

    QCOMPARE(serial.connect(m_portName.constData(), 115200, 0, 0, parity_none), Tserial::ConnectOk);
    QCOMPARE(exchange(serial, eepromRead(0x38, 2), 2), counting(0x38, 2));
}

void tst_TserialProduct::disconnect_productSeesPortClosed()
{
    m_sim->setFast(true);
    QSignalSpy closed(m_sim, &ProductSim::portClosed);
    Tserial serial;
    openAndGreet(serial);
    serial.disconnect();
    QVERIFY(closed.wait());
    QVERIFY(!m_sim->isPortOpen());

    // Opening again resets the bridge, which greets again.
    openAndGreet(serial);
    QCOMPARE(m_sim->openCount(), 2);
}

CORVANE_TEST_MAIN(tst_TserialProduct)
#include "tst_tserialproduct.moc"
