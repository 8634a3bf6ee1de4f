// The function of every contact and the label of every interface box, dumped in full against
// the drawings' tables, with the first user's COM1 legend "VHF1" and a radio on COM1.
#ifndef Q_MOC_RUN
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vrx2001testmodel.h"

#include <memory>
#endif

namespace {

// A radio of the program's radio table, and an id that names none.
constexpr int vrx2001TextsKnownRadio = 10;
// Stands for "no radio" in these cases: a row set to it gives an empty box label, not "Undefined".
constexpr int vrx2001TextsUnknownRadio = 150;
// The label the radio table gives for the known id. The line break is part of the text and is
// compared with it.
const QString vrx2001TextsRadioLabel = QStringLiteral("ARC (Cessna)\nRT328T");

// "VHF1" on COM1, the other legends as a new file has them.
const QStringList vrx2001TextsLegends{"",     "VHF1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
                                      "COM8", "COM9", "CM10", "NAV1", "NAV2", "NAV3", "NAV4"};

// The list starts with an empty entry so that positions equal model rows: 1 to 10 are the COM
// legends and 11 to 14 the NAV legends, so row 10 gives "CM10". Row 0 holds no legend.
QString vrx2001L(int row)
{
    return vrx2001TextsLegends.at(row);
}

// Texts of pins 0 .. last + 1: the pin 0 and the one past the end are empty.
QStringList vrx2001Framed(const QStringList &pins)
{
    // With the empty text in front, the position in the list is the pin number. P1's 62 contacts
    // become 64 texts, for pins 0 to 63.
    return QStringList{QString()} + pins + QStringList{QString()};
}

QStringList vrx2001ExpectedP1()
{
    // The texts are appended in pin order and nothing else gives a contact its number, so a text
    // left out or added shifts all that follow. The legend loops state which pins they fill and
    // double as markers when counting.
    QStringList pins;
    for (int pin = 1; pin <= 10; ++pin)
        pins << vrx2001L(pin) + " RX HI";
    pins << "USER1 CVR HI" << "USER1 PHONES HI" << "USER2 CVR HI" << "USER2 PHONES HI"
         << "USER3 PHONES HI" << "USER4 PHONES HI" << "USER5 PHONES HI" << "USER6 PHONES HI"
         << "USER7 PHONES HI" << "USER8 PHONES HI" << "SPARE" << "DIRECT1 HI";
    // The low side of a pair sits 22 pins above its high side: pin 23 takes legend 1 and becomes
    // "VHF1 RX LO", the partner of pin 1.
    for (int pin = 23; pin <= 32; ++pin)
        pins << vrx2001L(pin - 22) + " RX LO";
    // Pins 33 to 62. The NAV names are written out because init() leaves those legends as a new
    // file has them; NAV4 lands on pins 50 and 51, which texts_followTheirRows() changes.
    pins << "USER1 CVR LO" << "USER1 PHONES LO" << "USER2 CVR LO" << "USER2 PHONES LO"
         << "USER3 PHONES LO" << "USER4 PHONES LO" << "USER5 PHONES LO" << "USER6 PHONES LO"
         << "USER7 PHONES LO" << "USER8 PHONES LO" << "DIRECT1 LO"
         << "NAV1 RX HI" << "NAV1 RX LO" << "NAV2 RX HI" << "NAV2 RX LO"
         << "NAV3 RX HI" << "NAV3 RX LO" << "NAV4 RX HI" << "NAV4 RX LO"
         << "DIRECT2 HI" << "DIRECT2 LO" << "USER1 RX COMP HI" << "USER1 RX COMP LO"
         << "USER2 RX COMP HI" << "USER2 RX COMP LO" << "DIRECT3 HI" << "DIRECT3 LO"
         << "DIRECT4 HI" << "DIRECT4 LO" << "CHASSIS GROUND";
    return pins;
}

QStringList vrx2001ExpectedP2()
{
    QStringList pins;
    for (int pin = 1; pin <= 10; ++pin)
        pins << vrx2001L(pin) + " PTT";
    pins << "USER1 TX PTT" << "USER1 ICS PTT" << "USER2 ICS PTT" << "USER3 ICS PTT" << "USER4 ICS PTT"
         << "USER5 ICS PTT" << "USER6 ICS PTT" << "USER7 ICS PTT" << "USER8 ICS PTT"
         << "ICS TIE HI" << "ICS TIE LO" << "POWER INPUT";
    // As on P1, pin 23 belongs to legend 1, so the subtraction is 22 here.
    for (int pin = 23; pin <= 32; ++pin)
        pins << vrx2001L(pin - 22) + " MIC HI";
    pins << "USER2 TX PTT" << "USER1 MIC HI" << "USER2 MIC HI" << "USER3 MIC HI" << "USER4 MIC HI"
         << "USER5 MIC HI" << "USER6 MIC HI" << "USER7 MIC HI" << "USER8 MIC HI"
         << "USER4 TX PTT" << "POWER GROUND";
    // The third row of contacts starts one pin later than twice the first offset less one would
    // suggest: pin 44 takes legend 1 and pin 53 legend 10, so 43 is subtracted.
    for (int pin = 44; pin <= 53; ++pin)
        pins << vrx2001L(pin - 43) + " MIC LO";
    pins << "USER3 TX PTT" << "USER1 MIC LO" << "USER2 MIC LO" << "USER3 MIC LO" << "USER4 MIC LO"
         << "USER5 MIC LO" << "USER6 MIC LO" << "USER7 MIC LO" << "USER8 MIC LO";
    return pins;
}

// With the J3 pin rows at 1, 2 and 1.
const QStringList vrx2001ExpectedP3{
    "USER1 CONTROL DATA FROM VRX2", "USER1 CONTROL DATA TO VRX2", "USER1 NORM MODE SELECT", "USER1 TX ACTIVE",
    "USER1 RESET INPUT", "USER1 MUSIC LEFT / CONFIG DATA TO AUDIO", "USER1 MUSIC RIGHT / CONFIG DATA FROM AUDIO",
    "USER1 MUSIC AND CONFIG DATA GROUND", "AUDIO CONFIG MODE SELECT", "USER1 RX MUTE", "USER2 RX MUTE",
    "USER1 POWER OUTPUT", "USER1 POWER GROUND OUTPUT", "USER2 POWER OUTPUT", "USER2 POWER GROUND OUTPUT",
    "USER2 MUSIC LEFT HI", "USER2 MUSIC RIGHT HI", "CREW ICS ISOLATE MODE", "USER2 CONTROL DATA FROM VRX2",
    "USER2 CONTROL DATA TO VRX2", "USER2 NORM MODE SELECT", "USER2 TX ACTIVE", "USER2 RESET INPUT", "SPARE",
    "USER2 MUSIC LEFT LO", "USER2 MUSIC RIGHT LO"};

// The first text is pin 1 and the last pin 25. "GROUND" stands on pins 15, 17 and 19, between the
// message contacts, and must not be merged when editing the list.
const QStringList vrx2001ExpectedP6{
    "POWER INPUT", "MESSAGE 1 TRIGGER A", "MESSAGE 1 TRIGGER B", "MESSAGE 2 TRIGGER A", "MESSAGE 2 TRIGGER B",
    "MESSAGE 3 TRIGGER A", "MESSAGE 3 TRIGGER B", "SPARE 1", "CONFIG DATA TO AURAL MESSAGE", "DIRECT 5 HI",
    "SPARE 2", "AURAL MESSAGE CONFIG MODE SELECT", "DIRECT 6 HI", "POWER GROUND", "GROUND",
    "MESSAGE ACTIVE OUTPUT", "GROUND", "MESSAGE MUTE", "GROUND", "SPARE 3", "CONFIG DATA FROM AURAL MESSAGE",
    "DIRECT 5 LO", "SPARE 4", "AURAL MESSAGE CONFIG DATA GROUND", "DIRECT 6 LO"};

// Thirteen contacts, from pin 1. The texts of pins 5 and 6 contain a line break that the
// comparison includes.
const QStringList vrx2001ExpectedHeadJ1{
    "POWER INPUT", "CONTROL DATA TO VCH3", "CONTROL DATA FROM VCH3", "NORM MODE SELECT",
    "MUSIC LEFT / CONFIG DATA TO\nREMOTE AUDIO CONTROLLER", "MUSIC RIGHT / CONFIG DATA FROM\nREMOTE AUDIO CONTROLLER",
    "MODE SELECT / CONFIG AUDIO", "MUSIC / CONFIG COMMON", "POWER GROUND INPUT", "CHASSIS GROUND", "CALL ACTIVE",
    "TX ANNUNCIATOR", "RESET INPUT"};

// Shared by J1, where these are boxes 19 to 26, and J2, where they are boxes 13 to 20.
QStringList vrx2001Headsets()
{
    QStringList boxes;
    for (int user = 1; user <= 8; ++user)
        boxes << QStringLiteral("USER %1\nHEADSET JACK").arg(user);
    return boxes;
}

// Boxes 0 .. last + 1: box 0 and the one past the end are "Undefined".
QStringList vrx2001FramedBoxes(const QStringList &boxes)
{
    // Keeps two cases apart: "Undefined" answers a box number the connector does not have, while
    // an empty label belongs to a box that exists but has no radio.
    const QString undefined = QStringLiteral("Undefined");
    return QStringList{undefined} + boxes + QStringList{undefined};
}

} // namespace

// init() and cleanup() run around each data row as well as each plain case, so a case may change
// its model or give it away without putting anything back.
class tst_Vrx2001ConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectorText_fullDump_data();
    void connectorText_fullDump();
    void interfaceText_fullDump_data();
    void interfaceText_fullDump();
    void texts_followTheirRows();
    void rowEffectsConnectors_data();
    void rowEffectsConnectors();

private:
    // The checks in it return from the helper alone: after a failure Qt Test marks the case as
    // failed, but the caller goes on with its next line.
    void setRow(int row, const QVariant &value);
    std::unique_ptr<Vrx2001Model> m_model;
};

void tst_Vrx2001ConnectorTexts::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Vrx2001ConnectorTexts::init()
{
    m_model = vrx2001NewModel(1);
    setRow(1, QStringLiteral("VHF1"));
    // A radio on COM1 only.
    setRow(108, vrx2001TextsKnownRadio);
    // COM1 has row 108 and COM10 row 117, while row 125 belongs to DIRECT4. Setting the rest of
    // them to the unknown id leaves COM1's as the one radio label in the dumps.
    for (int row = 109; row <= 125; ++row)
        setRow(row, vrx2001TextsUnknownRadio);
    // The values choose the wording in vrx2001ExpectedP3. For pins 5 and 23, 1 gives RESET INPUT
    // and 0 RESET OUTPUT; for pin 18, 2 gives CREW, 1 USER2 and 0 USER1 ICS ISOLATE MODE.
    setRow(Vrx2001Model::J3Pin5Row, 1);
    setRow(Vrx2001Model::J3Pin18Row, 2);
    setRow(Vrx2001Model::J3Pin23Row, 1);
}

void tst_Vrx2001ConnectorTexts::cleanup()
{
    m_model.reset();
}

void tst_Vrx2001ConnectorTexts::setRow(int row, const QVariant &value)
{
    const QModelIndex index = m_model->index(row, 0);
    QVERIFY(m_model->setData(index, value, Qt::EditRole));
    // Reading the value back shows that the row took it unchanged, so that a later wrong text is
    // not blamed on the connector tables.
    QCOMPARE(m_model->data(index, Qt::EditRole), value);
}

void tst_Vrx2001ConnectorTexts::connectorText_fullDump_data()
{
    QTest::addColumn<QList<int>>("connectors");
    QTest::addColumn<QStringList>("pins");
    // A unit connector and its mating harness connector carry the same contacts.
    QTest::newRow("P1 J1") << QList<int>{0, 8} << vrx2001Framed(vrx2001ExpectedP1());
    QTest::newRow("P2 J2") << QList<int>{1, 9} << vrx2001Framed(vrx2001ExpectedP2());
    QTest::newRow("P3 J3") << QList<int>{2, 10} << vrx2001Framed(vrx2001ExpectedP3);
    QTest::newRow("P6 J6") << QList<int>{5, 13} << vrx2001Framed(vrx2001ExpectedP6);
    QTest::newRow("head J1") << QList<int>{16} << vrx2001Framed(vrx2001ExpectedHeadJ1);
    // Connectors without a table answer with an empty text for pins 0 to 63. The numbers -1 and 17
    // lie just outside 0 to 16 and must be answered in the same way.
    QTest::newRow("no table") << QList<int>{-1, 3, 4, 6, 7, 11, 12, 14, 15, 17} << QStringList(QVector<QString>(64).toList());
}

void tst_Vrx2001ConnectorTexts::connectorText_fullDump()
{
    QFETCH(QList<int>, connectors);
    QFETCH(QStringList, pins);
    for (int connector : connectors) {
        QStringList texts;
        for (int pin = 0; pin < pins.size(); ++pin)
            texts << m_model->connectorText(connector, pin);
        // Comparing whole lists makes a failure report the first index that differs, and that
        // index is the pin number because pin 0 is included.
        QCOMPARE(texts, pins);
    }
}

void tst_Vrx2001ConnectorTexts::interfaceText_fullDump_data()
{
    QTest::addColumn<QList<int>>("connectors");
    QTest::addColumn<QStringList>("boxes");
    // Box 1 is COM1's radio, and 2 to 18 are empty since init() leaves no other radio. The
    // headsets fill 19 to 26 and the four texts after them 27 to 30.
    QStringList j1{vrx2001TextsRadioLabel};
    for (int box = 2; box <= 18; ++box)
        j1 << QString();
    j1 << vrx2001Headsets() << "USER 1 RX COMP" << "USER 2 RX COMP" << "USER 1 CVR" << "USER 2 CVR";
    // Power and ground take the first two boxes, so a COM radio sits two further than on J1: COM1
    // in box 3, COM10 in box 12. After the headsets, 21 to 24 are TX PTT, 25 to 32 ICS PTT and 33
    // the ICS tie.
    QStringList j2{"+ 28 VDC POWER", "AIRFRAME GROUND", vrx2001TextsRadioLabel};
    for (int box = 4; box <= 12; ++box)
        j2 << QString();
    j2 << vrx2001Headsets() << "USER 1 TX PTT" << "USER 2 TX PTT" << "USER 3 TX PTT" << "USER 4 TX PTT"
       << "USER 1 ICS PTT" << "USER 2 ICS PTT" << "USER 3 ICS PTT" << "USER 4 ICS PTT" << "USER 5 ICS PTT"
       << "USER 6 ICS PTT" << "USER 7 ICS PTT" << "USER 8 ICS PTT" << "ICS TIE";
    QTest::newRow("J1") << QList<int>{8} << vrx2001FramedBoxes(j1);
    QTest::newRow("J2") << QList<int>{9} << vrx2001FramedBoxes(j2);
    QTest::newRow("J6") << QList<int>{13}
                        << vrx2001FramedBoxes({"AURAL MESSAGE CONFIG MODE SELECT", "CONFIG DATA TO AURAL MESSAGE",
                                               "CONFIG DATA FROM AURAL MESSAGE", "AURAL MESSAGE CONFIG DATA GROUND",
                                               "DIRECT 5", "DIRECT 6"});
    // Asks for boxes 0 to 39, which is more than the 33 that J2 has, the longest list here.
    QTest::newRow("no boxes") << QList<int>{-1, 0, 1, 2, 5, 10, 16, 17} << QStringList(QVector<QString>(40, QStringLiteral("Undefined")).toList());
}

void tst_Vrx2001ConnectorTexts::interfaceText_fullDump()
{
    QFETCH(QList<int>, connectors);
    QFETCH(QStringList, boxes);
    for (int connector : connectors) {
        QStringList texts;
        for (int box = 0; box < boxes.size(); ++box)
            texts << m_model->interfaceText(connector, box);
        QCOMPARE(texts, boxes);
    }
}

void tst_Vrx2001ConnectorTexts::texts_followTheirRows()
{
    // The J3 pin rows, each way.
    setRow(Vrx2001Model::J3Pin5Row, 0);
    setRow(Vrx2001Model::J3Pin18Row, 1);
    setRow(Vrx2001Model::J3Pin23Row, 0);
    // The rows now hold the opposite choices to those of init(), so a text fixed in the table
    // would fail here even though it passed the dump.
    QCOMPARE(m_model->connectorText(10, 5), QStringLiteral("USER1 RESET OUTPUT"));
    QCOMPARE(m_model->connectorText(10, 18), QStringLiteral("USER2 ICS ISOLATE MODE"));
    QCOMPARE(m_model->connectorText(10, 23), QStringLiteral("USER2 RESET OUTPUT"));
    setRow(Vrx2001Model::J3Pin18Row, 0);
    // The third choice of pin 18 is read on P3 instead of J3, as both must follow the same row.
    QCOMPARE(m_model->connectorText(2, 18), QStringLiteral("USER1 ICS ISOLATE MODE"));
    // A NAV legend on both of its pins; an empty legend keeps its suffix's blank.
    setRow(14, QStringLiteral("ILS"));
    // Row 14 is the fourth NAV legend, which feeds the pair of pins 50 and 51.
    QCOMPARE(m_model->connectorText(0, 50), QStringLiteral("ILS RX HI"));
    QCOMPARE(m_model->connectorText(0, 51), QStringLiteral("ILS RX LO"));
    setRow(2, QString());
    // Row 2 is the second COM legend and pin 24 its MIC HI contact, one above pin 23 of the first.
    QCOMPARE(m_model->connectorText(1, 24), QStringLiteral(" MIC HI"));
    // A radio on COM10 and on DIRECT4, and none left on COM1.
    setRow(117, vrx2001TextsKnownRadio);
    setRow(125, vrx2001TextsKnownRadio);
    setRow(108, vrx2001TextsUnknownRadio);
    // COM10's radio shows on both connectors, in J1's box 10 and J2's box 12. DIRECT4's is checked
    // in J1's box 18.
    QCOMPARE(m_model->interfaceText(8, 10), vrx2001TextsRadioLabel);
    QCOMPARE(m_model->interfaceText(9, 12), vrx2001TextsRadioLabel);
    QCOMPARE(m_model->interfaceText(8, 18), vrx2001TextsRadioLabel);
    // With row 108 back at the unknown id, both of COM1's boxes must be empty, not keep their
    // earlier label.
    QCOMPARE(m_model->interfaceText(9, 3), QString());
    QCOMPARE(m_model->interfaceText(8, 1), QString());
}

void tst_Vrx2001ConnectorTexts::rowEffectsConnectors_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("effects");
    // The ranges follow each other without a gap from row 0 to 234, so a new row has to go into
    // one of them. The rows that count are those whose change alters a connector text or a box
    // label.
    QTest::newRow("comments") << 0 << 0 << false;
    QTest::newRow("user1 legends") << 1 << 19 << true;
    QTest::newRow("user2 legends") << 20 << 38 << false;
    QTest::newRow("switches to lock") << 39 << 107 << false;
    QTest::newRow("radios") << 108 << 127 << true;
    QTest::newRow("levels to heads") << 128 << 196 << false;
    QTest::newRow("J3 pins") << 197 << 199 << true;
    QTest::newRow("derived pins, messages") << 200 << 234 << false;
}

void tst_Vrx2001ConnectorTexts::rowEffectsConnectors()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, effects);
    for (int version : {1, 2}) {
        // The first pass takes the model that init() made, which leaves m_model empty; the reset
        // in cleanup() does nothing then, and init() makes a new one for the next data row. The
        // second pass makes a version 2 model, as both versions must give the same answers.
        const auto model = version == 1 ? std::move(m_model) : vrx2001NewModel(2);
        for (int row = first; row <= last; ++row)
            QVERIFY2(model->rowEffectsConnectors(row) == effects, qPrintable(QString::number(row)));
    }
}

CORVANE_TEST_MAIN(tst_Vrx2001ConnectorTexts)
#include "tst_vrx2001connectortexts.moc"
