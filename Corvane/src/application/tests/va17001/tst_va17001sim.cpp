// A simulated VA17-001 as the program meets it: identified from its header through the products
// list and the catalogue, read, edited, written with verify and read back; the unit's memory
// changed only where the edits and the header stamp belong; one trigger changed on the connected
// unit goes out alone and is verified.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va17001.h"
#include "va17001model.h"

#include <QAbstractButton>
#include <QMap>
#include <QSignalSpy>
#endif

namespace {

constexpr int Va17001SimPort = 12;
const QString Va17001ReadDone = QStringLiteral("Finished reading data from the VA17-001.");
const QString Va17001WriteDone = QStringLiteral("Finished writing data to the VA17-001!");
const QString Va17001UpdateDone = QStringLiteral("Data updated in the VA17-001.");
// The stamp a write puts into the header: program version, time and data CRC.
constexpr int Va17001StampOffset = 0x28;
constexpr int Va17001HeaderBytes = 0x38;

QString va17001SimImage()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/va17-001.json");
}

// The expander's EEPROM and registers, the wipers of the three potentiometers.
const QList<CorvaneTest::UnitChip> va17001SimChips{{0xA0, 0xF8}, {0xA2, 4}, {0xA4, 4}, {0xA6, 4}};

QVariant va17001Value(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole);
}

// Another entry of the row's table than the one shown.
QString va17001OtherLevel(const CvnProduct *product, int row)
{
    const QAbstractItemModel *values = product->model;
    const QStringList levels = values->data(values->index(row, 0), CvnModel::LookupValuesRole).toStringList();
    const QString shown = values->data(values->index(row, 0), Qt::DisplayRole).toString();
    if (levels.size() < 2)
        return QString();
    return levels.at(levels.indexOf(shown) == 1 ? 2 : 1);
}

} // namespace

class tst_Va17001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void triggerChange_writesOnePageAndVerifies();

private:
    SimulatedUnit::ProductPtr identifiedProduct();

    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Va17001Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(this, {QStringLiteral("products/va17001/va17001.dat"),
                                               QStringLiteral("corvanedat/legendsconvert.dat"),
                                               QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va17001Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va17001Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_Va17001Sim::cleanup()
{
    m_unit.reset();
}

SimulatedUnit::ProductPtr tst_Va17001Sim::identifiedProduct()
{
    const QString identified = m_unit->identify(va17001SimImage(), Va17001SimPort, 17);
    if (identified != QStringLiteral("VA17-001 1 Va17001")) {
        qWarning() << "Identified as" << identified;
        return SimulatedUnit::ProductPtr();
    }
    return m_unit->connectedProduct(QStringLiteral("Va17001"));
}

void tst_Va17001Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("delivery");
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("byte pieces") << int(ProductSim::Pieces);
}

void tst_Va17001Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, delivery);
    SimulatedUnit::ProductPtr product = identifiedProduct();
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("Va17001"));
    ProductSim &sim = m_unit->sim();
    // The unit's potentiometers start at mid-scale, not at any level of the program's tables:
    // it leaves the factory with the default configuration.
    QVERIFY(m_unit->programDefaults(product.get()));
    sim.setDelivery(ProductSim::Delivery(delivery));

    // The message headers are read after the read, the port handed to the flash programmer.
    QSignalSpy available(product.get(), &CvnProduct::availableStatusChanged);
    product->readProduct();
    QCOMPARE(m_unit->status(), Va17001ReadDone);
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty() && available.last().at(0).toBool(), 60000);
    QVERIFY(!product->isModified());
    const ProductDataHeader *header = product->productDataHeader(ProductDataHeader::CurrentHeader);
    QCOMPARE(header->calculatedHeaderCrc(), header->headerCrc());
    QCOMPARE(header->fileDataCrc(), header->productDataCrc());
    QCOMPARE(header->serialNumber(), QStringLiteral("1234"));

    // A trigger on an expander pin, one on a potentiometer's wiper, a message level and a gain.
    const int pinRow = Va17001Model::FirstTriggerRow;
    const int wiperTriggerRow = Va17001Model::FirstTriggerRow + 4;
    const int levelRow = 28;
    const int gainRow = 1;
    const int pin = va17001Value(product.get(), pinRow).toInt() == 1 ? 0 : 1;
    const int wiperTrigger = va17001Value(product.get(), wiperTriggerRow).toInt() == 1 ? 0 : 1;
    const QString level = va17001OtherLevel(product.get(), levelRow);
    const QString gain = va17001OtherLevel(product.get(), gainRow);
    QVERIFY(!level.isEmpty() && !gain.isEmpty());
    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(pinRow, 0), pin, Qt::EditRole));
    QVERIFY(values->setData(values->index(wiperTriggerRow, 0), wiperTrigger, Qt::EditRole));
    QVERIFY(values->setData(values->index(levelRow, 0), level, Qt::EditRole));
    QVERIFY(values->setData(values->index(gainRow, 0), gain, Qt::EditRole));
    const QStringList shown = {values->data(values->index(levelRow, 0)).toString(),
                               values->data(values->index(gainRow, 0)).toString()};

    const QMap<QString, QByteArray> before = CorvaneTest::unitMemory(sim, va17001SimChips);
    product->writeProduct();
    QCOMPARE(m_unit->status(), Va17001WriteDone);
    QVERIFY(!product->isModified());
    const QMap<QString, QByteArray> after = CorvaneTest::unitMemory(sim, va17001SimChips);
    // The pin's I/O control bit, the three wipers; the header only where a write stamps it.
    QCOMPARE(CorvaneTest::unitMemoryChanges(before, after, Va17001StampOffset, Va17001HeaderBytes), (QStringList{"A0.F2", "A2.03", "A4.00", "A6.03"}));
    QCOMPARE(after.value("A0").left(Va17001StampOffset), before.value("A0").left(Va17001StampOffset));
    const ProductDataHeader *written = product->productDataHeader(ProductDataHeader::ReadHeader);
    QCOMPARE(after.value("A0").mid(Va17001StampOffset, Va17001HeaderBytes - Va17001StampOffset),
             const_cast<ProductDataHeader *>(written)->data().mid(Va17001StampOffset,
                                                                  Va17001HeaderBytes - Va17001StampOffset));

    // A fresh object knows nothing of the edits: the unit gives them back.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Va17001"));
    QVERIFY(fresh);
    QSignalSpy freshAvailable(fresh.get(), &CvnProduct::availableStatusChanged);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), Va17001ReadDone);
    QTRY_VERIFY_WITH_TIMEOUT(!freshAvailable.isEmpty() && freshAvailable.last().at(0).toBool(), 60000);
    QCOMPARE(va17001Value(fresh.get(), pinRow).toInt(), pin);
    QCOMPARE(va17001Value(fresh.get(), wiperTriggerRow).toInt(), wiperTrigger);
    QCOMPARE((QStringList{fresh->model->data(fresh->model->index(levelRow, 0)).toString(),
                          fresh->model->data(fresh->model->index(gainRow, 0)).toString()}),
             shown);
    const ProductDataHeader *reread = fresh->productDataHeader(ProductDataHeader::CurrentHeader);
    QCOMPARE(reread->fileDataCrc(), reread->productDataCrc());
    QCOMPARE(reread->calculatedHeaderCrc(), reread->headerCrc());
    fresh->setConnected(false);
    product->setConnected(false);
}

// As the user changes it on the connected unit: the one page of the expander's pins is written,
// with the header's stamp, and read back.
void tst_Va17001Sim::triggerChange_writesOnePageAndVerifies()
{
    SimulatedUnit::ProductPtr product = identifiedProduct();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    QVERIFY(m_unit->programDefaults(product.get()));
    sim.setDelivery(ProductSim::Pieces);
    // The controls come back once the message headers, read after the read, are in.
    QSignalSpy available(product.get(), &CvnProduct::availableStatusChanged);
    product->readProduct();
    QCOMPARE(m_unit->status(), Va17001ReadDone);
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty() && available.last().at(0).toBool(), 60000);

    const int row = Va17001Model::FirstTriggerRow + 1;
    const int before = va17001Value(product.get(), row).toInt();
    const QByteArray pins = sim.readMemory(0, 0xA0, 0xF0, 8);
    CvnWidget *choice = product->widgets->widget(row);
    QVERIFY(choice);
    const QList<QAbstractButton *> buttons = choice->findChildren<QAbstractButton *>();
    QVERIFY(buttons.size() >= 2 && before >= 0 && before < 2);
    choice->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(choice->window()));
    sim.clearI2cWrites();
    QTest::mouseClick(buttons.at(1 - before), Qt::LeftButton);
    QCOMPARE(va17001Value(product.get(), row).toInt(), 1 - before);
    QCOMPARE(m_unit->status(), Va17001UpdateDone);

    // Data writes, the header's stamp and the read pointers of the verify left out.
    QStringList pages;
    for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
        const bool stamp = write.address == 0xA0 && write.reg < Va17001HeaderBytes;
        if (!stamp && !write.bytes.isEmpty())
            pages << QStringLiteral("%1.%2").arg(write.address, 2, 16).arg(write.reg, 2, 16).toUpper();
    }
    QCOMPARE(pages, QStringList{"A0.F0"});
    // Pin 1 of the page, nothing else.
    const QByteArray now = sim.readMemory(0, 0xA0, 0xF0, 8);
    QCOMPARE(now.left(2), pins.left(2));
    QCOMPARE(int(quint8(now.at(2)) ^ quint8(pins.at(2))), 0x02);
    QCOMPARE(now.mid(3), pins.mid(3));
    const ProductDataHeader *header = product->productDataHeader(ProductDataHeader::ReadHeader);
    QCOMPARE(sim.readMemory(0, 0xA0, Va17001StampOffset + 8, 8),
             const_cast<ProductDataHeader *>(header)->data().mid(Va17001StampOffset + 8, 8));
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va17001Sim)
#include "tst_va17001sim.moc"
