// The program's side of the product link, against the simulated product on a pseudo-terminal
// linked as the program's product port: identification of a known and of an unknown product,
// the not-connected warning, the port texts, the commands on the connected product and the
// cable test.
#ifndef Q_MOC_RUN
#include "programwithtestproduct.h"
#include "shellrun.h"

#include "cabletestdialog.h"
#include "consolewidget.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "frameaim.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productdataheaderwidget.h"
#include "cvndatatablepanel.h"
#include "cvnmemorymapmodel.h"
#include "productinterface.h"
#include "productsim.h"
#include "propertiespassword.h"
#include "productstreeview.h"
#include "pseudoterminal.h"
#include "mainsectionpanel.h"
#include "sectionpanel.h"
#include "selectproductdialog.h"
#include "tcpserver.h"
#include "va38001model.h"

#include <QAction>
#include <QFileDialog>
#include <QFont>
#include <QMessageBox>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTcpSocket>
#include <QTextEdit>
#include <QScopeGuard>
#include <QToolBar>
#include <QUndoStack>

#include <atomic>
#include <memory>
#include <thread>
#endif

using ConnectionTest::testModelCode;
using ShellTest::ShellRun;

namespace {

constexpr int Port = 1;
constexpr int LoopbackPort = 2;
constexpr int AbsentPort = 249;
constexpr int IdentifyTimeoutMs = 20000;
// The program's own reply time-out.
constexpr int ConnectionReplyTimeoutMs = CvnCom::DefaultResponseTimeout;
// A short wait for the ping nobody answers once the unit is gone, and how long its loss may take.
constexpr int LossReplyTimeoutMs = 300;
constexpr int LossNoticedMs = 5000;
// Long enough for a message that would follow to show.
constexpr int QuietMs = 500;
// Short connect pulses keep the handshake quick; the simulated bridge greets on every open.
constexpr int ConnectIntervalMs = 100;
constexpr int PulseWidthMs = 5;
constexpr int WarningAt = 10;

enum HeaderKind { TestHeader, BlankHeader, BadCrcHeader, UnknownModelHeader, StandInHeader };

// The test product's image with its header EEPROM replaced as the kind asks.
bool loadProduct(ProductSim &sim, HeaderKind kind)
{
    if (!sim.loadImage(TestProduct::imageFile()))
        return false;
    QByteArray header = sim.readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize);
    switch (kind) {
    case TestHeader:
        return true;
    case BlankHeader:
        header.fill(char(0xFF));
        break;
    case BadCrcHeader:
        // A serial-number byte changed behind the stored CRC.
        header[16] = char(header.at(16) ^ 0x01);
        break;
    case UnknownModelHeader:
    case StandInHeader: {
        ProductDataHeader made;
        made.setProductInfo(kind == StandInHeader ? QStringLiteral("VA12-N70") : QStringLiteral("VX99-999"),
                            QStringLiteral("1234"), 0, QStringLiteral("A"));
        header = made.data();
        break;
    }
    }
    return sim.writeMemory(0, 0xA0, 0, header);
}

void shortenPulses()
{
    g_cvnCom->setConnectInterval(ConnectIntervalMs);
    g_cvnCom->setConnectPulseWidth(PulseWidthMs);
}

// Puts the simulated product on the port and shortens the link's pulses; replies come in
// random pieces unless the delivery says otherwise.
bool startProduct(ProductSim &sim, HeaderKind kind, int port = Port, ProductSim::Delivery delivery = ProductSim::Pieces)
{
    if (!loadProduct(sim, kind))
        return false;
    sim.setDelivery(delivery);
    // The folder is this test's own: the link an earlier simulator left there may go.
    sim.setReplaceLink(true);
    if (!sim.start(VCore::programFolder(), port)) {
        qWarning("%s", qPrintable(sim.errorString()));
        return false;
    }
    shortenPulses();
    return true;
}

// A program run with the test product in its products tree and a simulated product to put on
// its port.
class ProductRun : public ShellRun
{
public:
    explicit ProductRun(const QStringList &switches)
        : ShellRun(switches)
    {
        ConnectionTest::addTestProduct(app());
    }

    // Puts the simulated test product on the port, opens it and waits for the program to
    // identify a product: that product, none when it took too long.
    CvnProduct *connectProduct(ProductSim::Delivery delivery = ProductSim::Pieces)
    {
        if (!startProduct(sim, TestHeader, Port, delivery))
            return nullptr;
        app()->openComPort();
        if (!QTest::qWaitFor([this] { return app()->connectedProduct() != nullptr; }, IdentifyTimeoutMs))
            return nullptr;
        return app()->connectedProduct();
    }

    ProductSim sim;
};

QList<QAction *> productActions(MainWindow *w)
{
    return {w->readAct, w->writeAct, w->initializeAct, w->eraseAct, w->editPropertiesAct, w->reconnectAct};
}

bool allEnabled(const QList<QAction *> &actions, bool enabled)
{
    for (const QAction *action : actions) {
        if (action->isEnabled() != enabled)
            return false;
    }
    return true;
}

void clickButton(QWidget *dialog, const QString &name)
{
    auto *button = dialog->findChild<QPushButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The user clicks the product's name in the selection dialog, then presses Return.
void chooseProduct(SelectProductDialog *dialog, const QString &name)
{
    QListWidget *list = dialog->listWidget();
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    QTest::keyClick(dialog, Qt::Key_Return);
}

// The test product's unit with another serial number in its header (its data as it was).
bool startOtherUnit(ProductSim &sim, const QString &serialNumber, bool dataChanged = false)
{
    if (!loadProduct(sim, TestHeader))
        return false;
    ProductDataHeader header;
    if (!header.setData(sim.readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize)))
        return false;
    const uint dataCrc = header.productDataCrc();
    header.setProductInfo(header.model(), serialNumber, header.modStatus(), header.buildConfiguration());
    // Data written by someone else while it was away has a data CRC of its own.
    header.setProductDataCrc(dataChanged ? dataCrc ^ 0x5A5A5A5Au : dataCrc);
    if (!sim.writeMemory(0, 0xA0, 0, header.data()))
        return false;
    sim.setReplaceLink(true);
    if (!sim.start(VCore::programFolder(), Port))
        return false;
    shortenPulses();
    return true;
}

QString unitSerialNumber(ProductSim &sim)
{
    ProductDataHeader header;
    header.setData(sim.readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize));
    return header.serialNumber();
}

// A level row of the test product changed as a user's edit ends.
void editLevel(CvnProduct *product, int index, const QString &level)
{
    product->model->setData(product->model->index(TestModel::FirstLevelRow + index, 0), level, Qt::EditRole);
    emit product->widgets->widgetValueChangeFinished(TestModel::FirstLevelRow + index);
}

QString cableText(const QString &cable, const QString &verdict)
{
    return QStringLiteral("Testing %1 cable.  <b>%2</b>").arg(cable, verdict);
}

// A modal answerer's handler: a file dialog takes path, every other modal is a message box
// answered by answerBox.
std::function<void(QWidget *)> fileOrBox(const QString &path, const std::function<void(QMessageBox *)> &answerBox)
{
    return [path, answerBox](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            CorvaneTest::chooseInFileDialog(dialog, path);
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        answerBox(box);
    };
}

// Stops the unit and waits for the link to say it went away. The loss is noticed at a short reply
// time; what answers next is read at the usual one, late under load or not.
bool loseUnit(ProductSim &sim, const CorvaneTest::LogCapture &log)
{
    g_cvnCom->setResponseTimeout(LossReplyTimeoutMs);
    sim.stop();
    const bool lost = QTest::qWaitFor(
        [&log] { return log.contains(Logger::Error, QStringLiteral("Product link lost: COM1 went away.")); }, LossNoticedMs);
    g_cvnCom->setResponseTimeout(ConnectionReplyTimeoutMs);
    return lost;
}

} // namespace

class tst_Connection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void knownProduct_identifiedReadAndReleased();
    void unknownHeader_selectionCancelled_asksAgain_data();
    void unknownHeader_selectionCancelled_asksAgain();
    void selectionAccepted_connectsChosenProductActionsStayDisabled();
    void selectionAndPropertiesAccepted_initializedThenKnown();
    void standInProduct_identifiedToldOnceNothingOffered();
    void unknownHeader_withoutWindow_noQuestionLinkWaits();
    void notConnectedCount_warnsOnceAtTenth_data();
    void notConnectedCount_warnsOnceAtTenth();
    void silentPort_oneWarningWhilePulsesGoOn();
    void portClosed_textsAndDemoMode();
    void reconnectAndReset_productIdentifiedAgain();
    void reconnectHeaderCountLengthened_headerPutBack();
    void productGoneAndBack_editKeptThenWrittenWithoutReset_data();
    void productGoneAndBack_editKeptThenWrittenWithoutReset();
    void otherUnitOfTheModel_readItsOwnKeptChangeNeverReachesIt_data();
    void otherUnitOfTheModel_readItsOwnKeptChangeNeverReachesIt();
    void otherUnitInTheWindow_keptChangeOfferedForSavingBeforeTheRead_data();
    void otherUnitInTheWindow_keptChangeOfferedForSavingBeforeTheRead();
    void otherModelInBetween_shownPageIsTheConnectedProduct();
    void lostProduct_saidOnTheHeaderAlone();
    void commands_withoutConnectedProduct_doNothing();
    void cableTest_closesLinkTestsAndReopens();
    void notRead_savedFileOpened_asksAndWritesNothingUnanswered();
    void reopenSavedFile_whileConnected_noQuestion();
    void noRead_unitInAnothersPlace_updateWritesOnlyItsEdit();
    void noRead_otherHeaderBehindTheLink_updateRefused();
    void sameSerialOtherHardwareVersion_isAnotherUnit();
    void editKeptThroughLoss_savedAndOpened_askedAndWritten();
    void dataTableEdit_typedAndReturned_reachesTheUnit();
    void unitPoweredAfterStart_connectsWhenItAppears_data();
    void unitPoweredAfterStart_connectsWhenItAppears();
    void runEndBox_lineQueuedMeanwhileCarriedOutWhileOpen_data();
    void runEndBox_lineQueuedMeanwhileCarriedOutWhileOpen();
    void reconnectWhilePortAbsent_saysNothingToReopen();

private:
    QString m_previousDirectory;
};

void tst_Connection::initTestCase()
{
    m_previousDirectory = QDir::currentPath();
    QVERIFY(ConnectionTest::prepareProgramFolder());
}

void tst_Connection::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Connection::knownProduct_identifiedReadAndReleased()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages")});
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = app->productsModel->product(testModelCode());
    QVERIFY(product);
    QAction own(QStringLiteral("Own Operation"));
    own.setVisible(false);
    product->actions.append(&own);
    CorvaneTest::LogCapture log;

    // Paced at the real line speed.
    QCOMPARE(run.connectProduct(ProductSim::Paced), product);

    QCOMPARE(w->portLabel->text(), QStringLiteral("COM1"));
    QCOMPARE(w->comPortAct->text(), QStringLiteral("Close COM1"));
    QCOMPARE(w->resetComPortAct->text(), QStringLiteral("Reset COM1"));
    const QString label = w->productLabel->text();
    QVERIFY2(label.contains(QLatin1String("color='blue'><span style='background-color: #FFFFCC'><b>&nbsp;TEST-001&nbsp;")),
             qPrintable(label));
    QVERIFY2(label.endsWith(QLatin1String("<font size='5' color='blue'>COM1</font>")), qPrintable(label));
    QCOMPARE(w->hardwareFilterLabel->text(), QStringLiteral("<b>H/W 1</b>"));

    // Its row is bold and current, its main panel shown.
    const QModelIndex row = app->productsModel->productIndex(product);
    QVERIFY(row.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(w->productsTreeView->currentIndex().row(), row.row());
    QCOMPARE(w->productsTreeView->currentIndex().parent(), row.parent());
    QCOMPARE(w->panelStack->currentWidget(), static_cast<QWidget *>(product->sectionWidget(product->metaObject()->className())));

    QVERIFY(allEnabled(productActions(w), true));
    QList<QAction *> menu = w->programMenu->actions();
    QCOMPARE(menu.count(&own), 1);
    QCOMPARE(menu.indexOf(&own) + 1, menu.indexOf(w->editPropertiesAct));
    QVERIFY(own.isVisible());

    // Read after connect (the image's data CRC is not the product's concern here).
    QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->currentMessage().endsWith(QLatin1String("reading data from the TEST-001.")),
                             IdentifyTimeoutMs);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Reading data from the TEST-001 ...")));

    // A programming run keeps every menu out of reach.
    emit product->availableStatusChanged(false);
    QVERIFY(!w->menuBar()->isEnabled() && !w->fileToolBar->isEnabled() && !w->navigateToolBar->isEnabled());
    emit product->availableStatusChanged(true);
    QVERIFY(w->menuBar()->isEnabled() && w->fileToolBar->isEnabled() && w->navigateToolBar->isEnabled());

    // The reset closes the connection at once and identifies the product anew.
    w->resetComPortAct->trigger();
    QVERIFY(!product->connected);
    QVERIFY(!app->connectedProduct());
    QVERIFY(allEnabled(productActions(w), false));
    QVERIFY(!w->programMenu->actions().contains(&own));
    QVERIFY(!own.isVisible());
    QVERIFY(w->hardwareFilterLabel->text().isEmpty());
    emit product->availableStatusChanged(false);
    QVERIFY(w->menuBar()->isEnabled());

    QTRY_COMPARE_WITH_TIMEOUT(app->connectedProduct(), product, IdentifyTimeoutMs);
    QCOMPARE(w->programMenu->actions().count(&own), 1);
    QVERIFY(allEnabled(productActions(w), true));

    app->closeComPort();
    QVERIFY(!w->programMenu->actions().contains(&own));
    product->actions.removeAll(&own);
    run.finish();
}

void tst_Connection::unknownHeader_selectionCancelled_asksAgain_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("blank") << int(BlankHeader);
    QTest::newRow("bad header crc") << int(BadCrcHeader);
    QTest::newRow("model not listed") << int(UnknownModelHeader);
}

void tst_Connection::unknownHeader_selectionCancelled_asksAgain()
{
    QFETCH(int, kind);
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages")});
    Application *app = run.app();
    MainWindow *w = run.window();
    app->setHardwareConfigFilter(2);
    QVERIFY(startProduct(run.sim, HeaderKind(kind)));

    QStringList classes;
    QStringList names;
    QStringList filterTexts;
    int questions = 0;
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *modal) {
            ++questions;
            classes << QString::fromLatin1(modal->metaObject()->className());
            filterTexts << w->hardwareFilterLabel->text();
            auto *dialog = qobject_cast<SelectProductDialog *>(modal);
            if (dialog && names.isEmpty()) {
                for (int i = 0; i < dialog->listWidget()->count(); ++i)
                    names << dialog->listWidget()->item(i)->text();
            }
            // The second time the port closes while the question is open: the answer then
            // belongs to no link any more.
            if (questions == 2)
                app->closeComPort();
            QTest::keyClick(modal, Qt::Key_Escape);
        },
        2);
    app->openComPort();
    QTRY_COMPARE_WITH_TIMEOUT(answer.answeredCount(), 2, IdentifyTimeoutMs);

    QCOMPARE(classes, QStringList({QStringLiteral("SelectProductDialog"), QStringLiteral("SelectProductDialog")}));
    QCOMPARE(filterTexts, QStringList({QString(), QString()}));
    // Every product of the tree this version can configure, in text order.
    QCOMPARE(names, (QStringList{testModelCode(), QStringLiteral("V516C-001"), QStringLiteral("VA12-001"),
                                   QStringLiteral("VA12-070"),
                                   QStringLiteral("VA14-001"),
                                   QStringLiteral("VA15-001"), QStringLiteral("VA15-805"), QStringLiteral("VA15-BT1"),
                                   QStringLiteral("VA16-100"), QStringLiteral("VA17-001"), QStringLiteral("VA17-300"),
                                   QStringLiteral("VA17-600 J1"), QStringLiteral("VA17-600 J3"), QStringLiteral("VA18-002"),
                                   QStringLiteral("VA19-001"), QStringLiteral("VA20-001"), QStringLiteral("VA27-610"),
                                   QStringLiteral("VA28-610"), QStringLiteral("VA38-001"),
                                   QStringLiteral("VA38-002"), QStringLiteral("VA38-044"), QStringLiteral("VA38-N01"),
                                   QStringLiteral("VA38-R62A"),
                                   QStringLiteral("VA39-001"),
                                   QStringLiteral("VA39-002"), QStringLiteral("VA39-043"),
                                   QStringLiteral("VA39-060"), QStringLiteral("VA39-070"), QStringLiteral("VA39-071"),
                                   QStringLiteral("VA39-090"), QStringLiteral("VA39-091"), QStringLiteral("VA39-092"),
                                   QStringLiteral("VA39-N01"), QStringLiteral("VA39-N02"), QStringLiteral("VA39-N11"),
                                   QStringLiteral("VA39-N22"), QStringLiteral("VA39-N32"), QStringLiteral("VA39-N42"), QStringLiteral("VA39-N43"),
                                   QStringLiteral("VA39-N60"), QStringLiteral("VA39-N70"), QStringLiteral("VA39-R03"),
                                   QStringLiteral("VA39-R04"), QStringLiteral("VA40-002"),
                                   QStringLiteral("VA41-001"),
                                   QStringLiteral("VCH3-001"),
                                   QStringLiteral("VCH3-070"), QStringLiteral("VCH3-N70"),
                                   QStringLiteral("VRX-001"), QStringLiteral("VRX-002"),
                                   QStringLiteral("VRX-090"),
                                   QStringLiteral("VRX2-001"),
                                   QStringLiteral("VRX2-002"),
                                   QStringLiteral("VRX2-004"), QStringLiteral("VRX2-AV1")}));
    QVERIFY(!app->connectedProduct());
    QVERIFY(allEnabled(productActions(w), false));
    // Closed while asking: the link stays closed instead of pulsing on a closed port.
    QTRY_COMPARE(g_cvnCom->comState(), CvnCom::Closed);
    QCOMPARE(w->portLabel->text(), QStringLiteral("COM1 Closed."));
    run.finish();
}

void tst_Connection::selectionAccepted_connectsChosenProductActionsStayDisabled()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages")});
    Application *app = run.app();
    MainWindow *w = run.window();
    QVERIFY(startProduct(run.sim, BlankHeader));

    QStringList classes;
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *modal) {
            classes << QString::fromLatin1(modal->metaObject()->className());
            if (auto *dialog = qobject_cast<SelectProductDialog *>(modal)) {
                // What this version cannot configure is not offered.
                QVERIFY(dialog->listWidget()->findItems(QStringLiteral("VA12-N70"), Qt::MatchExactly).isEmpty());
                // Nor what has no memory to initialize.
                QVERIFY(dialog->listWidget()->findItems(QStringLiteral("VA13-001"), Qt::MatchExactly).isEmpty());
                QCOMPARE(dialog->listWidget()->findItems(QStringLiteral("VA39-001"), Qt::MatchExactly).size(), 1);
                chooseProduct(dialog, testModelCode());
                return;
            }
            // The properties dialog that comes next is cancelled: nothing is written.
            QTest::keyClick(modal, Qt::Key_Escape);
        },
        2);
    app->openComPort();
    QTRY_COMPARE_WITH_TIMEOUT(answer.answeredCount(), 2, IdentifyTimeoutMs);
    QCOMPARE(classes.first(), QStringLiteral("SelectProductDialog"));
    QVERIFY2(classes.last().contains(QLatin1String("PropertiesDialog")), qPrintable(classes.last()));

    CvnProduct *product = app->productsModel->product(testModelCode());
    QTRY_COMPARE(app->connectedProduct(), product);
    QVERIFY(allEnabled(productActions(w), false));
    // Nothing went into the header EEPROM.
    QCOMPARE(run.sim.readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize), QByteArray(ProductDataHeader::HeaderSize, char(0xFF)));

    app->closeComPort();
    QVERIFY(!product->connected);
    QVERIFY(!app->connectedProduct());
    run.finish();
}

void tst_Connection::selectionAndPropertiesAccepted_initializedThenKnown()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages"), QStringLiteral("-noread")});
    Application *app = run.app();
    MainWindow *w = run.window();
    const QString password = QStringLiteral("open sesame");
    PropertiesPassword::setPassword(password);
    QVERIFY(startProduct(run.sim, BlankHeader));
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *modal) {
            if (auto *dialog = qobject_cast<SelectProductDialog *>(modal)) {
                chooseProduct(dialog, testModelCode());
                return;
            }
            // The properties dialog: the password typed, then Enter.
            auto *field = modal->findChild<QLineEdit *>(QStringLiteral("password"));
            QVERIFY(field);
            field->setFocus();
            QTest::keyClicks(field, password);
            QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        },
        2);
    app->openComPort();
    QTRY_COMPARE_WITH_TIMEOUT(answer.answeredCount(), 2, IdentifyTimeoutMs);

    // Initialized, reconnected, and now known by the header just written.
    QTRY_VERIFY_WITH_TIMEOUT(w->readAct->isEnabled(), IdentifyTimeoutMs);
    QCOMPARE(app->connectedProduct(), app->productsModel->product(testModelCode()));
    ProductDataHeader written;
    QVERIFY(written.setData(run.sim.readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize)));
    QCOMPARE(written.model(), testModelCode());
    QCOMPARE(written.headerCrc(), written.calculatedHeaderCrc());
    app->closeComPort();
    run.finish();
}

// A product the catalogue lists but this version cannot configure: identified and shown, the
// user told once, no link action offered.
void tst_Connection::standInProduct_identifiedToldOnceNothingOffered()
{
    ProductRun run({QStringLiteral("-noconnect")});
    Application *app = run.app();
    MainWindow *w = run.window();
    QVERIFY(startProduct(run.sim, StandInHeader));
    CorvaneTest::ModalAnswerer told(QMessageBox::Ok, 3);
    CorvaneTest::LogCapture log;

    app->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(app->connectedProduct(), IdentifyTimeoutMs);
    CvnProduct *product = app->connectedProduct();
    QCOMPARE(product->model->productModel(), QStringLiteral("VA12-N70"));
    QVERIFY(!product->isProgrammable());
    const QString text = QStringLiteral("This version of Corvane cannot configure the VA12-N70 yet.");
    QTRY_COMPARE_WITH_TIMEOUT(told.answeredCount(), 1, IdentifyTimeoutMs);
    QCOMPARE(told.text(), text);
    QVERIFY(log.contains(Logger::Warning, text));
    // Nothing else follows: no read, no second word.
    QVERIFY(!QTest::qWaitFor([&] { return told.answeredCount() > 1; }, QuietMs));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Reading data from")));

    QVERIFY(allEnabled(productActions(w), false));
    QVERIFY(w->productLabel->text().contains(QLatin1String("&nbsp;VA12-N70&nbsp;")));
    const QModelIndex row = app->productsModel->productIndex(product);
    QVERIFY(row.isValid());
    QCOMPARE(row.sibling(row.row(), ProductsTreeModel::ConnectedColumn).data().toBool(), true);
    auto *label = product->mainPanel->findChild<QLabel *>(QStringLiteral("notConfigurableLabel"));
    QVERIFY(label);
    QVERIFY2(label->text().contains(text), qPrintable(label->text()));
    QCOMPARE(w->panelStack->currentWidget(), static_cast<QWidget *>(product->mainPanel));

    app->closeComPort();
    QVERIFY(!app->connectedProduct());
    run.finish();
}

void tst_Connection::unknownHeader_withoutWindow_noQuestionLinkWaits()
{
    ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-nogui")});
    Application *app = run.app();
    ProductSim sim;
    QVERIFY(startProduct(sim, BlankHeader));

    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QStringLiteral("reject"), 5);
    app->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Warning, QStringLiteral("no product can be chosen")), IdentifyTimeoutMs);
    QCOMPARE(answer.answeredCount(), 0);
    QCOMPARE(g_cvnCom->comState(), CvnCom::HeaderRead);
    QVERIFY(!app->connectedProduct());
    app->closeComPort();
    run.finish();
}

void tst_Connection::notConnectedCount_warnsOnceAtTenth_data()
{
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<int>("warnings");
    QTest::newRow("messages") << QStringList{QStringLiteral("-noconnect")} << 2;
    QTest::newRow("no messages") << QStringList{QStringLiteral("-noconnect"), QStringLiteral("-nomessages")} << 0;
}

void tst_Connection::notConnectedCount_warnsOnceAtTenth()
{
    QFETCH(QStringList, switches);
    QFETCH(int, warnings);
    ShellRun run(switches);
    Application *app = run.app();
    // The constructor's own notification counted one: the port opening starts from 0.
    QMetaObject::invokeMethod(app, "comOpened", Q_ARG(QString, QStringLiteral("COM1")));

    QList<int> shownAt;
    int notifications = 0;
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *modal) {
            shownAt << notifications;
            QCOMPARE(modal->windowTitle(), QStringLiteral("Product Not Connected"));
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("A product has not been found connected to your computer.\nIf a "
                                                 "product is connected, try powering it off and then back on."));
            box->button(QMessageBox::Ok)->click();
        },
        3);
    const auto notify = [&](bool on) {
        ++notifications;
        QMetaObject::invokeMethod(app, "connected", Q_ARG(bool, on));
    };
    for (int i = 0; i < 2 * WarningAt; ++i)
        notify(false);
    // A product answering starts the count again.
    notify(true);
    notifications = 0;
    for (int i = 0; i < WarningAt; ++i)
        notify(false);

    QCOMPARE(answer.answeredCount(), warnings);
    if (warnings)
        QCOMPARE(shownAt, QList<int>({WarningAt, WarningAt}));
    run.finish();
}

void tst_Connection::silentPort_oneWarningWhilePulsesGoOn()
{
    ShellRun run({QStringLiteral("-noconnect")});
    Application *app = run.app();
    MainWindow *w = run.window();
    // A port on which nothing answers.
    CorvaneTest::PseudoTerminal silent;
    QVERIFY(silent.isOpen());
    QDir(VCore::programFolder()).mkpath(QStringLiteral("ports"));
    const QString link = VCore::programPath(QStringLiteral("ports/COM%1").arg(Port));
    QFile::remove(link);
    QVERIFY(QFile::link(silent.slavePath(), link));

    shortenPulses();
    QSignalSpy pulses(g_cvnCom, &CvnCom::connected);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 5);
    app->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(pulses.count() >= 2 * WarningAt, IdentifyTimeoutMs);
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.title(), QStringLiteral("Product Not Connected"));
    QCOMPARE(w->connectionIconLabel->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(QStringLiteral(":/icons/disconnected")).toImage());
    app->closeComPort();
    QFile::remove(link);
    run.finish();
}

void tst_Connection::portClosed_textsAndDemoMode()
{
    ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages")});
    Application *app = run.app();
    MainWindow *w = run.window();
    g_cvnOptions->setComPortNumber(3);
    ProductSim sim;
    QVERIFY(startProduct(sim, TestHeader, 3));

    app->openComPort();
    QTRY_COMPARE(w->portLabel->text(), QStringLiteral("COM3"));
    QCOMPARE(w->comPortAct->text(), QStringLiteral("Close COM3"));
    QCOMPARE(w->resetComPortAct->text(), QStringLiteral("Reset COM3"));
    QVERIFY(w->productLabel->text().contains(QLatin1String("color='red'><span style='background-color: #FFFFCC'>"
                                                           "<b>&nbsp;Demo Mode&nbsp;")));
    QVERIFY(w->productLabel->text().endsWith(QLatin1String("color='blue'>COM3</font>")));

    app->closeComPort();
    QCOMPARE(w->portLabel->text(), QStringLiteral("COM3 Closed."));
    QCOMPARE(w->comPortAct->text(), QStringLiteral("Open COM3 (this will initiate a product connect as well)"));
    QCOMPARE(w->resetComPortAct->text(), QStringLiteral("Reset COM3"));
    QVERIFY(w->productLabel->text().contains(QLatin1String("&nbsp;Demo Mode&nbsp;")));
    QVERIFY2(w->productLabel->text().endsWith(QLatin1String("color='blue'>COM3 (Closed)</font>")),
             qPrintable(w->productLabel->text()));

    // The menu command opens it again.
    w->comPortAct->trigger();
    QTRY_COMPARE(w->portLabel->text(), QStringLiteral("COM3"));
    app->closeComPort();
    // The options are saved when the program ends: the next runs use the usual port.
    g_cvnOptions->setComPortNumber(Port);
    run.finish();
}

void tst_Connection::reconnectAndReset_productIdentifiedAgain()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-noread")});
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);

    // The link asks the product again: released at once, identified anew.
    QSignalSpy closed(g_cvnCom, &CvnCom::connectionClosed);
    w->reconnectAct->trigger();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!app->connectedProduct());
    QTRY_COMPARE_WITH_TIMEOUT(app->connectedProduct(), product, IdentifyTimeoutMs);

    // The reset tells so for a moment, without waiting for an answer.
    w->resetComPortAct->trigger();
    QMessageBox *popUp = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible() && box->windowTitle() == QLatin1String("Reset"))
            popUp = box;
    }
    QVERIFY(popUp);
    QCOMPARE(popUp->text(), QStringLiteral("COM1 Reset."));
    QVERIFY(!app->connectedProduct());
    QTRY_COMPARE_WITH_TIMEOUT(app->connectedProduct(), product, IdentifyTimeoutMs);
    app->closeComPort();
    run.finish();
}

// A client's "-r" of the connected product whose header read's first chunk has its count 01h
// arriving 03h: the request's next two bytes land over the model name, and the read answers
// nothing. The header read after it fails its check. The program holds the unit's header from its
// identification: the product judges its header chip for the read's request, writes the two bytes
// back and proves them, and the link identifies the unit again, the same product, its header as it
// was.
void tst_Connection::reconnectHeaderCountLengthened_headerPutBack()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-noread"), QStringLiteral("-nomessages")});
    Application *app = run.app();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    const QByteArray header = run.sim.readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize);
    const QString serial = product->unitHeader().serialNumber();
    CorvaneTest::LogCapture log;
    CorvaneTest::FrameAim aim(run.sim, log, QByteArray::fromHex("53A0010053A130"), 2, SimFaults::CommandFlip, 1);
    aim.arm();
    QVERIFY(QMetaObject::invokeMethod(app, "tcpReconnect"));
    QVERIFY(!app->connectedProduct());
    const QString putBack = QStringLiteral("The header of the TEST-001 (serial number %1) was put back (U2 (bus 0, A0h): "
                                           "00h-01h repaired and proven): identifying it again.")
                                .arg(serial);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Warning, putBack), IdentifyTimeoutMs);
    QVERIFY(aim.aimed());
    QTRY_COMPARE_WITH_TIMEOUT(app->connectedProduct(), product, IdentifyTimeoutMs);
    QCOMPARE(run.sim.readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize).toHex(' '), header.toHex(' '));
    QCOMPARE(product->unitHeader().serialNumber(), serial);
    app->closeComPort();
    run.finish();
}

void tst_Connection::productGoneAndBack_editKeptThenWrittenWithoutReset_data()
{
    QTest::addColumn<bool>("portGone");
    QTest::addColumn<QString>("loss");
    // The simulated unit stopped and started again on the same port: its terminal goes away.
    QTest::newRow("port gone") << true << QStringLiteral("COM1 went away");
    // The unit stops answering on a port that stays, and answers again.
    QTest::newRow("no answer") << false << QStringLiteral("the TEST-001 does not answer on COM1");
}

void tst_Connection::productGoneAndBack_editKeptThenWrittenWithoutReset()
{
    QFETCH(bool, portGone);
    QFETCH(QString, loss);
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages")});
    // The levels the changes choose, and their wiper codes.
    QVERIFY(TestModel::installLevelTables());
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->currentMessage().endsWith(QLatin1String("reading data from the TEST-001.")),
                             IdentifyTimeoutMs);
    constexpr quint8 potentiometer = 0x58;
    const QByteArray levelsBefore = run.sim.readMemory(0, potentiometer, 0, 2);
    // A short wait for the ping that nobody answers.
    g_cvnCom->setResponseTimeout(LossReplyTimeoutMs);
    CorvaneTest::LogCapture log;
    QSignalSpy pulses(g_cvnCom, &CvnCom::connected);
    const QPixmap disconnectedIcon(QStringLiteral(":/icons/disconnected"));
    const auto edit = [&](int index, const QString &level) {
        product->model->setData(product->model->index(TestModel::FirstLevelRow + index, 0), level, Qt::EditRole);
        emit product->widgets->widgetValueChangeFinished(TestModel::FirstLevelRow + index);
    };
    const QString lostText = QStringLiteral("Product link lost: %1.").arg(loss);

    if (portGone) {
        run.sim.stop();
        QTRY_VERIFY(log.contains(Logger::Error, lostText));
        // While it is gone, the change stays in the model and is said not written.
        edit(0, QStringLiteral("-12"));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("*** Change not written to the TEST-001: COM1 went away. It is kept for the next write."));
    } else {
        run.sim.injectFault(ProductSim::Silence);
        // The change finds no answer: its failure says why.
        edit(0, QStringLiteral("-12"));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("*** Error updating data in the TEST-001: the TEST-001 does not answer on COM1."));
    }
    QVERIFY(log.contains(Logger::Error, lostText));
    QCOMPARE(app->connectedProduct(), product);
    QVERIFY2(w->productLabel->text().contains(QLatin1String("color='red'><span style='background-color: #FFFFCC'>"
                                                            "<b>&nbsp;TEST-001 lost&nbsp;")),
             qPrintable(w->productLabel->text()));
    QCOMPARE(w->connectionIconLabel->pixmap(Qt::ReturnByValue).toImage(), disconnectedIcon.toImage());
    // Said once while the link goes on looking.
    const int pulsesSoFar = pulses.count();
    QTRY_VERIFY(pulses.count() >= pulsesSoFar + 3);
    QCOMPARE(log.count(Logger::Error, QStringLiteral("Product link lost")), 1);
    QCOMPARE(w->consoleWidget->toPlainText().count(lostText), 1);
    QCOMPARE(product->model->data(product->model->index(TestModel::FirstLevelRow, 0), Qt::EditRole).toString(),
             QStringLiteral("-12"));

    // Back on the same port: identified again by the link itself, and not read over the kept change.
    // What answers from now on is read at the usual reply time, late under load or not.
    g_cvnCom->setResponseTimeout(ConnectionReplyTimeoutMs);
    if (portGone)
        QVERIFY(startProduct(run.sim, TestHeader));
    else
        run.sim.clearFaults();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Product link found the TEST-001 again on COM1.")),
                             IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(w->productLabel->text().contains(QLatin1String("color='blue'><span style='background-color: "
                                                                            "#FFFFCC'><b>&nbsp;TEST-001&nbsp;")),
                             IdentifyTimeoutMs);
    QCOMPARE(app->connectedProduct(), product);
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("The TEST-001 answers again on COM1. The changes made while it "
                                                         "was away are not written yet")));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Reading data from the TEST-001")));

    // The next change goes out with the kept one, without a reset.
    edit(1, QStringLiteral("-3"));
    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(), QStringLiteral("Data updated in the TEST-001."),
                              IdentifyTimeoutMs);
    const QByteArray levelsAfter = run.sim.readMemory(0, potentiometer, 0, 2);
    QCOMPARE(levelsAfter.at(0), char(0x18));
    QVERIFY(levelsAfter.at(0) != levelsBefore.at(0));
    QVERIFY(levelsAfter.at(1) != levelsBefore.at(1));
    QCOMPARE(product->productInterface->devices().at(1)->rxBuffer().left(2), levelsAfter);
    QVERIFY(!product->hasUnwrittenChanges());
    app->closeComPort();
    run.finish();
}

void tst_Connection::otherUnitOfTheModel_readItsOwnKeptChangeNeverReachesIt_data()
{
    QTest::addColumn<bool>("sameSerial");
    QTest::newRow("other serial number") << false;
    // The same unit, written by someone else while it was away.
    QTest::newRow("same unit, data changed") << true;
}

// Another unit of the same model on the port while one was lost, or the lost one with other
// data: read, its own values kept; the change kept for the lost one is said not written and
// never reaches it.
void tst_Connection::otherUnitOfTheModel_readItsOwnKeptChangeNeverReachesIt()
{
    QFETCH(bool, sameSerial);
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages")});
    QVERIFY(TestModel::installLevelTables());
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->currentMessage().endsWith(QLatin1String("reading data from the TEST-001.")),
                             IdentifyTimeoutMs);
    const QString firstSerial = unitSerialNumber(run.sim);
    const QString otherSerial = sameSerial                              ? firstSerial
                                : firstSerial == QLatin1String("7777") ? QStringLiteral("7778")
                                                                        : QStringLiteral("7777");
    constexpr quint8 potentiometer = 0x58;
    CorvaneTest::LogCapture log;
    QVERIFY(loseUnit(run.sim, log));
    editLevel(product, 0, QStringLiteral("-12"));
    QVERIFY(product->hasUnwrittenChanges());

    ProductSim other;
    other.setDelivery(ProductSim::Pieces);
    QVERIFY(startOtherUnit(other, otherSerial, sameSerial));
    const QByteArray otherLevels = other.readMemory(0, potentiometer, 0, 2);
    const QString found = sameSerial ? QStringLiteral("Product link found the TEST-001 again on COM1.")
                                     : QStringLiteral("Product link found a TEST-001 (serial number %1) on COM1 in place "
                                                      "of the lost TEST-001 (serial number %2).")
                                           .arg(otherSerial, firstSerial);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, found), IdentifyTimeoutMs);
    if (!sameSerial)
        QVERIFY(!log.contains(Logger::Info, QStringLiteral("Product link found the TEST-001 again")));
    const QString notWritten =
        sameSerial ? QStringLiteral("The TEST-001 (serial number %1) answers again on COM1, but its data changed while "
                                    "it was away: it is read again. The changes made while it was away were not "
                                    "written to it.")
                         .arg(firstSerial)
                   : QStringLiteral("The TEST-001 (serial number %1) lost on COM1 is not the product that answers "
                                    "there now: the changes made to it while it was away were not written.")
                         .arg(firstSerial);
    QTRY_VERIFY(log.contains(Logger::Warning, notWritten));
    QVERIFY(w->consoleWidget->toPlainText().contains(notWritten));
    QVERIFY(!log.contains(Logger::Warning, QStringLiteral("are not written yet")));
    // Read as a new product: the model holds the unit's own level.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Reading data from the TEST-001 ...")),
                             IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->currentMessage().endsWith(QLatin1String("reading data from the TEST-001.")),
                             IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!product->busy, IdentifyTimeoutMs);
    QCOMPARE(app->connectedProduct(), product);
    QVERIFY(!product->hasUnwrittenChanges());
    QVERIFY(product->model->data(product->model->index(TestModel::FirstLevelRow, 0), Qt::EditRole).toString()
            != QLatin1String("-12"));

    // The next change goes out alone.
    editLevel(product, 1, QStringLiteral("-3"));
    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(), QStringLiteral("Data updated in the TEST-001."),
                              IdentifyTimeoutMs);
    // The kept -12 (code 0x18) never reached it; the new level did.
    const QByteArray levelsAfter = other.readMemory(0, potentiometer, 0, 2);
    QVERIFY(otherLevels.at(0) != char(0x18));
    QVERIFY(levelsAfter.at(0) != char(0x18));
    QVERIFY(levelsAfter.at(1) != otherLevels.at(1));
    app->closeComPort();
    run.finish();
}

void tst_Connection::otherUnitInTheWindow_keptChangeOfferedForSavingBeforeTheRead_data()
{
    QTest::addColumn<bool>("commandServer");
    QTest::newRow("page edit") << false;
    // A client's "-u": a value set from outside that could not be written stays an unsaved edit.
    QTest::newRow("command server row") << true;
}

// In the window, the change kept for a unit that did not come back can be saved to a file
// before the new unit's read puts its own data in the model; meanwhile the product's pane shows
// the unit that answers, not the one let go.
void tst_Connection::otherUnitInTheWindow_keptChangeOfferedForSavingBeforeTheRead()
{
    QFETCH(bool, commandServer);
    ProductRun run({QStringLiteral("-noconnect")});
    QVERIFY(TestModel::installLevelTables());
    Application *app = run.app();
    // A file of its own for each row: the save dialog would ask before replacing one.
    const QString saved = VCore::programPath(QStringLiteral("data/kept%1.cvn").arg(commandServer ? 2 : 1));
    QVERIFY(QDir().mkpath(QFileInfo(saved).absolutePath()));
    CorvaneTest::LogCapture log;
    QStringList titles;
    bool readBeforeOffer = false;
    QString paneWhileOffered;
    CvnProduct *shownProduct = nullptr;
    const auto answerBox = [&](QMessageBox *box) {
        titles << box->windowTitle();
        if (box->windowTitle() == QLatin1String("Changes Not Written")) {
            readBeforeOffer = log.count(Logger::Info, QStringLiteral("Reading data from the TEST-001")) > 1;
            if (shownProduct)
                paneWhileOffered = shownProduct->mainPanel->headerWidget->textEdit()->toPlainText();
            QTest::mouseClick(box->button(QMessageBox::Save), Qt::LeftButton);
            return;
        }
        QTest::keyClick(box, Qt::Key_Return);
    };
    CorvaneTest::ModalAnswerer boxes(fileOrBox(saved, answerBox), 6);
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    // The image's data CRC is not the product's: the read ends with its data check box.
    QTRY_COMPARE_WITH_TIMEOUT(titles, QStringList{QStringLiteral("Read Product Error")}, IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!product->busy, IdentifyTimeoutMs);
    const QString firstSerial = unitSerialNumber(run.sim);
    shownProduct = product;
    QVERIFY(loseUnit(run.sim, log));
    if (commandServer)
        QMetaObject::invokeMethod(app, "setData", Q_ARG(int, TestModel::FirstLevelRow), Q_ARG(QVariant, QStringLiteral("-12")));
    else
        editLevel(product, 0, QStringLiteral("-12"));
    QVERIFY(product->hasUnwrittenChanges());
    QVERIFY(product->isModified());

    ProductSim other;
    other.setDelivery(ProductSim::Pieces);
    const QString otherSerial = firstSerial == QLatin1String("7777") ? QStringLiteral("7778") : QStringLiteral("7777");
    QVERIFY(startOtherUnit(other, otherSerial));
    QTRY_VERIFY_WITH_TIMEOUT(titles.contains(QStringLiteral("Changes Not Written")), IdentifyTimeoutMs);
    QVERIFY(!readBeforeOffer);
    QVERIFY2(paneWhileOffered.contains(otherSerial) && !paneWhileOffered.contains(firstSerial),
             qPrintable(paneWhileOffered));
    QTRY_COMPARE(product->fileName(), saved);
    std::unique_ptr<CvnProduct> copy(product->create());
    QVERIFY(copy && copy->model->readFile(saved));
    QCOMPARE(copy->model->data(copy->model->index(TestModel::FirstLevelRow, 0), Qt::EditRole).toString(),
             QStringLiteral("-12"));
    // Then the new unit is read.
    QTRY_COMPARE_WITH_TIMEOUT(log.count(Logger::Info, QStringLiteral("Reading data from the TEST-001")), 2,
                              IdentifyTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(titles.count(QStringLiteral("Read Product Error")), 2, IdentifyTimeoutMs);
    app->closeComPort();
    run.finish();
}

// A product of another model takes a lost one's place, then the lost model comes back: the
// page shown is always the connected product's, its edits reach the unit, and Write Product
// writes what the page shows.
void tst_Connection::otherModelInBetween_shownPageIsTheConnectedProduct()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages")});
    QVERIFY(TestModel::installLevelTables());
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->currentMessage().endsWith(QLatin1String("reading data from the TEST-001.")),
                             IdentifyTimeoutMs);
    CorvaneTest::LogCapture log;
    QVERIFY(loseUnit(run.sim, log));
    editLevel(product, 0, QStringLiteral("-12"));
    QVERIFY(product->hasUnwrittenChanges());

    // A VA38-001 of the first hardware version, with its level tables; the tree lists the
    // second version too.
    for (const QString &table : {QStringLiteral("products/va38001/va38001.dat"), QStringLiteral("corvanedat/legendsconvert.dat")}) {
        const QString target = VCore::programPath(table);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QVERIFY(QFile::exists(target)
                || QFile::copy(QDir(qEnvironmentVariable("CORVANE_STAGE_DIR")).filePath(table), target));
    }
    ProductSim va38;
    QVERIFY(va38.loadImage(QFINDTESTDATA("../../../../../tools/productsim/images/va38-001.json")));
    va38.setDelivery(ProductSim::Fast);
    va38.setReplaceLink(true);
    QVERIFY(va38.start(VCore::programFolder(), Port));
    shortenPulses();
    QTRY_VERIFY_WITH_TIMEOUT(app->connectedProduct() && app->connectedProduct() != product, IdentifyTimeoutMs);
    CvnProduct *connected = app->connectedProduct();
    QCOMPARE(connected->model->productModel(), QStringLiteral("VA38-001"));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Product link found a VA38-001")));
    // The kept change went with the product that was let go.
    QVERIFY(!product->hasUnwrittenChanges());
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("the changes made to it while it was away were not written")));
    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(), QStringLiteral("Finished reading data from the VA38-001."),
                              IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!connected->busy, IdentifyTimeoutMs);
    QCOMPARE(w->hardwareFilterLabel->text(), QStringLiteral("<b>H/W 1</b>"));
    QCOMPARE(app->currentProduct(), connected);
    QCOMPARE(w->panelStack->currentWidget(),
             static_cast<QWidget *>(connected->sectionWidget(connected->metaObject()->className())));

    // An edit on the page shown reaches the unit: a read brings it back.
    CvnProduct *shown = app->currentProduct();
    QAbstractItemModel *values = shown->model;
    const int level = Va38001Model::FirstRxInputLevelRow;
    const QStringList levels = values->data(values->index(level, 0), CvnModel::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    const QString was = values->data(values->index(level, 0), Qt::EditRole).toString();
    QStringList others = levels;
    others.removeAll(was);
    QVERIFY(values->setData(values->index(level, 0), others.at(0), Qt::EditRole));
    emit shown->widgets->widgetValueChangeFinished(level);
    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(), QStringLiteral("Data updated in the VA38-001."),
                              IdentifyTimeoutMs);
    // Write Product writes what the page shows: the read that follows takes it from the unit.
    QVERIFY(values->setData(values->index(level, 0), others.at(1), Qt::EditRole));
    const QString written = values->data(values->index(level, 0)).toString();
    w->writeAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(), QStringLiteral("Finished writing data to the VA38-001!"),
                              IdentifyTimeoutMs);
    w->readAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(), QStringLiteral("Finished reading data from the VA38-001."),
                              IdentifyTimeoutMs);
    QCOMPARE(values->data(values->index(level, 0)).toString(), written);

    // The lost model comes back: a new product again, read, and the page shown is its own.
    va38.stop();
    QTRY_VERIFY(log.contains(Logger::Error, QStringLiteral("Product link lost: COM1 went away.")));
    QVERIFY(startProduct(run.sim, TestHeader));
    QTRY_COMPARE_WITH_TIMEOUT(app->connectedProduct(), product, IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->currentMessage().endsWith(QLatin1String("reading data from the TEST-001.")),
                             IdentifyTimeoutMs);
    QVERIFY(!log.contains(Logger::Warning, QStringLiteral("answers again")));
    QCOMPARE(app->currentProduct(), product);
    QCOMPARE(w->panelStack->currentWidget(), static_cast<QWidget *>(product->sectionWidget(product->metaObject()->className())));
    app->closeComPort();
    run.finish();
}

// While a product is lost, the header alone says so: no not-connected box however long the
// link looks, the pulses' line changes at debug level; the same unit back leaves the page where
// the user was and the status bar without the loss.
void tst_Connection::lostProduct_saidOnTheHeaderAlone()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-noread")});
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    app->gotoPanel(testModelCode(), QStringLiteral("LevelsPanel"));
    QWidget *page = w->panelStack->currentWidget();
    QCOMPARE(page, static_cast<QWidget *>(product->sectionWidget(QStringLiteral("LevelsPanel"))));
    g_cvnCom->setResponseTimeout(LossReplyTimeoutMs);
    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer boxes(QMessageBox::Ok, 3);
    QSignalSpy pulses(g_cvnCom, &CvnCom::connected);

    run.sim.stop();
    QTRY_VERIFY(log.contains(Logger::Error, QStringLiteral("Product link lost: COM1 went away.")));
    w->statusBar()->showMessage(QStringLiteral("*** Error writing to the TEST-001: COM1 went away."));
    QTRY_VERIFY_WITH_TIMEOUT(pulses.count() > WarningAt + 2, IdentifyTimeoutMs);
    QVERIFY(!QTest::qWaitFor([&] { return boxes.answered(); }, QuietMs));
    QVERIFY(w->productLabel->text().contains(QLatin1String("&nbsp;TEST-001 lost&nbsp;")));
    QCOMPARE(log.count(Logger::Info, QStringLiteral("[COM1] DTR Set")), 0);
    QVERIFY(log.count(Logger::Debug, QStringLiteral("[COM1] DTR Set")) > 0);

    g_cvnCom->setResponseTimeout(ConnectionReplyTimeoutMs);
    QVERIFY(startProduct(run.sim, TestHeader));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Product link found the TEST-001 again on COM1.")),
                             IdentifyTimeoutMs);
    QTRY_VERIFY(w->productLabel->text().contains(QLatin1String("&nbsp;TEST-001&nbsp;")));
    QCOMPARE(app->connectedProduct(), product);
    QCOMPARE(w->panelStack->currentWidget(), page);
    QVERIFY2(!w->statusBar()->currentMessage().contains(QLatin1String("went away")),
             qPrintable(w->statusBar()->currentMessage()));
    QCOMPARE(boxes.answeredCount(), 0);
    app->closeComPort();
    run.finish();
}

void tst_Connection::commands_withoutConnectedProduct_doNothing()
{
    ShellRun run({QStringLiteral("-noconnect")});
    Application *app = run.app();
    MainWindow *w = run.window();
    ConnectionTest::addTestProduct(app);
    // Selected in the tree, but not connected.
    app->gotoProduct(testModelCode());
    QVERIFY(app->currentProduct());
    QVERIFY(!app->connectedProduct());
    w->statusBar()->showMessage(QStringLiteral("untouched"));

    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QStringLiteral("reject"), 10);
    app->readProduct();
    app->writeProduct();
    app->initializeProduct();
    app->editProductProperties();
    app->eraseProduct();
    app->reconnectProduct();
    QCOMPARE(answer.answeredCount(), 0);
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("untouched"));
    for (const QString &text : {QStringLiteral("Reading data"), QStringLiteral("Writing"), QStringLiteral("Initializing"),
                                QStringLiteral("Erasing"), QStringLiteral("Updating product information")}) {
        for (Logger::LogLevel level : {Logger::Trace, Logger::Info})
            QVERIFY2(!log.contains(level, text), qPrintable(text));
    }
    QCOMPARE(g_cvnCom->comState(), CvnCom::Closed);
    run.finish();
}

void tst_Connection::cableTest_closesLinkTestsAndReopens()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages"), QStringLiteral("-noread")});
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);

    // The control cable's plug: what goes out of its port comes back, byte by byte.
    CorvaneTest::PseudoTerminal plug;
    QVERIFY(plug.isOpen());
    const QString plugLink = VCore::programPath(QStringLiteral("ports/COM%1").arg(LoopbackPort));
    QFile::remove(plugLink);
    QVERIFY(QFile::link(plug.slavePath(), plugLink));
    g_cvnOptions->setComPort2Number(LoopbackPort);
    std::atomic<bool> plugged{true};
    std::thread echo([&] {
        while (plugged) {
            const QByteArray byte = plug.read(1, 50);
            if (!byte.isEmpty())
                plug.write(byte);
        }
    });

    QStringList texts;
    bool linkClosedMeanwhile = false;
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<CableTestDialog *>(modal);
        QVERIFY(dialog);
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("statusLabel"));
        linkClosedMeanwhile = !app->connectedProduct() && g_cvnCom->comState() == CvnCom::Closed;
        // The configuration cable's port holds the product, which sends no echo.
        clickButton(dialog, QStringLiteral("configurationButton"));
        texts << label->text();
        clickButton(dialog, QStringLiteral("controlButton"));
        texts << label->text();
        g_cvnOptions->setComPort2Number(AbsentPort);
        clickButton(dialog, QStringLiteral("controlButton"));
        texts << label->text();
        dialog->reject();
    });
    w->testCablesAct->trigger();
    plugged = false;
    echo.join();
    QFile::remove(plugLink);

    QVERIFY(answer.answered());
    QVERIFY(linkClosedMeanwhile);
    QCOMPARE(texts, QStringList({cableText(QStringLiteral("Configuration"), QStringLiteral("Error Reading COM1.")),
                                 cableText(QStringLiteral("Control"), QStringLiteral("Read OK!")),
                                 cableText(QStringLiteral("Control"), QStringLiteral("Error Opening COM249."))}));
    // The product link opens again and the product is identified anew.
    QTRY_COMPARE_WITH_TIMEOUT(app->connectedProduct(), product, IdentifyTimeoutMs);
    app->closeComPort();
    g_cvnOptions->setComPort2Number(0);
    run.finish();
}

// Identified but never read: what the unit holds is not known, so a file just saved from the
// model asks the overwrite question when it is opened, and nothing goes out unanswered.
void tst_Connection::notRead_savedFileOpened_asksAndWritesNothingUnanswered()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-noread")});
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    QCOMPARE(app->currentProduct(), product);
    const QString saved = VCore::programPath(QStringLiteral("data/noread.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(saved).absolutePath()));
    CorvaneTest::LogCapture log;
    QStringList shown;
    bool writtenWhileAsking = false;
    const auto answerBox = [&](QMessageBox *box) {
        shown << box->windowTitle();
        writtenWhileAsking =
            writtenWhileAsking || log.contains(Logger::Info, QStringLiteral("Writing to the TEST-001"));
        // Return takes the default button: Cancel for the overwrite question.
        QTest::keyClick(box, Qt::Key_Return);
    };
    CorvaneTest::ModalAnswerer boxes(fileOrBox(saved, answerBox), 5);
    w->saveAsAct->trigger();
    QTRY_COMPARE(product->fileName(), saved);
    QVERIFY(shown.isEmpty());

    w->openAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList{QStringLiteral("Write Product")}, IdentifyTimeoutMs);
    QVERIFY(!writtenWhileAsking);
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Not opened: the connected TEST-001 keeps its data."));
    QVERIFY(!QTest::qWaitFor([&] { return log.contains(Logger::Info, QStringLiteral("Writing to the TEST-001")); },
                             QuietMs));
    app->closeComPort();
    run.finish();
}

// As a user meets it with boxes shown: the read's end shows a full bar; a read whose data
// fails its check leaves what the unit holds unknown, so a file asks; once written and
// verified, the file just saved opens without the question and writes nothing; a file that
// differs asks, and its cancel says that nothing was opened.
void tst_Connection::reopenSavedFile_whileConnected_noQuestion()
{
    QVERIFY(TestModel::installLevelTables());
    ProductRun run({QStringLiteral("-noconnect")});
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = app->productsModel->product(testModelCode());
    QVERIFY(product);
    const QString saved = VCore::programPath(QStringLiteral("data/saved.cvn"));
    const QString other = VCore::programPath(QStringLiteral("data/other.cvn"));
    QString chosen = saved;
    QStringList shown;
    CorvaneTest::ModalAnswerer boxes(
        [&](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                CorvaneTest::chooseInFileDialog(dialog, chosen);
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            const bool full = w->progressBar->isHidden() || w->progressBar->value() == w->progressBar->maximum();
            shown << box->windowTitle() + (full ? QString() : QStringLiteral(" (bar not full)"));
            // Return takes the default button: Cancel for the overwrite question.
            QTest::keyClick(box, Qt::Key_Return);
        },
        10);
    QCOMPARE(run.connectProduct(ProductSim::Fast), product);
    // The image's data CRC is not the product's: the read ends with its data check box.
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList{QStringLiteral("Read Product Error")}, IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!product->busy, IdentifyTimeoutMs);
    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("data"))));
    QVERIFY(product->writeFile(saved));
    shown.clear();
    w->openAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList{QStringLiteral("Write Product")}, IdentifyTimeoutMs);

    // Written and verified: the unit holds what the file holds.
    shown.clear();
    w->writeAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList{QStringLiteral("Write Product Finished")}, IdentifyTimeoutMs);
    QVERIFY(product->writeFile(saved));
    CorvaneTest::LogCapture log;
    shown.clear();
    w->openAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(),
                              QStringLiteral("The TEST-001 holds what saved.cvn holds: nothing written."),
                              IdentifyTimeoutMs);
    QCOMPARE(product->fileName(), saved);
    QVERIFY(!QTest::qWaitFor([&] { return !shown.isEmpty(); }, QuietMs));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Writing to the TEST-001")));

    // Another configuration: asked, and Return keeps the product's data, said on the status bar.
    product->model->setData(product->model->index(TestModel::FirstTextRow, CvnModel::CurrentValueColumn),
                            QStringLiteral("BAY 4"), Qt::EditRole);
    QVERIFY(product->writeFile(other));
    QVERIFY(product->model->readFile(saved));
    chosen = other;
    shown.clear();
    w->openAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList{QStringLiteral("Write Product")}, IdentifyTimeoutMs);
    QCOMPARE(product->fileName(), saved);
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Not opened: the connected TEST-001 keeps its data."));
}

namespace {

// The test product's unit memory the tests look at: the header EEPROM and the potentiometer.
QByteArray headerEepromOf(const ProductSim &sim)
{
    return sim.readMemory(0, 0xA0, 0, 0x100);
}

QByteArray levelsOf(const ProductSim &sim)
{
    return sim.readMemory(0, 0x58, 0, 4);
}

// The header's bytes that no write stamps: model, serial number, its check value, build.
constexpr int IdentityBytes = 40;

} // namespace

// With no read on connecting, a unit that answers in place of a lost one is read before the first
// update: it ends as its own data and the update leave it, nothing of the let-go unit's model
// (the change kept for it, its other values, its header) reaching it.
void tst_Connection::noRead_unitInAnothersPlace_updateWritesOnlyItsEdit()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages"), QStringLiteral("-noread")});
    QVERIFY(TestModel::installLevelTables());
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    const QString firstSerial = unitSerialNumber(run.sim);
    // Not read, but identified: the pane shows the header the link read.
    QTRY_VERIFY(product->mainPanel->headerWidget->textEdit()->toPlainText().contains(firstSerial));
    CorvaneTest::LogCapture log;
    QVERIFY(loseUnit(run.sim, log));
    editLevel(product, 0, QStringLiteral("-12"));
    QVERIFY(product->hasUnwrittenChanges());

    // Another unit, whose levels (-9) are none of the model's.
    const QString otherSerial = firstSerial == QLatin1String("7777") ? QStringLiteral("7778") : QStringLiteral("7777");
    ProductSim other;
    other.setDelivery(ProductSim::Pieces);
    QVERIFY(startOtherUnit(other, otherSerial));
    QVERIFY(other.writeMemory(0, 0x58, 0, QByteArray::fromHex("30303030")));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Product link found a TEST-001 (serial number %1)")
                                                            .arg(otherSerial)),
                             IdentifyTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(app->connectedProduct(), product, IdentifyTimeoutMs);
    QTRY_VERIFY(product->mainPanel->headerWidget->textEdit()->toPlainText().contains(otherSerial));
    const QByteArray eepromBefore = headerEepromOf(other);
    QCOMPARE(levelsOf(other), QByteArray::fromHex("30303030"));

    editLevel(product, 1, QStringLiteral("-3"));
    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(), QStringLiteral("Data updated in the TEST-001."),
                              IdentifyTimeoutMs);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Reading the TEST-001 before updating it ...")));
    // Only the edited level (-3: 60h) moved; the header keeps the unit's identity.
    QCOMPARE(levelsOf(other), QByteArray::fromHex("30603030"));
    QCOMPARE(headerEepromOf(other).left(IdentityBytes), eepromBefore.left(IdentityBytes));
    ProductDataHeader header;
    QVERIFY(header.setData(headerEepromOf(other).left(ProductDataHeader::HeaderSize)));
    QCOMPARE(header.serialNumber(), otherSerial);
    // The model shows what the unit holds now.
    QCOMPARE(product->model->data(product->model->index(TestModel::FirstLevelRow, 0), Qt::EditRole).toString(),
             QStringLiteral("-9"));
    app->closeComPort();
    run.finish();
}

// With no read on connecting, the read before the first update finds another unit than the one
// identified (its header changed behind the link): nothing is written, and the link identifies
// what answers.
void tst_Connection::noRead_otherHeaderBehindTheLink_updateRefused()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages"), QStringLiteral("-noread")});
    QVERIFY(TestModel::installLevelTables());
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    const QString firstSerial = unitSerialNumber(run.sim);
    const QString otherSerial = firstSerial == QLatin1String("7777") ? QStringLiteral("7778") : QStringLiteral("7777");
    ProductDataHeader header;
    QVERIFY(header.setData(headerEepromOf(run.sim).left(ProductDataHeader::HeaderSize)));
    header.setProductInfo(header.model(), otherSerial, header.modStatus(), header.buildConfiguration());
    QVERIFY(run.sim.writeMemory(0, 0xA0, 0, header.data()));
    const QByteArray levels = levelsOf(run.sim);
    CorvaneTest::LogCapture log;

    editLevel(product, 1, levels.at(1) == char(0x60) ? QStringLiteral("-9") : QStringLiteral("-3"));
    QCOMPARE(w->statusBar()->currentMessage(),
             QStringLiteral("*** Change not written to the TEST-001: the unit that answers is not the TEST-001 (serial "
                            "number %1) identified; it is identified again.")
                 .arg(firstSerial));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Updating the TEST-001")));
    QCOMPARE(levelsOf(run.sim), levels);
    QTRY_VERIFY_WITH_TIMEOUT(product->mainPanel->headerWidget->textEdit()->toPlainText().contains(otherSerial),
                             IdentifyTimeoutMs);
    app->closeComPort();
    run.finish();
}

// A unit with the lost one's model and serial number but another hardware version is another
// unit: the lost one is let go with its kept change, and the unit is the product of its own
// hardware version.
void tst_Connection::sameSerialOtherHardwareVersion_isAnotherUnit()
{
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages")});
    Application *app = run.app();
    MainWindow *w = run.window();
    for (const QString &table : {QStringLiteral("products/va38001/va38001.dat"), QStringLiteral("products/va38001/va38001-v2.dat"),
                                 QStringLiteral("corvanedat/legendsconvert.dat")}) {
        const QString target = VCore::programPath(table);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QVERIFY(QFile::exists(target)
                || QFile::copy(QDir(qEnvironmentVariable("CORVANE_STAGE_DIR")).filePath(table), target));
    }
    const auto startUnit = [](ProductSim &sim, const char *image) {
        if (!sim.loadImage(QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/%1").arg(QLatin1String(image)))))
            return false;
        sim.setDelivery(ProductSim::Fast);
        sim.setReplaceLink(true);
        if (!sim.start(VCore::programFolder(), Port))
            return false;
        shortenPulses();
        return true;
    };
    ProductSim first;
    QVERIFY(startUnit(first, "va38-001.json"));
    app->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(app->connectedProduct() != nullptr, IdentifyTimeoutMs);
    CvnProduct *lost = app->connectedProduct();
    QCOMPARE(w->hardwareFilterLabel->text(), QStringLiteral("<b>H/W 1</b>"));
    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(), QStringLiteral("Finished reading data from the VA38-001."),
                              IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!lost->busy, IdentifyTimeoutMs);
    CorvaneTest::LogCapture log;
    QVERIFY(loseUnit(first, log));
    const int level = Va38001Model::FirstRxInputLevelRow;
    const QStringList levels = lost->model->data(lost->model->index(level, 0), CvnModel::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 1);
    const QString was = lost->model->data(lost->model->index(level, 0), Qt::EditRole).toString();
    QVERIFY(lost->model->setData(lost->model->index(level, 0), levels.at(levels.at(0) == was ? 1 : 0), Qt::EditRole));
    emit lost->widgets->widgetValueChangeFinished(level);
    QVERIFY(lost->hasUnwrittenChanges());

    ProductSim second;
    QVERIFY(startUnit(second, "va38-001-v2.json"));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Product link found a VA38-001 (serial number 1234) on "
                                                                       "COM1 in place of the lost VA38-001 (serial number 1234).")),
                             IdentifyTimeoutMs);
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Product link found the VA38-001 again")));
    QTRY_VERIFY_WITH_TIMEOUT(app->connectedProduct() && app->connectedProduct() != lost, IdentifyTimeoutMs);
    QCOMPARE(w->hardwareFilterLabel->text(), QStringLiteral("<b>H/W 2</b>"));
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("is not the product that answers there now")));
    QVERIFY(!lost->connected);
    QTRY_VERIFY_WITH_TIMEOUT(!app->connectedProduct()->busy, IdentifyTimeoutMs);
    app->closeComPort();
    run.finish();
}

// What the overwrite question holds the file against is the unit's known contents: after an edit
// kept through a loss, the file saved from the model differs from the unit, so opening it asks,
// and the answer writes the edit.
void tst_Connection::editKeptThroughLoss_savedAndOpened_askedAndWritten()
{
    QVERIFY(TestModel::installLevelTables());
    ProductRun run({QStringLiteral("-noconnect")});
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = app->productsModel->product(testModelCode());
    QVERIFY(product);
    const QString saved = VCore::programPath(QStringLiteral("data/keptedit.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(saved).absolutePath()));
    QStringList shown;
    const auto answerBox = [&](QMessageBox *box) {
        shown << box->windowTitle();
        if (box->windowTitle() == QLatin1String("Write Product")) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return;
        }
        QTest::keyClick(box, Qt::Key_Return);
    };
    CorvaneTest::ModalAnswerer boxes(fileOrBox(saved, answerBox), 12);
    QCOMPARE(run.connectProduct(ProductSim::Fast), product);
    // The image's data CRC is not the product's: the read ends with its data check box.
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList{QStringLiteral("Read Product Error")}, IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!product->busy, IdentifyTimeoutMs);
    // Written and verified: the unit holds what the model holds.
    w->writeAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown.last(), QStringLiteral("Write Product Finished"), IdentifyTimeoutMs);
    const QString image = VCore::programPath(QStringLiteral("keptedit-unit.json"));
    QVERIFY(run.sim.saveImage(image));

    CorvaneTest::LogCapture log;
    QVERIFY(loseUnit(run.sim, log));
    editLevel(product, 0, QStringLiteral("-12"));
    QVERIFY(run.sim.loadImage(image));
    run.sim.setReplaceLink(true);
    QVERIFY(run.sim.start(VCore::programFolder(), Port));
    shortenPulses();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Product link found the TEST-001 again on COM1.")),
                             IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Warning, QStringLiteral("are not written yet")), IdentifyTimeoutMs);
    QVERIFY(levelsOf(run.sim).at(0) != char(0x18));

    w->saveAsAct->trigger();
    QTRY_COMPARE(product->fileName(), saved);
    shown.clear();
    w->openAct->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shown.contains(QStringLiteral("Write Product Finished")), IdentifyTimeoutMs);
    QCOMPARE(shown.first(), QStringLiteral("Write Product"));
    // The edit (-12: 18h) is in the unit.
    QCOMPARE(levelsOf(run.sim).at(0), char(0x18));
    app->closeComPort();
    run.finish();
}

// A value typed into the data table of a connected product, as a user does (a double click on the
// cell, the value typed, Return), updates the unit as an edit on a page does.
void tst_Connection::dataTableEdit_typedAndReturned_reachesTheUnit()
{
    QVERIFY(TestModel::installLevelTables());
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages"), QStringLiteral("-rd")});
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->currentMessage().endsWith(QLatin1String("reading data from the TEST-001.")),
                             IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!product->busy, IdentifyTimeoutMs);
    QVERIFY(product->dataPanel);
    const int row = TestModel::FirstLevelRow + 2;
    const QString was = product->model->data(product->model->index(row, 0), Qt::EditRole).toString();
    const QString level = was == QLatin1String("-3") ? QStringLiteral("-9") : QStringLiteral("-3");
    const char code = level == QLatin1String("-3") ? char(0x60) : char(0x30);
    QVERIFY(levelsOf(run.sim).at(2) != code);

    app->gotoPanel(testModelCode(), product->dataPanel->objectName());
    QTRY_COMPARE(w->panelStack->currentWidget(), static_cast<QWidget *>(product->dataPanel));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *view = product->dataPanel->findChild<QTableView *>(QStringLiteral("DataTableView3"));
    QVERIFY(view);
    auto *proxy = qobject_cast<QAbstractProxyModel *>(view->model());
    QVERIFY(proxy);
    const QModelIndex cell = proxy->mapFromSource(product->model->index(row, CvnModel::CurrentValueColumn));
    QVERIFY(cell.isValid());
    view->scrollTo(cell);
    const QPoint centre = view->visualRect(cell).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    QLineEdit *editor = nullptr;
    QTRY_VERIFY((editor = view->viewport()->findChild<QLineEdit *>()) != nullptr);
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, level);
    QTest::keyClick(editor, Qt::Key_Return);

    QTRY_COMPARE_WITH_TIMEOUT(w->statusBar()->currentMessage(), QStringLiteral("Data updated in the TEST-001."),
                              IdentifyTimeoutMs);
    QCOMPARE(levelsOf(run.sim).at(2), code);
    QCOMPARE(product->model->data(product->model->index(row, 0), Qt::EditRole).toString(), level);
    // One undo step, as for a page edit.
    QVERIFY(product->undoStack()->canUndo());
    app->closeComPort();
    run.finish();
}

void tst_Connection::unitPoweredAfterStart_connectsWhenItAppears_data()
{
    QTest::addColumn<bool>("reconnect");
    // The port is looked for every connect interval.
    QTest::newRow("looked for") << false;
    // A client's "-r" opens it at once.
    QTest::newRow("command server reconnect") << true;
}

// Headless, a bench starts the program before it powers the unit: the port that cannot be opened
// yet is looked for quietly, and the unit is identified once it is there.
void tst_Connection::unitPoweredAfterStart_connectsWhenItAppears()
{
    QFETCH(bool, reconnect);
    // A port number no serial device of the machine answers to, without a link in the ports
    // folder; the program starts with it.
    const int port = AbsentPort - 1;
    QFile::remove(VCore::programPath(QStringLiteral("ports/COM%1").arg(port)));
    {
        // Chosen in the options of a run before: they are saved as a run ends.
        ShellRun before({QStringLiteral("-noconnect")});
        g_cvnOptions->setComPortNumber(port);
        before.finish();
    }
    CorvaneTest::LogCapture log;
    ProductRun run({QStringLiteral("-nogui"), QStringLiteral("-nomessages"), QStringLiteral("-noread")});
    Application *app = run.app();
    // The options are saved when the program ends: the next runs use the usual port.
    auto usualPort = qScopeGuard([] { g_cvnOptions->setComPortNumber(Port); });
    QCOMPARE(g_cvnOptions->comPortNumber(), port);
    const QString failed = QStringLiteral("[COM%1] Failed to open port.").arg(port);
    QVERIFY(g_cvnCom->looksForPort());
    QCOMPARE(g_cvnCom->comState(), CvnCom::Closed);
    // Only the reconnect may open it in the second case.
    g_cvnCom->setConnectInterval(reconnect ? 3600 * 1000 : ConnectIntervalMs);
    if (!reconnect)
        QTRY_VERIFY_WITH_TIMEOUT(log.count(Logger::Debug, failed) >= 2, IdentifyTimeoutMs);
    QCOMPARE(log.count(Logger::Error, failed), 1);

    QVERIFY(loadProduct(run.sim, TestHeader));
    run.sim.setReplaceLink(true);
    QVERIFY(run.sim.start(VCore::programFolder(), port));
    if (reconnect) {
        QVERIFY(!QTest::qWaitFor([&] { return app->connectedProduct() != nullptr; }, QuietMs));
        QMetaObject::invokeMethod(app, "tcpReconnect");
        QVERIFY(log.contains(Logger::Info, QStringLiteral("Reconnect: opening COM%1 for the product.").arg(port)));
        // Opened at once; the handshake then runs at the short pulses.
        QVERIFY(g_cvnCom->comState() != CvnCom::Closed);
        shortenPulses();
        g_cvnCom->reconnect();
    }
    shortenPulses();
    QTRY_VERIFY_WITH_TIMEOUT(app->connectedProduct() != nullptr, IdentifyTimeoutMs);
    QCOMPARE(app->connectedProduct()->model->productModel(), testModelCode());
    QVERIFY(!g_cvnCom->looksForPort());
    QCOMPARE(log.count(Logger::Error, failed), 1);
    app->closeComPort();
    usualPort.dismiss();
    g_cvnOptions->setComPortNumber(Port);
    run.finish();
}

void tst_Connection::runEndBox_lineQueuedMeanwhileCarriedOutWhileOpen_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("boxTitle");
    QTest::newRow("window read") << QStringLiteral("read") << QStringLiteral("Read Finished");
    QTest::newRow("window write") << QStringLiteral("write") << QStringLiteral("Write Product Finished");
    QTest::newRow("client's file") << QStringLiteral("file") << QStringLiteral("Write Product Finished");
}

// The box that tells how a run ended comes once the run has released the link: a client's line
// that came during the run is carried out while the box is open, and a client's own run sends its
// reply without waiting for the click.
void tst_Connection::runEndBox_lineQueuedMeanwhileCarriedOutWhileOpen()
{
    QFETCH(QString, road);
    QFETCH(QString, boxTitle);
    QVERIFY(TestModel::installLevelTables());
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-s"), QStringLiteral("-port"), QStringLiteral("0")});
    Application *app = run.app();
    MainWindow *w = run.window();
    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(client.waitForConnected(IdentifyTimeoutMs));
    CorvaneTest::LogCapture log;
    const QString updated = QStringLiteral("Data updated in the TEST-001.");
    QStringList shown;
    bool armed = false;
    bool updatedWhileOpen = false;
    bool repliedWhileOpen = false;
    CorvaneTest::ModalAnswerer boxes(
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            shown << box->windowTitle();
            if (armed && box->windowTitle() == boxTitle) {
                armed = false;
                updatedWhileOpen = QTest::qWaitFor([&] { return log.contains(Logger::Info, updated); }, IdentifyTimeoutMs);
                repliedWhileOpen = QTest::qWaitFor([&] { return client.bytesAvailable() >= 4; }, QuietMs);
            }
            QTest::keyClick(box, Qt::Key_Return);
        },
        10);
    CvnProduct *product = run.connectProduct(ProductSim::Fast);
    QVERIFY(product);
    // The chips store at once: the boxes and the queue are the subject here, not the store times.
    run.sim.setStoreTime(0);
    Device::setStoreWaitMs(0);
    const auto storeWaits = qScopeGuard([] { Device::setStoreWaitMs(Device::ChipStoreWait); });
    // The image's data CRC is not the product's: the read on connecting ends with its data check.
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList{QStringLiteral("Read Product Error")}, IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!product->busy, IdentifyTimeoutMs);
    // Written once, the unit holds its data CRC: a read of it ends finished.
    if (road == QLatin1String("read")) {
        w->writeAct->trigger();
        QCOMPARE(shown.constLast(), QStringLiteral("Write Product Finished"));
    }
    // A file with another level, for the client.
    const QModelIndex level = product->model->index(TestModel::FirstLevelRow, 0);
    const QString held = level.data(Qt::EditRole).toString();
    QVERIFY(product->model->setData(level, held == QLatin1String("-12") ? QStringLiteral("-3") : QStringLiteral("-12"),
                                    Qt::EditRole));
    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("data"))));
    QVERIFY(product->writeFile(VCore::programPath(QStringLiteral("data/levels.cvn"))));
    QVERIFY(product->model->setData(level, held, Qt::EditRole));
    product->model->setModified(false);

    // The line comes while the run waits for the unit's replies: a level of the potentiometer.
    const int lineRow = TestModel::FirstLevelRow + 1;
    const QByteArray lineLevel =
        product->model->index(lineRow, 0).data(Qt::EditRole).toString() == QLatin1String("-12") ? "-3" : "-12";
    const QByteArray line = "-u" + QByteArray::number(lineRow) + ' ' + lineLevel;
    bool sent = false;
    const auto during = connect(g_cvnCom, &CvnCom::executingCommand, this, [&](int position) {
        if (sent || position < 2)
            return;
        sent = true;
        client.write(line + '\n');
        client.flush();
    });
    // A read paced at the real line speed outlasts the line's way to the server; a write does in
    // any case (its transmit delays).
    if (road == QLatin1String("read"))
        run.sim.setDelivery(ProductSim::Paced);
    shown.clear();
    armed = true;
    if (road == QLatin1String("read")) {
        w->readAct->trigger();
    } else if (road == QLatin1String("write")) {
        w->writeAct->trigger();
    } else {
        client.write("-flevels.cvn\n");
        client.flush();
    }
    QTRY_VERIFY_WITH_TIMEOUT(shown.contains(boxTitle) && !armed, IdentifyTimeoutMs);
    disconnect(during);
    QVERIFY(sent);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Carrying out '%1' once the command under way is done.")
                                           .arg(QString::fromLatin1(line))));
    QVERIFY(updatedWhileOpen);
    if (road == QLatin1String("file")) {
        QVERIFY(repliedWhileOpen);
        QCOMPARE(client.read(4), TcpServer::fileReply(true));
    }
    QCOMPARE(shown, QStringList{boxTitle});
    app->closeComPort();
    run.finish();
}

// With the lost product's port gone there is nothing to reopen: a client's "-r" says so, and the
// product keeps what it holds of its unit.
void tst_Connection::reconnectWhilePortAbsent_saysNothingToReopen()
{
    QVERIFY(TestModel::installLevelTables());
    ProductRun run({QStringLiteral("-noconnect"), QStringLiteral("-nomessages"), QStringLiteral("-s"),
                    QStringLiteral("-port"), QStringLiteral("0")});
    Application *app = run.app();
    MainWindow *w = run.window();
    CvnProduct *product = run.connectProduct();
    QVERIFY(product);
    QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->currentMessage().endsWith(QLatin1String("reading data from the TEST-001.")),
                             IdentifyTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!product->busy, IdentifyTimeoutMs);
    CorvaneTest::LogCapture log;
    QVERIFY(loseUnit(run.sim, log));
    editLevel(product, 0, QStringLiteral("-12"));
    QVERIFY(product->hasUnwrittenChanges());

    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(client.waitForConnected(IdentifyTimeoutMs));
    client.write("-r\n-v\n");
    client.flush();
    QTRY_COMPARE_WITH_TIMEOUT(client.bytesAvailable(), qint64(qstrlen(Application::Version)), IdentifyTimeoutMs);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Reconnect: nothing to reopen: COM1 went away. The link goes on "
                                                      "looking for it and identifies the product that answers there "
                                                      "once it is back.")));
    QCOMPARE(app->connectedProduct(), product);
    QVERIFY(product->hasUnwrittenChanges());
    QCOMPARE(product->productDataHeader(ProductDataHeader::CurrentHeader)->model(), testModelCode());
    app->closeComPort();
    run.finish();
}

SHELL_TEST_MAIN(tst_Connection)
#include "tst_connection.moc"
