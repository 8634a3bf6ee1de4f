// A simulated VA15-BT1 as the program meets it, through the program's classes: identified from
// its header through the catalogue, read with its Bluetooth module, edited, written with verify,
// read back and saved; then the product's module runs (a level change, the defaults, the name,
// the first initialisation, the command line, a silent module), each of which gives the link
// back to the bridge at 9600 baud in protocol mode without identifying the unit again.
#ifndef Q_MOC_RUN
#include "application.h"
#include "audiosystemsmodel.h"
#include "consolewidget.h"
#include "cvnlineedit.h"
#include "cvnproductwidgets.h"
#include "cvnradiobutton.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "nonaircraftradios.h"
#include "serialport.h"
#include "simulatedunit.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va15bt1.h"
#include "va15bt1bluetoothcontrol.h"
#include "va15bt1model.h"
#include "va15bt1settingspanel.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>

#include <memory>
#endif

namespace {

constexpr int Va15BT1SimPort = 14;
// Long enough for the simulated bridge's greeting after a module run to arrive and be cleared.
constexpr int Va15BT1SimCloseWaitMs = 100;
// A silent module is given up on sooner than a real one.
constexpr int Va15BT1SimSilentReplyMs = 300;
// These status texts are compared whole, full stop or exclamation mark included, so a change of
// wording in the product must be repeated here.
const QString Va15BT1SimReadDone = QStringLiteral("Finished reading data from the VA15-BT1.");
const QString Va15BT1SimWriteDone = QStringLiteral("Finished writing data to the VA15-BT1!");
const QString Va15BT1SimUpdated = QStringLiteral("Data updated in the VA15-BT1.");
const QString Va15BT1SimLevelFile = QStringLiteral("products/va15bt1/va15bt1.dat");
// The lines one module read sends, in this order. Besides being compared with the simulator's
// command log, its size serves as the offset past a read, so mid(3) gives what was sent
// afterwards.
const QStringList Va15BT1SimModuleRead{"volume", "set", "pio get"};

QString va15bt1SimImage()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/va15-bt1.json");
}

// The image with other module settings, written into the program folder.
QString va15bt1SimImageWith(const QJsonObject &bluetooth)
{
    // Copies the image file and replaces only the module keys given; every other key keeps its
    // value from the image. An empty string comes back when either file can't be opened. The same
    // target file is overwritten on each call, so a data row never inherits the module settings of
    // the row before it.
    QFile source(va15bt1SimImage());
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject image = QJsonDocument::fromJson(source.readAll()).object();
    QJsonObject module = image.value(QStringLiteral("bluetooth")).toObject();
    for (auto it = bluetooth.constBegin(); it != bluetooth.constEnd(); ++it)
        module.insert(it.key(), it.value());
    // toObject() gave a copy, so the changed module object has to be put back into the image
    // before it is written out.
    image.insert(QStringLiteral("bluetooth"), module);
    const QString path = VCore::programPath(QStringLiteral("va15-bt1-module.json"));
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The bytes may still be buffered here. The destructor of target flushes and closes the file
    // as the function returns, before the caller can use the path.
    target.write(QJsonDocument(image).toJson());
    return path;
}

QVariant va15bt1SimValue(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// Gives null both for an empty pointer and for a product of another class, which lets product()
// test the creation and the class in one step.
Va15BT1 *va15bt1SimProduct(const SimulatedUnit::ProductPtr &product)
{
    return qobject_cast<Va15BT1 *>(product.get());
}

Va15BT1SettingsPanel *va15bt1SimPanel(const CvnProduct *product)
{
    return qobject_cast<Va15BT1SettingsPanel *>(product->sectionWidget(Va15BT1::SettingsPanelId));
}

// Button 0 is hands-free and button 1 the A2DP sink, the same order as the profiles column of the
// module read test. The panel, the group and both ids must exist, since nothing here checks for
// null.
QList<bool> va15bt1SimProfilesShown(const CvnProduct *product)
{
    auto *group = va15bt1SimPanel(product)->profileIndicator->findChild<QButtonGroup *>();
    return {group->button(0)->isChecked(), group->button(1)->isChecked()};
}

// The level-table file without its start-up lines.
QByteArray va15bt1SimWithoutInit(const QByteArray &levels)
{
    // Cuts from the section's heading up to the next line that starts with a bracket, or to the
    // end when it is the last section. With "A\n[WT32Init]\nx\n[B]\n", start is 2 and next is 14,
    // the line end before [B]; left(2) and mid(15) join to "A\n[B]\n". Without the heading the
    // bytes come back unchanged.
    const int start = levels.indexOf("[WT32Init]");
    if (start < 0)
        return levels;
    const int next = levels.indexOf("\n[", start);
    return levels.left(start) + (next < 0 ? QByteArray() : levels.mid(next + 1));
}

} // namespace

// Each test follows one path: init() makes a new simulated unit, start() identifies it from an
// image, product() makes the connected product, and the test then acts through the model, a panel
// button or runCommand(). The result is judged from the unit's side, by the module lines the
// simulator logged and its settings, as well as from the product's values and status. Tests finish
// their module work with linkIsTheBridgesAgain(), which relies on the count that start() began.
class tst_Va15BT1Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void identify_readEditWriteReadBack();
    void moduleRead_nameVolumeAndProfilesFollowReplies_data();
    void moduleRead_nameVolumeAndProfilesFollowReplies();
    void settingChange_reachesModuleOnlyWhileConnected_data();
    void settingChange_reachesModuleOnlyWhileConnected();
    void setDefaults_sendsInitResetAndRead_data();
    void setDefaults_sendsInitResetAndRead();
    void editName_sendsTheNameTyped_data();
    void editName_sendsTheNameTyped();
    void afterInitialize_namesModuleSetsDefaultsUnmodified();
    void clearPairing_click_forgetsEveryDevice();
    void writeModuleCommand_data();
    void writeModuleCommand();
    void silentModule_warnsAndGivesTheLinkBack();

private:
    bool start(const QString &image, ProductSim::Delivery delivery);
    SimulatedUnit::ProductPtr product();
    // After a module run: the bridge's link again, with no second identification.
    bool linkIsTheBridgesAgain() const;

    // Replaced for every test function and every data row, so the simulator's command log starts
    // empty each time.
    std::unique_ptr<SimulatedUnit> m_unit;
    // Connections opened since start() identified the unit. It has to stay 0: a module run that
    // closed and reopened the connection would raise it to 1 and fail the link check.
    int m_opened = 0;
};

void tst_Va15BT1Sim::initTestCase()
{
    // The headers it writes name the program, as the program's own do.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va15001/va15001.dat"), Va15BT1SimLevelFile,
               QStringLiteral("corvanedat/audiosystems.csv"), QStringLiteral("corvanedat/non-aircraftradios.csv"),
               QStringLiteral("corvanedat/products.dat")}));
    // As the application makes them at start-up.
    AudioSystemsModel::destroyInstance();
    // The program's code reaches these two through globals, so they must exist before the first
    // product is made. Both are made after setUpProgram() has put the radio and audio system lists
    // in place.
    g_nonAircraftRadios = new NonAircraftRadios(this);
    g_nonAircraftRadiosSectionPanel = new NonAircraftRadiosSectionPanel;
}

void tst_Va15BT1Sim::cleanupTestCase()
{
    // Panels go before the data objects, so neither panel outlives its data, and tearDownProgram()
    // comes last. The globals are cleared so that no dangling pointer stays behind.
    delete g_nonAircraftRadiosSectionPanel;
    g_nonAircraftRadiosSectionPanel = nullptr;
    AudioSystemsSectionPanel::destroyInstance();
    // This object has the test as its parent, but deleting it here is sound: a QObject takes
    // itself off its parent's list of children, so it isn't deleted a second time.
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
    SimulatedUnit::tearDownProgram();
}

void tst_Va15BT1Sim::init()
{
    // Qt Test calls init() before each data row as well as before each plain test function, so the
    // rows are independent of one another.
    m_unit = std::make_unique<SimulatedUnit>();
    m_opened = 0;
}

void tst_Va15BT1Sim::cleanup()
{
    // The products are local to the test functions and are gone by now, also after a failed check,
    // which returns early. The unit therefore outlives the products made on it.
    m_unit.reset();
}

// Must run before product(). It returns false when the unit is identified as anything other than
// this product, or when the header has not been read within the wait.
bool tst_Va15BT1Sim::start(const QString &image, ProductSim::Delivery delivery)
{
    // The module takes lines only at its own speed.
    m_unit->sim().setLineSpeedChecked(true);
    if (m_unit->identify(image, Va15BT1SimPort, 21) != QLatin1String("VA15-BT1 1 Va15BT1"))
        return false;
    // Connected only after identify() has returned, so the opening that identification itself
    // needs is not counted. The com object is the context, which ends the connection together with
    // it.
    QObject::connect(&m_unit->com(), &CvnCom::connectionOpened, &m_unit->com(), [this] { ++m_opened; });
    // The delivery asked for applies from here on; identification has already run with the
    // simulator's own setting.
    m_unit->sim().setDelivery(delivery);
    return QTest::qWaitFor([this] { return m_unit->com().comState() == CvnCom::HeaderRead; }, SimulatedUnit::WaitMs);
}

// Makes a new product object on the unit already identified. It may be called more than once in a
// test, to get an object that knows nothing of earlier edits. A null product is passed on as it
// is, for the caller to check.
SimulatedUnit::ProductPtr tst_Va15BT1Sim::product()
{
    SimulatedUnit::ProductPtr made = m_unit->connectedProduct(QStringLiteral("Va15BT1"));
    if (Va15BT1 *va15bt1 = va15bt1SimProduct(made)) {
        // The module and the bridge of the simulated adapter settle at once.
        va15bt1->btControl->setOpenWait(0);
        va15bt1->btControl->setCloseWait(Va15BT1SimCloseWaitMs);
    }
    return made;
}

// Checks what every module run has to restore: protocol mode, 9600 baud and no further opening of
// the connection. A missing port counts as not restored, and it is tested before its baud rate is
// asked for. The warning gives the actual values, since a failed QVERIFY would only say false.
bool tst_Va15BT1Sim::linkIsTheBridgesAgain() const
{
    const QSerialPort *port = m_unit->com().serialPort()->port();
    const bool back = m_unit->com().comMode() == CvnCom::ProtocolMode && port && port->baudRate() == 9600
                      && m_opened == 0;
    if (!back)
        qWarning() << "mode" << m_unit->com().comMode() << "baud" << (port ? port->baudRate() : 0) << "opened"
                   << m_opened;
    return back;
}

void tst_Va15BT1Sim::identify_readEditWriteReadBack()
{
    QVERIFY(start(va15bt1SimImageWith({{"volume", 4}, {"name", "Cockpit"}}), ProductSim::Paced));
    SimulatedUnit::ProductPtr product = this->product();
    QVERIFY(va15bt1SimProduct(product));
    QCOMPARE(product->panels.size(), 6);
    QVERIFY(va15bt1SimPanel(product.get()));
    // Answers any message box with OK, so an unexpected one can't block the test in its modal
    // loop. The check on answered() further down then fails and quotes the box's text.
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);

    product->readProduct();
    QCOMPARE(m_unit->status(), Va15BT1SimReadDone);
    QVERIFY(!product->isModified());
    // Reading the product includes one run on its module; the volume and the name checked next
    // come from that run's replies.
    QCOMPARE(m_unit->sim().bluetoothCommands(), Va15BT1SimModuleRead);
    QCOMPARE(va15bt1SimValue(product.get(), Va15BT1Model::BtVolumeRow).toInt(), 4);
    QCOMPARE(va15bt1SimPanel(product.get())->deviceNameLineEdit->lineEdit->text(), QStringLiteral("Cockpit"));
    QVERIFY(linkIsTheBridgesAgain());

    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va15BT1Model::SidetoneEnabledRow, 0), 1, Qt::EditRole));
    // Setting the model directly sends nothing to the module yet. If it did, the comparison after
    // the write would find more than the two volume lines.
    QVERIFY(values->setData(values->index(Va15BT1Model::BtVolumeRow, 0), 6, Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), Va15BT1SimWriteDone);
    QVERIFY(!product->isModified());
    // The verified write is followed by the module's volume, and by no profile line.
    QCOMPARE(m_unit->sim().bluetoothCommands().mid(Va15BT1SimModuleRead.size()),
             (QStringList{"volume 6", "set control init volume 6"}));
    // The start-up volume is set along with the current one, so the level also holds after the
    // module restarts. The defaults test shows the link between them: a start-up volume of 7
    // becomes the volume after a reset.
    QCOMPARE(m_unit->sim().bluetoothSettings().value(QStringLiteral("initVolume")).toInt(), 6);
    QVERIFY(linkIsTheBridgesAgain());
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));

    // A fresh object knows nothing of the edits: the unit and its module give them back.
    SimulatedUnit::ProductPtr fresh = this->product();
    // Reads from the same unit, so the sidetone of 1 and the volume of 6 can only have come from
    // what the first product wrote.
    fresh->readProduct();
    QCOMPARE(m_unit->status(), Va15BT1SimReadDone);
    QCOMPARE(va15bt1SimValue(fresh.get(), Va15BT1Model::SidetoneEnabledRow).toInt(), 1);
    QCOMPARE(va15bt1SimValue(fresh.get(), Va15BT1Model::BtVolumeRow).toInt(), 6);

    // Saved to a data file and reopened by another object.
    const QString path = VCore::programPath(QStringLiteral("va15bt1-sim.cvn"));
    QVERIFY(fresh->writeFile(path));
    // Made straight from the product factory and not by product(), so the values compared below
    // come from the file and not from the unit.
    SimulatedUnit::ProductPtr reopened(CvnProduct::createProduct("Va15BT1"));
    QVERIFY(reopened);
    QVERIFY(reopened->readFile(path));
    for (int row = 0; row < Va15BT1Model::RowCount; ++row)
        QVERIFY2(CvnModel::sameValue(va15bt1SimValue(reopened.get(), row), va15bt1SimValue(fresh.get(), row)),
                 qPrintable(QStringLiteral("row %1").arg(row)));
    QVERIFY(!reopened->isModified());
    fresh->setConnected(false);
    product->setConnected(false);
}

void tst_Va15BT1Sim::moduleRead_nameVolumeAndProfilesFollowReplies_data()
{
    QTest::addColumn<QJsonObject>("module");
    QTest::addColumn<QList<bool>>("profiles"); // HFP, A2DP sink
    // Only "SINK" counts for the second flag. A module set to "SOURCE" leaves the sink button off,
    // whatever hands-free says.
    QTest::newRow("hands-free and sink") << QJsonObject{{"hfp", true}, {"a2dp", "SINK"}} << QList<bool>{true, true};
    QTest::newRow("hands-free, source") << QJsonObject{{"hfp", true}, {"a2dp", "SOURCE"}} << QList<bool>{true, false};
    QTest::newRow("sink only") << QJsonObject{{"hfp", false}, {"a2dp", "SINK"}} << QList<bool>{false, true};
    QTest::newRow("neither") << QJsonObject{{"hfp", false}, {"a2dp", "SOURCE"}} << QList<bool>{false, false};
}

void tst_Va15BT1Sim::moduleRead_nameVolumeAndProfilesFollowReplies()
{
    QFETCH(QJsonObject, module);
    QFETCH(QList<bool>, profiles);
    module.insert(QStringLiteral("volume"), 11);
    module.insert(QStringLiteral("name"), QStringLiteral("Tower"));
    QVERIFY(start(va15bt1SimImageWith(module), ProductSim::Pieces));
    SimulatedUnit::ProductPtr product = this->product();
    QVERIFY(product);
    // What an earlier read showed goes when the module no longer reports it.
    auto *group = va15bt1SimPanel(product.get())->profileIndicator->findChild<QButtonGroup *>();
    for (QAbstractButton *button : group->buttons())
        button->setChecked(true);
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    product->readProduct();
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));
    QCOMPARE(m_unit->status(), Va15BT1SimReadDone);
    // Both buttons were switched on beforehand. For "sink only" the read must therefore clear
    // button 0 and leave button 1 on; a read that could only switch buttons on would fail here.
    QCOMPARE(va15bt1SimProfilesShown(product.get()), profiles);
    QCOMPARE(va15bt1SimValue(product.get(), Va15BT1Model::BtVolumeRow).toInt(), 11);
    // The same cell gives 11 in the edit role and a text in the display role, where 11 is shown as
    // the maximum.
    QCOMPARE(product->model->data(product->model->index(Va15BT1Model::BtVolumeRow, 0)).toString(),
             QStringLiteral("Vol=Max"));
    QCOMPARE(va15bt1SimPanel(product.get())->deviceNameLineEdit->lineEdit->text(), QStringLiteral("Tower"));
    QVERIFY(!product->isModified());
    QVERIFY(linkIsTheBridgesAgain());
    product->setConnected(false);
}

void tst_Va15BT1Sim::settingChange_reachesModuleOnlyWhileConnected_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("status");
    // The casts are needed because the column is declared int and Qt Test checks that each value
    // has its column's exact type. The status is compared only in connected rows, hence the empty
    // texts in the disconnected ones.
    QTest::newRow("mic level") << int(Va15BT1Model::MicAttenuatePlusRow) << true << "Ready.";
    QTest::newRow("volume") << int(Va15BT1Model::BtVolumeRow) << true << "Ready.";
    QTest::newRow("mic level, disconnected") << int(Va15BT1Model::MicAttenuatePlusRow) << false << "";
    QTest::newRow("volume, disconnected") << int(Va15BT1Model::BtVolumeRow) << false << "";
    // The board's alone: the module hears nothing.
    QTest::newRow("sidetone") << int(Va15BT1Model::SidetoneEnabledRow) << true << Va15BT1SimUpdated;
}

void tst_Va15BT1Sim::settingChange_reachesModuleOnlyWhileConnected()
{
    QFETCH(int, row);
    QFETCH(bool, connected);
    QFETCH(QString, status);
    QVERIFY(start(va15bt1SimImage(), ProductSim::Fast));
    SimulatedUnit::ProductPtr product = this->product();
    QVERIFY(product);
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    product->readProduct();
    QCOMPARE(m_unit->status(), Va15BT1SimReadDone);
    // Set only after the read, which needs the connection. It changes the product's own state and
    // not the link, so the link check at the end holds for the disconnected rows too.
    product->setConnected(connected);
    const int before = m_unit->sim().bluetoothCommands().size();
    const QString gainBefore = va15bt1SimValue(product.get(), Va15BT1Model::BtInputGainRow).toString();
    // Counts module runs and not lines: a volume change sends two lines but must do so within a
    // single run.
    QSignalSpy starting(va15bt1SimProduct(product)->btControl, &WT32BlueToothControl::starting);

    QAbstractItemModel *values = product->model;
    // A volume the module has not heard of (an opened file's): a board setting leaves it.
    const bool boardOnly = row == Va15BT1Model::SidetoneEnabledRow;
    if (boardOnly)
        QVERIFY(values->setData(values->index(Va15BT1Model::BtVolumeRow, 0), 2, Qt::EditRole));
    QVariant value = 1;
    if (row == Va15BT1Model::MicAttenuatePlusRow) {
        // The next level of the row's list.
        const QStringList levels = values->data(values->index(row, 0), CvnModel::LookupValuesRole).toStringList();
        const int at = levels.indexOf(values->data(values->index(row, 0), Qt::EditRole).toString());
        QVERIFY(levels.size() > 1);
        // Takes the next level, or the first one after the last. With three levels, position 1
        // gives 2, and position 2 gives 0. A value not in the list gives -1 and so also the first
        // level. The size check above ensures that there is another level to move to.
        value = levels.at(at + 1 < levels.size() ? at + 1 : 0);
    } else if (row == Va15BT1Model::BtVolumeRow) {
        value = 3;
    }
    QVERIFY(values->setData(values->index(row, 0), value, Qt::EditRole));
    // Stands for the user finishing an edit in the widget. Setting the value alone does not reach
    // the module; the product acts on this signal.
    emit product->widgets->widgetValueChangeFinished(row);
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));

    QStringList expected;
    if (connected && row == Va15BT1Model::MicAttenuatePlusRow) {
        // The gain code follows the new level.
        const QString gain = va15bt1SimValue(product.get(), Va15BT1Model::BtInputGainRow).toString();
        // Without this check a gain that never followed the level would still match the expected
        // line, as that line is built from the same value.
        QVERIFY(gain != gainBefore);
        expected << QStringLiteral("set control gain %1 a").arg(gain);
    } else if (connected && row == Va15BT1Model::BtVolumeRow) {
        expected << "volume 3" << "set control init volume 3";
    }
    QCOMPARE(m_unit->sim().bluetoothCommands().mid(before), expected);
    QCOMPARE(starting.count(), expected.isEmpty() ? 0 : 1);
    if (connected) {
        QCOMPARE(m_unit->status(), status);
        // The module's report applied again keeps the user's value.
        QVERIFY(CvnModel::sameValue(va15bt1SimValue(product.get(), row), value));
    }
    // The volume of 2 was set without the signal, so the module never got it. If the sidetone
    // change had started a module run, the reported volume could have replaced it.
    if (boardOnly)
        QCOMPARE(va15bt1SimValue(product.get(), Va15BT1Model::BtVolumeRow).toInt(), 2);
    QVERIFY(linkIsTheBridgesAgain());
    product->setConnected(false);
}

void tst_Va15BT1Sim::setDefaults_sendsInitResetAndRead_data()
{
    QTest::addColumn<bool>("withInit");
    QTest::newRow("installed start-up lines") << true;
    QTest::newRow("no start-up lines") << false;
}

void tst_Va15BT1Sim::setDefaults_sendsInitResetAndRead()
{
    QFETCH(bool, withInit);
    QFile levels(VCore::programPath(Va15BT1SimLevelFile));
    QVERIFY(levels.open(QIODevice::ReadOnly));
    // Kept so that the installed file can be put back byte for byte; the other tests use the same
    // file.
    const QByteArray installed = levels.readAll();
    levels.close();
    if (!withInit) {
        QVERIFY(levels.open(QIODevice::WriteOnly | QIODevice::Truncate));
        levels.write(va15bt1SimWithoutInit(installed));
        levels.close();
    }
    // The two volumes differ on purpose: 7 on the slider afterwards proves that the module
    // restarted and was read again, while 2 would be the volume from before the reset.
    QVERIFY(start(va15bt1SimImageWith({{"volume", 2}, {"initVolume", 7}}), ProductSim::Fast));
    SimulatedUnit::ProductPtr product = this->product();
    // Taken while the trimmed file is still in place. The file is restored only after the product
    // has been made, so the product has to load its levels before that.
    const QStringList init = static_cast<Va15BT1Model *>(product->model)->wt32Init();
    if (!withInit) {
        QVERIFY(levels.open(QIODevice::WriteOnly | QIODevice::Truncate));
        levels.write(installed);
        levels.close();
    }
    // Confirms that cutting the section really left this product without start-up lines; otherwise
    // the second row would only repeat the first.
    QCOMPARE(init.isEmpty(), !withInit);
    Va15BT1SettingsPanel *panel = va15bt1SimPanel(product.get());
    QVERIFY(panel->setDefaultsButton->isEnabled());
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    QTest::mouseClick(panel->setDefaultsButton, Qt::LeftButton);
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));
    // No read came before the click, so the whole log belongs to the button. Without start-up
    // lines it is just the reset and the three read lines.
    QCOMPARE(m_unit->sim().bluetoothCommands(), init + QStringList{"reset"} + Va15BT1SimModuleRead);
    // The restarted module's volume is on the slider.
    QCOMPARE(va15bt1SimValue(product.get(), Va15BT1Model::BtVolumeRow).toInt(), 7);
    QCOMPARE(m_unit->status(), QStringLiteral("Ready."));
    QVERIFY(linkIsTheBridgesAgain());
    product->setConnected(false);
}

void tst_Va15BT1Sim::editName_sendsTheNameTyped_data()
{
    QTest::addColumn<bool>("readFirst");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name"); // empty: nothing sent
    QTest::newRow("typed, Return") << false << "Cockpit" << int(Qt::Key_Return) << "Cockpit";
    QTest::newRow("typed, Enter") << false << "Hangar" << int(Qt::Key_Enter) << "Hangar";
    // Pasted with a line end and an escape inside: one name, never a second module command.
    QTest::newRow("control characters") << false << "Cock\r\npit\x1b" << int(Qt::Key_Return) << "Cockpit";
    QTest::newRow("emptied") << false << "" << int(Qt::Key_Return) << "";
    QTest::newRow("cancelled") << false << "Cockpit" << int(Qt::Key_Escape) << "";
    QTest::newRow("after a read") << true << "Tower" << int(Qt::Key_Return) << "Tower";
}

void tst_Va15BT1Sim::editName_sendsTheNameTyped()
{
    QFETCH(bool, readFirst);
    QFETCH(QString, entered);
    QFETCH(int, key);
    QFETCH(QString, name);
    QVERIFY(start(va15bt1SimImage(), ProductSim::Fast));
    SimulatedUnit::ProductPtr product = this->product();
    QVERIFY(product);
    // Gives the adapter a known serial number, from which the proposed name VA15-BT1-20417 is put
    // together.
    product->model->productDataHeader(ProductDataHeader::ReadHeader)
        ->setProductInfo(QStringLiteral("VA15-BT1"), QStringLiteral("20417"), 0, QStringLiteral("A"));
    if (readFirst) {
        product->readProduct();
        QCOMPARE(m_unit->status(), Va15BT1SimReadDone);
    }
    // Is 0 without a read and 3 after one, so the comparison below sees only what the dialog
    // caused.
    const int before = m_unit->sim().bluetoothCommands().size();
    Va15BT1SettingsPanel *panel = va15bt1SimPanel(product.get());
    QString title;
    QString proposal;
    // Must be in place before the click, because the click does not return until the dialog has
    // closed. The handler fills in the dialog from inside its modal loop.
    CorvaneTest::ModalAnswerer user([&](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        // Any other dialog is left without a title being noted, so the title comparison would
        // fail.
        if (!input)
            return;
        title = input->windowTitle();
        proposal = input->textValue();
        QLineEdit *line = input->findChild<QLineEdit *>();
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        // Inserted in one piece, as a paste would be. Sent as single keys, the carriage return
        // would act as the Return key and close the dialog after "Cock".
        if (entered.contains(QLatin1Char('\r')))
            line->insert(entered);
        else
            QTest::keyClicks(line, entered);
        QTest::keyClick(line, Qt::Key(key));
    });
    QTest::mouseClick(panel->editNameButton, Qt::LeftButton);
    QVERIFY(user.answered());
    QCOMPARE(title, QStringLiteral("Set Device Name"));
    // The name the module reported, else the adapter's own.
    QCOMPARE(proposal, readFirst ? QStringLiteral("VA15-BT1") : QStringLiteral("VA15-BT1-20417"));
    // The cleaned name goes out as one line: the pasted "Cock\r\npit\x1b" gives "set bt name
    // Cockpit". An emptied or cancelled dialog sends nothing, and the module keeps the name it
    // had.
    QCOMPARE(m_unit->sim().bluetoothCommands().mid(before),
             name.isEmpty() ? QStringList() : QStringList{QStringLiteral("set bt name ") + name});
    QCOMPARE(m_unit->sim().bluetoothSettings().value(QStringLiteral("name")).toString(),
             name.isEmpty() ? QStringLiteral("VA15-BT1") : name);
    if (!name.isEmpty())
        QCOMPARE(panel->deviceNameLineEdit->lineEdit->text(), name);
    QVERIFY(linkIsTheBridgesAgain());
    product->setConnected(false);
}

void tst_Va15BT1Sim::afterInitialize_namesModuleSetsDefaultsUnmodified()
{
    QVERIFY(start(va15bt1SimImage(), ProductSim::Fast));
    SimulatedUnit::ProductPtr product = this->product();
    QVERIFY(product);
    product->model->productDataHeader(ProductDataHeader::ReadHeader)
        ->setProductInfo(QStringLiteral("VA15-BT1"), QStringLiteral("1234"), 0, QStringLiteral("A"));
    // Marked as modified first, so the check at the end shows that afterInitialize() cleared the
    // mark and not merely that nothing had set it.
    product->model->setModified(true);
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    QVERIFY(product->afterInitialize());
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));
    const QStringList init = static_cast<Va15BT1Model *>(product->model)->wt32Init();
    QVERIFY(!init.isEmpty());
    // The name is sent first, then the start-up lines and the reset. The closing read is what
    // brings the restarted module's settings back to the panel.
    QCOMPARE(m_unit->sim().bluetoothCommands(),
             QStringList{"set bt name VA15-BT1-1234"} + init + QStringList{"reset"} + Va15BT1SimModuleRead);
    QCOMPARE(m_unit->sim().bluetoothSettings().value(QStringLiteral("name")).toString(),
             QStringLiteral("VA15-BT1-1234"));
    QCOMPARE(va15bt1SimPanel(product.get())->deviceNameLineEdit->lineEdit->text(), QStringLiteral("VA15-BT1-1234"));
    QVERIFY(!product->isModified());
    QCOMPARE(m_unit->status(), QStringLiteral("Ready."));
    QVERIFY(linkIsTheBridgesAgain());
    product->setConnected(false);
}

void tst_Va15BT1Sim::clearPairing_click_forgetsEveryDevice()
{
    // One pairing is put in beforehand; with an empty list the check below would pass even if the
    // button did nothing.
    QVERIFY(start(va15bt1SimImageWith({{"pairs", QJsonArray{"00:11:22:33:44:55 0000"}}}), ProductSim::Fast));
    SimulatedUnit::ProductPtr product = this->product();
    QVERIFY(product);
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    QTest::mouseClick(va15bt1SimPanel(product.get())->clearPairingButton, Qt::LeftButton);
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));
    QCOMPARE(m_unit->sim().bluetoothCommands(), QStringList{"set bt pair *"});
    QVERIFY(m_unit->sim().bluetoothSettings().value(QStringLiteral("pairs")).toArray().isEmpty());
    QCOMPARE(m_unit->status(), QStringLiteral("Ready."));
    QVERIFY(linkIsTheBridgesAgain());
    product->setConnected(false);
}

void tst_Va15BT1Sim::writeModuleCommand_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("refused");
    // The command word matches in any case, the second word is the line to send, and further words
    // are ignored.
    QTest::newRow("capitals, extra word") << QStringList{"WriteBtModule", "set bt name X", "more"}
                                          << QStringList{"set bt name X"} << false;
    // Two commands hidden in one argument: refused whole.
    QTest::newRow("line break") << QStringList{"writebtmodule", "reset\r\nset bt name X"} << QStringList{} << true;
    // A word that isn't this command sends nothing and logs no refusal, unlike the row above.
    QTest::newRow("other word") << QStringList{"readbtmodule", "reset"} << QStringList{} << false;
}

void tst_Va15BT1Sim::writeModuleCommand()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, sent);
    QFETCH(bool, refused);
    QVERIFY(start(va15bt1SimImage(), ProductSim::Pieces));
    SimulatedUnit::ProductPtr product = this->product();
    QVERIFY(product);
    CorvaneTest::LogCapture log;
    // The result is invalid whether the line was sent, refused or not recognised, so the three
    // cases are told apart by the simulator's log and the warning.
    QVERIFY(!product->runCommand(words).isValid());
    QCOMPARE(m_unit->sim().bluetoothCommands(), sent);
    QCOMPARE(log.contains(Logger::Warning, QStringLiteral("refused a module line")), refused);
    QVERIFY(linkIsTheBridgesAgain());
    product->setConnected(false);
}

void tst_Va15BT1Sim::silentModule_warnsAndGivesTheLinkBack()
{
    QVERIFY(start(va15bt1SimImage(), ProductSim::Fast));
    SimulatedUnit::ProductPtr product = this->product();
    QVERIFY(product);
    Va15BT1 *va15bt1 = va15bt1SimProduct(product);
    va15bt1->btControl->setReplyTimeout(Va15BT1SimSilentReplyMs);
    m_unit->sim().injectFault(ProductSim::Silence);
    {
        // Kept in its own block so that this answerer is gone before the next one is made, and the
        // box expected here can't count against the second run.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        product->runCommand({QStringLiteral("writebtmodule"), QStringLiteral("reset")});
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), QStringLiteral("Error: Timed out reading from the Bluetooth Module."));
    }
    QCOMPARE(m_unit->status(), QStringLiteral("Ready."));
    // The control has let go of the connection even though its run failed; the link check that
    // follows shows the bridge's settings restored as well.
    QVERIFY(!va15bt1->btControl->com);
    QVERIFY(linkIsTheBridgesAgain());
    m_unit->sim().clearFaults();
    // The same product is used again, so its normal wait has to return before the run that is
    // expected to succeed.
    va15bt1->btControl->setReplyTimeout(WT32BlueToothControl::DefaultReplyTimeout);
    // The next run goes through.
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    product->runCommand({QStringLiteral("writebtmodule"), QStringLiteral("set bt name X")});
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));
    QCOMPARE(m_unit->sim().bluetoothSettings().value(QStringLiteral("name")).toString(), QStringLiteral("X"));
    QVERIFY(linkIsTheBridgesAgain());
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va15BT1Sim)
#include "tst_va15bt1sim.moc"
