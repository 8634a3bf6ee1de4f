// The pin and interconnect-box texts of the VA39-043 sheets: the tape and direct inputs, the rear
// hand microphone, the exchanged first two legends and the fixed alert key.
#ifndef Q_MOC_RUN
#include "va39043model.h"

#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <memory>
#endif

namespace {

// The values match the Sheet043 enumerators in va39043modelconnectors.cpp, which sit in an unnamed
// namespace there and cannot be used here. P3 is 2, a connector the VA39-043 tables have no entry
// for.
enum Va39043TextConnector { TextP1 = 0, TextP2 = 1, TextP3 = 2, TextJ1 = 3, TextJ2 = 4 };

} // namespace

class tst_Va39043ConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, and init() and cleanup() around every test function and every data
    // row.
    void initTestCase();
    void init();
    void cleanup();

    void pinTexts_data();
    void pinTexts();
    void boxTexts_data();
    void boxTexts();
    void legendChange_followsItsPins();
    void j2Box18_alertKeyWhateverRow62Holds_data();
    void j2Box18_alertKeyWhateverRow62Holds();

private:
    // Built anew for each data row, so a legend or row 62 changed in one test cannot reach the
    // texts of another.
    std::unique_ptr<Va39043Model> m_model;
};

void tst_Va39043ConnectorTexts::initTestCase()
{
    // The tables are put in place before openFiles(). If this check fails, Qt Test runs none of
    // the test functions.
    QVERIFY(StagedFiles::installLevelTables());
    RtsFile::instance()->openFiles();
}

void tst_Va39043ConnectorTexts::init()
{
    m_model = std::make_unique<Va39043Model>();
    m_model->afterCreated();
    // The expected texts rest on the defaults this sets: legend row 1 reads COM1 and legend row 2
    // reads COM2.
    m_model->newFile();
}

void tst_Va39043ConnectorTexts::cleanup()
{
    m_model.reset();
}

void tst_Va39043ConnectorTexts::pinTexts_data()
{
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    // Each pin of P1 reads the same on J1, each of P2 on J2.
    QTest::newRow("1") << 1 << "DIRECT AUDIO 2 HI" << "COM2 PTT";
    // Both tables answer here, with the legends crossed: P1 pin 2 names row 2, giving COM2 and "
    // RX HI", while P2 pin 2 names row 1, giving COM1 and " PTT".
    QTest::newRow("2") << 2 << "COM2 RX HI" << "COM1 PTT";
    QTest::newRow("3") << 3 << "COM1 RX HI" << "AUX PTT";
    // Pin 4 is in neither VA39-043 table, so both texts are what Va39001Model::connectorText()
    // returns.
    QTest::newRow("4") << 4 << "AUX RX HI" << "FM1 PTT";
    QTest::newRow("6") << 6 << "FM2 RX HI" << "REAR HAND PTT";
    QTest::newRow("11") << 11 << "MKR RX HI" << "ALERT 1 KEY";
    QTest::newRow("12") << 12 << "DME RX HI" << "ALERT 2 KEY";
    QTest::newRow("13") << 13 << "DIRECT AUDIO 1 HI" << "ALERT 3 KEY";
    QTest::newRow("14") << 14 << "TAPE LEFT HI" << "PA MIC HI";
    QTest::newRow("15") << 15 << "TAPE RIGHT HI" << "PA MIC LO";
    QTest::newRow("16") << 16 << "ICS TIE HI" << "ALERT ENABLE";
    QTest::newRow("18") << 18 << "PILOT PHN HI" << "COM2 MIC HI";
    QTest::newRow("19") << 19 << "LIGHTS INPUT" << "COM1 MIC HI";
    QTest::newRow("20") << 20 << "DIRECT AUDIO 2 LO" << "AUX MIC HI";
    QTest::newRow("21") << 21 << "COM2 RX LO" << "FM1 MIC HI";
    QTest::newRow("22") << 22 << "COM1 RX LO" << "FM2 MIC HI";
    QTest::newRow("23") << 23 << "AUX RX LO" << "REAR HAND MIC HI";
    QTest::newRow("24") << 24 << "FM1 RX LO" << "PILOT MIC HI";
    QTest::newRow("26") << 26 << "NAV1 RX LO" << "PAX 1 MIC HI";
    QTest::newRow("29") << 29 << "ADF2 RX LO" << "PAX 4 MIC HI";
    QTest::newRow("30") << 30 << "MKR RX LO" << "PAX 1 PHN HI";
    QTest::newRow("32") << 32 << "DIRECT AUDIO 1 LO" << "PAX 3 PHN HI";
    QTest::newRow("33") << 33 << "TAPE LEFT LO" << "PAX 4 & 5 PHN HI";
    QTest::newRow("34") << 34 << "TAPE RIGHT LO" << "POWER GROUND";
    QTest::newRow("35") << 35 << "ICS TIE LO" << "COM2 MIC LO";
    QTest::newRow("36") << 36 << "COPILOT PHN LO" << "COM1 MIC LO";
    QTest::newRow("37") << 37 << "PILOT PHN LO" << "AUX MIC LO";
    // The same number can be known on one sheet alone: P2 has an entry for pin 40, while on P1 it
    // falls through to the base class, which answers "Undefined".
    QTest::newRow("40") << 40 << "Undefined" << "REAR HAND MIC LO";
    QTest::newRow("43") << 43 << "Undefined" << "PAX 1 MIC LO";
    QTest::newRow("46") << 46 << "Undefined" << "PAX 4 MIC LO";
    QTest::newRow("47") << 47 << "Undefined" << "PAX 1 PHN LO";
    QTest::newRow("51") << 51 << "Undefined" << "Undefined";
}

void tst_Va39043ConnectorTexts::pinTexts()
{
    QFETCH(int, pin);
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    // connectorText() picks one table for P1 and J1 and another for P2 and J2, so each pair must
    // agree for every pin, including pins left to the base class.
    QCOMPARE(m_model->connectorText(TextP1, pin), p1);
    QCOMPARE(m_model->connectorText(TextJ1, pin), p1);
    QCOMPARE(m_model->connectorText(TextP2, pin), p2);
    QCOMPARE(m_model->connectorText(TextJ2, pin), p2);
    // Other connectors are the VA39-001's.
    QCOMPARE(m_model->connectorText(TextP3, pin), QStringLiteral("Undefined"));
}

void tst_Va39043ConnectorTexts::boxTexts_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    // The connector is cast to int because Qt Test requires the streamed type to be the column's
    // declared type. The text ends in a line break, as radio boxes 6 and J2 17 do.
    QTest::newRow("J1 1 legend 2's radio") << int(TextJ1) << 1 << "Default 043 Transceiver\n";
    QTest::newRow("J1 6 receiver") << int(TextJ1) << 6 << "Default 043 Receiver\n";
    QTest::newRow("J1 13") << int(TextJ1) << 13 << "DIRECT AUDIO2";
    QTest::newRow("J1 14") << int(TextJ1) << 14 << "TAPE LEFT";
    QTest::newRow("J1 15") << int(TextJ1) << 15 << "TAPE RIGHT";
    QTest::newRow("J1 16") << int(TextJ1) << 16 << "ICS TIE\nEXPANSION";
    QTest::newRow("J1 19") << int(TextJ1) << 19 << "+28 VDC LIGHTS";
    QTest::newRow("J2 6") << int(TextJ2) << 6 << "REAR HAND MIC";
    QTest::newRow("J2 7") << int(TextJ2) << 7 << "PILOT\nHEADSET JACK";
    QTest::newRow("J2 8") << int(TextJ2) << 8 << "COPILOT\nHEADSET JACK";
    QTest::newRow("J2 9") << int(TextJ2) << 9 << "PILOT TX SWITCH";
    QTest::newRow("J2 10") << int(TextJ2) << 10 << "PILOT ICS SWITCH";
    QTest::newRow("J2 11") << int(TextJ2) << 11 << "COPILOT TX SWITCH";
    QTest::newRow("J2 12") << int(TextJ2) << 12 << "COPILOT ICS SWITCH";
    QTest::newRow("J2 13") << int(TextJ2) << 13 << "PAX 1\nHEADSET JACK";
    QTest::newRow("J2 15") << int(TextJ2) << 15 << "PAX 3\nHEADSET JACK";
    QTest::newRow("J2 16") << int(TextJ2) << 16 << "PAX 4\nHEADSET JACK";
    QTest::newRow("J2 17 PA radio") << int(TextJ2) << 17 << "Default PA\n";
    // Box 19 has no text of its own and shows a pin: 11 + 19 - 18 = 12, so it reads as P2 pin 12
    // does.
    QTest::newRow("J2 19 pin 12") << int(TextJ2) << 19 << "ALERT 2 KEY";
    QTest::newRow("J2 20 pin 13") << int(TextJ2) << 20 << "ALERT 3 KEY";
    QTest::newRow("J2 21") << int(TextJ2) << 21 << "+28 VDC ALERT POWER";
    QTest::newRow("J2 22") << int(TextJ2) << 22 << "+28 VDC POWER";
    QTest::newRow("J2 23") << int(TextJ2) << 23 << "AIRFRAME GROUND";
    // Box 23 comes from the VA39-043 box table; box 24 is not in it and gets the same words from
    // the VA39-001.
    QTest::newRow("J2 24") << int(TextJ2) << 24 << "AIRFRAME GROUND";
    QTest::newRow("P1 13") << int(TextP1) << 13 << "Undefined";
}

void tst_Va39043ConnectorTexts::boxTexts()
{
    QFETCH(int, connector);
    QFETCH(int, box);
    QFETCH(QString, text);
    QCOMPARE(m_model->interfaceText(connector, box), text);
}

void tst_Va39043ConnectorTexts::legendChange_followsItsPins()
{
    // connectorText() reads the legend from the model on each call, so the new name shows at once:
    // row 1 now gives "HF9" + " RX HI" on P1 pin 3.
    m_model->setCurrentValue(1, QStringLiteral("HF9"));
    for (int connector : {TextP1, TextJ1}) {
        QCOMPARE(m_model->connectorText(connector, 3), QStringLiteral("HF9 RX HI"));
        QCOMPARE(m_model->connectorText(connector, 22), QStringLiteral("HF9 RX LO"));
        // Pin 2 carries legend 2, so it must stay as it was when legend 1 changes.
        QCOMPARE(m_model->connectorText(connector, 2), QStringLiteral("COM2 RX HI"));
    }
    for (int connector : {TextP2, TextJ2}) {
        QCOMPARE(m_model->connectorText(connector, 2), QStringLiteral("HF9 PTT"));
        QCOMPARE(m_model->connectorText(connector, 19), QStringLiteral("HF9 MIC HI"));
        QCOMPARE(m_model->connectorText(connector, 36), QStringLiteral("HF9 MIC LO"));
        QCOMPARE(m_model->connectorText(connector, 1), QStringLiteral("COM2 PTT"));
    }
    // J1 box 2 names the radio behind legend 1: its radio row, not box 1's.
    m_model->setCurrentValue(20, 6);
    // Row 20 now holds 6, the default receiver, while row 21 still holds 5, the default
    // transceiver. With both at 5 the two boxes would read alike and an exchange would not show.
    QCOMPARE(m_model->interfaceText(TextJ1, 2), QStringLiteral("Default 043 Receiver\n"));
    QCOMPARE(m_model->interfaceText(TextJ1, 1), QStringLiteral("Default 043 Transceiver\n"));
}

void tst_Va39043ConnectorTexts::j2Box18_alertKeyWhateverRow62Holds_data()
{
    QTest::addColumn<int>("held");
    // These are the three choices of row 62; 1, the alert 1 key, is also its default.
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
}

void tst_Va39043ConnectorTexts::j2Box18_alertKeyWhateverRow62Holds()
{
    QFETCH(int, held);
    m_model->setCurrentValue(Va39001Model::J2Pin11Row, held);
    QCOMPARE(m_model->connectorText(TextP2, 11), QStringLiteral("ALERT 1 KEY"));
    // Box 18 gives pin 11 + 18 - 18 = 11 and asks connectorText() for it, so pin and box must show
    // the same key.
    QCOMPARE(m_model->interfaceText(TextJ2, 18), QStringLiteral("ALERT 1 KEY"));
}

// The .moc file included after this holds the meta-object code for the Q_OBJECT class defined in
// this .cpp; without it the test would not link.
CORVANE_TEST_MAIN(tst_Va39043ConnectorTexts)
#include "tst_va39043connectortexts.moc"
