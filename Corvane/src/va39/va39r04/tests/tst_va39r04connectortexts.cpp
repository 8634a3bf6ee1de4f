// The VA39-R04's contact and equipment-box texts: every cell of both connectors in the three
// modes against the table of the product's description, the ends of the tables and the rows the
// texts follow.
#ifndef Q_MOC_RUN
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39r04model.h"

#include <QFile>

#include <memory>
#endif

namespace {

// Model rows of the first and the sixth button legend. The first stands in the COM1 texts of the
// tables and the sixth in the NAV1 texts.
const int R04TextsLegend1Row = 1;
const int R04TextsLegend6Row = 6;

} // namespace

// init() gives each test a fresh model, so legends and VOX settings left by one test cannot reach
// the next. The files staged in initTestCase() serve them all.
class tst_Va39r04ConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyCell_asTheTable();
    void outsideTheTables_undefined_data();
    void outsideTheTables_undefined();
    void legendsAndVox_followTheirRows();

private:
    void setRow(int row, const QVariant &value);

    std::unique_ptr<Va39R04Model> m_model;
};

void tst_Va39r04ConnectorTexts::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r04/va39r04.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va39r04ConnectorTexts::init()
{
    m_model = std::make_unique<Va39R04Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va39r04ConnectorTexts::setRow(int row, const QVariant &value)
{
    // A row that holds the value already refuses it as no change.
    const QModelIndex index = m_model->index(row, CvnModel::CurrentValueColumn);
    m_model->setData(index, value, Qt::EditRole);
    // A mismatch marks the test as failed but returns from this helper alone, so the caller's
    // following lines still run.
    QCOMPARE(m_model->data(index, Qt::EditRole).toString(), value.toString());
}

void tst_Va39r04ConnectorTexts::everyCell_asTheTable()
{
    setRow(R04TextsLegend1Row, QStringLiteral("COM1"));
    setRow(R04TextsLegend6Row, QStringLiteral("NAV1"));
    QFile table(QFINDTESTDATA("data/connectortexts.tsv"));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int cells = 0;
    int vox = -1;
    while (!table.atEnd()) {
        // readLine() keeps the line end and chopped(1) takes it off again. The last line of the
        // table needs its line end too, or its text would lose a character.
        const QString line = QString::fromUtf8(table.readLine()).chopped(1);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        QCOMPARE(parts.size(), 5);
        // vox starts at -1, so the first cell sets the row, and after that it is written again
        // only where the VOX column changes. A table grouped by VOX therefore costs two writes.
        if (parts.at(3).toInt() != vox) {
            vox = parts.at(3).toInt();
            setRow(Va39R04Model::VoxControlRow, vox);
        }
        const int connector = parts.at(1).toInt();
        const int number = parts.at(2).toInt();
        // A cell is one line of the table, so a break within a text is stored as a backslash and
        // an n and turned back here.
        const QString expected = QString(parts.at(4)).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        const QString actual = parts.at(0) == QLatin1String("pin") ? m_model->connectorText(connector, number)
                                                                    : m_model->interfaceText(connector, number);
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 %2/%3 VOX %4: \"%5\", expected \"%6\"")
                                                    .arg(parts.at(0)).arg(connector).arg(number).arg(vox)
                                                    .arg(actual, expected)));
        ++cells;
    }
    // Both VOX settings, six connector indexes, 50 pins and 24 boxes each.
    QCOMPARE(cells, 2 * 6 * (50 + 24));
}

void tst_Va39r04ConnectorTexts::outsideTheTables_undefined_data()
{
    QTest::addColumn<bool>("pin");
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("number");
    // Connector indexes run from 0 to 5, so -1 and 6 are the nearest outside. Numbers start at 1,
    // and their upper end depends on the index: pin 38 is already past the end of indexes 0 and 2,
    // while 3 and 4 are tried at 51.
    QTest::newRow("pin index -1") << true << -1 << 1;
    QTest::newRow("pin index 6") << true << 6 << 1;
    QTest::newRow("pin 0 of 0") << true << 0 << 0;
    QTest::newRow("pin 38 of 0") << true << 0 << 38;
    QTest::newRow("pin 38 of 2") << true << 2 << 38;
    QTest::newRow("pin 0 of 3") << true << 3 << 0;
    QTest::newRow("pin 51 of 3") << true << 3 << 51;
    QTest::newRow("pin 51 of 4") << true << 4 << 51;
    QTest::newRow("box index -1") << false << -1 << 1;
    QTest::newRow("box index 6") << false << 6 << 1;
    QTest::newRow("box 0 of 0") << false << 0 << 0;
    QTest::newRow("box 19 of 1") << false << 1 << 19;
    QTest::newRow("box 0 of 5") << false << 5 << 0;
    QTest::newRow("box 25 of 3") << false << 3 << 25;
}

void tst_Va39r04ConnectorTexts::outsideTheTables_undefined()
{
    QFETCH(bool, pin);
    QFETCH(int, connector);
    QFETCH(int, number);
    const QString text = pin ? m_model->connectorText(connector, number) : m_model->interfaceText(connector, number);
    QCOMPARE(text, QStringLiteral("Undefined"));
}

void tst_Va39r04ConnectorTexts::legendsAndVox_followTheirRows()
{
    setRow(R04TextsLegend1Row, QStringLiteral("HF1"));
    setRow(R04TextsLegend6Row, QStringLiteral("VOR"));
    // Indexes 0 to 2 are J1 and 3 to 5 are J2, each in the order of the modes, so index 5 is J2
    // with headset expansion type B.
    QCOMPARE(m_model->connectorText(0, 2), QStringLiteral("HF1 RX HI"));
    QCOMPARE(m_model->connectorText(3, 1), QStringLiteral("HF1 PTT"));
    QCOMPARE(m_model->connectorText(5, 35), QStringLiteral("HF1 MIC LO"));
    QCOMPARE(m_model->connectorText(1, 26), QStringLiteral("VOR RX LO"));
    QCOMPARE(m_model->interfaceText(5, 1), QStringLiteral("HF1"));
    QCOMPARE(m_model->interfaceText(2, 6), QStringLiteral("VOR"));
    // Headset expansion type A: the fixed texts whatever the legend.
    QCOMPARE(m_model->connectorText(1, 2), QStringLiteral("ICS EXPANSION PHONES HI"));
    QCOMPARE(m_model->interfaceText(4, 1), QStringLiteral("PAX MIC"));

    // An empty legend keeps the blank of the text after it.
    setRow(R04TextsLegend1Row, QString());
    QCOMPARE(m_model->connectorText(0, 2), QStringLiteral(" RX HI"));
    // The box shows the legend with no text after it, so it turns empty.
    QCOMPARE(m_model->interfaceText(0, 1), QString());

    // Any VOX control value other than 0 is the external VOX input, on J1 pin 19 of the modes
    // with a transceiver.
    for (const int vox : {0, 1}) {
        setRow(Va39R04Model::VoxControlRow, vox);
        const QString expected = vox ? QStringLiteral("VOX CONTROL") : QStringLiteral("SPARE 12");
        QCOMPARE(m_model->connectorText(0, 19), expected);
        QCOMPARE(m_model->connectorText(2, 19), expected);
        QCOMPARE(m_model->connectorText(1, 19), QStringLiteral("SPARE 12"));
    }
}

// Q_OBJECT stands in a source file here, so the moc output has to be included below the class.
CORVANE_TEST_MAIN(tst_Va39r04ConnectorTexts)
#include "tst_va39r04connectortexts.moc"
