// The VRX2-001 product classes of both hardware versions without a unit: their panels, the relay
// bytes the model gives, the product commands, the second version's check box and wiper copies, and the product-control action
// without a control port.
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvntoggleswitch.h"
#include "cvnwidget.h"
#include "graphicsview.h"
#include "device.h"
#include "identityproxyfield.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vled.h"
#include "vrx2001.h"
#include "vrx2001frontpanel.h"
#include "vrx2001v2.h"

#include <QAction>
#include <QScopeGuard>
#include <QStatusBar>
#include <QUndoStack>

#include <memory>
#endif

namespace {

std::unique_ptr<Vrx2001> vrx2001MakeProduct(int version)
{
    std::unique_ptr<Vrx2001> product;
    if (version == 2)
        product = std::make_unique<Vrx2001v2>();
    else
        product = std::make_unique<Vrx2001>();
    product->afterCreated();
    return product;
}

void vrx2001SetRow(Vrx2001 *product, int row, const QVariant &value)
{
    product->model->setData(product->model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

// Rows 169-176, 202 and 203 of the relays, in that order.
const QList<int> Vrx2001RelayRows{169, 170, 171, 172, 174, 175, 176, 202, 203};

} // namespace

class tst_Vrx2001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panels_seventeenInOrder();
    void relayBytes_followTheModel_data();
    void relayBytes_followTheModel();
    void runCommand_twoWordsOnly();
    void version2_checkBoxAndWiperCopies();
    void productControl_withoutPortTellsTheUser();
    void switchFlipped_linkClosed_changesNothingAndSaysSo_data();
    void switchFlipped_linkClosed_changesNothingAndSaysSo();
};

void tst_Vrx2001Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

void tst_Vrx2001Product::panels_seventeenInOrder()
{
    const auto product = vrx2001MakeProduct(1);
    QCOMPARE(product->panels.size(), 17);
    const QList<QByteArray> classes{"Setup1SectionPanel",  "SetupSectionPanel",        "Vrx2001FrontPanel",
                                    "Vrx2001RtsPanel",     "Vrx2001RxvrsPanel",        "Vrx2001TxvrsPanel",
                                    "Vrx2001SideTonesPanel", "Vrx2001UserSettingsPanel", "Vrx2001MessagesPanel",
                                    "Vrx2001PinConfigurationPanel", "Vrx2001MessagesPinConfigPanel",
                                    "Vrx2001AudioMutePanel", "Vrx2001CvrPanel", "Vrx2001MusicPanel",
                                    "Vrx2001IcsPanel", "Vrx2001VoxPanel", "Vrx2001ConnectorMapPanel"};
    for (int id = 0; id < classes.size(); ++id)
        QCOMPARE(QByteArray(product->panels.at(id)->metaObject()->className()), classes.at(id));
    SectionPanel *control = product->panels.at(Vrx2001::SetupControlPanelId);
    QCOMPARE(control->objectName(), QStringLiteral("setupcontrolpanel"));
    QCOMPARE(control->property("title").toString(), QStringLiteral("Corvane Setup - Product Control"));
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(Vrx2001::FrontPanelId));
    // Ids outside the list add nothing.
    product->createPanel(17);
    product->createPanel(-1);
    QCOMPARE(product->panels.size(), 17);
    QVERIFY(!product->connectorMapPanel());
}

void tst_Vrx2001Product::relayBytes_followTheModel_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QByteArray>("bytes");
    //                                          169 170 171 172 174 175 176 202 203   A  B  C
    QTest::newRow("worked example") << QList<int>{0, 0, 1, 1, 0, 0, 0, 0, 0} << QByteArray::fromHex("030001");
    // Rows 202 and 203 follow row 174 in the model: both high impedance at 1.
    QTest::newRow("impedance 1") << QList<int>{0, 0, 1, 1, 1, 0, 0, 1, 1} << QByteArray::fromHex("08000E");
    QTest::newRow("impedance 2: no coil") << QList<int>{0, 0, 1, 1, 2, 0, 0, 0, 0} << QByteArray::fromHex("000000");
    QTest::newRow("COM9 and COM10 sidetones off") << QList<int>{0, 0, 0, 0, 2, 0, 0, 0, 0}
                                                  << QByteArray::fromHex("800100");
    // Pin 4 drives no coil on the first board: the pulse leaves it as the data write sends it
    // (cleared here), whatever row 175 holds.
    QTest::newRow("COM7, COM8, direct, mute") << QList<int>{1, 1, 1, 1, 2, 1, 1, 0, 0}
                                              << QByteArray::fromHex("640000");
}

void tst_Vrx2001Product::relayBytes_followTheModel()
{
    QFETCH(QList<int>, values);
    QFETCH(QByteArray, bytes);
    const auto product = vrx2001MakeProduct(1);
    for (int k = 0; k < Vrx2001RelayRows.size(); ++k)
        vrx2001SetRow(product.get(), Vrx2001RelayRows.at(k), values.at(k));
    QCOMPARE(product->latchingRelayBytes().toHex(), bytes.toHex());
}

void tst_Vrx2001Product::runCommand_twoWordsOnly()
{
    // A remote control that records what the commands ask of it.
    class Recorder : public AbstractRemoteControl
    {
    public:
        using AbstractRemoteControl::AbstractRemoteControl;
        void writeAll(const bool &volatileMemory) override { writes << volatileMemory; }
        QList<bool> writes;
    };
    struct Probe : Vrx2001
    {
        void createRemoteControlObject() override
        {
            m_remoteControl = recorder = new Recorder(model, this, AbstractRemoteControl::NoOpenAction);
        }
        Recorder *recorder = nullptr;
    };
    Probe product;
    product.afterCreated();
    QVERIFY(product.recorder);
    CorvaneTest::LogCapture log;
    const QList<QStringList> ignored{{}, {QStringLiteral("writevcp")}, {QStringLiteral("writevcpvolatilex")},
                                     {QStringLiteral("nonvolatile"), QStringLiteral("writevcpvolatile")}};
    for (const QStringList &words : ignored)
        QVERIFY(!product.runCommand(words).isValid());
    // The writes run on the link's thread: what was handed over has run once it is idle.
    QTRY_VERIFY(!product.recorder->isBusy());
    QVERIFY(product.recorder->writes.isEmpty());
    QVERIFY(!product.runCommand({QStringLiteral("WriteVcpVolatile"), QStringLiteral("more")}).isValid());
    QVERIFY(!product.runCommand({QStringLiteral("writevcpNONvolatile")}).isValid());
    QTRY_VERIFY(!product.recorder->isBusy());
    QCOMPARE(product.recorder->writes, (QList<bool>{true, false}));
    // The link is closed: the log says why nothing reaches the unit.
    QCOMPARE(log.messages(Logger::Warning),
             (QStringList{"writevcpvolatile not run: no product control port is set in the Options menu.",
                          "writevcpnonvolatile not run: no product control port is set in the Options menu."}));
}

void tst_Vrx2001Product::version2_checkBoxAndWiperCopies()
{
    const auto first = vrx2001MakeProduct(1);
    QVERIFY(!first->widgets->widget(Vrx2001::PaxDirectAudioRow));
    const auto second = vrx2001MakeProduct(2);
    CvnWidget *box = second->widgets->widget(Vrx2001::PaxDirectAudioRow);
    QVERIFY(box);
    QCOMPARE(box->objectName(), QStringLiteral("directAudioEnabledCheckBox"));

    // One copy per mapped wiper, in the interface's device order, from 10h of the EEPROM at AEh.
    CorvaneTest::LogCapture log;
    const auto made = vrx2001MakeProduct(2);
    QVERIFY(!log.contains(Logger::Warning, QStringLiteral("Field memory overlap!")));
    QList<const IdentityProxyField *> copies;
    for (const Field *field : made->fields) {
        if (const auto *copy = qobject_cast<const IdentityProxyField *>(field))
            copies << copy;
    }
    QCOMPARE(copies.size(), 46);
    for (int n = 0; n < copies.size(); ++n) {
        QCOMPARE(copies.at(n)->device(), made->productInterface->device(1, 0xAE));
        QCOMPARE(copies.at(n)->memoryAddress(), 0x10 + n);
        QCOMPARE(copies.at(n)->source()->device()->type(), Device::TypeX9408);
    }
    QCOMPARE(copies.first()->source()->row(), 128);
    QCOMPARE(copies.last()->source()->row(), 188);
}

void tst_Vrx2001Product::productControl_withoutPortTellsTheUser()
{
    g_cvnOptions->setComPort2Number(0);
    const auto product = vrx2001MakeProduct(1);
    Vrx2001FrontPanel *front = product->frontPanel();
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));
    // The box says why; nothing changes.
    g_cvnOptions->setShowMessages(true);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    front->enableRemoteControlAction->trigger();
    g_cvnOptions->setShowMessages(false);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Note"));
    QVERIFY(!product->remoteControl()->isOpen());
    QVERIFY(!front->productControlLed->isChecked());
    QVERIFY(!front->programCurrentSettingsAction->isEnabled());
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));
    // A port set later keeps the text until the action is used.
    g_cvnOptions->setComPort2Number(7);
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));
    g_cvnOptions->setComPort2Number(0);
}

// A switch lives only on the control link: flipped on the picture while that link is closed, it
// stays as it was, the product has nothing new to save, and the user is told, the switch named as
// the face labels it. A knob, kept in the unit's memory, says nothing of the kind.
void tst_Vrx2001Product::switchFlipped_linkClosed_changesNothingAndSaysSo_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("legend"); // given to the switch's first legend first, when not empty
    QTest::addColumn<int>("controlPort");
    QTest::addColumn<QString>("said");

    const QString noPort = QStringLiteral("no product control port is set in the Options menu.");
    QTest::newRow("COM1")
        << 39 << QString() << 0
        << QStringLiteral("Switch COM1 not set on the unit: a switch acts only on the unit, and ") +
               noPort;
    QTest::newRow("COM3, own legend")
        << 41 << QStringLiteral("TBL1") << 0
        << QStringLiteral("Switch TBL1 not set on the unit: a switch acts only on the unit, and ") +
               noPort;
    QTest::newRow("NAV2, port set")
        << 50 << QString() << 7
        << QStringLiteral("Switch NAV2 not set on the unit: a switch acts only on the unit, and "
                          "the remote control link on COM7 is closed (it opens on the Virtual "
                          "Front Panel).");
    QTest::newRow("EMER/NORM")
        << 53 << QString() << 0
        << QStringLiteral(
               "Switch EMER/NORM not set on the unit: a switch acts only on the unit, and ") +
               noPort;
    QTest::newRow("XMIT/ICS, momentary")
        << 54 << QString() << 0
        << QStringLiteral("Switch XMIT/ICS not set on the unit: a switch acts only on the "
                          "unit, and ") +
               noPort;
}

void tst_Vrx2001Product::switchFlipped_linkClosed_changesNothingAndSaysSo()
{
    QFETCH(int, row);
    QFETCH(QString, legend);
    QFETCH(int, controlPort);
    QFETCH(QString, said);
    g_cvnOptions->setComPort2Number(controlPort);
    const auto portBack = qScopeGuard([] { g_cvnOptions->setComPort2Number(0); });
    const auto product = vrx2001MakeProduct(1);
    QStatusBar status;
    product->statusBar = &status;
    QVERIFY(!product->remoteControl()->isOpen());
    Vrx2001FrontPanel *front = product->frontPanel();
    if (!legend.isEmpty()) {
        const int legendRow = row == 41 ? 3 : -1;
        QVERIFY(legendRow > 0);
        vrx2001SetRow(product.get(), legendRow, legend);
        product->model->setModified(false);
    }
    QVERIFY(!product->isModified());
    front->resize(1000, 600);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    auto *lever = qobject_cast<CvnToggleSwitch *>(product->widgets->widget(row));
    QVERIFY(lever);
    const QModelIndex value = product->model->index(row, CvnModel::CurrentValueColumn);
    const int before = value.data(Qt::EditRole).toInt();
    QCOMPARE(lever->value(), before);
    CorvaneTest::LogCapture log;
    GraphicsView *view = front->view;
    view->centerOn(lever->item);
    // The lower half: down, for the momentary switch too.
    const QRectF face = lever->item->sceneBoundingRect();
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, Qt::NoModifier,
        view->mapFromScene(QPointF(face.center().x(), face.bottom() - face.height() / 4)));
    QTRY_VERIFY2(log.contains(Logger::Info, said),
                 qPrintable(log.messages(Logger::Info).join(QLatin1Char('\n'))));
    QCOMPARE(status.currentMessage(), said);
    // Said once, also for a switch that springs back when let go.
    QCOMPARE(log.count(Logger::Info, QStringLiteral("not set on the unit")), 1);
    // Nothing changed: the row, the switch as drawn, the undo history, the product's state.
    QCOMPARE(value.data(Qt::EditRole).toInt(), before);
    QCOMPARE(lever->value(), before);
    QCOMPARE(product->widgets->undoStack->count(), 0);
    QVERIFY(!product->isModified());

    // A knob's change is the configuration's, written with it.
    log.clear();
    status.clearMessage();
    CvnWidget *knob = product->widgets->widget(Vrx2001::FirstUser1KnobRow);
    QVERIFY(knob);
    knob->emitValueChanged();
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("not set on the unit")));
    QVERIFY(status.currentMessage().isEmpty());
    product->statusBar = nullptr;
}

CORVANE_TEST_MAIN(tst_Vrx2001Product)
#include "tst_vrx2001product.moc"
