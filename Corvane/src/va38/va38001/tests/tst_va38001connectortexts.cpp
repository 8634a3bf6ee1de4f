// The VA38-001's pin and equipment-box texts, as the wiring sheets print them.
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38001model.h"

#include <memory>
#endif

namespace {

// Row settings a case starts from.
struct Va38001TextPreset {
    int row;
    int value;
};
using Va38001TextPresets = QVector<Va38001TextPreset>;

} // namespace

// QTest keeps column values in QVariants, so the list type must be known to the meta-type system
// before addColumn and QFETCH can use it. The macro specialises a template of Qt and therefore
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Va38001TextPresets)

class tst_Va38001ConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pinTexts_data();
    void pinTexts();
    void jSheetsRepeatTheirPConnectors();
    void outsideTheTables_undefined();
    void legendChange_followsOnEveryPin();
    void interfaceTexts_data();
    void interfaceTexts();
    void interfaceMaps_variantEntriesWin();

private:
    std::unique_ptr<Va38001Model> m_model;
};

void tst_Va38001ConnectorTexts::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// Runs before each data row as well as each plain case, so pin settings, legends and interface
// maps changed by one case do not reach the next. newFile brings the rows to their defaults, which
// the entries without presets rely on.
void tst_Va38001ConnectorTexts::init()
{
    m_model = std::make_unique<Va38001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va38001ConnectorTexts::cleanup()
{
    m_model.reset();
}

// Connectors count from 0: 0 to 2 are P1 to P3 and 3 to 5 are J1 to J3, while pins keep their
// printed numbers from 1. Each entry gives the presets to apply first and the text expected
// afterwards.
void tst_Va38001ConnectorTexts::pinTexts_data()
{
    QTest::addColumn<Va38001TextPresets>("presets");
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");

    const Va38001TextPresets none;
    // Turns one row to 1, its second choice: on(105) makes the list {{105, 1}}, which moves P1
    // pins 1 and 20 from DIRECT AUDIO 1 to LEFT CVR.
    const auto on = [](int row) { return Va38001TextPresets{{row, 1}}; };
    // P1: receivers in the legends' order, the selectable pairs both ways.
    QTest::newRow("P1 1 direct") << none << 0 << 1 << QStringLiteral("DIRECT AUDIO 1 HI");
    QTest::newRow("P1 20 cvr") << on(105) << 0 << 20 << QStringLiteral("LEFT CVR LO");
    // Pins 2 and 3 run against the radio numbers: pin 2 carries COM2 and pin 3 COM1. Sorting them
    // would cross the two receivers.
    QTest::newRow("P1 2") << none << 0 << 2 << QStringLiteral("COM2 RX HI");
    QTest::newRow("P1 3") << none << 0 << 3 << QStringLiteral("COM1 RX HI");
    QTest::newRow("P1 7") << none << 0 << 7 << QStringLiteral("NAV1 RX HI");
    QTest::newRow("P1 10 direct3") << none << 0 << 10 << QStringLiteral("DIRECT3 RX HI");
    QTest::newRow("P1 30") << none << 0 << 30 << QStringLiteral("NAV4 RX LO");
    QTest::newRow("P1 31") << none << 0 << 31 << QStringLiteral("COM6 RX LO");
    QTest::newRow("P1 13 direct") << none << 0 << 13 << QStringLiteral("DIRECT AUDIO 2 HI");
    QTest::newRow("P1 32 cvr") << on(106) << 0 << 32 << QStringLiteral("RIGHT CVR LO");
    QTest::newRow("P1 14 music") << none << 0 << 14 << QStringLiteral("MUSIC LEFT HI");
    // Rows 107 and 108 each decide a pair of pins, 14 with 33 and 15 with 34, so the HI and LO
    // texts of a pair change together.
    QTest::newRow("P1 33 composite") << on(107) << 0 << 33 << QStringLiteral("LEFT RX COMP OUT LO");
    QTest::newRow("P1 15 music") << none << 0 << 15 << QStringLiteral("MUSIC RIGHT HI");
    QTest::newRow("P1 34 music") << none << 0 << 34 << QStringLiteral("MUSIC RIGHT LO");
    QTest::newRow("P1 15 composite") << on(108) << 0 << 15 << QStringLiteral("RIGHT RX COMP OUT HI");
    QTest::newRow("P1 34 composite") << on(108) << 0 << 34 << QStringLiteral("RIGHT RX COMP OUT LO");
    QTest::newRow("P1 16") << none << 0 << 16 << QStringLiteral("ICS TIE HI");
    QTest::newRow("P1 36") << none << 0 << 36 << QStringLiteral("LEFT USER PHN LO");
    QTest::newRow("P1 37") << none << 0 << 37 << QStringLiteral("RIGHT USER PHN LO");
    QTest::newRow("P1 19") << none << 0 << 19 << QStringLiteral("LIGHTS INPUT");
    // P2: transmitters, the passengers and the rear hand microphone or passenger 6.
    QTest::newRow("P2 1") << none << 1 << 1 << QStringLiteral("COM2 PTT");
    QTest::newRow("P2 5") << none << 1 << 5 << QStringLiteral("COM5 PTT");
    QTest::newRow("P2 6 rear") << none << 1 << 6 << QStringLiteral("REAR HAND PTT");
    QTest::newRow("P2 6 pax") << on(109) << 1 << 6 << QStringLiteral("PAX 6 TX PTT");
    QTest::newRow("P2 23 rear") << none << 1 << 23 << QStringLiteral("REAR HAND MIC HI");
    QTest::newRow("P2 40 rear") << none << 1 << 40 << QStringLiteral("REAR HAND MIC LO");
    // Only row 109 is preset for pins 23 and 40. setData carries the choice on to rows 110 and
    // 111, so one setting moves all three passenger 6 pins away from the rear hand microphone.
    QTest::newRow("P2 23 pax") << on(109) << 1 << 23 << QStringLiteral("PAX 6 MIC HI");
    QTest::newRow("P2 40 pax") << on(109) << 1 << 40 << QStringLiteral("PAX 6 MIC LO");
    QTest::newRow("P2 7") << none << 1 << 7 << QStringLiteral("RIGHT USER TX PTT");
    QTest::newRow("P2 10") << none << 1 << 10 << QStringLiteral("LEFT USER ICS PTT");
    QTest::newRow("P2 12") << none << 1 << 12 << QStringLiteral("PAX 5 MIC LO");
    QTest::newRow("P2 13") << none << 1 << 13 << QStringLiteral("COM6 PTT");
    QTest::newRow("P2 15") << none << 1 << 15 << QStringLiteral("COM6 MIC LO");
    QTest::newRow("P2 16") << none << 1 << 16 << QStringLiteral("PAX 5 & 6 PHN HI");
    QTest::newRow("P2 17") << none << 1 << 17 << QStringLiteral("POWER INPUT");
    QTest::newRow("P2 18") << none << 1 << 18 << QStringLiteral("COM2 MIC HI");
    QTest::newRow("P2 35") << none << 1 << 35 << QStringLiteral("COM2 MIC LO");
    QTest::newRow("P2 39") << none << 1 << 39 << QStringLiteral("COM5 MIC LO");
    QTest::newRow("P2 24") << none << 1 << 24 << QStringLiteral("RIGHT USER MIC HI");
    QTest::newRow("P2 42") << none << 1 << 42 << QStringLiteral("LEFT USER MIC LO");
    QTest::newRow("P2 26") << none << 1 << 26 << QStringLiteral("PAX 1 MIC HI");
    QTest::newRow("P2 46") << none << 1 << 46 << QStringLiteral("PAX 4 MIC LO");
    QTest::newRow("P2 30") << none << 1 << 30 << QStringLiteral("PAX 1 PHN HI");
    QTest::newRow("P2 49") << none << 1 << 49 << QStringLiteral("PAX 3 PHN LO");
    QTest::newRow("P2 33") << none << 1 << 33 << QStringLiteral("PAX 4 PHN HI");
    QTest::newRow("P2 34") << none << 1 << 34 << QStringLiteral("POWER GROUND");
    QTest::newRow("P2 50") << none << 1 << 50 << QStringLiteral("PAX 4,5 & 6 PHN LO");
    // P3: the remote transmit selects of COM1 to COM6 and the ICS isolate input.
    QTest::newRow("P3 1") << none << 2 << 1 << QStringLiteral("COM1 REMOTE TX SELECT");
    QTest::newRow("P3 6") << none << 2 << 6 << QStringLiteral("COM6 REMOTE TX SELECT");
    QTest::newRow("P3 15") << none << 2 << 15 << QStringLiteral("ICS ISOLATE MODE");
    // Pins 7 to 14 lie between the six transmit selects and pin 15 but carry no signal, so they
    // give the same word as a pin number outside the connector.
    for (int pin = 7; pin <= 14; ++pin)
        QTest::addRow("P3 %d", pin) << none << 2 << pin << QStringLiteral("Undefined");
}

void tst_Va38001ConnectorTexts::pinTexts()
{
    QFETCH(Va38001TextPresets, presets);
    QFETCH(int, connector);
    QFETCH(int, pin);
    QFETCH(QString, text);
    // setData answers false for a value the row already holds, so each preset must differ from the
    // default or this check fails. Its rules also bring linked rows along before the text is read.
    for (const auto &preset : presets)
        QVERIFY(m_model->setData(m_model->index(preset.row, 0), preset.value, Qt::EditRole));
    QCOMPARE(m_model->connectorText(connector, pin), text);
}

void tst_Va38001ConnectorTexts::jSheetsRepeatTheirPConnectors()
{
    // With every selectable pin moved off its default, so that both settings are compared.
    for (int row = Va38001Model::J1Pin1Row; row <= Va38001Model::J2Pin6Row; ++row) {
        // The result of setData is not checked because a row may have followed an earlier one:
        // after pin 14 is set to 1, pin 15 already holds 1 and setData answers false. Reading the
        // row back is what proves the setting.
        m_model->setData(m_model->index(row, 0), 1, Qt::EditRole);
        QCOMPARE(m_model->data(m_model->index(row, 0), Qt::EditRole).toInt(), 1);
    }
    const int pins[] = {37, 50, 15};
    for (int p = 0; p < 3; ++p) {
        // Runs one step past both ends, for P1 from pin 0 to pin 38, so the two connectors must
        // also agree where they have no pin.
        for (int pin = 0; pin <= pins[p] + 1; ++pin)
            QCOMPARE(m_model->connectorText(p + 3, pin), m_model->connectorText(p, pin));
    }
}

void tst_Va38001ConnectorTexts::outsideTheTables_undefined()
{
    const QString undefined = QStringLiteral("Undefined");
    // Index -1 stands below P1 and 6 above J3. Pins 0 to 51 cover the largest connector, with 50
    // pins, and one number on either side.
    for (const int connector : {-1, 6}) {
        for (int pin = 0; pin <= 51; ++pin)
            QCOMPARE(m_model->connectorText(connector, pin), undefined);
    }
    // For a valid connector the first pin is 1 and the last is 37, 50 or 15, so 0 and the number
    // after the last must both fall through to the fallback text.
    QCOMPARE(m_model->connectorText(0, 0), undefined);
    QCOMPARE(m_model->connectorText(0, 38), undefined);
    QCOMPARE(m_model->connectorText(1, 0), undefined);
    QCOMPARE(m_model->connectorText(1, 51), undefined);
    QCOMPARE(m_model->connectorText(2, 0), undefined);
    QCOMPARE(m_model->connectorText(2, 16), undefined);
}

void tst_Va38001ConnectorTexts::legendChange_followsOnEveryPin()
{
    // Stands ready to press Ok, so a duplicate legend message would be recorded for the check at
    // the end instead of blocking the run. HF1, the empty text and %2 match no other row's legend,
    // so none is expected.
    CorvaneTest::ModalAnswerer duplicate(QMessageBox::Ok);
    // Row 2 is the legend of the left COM2 position, the button of RT row 25.
    QVERIFY(m_model->setData(m_model->index(2, 0), QStringLiteral("HF1"), Qt::EditRole));
    QCOMPARE(m_model->connectorText(0, 2), QStringLiteral("HF1 RX HI"));
    QCOMPARE(m_model->connectorText(3, 21), QStringLiteral("HF1 RX LO"));
    QCOMPARE(m_model->connectorText(1, 1), QStringLiteral("HF1 PTT"));
    QCOMPARE(m_model->connectorText(4, 35), QStringLiteral("HF1 MIC LO"));
    // An empty legend leaves the rest of the text as it is, its leading blank included.
    QVERIFY(m_model->setData(m_model->index(2, 0), QString(), Qt::EditRole));
    QCOMPARE(m_model->connectorText(0, 2), QStringLiteral(" RX HI"));
    QCOMPARE(m_model->connectorText(1, 1), QStringLiteral(" PTT"));
    QCOMPARE(m_model->connectorText(1, 35), QStringLiteral(" MIC LO"));
    // A legend is text, never a pattern.
    QVERIFY(m_model->setData(m_model->index(6, 0), QStringLiteral("%2"), Qt::EditRole));
    // If the text were put together with chained QString::arg calls, a legend of %2 could be taken
    // for a place marker and replaced. It has to come out unchanged in front of RX HI and REMOTE
    // TX SELECT.
    QCOMPARE(m_model->connectorText(0, 12), QStringLiteral("%2 RX HI"));
    QCOMPARE(m_model->connectorText(2, 6), QStringLiteral("%2 REMOTE TX SELECT"));
    QVERIFY(!duplicate.answered());
}

// Box numbers belong to the equipment boxes of a sheet, not to pins. A box with a radio shows
// maker and type on two lines, looked up from the id in its radio row.
void tst_Va38001ConnectorTexts::interfaceTexts_data()
{
    QTest::addColumn<Va38001TextPresets>("presets");
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");

    const Va38001TextPresets none;
    // Box 4 of J1 and box 2 of J2 show the radio of RT row 24 (COM1), box 1 of J1 that of 34.
    QTest::newRow("J1 4 default") << none << 3 << 4 << QStringLiteral("Default Transceiver\n");
    QTest::newRow("J1 4 radio") << Va38001TextPresets{{24, 10}} << 3 << 4 << QStringLiteral("ARC (Cessna)\nRT328T");
    // An id absent from the radio list gives an empty text. Undefined answers a box without
    // content or a lighting value without a voltage, not an unknown radio.
    QTest::newRow("J1 4 unknown radio") << Va38001TextPresets{{24, 199}} << 3 << 4 << QString();
    QTest::newRow("J2 2 radio") << Va38001TextPresets{{24, 11}} << 4 << 2 << QStringLiteral("Becker\nAR 6201");
    QTest::newRow("J1 1 direct1") << Va38001TextPresets{{34, 12}} << 3 << 1 << QStringLiteral("Becker\nAR 3209");
    // COM6 appears in two boxes, 13 on J1 and 6 on J2. Both read row 29, so one radio id must give
    // the same text in each.
    QTest::newRow("J1 13 com6") << Va38001TextPresets{{29, 10}} << 3 << 13 << QStringLiteral("ARC (Cessna)\nRT328T");
    QTest::newRow("J2 6 com6") << Va38001TextPresets{{29, 10}} << 4 << 6 << QStringLiteral("ARC (Cessna)\nRT328T");
    // Fixed boxes.
    QTest::newRow("J1 14") << none << 3 << 14 << QStringLiteral("MUSIC LEFT");
    QTest::newRow("J1 16") << none << 3 << 16 << QStringLiteral("ICS TIE EXPANSION");
    QTest::newRow("J1 18") << none << 3 << 18 << QStringLiteral("RIGHT USER\nHEADSET JACK");
    QTest::newRow("J1 19 5V") << Va38001TextPresets{{78, 0}} << 3 << 19 << QStringLiteral("+5 VDC LIGHTS");
    QTest::newRow("J1 19 14V") << Va38001TextPresets{{78, 1}} << 3 << 19 << QStringLiteral("+14 VDC LIGHTS");
    QTest::newRow("J1 19 28V") << Va38001TextPresets{{78, 2}} << 3 << 19 << QStringLiteral("+28 VDC LIGHTS");
    QTest::newRow("J1 19 3") << Va38001TextPresets{{78, 3}} << 3 << 19 << QStringLiteral("Undefined");
    QTest::newRow("J1 20") << none << 3 << 20 << QStringLiteral("Undefined");
    QTest::newRow("J2 7") << none << 4 << 7 << QStringLiteral("RIGHT USER\nHEADSET JACK");
    QTest::newRow("J2 12") << none << 4 << 12 << QStringLiteral("LEFT USER ICS SWITCH");
    QTest::newRow("J2 13") << none << 4 << 13 << QStringLiteral("PAX 1");
    QTest::newRow("J2 17") << none << 4 << 17 << QStringLiteral("PAX 5");
    QTest::newRow("J2 18") << none << 4 << 18 << QStringLiteral("REAR HAND MIC");
    QTest::newRow("J2 19") << none << 4 << 19 << QStringLiteral("+28 VDC POWER");
    QTest::newRow("J2 20") << none << 4 << 20 << QStringLiteral("AIRFRAME GROUND");
    QTest::newRow("J2 21") << none << 4 << 21 << QStringLiteral("Undefined");
    QTest::newRow("J2 0") << none << 4 << 0 << QStringLiteral("Undefined");
    // Only the J sheets have boxes.
    QTest::newRow("P1 1") << none << 0 << 1 << QStringLiteral("Undefined");
    QTest::newRow("P2 2") << none << 1 << 2 << QStringLiteral("Undefined");
    QTest::newRow("J3 1") << none << 5 << 1 << QStringLiteral("Undefined");
}

void tst_Va38001ConnectorTexts::interfaceTexts()
{
    // Row 78 already starts at 2, so setData would answer false for the 28 V entry;
    // setCurrentValue has no such answer to check.
    QFETCH(Va38001TextPresets, presets);
    QFETCH(int, connector);
    QFETCH(int, box);
    QFETCH(QString, text);
    // Straight into the rows: the radio ids and voltages need not pass the editing rules.
    for (const auto &preset : presets)
        m_model->setCurrentValue(preset.row, preset.value);
    QCOMPARE(m_model->interfaceText(connector, box), text);
}

void tst_Va38001ConnectorTexts::interfaceMaps_variantEntriesWin()
{
    // A variant changes the maps: a mapped box shows its radio over a fixed text, -1 none.
    m_model->setCurrentValue(25, 10);
    // The accessor hands out the model's own map, so an insert takes effect on the next
    // interfaceText. Box 14 otherwise prints MUSIC LEFT; mapped to row 25 it prints the radio with
    // id 10.
    m_model->j1InterfaceRows().insert(14, 25);
    m_model->j2InterfaceRows().insert(3, -1);
    // Box 21 is beyond the 20 boxes J2 has by itself. A map entry alone is enough to give it a
    // text.
    m_model->j2InterfaceRows().insert(21, 25);
    QCOMPARE(m_model->interfaceText(3, 14), QStringLiteral("ARC (Cessna)\nRT328T"));
    QCOMPARE(m_model->interfaceText(4, 3), QStringLiteral("Undefined"));
    QCOMPARE(m_model->interfaceText(4, 21), QStringLiteral("ARC (Cessna)\nRT328T"));
    // Without its entry box 4 has no fixed text to fall back on, so it reads Undefined.
    m_model->j1InterfaceRows().remove(4);
    QCOMPARE(m_model->interfaceText(3, 4), QStringLiteral("Undefined"));
}

CORVANE_TEST_MAIN(tst_Va38001ConnectorTexts)
#include "tst_va38001connectortexts.moc"
