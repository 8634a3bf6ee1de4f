// The VRX-090 and the VRX-002 as the program meets them, each on its simulated unit, one at
// 9600-baud pacing and one in byte pieces: identified from its header through the catalogue,
// read, edited, written with verify and read back over the product link, with the control link
// open on its own port, writing and reading the unit's live state and turning a knob, and the
// product link never opened again.
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "vrx001abstractremotecontrol.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "productdataheader.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx001.h"
#include "vrx001frontpanel.h"
#include "vrx001model.h"

#include <QAction>

#include <memory>
#endif

namespace {

constexpr int VrxVariantProductPort = 7;
constexpr int VrxVariantControlPort = 8;
// An RT volume knob: wiper 1 of the potentiometer at A8h on both control buses.
constexpr int VrxVariantRtVolumeRow = 127;
constexpr quint8 VrxVariantRtVolumeChip = 0xA8;
constexpr int VrxVariantRtVolumeWiper = 1;

int vrxVariantRow(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole).toInt();
}

QString vrxVariantText(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole).toString();
}

int vrxVariantWiper(const ProductSim &sim)
{
    const QByteArray wiper = sim.readControlMemory(0, VrxVariantRtVolumeChip, VrxVariantRtVolumeWiper, 1);
    return wiper.size() == 1 ? quint8(wiper.at(0)) : -1;
}

} // namespace

class tst_VrxVariantsSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void identify_readEditWriteReadBack_withControlLink_data();
    void identify_readEditWriteReadBack_withControlLink();
};

void tst_VrxVariantsSim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va39001/va39001-v2.dat"),
               QStringLiteral("products/vrx001/vrx001.dat"), QStringLiteral("products/vrx001/vrx001-v2.dat"),
               QStringLiteral("products/vrx090/vrx090.dat"), QStringLiteral("corvanedat/legendsconvert.dat"),
               QStringLiteral("corvanedat/products.dat")}));
    g_cvnOptions->setComPort2Number(VrxVariantControlPort);
}

void tst_VrxVariantsSim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_VrxVariantsSim::cleanup()
{
    SimulatedUnit::realWaits();
}

void tst_VrxVariantsSim::identify_readEditWriteReadBack_withControlLink_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("identified");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("editRow");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("delivery");
    // One road at the unit's own pace; the other in byte pieces, without the waits.
    QTest::newRow("VRX-090") << "vrx-090.json" << "VRX-090 1 Vrx090" << "Vrx090" << 136 << "0.500"
                             << int(ProductSim::Paced);
    QTest::newRow("VRX-002") << "vrx-002.json" << "VRX-002 1 Vrx002" << "Vrx002" << 10 << "ADF1"
                             << int(ProductSim::Pieces);
}

void tst_VrxVariantsSim::identify_readEditWriteReadBack_withControlLink()
{
    QFETCH(QString, image);
    QFETCH(QString, identified);
    QFETCH(QString, className);
    QFETCH(int, editRow);
    QFETCH(QString, edited);
    QFETCH(int, delivery);
    SimulatedUnit unit;
    QCOMPARE(unit.identify(QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image),
                           VrxVariantProductPort, 1),
             identified);
    ProductSim &sim = unit.sim();
    QVERIFY2(sim.startControl(VCore::programFolder(), VrxVariantControlPort), qPrintable(sim.errorString()));
    SimulatedUnit::ProductPtr product = unit.connectedProduct(className);
    QVERIFY(product);
    auto *vrx = qobject_cast<Vrx001 *>(product.get());
    QVERIFY(vrx);
    QCOMPARE(vrx->metaObject()->className(), className.toLatin1());
    unit.setDelivery(ProductSim::Delivery(delivery));
    const QString model = identified.left(7);

    int productOpened = 0;
    QObject counter;
    QObject::connect(&unit.com(), &CvnCom::connectionOpened, &counter,
                     [&productOpened](const ProductDataHeader &) { ++productOpened; });

    // The live link opens on its own port and writes or reads the unit's state.
    auto *front = qobject_cast<Vrx001FrontPanel *>(vrx->frontPanel());
    QVERIFY(front);
    AbstractRemoteControl *control = vrx->remoteControl();
    QCOMPARE(front->enableRemoteControlAction->text(),
             QStringLiteral("Enable Product Control on COM%1").arg(VrxVariantControlPort));
    sim.clearControlReceived();
    front->enableRemoteControlAction->trigger();
    QVERIFY(control->isOpen());
    QTRY_VERIFY(sim.isControlPortOpen());
    // The open's work runs on the link's thread.
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    QVERIFY(!sim.controlReceived().isEmpty());
    // A knob's level on the unit's wipers: spread over 128 taps by the first generation.
    auto *engine = qobject_cast<Vrx001AbstractRemoteControl *>(control);
    QVERIFY(engine);
    const int taps = engine->wiperTaps();

    // A read: the configuration, and the unit's live values into the panel's rows.
    QVERIFY(sim.writeControlMemory(0, VrxVariantRtVolumeChip, VrxVariantRtVolumeWiper, QByteArray(1, char(0x2A))));
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(model));
    QTRY_COMPARE_WITH_TIMEOUT(vrxVariantRow(product.get(), VrxVariantRtVolumeRow),
                              AbstractRemoteControl::tapKnob(0x2A, taps), SimulatedUnit::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    QVERIFY(!product->isModified());

    // Edited and written with verify; a knob turned reaches its wiper.
    QAbstractItemModel *rows = product->model;
    QVERIFY(rows->setData(rows->index(editRow, 0), edited, Qt::EditRole));
    QVERIFY(product->isModified());
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the %1!").arg(model));
    QVERIFY(!product->isModified());
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    QVERIFY(rows->setData(rows->index(VrxVariantRtVolumeRow, 0), 0x15, Qt::EditRole));
    emit product->widgets->widgetValueChangeFinished(VrxVariantRtVolumeRow);
    QTRY_COMPARE(vrxVariantWiper(sim), AbstractRemoteControl::knobTap(0x15, taps));

    front->enableRemoteControlAction->trigger();
    QVERIFY(!control->isOpen());
    QTRY_VERIFY(!sim.isControlPortOpen());
    QCOMPARE(productOpened, 0);

    // Read back by a product made anew.
    SimulatedUnit::ProductPtr fresh = unit.connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(model));
    QCOMPARE(vrxVariantText(fresh.get(), editRow), edited);
    QCOMPARE(productOpened, 0);
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_VrxVariantsSim)
#include "tst_vrxvariantssim.moc"
