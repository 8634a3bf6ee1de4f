/*
 * Checks the texts the VA17-001 model gives for connector pins and option items at every
 * combination of its two pin pair rows. init gives each test and each data row a new model. The
 * table tests load a short configuration text through readFileText, which can set the two rows
 * apart, whereas an edit through setData switches both. Places without a text must answer
 * "Undefined".
 */
#ifndef Q_MOC_RUN
#include "stagedfiles.h"
#include "testmain.h"
#include "va17001model.h"

#include <memory>
#endif

namespace {

// The pin pair rows as a configuration file sets them: each on its own.
QByteArray va17001PinPairFile(int pin10, int pin13)
{
    // Each arg() fills the lowest-numbered marker left, so pin10 goes into %1 and pin13 into %2:
    // for (1, 0) the text ends in J1Pin10=1 and J1Pin13=0.
    return QStringLiteral("[Corvane]\nProduct=VA17-001\nVersion=1.70.0\n\n[Data]\nJ1Pin10=%1\nJ1Pin13=%2\n")
        .arg(pin10)
        .arg(pin13)
        .toLatin1();
}

} // namespace

class tst_Va17001ConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pinTexts_data();
    void pinTexts();
    void optionTexts_data();
    void optionTexts();
    void undefined_data();
    void undefined();
    void edit_bothPairsFollow();

private:
    // Replaced by init before each data row, so no row sees what the one before it loaded.
    std::unique_ptr<Va17001Model> m_model;
};

void tst_Va17001ConnectorTexts::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
}

void tst_Va17001ConnectorTexts::init()
{
    m_model = std::make_unique<Va17001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

// Rows 13 and 14 set apart, as a data file may hold them: each pin follows its own row.
void tst_Va17001ConnectorTexts::pinTexts_data()
{
    QTest::addColumn<int>("pin10");
    QTest::addColumn<int>("pin13");
    QTest::addColumn<QStringList>("texts"); // pins 10, 13, 22, 25
    QTest::newRow("0 0") << 0 << 0
                         << QStringList{"HIGH ISOLATION 1 OUTPUT HI", "HIGH ISOLATION 2 OUTPUT HI",
                                        "HIGH ISOLATION 1 OUTPUT LO", "HIGH ISOLATION 2 OUTPUT LO"};
    QTest::newRow("1 1") << 1 << 1
                         << QStringList{"RX 1 INPUT HI", "RX 2 INPUT HI", "RX 1 INPUT LO", "RX 2 INPUT LO"};
    QTest::newRow("1 0") << 1 << 0
                         << QStringList{"RX 1 INPUT HI", "HIGH ISOLATION 2 OUTPUT HI", "RX 1 INPUT LO",
                                        "HIGH ISOLATION 2 OUTPUT LO"};
    QTest::newRow("0 1") << 0 << 1
                         << QStringList{"HIGH ISOLATION 1 OUTPUT HI", "RX 2 INPUT HI", "HIGH ISOLATION 1 OUTPUT LO",
                                        "RX 2 INPUT LO"};
}

void tst_Va17001ConnectorTexts::pinTexts()
{
    QFETCH(int, pin10);
    QFETCH(int, pin13);
    QFETCH(QStringList, texts);
    QVERIFY(m_model->readFileText(va17001PinPairFile(pin10, pin13), QStringLiteral("pins.cvn")));
    // Both rows are read back first: if loading coupled them as an edit does, the mixed cases 1 0
    // and 0 1 would fail here and not at the texts.
    QCOMPARE(m_model->data(m_model->index(Va17001Model::J1Pin10Row, 0), Qt::EditRole).toInt(), pin10);
    QCOMPARE(m_model->data(m_model->index(Va17001Model::J1Pin13Row, 0), Qt::EditRole).toInt(), pin13);
    // In the order of the texts column. Pins 10 and 22 follow the pin 10 row, pins 13 and 25 the
    // pin 13 row.
    const int pins[] = {10, 13, 22, 25};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_model->connectorText(0, pins[i]), texts.at(i));
}

void tst_Va17001ConnectorTexts::optionTexts_data()
{
    QTest::addColumn<int>("pin10");
    QTest::addColumn<int>("pin13");
    QTest::addColumn<QStringList>("texts"); // items 0 to 5
    const QStringList isolation1{"OPTIONAL CONNECTION TO", "PILOT'S PHONES", "PHONES"};
    const QStringList isolation2{"OPTIONAL CONNECTION TO", "CO-PILOT'S PHONES", "PHONES"};
    const QStringList rx1{"OPTIONAL", "AUDIO INPUT", "AUDIO SOURCE 1"};
    const QStringList rx2{"OPTIONAL", "AUDIO INPUT", "AUDIO SOURCE 2"};
    // Items 0 to 2 belong to the first pair and 3 to 5 to the second, so each row joins two lists
    // of three. For 1 0 that is the RX texts of the first and the isolation texts of the second.
    QTest::newRow("0 0") << 0 << 0 << (isolation1 + isolation2);
    QTest::newRow("1 1") << 1 << 1 << (rx1 + rx2);
    QTest::newRow("1 0") << 1 << 0 << (rx1 + isolation2);
    QTest::newRow("0 1") << 0 << 1 << (isolation1 + rx2);
}

void tst_Va17001ConnectorTexts::optionTexts()
{
    QFETCH(int, pin10);
    QFETCH(int, pin13);
    QFETCH(QStringList, texts);
    QVERIFY(m_model->readFileText(va17001PinPairFile(pin10, pin13), QStringLiteral("pins.cvn")));
    QStringList items;
    for (int item = 0; item < 6; ++item)
        items << m_model->interfaceText(2, item);
    QCOMPARE(items, texts);
}

void tst_Va17001ConnectorTexts::undefined_data()
{
    QTest::addColumn<bool>("interface");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("number");
    // Pins 10, 13, 22 and 25 of sheet 0 and items 0 to 5 of sheet 2 only.
    for (const QPair<int, int> &place : QList<QPair<int, int>>{
             {1, 10}, {2, 10}, {-1, 10}, {0, 11}, {0, 0}, {0, 9}, {0, 14}, {0, 23}, {0, 26}, {0, -10}})
        QTest::addRow("pin %d,%d", place.first, place.second) << false << place.first << place.second;
    // Items 6 and -1 lie just outside sheet 2's range; the other sheets are asked for item 0,
    // which only sheet 2 has.
    for (const QPair<int, int> &place :
         QList<QPair<int, int>>{{0, 0}, {1, 0}, {3, 0}, {-1, 0}, {2, 6}, {2, -1}, {2, 10}})
        QTest::addRow("item %d,%d", place.first, place.second) << true << place.first << place.second;
}

void tst_Va17001ConnectorTexts::undefined()
{
    QFETCH(bool, interface);
    QFETCH(int, sheet);
    QFETCH(int, number);
    // Both values are tried because the defined texts depend on them; an undefined place must not
    // start to answer at either.
    for (int value : {0, 1}) {
        QVERIFY(m_model->readFileText(va17001PinPairFile(value, value), QStringLiteral("pins.cvn")));
        const QString text = interface ? m_model->interfaceText(sheet, number) : m_model->connectorText(sheet, number);
        QCOMPARE(text, QStringLiteral("Undefined"));
    }
}

// An edit of either row switches both pairs; only these rows change the sheets.
void tst_Va17001ConnectorTexts::edit_bothPairsFollow()
{
    // Only the pin 13 row is edited, yet pin 10 and item 2 of the first pair must change as well.
    QVERIFY(m_model->setData(m_model->index(Va17001Model::J1Pin13Row, 0), 1, Qt::EditRole));
    QCOMPARE(m_model->connectorText(0, 10), QStringLiteral("RX 1 INPUT HI"));
    QCOMPARE(m_model->connectorText(0, 25), QStringLiteral("RX 2 INPUT LO"));
    QCOMPARE(m_model->interfaceText(2, 2), QStringLiteral("AUDIO SOURCE 1"));
    QCOMPARE(m_model->interfaceText(2, 5), QStringLiteral("AUDIO SOURCE 2"));
    // The rows are written as numbers, so a row added in front of the pin pair rows makes this
    // fail.
    for (int row = 0; row < m_model->rowCount(); ++row)
        QCOMPARE(m_model->rowEffectsConnectors(row), row == 13 || row == 14);
}

CORVANE_TEST_MAIN(tst_Va17001ConnectorTexts)
#include "tst_va17001connectortexts.moc"
