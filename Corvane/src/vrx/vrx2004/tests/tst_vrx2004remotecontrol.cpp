// The VRX2-AV1's live control on its unit's control link: the expander writes of the VRX2-001's
// second version, other pull-ups only for an expander named by address 0.
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vrx2004testprogram.h"
#include "vrx001expanderwrite.h"
#include "vrx2av1model.h"
#include "vrx2av1remotecontrol.h"

#include <memory>
#endif

class tst_Vrx2004RemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void av1ExpanderWrite_data();
    void av1ExpanderWrite();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
};

void tst_Vrx2004RemoteControl::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(vrx2004PrepareProgram(this));
}

void tst_Vrx2004RemoteControl::cleanupTestCase()
{
    m_folder.reset();
}

void tst_Vrx2004RemoteControl::av1ExpanderWrite_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("frame");
    // Registers F0h to F3h: the pull-ups, then the I/O control bytes 3Ch and 01h.
    QTest::newRow("address 0") << 0x00 << QByteArray("530005F080003C0150");
    QTest::newRow("A0") << 0xA0 << QByteArray("53A005F0FF013C0150");
}

void tst_Vrx2004RemoteControl::av1ExpanderWrite()
{
    QFETCH(int, address);
    QFETCH(QByteArray, frame);
    const QByteArray sent = vrx001ExpanderWrite<Vrx2AV1Model, Vrx2AV1RemoteControl>(
        QFINDTESTDATA("../../../../../tools/productsim/images/vrx2-av1.json"), 5, address, frame);
    QVERIFY2(sent.contains(frame), sent.constData());
}

CORVANE_TEST_MAIN(tst_Vrx2004RemoteControl)
#include "tst_vrx2004remotecontrol.moc"
