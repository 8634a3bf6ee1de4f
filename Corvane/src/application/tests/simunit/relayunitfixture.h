#pragma once

// Header only: the fixture and the shared cases of the product tests whose products pulse the
// latching relays and open the control link from a front panel (VRX2-001, and the VA12-001 built
// on its control link). A test class derives from QObject and from this class, and names its
// product: the model, the ports, the relay pulse and, per hardware version, the unit's image.
// Its users link the program's classes, cvnwidgets, vrx2001 and the simulator.

#include "abstractremotecontrol.h"
#include "consolewidget.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "latchingrelaylink.h"
#include "productdataheader.h"
#include "sectionpanel.h"
#include "simulatedunit.h"
#include "vcore.h"
#include "vled.h"
#include "vrx001abstractremotecontrol.h"
#include "vrx2001frontpanel.h"

#ifndef Q_MOC_RUN
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QPair>
#include <QScopeGuard>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>
#endif

#include <functional>
#include <memory>

namespace CorvaneTest {

template <class Product>
class RelayUnitFixture
{
protected:
    // What a unit of one hardware version starts from and is identified as.
    struct UnitImage
    {
        QString image;
        QString className;
    };

    RelayUnitFixture(const QString &model, int port, int controlPort, int pulseMs)
        : m_model(model), m_port(port), m_controlPort(controlPort), m_pulseMs(pulseMs)
    {
    }
    virtual ~RelayUnitFixture() = default;

    virtual UnitImage unitImage(int version) const = 0;

    // The program set up with the files, the control port in the options and a short pulse.
    bool setUpUnits(QObject *owner, const QStringList &files)
    {
        if (!SimulatedUnit::setUpProgram(owner, files))
            return false;
        g_cvnOptions->setComPort2Number(m_controlPort);
        Product::setRelayPulseMs(m_pulseMs);
        QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
        return true;
    }

    void tearDownUnits()
    {
        dropUnit();
        SimulatedUnit::realWaits();
        Product::setRelayPulseMs(Product::DefaultRelayPulseMs);
        SimulatedUnit::tearDownProgram();
    }

    // The rows of one function share their unit; a new function starts a new one.
    void unitPerFunction()
    {
        if (m_unitFunction == QLatin1String(QTest::currentTestFunction()))
            return;
        newUnit();
        m_unitFunction = QLatin1String(QTest::currentTestFunction());
    }

    // A unit of its own, unpaced.
    void newUnit()
    {
        dropUnit();
        m_unit = std::make_unique<SimulatedUnit>();
        m_unit->setDelivery(ProductSim::Fast);
    }

    void dropUnit()
    {
        if (m_product)
            m_product->setConnected(false);
        m_product.reset();
        m_unit.reset();
        m_unitFunction.clear();
    }

    // The unit of the version started, identified and a product of the catalogue's class made
    // for it, connected; with the control bridge on its port when asked.
    Product *connectUnit(int version = 1, bool control = false)
    {
        if (m_product)
            return qobject_cast<Product *>(m_product.get());
        const UnitImage unit = unitImage(version);
        const QString found = m_unit->identify(unit.image, m_port, quint32(version));
        if (found != QStringLiteral("%1 %2 %3").arg(m_model).arg(version).arg(unit.className)) {
            qWarning() << "identified as" << found;
            return nullptr;
        }
        if (control && !m_unit->sim().startControl(VCore::programFolder(), m_controlPort)) {
            qWarning() << m_unit->sim().errorString();
            return nullptr;
        }
        m_product = m_unit->connectedProduct(unit.className);
        return qobject_cast<Product *>(m_product.get());
    }

    static bool pulseDone(Product *product)
    {
        return QTest::qWaitFor([product] { return !product->latchingRelaysPending(); });
    }

    // The product after a read, its pulse done and the unit's journals cleared.
    Product *readUnit(int version = 1)
    {
        const bool shared = bool(m_product);
        Product *product = connectUnit(version);
        if (!product)
            return nullptr;
        product->setConnected(true);
        if (!shared) {
            product->readProduct();
            if (m_unit->status() != readStatus() || !pulseDone(product))
                return nullptr;
        }
        m_unit->sim().clearReceived();
        m_unit->sim().clearI2cWrites();
        return product;
    }

    // The deliveries a case runs with, each on a unit of its own: paced, and in byte pieces.
    static void deliveryRows()
    {
        QTest::addColumn<int>("delivery");
        QTest::newRow("paced") << int(ProductSim::Paced);
        QTest::newRow("byte pieces") << int(ProductSim::Pieces);
    }

    QString readStatus() const { return QStringLiteral("Finished reading data from the %1.").arg(m_model); }
    QString writeStatus() const { return QStringLiteral("Finished writing data to the %1!").arg(m_model); }

    // The panels made once each; with the delivery a read and its pulse, then afterRead; the legend
    // of row 5 and the headset impedance, with what edits adds, written with verify and the pulse
    // after the verify; a fresh object reads them back unpaced, then readBack checks it.
    void readEditWriteReadBack(Product *product, ProductSim::Delivery delivery, const std::function<void()> &edits,
                               const std::function<void(CvnProduct *fresh)> &readBack)
    {
        QCOMPARE(product->panels.at(Product::SetupControlPanelId)->objectName(), QStringLiteral("setupcontrolpanel"));
        product->createPanel(17);
        product->createPanel(-1);
        QCOMPARE(product->panels.size(), 17);

        ProductSim &sim = m_unit->sim();
        m_unit->setDelivery(delivery);
        sim.clearReceived();
        product->readProduct();
        QCOMPARE(m_unit->status(), readStatus());
        QVERIFY(!product->isModified());
        QTRY_COMPARE(CorvaneTest::latchingRelayPulses(sim.received()), 1);

        QAbstractItemModel *model = product->model;
        QVERIFY(model->setData(model->index(5, 0), QStringLiteral("ADF1"), Qt::EditRole));
        edits();
        if (QTest::currentTestFailed())
            return;
        const int impedance = value(product, Product::HeadsetImpedanceRow) == 0 ? 1 : 0;
        QVERIFY(model->setData(model->index(Product::HeadsetImpedanceRow, 0), impedance, Qt::EditRole));
        product->writeProduct();
        QCOMPARE(m_unit->status(), writeStatus());
        QVERIFY(!product->isModified());
        QVERIFY(pulseDone(product));
        QTRY_COMPARE(CorvaneTest::latchingRelayPulses(sim.received()), 2);
        QTRY_VERIFY(sim.received().endsWith(CorvaneTest::latchingRelayStream(product->latchingRelayBytes())));

        // A fresh object knows nothing of the edit: it comes back from the unit (the paced road
        // ends with the verify).
        m_unit->setDelivery(ProductSim::Fast);
        const QString className = QString::fromLatin1(product->metaObject()->className());
        SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(className);
        QVERIFY(fresh);
        fresh->readProduct();
        QCOMPARE(m_unit->status(), readStatus());
        QCOMPARE(fresh->model->data(fresh->model->index(5, 0), Qt::EditRole).toString(), QStringLiteral("ADF1"));
        readBack(fresh.get());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(value(fresh.get(), Product::HeadsetImpedanceRow), impedance);
        QVERIFY(pulseDone(qobject_cast<Product *>(fresh.get())));
        fresh->setConnected(false);
    }

    // The pulses after one step on a read unit: a read ("read", or one failing its data check),
    // a verified write ("write") or a click on the other choice of the row's buttons on the page,
    // undone and redone as the step's further words say. The last pulse follows the list's last
    // command and the link is back in protocol mode.
    void latchingRelaysAfter(Product *product, const QString &step, bool connected, SectionPanel *page, int row,
                             int pulses)
    {
        ProductSim &sim = m_unit->sim();
        product->setConnected(connected);
        if (step.startsWith(QLatin1String("read"))) {
            product->readProduct();
            const QString checkFailed = QStringLiteral("*** Data check error after reading data from the %1.");
            QCOMPARE(m_unit->status(), step == QLatin1String("read") ? readStatus() : checkFailed.arg(m_model));
        } else if (step == QLatin1String("write")) {
            product->writeProduct();
            QCOMPARE(m_unit->status(), writeStatus());
        } else {
            QVERIFY(page);
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page));
            // The user clicks the other choice of the row's buttons.
            const int before = value(product, row);
            const QStringList choices =
                product->model->data(product->model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
            QAbstractButton *other = nullptr;
            const QWidget *buttons = product->widgets->widget(row);
            for (QAbstractButton *button : buttons->findChildren<QAbstractButton *>()) {
                if (button->text() == choices.value(before == 0 ? 1 : 0))
                    other = button;
            }
            QVERIFY(other);
            QTRY_VERIFY(other->isVisible() && other->isEnabled());
            QTest::mouseClick(other, Qt::LeftButton);
            QVERIFY(value(product, row) != before);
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
            page->hide();
        }
        QVERIFY(pulseDone(product));
        QTRY_COMPARE(CorvaneTest::latchingRelayPulses(sim.received()), pulses);
        if (pulses > 0) {
            // After the list's last command, never inside it.
            QTRY_VERIFY(sim.received().endsWith(CorvaneTest::latchingRelayStream(product->latchingRelayBytes())));
        }
        QCOMPARE(m_unit->com().comMode(), CvnCom::ProtocolMode);
    }

    // The control link of the product's unit, the bridge started with the delivery: opened by a
    // click on the panel's tool button (with "-rd" the console shows), every value written on
    // opening, the master knob's level in its wiper; then whileOpen, the link not polled; then
    // closed by a second click, after which a command reaches nothing. The product link never
    // opens again.
    void controlLinkOpenAndClose(Product *product, Vrx2001FrontPanel *panel, ProductSim::Delivery delivery,
                                 int masterRow, QPair<quint8, int> master, const std::function<void()> &whileOpen)
    {
        ProductSim &sim = m_unit->sim();
        m_unit->setDelivery(delivery);
        QVERIFY(sim.startControl(VCore::programFolder(), m_controlPort));
        int productOpened = 0;
        QObject counter;
        QObject::connect(&m_unit->com(), &CvnCom::connectionOpened, &counter,
                         [&productOpened](const ProductDataHeader &) { ++productOpened; });
        AbstractRemoteControl *control = product->remoteControl();
        QVERIFY(panel && control);
        const QList<QAction *> settings{panel->programPowerUpSettingsAction, panel->readPowerUpSettingsAction,
                                        panel->programCurrentSettingsAction, panel->readCurrentSettingsAction};
        const QString port = QStringLiteral("COM%1").arg(m_controlPort);
        QCOMPARE(panel->enableRemoteControlAction->text(), QStringLiteral("Enable Product Control on ") + port);
        QVERIFY(!panel->productControlLed->isChecked());
        for (QAction *action : settings)
            QVERIFY(!action->isEnabled());
        QVERIFY(control->consoleWidget()->isHidden());

        // The user clicks the tool button; with "-rd" the console shows.
        g_cvnOptions->setSuperUser(delivery == ProductSim::Pieces);
        auto superUserOff = qScopeGuard([] { g_cvnOptions->setSuperUser(false); });
        panel->resize(1200, 900);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        auto hidden = qScopeGuard([panel] { panel->hide(); });
        QWidget *enable = panel->productControlToolBar->widgetForAction(panel->enableRemoteControlAction);
        QVERIFY(enable);
        product->setData(masterRow, 0x21);
        QTest::mouseClick(enable, Qt::LeftButton);
        QTRY_VERIFY(control->isOpen());
        // The open's write of every value runs on the link's thread.
        QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
        QCOMPARE(panel->enableRemoteControlAction->text(), QStringLiteral("Close Remote Control on ") + port);
        QVERIFY(panel->productControlLed->isChecked());
        for (QAction *action : settings)
            QVERIFY(action->isEnabled());
        QCOMPARE(control->consoleWidget()->isHidden(), delivery != ProductSim::Pieces);
        // Opening wrote every value: the master volume's wiper holds the model's level.
        auto *engine = qobject_cast<Vrx001AbstractRemoteControl *>(control);
        QVERIFY(engine);
        QCOMPARE(sim.readControlMemory(0, master.first, master.second, 1),
                 QByteArray(1, char(AbstractRemoteControl::knobTap(0x21, engine->wiperTaps()))));

        control->setPollInterval(NoPollMs);
        QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
        whileOpen();
        if (QTest::currentTestFailed())
            return;

        QTest::mouseClick(enable, Qt::LeftButton);
        QTRY_VERIFY(!control->isOpen());
        QCOMPARE(panel->enableRemoteControlAction->text(), QStringLiteral("Enable Remote Control on ") + port);
        QVERIFY(!panel->productControlLed->isChecked());
        for (QAction *action : settings)
            QVERIFY(!action->isEnabled());
        QVERIFY(control->consoleWidget()->isHidden());
        // Closed, the command reaches nothing.
        sim.clearControlReceived();
        QVERIFY(!product->runCommand({QStringLiteral("writevcpnonvolatile")}).isValid());
        QVERIFY(sim.controlReceived().isEmpty());
        QCOMPARE(productOpened, 0);
    }

    static int value(const CvnProduct *product, int row)
    {
        return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
    }

    static constexpr int NoPollMs = 3600 * 1000;

    std::unique_ptr<SimulatedUnit> m_unit;
    SimulatedUnit::ProductPtr m_product;
    QString m_unitFunction;
    const QString m_model;
    const int m_port;
    const int m_controlPort;
    const int m_pulseMs;
};

} // namespace CorvaneTest
