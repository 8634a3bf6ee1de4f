#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "vch3001remotemonitor.h"

#include "consolewidget.h"
#include "vch3001controllink.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "remoteconsole.h"
#include "serialport.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3001model.h"
#include "vcore.h"
#include "vrx001controlbytes.h"
#include "windowgapwatch.h"

#include <QScopeGuard>
#include <QSerialPort>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <utility>
#endif

namespace {

const char *const Vch3001RmImage = "../../../../../tools/productsim/images/vch3-001.json";
constexpr int Vch3001RmControlPort = 2;
constexpr int Vch3001RmWaitMs = Vch3001ControlLink::WaitMs;
// The monitor's rows.
constexpr int Vch3001RmFirstRow = Vch3001Model::RxVolumeKnobRow;
constexpr int Vch3001RmLastRow = Vch3001Model::XmitToggleRow;

// A monitor with the parts a test drives and looks at.
class Vch3001RmProbe : public Vch3001RemoteMonitor
{
public:
    using Vch3001RemoteMonitor::pollTimer;
    using Vch3001RemoteMonitor::port;
    using Vch3001RemoteMonitor::receive;
    using Vch3001RemoteMonitor::Vch3001RemoteMonitor;

    QStringList consoleMessages() const { return CorvaneTest::consoleMessages(console->toPlainText()); }

    // The simulated unit behind the port, settled after each reset as a unit is.
    ProductSim *sim = nullptr;

    bool open() override
    {
        m_opensBefore = sim ? sim->controlCounters().portOpens : 0;
        return Vch3001RemoteMonitor::open();
    }

    // The thread the link's start ran on: it comes right after the reset's pulses.
    std::atomic<QThread *> resetThread{nullptr};

protected:
    void initializeInterface() override
    {
        resetThread = QThread::currentThread();
        if (sim)
            Vch3001ControlLink::settleReset(sim, port, m_opensBefore);
        Vch3001RemoteMonitor::initializeInterface();
    }

private:
    int m_opensBefore = 0;
};

// Every received byte a row of the monitor took, in order: "23:80".
class Vch3001RmReceipts : public QObject
{
public:
    explicit Vch3001RmReceipts(CvnModel *model)
    {
        connect(model, &QAbstractItemModel::dataChanged, this, [this, model](const QModelIndex &cell) {
            if (cell.column() != CvnModel::EmbeddedRxValueColumn)
                return;
            const QByteArray bytes = model->data(cell, Qt::EditRole).toByteArray();
            m_receipts << QStringLiteral("%1:%2").arg(cell.row()).arg(QString::fromLatin1(bytes.toHex().toUpper()));
        });
    }
    bool isEmpty() const { return m_receipts.isEmpty(); }
    // Taken since the last call.
    QStringList take() { return std::exchange(m_receipts, {}); }

private:
    QStringList m_receipts;
};

} // namespace

class tst_Vch3001RemoteMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void receive_decodesEveryWholeFrame_data();
    void receive_decodesEveryWholeFrame();
    void shortFrame_decodesNothing();
    void flood_boundedOneErrorThenInStep_data();
    void flood_boundedOneErrorThenInStep();
    void manyArrivals_consoleKeepsTheLatestLines();
    void open_withoutControlPort_showsNoteAndConnectsNothing();
    void pacedRoad_framesMoveRowsAndNothingIsSent();
    void linkThread_windowKeepsTickingWhileTheHeadWritesPausesAndComesBack();

private:
    std::unique_ptr<Vch3001RmProbe> makeMonitor();
    int row(int row) const;

    CvnOptions *m_options = nullptr;
    ProductSim *m_sim = nullptr;
    std::unique_ptr<Vch3001Model> m_model;
};

void tst_Vch3001RemoteMonitor::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    m_options = new CvnOptions(QStringList());
    m_options->setComPort2Number(Vch3001RmControlPort);
    g_cvnOptions = m_options;
    m_sim = new ProductSim;
    // The head's writes come at the line rate: the one road over the pseudo-terminal is paced.
    m_sim->setDelivery(ProductSim::Paced);
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(Vch3001RmImage)), qPrintable(m_sim->errorString()));
    QCOMPARE(m_sim->controlPort(), Vch3001RmControlPort);
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
    m_model = std::make_unique<Vch3001Model>();
    m_model->afterCreated();
}

void tst_Vch3001RemoteMonitor::cleanupTestCase()
{
    m_model.reset();
    delete m_sim;
    g_cvnOptions = nullptr;
    delete m_options;
}

void tst_Vch3001RemoteMonitor::init()
{
    m_model->newFile();
    m_sim->clearControlReceived();
}

std::unique_ptr<Vch3001RmProbe> tst_Vch3001RemoteMonitor::makeMonitor()
{
    auto monitor = std::make_unique<Vch3001RmProbe>(m_model.get());
    monitor->sim = m_sim;
    return monitor;
}

int tst_Vch3001RemoteMonitor::row(int row) const
{
    return m_model->data(m_model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

void tst_Vch3001RemoteMonitor::receive_decodesEveryWholeFrame_data()
{
    // One notification a chunk ("close": the monitor is closed between two); what the rows took
    // after each, "-" for nothing.
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QStringList>("receipts");
    QTest::addColumn<QString>("values");   // rows' current values at the end, "row=value"
    QTest::addColumn<QString>("watchDog"); // watchDogActive's arguments, "1" or "0" each
    QTest::addColumn<QString>("left");     // the receive buffer at the end

    QTest::newRow("knob A6h register 1: ICS only") << QStringList{"53 A6 02 01 80 50"} << QStringList{"23:80"} << ""
                                                   << "" << "";
    QTest::newRow("knob A6h registers 0 and 2")
        << QStringList{"53 A6 02 00 11 50", "53 A6 02 02 22 50"} << QStringList{"22:11", "24:22"} << "" << "" << "";
    QTest::newRow("knob A6h register 3: consumed, no row")
        << QStringList{"53 A6 02 03 80 50"} << QStringList{"-"} << "" << "" << "";
    QTest::newRow("unknown chip: consumed, no row") << QStringList{"53 B0 02 00 80 50"} << QStringList{"-"} << "" << ""
                                                    << "";
    QTest::newRow("A0h: TX knob and EMER")
        << QStringList{"53 A0 02 F2 84 50"} << QStringList{"25:84 34:84"} << "25=2,34=0" << "" << "";
    QTest::newRow("A4h, then A2h, then A4h: NAV, COM, XMIT and the watchdog")
        << QStringList{"53 A4 02 F2 A5 50", "53 A2 02 00 80 50", "53 A4 02 00 00 50"}
        << QStringList{"32:85 33:85 35:01", "26:80 27:80 28:80 29:80 30:80 31:80 35:02", "32:00 33:00 35:00"}
        << "26=0,27=0,28=0,29=0,30=0,31=0,32=0,33=0,35=0"
        << "1,0" << "";
    QTest::newRow("A4h: NAV values with the watchdog line cleared")
        << QStringList{"53 A4 02 F2 A5 50"} << QStringList{"32:85 33:85 35:01"} << "32=1,33=1,35=1" << "1" << "";
    QTest::newRow("A2h alone: code 16 not seen reads 0")
        << QStringList{"53 A2 02 00 85 50"} << QStringList{"26:85 27:85 28:85 29:85 30:85 31:85 35:00"}
        << "26=1,27=0,28=1,29=0,30=0,31=0,35=0" << "" << "";
    QTest::newRow("12 bytes: both frames at once, a frame's start kept")
        << QStringList{"53 A6 02 01 80 50 53 A6 02 00 11 50", "53 A6"} << QStringList{"23:80 22:11", "-"} << "" << ""
        << "53A6";
    // A burst of knob turns in one arrival: the row ends at the last, nothing is kept.
    QStringList burst;
    QStringList shown;
    for (int level = 1; level <= 100; ++level) {
        burst << QStringLiteral("53 A6 02 00 %1 50").arg(level, 2, 16, QLatin1Char('0'));
        shown << QStringLiteral("22:%1").arg(level, 2, 16, QLatin1Char('0')).toUpper();
    }
    QTest::newRow("a burst of 100 frames in one arrival")
        << QStringList{burst.join(QLatin1Char(' '))} << QStringList{shown.join(QLatin1Char(' '))} << "" << "" << "";
    QTest::newRow("5 + 1 bytes: decoded on the second")
        << QStringList{"53 A6 02 01 80", "50"} << QStringList{"-", "23:80"} << "" << "" << "";
    QTest::newRow("a stray first byte is skipped, the frame behind it shown")
        << QStringList{"00 53 A6 02 01 80 50"} << QStringList{"23:80"} << "" << "" << "";
    QTest::newRow("stray bytes alone, then a frame")
        << QStringList{"00", "00 53 A6 02 01 80 50"} << QStringList{"-", "23:80"} << "" << "" << "";
    QTest::newRow("a false start before a frame")
        << QStringList{"53 00 53 A6 02 01 80 50"} << QStringList{"23:80"} << "" << "" << "";
    QTest::newRow("a three-byte write is skipped, the frame behind it shown")
        << QStringList{"53 A6 03 01 80 50 53 A6 02 01 80 50", "53 A6 02 00 11 50"} << QStringList{"23:80", "22:11"}
        << "" << "" << "";
    QTest::newRow("no stop byte: skipped") << QStringList{"53 A6 02 01 80 00"} << QStringList{"-"} << "" << "" << "";
    QTest::newRow("buffer and codes survive a close")
        << QStringList{"53 A4 02 00 80 50", "53 A2 02 00", "close", "00 50"}
        << QStringList{"32:80 33:80 35:01", "-", "-", "26:00 27:00 28:00 29:00 30:00 31:00 35:01"} << "35=1"
        << "0" << "";
}

void tst_Vch3001RemoteMonitor::receive_decodesEveryWholeFrame()
{
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, receipts);
    QFETCH(QString, values);
    QFETCH(QString, watchDog);
    QFETCH(QString, left);
    auto monitor = makeMonitor();
    QSignalSpy watchDogSpy(monitor.get(), &Vch3001RemoteMonitor::watchDogActive);
    Vch3001RmReceipts taken(m_model.get());
    QList<int> before;
    for (int r = Vch3001RmFirstRow; r <= Vch3001RmLastRow; ++r)
        before << row(r);

    QStringList receivedAfter;
    for (const QString &chunk : chunks) {
        if (chunk == QLatin1String("close"))
            monitor->close();
        else
            monitor->receive(Vrx001ControlBytes::bytes(chunk));
        const QStringList rows = taken.take();
        receivedAfter << (rows.isEmpty() ? QStringLiteral("-") : rows.join(QLatin1Char(' ')));
    }
    QCOMPARE(receivedAfter, receipts);

    QStringList emitted;
    for (const QList<QVariant> &signal : watchDogSpy)
        emitted << (signal.at(0).toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(emitted.join(QLatin1Char(',')), watchDog);
    QCOMPARE(QString::fromLatin1(monitor->receiveBuffer().toHex().toUpper()), left);
    // The rows named hold their values; a row no frame reached kept its own.
    for (const QString &pair : values.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char('='));
        QCOMPARE(row(parts.at(0).toInt()), parts.at(1).toInt());
    }
    const QString all = receipts.join(QLatin1Char(' '));
    for (int r = Vch3001RmFirstRow; r <= Vch3001RmLastRow; ++r) {
        if (!all.contains(QStringLiteral("%1:").arg(r)))
            QCOMPARE(row(r), before.at(r - Vch3001RmFirstRow));
    }
    // Every notification's bytes are traced to the console.
    QCOMPARE(monitor->consoleMessages().filter(QStringLiteral("Rx: ")).size(), chunks.size() - chunks.count("close"));
}

void tst_Vch3001RemoteMonitor::shortFrame_decodesNothing()
{
    // A derived monitor may hand on fewer bytes than a frame: nothing is read past them.
    auto monitor = makeMonitor();
    Vch3001RmReceipts taken(m_model.get());
    monitor->processReceivedPacket(Vrx001ControlBytes::bytes("53A6020180"));
    QVERIFY(taken.take().isEmpty());
    monitor->processReceivedPacket(Vrx001ControlBytes::bytes("53A602018050"));
    QCOMPARE(taken.take(), QStringList{"23:80"});
}

void tst_Vch3001RemoteMonitor::flood_boundedOneErrorThenInStep_data()
{
    QTest::addColumn<int>("delivery");
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("in pieces") << int(ProductSim::Pieces);
}

// A head that floods the line with what is no frame costs one error and the flood, never memory:
// less than a frame is kept at any arrival, and the frame behind the flood is shown.
void tst_Vch3001RemoteMonitor::flood_boundedOneErrorThenInStep()
{
    QFETCH(int, delivery);
    constexpr int Pieces = 10;
    constexpr int PieceBytes = 100;
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    auto restore = qScopeGuard([this] { m_sim->setDelivery(ProductSim::Paced); });
    auto monitor = makeMonitor();
    CorvaneTest::LogCapture log;
    QVERIFY(monitor->open());
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->isControlPortOpen(), Vch3001RmWaitMs);
    int largest = 0;
    // After the monitor's own slot: what it keeps between arrivals.
    QSerialPort *serial = monitor->port->port();
    QVERIFY(serial);
    connect(serial, &QSerialPort::readyRead, this,
            [&] { largest = qMax(largest, int(monitor->receiveBuffer().size())); });

    // Bytes of every value but the frame start, then one frame at the flood's tail.
    QList<QByteArray> flood;
    for (int i = 0; i < Pieces; ++i) {
        QByteArray piece;
        for (int b = 0; b < PieceBytes; ++b)
            piece.append(char(0x54 + (i * PieceBytes + b) % 0xAC));
        flood << piece;
    }
    flood.last().append(Vrx001ControlBytes::bytes("53A602003750"));
    QVERIFY(m_sim->sendControlBytes(flood));
    const QModelIndex rx = m_model->index(Vch3001Model::RxVolumeKnobRow, CvnModel::EmbeddedRxValueColumn);
    QTRY_COMPARE_WITH_TIMEOUT(m_model->data(rx, Qt::EditRole).toByteArray(), QByteArray(1, char(0x37)),
                              Vch3001RmWaitMs);
    QVERIFY2(largest < Vch3001RemoteMonitor::FrameBytes, qPrintable(QString::number(largest)));
    QVERIFY(monitor->receiveBuffer().isEmpty());
    QCOMPARE(log.count(Logger::Error), 1);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("not a frame")));
    QVERIFY(log.contains(Logger::Info,
                         QStringLiteral("in step again after %1 skipped bytes.").arg(Pieces * PieceBytes)));
    QCOMPARE(monitor->consoleMessages().filter(QStringLiteral("not a frame")).size(), 1);
    monitor->close();
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->isControlPortOpen(), Vch3001RmWaitMs);
}

// A head watched for hours: the console keeps the latest lines, not one per arrival without end.
void tst_Vch3001RemoteMonitor::manyArrivals_consoleKeepsTheLatestLines()
{
    constexpr int Arrivals = AbstractRemoteControl::ConsoleLinesKept + 500;
    auto monitor = makeMonitor();
    const auto frame = [](int level) {
        return QStringLiteral("53A60200") + QStringLiteral("%1").arg(level % 0x80, 2, 16, QLatin1Char('0')).toUpper()
               + QStringLiteral("50");
    };
    for (int i = 0; i < Arrivals; ++i)
        monitor->receive(Vrx001ControlBytes::bytes(frame(i)));
    const QStringList lines = monitor->consoleMessages();
    // As many as it keeps (the line being written counts among them), the latest last.
    QVERIFY2(lines.size() <= AbstractRemoteControl::ConsoleLinesKept
                 && lines.size() >= AbstractRemoteControl::ConsoleLinesKept - 1,
             qPrintable(QString::number(lines.size())));
    QCOMPARE(lines.constLast(), QStringLiteral("Rx: ") + frame(Arrivals - 1));
    // The rows follow every arrival all the same.
    const QModelIndex rx = m_model->index(Vch3001Model::RxVolumeKnobRow, CvnModel::EmbeddedRxValueColumn);
    QCOMPARE(m_model->data(rx, Qt::EditRole).toByteArray(), QByteArray(1, char((Arrivals - 1) % 0x80)));
}

void tst_Vch3001RemoteMonitor::open_withoutControlPort_showsNoteAndConnectsNothing()
{
    m_options->setComPort2Number(0);
    auto restore = qScopeGuard([this] { m_options->setComPort2Number(Vch3001RmControlPort); });
    auto monitor = makeMonitor();
    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!monitor->open());
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Note"));
    QCOMPARE(answer.text(),
             QStringLiteral("The com port to use for control of the VCH3-001 has not been set in the Corvane Options."));
    QVERIFY(!monitor->isOpen());
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("VCH3 Monitor open.")));
    QVERIFY(!monitor->consoleMessages().contains(QStringLiteral("VCH3 Monitor open.")));
}

void tst_Vch3001RemoteMonitor::pacedRoad_framesMoveRowsAndNothingIsSent()
{
    auto monitor = makeMonitor();
    // A poll would show within this.
    monitor->setPollInterval(1);
    Vch3001RmReceipts taken(m_model.get());
    QSignalSpy watchDogSpy(monitor.get(), &Vch3001RemoteMonitor::watchDogActive);
    CorvaneTest::LogCapture log;
    QVERIFY(monitor->open());
    QVERIFY(log.contains(Logger::Info, QStringLiteral("VCH3 Monitor open.")));
    QVERIFY(!monitor->pollTimer->isActive());
    QVERIFY2(CorvaneTest::inOrder(monitor->consoleMessages(), {"Remote Control Ready.", "VCH3 Monitor open."}),
             qPrintable(monitor->consoleMessages().join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->isControlPortOpen(), Vch3001RmWaitMs);

    // Each write of the head as the cable brings it, one frame after the other: the first frame
    // after the open is the buffer's first.
    const auto headWrites = [&](const QString &frame, const QString &receipt) {
        QVERIFY(m_sim->sendControlBytes(Vrx001ControlBytes::bytes(frame)));
        // A frame is decoded whole within one notification.
        QTRY_VERIFY_WITH_TIMEOUT(!taken.isEmpty(), Vch3001RmWaitMs);
        QCOMPARE(taken.take().join(QLatin1Char(' ')), receipt);
    };
    headWrites(QStringLiteral("53A602004050"), QStringLiteral("22:40"));
    headWrites(QStringLiteral("53A002F28450"), QStringLiteral("25:84 34:84"));
    headWrites(QStringLiteral("53A402F2A550"), QStringLiteral("32:85 33:85 35:01"));
    headWrites(QStringLiteral("53A202008150"), QStringLiteral("26:81 27:81 28:81 29:81 30:81 31:81 35:02"));
    QCOMPARE(row(Vch3001Model::TxRotaryKnobRow), 2);
    QCOMPARE(row(Vch3001Model::Nav12ToggleRow), 1);
    QCOMPARE(row(Vch3001Model::FirstComToggleRow), 1);
    QCOMPARE(row(Vch3001Model::XmitToggleRow), 2);
    QCOMPARE(watchDogSpy.size(), 1);
    QVERIFY(monitor->receiveBuffer().isEmpty());

    monitor->close();
    QVERIFY(log.contains(Logger::Info, QStringLiteral("VCH3 Monitor closed.")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->isControlPortOpen(), Vch3001RmWaitMs);

    // Opened again, the new port is listened to, and each frame is decoded once.
    QVERIFY(monitor->open());
    QVERIFY(!monitor->pollTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->isControlPortOpen(), Vch3001RmWaitMs);
    headWrites(QStringLiteral("53A402000050"), QStringLiteral("32:00 33:00 35:00"));
    headWrites(QStringLiteral("53A602017F50"), QStringLiteral("23:7F"));
    QCOMPARE(log.count(Logger::Info, QStringLiteral("VCH3 Monitor open.")), 2);
    monitor->close();

    // The monitor only listened: not a byte, not a poll, went to the unit.
    QCOMPARE(m_sim->controlReceived(), QByteArray());
}

void tst_Vch3001RemoteMonitor::linkThread_windowKeepsTickingWhileTheHeadWritesPausesAndComesBack()
{
    // As the program has it: the monitor on a thread of its own; the head writes unpaced.
    AbstractRemoteControl::setLinkThreads(true);
    m_sim->setDelivery(ProductSim::Fast);
    auto restore = qScopeGuard([this] {
        AbstractRemoteControl::setLinkThreads(false);
        m_sim->setDelivery(ProductSim::Paced);
    });
    auto monitor = makeMonitor();
    QVERIFY(monitor->hasLinkThread());
    // The console's lines as the window gets them.
    QStringList console;
    QObject reports;
    connect(monitor.get(), &AbstractRemoteControl::consoleLine, &reports,
            [&console](const QString &line) { console << line; });
    CorvaneTest::WindowGapWatch window;
    // The click that opens the monitor waits for the port to open, not for the reset.
    QVERIFY(monitor->open());
    QTRY_VERIFY_WITH_TIMEOUT(!console.filter(QStringLiteral("VCH3 Monitor open.")).isEmpty(), Vch3001RmWaitMs);
    qint64 longest = window.takeLongestGapMs();
    // The reset (200 ms of pulses) is held on the link's thread, not the window's.
    QVERIFY(monitor->resetThread.load() != nullptr);
    QVERIFY(monitor->resetThread.load() != QThread::currentThread());
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->isControlPortOpen(), Vch3001RmWaitMs);

    // The head turns its RX knob: every position reaches the row, the last one stays.
    const auto turn = [this](int from, int to) {
        QStringList frames;
        for (int level = from; level <= to; ++level)
            frames << QStringLiteral("53A60200%1").arg(level, 2, 16, QLatin1Char('0')) + QStringLiteral("50");
        return m_sim->sendControlBytes(Vrx001ControlBytes::bytes(frames.join(QString())));
    };
    const auto rxShows = [this](int level) {
        return m_model->data(m_model->index(Vch3001Model::RxVolumeKnobRow, CvnModel::EmbeddedRxValueColumn),
                             Qt::EditRole)
            .toByteArray() == QByteArray(1, char(level));
    };
    // The test's calls into the simulated unit wait on its thread: they stay out of the gaps.
    QVERIFY(turn(0x01, 0x40));
    window.restart();
    QTRY_VERIFY_WITH_TIMEOUT(rxShows(0x40), Vch3001RmWaitMs);
    // Silent: the window's timer runs on while nothing comes.
    const int ticks = window.ticks();
    QTRY_VERIFY_WITH_TIMEOUT(window.ticks() >= ticks + 30, Vch3001RmWaitMs);
    QVERIFY(rxShows(0x40));
    longest = qMax(longest, window.takeLongestGapMs());
    // Back again.
    QVERIFY(turn(0x41, 0x60));
    window.restart();
    QTRY_VERIFY_WITH_TIMEOUT(rxShows(0x60), Vch3001RmWaitMs);
    longest = qMax(longest, window.takeLongestGapMs());
    monitor->close();
    QTRY_VERIFY_WITH_TIMEOUT(!monitor->isBusy(), Vch3001RmWaitMs);
    QVERIFY(monitor->receiveBuffer().isEmpty());
    // The window was never held for the longest wait the link makes on the line (a power cycle);
    // shorter gaps are a loaded machine's scheduling, which has reached half a second.
    QVERIFY2(longest < AbstractRemoteControl::PowerCycleWaitMs, qPrintable(QString::number(longest)));
    QCOMPARE(m_sim->controlReceived(), QByteArray());
}

CORVANE_TEST_MAIN(tst_Vch3001RemoteMonitor)
#include "tst_vch3001remotemonitor.moc"
