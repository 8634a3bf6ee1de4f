// The VA39-090, VA39-091, VA39-092 and VA39-071 against the simulated product over its
// pseudo-terminal: read, an ICS level edited, written with verify, read back; the level on its
// wiper and in its copy, and the fixed rear music selector pin.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnoptions.h"
#include "device.h"
#include "field.h"
#include "identityproxyfield.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productsim.h"
#include "rtsfile.h"
#include "icsproductmaker.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39071.h"
#include "va39090.h"
#include "va39090model.h"
#include "va39091.h"
#include "va39092.h"
#include "vcore.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>

#include <functional>
#include <memory>
#endif

namespace {

constexpr int IcsSimPort = 11;
constexpr int IcsSimConnectIntervalMs = 200;
constexpr int IcsSimResponseTimeoutMs = 1000;
constexpr int IcsSimSignalWaitMs = 120000;
// The DS4520 of the receive board: I/O control register and the rear music selector's pin.
constexpr quint8 IcsSimPinAddress = 0xA0;
constexpr quint8 IcsSimIoControl = 0xF2;
constexpr int IcsSimRearSelectorPin = 5;
constexpr quint8 IcsSimInputsAddress = 0x56;
constexpr int IcsSimInput1Wiper = 3;
constexpr quint8 IcsSimCopyAddress = 0xAA;
constexpr int IcsSimInput1Copy = 0x2B;

} // namespace

class tst_IcsProductsSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readEditWrite_roundTrips_data();
    void readEditWrite_roundTrips();

private:
    std::unique_ptr<Va39090> connectedProduct(const IcsProductMaker &make);
    QString status() const { return m_status->currentMessage(); }

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
};

void tst_IcsProductsSim::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/va39090/va39090.dat",
                             "products/va39071/va39071.dat"})
        QVERIFY(StagedFiles::install(QString::fromLatin1(file)));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    RtsFile::instance()->openFiles();
}

void tst_IcsProductsSim::init()
{
    g_cvnOptions->setShowMessages(false);
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(IcsSimConnectIntervalMs);
    m_com->setResponseTimeout(IcsSimResponseTimeoutMs);
    g_cvnCom = m_com.get();
    m_status = std::make_unique<QStatusBar>();
    m_progress = std::make_unique<QProgressBar>();
}

void tst_IcsProductsSim::cleanup()
{
    g_cvnCom = nullptr;
    m_com.reset();
    m_sim.reset();
    m_status.reset();
    m_progress.reset();
}

std::unique_ptr<Va39090> tst_IcsProductsSim::connectedProduct(const IcsProductMaker &make)
{
    std::unique_ptr<Va39090> product(make());
    product->afterCreated();
    product->statusBar = m_status.get();
    product->progressBar = m_progress.get();
    product->setConnected(true);
    return product;
}

void tst_IcsProductsSim::readEditWrite_roundTrips_data()
{
    QTest::addColumn<IcsProductMaker>("make");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("delivery");
    QTest::addColumn<bool>("rearSelector");
    QTest::newRow("VA39-090 paced") << icsProductMaker<Va39090>() << "va39-090.json" << int(ProductSim::Paced) << true;
    QTest::newRow("VA39-091 pieces") << icsProductMaker<Va39091>() << "va39-091.json" << int(ProductSim::Pieces) << true;
    QTest::newRow("VA39-092 fast") << icsProductMaker<Va39092>() << "va39-092.json" << int(ProductSim::Fast) << true;
    QTest::newRow("VA39-071 pieces") << icsProductMaker<Va39071>() << "va39-071.json" << int(ProductSim::Pieces) << false;
}

void tst_IcsProductsSim::readEditWrite_roundTrips()
{
    QFETCH(IcsProductMaker, make);
    QFETCH(QString, image);
    QFETCH(int, delivery);
    QFETCH(bool, rearSelector);

    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image)),
             qPrintable(m_sim->errorString()));
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    m_sim->setSeed(90);
    QVERIFY2(m_sim->start(VCore::programFolder(), IcsSimPort), qPrintable(m_sim->errorString()));
    QString model;
    connect(m_com.get(), &CvnCom::connectionOpened, this,
            [&model](const ProductDataHeader &header) { model = header.model(); });
    m_com->comOpen(IcsSimPort);
    QTRY_VERIFY_WITH_TIMEOUT(!model.isEmpty(), IcsSimSignalWaitMs);

    // The defaults written as the factory writes them, whatever the unit held.
    {
        auto factory = connectedProduct(make);
        QCOMPARE(model, factory->model->productModel());
        factory->model->newFile();
        // A write list does not set up the bridge's bus switch; a read since the bridge reset has.
        const DeviceCommandList setup = factory->productInterface->initializeMasterBusController();
        QSignalSpy finished(m_com.get(), &CvnCom::listFinished);
        m_com->executeDeviceCommands(setup, false);
        QVERIFY(finished.wait(IcsSimSignalWaitMs));
        qDeleteAll(setup);
        QVERIFY(finished.at(0).at(1).toBool());
        // A unit that was never read has no header to verify against: only the data counts here.
        factory->writeProduct();
    }
    auto product = connectedProduct(make);
    const QString code = product->model->productModel();
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    product->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    QVERIFY(!product->isModified());

    // The ICS input 1 level, its wiper and its copy in the expander's user memory.
    CvnModel *rows = product->model;
    const QStringList levels = rows->data(rows->index(Va39090Model::IcsInput1LevelRow, 0), CvnModel::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    const QString level = levels.at(levels.size() - 2) == product->model->data(rows->index(Va39090Model::IcsInput1LevelRow, 0), Qt::EditRole).toString()
                              ? levels.at(1)
                              : levels.at(levels.size() - 2);
    rows->setData(rows->index(Va39090Model::IcsInput1LevelRow, 0), level, Qt::EditRole);
    // A file may have brought the rear music selector the other way: the fixed state is written.
    rows->setCurrentValue(Va39090Model::MusicRearSelectorRow, rearSelector ? 0 : 1);
    QVERIFY(product->isModified());
    const IdentityProxyField *copy = nullptr;
    for (const Field *field : qAsConst(product->fields)) {
        if (const auto *proxy = qobject_cast<const IdentityProxyField *>(field)) {
            if (proxy->source()->row() == Va39090Model::IcsInput1LevelRow)
                copy = proxy;
        }
    }
    QVERIFY(copy);
    QCOMPARE(int(copy->device()->busNumber()), 1);
    QCOMPARE(int(copy->device()->busAddress()), int(IcsSimCopyAddress));
    QCOMPARE(int(copy->memoryAddress()), IcsSimInput1Copy);

    product->writeProduct();
    QCOMPARE(status(), QStringLiteral("Finished writing data to the %1!").arg(code));
    QVERIFY(!product->isModified());
    const QByteArray written = rows->toEmbedded(Va39090Model::IcsInput1LevelRow);
    QCOMPARE(m_sim->readMemory(0, IcsSimInputsAddress, IcsSimInput1Wiper, 1), written);
    QCOMPARE(m_sim->readMemory(1, IcsSimCopyAddress, IcsSimInput1Copy, 1), written);
    const quint8 pins = quint8(m_sim->readMemory(0, IcsSimPinAddress, IcsSimIoControl, 1).at(0));
    QCOMPARE(bool(pins & (1 << IcsSimRearSelectorPin)), rearSelector);

    // A fresh object knows nothing of the edit: what it shows came from the unit.
    auto fresh = connectedProduct(make);
    fresh->readProduct();
    QCOMPARE(status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    QCOMPARE(fresh->model->data(fresh->model->index(Va39090Model::IcsInput1LevelRow, 0), Qt::EditRole).toString(), level);
    QCOMPARE(fresh->model->data(fresh->model->index(Va39090Model::MusicRearSelectorRow, 0), Qt::EditRole).toInt(),
             rearSelector ? 1 : 0);
    QVERIFY(!answer.answered());
}

CORVANE_TEST_MAIN(tst_IcsProductsSim)
#include "tst_icsproductssim.moc"
