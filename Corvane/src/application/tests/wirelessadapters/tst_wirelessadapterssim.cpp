// The simulated VA19-001 and VA20-001 as the program meets them: identified from the header
// through the catalogue, made with their five panels, then read, edited, written with verify and
// read back by a fresh product at 9600-baud pacing; the configuration kept in a data file and
// opened again; product commands answered with nothing and sent nowhere.
#ifndef Q_MOC_RUN
#include "application.h"
#include "connectormappanel.h"
#include "cvnproduct.h"
#include "simulatedunit.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va19001headsetpanel.h"
#include "va20001intercompanel.h"
#include "wirelessadaptermodel.h"
#include "wirelessadapterfixtures.h"

#include <memory>
#endif

namespace {

constexpr int WirelessSimPort = 19;

QVariant wirelessSimRow(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

} // namespace

class tst_WirelessAdaptersSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
};

void tst_WirelessAdaptersSim::initTestCase()
{
    // The headers it writes name the program, as the program's own do.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    QVERIFY(SimulatedUnit::setUpProgram(this, {QStringLiteral("products/va19001/va19001.dat"),
                                               QStringLiteral("products/va20001/va20001.dat"),
                                               QStringLiteral("corvanedat/products.dat")}));
    QVERIFY(WirelessAdapterFixtures::install(this));
}

void tst_WirelessAdaptersSim::cleanupTestCase()
{
    AudioSystemsSectionPanel::destroyInstance();
    WirelessAdapterFixtures::uninstall();
    SimulatedUnit::tearDownProgram();
}

void tst_WirelessAdaptersSim::identify_readEditWriteReadBack_data()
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

void tst_WirelessAdaptersSim::identify_readEditWriteReadBack()
{
    QFETCH(QString, image);
    QFETCH(QString, code);
    QFETCH(QString, className);
    QFETCH(QString, settingsPanel);
    QFETCH(QStringList, readLevels);
    QFETCH(int, equipment);
    QFETCH(QStringList, editLevels);
    QFETCH(QByteArray, wipers);
    auto unit = std::make_unique<SimulatedUnit>();
    const QString imageFile = QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image);
    QCOMPARE(unit->identify(imageFile, WirelessSimPort, 1901u), QStringLiteral("%1 1 %2").arg(code, className));
    SimulatedUnit::ProductPtr product = unit->connectedProduct(className);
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

    SimulatedUnit::ProductPtr fresh = unit->connectedProduct(className);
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
    SimulatedUnit::ProductPtr opened = unit->connectedProduct(className);
    QVERIFY(opened);
    opened->setConnected(false);
    QVERIFY(opened->readFile(file));
    for (int row = 0; row < WirelessAdapterModel::RowCount; ++row)
        QCOMPARE(wirelessSimRow(opened.get(), row), wirelessSimRow(product.get(), row));
    QCOMPARE(wirelessSimRow(opened.get(), WirelessAdapterModel::CommentsRow).toString(), QStringLiteral("Left seat"));
    QVERIFY(!opened->isModified());
}

CORVANE_TEST_MAIN(tst_WirelessAdaptersSim)
#include "tst_wirelessadapterssim.moc"
