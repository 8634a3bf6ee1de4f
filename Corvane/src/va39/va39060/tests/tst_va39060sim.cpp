// A VA39-060 against the simulated product over its pseudo-terminal: the read, edit, write and
// verify road, and the copies of the potentiometer levels in the expander's user memory.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnoptions.h"
#include "device.h"
#include "field.h"
#include "identityproxyfield.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "productsim.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39060.h"
#include "va39060model.h"
#include "vcore.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>

#include <memory>
#endif

namespace {

// Both the simulator's start and comOpen are given this number, so the two ends meet on the same
// port.
constexpr int Va39060Port = 9;
constexpr int Va39060ConnectIntervalMs = 200;
constexpr int Va39060ResponseTimeoutMs = 1000;
// Upper limit for one wait, not a delay: the waits return as soon as the signal has come, so the
// full minute passes only when something failed.
constexpr int Va39060SignalWaitMs = 60000;

// A relative path that start() resolves with QFINDTESTDATA; five levels up from this tests folder
// is the folder above Corvane, so moving either end breaks it.
const char *const Va39060Image = "../../../../../tools/productsim/images/va39-060.json";

// Edits a user makes: a legend, a radio (which resets its levels), levels, lighting, muting.
struct Va39060Edit
{
    // Row in the product's model; the edits go to column 0.
    int row;
    const char *value;
};

// The radio in row 10 resets rows 15 and 20, and neither is edited here, so the test can still see
// the reset levels afterwards. Row 0 is left out of the read-back comparison, which starts at row
// 1.
const Va39060Edit Va39060Edits[] = {
    {1, "COM1"}, {10, "10"}, {14, "5.00"}, {18, "2.25"}, {19, "0.500"}, {23, "1.000"},
    {25, "-6"},  {26, "0"},  {27, "0"},    {28, "1"},    {0, "kept in files only"},
};

} // namespace

// Runs the product object against a simulator and a CvnCom that init() makes anew for each test.
// The usual road is readUnit(): start() opens the link, programDefaults() brings the unit to a
// known content, and a new product reads it. Reads and writes report through the status bar, so
// the tests judge them by its message and then look into the simulator's memory directly.
class tst_Va39060Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readEditWrite_roundTrips_data();
    void readEditWrite_roundTrips();
    void levels_writtenToTheirCopies_readBackFromThem();

private:
    void start(ProductSim::Delivery delivery);
    // A new product that has read nothing yet, tied to this test's status and progress bars; it
    // must be gone before cleanup() deletes them, which holds for the tests' local pointers.
    std::unique_ptr<Va39060> connectedProduct();
    void programDefaults();
    // A unit started with the default configuration, and a product that has read it; none when
    // a step failed.
    std::unique_ptr<Va39060> readUnit(ProductSim::Delivery delivery);
    // The outcome of readProduct() and writeProduct() is taken from here, so rewording their
    // closing messages breaks the tests.
    QString status() const { return m_status->currentMessage(); }
    QVariant value(const Va39060 &product, int row) const
    {
        return product.model->data(product.model->index(row, 0), Qt::EditRole);
    }

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
};

void tst_Va39060Sim::initTestCase()
{
    // The data files are put in place before the options object and RtsFile are set up, so they
    // are there when openFiles() runs.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39060/va39060.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    RtsFile::instance()->openFiles();
}

void tst_Va39060Sim::init()
{
    g_cvnOptions->setShowMessages(false);
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(Va39060ConnectIntervalMs);
    m_com->setResponseTimeout(Va39060ResponseTimeoutMs);
    // The global only borrows the object; m_com owns it, and cleanup() has to clear the global
    // again.
    g_cvnCom = m_com.get();
    m_status = std::make_unique<QStatusBar>();
    m_progress = std::make_unique<QProgressBar>();
}

void tst_Va39060Sim::cleanup()
{
    // Cleared before m_com is destroyed, so that no code finds a dangling pointer through the
    // global. The com object then goes before the simulator it talks to.
    g_cvnCom = nullptr;
    m_com.reset();
    m_sim.reset();
    m_status.reset();
    m_progress.reset();
}

// A failing QVERIFY here returns from this helper alone, not from the test, so a caller has to ask
// QTest::currentTestFailed() before it goes on.
void tst_Va39060Sim::start(ProductSim::Delivery delivery)
{
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(Va39060Image)), qPrintable(m_sim->errorString()));
    m_sim->setDelivery(delivery);
    // A fixed seed, so that whatever the simulator draws from it repeats from run to run.
    m_sim->setSeed(60);
    QVERIFY2(m_sim->start(VCore::programFolder(), Va39060Port), qPrintable(m_sim->errorString()));
    QString model;
    connect(m_com.get(), &CvnCom::connectionOpened, this,
            [&model](const ProductDataHeader &header) { model = header.model(); });
    m_com->comOpen(Va39060Port);
    // The model name stays empty until the product's header has arrived; the macro keeps the event
    // loop running meanwhile, which lets the signal through.
    QTRY_VERIFY_WITH_TIMEOUT(!model.isEmpty(), Va39060SignalWaitMs);
    QCOMPARE(model, QStringLiteral("VA39-060"));
}

std::unique_ptr<Va39060> tst_Va39060Sim::connectedProduct()
{
    auto product = std::make_unique<Va39060>();
    product->afterCreated();
    product->statusBar = m_status.get();
    product->progressBar = m_progress.get();
    product->setConnected(true);
    return product;
}

// The defaults written as the factory writes them, whatever the unit held.
void tst_Va39060Sim::programDefaults()
{
    auto product = connectedProduct();
    product->model->newFile();
    // A write list does not set up the bridge's bus switch; a read since the bridge reset has.
    const DeviceCommandList setup = product->productInterface->initializeMasterBusController();
    // The spy is attached before the list is started, so the finish signal cannot slip by
    // unrecorded.
    QSignalSpy finished(m_com.get(), &CvnCom::listFinished);
    m_com->executeDeviceCommands(setup, false);
    QVERIFY(finished.wait(Va39060SignalWaitMs));
    // Deleted after the finish signal, so no command disappears while the list is still running.
    qDeleteAll(setup);
    // The second argument of the first listFinished signal, taken as the success flag.
    QVERIFY(finished.at(0).at(1).toBool());
    product->writeProduct();
    QCOMPARE(m_sim->readMemory(1, 0xA8, 0, 4), QByteArray("AUX1"));
    // Legends take four bytes, filled up with spaces. Row 1 starts at 0, so row 6 falls at 5 * 4 =
    // 20 = 0x14; the model later shows it as "io" without the padding.
    QCOMPARE(m_sim->readMemory(1, 0xA8, 0x14, 4), QByteArray("io  "));
}

std::unique_ptr<Va39060> tst_Va39060Sim::readUnit(ProductSim::Delivery delivery)
{
    start(delivery);
    // start() may have returned early on a failed check; without this test the code would go on to
    // talk to a unit that is not connected.
    if (QTest::currentTestFailed())
        return nullptr;
    programDefaults();
    if (QTest::currentTestFailed())
        return nullptr;
    // A second product, because the one in programDefaults() already held the defaults from
    // newFile() and would prove nothing about reading.
    auto product = connectedProduct();
    product->readProduct();
    // A failed read does not fail the test here: it logs the message and returns null, which the
    // callers catch with QVERIFY(product).
    if (status() != QLatin1String("Finished reading data from the VA39-060.")) {
        qWarning() << "read:" << status();
        return nullptr;
    }
    return product;
}

void tst_Va39060Sim::readEditWrite_roundTrips_data()
{
    // The delivery mode travels as an int and is cast back to the enum in the test body.
    QTest::addColumn<int>("delivery");
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("byte pieces") << int(ProductSim::Pieces);
}

void tst_Va39060Sim::readEditWrite_roundTrips()
{
    QFETCH(int, delivery);
    auto product = readUnit(ProductSim::Delivery(delivery));
    QVERIFY(product);
    // Reading alone must not mark the product as changed.
    QVERIFY(!product->isModified());
    QCOMPARE(value(*product, 6).toString(), QStringLiteral("io"));
    QCOMPARE(value(*product, 14).toString(), QStringLiteral("7.75"));

    QAbstractItemModel *model = product->model;
    // Lives to the end of the test, so it covers the edits as well as the write.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    for (const Va39060Edit &edit : Va39060Edits)
        model->setData(model->index(edit.row, 0), QString::fromLatin1(edit.value), Qt::EditRole);
    // The new radio of AUX2 took its own levels.
    QCOMPARE(value(*product, 15).toString(), QStringLiteral("4.50"));
    // Row 20 is the second level that follows the radio in row 10; the value comes from the reset,
    // since no edit touches it.
    QCOMPARE(value(*product, 20).toString(), QStringLiteral("0.120"));
    product->writeProduct();
    QCOMPARE(status(), QStringLiteral("Finished writing data to the VA39-060!"));
    QVERIFY(!product->isModified());
    QCOMPARE(m_sim->readMemory(1, 0xA8, 0, 4), QByteArray("COM1"));
    // The radio is stored as one binary byte: the edit "10" becomes 0x0A, not the two characters.
    QCOMPARE(m_sim->readMemory(1, 0xA8, 0x21, 1), QByteArray(1, '\x0A'));

    // A fresh object knows nothing of the edits: what it shows came from the unit.
    auto fresh = connectedProduct();
    fresh->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-060."));
    for (int row = 1; row < fresh->model->rowCount(); ++row) {
        // A row without a memory address is not held in the unit, so it cannot be expected to come
        // back.
        if (fresh->model->memoryDotAddress(row).isEmpty())
            continue;
        QVERIFY2(CvnModel::sameValue(value(*product, row), value(*fresh, row)),
                 qPrintable(QStringLiteral("row %1: %2 read back as %3")
                                .arg(row)
                                .arg(value(*product, row).toString(), value(*fresh, row).toString())));
    }
    // Fixed values on top of the comparison: had an edit been lost before the write, both products
    // would agree and the loop would still pass.
    QCOMPARE(value(*fresh, 14).toString(), QStringLiteral("5.00"));
    QCOMPARE(value(*fresh, 26).toInt(), 0);
}

void tst_Va39060Sim::levels_writtenToTheirCopies_readBackFromThem()
{
    auto product = readUnit(ProductSim::Fast);
    QVERIFY(product);

    // A level of its own on every copied row, so that a copy at a wrong register shows.
    QList<IdentityProxyField *> proxies;
    // qAsConst keeps the loop from detaching the shared Qt list.
    for (Field *field : qAsConst(product->fields)) {
        if (auto *proxy = qobject_cast<IdentityProxyField *>(field))
            proxies << proxy;
    }
    QCOMPARE(proxies.size(), 12);
    CvnModel *model = product->model;
    for (int i = 0; i < proxies.size(); ++i) {
        const int row = proxies.at(i)->source()->row();
        const QStringList levels = model->data(model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
        QVERIFY(!levels.isEmpty());
        // The index wraps, so a short list still yields a valid entry: with 8 levels, proxy 10
        // takes level 2.
        model->setData(model->index(row, 0), levels.at(i % levels.size()), Qt::EditRole);
    }
    product->writeProduct();
    QCOMPARE(status(), QStringLiteral("Finished writing data to the VA39-060!"));

    QHash<int, QString> written;
    for (int reg = 0; reg < proxies.size(); ++reg) {
        IdentityProxyField *proxy = proxies.at(reg);
        // The proxies must come in register order, from 0 to 11, because the loop counter serves
        // as the expected register.
        QCOMPARE(proxy->memoryAddress(), reg);
        const QByteArray code = model->toEmbedded(proxy->source()->row());
        QCOMPARE(m_sim->readMemory(1, 0xAA, reg, 1), code);
        const Device *wiper = proxy->source()->device();
        // The write has to reach the potentiometer too, with the same code as its copy, at the
        // source field's own device and address.
        QCOMPARE(m_sim->readMemory(wiper->busNumber(), quint8(wiper->busAddress()), proxy->source()->memoryAddress(), 1),
                 code);
        const int row = proxy->source()->row();
        written.insert(row, model->data(model->index(row, 0), Qt::EditRole).toString());
        // Another level in the wiper itself: the unit's copy must win on a read.
        const char other = char(quint8(code.at(0)) ^ 0x5A);
        // XOR with a mask that is not zero always changes the byte, for example 0x10 to 0x4A, so a
        // read that took the wiper's value would show a different code.
        QVERIFY(m_sim->writeMemory(wiper->busNumber(), quint8(wiper->busAddress()), proxy->source()->memoryAddress(),
                                   QByteArray(1, other)));
    }
    // QHash::value() gives an empty string for a missing key, so this also proves that row 14 is
    // among the copied rows.
    QCOMPARE(written.value(14), model->data(model->index(14, 0), Qt::EditRole).toString());

    auto fresh = connectedProduct();
    fresh->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-060."));
    // The new product must show the levels noted before the wipers were disturbed; the order in
    // which the hash yields them does not matter.
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        QCOMPARE(value(*fresh, it.key()).toString(), it.value());
}

CORVANE_TEST_MAIN(tst_Va39060Sim)
#include "tst_va39060sim.moc"
