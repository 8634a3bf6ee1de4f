// A simulated VA27-610 and VA28-610 as the program meets them: identified from the header through
// the catalogue as their own classes (not as a VA14-001), made with their five pages, read,
// edited, written with verify and read back by a fresh product; the settings page's flash-update
// buttons drive the unit's expander pins.
#ifndef Q_MOC_RUN
#include "application.h"
#include "connectormappanel.h"
#include "simulatedunit.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va14001modelv2.h"
#include "va27610.h"
#include "va27610settingspanel.h"

#include <QPushButton>

#include <memory>
#endif

namespace {

constexpr int UsbcSimPort = 11;
// The expander's I/O control registers of pins 0 to 7 and of pin 8 (CONFIG RESET).
constexpr int UsbcSimExpander = 0xA0;
constexpr int UsbcSimIoControl = 0xF2;

QString usbcSimImage(const QString &file)
{
    return QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + file);
}

int usbcSimRow(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

} // namespace

class tst_UsbcUnitSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void flashUpdateButtons_driveTheExpanderPins();

private:
    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_UsbcUnitSim::initTestCase()
{
    // The headers it writes name the program, as the program's own do.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va14001/va14001-v2.dat"), QStringLiteral("corvanedat/audiosystems.csv"),
               QStringLiteral("corvanedat/musicsystems.csv"), QStringLiteral("corvanedat/bluetoothdevices.csv"),
               QStringLiteral("corvanedat/products.dat")}));
    // Made by the program at start-up; the units show it as their fourth page.
    g_bluetoothDevicesSectionPanel = new BluetoothDevicesSectionPanel;
}

void tst_UsbcUnitSim::cleanupTestCase()
{
    delete g_bluetoothDevicesSectionPanel;
    g_bluetoothDevicesSectionPanel = nullptr;
    AudioSystemsSectionPanel::destroyInstance();
    SimulatedUnit::tearDownProgram();
}

void tst_UsbcUnitSim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_UsbcUnitSim::cleanup()
{
    m_unit.reset();
}

void tst_UsbcUnitSim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    QTest::newRow("VA27-610 paced") << "va27-610.json" << "VA27-610" << "Va27610" << int(ProductSim::Paced);
    QTest::newRow("VA28-610 byte pieces") << "va28-610.json" << "VA28-610" << "Va28610" << int(ProductSim::Pieces);
}

void tst_UsbcUnitSim::identify_readEditWriteReadBack()
{
    QFETCH(QString, image);
    QFETCH(QString, code);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    QCOMPARE(m_unit->identify(usbcSimImage(image), UsbcSimPort, 1), QStringLiteral("%1 1 %2").arg(code, className));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->panels.size(), 5);
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(4));
    m_unit->sim().setDelivery(ProductSim::Delivery(delivery));

    const QString model = code;
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the %1.").arg(model));
    QVERIFY(!product->isModified());

    // A byte of the expander's memory, a switch row and an expander pin.
    QAbstractItemModel *values = product->model;
    const QList<int> rows{Va14001Model::SecurityRow, Va14001Model::BluetoothSourceRow, Va14001Model::SideToneRow};
    QList<int> written;
    for (int row : rows) {
        const int value = usbcSimRow(product.get(), row) ? 0 : 1;
        QVERIFY(values->setData(values->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole));
        QCOMPARE(usbcSimRow(product.get(), row), value);
        written << value;
    }
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the %1!").arg(model));
    QVERIFY(!product->isModified());

    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the %1.").arg(model));
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(usbcSimRow(fresh.get(), rows.at(i)), written.at(i));
    fresh->setConnected(false);
    product->setConnected(false);
}

void tst_UsbcUnitSim::flashUpdateButtons_driveTheExpanderPins()
{
    g_cvnOptions->setSuperUser(true);
    QCOMPARE(m_unit->identify(usbcSimImage(QStringLiteral("va27-610.json")), UsbcSimPort, 2),
             QStringLiteral("VA27-610 1 Va27610"));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(QStringLiteral("Va27610"));
    g_cvnOptions->setSuperUser(false);
    QVERIFY(product);
    auto *unit = qobject_cast<Va27610 *>(product.get());
    QVERIFY(unit);
    auto *panel = qobject_cast<Va27610SettingsPanel *>(unit->panels.value(unit->settingsPanelIndex()));
    QVERIFY(panel);
    m_unit->sim().setDelivery(ProductSim::Paced);
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA27-610."));
    // The pin byte carries mic bias on, side tone and music select off.
    QAbstractItemModel *values = product->model;
    for (int row : {int(Va14001Model::MicBiasRow), int(Va14001Model::SideToneRow), int(Va14001Modelv2::MusicInputSelectRow)}) {
        const int wanted = row == Va14001Model::MicBiasRow ? 1 : 0;
        values->setData(values->index(row, CvnModel::CurrentValueColumn), wanted, Qt::EditRole);
        QCOMPARE(usbcSimRow(product.get(), row), wanted);
    }
    // As the user starts them; each holds the reset pin low, then lets it go, and the pins
    // follow the paced bridge a little later.
    QVERIFY(panel->setFlashUpdateModeButton->isEnabled());
    QTest::mouseClick(panel->setFlashUpdateModeButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->sim().readMemory(0, UsbcSimExpander, UsbcSimIoControl, 2).toHex(),
                              QByteArray("fd01"), SimulatedUnit::WaitMs);
    QTest::mouseClick(panel->clearFlashUpdateModeButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->sim().readMemory(0, UsbcSimExpander, UsbcSimIoControl, 2).toHex(),
                              QByteArray("ff01"), SimulatedUnit::WaitMs);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_UsbcUnitSim)
#include "tst_usbcunitsim.moc"
