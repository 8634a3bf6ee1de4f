// How a VA17-001 message run ends when something went wrong: a failure the user cannot see in a
// box is in the log, and a link that did not come back is not followed by a success box.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnwav.h"
#include "flashlinkunit.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17001.h"
#include "va17001flashprogrammer.h"
#include "va17001model.h"
#include "vcore.h"
#include "wavimage.h"

#include <QDir>
#include <QMessageBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>

#include <memory>
#endif

namespace {
constexpr int va17EndPort = 8;
// Short enough for a dropped reply to end the run soon.
constexpr int va17EndRxTimeoutMs = 300;
constexpr qint64 va17EndPageProgramUs = 300;
constexpr qint64 va17EndChipEraseUs = 3000;
} // namespace

class tst_Va17001FlashEnd : public QObject, private FlashLinkUnit
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void productRead_runFailsWithoutBoxes_failureLogged();
    void write_linkNotBack_errorShownNoFinishedBox();
    void waitedWrite_saysHowTheRunEnded_data();
    void waitedWrite_saysHowTheRunEnded();

private:
    std::unique_ptr<Va17001> connectedUnit();
    // Message 1 given a file name and a wave of audio bytes.
    static void assignFirstMessage(Va17001 &product);
};

void tst_Va17001FlashEnd::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    // The flash log goes to the working directory: this test's own folder.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

void tst_Va17001FlashEnd::init()
{
    setUpLink();
}

void tst_Va17001FlashEnd::cleanup()
{
    tearDownLink();
}

std::unique_ptr<Va17001> tst_Va17001FlashEnd::connectedUnit()
{
    if (!loadUnit(QStringLiteral(VA17001_IMAGE_DIR "/va17-001.json")))
        return nullptr;
    m_sim->setFlashBusyTimes(va17EndPageProgramUs, va17EndChipEraseUs);
    if (!startUnit(ProductSim::Fast, va17EndPort))
        return nullptr;
    auto product = newProduct<Va17001>();
    qobject_cast<Va17001Model *>(product->model)->flashReceiveTimeout = va17EndRxTimeoutMs;
    product->setConnected(true);
    return product;
}

// The message headers are read after every product read, a run the user did not start.
void tst_Va17001FlashEnd::productRead_runFailsWithoutBoxes_failureLogged()
{
    g_cvnOptions->setShowMessages(false);
    auto product = connectedUnit();
    QVERIFY(product);
    // The run's first read goes short.
    productReadRunFails(product.get(), QStringLiteral("Timeout reading from VA17."));
}

void tst_Va17001FlashEnd::assignFirstMessage(Va17001 &product)
{
    auto *model = qobject_cast<Va17001Model *>(product.model);
    QVERIFY(model);
    QByteArray audio;
    for (int i = 0; i < 600; ++i)
        audio.append(char(i * 7));
    model->messageWaves.at(0)->setRawData(CorvaneTest::wavImage(audio));
    QVERIFY(model->setData(model->index(Va17001Model::FirstAudioFileRow, CvnModel::CurrentValueColumn),
                           QStringLiteral("first.wav"), Qt::EditRole));
}

void tst_Va17001FlashEnd::write_linkNotBack_errorShownNoFinishedBox()
{
    auto product = connectedUnit();
    QVERIFY(product);
    assignFirstMessage(*product);
    if (QTest::currentTestFailed())
        return;
    const auto dropLink = linkGoneOnFirstPage(product->flashProgrammer, va17EndPort);
    QSignalSpy available(product.get(), &CvnProduct::availableStatusChanged);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 2);
    QVERIFY(product->writeMessages({0}, false));
    QTRY_VERIFY_WITH_TIMEOUT(available.count() == 2 && available.last().at(0).toBool(), WaitMs);
    QCOMPARE(answer.texts(), QStringList{QStringLiteral("Unable to reopen COM%1 for the VA17-001.").arg(va17EndPort)});
    QCOMPARE(m_com->comState(), CvnCom::Closed);
}

// The command line's write waits for the run: it says whether the messages are in the flash, the
// failure in the log.
void tst_Va17001FlashEnd::waitedWrite_saysHowTheRunEnded_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("error");
    QTest::newRow("answered") << QString() << true << QString();
    QTest::newRow("first reply late") << QStringLiteral("late") << false
                                      << QStringLiteral("Timeout reading from VA17.");
    QTest::newRow("link not back") << QStringLiteral("link") << false
                                   << QStringLiteral("Unable to reopen COM%1 for the VA17-001.").arg(va17EndPort);
}

void tst_Va17001FlashEnd::waitedWrite_saysHowTheRunEnded()
{
    QFETCH(QString, fault);
    QFETCH(bool, succeeded);
    QFETCH(QString, error);
    g_cvnOptions->setShowMessages(false);
    auto product = connectedUnit();
    QVERIFY(product);
    assignFirstMessage(*product);
    if (QTest::currentTestFailed())
        return;
    // Far past the receive time-out and the wait for a late reply, whatever the machine's load:
    // the run has given up on it and closed the port, which drops it.
    if (fault == QStringLiteral("late"))
        m_sim->injectFault({SimFaults::Delay, 1, -1, 20 * va17EndRxTimeoutMs});
    CorvaneTest::LogCapture log;
    if (fault == QStringLiteral("link")) {
        const auto dropLink = linkGoneOnFirstPage(product->flashProgrammer, va17EndPort);
        QCOMPARE(product->writeMessages({0}, true), succeeded);
    } else {
        QCOMPARE(product->writeMessages({0}, true), succeeded);
    }
    const QStringList errors = log.messages(Logger::Error);
    if (succeeded)
        QCOMPARE(errors, QStringList());
    else
        QVERIFY2(log.contains(Logger::Error, error), qPrintable(errors.join(QLatin1Char('\n'))));
}

CORVANE_TEST_MAIN(tst_Va17001FlashEnd)
#include "tst_va17001flashend.moc"
