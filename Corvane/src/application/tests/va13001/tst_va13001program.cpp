// The program meeting a simulated VA13-001, a unit with a header EEPROM and nothing else to read
// or write: shown, offered no link operation; nothing follows the header read and the user is not
// told it cannot be configured.
#ifndef Q_MOC_RUN
#include "shellrun.h"
#include "stagedfiles.h"

#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "logcapture.h"
#include "mainsectionpanel.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "productstreeproxymodel.h"
#include "va13001.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#endif

namespace {

constexpr int Va13001ProgramPort = 1;
constexpr int Va13001ProgramIdentifyMs = 60000;
// Long enough for a read or a box that would follow to show.
constexpr int Va13001ProgramQuietMs = 1500;

QString va13001ProgramImage()
{
    return QFINDTESTDATA("data/va13-001-header.json");
}

} // namespace

class tst_Va13001Program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void program_showsItOffersNothingTellsNothing();

private:
    QString m_previousDirectory;
};

void tst_Va13001Program::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va13001/va13001.dat")));
}

void tst_Va13001Program::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

// Paced at the line's speed: the road of this product.
void tst_Va13001Program::program_showsItOffersNothingTellsNothing()
{
    ShellTest::ShellRun run({QStringLiteral("-noconnect")});
    Application *app = run.app();
    MainWindow *w = run.window();
    ProductSim sim;
    QVERIFY(sim.loadImage(va13001ProgramImage()));
    const QByteArray header = sim.readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize);
    sim.setDelivery(ProductSim::Paced);
    sim.setReplaceLink(true);
    QVERIFY2(sim.start(VCore::programFolder(), Va13001ProgramPort), qPrintable(sim.errorString()));
    CorvaneTest::ModalAnswerer told(QMessageBox::Ok, 3);
    CorvaneTest::LogCapture log;

    app->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(app->connectedProduct(), Va13001ProgramIdentifyMs);
    CvnProduct *product = app->connectedProduct();
    QVERIFY(qobject_cast<Va13001 *>(product));
    QCOMPARE(app->productsModel->product(QStringLiteral("VA13-001")), product);
    const QByteArray headerRead = sim.received();
    QVERIFY(!headerRead.isEmpty());
    // Nothing follows the header read: no read, no box, no word that it cannot be configured.
    QVERIFY(!QTest::qWaitFor([&] { return told.answered() || sim.received() != headerRead; }, Va13001ProgramQuietMs));
    QVERIFY2(!told.answered(), qPrintable(told.title() + QLatin1Char(' ') + told.text()));
    QCOMPARE(sim.received(), headerRead);
    QVERIFY(!log.contains(Logger::Warning, QStringLiteral("cannot configure")));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Reading data from")));

    // Shown, connected, and no link operation offered.
    for (QAction *action : {w->readAct, w->writeAct, w->initializeAct, w->eraseAct, w->editPropertiesAct})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QCOMPARE(w->panelStack->currentWidget(), static_cast<QWidget *>(product->mainPanel));
    QVERIFY(w->productLabel->text().contains(QLatin1String("&nbsp;VA13-001&nbsp;")));

    // Called all the same, the link operations send nothing and leave no list waiting on the link
    // nor the product busy for the next run.
    product->initialize();
    product->writeProperties();
    QVERIFY(log.contains(Logger::Info, QStringLiteral("No product interface")));
    QCOMPARE(g_cvnCom->listsInFlight(), 0);
    QVERIFY(!product->busy);
    QCOMPARE(sim.received(), headerRead);
    QCOMPARE(sim.readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize), header);
    QVERIFY(!told.answered());

    app->closeComPort();
    QVERIFY(!app->connectedProduct());
    run.finish();
}

SHELL_TEST_MAIN(tst_Va13001Program)
#include "tst_va13001program.moc"
