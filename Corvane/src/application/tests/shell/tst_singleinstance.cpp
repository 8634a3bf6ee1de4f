#ifndef Q_MOC_RUN
#include "singleinstance.h"

#include "testmain.h"

#include <QSharedMemory>
#include <QTest>
#include <QUuid>

#include <sys/wait.h>
#include <unistd.h>
#endif

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondClaim_failsWhileFirstHolds();
    void releasedBlock_canBeClaimedAgain();
    void blockOfCrashedRun_isClaimed();

private:
    QString m_key;
};

void tst_SingleInstance::init()
{
    // A key of its own, so that no running program and no other test sees the block.
    m_key = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void tst_SingleInstance::secondClaim_failsWhileFirstHolds()
{
    SingleInstance first(m_key);
    QVERIFY(first.claim());
    QVERIFY(first.isHeld());
    SingleInstance second(m_key);
    QVERIFY(!second.claim());
    QVERIFY(!second.isHeld());
    // The failed claim left the holder's block alone.
    SingleInstance third(m_key);
    QVERIFY(!third.claim());
}

void tst_SingleInstance::releasedBlock_canBeClaimedAgain()
{
    {
        SingleInstance first(m_key);
        QVERIFY(first.claim());
    }
    SingleInstance again(m_key);
    QVERIFY(again.claim());
}

void tst_SingleInstance::blockOfCrashedRun_isClaimed()
{
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // A run that ends without releasing its block, as a crash does.
        auto *block = new QSharedMemory(m_key);
        _exit(block->create(SingleInstance::BlockSize) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    SingleInstance next(m_key);
    QVERIFY(next.claim());
}

CORVANE_TEST_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
