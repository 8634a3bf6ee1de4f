/*
 * Checks the proxy that hides rows without a memory field and sorts the rest into device memory
 * order while its order is switched on. The full TestModel serves as source for whole-list checks,
 * and small tables built from MapField records isolate one comparison at a time. A test attaches
 * the source, switches the order on or off and compares the vertical header keys from top to
 * bottom, so the keys stand for the rows. The level tables are installed once, before a TestModel
 * reads them in afterCreated().
 */
#ifndef Q_MOC_RUN
#include "cvnmemorymapmodel.h"
#include "cvnmodel.h"
#include "fieldtypes.h"
#include "testmain.h"
#include "testmodel.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

#include <memory>
#endif

namespace {

// The keys of the proxy's rows, top to bottom.
QStringList proxyKeys(const QAbstractItemModel &proxy)
{
    QStringList keys;
    for (int row = 0; row < proxy.rowCount(); ++row)
        keys << proxy.headerData(row, Qt::Vertical).toString();
    return keys;
}

// Both ends are inclusive. The keys come from a temporary TestModel on which afterCreated() is not
// called, so the vertical headers must work straight after construction.
QStringList sourceKeys(int first, int last)
{
    QStringList keys;
    for (int row = first; row <= last; ++row)
        keys << TestModel().headerData(row, Qt::Vertical).toString();
    return keys;
}

QStringList numbered(const QString &stem, int first, int last)
{
    QStringList keys;
    for (int n = first; n <= last; ++n)
        keys << QStringLiteral("%1_%2").arg(stem).arg(n);
    return keys;
}

// One source row. The tests fill it with brace lists, so the member order is part of its use. The
// name doubles as row key and memory field text and must not be empty, or the proxy hides the row.
struct MapField
{
    const char *name;
    int bus;
    int device;
    int type;
    int place;
};

} // namespace

// Qt Test columns need a registered type. The macro specializes a Qt template and so stands at
// global scope; QList<MapField> is then registered along with it.
Q_DECLARE_METATYPE(MapField)

namespace {

// A source with only the columns the proxy reads: the memory field text and its four numbers.
std::unique_ptr<QStandardItemModel> fieldModel(const QList<MapField> &fields)
{
    // All columns are created, not just the filled ones, so that the CvnModel column constants can
    // serve as indexes.
    auto model = std::make_unique<QStandardItemModel>(fields.size(), int(CvnModel::ColumnCount));
    for (int row = 0; row < fields.size(); ++row) {
        const MapField &field = fields.at(row);
        model->setVerticalHeaderItem(row, new QStandardItem(QLatin1String(field.name)));
        model->setData(model->index(row, CvnModel::MemoryFieldColumn), QLatin1String(field.name));
        model->setData(model->index(row, CvnModel::BusNumberColumn), field.bus);
        model->setData(model->index(row, CvnModel::BusAddressColumn), field.device);
        model->setData(model->index(row, CvnModel::FieldTypeColumn), field.type);
        model->setData(model->index(row, CvnModel::MemoryAddressColumn), field.place);
    }
    return model;
}

} // namespace

class tst_CvnMemoryMapModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void orderOff_showsSourceAsIs();
    void orderOn_memoryLayout();
    void orderOff_again_showsHiddenRows();
    void lessThan_data();
    void lessThan();
    void emptyMemoryField_followsSourceChanges();
};

void tst_CvnMemoryMapModel::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
}

void tst_CvnMemoryMapModel::orderOff_showsSourceAsIs()
{
    TestModel source;
    source.afterCreated();
    CvnMemoryMapModel proxy;
    QVERIFY(!proxy.sortEnabled());
    QVERIFY(proxy.dynamicSortFilter());
    proxy.setSourceModel(&source);
    QCOMPARE(proxyKeys(proxy), sourceKeys(0, TestModel::RowCount - 1));
}

void tst_CvnMemoryMapModel::orderOn_memoryLayout()
{
    TestModel source;
    source.afterCreated();
    CvnMemoryMapModel proxy;
    // Attached before the source, so the tester also watches the changes that setSourceModel() and
    // setSortEnabled() cause.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&source);
    proxy.setSortEnabled(true);
    QVERIFY(proxy.sortEnabled());
    // The rows do not follow the text of this column: by text the bus 1 field D:1.58.02 would come
    // before the pins of bus 0.
    QCOMPARE(proxy.sortColumn(), int(CvnModel::MemoryFieldColumn));
    QCOMPARE(proxy.sortOrder(), Qt::AscendingOrder);

    // Rows without memory place are gone; the one whose address does not parse has bus -1.
    const QStringList expected = QStringList{"BadAddress"}
        // Bus 0: devices 50, 58, A0, A2, A4, A6.
        + QStringList{"Trim_2", "Trim_3"} + numbered("Volume", 0, 3) + numbered("Pin", 0, 8)
        + numbered("Port", 0, 5)
        // Bus 1: devices 52, 58, A0, A2, A4, A6, then the EEPROM at A8 by place.
        + QStringList{"Trim_0", "Trim_1"} + numbered("Gain", 0, 3) + numbered("Relay", 0, 2)
        + numbered("Port", 6, 11) + sourceKeys(TestModel::FirstByteRow, TestModel::FirstLevelRow - 1);
    // BadAddress stays in the list because its memory field still holds a text, X:0.A0.00.
    QCOMPARE(proxyKeys(proxy), expected);
}

void tst_CvnMemoryMapModel::orderOff_again_showsHiddenRows()
{
    TestModel source;
    source.afterCreated();
    CvnMemoryMapModel proxy;
    proxy.setSourceModel(&source);
    proxy.setSortEnabled(true);
    // Eleven rows have an empty memory field. Adding such a row to TestModel changes this number.
    QCOMPARE(proxy.rowCount(), TestModel::RowCount - 11);
    proxy.setSortEnabled(false);
    // Column -1 is Qt's way to return a sort proxy to source order.
    QCOMPARE(proxy.sortColumn(), -1);
    QCOMPARE(proxyKeys(proxy), sourceKeys(0, TestModel::RowCount - 1));
}

void tst_CvnMemoryMapModel::lessThan_data()
{
    QTest::addColumn<QList<MapField>>("fields");
    QTest::addColumn<QStringList>("order");
    using namespace Corvane;
    // All five share bus and device, so only type and place can decide between them.
    const MapField pin3{"pin3", 1, 0xAA, FieldIoPin, 3};
    const MapField eeprom0{"eeprom0", 1, 0xAA, FieldEeprom, 0};
    const MapField eeprom5{"eeprom5", 1, 0xAA, FieldEeprom, 5};
    const MapField port1{"port1", 1, 0xAA, FieldIoPort, 1};
    const MapField level9{"level9", 1, 0xAA, FieldDcpLevel, 9};
    // The pin goes first although its place, 3, is higher than the EEPROM's 0: the type is looked
    // at before the place.
    QTest::newRow("pin before eeprom") << QList<MapField>{eeprom0, pin3} << QStringList{"pin3", "eeprom0"};
    QTest::newRow("pin before eeprom, sorted") << QList<MapField>{pin3, eeprom0} << QStringList{"pin3", "eeprom0"};
    QTest::newRow("level before eeprom") << QList<MapField>{eeprom5, level9} << QStringList{"level9", "eeprom5"};
    QTest::newRow("eeprom by place") << QList<MapField>{eeprom5, eeprom0} << QStringList{"eeprom0", "eeprom5"};
    // A pin and a port of one device count as equal whatever their places: source order stays.
    QTest::newRow("pin and port") << QList<MapField>{pin3, port1} << QStringList{"pin3", "port1"};
    // With the row above, this shows a stable sort: places 3 and 1 are not compared in either
    // order.
    QTest::newRow("port and pin") << QList<MapField>{port1, pin3} << QStringList{"port1", "pin3"};
    // Bus 1 wins in spite of its higher device, F0 against 10, and its higher place.
    QTest::newRow("bus first") << QList<MapField>{{"b2", 2, 0x10, FieldEeprom, 0}, {"b1", 1, 0xF0, FieldEeprom, 9}}
                               << QStringList{"b1", "b2"};
    // The EEPROM precedes the pin here, so pins come before EEPROM bytes only within one device.
    QTest::newRow("device next") << QList<MapField>{{"dA2", 0, 0xA2, FieldIoPin, 0}, {"dA0", 0, 0xA0, FieldEeprom, 7}}
                                 << QStringList{"dA0", "dA2"};
    QTest::newRow("no bus first") << QList<MapField>{{"b0", 0, 0, FieldEeprom, 0}, {"none", -1, -1, FieldNone, -1}}
                                  << QStringList{"none", "b0"};
}

void tst_CvnMemoryMapModel::lessThan()
{
    QFETCH(QList<MapField>, fields);
    QFETCH(QStringList, order);
    // Declared before the proxy and so destroyed after it; the proxy does not own its source.
    const auto source = fieldModel(fields);
    CvnMemoryMapModel proxy;
    proxy.setSourceModel(source.get());
    proxy.setSortEnabled(true);
    QCOMPARE(proxyKeys(proxy), order);
}

void tst_CvnMemoryMapModel::emptyMemoryField_followsSourceChanges()
{
    // Dynamic filtering: a row that loses its memory field leaves, and comes back with it.
    const auto source = fieldModel({{"a", 0, 0x50, Corvane::FieldDcpLevel, 0}, {"b", 0, 0x50, Corvane::FieldDcpLevel, 1}});
    CvnMemoryMapModel proxy;
    proxy.setSourceModel(source.get());
    proxy.setSortEnabled(true);
    // The proxy reacts to the source's dataChanged signal alone; the test asks for no new
    // filtering or sorting.
    source->setData(source->index(0, CvnModel::MemoryFieldColumn), QString());
    QCOMPARE(proxyKeys(proxy), QStringList{"b"});
    source->setData(source->index(0, CvnModel::MemoryFieldColumn), QStringLiteral("a"));
    QCOMPARE(proxyKeys(proxy), (QStringList{"a", "b"}));
    // With the order off no row is hidden, memory field or not.
    source->setData(source->index(1, CvnModel::MemoryFieldColumn), QString());
    proxy.setSortEnabled(false);
    QCOMPARE(proxyKeys(proxy), (QStringList{"a", "b"}));
}


CORVANE_TEST_MAIN(tst_CvnMemoryMapModel)

#include "tst_cvnmemorymapmodel.moc"
