// A simulated VA39-043 of each board revision as the program meets it: identified from its
// header through the catalogue, then read, edited, written with verify and read back; J2 pin 11
// goes out as the alert 1 key whatever its row holds.
#ifndef Q_MOC_RUN
#include "application.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "productsfile.h"
#include "productsim.h"
#include "productsmodel.h"
#include "rtsfile.h"
#include "simulatedunit.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39043.h"
#include "va39043model.h"
#include "va39043modelv2.h"
#include "vcore.h"

#include <QDir>
#include <QProgressBar>
#include <QStatusBar>

#include <memory>
#endif

namespace {

constexpr int Va39043Port = 10;
constexpr int Va39043ConnectIntervalMs = 200;
constexpr int Va39043ResponseTimeoutMs = 1000;
constexpr int Va39043WaitMs = 120000;
// The I/O expander of the transmit board: pin 0 is the third crew's ICS, pins 0-7 driven from
// its I/O control register F2h.
constexpr int Va39043PinBus = 1;
constexpr quint8 Va39043PinChip = 0xAA;
constexpr int Va39043PinControl = 0xF2;
// Legend 13 on the unit: 1.A8 from 30h, four bytes.
constexpr int Va39043LegendBus = 1;
constexpr quint8 Va39043LegendChip = 0xA8;
constexpr int Va39043Legend13 = 0x30;

using Va39043ProductPtr = CorvaneTest::SimulatedProduct;

QString va39043Image(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va39-043-v2.json"
                                       : "../../../../../tools/productsim/images/va39-043.json");
}

int va39043ThirdCrewIcsPin(const ProductSim &sim)
{
    const QByteArray control = sim.readMemory(Va39043PinBus, Va39043PinChip, Va39043PinControl, 1);
    return control.size() == 1 ? quint8(control.at(0)) & 1 : -1;
}

int va39043Row(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, 0), Qt::EditRole).toInt();
}

QString va39043Legend(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, 0), Qt::EditRole).toString();
}

} // namespace

class tst_Va39043Sim : public QObject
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
    Va39043ProductPtr identify(int revision, const QString &className);
    Va39043ProductPtr connected(const QByteArray &className);
    QString status() const { return m_status->currentMessage(); }

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
};

void tst_Va39043Sim::initTestCase()
{
    for (const char *file : {"products/va39001/va39001.dat", "products/va39001/va39001-v2.dat",
                             "corvanedat/legendsconvert.dat", "corvanedat/products.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    // The program's version goes into the header with every write; a version before 0.70 would
    // make the unit's build configuration read as "A".
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    // The product definitions are read from the working folder, as the run script sets it.
    QDir::setCurrent(VCore::programFolder());
    ProductsFile::instance();
}

void tst_Va39043Sim::cleanupTestCase()
{
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
}

void tst_Va39043Sim::init()
{
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(Va39043ConnectIntervalMs);
    m_com->setResponseTimeout(Va39043ResponseTimeoutMs);
    g_cvnCom = m_com.get();
    m_status = std::make_unique<QStatusBar>();
    m_progress = std::make_unique<QProgressBar>();
}

void tst_Va39043Sim::cleanup()
{
    g_cvnCom = nullptr;
    m_com.reset();
    m_sim.reset();
    m_status.reset();
    m_progress.reset();
}

Va39043ProductPtr tst_Va39043Sim::connected(const QByteArray &className)
{
    Va39043ProductPtr product(CvnProduct::createProduct(className.constData()));
    if (product) {
        product->statusBar = m_status.get();
        product->progressBar = m_progress.get();
        product->setConnected(true);
    }
    return product;
}

// Connects to the unit and makes the product its header names, as the program does.
Va39043ProductPtr tst_Va39043Sim::identify(int revision, const QString &className)
{
    if (!m_sim->loadImage(va39043Image(revision)) || !m_sim->start(VCore::programFolder(), Va39043Port)) {
        qWarning() << m_sim->errorString();
        return nullptr;
    }
    const CorvaneTest::Identified unit = CorvaneTest::identifyUnit(m_com.get(), Va39043Port, Va39043WaitMs);
    if (unit.model != QLatin1String("VA39-043") || unit.hardware != revision
        || QString::fromLatin1(unit.className) != className)
        return nullptr;
    return connected(unit.className);
}

void tst_Va39043Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    QTest::newRow("rev1 paced") << 1 << "Va39043" << int(ProductSim::Paced);
    QTest::newRow("rev2 byte pieces") << 2 << "Va39043v2" << int(ProductSim::Pieces);
}

void tst_Va39043Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    // Connecting goes fast; the road itself at the case's pace.
    m_sim->setDelivery(ProductSim::Fast);
    m_sim->setSeed(quint32(revision));
    Va39043ProductPtr product = identify(revision, className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(bool(qobject_cast<Va39043Modelv2 *>(product->model)), revision == 2);
    m_sim->setDelivery(ProductSim::Delivery(delivery));

    // A unit as it leaves the factory holds the VA39-043 defaults, and its data check agrees.
    product->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-043."));
    QVERIFY(!product->isModified());
    QCOMPARE(va39043Legend(*product, 8), QStringLiteral("DME"));
    QCOMPARE(va39043Legend(*product, 17), QStringLiteral("OFF"));
    QCOMPARE(va39043Row(*product, 20), 5);
    QCOMPARE(va39043Row(*product, 31), 6);
    QCOMPARE(va39043Row(*product, Va39001Model::J2Pin11Row), 1);
    QCOMPARE(va39043ThirdCrewIcsPin(*m_sim), 0);

    // The third crew's ICS switched on in the unit meanwhile; the user sets row 62 to the PAX 1
    // ICS PTT and takes the tape legend off button 13.
    QVERIFY(m_sim->writeMemory(Va39043PinBus, Va39043PinChip, Va39043PinControl,
                               QByteArray(1, char(m_sim->readMemory(Va39043PinBus, Va39043PinChip, Va39043PinControl, 1)
                                                      .at(0) | 1))));
    QCOMPARE(va39043ThirdCrewIcsPin(*m_sim), 1);
    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(Va39001Model::J2Pin11Row, 0), 0, Qt::EditRole));
    QVERIFY(model->setData(model->index(13, 0), QStringLiteral("----"), Qt::EditRole));
    product->writeProduct();
    QCOMPARE(status(), QStringLiteral("Finished writing data to the VA39-043!"));
    QVERIFY(!product->isModified());
    QCOMPARE(va39043ThirdCrewIcsPin(*m_sim), 0);
    QCOMPARE(m_sim->readMemory(Va39043LegendBus, Va39043LegendChip, Va39043Legend13, 4), QByteArray("----"));

    // A fresh object knows nothing of the edit: row 62 comes back as the alert 1 key.
    Va39043ProductPtr fresh = connected(className.toLatin1());
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the VA39-043."));
    QCOMPARE(fresh->model->currentValue(Va39001Model::J2Pin11Row).toInt(), 1);
    QCOMPARE(va39043Legend(*fresh, 13), QStringLiteral("----"));
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va39043Sim)
#include "tst_va39043sim.moc"
