// The VRX2-004 of both hardware versions and the VRX2-AV1 as the program meets them, each on its
// simulated unit, some at 9600-baud pacing and the others unpaced: identified from its header
// through the catalogue, read (the latching relays pulsed after it), edited, written with verify
// and read back over the product link, with the control link open on the image's control bridge.
#ifndef Q_MOC_RUN
#include "vrx001abstractremotecontrol.h"
#include "abstractremotecontrol.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "device.h"
#include "productdataheader.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx2001.h"
#include "vrx2001frontpanel.h"

#include <QAction>
#endif

namespace {

constexpr int Vrx2004SimProductPort = 7;
constexpr int Vrx2004SimControlPort = 8;
// Two of the first user's knobs and their potentiometer and register on the control bridge.
constexpr int Vrx2004SimMasterKnobRow = 86;
constexpr int Vrx2004SimCom3KnobRow = 73;

QString vrx2004SimText(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole).toString();
}

// The product link's bytes as upper-case hex with a blank between bytes.
QString vrx2004SimHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

class tst_Vrx2004Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void identify_readWriteReadBack_withControlLink_data();
    void identify_readWriteReadBack_withControlLink();
};

void tst_Vrx2004Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/vrx2001/vrx2001.dat"), QStringLiteral("products/vrx2001/vrx2001-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
    g_cvnOptions->setComPort2Number(Vrx2004SimControlPort);
    // The version the images' headers carry, which a write stamps.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
    // As short as the expanders allow, so that a test does not wait on the coils.
    Vrx2001::setRelayPulseMs(Device::storeTimeMs(Device::TypeDS4520));
}

void tst_Vrx2004Sim::cleanupTestCase()
{
    Vrx2001::setRelayPulseMs(Vrx2001::DefaultRelayPulseMs);
    SimulatedUnit::tearDownProgram();
}

void tst_Vrx2004Sim::cleanup()
{
    SimulatedUnit::realWaits();
}

void tst_Vrx2004Sim::identify_readWriteReadBack_withControlLink_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("identified");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("paced");
    // One road at the unit's own pace; the others unpaced.
    QTest::newRow("VRX2-004") << "vrx2-004.json" << "VRX2-004 1 Vrx2004" << "Vrx2004" << true;
    QTest::newRow("VRX2-004 v2") << "vrx2-004-v2.json" << "VRX2-004 2 Vrx2004v2" << "Vrx2004v2" << false;
    QTest::newRow("VRX2-AV1") << "vrx2-av1.json" << "VRX2-AV1 2 Vrx2AV1" << "Vrx2AV1" << false;
    QTest::newRow("VRX2-002") << "vrx2-002.json" << "VRX2-002 2 Vrx2002" << "Vrx2002" << true;
}

void tst_Vrx2004Sim::identify_readWriteReadBack_withControlLink()
{
    QFETCH(QString, image);
    QFETCH(QString, identified);
    QFETCH(QString, className);
    QFETCH(bool, paced);
    SimulatedUnit unit;
    QCOMPARE(unit.identify(QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image),
                           Vrx2004SimProductPort, 1),
             identified);
    ProductSim &sim = unit.sim();
    QVERIFY2(sim.startControl(VCore::programFolder(), Vrx2004SimControlPort), qPrintable(sim.errorString()));
    SimulatedUnit::ProductPtr product = unit.connectedProduct(className);
    QVERIFY(product);
    auto *vrx = qobject_cast<Vrx2001 *>(product.get());
    QVERIFY(vrx);
    QCOMPARE(vrx->metaObject()->className(), className.toLatin1());
    // Unpaced, the chips store at once and the program and its control link skip their waits.
    unit.setDelivery(paced ? ProductSim::Paced : ProductSim::Fast);
    const QString model = identified.left(8);

    int productOpened = 0;
    QObject counter;
    QObject::connect(&unit.com(), &CvnCom::connectionOpened, &counter,
                     [&productOpened](const ProductDataHeader &) { ++productOpened; });

    // A read, then the relay coils pulsed through the bridge: energized, then released.
    sim.clearReceived();
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(model));
    QVERIFY(!product->isModified());
    QTRY_VERIFY(!vrx->latchingRelaysPending());
    QVERIFY2(vrx2004SimHex(sim.received()).contains(QStringLiteral("4F 08 50 53 A0 03 F2")),
             qPrintable(vrx2004SimHex(sim.received()).right(200)));
    QVERIFY(vrx2004SimHex(sim.received()).contains(QStringLiteral("53 AC 03 F2")));

    // Edited and written with verify.
    QAbstractItemModel *rows = product->model;
    QVERIFY(rows->setData(rows->index(3, 0), QStringLiteral("HF1"), Qt::EditRole));
    QVERIFY(product->isModified());
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the %1!").arg(model));
    QVERIFY(!product->isModified());
    QTRY_VERIFY(!vrx->latchingRelaysPending());

    // The control link opens on the image's control bridge and writes every value there: two
    // knobs that live only there.
    QVERIFY(rows->setData(rows->index(Vrx2004SimMasterKnobRow, 0), 0x21, Qt::EditRole));
    QVERIFY(rows->setData(rows->index(Vrx2004SimCom3KnobRow, 0), 0x22, Qt::EditRole));
    Vrx2001FrontPanel *front = vrx->frontPanel();
    QVERIFY(front);
    AbstractRemoteControl *control = vrx->remoteControl();
    QCOMPARE(front->enableRemoteControlAction->text(),
             QStringLiteral("Enable Product Control on COM%1").arg(Vrx2004SimControlPort));
    sim.clearControlReceived();
    front->enableRemoteControlAction->trigger();
    QVERIFY(control->isOpen());
    QTRY_VERIFY(sim.isControlPortOpen());
    // The open's write of every value runs on the link's thread; the levels land on the taps.
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    auto *engine = qobject_cast<Vrx001AbstractRemoteControl *>(control);
    QVERIFY(engine);
    QCOMPARE(sim.readControlMemory(0, 0xA6, 0, 1), QByteArray(1, char(AbstractRemoteControl::knobTap(0x21, engine->wiperTaps()))));
    QCOMPARE(sim.readControlMemory(0, 0xA8, 0, 1), QByteArray(1, char(AbstractRemoteControl::knobTap(0x22, engine->wiperTaps()))));
    front->enableRemoteControlAction->trigger();
    QVERIFY(!control->isOpen());
    QTRY_VERIFY(!sim.isControlPortOpen());
    QCOMPARE(productOpened, 0);

    // Read back by a product made anew.
    SimulatedUnit::ProductPtr fresh = unit.connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(model));
    QCOMPARE(vrx2004SimText(fresh.get(), 3), QStringLiteral("HF1"));
    QCOMPARE(productOpened, 0);
    QTRY_VERIFY(!qobject_cast<Vrx2001 *>(fresh.get())->latchingRelaysPending());
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Vrx2004Sim)
#include "tst_vrx2004sim.moc"
