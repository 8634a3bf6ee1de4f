/*
 * Checks the pin and box texts of Va39002Model against literal strings, and its shifted J2 boxes
 * against a Va39001Model. Before a test function or data row, init() builds both models new and
 * loads their defaults, so settings do not carry over. A data row's settings go through apply() to
 * setData(), and the text is read afterwards. The VA39-001 model gets no settings and serves as
 * the reference for the shifted boxes.
 */
#ifndef Q_MOC_RUN
#include "va39002model.h"

#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QMap>
#endif

namespace {

// These numbers must equal those of the enum in va39002modelconnectors.cpp, which is local to that
// file; 2 is skipped in both.
enum Va39002Sheet { P1 = 0, P2 = 1, J1 = 3, J2 = 4 };

using Settings = QMap<int, QVariant>;

// A radio of the program's radio table, and its box text.
const int KnownRadio = 10;
// The line break is part of the compared text, and the string has to match what the radio table
// gives for id KnownRadio.
const char *const KnownRadioText = "ARC (Cessna)\nRT328T";

} // namespace

class tst_Va39002ConnectorTexts : public QObject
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
    void j1Pin20_switchesPinsAndBox();

private:
    void apply(const Settings &settings);
    Va39002Model *model = nullptr;
    Va39001Model *va39001 = nullptr;
};

void tst_Va39002ConnectorTexts::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    RtsFile::instance()->openFiles();
}

// QtTest runs this before each data row as well as each plain test, so renaming row 6 in one data
// row leaves the next with FM3.
void tst_Va39002ConnectorTexts::init()
{
    model = new Va39002Model;
    model->afterCreated();
    model->newFile();
    va39001 = new Va39001Model;
    va39001->afterCreated();
    va39001->newFile();
}

// Clearing the pointers after the delete leaves no dangling address between tests.
void tst_Va39002ConnectorTexts::cleanup()
{
    delete model;
    delete va39001;
    model = nullptr;
    va39001 = nullptr;
}

// QMap iterates in ascending key order, so lower rows are written first whatever the order in the
// data row. An empty map leaves the defaults. The result of setData() is dropped; a refused edit
// shows up as a wrong text.
void tst_Va39002ConnectorTexts::apply(const Settings &settings)
{
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        model->setData(model->index(it.key(), 0), it.value(), Qt::EditRole);
}

void tst_Va39002ConnectorTexts::connectorText_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("pin");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("text");
    const Settings none;
    // Default legends: COM1 COM2 AUX FM1 FM2 FM3 NAV1 ADF, NAV2 on 10, M/D on 11.
    for (int connector : {int(P1), int(J1)}) {
        // P1 and J1 share one branch of connectorText(), so both sheets expect the same texts; the
        // prefix keeps the data tags apart.
        const QByteArray sheet = connector == P1 ? "P1 " : "J1 ";
        // The literal becomes a QString column value. The enum values are cast in the loop because
        // QtTest checks a value's type against its int column.
        QTest::newRow((sheet + "1").constData()) << connector << 1 << none << "CVR HI";
        QTest::newRow((sheet + "2").constData()) << connector << 2 << none << "COM1 RX HI";
        QTest::newRow((sheet + "6").constData()) << connector << 6 << none << "FM2 RX HI";
        QTest::newRow((sheet + "7").constData()) << connector << 7 << none << "NAV1 RX HI";
        QTest::newRow((sheet + "8").constData()) << connector << 8 << none << "NAV2 RX HI";
        QTest::newRow((sheet + "9").constData()) << connector << 9 << none << "FM3 RX HI";
        QTest::newRow((sheet + "10").constData()) << connector << 10 << none << "ADF RX HI";
        QTest::newRow((sheet + "11").constData()) << connector << 11 << none << "M/D (DME) RX HI";
        QTest::newRow((sheet + "12").constData()) << connector << 12 << none << "M/D (MKR) RX HI";
        QTest::newRow((sheet + "13").constData()) << connector << 13 << none << "DIRECT AUDIO 1 HI";
        QTest::newRow((sheet + "14").constData()) << connector << 14 << none << "MUSIC LEFT HI";
        // Pin 19 is left out of the HI/LO pairing, so the VA39-001 text is returned.
        QTest::newRow((sheet + "19").constData()) << connector << 19 << none << "LIGHTS INPUT";
        // From pin 20 the base is pin - 19: 20 gives 1 (CVR), 26 gives 7 (NAV1), 28 gives 9 (row
        // 6, FM3).
        QTest::newRow((sheet + "20").constData()) << connector << 20 << none << "CVR LO";
        QTest::newRow((sheet + "21").constData()) << connector << 21 << none << "COM1 RX LO";
        QTest::newRow((sheet + "26").constData()) << connector << 26 << none << "NAV1 RX LO";
        QTest::newRow((sheet + "27").constData()) << connector << 27 << none << "NAV2 RX LO";
        QTest::newRow((sheet + "28").constData()) << connector << 28 << none << "FM3 RX LO";
        QTest::newRow((sheet + "29").constData()) << connector << 29 << none << "ADF RX LO";
        QTest::newRow((sheet + "30").constData()) << connector << 30 << none << "M/D (DME) RX LO";
        QTest::newRow((sheet + "31").constData()) << connector << 31 << none << "M/D (MKR) RX LO";
        QTest::newRow((sheet + "32").constData()) << connector << 32 << none << "DIRECT AUDIO 1 LO";
        // Pins above 32 go to the VA39-001 text; 38 has none there and reads Undefined.
        QTest::newRow((sheet + "33").constData()) << connector << 33 << none << "MUSIC LEFT LO";
        QTest::newRow((sheet + "38").constData()) << connector << 38 << none << "Undefined";
        // The pin text is built from row 6 at the time of the call, so a new legend reaches both
        // sides of the pair: pin 9, and pin 28 as 28 - 19.
        QTest::newRow((sheet + "9 renamed").constData()) << connector << 9 << Settings{{6, "HF1"}} << "HF1 RX HI";
        QTest::newRow((sheet + "28 renamed").constData()) << connector << 28 << Settings{{6, "HF1"}} << "HF1 RX LO";
        QTest::newRow((sheet + "1 direct").constData()) << connector << 1 << Settings{{98, 1}} << "DIRECT AUDIO2 HI";
        QTest::newRow((sheet + "20 direct").constData()) << connector << 20 << Settings{{98, 1}} << "DIRECT AUDIO2 LO";
    }
    for (int connector : {int(P2), int(J2)}) {
        const QByteArray sheet = connector == P2 ? "P2 " : "J2 ";
        QTest::newRow((sheet + "5").constData()) << connector << 5 << none << "FM2 PTT";
        QTest::newRow((sheet + "12").constData()) << connector << 12 << none << "ALERT 2 KEY";
        QTest::newRow((sheet + "13").constData()) << connector << 13 << none << "FM3 PTT";
        // Pin 13 returns before the VA39-001 code is asked, so an edit of row 64 cannot change it.
        QTest::newRow((sheet + "13 whatever row 64").constData()) << connector << 13 << Settings{{64, 2}} << "FM3 PTT";
        QTest::newRow((sheet + "14").constData()) << connector << 14 << none << "FM3 MIC HI";
        QTest::newRow((sheet + "15").constData()) << connector << 15 << none << "FM3 MIC LO";
        QTest::newRow((sheet + "13 renamed").constData()) << connector << 13 << Settings{{6, "HF1"}} << "HF1 PTT";
        QTest::newRow((sheet + "14 renamed").constData()) << connector << 14 << Settings{{6, "HF1"}} << "HF1 MIC HI";
        QTest::newRow((sheet + "15 renamed").constData()) << connector << 15 << Settings{{6, "HF1"}} << "HF1 MIC LO";
        QTest::newRow((sheet + "16").constData()) << connector << 16 << none << "ALERT ENABLE";
        QTest::newRow((sheet + "35").constData()) << connector << 35 << none << "COM1 MIC LO";
    }
}

void tst_Va39002ConnectorTexts::connectorText()
{
    QFETCH(int, connector);
    QFETCH(int, pin);
    QFETCH(Settings, settings);
    QFETCH(QString, text);
    apply(settings);
    QCOMPARE(model->connectorText(connector, pin), text);
}

void tst_Va39002ConnectorTexts::interfaceText_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("box");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("text");
    const Settings none;
    QTest::newRow("J1 1 direct") << int(J1) << 1 << Settings{{98, 1}} << "DIRECT AUDIO2";
    QTest::newRow("J1 14") << int(J1) << 14 << none << "MUSIC LEFT";
    QTest::newRow("J1 19") << int(J1) << 19 << none << "+28 VDC LIGHTS";
    // Boxes 7 and 17 are answered before the shifts, so a radio in row 25 or 32 leaves their text
    // alone.
    QTest::newRow("J2 7") << int(J2) << 7 << none << "PILOT";
    QTest::newRow("J2 7 with radios") << int(J2) << 7 << Settings{{25, KnownRadio}} << "PILOT";
    // Boxes 8 to 16 ask the VA39-001 for one box lower: 8 reads 7 (COPILOT), 16 reads 15 (PAX 4).
    QTest::newRow("J2 8") << int(J2) << 8 << none << "COPILOT";
    QTest::newRow("J2 9") << int(J2) << 9 << none << "PILOT TX SWITCH";
    QTest::newRow("J2 12") << int(J2) << 12 << none << "COPILOT ICS SWITCH";
    QTest::newRow("J2 13") << int(J2) << 13 << none << "PAX 1";
    QTest::newRow("J2 16") << int(J2) << 16 << none << "PAX 4";
    QTest::newRow("J2 17") << int(J2) << 17 << none << "PAX 5";
    QTest::newRow("J2 17 with radios") << int(J2) << 17 << Settings{{32, KnownRadio}} << "PAX 5";
    QTest::newRow("J2 18") << int(J2) << 18 << none << "PAX 1 TX PTT";
    QTest::newRow("J2 19") << int(J2) << 19 << Settings{{62, 1}} << "ALERT 1 KEY";
    QTest::newRow("J2 20") << int(J2) << 20 << none << "ALERT 2 KEY";
    QTest::newRow("J2 21") << int(J2) << 21 << none << "+28 VDC ALERT POWER";
    QTest::newRow("J2 22") << int(J2) << 22 << none << "+28 VDC POWER";
    // Box 23 reads VA39-001 box 24, and box 24 lies outside the shift and reads 24 too, hence the
    // same text twice.
    QTest::newRow("J2 23") << int(J2) << 23 << none << "AIRFRAME GROUND";
    QTest::newRow("J2 24") << int(J2) << 24 << none << "AIRFRAME GROUND";
    QTest::newRow("P1 box") << int(P1) << 1 << none << "Undefined";
}

void tst_Va39002ConnectorTexts::interfaceText()
{
    QFETCH(int, connector);
    QFETCH(int, box);
    QFETCH(Settings, settings);
    QFETCH(QString, text);
    apply(settings);
    QCOMPARE(model->interfaceText(connector, box), text);
}

// rtRow is the row whose radio fills the box. Boxes do not follow row order: J1 box 9 takes row
// 29, box 10 row 27 and box 12 row 28. Row 25 serves both J1 box 7 and J2 box 6.
void tst_Va39002ConnectorTexts::interfaceText_radioBoxes_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("rtRow");
    // Row 98 stays 0 here, so box 1 is not replaced by the direct audio text.
    QTest::newRow("J1 1 CVR") << int(J1) << 1 << 69;
    QTest::newRow("J1 2") << int(J1) << 2 << 20;
    QTest::newRow("J1 7 sixth transceiver") << int(J1) << 7 << 25;
    QTest::newRow("J1 8 NAV1") << int(J1) << 8 << 26;
    QTest::newRow("J1 9 NAV2") << int(J1) << 9 << 29;
    QTest::newRow("J1 10 ADF") << int(J1) << 10 << 27;
    QTest::newRow("J1 11 DME") << int(J1) << 11 << 30;
    QTest::newRow("J1 12 MKR") << int(J1) << 12 << 28;
    QTest::newRow("J1 13 DIRECT1") << int(J1) << 13 << 31;
    QTest::newRow("J2 1") << int(J2) << 1 << 20;
    QTest::newRow("J2 6 sixth transceiver") << int(J2) << 6 << 25;
}

void tst_Va39002ConnectorTexts::interfaceText_radioBoxes()
{
    QFETCH(int, connector);
    QFETCH(int, box);
    QFETCH(int, rtRow);
    apply({{rtRow, KnownRadio}});
    QCOMPARE(model->interfaceText(connector, box), QString::fromLatin1(KnownRadioText));
}

void tst_Va39002ConnectorTexts::j1Pin20_switchesPinsAndBox()
{
    // Gives box 1 a radio text first, so the switch back to 0 can be seen to restore it.
    apply({{69, KnownRadio}});
    // 1 comes first: the default is 0, so ending on 0 tests a real return to the CVR texts.
    for (int selection : {1, 0}) {
        apply({{98, selection}});
        const bool direct = selection == 1;
        QCOMPARE(model->connectorText(P1, 1), direct ? QStringLiteral("DIRECT AUDIO2 HI") : QStringLiteral("CVR HI"));
        QCOMPARE(model->connectorText(J1, 20), direct ? QStringLiteral("DIRECT AUDIO2 LO") : QStringLiteral("CVR LO"));
        QCOMPARE(model->interfaceText(J1, 1),
                 direct ? QStringLiteral("DIRECT AUDIO2") : QString::fromLatin1(KnownRadioText));
    }
    // The J2 boxes that move show what the VA39-001 shows one box away.
    for (int box = 8; box <= 16; ++box)
        QCOMPARE(model->interfaceText(J2, box), va39001->interfaceText(J2, box - 1));
    // Boxes 21 to 23 read 22 to 24 of the VA39-001.
    for (int box = 21; box <= 23; ++box)
        QCOMPARE(model->interfaceText(J2, box), va39001->interfaceText(J2, box + 1));
}

CORVANE_TEST_MAIN(tst_Va39002ConnectorTexts)
#include "tst_va39002connectortexts.moc"
