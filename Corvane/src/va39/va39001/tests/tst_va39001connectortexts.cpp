/*
 * Compares the texts Va39001Model gives for connector pins and interface boxes with tables of
 * expected strings. A row of a table names a connector, a pin or box and, in most tables, the
 * model rows to change first; the test writes those through apply() and then asks the model for
 * the text. The model is built anew for each table row, so a setting cannot reach the next one,
 * while the radio table is opened once for the whole run. Two further tests check that texts
 * driven by the same setting change together and that asking for texts changes no data.
 */
#ifndef Q_MOC_RUN
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001model.h"

#include <QMap>
#include <QSignalSpy>
#endif

namespace {

// The values are the connector numbers the model's text calls take. They must stay consecutive
// from P1 to J3, because texts_leaveModelUnchanged counts through them. The tables cast them to
// int to match the type of their column.
enum Connector { P1 = 0, P2 = 1, P3 = 2, J1 = 3, J2 = 4, J3 = 5 };

using Settings = QMap<int, QVariant>;

// Radio ids of the program's built-in radio table.
const int KnownRadio = 10;
// The model has no name for this id, so a radio box set to it must come out empty.
const int UnknownRadio = 150;

} // namespace

// Qt Test finds the slots by name: a slot ending in _data fills the table for the slot without
// that ending. init() and cleanup() run around every table row, not just once per test.
class tst_Va39001ConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectorText_data();
    void connectorText();
    void interfaceText_data();
    void interfaceText();
    void interfaceText_radioBoxes_data();
    void interfaceText_radioBoxes();
    void configurablePins_changeSheetsTogether();
    void texts_leaveModelUnchanged();

private:
    // Kept out of the slots, since Qt Test would otherwise take it for a test.
    void apply(const Settings &settings);
    // Owned here: valid from init() to cleanup(), null outside them.
    Va39001Model *model = nullptr;
};

void tst_Va39001ConnectorTexts::initTestCase()
{
    // A failure here ends initTestCase, and Qt Test then runs none of the tests.
    QVERIFY(StagedFiles::installLevelTables());
    // The radio table the RT rows name radios from.
    RtsFile::instance()->openFiles();
}

// Rows without settings check the texts of a new file, so the expected defaults in the tables
// depend on newFile().
void tst_Va39001ConnectorTexts::init()
{
    model = new Va39001Model;
    model->afterCreated();
    model->newFile();
}

// Qt Test calls this after a failed row too, so a check that returns early leaves no model behind.
void tst_Va39001ConnectorTexts::cleanup()
{
    delete model;
    model = nullptr;
}

// Each key is a model row, and its value goes into column 0. QMap hands out keys in ascending
// order, whatever order they were written in: {{62, 2}, {17, "XMFS"}} sets row 17 first. An empty
// map leaves the defaults alone.
void tst_Va39001ConnectorTexts::apply(const Settings &settings)
{
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        const QModelIndex index = model->index(it.key(), 0);
        model->setData(index, it.value(), Qt::EditRole);
        // Reading the value back shows a refused or altered setting here, rather than as a
        // puzzling wrong text later. A failed compare leaves only this helper; the calling test
        // goes on, but is still counted as failed.
        QCOMPARE(model->data(index, Qt::EditRole), it.value());
    }
}

void tst_Va39001ConnectorTexts::connectorText_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("pin");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("text");
    // With no settings to apply, a row checks the defaults.
    const Settings none;
    // Default legends: COM1 COM2 AUX FM1 FM2 NAV1 ADF1 MKR NAV2 ADF2 DME, CALL on 15, PA on 19.
    QTest::newRow("P1 1") << int(P1) << 1 << none << "CVR HI";
    QTest::newRow("P1 2") << int(P1) << 2 << none << "COM1 RX HI";
    QTest::newRow("P1 7") << int(P1) << 7 << none << "NAV1 RX HI";
    // Pins do not follow the order of the legends: NAV2 is ninth in the list above but sits on pin
    // 8, while ADF1 is seventh and sits on pin 9.
    QTest::newRow("P1 8") << int(P1) << 8 << none << "NAV2 RX HI";
    QTest::newRow("P1 9") << int(P1) << 9 << none << "ADF1 RX HI";
    QTest::newRow("P1 11") << int(P1) << 11 << none << "DME RX HI";
    QTest::newRow("P1 12") << int(P1) << 12 << none << "MKR RX HI";
    QTest::newRow("P1 13") << int(P1) << 13 << none << "DIRECT AUDIO HI";
    QTest::newRow("P1 19") << int(P1) << 19 << none << "LIGHTS INPUT";
    // On P1 the LO side of a pair is 19 pins above its HI side: CVR is on 1 and 20, COM1 on 2 and
    // 21, MKR on 12 and 31.
    QTest::newRow("P1 20") << int(P1) << 20 << none << "CVR LO";
    QTest::newRow("P1 21") << int(P1) << 21 << none << "COM1 RX LO";
    QTest::newRow("P1 31") << int(P1) << 31 << none << "MKR RX LO";
    QTest::newRow("P1 36") << int(P1) << 36 << none << "COPILOT PHN LO";
    QTest::newRow("P1 37") << int(P1) << 37 << none << "PILOT PHN LO";
    // J1 carries the same texts as P1: pin 27 is the LO side of NAV2's pin 8, as 8 + 19 = 27.
    QTest::newRow("J1 27") << int(J1) << 27 << none << "NAV2 RX LO";
    // Row 1 holds the first legend. When it is empty the ending stays, leading space included, and
    // no default name steps in.
    QTest::newRow("empty legend") << int(P1) << 2 << Settings{{1, QString()}} << " RX HI";
    QTest::newRow("edited legend") << int(P1) << 21 << Settings{{1, QStringLiteral("HF1")}} << "HF1 RX LO";
    // Rows 58, 59 and 60 each choose the use of a whole pair: 14 and 33, 15 and 34, 16 and 35.
    // Both pins of a pair must change with the one setting.
    QTest::newRow("P1 14 music") << int(P1) << 14 << Settings{{58, 0}} << "MUSIC LEFT HI";
    QTest::newRow("P1 33 composite") << int(P1) << 33 << Settings{{58, 1}} << "RX COMP OUT LO";
    QTest::newRow("P1 15 music") << int(P1) << 15 << Settings{{59, 0}} << "MUSIC RIGHT HI";
    QTest::newRow("P1 15 tie") << int(P1) << 15 << Settings{{59, 1}} << "DIGITAL TIE IN+";
    QTest::newRow("P1 34 tie") << int(P1) << 34 << Settings{{59, 1}} << "DIGITAL TIE IN-";
    QTest::newRow("P1 16 ics") << int(P1) << 16 << Settings{{60, 0}} << "ICS TIE HI";
    QTest::newRow("P1 35 ics") << int(P1) << 35 << Settings{{60, 0}} << "ICS TIE LO";
    QTest::newRow("P1 16 tie") << int(P1) << 16 << Settings{{60, 1}} << "DIGITAL TIE OUT+";
    QTest::newRow("P1 35 tie") << int(P1) << 35 << Settings{{60, 1}} << "DIGITAL TIE OUT-";

    QTest::newRow("P2 1") << int(P2) << 1 << none << "COM1 PTT";
    QTest::newRow("P2 5") << int(P2) << 5 << none << "FM2 PTT";
    QTest::newRow("P2 6 pax") << int(P2) << 6 << Settings{{61, 0}} << "PAX 1 TX PTT";
    // The word in brackets comes from another row: row 13 for this pin, here at its default, and
    // row 17 for pin 11 below.
    QTest::newRow("P2 6 mfsw") << int(P2) << 6 << Settings{{61, 1}} << "MF SW 2 OUTPUT (XMIT)";
    QTest::newRow("P2 7") << int(P2) << 7 << none << "PILOT TX PTT";
    QTest::newRow("P2 10") << int(P2) << 10 << none << "COPILOT ICS PTT";
    QTest::newRow("P2 11 pax") << int(P2) << 11 << Settings{{62, 0}} << "PAX 1 ICS PTT";
    QTest::newRow("P2 11 alert") << int(P2) << 11 << Settings{{62, 1}} << "ALERT 1 KEY";
    QTest::newRow("P2 11 mfsw") << int(P2) << 11 << Settings{{62, 2}, {17, QStringLiteral("XMFS")}}
                                << "MF SW 1 OUTPUT (XMFS)";
    // Row 62 has texts for 0 to 2. The model still stores a 3, as apply() verifies, and the pin
    // then reads "Undefined".
    QTest::newRow("P2 11 other") << int(P2) << 11 << Settings{{62, 3}} << "Undefined";
    // The choices are numbered differently from pin 11's: the alert key is 0 here but 1 there, and
    // the PAX text is 2 here but 0 there.
    QTest::newRow("P2 12 alert") << int(P2) << 12 << Settings{{63, 0}} << "ALERT 2 KEY";
    QTest::newRow("P2 12 legend") << int(P2) << 12 << Settings{{63, 1}} << "CALL";
    QTest::newRow("P2 12 pax") << int(P2) << 12 << Settings{{63, 2}} << "PAX 2 TX PTT";
    QTest::newRow("P2 13 alert") << int(P2) << 13 << Settings{{64, 0}} << "ALERT 3 KEY";
    // Pin 13 adds "PTT" to its legend, whereas pin 12 shows its legend bare.
    QTest::newRow("P2 13 legend") << int(P2) << 13 << Settings{{64, 1}} << "PA PTT";
    QTest::newRow("P2 13 pax") << int(P2) << 13 << Settings{{64, 2}} << "PAX 2 ICS PTT";
    QTest::newRow("P2 13 other") << int(P2) << 13 << Settings{{64, 3}} << "Undefined";
    QTest::newRow("P2 14") << int(P2) << 14 << none << "PA MIC HI";
    QTest::newRow("P2 15") << int(P2) << 15 << none << "PA MIC LO";
    QTest::newRow("P2 16") << int(P2) << 16 << none << "ALERT ENABLE";
    QTest::newRow("P2 17") << int(P2) << 17 << none << "POWER INPUT";
    QTest::newRow("P2 18") << int(P2) << 18 << none << "COM1 MIC HI";
    QTest::newRow("P2 22") << int(P2) << 22 << none << "FM2 MIC HI";
    QTest::newRow("P2 23") << int(P2) << 23 << none << "PAX 1 MIC HI";
    QTest::newRow("P2 24") << int(P2) << 24 << none << "PILOT MIC HI";
    QTest::newRow("P2 25") << int(P2) << 25 << none << "COPILOT MIC HI";
    QTest::newRow("P2 26") << int(P2) << 26 << none << "PAX 2 MIC HI";
    QTest::newRow("P2 29") << int(P2) << 29 << none << "PAX 5 MIC HI";
    QTest::newRow("P2 30") << int(P2) << 30 << none << "PAX 1 PHN HI";
    QTest::newRow("P2 32") << int(P2) << 32 << none << "PAX 3 PHN HI";
    QTest::newRow("P2 33") << int(P2) << 33 << none << "PAX 4 & 5 PHN HI";
    QTest::newRow("P2 34") << int(P2) << 34 << none << "POWER GROUND";
    // On P2 the microphone and headphone pairs lie 17 pins apart: COM1 MIC is on 18 and 35, PAX 1
    // PHN on 30 and 47.
    QTest::newRow("P2 35") << int(P2) << 35 << none << "COM1 MIC LO";
    QTest::newRow("P2 39") << int(P2) << 39 << none << "FM2 MIC LO";
    QTest::newRow("P2 40") << int(P2) << 40 << none << "PAX 1 MIC LO";
    QTest::newRow("P2 41") << int(P2) << 41 << none << "PILOT MIC LO";
    QTest::newRow("P2 42") << int(P2) << 42 << none << "COPILOT MIC LO";
    QTest::newRow("P2 43") << int(P2) << 43 << none << "PAX 2 MIC LO";
    QTest::newRow("P2 46") << int(P2) << 46 << none << "PAX 5 MIC LO";
    QTest::newRow("P2 47") << int(P2) << 47 << none << "PAX 1 PHN LO";
    QTest::newRow("P2 49") << int(P2) << 49 << none << "PAX 3 PHN LO";
    QTest::newRow("P2 50") << int(P2) << 50 << none << "PAX 4 & 5 PHN LO";
    QTest::newRow("J2 35") << int(J2) << 35 << none << "COM1 MIC LO";

    // Pins count from 1, up to 37 on P1 and 50 on P2. The numbers just outside, the connectors P3
    // and J3, and connector numbers outside the enum must all give "Undefined".
    QTest::newRow("P1 0") << int(P1) << 0 << none << "Undefined";
    QTest::newRow("P1 38") << int(P1) << 38 << none << "Undefined";
    QTest::newRow("P2 0") << int(P2) << 0 << none << "Undefined";
    QTest::newRow("P2 51") << int(P2) << 51 << none << "Undefined";
    QTest::newRow("P3 1") << int(P3) << 1 << none << "Undefined";
    QTest::newRow("J3 1") << int(J3) << 1 << none << "Undefined";
    QTest::newRow("connector 6") << 6 << 1 << none << "Undefined";
    QTest::newRow("connector -1") << -1 << 1 << none << "Undefined";
}

void tst_Va39001ConnectorTexts::connectorText()
{
    QFETCH(int, connector);
    QFETCH(int, pin);
    QFETCH(Settings, settings);
    QFETCH(QString, text);
    apply(settings);
    QCOMPARE(model->connectorText(connector, pin), text);
}

// A box stands for a whole pair, so its text drops the HI and LO of the pins: row 58 at 0 gives
// "MUSIC LEFT" here and "MUSIC LEFT HI" on P1 pin 14. J1's boxes 1 to 13 name radios and have
// their own table below.
void tst_Va39001ConnectorTexts::interfaceText_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("box");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("text");
    const Settings none;
    QTest::newRow("J1 14 music") << int(J1) << 14 << Settings{{58, 0}} << "MUSIC LEFT";
    QTest::newRow("J1 14 composite") << int(J1) << 14 << Settings{{58, 1}} << "RX COMP OUT";
    QTest::newRow("J1 15 music") << int(J1) << 15 << Settings{{59, 0}} << "MUSIC RIGHT";
    QTest::newRow("J1 15 tie") << int(J1) << 15 << Settings{{59, 1}} << "DIGITAL TIE IN";
    // The line break is part of the text and splits it over two lines in the box.
    QTest::newRow("J1 16 ics") << int(J1) << 16 << Settings{{60, 0}} << "ICS TIE\nEXPANSION";
    QTest::newRow("J1 16 tie") << int(J1) << 16 << Settings{{60, 1}} << "DIGITAL TIE OUT";
    QTest::newRow("J1 17") << int(J1) << 17 << none << "COPILOT\nHEADSET JACK";
    QTest::newRow("J1 18") << int(J1) << 18 << none << "PILOT\nHEADSET JACK";
    QTest::newRow("J1 19 5V") << int(J1) << 19 << Settings{{81, 0}} << "+5 VDC LIGHTS";
    QTest::newRow("J1 19 14V") << int(J1) << 19 << Settings{{81, 1}} << "+14 VDC LIGHTS";
    QTest::newRow("J1 19 28V") << int(J1) << 19 << Settings{{81, 2}} << "+28 VDC LIGHTS";
    QTest::newRow("J1 20") << int(J1) << 20 << none << "Undefined";
    QTest::newRow("J1 0") << int(J1) << 0 << none << "Undefined";
    QTest::newRow("J2 6") << int(J2) << 6 << none << "PILOT";
    QTest::newRow("J2 7") << int(J2) << 7 << none << "COPILOT";
    QTest::newRow("J2 8") << int(J2) << 8 << none << "PILOT TX SWITCH";
    QTest::newRow("J2 9") << int(J2) << 9 << none << "PILOT ICS SWITCH";
    QTest::newRow("J2 10") << int(J2) << 10 << none << "COPILOT TX SWITCH";
    QTest::newRow("J2 11") << int(J2) << 11 << none << "COPILOT ICS SWITCH";
    QTest::newRow("J2 12") << int(J2) << 12 << none << "PAX 1";
    QTest::newRow("J2 16") << int(J2) << 16 << none << "PAX 5";
    // Boxes 18 to 21 follow rows 61 to 64, the same rows that set P2 pins 6, 11, 12 and 13.
    QTest::newRow("J2 18") << int(J2) << 18 << Settings{{61, 0}} << "PAX 1 TX PTT";
    QTest::newRow("J2 19 alert") << int(J2) << 19 << Settings{{62, 1}} << "ALERT 1 KEY";
    QTest::newRow("J2 19 other") << int(J2) << 19 << Settings{{62, 3}} << "Undefined";
    QTest::newRow("J2 20") << int(J2) << 20 << Settings{{63, 1}} << "CALL";
    QTest::newRow("J2 21") << int(J2) << 21 << Settings{{64, 2}} << "PAX 2 ICS PTT";
    QTest::newRow("J2 22") << int(J2) << 22 << none << "+28 VDC ALERT POWER";
    QTest::newRow("J2 23") << int(J2) << 23 << none << "+28 VDC POWER";
    QTest::newRow("J2 24") << int(J2) << 24 << none << "AIRFRAME GROUND";
    QTest::newRow("J2 25") << int(J2) << 25 << none << "Undefined";
    // Only J1 and J2 have boxes; the same numbers on other connectors give "Undefined".
    QTest::newRow("P1 box") << int(P1) << 1 << none << "Undefined";
    QTest::newRow("P2 box") << int(P2) << 6 << none << "Undefined";
    QTest::newRow("J3 box") << int(J3) << 1 << none << "Undefined";
}

void tst_Va39001ConnectorTexts::interfaceText()
{
    QFETCH(int, connector);
    QFETCH(int, box);
    QFETCH(Settings, settings);
    QFETCH(QString, text);
    apply(settings);
    QCOMPARE(model->interfaceText(connector, box), text);
}

// For the boxes of the legend radios, the row is 19 plus the legend's place in the default list.
// J1 box 7 belongs to pin 8, NAV2, which is ninth, hence row 28; box 11 belongs to MKR, which is
// eighth, hence row 27. Direct audio, CVR and PA have rows outside that run.
void tst_Va39001ConnectorTexts::interfaceText_radioBoxes_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("rtRow");
    QTest::newRow("J1 1") << int(J1) << 1 << 20;
    QTest::newRow("J1 5") << int(J1) << 5 << 24;
    QTest::newRow("J1 6") << int(J1) << 6 << 25;
    QTest::newRow("J1 7") << int(J1) << 7 << 28;
    QTest::newRow("J1 8") << int(J1) << 8 << 26;
    QTest::newRow("J1 11") << int(J1) << 11 << 27;
    QTest::newRow("J1 12") << int(J1) << 12 << 31;
    QTest::newRow("J1 13 CVR") << int(J1) << 13 << 69;
    // J2's first five boxes read the same rows as J1's, so one radio setting serves both sheets.
    QTest::newRow("J2 1") << int(J2) << 1 << 20;
    QTest::newRow("J2 5") << int(J2) << 5 << 24;
    QTest::newRow("J2 17 PA") << int(J2) << 17 << 32;
}

void tst_Va39001ConnectorTexts::interfaceText_radioBoxes()
{
    QFETCH(int, connector);
    QFETCH(int, box);
    QFETCH(int, rtRow);
    // A radio of the table: its name over its model.
    apply({{rtRow, KnownRadio}});
    QCOMPARE(model->interfaceText(connector, box), QStringLiteral("ARC (Cessna)\nRT328T"));
    // No radio of the table: an empty box, not "Undefined".
    apply({{rtRow, UnknownRadio}});
    // QString compares a null and an empty string as equal, so either passes.
    QCOMPARE(model->interfaceText(connector, box), QString());
}

void tst_Va39001ConnectorTexts::configurablePins_changeSheetsTogether()
{
    // P2 pin 6, J2 pin 6 and J2 box 18 follow setting 61 together.
    apply({{61, 0}});
    QCOMPARE(model->connectorText(P2, 6), QStringLiteral("PAX 1 TX PTT"));
    QCOMPARE(model->connectorText(J2, 6), QStringLiteral("PAX 1 TX PTT"));
    QCOMPARE(model->interfaceText(J2, 18), QStringLiteral("PAX 1 TX PTT"));
    // Row 13 supplies the word in brackets, so this also proves that a changed word reaches all
    // three places.
    apply({{61, 1}, {13, QStringLiteral("INTR")}});
    const QString mfsw = QStringLiteral("MF SW 2 OUTPUT (INTR)");
    QCOMPARE(model->connectorText(P2, 6), mfsw);
    QCOMPARE(model->connectorText(J2, 6), mfsw);
    QCOMPARE(model->interfaceText(J2, 18), mfsw);
}

void tst_Va39001ConnectorTexts::texts_leaveModelUnchanged()
{
    // The spy starts after init(), so the signals of newFile() are not counted.
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    for (int connector = P1; connector <= J3; ++connector) {
        // 0 to 51 covers every pin and box and goes one past each end of P2's 50 pins, so the
        // "Undefined" answers are included too.
        for (int n = 0; n <= 51; ++n) {
            model->connectorText(connector, n);
            model->interfaceText(connector, n);
        }
    }
    QCOMPARE(changes.count(), 0);
}

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included after it.
CORVANE_TEST_MAIN(tst_Va39001ConnectorTexts)
#include "tst_va39001connectortexts.moc"
