// The VA17-300 product object: the analog settings rebuilt from the bytes a read received, for
// every kind of sensor, every level a sensor offers written and read back as it shows, and the
// relay coils its sensor types ask for.
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17300.h"
#include "va17300model.h"

#include <QMap>
#include <QSignalBlocker>

#include <memory>
#endif

namespace {

// The maker only serves to call create() and is destroyed on return, so the product handed back
// has to stand on its own. The caller owns it through the unique_ptr. The static_cast is unchecked
// and relies on create() making a Va17300.
std::unique_ptr<Va17300> va17300ProductMade()
{
    Va17300 maker;
    return std::unique_ptr<Va17300>(static_cast<Va17300 *>(maker.create()));
}

// Goes through toInt, so a value held as text, such as "500", compares equal to the number 500.
int va17300ProductValue(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

} // namespace

using Va17300Rows = QMap<int, int>;
// The alias is needed because the comma in QMap<int, int> would split the macro's argument in two.
// The declaration lets the maps travel through addColumn and QFETCH.
Q_DECLARE_METATYPE(Va17300Rows)

class tst_Va17300Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs each slot ending in _data with the slot of the same name without it, and runs
    // that test once per row, so both names have to change together.
    void readBack_rebuildsTheSettings_data();
    void readBack_rebuildsTheSettings();
    void everySelectableLevel_writtenAndReadBackAsShown_data();
    void everySelectableLevel_writtenAndReadBackAsShown();
    void relayByte_bySensorTypes_data();
    void relayByte_bySensorTypes();
};

void tst_Va17300Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17300/va17300.dat")));
    // Set once here, before any test makes a product, with messages switched off so that the run
    // does not wait for someone to answer them.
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
    // The low byte comes first and the third byte tells the kind of count: 0x0DF3 = 3571 with flag
    // 0 is a period, which gives level 98, or 100 Hz, since a tachometer level is its frequency
    // less 2.
    QTest::newRow("tachometer, period count")
        << tach1 << Va17300Rows{{44, 500}} << Va17300Rows{{70, 0xF3}, {71, 0x0D}, {72, 0}} << Va17300Rows{{44, 98}};
    // With flag 1 the count is the frequency itself: 0x03E8 = 1000 Hz, so the level is 1000 - 2 =
    // 998.
    QTest::newRow("tachometer, pulse count")
        << tach1 << Va17300Rows{{44, 500}} << Va17300Rows{{70, 0xE8}, {71, 0x03}, {72, 1}} << Va17300Rows{{44, 998}};
    // A period of 0 stands for no frequency, so the level set before the read has to survive.
    QTest::newRow("tachometer, period preset 0 kept")
        << tach1 << Va17300Rows{{44, 500}} << Va17300Rows{{70, 0}, {71, 0}, {72, 0}} << Va17300Rows{{44, 500}};
    // A count of 1 would give level 1 - 2 = -1, which is below the row's numbering, so 500 stays.
    QTest::newRow("tachometer, pulse count below 2 Hz kept")
        << tach1 << Va17300Rows{{44, 500}} << Va17300Rows{{70, 1}, {71, 0}, {72, 1}} << Va17300Rows{{44, 500}};
    QTest::newRow("message 3 tachometer")
        << QList<int>{0, 0, 1} << Va17300Rows{{46, 7}} << Va17300Rows{{76, 0xE8}, {77, 0x03}, {78, 1}}
        << Va17300Rows{{46, 998}};
    // Each trigger row starts at the opposite of the pin received for it, so a row that is not
    // rebuilt fails. Row 60 goes with trigger row 20, not 19.
    QTest::newRow("discrete triggers from pins")
        << QList<int>{0, 0, 0} << Va17300Rows{{15, 0}, {16, 1}, {17, 0}, {18, 0}, {20, 1}}
        << Va17300Rows{{56, 1}, {57, 0}, {58, 1}, {59, 1}, {60, 0}}
        << Va17300Rows{{15, 1}, {16, 0}, {17, 1}, {18, 1}, {20, 0}};
    // Pin row 56 would turn trigger row 15 on if message 1 were discrete, as in the case above. As
    // a tachometer it takes only its level from the bytes.
    QTest::newRow("analog message keeps its trigger rows")
        << QList<int>{1, 0, 0} << Va17300Rows{{15, 0}} << Va17300Rows{{56, 1}, {70, 0xE8}, {71, 0x03}, {72, 1}}
        << Va17300Rows{{15, 0}, {44, 998}};
    // The 0-5 V wiper runs against the level: 255 - 0x0B = 244.
    QTest::newRow("message 1 0-5 V, inverted wiper")
        << QList<int>{2, 0, 0} << Va17300Rows{{44, 3}} << Va17300Rows{{82, 0x0B}} << Va17300Rows{{44, 244}};
    // A 0-100 mV wiper is the level itself, with no inversion.
    QTest::newRow("message 2 0-100 mV") << QList<int>{0, 2, 0} << Va17300Rows{{45, 3}} << Va17300Rows{{81, 100}}
                                        << Va17300Rows{{45, 100}};
    QTest::newRow("message 3 0-100 mV") << QList<int>{0, 0, 3} << Va17300Rows{{46, 3}} << Va17300Rows{{83, 17}}
                                        << Va17300Rows{{46, 17}};
    // The far end of the inverted wiper: 255 - 0xFF = 0.
    QTest::newRow("message 3 0-5 V") << QList<int>{0, 0, 2} << Va17300Rows{{46, 3}} << Va17300Rows{{84, 0xFF}}
                                     << Va17300Rows{{46, 0}};
    // Message 3 is a 0-100 mV input here, so row 83 gives its level, 40. Row 84 belongs to its 0-5
    // V input and would give 255 - 0 = 255 if it were used.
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
    // The types go in before the levels because choosing a sensor type sets that message's level,
    // which would overwrite the values in before.
    for (int message = 0; message < 3; ++message)
        model->setData(model->index(Va17300Model::FirstSensorTypeRow + message, 0), types.at(message), Qt::EditRole);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        model->setData(model->index(it.key(), 0), it.value(), Qt::EditRole);
    // What a read left of the device rows, taken in as a read takes them.
    for (auto it = received.cbegin(); it != received.cend(); ++it)
        model->setData(model->index(it.key(), CvnModel::EmbeddedValueColumn), QByteArray(1, char(it.value())),
                       Qt::EditRole);
    product->rebuildSettingsFromDevices();
    // The types are checked again because the rebuild may change only the settings under them,
    // never the sensor choice.
    for (int message = 0; message < 3; ++message)
        QCOMPARE(va17300ProductValue(product.get(), Va17300Model::FirstSensorTypeRow + message), types.at(message));
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        QCOMPARE(va17300ProductValue(product.get(), it.key()), it.value());
}

void tst_Va17300Product::everySelectableLevel_writtenAndReadBackAsShown_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("sensorType");
    QTest::addColumn<QList<int>>("deviceRows"); // where the unit keeps the message's level
    QTest::addColumn<QString>("resetShows");    // the level choosing the sensor gives
    QTest::newRow("1 tachometer") << 0 << 1 << QList<int>{70, 71, 72} << "6 Hz";
    QTest::newRow("1 0-5 V") << 0 << 2 << QList<int>{82} << "0.02 VDC";
    QTest::newRow("1 thermocouple") << 0 << 3 << QList<int>{80} << "100.0 Deg C";
    QTest::newRow("2 tachometer") << 1 << 1 << QList<int>{73, 74, 75} << "6 Hz";
    // The device rows do not follow the message order: thermocouple levels are in row 80 for
    // message 1 and row 79 for message 2.
    QTest::newRow("2 0-100 mV") << 1 << 2 << QList<int>{81} << " 0.0 mVDC";
    QTest::newRow("2 thermocouple") << 1 << 3 << QList<int>{79} << "100.0 Deg C";
    QTest::newRow("3 tachometer") << 2 << 1 << QList<int>{76, 77, 78} << "6 Hz";
    QTest::newRow("3 0-5 V") << 2 << 2 << QList<int>{84} << "0.02 VDC";
    QTest::newRow("3 0-100 mV") << 2 << 3 << QList<int>{83} << " 0.0 mVDC";
}

// The sensor chosen as a user chooses it, then each level its slider offers: the bytes the unit
// is given for it, read back, give the same level and the same text on the screen. The level
// the choice itself sets is one the slider offers.
void tst_Va17300Product::everySelectableLevel_writtenAndReadBackAsShown()
{
    QFETCH(int, message);
    QFETCH(int, sensorType);
    QFETCH(QList<int>, deviceRows);
    QFETCH(QString, resetShows);
    auto product = va17300ProductMade();
    CvnModel *model = product->model;
    const QModelIndex level = model->index(Va17300Model::FirstAnalogTriggerValueRow + message, 0);
    QVERIFY(model->setData(model->index(Va17300Model::FirstSensorTypeRow + message, 0), sensorType, Qt::EditRole));
    QCOMPARE(model->data(level, Qt::DisplayRole).toString(), resetShows);

    // A thermocouple's slider runs over its table, any other from the row's least to its most.
    QStringList levels = model->data(level, CvnModel::LookupValuesRole).toStringList();
    // An empty list means the sensor has no table. The range then includes both ends, so a
    // tachometer running from 4 to 31998 gives 31995 levels.
    if (levels.isEmpty()) {
        for (int value = model->data(level, CvnModel::MinimumValueRole).toInt();
             value <= model->data(level, CvnModel::MaximumValueRole).toInt(); ++value)
            levels << QString::number(value);
    }
    QVERIFY(levels.size() > 1);
    // Levels are compared as text, because table entries are strings and the numeric ones were
    // turned into strings above.
    QVERIFY(levels.contains(model->data(level, Qt::EditRole).toString()));
    // Only the message's own rows take part; the views need not follow every step.
    const QSignalBlocker quiet(model);
    // Failures are gathered rather than stopping at the first, so one run names every level that
    // does not survive the round trip.
    QStringList faults;
    for (const QString &value : qAsConst(levels)) {
        model->setData(level, value, Qt::EditRole);
        const QString shown = model->data(level, Qt::DisplayRole).toString();
        // The bytes are taken while the level still holds the value under test, so this has to
        // come before the level is overwritten.
        for (const int row : qAsConst(deviceRows))
            model->setData(model->index(row, CvnModel::EmbeddedValueColumn), model->toEmbedded(row), Qt::EditRole);
        // Wipes the level with text that is no level, so a rebuild that leaves the row alone reads
        // back "-" and counts as a fault instead of passing on the old value.
        model->setData(level, QStringLiteral("-"), Qt::EditRole);
        product->rebuildSettingsFromDevices();
        const QString read = model->data(level, Qt::EditRole).toString();
        if (read != value || model->data(level, Qt::DisplayRole).toString() != shown)
            faults << QStringLiteral("%1 (%2) reads back as %3 (%4)")
                          .arg(value, shown, read, model->data(level, Qt::DisplayRole).toString());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_Va17300Product::relayByte_bySensorTypes_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("coils");
    // Each message has a pair of coil bits, the lower for discrete and the upper for analog: bits
    // 0 and 1, 3 and 4, 6 and 7. All discrete sets bits 0, 3 and 6, which is 0x49; all analog sets
    // 1, 4 and 7, which is 0x92.
    QTest::newRow("all discrete") << QList<int>{0, 0, 0} << 0x49;
    QTest::newRow("all analog") << QList<int>{1, 2, 3} << 0x92;
    // Only message 1's pair moves, from bit 0 to bit 1: 0x49 - 0x01 + 0x02 = 0x4A. The rows below
    // do the same for bits 3 and 4, then 6 and 7.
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

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
CORVANE_TEST_MAIN(tst_Va17300Product)
#include "tst_va17300product.moc"
