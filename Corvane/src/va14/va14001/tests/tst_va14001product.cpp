// The VA14-001 products of both hardware versions against the simulated adapter: the module
// read that follows a product read, the module writes of single settings, the module command
// line, the device-name dialog and the flash-update mode of the second hardware.
#ifndef Q_MOC_RUN
#include "consolewidget.h"
#include "cvncom.h"
#include "cvnlineedit.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "productinterface.h"
#include "productptr.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va14001.h"
#include "va14001bluetoothcontrol.h"
#include "va14001model.h"
#include "va14001modelv2.h"
#include "va14001settingspanel.h"
#include "va14001v2.h"
#include "vcore.h"

#include <QFile>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>

#include <memory>
#endif

namespace {

// start() gives this number both to the simulator and to CvnCom, so the two ends meet on the same
// port.
constexpr int Va14ProductPort = 7;
// An upper bound and not a delay: qWaitFor returns as soon as its condition holds, so the full
// time passes only when a test is failing.
constexpr int Va14ProductWaitMs = 30000;
constexpr int Va14ProductConnectIntervalMs = 100;
constexpr int Va14ProductResponseTimeoutMs = 1000;
// Long enough for the simulated bridge's greeting after a module run to arrive and be cleared.
constexpr int Va14ProductCloseWaitMs = 100;
// The version of the program that wrote the images' headers; a header without one reads as
// build configuration A.
constexpr int Va14ProductSilentReplyMs = 300;
// initTestCase() sets this as the application version before a test makes its first product.
const char *const Va14ProductVersion = "1.70.0";

using Va14ProductPtr = CorvaneTest::ProductPtr<>;

// A product made as the catalogue makes it (the catalogue itself is the program's).
CvnProduct *va14MakeProduct(const char *className)
{
    // qstrcmp gives 0 for equal names; every other name, a misspelt one too, falls through to the
    // first hardware. The factory object is a temporary that is gone after the return, and callers
    // put the created product into a Va14ProductPtr at once.
    if (qstrcmp(className, "Va14001v2") == 0)
        return Va14001v2().create();
    return Va14001().create();
}

QString va14ProductImage(int version)
{
    // QFINDTESTDATA returns an empty string when it does not find the file, and start() turns that
    // into false. Any version other than 2 selects the first hardware's image.
    return QFINDTESTDATA(version == 2 ? "../../../../../tools/productsim/images/va14-001-v2.json"
                                      : "../../../../../tools/productsim/images/va14-001.json");
}

// The first hardware's image with other module settings, written into the program folder.
QString va14ProductImageWith(const QJsonObject &bluetooth)
{
    // A file that cannot be opened gives a null string here and below. start() refuses it, so the
    // test stops there and does not run on with other settings than its data row names.
    QFile source(va14ProductImage(1));
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject image = QJsonDocument::fromJson(source.readAll()).object();
    // The settings are merged into the image's own: a key in the argument overwrites or adds, and
    // the rest stay. That is why a data row may leave out the volume and still expect a fixed one.
    QJsonObject module = image.value(QStringLiteral("bluetooth")).toObject();
    for (auto it = bluetooth.constBegin(); it != bluetooth.constEnd(); ++it)
        module.insert(it.key(), it.value());
    // toObject() returned a separate value, so the changed module object has to be put back or the
    // edit would be lost.
    image.insert(QStringLiteral("bluetooth"), module);
    const QString path = VCore::programPath(QStringLiteral("va14-001-module.json"));
    // Each data row writes the same file name; Truncate drops what a longer earlier image would
    // leave behind. The destructor flushes and closes the file on return, so it is complete when
    // start() loads it.
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    target.write(QJsonDocument(image).toJson());
    return path;
}

// Reads the stored value and not its display text. toInt() also gives 0 for a value that is not a
// number.
int va14Row(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// Success is judged by reading the cell back, so a model that refuses or alters the value gives
// false. This stands for the edit alone; a test that wants the product to act on it emits
// widgetValueChangeFinished afterwards.
bool va14SetRow(CvnProduct *product, int row, const QVariant &value)
{
    product->model->setData(product->model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole) == value;
}

} // namespace

// Tests that need the adapter call start() to load an image and wait for the identification, then
// connectedProduct() to attach a product. They then compare both ends: the model rows and status
// text on one side, the commands and bytes recorded by the simulator on the other. Qt Test runs
// init() and cleanup() around every data row, so no simulator or link state carries over.
class tst_Va14001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void moduleRead_followsProductRead_data();
    void moduleRead_followsProductRead();
    void singleSetting_writesModuleAndKeepsTheChange_data();
    void singleSetting_writesModuleAndKeepsTheChange();
    void unknownRate_leavesSerialRow_data();
    void unknownRate_leavesSerialRow();
    void writeModuleCommand_data();
    void writeModuleCommand();
    void editName_proposesSerialAndSendsTheName_data();
    void editName_proposesSerialAndSendsTheName();
    void afterInitialize_sendsNameThenDefaults();
    void showConsoleRow_showsConsoleConnectedOrNot_data();
    void showConsoleRow_showsConsoleConnectedOrNot();
    void moduleRun_modemLinesAndSpeedOnlyDuringRun();
    void silentModule_warnsAndEndsTheRun();
    void v2_flashUpdateMode_data();
    void v2_flashUpdateMode();

private:
    bool start(const QString &image, ProductSim::Delivery delivery);
    Va14ProductPtr connectedProduct(const char *className);

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    // Products hold plain pointers to the two bars. cleanup() leaves them alone, and the next
    // init() replaces them after the test's local product is gone.
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
    // Counts connectionOpened since init(). start() waits for the first one, and tests compare
    // with 1 at the end to show that a module run did not make the link identify the product
    // again.
    int m_opened = 0;
};

// Runs once before the tests; when a check fails here, Qt Test does not run the test functions at
// all.
void tst_Va14001Product::initTestCase()
{
    QCoreApplication::setApplicationVersion(QLatin1String(Va14ProductVersion));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001-v2.dat")));
    for (const char *table : {"audiosystems.csv", "musicsystems.csv", "bluetoothdevices.csv"})
        QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/") + QLatin1String(table)));
}

void tst_Va14001Product::init()
{
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(Va14ProductConnectIntervalMs);
    m_com->setResponseTimeout(Va14ProductResponseTimeoutMs);
    m_status = std::make_unique<QStatusBar>();
    m_progress = std::make_unique<QProgressBar>();
    // The global is a plain pointer to the link owned by m_com, so it has to be set anew each time
    // the link is replaced.
    g_cvnCom = m_com.get();
    m_opened = 0;
    // The connection ends with the link that emits it, so after the next init() the counter sees
    // signals of the new link alone.
    connect(m_com.get(), &CvnCom::connectionOpened, this, [this] { ++m_opened; });
}

void tst_Va14001Product::cleanup()
{
    // The global is cleared before the link is deleted, so nothing can reach a dying object
    // through it. The simulator goes last, so the link still has its other end while it closes.
    // This runs after a failed test as well.
    g_cvnCom = nullptr;
    m_com.reset();
    m_sim.reset();
}

// Brings the link up to the point where the product is identified, and returns false if a step
// fails or times out. Delivery and speed checking are set before the simulator starts, so they
// hold from the first byte.
bool tst_Va14001Product::start(const QString &image, ProductSim::Delivery delivery)
{
    m_sim->setDelivery(delivery);
    // The module takes lines only at its own speed.
    m_sim->setLineSpeedChecked(true);
    // The order matters: an empty path is refused before loading, and the simulator starts only
    // with a loaded image.
    if (image.isEmpty() || !m_sim->loadImage(image) || !m_sim->start(VCore::programFolder(), Va14ProductPort))
        return false;
    m_com->comOpen(Va14ProductPort);
    // Opening is waited for first, then the header, since the signal alone does not show that the
    // header has been read. Both waits keep the event loop running, which the link needs to make
    // progress. If the first times out, the second is skipped.
    return QTest::qWaitFor([this] { return m_opened > 0; }, Va14ProductWaitMs)
           && QTest::qWaitFor([this] { return m_com->comState() == CvnCom::HeaderRead; }, Va14ProductWaitMs);
}

Va14ProductPtr tst_Va14001Product::connectedProduct(const char *className)
{
    Va14ProductPtr product(va14MakeProduct(className));
    if (product) {
        product->statusBar = m_status.get();
        product->progressBar = m_progress.get();
        // The cast gives null for a product that is not a Va14001, which then keeps its own
        // waiting times.
        if (auto *va14 = qobject_cast<Va14001 *>(product.get())) {
            // The module and the bridge of the simulated adapter settle at once.
            va14->btControl->setOpenWait(0);
            va14->btControl->setCloseWait(Va14ProductCloseWaitMs);
        }
        // Comes last, so that the bars and waiting times are in place before the product learns of
        // the connection. Tests take it back with setConnected(false) before the product leaves
        // scope.
        product->setConnected(true);
    }
    return product;
}

void tst_Va14001Product::moduleRead_followsProductRead_data()
{
    QTest::addColumn<QJsonObject>("module");
    QTest::addColumn<int>("micBias");
    QTest::addColumn<int>("sideTone");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("volume");
    // The three pio rows separate the two settings: 80 gives mic bias alone, 100 gives side tone
    // alone, and 180, the sum of both, gives the two together.
    QTest::newRow("pio 180") << QJsonObject{{"pio", "180"}, {"volume", 4}} << 1 << 1 << 0 << 4;
    QTest::newRow("pio 80") << QJsonObject{{"pio", "80"}, {"volume", 11}} << 1 << 0 << 0 << 11;
    QTest::newRow("pio 100") << QJsonObject{{"pio", "100"}} << 0 << 1 << 0 << 9;
    // With hands-free on and the music profile a sink, the profile row becomes 1.
    QTest::newRow("hands-free only") << QJsonObject{{"hfp", true}, {"a2dp", "SINK"}} << 0 << 0 << 1 << 9;
    // Both reported: the music source comes later in the cache and wins.
    QTest::newRow("hands-free and source") << QJsonObject{{"hfp", true}, {"a2dp", "SOURCE"}} << 0 << 0 << 0 << 9;
}

void tst_Va14001Product::moduleRead_followsProductRead()
{
    QFETCH(QJsonObject, module);
    QFETCH(int, micBias);
    QFETCH(int, sideTone);
    QFETCH(int, profile);
    QFETCH(int, volume);
    QVERIFY(start(va14ProductImageWith(module), ProductSim::Fast));
    Va14ProductPtr product = connectedProduct("Va14001");
    QVERIFY(product);
    // Answers a message box with OK, so an unexpected one cannot block the run. The check on
    // answered() then fails the test and prints the text of the box.
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    // Returns after the module read is over as well, so the status, commands and rows below are
    // compared without waiting.
    product->readProduct();
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Finished reading data from the VA14-001."));
    // The commands are looked for by content, so their order and any further ones are left open.
    const QStringList sent = m_sim->bluetoothCommands();
    for (const char *command : {"volume", "set", "pio get"})
        QVERIFY2(sent.contains(QLatin1String(command)), qPrintable(sent.join(QLatin1Char('|'))));
    QCOMPARE(va14Row(product.get(), Va14001Model::MicBiasRow), micBias);
    QCOMPARE(va14Row(product.get(), Va14001Model::SideToneRow), sideTone);
    QCOMPARE(va14Row(product.get(), Va14001Model::ProfileRow), profile);
    QCOMPARE(va14Row(product.get(), Va14001Model::VolumeRow), volume);
    // The module reported the adapter's name: it shows on the settings page.
    auto *panel = qobject_cast<Va14001SettingsPanel *>(product->panels.value(Va14001::SettingsPanelId));
    QVERIFY(panel);
    QCOMPARE(panel->deviceNameLineEdit->lineEdit->text(), QStringLiteral("VA14-001"));
    // The run is over: the link is back in protocol mode, and the reopened port's greeting
    // did not restart the identification: a board setting still goes through behind it.
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    QVERIFY(va14SetRow(product.get(), Va14001Model::MusicLeftAttenuateRow, 2));
    // Setting the row stands for the edit, and this signal for its end. The status is compared
    // right after it, so the write has to be finished when emit returns.
    emit product->widgets->widgetValueChangeFinished(Va14001Model::MusicLeftAttenuateRow);
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Data updated in the VA14-001."));
    QCOMPARE(m_opened, 1);
    product->setConnected(false);
}

void tst_Va14001Product::singleSetting_writesModuleAndKeepsTheChange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    // An empty command means the exact text is not compared; the test then checks whether anything
    // at all was sent.
    QTest::addColumn<QString>("command");
    QTest::newRow("volume") << int(Va14001Model::VolumeRow) << 5 << "volume 5";
    QTest::newRow("mic bias") << int(Va14001Model::MicBiasRow) << 1 << QString();
    QTest::newRow("side tone") << int(Va14001Model::SideToneRow) << 1 << QString();
    QTest::newRow("profile") << int(Va14001Model::ProfileRow) << 1 << QString();
    // Row 5 is the board's: nothing goes to the module, the cached values apply again.
    QTest::newRow("music left") << int(Va14001Model::MusicLeftAttenuateRow) << 3 << QString();
}

void tst_Va14001Product::singleSetting_writesModuleAndKeepsTheChange()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QString, command);
    QVERIFY(start(va14ProductImage(1), ProductSim::Fast));
    Va14ProductPtr product = connectedProduct("Va14001");
    QVERIFY(product);
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    // Reading first fills the cache from the module, so the single change is made on top of known
    // settings.
    product->readProduct();
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Finished reading data from the VA14-001."));
    // The read has already sent commands. Remembering their number lets mid(before) pick out the
    // ones this change causes.
    const int before = m_sim->bluetoothCommands().size();
    QVERIFY(va14SetRow(product.get(), row, value));
    emit product->widgets->widgetValueChangeFinished(row);
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));
    const QStringList sent = m_sim->bluetoothCommands().mid(before);
    if (row == Va14001Model::MusicLeftAttenuateRow)
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QLatin1Char('|'))));
    else
        QVERIFY(!sent.isEmpty());
    if (!command.isEmpty())
        QVERIFY2(sent.contains(command), qPrintable(sent.join(QLatin1Char('|'))));
    // The cache applied again after the writes keeps the user's value.
    if (row != Va14001Model::MusicLeftAttenuateRow)
        QCOMPARE(va14Row(product.get(), row), value);
    // The text tells the two paths apart: a board row ends with the product's update message, a
    // module row with the \"Ready.\" left after a module run.
    QCOMPARE(m_status->currentMessage(), row == Va14001Model::MusicLeftAttenuateRow
                                             ? QStringLiteral("Data updated in the VA14-001.")
                                             : QStringLiteral("Ready."));
    product->setConnected(false);
}

void tst_Va14001Product::unknownRate_leavesSerialRow_data()
{
    QTest::addColumn<QVariant>("cached");
    QTest::addColumn<int>("row4");
    QTest::newRow("unknown rate") << QVariant(QString()) << 0;
    // The row starts at 0, so the cached 1 has to show as a change from 0 to 1.
    QTest::newRow("19200") << QVariant(1) << 1;
}

void tst_Va14001Product::unknownRate_leavesSerialRow()
{
    QFETCH(QVariant, cached);
    QFETCH(int, row4);
    // No simulator or connection is used: the cache entry is put in by hand and applied to the
    // model directly.
    Va14ProductPtr product(va14MakeProduct("Va14001"));
    auto *va14 = qobject_cast<Va14001 *>(product.get());
    QVERIFY(va14);
    QVERIFY(va14SetRow(product.get(), Va14001Model::SerialPortRow, 0));
    va14->btControl->cache.insert(Va14001BlueToothControl::SerialPortSetting, cached);
    va14->setModelDataFromBtCache();
    QCOMPARE(va14Row(product.get(), Va14001Model::SerialPortRow), row4);
}

void tst_Va14001Product::writeModuleCommand_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("sent");
    // The command word is matched whatever its case, and just the one word after it goes to the
    // module: \"more\" is dropped.
    QTest::newRow("capitals, extra word") << QStringList{"WriteBtModule", "reset", "more"} << QStringList{"reset"};
    // Two commands hidden in one argument: refused whole.
    QTest::newRow("line break") << QStringList{"writebtmodule", "reset\r\nset bt name X"} << QStringList{};
    // A different command word is not taken for a module write, so the expected list stays empty.
    QTest::newRow("other word") << QStringList{"readbtmodule", "reset"} << QStringList{};
}

void tst_Va14001Product::writeModuleCommand()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, sent);
    QVERIFY(start(va14ProductImage(1), ProductSim::Pieces));
    Va14ProductPtr product = connectedProduct("Va14001");
    QVERIFY(product);
    const int before = m_sim->bluetoothCommands().size();
    // The result is invalid for all three rows, sent or not, so the recorded commands have to show
    // what happened.
    QVERIFY(!product->runCommand(words).isValid());
    // Compares the whole list, so an additional command fails the test just as a missing one does.
    QCOMPARE(m_sim->bluetoothCommands().mid(before), sent);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    product->setConnected(false);
}

void tst_Va14001Product::editName_proposesSerialAndSendsTheName_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("name");
    QTest::newRow("typed") << "Cockpit" << "Cockpit";
    // Pasted with a line end and an escape inside: one name, never a second module command.
    QTest::newRow("control characters") << "Cock\r\npit\x1b" << "Cockpit";
}

void tst_Va14001Product::editName_proposesSerialAndSendsTheName()
{
    QFETCH(QString, entered);
    QFETCH(QString, name);
    QVERIFY(start(va14ProductImage(1), ProductSim::Fast));
    Va14ProductPtr product = connectedProduct("Va14001");
    QVERIFY(product);
    ProductDataHeader *header = product->model->productDataHeader(ProductDataHeader::ReadHeader);
    // The header is filled by hand with known values, from which the dialog's proposal follows:
    // VA14-001 and 12345 give \"VA14-001-12345\".
    header->setProductInfo(QStringLiteral("VA14-001"), QStringLiteral("12345"), 0, QStringLiteral("A"));
    auto *panel = qobject_cast<Va14001SettingsPanel *>(product->panels.value(Va14001::SettingsPanelId));
    QVERIFY(panel);
    QVERIFY(panel->editNameButton->isEnabled());
    QString proposal;
    QString title;
    // Runs while the dialog is open, that is inside the mouseClick below. The click returns after
    // the dialog has closed, so the captured locals are filled when they are compared.
    CorvaneTest::ModalAnswerer user([&](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input)
            return;
        title = input->windowTitle();
        proposal = input->textValue();
        QLineEdit *line = input->findChild<QLineEdit *>();
        // Selecting everything makes the entered text replace the proposal and not extend it.
        line->selectAll();
        // Plain text is typed key by key. Text with control characters is inserted in one piece,
        // as a paste would be, so that these characters reach the line edit.
        if (entered == name)
            QTest::keyClicks(line, entered);
        else
            line->insert(entered);
        QTest::keyClick(line, Qt::Key_Return);
    });
    const int before = m_sim->bluetoothCommands().size();
    QTest::mouseClick(panel->editNameButton, Qt::LeftButton);
    QVERIFY(user.answered());
    QCOMPARE(title, QStringLiteral("Set Device Name"));
    QCOMPARE(proposal, QStringLiteral("VA14-001-12345"));
    // One list entry is expected in both rows: \"Cock\\r\\npit\\x1b\" has to arrive as \"set bt
    // name Cockpit\", with nothing split off behind the line break.
    QCOMPARE(m_sim->bluetoothCommands().mid(before), QStringList{QStringLiteral("set bt name ") + name});
    // Also checks the module's own state, which shows that the command was carried out and not
    // just received.
    QCOMPARE(m_sim->bluetoothSettings().value(QStringLiteral("name")).toString(), name);
    product->setConnected(false);
}

void tst_Va14001Product::afterInitialize_sendsNameThenDefaults()
{
    QVERIFY(start(va14ProductImage(1), ProductSim::Fast));
    Va14ProductPtr product = connectedProduct("Va14001");
    QVERIFY(product);
    ProductDataHeader *header = product->model->productDataHeader(ProductDataHeader::ReadHeader);
    // The expected adapter name is built from these values: VA14-001 and 20417 give
    // VA14-001-20417.
    header->setProductInfo(QStringLiteral("VA14-001"), QStringLiteral("20417"), 0, QStringLiteral("A"));
    // The model is marked as changed first; otherwise the isModified() check at the end would hold
    // even if afterInitialize() cleared nothing.
    product->model->setModified(true);
    const int before = m_sim->bluetoothCommands().size();
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    QVERIFY(product->afterInitialize());
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));
    const QStringList defaults = static_cast<Va14001Model *>(product->model)->wt32InitCommands;
    // With an empty list, the comparison below would pass on the name alone and prove nothing
    // about the defaults.
    QVERIFY(!defaults.isEmpty());
    // The adapter's own name first; the defaults after it.
    QCOMPARE(m_sim->bluetoothCommands().mid(before), QStringList{"set bt name VA14-001-20417"} + defaults);
    QVERIFY(!product->isModified());
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    product->setConnected(false);
}

void tst_Va14001Product::showConsoleRow_showsConsoleConnectedOrNot_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("value");
    QTest::newRow("connected, shown") << true << 1;
    QTest::newRow("connected, hidden again") << true << 0;
    QTest::newRow("not connected, shown") << false << 1;
}

void tst_Va14001Product::showConsoleRow_showsConsoleConnectedOrNot()
{
    QFETCH(bool, connected);
    QFETCH(int, value);
    // No adapter: the row goes to nobody but the console.
    Va14ProductPtr product(va14MakeProduct("Va14001"));
    auto *va14 = qobject_cast<Va14001 *>(product.get());
    QVERIFY(va14);
    product->setConnected(connected);
    // The console starts in the opposite state to the wanted one, hidden for 1 and shown for 0, so
    // a row without effect fails the test.
    va14->btControl->console->setVisible(value == 0);
    QVERIFY(va14SetRow(product.get(), Va14001Model::ShowConsoleRow, value));
    emit product->widgets->widgetValueChangeFinished(Va14001Model::ShowConsoleRow);
    // isHidden() looks at the widget's own flag. isVisible() would also depend on whether its
    // parents are on screen.
    QCOMPARE(!va14->btControl->console->isHidden(), value == 1);
    // The control has a com during a module run alone, so a null pointer here shows that no run is
    // under way.
    QVERIFY(!va14->btControl->com);
    product->setConnected(false);
}

void tst_Va14001Product::moduleRun_modemLinesAndSpeedOnlyDuringRun()
{
    QVERIFY(start(va14ProductImage(1), ProductSim::Paced));
    Va14ProductPtr product = connectedProduct("Va14001");
    QVERIFY(product);
    // Capturing starts after the connection is up, so the lines collected come from the module run
    // and not from opening the port.
    CorvaneTest::LogCapture log;
    product->runCommand({QStringLiteral("writebtmodule"), QStringLiteral("reset")});
    // The module takes lines only at 115200 baud: the line arrived, so the speed was switched.
    QCOMPARE(m_sim->bluetoothCommands().last(), QStringLiteral("reset"));
    // Reduces the log to the wanted words in the order of the messages. The two Baud entries take
    // no part in the checks; they are there to be read in the failure text.
    QStringList lines;
    for (const QString &message : log.messages(Logger::Info)) {
        for (const char *wanted : {"DTR Set", "RTS Set", "DTR Clr", "RTS Clr", "Baud=115200", "Baud=9600"}) {
            if (message.contains(QLatin1String(wanted)))
                lines << QString::fromLatin1(wanted);
        }
    }
    // The clear must follow the raise, so the search for it starts here. With \"DTR Clr|DTR
    // Set|RTS Set|DTR Clr|RTS Clr\", raised is 1 and the clears are found at 3 and 4; the earlier
    // clear at 0 does not count. A missing clear gives -1 and fails the same comparison.
    const int raised = lines.indexOf(QStringLiteral("DTR Set"));
    QVERIFY2(raised >= 0 && lines.indexOf(QStringLiteral("RTS Set")) >= 0, qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY2(lines.indexOf(QStringLiteral("DTR Clr"), raised) > raised, qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY2(lines.indexOf(QStringLiteral("RTS Clr"), raised) > raised, qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
    QVERIFY(m_progress->isHidden());
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    // Back on the bridge at 9600 baud: the board answers a field write.
    QVERIFY(va14SetRow(product.get(), Va14001Model::SecurityRow, 1));
    emit product->widgets->widgetValueChangeFinished(Va14001Model::SecurityRow);
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
    QCOMPARE(m_opened, 1);
    product->setConnected(false);
}

void tst_Va14001Product::silentModule_warnsAndEndsTheRun()
{
    QVERIFY(start(va14ProductImage(1), ProductSim::Fast));
    Va14ProductPtr product = connectedProduct("Va14001");
    QVERIFY(product);
    auto *va14 = qobject_cast<Va14001 *>(product.get());
    // Injected after connecting, because the identification in start() needs the simulator's
    // answers.
    m_sim->injectFault(ProductSim::Silence);
    // A silent module is given up on sooner than a real one.
    va14->btControl->setReplyTimeout(Va14ProductSilentReplyMs);
    {
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        product->runCommand({QStringLiteral("writebtmodule"), QStringLiteral("reset")});
        // The box must appear in this test: without the warning the user would not learn that the
        // command failed.
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), QStringLiteral("Error: Timed out reading from the Bluetooth Module."));
    }
    // A failed run has to clean up like a good one: the status is ready, the control has let go of
    // the link, and the link speaks the protocol again.
    QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
    QVERIFY(!va14->btControl->com);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    m_sim->clearFaults();
    // The normal timeout comes back before the second run, which would otherwise be held to the
    // short one.
    va14->btControl->setReplyTimeout(WT32BlueToothControl::DefaultReplyTimeout);
    // The next run goes through.
    CorvaneTest::ModalAnswerer noBox(QMessageBox::Ok);
    product->runCommand({QStringLiteral("writebtmodule"), QStringLiteral("reset")});
    QVERIFY2(!noBox.answered(), qPrintable(noBox.text()));
    product->setConnected(false);
}

void tst_Va14001Product::v2_flashUpdateMode_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("micBias");
    QTest::addColumn<int>("sideTone");
    QTest::addColumn<int>("musicSelect");
    // The pin byte expected in the write and, at the end, in the simulator's memory.
    QTest::addColumn<QByteArray>("pins");
    QTest::newRow("flash update") << true << 1 << 0 << 0 << QByteArray::fromHex("FD");
    QTest::newRow("operating") << false << 0 << 1 << 1 << QByteArray::fromHex("C7");
}

void tst_Va14001Product::v2_flashUpdateMode()
{
    QFETCH(bool, on);
    QFETCH(int, micBias);
    QFETCH(int, sideTone);
    QFETCH(int, musicSelect);
    QFETCH(QByteArray, pins);
    QVERIFY(start(va14ProductImage(2), ProductSim::Paced));
    Va14ProductPtr product = connectedProduct("Va14001v2");
    QVERIFY(product);
    auto *panel = qobject_cast<Va14001SettingsPanelv2 *>(product->panels.value(2));
    QVERIFY(panel);
    // The rows are set before the mode is switched, so the values belonging to the expected pin
    // byte are in the model when the write is made.
    QVERIFY(va14SetRow(product.get(), Va14001Model::MicBiasRow, micBias));
    QVERIFY(va14SetRow(product.get(), Va14001Model::SideToneRow, sideTone));
    QVERIFY(va14SetRow(product.get(), Va14001Modelv2::MusicInputSelectRow, musicSelect));
    // Drops what the connection and the row changes sent, so the frames searched for below must
    // come from the mode switch.
    m_sim->clearReceived();
    // As the user starts it: the operating-mode button is always shown.
    if (on)
        qobject_cast<Va14001v2 *>(product.get())->setFlashUpdateMode(true);
    else
        QTest::mouseClick(panel->clearFlashUpdateModeButton, Qt::LeftButton);
    // The two frames differ in the byte after the pins. For the flash update row they are 53A003F2
    // FD 00 50 and 53A003F2 FD 01 50.
    const QByteArray held = QByteArray::fromHex("53A003F2") + pins + QByteArray::fromHex("0050");
    const QByteArray released = QByteArray::fromHex("53A003F2") + pins + QByteArray::fromHex("0150");
    // The released frame is the later of the two, so once it has arrived the held one must be
    // there too.
    QVERIFY(QTest::qWaitFor([&] { return m_sim->received().contains(released); }, Va14ProductWaitMs));
    const QByteArray received = m_sim->received();
    // Needed besides the comparison below: a missing held frame gives -1, which is also smaller
    // than the position of the released one.
    QVERIFY(received.indexOf(held) >= 0);
    QVERIFY(received.indexOf(held) < received.indexOf(released));
    // The bytes are on the line before the paced bridge has carried the write out: the pins
    // follow a little later.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->readMemory(0, 0xA0, 0xF2, 2), pins + QByteArray::fromHex("01"), Va14ProductWaitMs);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    product->setConnected(false);
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included after this
// line, where the full class is known.
CORVANE_TEST_MAIN(tst_Va14001Product)
#include "tst_va14001product.moc"
