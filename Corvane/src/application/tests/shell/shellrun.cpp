#include "shellrun.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "logger.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productstreeproxymodel.h"
#include "programfolder.h"
#include "testmain.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTest>

#include <functional>

namespace {

constexpr int RunRoadPort = 1;
constexpr int RunRoadTimeoutMs = 60000;
constexpr int RunRoadHeaderVersionOffset = 40;
constexpr int RunRoadHeaderVersionBytes = 8;

// What the status bar says at the moment each message box is shown, before the box's own event
// loop lets work that follows (a relay pulse, a message-header read) change it.
class RunRoadStatusAtBoxes : public QObject
{
public:
    explicit RunRoadStatusAtBoxes(QStatusBar *bar)
        : m_bar(bar)
    {
        qApp->installEventFilter(this);
    }
    // The run may have taken the application with it already.
    ~RunRoadStatusAtBoxes() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_bar && qobject_cast<QMessageBox *>(watched))
            texts << m_bar->currentMessage();
        return false;
    }

private:
    QPointer<QStatusBar> m_bar;
};

} // namespace

namespace ShellTest {

ShellRun::ShellRun(const QStringList &switches)
{
    m_storage.append(QByteArrayLiteral("corvane"));
    for (const QString &word : switches)
        m_storage.append(word.toLocal8Bit());
    for (QByteArray &word : m_storage)
        m_argv.push_back(word.data());
    m_argv.push_back(nullptr);
    m_argc = int(m_storage.size());
    m_app = std::make_unique<Application>(m_argc, m_argv.data());
}

ShellRun::~ShellRun()
{
    finish();
}

void ShellRun::finish()
{
    m_app.reset();
}

QString enterStagedProgramFolder()
{
    const QString list = VCore::programPath(QStringLiteral("corvanedat/products.dat"));
    QDir().mkpath(QFileInfo(list).absolutePath());
    const QString staged = QDir(qEnvironmentVariable("CORVANE_STAGE_DIR")).filePath(QStringLiteral("corvanedat/products.dat"));
    if (!QFile::exists(list) && !QFile::copy(staged, list))
        qWarning("The products list %s could not be staged.", qPrintable(staged));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(VCore::programFolder());
    return previous;
}

QString startRunScriptUnit(ProductSim &sim, const QString &imageName, int port,
                           ProductSim::Delivery delivery)
{
    const QString image = VCore::programPath(QStringLiteral("va39-001.json"));
    QFile::remove(image);
    if (!QFile::copy(QDir(QStringLiteral(CORVANE_SIM_IMAGES)).filePath(imageName), image))
        return QStringLiteral("The image %1 could not be copied.").arg(imageName);
    if (!sim.loadImage(image))
        return sim.errorString();
    sim.setDelivery(delivery);
    if (!sim.start(VCore::programFolder(), port))
        return sim.errorString();
    return QString();
}

namespace {

// The edit of the road: the row's new value from its value before.
void runRoadEditing(const QString &imageName, const QString &modelCode, const QString &className, int choiceRow,
                    const std::function<QVariant(const QVariant &)> &editOf)
{
    const QString readDone = QStringLiteral("Finished reading data from the %1.").arg(modelCode);
    const QString writeDone = QStringLiteral("Finished writing data to the %1!").arg(modelCode);
    const QString saveQuestion = QStringLiteral("The current %1 file has been modified.").arg(modelCode);
    ShellRun run({QStringLiteral("-noconnect")});
    ProductSim sim;
    // The link of an earlier road of the same test may still be there.
    sim.setReplaceLink(true);
    const QString failed = ShellTest::startRunScriptUnit(sim, imageName, RunRoadPort,
                                                         ProductSim::Paced);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    MainWindow *w = run.window();
    RunRoadStatusAtBoxes statusAtBoxes(w->statusBar());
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
    QTRY_VERIFY_WITH_TIMEOUT(run.app()->connectedProduct(), RunRoadTimeoutMs);
    CvnProduct *product = run.app()->connectedProduct();
    QCOMPARE(product->model->productModel(), modelCode);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(w->gotoComboBox->currentText(), modelCode);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), QStringList{readDone}, RunRoadTimeoutMs);
    QCOMPARE(statusAtBoxes.texts.value(0), readDone);
    // A product may go on with work of its own after the read, while its report is up (a relay
    // pulse, a message-header read); the menus come back when it is done, with no error shown.
    QTRY_VERIFY_WITH_TIMEOUT(w->menuBar()->isEnabled(), RunRoadTimeoutMs);
    const QString afterRead = w->statusBar()->currentMessage();
    QVERIFY2(!afterRead.startsWith(QLatin1String("***")), qPrintable(afterRead));
    QVERIFY(!product->isModified());

    // An edit, written with the menu's key and verified by the read-back that follows it.
    QAbstractItemModel *model = product->model;
    const QModelIndex pin = model->index(choiceRow, 0);
    const QVariant before = pin.data(Qt::EditRole);
    const QVariant edited = editOf(before);
    QVERIFY(model->setData(pin, edited, Qt::EditRole));
    QVERIFY(w->writeAct->isEnabled());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), (QStringList{readDone, saveQuestion, writeDone}), RunRoadTimeoutMs);
    QCOMPARE(w->statusBar()->currentMessage(), writeDone);
    // What was written and verified is what the product holds: nothing is left to save.
    QVERIFY(!product->isModified());
    const QModelIndex row = run.app()->productsModel->productIndex(product);
    const QString shown = row.sibling(row.row(), 0).data().toString();
    QVERIFY2(shown.startsWith(modelCode + QLatin1String(" (")), qPrintable(shown));
    // The unit's header names the program that wrote it, where it has room for a program version:
    // a shorter one (36 bytes) holds product data there.
    if (product->productDataHeader(ProductDataHeader::ReadHeader)->size()
        >= RunRoadHeaderVersionOffset + RunRoadHeaderVersionBytes)
        QCOMPARE(sim.readMemory(0, 0xA0, RunRoadHeaderVersionOffset, RunRoadHeaderVersionBytes),
                 QByteArray(Application::Version).leftJustified(RunRoadHeaderVersionBytes, '\0'));

    // The unit holds the edit: put the old value back on screen and read it again.
    QVERIFY(model->setData(pin, before, Qt::EditRole));
    w->readAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), (QStringList{readDone, saveQuestion, writeDone, saveQuestion, readDone}),
                              RunRoadTimeoutMs);
    QCOMPARE(model->data(pin, Qt::EditRole).toString(), edited.toString());
    QVERIFY(!product->isModified());

    run.finish();
    QTRY_VERIFY(!sim.isPortOpen());
}

} // namespace

void runRoad(const QString &imageName, const QString &modelCode, const QString &className, int choiceRow)
{
    runRoadEditing(imageName, modelCode, className, choiceRow,
                   [](const QVariant &before) { return QVariant(before.toInt() == 1 ? 0 : 1); });
}

void runRoad(const QString &imageName, const QString &modelCode, const QString &className, int textRow,
             const QString &edited)
{
    runRoadEditing(imageName, modelCode, className, textRow, [edited](const QVariant &) { return QVariant(edited); });
}

int runTests(QObject *testObject, int argc, char **argv)
{
    CorvaneTest::prepareEnvironment();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Logger::globalInstance();
    CorvaneTest::ProgramFolder folder;
    return QTest::qExec(testObject, argc, argv);
}

} // namespace ShellTest
