// The VRX2-002 as the program meets it, on its simulated unit: identified from its header through
// the catalogue, read, edited, written with verify at 9600-baud pacing and read back over the
// product link, the latching relays pulsed after the read and the write, and product control
// opened on the unit's control link.
#include "abstractremotecontrol.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "device.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx2001frontpanel.h"
#include "vrx2002.h"

#include <QAction>

namespace {

constexpr int Vrx2002ProductPort = 7;
constexpr int Vrx2002ControlPort = 8;
// The first COM legend of the first user: a text row kept in the control board's memory.
constexpr int Vrx2002EditRow = 1;

// The start of a write to an expander's I/O control register, as the relay pulses send it.
QByteArray vrx2002RelayWriteStart(quint8 expander)
{
    QByteArray start("S");
    return start.append(char(expander)).append(char(3)).append(char(Vrx2001::RelayControlRegister));
}

} // namespace

class tst_Vrx2002Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readWriteVerifyReadBack_relaysPulsed();
    void productControl_onTheControlBridge();
};

void tst_Vrx2002Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/vrx2001/vrx2001.dat"), QStringLiteral("products/vrx2001/vrx2001-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
    g_cvnOptions->setComPort2Number(Vrx2002ControlPort);
    // As short as the expanders allow.
    Vrx2001::setRelayPulseMs(Device::storeTimeMs(Device::TypeDS4520));
}

void tst_Vrx2002Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Vrx2002Sim::identify_readWriteVerifyReadBack_relaysPulsed()
{
    SimulatedUnit unit;
    QCOMPARE(unit.identify(QFINDTESTDATA("../../../../../tools/productsim/images/vrx2-002.json"), Vrx2002ProductPort, 1),
             QStringLiteral("VRX2-002 2 Vrx2002"));
    ProductSim &sim = unit.sim();
    SimulatedUnit::ProductPtr product = unit.connectedProduct(QStringLiteral("Vrx2002"));
    QVERIFY(product);
    auto *vrx = qobject_cast<Vrx2002 *>(product.get());
    QVERIFY(vrx);
    QCOMPARE(product->objectName(), QStringLiteral("VRX2-002"));

    // A read, then the relays.
    sim.clearReceived();
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VRX2-002."));
    QVERIFY(!product->isModified());
    QTRY_VERIFY(!vrx->latchingRelaysPending());
    QVERIFY(sim.received().contains(vrx2002RelayWriteStart(Vrx2001::RelayExpanderA0)));
    QVERIFY(sim.received().contains(vrx2002RelayWriteStart(Vrx2001::RelayExpanderAC)));
    const QString before = product->model->data(product->model->index(Vrx2002EditRow, 0), Qt::EditRole).toString();
    QVERIFY(before != QLatin1String("VHF1"));

    // Edited and written with verify at the unit's line rate; the relays follow.
    sim.setDelivery(ProductSim::Paced);
    QAbstractItemModel *rows = product->model;
    QVERIFY(rows->setData(rows->index(Vrx2002EditRow, 0), QStringLiteral("VHF1"), Qt::EditRole));
    QVERIFY(product->isModified());
    sim.clearReceived();
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the VRX2-002!"));
    QVERIFY(!product->isModified());
    QTRY_VERIFY(!vrx->latchingRelaysPending());
    QVERIFY(sim.received().contains(vrx2002RelayWriteStart(Vrx2001::RelayExpanderA0)));
    sim.setDelivery(ProductSim::Fast);

    // Read back by a product made anew.
    SimulatedUnit::ProductPtr fresh = unit.connectedProduct(QStringLiteral("Vrx2002"));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VRX2-002."));
    QCOMPARE(fresh->model->data(fresh->model->index(Vrx2002EditRow, 0), Qt::EditRole).toString(), QStringLiteral("VHF1"));
    QTRY_VERIFY(!qobject_cast<Vrx2002 *>(fresh.get())->latchingRelaysPending());
    fresh->setConnected(false);
    product->setConnected(false);
}

// The inherited first-version engine drives the image's control bridge: the link opens on its own
// port, writes the unit's state and closes again.
void tst_Vrx2002Sim::productControl_onTheControlBridge()
{
    SimulatedUnit unit;
    QCOMPARE(unit.identify(QFINDTESTDATA("../../../../../tools/productsim/images/vrx2-002.json"), Vrx2002ProductPort, 2),
             QStringLiteral("VRX2-002 2 Vrx2002"));
    ProductSim &sim = unit.sim();
    QVERIFY2(sim.startControl(VCore::programFolder(), Vrx2002ControlPort), qPrintable(sim.errorString()));
    SimulatedUnit::ProductPtr product = unit.connectedProduct(QStringLiteral("Vrx2002"));
    QVERIFY(product);
    auto *vrx = qobject_cast<Vrx2002 *>(product.get());
    QVERIFY(vrx);
    Vrx2001FrontPanel *front = vrx->frontPanel();
    QVERIFY(front);
    AbstractRemoteControl *control = vrx->remoteControl();
    QVERIFY(control);
    QCOMPARE(front->enableRemoteControlAction->text(),
             QStringLiteral("Enable Product Control on COM%1").arg(Vrx2002ControlPort));
    sim.clearControlReceived();
    front->enableRemoteControlAction->trigger();
    QVERIFY(control->isOpen());
    QVERIFY(sim.isControlPortOpen());
    QTRY_VERIFY(!sim.controlReceived().isEmpty());
    front->enableRemoteControlAction->trigger();
    QVERIFY(!control->isOpen());
    QTRY_VERIFY(!sim.isControlPortOpen());
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Vrx2002Sim)
#include "tst_vrx2002sim.moc"
