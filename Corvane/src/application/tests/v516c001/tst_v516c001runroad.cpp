// The run road, headless: the program started from its program folder on the simulated
// V516C-001 of the run script reads it on connecting, writes an edit with verify and reads it back.
#include "shellrun.h"

#include "cvnproduct.h"
#include "mainwindow.h"
#include "productstreeproxymodel.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "v516c001.h"
#include "v516c001model.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTest>

using ShellTest::ShellRun;

namespace {

constexpr int V516c001RoadPort = 1;
constexpr int V516c001RoadTimeoutMs = 60000;
constexpr int V516c001HeaderVersionOffset = 40;

const QString V516c001RoadReadDone = QStringLiteral("Finished reading data from the V516C-001.");
const QString V516c001RoadWriteDone = QStringLiteral("Finished writing data to the V516C-001!");
const QString V516c001RoadSaveQuestion = QStringLiteral("The current V516C-001 file has been modified.");

} // namespace

class tst_V516C001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_V516C001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/v516c001/v516c001.dat")));
    // The relay pulse after every read and write holds the road up for no gain here.
    V516C001::setRelayPulseMs(1);
}

void tst_V516C001RunRoad::cleanupTestCase()
{
    V516C001::setRelayPulseMs(V516C001::DefaultRelayPulseMs);
    QDir::setCurrent(m_previousDirectory);
}

void tst_V516C001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellRun run({QStringLiteral("-noconnect")});
    ProductSim sim;
    const QString failed = ShellTest::startRunScriptUnit(sim, QStringLiteral("v516c-001.json"), V516c001RoadPort,
                                                         ProductSim::Paced);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    MainWindow *w = run.window();
    // As a user answers: the edit is not kept in a file before the write, every report is read.
    CorvaneTest::ModalAnswerer boxes(
        [](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QAbstractButton *button = box->button(QMessageBox::Discard);
            if (!button)
                button = box->button(QMessageBox::Ok);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        },
        40);
    run.app()->openComPort();

    // Identified, then read as the program does after connecting. The unit holds a programmed
    // configuration, so the read asks nothing and reports its end.
    QTRY_VERIFY_WITH_TIMEOUT(run.app()->connectedProduct(), V516c001RoadTimeoutMs);
    CvnProduct *product = run.app()->connectedProduct();
    QCOMPARE(product->model->productModel(), QStringLiteral("V516C-001"));
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("V516C001"));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), QStringList{V516c001RoadReadDone}, V516c001RoadTimeoutMs);
    QCOMPARE(w->statusBar()->currentMessage(), V516c001RoadReadDone);
    QVERIFY(!product->isModified());

    // An edit, written with the menu's key and verified by the read-back that follows it.
    QAbstractItemModel *model = product->model;
    const QModelIndex pin = model->index(V516C001Model::J1Pin40Row, 0);
    const int before = pin.data(Qt::EditRole).toInt();
    const int edited = before == 1 ? 0 : 1;
    QVERIFY(model->setData(pin, edited, Qt::EditRole));
    QVERIFY(w->writeAct->isEnabled());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), (QStringList{V516c001RoadReadDone, V516c001RoadSaveQuestion, V516c001RoadWriteDone}), V516c001RoadTimeoutMs);
    QCOMPARE(w->statusBar()->currentMessage(), V516c001RoadWriteDone);
    // What was written and verified is what the product holds: nothing is left to save.
    QVERIFY(!product->isModified());
    const QModelIndex row = run.app()->productsModel->productIndex(product);
    const QString shown = row.sibling(row.row(), 0).data().toString();
    QVERIFY2(shown.startsWith(QLatin1String("V516C-001 (")), qPrintable(shown));
    // The unit's header names the program that wrote it.
    QCOMPARE(sim.readMemory(0, 0xA0, V516c001HeaderVersionOffset, 8),
             QByteArray(Application::Version).leftJustified(8, '\0'));

    // The unit holds the edit: put the old value back on screen and read it again.
    QVERIFY(model->setData(pin, before, Qt::EditRole));
    w->readAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), (QStringList{V516c001RoadReadDone, V516c001RoadSaveQuestion, V516c001RoadWriteDone, V516c001RoadSaveQuestion, V516c001RoadReadDone}),
                              V516c001RoadTimeoutMs);
    QCOMPARE(model->data(pin, Qt::EditRole).toInt(), edited);
    QVERIFY(!product->isModified());

    run.finish();
    QTRY_VERIFY(!sim.isPortOpen());
}

SHELL_TEST_MAIN(tst_V516C001RunRoad)
#include "tst_v516c001runroad.moc"
