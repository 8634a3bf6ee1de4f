// The run road, headless: the program started from its program folder on the simulated
// VA17-300 of the run script reads it on connecting (its relays pulsed and its message headers
// read after the read), writes an edit with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "va17300.h"
#include "va17300model.h"

#include <QDir>
#include <QTest>
#endif

namespace {

// Still longer than the relay expander's store after the energizing write.
constexpr int va17300RunRoadPulseMs = 60;

} // namespace

class tst_Va17300RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va17300RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17300/va17300.dat")));
    Va17300::setRelayPulseMs(va17300RunRoadPulseMs);
}

void tst_Va17300RunRoad::cleanupTestCase()
{
    Va17300::setRelayPulseMs(Va17300::DefaultRelayPulseMs);
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va17300RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("va17-300.json"), QStringLiteral("VA17-300"), QStringLiteral("Va17300"),
                       Va17300Model::J1Pin10Row);
}

SHELL_TEST_MAIN(tst_Va17300RunRoad)
#include "tst_va17300runroad.moc"
