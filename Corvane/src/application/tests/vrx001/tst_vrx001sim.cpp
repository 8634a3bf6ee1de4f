// A simulated VRX-001 of each hardware version as the program meets it: identified from its
// header through the catalogue, read, edited, written with verify and read back over the product
// link, with the control link open on its own port; and its virtual front panel driven live by
// the user.
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvnknob.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "graphicsview.h"
#include "logcapture.h"
#include "productdataheader.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "vcore.h"
#include "vled.h"
#include "vrx001.h"
#include "vrx001frontpanel.h"
#include "vrx001model.h"

#include <QAction>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#endif

namespace {

constexpr int Vrx001ProductPort = 9;
constexpr int Vrx001ControlPort = 3;
constexpr int Vrx001PollWaitMs = 5000;
constexpr int Vrx001FastPollMs = 50;
// Long enough that no poll comes while a step is watched.
constexpr int Vrx001NoPollMs = 600000;
// The product's lines on the control bridge's GPIO port: the call line high, and none.
constexpr quint8 Vrx001CallRaised = 0x7F;
constexpr quint8 Vrx001LinesIdle = 0x3F;
// The RT volume of row 127: wiper 1 of the potentiometer at A8h in both versions.
constexpr int Vrx001RtVolumeRow = 127;
constexpr quint8 Vrx001RtVolumeChip = 0xA8;
constexpr int Vrx001RtVolumeWiper = 1;
// The RX volume: wiper 0 of the potentiometer at A6h.
constexpr quint8 Vrx001RxVolumeChip = 0xA6;

QString vrx001Image(int version)
{
    return QFINDTESTDATA(version == 2 ? "../../../../../tools/productsim/images/vrx-001-v2.json"
                                      : "../../../../../tools/productsim/images/vrx-001.json");
}

int vrx001Row(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole).toInt();
}

int vrx001Wiper(const ProductSim &sim, quint8 chip = Vrx001RtVolumeChip, int wiperIndex = Vrx001RtVolumeWiper)
{
    const QByteArray wiper = sim.readControlMemory(0, chip, wiperIndex, 1);
    return wiper.size() == 1 ? quint8(wiper.at(0)) : -1;
}

// The tap a knob's level takes: the first version's wipers have 128, the second's 256.
int vrx001Tap(int version, int level)
{
    return version == 2 ? level : (level * 127 + 127) / 255;
}

// The level a tap reads back as.
int vrx001Level(int version, int tap)
{
    return version == 2 ? tap : (tap * 255 + 63) / 127;
}

QString vrx001LegendHtml(const QString &style, const QString &text)
{
    QGraphicsTextItem item;
    item.setHtml(QStringLiteral("<a href='btn' style='%1'>%2</a>").arg(style, text));
    return item.toHtml();
}

} // namespace

class tst_Vrx001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_withControlLink_data();
    void identify_readEditWriteReadBack_withControlLink();
    void virtualPanel_userDrivesControls_liveOnTheControlLink();
    void productWrite_controlLinkWriteFails_endsFailed();
    void linkButton_unitLost_saysSoAndStillCloses();

private:
    // The unit on both links, delivering fast, the product made as the catalogue names it.
    SimulatedUnit::ProductPtr connect(int version, const QString &className);

    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Vrx001Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va39001/va39001-v2.dat"),
               QStringLiteral("products/vrx001/vrx001.dat"), QStringLiteral("products/vrx001/vrx001-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
    g_cvnOptions->setComPort2Number(Vrx001ControlPort);
}

void tst_Vrx001Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Vrx001Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_Vrx001Sim::cleanup()
{
    m_unit.reset();
    SimulatedUnit::realWaits();
}

SimulatedUnit::ProductPtr tst_Vrx001Sim::connect(int version, const QString &className)
{
    const QString found = m_unit->identify(vrx001Image(version), Vrx001ProductPort, quint32(version));
    if (found != QStringLiteral("VRX-001 %1 %2").arg(version).arg(className)) {
        qWarning() << "identified as" << found;
        return nullptr;
    }
    if (!m_unit->sim().startControl(VCore::programFolder(), Vrx001ControlPort)) {
        qWarning() << m_unit->sim().errorString();
        return nullptr;
    }
    m_unit->setDelivery(ProductSim::Fast);
    return m_unit->connectedProduct(className);
}

void tst_Vrx001Sim::identify_readEditWriteReadBack_withControlLink_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    QTest::newRow("v1 paced") << 1 << "Vrx001" << int(ProductSim::Paced);
    QTest::newRow("v2 byte pieces") << 2 << "Vrx001v2" << int(ProductSim::Pieces);
}

void tst_Vrx001Sim::identify_readEditWriteReadBack_withControlLink()
{
    QFETCH(int, version);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    SimulatedUnit::ProductPtr product = connect(version, className);
    QVERIFY(product);
    auto *vrx001 = qobject_cast<Vrx001 *>(product.get());
    QVERIFY(vrx001);
    QCOMPARE(product->panels.size(), 16);
    QVERIFY(m_unit->programDefaults(product.get()));
    ProductSim &sim = m_unit->sim();
    m_unit->setDelivery(ProductSim::Delivery(delivery));

    // The control link opens on its own port; the product link is not opened again.
    int productOpened = 0;
    QObject counter;
    QObject::connect(&m_unit->com(), &CvnCom::connectionOpened, &counter,
                     [&productOpened](const ProductDataHeader &) { ++productOpened; });
    auto *front = qobject_cast<Vrx001FrontPanel *>(vrx001->frontPanel());
    AbstractRemoteControl *control = vrx001->remoteControl();
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Enable Product Control on COM3"));
    front->enableRemoteControlAction->trigger();
    QVERIFY(control->isOpen());
    QTRY_VERIFY(sim.isControlPortOpen());
    // The write of the open runs on the link; the window went on.
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Close Remote Control on COM3"));
    QVERIFY(front->linkLed->isChecked());
    for (QAction *action : front->settingsActions())
        QVERIFY(action->isEnabled());
    // Without "-rd" the link's console stays hidden.
    QVERIFY(control->consoleWidget()->isHidden());

    // A read also reads the unit's live values into the panel's rows.
    QVERIFY(sim.writeControlMemory(0, Vrx001RtVolumeChip, Vrx001RtVolumeWiper, QByteArray(1, char(0x2A))));
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX-001."));
    QTRY_COMPARE_WITH_TIMEOUT(vrx001Row(product.get(), Vrx001RtVolumeRow), vrx001Level(version, 0x2A), SimulatedUnit::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    QVERIFY(!product->isModified());
    // The defaults' pins worked back: CVR output, reset input off.
    QCOMPARE(vrx001Row(product.get(), Vrx001Model::J1Pin20Row), 0);
    QCOMPARE(vrx001Row(product.get(), Vrx001Model::J3Pin13Row), 0);

    // Edited: a legend and the J3 pin 13 choice; written with verify; the live values follow.
    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(10, 0), QStringLiteral("ADF1"), Qt::EditRole));
    QVERIFY(model->setData(model->index(Vrx001Model::J3Pin13Row, 0), 1, Qt::EditRole));
    QVERIFY(model->setData(model->index(Vrx001RtVolumeRow, 0), 0x15, Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VRX-001!"));
    QVERIFY(!product->isModified());
    QTRY_COMPARE_WITH_TIMEOUT(vrx001Wiper(sim), vrx001Tap(version, 0x15), SimulatedUnit::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    QVERIFY(product->afterWrite());

    front->enableRemoteControlAction->trigger();
    QVERIFY(!control->isOpen());
    QTRY_VERIFY(!sim.isControlPortOpen());
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Enable Remote Control on COM3"));
    QVERIFY(!front->linkLed->isChecked());
    for (QAction *action : front->settingsActions())
        QVERIFY(!action->isEnabled());
    QCOMPARE(productOpened, 0);

    // Closed, a read and a write leave the control link alone.
    sim.clearControlReceived();
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX-001."));
    QCOMPARE(fresh->model->data(fresh->model->index(10, 0), Qt::EditRole).toString(), QStringLiteral("ADF1"));
    QCOMPARE(vrx001Row(fresh.get(), Vrx001Model::J3Pin13Row), 1);
    QVERIFY(vrx001Row(fresh.get(), Vrx001RtVolumeRow) != 0x15);
    QVERIFY(sim.controlReceived().isEmpty());
    QCOMPARE(productOpened, 0);
    fresh->setConnected(false);
    product->setConnected(false);
}

void tst_Vrx001Sim::virtualPanel_userDrivesControls_liveOnTheControlLink()
{
    SimulatedUnit::ProductPtr product = connect(1, QStringLiteral("Vrx001"));
    QVERIFY(product);
    auto *vrx001 = qobject_cast<Vrx001 *>(product.get());
    auto *front = qobject_cast<Vrx001FrontPanel *>(vrx001->frontPanel());
    AbstractRemoteControl *control = vrx001->remoteControl();
    ProductSim &sim = m_unit->sim();
    int productOpened = 0;
    QObject counter;
    QObject::connect(&m_unit->com(), &CvnCom::connectionOpened, &counter,
                     [&productOpened](const ProductDataHeader &) { ++productOpened; });
    front->resize(1200, 900);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));

    // With "-rd" the console shows while the link is open; the user clicks the tool button.
    g_cvnOptions->setSuperUser(true);
    auto superUserOff = qScopeGuard([] { g_cvnOptions->setSuperUser(false); });
    QWidget *enable = front->toolBar->widgetForAction(front->enableRemoteControlAction);
    QVERIFY(enable);
    QTest::mouseClick(enable, Qt::LeftButton);
    QTRY_VERIFY(control->isOpen());
    QVERIFY(!control->consoleWidget()->isHidden());

    // The RX knob: a click gives it the focus, a key turns it, the wiper follows.
    CorvaneTest::LogCapture log;
    GraphicsView *view = front->view;
    auto *knob = qobject_cast<CvnKnob *>(product->widgets->widget(Vrx001Model::RxVolumeKnobRow));
    QVERIFY(knob);
    const int before = vrx001Row(product.get(), Vrx001Model::RxVolumeKnobRow);
    view->centerOn(knob->item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(knob->item->sceneBoundingRect().center()));
    QTRY_VERIFY(knob->item->hasFocus());
    QTest::keyClick(view, Qt::Key_Up);
    const int turned = vrx001Row(product.get(), Vrx001Model::RxVolumeKnobRow);
    QVERIFY(turned != before);
    QTRY_COMPARE(vrx001Wiper(sim, Vrx001RxVolumeChip, 0), vrx001Tap(1, turned));
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("Vrx001::onWidgetValueChanged row= 107")));

    // The J3 pin 13 choice is configuration: it waits for a write.
    control->setPollInterval(Vrx001NoPollMs);
    QTRY_VERIFY(!control->isBusy());
    sim.clearControlReceived();
    log.clear();
    emit product->widgets->widgetValueChangeFinished(Vrx001Model::J3Pin13Row);
    QVERIFY(!log.contains(Logger::Debug, QStringLiteral("Vrx001::onWidgetValueChanged")));
    QVERIFY(sim.controlReceived().isEmpty());

    // The unit raises its call line: CALL lights once; lowered: white again.
    control->setPollInterval(Vrx001FastPollMs);
    CvnButtonLegend *call = qobject_cast<CvnButtonLegend *>(product->widgets->widget(Vrx001::CallLegendRow));
    sim.setControlGpioInputs(Vrx001CallRaised);
    const QString lit =
        vrx001LegendHtml(QStringLiteral("font: bold 17px; color: #79FF79; text-decoration: none;"), QStringLiteral("CALL"));
    QTRY_COMPARE_WITH_TIMEOUT(call->textItem->toHtml(), lit, Vrx001PollWaitMs);
    // Later polls with the line still high draw nothing again.
    call->textItem->setPlainText(QStringLiteral("drawn once"));
    const int polls = sim.controlCounters().bytesReceived;
    QTRY_VERIFY_WITH_TIMEOUT(sim.controlCounters().bytesReceived > polls + 8, Vrx001PollWaitMs);
    QCOMPARE(call->textItem->toPlainText(), QStringLiteral("drawn once"));
    call->textItem->setPlainText(QStringLiteral("CALL"));
    sim.setControlGpioInputs(Vrx001LinesIdle);
    QTRY_COMPARE_WITH_TIMEOUT(
        call->textItem->toHtml(),
        vrx001LegendHtml(QStringLiteral("font: bold 17px; color: white; text-decoration: none;"), QStringLiteral("CALL")),
        Vrx001PollWaitMs);

    // The unit falls silent: the light goes out, once; it answers again: the light comes back.
    QVERIFY(front->linkLed->isChecked());
    // Said on the link's thread, heard queued on the test's, as the window hears it.
    int answering = 0;
    QObject heard;
    QObject::connect(control, &AbstractRemoteControl::answeringChanged, &heard, [&answering] { ++answering; });
    sim.injectControlFault({ProductSim::Silence});
    QTRY_VERIFY_WITH_TIMEOUT(!front->linkLed->isChecked(), Vrx001PollWaitMs);
    sim.clearFaults();
    QTRY_VERIFY_WITH_TIMEOUT(front->linkLed->isChecked(), Vrx001PollWaitMs);
    QTRY_COMPARE(answering, 2);
    QVERIFY(control->isOpen());
    control->setPollInterval(AbstractRemoteControl::DefaultPollInterval);

    // Closed with a click; the product link was never opened again.
    QTest::mouseClick(enable, Qt::LeftButton);
    QTRY_VERIFY(!control->isOpen());
    QVERIFY(control->consoleWidget()->isHidden());
    QVERIFY(!front->linkLed->isChecked());
    QCOMPARE(productOpened, 0);
    product->setConnected(false);
}

void tst_Vrx001Sim::productWrite_controlLinkWriteFails_endsFailed()
{
    SimulatedUnit::ProductPtr product = connect(1, QStringLiteral("Vrx001"));
    QVERIFY(product);
    auto *vrx001 = qobject_cast<Vrx001 *>(product.get());
    auto *front = qobject_cast<Vrx001FrontPanel *>(vrx001->frontPanel());
    AbstractRemoteControl *control = vrx001->remoteControl();
    ProductSim &sim = m_unit->sim();
    QVERIFY(m_unit->programDefaults(product.get()));
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX-001."));
    front->enableRemoteControlAction->trigger();
    QVERIFY(control->isOpen());
    control->setPollInterval(Vrx001NoPollMs);
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);

    // The first read-back of the link's write of all values comes back changed: the unit's
    // memory is written and verified, the product's write is not finished.
    sim.injectControlFault(SimFaults::Spec{SimFaults::Corrupt, 0, -1, -1});
    CorvaneTest::LogCapture log;
    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(10, 0), QStringLiteral("ADF1"), Qt::EditRole));
    product->writeProduct();
    const QString failed = QStringLiteral("Write Failed: 1 writes not verified.");
    QCOMPARE(m_unit->status(), QStringLiteral("*** Error writing to the VRX-001: %1").arg(failed));
    QVERIFY(log.contains(Logger::Error, failed));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Finished writing data to the VRX-001!")));
    // The line was written before the write's end was shown.
    QVERIFY(!control->isBusy());

    // Without the fault the same write finishes after the link's write.
    sim.clearFaults();
    log.clear();
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VRX-001!"));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Write Finished.")));
    front->enableRemoteControlAction->trigger();
    QVERIFY(!control->isOpen());
    product->setConnected(false);
}

void tst_Vrx001Sim::linkButton_unitLost_saysSoAndStillCloses()
{
    SimulatedUnit::ProductPtr product = connect(1, QStringLiteral("Vrx001"));
    QVERIFY(product);
    auto *vrx001 = qobject_cast<Vrx001 *>(product.get());
    auto *front = qobject_cast<Vrx001FrontPanel *>(vrx001->frontPanel());
    AbstractRemoteControl *control = vrx001->remoteControl();
    ProductSim &sim = m_unit->sim();
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    QAction *action = front->enableRemoteControlAction;
    QWidget *button = front->toolBar->widgetForAction(action);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(control->isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    const QString open = QStringLiteral("Close Remote Control on COM3");
    QCOMPARE(action->text(), open);
    QCOMPARE(action->toolTip(), open);
    control->setPollInterval(Vrx001FastPollMs);

    // The unit falls silent, then its port goes: the button says each.
    const QString tipEnd = QStringLiteral(". The link looks for the product again; press to close the link.");
    sim.injectControlFault({ProductSim::Silence});
    QTRY_COMPARE_WITH_TIMEOUT(action->text(), QStringLiteral("Close Remote Control on COM3 (lost: no answer)"),
                              Vrx001PollWaitMs);
    QCOMPARE(action->toolTip(), QStringLiteral("Remote Control lost: the product on COM3 does not answer") + tipEnd);
    sim.stopControl();
    QTRY_COMPARE_WITH_TIMEOUT(action->text(), QStringLiteral("Close Remote Control on COM3 (lost: port gone)"),
                              Vrx001PollWaitMs);
    QCOMPARE(action->toolTip(), QStringLiteral("Remote Control lost: COM3 went away") + tipEnd);
    QVERIFY(!front->linkLed->isChecked());
    QVERIFY(control->isOpen());

    // Pressed while lost, it closes the link as ever.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!control->isOpen());
    const QString closed = QStringLiteral("Enable Remote Control on COM3");
    QCOMPARE(action->text(), closed);
    QCOMPARE(action->toolTip(), closed);
    // Nothing late from the link brings the lost text back.
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(action->text(), closed);
    QVERIFY(!front->linkLed->isChecked());
    control->setPollInterval(AbstractRemoteControl::DefaultPollInterval);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Vrx001Sim)
#include "tst_vrx001sim.moc"
