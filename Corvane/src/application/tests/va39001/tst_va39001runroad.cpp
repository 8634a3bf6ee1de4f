// The README's run road, headless: the program started from its program folder on the simulated
// VA39-001 of the run script reads it on connecting, writes an edit with verify and reads it back.
#include "shellrun.h"

#include "cvnproduct.h"
#include "mainwindow.h"
#include "productstreeproxymodel.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "va39001model.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTest>

using ShellTest::ShellRun;

namespace {

constexpr int RoadPort = 1;
constexpr int RoadTimeoutMs = 60000;
constexpr int HeaderVersionOffset = 40;

const QString ReadDone = QStringLiteral("Finished reading data from the VA39-001.");
const QString WriteDone = QStringLiteral("Finished writing data to the VA39-001!");
const QString SaveQuestion = QStringLiteral("The current VA39-001 file has been modified.");

} // namespace

class tst_Va39001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va39001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
}

void tst_Va39001RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va39001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellRun run({QStringLiteral("-noconnect")});
    ProductSim sim;
    const QString failed = ShellTest::startRunScriptUnit(sim, QStringLiteral("va39-001.json"), RoadPort,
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
    QTRY_VERIFY_WITH_TIMEOUT(run.app()->connectedProduct(), RoadTimeoutMs);
    CvnProduct *product = run.app()->connectedProduct();
    QCOMPARE(product->model->productModel(), QStringLiteral("VA39-001"));
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("Va39001"));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), QStringList{ReadDone}, RoadTimeoutMs);
    QCOMPARE(w->statusBar()->currentMessage(), ReadDone);
    QVERIFY(!product->isModified());

    // An edit, written with the menu's key and verified by the read-back that follows it.
    QAbstractItemModel *model = product->model;
    const QModelIndex pin = model->index(Va39001Model::MultiFunctionSwitchRow, 0);
    const int before = pin.data(Qt::EditRole).toInt();
    const int edited = before == 1 ? 0 : 1;
    QVERIFY(model->setData(pin, edited, Qt::EditRole));
    QVERIFY(w->writeAct->isEnabled());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), (QStringList{ReadDone, SaveQuestion, WriteDone}), RoadTimeoutMs);
    QCOMPARE(w->statusBar()->currentMessage(), WriteDone);
    // What was written and verified is what the product holds: nothing is left to save.
    QVERIFY(!product->isModified());
    const QModelIndex row = run.app()->productsModel->productIndex(product);
    const QString shown = row.sibling(row.row(), 0).data().toString();
    QVERIFY2(shown.startsWith(QLatin1String("VA39-001 (")), qPrintable(shown));
    // The unit's header names the program that wrote it.
    QCOMPARE(sim.readMemory(0, 0xA0, HeaderVersionOffset, 8),
             QByteArray(Application::Version).leftJustified(8, '\0'));

    // The unit holds the edit: put the old value back on screen and read it again.
    QVERIFY(model->setData(pin, before, Qt::EditRole));
    w->readAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), (QStringList{ReadDone, SaveQuestion, WriteDone, SaveQuestion, ReadDone}),
                              RoadTimeoutMs);
    QCOMPARE(model->data(pin, Qt::EditRole).toInt(), edited);
    QVERIFY(!product->isModified());

    run.finish();
    QTRY_VERIFY(!sim.isPortOpen());
}

SHELL_TEST_MAIN(tst_Va39001RunRoad)
#include "tst_va39001runroad.moc"
