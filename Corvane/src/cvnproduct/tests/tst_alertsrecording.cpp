#ifndef Q_MOC_RUN
#include "alertsrecordwidget.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productsim.h"
#include "testmain.h"
#include "testmessagespanels.h"
#include "testproduct.h"
#include "testproductlink.h"
#include "vcore.h"
#include "vsettings.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>

#include <memory>
#endif

using CorvaneTest::ModalAnswerer;
using namespace PanelTest;

namespace {

constexpr int AlertsPort = 6;
constexpr int ConnectIntervalMs = 100;
constexpr int ResponseTimeoutMs = 400;
constexpr int AlertDurationMs = 300;
constexpr int RunWaitMs = 20000;
// The product's record mode: one code per alert while it records, then back to idle.
constexpr quint8 RecordCodes[] = {6, 5, 3};
constexpr quint8 RecordOff = 7;

} // namespace

// The product's side of a recording run, as a product with aural alerts answers the panel: a
// GPIO write of the alert's record code (or the idle code) on the link, after a ping.
class RecordingProduct : public QObject
{
    Q_OBJECT

public:
    RecordingProduct(TestProduct *product, TestAlertsPanel *panel, EventLog *log)
        : m_product(product),
          m_panel(panel),
          m_log(log)
    {
        connect(panel, &AlertsPanel::enableAlertRecord, this, &RecordingProduct::onEnableAlertRecord);
        connect(panel->player, &QMediaPlayer::stateChanged, this, [this](QMediaPlayer::State state) {
            if (state == QMediaPlayer::PlayingState)
                logDelay();
        });
    }

    QStringList statusTexts;

private:
    void onEnableAlertRecord(const int &position, const bool &enable)
    {
        m_log->add(QStringLiteral("record %1 %2").arg(position).arg(enable ? QStringLiteral("on") : QStringLiteral("off")));
        logDelay();
        statusTexts << m_panel->recordWidget->statusLabel->text();
        const DeviceCommandList commands =
            m_product->productInterface->writeGpioCommands(enable ? RecordCodes[position] : RecordOff);
        const bool ok = m_product->runCommandList(commands, true);
        qDeleteAll(commands);
        if (!ok)
            m_panel->recordingError();
    }

    // "wait N ms" after a step taken while the panel's delay runs: the delay it asked for, which
    // the other step of the alert waits for.
    void logDelay()
    {
        if (m_panel->delayTimer->isActive())
            m_log->add(QStringLiteral("wait %1 ms").arg(m_panel->delayTimer->interval()));
    }

    TestProduct *m_product;
    TestAlertsPanel *m_panel;
    EventLog *m_log;
};

class tst_AlertsRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void run_recordsAlertsInOrder_data();
    void run_recordsAlertsInOrder();
    void recordOnFails_runEndsAndNothingFollows();
    void recordOffFails_runEndsAfterThatAlert();

private:
    bool connectProduct();
    void chooseAlerts(const QList<bool> &withFile);
    void startRun();

    std::unique_ptr<TestProductLink> m_link;
    TestProduct *m_product = nullptr; // m_link's
    TestAlertsPanel *m_panel = nullptr;
    RecordingProduct *m_recorder = nullptr;
    EventLog *m_log = nullptr;
};

void tst_AlertsRecording::initTestCase()
{
    TestProduct::registerClass();
    g_cvnOptions = new CvnOptions(QStringList(), this);
}

void tst_AlertsRecording::init()
{
    g_cvnOptions->setShowMessages(false);
    g_cvnOptions->setSoxLibraryEnabled(false);
    QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp"));
    QDir(VCore::programFolder()).mkpath(QStringLiteral("wavs"));
    // Each test starts from the default delay settings.
    VSettings::settings()->clear();

    m_log = new EventLog;
    installFakeOutput(m_log);
    m_link = std::make_unique<TestProductLink>(AlertsPort, ConnectIntervalMs, ResponseTimeoutMs);
    QVERIFY2(m_link->loaded(), qPrintable(m_link->sim.errorString()));
    m_product = m_link->product.get();

    m_panel = new TestAlertsPanel(m_product->widgets);
    m_panel->init();
    m_panel->setAlertRecordDuration(AlertDurationMs);
    m_panel->recordGroup->show();
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
    m_recorder = new RecordingProduct(m_product, m_panel, m_log);
}

void tst_AlertsRecording::cleanup()
{
    delete m_recorder;
    m_recorder = nullptr;
    delete m_panel;
    m_panel = nullptr;
    m_product = nullptr;
    m_link.reset();
    delete m_log;
    m_log = nullptr;
    AudioPlayer::setOutputFactory({});
}

bool tst_AlertsRecording::connectProduct()
{
    QSignalSpy opened(g_cvnCom, &CvnCom::connectionOpened);
    return m_link->open() && opened.wait(RunWaitMs);
}

void tst_AlertsRecording::chooseAlerts(const QList<bool> &withFile)
{
    for (int position = 0; position < withFile.size(); ++position) {
        if (!withFile.at(position))
            continue;
        const QString path = VCore::programPath(QStringLiteral("wavs/alert %1.wav").arg(position + 1));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pcmWav(100 * (position + 1)));
        file.close();
        // As a data file read or an undo sets the row.
        m_product->widgets->setModelData(AudioRows.at(position), path);
        QCOMPARE(m_panel->messageFile(position), path);
    }
}

void tst_AlertsRecording::startRun()
{
    QTest::mouseClick(m_panel->recordWidget->recordButton, Qt::LeftButton);
}

void tst_AlertsRecording::run_recordsAlertsInOrder_data()
{
    QTest::addColumn<int>("delayType");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QList<bool>>("withFile");
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QStringList>("events");

    // "wait N ms": the step before it started the delay the panel asked for; the step after it
    // comes when that delay has run out.
    const QStringList recordFirst{"load", "play", "wait 0 ms", "record 0 on", "stop", "record 0 off",
                                  "load", "play", "wait 0 ms", "record 1 on", "stop", "record 1 off",
                                  "load", "play", "wait 0 ms", "record 2 on", "stop", "record 2 off"};
    QStringList recordFirst150 = recordFirst;
    recordFirst150.replaceInStrings(QStringLiteral("wait 0 ms"), QStringLiteral("wait 150 ms"));
    QTest::newRow("delay recording 0 ms") << 0 << 0 << QList<bool>{true, true, true}
                                          << QByteArray::fromHex("060705070307") << recordFirst;
    QTest::newRow("delay recording 150 ms") << 0 << 150 << QList<bool>{true, true, true}
                                            << QByteArray::fromHex("060705070307") << recordFirst150;
    QTest::newRow("delay playback 150 ms")
        << 1 << 150 << QList<bool>{true, true, true} << QByteArray::fromHex("060705070307")
        << QStringList{"load", "record 0 on", "wait 150 ms", "play", "stop", "record 0 off",
                       "load", "record 1 on", "wait 150 ms", "play", "stop", "record 1 off",
                       "load", "record 2 on", "wait 150 ms", "play", "stop", "record 2 off"};
    QTest::newRow("second alert without file")
        << 0 << 0 << QList<bool>{true, false, true} << QByteArray::fromHex("06070307")
        << QStringList{"load", "play", "wait 0 ms", "record 0 on", "stop", "record 0 off",
                       "load", "play", "wait 0 ms", "record 2 on", "stop", "record 2 off"};
}

void tst_AlertsRecording::run_recordsAlertsInOrder()
{
    QFETCH(int, delayType);
    QFETCH(int, delayMs);
    QFETCH(QList<bool>, withFile);
    QFETCH(QByteArray, codes);
    QFETCH(QStringList, events);

    g_cvnOptions->setShowMessages(true);
    QVERIFY(connectProduct());
    chooseAlerts(withFile);
    const int alerts = int(withFile.count(true));
    const int total = alerts * AlertDurationMs;
    QCOMPARE(m_panel->recordWidget->recordLengthLabel->text(),
             QStringLiteral("Total Recording Time = %1s").arg(total / 1000));
    m_panel->recordWidget->delayTypeBox->setCurrentIndex(delayType);
    m_panel->recordWidget->delaySpinBox->setValue(delayMs);
    m_link->sim.clearGpioWrites();

    QProgressBar *progress = m_panel->recordWidget->progressBar;
    int highest = 0;
    connect(progress, &QProgressBar::valueChanged, this, [&highest](int value) { highest = qMax(highest, value); });
    ModalAnswerer answer(QMessageBox::Ok);
    startRun();
    QVERIFY(m_panel->isRecordingActive());
    QVERIFY(!m_panel->recordAction()->isEnabled());
    QVERIFY(!m_panel->recordWidget->recordButton->isEnabled());
    QCOMPARE(progress->maximum(), total);
    QVERIFY(progress->isTextVisible());
    QCOMPARE(m_panel->recordWidget->recordLengthLabel->text(),
             QStringLiteral("Total Recording Time = %1secs").arg(total / 1000));

    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->isRecordingActive(), RunWaitMs);
    QTRY_VERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Finished"));
    QCOMPARE(answer.text(), QStringLiteral("Finished recording Alerts."));

    QCOMPARE(m_link->sim.gpioWrites(), codes);
    QCOMPARE(m_log->events, events);
    QStringList expectedStatus;
    for (int position = 0; position < withFile.size(); ++position) {
        if (withFile.at(position))
            expectedStatus << QStringLiteral("Recording Alert %1 <i>%2</i>")
                                  .arg(position + 1)
                                  .arg(VCore::programPath(QStringLiteral("wavs/alert %1.wav").arg(position + 1)))
                           << QString();
    }
    QCOMPARE(m_recorder->statusTexts, expectedStatus);
    // Each alert played from its own file; the one played last is what the player got last.
    QCOMPARE(outputs().last()->loaded.size(), alerts);
    QCOMPARE(outputs().last()->loaded.last(), pcmWav(100 * 3));

    // The alert lasts from its playback to the stop the duration asked for.
    QCOMPARE(m_panel->alertDurationTimer->interval(), AlertDurationMs);

    QVERIFY(highest > 0);
    QVERIFY(highest <= total);
    QCOMPARE(progress->value(), 0);
    QVERIFY(!progress->isTextVisible());
    QVERIFY(m_panel->recordAction()->isEnabled());
    QVERIFY(m_panel->recordWidget->recordButton->isEnabled());
    QVERIFY(!m_panel->delayTimer->isActive());
    QVERIFY(!m_panel->progressTimer->isActive());
    QVERIFY(!m_panel->alertDurationTimer->isActive());
    QCOMPARE(m_panel->player->fileName(), QString());
}

void tst_AlertsRecording::recordOnFails_runEndsAndNothingFollows()
{
    QVERIFY(connectProduct());
    chooseAlerts({true, true, true});
    // Playback waits for the delay while the product is asked to record: the request fails.
    m_panel->recordWidget->delayTypeBox->setCurrentIndex(1);
    m_panel->recordWidget->delaySpinBox->setValue(2000);
    m_link->sim.clearGpioWrites();
    m_link->sim.injectFault(ProductSim::Silence);

    CorvaneTest::LogCapture log;
    startRun();
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->isRecordingActive(), RunWaitMs);
    QCOMPARE(m_panel->recordWidget->statusLabel->text(), QStringLiteral("Error recording Alerts."));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("AlertsPanel::recordingError()")));
    QVERIFY(m_panel->recordAction()->isEnabled());
    QCOMPARE(m_panel->recordWidget->progressBar->value(), 0);
    // The pending delay would start a playback and one more record request after the run.
    QVERIFY(!m_panel->delayTimer->isActive());
    QVERIFY(!m_panel->alertDurationTimer->isActive());
    QCOMPARE(m_log->events, (QStringList{"load", "record 0 on", "wait 2000 ms"}));
    QCOMPARE(m_link->sim.gpioWrites(), QByteArray());
}

void tst_AlertsRecording::recordOffFails_runEndsAfterThatAlert()
{
    g_cvnOptions->setShowMessages(true);
    QVERIFY(connectProduct());
    chooseAlerts({true, true, true});
    m_link->sim.clearGpioWrites();
    // The ping before the first request answers; the one before the request to stop does not.
    m_link->sim.injectFault(ProductSim::Silence, 1);

    ModalAnswerer answer(QMessageBox::Ok);
    startRun();
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->isRecordingActive(), RunWaitMs);
    QTRY_VERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Finished recording Alerts."));
    QCOMPARE(m_panel->recordWidget->statusLabel->text(), QStringLiteral("Error recording Alerts."));
    QCOMPARE(m_log->events, (QStringList{"load", "play", "wait 0 ms", "record 0 on", "stop", "record 0 off"}));
    QCOMPARE(m_link->sim.gpioWrites(), QByteArray::fromHex("06"));
    QVERIFY(m_panel->recordAction()->isEnabled());
}

CORVANE_TEST_MAIN(tst_AlertsRecording)
#include "tst_alertsrecording.moc"
