// A simulated VCH3-001 as the program meets it: identified from its header through the
// catalogue, read (with the flash run after it), edited, written with verify and read back over
// the product link; its front panel's two links on the control port (a VRX unit driven live, or
// a head monitored), the live rows and the unit's call and transmit lines.
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "connectormappanel.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvnfilechooser.h"
#include "cvnknob.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "graphicsview.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "sectionpanel.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "vch3001.h"
#include "vch3001flashprogrammer.h"
#include "vch3001frontpanel.h"
#include "vch3001model.h"
#include "vch3001remotecontrol.h"
#include "vch3001remotemonitor.h"
#include "vch3001selectconfigfiledialog.h"
#include "vcore.h"
#include "vled.h"
#include "vrx001controlbytes.h"

#include <QAction>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QPixmap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

constexpr int vch3SimProductPort = 9;
constexpr int vch3SimControlPort = 2;
// The pseudo-terminal is no cable: on a loaded machine the kernel hands its bytes over late, a
// round trip up to about 100 ms beside the 9600-baud line time, which the product's receive
// time-out does not allow for. A reply that comes in time returns at once, so this costs nothing.
constexpr int vch3SimFlashRxTimeoutMs = 2000;

SimulatedUnit::ProductPtr vch3SimPatientFlash(SimulatedUnit::ProductPtr product)
{
    if (auto *vch3 = qobject_cast<Vch3001 *>(product.get()))
        vch3->flashProgrammer->rxTimeout = vch3SimFlashRxTimeoutMs;
    return product;
}
constexpr int vch3SimWaitMs = 10000;
// A flash run at the line rate.
constexpr int vch3SimRunWaitMs = 30000;
constexpr int vch3SimFastPollMs = 50;
// Long enough that no poll comes while a step is watched.
constexpr int vch3SimNoPollMs = 600000;
// The unit's lines on the control bridge's GPIO port: none, the call line, the transmit line.
constexpr quint8 vch3SimLinesIdle = 0x3F;
constexpr quint8 vch3SimCallRaised = 0x7F;
constexpr quint8 vch3SimTxRaised = 0xBF;
// The RX volume: wiper 0 of the potentiometer at A6h.
constexpr quint8 vch3SimRxChip = 0xA6;
// The configuration headers in the header EEPROM, which the product's own writes leave alone.
constexpr int vch3SimHeadersOffset = 64;
constexpr int vch3SimHeadersBytes = 88;

const char *const vch3SimGreen = "font: bold 17px; color: #79FF79; text-decoration: none;";
const char *const vch3SimWhite = "font: bold 17px; color: white; text-decoration: none;";

QString vch3SimImage()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/vch3-001.json");
}

QVariant vch3SimRow(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

QString vch3SimLegendHtml(const QString &style, const QString &text)
{
    QGraphicsTextItem item;
    item.setHtml(QStringLiteral("<a href='btn' style='%1'>%2</a>").arg(style, text));
    return item.toHtml();
}

int vch3SimWiper(const ProductSim &sim, quint8 chip, int wiper)
{
    const QByteArray bytes = sim.readControlMemory(0, chip, wiper, 1);
    return bytes.size() == 1 ? quint8(bytes.at(0)) : -1;
}

} // namespace

class tst_Vch3001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // First: the lines' shown states live for the whole program.
    void callAndTransmit_firstFalseAfterStart_changesNothing();
    void callAndTransmit_drawnOnceEachChange_data();
    void callAndTransmit_drawnOnceEachChange();
    void identify_readEditWriteReadBack_withControlLink_data();
    void identify_readEditWriteReadBack_withControlLink();
    void productWrite_afterFlashRunRewroteHeaders_verifies();
    void frontPanel_linksOneAtATime_ledsTextsConsolesWatchDog();
    void frontPanel_linkThatDoesNotOpen_changesNothing_data();
    void frontPanel_linkThatDoesNotOpen_changesNothing();
    void liveRows_reachTheUnit_othersDoNot_data();
    void liveRows_reachTheUnit_othersDoNot();
    void actionsAndPictures();

private:
    // The unit identified and the product made as the catalogue names it; the control bridge
    // started on its port when asked. Its chips store at once and the program waits for no store.
    SimulatedUnit::ProductPtr connect(bool withControl = true);
    // Opens the remote control from the panel's action and waits for it.
    bool openControl(Vch3001 *product);
    // The call or transmit line raised, then lowered, each drawn once.
    void raiseAndLowerLine(Vch3001 *product, quint8 raised, int row, const QString &text, bool placeholder);

    std::unique_ptr<SimulatedUnit> m_unit;
    int m_productOpened = 0;
    std::unique_ptr<QObject> m_counter;
};

void tst_Vch3001Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(this, {QStringLiteral("products/vch3001/vch3001.dat"),
                                               QStringLiteral("corvanedat/legendsconvert.dat"),
                                               QStringLiteral("corvanedat/products.dat")}));
    g_cvnOptions->setComPort2Number(vch3SimControlPort);
}

void tst_Vch3001Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Vch3001Sim::init()
{
    g_cvnOptions->setComPort2Number(vch3SimControlPort);
    m_unit = std::make_unique<SimulatedUnit>();
    m_productOpened = 0;
    m_counter = std::make_unique<QObject>();
}

void tst_Vch3001Sim::cleanup()
{
    m_counter.reset();
    m_unit.reset();
    SimulatedUnit::realWaits();
}

SimulatedUnit::ProductPtr tst_Vch3001Sim::connect(bool withControl)
{
    const QString found = m_unit->identify(vch3SimImage(), vch3SimProductPort, 142);
    if (found != QStringLiteral("VCH3-001 1 Vch3001")) {
        qWarning() << "identified as" << found;
        return nullptr;
    }
    m_unit->setDelivery(ProductSim::Fast);
    // Counted from here: a link that opens again after the identification is a fault.
    QObject::connect(&m_unit->com(), &CvnCom::connectionOpened, m_counter.get(),
                     [this](const ProductDataHeader &) { ++m_productOpened; });
    if (withControl && !m_unit->sim().startControl(VCore::programFolder(), vch3SimControlPort)) {
        qWarning() << m_unit->sim().errorString();
        return nullptr;
    }
    return vch3SimPatientFlash(m_unit->connectedProduct(QStringLiteral("Vch3001")));
}

bool tst_Vch3001Sim::openControl(Vch3001 *product)
{
    product->frontPanel()->remoteControlAction->trigger();
    // The link reads the unit on its own thread; the test goes on once it is done.
    return product->remoteControl->isOpen()
        && QTest::qWaitFor([&] { return m_unit->sim().isControlPortOpen() && !product->remoteControl->isBusy(); },
                           vch3SimWaitMs);
}

void tst_Vch3001Sim::raiseAndLowerLine(Vch3001 *product, quint8 raised, int row, const QString &text,
                                       bool placeholder)
{
    ProductSim &sim = m_unit->sim();
    auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
    QVERIFY(legend);
    const QString green = placeholder ? QString() : QString::fromLatin1(vch3SimGreen);
    const QString white = placeholder ? QString() : QString::fromLatin1(vch3SimWhite);
    const QString escaped = text.toHtmlEscaped();

    sim.setControlGpioInputs(raised);
    QTRY_COMPARE_WITH_TIMEOUT(legend->textItem->toHtml(), vch3SimLegendHtml(green, escaped), vch3SimWaitMs);
    // Later polls with the line still raised draw nothing again (a redraw would style the text).
    legend->textItem->setPlainText(QStringLiteral("drawn once"));
    const QString marker = legend->textItem->toHtml();
    const int polls = sim.controlCounters().bytesReceived;
    QTRY_VERIFY_WITH_TIMEOUT(sim.controlCounters().bytesReceived > polls + 8, vch3SimWaitMs);
    QCOMPARE(legend->textItem->toHtml(), marker);
    // The redraw takes the legend's text from its item.
    legend->textItem->setPlainText(text);
    sim.setControlGpioInputs(vch3SimLinesIdle);
    QTRY_COMPARE_WITH_TIMEOUT(legend->textItem->toHtml(), vch3SimLegendHtml(white, escaped), vch3SimWaitMs);
}

void tst_Vch3001Sim::callAndTransmit_firstFalseAfterStart_changesNothing()
{
    SimulatedUnit::ProductPtr product = connect();
    QVERIFY(product);
    auto *vch3 = qobject_cast<Vch3001 *>(product.get());
    QVERIFY(vch3);
    ProductSim &sim = m_unit->sim();
    sim.setControlGpioInputs(vch3SimLinesIdle);
    auto *call = qobject_cast<CvnButtonLegend *>(product->widgets->widget(Vch3001::CallLegendRow));
    auto *tx = qobject_cast<CvnButtonLegend *>(product->widgets->widget(Vch3001::TxLegendRow));
    QVERIFY(call && tx);
    QVERIFY(openControl(vch3));
    vch3->remoteControl->setPollInterval(vch3SimFastPollMs);
    // A redraw would style the text.
    call->textItem->setPlainText(QStringLiteral("untouched"));
    tx->textItem->setPlainText(QStringLiteral("untouched"));
    const QString marker = call->textItem->toHtml();
    // Polls report both lines low: the state the program started with, so nothing is drawn.
    const int polls = sim.controlCounters().bytesReceived;
    QTRY_VERIFY_WITH_TIMEOUT(sim.controlCounters().bytesReceived > polls + 8, vch3SimWaitMs);
    QCOMPARE(call->textItem->toHtml(), marker);
    QCOMPARE(tx->textItem->toHtml(), marker);
    vch3->frontPanel()->remoteControlAction->trigger();
    QVERIFY(!vch3->remoteControl->isOpen());
    QCOMPARE(m_productOpened, 0);
    product->setConnected(false);
}

void tst_Vch3001Sim::callAndTransmit_drawnOnceEachChange_data()
{
    QTest::addColumn<int>("raised");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<bool>("placeholder");
    QTest::newRow("call") << int(vch3SimCallRaised) << Vch3001::CallLegendRow << "CALL" << false;
    QTest::newRow("transmit") << int(vch3SimTxRaised) << Vch3001::TxLegendRow << "TX" << false;
    QTest::newRow("call on the placeholder: no style") << int(vch3SimCallRaised) << Vch3001::CallLegendRow << "----"
                                                       << true;
    QTest::newRow("call legend escaped") << int(vch3SimCallRaised) << Vch3001::CallLegendRow << "A<&" << false;
}

void tst_Vch3001Sim::callAndTransmit_drawnOnceEachChange()
{
    QFETCH(int, raised);
    QFETCH(int, row);
    QFETCH(QString, legend);
    QFETCH(bool, placeholder);
    SimulatedUnit::ProductPtr product = connect();
    QVERIFY(product);
    auto *vch3 = qobject_cast<Vch3001 *>(product.get());
    if (vch3SimRow(product.get(), row).toString() != legend)
        QVERIFY(product->model->setData(product->model->index(row, 0), legend, Qt::EditRole));
    m_unit->sim().setControlGpioInputs(vch3SimLinesIdle);
    QVERIFY(openControl(vch3));
    vch3->remoteControl->setPollInterval(vch3SimFastPollMs);
    raiseAndLowerLine(vch3, quint8(raised), row, legend, placeholder);
    vch3->frontPanel()->remoteControlAction->trigger();
    QCOMPARE(m_productOpened, 0);
    product->setConnected(false);
}

void tst_Vch3001Sim::identify_readEditWriteReadBack_withControlLink_data()
{
    QTest::addColumn<int>("delivery");
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("byte pieces") << int(ProductSim::Pieces);
}

void tst_Vch3001Sim::identify_readEditWriteReadBack_withControlLink()
{
    QFETCH(int, delivery);
    SimulatedUnit::ProductPtr product = connect();
    QVERIFY(product);
    auto *vch3 = qobject_cast<Vch3001 *>(product.get());
    QVERIFY(vch3);
    ProductSim &sim = m_unit->sim();
    // The paced road keeps the parts' own store times and the program's waits.
    m_unit->setDelivery(ProductSim::Delivery(delivery));

    // The six panels in their order.
    QCOMPARE(product->panels.size(), 6);
    QCOMPARE(product->panels.at(2)->objectName(), QStringLiteral("setup3panel"));
    QCOMPARE(product->panels.at(2)->title, QStringLiteral("Corvane Setup - Virtual Panel"));
    QCOMPARE(product->panels.at(3)->objectName(), QStringLiteral("setup4panel"));
    QCOMPARE(product->panels.at(3)->title, QStringLiteral("Corvane Setup - VRX-001"));
    QCOMPARE(static_cast<SectionPanel *>(vch3->frontPanel()), product->panels.at(4));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(5));

    // The control link open: a read also reads the unit's live values into the rows.
    QVERIFY(openControl(vch3));
    vch3->remoteControl->setPollInterval(vch3SimNoPollMs);
    QTRY_VERIFY_WITH_TIMEOUT(!vch3->remoteControl->isBusy(), vch3SimWaitMs);
    QVERIFY(sim.writeControlMemory(0, vch3SimRxChip, 0, QByteArray(1, char(0x2A))));
    QSignalSpy available(product.get(), &CvnProduct::availableStatusChanged);
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VCH3-001."));
    // The unit's tap 2Ah of 128 is the knob's level 84.
    QTRY_COMPARE_WITH_TIMEOUT(vch3SimRow(product.get(), Vch3001Model::RxVolumeKnobRow).toInt(), 84, vch3SimWaitMs);
    // Then one flash run of the headers and the Pots data.
    QTRY_COMPARE_WITH_TIMEOUT(available.size(), 2, vch3SimRunWaitMs);
    QCOMPARE(available.at(0).at(0).toBool(), false);
    QCOMPARE(available.at(1).at(0).toBool(), true);
    QCOMPARE(m_unit->status(), QStringLiteral("Ready."));
    QVERIFY(!product->isModified());
    const QByteArray headers = sim.readMemory(0, 0xA0, vch3SimHeadersOffset, vch3SimHeadersBytes);

    // A legend and the RX knob edited, written with verify; the unit's live value follows.
    QVERIFY(product->model->setData(product->model->index(Vch3001Model::FirstLegendRow, 0), QStringLiteral("HF1"),
                                    Qt::EditRole));
    QVERIFY(product->model->setData(product->model->index(Vch3001Model::RxVolumeKnobRow, 0), 0x15, Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VCH3-001!"));
    QVERIFY(!product->isModified());
    // The knob's level 15h takes the tap 0Ah of 128.
    QTRY_COMPARE_WITH_TIMEOUT(vch3SimWiper(sim, vch3SimRxChip, 0), 0x0A, vch3SimWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!vch3->remoteControl->isBusy(), vch3SimWaitMs);
    QCOMPARE(sim.readMemory(0, 0xA0, vch3SimHeadersOffset, vch3SimHeadersBytes), headers);
    vch3->frontPanel()->remoteControlAction->trigger();
    QVERIFY(!vch3->remoteControl->isOpen());

    // Read back by a new product, the control link closed: the legend is the unit's.
    SimulatedUnit::ProductPtr fresh = vch3SimPatientFlash(m_unit->connectedProduct(QStringLiteral("Vch3001")));
    QVERIFY(fresh);
    QSignalSpy freshAvailable(fresh.get(), &CvnProduct::availableStatusChanged);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VCH3-001."));
    QCOMPARE(vch3SimRow(fresh.get(), Vch3001Model::FirstLegendRow).toString(), QStringLiteral("HF1"));
    QTRY_COMPARE_WITH_TIMEOUT(freshAvailable.size(), 2, vch3SimRunWaitMs);
    QCOMPARE(available.size(), 2);
    QCOMPARE(m_productOpened, 0);
    fresh->setConnected(false);
    product->setConnected(false);
}

void tst_Vch3001Sim::productWrite_afterFlashRunRewroteHeaders_verifies()
{
    SimulatedUnit::ProductPtr product = connect(false);
    QVERIFY(product);
    auto *vch3 = qobject_cast<Vch3001 *>(product.get());
    ProductSim &sim = m_unit->sim();
    QSignalSpy available(product.get(), &CvnProduct::availableStatusChanged);
    product->readProduct();
    QTRY_COMPARE_WITH_TIMEOUT(available.size(), 2, vch3SimRunWaitMs);
    vch3->readAction->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(available.size(), 4, vch3SimRunWaitMs);

    // The unit's configuration saved, one Pots byte changed: written, it gives new headers.
    const QString fileName = VCore::programPath(QStringLiteral("vch3sim-config.txt"));
    QVERIFY(qobject_cast<Vch3001Model *>(product->model)->saveConfigFile(fileName));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    const int pots = lines.indexOf(QRegularExpression(QStringLiteral("^2,0000,.*")));
    QVERIFY(pots >= 0);
    QStringList items = lines.at(pots).split(QLatin1Char(','));
    items[2] = QStringLiteral("%1").arg(items.at(2).toInt(nullptr, 16) ^ 0x01, 2, 16, QLatin1Char('0')).toUpper();
    lines[pots] = items.join(QLatin1Char(','));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    file.write(lines.join(QLatin1Char('\n')).toLatin1());
    file.close();
    const QByteArray headersBefore = sim.readMemory(0, 0xA0, vch3SimHeadersOffset, vch3SimHeadersBytes);

    CorvaneTest::ModalAnswerer chooser(
        [fileName](QWidget *modal) {
            auto *dialog = qobject_cast<Vch3001SelectConfigFileDialog *>(modal);
            QVERIFY(dialog);
            dialog->fileChooser->setFileName(fileName);
            dialog->accept();
        });
    vch3->writeAction->trigger();
    QVERIFY(chooser.answered());
    QTRY_COMPARE_WITH_TIMEOUT(available.size(), 6, vch3SimRunWaitMs);
    QCOMPARE(m_unit->status(), QStringLiteral("Ready."));
    QVERIFY(sim.readMemory(0, 0xA0, vch3SimHeadersOffset, vch3SimHeadersBytes) != headersBefore);

    // The product's own write and its verify go past the rewritten headers.
    QVERIFY(product->model->setData(product->model->index(Vch3001Model::FirstLegendRow, 0), QStringLiteral("SAT1"),
                                    Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VCH3-001!"));
    QVERIFY(!product->isModified());
    QCOMPARE(m_productOpened, 0);
    product->setConnected(false);
}

void tst_Vch3001Sim::frontPanel_linksOneAtATime_ledsTextsConsolesWatchDog()
{
    SimulatedUnit::ProductPtr product = connect();
    QVERIFY(product);
    auto *vch3 = qobject_cast<Vch3001 *>(product.get());
    Vch3001FrontPanel *front = vch3->frontPanel();
    Vch3001RemoteControl *control = vch3->remoteControl;
    Vch3001RemoteMonitor *monitor = vch3->remoteMonitor;
    ProductSim &sim = m_unit->sim();
    QCOMPARE(front->remoteControlAction->text(), QStringLiteral("Enable VRX Control on COM2"));
    QCOMPARE(front->remoteMonitorAction->text(), QStringLiteral("Enable VCH3 Monitoring on COM2"));
    QVERIFY(front->mainLayout->indexOf(control->consoleWidget()) >= 0);
    QVERIFY(front->mainLayout->indexOf(control->consoleWidget()) < front->mainLayout->indexOf(monitor->consoleWidget()));
    front->resize(1200, 900);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    QWidget *controlButton = front->linkToolBar->widgetForAction(front->remoteControlAction);
    QWidget *monitorButton = front->linkToolBar->widgetForAction(front->remoteMonitorAction);
    QVERIFY(controlButton && monitorButton);

    // The user opens the remote control: without "-rd" its console stays hidden.
    QTest::mouseClick(controlButton, Qt::LeftButton);
    QTRY_VERIFY(control->isOpen());
    QVERIFY(front->remoteControlLed->isChecked());
    QCOMPARE(front->remoteControlAction->text(), QStringLiteral("Close VRX Control on COM2"));
    QVERIFY(control->consoleWidget()->isHidden());
    QVERIFY(!front->watchDogProxy->isVisible());
    // The open reads the unit into the rows on the link; the user turns a knob once they show it.
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), vch3SimWaitMs);

    // The RX knob: a click gives it the focus, a key turns it, the unit's wiper follows.
    CorvaneTest::LogCapture log;
    GraphicsView *view = front->view;
    auto *knob = qobject_cast<CvnKnob *>(product->widgets->widget(Vch3001Model::RxVolumeKnobRow));
    QVERIFY(knob);
    const int before = vch3SimRow(product.get(), Vch3001Model::RxVolumeKnobRow).toInt();
    view->centerOn(knob->item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(knob->item->sceneBoundingRect().center()));
    QTRY_VERIFY(knob->item->hasFocus());
    QTest::keyClick(view, Qt::Key_Up);
    const int turned = vch3SimRow(product.get(), Vch3001Model::RxVolumeKnobRow).toInt();
    QVERIFY(turned != before);
    QTRY_COMPARE_WITH_TIMEOUT(vch3SimWiper(sim, vch3SimRxChip, 0), (turned * 127 + 127) / 255, vch3SimWaitMs);
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("Vch3001::onWidgetValueChanged row= 22")));

    // The unit falls silent: the button says so until it answers again.
    control->setPollInterval(vch3SimFastPollMs);
    sim.injectControlFault({ProductSim::Silence});
    QTRY_COMPARE_WITH_TIMEOUT(front->remoteControlAction->text(),
                              QStringLiteral("Close VRX Control on COM2 (lost: no answer)"), vch3SimWaitMs);
    sim.clearFaults();
    QTRY_COMPARE_WITH_TIMEOUT(front->remoteControlAction->text(), QStringLiteral("Close VRX Control on COM2"),
                              vch3SimWaitMs);
    control->setPollInterval(AbstractRemoteControl::DefaultPollInterval);

    // Monitoring closes the remote control first.
    QTest::mouseClick(monitorButton, Qt::LeftButton);
    QTRY_VERIFY(monitor->isOpen());
    QVERIFY(!control->isOpen());
    QVERIFY(!front->remoteControlLed->isChecked());
    QCOMPARE(front->remoteControlAction->text(), QStringLiteral("Enable VRX Control on COM2"));
    QVERIFY(front->remoteMonitorLed->isChecked());
    QCOMPARE(front->remoteMonitorAction->text(), QStringLiteral("Close VCH3 Monitoring on COM2"));
    QVERIFY(front->watchDogProxy->isVisible());
    QVERIFY(monitor->consoleWidget()->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(sim.isControlPortOpen(), vch3SimWaitMs);
    // The monitor listens once its open has run on the link.
    QTRY_VERIFY_WITH_TIMEOUT(!monitor->isBusy(), vch3SimWaitMs);

    // The watchdog lamp follows bit 5 of the head's writes to expander A4h.
    QVERIFY(!front->watchDogLed->isChecked());
    QVERIFY(sim.sendControlBytes(Vrx001ControlBytes::bytes(QStringLiteral("53A402F2A550"))));
    QTRY_VERIFY_WITH_TIMEOUT(front->watchDogLed->isChecked(), vch3SimWaitMs);
    QVERIFY(sim.sendControlBytes(Vrx001ControlBytes::bytes(QStringLiteral("53A402F28550"))));
    QTRY_VERIFY_WITH_TIMEOUT(!front->watchDogLed->isChecked(), vch3SimWaitMs);

    // Closed by a second click.
    QTest::mouseClick(monitorButton, Qt::LeftButton);
    QVERIFY(!monitor->isOpen());
    QVERIFY(!front->remoteMonitorLed->isChecked());
    QCOMPARE(front->remoteMonitorAction->text(), QStringLiteral("Enable VCH3 Monitoring on COM2"));
    QVERIFY(!front->watchDogProxy->isVisible());

    // With "-rd" the open link's console shows, and hides again when it closes.
    g_cvnOptions->setSuperUser(true);
    auto superUserOff = qScopeGuard([] { g_cvnOptions->setSuperUser(false); });
    QTest::mouseClick(monitorButton, Qt::LeftButton);
    QTRY_VERIFY(monitor->isOpen());
    QVERIFY(!monitor->consoleWidget()->isHidden());
    QTest::mouseClick(controlButton, Qt::LeftButton);
    QTRY_VERIFY(control->isOpen());
    QVERIFY(!monitor->isOpen());
    QVERIFY(monitor->consoleWidget()->isHidden());
    QVERIFY(!front->watchDogProxy->isVisible());
    QVERIFY(!control->consoleWidget()->isHidden());
    QTest::mouseClick(controlButton, Qt::LeftButton);
    QVERIFY(!control->isOpen());
    QVERIFY(control->consoleWidget()->isHidden());
    QVERIFY(!front->remoteControlLed->isChecked());

    // Neither link ever opened the product link again.
    QCOMPARE(m_productOpened, 0);
    product->setConnected(false);
}

void tst_Vch3001Sim::frontPanel_linkThatDoesNotOpen_changesNothing_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("monitor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("boxTitle");
    const QString noPort = QStringLiteral("Set Product Control Port in Options menu.");
    QTest::newRow("no port: control") << 0 << false << noPort << "Note";
    QTest::newRow("no port: monitor") << 0 << true << noPort << "Note";
    QTest::newRow("nothing on the port: control") << vch3SimControlPort << false << "Enable VRX Control on COM2"
                                                  << "Error";
    QTest::newRow("nothing on the port: monitor") << vch3SimControlPort << true << "Enable VCH3 Monitoring on COM2"
                                                  << "Error";
}

void tst_Vch3001Sim::frontPanel_linkThatDoesNotOpen_changesNothing()
{
    QFETCH(int, port);
    QFETCH(bool, monitor);
    QFETCH(QString, text);
    QFETCH(QString, boxTitle);
    g_cvnOptions->setComPort2Number(port);
    // No control bridge: the port opens for nobody.
    SimulatedUnit::ProductPtr product = connect(false);
    QVERIFY(product);
    auto *vch3 = qobject_cast<Vch3001 *>(product.get());
    Vch3001FrontPanel *front = vch3->frontPanel();
    QAction *action = monitor ? front->remoteMonitorAction : front->remoteControlAction;
    VLed *led = monitor ? front->remoteMonitorLed : front->remoteControlLed;
    QCOMPARE(action->text(), text);
    CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
    action->trigger();
    QVERIFY(box.answered());
    QCOMPARE(box.title(), boxTitle);
    QCOMPARE(action->text(), text);
    QVERIFY(!led->isChecked());
    QVERIFY(!front->watchDogProxy->isVisible());
    QVERIFY(!vch3->remoteControl->isOpen());
    QVERIFY(!vch3->remoteMonitor->isOpen());
    QCOMPARE(m_productOpened, 0);
    product->setConnected(false);
}

void tst_Vch3001Sim::liveRows_reachTheUnit_othersDoNot_data()
{
    // The row, its new value, and the chip that takes it (0: nothing goes to the unit).
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("chip");
    QTest::newRow("ICS knob") << int(Vch3001Model::IcsVolumeKnobRow) << QVariant(0x30) << 0xA6;
    QTest::newRow("COM3 switch") << 28 << QVariant(0) << 0xA2;
    QTest::newRow("EMER switch") << int(Vch3001Model::EmerToggleRow) << QVariant(0) << 0xA0;
    QTest::newRow("XMIT switch") << int(Vch3001Model::XmitToggleRow) << QVariant(1) << 0xA2;
    QTest::newRow("TX legend") << int(Vch3001Model::LastLegendRow) << QVariant(QStringLiteral("PTT")) << 0;
    QTest::newRow("lock") << int(Vch3001Model::LockButtonLegendsRow) << QVariant(1) << 0;
}

void tst_Vch3001Sim::liveRows_reachTheUnit_othersDoNot()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(int, chip);
    SimulatedUnit::ProductPtr product = connect();
    QVERIFY(product);
    auto *vch3 = qobject_cast<Vch3001 *>(product.get());
    QVERIFY(openControl(vch3));
    vch3->remoteControl->setPollInterval(vch3SimNoPollMs);
    QTRY_VERIFY_WITH_TIMEOUT(!vch3->remoteControl->isBusy(), vch3SimWaitMs);
    ProductSim &sim = m_unit->sim();
    sim.clearControlReceived();
    CorvaneTest::LogCapture log;
    // The open read the unit into the rows: a value the row holds already is only finished.
    if (vch3SimRow(product.get(), row) != value)
        QVERIFY(product->model->setData(product->model->index(row, 0), value, Qt::EditRole));
    emit product->widgets->widgetValueChangeFinished(row);
    const QString logged = QStringLiteral("Vch3001::onWidgetValueChanged row= %1").arg(row);
    if (chip == 0) {
        QVERIFY(!log.contains(Logger::Debug, QStringLiteral("Vch3001::onWidgetValueChanged")));
        QCOMPARE(sim.controlReceived(), QByteArray());
    } else {
        QVERIFY(log.contains(Logger::Debug, logged));
        const QByteArray write = QByteArray(1, 'S') + char(chip);
        QTRY_VERIFY_WITH_TIMEOUT(sim.controlReceived().contains(write), vch3SimWaitMs);
    }
    vch3->frontPanel()->remoteControlAction->trigger();
    product->setConnected(false);
}

void tst_Vch3001Sim::actionsAndPictures()
{
    SimulatedUnit::ProductPtr product = connect(false);
    QVERIFY(product);
    QStringList seen;
    for (const QAction *action : qAsConst(product->actions))
        seen << (action->isSeparator() ? QStringLiteral("|") : action->text() + QStringLiteral(": ") + action->statusTip());
    QCOMPARE(seen, (QStringList{
                       QStringLiteral("|"),
                       QStringLiteral("Read VCH3 Configuration Data...: Reads the Commands and Pots configuration data "
                                      "previously programmed into the connected VCH3."),
                       QStringLiteral("Write VCH3 Config Data...: Writes data from a configuration file to the "
                                      "Commands and Pots memory devices in the connected VCH3."),
                       QStringLiteral("Save VCH3 Config Data...: Save configuration data to a file."),
                       QStringLiteral("|")}));
    // The product's and the setup panels' pictures are the plug-in's own.
    for (const QString &suffix : {QString(), QStringLiteral(" Setup1"), QStringLiteral(" Setup2"),
                                  QStringLiteral(" Setup3"), QStringLiteral(" Setup4")})
        QVERIFY2(!QPixmap(QStringLiteral(":/images/VCH3-001") + suffix).isNull(), qPrintable(suffix));
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Vch3001Sim)
#include "tst_vch3001sim.moc"
