// A simulated VA39-002 of each board revision as the program meets it: identified from its
// header through the catalogue, then read, edited, written with verify and read back, with the
// J1 pin 1/20 choice going out on the two select pins and coming back from them.
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "device.h"
#include "identityproxyfield.h"
#include "productinterface.h"
#include "productsfile.h"
#include "productsim.h"
#include "productsmodel.h"
#include "rtsfile.h"
#include "simulatedunits.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39002.h"
#include "va39002model.h"
#include "va39002modelv2.h"
#include "vcore.h"

#include <QDir>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>

#include <memory>

namespace {

constexpr int Va39002Port = 9;
constexpr int Va39002ConnectIntervalMs = 200;
constexpr int Va39002ResponseTimeoutMs = 1000;
constexpr int Va39002WaitMs = 120000;

using ProductPtr = SimulatedUnits::ProductPtr;

QString va39002Image(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va39-002-v2.json"
                                       : "../../../../../tools/productsim/images/va39-002.json");
}

// The levels the unit's I/O expander drives on the select pins: pin 7 and pin 8 of 0.A0, in
// its I/O control registers F2h and F3h.
QPair<int, int> selectPins(const ProductSim &sim)
{
    const QByteArray control = sim.readMemory(0, 0xA0, 0xF2, 2);
    if (control.size() != 2)
        return {-1, -1};
    return {(quint8(control.at(0)) >> 7) & 1, quint8(control.at(1)) & 1};
}

} // namespace

class tst_Va39002Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();

private:
    ProductPtr identify(int revision, const QString &className);
    void programDefaults(CvnProduct *product);
    QString status() const { return m_status->currentMessage(); }

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
};

void tst_Va39002Sim::initTestCase()
{
    for (const char *file : {"products/va39001/va39001.dat", "products/va39001/va39001-v2.dat",
                             "corvanedat/legendsconvert.dat", "corvanedat/products.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    // The product definitions are read from the working folder, as the run script sets it.
    QDir::setCurrent(VCore::programFolder());
    ProductsFile::instance();
}

void tst_Va39002Sim::cleanupTestCase()
{
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
}

void tst_Va39002Sim::init()
{
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(Va39002ConnectIntervalMs);
    m_com->setResponseTimeout(Va39002ResponseTimeoutMs);
    g_cvnCom = m_com.get();
    m_status = std::make_unique<QStatusBar>();
    m_progress = std::make_unique<QProgressBar>();
}

void tst_Va39002Sim::cleanup()
{
    g_cvnCom = nullptr;
    m_com.reset();
    m_sim.reset();
    m_status.reset();
    m_progress.reset();
}

// Connects to the unit and makes the product its header names, as the program does.
ProductPtr tst_Va39002Sim::identify(int revision, const QString &className)
{
    if (!m_sim->loadImage(va39002Image(revision)) || !m_sim->start(VCore::programFolder(), Va39002Port)) {
        qWarning() << m_sim->errorString();
        return nullptr;
    }
    const SimulatedUnits::Identified unit = SimulatedUnits::identify(m_com.get(), Va39002Port, Va39002WaitMs);
    if (unit.model != QLatin1String("VA39-002") || unit.hardware != revision
        || QString::fromLatin1(unit.className) != className)
        return nullptr;
    ProductPtr product(CvnProduct::createProduct(unit.className.constData()));
    if (product) {
        product->statusBar = m_status.get();
        product->progressBar = m_progress.get();
        product->setConnected(true);
    }
    return product;
}

// The images hold erased user memory; a unit leaves the factory with the default configuration.
void tst_Va39002Sim::programDefaults(CvnProduct *product)
{
    const DeviceCommandList setup = product->productInterface->initializeMasterBusController();
    QSignalSpy finished(m_com.get(), &CvnCom::commandsFinished);
    m_com->executeDeviceCommands(setup, false);
    QVERIFY(finished.wait(Va39002WaitMs));
    qDeleteAll(setup);
    product->model->newFile();
    product->writeProduct();
}

void tst_Va39002Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    QTest::newRow("rev1 paced") << 1 << "Va39002" << int(ProductSim::Paced);
    QTest::newRow("rev2 byte pieces") << 2 << "Va39002v2" << int(ProductSim::Pieces);
}

void tst_Va39002Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    // Connecting and the factory defaults go fast; the road itself at the case's pace.
    m_sim->setDelivery(ProductSim::Fast);
    m_sim->setSeed(quint32(revision));
    ProductPtr product = identify(revision, className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(bool(qobject_cast<Va39002Modelv2 *>(product->model)), revision == 2);
    if (revision == 2) {
        // Rows 56 and 90 have no wiper: 30 copies on 1.AA registers 20h-3Dh.
        int copies = 0;
        for (Field *field : qAsConst(product->fields)) {
            if (auto *proxy = qobject_cast<IdentityProxyField *>(field)) {
                QCOMPARE(proxy->device()->busAddress(), 0xAA);
                QCOMPARE(proxy->memoryAddress(), 0x20 + copies);
                ++copies;
            }
        }
        QCOMPARE(copies, 30);
    }
    programDefaults(product.get());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(selectPins(*m_sim), qMakePair(1, 0));
    m_sim->setDelivery(ProductSim::Delivery(delivery));

    product->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-002."));
    QCOMPARE(product->model->data(product->model->index(Va39002Model::J1Pin20Row, 0), Qt::EditRole).toInt(), 0);
    QVERIFY(!product->isModified());

    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(Va39002Model::J1Pin20Row, 0), 1, Qt::EditRole));
    QVERIFY(model->setData(model->index(10, 0), QStringLiteral("NAV3"), Qt::EditRole));
    product->writeProduct();
    QCOMPARE(status(), QStringLiteral("Finished writing data to the VA39-002!"));
    QVERIFY(!product->isModified());
    QCOMPARE(selectPins(*m_sim), qMakePair(0, 1));
    if (revision == 1) {
        // Buttons 9 and 19 keep their places and are written blank.
        QCOMPARE(m_sim->readMemory(1, 0xA8, 0x20, 4), QByteArray::fromHex("2D2D2D2D"));
        QCOMPARE(m_sim->readMemory(1, 0xAA, 0x08, 4), QByteArray::fromHex("2D2D2D2D"));
        QCOMPARE(m_sim->readMemory(1, 0xA8, 0x24, 4), QByteArray("NAV3"));
    } else {
        // Legend 10 sits where the VA39-001 keeps legend 9.
        QCOMPARE(m_sim->readMemory(1, 0xA8, 0x20, 4), QByteArray("NAV3"));
    }

    // A fresh object knows nothing of the edit: the choice comes back from the select pins.
    ProductPtr fresh(CvnProduct::createProduct(className.toLatin1().constData()));
    QVERIFY(fresh);
    fresh->statusBar = m_status.get();
    fresh->progressBar = m_progress.get();
    fresh->setConnected(true);
    fresh->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-002."));
    QCOMPARE(fresh->model->data(fresh->model->index(Va39002Model::J1Pin20Row, 0), Qt::EditRole).toInt(), 1);
    QCOMPARE(fresh->model->data(fresh->model->index(10, 0), Qt::EditRole).toString(), QStringLiteral("NAV3"));
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va39002Sim)
#include "tst_va39002sim.moc"
