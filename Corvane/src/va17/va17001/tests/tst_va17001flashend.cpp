// How a VA17-001 message run ends when something went wrong: a failure the user cannot see in a
// box is in the log, and a link that did not come back is not followed by a success box.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnwav.h"
#include "flashlinkunit.h"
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

private:
    std::unique_ptr<Va17001> connectedUnit();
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

void tst_Va17001FlashEnd::write_linkNotBack_errorShownNoFinishedBox()
{
    auto product = connectedUnit();
    QVERIFY(product);
    auto *model = qobject_cast<Va17001Model *>(product->model);
    QByteArray audio;
    for (int i = 0; i < 600; ++i)
        audio.append(char(i * 7));
    model->messageWaves.at(0)->setRawData(CorvaneTest::wavImage(audio));
    QVERIFY(model->setData(model->index(Va17001Model::FirstAudioFileRow, CvnModel::CurrentValueColumn),
                           QStringLiteral("first.wav"), Qt::EditRole));
    const auto dropLink = linkGoneOnFirstPage(product->flashProgrammer, va17EndPort);
    QSignalSpy available(product.get(), &CvnProduct::availableStatusChanged);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 2);
    QVERIFY(product->writeMessages({0}, false));
    QTRY_VERIFY_WITH_TIMEOUT(available.count() == 2 && available.last().at(0).toBool(), WaitMs);
    QCOMPARE(answer.texts(), QStringList{QStringLiteral("Unable to reopen COM%1 for the VA17-001.").arg(va17EndPort)});
    QCOMPARE(m_com->comState(), CvnCom::Closed);
}

CORVANE_TEST_MAIN(tst_Va17001FlashEnd)
#include "tst_va17001flashend.moc"
