// The VCH3-070 and the VCH3-N70 as the program meets them, each on its simulated unit, one at
// 9600-baud pacing and one in byte pieces: identified from its header through the catalogue,
// read with the flash run after the read, a legend edited, written with verify and read back
// over the product link; on the control link a receive volume knob turned by the user reaches
// the unit's wipers, and a monitored head's knob moves its row; the product link is never opened
// again.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnknob.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "graphicsview.h"
#include "logcapture.h"
#include "productdataheader.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "vch3001flashprogrammer.h"
#include "vch3001remotecontrol.h"
#include "vch3001remotemonitor.h"
#include "vch3070.h"
#include "vch3070connectormappanel.h"
#include "vch3070frontpanel.h"
#include "vch3070model.h"
#include "vch3070remotecontrol.h"
#include "vch3070remotemonitor.h"
#include "vch3n70.h"
#include "vcore.h"

#include <QAction>
#include <QGraphicsPixmapItem>
#include <QSignalSpy>
#include <QStatusBar>
#endif

namespace {

constexpr int Vch3070SimProductPort = 5;
constexpr int Vch3070SimControlPort = 6;
constexpr int Vch3070SimWaitMs = SimulatedUnit::WaitMs;
// The pseudo-terminal is no cable: on a loaded machine the kernel hands its bytes over late, a
// round trip up to about 100 ms beside the 9600-baud line time, which the product's receive
// time-out does not allow for. A reply that comes in time returns at once, so this costs nothing.
constexpr int Vch3070SimFlashRxTimeoutMs = 2000;
// The NAV1/2 knob drives wipers 3 and 1 of the potentiometer at AAh.
constexpr quint8 Vch3070SimNavChip = 0xAA;
const QList<int> Vch3070SimNavWipers{3, 1};

QString vch3070SimText(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole).toString();
}

// A legend of the row's list that no legend row holds (a duplicate would ask the user).
QString vch3070SimUnusedLegend(const CvnProduct *product, int row)
{
    QStringList held;
    for (int legend = Vch3001Model::FirstLegendRow; legend <= Vch3001Model::LastLegendRow; ++legend)
        held << vch3070SimText(product, legend);
    const QModelIndex index = product->model->index(row, CvnModel::CurrentValueColumn);
    for (const QString &text : product->model->data(index, CvnModel::LookupValuesRole).toStringList()) {
        if (!held.contains(text) && text != QLatin1String("----"))
            return text;
    }
    return QString();
}

// A read and the flash run it starts, done when the product is available again: what the status
// bar said meanwhile.
QStringList vch3070SimRead(CvnProduct *product)
{
    QSignalSpy available(product, &CvnProduct::availableStatusChanged);
    QSignalSpy said(product->statusBar, &QStatusBar::messageChanged);
    product->readProduct();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(available.count() >= 2 && available.last().at(0).toBool(), Vch3070SimWaitMs); }();
    QStringList messages;
    for (const QList<QVariant> &message : said)
        messages << message.at(0).toString();
    return messages;
}

} // namespace

class tst_Vch3070Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void identify_readEditWriteReadBack_knobLive_data();
    void identify_readEditWriteReadBack_knobLive();
};

void tst_Vch3070Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/vch3001/vch3001.dat"), QStringLiteral("corvanedat/legendsconvert.dat"),
               QStringLiteral("corvanedat/products.dat")}));
    g_cvnOptions->setComPort2Number(Vch3070SimControlPort);
}

void tst_Vch3070Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Vch3070Sim::cleanup()
{
    SimulatedUnit::realWaits();
}

void tst_Vch3070Sim::identify_readEditWriteReadBack_knobLive_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("identified");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    // One road at the unit's own pace; the other in byte pieces, without the waits.
    QTest::newRow("VCH3-070") << "vch3-070.json" << "VCH3-070 1 Vch3070" << "Vch3070" << int(ProductSim::Paced);
    QTest::newRow("VCH3-N70") << "vch3-n70.json" << "VCH3-N70 1 Vch3N70" << "Vch3N70" << int(ProductSim::Pieces);
}

void tst_Vch3070Sim::identify_readEditWriteReadBack_knobLive()
{
    QFETCH(QString, image);
    QFETCH(QString, identified);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    SimulatedUnit unit;
    QCOMPARE(unit.identify(QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image),
                           Vch3070SimProductPort, 1),
             identified);
    ProductSim &sim = unit.sim();
    QVERIFY2(sim.startControl(VCore::programFolder(), Vch3070SimControlPort), qPrintable(sim.errorString()));
    SimulatedUnit::ProductPtr product = unit.connectedProduct(className);
    QVERIFY(product);
    auto *head = qobject_cast<Vch3070 *>(product.get());
    QVERIFY(head);
    QVERIFY(head->flashProgrammer);
    head->flashProgrammer->rxTimeout = Vch3070SimFlashRxTimeoutMs;
    QCOMPARE(head->metaObject()->className(), className.toLatin1());
    const bool nvg = className == QLatin1String("Vch3N70");
    QCOMPARE(bool(qobject_cast<Vch3N70 *>(head)), nvg);
    QVERIFY(qobject_cast<Vch3070Model *>(head->model));
    QVERIFY(qobject_cast<Vch3070RemoteControl *>(head->remoteControl));
    QVERIFY(qobject_cast<Vch3070RemoteMonitor *>(head->remoteMonitor));
    auto *front = qobject_cast<Vch3070FrontPanel *>(head->frontPanel());
    QVERIFY(front);
    auto *sheets = qobject_cast<Vch3070ConnectorMapPanel *>(head->connectorMapPanel());
    QVERIFY(sheets);
    QCOMPARE(bool(qobject_cast<Vch3N70ConnectorMapPanel *>(sheets)), nvg);
    const QString model = identified.left(8);
    unit.setDelivery(ProductSim::Delivery(delivery));

    int productOpened = 0;
    QObject counter;
    QObject::connect(&unit.com(), &CvnCom::connectionOpened, &counter,
                     [&productOpened](const ProductDataHeader &) { ++productOpened; });

    // A read ends with the flash run of the headers and the Pots data.
    const QString finishedRead = QStringLiteral("Finished reading data from the %1.").arg(model);
    QStringList said = vch3070SimRead(head);
    QVERIFY2(said.contains(finishedRead) && said.filter(QStringLiteral("***")).isEmpty(), qPrintable(said.join('\n')));
    QCOMPARE(head->flashCommands, (QList<Vch3001::FlashCommands>{Vch3001::ReadCommandsHeader, Vch3001::ReadPotsHeader,
                                                                 Vch3001::ReadPotsData}));
    QCOMPARE(vch3070SimText(head, 14), QStringLiteral("NAV4"));
    QVERIFY2(!vch3070SimText(head, Vch3001Model::PotsDataRow).isEmpty(), qPrintable(said.join('\n')));

    // A legend edited, written with verify.
    const QString legend = vch3070SimUnusedLegend(head, 14);
    QVERIFY(!legend.isEmpty());
    QVERIFY(head->model->setData(head->model->index(14, 0), legend, Qt::EditRole));
    head->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the %1!").arg(model));
    QVERIFY(!head->isModified());

    // The user turns the NAV1/2 knob on the front panel: both its wipers follow.
    front->resize(1200, 900);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    QCOMPARE(front->remoteControlAction->text(), QStringLiteral("Enable VRX Control on COM%1").arg(Vch3070SimControlPort));
    front->remoteControlAction->trigger();
    QVERIFY(head->remoteControl->isOpen());
    // The open reads the unit into the rows on the link; the user turns a knob once they show it.
    QTRY_VERIFY(!head->remoteControl->isBusy());
    auto *knob = qobject_cast<CvnKnob *>(head->widgets->widget(Vch3070Model::Nav12RxVolumeRow));
    QVERIFY(knob);
    GraphicsView *view = front->view;
    view->centerOn(knob->item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(knob->item->sceneBoundingRect().center()));
    QTRY_VERIFY(knob->item->hasFocus());
    const int before = vch3070SimText(head, Vch3070Model::Nav12RxVolumeRow).toInt();
    CorvaneTest::LogCapture log;
    QTest::keyClick(view, Qt::Key_Up);
    const int turned = vch3070SimText(head, Vch3070Model::Nav12RxVolumeRow).toInt();
    QVERIFY(turned != before);
    for (const int wiper : Vch3070SimNavWipers)
        QTRY_COMPARE(sim.readControlMemory(0, Vch3070SimNavChip, wiper, 1), QByteArray(1, char((turned * 127 + 127) / 255)));
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("Vch3070::onWidgetValueChanged row= 44")));

    // Monitoring a head instead: its NAV3/4 knob moves the row.
    front->remoteMonitorAction->trigger();
    QVERIFY(!head->remoteControl->isOpen());
    QVERIFY(head->remoteMonitor->isOpen());
    QTRY_VERIFY(sim.isControlPortOpen());
    // The monitor listens once its open has run on the link.
    QTRY_VERIFY(!head->remoteMonitor->isBusy());
    QVERIFY(sim.sendControlBytes(QByteArray::fromHex("53AC0200FF50")));
    QTRY_COMPARE(vch3070SimText(head, Vch3070Model::Nav34RxVolumeRow), QStringLiteral("255"));
    front->remoteMonitorAction->trigger();
    QVERIFY(!head->remoteMonitor->isOpen());
    QCOMPARE(productOpened, 0);

    // Read back by a product made anew.
    SimulatedUnit::ProductPtr fresh = unit.connectedProduct(className);
    QVERIFY(fresh);
    auto *freshHead = qobject_cast<Vch3070 *>(fresh.get());
    QVERIFY(freshHead && freshHead->flashProgrammer);
    freshHead->flashProgrammer->rxTimeout = Vch3070SimFlashRxTimeoutMs;
    said = vch3070SimRead(fresh.get());
    QVERIFY2(said.contains(finishedRead) && said.filter(QStringLiteral("***")).isEmpty(), qPrintable(said.join('\n')));
    QCOMPARE(vch3070SimText(fresh.get(), 14), legend);
    QCOMPARE(productOpened, 0);
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Vch3070Sim)
#include "tst_vch3070sim.moc"
