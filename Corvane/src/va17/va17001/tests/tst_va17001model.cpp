/*
 * Checks the VA17-001 product model through its item-model interface and its own accessors: the
 * fixed row layout, values derived from other rows, display texts, flags, change signals and undo
 * names. A fresh model is built before every test function and every data row, so edits made in
 * one case don't reach the next. Most checks address rows by literal number, and the table in
 * rowTable_everyRow is the key to those numbers. A change to the row order therefore shows up
 * there first and then in nearly every other test. The guard keeps moc from parsing the includes.
 */
#ifndef Q_MOC_RUN
#include "va17001model.h"

#include "cvnwav.h"
#include "lookuptable.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17001dataheader.h"
#include "wavimage.h"

#include <QSignalSpy>

#include <memory>
#endif

// Qt Test runs the private slots in declaration order. A slot whose name ends in _data fills the
// table for the slot of the same name without the suffix, which then runs once per table row. The
// names initTestCase, init and cleanup are reserved for set-up and tear-down.
class tst_Va17001Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowTable_everyRow();
    void identity();
    void outputLevel_computedAndShown_data();
    void outputLevel_computedAndShown();
    void inputLevel_shown_data();
    void inputLevel_shown();
    void flags_rxRowsFollowPin10_data();
    void flags_rxRowsFollowPin10();
    void pinRows_setEachOther();
    void sameValue_changesNothing();
    void priority_switchesTriggerCaptions();
    void labels_data();
    void labels();
    void roles_lookupAndMaximum_data();
    void roles_lookupAndMaximum();
    void undoNames_data();
    void undoNames();
    void audioRows_standForTheWave();

private:
    // Reads default to column 0, the column the tests edit. Passing another column reaches the
    // default value, second caption or embedded value of the same row.
    QVariant edit(int row, int column = 0) const { return m_model->data(m_model->index(row, column), Qt::EditRole); }
    QString display(int row, int column = 0) const
    {
        return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
    }
    // Goes through setData with its default edit role, so the result tells whether the model
    // accepted the edit. Tests that use setCurrentValue instead set up a state without checking a
    // result.
    bool set(int row, const QVariant &value) { return m_model->setData(m_model->index(row, 0), value); }

    // Owned here and replaced for each case. Pointers taken with get() must not outlive the case
    // that took them.
    std::unique_ptr<Va17001Model> m_model;
};

void tst_Va17001Model::initTestCase()
{
    // Runs once before all tests. If the staging fails, Qt Test skips the test functions, so a
    // missing data file gives one failure here instead of many misleading ones later.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
}

void tst_Va17001Model::init()
{
    // The three steps keep this order: construct, afterCreated, newFile. Later tests count on the
    // resulting start values, for example 0 in row 21 and empty text in row 0.
    m_model = std::make_unique<Va17001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va17001Model::cleanup()
{
    // Qt Test also calls this after a failed case, so the model is destroyed before the next init
    // whatever the outcome.
    m_model.reset();
}

// Key, caption, place, default and level table of every row.
void tst_Va17001Model::rowTable_everyRow()
{
    const QStringList expected = {
        "0|Comments|<none>|||-",
        "1|Rx1InputToPhones1Gain|Gain:|D:0.A6.03|0|RxLevels",
        "2|Rx1InputToPhones2Gain|Gain:|D:0.A6.01|0|RxLevels",
        "3|Rx2InputToPhones1Gain|Gain:|D:0.A6.02|0|RxLevels",
        "4|Rx2InputToPhones2Gain|Gain:|D:0.A6.00|0|RxLevels",
        "5|Rx1InputToPhones1InputLevel|Input Level:||No Value|-",
        "6|Rx1InputToPhones2InputLevel|Input Level:||No Value|-",
        "7|Rx2InputToPhones1InputLevel|Input Level:||No Value|-",
        "8|Rx2InputToPhones2InputLevel|Input Level:||No Value|-",
        "9|Rx1InputToPhones1OutputLevel|Output Level:||No Value|-",
        "10|Rx1InputToPhones2OutputLevel|Output Level:||No Value|-",
        "11|Rx2InputToPhones1OutputLevel|Output Level:||No Value|-",
        "12|Rx2InputToPhones2OutputLevel|Output Level:||No Value|-",
        "13|J1Pin10|Pin 10/22:|I:0.A0.06|0|-",
        "14|J1Pin13|Pin 13/25:||0|-",
        "15|Message1Trigger1|Pin 2: MESSAGE 1 TRIGGER A|I:0.A0.00|0|-",
        "16|Message1Trigger2|Pin 3: MESSAGE 1 TRIGGER B|I:0.A0.01|0|-",
        "17|Message2Trigger1|Pin 4: MESSAGE 2 TRIGGER A|I:0.A0.03|0|-",
        "18|Message2Trigger2|Pin 5: MESSAGE 2 TRIGGER B|I:0.A0.04|0|-",
        "19|Message3Trigger1|Pin 6: MESSAGE 3 TRIGGER A|D:0.A2.03|0|Message3TriggerLevels",
        "20|Message3Trigger2|Pin 7: MESSAGE 3 TRIGGER B|I:0.A0.07|0|-",
        "21|Message1PlayBack|Message 1:|I:0.A0.02|0|-",
        "22|Message2PlayBack|Message 2:|I:0.A0.05|0|-",
        "23|Message3PlayBack|Message 3:|I:0.A0.08|0|-",
        "24|MessageTriggerPriority|Message Trigger Priority|D:0.A4.03|0|TriggerPriorityLevels",
        "25|Phones1Message1Level|Message 1:|D:0.A2.00|-10|PhonesLevels",
        "26|Phones1Message2Level|Message 2:|D:0.A2.01|-10|PhonesLevels",
        "27|Phones1Message3Level|Message 3:|D:0.A2.02|-10|PhonesLevels",
        "28|Phones2Message1Level|Message 1:|D:0.A4.00|-10|PhonesLevels",
        "29|Phones2Message2Level|Message 2:|D:0.A4.01|-10|PhonesLevels",
        "30|Phones2Message3Level|Message 3:|D:0.A4.02|-10|PhonesLevels",
        "31|MessagesStoreInFile|Store messages in data file||1|-",
        "32|MessageFile1|Message 1 (11s max):|||-",
        "33|MessageFile2|Message 2 (11s max):|||-",
        "34|MessageFile3|Message 3 (11s max):|||-",
        "35|MessageAudioData1|<none>|||-",
        "36|MessageAudioData2|<none>|||-",
        "37|MessageAudioData3|<none>|||-",
    };
    // The loop below runs to rowCount(), so the count is pinned first; a wrong count is then
    // reported as a number rather than as a list mismatch.
    QCOMPARE(m_model->rowCount(), 38);
    QCOMPARE(m_model->columnCount(), 15);
    QStringList rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QVariant caption = m_model->nameDisplayRole(row);
        const LookUpTable *table = m_model->lookupTable(row);
        // The row number fills %1, then the five strings go in through a single arg call. That
        // call replaces %2 to %6 in one pass, so a percent sign inside a caption can't be taken
        // for a placeholder.
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(row)
                    .arg(m_model->headerData(row, Qt::Vertical).toString(),
                         caption.isValid() ? caption.toString() : QStringLiteral("<none>"),
                         m_model->memoryDotAddress(row), edit(row, CvnModel::DefaultValueColumn).toString(),
                         table ? table->groupName() : QStringLiteral("-"));
    }
    QCOMPARE(rows, expected);
    // Row 38 is one past the last row, 37.
    QVERIFY(!m_model->nameDisplayRole(38).isValid());
    // Past the rows, the base answers the header.
    QCOMPARE(m_model->headerData(38, Qt::Vertical), m_model->CvnModel::headerData(38, Qt::Vertical));
}

void tst_Va17001Model::identity()
{
    QCOMPARE(m_model->objectName(), QStringLiteral("Va17001Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA17-001"));
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA17-001"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Aural Message Generator - 3 Channel"));
    QCOMPARE(m_model->modelVersion(), 1);
    // qobject_cast gives null for a null pointer as well as for another type, so this checks both
    // presence and type.
    QVERIFY(qobject_cast<Va17001DataHeader *>(m_model->productDataHeader(ProductDataHeader::CurrentHeader)));
    QVERIFY(qobject_cast<Va17001DataHeader *>(m_model->productDataHeader(ProductDataHeader::ReadHeader)));
    // The current header and the read header must be separate objects, so that filling one leaves
    // the other as it was.
    QVERIFY(m_model->productDataHeader(ProductDataHeader::CurrentHeader)
            != m_model->productDataHeader(ProductDataHeader::ReadHeader));
    QCOMPARE(m_model->messageWaves.size(), 3);
    for (CvnWav *wave : qAsConst(m_model->messageWaves)) {
        QVERIFY(wave->convertTo14Bit);
        // The model is the QObject parent of its waves, so they are deleted along with it and must
        // not be deleted elsewhere.
        QCOMPARE(wave->parent(), m_model.get());
    }
    QCOMPARE(m_model->messageCount(), 3);
    QCOMPARE(m_model->audioFileRows(), (QList<int>{32, 33, 34}));
    QCOMPARE(m_model->audioDataRows(), (QList<int>{35, 36, 37}));
    QCOMPARE(m_model->phones1MessageLevelRows(), (QList<int>{25, 26, 27}));
    QCOMPARE(m_model->phones2MessageLevelRows(), (QList<int>{28, 29, 30}));
    QList<int> connectorRows;
    // Runs to 39, two rows past the end, so that row numbers outside the table are also shown to
    // answer false.
    for (int row = 0; row < 40; ++row) {
        if (m_model->rowEffectsConnectors(row))
            connectorRows << row;
    }
    QCOMPARE(connectorRows, (QList<int>{13, 14}));
}

void tst_Va17001Model::outputLevel_computedAndShown_data()
{
    QTest::addColumn<QString>("gain");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expectedEdit");
    QTest::addColumn<QString>("expectedText");
    // Input index n stands for (n + 1) * 0.25 Vrms, and the output row holds hundredths of a volt
    // above 0.25. Index 3 is 1.00 Vrms; at 0 dB the output is 100 hundredths, and 100 - 25 gives
    // 75.
    QTest::newRow("0 dB, 1.00 Vrms") << "0" << 3 << 75 << "1.00 Vrms";
    // Index 7 is 2.00 Vrms. A gain of -6 dB is a factor of about 0.501, giving 100.2 hundredths,
    // which rounds to 100 and is held as 75.
    QTest::newRow("-6 dB halves") << "-6" << 7 << 75 << "1.00 Vrms";
    // 1.13 Vrms: a hundredth a binary fraction would lose.
    QTest::newRow("1.13 Vrms") << "1.0616" << 3 << 88 << "1.13 Vrms";
    QTest::newRow("8.50 Vrms, no warning") << "0" << 33 << 825 << "8.50 Vrms";
    // Index 33 is 8.50 Vrms. At +2 dB the factor is about 1.259, giving 1070 hundredths, held as
    // 1045. The result isn't clamped at 8.50; the text gains a warning instead.
    QTest::newRow("above 8.50 Vrms") << "2" << 33 << 1045 << "10.70 Vrms Output May Distort!";
    // Fractions of a hundredth above a half round up: truncated, each would show a hundredth less.
    QTest::newRow("+6 dB at 0.50 Vrms") << "6" << 1 << 75 << "1.00 Vrms";
    // 50 hundredths times about 1.413 is 70.6, which rounds to 71 and is held as 46.
    QTest::newRow("+3 dB at 0.50 Vrms") << "3" << 1 << 46 << "0.71 Vrms";
    // Exactly 82.5 hundredths: away from zero (to even would give 82).
    QTest::newRow("half, -20 dB at 8.25 Vrms") << "-20" << 32 << 58 << "0.83 Vrms";
}

// The output level follows the gain row and the input level row of its path.
void tst_Va17001Model::outputLevel_computedAndShown()
{
    QFETCH(QString, gain);
    QFETCH(int, input);
    QFETCH(int, expectedEdit);
    QFETCH(QString, expectedText);
    // Each path's output row reads its own gain and input rows.
    for (int path = 0; path < 4; ++path) {
        m_model->setCurrentValue(1 + path, gain);
        m_model->setCurrentValue(5 + path, input);
        // The edit value is computed on reading from the two rows just set. The text check below
        // passes the expected number in directly, so it tests the formatting apart from the
        // computation.
        QCOMPARE(edit(9 + path).toInt(), expectedEdit);
        QCOMPARE(m_model->valueDisplayRole(9 + path, expectedEdit).toString(), expectedText);
        // Puts this path's input back to 0.25 Vrms, so a later output row that wrongly read this
        // path's input would give a different level and fail.
        m_model->setCurrentValue(5 + path, 0);
    }
}

void tst_Va17001Model::inputLevel_shown_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("input lowest") << 5 << QVariant(0) << "0.25 Vrms";
    // The value is passed as text here and as a number in the neighbouring cases; both forms must
    // give the same kind of display.
    QTest::newRow("input 3") << 8 << QVariant(QStringLiteral("3")) << "1.00 Vrms";
    QTest::newRow("input highest") << 6 << QVariant(33) << "8.50 Vrms";
    // 825 and 826 sit on either side of the warning limit: 825 + 25 is 850 hundredths, still
    // without a warning, and 851 is the first value with one.
    QTest::newRow("output 825") << 9 << QVariant(825) << "8.50 Vrms";
    QTest::newRow("output 826") << 12 << QVariant(826) << "8.51 Vrms Output May Distort!";
    QTest::newRow("gain") << 2 << QVariant(QStringLiteral("-6")) << "-6 dB";
    QTest::newRow("phones level") << 30 << QVariant(QStringLiteral("-10")) << "-10 dB";
    QTest::newRow("pin") << 13 << QVariant(1) << "RX 1 INPUT";
    QTest::newRow("playback") << 23 << QVariant(1) << "ONE-SHOT";
    QTest::newRow("priority on") << 24 << QVariant(1) << "Enabled";
    QTest::newRow("priority off") << 24 << QVariant(0) << "Disabled";
    QTest::newRow("audio") << 36 << QVariant(QByteArray("x")) << "Audio Data";
    QTest::newRow("file name") << 33 << QVariant(QStringLiteral("a.wav")) << "a.wav";
}

void tst_Va17001Model::inputLevel_shown()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(m_model->valueDisplayRole(row, value).toString(), expected);
}

void tst_Va17001Model::flags_rxRowsFollowPin10_data()
{
    QTest::addColumn<int>("pin10");
    QTest::addColumn<QList<int>>("disabled");
    // Output level rows are computed and audio rows stand for the waves, so column 0 of these rows
    // stays disabled whatever pin 10 is set to.
    const QList<int> never = {9, 10, 11, 12, 35, 36, 37};
    QTest::newRow("pins an output") << 0 << (QList<int>{1, 2, 3, 4, 5, 6, 7, 8} + never);
    QTest::newRow("pins an input") << 1 << never;
}

void tst_Va17001Model::flags_rxRowsFollowPin10()
{
    QFETCH(int, pin10);
    QFETCH(QList<int>, disabled);
    m_model->setCurrentValue(13, pin10);
    QList<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!(m_model->flags(m_model->index(row, 0)) & Qt::ItemIsEnabled))
            rows << row;
        // Other columns keep the base's flags.
        QCOMPARE(m_model->flags(m_model->index(row, 3)), m_model->CvnModel::flags(m_model->index(row, 3)));
    }
    // The loop gathers rows in ascending order, so sorting the expected list lets the data table
    // name them in any order.
    std::sort(disabled.begin(), disabled.end());
    QCOMPARE(rows, disabled);
    // An invalid index must give no flags at all, not even the enabled one.
    QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemFlags());
}

void tst_Va17001Model::pinRows_setEachOther()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Setting pin 10 must also set row 14 to the same value and enable the RX rows. The reverse
    // direction is checked below, starting from row 14.
    QVERIFY(set(13, 1));
    QCOMPARE(edit(14).toInt(), 1);
    QVERIFY(m_model->flags(m_model->index(1, 0)) & Qt::ItemIsEnabled);
    // The RX rows were told to repaint, with no roles.
    bool rxRefreshed = false;
    // One edit may emit several signals, so the test looks for the wanted range among them rather
    // than fixing their number or order. An empty role list means that any role may have changed,
    // which makes views refresh the enabled state too.
    for (const QList<QVariant> &signal : qAsConst(changed)) {
        const QModelIndex first = signal.at(0).toModelIndex();
        const QModelIndex last = signal.at(1).toModelIndex();
        if (first.row() == 1 && last.row() == 12 && first.column() == 0 && last.column() == 0
            && signal.at(2).value<QVector<int>>().isEmpty())
            rxRefreshed = true;
    }
    QVERIFY(rxRefreshed);

    QVERIFY(set(14, 0));
    QCOMPARE(edit(13).toInt(), 0);
    QVERIFY(!(m_model->flags(m_model->index(1, 0)) & Qt::ItemIsEnabled));
    // The undo name comes without the colon that ends the caption "Pin 13/25:".
    QCOMPARE(m_model->undoNameDisplayRole(14).toString(), QStringLiteral("Pin 13/25"));
}

void tst_Va17001Model::sameValue_changesNothing()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Clears the flag first, so the later check speaks only for the refused edits.
    m_model->setModified(false);
    // Row 21 already holds 0 and row 0 is already empty. An equal value must return false, emit
    // nothing and leave the model unmodified, so that a repeated entry doesn't mark the file as
    // changed.
    QVERIFY(!set(21, 0));
    QVERIFY(!set(0, QString()));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_model->isModified());
    // Only the edit role is taken.
    QVERIFY(!m_model->setData(m_model->index(21, 0), 1, Qt::DisplayRole));
    QVERIFY(!m_model->setData(QModelIndex(), 1));
    // The refused calls above must have left the stored value alone. The accepted edit that
    // follows shows that the same row does take a new value.
    QCOMPARE(edit(21).toInt(), 0);
    QVERIFY(set(21, 1));
    QVERIFY(m_model->isModified());
    QCOMPARE(edit(21).toInt(), 1);
}

void tst_Va17001Model::priority_switchesTriggerCaptions()
{
    // With the priority row at its default of 0, all six trigger rows share one caption.
    for (int row = 15; row <= 20; ++row)
        QCOMPARE(display(row, CvnModel::Name2Column), QStringLiteral("EQUAL PRIORITY"));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(set(24, 1));
    const QStringList expected = {"PRIORITY 1", "PRIORITY 1", "PRIORITY 2", "PRIORITY 2", "PRIORITY 3", "PRIORITY 3"};
    // Triggers come in pairs per message, so row 17 takes entry 17 - 15 = 2, "PRIORITY 2".
    for (int row = 15; row <= 20; ++row)
        QCOMPARE(display(row, CvnModel::Name2Column), expected.at(row - 15));
    bool captionsRefreshed = false;
    for (const QList<QVariant> &signal : qAsConst(changed)) {
        const QModelIndex first = signal.at(0).toModelIndex();
        const QModelIndex last = signal.at(1).toModelIndex();
        // The captions depend on row 24 but are shown in rows 15 to 20, so a view repaints them
        // only if the model announces that range itself. One signal must span all six rows.
        if (first == m_model->index(15, 5) && last == m_model->index(20, 5))
            captionsRefreshed = true;
    }
    QVERIFY(captionsRefreshed);
    // Rows 14 and 21 border the trigger block on either side and must have no second caption.
    QVERIFY(!m_model->name2DisplayRole(14).isValid());
    QVERIFY(!m_model->name2DisplayRole(21).isValid());
}

void tst_Va17001Model::labels_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");
    QTest::newRow("13") << 13 << "HIGH ISOLATION 1 OUTPUT" << "RX 1 INPUT";
    QTest::newRow("14") << 14 << "HIGH ISOLATION 2 OUTPUT" << "RX 2 INPUT";
    QTest::newRow("15") << 15 << "ACTIVE LO" << "ACTIVE HI";
    QTest::newRow("20") << 20 << "ACTIVE LO" << "ACTIVE HI";
    QTest::newRow("21") << 21 << "CONTINUAL" << "ONE-SHOT";
    QTest::newRow("23") << 23 << "CONTINUAL" << "ONE-SHOT";
    // Rows 12 and 24 lie outside the two-state blocks. Row 24 gets no label here even though
    // valueDisplayRole shows it as Enabled or Disabled.
    QTest::newRow("12") << 12 << "Undefined Label" << "Undefined Label";
    QTest::newRow("24") << 24 << "Undefined Label" << "Undefined Label";
}

void tst_Va17001Model::labels()
{
    QFETCH(int, row);
    QFETCH(QString, off);
    QFETCH(QString, on);
    QCOMPARE(m_model->labelDisplayRole(row, 0).toString(), off);
    QCOMPARE(m_model->labelDisplayRole(row, 1).toString(), on);
    // 2 and -1 are just beyond the two valid states and must fall back to the placeholder text
    // instead of indexing past the labels.
    QCOMPARE(m_model->labelDisplayRole(row, 2).toString(), QStringLiteral("Undefined Label"));
    QCOMPARE(m_model->labelDisplayRole(row, -1).toString(), QStringLiteral("Undefined Label"));
}

void tst_Va17001Model::roles_lookupAndMaximum_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("lookup");
    QTest::addColumn<QVariant>("maximum");
    // An invalid QVariant as maximum means that the row must offer none.
    QTest::newRow("pin 10") << 13 << QStringList{"HIGH ISOLATION 1 OUTPUT", "RX 1 INPUT"} << QVariant();
    QTest::newRow("trigger") << 16 << QStringList{"ACTIVE LO", "ACTIVE HI"} << QVariant();
    QTest::newRow("playback") << 23 << QStringList{"CONTINUAL", "ONE-SHOT"} << QVariant();
    // 33 is the highest input index, 8.50 Vrms. The output rows report 825, the same voltage in
    // their own scale, although a computed level can go above it.
    QTest::newRow("input level") << 5 << QStringList() << QVariant(33);
    QTest::newRow("input level last") << 8 << QStringList() << QVariant(33);
    QTest::newRow("output level") << 9 << QStringList() << QVariant(825);
    QTest::newRow("output level last") << 12 << QStringList() << QVariant(825);
    // A table row: the base's answers.
    QTest::newRow("priority") << 24 << QStringList{"0", "1"} << QVariant(QStringLiteral("1"));
}

void tst_Va17001Model::roles_lookupAndMaximum()
{
    QFETCH(int, row);
    QFETCH(QStringList, lookup);
    QFETCH(QVariant, maximum);
    QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::LookupValuesRole).toStringList(), lookup);
    const QVariant max = m_model->data(m_model->index(row, 0), CvnModel::MaximumValueRole);
    // Validity is compared separately because an invalid QVariant also converts to an empty
    // string. The text comparison then lets an integer maximum and the table's string "1" be
    // checked alike.
    QCOMPARE(max.isValid(), maximum.isValid());
    if (maximum.isValid())
        QCOMPARE(max.toString(), maximum.toString());
}

void tst_Va17001Model::undoNames_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    // Undo names must make sense away from the form. Captions such as "Gain:" repeat across rows,
    // so the path, phones or file wording is added to tell them apart.
    QTest::newRow("gain") << 1 << "RX 1 to Phones 1 Gain";
    QTest::newRow("input") << 6 << "RX 1 to Phones 2 Input Level";
    QTest::newRow("output") << 11 << "RX 2 to Phones 1 Output Level";
    QTest::newRow("output 4") << 12 << "RX 2 to Phones 2 Output Level";
    QTest::newRow("trigger") << 16 << "Pin 3 MESSAGE 1 TRIGGER B";
    QTest::newRow("playback") << 22 << "Message 2";
    QTest::newRow("priority") << 24 << "Message Trigger Priority";
    QTest::newRow("phones 1") << 27 << "Message 3 Phones 1 Level";
    QTest::newRow("phones 2") << 28 << "Message 1 Phones 2 Level";
    QTest::newRow("store") << 31 << "Store messages in data file";
    QTest::newRow("file") << 33 << "Message 2 Audio File";
    // Rows 0 and 37 have no caption and give an empty undo name.
    QTest::newRow("comments") << 0 << "";
    QTest::newRow("audio") << 37 << "";
}

void tst_Va17001Model::undoNames()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::UndoNameDisplayRole).toString(), name);
}

// Rows 35 to 37 show the message wave's image only while the message has a file name, never
// store a value and have no bytes to write.
void tst_Va17001Model::audioRows_standForTheWave()
{
    const QByteArray image = CorvaneTest::wavImage(QByteArray::fromHex("010203040506"));
    // Wave 1 belongs to message 2, whose file name is in row 33 and whose audio is in row 36. Its
    // bytes are in place before any name is set, so the empty result on the next line comes from
    // the missing name alone.
    m_model->messageWaves.at(1)->setRawData(image);
    QCOMPARE(edit(36).toString(), QString());
    QVERIFY(m_model->setData(m_model->index(33, 0), QStringLiteral("second.wav")));
    QCOMPARE(edit(36).toByteArray(), image);
    // Message 1 still has no file name, so naming message 2 must not affect its audio row.
    QCOMPARE(edit(35).toString(), QString());

    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // The edit reports success, yet nothing is stored and no signal follows. Callers can't take
    // true from an audio row to mean that its value changed.
    QVERIFY(set(35, QStringLiteral("anything")));
    QCOMPARE(m_model->currentValue(35).toString(), QString());
    QCOMPARE(changed.count(), 0);

    for (int row = 35; row <= 37; ++row)
        QCOMPARE(edit(row, CvnModel::EmbeddedValueColumn).toString(), QStringLiteral("No Value"));
    // An ordinary row gives its converted value in this column, in contrast to the "No Value" text
    // of the audio rows.
    QCOMPARE(edit(13, CvnModel::EmbeddedValueColumn), QVariant(m_model->toEmbedded(13)));
    QCOMPARE(m_model->data(QModelIndex(), Qt::EditRole), QVariant());
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file;
// without it the class's meta-object code would be missing at link time.
CORVANE_TEST_MAIN(tst_Va17001Model)
#include "tst_va17001model.moc"
