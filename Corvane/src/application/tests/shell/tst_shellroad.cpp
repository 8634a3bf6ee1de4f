#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "consolewidget.h"
#include "cvncom.h"
#include "cvnproduct.h"
#include "mainwindow.h"
#include "productsmodel.h"
#include "productstreeproxymodel.h"
#include "productsim.h"
#include "vcore.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QTest>
#endif

using ShellTest::ShellRun;

namespace {

constexpr int Port = 1;
constexpr int IdentifyTimeoutMs = 20000;

} // namespace

// The road of the run script: the simulated VA39-001 on the program's product port, the
// program started on it, the product identified.
class tst_ShellRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void simulatedProduct_identifiedAndMarkedConnected();

private:
    QString m_previousDirectory;
};

void tst_ShellRoad::initTestCase()
{
    // The program runs in its program folder, where it finds the products list.
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(QFile::exists(VCore::programPath(QStringLiteral("corvanedat/products.dat"))));
}

void tst_ShellRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_ShellRoad::simulatedProduct_identifiedAndMarkedConnected()
{
    // The simulator needs the application's event dispatcher: the program starts without its
    // port, and opens it as its start-up does once the simulated product is there.
    ShellRun run({QStringLiteral("-noread"), QStringLiteral("-rd"), QStringLiteral("-noconnect")});
    ProductSim sim;
    const QString failed = ShellTest::startRunScriptUnit(
        sim, QStringLiteral("va39-001-erased.json"), Port, ProductSim::Pieces);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    MainWindow *w = run.window();
    w->showConsoleAct->setChecked(true);
    w->consoleWidget->setVisible(true);
    run.app()->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(sim.isPortOpen(), IdentifyTimeoutMs);
    QCOMPARE(w->portLabel->text(), QStringLiteral("COM%1").arg(Port));

    QTRY_VERIFY_WITH_TIMEOUT(run.app()->connectedProduct(), IdentifyTimeoutMs);
    CvnProduct *product = run.app()->connectedProduct();
    ProductsTreeProxyModel *tree = run.app()->productsModel;
    const QModelIndex row = tree->productIndex(product);
    QVERIFY(row.isValid());
    QCOMPARE(row.sibling(row.row(), ProductsTreeModel::ProductNameColumn).data().toString(), QStringLiteral("VA39-001"));
    QCOMPARE(row.sibling(row.row(), ProductsTreeModel::ConnectedColumn).data().toBool(), true);

    // The row of the hardware generation the products list gives for the header.
    const int hardware = ProductsModel::instance()->hardwareConfiguration(QStringLiteral("VA39-001"),
                                                                          g_cvnCom->dataHeader().buildConfiguration());
    QCOMPARE(row.sibling(row.row(), ProductsTreeModel::HardwareVersionColumn).data().toInt(), hardware);
    QCOMPARE(w->hardwareFilterLabel->text(), QStringLiteral("<b>H/W %1</b>").arg(hardware));
    QVERIFY(w->productLabel->text().contains(QLatin1String("&nbsp;VA39-001&nbsp;")));
    QVERIFY(w->productLabel->text().contains(QLatin1String("color='blue'><span")));
    QVERIFY(w->readAct->isEnabled());
    QVERIFY(w->writeAct->isEnabled());

    // The header read went over the line and showed in the console: sent requests as they
    // are, the replies after "Rx: ".
    const QString console = w->consoleWidget->toPlainText();
    QVERIFY2(console.contains(QLatin1String("Rx: ")), qPrintable(console));
    QVERIFY2(console.contains(QLatin1String("53A1")), qPrintable(console));

    run.finish();
    QTRY_VERIFY(!sim.isPortOpen());
}

SHELL_TEST_MAIN(tst_ShellRoad)
#include "tst_shellroad.moc"
