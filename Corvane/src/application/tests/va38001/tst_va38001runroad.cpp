// The run road on a simulated VA38-001 of the second board revision, headless: the program
// started from its program folder identifies the unit and reads it on connecting, writes an edit
// with verify and reads it back; the relays follow the read and the write.
#include "shellrun.h"

#include "cvnproduct.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "productsmodel.h"
#include "stagedfiles.h"
#include "va38001.h"
#include "va38001model.h"
#include "va38001modelv2.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

using ShellTest::ShellRun;

namespace {

constexpr int Va38001RoadPort = 1;
constexpr int Va38001RoadTimeoutMs = 120000;
constexpr int Va38001RoadPulseMs = 30;
// The first receive level and where U24 keeps its copy (the third wiper of bus 0, 52h).
constexpr int Va38001RoadLevelRow = Va38001Model::FirstRxInputLevelRow;
constexpr int Va38001RoadLevelCopy = 24 + 2;

// The drive and the release of the last relay setting in the unit's journal; empty when the
// last two writes are not one.
QList<QByteArray> va38001RoadRelays(const ProductSim &sim)
{
    const QList<ProductSim::I2cWrite> writes = sim.i2cWrites();
    if (writes.size() < 2)
        return {};
    const QList<ProductSim::I2cWrite> last = writes.mid(writes.size() - 2);
    for (const ProductSim::I2cWrite &write : last) {
        if (write.bus != 0 || write.address != 0xA0 || write.reg != 0xF2 || write.bytes.size() != 2)
            return {};
    }
    // The coils are let go, the plain outputs keep their level.
    const quint8 driven = quint8(last.at(0).bytes.at(0));
    if (last.at(1).bytes != QByteArray(1, char(driven & 0x19)) + QByteArray(1, '\0'))
        return {};
    return {last.at(0).bytes, last.at(1).bytes};
}

const QString Va38001ReadDone = QStringLiteral("Finished reading data from the VA38-001.");
const QString Va38001ReadUnchecked = QStringLiteral("*** Data check error after reading data from the VA38-001.");
const QString Va38001WriteDone = QStringLiteral("Finished writing data to the VA38-001!");
const QString Va38001SaveQuestion = QStringLiteral("The current VA38-001 file has been modified.");

} // namespace

class tst_Va38001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va38001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
}

void tst_Va38001RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va38001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellRun run({QStringLiteral("-noconnect")});
    ProductSim sim;
    const QString failed = ShellTest::startRunScriptUnit(sim, QStringLiteral("va38-001-v2.json"), Va38001RoadPort,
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
        200);
    // The erased legends of a unit no program has written read as one label many times: the
    // model notes each; the road's reports are the rest.
    const auto reports = [&boxes] {
        QStringList texts = boxes.texts();
        texts.erase(std::remove_if(texts.begin(), texts.end(),
                                   [](const QString &text) { return text.startsWith(QLatin1String("Note: The label")); }),
                    texts.end());
        return texts;
    };
    run.app()->openComPort();

    // Identified as the second revision, then read as the program does after connecting. The
    // unit has never been written by a program: its data check fails, its levels are the copies'.
    QTRY_VERIFY_WITH_TIMEOUT(run.app()->connectedProduct(), Va38001RoadTimeoutMs);
    auto *product = qobject_cast<Va38001 *>(run.app()->connectedProduct());
    QVERIFY(product);
    product->setRelayPulseMs(Va38001RoadPulseMs);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("Va38001v2"));
    QVERIFY(qobject_cast<Va38001Modelv2 *>(product->model));
    QTRY_COMPARE_WITH_TIMEOUT(reports(), QStringList{Va38001ReadUnchecked}, Va38001RoadTimeoutMs);
    QAbstractItemModel *model = product->model;
    const QModelIndex level = model->index(Va38001RoadLevelRow, 0);
    QCOMPARE(product->model->toEmbedded(level.row()), sim.readMemory(1, 0xAA, Va38001RoadLevelCopy, 1));
    // The relays follow the read.
    QTRY_VERIFY_WITH_TIMEOUT(!va38001RoadRelays(sim).isEmpty(), Va38001RoadTimeoutMs);

    // An edit of the left CVR relay and of a level, written with the menu's key and verified by
    // the read-back that follows it.
    const QStringList levels = model->data(level, CvnModel::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    const QString newLevel = levels.at(1) == level.data().toString() ? levels.at(2) : levels.at(1);
    QVERIFY(model->setData(level, newLevel, Qt::EditRole));
    const QString shownLevel = level.data().toString();
    QVERIFY(model->setData(model->index(Va38001Model::J1Pin1Row, 0), 1, Qt::EditRole));
    sim.clearI2cWrites();
    QVERIFY(w->writeAct->isEnabled());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(reports(), (QStringList{Va38001ReadUnchecked, Va38001SaveQuestion, Va38001WriteDone}),
                              Va38001RoadTimeoutMs);
    QCOMPARE(w->statusBar()->currentMessage(), Va38001WriteDone);
    QVERIFY(!product->isModified());
    // The level's copy went into U24, and the relays followed the verified write.
    QCOMPARE(sim.readMemory(1, 0xAA, Va38001RoadLevelCopy, 1), product->model->toEmbedded(level.row()));
    // The left CVR relay's ON coil, not its OFF coil.
    QTRY_VERIFY_WITH_TIMEOUT(!va38001RoadRelays(sim).isEmpty(), Va38001RoadTimeoutMs);
    QCOMPARE(quint8(va38001RoadRelays(sim).at(0).at(0)) & 0x60, 0x20);

    // The unit holds the edit: put the old level back on screen and read it again.
    QVERIFY(model->setData(level, levels.at(0), Qt::EditRole));
    w->readAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(reports(),
                              (QStringList{Va38001ReadUnchecked, Va38001SaveQuestion, Va38001WriteDone,
                                           Va38001SaveQuestion, Va38001ReadDone}),
                              Va38001RoadTimeoutMs);
    QCOMPARE(level.data().toString(), shownLevel);
    QCOMPARE(model->data(model->index(Va38001Model::J1Pin1Row, 0), Qt::EditRole).toInt(), 1);
    QVERIFY(!product->isModified());

    run.finish();
    QTRY_VERIFY(!sim.isPortOpen());
}

SHELL_TEST_MAIN(tst_Va38001RunRoad)
#include "tst_va38001runroad.moc"
