// The VA17-300 product object: the analog settings rebuilt from the bytes a read received, for
// every kind of sensor, and the relay coils its sensor types ask for.
#include "cvnoptions.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17300.h"
#include "va17300model.h"

#include <QMap>

#include <memory>

namespace {

std::unique_ptr<Va17300> va17300ProductMade()
{
    Va17300 maker;
    return std::unique_ptr<Va17300>(static_cast<Va17300 *>(maker.create()));
}

int va17300ProductValue(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

} // namespace

using Va17300Rows = QMap<int, int>;
Q_DECLARE_METATYPE(Va17300Rows)

class tst_Va17300Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readBack_rebuildsTheSettings_data();
    void readBack_rebuildsTheSettings();
    void relayByte_bySensorTypes_data();
    void relayByte_bySensorTypes();
};

void tst_Va17300Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17300/va17300.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

void tst_Va17300Product::readBack_rebuildsTheSettings_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<Va17300Rows>("before"); // settings before the read
    QTest::addColumn<Va17300Rows>("received"); // device row: first byte received
    QTest::addColumn<Va17300Rows>("after");
    const QList<int> tach1{1, 0, 0};
    QTest::newRow("tachometer, period count")
        << tach1 << Va17300Rows{{44, 500}} << Va17300Rows{{70, 0xF3}, {71, 0x0D}, {72, 0}} << Va17300Rows{{44, 98}};
    QTest::newRow("tachometer, pulse count")
        << tach1 << Va17300Rows{{44, 500}} << Va17300Rows{{70, 0xE8}, {71, 0x03}, {72, 1}} << Va17300Rows{{44, 998}};
    QTest::newRow("tachometer, period preset 0 kept")
        << tach1 << Va17300Rows{{44, 500}} << Va17300Rows{{70, 0}, {71, 0}, {72, 0}} << Va17300Rows{{44, 500}};
    QTest::newRow("tachometer, pulse count below 2 Hz kept")
        << tach1 << Va17300Rows{{44, 500}} << Va17300Rows{{70, 1}, {71, 0}, {72, 1}} << Va17300Rows{{44, 500}};
    QTest::newRow("message 3 tachometer")
        << QList<int>{0, 0, 1} << Va17300Rows{{46, 7}} << Va17300Rows{{76, 0xE8}, {77, 0x03}, {78, 1}}
        << Va17300Rows{{46, 998}};
    QTest::newRow("discrete triggers from pins")
        << QList<int>{0, 0, 0} << Va17300Rows{{15, 0}, {16, 1}, {17, 0}, {18, 0}, {20, 1}}
        << Va17300Rows{{56, 1}, {57, 0}, {58, 1}, {59, 1}, {60, 0}}
        << Va17300Rows{{15, 1}, {16, 0}, {17, 1}, {18, 1}, {20, 0}};
    QTest::newRow("analog message keeps its trigger rows")
        << QList<int>{1, 0, 0} << Va17300Rows{{15, 0}} << Va17300Rows{{56, 1}, {70, 0xE8}, {71, 0x03}, {72, 1}}
        << Va17300Rows{{15, 0}, {44, 998}};
    QTest::newRow("message 1 0-5 V, inverted wiper")
        << QList<int>{2, 0, 0} << Va17300Rows{{44, 3}} << Va17300Rows{{82, 0x0B}} << Va17300Rows{{44, 244}};
    QTest::newRow("message 2 0-100 mV") << QList<int>{0, 2, 0} << Va17300Rows{{45, 3}} << Va17300Rows{{81, 100}}
                                        << Va17300Rows{{45, 100}};
    QTest::newRow("message 3 0-100 mV") << QList<int>{0, 0, 3} << Va17300Rows{{46, 3}} << Va17300Rows{{83, 17}}
                                        << Va17300Rows{{46, 17}};
    QTest::newRow("message 3 0-5 V") << QList<int>{0, 0, 2} << Va17300Rows{{46, 3}} << Va17300Rows{{84, 0xFF}}
                                     << Va17300Rows{{46, 0}};
    QTest::newRow("wipers of other sensors ignored")
        << QList<int>{2, 3, 3} << Va17300Rows{{46, 9}} << Va17300Rows{{82, 0x0B}, {84, 0x00}, {83, 40}}
        << Va17300Rows{{44, 244}, {46, 40}};
}

void tst_Va17300Product::readBack_rebuildsTheSettings()
{
    QFETCH(QList<int>, types);
    QFETCH(Va17300Rows, before);
    QFETCH(Va17300Rows, received);
    QFETCH(Va17300Rows, after);
    auto product = va17300ProductMade();
    CvnModel *model = product->model;
    for (int message = 0; message < 3; ++message)
        model->setData(model->index(Va17300Model::FirstSensorTypeRow + message, 0), types.at(message), Qt::EditRole);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        model->setData(model->index(it.key(), 0), it.value(), Qt::EditRole);
    // What a read left of the device rows, taken in as a read takes them.
    for (auto it = received.cbegin(); it != received.cend(); ++it)
        model->setData(model->index(it.key(), CvnModel::EmbeddedValueColumn), QByteArray(1, char(it.value())),
                       Qt::EditRole);
    product->rebuildSettingsFromDevices();
    for (int message = 0; message < 3; ++message)
        QCOMPARE(va17300ProductValue(product.get(), Va17300Model::FirstSensorTypeRow + message), types.at(message));
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        QCOMPARE(va17300ProductValue(product.get(), it.key()), it.value());
}

void tst_Va17300Product::relayByte_bySensorTypes_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("coils");
    QTest::newRow("all discrete") << QList<int>{0, 0, 0} << 0x49;
    QTest::newRow("all analog") << QList<int>{1, 2, 3} << 0x92;
    QTest::newRow("message 1 tachometer") << QList<int>{1, 0, 0} << 0x4A;
    QTest::newRow("message 2 thermocouple") << QList<int>{0, 3, 0} << 0x51;
    QTest::newRow("message 3 0-5 V") << QList<int>{0, 0, 2} << 0x89;
}

void tst_Va17300Product::relayByte_bySensorTypes()
{
    QFETCH(QList<int>, types);
    QFETCH(int, coils);
    auto product = va17300ProductMade();
    for (int message = 0; message < 3; ++message)
        product->model->setData(product->model->index(Va17300Model::FirstSensorTypeRow + message, 0),
                                types.at(message), Qt::EditRole);
    QCOMPARE(int(product->latchingRelayByte()), coils);
}

CORVANE_TEST_MAIN(tst_Va17300Product)
#include "tst_va17300product.moc"
