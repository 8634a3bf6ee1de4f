#ifndef Q_MOC_RUN
#include "va17300model.h"

#include "stagedfiles.h"
#include "testmain.h"

#include <QFile>

#include <memory>
#endif

namespace {

// "row=value" pairs, blank separated; a value may be any text.
QList<QPair<int, QString>> va17300TriggersSettings(const QString &text)
{
    QList<QPair<int, QString>> settings;
    for (const QString &pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int equals = pair.indexOf(QLatin1Char('='));
        settings.append({pair.left(equals).toInt(), pair.mid(equals + 1)});
    }
    return settings;
}

// The device bytes of rows 56 to 84 with every message discrete and every trigger active low.
const char *const va17300TriggersDiscreteBytes[] = {
    "00", "00", "00", "00", "00",                         // 56-60 trigger pins
    "00", "00", "00", "00", "00", "00", "00", "00", "00", // 61-69 type select pins
    "FF", "FF", "01", "FF", "FF", "01", "FF", "FF", "01", // 70-78 tachometer presets
    "FF", "FF", "FF", "FF", "FF", "FF"                    // 79-84 wipers
};

} // namespace

// How the trigger settings become device bytes and back, how they show and enable, and the
// rules between them.
class tst_Va17300Triggers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deviceRows_fromSettings_data();
    void deviceRows_fromSettings();
    void deviceRows_valueOutOfRange_heldForTheEncoding_data();
    void deviceRows_valueOutOfRange_heldForTheEncoding();
    void senseBytes_invertedForFiveVolts_data();
    void senseBytes_invertedForFiveVolts();
    void levelBytes_bothWays_data();
    void levelBytes_bothWays();
    void thermocoupleCode_notInTable_readsAsFirstLevel_data();
    void thermocoupleCode_notInTable_readsAsFirstLevel();
    void thermocoupleBytes_withoutLevelTable();
    void display_data();
    void display();
    void rangeTexts_data();
    void rangeTexts();
    void enabling_bySensorType_data();
    void enabling_bySensorType();
    void rules_data();
    void rules();

private:
    QModelIndex value(int row) const { return m_model->index(row, CvnModel::CurrentValueColumn); }
    QString edit(int row) const { return m_model->data(value(row), Qt::EditRole).toString(); }
    void apply(const QString &settings) const
    {
        for (const auto &setting : va17300TriggersSettings(settings))
            m_model->setCurrentValue(setting.first, setting.second);
    }

    std::unique_ptr<Va17300Model> m_model;
};

void tst_Va17300Triggers::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17300/va17300.dat")));
}

void tst_Va17300Triggers::init()
{
    m_model = std::make_unique<Va17300Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va17300Triggers::cleanup()
{
    m_model.reset();
}

void tst_Va17300Triggers::deviceRows_fromSettings_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("changed");
    QTest::newRow("all discrete, active low") << "" << "";
    QTest::newRow("1 discrete, A and B high") << "15=1 16=1" << "56=01 57=01";
    QTest::newRow("1 tachometer 1000 Hz") << "38=1 44=998" << "61=01 70=E8 71=03";
    QTest::newRow("1 tachometer 100 Hz") << "38=1 44=98" << "61=01 70=F3 71=0D 72=00";
    QTest::newRow("1 tachometer less than") << "38=1 41=1 44=998" << "57=01 61=01 70=E8 71=03";
    QTest::newRow("1 tachometer, A and B high") << "38=1 15=1 16=1 44=998" << "61=01 70=E8 71=03";
    QTest::newRow("1 0-5 V greater") << "38=2 41=0 44=244" << "57=01 62=01 82=0B";
    QTest::newRow("1 0-5 V less") << "38=2 41=1 44=100" << "62=01 82=9B";
    QTest::newRow("1 thermocouple less") << "38=3 41=1 44=500" << "57=01 63=01 80=66";
    QTest::newRow("1 thermocouple unknown") << "38=3 44=550" << "63=01 80=66";
    QTest::newRow("2 discrete, A and B high") << "17=1 18=1" << "58=01 59=01";
    QTest::newRow("2 tachometer 2000 Hz less") << "39=1 42=1 45=1998" << "59=01 64=01 73=D0 74=07";
    QTest::newRow("2 0-100 mV greater") << "39=2 42=0 45=128" << "65=01 81=80";
    QTest::newRow("2 0-100 mV less") << "39=2 42=1 45=128" << "59=01 65=01 81=80";
    QTest::newRow("2 thermocouple") << "39=3 45=1200" << "66=01 79=F5";
    QTest::newRow("3 discrete, B high") << "19=1 20=1" << "60=01";
    QTest::newRow("3 tachometer 400 Hz") << "40=1 46=398" << "67=01 76=7C 77=03 78=00";
    QTest::newRow("3 0-5 V greater") << "40=2 43=0 46=244" << "60=01 68=01 84=0B";
    QTest::newRow("3 0-100 mV less") << "40=3 43=1 46=51" << "60=01 69=01 83=33";
    // The other messages' settings do not reach a message's rows.
    QTest::newRow("2 analog, 1 discrete") << "39=2 15=1 17=1 18=1" << "56=01 65=01 81=00";
}

// The device bytes of rows 56 to 84 that differ from those of discrete messages, for each
// message and sensor type; a row not named keeps its discrete byte.
void tst_Va17300Triggers::deviceRows_fromSettings()
{
    QFETCH(QString, settings);
    QFETCH(QString, changed);
    apply(settings);
    QStringList found;
    for (int row = Va17300Model::FirstDeviceRow; row <= Va17300Model::LastDeviceRow; ++row) {
        const QString bytes = QString::fromLatin1(m_model->toEmbedded(row).toHex().toUpper());
        if (bytes != QLatin1String(va17300TriggersDiscreteBytes[row - Va17300Model::FirstDeviceRow]))
            found << QStringLiteral("%1=%2").arg(row).arg(bytes);
        // What is written is the derived value, whatever the row holds.
        QCOMPARE(m_model->data(m_model->index(row, CvnModel::EmbeddedValueColumn), Qt::EditRole).toByteArray(),
                 m_model->toEmbedded(row));
    }
    QCOMPARE(found.join(QLatin1Char(' ')), changed);
}

void tst_Va17300Triggers::deviceRows_valueOutOfRange_heldForTheEncoding_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("preset");
    // 6 Hz and 32000 Hz: the ends of the range. Below 6 Hz a period preset would not fit its
    // 16 bits (2 Hz would be 178571, cut to B98Bh and 7 Hz on the board).
    QTest::newRow("no frequency") << "-2" << "83 E8 00";
    QTest::newRow("negative") << "-1000" << "83 E8 00";
    QTest::newRow("2 Hz") << "0" << "83 E8 00";
    QTest::newRow("5 Hz") << "3" << "83 E8 00";
    QTest::newRow("6 Hz, the least") << "4" << "83 E8 00";
    QTest::newRow("7 Hz") << "5" << "4C C7 00";
    QTest::newRow("above the range") << "40000" << "00 7D 01";
}

// A level a data file gave outside the slider's range: encoded as the nearest end, kept as it is.
void tst_Va17300Triggers::deviceRows_valueOutOfRange_heldForTheEncoding()
{
    QFETCH(QString, level);
    QFETCH(QString, preset);
    apply(QStringLiteral("39=1 45=") + level);
    QCOMPARE(QString::fromLatin1(m_model->tachometerEncoding(level.toInt()).toHex(' ').toUpper()), preset);
    QCOMPARE(QString::fromLatin1((m_model->toEmbedded(73) + m_model->toEmbedded(74) + m_model->toEmbedded(75))
                                     .toHex(' ')
                                     .toUpper()),
             preset);
    // The row keeps what the file held.
    QCOMPARE(edit(45), level);
}

void tst_Va17300Triggers::senseBytes_invertedForFiveVolts_data()
{
    QTest::addColumn<int>("senseRow");
    QTest::addColumn<int>("sensorType");
    QTest::addColumn<int>("sense");
    QTest::addColumn<int>("pinRow");
    QTest::addColumn<int>("byte");
    QTest::newRow("1 0-5 V greater") << 41 << 2 << 0 << 57 << 1;
    QTest::newRow("1 0-5 V less") << 41 << 2 << 1 << 57 << 0;
    QTest::newRow("1 tachometer greater") << 41 << 1 << 0 << 57 << 0;
    QTest::newRow("1 thermocouple less") << 41 << 3 << 1 << 57 << 1;
    QTest::newRow("2 0-100 mV greater") << 42 << 2 << 0 << 59 << 0;
    QTest::newRow("2 0-100 mV less") << 42 << 2 << 1 << 59 << 1;
    QTest::newRow("3 0-5 V greater") << 43 << 2 << 0 << 60 << 1;
    QTest::newRow("3 0-100 mV greater") << 43 << 3 << 0 << 60 << 0;
}

// The EEPROM byte of a sense row equals the comparator pin: inverted for a 0-5 V input. Read
// back, the byte gives the sense again.
void tst_Va17300Triggers::senseBytes_invertedForFiveVolts()
{
    QFETCH(int, senseRow);
    QFETCH(int, sensorType);
    QFETCH(int, sense);
    QFETCH(int, pinRow);
    QFETCH(int, byte);
    const int sensorRow = senseRow - 3;
    m_model->setCurrentValue(sensorRow, sensorType);
    m_model->setCurrentValue(senseRow, sense);
    QCOMPARE(edit(pinRow).toInt(), byte);
    QCOMPARE(m_model->toEmbedded(senseRow), QByteArray(1, char(byte)));
    QCOMPARE(m_model->fromEmbedded(senseRow, QByteArray(1, char(byte))).toString(), QString::number(sense));
    // The sensor type row itself is never inverted.
    QCOMPARE(m_model->toEmbedded(sensorRow), QByteArray(1, char(sensorType)));
    QCOMPARE(m_model->fromEmbedded(sensorRow, QByteArray(1, char(sensorType))).toString(),
             QString::number(sensorType));
}

void tst_Va17300Triggers::levelBytes_bothWays_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("1 thermocouple 500") << "38=3 44=500" << 80 << QByteArray("\x66") << "500";
    QTest::newRow("2 thermocouple 1200") << "39=3 45=1200" << 79 << QByteArray("\xF5") << "1200";
    // A level the table lacks (a data file's) goes out as its nearest entry, which it shows as.
    QTest::newRow("thermocouple unknown text") << "38=3 44=550" << 80 << QByteArray("\x66") << "500";
    QTest::newRow("thermocouple level 0") << "39=3 45=0" << 79 << QByteArray("\x14") << "100";
    QTest::newRow("thermocouple above the table") << "39=3 45=1500" << 79 << QByteArray("\xF5") << "1200";
    QTest::newRow("1 0-5 V 244") << "38=2 44=244" << 82 << QByteArray("\x0B") << "244";
    QTest::newRow("1 0-5 V 0") << "38=2 44=0" << 82 << QByteArray("\xFF") << "0";
    QTest::newRow("1 not 0-5 V") << "38=1 44=244" << 82 << QByteArray("\xFF") << "0";
    QTest::newRow("3 0-5 V 100") << "40=2 46=100" << 84 << QByteArray("\x9B") << "100";
    QTest::newRow("2 0-100 mV 255") << "39=2 45=255" << 81 << QByteArray("\xFF") << "255";
}

// The wiper byte of a level and the level of a received byte.
void tst_Va17300Triggers::levelBytes_bothWays()
{
    QFETCH(QString, settings);
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    apply(settings);
    QCOMPARE(m_model->toEmbedded(row).toHex(), bytes.toHex());
    QCOMPARE(m_model->fromEmbedded(row, bytes).toString(), readBack);
}

void tst_Va17300Triggers::thermocoupleCode_notInTable_readsAsFirstLevel_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("level");
    // An older program wrote FFh for a level the table lacked.
    QTest::newRow("FFh") << QByteArray("\xFF") << "100";
    QTest::newRow("00h") << QByteArray("\x00") << "100";
    QTest::newRow("1Fh, between two codes") << QByteArray("\x1F") << "100";
    QTest::newRow("in the table") << QByteArray("\x7A") << "600";
}

// A wiper code the thermocouple table lacks reads as the table's first level, which the next
// write then gives the unit.
void tst_Va17300Triggers::thermocoupleCode_notInTable_readsAsFirstLevel()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, level);
    apply(QStringLiteral("38=3 39=3"));
    QCOMPARE(m_model->fromEmbedded(80, code).toString(), level);
    QCOMPARE(m_model->fromEmbedded(79, code).toString(), level);
}

// Without the level-table file the thermocouple table has no entries: a level is written as FFh
// and a received code reads as the plain byte.
void tst_Va17300Triggers::thermocoupleBytes_withoutLevelTable()
{
    const QString levels = QStringLiteral("products/va17300/va17300.dat");
    QVERIFY(QFile::remove(VCore::programPath(levels)));
    Va17300Model model;
    model.afterCreated();
    model.newFile();
    QVERIFY(StagedFiles::install(levels));
    QVERIFY(model.CvnModel::lookupTable(Va17300Model::ThermocoupleLevelsKey));
    model.setCurrentValue(38, 3);
    model.setCurrentValue(44, QStringLiteral("500"));
    QCOMPARE(model.toEmbedded(80).toHex(), QByteArray("ff"));
    QCOMPARE(model.fromEmbedded(80, QByteArray("\x66")).toString(), QStringLiteral("102"));
}

void tst_Va17300Triggers::display_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("tachometer") << "38=1 44=998" << 44 << "1000 Hz";
    QTest::newRow("tachometer, least") << "40=1 46=4" << 46 << "6 Hz";
    // A level below the least (an older data file's) shows as the least, which goes out.
    QTest::newRow("tachometer, 2 Hz stored") << "40=1 46=0" << 46 << "6 Hz";
    QTest::newRow("tachometer, 5 Hz stored") << "38=1 44=3" << 44 << "6 Hz";
    QTest::newRow("0-5 V") << "38=2 44=122" << 44 << "2.41 VDC";
    QTest::newRow("0-5 V, message 3") << "40=2 46=244" << 46 << "4.80 VDC";
    QTest::newRow("0-100 mV, message 2") << "39=2 45=51" << 45 << "20.0 mVDC";
    QTest::newRow("0-100 mV, message 3") << "40=3 46=255" << 46 << "100.0 mVDC";
    QTest::newRow("0-100 mV, 0") << "40=3 46=0" << 46 << " 0.0 mVDC";
    QTest::newRow("thermocouple") << "38=3 44=500" << 44 << "500.0 Deg C";
    QTest::newRow("thermocouple, message 2") << "39=3 45=100" << 45 << "100.0 Deg C";
    QTest::newRow("discrete level") << "38=0 44=5" << 44 << "5";
    QTest::newRow("sensor 1 type 2") << "38=2" << 38 << "0 to 5Vdc Transducer";
    QTest::newRow("sensor 2 type 2") << "39=2" << 39 << "0 to 100mVdc Transducer";
    QTest::newRow("sensor 3 type 3") << "40=3" << 40 << "0 to 100mVdc Transducer";
    QTest::newRow("sensor 1 thermocouple") << "38=3" << 38 << "K-Type Thermocouple";
    QTest::newRow("sensor outside the list") << "38=9" << 38 << "9";
    QTest::newRow("sense less than") << "42=1" << 42 << "Less Than";
    QTest::newRow("sense greater than") << "43=0" << 43 << "Greater Than";
    QTest::newRow("priority on") << "24=1" << 48 << "<b>PRIORITY 2</b>";
    QTest::newRow("priority on, message 3") << "24=1" << 49 << "<b>PRIORITY 3</b>";
    QTest::newRow("priority off") << "24=0" << 48 << "<b>EQUAL PRIORITY</b>";
    QTest::newRow("discrete threshold") << "52=8" << 52 << "8 VDC";
    QTest::newRow("discrete threshold low") << "55=3" << 55 << "3 VDC";
}

void tst_Va17300Triggers::display()
{
    QFETCH(QString, settings);
    QFETCH(int, row);
    QFETCH(QString, text);
    apply(settings);
    QCOMPARE(m_model->data(value(row), Qt::DisplayRole).toString(), text);
}

void tst_Va17300Triggers::rangeTexts_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("least");
    QTest::addColumn<QString>("most");
    QTest::newRow("tachometer") << "38=1" << 44 << "6 Hz" << "32000 Hz";
    QTest::newRow("tachometer, message 3") << "40=1" << 46 << "6 Hz" << "32000 Hz";
    QTest::newRow("0-5 V") << "38=2" << 44 << "0.02 VDC" << "4.80 VDC";
    QTest::newRow("0-100 mV") << "39=2" << 45 << " 0.0 mVDC" << "100.0 mVDC";
    QTest::newRow("thermocouple") << "39=3" << 45 << "100.0 Deg C" << "1200.0 Deg C";
    QTest::newRow("discrete") << "40=0" << 46 << "" << "255";
    QTest::newRow("discrete threshold") << "" << 50 << "3 VDC" << "8 VDC";
}

// The texts of a level row's two ends (roles 262 and 263), beside its slider.
void tst_Va17300Triggers::rangeTexts()
{
    QFETCH(QString, settings);
    QFETCH(int, row);
    QFETCH(QString, least);
    QFETCH(QString, most);
    apply(settings);
    QCOMPARE(m_model->data(value(row), CvnModel::MinimumValueDisplayRole).toString(), least);
    QCOMPARE(m_model->data(value(row), CvnModel::MaximumValueDisplayRole).toString(), most);
}

void tst_Va17300Triggers::enabling_bySensorType_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("sensorType");
    for (int message = 0; message < 3; ++message) {
        for (int type = 0; type <= 3; ++type)
            QTest::addRow("message %d, type %d", message + 1, type) << message << type;
    }
}

// A discrete message uses its trigger rows and shows its thresholds without letting them be
// edited; an analog one uses its sense and level rows. The other messages are not touched.
void tst_Va17300Triggers::enabling_bySensorType()
{
    QFETCH(int, message);
    QFETCH(int, sensorType);
    m_model->setCurrentValue(38 + message, sensorType);
    const Qt::ItemFlags all = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    const bool discrete = sensorType == 0;
    for (int other = 0; other < 3; ++other) {
        const bool own = other == message;
        const bool otherDiscrete = !own || discrete;
        for (int row : {15 + 2 * other, 16 + 2 * other}) {
            QCOMPARE(m_model->flags(value(row)), otherDiscrete ? all : Qt::ItemFlags());
            QCOMPARE(m_model->data(value(row), CvnModel::ButtonsEnableRole).value<QList<bool>>(),
                     QList<bool>({otherDiscrete, otherDiscrete}));
        }
        for (int row : {41 + other, 44 + other})
            QCOMPARE(m_model->flags(value(row)), otherDiscrete ? Qt::ItemFlags() : all);
        for (int row : {50 + 2 * other, 51 + 2 * other})
            QCOMPARE(m_model->flags(value(row)),
                     otherDiscrete ? Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable) : Qt::ItemFlags());
        // The sensor row and the priority text are always in use.
        QCOMPARE(m_model->flags(value(38 + other)), all);
        QCOMPARE(m_model->flags(value(47 + other)), all);
    }
    // Only the value column follows the sensor type; other rows have no buttons of their own.
    QCOMPARE(m_model->flags(m_model->index(15 + 2 * message, CvnModel::NameColumn)),
             Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(m_model->data(value(41), CvnModel::ButtonsEnableRole).value<QList<bool>>().isEmpty());
}

void tst_Va17300Triggers::rules_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<QStringList>("refreshed");
    QTest::addColumn<QString>("after");
    // Rows refreshed as "first-last:column", in order; the row's own change first.
    QTest::newRow("trigger high sets its threshold to 8")
        << "" << 17 << "1" << QStringList{"17:0", "17:5", "52:0", "52:0"} << "52=8";
    QTest::newRow("trigger low sets its threshold to 3")
        << "17=1 52=8" << 17 << "0" << QStringList{"17:0", "17:5", "52:0", "52:0"} << "52=3";
    QTest::newRow("priority refreshes the priority texts")
        << "" << 24 << "1" << QStringList{"24:0", "47-49:0"} << "";
    QTest::newRow("sensor 1 from tachometer to 0-5 V clears the level")
        << "38=1 44=998" << 38 << "2" << QStringList{"38:0", "15-16:0", "41:0", "44:0", "50-51:0", "44:0"}
        << "44=0";
    // A new sensor's level is its default: the thermocouple table's, the least tachometer level.
    QTest::newRow("sensor 2 from discrete to thermocouple")
        << "" << 39 << "3" << QStringList{"39:0", "17-18:0", "42:0", "45:0", "52-53:0", "45:0"} << "45=100";
    QTest::newRow("sensor 1 from tachometer to thermocouple")
        << "38=1 44=998" << 38 << "3" << QStringList{"38:0", "15-16:0", "41:0", "44:0", "50-51:0", "44:0"}
        << "44=100";
    QTest::newRow("sensor 3 to tachometer takes the least level")
        << "40=2 46=100" << 40 << "1"
        << QStringList{"40:0", "19-20:0", "43:0", "46:0", "54-55:0", "46:0", "76-78:0"} << "46=4 76=131 77=232 78=0";
    QTest::newRow("sense 1 sets trigger B")
        << "38=1" << 41 << "1" << QStringList{"41:0", "16:0", "16:5", "51:0", "51:0", "56-57:0"} << "16=1 51=8";
    QTest::newRow("sense 2 sets trigger B")
        << "39=2" << 42 << "1" << QStringList{"42:0", "18:0", "18:5", "53:0", "53:0", "58-59:0"} << "18=1 53=8";
    QTest::newRow("sense 3 refreshes its pin and wipers")
        << "40=2 43=1 20=1 55=8" << 43 << "0" << QStringList{"43:0", "20:0", "20:5", "55:0", "55:0", "60:0", "83-84:0"}
        << "20=0 55=3";
    QTest::newRow("tachometer level refreshes the preset")
        << "38=1" << 44 << "998" << QStringList{"44:0", "70-72:0"} << "70=232 71=3 72=1";
    QTest::newRow("other level refreshes nothing else")
        << "39=2" << 45 << "100" << QStringList{"45:0"} << "81=100";
    // Pins 10/22 and 13/25 no longer follow one another.
    QTest::newRow("J1 pin 10 alone") << "" << 13 << "1" << QStringList{"13:0"} << "14=0";
    QTest::newRow("J1 pin 13 alone") << "" << 14 << "1" << QStringList{"14:0"} << "13=0";
}

// What a change of a row sets and refreshes besides.
void tst_Va17300Triggers::rules()
{
    QFETCH(QString, settings);
    QFETCH(int, row);
    QFETCH(QString, newValue);
    QFETCH(QStringList, refreshed);
    QFETCH(QString, after);
    apply(settings);
    QStringList found;
    connect(m_model.get(), &QAbstractItemModel::dataChanged, this,
            [&found](const QModelIndex &first, const QModelIndex &last, const QVector<int> &roles) {
                QVERIFY(roles.isEmpty());
                QVERIFY(first.column() == last.column());
                const QString rows = first.row() == last.row() ? QString::number(first.row())
                                                               : QStringLiteral("%1-%2").arg(first.row()).arg(last.row());
                found << QStringLiteral("%1:%2").arg(rows).arg(first.column());
            });
    QVERIFY(m_model->setData(value(row), newValue));
    QCOMPARE(found, refreshed);
    QCOMPARE(edit(row), newValue);
    for (const auto &expected : va17300TriggersSettings(after))
        QCOMPARE(edit(expected.first), expected.second);
}

CORVANE_TEST_MAIN(tst_Va17300Triggers)
#include "tst_va17300triggers.moc"
