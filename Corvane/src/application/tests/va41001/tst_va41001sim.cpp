// A simulated VA41-001 as the program meets it: identified from its header through the
// catalogue, read, edited, written with verify and read back over the product link, with the
// remote control open on the control cable; and its virtual front panel driven by the user.
#ifndef Q_MOC_RUN
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvncom.h"
#include "cvnknob.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvntoggleswitch.h"
#include "graphicsview.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productsfile.h"
#include "productsim.h"
#include "rtsfile.h"
#include "simulatedunit.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va41001.h"
#include "va41001frontpanel.h"
#include "va41001model.h"
#include "va41001remotecontrol.h"
#include "vcore.h"
#include "vled.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBlock>

#include <memory>
#endif

namespace {

constexpr int Va41001ProductPort = 9;
constexpr int Va41001ControlPortNumber = 2;
constexpr int Va41001ConnectIntervalMs = 200;
constexpr int Va41001ResponseTimeoutMs = 1000;
constexpr int Va41001SimWaitMs = 120000;
constexpr int Va41001PollWaitMs = 5000;
// Exact byte comparisons need the half-second poll out of the way.
constexpr int Va41001NoPollMs = 3600 * 1000;

using Va41001Ptr = CorvaneTest::SimulatedProduct;

QString va41001Image()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/va41-001.json");
}

int va41001Row(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole).toInt();
}

QString va41001Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QColor va41001LegendColour(const CvnProduct *product, int row)
{
    auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
    const QTextBlock block = legend->textItem->document()->begin();
    QTextBlock::iterator it = block.begin();
    return it.atEnd() ? QColor() : it.fragment().charFormat().foreground().color();
}

} // namespace

class tst_Va41001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_withRemoteControl();
    void virtualPanel_userDrivesControls_liveOnTheLink();

private:
    Va41001Ptr identify();
    Va41001Ptr makeProduct();
    QString status() const { return m_status->currentMessage(); }

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
};

void tst_Va41001Sim::initTestCase()
{
    for (const char *file : {"products/va39001/va39001.dat", "corvanedat/legendsconvert.dat", "corvanedat/products.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    g_cvnOptions->setComPort2Number(Va41001ControlPortNumber);
    RtsFile::instance()->openFiles();
    // The product definitions are read from the working folder, as the run script sets it.
    QDir::setCurrent(VCore::programFolder());
    ProductsFile::instance();
}

void tst_Va41001Sim::cleanupTestCase()
{
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
}

void tst_Va41001Sim::init()
{
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(Va41001ConnectIntervalMs);
    m_com->setResponseTimeout(Va41001ResponseTimeoutMs);
    g_cvnCom = m_com.get();
    m_status = std::make_unique<QStatusBar>();
    m_progress = std::make_unique<QProgressBar>();
    m_sim->setDelivery(ProductSim::Fast);
    QVERIFY2(m_sim->loadImage(va41001Image()), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
}

void tst_Va41001Sim::cleanup()
{
    g_cvnCom = nullptr;
    m_com.reset();
    m_sim.reset();
    m_status.reset();
    m_progress.reset();
}

Va41001Ptr tst_Va41001Sim::makeProduct()
{
    Va41001Ptr product(CvnProduct::createProduct("Va41001"));
    if (product) {
        product->statusBar = m_status.get();
        product->progressBar = m_progress.get();
    }
    return product;
}

// Connects to the unit and makes the product its header names, as the program does.
Va41001Ptr tst_Va41001Sim::identify()
{
    if (!m_sim->start(VCore::programFolder(), Va41001ProductPort)) {
        qWarning() << m_sim->errorString();
        return nullptr;
    }
    QString model;
    QString build;
    connect(m_com.get(), &CvnCom::connectionOpened, this, [&](const ProductDataHeader &header) {
        model = header.model();
        build = header.buildConfiguration();
    });
    m_com->comOpen(Va41001ProductPort);
    if (!QTest::qWaitFor([&model] { return !model.isEmpty(); }, Va41001SimWaitMs))
        return nullptr;
    const ProductCatalogueEntry *found = CorvaneTest::catalogueEntryFor(model, build);
    if (model != QLatin1String("VA41-001") || !found || found->hardwareVersion != 1
        || QString::fromLatin1(found->className) != QLatin1String("Va41001"))
        return nullptr;
    Va41001Ptr product(CvnProduct::createProduct(found->className));
    if (product) {
        product->statusBar = m_status.get();
        product->progressBar = m_progress.get();
        product->setConnected(true);
    }
    return product;
}

void tst_Va41001Sim::identify_readEditWriteReadBack_withRemoteControl()
{
    Va41001Ptr product = identify();
    QVERIFY(product);
    auto *va41001 = qobject_cast<Va41001 *>(product.get());
    QVERIFY(va41001);
    // The defaults written as the factory writes them, whatever the unit held.
    QVERIFY(CorvaneTest::programFactoryDefaults(m_com.get(), product.get(), Va41001SimWaitMs));

    // The road at the line's real speed, on both links.
    m_sim->setDelivery(ProductSim::Paced);
    auto *front = qobject_cast<Va41001FrontPanel *>(va41001->frontPanel());
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Enable Product Control on COM2"));
    front->enableRemoteControlAction->trigger();
    QVERIFY(va41001->remoteControl()->isOpen());
    // The write of the open runs on the link's thread.
    QTRY_VERIFY_WITH_TIMEOUT(!va41001->remoteControl()->isBusy(), Va41001SimWaitMs);
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Close Remote Control on COM2"));
    QVERIFY(front->linkLed->isChecked());
    for (QAction *action : front->settingsActions())
        QVERIFY(action->isEnabled());
    QVERIFY(va41001->remoteControl()->consoleWidget()->isHidden());

    // The product's current state: selector at 3, the EMER-NORM switch at EMER, the knobs.
    QVERIFY(m_sim->writeControlMemory(0, 0xA0, 0xF2, QByteArray::fromHex("0801")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA6, 0, QByteArray::fromHex("102030")));
    m_sim->clearControlReceived();
    product->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA41-001."));
    QTRY_VERIFY_WITH_TIMEOUT(!va41001->remoteControl()->isBusy(), Va41001SimWaitMs);
    QCOMPARE(va41001Row(product.get(), 105), 3);
    QCOMPARE(va41001Row(product.get(), 115), 0);
    // The wiper's 128 taps read as the knob's levels: 10h is 32, 30h is 96.
    QCOMPARE(va41001Row(product.get(), 102), 32);
    QCOMPARE(va41001Row(product.get(), 104), 96);
    QVERIFY(!product->isModified());
    // The values read are not sent back: the read wrote nothing but the potentiometer's mode.
    const QString read = va41001Hex(m_sim->controlReceived());
    QVERIFY(read.contains(QStringLiteral("53A001F853A10250")));
    for (const char *write : {"53A005F0", "53A205F0", "53A405F0", "53A60200", "53A60201", "53A60202"})
        QVERIFY2(!read.contains(QLatin1String(write)), write);

    // Edited: legend 9 (in use on this product) and a switch; written with verify.
    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(9, 0), QStringLiteral("ADF1"), Qt::EditRole));
    QVERIFY(model->setData(model->index(106, 0), 0, Qt::EditRole));
    m_sim->clearControlReceived();
    CorvaneTest::LogCapture log;
    product->writeProduct();
    QCOMPARE(status(), QStringLiteral("Finished writing data to the VA41-001!"));
    QVERIFY(!product->isModified());
    // The product's write ends once the control link's write of all values has ended.
    QVERIFY(!va41001->remoteControl()->isBusy());
    const QStringList infos = log.messages(Logger::Info);
    const auto at = [&infos](const QString &text) {
        for (int i = 0; i < infos.size(); ++i) {
            if (infos.at(i).contains(text))
                return i;
        }
        return -1;
    };
    QVERIFY(at(QStringLiteral("Write Finished.")) >= 0);
    QVERIFY(at(QStringLiteral("Write Finished.")) < at(QStringLiteral("Finished writing data to the VA41-001!")));
    QCOMPARE(m_sim->readMemory(1, 0xA8, 0x20, 4), QByteArray("ADF1"));
    // After the write every virtual-panel value went to the product's current state.
    QCOMPARE(va41001Hex(m_sim->readControlMemory(0, 0xA2, 0xF2, 2)), QStringLiteral("FE01"));
    QCOMPARE(va41001Hex(m_sim->readControlMemory(0, 0xA0, 0xF2, 2)), QStringLiteral("0801"));
    QCOMPARE(va41001Hex(m_sim->readControlMemory(0, 0xA6, 0, 3)), QStringLiteral("102030"));
    QVERIFY(va41001Hex(m_sim->controlReceived()).contains(QStringLiteral("53A205F0FF01FE0150")));

    front->enableRemoteControlAction->trigger();
    QVERIFY(!va41001->remoteControl()->isOpen());
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Enable Remote Control on COM2"));
    QVERIFY(!front->linkLed->isChecked());
    for (QAction *action : front->settingsActions())
        QVERIFY(!action->isEnabled());

    // A fresh object reads the configuration back; its link is closed: the panel keeps its values.
    m_sim->setDelivery(ProductSim::Fast);
    Va41001Ptr fresh = makeProduct();
    QVERIFY(fresh);
    fresh->setConnected(true);
    m_sim->clearControlReceived();
    fresh->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA41-001."));
    QCOMPARE(fresh->model->data(fresh->model->index(9, 0), Qt::EditRole).toString(), QStringLiteral("ADF1"));
    QCOMPARE(va41001Row(fresh.get(), 106), 1);
    QCOMPARE(va41001Row(fresh.get(), 105), 0);
    QVERIFY(m_sim->controlReceived().isEmpty());
    fresh->setConnected(false);
    product->setConnected(false);
}

void tst_Va41001Sim::virtualPanel_userDrivesControls_liveOnTheLink()
{
    Va41001Ptr product = makeProduct();
    QVERIFY(product);
    auto *va41001 = qobject_cast<Va41001 *>(product.get());
    auto *front = qobject_cast<Va41001FrontPanel *>(va41001->frontPanel());
    // With "-rd" the link's console shows while the link is open.
    g_cvnOptions->setSuperUser(true);
    auto superUserOff = qScopeGuard([] { g_cvnOptions->setSuperUser(false); });
    front->enableRemoteControlAction->trigger();
    QVERIFY(va41001->remoteControl()->isOpen());
    va41001->remoteControl()->setPollInterval(Va41001NoPollMs);
    QTRY_VERIFY_WITH_TIMEOUT(!va41001->remoteControl()->isBusy(), Va41001SimWaitMs);
    QVERIFY(!va41001->remoteControl()->consoleWidget()->isHidden());
    front->resize(1200, 800);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    GraphicsView *view = front->view;

    // The RX knob: a click gives it the focus, a key turns it, the wiper follows.
    m_sim->clearControlReceived();
    auto *knob = qobject_cast<CvnKnob *>(product->widgets->widget(102));
    view->centerOn(knob->item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(knob->item->sceneBoundingRect().center()));
    QTRY_VERIFY(knob->item->hasFocus());
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(va41001Row(product.get(), 102), 1);
    // The knob's level 1 is the wiper's tap 0 of 128.
    QTRY_COMPARE(va41001Hex(m_sim->controlReceived()), QStringLiteral("53A602000050" "53A6010053A70150"));

    // A toggle switch flipped with the mouse: the expander that carries it.
    m_sim->clearControlReceived();
    auto *lever = qobject_cast<CvnToggleSwitch *>(product->widgets->widget(107));
    view->centerOn(lever->item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(lever->item->sceneBoundingRect().center()));
    QTRY_COMPARE(va41001Row(product.get(), 107), 0);
    QTRY_COMPARE(va41001Hex(m_sim->controlReceived()), QStringLiteral("53A205F0FF01FD0150" "53A201F853A30250"));

    // The legend lock and the configuration rows never reach the control link.
    m_sim->clearControlReceived();
    auto *lock = qobject_cast<CvnCheckBox *>(product->widgets->widget(QStringLiteral("lockButtonLegends")));
    QTest::mouseClick(lock->checkBox, Qt::LeftButton);
    QTRY_COMPARE(va41001Row(product.get(), 101), 1);
    product->widgets->setModelData(98, 1);
    QCOMPARE(va41001Row(product.get(), 98), 1);
    QVERIFY(m_sim->controlReceived().isEmpty());

    // The product reports a call: legend 15 lights; the call ends: white again.
    va41001->remoteControl()->setPollInterval(50);
    m_sim->setControlGpioInputs(0x7F);
    QTRY_COMPARE_WITH_TIMEOUT(va41001LegendColour(product.get(), 15), QColor(0x79, 0xFF, 0x79), Va41001PollWaitMs);
    QVERIFY(va41001LegendColour(product.get(), 18) != QColor(0x79, 0xFF, 0x79));
    m_sim->setControlGpioInputs(0x3F);
    QTRY_COMPARE_WITH_TIMEOUT(va41001LegendColour(product.get(), 15), QColor(Qt::white), Va41001PollWaitMs);
    va41001->remoteControl()->setPollInterval(AbstractRemoteControl::DefaultPollInterval);
    QTRY_VERIFY_WITH_TIMEOUT(!va41001->remoteControl()->isBusy(), Va41001SimWaitMs);

    // "Read Power Up Settings": a power cycle, the link opened again without writing all, the
    // power-on values read (the factory's: the switch writes above were current state only).
    m_sim->clearControlReceived();
    CorvaneTest::ModalAnswerer answer([this](QWidget *modal) {
        m_sim->powerCycle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Ok)->click();
    });
    front->readPowerUpSettingsAction->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Read Power On Settings"));
    QVERIFY(va41001->remoteControl()->isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!va41001->remoteControl()->isBusy(), Va41001SimWaitMs);
    const QString sent = va41001Hex(m_sim->controlReceived());
    QVERIFY2(!sent.contains(QStringLiteral("05F0FF01")), qPrintable(sent));
    QVERIFY(sent.contains(QStringLiteral("53A001F253A10250")));
    QCOMPARE(va41001Row(product.get(), 107), 1);
    // The factory's tap 40h is the knob's level 129.
    QCOMPARE(va41001Row(product.get(), 102), 129);

    front->enableRemoteControlAction->trigger();
    QVERIFY(!va41001->remoteControl()->isOpen());
    QVERIFY(va41001->remoteControl()->consoleWidget()->isHidden());
}

CORVANE_TEST_MAIN(tst_Va41001Sim)
#include "tst_va41001sim.moc"
