/*
 * Runs Qt Test cases against Va39060Model, a 30-row table model holding the settings of one audio
 * controller. The expected-row table is the reference for keys, addresses, defaults and captions,
 * and the tests for the row table and the saved file both loop over it. Two data files are copied
 * to the program path once, before the shared RtsFile is opened; a fresh model is then built for
 * each test and each data row. Tests plant starting values with setCurrentValue, make the edit
 * under test through setData, and read back values, signals, message boxes or embedded bytes. The
 * final test builds its own model while the product data file is moved away.
 */
#ifndef Q_MOC_RUN
#include "va39060model.h"

#include "logcapture.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPoint>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#endif

namespace {

// Key, address, default and caption of every row, with the default legends and radios.
struct Va39060ExpectedRow
{
    // Equal to the entry's position in the table; used as the model row in each lookup.
    int row;
    // Vertical header text of the row, and also its key in the Data group of a saved file.
    const char *key;
    // Empty for rows 0 and 24, which have no memory address.
    const char *address;
    // Compared as text, so numeric defaults must keep their exact digits: "0.250" does not match
    // "0.25".
    const char *defaultValue;
    // Holds while the legends are at their defaults; the channel captions are built from legend
    // rows 1 to 5. An empty text here also matches a row whose caption is an invalid QVariant.
    const char *caption;
};

// Within a channel the rows sit at fixed distances: the legend at n, the radio at n + 8, the
// receive level at n + 13 and the transmit level at n + 18. The level addresses do not follow
// channel order: AUX2 ends in 03 and AUX4 in 01, so they cannot be worked out from the row number.
const Va39060ExpectedRow Va39060ExpectedRows[] = {
    {0, "Comments", "", "", ""},
    {1, "AUX1 Label", "E:1.A8.00.04", "AUX1", ""},
    {2, "AUX2 Label", "E:1.A8.04.04", "AUX2", ""},
    {3, "AUX3 Label", "E:1.A8.08.04", "AUX3", ""},
    {4, "AUX4 Label", "E:1.A8.0C.04", "AUX4", ""},
    {5, "AUX5 Label", "E:1.A8.10.04", "AUX5", ""},
    {6, "MUSIC Label", "E:1.A8.14.04", "io", ""},
    {7, "TX Annunciator Label", "E:1.A8.18.04", "TX", ""},
    {8, "AUX Input Label", "E:1.A8.1C.04", "AUX", ""},
    {9, "AUX1", "B:1.A8.20", "1", "AUX1:"},
    {10, "AUX2", "B:1.A8.21", "1", "AUX2:"},
    {11, "AUX3", "B:1.A8.22", "1", "AUX3:"},
    {12, "AUX4", "B:1.A8.23", "1", "AUX4:"},
    {13, "AUX5", "B:1.A8.24", "1", "AUX5:"},
    {14, "AUX1 Rx I/P Lvl", "D:0.52.00", "7.75", "AUX1:"},
    {15, "AUX2 Rx I/P Lvl", "D:0.52.03", "7.75", "AUX2:"},
    {16, "AUX3 Rx I/P Lvl", "D:0.52.02", "7.75", "AUX3:"},
    {17, "AUX4 Rx I/P Lvl", "D:0.52.01", "7.75", "AUX4:"},
    {18, "AUX5 Rx I/P Lvl", "D:0.54.00", "7.75", "AUX5:"},
    {19, "AUX1 Tx Lvl", "D:1.52.00", "0.250", "AUX1:"},
    {20, "AUX2 Tx Lvl", "D:1.52.03", "0.250", "AUX2:"},
    {21, "AUX3 Tx Lvl", "D:1.52.02", "0.250", "AUX3:"},
    {22, "AUX4 Tx Lvl", "D:1.52.01", "0.250", "AUX4:"},
    {23, "AUX5 Tx Lvl", "D:1.54.00", "0.250", "AUX5:"},
    {24, "Rx Audio Detector Lvl (Not Used)", "", "No Value", "Level:"},
    {25, "Rx SideTone Level", "D:0.58.00", "-12", "AUX1 thru AUX5 RX input Level on PHN output:"},
    {26, "Lighting Voltage", "D:1.54.01", "2", "Rated Input Level:"},
    {27, "MUTE Rx on Tx", "I:0.A0.00", "1", "Mute RX Audio"},
    {28, "Tx Timeout", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)"},
    {29, "AUX5 Duplex", "I:1.A8.05.LE", "0", "AUX5: Duplex"},
};

// Copies one file from the source data directory to the same relative place under the program
// path. Only the result of the copy is returned, so a directory that could not be made shows up as
// a failed copy.
bool va39060Install(const QString &relative)
{
    const QString target = VCore::programPath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(target);
    return QFile::copy(QStringLiteral(VA39060_DATA_DIR "/") + relative, target);
}

} // namespace

// Qt Test runs the private slots in the order declared here, and feeds a test from the slot of the
// same name ending in _data. The helpers below stand outside the slots section so that they are
// not run as tests.
class tst_Va39060Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_matchesTransfer();
    void rowGroups();
    void newRadio_resetsItsLevels_data();
    void newRadio_resetsItsLevels();
    void legendChange_renamesCaptions_data();
    void legendChange_renamesCaptions();
    void sameValue_runsNoRule();
    void duplicateLegend_warnsOnceAndStores();
    void noLegend_neverWarns();
    void duplex_editsAsZeroAndIsNeverEnabled();
    void flagRules_data();
    void flagRules();
    void displayFormats_data();
    void displayFormats();
    void choices();
    void conversions_data();
    void conversions();
    void fromEmbedded_data();
    void fromEmbedded();
    void dataFile_holdsThe30KeysAndReadsBack();
    void missingLevelFile_givesNoLegendListsAndBaseDefaults();

private:
    void setRow(int row, const QVariant &value);
    QVariant value(int row) const;
    QList<QModelIndex> notifiedCells(const QSignalSpy &changes) const;

    // Replaced by init before each test or data row, so edits do not carry over from one to the
    // next.
    std::unique_ptr<Va39060Model> m_model;
};

// Both files must be in place before openFiles and before the first model is made. A failed
// QVERIFY returns at once, so openFiles is not reached without them.
void tst_Va39060Model::initTestCase()
{
    QVERIFY(va39060Install(QStringLiteral("products/va39060/va39060.dat")));
    QVERIFY(va39060Install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// Brings the model to its starting state: afterCreated loads the product data, then newFile fills
// the current values with the defaults. Tests that build their own model repeat the same order.
void tst_Va39060Model::init()
{
    m_model = std::make_unique<Va39060Model>();
    m_model->afterCreated();
    m_model->newFile();
}

// Runs after the test function has returned, so a QSignalSpy local to the test is destroyed before
// the model it watches.
void tst_Va39060Model::cleanup()
{
    m_model.reset();
}

// Edits the way a view would, through setData with the edit role, so the rules tied to a change
// run. The result is dropped; tests that need to know whether the edit was accepted call setData
// themselves.
void tst_Va39060Model::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Reads the edit role, which may differ from the stored value: row 29 reads 0 even when 1 is
// stored.
QVariant tst_Va39060Model::value(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole);
}

// Collects the first argument of each recorded dataChanged, its top left cell. A signal covering a
// range therefore counts as that one cell, and the contains checks rely on the expected cell being
// the top left one.
QList<QModelIndex> tst_Va39060Model::notifiedCells(const QSignalSpy &changes) const
{
    QList<QModelIndex> cells;
    for (const QList<QVariant> &change : changes)
        cells.append(change.at(0).toModelIndex());
    return cells;
}

void tst_Va39060Model::shape_fixedAnswers()
{
    QCOMPARE(m_model->rowCount(), 30);
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->objectName(), QStringLiteral("Va39060Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA39-060"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Audio Controller - 5 Transceiver - Expander"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA39-060"));
    QCOMPARE(m_model->productDataFile(), VCore::programPath(QStringLiteral("products/va39060/va39060.dat")));
    QCOMPARE(m_model->legendsGroupName(), QStringLiteral("Legends"));
    QVERIFY(m_model->legendsConvertTable());
    QVERIFY(m_model->toJsonObject().isEmpty());
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Current Value"));

    for (int row = 0; row < 30; ++row) {
        QVERIFY(m_model->rowHasWidget(row));
        // Legends 1 to 6, the five radios and the lighting voltage affect the connectors; legend
        // rows 7 and 8 do not.
        const bool connectors = (row >= 1 && row <= 6) || (row >= 9 && row <= 13) || row == 26;
        QCOMPARE(m_model->rowEffectsConnectors(row), connectors);
        // An invalid QVariant also converts to an empty list, so this accepts either answer.
        QVERIFY(m_model->buttonsEnableRole(row).value<QList<bool>>().isEmpty());
    }
}

void tst_Va39060Model::rowTable_matchesTransfer()
{
    // The loop visits only the rows listed in the table, so a row added to the model without an
    // entry has to be caught here.
    QCOMPARE(int(sizeof(Va39060ExpectedRows) / sizeof(Va39060ExpectedRows[0])), m_model->rowCount());
    for (const Va39060ExpectedRow &expected : Va39060ExpectedRows) {
        const int row = expected.row;
        const QByteArray where = QByteArray::number(row);
        QCOMPARE(m_model->headerData(row, Qt::Vertical).toString(), QString::fromLatin1(expected.key));
        QCOMPARE(m_model->memoryDotAddress(row), QString::fromLatin1(expected.address));
        // QVERIFY2 is used so that a failure reports the row and the default actually found; a
        // plain comparison inside the loop would not say which row failed.
        QVERIFY2(m_model->data(m_model->index(row, Va39060Model::DefaultValueColumn), Qt::EditRole).toString()
                     == QString::fromLatin1(expected.defaultValue),
                 (where + " " + m_model->defaultValue(row).toString().toUtf8()).constData());
        QVERIFY2(m_model->nameDisplayRole(row).toString() == QString::fromLatin1(expected.caption),
                 (where + " " + m_model->nameDisplayRole(row).toString().toUtf8()).constData());
        // A new file starts from the defaults.
        QVERIFY2(m_model->currentValue(row).toString() == QString::fromLatin1(expected.defaultValue), where.constData());
    }
    // The loop compares text, where an invalid caption and an empty one look alike; this pins row
    // 1 to having none.
    QVERIFY(!m_model->nameDisplayRole(1).isValid());
    // The second name of a level row is the name of the channel's radio, here the default one with
    // a colon added.
    QCOMPARE(m_model->name2DisplayRole(14).toString(), QStringLiteral("Default Transceiver :"));
    QVERIFY(!m_model->name2DisplayRole(9).isValid());
    // The undo name drops the caption's colon, and for row 29 it reads differently from the
    // caption "AUX5: Duplex".
    QCOMPARE(m_model->data(m_model->index(15, 0), Va39060Model::UndoNameDisplayRole).toString(), QStringLiteral("AUX2"));
    QCOMPARE(m_model->data(m_model->index(29, 0), Va39060Model::UndoNameDisplayRole).toString(),
             QStringLiteral("AUX5 Duplex"));
}

void tst_Va39060Model::rowGroups()
{
    // Legend, RT, receive level and transmit level rows of each AUX channel.
    for (int aux = 0; aux < 5; ++aux) {
        // For aux = 2 the rows are 3, 11, 16 and 21, and each must lead to radio row 11.
        for (int row : {1 + aux, 9 + aux, 14 + aux, 19 + aux})
            QCOMPARE(m_model->assignedRtRow(row), 9 + aux);
    }
    QCOMPARE(m_model->assignedRtRow(16), 11);
    QCOMPARE(m_model->assignedRtRow(21), 11);
    // Row 29 belongs to no radio although its caption follows the AUX5 legend. Rows 30 and -1 lie
    // just outside the table and must give -1 as well.
    for (int row : {0, 6, 7, 8, 24, 25, 26, 27, 28, 29, 30, -1})
        QCOMPARE(m_model->assignedRtRow(row), -1);
    // Radio rows 9 to 13 take their button text from legend rows 1 to 5, for example 13 - 8 = 5.
    for (int row = 0; row < 30; ++row)
        QCOMPARE(m_model->rtButtonLabelRow(row), row >= 9 && row <= 13 ? row - 8 : -1);

    // The argument in the calls below acts like a bit mask: 1, 3 and 31, which have the lowest bit
    // set, give the channel rows, while 2, 4 and 8 give an empty list.
    const QList<int> rts{9, 10, 11, 12, 13};
    QCOMPARE(m_model->radioRows(1), rts);
    QCOMPARE(m_model->radioRows(3), rts);
    QVERIFY(m_model->radioRows(2).isEmpty());
    QCOMPARE(m_model->radioRxLevelRows(31), (QList<int>{14, 15, 16, 17, 18}));
    QVERIFY(m_model->radioRxLevelRows(4).isEmpty());
    QCOMPARE(m_model->radioTxLevelRows(1), (QList<int>{19, 20, 21, 22, 23}));
    QVERIFY(m_model->radioTxLevelRows(8).isEmpty());
    QCOMPARE(m_model->buttonLegendRows(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // Row 13 finds its text through legend row 5. Row 5 is itself a legend and not a radio row, so
    // it gives nothing.
    QCOMPARE(m_model->rtButtonLegend(13), QStringLiteral("AUX5"));
    QVERIFY(m_model->rtButtonLegend(5).isEmpty());
}

// A new file has radio 1 on each channel, so both 10 and 0 are real changes and set off the reset.
void tst_Va39060Model::newRadio_resetsItsLevels_data()
{
    QTest::addColumn<int>("rtRow");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("rxLevel");
    QTest::addColumn<QString>("txLevel");

    // ARC RT328T: 4.50 Vrms in, 0.120 Vrms out.
    QTest::newRow("AUX2") << 10 << 10 << QStringLiteral("4.50") << QStringLiteral("0.120");
    QTest::newRow("AUX5") << 13 << 10 << QStringLiteral("4.50") << QStringLiteral("0.120");
    // No radio: the lowest levels.
    QTest::newRow("AUX1 none") << 9 << 0 << QStringLiteral("0.50") << QStringLiteral("0.050");
}

void tst_Va39060Model::newRadio_resetsItsLevels()
{
    QFETCH(int, rtRow);
    QFETCH(int, radio);
    QFETCH(QString, rxLevel);
    QFETCH(QString, txLevel);

    // Levels set by hand first, so that a reset shows.
    for (int row = 14; row <= 23; ++row)
        m_model->setCurrentValue(row, QStringLiteral("1.00"));
    // Created after the levels are planted, so it records only the signals caused by the radio
    // edit.
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(rtRow, radio);

    QCOMPARE(value(rtRow).toInt(), radio);
    for (int row = 14; row <= 23; ++row) {
        // With rtRow 10, row 15 must take the receive level and row 20 the transmit level, while
        // the other eight rows keep 1.00. This also shows that a radio change leaves the other
        // channels alone.
        const QString expected = row == rtRow + 5 ? rxLevel : row == rtRow + 10 ? txLevel : QStringLiteral("1.00");
        QCOMPARE(value(row).toString(), expected);
    }
    const QList<QModelIndex> cells = notifiedCells(changes);
    // The level rows show the radio's name in their second name column, so a view needs a signal
    // for those cells too, not just for the new levels.
    QVERIFY(cells.contains(m_model->index(rtRow + 5, Va39060Model::Name2Column)));
    QVERIFY(cells.contains(m_model->index(rtRow + 10, Va39060Model::Name2Column)));
    if (radio == 10)
        QCOMPARE(m_model->name2DisplayRole(rtRow + 10).toString(), QStringLiteral("ARC (Cessna) RT328T:"));
}

// Lists the caption rows that depend on a legend: legend 2 renames 10, 15 and 20. Legend 5 has a
// fourth dependent, the duplex row 29.
void tst_Va39060Model::legendChange_renamesCaptions_data()
{
    QTest::addColumn<int>("legendRow");
    QTest::addColumn<QList<int>>("renamed");

    QTest::newRow("AUX2") << 2 << QList<int>{10, 15, 20};
    QTest::newRow("AUX5") << 5 << QList<int>{13, 18, 23, 29};
}

void tst_Va39060Model::legendChange_renamesCaptions()
{
    QFETCH(int, legendRow);
    QFETCH(QList<int>, renamed);

    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(legendRow, QStringLiteral("HF1"));
    const QList<QModelIndex> cells = notifiedCells(changes);
    for (int row : renamed) {
        QVERIFY(cells.contains(m_model->index(row, Va39060Model::NameColumn)));
        const QString expected = row == 29 ? QStringLiteral("HF1: Duplex") : QStringLiteral("HF1:");
        QCOMPARE(m_model->nameDisplayRole(row).toString(), expected);
    }
    // The duplex caption is tied to the AUX5 legend alone, so another legend must not announce a
    // change there.
    if (legendRow != 5)
        QVERIFY(!cells.contains(m_model->index(29, Va39060Model::NameColumn)));
    // Undo text names the channel by its current legend, and turns the radio numbers 1 and 10 into
    // names. The space before the closing quote belongs to the default radio's name.
    QCOMPARE(m_model->undoText(legendRow + 8, 1, 10),
             QStringLiteral("Set HF1 from 'Default Transceiver ' To 'ARC (Cessna) RT328T'."));
}

// Writing the value a row already holds must be refused without signals, level resets or a
// modified mark.
void tst_Va39060Model::sameValue_runsNoRule()
{
    // 1.00 differs from the defaults of these rows, so an unwanted reset would be visible.
    for (int row = 14; row <= 23; ++row)
        m_model->setCurrentValue(row, QStringLiteral("1.00"));
    // Cleared after the planting, so that the later isModified check covers only the refused
    // edits.
    m_model->setModified(false);
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(!m_model->setData(m_model->index(10, 0), 1, Qt::EditRole));
    QVERIFY(!m_model->setData(m_model->index(2, 0), QStringLiteral("AUX2"), Qt::EditRole));
    QVERIFY(changes.isEmpty());
    // Row 15 is the receive level of the radio on row 10; a rule run for that radio would have
    // replaced the planted text.
    QCOMPARE(value(15).toString(), QStringLiteral("1.00"));
    QVERIFY(!m_model->isModified());
    // Other roles and invalid cells store nothing.
    QVERIFY(!m_model->setData(m_model->index(10, 0), 10, Qt::DisplayRole));
    QVERIFY(!m_model->setData(QModelIndex(), 10, Qt::EditRole));
    QCOMPARE(value(10).toInt(), 1);
}

// Legend row 2 holds AUX2 by default and row 3 is given the same text, so the edit of row 6 meets
// two matches. The warning informs and does not block: setData still returns true and the text is
// stored.
void tst_Va39060Model::duplicateLegend_warnsOnceAndStores()
{
    // Rows 1 and 2 both hold the text: one box all the same.
    m_model->setCurrentValue(3, QStringLiteral("AUX2"));
    // Must exist before the edit, because the message box is modal and setData does not return
    // until it is answered.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(m_model->setData(m_model->index(6, 0), QStringLiteral("AUX2"), Qt::EditRole));
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.title(), QStringLiteral("Duplicate Labels"));
    QCOMPARE(answer.text(), QStringLiteral("Note: The label AUX2 has already been assigned."));
    QCOMPARE(value(6).toString(), QStringLiteral("AUX2"));
    QCOMPARE(value(2).toString(), QStringLiteral("AUX2"));
    QVERIFY(m_model->isModified());
}

// The dashes stand for no legend, so rows 2 and 6 may both hold them without counting as
// duplicates. The unique text on row 7 shows that an ordinary new legend is quiet too.
void tst_Va39060Model::noLegend_neverWarns()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(m_model->setData(m_model->index(2, 0), QStringLiteral("----"), Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(6, 0), QStringLiteral("----"), Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(7, 0), QStringLiteral("NEW"), Qt::EditRole));
    QVERIFY(!answer.answered());
    QCOMPARE(value(6).toString(), QStringLiteral("----"));
}

// Even with 1 stored, row 29 presents itself as 0, both to an editor and in the bytes to be sent.
void tst_Va39060Model::duplex_editsAsZeroAndIsNeverEnabled()
{
    m_model->setCurrentValue(29, 1);
    QCOMPARE(value(29).toInt(), 0);
    // Built with a count because a QByteArray made from the literal "\0" would be empty instead of
    // one zero byte.
    QCOMPARE(m_model->toEmbedded(29), QByteArray(1, '\0'));
    // Only the value cell is disabled; column 1 of the same row stays enabled.
    QVERIFY(!m_model->flags(m_model->index(29, 0)).testFlag(Qt::ItemIsEnabled));
    QVERIFY(m_model->flags(m_model->index(29, 1)).testFlag(Qt::ItemIsEnabled));
}

// Each QPoint carries a setting to plant, x as the row and y as the value. An empty list keeps the
// defaults, where each channel has a radio and its levels can be selected.
void tst_Va39060Model::flagRules_data()
{
    QTest::addColumn<QList<QPoint>>("values"); // row, value
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("selectable");
    using P = QList<QPoint>;
    QTest::newRow("14 radio") << P{} << 14 << true;
    QTest::newRow("14 no radio") << P{{9, 0}} << 14 << false;
    QTest::newRow("16 no radio") << P{{11, 0}} << 16 << false;
    QTest::newRow("18 no radio") << P{{13, 0}} << 18 << false;
    QTest::newRow("19 no radio") << P{{9, 0}} << 19 << false;
    QTest::newRow("23 no radio") << P{{13, 0}} << 23 << false;
    // Row 15 depends on radio row 10, so removing the radio on row 9 must not affect it.
    QTest::newRow("15 other radio gone") << P{{9, 0}} << 15 << true;
    QTest::newRow("25 whatever radios") << P{{9, 0}, {13, 0}} << 25 << true;
}

void tst_Va39060Model::flagRules()
{
    QFETCH(QList<QPoint>, values);
    QFETCH(int, row);
    QFETCH(bool, selectable);
    for (const QPoint &value : values)
        m_model->setCurrentValue(value.x(), value.y());
    const Qt::ItemFlags flags = m_model->flags(m_model->index(row, 0));
    // Without a radio a level loses only its selectable flag; it stays enabled and editable.
    QCOMPARE(flags.testFlag(Qt::ItemIsSelectable), selectable);
    QVERIFY(flags.testFlag(Qt::ItemIsEnabled));
    QVERIFY(flags.testFlag(Qt::ItemIsEditable));
    // Only the value column follows the radio.
    QVERIFY(m_model->flags(m_model->index(row, 3)).testFlag(Qt::ItemIsSelectable));
}

// Levels are given with fewer digits than they are shown with: receive levels are padded to two
// decimals and transmit levels to three, so "0.25" becomes "0.250 Vrms".
void tst_Va39060Model::displayFormats_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("receive level") << 14 << QVariant("7.5") << QStringLiteral("7.50 Vrms");
    QTest::newRow("receive level AUX5") << 18 << QVariant("0.5") << QStringLiteral("0.50 Vrms");
    QTest::newRow("transmit level") << 19 << QVariant("0.25") << QStringLiteral("0.250 Vrms");
    QTest::newRow("transmit level AUX5") << 23 << QVariant("1") << QStringLiteral("1.000 Vrms");
    QTest::newRow("detector dB") << 24 << QVariant("-15") << QStringLiteral("-15 dB");
    QTest::newRow("sidetone dB") << 25 << QVariant("-12") << QStringLiteral("-12 dB");
    QTest::newRow("radio") << 9 << QVariant(10) << QStringLiteral("ARC (Cessna) RT328T");
    QTest::newRow("default radio") << 13 << QVariant(1) << QStringLiteral("Default Transceiver ");
    // An id the radio table lacks is shown as a single space, not as an empty text.
    QTest::newRow("radio not in the table") << 12 << QVariant(199) << QStringLiteral(" ");
    QTest::newRow("lighting 5") << 26 << QVariant(0) << QStringLiteral("+5 Vdc");
    QTest::newRow("lighting 28") << 26 << QVariant(2) << QStringLiteral("+28 Vdc");
    // The lighting choices are numbered 0 to 2, so 3 is the first value past the end and gets the
    // fallback text.
    QTest::newRow("lighting undefined") << 26 << QVariant(3) << QStringLiteral("Undefined Label");
    QTest::newRow("mute enabled") << 27 << QVariant(1) << QStringLiteral("Enabled");
    QTest::newRow("time-out disabled") << 28 << QVariant(0) << QStringLiteral("Disabled");
    QTest::newRow("time-out enabled") << 28 << QVariant(1) << QStringLiteral("Enabled");
    QTest::newRow("legend") << 6 << QVariant("MUSC") << QStringLiteral("MUSC");
    QTest::newRow("comments") << 0 << QVariant("a note") << QStringLiteral("a note");
}

void tst_Va39060Model::displayFormats()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    // Stored directly, which lets a case plant values the choice lists do not offer, such as radio
    // 199 or lighting 3.
    m_model->setCurrentValue(row, value);
    QCOMPARE(m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString(), text);
}

void tst_Va39060Model::choices()
{
    auto choices = [this](int row) {
        return m_model->data(m_model->index(row, 0), Va39060Model::LookupValuesRole).toStringList();
    };
    auto group = [this](int row) { return m_model->data(m_model->index(row, 0), Va39060Model::LegendGroupRole); };
    // The AUX input legend on row 8 shares its group with the five channel legends, while MUSIC
    // and TX each have their own.
    for (int row : {1, 2, 3, 4, 5, 8})
        QCOMPARE(group(row).toInt(), 1);
    QCOMPARE(group(6).toInt(), 2);
    QCOMPARE(group(7).toInt(), 3);
    QVERIFY(!group(9).isValid());

    // Each legend's default is among its own list.
    for (int row = 1; row <= 8; ++row) {
        const QStringList list = choices(row);
        // The first entry is the dashes, so each legend can be cleared from its own list.
        QCOMPARE(list.first(), QStringLiteral("----"));
        QVERIFY2(list.contains(m_model->defaultValue(row).toString()), QByteArray::number(row).constData());
    }
    QVERIFY(!choices(6).contains(QStringLiteral("AUX1")));
    QCOMPARE(choices(26), (QStringList{"+5 Vdc", "+14 Vdc", "+28 Vdc"}));
    // The first level choices, 0.50 and 0.050, are the same values a channel falls back to when
    // its radio is removed.
    QCOMPARE(choices(14).first(), QStringLiteral("0.50"));
    QCOMPARE(choices(19).first(), QStringLiteral("0.050"));
    QCOMPARE(choices(25).first(), QStringLiteral("-24"));

    // Another legends group; a list it lacks offers no legend only.
    m_model->setLegendsGroupName(QStringLiteral("Legends-none"));
    QCOMPARE(choices(1), QStringList{QStringLiteral("----")});
}

// A legend takes exactly four bytes: shorter text is padded with spaces and longer text is cut.
// Levels, radios and pins take one byte, given with an explicit length.
void tst_Va39060Model::conversions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("short legend padded") << 8 << QVariant("AUX") << QByteArray("AUX ");
    QTest::newRow("two-letter legend") << 6 << QVariant("io") << QByteArray("io  ");
    QTest::newRow("four-letter legend") << 1 << QVariant("AUX1") << QByteArray("AUX1");
    // The text is not copied character by character: this legend maps to a four-letter code of its
    // own, and fromEmbedded has to map it back.
    QTest::newRow("paired legend") << 6 << QVariant(QString::fromUtf8("\u266B/io")) << QByteArray("MUIO");
    QTest::newRow("long legend cut") << 5 << QVariant("LONGER") << QByteArray("LONG");
    QTest::newRow("receive level") << 15 << QVariant("7.75") << QByteArray("\x30", 1);
    QTest::newRow("transmit level") << 20 << QVariant("0.120") << QByteArray("\x13", 1);
    QTest::newRow("sidetone") << 25 << QVariant("-12") << QByteArray("\x20", 1);
    // The byte comes from a table and is not the choice number: choice 1 is sent as 0x20. Radio
    // ids, by contrast, are sent as they are, 12 as 0x0C.
    QTest::newRow("lighting") << 26 << QVariant(1) << QByteArray("\x20", 1);
    QTest::newRow("radio id") << 11 << QVariant(12) << QByteArray("\x0C", 1);
    QTest::newRow("pin") << 28 << QVariant(1) << QByteArray("\x01", 1);
}

void tst_Va39060Model::conversions()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);

    m_model->setCurrentValue(row, value);
    QCOMPARE(m_model->toEmbedded(row), bytes);
    // The embedded value column must agree with toEmbedded, because the same bytes can be read
    // either way.
    QCOMPARE(m_model->data(m_model->index(row, Va39060Model::EmbeddedValueColumn), Qt::EditRole).toByteArray(), bytes);
}

// The opposite direction: trailing spaces are removed, and level bytes are turned back into the
// text of the table entry.
void tst_Va39060Model::fromEmbedded_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");

    QTest::newRow("four bytes, no zero") << 1 << QByteArray("ABCD") << QStringLiteral("ABCD");
    QTest::newRow("padded legend") << 8 << QByteArray("AUX ") << QStringLiteral("AUX");
    // The length 4 keeps the bytes after the zero in the array; without it the constructor would
    // stop at the zero. The legend ends there, so the C is dropped.
    QTest::newRow("zero inside legend") << 3 << QByteArray("AB\0C", 4) << QStringLiteral("AB");
    QTest::newRow("paired legend") << 6 << QByteArray("MUIO") << QString::fromUtf8("\u266B/io");
    QTest::newRow("level code") << 14 << QByteArray("\x30", 1) << QStringLiteral("7.75");
    QTest::newRow("transmit code") << 23 << QByteArray("\x13", 1) << QStringLiteral("0.120");
    QTest::newRow("radio id") << 13 << QByteArray("\x0A", 1) << QStringLiteral("10");
}

void tst_Va39060Model::fromEmbedded()
{
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);

    QCOMPARE(m_model->fromEmbedded(row, bytes).toString(), value);
    // Received through the model: the rules run, the value is taken.
    m_model->setData(m_model->index(row, Va39060Model::EmbeddedValueColumn), bytes, Qt::EditRole);
    QCOMPARE(m_model->currentValue(row).toString(), value);
    // The received bytes are kept as they came, even where decoding drops some: "AB\0C" gives the
    // value AB but all four bytes remain here.
    QCOMPARE(m_model->rxEmbeddedValue(row), bytes);
}

void tst_Va39060Model::dataFile_holdsThe30KeysAndReadsBack()
{
    // Deletes the folder and its files when the test returns, on a failed check as well.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("va39060.cvn"));

    setRow(1, QStringLiteral("COM1"));
    // Goes through setData, so the radio also resets rows 15 and 20, and those derived levels are
    // part of what gets saved.
    setRow(10, 10);
    setRow(14, QStringLiteral("5.00"));
    setRow(26, 0);
    setRow(0, QStringLiteral("first line"));
    QVERIFY(m_model->writeFile(path, false));

    QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA39-060"));
    file.beginGroup(QStringLiteral("Data"));
    // Keys such as "AUX1 Rx I/P Lvl" contain a slash, which QSettings treats as a group separator.
    // allKeys returns nested keys with their full path, so they still match the row keys;
    // childKeys would leave them out.
    QStringList keys = file.allKeys();
    // Both lists are sorted because the order in which QSettings returns keys is not the row
    // order.
    keys.sort();
    QStringList expected;
    for (const Va39060ExpectedRow &row : Va39060ExpectedRows)
        expected.append(QString::fromLatin1(row.key));
    expected.sort();
    QCOMPARE(keys, expected);
    QCOMPARE(file.value(QStringLiteral("AUX1 Rx I/P Lvl")).toString(), QStringLiteral("5.00"));
    file.endGroup();

    Va39060Model other;
    other.afterCreated();
    other.newFile();
    QVERIFY(other.readFile(path));
    QVERIFY(other.cmp(m_model.get()));
    QCOMPARE(other.currentValue(14).toString(), QStringLiteral("5.00"));
    // Row 15 was not set by hand: 4.50 is the level that radio 10 brought to the AUX2 channel
    // before saving.
    QCOMPARE(other.currentValue(15).toString(), QStringLiteral("4.50"));
    QCOMPARE(other.currentValue(1).toString(), QStringLiteral("COM1"));
    QCOMPARE(other.currentValue(0).toString(), QStringLiteral("first line"));

    // A file of another product is refused.
    QSettings foreign(folder.filePath(QStringLiteral("other.cvn")), QSettings::IniFormat);
    foreign.setValue(QStringLiteral("Corvane/Product"), QStringLiteral("VA39-001"));
    // Writes the settings to disk while the object is still alive; otherwise readFile might find
    // no file yet.
    foreign.sync();
    // Answers a message box if the refusal shows one, so the test cannot hang; whether one
    // appeared is not checked.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!other.readFile(foreign.fileName()));
    // The refused read must leave the earlier contents untouched.
    QVERIFY(other.cmp(m_model.get()));
}

void tst_Va39060Model::missingLevelFile_givesNoLegendListsAndBaseDefaults()
{
    const QString path = VCore::programPath(QStringLiteral("products/va39060/va39060.dat"));
    const QString moved = path + QStringLiteral(".away");
    QVERIFY(QFile::rename(path, moved));
    // A separate model is needed, because init had already loaded m_model while the file was in
    // place.
    Va39060Model model;
    {
        // The inner scope limits the capture to the load, where the missing file must be logged as
        // an error.
        CorvaneTest::LogCapture log;
        model.afterCreated();
        QVERIFY(log.contains(Logger::Error, QStringLiteral("does not exist.")));
    }
    // The file is back before newFile, yet the lists below remain empty: the model works with what
    // afterCreated found.
    QVERIFY(QFile::rename(moved, path));
    model.newFile();

    for (int row = 1; row <= 8; ++row)
        QCOMPARE(model.data(model.index(row, 0), Va39060Model::LookupValuesRole).toStringList(),
                 QStringList{QStringLiteral("----")});
    // Unlike the legends, a level has no entry of its own to offer, so its list is completely
    // empty.
    QVERIFY(model.data(model.index(14, 0), Va39060Model::LookupValuesRole).toStringList().isEmpty());
    // The base default: the empty table's own.
    QCOMPARE(model.defaultValue(14), model.lookupTable(14)->defaultValue());
    QCOMPARE(model.defaultValue(19), model.lookupTable(19)->defaultValue());
    // The legend defaults and the text of row 24 do not depend on the data file.
    QCOMPARE(model.defaultValue(1).toString(), QStringLiteral("AUX1"));
    QCOMPARE(model.defaultValue(24).toString(), QStringLiteral("No Value"));
    // A new radio still resets its levels, to the base default.
    model.setData(model.index(10, 0), 10, Qt::EditRole);
    // The rule for a new radio must cope with an empty level table and fall back to that table's
    // default.
    QCOMPARE(model.currentValue(15).toString(), model.lookupTable(15)->defaultValue());
    QCOMPARE(model.toEmbedded(1), QByteArray("AUX1"));
}

// The class has Q_OBJECT inside a source file, so the moc output has to be included after its
// definition for the program to link.
CORVANE_TEST_MAIN(tst_Va39060Model)
#include "tst_va39060model.moc"
