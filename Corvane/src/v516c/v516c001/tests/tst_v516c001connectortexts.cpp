/*
 * Compares the pin and box texts that V516C001Model returns from connectorText() and
 * interfaceText() with fixed expectations. initTestCase() stages the data files and adds one radio
 * to the shared RtsFile list; init() then builds a fresh model around which each test function or
 * data row runs. The tests edit rows through setRow(), or load a configuration text, and read the
 * texts back. Tests that loop over several edits call init() themselves, so that every pass starts
 * from the default legends and radios.
 */
#ifndef Q_MOC_RUN
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "v516c001model.h"

#include <QMap>

#include <memory>
#endif

namespace {

// The main, direct audio and expansion connectors' pins with the default legends.
const char *const v516cMainPinTexts[] = {
    "DYNAMIC MIC -", "DYNAMIC MIC +", "MIC SHIELD", "HI LEVEL MIC HI", "HI LEVEL MIC LO",
    "USER TX PTT", "USER ICS PTT", "USER 600 OHM PHN", "USER 8 OHM PHN", "USER PHN LO",
    "POWER GROUND", "POWER INPUT", "RX COMMON", "INTERCOM AUDIO", "INTERCOM LOAD",
    "150 OHM LOAD 1", "RX 4 600 OHM LOAD", "COM4 PTT", "COM5 PTT", "COM6 PTT",
    "COM1 MIC HI", "COM2 MIC HI", "COM3 MIC HI", "CVR 1 LO", "COM6 RX HI",
    "150 OHM LOAD 2", "COM1 RX HI", "RX 1 600 OHM LOAD", "COM2 RX HI", "RX 2 600 OHM LOAD",
    "COM3 RX HI", "RX 3 600 OHM LOAD", "COM4 RX HI", "COM1 PTT", "COM2 PTT",
    "COM3 PTT", "COM4 MIC HI", "COM5 MIC HI", "COM6 MIC HI", "CVR 1 HI",
    "NAV2 RX HI", "COM5 RX HI", "ADF1 RX HI", "NAV1 RX HI", "DME RX HI",
    "SHEILD 1", "MKR RX HI", "SHEILD 2", "ADF2 RX HI", "LIGHTS INPUT",
};
// Fifteen texts with pin 1 at index 0, so pin 16 is the first without one;
// noTableEntry_empty_data() asks for it as {1, 16}.
const char *const v516cDirectAudioPinTexts[] = {
    "DIRECT AUDIO 1 HI", "DIRECT AUDIO 2 HI", "DIRECT AUDIO 3 HI", "DIRECT AUDIO 4 HI", "VAC ICS TIE HI",
    "PVT INTERCOM AUDIO HI", "PVT INTERCOM LOAD", "SPARE", "DIRECT AUDIO 1 LO", "DIRECT AUDIO 2 LO",
    "DIRECT AUDIO 3 LO", "DIRECT AUDIO 4 LO", "VAC ICS TIE LO", "PVT INTERCOM AUDIO LO", "AUDIO SHIELD",
};
// Twenty-five texts. The index is the pin less one: "COM1 REMOTE TRANSMIT SELECT" stands at index
// 8 and is pin 9, which legendChange_reachesEveryPinOfItsRadio() lists as {2, 9}.
const char *const v516cExpansionPinTexts[] = {
    "COM7 RX HI", "COM8 RX HI", "MUSIC LEFT HI", "MUSIC RIGHT HI", "RX COMPOSITE HI",
    "COM7 PTT", "COM7 MIC HI", "COM8 MIC HI", "COM1 REMOTE TRANSMIT SELECT", "COM2 REMOTE TRANSMIT SELECT",
    "COM3 REMOTE TRANSMIT SELECT", "COM4 REMOTE TRANSMIT SELECT", "COM5 REMOTE TRANSMIT SELECT", "COM7 RX LO",
    "COM8 RX LO", "MUSIC LEFT LO", "MUSIC RIGHT LO", "RX COMPOSITE LO", "COM8 PTT",
    "COM7 MIC LO", "COM8 MIC LO", "COM6 REMOTE TRANSMIT SELECT", "COM7 REMOTE TRANSMIT SELECT",
    "COM8 REMOTE TRANSMIT SELECT", "SPARE",
};

// A radio of the user's list with a model text, and an id the radio table does not know.
const int v516cKnownRadio = 250;
const int v516cUnknownRadio = 249;

// Taking the array by reference keeps its length N, so the three tables need neither a count nor
// an end marker.
template<std::size_t N>
QStringList v516cTexts(const char *const (&texts)[N])
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromLatin1(text);
    return list;
}

} // namespace

class tst_V516C001ConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultLegends_everyPin_data();
    void defaultLegends_everyPin();
    void emptyLegend_leavesTheSuffix();
    void legendChange_reachesEveryPinOfItsRadio();
    void configurablePins_eachRowItsPair_data();
    void configurablePins_eachRowItsPair();
    void noTableEntry_empty_data();
    void noTableEntry_empty();
    void interfaceBoxes_data();
    void interfaceBoxes();
    void radioBoxes_followTheAssignedRadio();

private:
    void setRow(int row, const QVariant &value);
    // Replaced by each init() call, also by those inside test loops, so a QModelIndex taken before
    // such a call must not be used after it.
    std::unique_ptr<V516C001Model> m_model;
};

void tst_V516C001ConnectorTexts::initTestCase()
{
    // Both files have to be in place before init() first calls afterCreated(), because the model
    // takes its tables from them.
    QVERIFY(StagedFiles::install(QStringLiteral("products/v516c001/v516c001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    // The radio list is a single instance shared by all tests here, so the extra radio is added
    // once and not in init(), which would append it again for each test.
    RtsFile::instance()->appendNew(v516cKnownRadio, QStringLiteral("KING"), QStringLiteral("KY 196A"),
                                   Rt::Transceiver, QStringLiteral("7.75"), QString(), QStringLiteral("0.250"),
                                   QString(), 0);
}

void tst_V516C001ConnectorTexts::init()
{
    // The order matters: afterCreated() fills the tables, and newFile() sets the rows to defaults
    // that partly come from those tables.
    m_model = std::make_unique<V516C001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_V516C001ConnectorTexts::cleanup()
{
    m_model.reset();
}

// The result of setData() is not checked, since it is false when the row already holds the value;
// reading the value back covers both cases. A failed QCOMPARE leaves only this helper, and the
// calling test goes on.
void tst_V516C001ConnectorTexts::setRow(int row, const QVariant &value)
{
    const QModelIndex index = m_model->index(row, 0);
    m_model->setData(index, value, Qt::EditRole);
    QCOMPARE(m_model->data(index, Qt::EditRole), value);
}

void tst_V516C001ConnectorTexts::defaultLegends_everyPin_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<QStringList>("texts");
    // The connector argument counts from 0, so P1 is 0, P2 is 1 and P3 is 2.
    QTest::newRow("P1") << 0 << v516cTexts(v516cMainPinTexts);
    QTest::newRow("P2") << 1 << v516cTexts(v516cDirectAudioPinTexts);
    QTest::newRow("P3") << 2 << v516cTexts(v516cExpansionPinTexts);
}

// Every pin of a connector, and the same texts for the interconnect sheet's view of it (4-6).
void tst_V516C001ConnectorTexts::defaultLegends_everyPin()
{
    QFETCH(int, connector);
    QFETCH(QStringList, texts);
    // Pins count from 1 and the list from 0: pin 29 is compared with texts.at(28), "COM2 RX HI".
    // The loop ends with the expected list; places past it are left to noTableEntry_empty().
    for (int pin = 1; pin <= texts.size(); ++pin) {
        QCOMPARE(m_model->connectorText(connector, pin), texts.at(pin - 1));
        QCOMPARE(m_model->connectorText(connector + 4, pin), texts.at(pin - 1));
    }
}

void tst_V516C001ConnectorTexts::emptyLegend_leavesTheSuffix()
{
    // Row 2 holds the COM2 legend. Only the legend part of a text is replaced, so "COM2 RX HI"
    // becomes " RX HI" with its leading space.
    setRow(2, QString());
    QCOMPARE(m_model->connectorText(0, 29), QStringLiteral(" RX HI"));
    QCOMPARE(m_model->connectorText(4, 35), QStringLiteral(" PTT"));
    QCOMPARE(m_model->connectorText(6, 10), QStringLiteral(" REMOTE TRANSMIT SELECT"));
}

// A legend shows on every pin of its radio and nowhere else.
void tst_V516C001ConnectorTexts::legendChange_reachesEveryPinOfItsRadio()
{
    struct Legend
    {
        int row;
        QList<QPair<int, int>> pins; // connector, pin
    };
    // Each list must be complete, because a pin missing from it is expected to keep its old text.
    // The pins follow the default legends: row 13 holds "DME", whose one pin is 45 of connector 0,
    // "DME RX HI".
    const QList<Legend> legends = {
        {1, {{0, 21}, {0, 27}, {0, 34}, {2, 9}}},
        {5, {{0, 19}, {0, 38}, {0, 42}, {2, 13}}},
        {6, {{0, 20}, {0, 25}, {0, 39}, {2, 22}}},
        {7, {{2, 1}, {2, 6}, {2, 7}, {2, 14}, {2, 20}, {2, 23}}},
        {8, {{2, 2}, {2, 8}, {2, 15}, {2, 19}, {2, 21}, {2, 24}}},
        {10, {{0, 41}}},
        {12, {{0, 49}}},
        {13, {{0, 45}}},
    };
    for (const Legend &legend : legends) {
        // A new model puts the default legends back; otherwise the "before" texts would still show
        // HF9 on the pins of the previous row.
        init();
        QMap<QPair<int, int>, QString> before;
        // All three connectors are read up to pin 50, past the 15 and 25 texts of the smaller two,
        // so those empty places are also checked for staying empty.
        for (int connector = 0; connector <= 2; ++connector)
            for (int pin = 1; pin <= 50; ++pin)
                before.insert({connector, pin}, m_model->connectorText(connector, pin));
        setRow(legend.row, QStringLiteral("HF9"));
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QString now = m_model->connectorText(it.key().first, it.key().second);
            // For a listed pin the part after the legend must survive: "COM1 RX HI" from its first
            // space is " RX HI", and so is "HF9 RX HI" from position 3.
            if (legend.pins.contains(it.key()))
                QVERIFY2(now.startsWith(QLatin1String("HF9 ")) && now.mid(3) == it.value().mid(it.value().indexOf(' ')),
                         qPrintable(QStringLiteral("row %1 pin %2: %3").arg(legend.row).arg(it.key().second).arg(now)));
            else
                QVERIFY2(now == it.value(),
                         qPrintable(QStringLiteral("row %1 pin %2/%3: %4").arg(legend.row).arg(it.key().first)
                                        .arg(it.key().second).arg(now)));
        }
    }
}

void tst_V516C001ConnectorTexts::configurablePins_eachRowItsPair_data()
{
    QTest::addColumn<int>("pin16");
    QTest::addColumn<int>("pin40");
    QTest::addColumn<QStringList>("texts"); // pins 16, 24, 26, 40
    // The pin 16 row decides the texts of pins 16 and 26, and the pin 40 row those of 24 and 40.
    // The four rows cover every combination, so a mix-up of the two pairs shows.
    QTest::newRow("both off") << 0 << 0 << QStringList{"150 OHM LOAD 1", "CVR 1 LO", "150 OHM LOAD 2", "CVR 1 HI"};
    QTest::newRow("16 on") << 1 << 0 << QStringList{"CVR 2 HI", "CVR 1 LO", "CVR 2 LO", "CVR 1 HI"};
    QTest::newRow("40 on") << 0 << 1 << QStringList{"150 OHM LOAD 1", "JUMPER 2", "150 OHM LOAD 2", "JUMPER 1"};
    QTest::newRow("both on") << 1 << 1 << QStringList{"CVR 2 HI", "JUMPER 2", "CVR 2 LO", "JUMPER 1"};
}

void tst_V516C001ConnectorTexts::configurablePins_eachRowItsPair()
{
    QFETCH(int, pin16);
    QFETCH(int, pin40);
    QFETCH(QStringList, texts);
    // An edit switches both rows together; a configuration file sets each on its own.
    const QByteArray file = QStringLiteral("[Corvane]\nProduct=V516C-001\nVersion=1.0.0\n\n[Data]\n"
                                           "J1Pin16=%1\nJ1Pin40=%2\n").arg(pin16).arg(pin40).toLatin1();
    QVERIFY(m_model->readFileText(file, QStringLiteral("pins.cvn")));
    // Both stored values are checked first, so a configuration text that was not taken over fails
    // here and not as a wrong pin text.
    QCOMPARE(m_model->data(m_model->index(V516C001Model::J1Pin16Row, 0), Qt::EditRole).toInt(), pin16);
    QCOMPARE(m_model->data(m_model->index(V516C001Model::J1Pin40Row, 0), Qt::EditRole).toInt(), pin40);
    // The order must match that of the texts column.
    const int pins[] = {16, 24, 26, 40};
    for (int connector : {0, 4}) {
        for (int i = 0; i < 4; ++i)
            QCOMPARE(m_model->connectorText(connector, pins[i]), texts.at(i));
    }
    // The other pins keep their texts.
    QCOMPARE(m_model->connectorText(0, 15), QStringLiteral("INTERCOM LOAD"));
    // Pins 15 and 41 are the neighbours of 16 and 40, so a switch that is off by one pin would
    // show.
    QCOMPARE(m_model->connectorText(0, 41), QStringLiteral("NAV2 RX HI"));
}

void tst_V516C001ConnectorTexts::noTableEntry_empty_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("pin");
    // Connectors without a table (3, 7, -1), pins below 1, and the first pin past each table: 51,
    // 16 and 26, with 51 and 26 also asked through the views 4 and 6.
    for (const QPair<int, int> &place : QList<QPair<int, int>>{{3, 1}, {7, 1}, {-1, 1}, {0, 0}, {0, -1}, {0, 51},
                                                               {4, 51}, {1, 16}, {5, 0}, {2, 26}, {6, 26}})
        QTest::addRow("%d,%d", place.first, place.second) << place.first << place.second;
}

void tst_V516C001ConnectorTexts::noTableEntry_empty()
{
    QFETCH(int, connector);
    QFETCH(int, pin);
    QCOMPARE(m_model->connectorText(connector, pin), QString());
}

void tst_V516C001ConnectorTexts::interfaceBoxes_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("J2 1") << 5 << 1 << "ALERT 1 SOURCE";
    QTest::newRow("J2 3") << 5 << 3 << "ALERT 3 SOURCE";
    QTest::newRow("J2 4") << 5 << 4 << "ALERT 4 SOURCE";
    QTest::newRow("J3 3") << 6 << 3 << "MUSIC LEFT";
    QTest::newRow("J3 4") << 6 << 4 << "MUSIC RIGHT";
    QTest::newRow("J3 5") << 6 << 5 << "RECORDER";
    // The places just before and just after the boxes of connectors 4 (1-13), 5 (1-4) and 6 (1-5),
    // and connectors without boxes. An undefined box answers "Undefined", whereas an undefined pin
    // answers an empty string.
    for (const QPair<int, int> &place : QList<QPair<int, int>>{{4, 0}, {4, 14}, {5, 0}, {5, 5}, {6, 0}, {6, 6},
                                                               {0, 1}, {1, 1}, {2, 1}, {3, 1}, {7, 1}, {-1, 1}})
        QTest::addRow("undefined %d,%d", place.first, place.second) << place.first << place.second << "Undefined";
}

void tst_V516C001ConnectorTexts::interfaceBoxes()
{
    QFETCH(int, connector);
    QFETCH(int, box);
    QFETCH(QString, text);
    QCOMPARE(m_model->interfaceText(connector, box), text);
}

// J1 boxes 2-13 show the radios of COM1 to COM8 and NAV1 to NAV4, J3 boxes 1 and 2 those of
// COM7 and COM8; the lighting box follows the lighting voltage.
void tst_V516C001ConnectorTexts::radioBoxes_followTheAssignedRadio()
{
    const QString known = QStringLiteral("KING\nKY 196A");
    // The row stores an index into the voltage choices, so 2 is +28 Vdc and 0 is +5 Vdc.
    setRow(V516C001Model::LightingVoltageRow, 2);
    QCOMPARE(m_model->interfaceText(4, 1), QStringLiteral("+28 Vdc"));
    setRow(V516C001Model::LightingVoltageRow, 0);
    QCOMPARE(m_model->interfaceText(4, 1), QStringLiteral("+5 Vdc"));

    for (int box = 2; box <= 13; ++box) {
        // Without a new model the box of the previous pass would still hold the unknown radio, and
        // the default text expected below would be missing.
        init();
        // Box 2 belongs to row 21 and box 13 to row 32, the first COM and the fourth NAV radio.
        const int row = box + 19;
        QStringList before;
        for (int other = 2; other <= 13; ++other)
            before << m_model->interfaceText(4, other);
        // The default radio has a name but no model text: the line break still follows it.
        QCOMPARE(before.at(box - 2),
                 m_model->data(m_model->index(row, 0), CvnModel::RtNameRole).toString() + QLatin1Char('\n'));
        // A lone line break has size 1, so this makes sure that the default radio really has a
        // name.
        QVERIFY(before.at(box - 2).size() > 1);
        setRow(row, v516cKnownRadio);
        // Only the edited box may change; the other eleven must keep the texts read before the
        // edit.
        QStringList after = before;
        after[box - 2] = known;
        for (int other = 2; other <= 13; ++other)
            QCOMPARE(m_model->interfaceText(4, other), after.at(other - 2));
        // Rows 27 and 28 also show on boxes 1 and 2 of J3; 0 stands for a row without a J3 box.
        const int j3Box = row == 27 ? 1 : row == 28 ? 2 : 0;
        if (j3Box)
            QCOMPARE(m_model->interfaceText(6, j3Box), known);
        setRow(row, v516cUnknownRadio);
        // A radio that is not in the list gives an empty text, without the line break that a
        // nameless model would leave.
        QCOMPARE(m_model->interfaceText(4, box), QString());
        if (j3Box)
            QCOMPARE(m_model->interfaceText(6, j3Box), QString());
    }
    // No other box of J3 to J5 shows a radio.
    init();
    // With both radios set, box 3 must keep its fixed text and not take over the radio of a
    // neighbouring box.
    setRow(27, v516cKnownRadio);
    setRow(28, v516cUnknownRadio);
    QCOMPARE(m_model->interfaceText(6, 1), known);
    QCOMPARE(m_model->interfaceText(6, 2), QString());
    QCOMPARE(m_model->interfaceText(6, 3), QStringLiteral("MUSIC LEFT"));
}

// The moc output is included after the class because the Q_OBJECT class is defined in this source
// file and the generated code needs its full definition.
CORVANE_TEST_MAIN(tst_V516C001ConnectorTexts)
#include "tst_v516c001connectortexts.moc"
