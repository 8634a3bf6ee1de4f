#ifndef Q_MOC_RUN
#include "productsim.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPort>
#include <QSignalSpy>
#endif

namespace {
constexpr int Port = 3;
// Replies come at once; a loaded machine may hand them over seconds late.
constexpr int ReplyWaitMs = 10000;
// How long a test waits to be sure that nothing more comes.
constexpr int QuietMs = 300;

QByteArray bytesSim(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// S A0 01 reg S A1 n P: the write-then-read the program uses for every EEPROM page.
QByteArray registerRead(quint8 address, quint8 reg, quint8 count)
{
    QByteArray b = bytesSim("53");
    b.append(char(address)).append('\x01').append(char(reg)).append('S');
    b.append(char(address | 1)).append(char(count)).append('P');
    return b;
}

QByteArray registerWrite(quint8 address, quint8 reg, const QByteArray &data)
{
    QByteArray b("S");
    b.append(char(address)).append(char(data.size() + 1)).append(char(reg)).append(data);
    return b.append('P');
}

QByteArray gpioWrite(quint8 value)
{
    return QByteArray("O").append(char(value)).append('P');
}
}

class tst_ProductSim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void start_linksPortIntoProgramFolder();
    void existingEntry_leftAloneUnlessReplaced_data();
    void existingEntry_leftAloneUnlessReplaced();
    void openPort_greetsWithOkAndCountsOpens();
    void quickReopen_greetsEveryOpen();
    void reopenPort_resetsBridge();
    void restartBridge_resetsPortAndGreets();
    void headerRead_returnsImageHeader_data();
    void headerRead_returnsImageHeader();
    void eepromPageWrite_rollsOverInsidePage_data();
    void eepromPageWrite_rollsOverInsidePage();
    void busSelect_followsGpioWiring_data();
    void busSelect_followsGpioWiring();
    void potentiometerFrames_changeWipers_data();
    void potentiometerFrames_changeWipers();
    void ds4520Pins_readAsInputs();
    void missingDevice_givesNoBytes();
    void uartSpeedChange_needsMatchingLineSpeed();
    void uartSpeedChange_sparesReplyOnItsWay();
    void speedChange_judgedWhenBytesWereSent();
    void programBytes_takeEffectAtLineRate();
    void pieces_replyComesInSeveralWrites();
    void eepromWriteCycle_busyChipIsNotAcknowledged();
    void eepromWriteCycle_realPartsByDefault();
    void eepromWriteCycle_datedFromTheQuietLine();
    void registerRead_answeredAsNamedOneReplyToFaults_data();
    void registerRead_answeredAsNamedOneReplyToFaults();
    void faults_data();
    void faults();
    void commandFaults_data();
    void commandFaults();
    void commandFault_aimedByContextHitsItsByte();
    void silence_endsWhenFaultsCleared();
    void i2cWrites_journalEveryWriteEachChipTook();
    void saveImage_holdsWhatProgramWrote();
    void loadImage_midFrame_dropsFrame();
    void stop_removesLink();
    void controlLink_ownBridgeOnItsOwnPort();
    void controlLink_withoutPort_isRefused();
    void powerCycle_reloadsChipsOnBothLinks();
    void controlLink_gpioInputsAndFaultsWhileRunning();
    void controlLink_sendsUnpromptedBytes_data();
    void controlLink_sendsUnpromptedBytes();
    void bluetoothModule_answersTextLinesAtItsSpeed_data();
    void bluetoothModule_answersTextLinesAtItsSpeed();

private:
    bool openPort();
    QByteArray exchange(const QByteArray &command, int replyBytes);

    ProductSim *m_sim = nullptr;
    CorvaneTest::ProgramFolder *m_folder = nullptr;
    QSerialPort *m_port = nullptr;
};

void tst_ProductSim::init()
{
    m_folder = new CorvaneTest::ProgramFolder;
    m_sim = new ProductSim;
    m_sim->setFast(true);
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA("data/oneofeach.json")), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->start(m_folder->path(), Port), qPrintable(m_sim->errorString()));
    m_port = new QSerialPort(m_sim->linkPath());
    m_port->setBaudRate(QSerialPort::Baud9600);
}

void tst_ProductSim::cleanup()
{
    delete m_port;
    m_port = nullptr;
    delete m_sim;
    m_sim = nullptr;
    delete m_folder;
    m_folder = nullptr;
}

bool tst_ProductSim::openPort()
{
    if (!m_port->open(QIODevice::ReadWrite))
        return false;
    return exchange(QByteArray(), 2) == "OK";
}

QByteArray tst_ProductSim::exchange(const QByteArray &command, int replyBytes)
{
    if (!command.isEmpty()) {
        m_port->write(command);
        m_port->waitForBytesWritten(ReplyWaitMs);
    }
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    while (reply.size() < replyBytes && clock.elapsed() < ReplyWaitMs) {
        if (m_port->bytesAvailable() > 0 || m_port->waitForReadyRead(ReplyWaitMs - int(clock.elapsed())))
            reply.append(m_port->read(replyBytes - reply.size()));
    }
    return reply;
}

void tst_ProductSim::start_linksPortIntoProgramFolder()
{
    const QFileInfo link(m_folder->filePath(QStringLiteral("ports/COM3")));
    QVERIFY(link.isSymLink());
    QCOMPARE(link.symLinkTarget(), m_sim->ptyName());
    QCOMPARE(m_sim->linkPath(), link.filePath());
}

void tst_ProductSim::existingEntry_leftAloneUnlessReplaced_data()
{
    QTest::addColumn<bool>("isLink");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("link") << true << false << "was not made by this simulator";
    QTest::newRow("link, replace") << true << true << QString();
    QTest::newRow("file, replace") << false << true << "is not a link";
}

void tst_ProductSim::existingEntry_leftAloneUnlessReplaced()
{
    QFETCH(bool, isLink);
    QFETCH(bool, replace);
    QFETCH(QString, refusal);
    // COM5 may already name a real adapter, or hold something else.
    const QString entry = m_folder->filePath(QStringLiteral("ports/COM5"));
    if (isLink)
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), entry));
    else
        m_folder->writeFile(QStringLiteral("ports/COM5"), "not a port");

    ProductSim other;
    other.setReplaceLink(replace);
    QCOMPARE(other.start(m_folder->path(), 5), refusal.isEmpty());
    const QFileInfo info(entry);
    if (refusal.isEmpty()) {
        QCOMPARE(info.symLinkTarget(), other.ptyName());
        return;
    }
    QVERIFY2(other.errorString().contains(entry) && other.errorString().contains(refusal),
             qPrintable(other.errorString()));
    QCOMPARE(info.isSymLink(), isLink);
    if (isLink)
        QCOMPARE(info.symLinkTarget(), QStringLiteral("/dev/null"));
}

void tst_ProductSim::openPort_greetsWithOkAndCountsOpens()
{
    QSignalSpy opened(m_sim, &ProductSim::portOpened);
    QCOMPARE(m_sim->openCount(), 0);
    QVERIFY(openPort());
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(m_sim->openCount(), 1);
    QVERIFY(m_sim->isPortOpen());

    QSignalSpy closed(m_sim, &ProductSim::portClosed);
    m_port->close();
    QVERIFY(closed.wait(ReplyWaitMs));
    QVERIFY(openPort());
    QCOMPARE(m_sim->openCount(), 2);
}

void tst_ProductSim::quickReopen_greetsEveryOpen()
{
    // The program's serial layer reopens the port where it would pulse the reset lines: an
    // open at once after a close is a reset of its own.
    QSignalSpy opened(m_sim, &ProductSim::portOpened);
    QVERIFY(m_port->open(QIODevice::ReadWrite));
    m_port->close();
    QVERIFY(openPort());
    QTRY_COMPARE(opened.count(), 2);
    QCOMPARE(m_sim->openCount(), 2);
    QCOMPARE(m_sim->counters().portCloses, 1);
}

void tst_ProductSim::reopenPort_resetsBridge()
{
    QVERIFY(openPort());
    QCOMPARE(exchange(bytesSim("5702FF03FF50") + gpioWrite(0x07), 0), QByteArray());
    QTRY_COMPARE(m_sim->selectedBus(), 1);

    QSignalSpy closed(m_sim, &ProductSim::portClosed);
    m_port->close();
    QVERIFY(closed.wait(ReplyWaitMs));
    QVERIFY(openPort());
    QCOMPARE(m_sim->selectedBus(), 0);
    // Reset values: 9600 baud divisor F0h 02h, GPIO pins as inputs (55h), status OK.
    QCOMPARE(exchange(bytesSim("52000102030A50"), 5), bytesSim("F0025555F0"));
}

void tst_ProductSim::restartBridge_resetsPortAndGreets()
{
    QVERIFY(!m_sim->restartBridge());
    QVERIFY(openPort());
    QCOMPARE(exchange(bytesSim("5702FF03FF50") + gpioWrite(0x07), 0), QByteArray());
    QTRY_COMPARE(m_sim->selectedBus(), 1);
    const int opens = m_sim->openCount();

    QVERIFY(m_sim->restartBridge());
    QCOMPARE(exchange(QByteArray(), 2), QByteArray("OK"));
    QCOMPARE(m_sim->selectedBus(), 0);
    QCOMPARE(m_sim->openCount(), opens);
    QCOMPARE(exchange(bytesSim("52020350"), 2), bytesSim("5555"));
}

void tst_ProductSim::headerRead_returnsImageHeader_data()
{
    QTest::addColumn<bool>("fast");
    QTest::newRow("line rate") << false;
    QTest::newRow("fast") << true;
}

void tst_ProductSim::headerRead_returnsImageHeader()
{
    QFETCH(bool, fast);
    m_sim->setFast(fast);
    QVERIFY(openPort());
    const QByteArray header = m_sim->readMemory(0, 0xA0, 0, 56);
    QVERIFY(header.startsWith("TEST-001"));

    // The program's identification: 48 bytes from 0, then 8 from 48 (30h).
    QCOMPARE(exchange(bytesSim("53A0010053A13050"), 48), header.left(48));
    QCOMPARE(exchange(bytesSim("53A0013053A10850"), 8), header.mid(48));
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
    QCOMPARE(m_sim->counters().framesReceived, 2);
}

void tst_ProductSim::eepromPageWrite_rollsOverInsidePage_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("pageStart");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("nextPage");

    // 8 bytes from 4Dh: 4Dh-4Fh, then the pointer rolls back to 40h inside the 16-byte page.
    QTest::newRow("CAT24AA02") << 0 << 0xA0 << 0x4D << bytesSim("0102030405060708") << 0x40
                               << bytesSim("0405060708454647") << bytesSim("48494A4B4C010203");
    QTest::newRow("CAT24AA02 longer than a page")
        << 0 << 0xA0 << 0x40 << bytesSim("112233445566778899AABBCCDDEEFF0001020304") << 0x40
        << bytesSim("0102030455667788") << bytesSim("99AABBCCDDEEFF00");
    QTest::newRow("DS4520 EEPROM") << 1 << 0xA0 << 0x0E << bytesSim("A1A2A3") << 0x08
                                   << bytesSim("A3898A8B8C8D A1A2") << bytesSim("9091929394959697");
}

void tst_ProductSim::eepromPageWrite_rollsOverInsidePage()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, start);
    QFETCH(QByteArray, data);
    QFETCH(int, pageStart);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, nextPage);

    // The read follows the write at once, to show the roll-over alone: no store time here.
    m_sim->setStoreTime(0);
    QVERIFY(openPort());
    exchange(bytesSim("5702FF03FF50") + gpioWrite(bus == 0 ? 0x0F : 0x07), 0);
    exchange(registerWrite(quint8(address), quint8(start), data), 0);
    QCOMPARE(exchange(registerRead(quint8(address), quint8(pageStart), 16), 16), page + nextPage);
    QCOMPARE(m_sim->readMemory(bus, quint8(address), pageStart, 16), page + nextPage);
}

void tst_ProductSim::busSelect_followsGpioWiring_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("bus0Level");
    QTest::addColumn<int>("bus0Value");
    QTest::addColumn<int>("bus1Value");
    QTest::newRow("0F/07") << 0x08 << 0x08 << 0x0F << 0x07;
    QTest::newRow("08/00") << 0x08 << 0x08 << 0x08 << 0x00;
    QTest::newRow("low bit selects bus 1") << 0x01 << 0x00 << 0xFE << 0xFF;
}

void tst_ProductSim::busSelect_followsGpioWiring()
{
    QFETCH(int, mask);
    QFETCH(int, bus0Level);
    QFETCH(int, bus0Value);
    QFETCH(int, bus1Value);
    m_sim->setBusSelect(quint8(mask), quint8(bus0Level));
    QVERIFY(openPort());
    // Both buses have a chip at A0h: the CAT24AA02 header EEPROM and a DS4520.
    const QByteArray onBus0 = m_sim->readMemory(0, 0xA0, 0x38, 4);
    const QByteArray onBus1 = m_sim->readMemory(1, 0xA0, 0x38, 4);
    QVERIFY(onBus0 != onBus1);

    exchange(bytesSim("5702FF03FF50"), 0);
    if (bus0Level & mask) // the pull-up alone must select bus 0 after a reset
        QCOMPARE(exchange(registerRead(0xA0, 0x38, 4), 4), onBus0);
    QCOMPARE(exchange(gpioWrite(quint8(bus1Value)) + registerRead(0xA0, 0x38, 4), 4), onBus1);
    QCOMPARE(m_sim->selectedBus(), 1);
    QCOMPARE(exchange(gpioWrite(quint8(bus0Value)) + registerRead(0xA0, 0x38, 4), 4), onBus0);
    QCOMPARE(m_sim->selectedBus(), 0);
}

void tst_ProductSim::potentiometerFrames_changeWipers_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<QByteArray>("readBack");
    QTest::addColumn<QByteArray>("expectedReply");
    QTest::addColumn<QByteArray>("wipers");
    QTest::addColumn<QByteArray>("nonVolatile");

    // ISL22343: register p with one byte; read of all 15 bytes from 0.
    QTest::newRow("ISL22343 wiper 2")
        << 0 << 0xA2 << bytesSim("53A2020277 50") << registerRead(0xA2, 0, 4) << bytesSim("10117713")
        << bytesSim("10117713") << QByteArray();
    QTest::newRow("ISL22343 EEPROM byte")
        << 0 << 0xA2 << bytesSim("53A202 0A 5A 50") << registerRead(0xA2, 0x0A, 1) << bytesSim("5A")
        << bytesSim("10111213") << QByteArray();
    QTest::newRow("X95840 wiper 3")
        << 1 << 0xA2 << bytesSim("53A2020390 50") << registerRead(0xA2, 0, 4) << bytesSim("202122 90")
        << bytesSim("20212290") << QByteArray();
    // AD5144A: write RDAC3 (12h v), store it (72h 01h), read back RDAC3 (32h 03h, then 1 byte).
    QTest::newRow("AD5144A wiper 2")
        << 1 << 0x58 << bytesSim("53580212 80 50 5358027201 50") << bytesSim("5358023203 53590150")
        << bytesSim("80") << bytesSim("30318033") << bytesSim("30318033");
    QTest::newRow("AD5144A write without store")
        << 1 << 0x58 << bytesSim("53580210 44 50") << bytesSim("5358023001 53590150") << bytesSim("30")
        << bytesSim("44313233") << bytesSim("30313233");
    // X9408: write WCR1 (A1h v), save it to R0 (E1h), write data register 3 of wiper 2 (CEh v);
    // nothing reads it back: the wipers and the data registers show the frames took.
    QTest::newRow("X9408 wiper 1")
        << 0 << 0x52 << bytesSim("535202A13F50 535201E150") << QByteArray() << QByteArray()
        << bytesSim("013F0304") << bytesSim("01000000 3F000000 03000000 04000000");
    QTest::newRow("X9408 keeps six bits, unsaved")
        << 0 << 0x52 << bytesSim("535202A0FF50") << QByteArray() << QByteArray() << bytesSim("3F020304")
        << bytesSim("01000000 02000000 03000000 04000000");
    QTest::newRow("X9408 data register 3 of wiper 2")
        << 0 << 0x52 << bytesSim("535202CE1550") << QByteArray() << QByteArray() << bytesSim("01020304")
        << bytesSim("01000000 02000000 03000015 04000000");
}

void tst_ProductSim::potentiometerFrames_changeWipers()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(QByteArray, frames);
    QFETCH(QByteArray, readBack);
    QFETCH(QByteArray, expectedReply);
    QFETCH(QByteArray, wipers);
    QFETCH(QByteArray, nonVolatile);

    // The read-back follows the frames at once, to show what they did: no store time here.
    m_sim->setStoreTime(0);
    QVERIFY(openPort());
    exchange(bytesSim("5702FF03FF50") + gpioWrite(bus == 0 ? 0x0F : 0x07) + frames, 0);
    if (!readBack.isEmpty())
        QCOMPARE(exchange(readBack, expectedReply.size()), expectedReply);
    else
        QVERIFY(!m_port->waitForReadyRead(QuietMs));
    QTRY_COMPARE(m_sim->readMemory(bus, quint8(address), 0, 4), wipers);
    if (!nonVolatile.isEmpty()) {
        // The non-volatile store is the chip state's "memory", as its image keeps it.
        QString text;
        const QJsonValue memory = m_sim->chipState(bus, quint8(address)).value(QStringLiteral("memory"));
        if (memory.isArray()) {
            for (const QJsonValue &row : memory.toArray())
                text += row.toString();
        } else {
            text = memory.toString();
        }
        QCOMPARE(QByteArray::fromHex(text.toLatin1()), nonVolatile);
        // The image file holds the same state.
        bool inImage = false;
        const QJsonDocument image = QJsonDocument::fromJson(m_sim->imageData());
        for (const QJsonValue &device : image.object().value(QStringLiteral("devices")).toArray()) {
            const QJsonObject d = device.toObject();
            if (d.value(QStringLiteral("bus")).toInt() == bus
                && d.value(QStringLiteral("address")).toString().toUInt(nullptr, 16) == uint(address))
                inImage = d.value(QStringLiteral("memory")) == memory;
        }
        QVERIFY(inImage);
    }
}

void tst_ProductSim::ds4520Pins_readAsInputs()
{
    // The pins are read right after the write that moves them: no store time here.
    m_sim->setStoreTime(0);
    QVERIFY(openPort());
    exchange(bytesSim("5702FF03FF50") + gpioWrite(0x07), 0);
    // I/O control F2h is F0h in the image and the level outside pin 7 is low: F8h reads 70h.
    QCOMPARE(exchange(registerRead(0xA0, 0xF8, 2), 2), bytesSim("7001"));
    // Releasing pins 0-3 lets them float high; pin 8 driven low reads low.
    exchange(registerWrite(0xA0, 0xF2, bytesSim("FF00")), 0);
    QCOMPARE(exchange(registerRead(0xA0, 0xF8, 2), 2), bytesSim("7F00"));
}

void tst_ProductSim::missingDevice_givesNoBytes()
{
    QVERIFY(openPort());
    m_port->write(registerRead(0xB0, 0, 8));
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
    // The bridge stays usable and reports the missing acknowledge in I2CStat.
    QCOMPARE(exchange(bytesSim("520A50"), 1), bytesSim("F1"));
    QCOMPARE(exchange(registerRead(0xA0, 0x38, 1), 1), bytesSim("38"));
}

void tst_ProductSim::uartSpeedChange_needsMatchingLineSpeed()
{
    QVERIFY(openPort());
    // Divisor 30h: 7.3728 MHz / (16 + 48) = 115200 baud.
    exchange(bytesSim("570030010050"), 0);
    QTRY_COMPARE(m_sim->bridgeBaudRate(), 115200);
    m_port->write(registerRead(0xA0, 0x38, 2));
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
    QVERIFY(m_sim->counters().garbledBytes > 0);

    QVERIFY(m_port->setBaudRate(QSerialPort::Baud115200));
    QCOMPARE(exchange(registerRead(0xA0, 0x38, 2), 2), bytesSim("3839"));
}

void tst_ProductSim::uartSpeedChange_sparesReplyOnItsWay()
{
    m_sim->setFast(false);
    QVERIFY(openPort());
    // A 48-byte read paced at 9600 baud is still going out when the bridge switches to 115200:
    // the reply keeps the rate it was answered at.
    const QByteArray header = m_sim->readMemory(0, 0xA0, 0, 48);
    QCOMPARE(exchange(registerRead(0xA0, 0, 48) + bytesSim("570030010050"), 48), header);
    QCOMPARE(m_sim->bridgeBaudRate(), 115200);
    QCOMPARE(m_sim->counters().garbledBytes, qint64(0));
}

void tst_ProductSim::speedChange_judgedWhenBytesWereSent()
{
    m_sim->setFast(false);
    QVERIFY(openPort());
    // GPIO pins as outputs.
    exchange(bytesSim("5702FF03FF50"), 0);
    QTRY_COMPARE(m_sim->counters().framesReceived, 1);
    // Sent at 9600, the bridge's rate; the line changes at once, before the product took them.
    m_port->write(gpioWrite(0x07));
    QVERIFY(m_port->waitForBytesWritten(ReplyWaitMs));
    QVERIFY(m_port->setBaudRate(QSerialPort::Baud115200));
    QTRY_COMPARE(m_sim->selectedBus(), 1);
    QCOMPARE(m_sim->counters().garbledBytes, qint64(0));
}

void tst_ProductSim::programBytes_takeEffectAtLineRate()
{
    m_sim->setFast(false);
    QVERIFY(openPort());
    // 13 bytes at 9600 baud: the last has arrived after 13.5 ms, and the write takes effect then.
    const QByteArray data = bytesSim("0102030405060708");
    const QByteArray command = registerWrite(0xA0, 0x40, data);
    QCOMPARE(command.size(), 13);
    QElapsedTimer clock;
    clock.start();
    m_port->write(command);
    QVERIFY(m_port->waitForBytesWritten(ReplyWaitMs));
    QTRY_COMPARE(m_sim->readMemory(0, 0xA0, 0x40, 8), data);
    QVERIFY2(clock.nsecsElapsed() >= 13 * 10 * 1000000000LL / 9600, qPrintable(QString::number(clock.elapsed())));
}

void tst_ProductSim::pieces_replyComesInSeveralWrites()
{
    m_sim->setDelivery(ProductSim::Pieces);
    m_sim->setSeed(7);
    QVERIFY(openPort());
    // Counted where the pieces leave: a reader held up for a few milliseconds finds them all
    // waiting and takes them in one read.
    const int writesBefore = m_sim->counters().writes;
    m_port->write(registerRead(0xA0, 0, 48));
    QByteArray reply;
    while (reply.size() < 48 && m_port->waitForReadyRead(ReplyWaitMs))
        reply += m_port->readAll();
    QCOMPARE(reply, m_sim->readMemory(0, 0xA0, 0, 48));
    const int writes = m_sim->counters().writes - writesBefore;
    QVERIFY2(writes > 1, qPrintable(QString::number(writes)));
}

void tst_ProductSim::eepromWriteCycle_busyChipIsNotAcknowledged()
{
    // A cycle that cannot end while the test runs, however late the bytes are taken in: when
    // it ends is the bridge's own test, on a clock it sets.
    constexpr int WriteCycleMs = 10 * 60 * 1000;
    m_sim->setStoreTime(WriteCycleMs);
    QVERIFY(openPort());
    // Two page writes back to back: the second finds the EEPROM busy and is lost; a read of
    // it gets no reply, and the bridge tells of the missing acknowledge.
    m_port->write(registerWrite(0xA0, 0x40, bytesSim("11")) + registerWrite(0xA0, 0x48, bytesSim("22"))
                  + registerRead(0xA0, 0x40, 1));
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
    QCOMPARE(exchange(bytesSim("520A50"), 1), bytesSim("F1"));
    QCOMPARE(m_sim->readMemory(0, 0xA0, 0x40, 1), bytesSim("11"));
    QCOMPARE(m_sim->readMemory(0, 0xA0, 0x48, 1), bytesSim("48"));
}

void tst_ProductSim::eepromWriteCycle_realPartsByDefault()
{
    QVERIFY(openPort());
    // A page write takes the part's own cycle, the CAT24AA02's 5 ms. It is checked by its length:
    // whether a read right behind it meets the busy part depends on how late the simulator takes
    // the bytes in (on a loaded machine, past the cycle); what a busy part answers is the test
    // above, with a cycle no delay can outlast.
    m_port->write(registerWrite(0xA0, 0x40, bytesSim("11")));
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
    QCOMPARE(m_sim->counters().storesByMs, (QMap<int, int>{{5, 1}}));
    // Once the cycle is over (well within the wait for no reply) it answers.
    QCOMPARE(exchange(registerRead(0xA0, 0x40, 1), 1), bytesSim("11"));
    // The word address alone (the read's set-up) starts no cycle.
    QCOMPARE(m_sim->counters().eepromWrites, 1);
}

void tst_ProductSim::eepromWriteCycle_datedFromTheQuietLine()
{
    // A page write after the line lay quiet longer than the cycle, and a read right behind it:
    // the write is dated from the simulator's last look at the quiet line, not from the last
    // bytes it read, or the cycle would seem long over when the read comes. The cycle leaves a
    // loaded machine half of it to look and read.
    constexpr int WriteCycleMs = 2000;
    constexpr int QuietBeforeMs = WriteCycleMs + 500;
    m_sim->setStoreTime(WriteCycleMs);
    QVERIFY(openPort());
    QVERIFY(!m_port->waitForReadyRead(QuietBeforeMs));
    m_port->write(registerWrite(0xA0, 0x40, bytesSim("11")) + registerRead(0xA0, 0x40, 1));
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
    QCOMPARE(m_sim->counters().busyRefusals, 1);
    QCOMPARE(exchange(bytesSim("520A50"), 1), bytesSim("F1"));
    QCOMPARE(m_sim->readMemory(0, 0xA0, 0x40, 1), bytesSim("11"));
}

void tst_ProductSim::registerRead_answeredAsNamedOneReplyToFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("afterReplies");
    QTest::addColumn<QByteArray>("registers");
    QTest::addColumn<QByteArray>("eeprom");
    // BRG0, BRG1 and PortConf1 at reset: F0 02 55; the EEPROM holds 38h at 38h.
    QTest::newRow("no fault") << -1 << 0 << bytesSim("F00255") << bytesSim("38");
    // The registers' bytes are one reply: the drop takes its last byte, not its first.
    QTest::newRow("drop") << int(ProductSim::Drop) << 0 << bytesSim("F002") << bytesSim("38");
    // Armed one reply on: the register read is that one reply, the EEPROM read the next.
    QTest::newRow("corrupt the next") << int(ProductSim::Corrupt) << 1 << bytesSim("F00255") << bytesSim("C7");
}

// The bridge answers each register of a register read as soon as it is named, its stop not yet
// sent; the faults take what one frame sends as one reply.
void tst_ProductSim::registerRead_answeredAsNamedOneReplyToFaults()
{
    QFETCH(int, fault);
    QFETCH(int, afterReplies);
    QFETCH(QByteArray, registers);
    QFETCH(QByteArray, eeprom);
    m_sim->setDelivery(ProductSim::Paced);
    QVERIFY(openPort());
    QCOMPARE(exchange(bytesSim("520A"), 1), bytesSim("F0"));
    QCOMPARE(exchange(bytesSim("50"), 0), QByteArray());
    if (fault >= 0)
        m_sim->injectFault(ProductSim::Fault(fault), afterReplies);
    QCOMPARE(exchange(bytesSim("5200010250"), registers.size()), registers);
    QCOMPARE(exchange(registerRead(0xA0, 0x38, 1), 1), eeprom);
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
}

void tst_ProductSim::faults_data()
{
    QTest::addColumn<ProductSim::Fault>("fault");
    QTest::addColumn<int>("atByte");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("productStays");

    // The read of 38h-3Fh answers 38 39 3A 3B 3C 3D 3E 3F.
    QTest::newRow("drop") << ProductSim::Drop << -1 << -1 << bytesSim("38393A3B3C3D3E") << true;
    QTest::newRow("drop byte 2") << ProductSim::Drop << 2 << -1 << bytesSim("38393B3C3D3E3F") << true;
    QTest::newRow("corrupt") << ProductSim::Corrupt << -1 << -1 << bytesSim("C7393A3B3C3D3E3F") << true;
    QTest::newRow("corrupt byte 7") << ProductSim::Corrupt << 7 << -1 << bytesSim("38393A3B3C3D3EC0") << true;
    QTest::newRow("delay") << ProductSim::Delay << -1 << -1 << bytesSim("38393A3B3C3D3E3F") << true;
    QTest::newRow("silence") << ProductSim::Silence << -1 << -1 << QByteArray() << true;
    QTest::newRow("vanish") << ProductSim::Vanish << -1 << -1 << bytesSim("38393A3B") << false;
    QTest::newRow("insert byte 3") << ProductSim::Insert << 3 << -1 << bytesSim("38393A5A3B3C3D3E3F") << true;
    QTest::newRow("duplicate") << ProductSim::Duplicate << -1 << -1 << bytesSim("38393A3B3C3C3D3E3F") << true;
    QTest::newRow("stray") << ProductSim::Stray << -1 << 20 << bytesSim("38393A3B3C3D3E3F7E") << true;
    QTest::newRow("split") << ProductSim::Split << 3 << 400 << bytesSim("38393A3B3C3D3E3F") << true;
    QTest::newRow("late") << ProductSim::Late << -1 << 500 << bytesSim("38393A3B3C3D3E3F") << true;
    QTest::newRow("repeat") << SimFaults::Repeat << -1 << 100 << bytesSim("38393A3B3C3D3E3F 38393A3B3C3D3E3F") << true;
    // The bridge restarts instead of answering: it greets, and is at its reset state again.
    QTest::newRow("restart") << ProductSim::Restart << -1 << -1 << QByteArray("OK") << true;
}

void tst_ProductSim::faults()
{
    QFETCH(ProductSim::Fault, fault);
    QFETCH(int, atByte);
    QFETCH(int, ms);
    QFETCH(QByteArray, expected);
    QFETCH(bool, productStays);
    constexpr int DelayMs = 500;

    QVERIFY(openPort());
    // Port configuration registers away from their reset values (55h).
    exchange(bytesSim("5702FF03FF50"), 0);
    QTRY_COMPARE(m_sim->counters().framesReceived, 1);
    QSignalSpy injected(m_sim, &ProductSim::faultInjected);
    QSignalSpy vanished(m_sim, &ProductSim::vanished);
    m_sim->setFaultDelay(DelayMs);
    // Armed to spare one reply: the first read is untouched.
    m_sim->injectFault(fault, 1, atByte, ms);
    QCOMPARE(exchange(registerRead(0xA0, 0x38, 8), 8), bytesSim("38393A3B3C3D3E3F"));

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(exchange(registerRead(0xA0, 0x38, 8), expected.size()), expected);
    if (fault == ProductSim::Delay)
        QVERIFY(clock.elapsed() >= DelayMs);
    if (fault == ProductSim::Late || fault == ProductSim::Split || fault == SimFaults::Repeat)
        QVERIFY(clock.elapsed() >= ms);
    QVERIFY(!m_port->waitForReadyRead(QuietMs));

    QTRY_COMPARE(injected.count(), 1);
    QCOMPARE(injected.at(0).at(0).value<ProductSim::Fault>(), fault);
    const ProductSim::Counters counters = m_sim->counters();
    QCOMPARE(counters.injected[fault], 1);
    QCOMPARE(counters.framesReceived, 1 + 2);
    QCOMPARE(m_sim->faultLog().size(), 1);
    QVERIFY(m_sim->faultLog().at(0).contains(SimFaults::name(fault)));

    QTRY_COMPARE(vanished.count(), productStays ? 0 : 1);
    QCOMPARE(QFileInfo(m_sim->linkPath()).isSymLink(), productStays);
    if (!productStays) {
        QTRY_VERIFY(m_port->error() != QSerialPort::NoError || !m_port->isOpen());
        return;
    }
    if (fault != ProductSim::Silence)
        QCOMPARE(exchange(registerRead(0xA0, 0x38, 2), 2), bytesSim("3839"));
    if (fault == ProductSim::Restart)
        QCOMPARE(exchange(bytesSim("52020350"), 2), bytesSim("5555"));
}

void tst_ProductSim::commandFaults_data()
{
    QTest::addColumn<ProductSim::Fault>("fault");
    QTest::addColumn<int>("atByte");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("held");

    // The page write S A0 02 40 11 P, then a read of the bridge's I2C status, R 0A P.
    // The data byte lost: the stop is taken as data; where the next stop is due the status
    // read's letter and register are ignored, and its stop runs the write (silent: worse case):
    // 50h written, no status.
    QTest::newRow("drop data") << ProductSim::CommandDrop << 4 << -1 << QByteArray() << bytesSim("50");
    QTest::newRow("corrupt data") << ProductSim::CommandCorrupt << 4 << -1 << bytesSim("F0") << bytesSim("EE");
    // The address inverted (5Fh) asks for a read of two bytes; the data bytes where the stop is
    // due are ignored (silent: worse case), and the read goes to an address nothing answers.
    QTest::newRow("corrupt address") << ProductSim::CommandCorrupt << -1 << -1 << bytesSim("F1") << bytesSim("40");
    // The count lost: the word address is taken as the count, the rest as data that never ends.
    QTest::newRow("drop count") << ProductSim::CommandDrop << 2 << -1 << QByteArray() << bytesSim("40");
    QTest::newRow("delay data") << ProductSim::CommandDelay << 4 << 400 << bytesSim("F0") << bytesSim("11");
    // One bit of the count flipped (02h arrives 00h): a write of 256 bytes (silent: worse case),
    // the status read among its data, no status, nothing stored yet.
    QTest::newRow("flip count bit") << ProductSim::CommandFlip << 2 << -1 << QByteArray() << bytesSim("40");
    QTest::newRow("flip data bit") << ProductSim::CommandFlip << 4 << -1 << bytesSim("F0") << bytesSim("13");
    // The start lost: no byte of the write starts a command, and the status read finds the
    // bridge idle.
    QTest::newRow("drop start") << ProductSim::CommandDrop << 0 << -1 << bytesSim("F0") << bytesSim("40");
}

void tst_ProductSim::commandFaults()
{
    QFETCH(ProductSim::Fault, fault);
    QFETCH(int, atByte);
    QFETCH(int, ms);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, held);

    QVERIFY(openPort());
    QSignalSpy injected(m_sim, &ProductSim::faultInjected);
    // Armed to spare one frame: the first status read is untouched.
    m_sim->injectFault(fault, 1, atByte, ms);
    QCOMPARE(exchange(bytesSim("520A50"), 1), bytesSim("F0"));
    QCOMPARE(injected.count(), 0);

    QElapsedTimer clock;
    clock.start();
    m_port->write(registerWrite(0xA0, 0x40, bytesSim("11")));
    QCOMPARE(exchange(bytesSim("520A50"), status.size()), status);
    if (status.isEmpty())
        QVERIFY(!m_port->waitForReadyRead(QuietMs));
    if (ms > 0)
        QVERIFY(clock.elapsed() >= ms);
    QTRY_COMPARE(m_sim->readMemory(0, 0xA0, 0x40, 1), held);

    QTRY_COMPARE(injected.count(), 1);
    QCOMPARE(injected.at(0).at(0).value<ProductSim::Fault>(), fault);
    QCOMPARE(m_sim->counters().injected[fault], 1);
    QCOMPARE(m_sim->faultLog().size(), 1);
    QVERIFY(m_sim->faultLog().at(0).contains(SimFaults::name(fault)));
}

// Armed without waiting for the simulator, by the bytes that end at the one it hits: writes that
// share the start of those bytes, and bytes that came before the arming, are spared.
void tst_ProductSim::commandFault_aimedByContextHitsItsByte()
{
    m_sim->setStoreTime(0);
    QVERIFY(openPort());
    exchange(registerWrite(0xA0, 0x40, bytesSim("11")), 0);
    SimFaults::Spec spec(ProductSim::CommandFlip);
    spec.bit = 0;
    spec.context = bytesSim("53A0024122");
    m_sim->aimCommandFault(spec);
    m_port->write(registerWrite(0xA0, 0x40, bytesSim("22")) + registerWrite(0xA0, 0x41, bytesSim("22"))
                  + registerWrite(0xA0, 0x42, bytesSim("22")));
    QCOMPARE(exchange(bytesSim("520A50"), 1), bytesSim("F0"));
    QTRY_COMPARE(m_sim->readMemory(0, 0xA0, 0x40, 3), bytesSim("222322"));
    QCOMPARE(m_sim->counters().injected[ProductSim::CommandFlip], 1);
    QCOMPARE(m_sim->faultLog().size(), 1);
    QVERIFY2(m_sim->faultLog().at(0).contains(QLatin1String("command byte 4 (22) arrived as 23")),
             qPrintable(m_sim->faultLog().at(0)));
    // Once only.
    exchange(registerWrite(0xA0, 0x41, bytesSim("22")), 0);
    QCOMPARE(exchange(bytesSim("520A50"), 1), bytesSim("F0"));
    QCOMPARE(m_sim->readMemory(0, 0xA0, 0x41, 1), bytesSim("22"));
    QCOMPARE(m_sim->faultLog().size(), 1);
    // Cleared before it hits: never armed.
    m_sim->aimCommandFault(spec);
    m_sim->clearFaults();
    exchange(registerWrite(0xA0, 0x41, bytesSim("22")), 0);
    QCOMPARE(exchange(bytesSim("520A50"), 1), bytesSim("F0"));
    QCOMPARE(m_sim->readMemory(0, 0xA0, 0x41, 1), bytesSim("22"));
    QCOMPARE(m_sim->faultLog().size(), 1);
}

void tst_ProductSim::silence_endsWhenFaultsCleared()
{
    QVERIFY(openPort());
    m_sim->injectFault(ProductSim::Silence);
    m_port->write(registerRead(0xA0, 0x38, 2));
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
    // A silent product takes nothing in: this write never reaches the EEPROM.
    exchange(registerWrite(0xA0, 0x40, bytesSim("EE")), 0);
    QTRY_COMPARE(m_sim->counters().bytesReceived, qint64(8 + 6));
    QCOMPARE(m_sim->readMemory(0, 0xA0, 0x40, 1), bytesSim("40"));

    m_sim->clearFaults();
    QCOMPARE(exchange(registerRead(0xA0, 0x38, 2), 2), bytesSim("3839"));
}

// The journal keeps what each chip took, even where the chip's memory does not show it (an
// X9408 instruction, a pointer write ahead of a read); a transfer no chip takes leaves nothing.
void tst_ProductSim::i2cWrites_journalEveryWriteEachChipTook()
{
    const auto text = [](const QList<ProductSim::I2cWrite> &writes) {
        QStringList lines;
        for (const ProductSim::I2cWrite &write : writes) {
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(write.bus)
                         .arg(write.address, 2, 16, QLatin1Char('0'))
                         .arg(write.reg, 2, 16, QLatin1Char('0'))
                         .arg(QString::fromLatin1(write.bytes.toHex(' ')));
        }
        return lines;
    };
    QVERIFY(openPort());
    exchange(bytesSim("5702FF03FF50") + gpioWrite(0x0F), 0);
    QCOMPARE(exchange(registerWrite(0xA2, 0x02, bytesSim("77")) + registerRead(0xA0, 0x38, 1), 1), bytesSim("38"));
    // A chip that is not there, then bus 1. (A write count of 00h is no address probe on this
    // bridge: it takes 256 bytes.)
    exchange(registerWrite(0xB0, 0x00, bytesSim("11")) + bytesSim("535201E150")
                 + gpioWrite(0x07) + registerWrite(0xA0, 0xF2, bytesSim("1201")),
             0);
    const QStringList expected{"0 a2 02 77", "0 a0 38 ", "0 52 e1 ", "1 a0 f2 12 01"};
    QTRY_COMPARE(text(m_sim->i2cWrites()), expected);
    QCOMPARE(m_sim->i2cWrites().last(), (ProductSim::I2cWrite{1, 0xA0, 0xF2, bytesSim("1201")}));

    m_sim->clearI2cWrites();
    QVERIFY(m_sim->i2cWrites().isEmpty());
    exchange(registerWrite(0xA2, 0x00, bytesSim("3F")), 0);
    QTRY_COMPARE(text(m_sim->i2cWrites()), QStringList{"1 a2 00 3f"});
}

void tst_ProductSim::saveImage_holdsWhatProgramWrote()
{
    QVERIFY(openPort());
    exchange(registerWrite(0xA0, 0x38, bytesSim("CAFE")), 0);
    QTRY_COMPARE(m_sim->readMemory(0, 0xA0, 0x38, 2), bytesSim("CAFE"));
    const QString saved = m_folder->filePath(QStringLiteral("saved.json"));
    QVERIFY2(m_sim->saveImage(saved), qPrintable(m_sim->errorString()));

    ProductSim reloaded;
    QVERIFY2(reloaded.loadImage(saved), qPrintable(reloaded.errorString()));
    QCOMPARE(reloaded.readMemory(0, 0xA0, 0, 256), m_sim->readMemory(0, 0xA0, 0, 256));
    QCOMPARE(reloaded.readMemory(0, 0xA0, 0x36, 4), bytesSim("0000CAFE"));
    QCOMPARE(reloaded.imageData(), m_sim->imageData());
}

void tst_ProductSim::loadImage_midFrame_dropsFrame()
{
    QVERIFY(openPort());
    // The bridge is inside a transfer to the EEPROM when the chips are replaced.
    m_port->write(bytesSim("53A0010053A102"));
    QVERIFY(m_port->waitForBytesWritten(ReplyWaitMs));
    QTRY_COMPARE(m_sim->counters().bytesReceived, qint64(7));
    QVERIFY2(m_sim->loadImageData(R"({"format": "corvane-productsim-image", "version": 1,
        "devices": [{"bus": 0, "address": "A0", "type": "CAT24AA02", "memory": "77"}]})"),
             qPrintable(m_sim->errorString()));
    // The rest of the old frame is no command; the next frame reads the new chip.
    QCOMPARE(exchange(bytesSim("50") + registerRead(0xA0, 0, 2), 2), bytesSim("77FF"));
}

void tst_ProductSim::stop_removesLink()
{
    m_sim->stop();
    QVERIFY(!QFileInfo(m_folder->filePath(QStringLiteral("ports/COM3"))).isSymLink());
    QVERIFY(!m_sim->isRunning());
    // Started again, it links a fresh terminal.
    QVERIFY(m_sim->start(m_folder->path(), Port));
    QVERIFY(QFileInfo(m_folder->filePath(QStringLiteral("ports/COM3"))).isSymLink());
}


namespace {
// Up to count bytes from the port, as they come within the reply wait.
QByteArray receiveFrom(QSerialPort &port, int count)
{
    QByteArray bytes;
    while (bytes.size() < count && (port.bytesAvailable() > 0 || port.waitForReadyRead(ReplyWaitMs)))
        bytes += port.read(count - bytes.size());
    return bytes;
}

// The oneofeach product with a control link (DS4520 and X95840) and a Bluetooth module.
QByteArray controlAndBluetoothImage()
{
    QFile file(QFINDTESTDATA("data/oneofeach.json"));
    file.open(QIODevice::ReadOnly);
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    root.insert(QStringLiteral("control"),
                QJsonDocument::fromJson(R"({"port": 7, "devices": [
                    {"bus": 0, "address": "A0", "type": "DS4520", "memory": "C0 C1"},
                    {"bus": 0, "address": "50", "type": "X95840", "memory": "11223344"}]})")
                    .object());
    root.insert(QStringLiteral("bluetooth"),
                QJsonDocument::fromJson(R"({"name": "VA15-BT1", "volume": 9})").object());
    return QJsonDocument(root).toJson();
}
}

void tst_ProductSim::controlLink_ownBridgeOnItsOwnPort()
{
    QVERIFY2(m_sim->loadImageData(controlAndBluetoothImage()), qPrintable(m_sim->errorString()));
    QCOMPARE(m_sim->controlPort(), 7);
    // A wiper is read right after its write, to show which bridge took it: no store time here.
    m_sim->setStoreTime(0);
    QVERIFY2(m_sim->startControl(m_folder->path()), qPrintable(m_sim->errorString()));
    QCOMPARE(m_sim->controlLinkPath(), m_folder->filePath(QStringLiteral("ports/COM7")));
    QVERIFY(QFileInfo(m_sim->controlLinkPath()).isSymLink());

    QSerialPort control(m_sim->controlLinkPath());
    control.setBaudRate(QSerialPort::Baud9600);
    QVERIFY(control.open(QIODevice::ReadWrite));
    QTRY_VERIFY(m_sim->isControlPortOpen());
    QVERIFY(!m_sim->isPortOpen());
    const auto controlExchange = [&](const QByteArray &command, int replyBytes) {
        control.write(command);
        QByteArray reply;
        while (reply.size() < replyBytes) {
            if (control.bytesAvailable() == 0 && !control.waitForReadyRead(ReplyWaitMs))
                break;
            reply += control.read(replyBytes - reply.size());
        }
        return reply;
    };
    // The greeting, then the control bridge's own chips, not the product's.
    QCOMPARE(controlExchange(QByteArray(), 2), QByteArray("OK"));
    QCOMPARE(controlExchange(registerRead(0xA0, 0x00, 2), 2), bytesSim("C0C1"));
    QCOMPARE(controlExchange(registerWrite(0x50, 0x02, bytesSim("7E")) + registerRead(0x50, 0x02, 1), 1),
             bytesSim("7E"));
    QCOMPARE(m_sim->readControlMemory(0, 0x50, 0, 4), bytesSim("11227E44"));
    QVERIFY(m_sim->writeControlMemory(0, 0xA0, 0, bytesSim("AB")));
    QCOMPARE(controlExchange(registerRead(0xA0, 0x00, 1), 1), bytesSim("AB"));
    QCOMPARE(m_sim->controlGpioPins(), quint8(0xFF));

    const QByteArray sent = registerRead(0xA0, 0x00, 2) + registerWrite(0x50, 0x02, bytesSim("7E"))
        + registerRead(0x50, 0x02, 1) + registerRead(0xA0, 0x00, 1);
    QCOMPARE(m_sim->controlReceived(), sent);
    QCOMPARE(m_sim->controlCounters().framesReceived, 4);
    QVERIFY(m_sim->received().isEmpty());
    m_sim->clearControlReceived();
    QVERIFY(m_sim->controlReceived().isEmpty());

    // The product link keeps its own bridge.
    QVERIFY(openPort());
    QCOMPARE(exchange(registerRead(0xA0, 0x38, 1), 1), bytesSim("38"));
    QCOMPARE(m_sim->received(), registerRead(0xA0, 0x38, 1));

    m_sim->stopControl();
    QVERIFY(!QFileInfo(m_folder->filePath(QStringLiteral("ports/COM7"))).exists());
    QVERIFY(m_sim->isRunning());
}

void tst_ProductSim::powerCycle_reloadsChipsOnBothLinks()
{
    QVERIFY2(m_sim->loadImageData(controlAndBluetoothImage()), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(m_folder->path()), qPrintable(m_sim->errorString()));
    QVERIFY(openPort());
    // Product link: a volatile wiper write to the ISL22343 and a changed bridge register.
    exchange(registerWrite(0xA2, 0x10, bytesSim("C0")) + registerWrite(0xA2, 0x00, bytesSim("77")), 0);
    exchange(bytesSim("57070A50"), 0);
    QCOMPARE(exchange(registerRead(0xA2, 0x00, 1), 1), bytesSim("77"));
    QCOMPARE(exchange(bytesSim("520750"), 1), bytesSim("0A"));
    // Control link: volatile I/O control on the DS4520, a volatile wiper on the X95840.
    QVERIFY(m_sim->writeControlMemory(0, 0xA0, 0xF4, bytesSim("01")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA0, 0xF2, bytesSim("0F00")));
    QCOMPARE(m_sim->readControlMemory(0, 0xA0, 0xF2, 2), bytesSim("0F00"));

    m_sim->powerCycle();
    QCOMPARE(m_sim->readMemory(0, 0xA2, 0, 1), bytesSim("10"));
    QCOMPARE(exchange(registerRead(0xA2, 0x10, 1), 1), bytesSim("40"));
    QCOMPARE(exchange(bytesSim("520750"), 1), bytesSim("13")); // the reset value
    QCOMPARE(m_sim->readControlMemory(0, 0xA0, 0xF2, 2), bytesSim("FF01"));
    QCOMPARE(m_sim->readControlMemory(0, 0xA0, 0, 2), bytesSim("C0C1"));
}

void tst_ProductSim::controlLink_gpioInputsAndFaultsWhileRunning()
{
    QVERIFY2(m_sim->loadImageData(controlAndBluetoothImage()), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(m_folder->path()), qPrintable(m_sim->errorString()));
    QSerialPort control(m_sim->controlLinkPath());
    control.setBaudRate(QSerialPort::Baud9600);
    QVERIFY(control.open(QIODevice::ReadWrite));
    const auto receive = [&](int count) { return receiveFrom(control, count); };
    QCOMPARE(receive(2), QByteArray("OK"));
    const auto gpioRead = [&] {
        control.write(bytesSim("4950"));
        return receive(1);
    };
    // Every pin an input, as the remote control sets the bridge up.
    control.write(bytesSim("570255035550"));
    QCOMPARE(gpioRead(), bytesSim("FF"));
    m_sim->setControlGpioInputs(0x3F);
    QCOMPARE(m_sim->controlGpioPins(), quint8(0x3F));
    QCOMPARE(gpioRead(), bytesSim("3F"));
    m_sim->setControlGpioInputs(0xBF);
    QCOMPARE(gpioRead(), bytesSim("BF"));
    // A reply fault on the control link: the one-byte reply loses its byte; the next comes.
    m_sim->injectControlFault(SimFaults::Spec{ProductSim::Drop, 0, -1, -1});
    control.write(bytesSim("4950"));
    QVERIFY(!control.waitForReadyRead(QuietMs));
    QCOMPARE(gpioRead(), bytesSim("BF"));
    // The product link's bridge is not touched.
    QCOMPARE(m_sim->gpioPins(), quint8(0xFF));
}

void tst_ProductSim::controlLink_sendsUnpromptedBytes_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<QList<QByteArray>>("pieces");
    // Two-byte chip writes as a control head puts them on its bus.
    const QByteArray knob = bytesSim("53A602018050");
    const QByteArray nav = bytesSim("53A402F2A550");
    QTest::newRow("fast, one write") << int(ProductSim::Fast) << QList<QByteArray>{knob + nav};
    QTest::newRow("fast, a frame split") << int(ProductSim::Fast) << QList<QByteArray>{knob.left(5), knob.mid(5) + nav};
    QTest::newRow("pieces, stray byte first") << int(ProductSim::Pieces) << QList<QByteArray>{bytesSim("00") + knob, nav};
    QTest::newRow("paced") << int(ProductSim::Paced) << QList<QByteArray>{knob, nav};
}

void tst_ProductSim::controlLink_sendsUnpromptedBytes()
{
    QFETCH(int, delivery);
    QFETCH(QList<QByteArray>, pieces);
    QVERIFY2(m_sim->loadImageData(controlAndBluetoothImage()), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(m_folder->path()), qPrintable(m_sim->errorString()));
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    // Nobody holds the port: nothing to send to.
    QVERIFY(!m_sim->sendControlBytes(pieces));

    QSerialPort control(m_sim->controlLinkPath());
    control.setBaudRate(QSerialPort::Baud9600);
    QVERIFY(control.open(QIODevice::ReadWrite));
    const auto receive = [&](int count) { return receiveFrom(control, count); };
    QCOMPARE(receive(2), QByteArray("OK"));
    // A reply fault waits for the next reply; the head's bytes are no reply.
    m_sim->injectControlFault(SimFaults::Spec{ProductSim::Corrupt, 0, 0, -1});

    const QByteArray expected = pieces.join();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_sim->sendControlBytes(pieces));
    QCOMPARE(receive(expected.size()), expected);
    if (delivery == ProductSim::Paced) {
        // At the line rate: the last byte cannot be there before all have crossed the line.
        const qint64 lineNs = qint64(expected.size()) * 10 * 1000000000LL / 9600;
        QVERIFY2(clock.nsecsElapsed() >= lineNs, qPrintable(QString::number(clock.elapsed())));
    }
    QVERIFY(!control.waitForReadyRead(QuietMs));
    // The bridge took none of them as a command of its own.
    QVERIFY(m_sim->controlReceived().isEmpty());
    QCOMPARE(m_sim->controlCounters().framesReceived, 0);
    QCOMPARE(m_sim->controlCounters().repliesSent, 1); // the greeting
}

void tst_ProductSim::controlLink_withoutPort_isRefused()
{
    QCOMPARE(m_sim->controlPort(), 0);
    QVERIFY(!m_sim->startControl(m_folder->path()));
    QVERIFY(m_sim->errorString().contains(QStringLiteral("no port")));
    QVERIFY2(m_sim->startControl(m_folder->path(), 8), qPrintable(m_sim->errorString()));
    QVERIFY(QFileInfo(m_folder->filePath(QStringLiteral("ports/COM8"))).isSymLink());
}

void tst_ProductSim::bluetoothModule_answersTextLinesAtItsSpeed_data()
{
    QTest::addColumn<bool>("fast");
    QTest::newRow("line rate") << false;
    QTest::newRow("fast") << true;
}

void tst_ProductSim::bluetoothModule_answersTextLinesAtItsSpeed()
{
    QFETCH(bool, fast);
    QVERIFY2(m_sim->loadImageData(controlAndBluetoothImage()), qPrintable(m_sim->errorString()));
    m_sim->setFast(fast);
    QVERIFY(m_sim->hasBluetooth());
    QVERIFY(openPort());

    // At the bridge's 9600 baud the module hears nothing.
    m_port->write("volume\r\n");
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
    QCOMPARE(m_sim->counters().garbledBytes, qint64(6));
    QVERIFY(m_sim->bluetoothCommands().isEmpty());

    QVERIFY(m_port->setBaudRate(QSerialPort::Baud115200));
    const QByteArray reply("volume\r\nVOLUME 9\r\n");
    QCOMPARE(exchange("volume\r\n", reply.size()), reply);
    // A bridge frame at the module's speed is lost.
    m_port->write(registerRead(0xA0, 0x38, 1));
    QVERIFY(!m_port->waitForReadyRead(QuietMs));
    const QByteArray name("set bt name Cabin\r\n");
    QCOMPARE(exchange(name, name.size()), name);
    QCOMPARE(m_sim->bluetoothCommands(), (QStringList{"volume", "set bt name Cabin"}));
    QCOMPARE(m_sim->bluetoothSettings().value(QStringLiteral("name")).toString(), QStringLiteral("Cabin"));

    // Back at 9600 the bridge answers again.
    QVERIFY(m_port->setBaudRate(QSerialPort::Baud9600));
    QCOMPARE(exchange(registerRead(0xA0, 0x38, 1), 1), bytesSim("38"));
    QVERIFY(m_sim->received().endsWith(name + registerRead(0xA0, 0x38, 1)));
}

CORVANE_TEST_MAIN(tst_ProductSim)
#include "tst_productsim.moc"
