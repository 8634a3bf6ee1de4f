// A VA39-001 of each revision against the simulated product over its pseudo-terminal: the read,
// edit, write and verify road with the pin configuration coming back from the unit's pins, and
// the GPIO switches of alert recording.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "alertsrecordwidget.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "frontpanel.h"
#include "iopinfield.h"
#include "lookuptable.h"
#include "logcapture.h"
#include "mainsectionpanel.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "productsim.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001.h"
#include "va39001model.h"
#include "va39001v2.h"
#include "vcore.h"
#include "wiperlevels.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>

#include <memory>
#endif

namespace {

constexpr int SimPort = 7;
constexpr int SimConnectIntervalMs = 200;
constexpr int ResponseTimeoutMs = 1000;
constexpr int FaultTimeoutMs = 300;
constexpr int SimSignalWaitMs = 60000;

using SimRows = Va39001Model;

std::unique_ptr<Va39001> makeRevisionSim(int revision)
{
    std::unique_ptr<Va39001> product;
    if (revision == 2)
        product = std::make_unique<Va39001v2>();
    else
        product = std::make_unique<Va39001>();
    product->afterCreated();
    return product;
}

const char *const DemoImage = "../../../../../tools/productsim/images/va39-001.json";

QString imageFile(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va39-001-v2.json"
                                       : "../../../../../tools/productsim/images/va39-001-erased.json");
}

// The bridge ping before each switch, then the GPIO write of the code.
QByteArray switchBytes(quint8 code)
{
    return QByteArray::fromHex("520050") + QByteArray("O") + char(code) + QByteArray("P");
}

} // namespace

class tst_Va39001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void demoImage_holdsTheProgramsDefaults();
    void levels_everyCodeHeldByItsWiper_data();
    void levels_everyCodeHeldByItsWiper();
    void read_duplicateLabelsWarnedOnlyOfDataThatPassedItsCheck();
    void read_mainPageShowsTheUnitsLegendsWhileShown();
    void readEditWrite_pinConfigurationRoundTrips_data();
    void readEditWrite_pinConfigurationRoundTrips();
    void alertRecord_switchesRecordModeOnTheWire();
    void alertRecord_switchOffAskedInFinishedSignal_runsAfterIt();
    void alertRecord_switchAskedWhileListRuns_waitsForIt();
    void alertRecord_failedSwitch_reportsRecordingError_data();
    void alertRecord_failedSwitch_reportsRecordingError();

private:
    void start(int revision, ProductSim::Delivery delivery);
    std::unique_ptr<Va39001> connectedProduct(int revision);
    std::unique_ptr<Va39001> recordingUnit(ProductSim::Delivery delivery);
    // The first button's legend as given, the rest of the defaults as a new file holds them.
    void programDefaults(int revision, const QString &firstLegend = QStringLiteral("COM1"));
    QString status() const { return m_status->currentMessage(); }

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
};

void tst_Va39001Sim::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    // The defaults of the level rows follow the radios, as in the program.
    RtsFile::instance()->openFiles();
}

void tst_Va39001Sim::init()
{
    g_cvnOptions->setShowMessages(false);
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(SimConnectIntervalMs);
    m_com->setResponseTimeout(ResponseTimeoutMs);
    g_cvnCom = m_com.get();
    m_status = std::make_unique<QStatusBar>();
    m_progress = std::make_unique<QProgressBar>();
}

void tst_Va39001Sim::cleanup()
{
    // The chips' own store times again, for a test that took them away.
    Device::setStoreWaitMs(Device::ChipStoreWait);
    g_cvnCom = nullptr;
    m_com.reset();
    m_sim.reset();
    m_status.reset();
    m_progress.reset();
}

void tst_Va39001Sim::start(int revision, ProductSim::Delivery delivery)
{
    QVERIFY2(m_sim->loadImage(imageFile(revision)), qPrintable(m_sim->errorString()));
    m_sim->setDelivery(delivery);
    m_sim->setSeed(quint32(revision));
    QVERIFY2(m_sim->start(VCore::programFolder(), SimPort), qPrintable(m_sim->errorString()));
    // The header is a QObject: the spy cannot keep it, a flag does.
    bool opened = false;
    connect(m_com.get(), &CvnCom::connectionOpened, this, [&opened] { opened = true; });
    m_com->comOpen(SimPort);
    QTRY_VERIFY_WITH_TIMEOUT(opened, SimSignalWaitMs);
}

std::unique_ptr<Va39001> tst_Va39001Sim::connectedProduct(int revision)
{
    auto product = makeRevisionSim(revision);
    product->statusBar = m_status.get();
    product->progressBar = m_progress.get();
    product->setConnected(true);
    return product;
}

// A first-revision unit connected for alert recording, with nothing on the wire yet; none when
// the unit did not start.
std::unique_ptr<Va39001> tst_Va39001Sim::recordingUnit(ProductSim::Delivery delivery)
{
    start(1, delivery);
    if (QTest::currentTestFailed())
        return nullptr;
    auto product = connectedProduct(1);
    m_sim->clearGpioWrites();
    m_sim->clearReceived();
    return product;
}

// The defaults written as the factory writes them, whatever the unit held.
void tst_Va39001Sim::programDefaults(int revision, const QString &firstLegend)
{
    auto product = connectedProduct(revision);
    const QModelIndex legend =
        product->model->index(SimRows::FirstButtonRow, CvnModel::CurrentValueColumn);
    if (legend.data(Qt::EditRole).toString().trimmed() != firstLegend)
        QVERIFY(product->model->setData(legend, firstLegend, Qt::EditRole));
    // A write list does not set up the bridge's bus switch; a read since the bridge reset has.
    const DeviceCommandList setup = product->productInterface->initializeMasterBusController();
    QSignalSpy finished(m_com.get(), &CvnCom::listFinished);
    m_com->executeDeviceCommands(setup, false);
    QVERIFY(finished.wait(SimSignalWaitMs));
    qDeleteAll(setup);
    QVERIFY(finished.at(0).at(1).toBool());
    product->writeProduct();
    // Never read, the product has no header of the unit to check the write against; the data
    // went in all the same.
    QCOMPARE(m_sim->readMemory(1, 0xA8, 0, 4), firstLegend.leftJustified(4).toLatin1());
    QCOMPARE(m_sim->readMemory(1, 0xAA, 8, 4), QByteArray("PA  "));
}

void tst_Va39001Sim::demoImage_holdsTheProgramsDefaults()
{
    // The run script's unit leaves the factory with what a new file holds.
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(DemoImage)), qPrintable(m_sim->errorString()));
    Va39001 product;
    product.afterCreated();
    product.model->newFile();
    for (Field *field : qAsConst(product.fields)) {
        Device *device = field->device();
        device->setRxData(m_sim->readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize()));
        device->setTxData(device->rxBuffer());
    }
    for (Field *field : qAsConst(product.fields))
        field->mapToEmbeddedData();
    int places = 0;
    for (const Field *field : qAsConst(product.fields)) {
        const QString where = QStringLiteral("row %1 at %2: %3").arg(field->row()).arg(
            product.model->memoryDotAddress(field->row()), field->rowHeader());
        if (const auto *pin = qobject_cast<const IoPinField *>(field))
            QVERIFY2(pin->ioPinState(Device::RxImage) == pin->ioPinState(Device::TxImage), qPrintable(where));
        else
            QVERIFY2(field->rxEmbeddedValue(0) == field->txEmbeddedValue(0),
                     qPrintable(where + QStringLiteral(" holds ") + QString::fromLatin1(field->rxEmbeddedValue(0).toHex(' '))
                                + QStringLiteral(", the default is ")
                                + QString::fromLatin1(field->txEmbeddedValue(0).toHex(' '))));
        ++places;
    }
    QCOMPARE(places, 81);
}

// Erased memory reads as one legend on every button; its data check fails, and that one error is
// what the user is shown. Data that passes its check still warns of a legend used twice.
void tst_Va39001Sim::read_duplicateLabelsWarnedOnlyOfDataThatPassedItsCheck()
{
    start(1, ProductSim::Fast);
    // The chips store at once: the boxes are the subject here.
    m_sim->setStoreTime(0);
    Device::setStoreWaitMs(0);
    auto product = connectedProduct(1);
    g_cvnOptions->setShowMessages(true);
    {
        CorvaneTest::ModalAnswerer boxes(QMessageBox::Ok, int(SimRows::LastButtonRow) + 1);
        product->readProduct();
        QCOMPARE(boxes.texts(), QStringList{"*** Data check error after reading data from the VA39-001."});
    }
    // The defaults with a legend used twice written to the unit (boxes but the warning left out).
    g_cvnOptions->setShowMessages(false);
    product->model->newFile();
    {
        CorvaneTest::ModalAnswerer duplicate(QMessageBox::Ok);
        QVERIFY(product->model->setData(product->model->index(SimRows::FirstButtonRow + 1, 0), QStringLiteral("COM1"),
                                        Qt::EditRole));
        QCOMPARE(duplicate.texts(), QStringList{"Note: The label COM1 has already been assigned."});
    }
    product->writeProduct();
    QCOMPARE(status(), QStringLiteral("Finished writing data to the VA39-001!"));
    g_cvnOptions->setShowMessages(true);
    // A product that holds the defaults reads the written unit.
    auto fresh = connectedProduct(1);
    CorvaneTest::ModalAnswerer boxes(QMessageBox::Ok, int(SimRows::LastButtonRow) + 1);
    fresh->readProduct();
    QCOMPARE(boxes.texts(), (QStringList{"Note: The label COM1 has already been assigned.",
                                         "Finished reading data from the VA39-001."}));
}

// The main page shows the product's face: a read that brings the unit's own legend while the page
// is shown puts that legend on the page's picture, as the front panel shows it.
void tst_Va39001Sim::read_mainPageShowsTheUnitsLegendsWhileShown()
{
    start(1, ProductSim::Fast);
    if (QTest::currentTestFailed())
        return;
    m_sim->setStoreTime(0);
    Device::setStoreWaitMs(0);
    const QString unitLegend = QStringLiteral("TBL1");
    programDefaults(1, unitLegend);
    if (QTest::currentTestFailed())
        return;

    auto product = connectedProduct(1);
    FrontPanel *face = nullptr;
    for (SectionPanel *panel : qAsConst(product->panels)) {
        if (!face)
            face = qobject_cast<FrontPanel *>(panel);
    }
    QVERIFY(face);
    auto *legend =
        qobject_cast<CvnButtonLegend *>(product->widgets->widget(SimRows::FirstButtonRow));
    QVERIFY(legend);
    QCOMPARE(legend->text().trimmed(), QStringLiteral("COM1"));
    MainSectionPanel *main = product->mainPanel;
    main->resize(1000, 800);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const auto shown = [main] {
        return main->productimageLabel->pixmap(Qt::ReturnByValue).toImage();
    };
    const auto facePicture = [face, main] {
        const QSize size = main->productimageLabel->pixmap(Qt::ReturnByValue).size();
        return face->viewToPixmap()
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .toImage();
    };
    QTRY_COMPARE(shown(), facePicture());
    const QImage before = shown();

    product->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-001."));
    QCOMPARE(legend->text().trimmed(), unitLegend);
    QTRY_COMPARE(shown(), facePicture());
    QVERIFY(shown() != before);
}

// Each level written to the unit is what its potentiometer holds: no level table may carry a
// code the wiper cannot take, or the read (which restores levels from their stored copies)
// would show one level while the unit plays another.
void tst_Va39001Sim::levels_everyCodeHeldByItsWiper_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("wiperRows");
    // ISL22343s of 128 taps, then X9408s of 64.
    QTest::newRow("rev1") << 1 << 32;
    QTest::newRow("rev2") << 2 << 32;
}

void tst_Va39001Sim::levels_everyCodeHeldByItsWiper()
{
    QFETCH(int, revision);
    QFETCH(int, wiperRows);
    // What the wipers hold is the subject here, not the link's pacing or the chips' store times
    // (both paced elsewhere): the many writes go out without the pause a command without reply
    // gets, and the chips store at once.
    m_com->setTxDelay(0);
    start(revision, ProductSim::Fast);
    if (QTest::currentTestFailed())
        return;
    m_sim->setStoreTime(0);
    Device::setStoreWaitMs(0);
    programDefaults(revision);
    if (QTest::currentTestFailed())
        return;
    auto product = connectedProduct(revision);
    product->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-001."));
    CvnModel *model = product->model;

    int wipers = 0;
    for (const Field *field : qAsConst(product->fields))
        wipers += qobject_cast<const PotentiometerDevice *>(field->device()) && model->lookupTable(field->row()) ? 1 : 0;
    QCOMPARE(wipers, wiperRows);
    CorvaneTest::HeldTaps taps;
    const QStringList faults = CorvaneTest::writeEveryWiperLevel(product.get(), m_com.get(), *m_sim, SimSignalWaitMs, &taps);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QStringList shared = CorvaneTest::levelsSharingATap(taps);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
}

void tst_Va39001Sim::readEditWrite_pinConfigurationRoundTrips_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("delivery");
    QTest::newRow("rev1 paced") << 1 << int(ProductSim::Paced);
    QTest::newRow("rev2 byte pieces") << 2 << int(ProductSim::Pieces);
}

void tst_Va39001Sim::readEditWrite_pinConfigurationRoundTrips()
{
    QFETCH(int, revision);
    QFETCH(int, delivery);
    start(revision, ProductSim::Delivery(delivery));
    if (QTest::currentTestFailed())
        return;
    programDefaults(revision);
    if (QTest::currentTestFailed())
        return;

    auto product = connectedProduct(revision);
    product->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-001."));
    QVERIFY(!product->isModified());

    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(SimRows::MultiFunctionSwitchRow, 0), 1, Qt::EditRole));
    QVERIFY(model->setData(model->index(SimRows::J2Pin12Row, 0), 2, Qt::EditRole));
    product->writeProduct();
    QCOMPARE(status(), QStringLiteral("Finished writing data to the VA39-001!"));
    // The verify's read-back leaves the product as unmodified as the write found it.
    QVERIFY(!product->isModified());

    // A fresh object knows nothing of the edit: what it shows came from the unit's pins.
    auto fresh = connectedProduct(revision);
    fresh->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-001."));
    QList<int> choices;
    for (const int row : {SimRows::MultiFunctionSwitchRow, SimRows::J2Pin6Row, SimRows::J2Pin11Row, SimRows::J2Pin12Row,
                          SimRows::J2Pin13Row})
        choices << fresh->model->data(fresh->model->index(row, 0), Qt::EditRole).toInt();
    QCOMPARE(choices, (QList<int>{1, 1, 2, 2, 2}));
}

void tst_Va39001Sim::alertRecord_switchesRecordModeOnTheWire()
{
    auto product = recordingUnit(ProductSim::Paced);
    QVERIFY(product);
    AlertsPanel *panel = product->alertsPanel();
    CorvaneTest::LogCapture log;

    // As a recording run asks: each alert on, then off; the next one may follow at once.
    for (int alert = 0; alert < 3; ++alert) {
        emit panel->enableAlertRecord(alert, true);
        emit panel->enableAlertRecord(alert, false);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->gpioWrites(), QByteArray::fromHex("060705070307"), SimSignalWaitMs);
    QVERIFY(!product->busy);
    QCOMPARE(m_sim->received(), switchBytes(6) + switchBytes(7) + switchBytes(5) + switchBytes(7) + switchBytes(3)
                                    + switchBytes(7));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("writeRecordAlertActiveFinished() ok=true")));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("writeRecordAlertInActiveFinished() ok=true")));

    // Other alert numbers only end recording.
    m_sim->clearGpioWrites();
    emit panel->enableAlertRecord(3, true);
    QCOMPARE(m_sim->gpioWrites(), QByteArray::fromHex("07"));

    // A later list of someone else's that fails is not the switches'.
    m_com->setResponseTimeout(FaultTimeoutMs);
    m_sim->injectFault(ProductSim::Drop);
    const DeviceCommandList other = product->productInterface->writeGpioCommands(7);
    QSignalSpy ended(m_com.get(), &CvnCom::listFinished);
    m_com->executeDeviceCommands(other, true);
    QVERIFY(ended.wait(SimSignalWaitMs));
    qDeleteAll(other);
    QVERIFY(!ended.at(0).at(1).toBool());
    QVERIFY(panel->recordWidget->statusLabel->text().isEmpty());
}

void tst_Va39001Sim::alertRecord_switchOffAskedInFinishedSignal_runsAfterIt()
{
    auto product = recordingUnit(ProductSim::Pieces);
    QVERIFY(product);
    AlertsPanel *panel = product->alertsPanel();
    m_com->setResponseTimeout(FaultTimeoutMs);
    // The ping reply before the switch-on is lost; the unit answers again after it.
    m_sim->injectFault(ProductSim::Drop);

    // Someone ends the recording while the failed list's end is being announced.
    int receivedInSignal = -1;
    const auto asked = connect(m_com.get(), &CvnCom::listFinished, this, [&] {
        if (receivedInSignal >= 0)
            return;
        // Only the failed list's reply is meant to be given up on soon: on a loaded machine the
        // short wait would fail the switch-off's ping too, which then never sends the switch.
        m_com->setResponseTimeout(ResponseTimeoutMs);
        const int before = m_sim->received().size();
        emit panel->enableAlertRecord(0, false);
        receivedInSignal = m_sim->received().size() - before;
    });
    emit panel->enableAlertRecord(0, true);
    disconnect(asked);
    QCOMPARE(panel->recordWidget->statusLabel->text(), QStringLiteral("Error recording Alerts."));
    QCOMPARE(receivedInSignal, 0);

    // The switch-off runs afterwards, on its own.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->gpioWrites(), QByteArray::fromHex("07"), SimSignalWaitMs);
    QTRY_VERIFY(!product->busy);
}

void tst_Va39001Sim::alertRecord_switchAskedWhileListRuns_waitsForIt()
{
    auto product = recordingUnit(ProductSim::Paced);
    QVERIFY(product);
    AlertsPanel *panel = product->alertsPanel();

    // The panel's timers run while a switch waits for the unit: the next request comes then.
    bool askedWhileBusy = false;
    const auto asked = connect(m_com.get(), &CvnCom::executingCommand, this, [&] {
        if (askedWhileBusy || !product->busy)
            return;
        askedWhileBusy = true;
        emit panel->enableAlertRecord(0, false);
        emit panel->enableAlertRecord(1, true);
    });
    emit panel->enableAlertRecord(0, true);
    disconnect(asked);
    QVERIFY(askedWhileBusy);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->gpioWrites(), QByteArray::fromHex("060705"), SimSignalWaitMs);
    QTRY_VERIFY(!product->busy);
    QCOMPARE(m_sim->received(), switchBytes(6) + switchBytes(7) + switchBytes(5));
    QVERIFY(panel->recordWidget->statusLabel->text().isEmpty());
}

void tst_Va39001Sim::alertRecord_failedSwitch_reportsRecordingError_data()
{
    QTest::addColumn<bool>("enable");
    QTest::newRow("switch on") << true;
    QTest::newRow("switch off") << false;
}

void tst_Va39001Sim::alertRecord_failedSwitch_reportsRecordingError()
{
    QFETCH(bool, enable);
    auto product = recordingUnit(ProductSim::Pieces);
    QVERIFY(product);
    AlertsPanel *panel = product->alertsPanel();
    m_com->setResponseTimeout(FaultTimeoutMs);
    m_sim->injectFault(ProductSim::Silence);
    CorvaneTest::LogCapture log;

    emit panel->enableAlertRecord(1, enable);
    QTRY_COMPARE_WITH_TIMEOUT(panel->recordWidget->statusLabel->text(), QStringLiteral("Error recording Alerts."),
                              SimSignalWaitMs);
    QVERIFY(!product->busy);
    QCOMPARE(m_sim->gpioWrites(), QByteArray());
    QVERIFY(log.contains(Logger::Trace, enable ? QStringLiteral("writeRecordAlertActiveFinished() ok=false")
                                               : QStringLiteral("writeRecordAlertInActiveFinished() ok=false")));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("AlertsPanel::recordingError()")));
}

CORVANE_TEST_MAIN(tst_Va39001Sim)
#include "tst_va39001sim.moc"
