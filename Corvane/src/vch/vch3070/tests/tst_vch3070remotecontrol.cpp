/*
 * Checks the VCH3-070's remote control against a simulated unit: how knob rows become codes, how
 * codes come back into rows, which chip registers a changed row writes, and what a full read puts
 * into the model. One simulator, one model and one control serve all tests. Before each test
 * function or data row the model returns to its defaults and the record of received bytes is
 * emptied, while the simulated chip memory and an open link carry over. Tests that count bytes
 * therefore clear the record again just before the step they measure.
 */
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "vch3070remotecontrol.h"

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

// A relative path that QFINDTESTDATA resolves, so the test does not depend on the folder it is
// started from.
const char *const Vch3070RcImage = "../../../../../tools/productsim/images/vch3-070.json";
constexpr int Vch3070RcControlPort = 2;
// One hour, far longer than a test runs, so no poll adds its bytes to those a test compares.
constexpr int Vch3070RcNoPollMs = 3600 * 1000;
// The pseudo-terminal hands the program's bytes to the simulated unit late on a loaded machine:
// an answered request gets the time that takes, as a unit on its cable never needs.
constexpr int Vch3070RcReplyWindowMs = 4000;

// The remote control with the parts a test looks at, settled on the simulated unit.
class Vch3070RcProbe : public Vch3001ControlLink::Settled<Vch3070RemoteControl>
{
public:
    using Settled::Settled;
    using Vch3070RemoteControl::deviceValues;
};

} // namespace

class tst_Vch3070RemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void modelToCodes_knobRowsOnTheirWipers_data();
    void modelToCodes_knobRowsOnTheirWipers();
    void codesToModel_firstCodeOfEachKnob();
    void rowChange_writesItsWipersInOrder_data();
    void rowChange_writesItsWipersInOrder();
    void readAll_takesTheFirstWiperOfEachKnob();

private:
    void setRow(int row, int value);
    int row(int row) const;

    CvnOptions *m_options = nullptr;
    ProductSim *m_sim = nullptr;
    std::unique_ptr<Vch3070Model> m_model;
    // Works on m_model and m_sim through plain pointers, so it must be destroyed before either of
    // them.
    std::unique_ptr<Vch3070RcProbe> m_control;
};

void tst_Vch3070RemoteControl::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    m_options = new CvnOptions(QStringList());
    // The port number is set before the options become global and before the control is built.
    m_options->setComPort2Number(Vch3070RcControlPort);
    g_cvnOptions = m_options;
    m_sim = new ProductSim;
    m_sim->setDelivery(ProductSim::Fast);
    // The unit's image is loaded before the simulator starts to serve the control link.
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(Vch3070RcImage)), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
    m_model = std::make_unique<Vch3070Model>();
    m_model->afterCreated();
    m_control = std::make_unique<Vch3070RcProbe>(m_model.get());
    m_control->sim = m_sim;
    m_control->setReplyWindow(Vch3070RcReplyWindowMs);
}

void tst_Vch3070RemoteControl::cleanupTestCase()
{
    // Torn down in reverse order of use: first the control, which points at the model and the
    // simulator, then those two, and the options last.
    m_control.reset();
    m_model.reset();
    delete m_sim;
    g_cvnOptions = nullptr;
    delete m_options;
}

void tst_Vch3070RemoteControl::init()
{
    m_model->newFile();
    m_control->setPollInterval(Vch3070RcNoPollMs);
    m_sim->clearControlReceived();
}

void tst_Vch3070RemoteControl::setRow(int row, int value)
{
    m_model->setData(m_model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    // A failed QCOMPARE in this helper marks the test as failed but returns only from the helper.
    // The explicit this is needed because the parameter hides the method row().
    QCOMPARE(this->row(row), value);
}

int tst_Vch3070RemoteControl::row(int row) const
{
    return m_model->data(m_model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

void tst_Vch3070RemoteControl::modelToCodes_knobRowsOnTheirWipers_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("codes"); // the codes at the row's value 0x33, the others at 0
    for (int row = 38; row <= 43; ++row)
        QTest::addRow("COM%d", row - 37) << row << QStringLiteral("%1=51").arg(row - 20);
    // The six COM knobs have one code each, row 38 code 18 up to row 43 code 23. The NAV knobs
    // drive several: two for NAV1/2 and three for NAV3/4, which fills codes 18 to 28.
    QTest::newRow("NAV1/2: 24 and 25") << 44 << "24=51,25=51";
    QTest::newRow("NAV3/4: 26, 27 and 28") << 45 << "26=51,27=51,28=51";
}

void tst_Vch3070RemoteControl::modelToCodes_knobRowsOnTheirWipers()
{
    QFETCH(int, row);
    QFETCH(QString, codes);
    for (int r = Vch3070Model::FirstRxVolumeRow; r <= Vch3070Model::LastRxVolumeRow; ++r)
        setRow(r, 0);
    setRow(row, 0x33);
    // The VCH3-001 rows keep their codes.
    setRow(Vch3001Model::RxVolumeKnobRow, 0x44);
    // Carries the model's rows into deviceValues; nothing is sent, so the link need not be open.
    m_control->getModelData();
    QMap<int, QVariant> expected;
    // All eleven codes are compared, not just those of the case: they start at 0 and the case's
    // own are put on top. A value that lands on another knob's code therefore fails too.
    for (int code = Vch3070RemoteControl::FirstRtVolume; code <= Vch3070RemoteControl::LastRtVolume; ++code)
        expected.insert(code, 0);
    const QMap<int, QVariant> set = Vrx001ControlBytes::values(codes);
    for (auto it = set.cbegin(); it != set.cend(); ++it)
        expected.insert(it.key(), it.value());
    QMap<int, QVariant> seen;
    for (int code = Vch3070RemoteControl::FirstRtVolume; code <= Vch3070RemoteControl::LastRtVolume; ++code)
        seen.insert(code, m_control->deviceValues.value(code).toInt());
    QCOMPARE(seen, expected);
    QCOMPARE(m_control->deviceValues.value(Vch3070RemoteControl::RxVolume).toInt(), 0x44);
}

void tst_Vch3070RemoteControl::codesToModel_firstCodeOfEachKnob()
{
    // Codes 18 to 28 hold 0x10 to 0x1A; 25, 27 and 28 are not read back. A value is cut to its
    // low byte.
    m_control->deviceValues = Vrx001ControlBytes::values(
        QStringLiteral("0=65,18=16,19=17,20=18,21=19,22=20,23=277,24=22,25=23,26=24,27=25,28=26"));
    // Code 23 holds 277, which is 256 + 21, so row 43 must become 21. Row 45 must take 24 from
    // code 26 and not the 25 or 26 of the two codes after it.
    m_control->setModelData();
    QList<int> rows;
    for (int r = Vch3070Model::FirstRxVolumeRow; r <= Vch3070Model::LastRxVolumeRow; ++r)
        rows << row(r);
    QCOMPARE(rows, (QList<int>{16, 17, 18, 19, 20, 21, 22, 24}));
    QCOMPARE(row(Vch3001Model::RxVolumeKnobRow), 65);
}

void tst_Vch3070RemoteControl::rowChange_writesItsWipersInOrder_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("wipers"); // chip and register of each write, in order
    // Codes do not follow the register order within a chip: code 18 is register 3 of A8h, while
    // code 20 is register 0.
    QTest::newRow("COM1: code 18") << 38 << QStringList{"A8 03"};
    QTest::newRow("COM2: code 19") << 39 << QStringList{"A8 02"};
    QTest::newRow("COM3: code 20") << 40 << QStringList{"A8 00"};
    QTest::newRow("COM4: code 21") << 41 << QStringList{"A8 01"};
    QTest::newRow("COM5: code 22") << 42 << QStringList{"AA 02"};
    QTest::newRow("COM6: code 23") << 43 << QStringList{"AA 00"};
    QTest::newRow("NAV1/2: codes 24, 25") << 44 << QStringList{"AA 03", "AA 01"};
    QTest::newRow("NAV3/4: codes 26, 27, 28") << 45 << QStringList{"AC 00", "AC 03", "AC 01"};
}

void tst_Vch3070RemoteControl::rowChange_writesItsWipersInOrder()
{
    QFETCH(int, row);
    QFETCH(QStringList, wipers);
    // The first case opens the link and later ones find it open.
    QVERIFY(m_control->isOpen() || m_control->open());
    setRow(row, 0x2D);
    // Only what onRowChanged() sends may be in the record when it is compared.
    m_sim->clearControlReceived();
    CorvaneTest::LogCapture log;
    m_control->onRowChanged(row);
    // The level 2Dh on the wipers' tap 16h of 128.
    QStringList frames;
    // The tap is half the level, rounded down: 2Dh is 45, and 45 / 2 gives 22, which is 16h. In a
    // wiper text such as A8 03 the first two characters are the chip, and the register starts at
    // the fourth.
    for (const QString &wiper : qAsConst(wipers))
        frames << Vrx001ControlBytes::registerWrite(wiper.left(2), wiper.mid(3), QStringLiteral("16"));
    // The whole byte stream is compared, so a wrong order or an extra write fails as well as a
    // wrong value.
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), Vrx001ControlBytes::frames(frames));
    for (const QString &wiper : qAsConst(wipers)) {
        // Reads the register back from the simulated chip, which shows that the frame was carried
        // out and not only received.
        const QByteArray held = m_sim->readControlMemory(0, quint8(wiper.left(2).toInt(nullptr, 16)),
                                                         wiper.mid(3).toInt(), 1);
        QCOMPARE(Vrx001ControlBytes::hex(held), QStringLiteral("16"));
    }
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("*** Change to: ")));

    // A VCH3-001 row still writes its own chip: the ICS knob, wiper 1 of A6h.
    setRow(Vch3001Model::IcsVolumeKnobRow, 0x30);
    // The knob's frames are still in the record and would otherwise stand before the ICS write.
    // Its level 30h is 48, which gives tap 24, or 18h.
    m_sim->clearControlReceived();
    m_control->onRowChanged(Vch3001Model::IcsVolumeKnobRow);
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()),
             Vrx001ControlBytes::frames(Vrx001ControlBytes::registerWrite("A6", "01", "18")));
}

void tst_Vch3070RemoteControl::readAll_takesTheFirstWiperOfEachKnob()
{
    QVERIFY(m_control->isOpen() || m_control->open());
    // A8h registers 0 to 3 are codes 20, 21, 19, 18; AAh 23, 25, 22, 24; ACh 26, 28, -, 27.
    QVERIFY(m_sim->writeControlMemory(0, 0xA8, 0, Vrx001ControlBytes::bytes("03040201")));
    // The registers hold 06h for code 23, 77h for 25, 05h for 22 and 07h for 24. The 77h here,
    // like 66h and 55h in the next chip, sits on a code that is not read back, so it would stand
    // out in a row.
    QVERIFY(m_sim->writeControlMemory(0, 0xAA, 0, Vrx001ControlBytes::bytes("06770507")));
    QVERIFY(m_sim->writeControlMemory(0, 0xAC, 0, Vrx001ControlBytes::bytes("08660055")));
    QVERIFY(m_control->readAll(true));
    QList<int> rows;
    for (int r = Vch3070Model::FirstRxVolumeRow; r <= Vch3070Model::LastRxVolumeRow; ++r)
        rows << row(r);
    // The taps 1 to 8 of 128 read as the levels that write them.
    QCOMPARE(rows, (QList<int>{2, 4, 6, 8, 10, 12, 14, 16}));
}

CORVANE_TEST_MAIN(tst_Vch3070RemoteControl)
#include "tst_vch3070remotecontrol.moc"
