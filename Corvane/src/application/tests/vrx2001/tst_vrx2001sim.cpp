// A simulated VRX2-001 of each hardware version as the program meets it: identified from its
// header through the catalogue, read, edited, written with verify and read back; the latching
// relays pulsed straight on the link after a read, after a verified write and after a change of
// the headset impedance; the wiper copies of the second version; and the control link opened from
// the virtual front panel, with the first user's controls live on it.
#include "abstractremotecontrol.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "identityproxyfield.h"
#include "latchingrelaylink.h"
#include "logcapture.h"
#include "productcontrolcases.h"
#include "productdataheader.h"
#include "sectionpanel.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "vcore.h"
#include "vled.h"
#include "vrx2001.h"
#include "vrx2001frontpanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QGraphicsTextItem>
#include <QScopeGuard>
#include <QToolBar>
#include <QUndoStack>

#include <memory>

namespace {

constexpr int Vrx2001SimPort = 13;
constexpr int Vrx2001SimControlPort = 5;
// Longer than the simulated expander's store: a release must not meet the drive's.
constexpr int Vrx2001SimPulseMs = 30;
constexpr int Vrx2001SimNoPollMs = 3600 * 1000;
// The first user's master volume knob and its potentiometer register on the control link (first
// version); the second user's.
constexpr int Vrx2001SimUser1MasterRow = 86;
constexpr quint8 Vrx2001SimMasterChip = 0xA6;
constexpr int Vrx2001SimUser2MasterRow = 104;
// A choice of the user settings page that drives no relay.
constexpr int Vrx2001PassengerAssignmentRow = 173;

QString vrx2001SimImage(int version)
{
    return QFINDTESTDATA(version == 2 ? "../../../../../tools/productsim/images/vrx2-001-v2.json"
                                      : "../../../../../tools/productsim/images/vrx2-001.json");
}

int vrx2001SimValue(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

const IdentityProxyField *vrx2001SimProxy(const CvnProduct *product, int row)
{
    for (const Field *field : product->fields) {
        const auto *proxy = qobject_cast<const IdentityProxyField *>(field);
        if (proxy && proxy->source()->row() == row)
            return proxy;
    }
    return nullptr;
}

} // namespace

class tst_Vrx2001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    // Runs first: nothing has touched the transmit state yet.
    void transmitState_firstFalseChangesNothing();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void latchingRelays_workedExampleOnTheLink();
    void latchingRelays_afterReadWriteAndImpedanceChange_data();
    void latchingRelays_afterReadWriteAndImpedanceChange();
    void latchingRelays_leaveBus1_listsAndReconnectSelectTheirBus();
    void j3Pin18_roundTrip_data();
    void j3Pin18_roundTrip();
    void wiperCopies_writtenAndRestored();
    void controlLink_openWriteLiveAndClose_data();
    void controlLink_openWriteLiveAndClose();
    void controlLink_transmitLineRestylesTheAnnunciator();

private:
    // The unit of the version started, identified and a product of the catalogue's class made
    // for it, connected; with the control bridge on its port when asked.
    Vrx2001 *connectUnit(int version, bool control = false);
    // The product after a read, its pulse done and the unit's journals cleared.
    Vrx2001 *readUnit(int version);
    bool pulseDone(Vrx2001 *product);
    // A unit of its own, unpaced.
    void newUnit();
    void dropUnit();

    std::unique_ptr<SimulatedUnit> m_unit;
    SimulatedUnit::ProductPtr m_product;
    QString m_unitFunction;
};

void tst_Vrx2001Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/vrx2001/vrx2001.dat"), QStringLiteral("products/vrx2001/vrx2001-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
    g_cvnOptions->setComPort2Number(Vrx2001SimControlPort);
    Vrx2001::setRelayPulseMs(Vrx2001SimPulseMs);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
}

void tst_Vrx2001Sim::cleanupTestCase()
{
    dropUnit();
    SimulatedUnit::realWaits();
    Vrx2001::setRelayPulseMs(Vrx2001::DefaultRelayPulseMs);
    SimulatedUnit::tearDownProgram();
}

void tst_Vrx2001Sim::init()
{
    // The rows of one function share their unit; a new function starts a new one.
    if (m_unitFunction == QLatin1String(QTest::currentTestFunction()))
        return;
    newUnit();
    m_unitFunction = QLatin1String(QTest::currentTestFunction());
}

void tst_Vrx2001Sim::newUnit()
{
    dropUnit();
    m_unit = std::make_unique<SimulatedUnit>();
    m_unit->setDelivery(ProductSim::Fast);
}

void tst_Vrx2001Sim::dropUnit()
{
    if (m_product)
        m_product->setConnected(false);
    m_product.reset();
    m_unit.reset();
    m_unitFunction.clear();
}

Vrx2001 *tst_Vrx2001Sim::connectUnit(int version, bool control)
{
    if (m_product)
        return qobject_cast<Vrx2001 *>(m_product.get());
    const QString className = version == 2 ? QStringLiteral("Vrx2001v2") : QStringLiteral("Vrx2001");
    const QString found = m_unit->identify(vrx2001SimImage(version), Vrx2001SimPort, quint32(version));
    if (found != QStringLiteral("VRX2-001 %1 %2").arg(version).arg(className)) {
        qWarning() << "identified as" << found;
        return nullptr;
    }
    if (control && !m_unit->sim().startControl(VCore::programFolder(), Vrx2001SimControlPort)) {
        qWarning() << m_unit->sim().errorString();
        return nullptr;
    }
    m_product = m_unit->connectedProduct(className);
    return qobject_cast<Vrx2001 *>(m_product.get());
}

bool tst_Vrx2001Sim::pulseDone(Vrx2001 *product)
{
    return QTest::qWaitFor([product] { return !product->latchingRelaysPending(); });
}

Vrx2001 *tst_Vrx2001Sim::readUnit(int version)
{
    const bool shared = bool(m_product);
    Vrx2001 *product = connectUnit(version);
    if (!product)
        return nullptr;
    product->setConnected(true);
    if (shared) {
        m_unit->sim().clearReceived();
        m_unit->sim().clearI2cWrites();
        return product;
    }
    product->readProduct();
    if (m_unit->status() != QStringLiteral("Finished reading data from the VRX2-001.") || !pulseDone(product))
        return nullptr;
    m_unit->sim().clearReceived();
    m_unit->sim().clearI2cWrites();
    return product;
}

void tst_Vrx2001Sim::transmitState_firstFalseChangesNothing()
{
    Vrx2001 *product = connectUnit(1);
    QVERIFY(product);
    CorvaneTest::ProductControlCases::firstFalseChangesNothing(product, Vrx2001::User1TxAnnunciatorRow);
}

void tst_Vrx2001Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("delivery");
    QTest::newRow("v1 paced") << 1 << int(ProductSim::Paced);
    QTest::newRow("v2 byte pieces") << 2 << int(ProductSim::Pieces);
}

void tst_Vrx2001Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, version);
    QFETCH(int, delivery);
    // Each version on a unit of its own.
    newUnit();
    Vrx2001 *product = connectUnit(version);
    QVERIFY(product);
    QCOMPARE(product->panels.size(), 17);
    QCOMPARE(product->panels.at(Vrx2001::SetupControlPanelId)->objectName(), QStringLiteral("setupcontrolpanel"));
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(Vrx2001::FrontPanelId));
    product->createPanel(17);
    product->createPanel(-1);
    QCOMPARE(product->panels.size(), 17);

    ProductSim &sim = m_unit->sim();
    m_unit->setDelivery(ProductSim::Delivery(delivery));
    sim.clearReceived();
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX2-001."));
    QVERIFY(!product->isModified());
    // The image holds the program's defaults.
    QVERIFY(product->cmp(product));
    QTRY_COMPARE(CorvaneTest::latchingRelayPulses(sim.received()), 1);

    // A legend and the headset impedance, written with verify; the pulse follows the verify.
    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(5, 0), QStringLiteral("ADF1"), Qt::EditRole));
    const int impedance = vrx2001SimValue(product, Vrx2001::HeadsetImpedanceRow) == 0 ? 1 : 0;
    QVERIFY(model->setData(model->index(Vrx2001::HeadsetImpedanceRow, 0), impedance, Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VRX2-001!"));
    QVERIFY(!product->isModified());
    QVERIFY(pulseDone(product));
    QTRY_COMPARE(CorvaneTest::latchingRelayPulses(sim.received()), 2);
    QTRY_VERIFY(sim.received().endsWith(CorvaneTest::latchingRelayStream(product->latchingRelayBytes())));

    // A fresh object knows nothing of the edit: it comes back from the unit (the paced road
    // ends with the verify).
    m_unit->setDelivery(ProductSim::Fast);
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QString::fromLatin1(product->metaObject()->className()));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX2-001."));
    QCOMPARE(fresh->model->data(fresh->model->index(5, 0), Qt::EditRole).toString(), QStringLiteral("ADF1"));
    QCOMPARE(vrx2001SimValue(fresh.get(), Vrx2001::HeadsetImpedanceRow), impedance);
    QVERIFY(pulseDone(qobject_cast<Vrx2001 *>(fresh.get())));
    fresh->setConnected(false);
}

void tst_Vrx2001Sim::latchingRelays_workedExampleOnTheLink()
{
    Vrx2001 *product = connectUnit(1);
    QVERIFY(product);
    for (int row : {169, 170, 174, 175, 176, 202, 203})
        product->setData(row, 0);
    for (int row : {171, 172})
        product->setData(row, 1);
    QCOMPARE(product->latchingRelayBytes(), QByteArray::fromHex("030001"));
    ProductSim &sim = m_unit->sim();
    sim.clearReceived();
    sim.clearI2cWrites();
    CorvaneTest::ProductControlCases::latchingRelaysOnTheLink(
        product, m_unit->com(), sim,
        QStringList{"Energizing DEVICE A0 Latching Relay...", "De-Energizing DEVICE A0 Latching Relay...",
                    "Energizing DEVICE AC Latching Relays...", "De-Energizing DEVICE AC Latching Relays..."},
        QByteArray::fromHex("4F0850"
                            "53A003F2030050"
                            "53A003F2020050"
                            "4F0050"
                            "53AC03F2010050"
                            "53AC03F2000050"),
        {"A0:0300", "A0:0200", "AC:0100", "AC:0000"}, QByteArray::fromHex("0200"), QByteArray::fromHex("0000"));
}

void tst_Vrx2001Sim::latchingRelays_afterReadWriteAndImpedanceChange_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("pulses");
    QTest::newRow("read") << "read" << true << 1;
    QTest::newRow("read failing its data check") << "read altered" << true << 1;
    QTest::newRow("verified write") << "write" << true << 1;
    QTest::newRow("impedance changed") << "impedance" << true << 1;
    QTest::newRow("impedance changed, undone, redone") << "impedance undo redo" << true << 3;
    QTest::newRow("impedance changed, not connected") << "impedance" << false << 0;
    QTest::newRow("another row changed") << "other" << true << 0;
}

void tst_Vrx2001Sim::latchingRelays_afterReadWriteAndImpedanceChange()
{
    QFETCH(QString, step);
    QFETCH(bool, connected);
    QFETCH(int, pulses);
    Vrx2001 *product = readUnit(1);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    product->setConnected(connected);
    if (step.startsWith(QLatin1String("read"))) {
        if (step == QLatin1String("read altered")) {
            // A byte of the configuration changed behind the header's data CRC.
            const QByteArray held = sim.readMemory(1, 0xAA, 0x00, 1);
            QVERIFY(sim.writeMemory(1, 0xAA, 0x00, QByteArray(1, char(quint8(held.at(0)) ^ 0x01))));
        }
        product->readProduct();
        QCOMPARE(m_unit->status(), step == QLatin1String("read")
                                       ? QStringLiteral("Finished reading data from the VRX2-001.")
                                       : QStringLiteral("*** Data check error after reading data from the VRX2-001."));
    } else if (step == QLatin1String("write")) {
        product->writeProduct();
        QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VRX2-001!"));
    } else {
        const int row = step == QLatin1String("other") ? Vrx2001PassengerAssignmentRow : Vrx2001::HeadsetImpedanceRow;
        SectionPanel *settings = product->panels.value(Vrx2001::UserSettingsPanelId);
        QVERIFY(settings);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        // The user clicks the other choice of the row's buttons.
        const int before = vrx2001SimValue(product, row);
        const QStringList choices =
            product->model->data(product->model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
        QAbstractButton *other = nullptr;
        for (QAbstractButton *button : product->widgets->widget(row)->findChildren<QAbstractButton *>()) {
            if (button->text() == choices.value(before == 0 ? 1 : 0))
                other = button;
        }
        QVERIFY(other);
        QTRY_VERIFY(other->isVisible() && other->isEnabled());
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(vrx2001SimValue(product, row) != before);
        // The pulse is over when the edit returns: it ran after the field write and its verify.
        QVERIFY(!product->latchingRelaysPending());
        QVERIFY(pulseDone(product));
        for (const QString &then : step.split(QLatin1Char(' ')).mid(1)) {
            if (then == QLatin1String("undo"))
                product->undoStack()->undo();
            else
                product->undoStack()->redo();
            QVERIFY(!product->latchingRelaysPending());
        }
        settings->hide();
    }
    QVERIFY(pulseDone(product));
    QTRY_COMPARE(CorvaneTest::latchingRelayPulses(sim.received()), pulses);
    if (pulses > 0) {
        // After the list's last command, never inside it.
        QTRY_VERIFY(sim.received().endsWith(CorvaneTest::latchingRelayStream(product->latchingRelayBytes())));
    }
    QCOMPARE(m_unit->com().comMode(), CvnCom::ProtocolMode);
}

void tst_Vrx2001Sim::latchingRelays_leaveBus1_listsAndReconnectSelectTheirBus()
{
    Vrx2001 *product = readUnit(1);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    product->setLatchingRelays();
    QTRY_VERIFY(sim.received().endsWith(CorvaneTest::latchingRelayStream(product->latchingRelayBytes())));
    // Bus 1 holds a potentiometer at A0h: a read that did not select bus 0 first would fail.
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX2-001."));
    QVERIFY(pulseDone(product));

    // Left on bus 1, the link closed and opened again finds the header on bus 0.
    product->setLatchingRelays();
    QTRY_VERIFY(sim.received().endsWith(CorvaneTest::latchingRelayStream(product->latchingRelayBytes())));
    product->setConnected(false);
    m_product.reset();
    m_unit->com().comClose();
    const CorvaneTest::Identified again = CorvaneTest::identifyUnit(&m_unit->com(), Vrx2001SimPort, SimulatedUnit::WaitMs);
    QCOMPARE(again.model, QStringLiteral("VRX2-001"));
    QCOMPARE(again.className, QByteArray("Vrx2001"));
}

void tst_Vrx2001Sim::j3Pin18_roundTrip_data()
{
    QTest::addColumn<int>("function");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
}

void tst_Vrx2001Sim::j3Pin18_roundTrip()
{
    QFETCH(int, function);
    Vrx2001 *product = readUnit(1);
    QVERIFY(product);
    product->model->setData(product->model->index(Vrx2001::J3Pin18Row, 0), function, Qt::EditRole);
    product->writeProduct();

    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VRX2-001!"));
    QVERIFY(pulseDone(product));
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Vrx2001"));
    QVERIFY(fresh);
    // The new object starts from another function, so the read must set it (in the model only: a
    // product's own setData would write it to the unit).
    fresh->model->setData(fresh->model->index(Vrx2001::J3Pin18Row, 0), (function + 1) % 3, Qt::EditRole);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX2-001."));
    QCOMPARE(vrx2001SimValue(fresh.get(), Vrx2001::J3Pin18Row), function);
    QVERIFY(pulseDone(qobject_cast<Vrx2001 *>(fresh.get())));
    fresh->setConnected(false);
}

void tst_Vrx2001Sim::wiperCopies_writtenAndRestored()
{
    Vrx2001 *product = readUnit(2);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    const struct
    {
        int row;
        int copy;
    } copies[] = {{128, 0x10}, {131, 0x11}, {194, 0x2B}, {188, 0x3D}};
    QAbstractItemModel *model = product->model;
    QMap<int, QString> shown;
    for (const auto &copy : copies) {
        const IdentityProxyField *proxy = vrx2001SimProxy(product, copy.row);
        QVERIFY2(proxy, qPrintable(QString::number(copy.row)));
        QCOMPARE(proxy->device()->busNumber(), 1);
        QCOMPARE(proxy->device()->busAddress(), 0xAE);
        QCOMPARE(proxy->memoryAddress(), copy.copy);
        // Another level of the row's table.
        const QStringList levels = model->data(model->index(copy.row, 0), CvnModel::LookupValuesRole).toStringList();
        QVERIFY(levels.size() > 2);
        const QString now = model->data(model->index(copy.row, 0)).toString();
        QVERIFY(model->setData(model->index(copy.row, 0), levels.at(1) == now ? levels.at(2) : levels.at(1), Qt::EditRole));
        shown.insert(copy.row, model->data(model->index(copy.row, 0)).toString());
    }
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VRX2-001!"));
    QVERIFY(pulseDone(product));
    for (const auto &copy : copies) {
        const Field *source = vrx2001SimProxy(product, copy.row)->source();
        const QByteArray level = product->model->toEmbedded(copy.row);
        QCOMPARE(sim.readMemory(1, 0xAE, copy.copy, 1), level);
        QCOMPARE(sim.readMemory(source->device()->busNumber(), source->device()->busAddress(), source->memoryAddress(), 1),
                 level);
    }
    // The chips are not read back: a fresh object gets the levels from their copies.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Vrx2001v2"));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX2-001."));
    for (const auto &copy : copies)
        QCOMPARE(fresh->model->data(fresh->model->index(copy.row, 0)).toString(), shown.value(copy.row));
    QVERIFY(pulseDone(qobject_cast<Vrx2001 *>(fresh.get())));
    fresh->setConnected(false);
}

void tst_Vrx2001Sim::controlLink_openWriteLiveAndClose_data()
{
    QTest::addColumn<int>("delivery");
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("byte pieces") << int(ProductSim::Pieces);
}

void tst_Vrx2001Sim::controlLink_openWriteLiveAndClose()
{
    QFETCH(int, delivery);
    newUnit();
    Vrx2001 *product = connectUnit(1);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    m_unit->setDelivery(ProductSim::Delivery(delivery));
    QVERIFY(sim.startControl(VCore::programFolder(), Vrx2001SimControlPort));
    int productOpened = 0;
    QObject counter;
    QObject::connect(&m_unit->com(), &CvnCom::connectionOpened, &counter,
                     [&productOpened](const ProductDataHeader &) { ++productOpened; });
    Vrx2001FrontPanel *front = product->frontPanel();
    AbstractRemoteControl *control = product->remoteControl();
    QVERIFY(front && control);
    const QList<QAction *> settings{front->programPowerUpSettingsAction, front->readPowerUpSettingsAction,
                                    front->programCurrentSettingsAction, front->readCurrentSettingsAction};
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Enable Product Control on COM5"));
    QVERIFY(!front->productControlLed->isChecked());
    QVERIFY(control->consoleWidget()->isHidden());

    // The user clicks the tool button; with "-rd" the console shows.
    g_cvnOptions->setSuperUser(delivery == int(ProductSim::Pieces));
    auto superUserOff = qScopeGuard([] { g_cvnOptions->setSuperUser(false); });
    front->resize(1200, 900);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    QWidget *enable = front->productControlToolBar->widgetForAction(front->enableRemoteControlAction);
    QVERIFY(enable);
    product->setData(Vrx2001SimUser1MasterRow, 0x21);
    QTest::mouseClick(enable, Qt::LeftButton);
    QTRY_VERIFY(control->isOpen());
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Close Remote Control on COM5"));
    QVERIFY(front->productControlLed->isChecked());
    for (QAction *action : settings)
        QVERIFY(action->isEnabled());
    QCOMPARE(control->consoleWidget()->isHidden(), delivery != int(ProductSim::Pieces));
    // Opening wrote every value: the master volume's wiper holds the model's level.
    QCOMPARE(sim.readControlMemory(0, Vrx2001SimMasterChip, 0, 1), QByteArray(1, char(0x21)));

    // A first user's knob goes live; the second user's waits for a write.
    control->setPollInterval(Vrx2001SimNoPollMs);
    CorvaneTest::LogCapture log;
    product->model->setData(product->model->index(Vrx2001SimUser1MasterRow, 0), 0x2C, Qt::EditRole);
    emit product->widgets->widgetValueChangeFinished(Vrx2001SimUser1MasterRow);
    QCOMPARE(sim.readControlMemory(0, Vrx2001SimMasterChip, 0, 1), QByteArray(1, char(0x2C)));
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("Vrx2001::onWidgetValueChanged row= 86")));
    sim.clearControlReceived();
    product->model->setData(product->model->index(Vrx2001SimUser2MasterRow, 0), 0x11, Qt::EditRole);
    emit product->widgets->widgetValueChangeFinished(Vrx2001SimUser2MasterRow);
    QVERIFY(sim.controlReceived().isEmpty());
    QVERIFY(!log.contains(Logger::Debug, QStringLiteral("Vrx2001::onWidgetValueChanged row= %1").arg(Vrx2001SimUser2MasterRow)));

    // "writevcp..." in any case writes every value; a shorter word does nothing.
    product->runCommand({QStringLiteral("writevcp")});
    QVERIFY(sim.controlReceived().isEmpty());
    product->runCommand({QStringLiteral("WriteVcpVolatile")});
    QVERIFY(!sim.controlReceived().isEmpty());

    QTest::mouseClick(enable, Qt::LeftButton);
    QTRY_VERIFY(!control->isOpen());
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Enable Remote Control on COM5"));
    QVERIFY(!front->productControlLed->isChecked());
    for (QAction *action : settings)
        QVERIFY(!action->isEnabled());
    QVERIFY(control->consoleWidget()->isHidden());
    // Closed, the command reaches nothing.
    sim.clearControlReceived();
    product->runCommand({QStringLiteral("writevcpnonvolatile")});
    QVERIFY(sim.controlReceived().isEmpty());
    QCOMPARE(productOpened, 0);
    front->hide();
}

void tst_Vrx2001Sim::controlLink_transmitLineRestylesTheAnnunciator()
{
    Vrx2001 *product = connectUnit(1, true);
    QVERIFY(product);
    CorvaneTest::ProductControlCases::transmitLineRestylesTheAnnunciator(product, m_unit->sim(), Vrx2001::User1TxAnnunciatorRow, product->frontPanel()->enableRemoteControlAction);
}

CORVANE_TEST_MAIN(tst_Vrx2001Sim)
#include "tst_vrx2001sim.moc"
