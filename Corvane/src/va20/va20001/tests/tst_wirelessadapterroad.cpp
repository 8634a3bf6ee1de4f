// The VA19-001 and VA20-001 products against their simulated units over a pseudo-terminal: the
// header's model code, the five panels, then read, edited, written with verify and read back by a
// fresh product at 9600-baud pacing; the configuration kept in a data file and opened again;
// product commands answered with nothing and sent nowhere.
#include "va19001.h"
#include "va20001.h"

#include "connectormappanel.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "productdataheader.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "vcore.h"
#include "wirelessadapterfixtures.h"
#include "wirelessadaptermodel.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QStatusBar>

#include <memory>

namespace {

constexpr int WirelessRoadPort = 19;
constexpr int WirelessRoadWaitMs = 60000;
constexpr int WirelessRoadConnectIntervalMs = 200;
constexpr int WirelessRoadResponseTimeoutMs = 1000;
// The version of the program that wrote the images' headers.
const char *const WirelessRoadVersion = "1.70.0";

struct WirelessRoadDestroyer
{
    void operator()(CvnProduct *product) const { CvnProduct::destroyProduct(product); }
};
using WirelessRoadPtr = std::unique_ptr<CvnProduct, WirelessRoadDestroyer>;

QVariant wirelessSimRow(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// The simulated unit on its port and the program's link to it (g_cvnCom while this lives).
class WirelessRoadUnit
{
public:
    WirelessRoadUnit()
        : m_sim(std::make_unique<ProductSim>()), m_com(std::make_unique<CvnCom>()),
          m_status(std::make_unique<QStatusBar>()), m_progress(std::make_unique<QProgressBar>())
    {
        m_com->setConnectInterval(WirelessRoadConnectIntervalMs);
        m_com->setResponseTimeout(WirelessRoadResponseTimeoutMs);
        QObject::connect(m_com.get(), &CvnCom::connectionOpened, &m_receiver,
                         [this](const ProductDataHeader &header) { m_model = header.model(); });
        g_cvnCom = m_com.get();
    }
    ~WirelessRoadUnit()
    {
        g_cvnCom = nullptr;
        m_com.reset();
        m_sim.reset();
    }

    ProductSim &sim() { return *m_sim; }
    QString status() const { return m_status->currentMessage(); }

    // The model code of the unit's header; empty when none came.
    QString identify(const QString &image)
    {
        m_sim->setDelivery(ProductSim::Fast);
        m_sim->setSeed(1901u);
        if (!m_sim->loadImage(image) || !m_sim->start(VCore::programFolder(), WirelessRoadPort)) {
            qWarning() << m_sim->errorString();
            return QString();
        }
        m_com->comOpen(WirelessRoadPort);
        if (!QTest::qWaitFor([this] { return !m_model.isEmpty(); }, WirelessRoadWaitMs))
            return QString();
        return m_model;
    }

    // A product made as the catalogue makes it, connected, reporting to this object's bars.
    WirelessRoadPtr connectedProduct(const QString &className)
    {
        WirelessRoadPtr product(className == QLatin1String("Va19001") ? Va19001().create() : Va20001().create());
        product->statusBar = m_status.get();
        product->progressBar = m_progress.get();
        product->setConnected(true);
        return product;
    }

private:
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
    QObject m_receiver;
    QString m_model;
};

} // namespace

class tst_WirelessAdapterRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
};

void tst_WirelessAdapterRoad::initTestCase()
{
    // The headers it writes name the program, as the program's own do.
    QCoreApplication::setApplicationVersion(QLatin1String(WirelessRoadVersion));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va19001/va19001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va20001/va20001.dat")));
    QVERIFY(WirelessAdapterFixtures::install(this));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

void tst_WirelessAdapterRoad::cleanupTestCase()
{
    AudioSystemsSectionPanel::destroyInstance();
    WirelessAdapterFixtures::uninstall();
}

void tst_WirelessAdapterRoad::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("settingsPanel");
    QTest::addColumn<QStringList>("readLevels"); // mic, phones as the image holds them
    QTest::addColumn<int>("equipment");          // assigned by the edit
    QTest::addColumn<QStringList>("editLevels"); // mic, phones after the edit
    QTest::addColumn<QByteArray>("wipers");      // wipers 0 to 3 after the write
    // VA19-001: wipers 0 and 1 the microphone; the 600-ohm headset's phones 7.75 Vrms at the top.
    QTest::newRow("VA19-001") << "va19-001.json" << "VA19-001" << "Va19001" << "Va19001HeadsetPanel"
                              << QStringList{"0.250", "5.50"} << int(WirelessAdapterFixtures::Headset600)
                              << QStringList{"0.150", "7.75"} << QByteArray("\x24\x24\xFF\xFF", 4);
    // VA20-001: wipers 0 and 1 the phones.
    QTest::newRow("VA20-001") << "va20-001.json" << "VA20-001" << "Va20001" << "Va20001IntercomPanel"
                              << QStringList{"2.50", "0.250"} << 2 << QStringList{"5.00", "0.150"}
                              << QByteArray("\x49\x49\xDB\xDB", 4);
}

void tst_WirelessAdapterRoad::identify_readEditWriteReadBack()
{
    QFETCH(QString, image);
    QFETCH(QString, code);
    QFETCH(QString, className);
    QFETCH(QString, settingsPanel);
    QFETCH(QStringList, readLevels);
    QFETCH(int, equipment);
    QFETCH(QStringList, editLevels);
    QFETCH(QByteArray, wipers);
    auto unit = std::make_unique<WirelessRoadUnit>();
    QCOMPARE(unit->identify(QStringLiteral(WIRELESSADAPTER_IMAGE_DIR "/") + image), code);
    WirelessRoadPtr product = unit->connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->panelCount(), 6);
    QCOMPARE(product->panels.size(), 5);
    QCOMPARE(QString::fromLatin1(product->sectionWidget(2)->metaObject()->className()), settingsPanel);
    QVERIFY(product->connectorMapPanel());
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(4));

    ProductSim &sim = unit->sim();
    sim.setDelivery(ProductSim::Paced);
    product->readProduct();
    QCOMPARE(unit->status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    QVERIFY(!product->isModified());
    // The image holds the program's defaults: the first equipment and its levels.
    QCOMPARE(wirelessSimRow(product.get(), WirelessAdapterModel::EquipmentRow), QVariant(1));
    QCOMPARE(wirelessSimRow(product.get(), WirelessAdapterModel::MicLevelRow).toString(), readLevels.at(0));
    QCOMPARE(wirelessSimRow(product.get(), WirelessAdapterModel::PhonesLevelRow).toString(), readLevels.at(1));

    // Commands of the console or the command server: no answer, nothing sent, nothing changed.
    sim.clearI2cWrites();
    for (const QString &command : {QStringLiteral("comopen"), QStringLiteral("writemessages 0")})
        QVERIFY(!product->runCommand(command.split(QLatin1Char(' '))).isValid());
    QVERIFY(sim.i2cWrites().isEmpty());
    QVERIFY(!product->isModified());

    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(WirelessAdapterModel::EquipmentRow, 0), equipment, Qt::EditRole));
    QVERIFY(values->setData(values->index(WirelessAdapterModel::CommentsRow, 0), QStringLiteral("Left seat")));
    const bool va19 = code == QLatin1String("VA19-001");
    // The level the equipment did not set, moved by hand.
    const int handRow = va19 ? WirelessAdapterModel::MicLevelRow : WirelessAdapterModel::PhonesLevelRow;
    QVERIFY(values->setData(values->index(handRow, 0), editLevels.at(va19 ? 0 : 1), Qt::EditRole));
    QCOMPARE(wirelessSimRow(product.get(), WirelessAdapterModel::MicLevelRow).toString(), editLevels.at(0));
    QCOMPARE(wirelessSimRow(product.get(), WirelessAdapterModel::PhonesLevelRow).toString(), editLevels.at(1));
    product->writeProduct();
    QCOMPARE(unit->status(), QStringLiteral("Finished writing data to the %1!").arg(code));
    QVERIFY(!product->isModified());
    QCOMPARE(sim.readMemory(0, 0xA0, 0x38, 1), QByteArray(1, char(equipment)));
    QCOMPARE(sim.readMemory(0, 0xA2, 0, 4), wipers);
    // The header was not written over.
    QCOMPARE(sim.readMemory(0, 0xA0, 0, 8), code.toLatin1());

    WirelessRoadPtr fresh = unit->connectedProduct(className);
    QVERIFY(fresh);
    // Only the VA20-001's audio systems page is one for both objects.
    QCOMPARE(fresh->sectionWidget(3) == product->sectionWidget(3), !va19);
    fresh->readProduct();
    QCOMPARE(unit->status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    for (int row = WirelessAdapterModel::EquipmentRow; row < WirelessAdapterModel::RowCount; ++row)
        QCOMPARE(wirelessSimRow(fresh.get(), row), wirelessSimRow(product.get(), row));

    // The configuration kept in a data file, the comment with it, and opened again away from the
    // unit (a connected product would write what it opens).
    const QString file = VCore::programPath(QStringLiteral("data/%1-sim.cvn").arg(code));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(product->writeFile(file));
    product->setConnected(false);
    fresh->setConnected(false);
    WirelessRoadPtr opened = unit->connectedProduct(className);
    QVERIFY(opened);
    opened->setConnected(false);
    QVERIFY(opened->readFile(file));
    for (int row = 0; row < WirelessAdapterModel::RowCount; ++row)
        QCOMPARE(wirelessSimRow(opened.get(), row), wirelessSimRow(product.get(), row));
    QCOMPARE(wirelessSimRow(opened.get(), WirelessAdapterModel::CommentsRow).toString(), QStringLiteral("Left seat"));
    QVERIFY(!opened->isModified());
}

CORVANE_TEST_MAIN(tst_WirelessAdapterRoad)
#include "tst_wirelessadapterroad.moc"
