#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "vch3070remotemonitor.h"

#include "cvnoptions.h"
#include "logcapture.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3001controllink.h"
#include "vch3070model.h"
#include "vcore.h"
#include "vrx001controlbytes.h"

#include <memory>
#endif

namespace {

const char *const Vch3070RmImage = "../../../../../tools/productsim/images/vch3-070.json";
constexpr int Vch3070RmControlPort = 2;
// The rows a frame can move (the head's knobs and switches), all at 7 before it: a value no
// frame below gives.
constexpr int Vch3070RmBefore = 7;

QList<int> vch3070RmRows()
{
    QList<int> rows;
    for (int r = Vch3001Model::RxVolumeKnobRow; r <= Vch3001Model::XmitToggleRow; ++r)
        rows << r;
    for (int r = Vch3070Model::FirstRxVolumeRow; r <= Vch3070Model::LastRxVolumeRow; ++r)
        rows << r;
    return rows;
}

// The monitor with the parts a test drives, settled on the simulated unit.
class Vch3070RmProbe : public Vch3001ControlLink::Settled<Vch3070RemoteMonitor>
{
public:
    using Settled::Settled;
    using Vch3070RemoteMonitor::receive;
};

// Pots data whose record 3 holds 10h + k at place k; the other records hold EEh.
QString vch3070RmPots()
{
    QString text;
    for (int record = 0; record < Vch3001Model::PotRecords; ++record) {
        for (int k = 0; k < Vch3001Model::PotRecordBytes; ++k)
            text += record == 3 ? QStringLiteral("%1").arg(0x10 + k, 2, 16).toUpper() : QStringLiteral("EE");
    }
    return text;
}

} // namespace

class tst_Vch3070RemoteMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void frame_setsItsKnobRow_data();
    void frame_setsItsKnobRow();
    void shortFrame_setsNothing();
    void pacedRoad_headKnobsMoveRows();

private:
    // "row=value" for each row a frame can move that is not at its value before.
    QString moved() const;
    int row(int row) const;

    CvnOptions *m_options = nullptr;
    ProductSim *m_sim = nullptr;
    std::unique_ptr<Vch3070Model> m_model;
};

void tst_Vch3070RemoteMonitor::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    m_options = new CvnOptions(QStringList());
    m_options->setComPort2Number(Vch3070RmControlPort);
    g_cvnOptions = m_options;
    m_sim = new ProductSim;
    // The head's writes come at the line rate.
    m_sim->setDelivery(ProductSim::Paced);
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(Vch3070RmImage)), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
    m_model = std::make_unique<Vch3070Model>();
    m_model->afterCreated();
}

void tst_Vch3070RemoteMonitor::cleanupTestCase()
{
    m_model.reset();
    delete m_sim;
    g_cvnOptions = nullptr;
    delete m_options;
}

void tst_Vch3070RemoteMonitor::init()
{
    m_model->newFile();
    m_model->setCurrentValue(Vch3001Model::PotsDataRow, vch3070RmPots());
    for (const int r : vch3070RmRows())
        m_model->setData(m_model->index(r, CvnModel::CurrentValueColumn), Vch3070RmBefore, Qt::EditRole);
}

int tst_Vch3070RemoteMonitor::row(int row) const
{
    return m_model->data(m_model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

QString tst_Vch3070RemoteMonitor::moved() const
{
    QStringList rows;
    for (const int r : vch3070RmRows()) {
        if (row(r) != Vch3070RmBefore)
            rows << QStringLiteral("%1=%2").arg(r).arg(row(r));
    }
    return rows.join(QLatin1Char(','));
}

void tst_Vch3070RemoteMonitor::frame_setsItsKnobRow_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("rows"); // the rows moved, "" for none
    // 7Eh is in no Pots record: the row takes the byte itself.
    QTest::newRow("A8h register 3: COM1") << "53 A8 02 03 7E 50" << "38=126";
    QTest::newRow("A8h register 2: COM2") << "53 A8 02 02 7E 50" << "39=126";
    QTest::newRow("A8h register 0: COM3") << "53 A8 02 00 7E 50" << "40=126";
    QTest::newRow("A8h register 1: COM4") << "53 A8 02 01 7E 50" << "41=126";
    QTest::newRow("AAh register 2: COM5") << "53 AA 02 02 7E 50" << "42=126";
    QTest::newRow("AAh register 0: COM6") << "53 AA 02 00 7E 50" << "43=126";
    QTest::newRow("AAh register 3: NAV1/2") << "53 AA 02 03 7E 50" << "44=126";
    QTest::newRow("AAh register 1: nothing") << "53 AA 02 01 7E 50" << "";
    QTest::newRow("ACh register 0: NAV3/4") << "53 AC 02 00 7E 50" << "45=126";
    QTest::newRow("ACh register 1: nothing") << "53 AC 02 01 7E 50" << "";
    QTest::newRow("ACh register 2: nothing") << "53 AC 02 02 7E 50" << "";
    QTest::newRow("ACh register 3: nothing") << "53 AC 02 03 7E 50" << "";
    // 11h is place 1 of record 3: position 176.
    QTest::newRow("looked up in record 3") << "53 A8 02 03 11 50" << "38=176";
    QTest::newRow("0 passes") << "53 AA 02 03 00 50" << "44=0";
    QTest::newRow("255 passes") << "53 AC 02 00 FF 50" << "45=255";
    // The VCH3-001's chips go to its handling.
    QTest::newRow("A6h register 1: the ICS knob") << "53 A6 02 01 7E 50" << "23=126";
    QTest::newRow("A0h: TX selector and EMER") << "53 A0 02 F2 84 50" << "25=2,34=0";
}

void tst_Vch3070RemoteMonitor::frame_setsItsKnobRow()
{
    QFETCH(QString, frame);
    QFETCH(QString, rows);
    Vch3070RmProbe monitor(m_model.get());
    monitor.receive(Vrx001ControlBytes::bytes(frame.remove(QLatin1Char(' '))));
    QCOMPARE(moved(), rows);
    QVERIFY(monitor.receiveBuffer().isEmpty());
}

void tst_Vch3070RemoteMonitor::shortFrame_setsNothing()
{
    // A frame handed on short: nothing is read past its end.
    Vch3070RmProbe monitor(m_model.get());
    monitor.processReceivedPacket(Vrx001ControlBytes::bytes(QStringLiteral("53A8020321")));
    QCOMPARE(moved(), QString());
    monitor.processReceivedPacket(Vrx001ControlBytes::bytes(QStringLiteral("53A802032150")));
    QCOMPARE(moved(), QStringLiteral("38=33"));
}

void tst_Vch3070RemoteMonitor::pacedRoad_headKnobsMoveRows()
{
    Vch3070RmProbe monitor(m_model.get());
    monitor.sim = m_sim;
    CorvaneTest::LogCapture log;
    QVERIFY(monitor.open());
    QVERIFY(log.contains(Logger::Info, QStringLiteral("VCH3 Monitor open.")));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->isControlPortOpen(), Vch3001ControlLink::WaitMs);
    // The head turns COM2, NAV1/2 and NAV3/4, then its own VOX knob, as the cable brings it.
    const QStringList writes{"53A8020221 50", "53AA020322 50", "53AC020023 50", "53A6020224 50"};
    const QStringList after{"39=33", "39=33,44=34", "39=33,44=34,45=35", "24=36,39=33,44=34,45=35"};
    for (int i = 0; i < writes.size(); ++i) {
        QVERIFY(m_sim->sendControlBytes(Vrx001ControlBytes::bytes(QString(writes.at(i)).remove(QLatin1Char(' ')))));
        QTRY_COMPARE_WITH_TIMEOUT(moved(), after.at(i), Vch3001ControlLink::WaitMs);
    }
    monitor.close();
    // It only listened.
    QCOMPARE(m_sim->controlReceived(), QByteArray());
}

CORVANE_TEST_MAIN(tst_Vch3070RemoteMonitor)
#include "tst_vch3070remotemonitor.moc"
