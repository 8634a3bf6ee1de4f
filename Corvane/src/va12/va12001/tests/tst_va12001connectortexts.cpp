// The VA12-001's pin texts of its connector tables and the box texts of its interconnect sheets.
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001model.h"

#include <memory>
#endif

// Checks the texts the model gives for a connector and pin, and for a connector and interconnect
// box. The data files are opened once, while init() builds a fresh model with default values
// before each test function and each data row. Edits therefore stay within one test, and the rows
// can run alone or in another order. Most texts are compared with literals; the tests of
// configurable pins and of paired connector numbers also compare model answers with each other.
class tst_Va12001ConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pinTexts_data();
    void pinTexts();
    void pinTexts_followLabels();
    void pinTexts_configurablePinsFollowTheirRows();
    void pinTexts_sameTablesForBothNumbers();
    void interfaceTexts_data();
    void interfaceTexts();

private:
    void setRow(int row, const QVariant &value);

    std::unique_ptr<Va12001Model> m_model;
};

void tst_Va12001ConnectorTexts::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// Qt Test calls this before each data row too. afterCreated() comes before newFile(), the same
// order as in the connector map test.
void tst_Va12001ConnectorTexts::init()
{
    m_model = std::make_unique<Va12001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

// Edits through setData() as a user's edit would, with a helper standing by to answer a message
// box with Ok so that the run does not wait for a click. A failed QVERIFY leaves only this
// function: the failure is recorded, but the calling test carries on.
void tst_Va12001ConnectorTexts::setRow(int row, const QVariant &value)
{
    CorvaneTest::ModalAnswerer duplicate(QMessageBox::Ok);
    QVERIFY(m_model->setData(m_model->index(row, 0), value, Qt::EditRole));
}

// The rows pick the ends of each table and the places where its pattern changes. On connector 0
// the HI and LO pins of a COM lie 22 apart, COM1 on 1 and 23, AUX on 10 and 32, while the NAV
// pairs sit side by side from pin 44. The closing rows ask for one pin past the end: 63, 63, 27,
// 26 and 14.
void tst_Va12001ConnectorTexts::pinTexts_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");
    // The default labels: COM1 ... COM9, AUX on COM10, NAV1 ... NAV4.
    const QList<std::tuple<int, int, const char *>> rows = {
        {0, 1, "COM1 RX HI"},        {0, 10, "AUX RX HI"},          {0, 11, "USER1 CVR HI"},
        {0, 20, "USER8 PHONES HI"},  {0, 21, "LIGHTS INPUT"},       {0, 22, "DIRECT1 HI"},
        {0, 23, "COM1 RX LO"},       {0, 32, "AUX RX LO"},          {0, 42, "USER8 PHONES LO"},
        {0, 43, "DIRECT1 LO"},       {0, 44, "NAV1 RX HI"},         {0, 45, "NAV1 RX LO"},
        {0, 46, "NAV2 RX HI"},       {0, 47, "NAV2 RX LO"},         {0, 51, "NAV4 RX LO"},
        {0, 52, "DIRECT2 HI"},       {0, 57, "USER2 RX COMP LO"},   {0, 61, "DIRECT4 LO"},
        {0, 62, "CHASSIS GROUND"},   {1, 1, "COM1 PTT"},            {1, 11, "USER1 TX PTT"},
        {1, 19, "USER8 ICS PTT"},    {1, 21, "ICS TIE LO"},         {1, 22, "POWER INPUT"},
        {1, 23, "COM1 MIC HI"},      {1, 33, "USER2 TX PTT"},       {1, 42, "USER4 TX PTT"},
        {1, 43, "POWER GROUND"},     {1, 44, "COM1 MIC LO"},        {1, 53, "AUX MIC LO"},
        {1, 54, "USER3 TX PTT"},     {1, 62, "USER8 MIC LO"},       {2, 1, "USER1 CONTROL DATA FROM VRX2"},
        {2, 9, "AUDIO CONFIG MODE SELECT"}, {2, 24, "SPARE"},       {2, 26, "USER2 MUSIC RIGHT LO"},
        {5, 1, "POWER INPUT"},       {5, 2, "MESSAGE 1 TRIGGER A"}, {5, 17, "GROUND"},
        {5, 25, "DIRECT 6 LO"},      {16, 5, "MUSIC LEFT / CONFIG DATA TO\nREMOTE AUDIO CONTROLLER"},
        {16, 13, "RESET INPUT"},
        // No table, or no such pin.
        {3, 1, ""}, {4, 1, ""}, {6, 1, ""}, {7, 1, ""}, {11, 1, ""}, {12, 1, ""}, {14, 1, ""}, {15, 1, ""},
        {17, 1, ""}, {-1, 1, ""}, {0, 0, ""}, {0, -1, ""}, {0, 63, ""}, {1, 63, ""}, {2, 27, ""}, {5, 26, ""},
        {16, 14, ""}};
    // Each row is named connector/pin, such as "0/10", so a failure tells which entry is wrong.
    for (const auto &row : rows)
        QTest::addRow("%d/%d", std::get<0>(row), std::get<1>(row))
            << std::get<0>(row) << std::get<1>(row) << QString::fromLatin1(std::get<2>(row));
}

void tst_Va12001ConnectorTexts::pinTexts()
{
    QFETCH(int, connector);
    QFETCH(int, pin);
    QFETCH(QString, text);
    QCOMPARE(m_model->connectorText(connector, pin), text);
}

// Rows 1 to 10 hold the COM labels and the NAV labels follow, so row 12 is NAV2, seen on pins 46
// and 47. One COM label feeds two pins of connector 0 and three of connector 1.
void tst_Va12001ConnectorTexts::pinTexts_followLabels()
{
    setRow(1, QStringLiteral("HF1"));
    setRow(12, QStringLiteral("ADF"));
    QCOMPARE(m_model->connectorText(0, 1), QStringLiteral("HF1 RX HI"));
    QCOMPARE(m_model->connectorText(0, 23), QStringLiteral("HF1 RX LO"));
    QCOMPARE(m_model->connectorText(1, 1), QStringLiteral("HF1 PTT"));
    QCOMPARE(m_model->connectorText(1, 23), QStringLiteral("HF1 MIC HI"));
    QCOMPARE(m_model->connectorText(1, 44), QStringLiteral("HF1 MIC LO"));
    QCOMPARE(m_model->connectorText(0, 46), QStringLiteral("ADF RX HI"));
    QCOMPARE(m_model->connectorText(0, 47), QStringLiteral("ADF RX LO"));
    // An empty label leaves the suffix alone, its blank first.
    m_model->setCurrentValue(3, QString());
    QCOMPARE(m_model->connectorText(0, 3), QStringLiteral(" RX HI"));
    QCOMPARE(m_model->connectorText(0, 25), QStringLiteral(" RX LO"));
}

void tst_Va12001ConnectorTexts::pinTexts_configurablePinsFollowTheirRows()
{
    QCOMPARE(m_model->connectorText(2, 5), QStringLiteral("USER1 RESET OUTPUT"));
    setRow(Va12001Model::J3Pin5Row, 1);
    QCOMPARE(m_model->connectorText(2, 5), QStringLiteral("USER1 RESET INPUT"));
    QCOMPARE(m_model->connectorText(10, 5), QStringLiteral("USER1 RESET INPUT"));
    // These two pins are compared with the display text of their own rows instead of literals.
    for (const int row : {Va12001Model::J3Pin18Row, Va12001Model::J3Pin23Row}) {
        const int pin = row == Va12001Model::J3Pin18Row ? 18 : 23;
        const QString before = m_model->connectorText(2, pin);
        QCOMPARE(before, m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString());
        setRow(row, 1);
        QCOMPARE(m_model->connectorText(2, pin), m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString());
        // Without this check the test would also pass if neither the row's text nor the pin's had
        // changed.
        QVERIFY(m_model->connectorText(2, pin) != before);
    }
}

// Connectors 8, 9, 10 and 13 must answer as 0, 1, 2 and 5 do. The changed label shows that both
// numbers follow the model, and pins from -1 to 64 run past both ends of the longest table, which
// has 62.
void tst_Va12001ConnectorTexts::pinTexts_sameTablesForBothNumbers()
{
    setRow(2, QStringLiteral("HF2"));
    const QList<QPair<int, int>> pairs{{8, 0}, {9, 1}, {10, 2}, {13, 5}};
    for (const auto &pair : pairs) {
        for (int pin = -1; pin <= 64; ++pin)
            QCOMPARE(m_model->connectorText(pair.first, pin), m_model->connectorText(pair.second, pin));
    }
}

// On connector 8, box 1 shows row 71 and box 15 shows row 85, so the box number is the row less
// 70. Connector 9 has power and ground first, which puts the COM1 radio in box 3. A radio text is
// two lines, and the "not installed" entry keeps its line break with nothing after it.
void tst_Va12001ConnectorTexts::interfaceTexts_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    const QString radio = QStringLiteral("ARC (Cessna)\nRT328T");
    // Rows 71 and 85 hold a radio of the table, row 72 one it does not know, row 73 the table's
    // "not installed" entry.
    QTest::newRow("J1 COM1") << 8 << 1 << radio;
    QTest::newRow("J1 COM2 unknown") << 8 << 2 << QString();
    QTest::newRow("J1 COM3 none") << 8 << 3 << QStringLiteral("Radio Not Installed\n");
    QTest::newRow("J1 DIRECT1") << 8 << 15 << radio;
    QTest::newRow("J1 NAV1 default") << 8 << 11 << QStringLiteral("Default Receiver\n");
    QTest::newRow("J1 lighting") << 8 << 19 << QStringLiteral("+28 Vdc");
    QTest::newRow("J2 power") << 9 << 1 << QStringLiteral("+ 28 VDC POWER");
    QTest::newRow("J2 ground") << 9 << 2 << QStringLiteral("AIRFRAME GROUND");
    QTest::newRow("J2 COM1") << 9 << 3 << radio;
    QTest::newRow("J2 COM2 unknown") << 9 << 4 << QString();
    QTest::newRow("J2 headset 1") << 9 << 13 << QStringLiteral("USER 1\nHEADSET JACK");
    QTest::newRow("J2 headset 8") << 9 << 20 << QStringLiteral("USER 8\nHEADSET JACK");
    QTest::newRow("J2 PTT 1") << 9 << 21 << QStringLiteral("USER 1 TX PTT");
    QTest::newRow("J2 PTT 4") << 9 << 24 << QStringLiteral("USER 4 TX PTT");
    QTest::newRow("J2 ICS 1") << 9 << 25 << QStringLiteral("USER 1 ICS PTT");
    QTest::newRow("J2 ICS 8") << 9 << 32 << QStringLiteral("USER 8 ICS PTT");
    QTest::newRow("J2 tie") << 9 << 33 << QStringLiteral("ICS TIE");
    QTest::newRow("aural 1") << 13 << 1 << QStringLiteral("AURAL MESSAGE CONFIG MODE SELECT");
    QTest::newRow("aural 6") << 13 << 6 << QStringLiteral("DIRECT 6");
    // A box that does not exist gives "Undefined", unlike an unknown radio, whose text is empty.
    // The numbers just outside each range are tried: 0 and 20, 0 and 34, 0 and 7. Connectors 0 and
    // 5 have pin texts but no boxes, so the number pairs of the pin tables do not hold here.
    const QString undefined = QStringLiteral("Undefined");
    for (const auto &unknown : QList<QPair<int, int>>{{8, 0}, {8, 20}, {9, 0}, {9, 34}, {13, 0}, {13, 7}, {7, 1},
                                                      {0, 1}, {-1, 1}, {5, 1}})
        QTest::addRow("%d/%d undefined", unknown.first, unknown.second)
            << unknown.first << unknown.second << undefined;
}

void tst_Va12001ConnectorTexts::interfaceTexts()
{
    QFETCH(int, connector);
    QFETCH(int, box);
    QFETCH(QString, text);
    // The five values serve all data rows. Row 81 is left alone on purpose of the check: box 11
    // expects the default receiver.
    m_model->setCurrentValue(71, 10);
    m_model->setCurrentValue(72, 199);
    m_model->setCurrentValue(73, 0);
    m_model->setCurrentValue(85, 10);
    m_model->setCurrentValue(Va12001Model::LightingVoltageRow, 2);
    QCOMPARE(m_model->interfaceText(connector, box), text);
}

CORVANE_TEST_MAIN(tst_Va12001ConnectorTexts)
#include "tst_va12001connectortexts.moc"
