/*
 * Checks the product's table model with no panel or link: its row layout, captions, display texts,
 * defaults, flags, device bytes and the rules that let one row change others. Each test gets a new
 * model from init(). State is prepared with setCurrentValue, which stores a value without running
 * the rules, and the change under test goes through setRow, which takes the same setData path as
 * an edit. Rules that refresh other rows are observed by a spy on dataChanged, whose signals
 * vrx2001RefreshedRows turns into a list of rows. The data files must be staged and opened before
 * the first model is made.
 */
#ifndef Q_MOC_RUN
#include "vrx2001model.h"
#include "vrx2001modelv2.h"

#include "cvnwav.h"
#include "legendsconverttablemodel.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx2001expectedrows.h"
#include "vrx2001testmodel.h"
#include "wavimage.h"

#include <QFile>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

using Vrx2001Rows = QList<int>;

// Both ends are included, as in a dataChanged range: 152 to 155 gives four rows.
Vrx2001Rows vrx2001TestRange(int first, int last)
{
    return CvnModel::rowRange(first, last);
}

// Gives "SE", "S", "E" or an empty text, the form in which the expected rows hold the flags. Other
// flags, such as editable, don't show here.
QString vrx2001Flags(Qt::ItemFlags flags)
{
    return QString(flags.testFlag(Qt::ItemIsSelectable) ? QStringLiteral("S") : QString())
           + (flags.testFlag(Qt::ItemIsEnabled) ? QStringLiteral("E") : QString());
}

// The rows that the signals caught by the spy refreshed in one column, in signal order.
Vrx2001Rows vrx2001RefreshedRows(const QSignalSpy &changed, int column)
{
    // A row that is refreshed twice is listed twice, so the caller can check how often and in what
    // order the rules ran.
    Vrx2001Rows rows;
    for (const QList<QVariant> &signal : changed) {
        const QModelIndex first = signal.at(0).toModelIndex();
        const QModelIndex last = signal.at(1).toModelIndex();
        // A range counts for its leftmost column only, and each row from first to last is added.
        if (first.column() == column)
            rows += vrx2001TestRange(first.row(), last.row());
    }
    return rows;
}

} // namespace

// The tests address rows by number. Rows 1 to 19 are the first user's legends and 20 to 38 the
// second user's, 108 to 127 hold the radios, and 128 to 155 their receive and transmit levels.
// Many expected values below follow from the fixed distances between these blocks.
class tst_Vrx2001Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowDump_data();
    void rowDump();
    void rowMaps_data();
    void rowMaps();
    void rowLists();
    void flags_radioZeroRemovesSelectableOnly();
    void flags_icsLoadsByType_data();
    void flags_icsLoadsByType();
    void defaults_levelTakesNearerEntry_data();
    void defaults_levelTakesNearerEntry();
    void defaults_comTxSevenToTenTakeTableDefault();
    void displayTexts_data();
    void displayTexts();
    void captions_followFirstUsersLegend();
    void lookupValues();
    void editValues_data();
    void editValues();
    void deviceBytes_unusedIcsLoadsWriteLastCode();
    void deviceBytes_legendsThroughConversion();
    void duplicateLegend_warnsOnceAndStores();
    void duplicateLegend_buddyAndNoLegendSilent_data();
    void duplicateLegend_buddyAndNoLegendSilent();
    void sameValue_refusedWithoutWarningOrRules();
    void legendChange_copiesToBuddyAndRefreshesCaptions_data();
    void legendChange_copiesToBuddyAndRefreshesCaptions();
    void newRadio_resetsItsLevels_data();
    void newRadio_resetsItsLevels();
    void cvrLevel_movesCompanions();
    void icsType_zeroesLoadsOfOtherType_data();
    void icsType_zeroesLoadsOfOtherType();
    void controlHead_setsResetPin();
    void controlHeadTypes();
    void messageWaves_three();

private:
    bool setRow(int row, const QVariant &value);
    QVariant value(int row) const;

    // Replaced before each test and each data row, so a test may leave any values behind.
    std::unique_ptr<Vrx2001Model> m_model;
};

// Both data files are staged because rowDump also builds the version 2 model. No model is made
// here; init() does that once the files are open.
void tst_Vrx2001Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// Qt Test calls this before every test function and again for each of its data rows, so they all
// start from the defaults of version 1.
void tst_Vrx2001Model::init()
{
    m_model = vrx2001NewModel(1);
}

void tst_Vrx2001Model::cleanup()
{
    m_model.reset();
}

// Makes a change as an editor would, in the current value column with the edit role. The warning,
// the copy to the buddy row and the other rules run on this path; false means that the model
// refused the value.
bool tst_Vrx2001Model::setRow(int row, const QVariant &value)
{
    return m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Reads with the edit role. For some rows this is worked out from other rows and not the stored
// value, as editValues shows.
QVariant tst_Vrx2001Model::value(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole);
}

void tst_Vrx2001Model::shape_fixedAnswers()
{
    // The last row is therefore 234, and the questions about row 235 below ask one past the end.
    QCOMPARE(m_model->rowCount(), 235);
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->objectName(), QStringLiteral("Vrx2001Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VRX2-001"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Dual Remote Audio Controller"));
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VRX2-001"));
    QCOMPARE(m_model->modelVersion(), 1);
    QVERIFY(m_model->productDataFile().endsWith(QStringLiteral("/products/vrx2001/vrx2001.dat")));
    QVERIFY(m_model->toJsonObject().isEmpty());
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Current Value"));
    QVERIFY(m_model->headerData(235, Qt::Vertical).toString() != QStringLiteral("MessageAudioData3"));
    // A row past the end must give an empty answer and not fail.
    QVERIFY(m_model->memoryDotAddress(235).isEmpty());
    QVERIFY(m_model->buttonsEnableRole(191).value<QList<bool>>().isEmpty());

    // The loop includes 235. It lies in neither of the two ranges without a widget, so the
    // expected answer there is true.
    for (int row = 0; row <= 235; ++row)
        QCOMPARE(m_model->rowHasWidget(row), !(CvnModel::rowInRange(row, 200, 212) || CvnModel::rowInRange(row, 229, 234)));
}

void tst_Vrx2001Model::rowDump_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v1") << 1;
    QTest::newRow("v2") << 2;
}

void tst_Vrx2001Model::rowDump()
{
    QFETCH(int, version);
    if (version == 2)
        m_model = vrx2001NewModel(2);
    // The table needs one entry for each row; a shorter one would leave rows unchecked without any
    // failure.
    QCOMPARE(int(sizeof(vrx2001ExpectedRows) / sizeof(vrx2001ExpectedRows[0])), m_model->rowCount());
    for (const Vrx2001ExpectedRow &expected : vrx2001ExpectedRows) {
        const int row = expected.row;
        const QModelIndex cell = m_model->index(row, CvnModel::CurrentValueColumn);
        const QString key = QString::fromLatin1(expected.key);
        // The parts are joined into one text, so a failure shows the whole row at once and not
        // just the first part that differs.
        const QString dump = QStringList{m_model->headerData(row, Qt::Vertical).toString(),
                                         m_model->memoryDotAddress(row),
                                         m_model->data(m_model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString(),
                                         m_model->nameDisplayRole(row).toString(),
                                         m_model->name2DisplayRole(row).toString(),
                                         m_model->undoNameDisplayRole(row).toString(),
                                         vrx2001Flags(m_model->flags(cell))}
                                 .join(QLatin1Char('|'));
        // Two things depend on the version: the address, which has its own column in the table,
        // and the key of row 175. The other parts must be the same in both.
        const QString lifted = QStringList{version == 2 && row == 175 ? QStringLiteral("PAX Direct Audio Enable") : key,
                                           QString::fromLatin1(version == 2 ? expected.addressV2 : expected.address),
                                           QString::fromLatin1(expected.defaultValue),
                                           QString::fromLatin1(expected.caption),
                                           QString::fromLatin1(expected.caption2),
                                           QString::fromLatin1(expected.undoName),
                                           QString::fromLatin1(expected.flags)}
                                   .join(QLatin1Char('|'));
        // The row number is put in front on both sides, because a failure inside the loop would
        // not show which row it was.
        QCOMPARE(QStringLiteral("%1: %2").arg(row).arg(dump), QStringLiteral("%1: %2").arg(row).arg(lifted));
    }
    // No caption is a null value, not an empty text.
    QVERIFY(!m_model->nameDisplayRole(0).isValid());
    // The dump can't tell a null value from an empty text, as toString() gives an empty text for
    // both, so validity is asked for separately.
    QVERIFY(!m_model->nameDisplayRole(232).isValid());
    QVERIFY(!m_model->name2DisplayRole(0).isValid());
}

// -1 means that there is no such row. The buddy of a legend is the same legend of the other user,
// 19 rows away.
void tst_Vrx2001Model::rowMaps_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rtRow");
    QTest::addColumn<int>("buddy");
    QTest::newRow("user1 COM1 legend") << 1 << 108 << 20;
    QTest::newRow("user1 NAV4 legend") << 14 << 121 << 33;
    QTest::newRow("user1 EMER legend") << 15 << -1 << 34;
    // The legends from EMER to the annunciator have a buddy but belong to no radio.
    QTest::newRow("user1 annunciator") << 19 << -1 << 38;
    QTest::newRow("user2 COM1 legend") << 20 << 108 << 1;
    QTest::newRow("user2 annunciator") << 38 << -1 << 19;
    QTest::newRow("user1 COM3 switch") << 41 << 110 << -1;
    QTest::newRow("user2 NAV4 switch") << 68 << 121 << -1;
    QTest::newRow("user1 NAV4 knob") << 84 << 121 << -1;
    QTest::newRow("user2 COM1 knob") << 89 << 108 << -1;
    QTest::newRow("user2 CVR") << 127 << 127 << -1;
    // Receive levels lie 20 rows after their radio and transmit levels 38: 145 - 20 = 125 and 146
    // - 38 = 108.
    QTest::newRow("DIRECT4 rx level") << 145 << 125 << -1;
    QTest::newRow("COM1 tx level") << 146 << 108 << -1;
    QTest::newRow("COM10 tx level") << 155 << 117 << -1;
    // Each recorder has three level rows. Row 181 is the last one of radio row 126 and row 182 the
    // first one of 127.
    QTest::newRow("user1 CVR half") << 181 << 126 << -1;
    QTest::newRow("user2 CVR") << 182 << 127 << -1;
    QTest::newRow("detector") << 156 << -1 << -1;
    QTest::newRow("negative") << -5 << -1 << -1;
    QTest::newRow("past the rows") << 235 << -1 << -1;
}

void tst_Vrx2001Model::rowMaps()
{
    QFETCH(int, row);
    QFETCH(int, rtRow);
    QFETCH(int, buddy);
    QCOMPARE(m_model->assignedRtRow(row), rtRow);
    QCOMPARE(m_model->buddyRow(row), buddy);
    // The buddy relation must hold both ways: row 1 gives 20 and row 20 gives 1.
    if (buddy != -1)
        QCOMPARE(m_model->buddyRow(buddy), row);
    // Only radios 108 to 121 have a legend, 107 rows before them. Row 14 asks about 121 and gets
    // 14 back; row 20 asks about 127, a recorder, and gets -1.
    QCOMPARE(m_model->rtButtonLabelRow(row + 107), CvnModel::rowInRange(row, 1, 14) ? row : -1);
}

void tst_Vrx2001Model::rowLists()
{
    using M = Vrx2001Model;
    // The kinds can be combined. Receivers cover both the NAV radios, 118 to 121, and the direct
    // inputs, 122 to 125, so adding NavReceiver changes nothing here.
    QCOMPARE(m_model->radioRows(M::Receiver | M::NavReceiver), vrx2001TestRange(118, 125));
    QCOMPARE(m_model->radioRows(M::Transceiver | M::Cvr), vrx2001TestRange(108, 117) + vrx2001TestRange(126, 127));
    QCOMPARE(m_model->radioRows(M::DirectReceiver), vrx2001TestRange(122, 125));
    // No kind at all selects no rows; it doesn't stand for all of them.
    QVERIFY(m_model->radioRows(M::RadioTypes()).isEmpty());
    // The recorders have no receive levels, so their kind alone gives an empty list.
    QVERIFY(m_model->radioRxLevelRows(M::Cvr).isEmpty());
    QCOMPARE(m_model->radioRxLevelRows(M::Transceiver | M::NavReceiver), vrx2001TestRange(128, 141));
    QCOMPARE(m_model->radioTxLevelRows(M::Cvr | M::Receiver), vrx2001TestRange(179, 182));
    // For the message levels BothUsers has three rows of its own, 226 to 228. It is not the rows
    // of the two users joined, as it is for the legends and switches below.
    QCOMPARE(m_model->userMessageLevelRows(M::BothUsers), vrx2001TestRange(226, 228));
    QCOMPARE(m_model->userMessageLevelRows(M::User1), vrx2001TestRange(223, 225));
    QCOMPARE(m_model->buttonLegendRows(M::BothUsers), vrx2001TestRange(1, 38));
    QCOMPARE(m_model->txEnableSwitchRows(M::BothUsers), vrx2001TestRange(39, 48) + vrx2001TestRange(55, 64));
    QCOMPARE(m_model->rxEnableSwitchRows(M::User2), vrx2001TestRange(65, 68));
    QCOMPARE(m_model->txVolumeKnobRows(M::User1), vrx2001TestRange(71, 80));
    QCOMPARE(m_model->rxVolumeKnobRows(M::BothUsers), vrx2001TestRange(81, 84) + vrx2001TestRange(99, 102));
    QCOMPARE(m_model->audioFileRows(), vrx2001TestRange(229, 231));
    QCOMPARE(m_model->audioDataRows(), vrx2001TestRange(232, 234));
    QCOMPARE(m_model->messageCount(), 3);
    // These functions return one row and not a list, so BothUsers can't give two: the answer is
    // the second user's row, 69 for the EMER/NORM switch and 106 for the selector.
    const QList<int> singles{m_model->emerNormSwitchRow(M::User1), m_model->xmitIcsSwitchRow(M::User1),
                             m_model->icsVolumeKnobRow(M::User1), m_model->masterRxVolumeKnobRow(M::User1),
                             m_model->voxVolumeKnobRow(M::User1), m_model->txRotatryKnobRow(M::User1),
                             m_model->emerNormSwitchRow(M::BothUsers), m_model->xmitIcsSwitchRow(M::User2),
                             m_model->icsVolumeKnobRow(M::User2), m_model->masterRxVolumeKnobRow(M::User2),
                             m_model->voxVolumeKnobRow(M::User2), m_model->txRotatryKnobRow(M::BothUsers)};
    QCOMPARE(singles, (QList<int>{53, 54, 85, 86, 87, 88, 69, 70, 103, 104, 105, 106}));
}

void tst_Vrx2001Model::flags_radioZeroRemovesSelectableOnly()
{
    // Row 110 is COM3. Its receive level is 110 + 20 = 130 and its transmit level 110 + 38 = 148,
    // the two rows that lose the flag.
    QVERIFY(setRow(110, 0));
    for (const int row : {130, 148}) {
        const Qt::ItemFlags flags = m_model->flags(m_model->index(row, 0));
        QVERIFY(!flags.testFlag(Qt::ItemIsSelectable));
        // The row stays enabled and editable; only selecting it is ruled out while the radio is 0.
        QVERIFY(flags.testFlag(Qt::ItemIsEnabled));
        QVERIFY(flags.testFlag(Qt::ItemIsEditable));
        // Only the Current Value column follows the radio.
        QVERIFY(m_model->flags(m_model->index(row, 3)).testFlag(Qt::ItemIsSelectable));
    }
    // Row 131 belongs to the next radio, 111, which still has its default.
    QVERIFY(m_model->flags(m_model->index(131, 0)).testFlag(Qt::ItemIsSelectable));
    QVERIFY(setRow(126, 0));
    // The recorders follow the same rule: 179 is the first level row of 126.
    QVERIFY(!m_model->flags(m_model->index(179, 0)).testFlag(Qt::ItemIsSelectable));
}

// Value 0 enables the loads in row 192 and value 1 those in row 193. Any other type, here 2, must
// leave both disabled.
void tst_Vrx2001Model::flags_icsLoadsByType_data()
{
    QTest::addColumn<int>("icsType");
    QTest::addColumn<bool>("type1Enabled");
    QTest::addColumn<bool>("type2Enabled");
    QTest::newRow("type 1") << 0 << true << false;
    QTest::newRow("type 2") << 1 << false << true;
    QTest::newRow("other") << 2 << false << false;
}

void tst_Vrx2001Model::flags_icsLoadsByType()
{
    QFETCH(int, icsType);
    QFETCH(bool, type1Enabled);
    QFETCH(bool, type2Enabled);
    m_model->setCurrentValue(191, icsType);
    QCOMPARE(m_model->flags(m_model->index(192, 0)).testFlag(Qt::ItemIsEnabled), type1Enabled);
    QCOMPARE(m_model->flags(m_model->index(193, 0)).testFlag(Qt::ItemIsEnabled), type2Enabled);
}

// 5.48 is 0.02 away from 5.50 and 0.23 from 5.25, so the upper entry wins; 7.07 is 0.07 away from
// 7.00 and 0.18 from 7.25, so the lower one does. Taking the next entry up or down in all cases
// would fail one of these two rows.
void tst_Vrx2001Model::defaults_levelTakesNearerEntry_data()
{
    QTest::addColumn<int>("rtRow");
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("levelRow");
    QTest::addColumn<QString>("level");
    // ICOM's 5.48 V lies between 5.25 and 5.50, Bendix/King's 7.07 V between 7.00 and 7.25.
    QTest::newRow("rx nearer above") << 108 << 26 << 128 << QStringLiteral("5.50");
    QTest::newRow("rx nearer below") << 119 << 14 << 139 << QStringLiteral("7.00");
    QTest::newRow("tx on an entry") << 109 << 10 << 147 << QStringLiteral("0.120");
    QTest::newRow("tx of a CVR") << 126 << 10 << 179 << QStringLiteral("0.100");
}

void tst_Vrx2001Model::defaults_levelTakesNearerEntry()
{
    QFETCH(int, rtRow);
    QFETCH(int, radio);
    QFETCH(int, levelRow);
    QFETCH(QString, level);
    // Storing the radio is enough: the default is worked out from it when it is asked for, so no
    // rule has to run.
    m_model->setCurrentValue(rtRow, radio);
    QCOMPARE(m_model->defaultValue(levelRow).toString(), level);
}

// All ten COM radios get the same radio, yet their transmit defaults differ. Row 151 is COM6 (151
// - 38 = 113) and takes the radio's level, while COM7 to COM10 in rows 152 to 155 take the default
// of their lookup table.
void tst_Vrx2001Model::defaults_comTxSevenToTenTakeTableDefault()
{
    for (const int rtRow : vrx2001TestRange(108, 117))
        m_model->setCurrentValue(rtRow, 10);
    QCOMPARE(m_model->defaultValue(151).toString(), QStringLiteral("0.120"));
    for (const int row : vrx2001TestRange(152, 155))
        QCOMPARE(m_model->defaultValue(row).toString(), m_model->lookupTable(row)->defaultValue());
    // The written number shows that the table's default really differs from the 0.120 above;
    // otherwise the two cases could not be told apart.
    QCOMPARE(m_model->defaultValue(152).toString(), QStringLiteral("0.100"));
}

// A value may arrive as a number or as a text and is shown in the same form. Transmit levels have
// three decimals, receive levels and the music input two, so "0.400" becomes "0.40 Vrms".
void tst_Vrx2001Model::displayTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("tx level") << 146 << QVariant(0.5) << QStringLiteral("0.500 Vrms");
    QTest::newRow("rx level") << 128 << QVariant(0.5) << QStringLiteral("0.50 Vrms");
    QTest::newRow("music input") << 189 << QVariant(QStringLiteral("0.400")) << QStringLiteral("0.40 Vrms");
    QTest::newRow("CVR level") << 183 << QVariant(QStringLiteral("1.000")) << QStringLiteral("1.000 Vrms");
    QTest::newRow("vox delay") << 194 << QVariant(1.5) << QStringLiteral("1.50 s");
    QTest::newRow("detector dB") << 156 << QVariant(QStringLiteral("-6")) << QStringLiteral("-6 dB");
    QTest::newRow("message level dB") << 227 << QVariant(QStringLiteral("-12")) << QStringLiteral("-12 dB");
    QTest::newRow("audio data") << 232 << QVariant(CorvaneTest::wavImage("audio")) << QStringLiteral("Binary Data");
    QTest::newRow("audio data empty") << 234 << QVariant() << QStringLiteral("Binary Data");
    QTest::newRow("file name") << 229 << QVariant(QStringLiteral("chime.wav")) << QStringLiteral("chime.wav");
    // 0 is the on position of a switch and shows the legend of its radio; 1 shows OFF.
    QTest::newRow("switch on") << 41 << QVariant(0) << QStringLiteral("COM3");
    QTest::newRow("switch off") << 41 << QVariant(1) << QStringLiteral("OFF");
    QTest::newRow("user2 xmit") << 70 << QVariant(0) << QStringLiteral("XMIT");
    QTest::newRow("user2 ics") << 70 << QVariant(1) << QStringLiteral("ICS");
    QTest::newRow("user1 emer") << 53 << QVariant(0) << QStringLiteral("EMER");
    QTest::newRow("user1 norm") << 53 << QVariant(1) << QStringLiteral("NORM");
    QTest::newRow("knob") << 86 << QVariant(QStringLiteral("07")) << QStringLiteral("7");
    QTest::newRow("tx select COM1") << 88 << QVariant(0) << QStringLiteral("COM1");
    // The selector's value counts the radio rows from 108: 14 means 108 + 14 = 122, the first
    // direct input. Value 20 lies past the last radio, 127, and gives an empty text.
    QTest::newRow("tx select DIRECT1") << 88 << QVariant(14) << QStringLiteral("DIRECT1");
    QTest::newRow("tx select none") << 106 << QVariant(20) << QString();
    QTest::newRow("enabled") << 107 << QVariant(1) << QStringLiteral("Enabled");
    QTest::newRow("disabled") << 222 << QVariant(2) << QStringLiteral("Disabled");
    QTest::newRow("radio") << 108 << QVariant(1) << QStringLiteral("Default Transceiver ");
    // The text of a radio ends in a space, and an unknown code leaves just that space.
    QTest::newRow("radio unknown") << 108 << QVariant(9999) << QStringLiteral(" ");
    QTest::newRow("assignment") << 173 << QVariant(5) << QStringLiteral("Passengers Assigned to USER2's Controls");
    QTest::newRow("ics type undefined") << 191 << QVariant(2) << QStringLiteral("Undefined Label");
    QTest::newRow("loads") << 192 << QVariant(3) << QStringLiteral("3");
    QTest::newRow("pin 18") << 198 << QVariant(2) << QStringLiteral("CREW ICS ISOLATE MODE");
    QTest::newRow("trigger") << 214 << QVariant(1) << QStringLiteral("ACTIVE HI");
    QTest::newRow("playback") << 221 << QVariant(1) << QStringLiteral("ONE-SHOT");
    QTest::newRow("control head") << 196 << QVariant(4) << QStringLiteral("VCH10");
    // An unknown control head shows its number here, while controlHeadType answers "Unknown" for
    // one.
    QTest::newRow("control head unknown") << 195 << QVariant(7) << QStringLiteral("7");
    QTest::newRow("pin row") << 205 << QVariant(QStringLiteral("x")) << QStringLiteral("x");
}

void tst_Vrx2001Model::displayTexts()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    // The value is handed in and not stored first. Only texts that name a radio, such as COM3 for
    // row 41, use stored data, in this case the default legends.
    QCOMPARE(m_model->valueDisplayRole(row, value).toString(), text);
}

// One legend feeds several captions. Row 3 names radio 110, its levels 130 and 148, and the switch
// in row 41, where the caption is built around the legend.
void tst_Vrx2001Model::captions_followFirstUsersLegend()
{
    QVERIFY(setRow(3, QStringLiteral("VHF3")));
    QCOMPARE(m_model->nameDisplayRole(110).toString(), QStringLiteral("VHF3:"));
    QCOMPARE(m_model->nameDisplayRole(130).toString(), QStringLiteral("VHF3:"));
    QCOMPARE(m_model->nameDisplayRole(148).toString(), QStringLiteral("VHF3:"));
    QCOMPARE(m_model->nameDisplayRole(41).toString(), QStringLiteral("USER1 VHF3: Rx Enable"));
    QCOMPARE(m_model->valueDisplayRole(41, 0).toString(), QStringLiteral("VHF3"));
    QCOMPARE(m_model->undoNameDisplayRole(110).toString(), QStringLiteral("VHF3"));
    // The second user's legend names no radio.
    m_model->setCurrentValue(22, QStringLiteral("UHF"));
    QCOMPARE(m_model->nameDisplayRole(110).toString(), QStringLiteral("VHF3:"));
    // 128 is the first row after the radios, so it has no legend. The recorders have no legend row
    // and answer with a fixed name.
    QVERIFY(m_model->rtButtonLegend(128).isEmpty());
    QCOMPARE(m_model->rtButtonLegend(126), QStringLiteral("USER1 CVR"));

    m_model->setCurrentValue(222, 1);
    QCOMPARE(m_model->name2DisplayRole(213).toString(), QStringLiteral("PRIORITY 1"));
    // Rows 213 and 214 belong to the same message, so both show PRIORITY 1.
    QCOMPARE(m_model->name2DisplayRole(214).toString(), QStringLiteral("PRIORITY 1"));
    QCOMPARE(m_model->name2DisplayRole(218).toString(), QStringLiteral("PRIORITY 3"));
    QCOMPARE(m_model->labelDisplayRole(192, 3), QVariant(3));

    // Other columns show their own values.
    m_model->setCurrentValue(108, 26);
    // The current radio is 26 now, but the default column must still show the text of its own
    // value.
    QCOMPARE(m_model->data(m_model->index(108, CvnModel::DefaultValueColumn)).toString(), QStringLiteral("Default Transceiver "));
}

// Reads the choices offered to an editor through data(), with the role as an option, so that one
// helper also covers the limits, the legend kind and the tool tip.
void tst_Vrx2001Model::lookupValues()
{
    auto list = [this](int row, int role = CvnModel::LookupValuesRole) {
        return m_model->data(m_model->index(row, 0), role);
    };
    QCOMPARE(list(3).toStringList().first(), QStringLiteral("----"));
    QVERIFY(list(3).toStringList().contains(QStringLiteral("CM10")));
    QVERIFY(list(31).toStringList().contains(QStringLiteral("NAV2")));
    // The choices depend on the kind of legend and not on the user: row 36 is the second user's
    // XMIT, 36 - 19 = 17.
    QCOMPARE(list(36).toStringList(), (QStringList{QStringLiteral("----"), QStringLiteral("TX"), QStringLiteral("XMIT")}));
    QCOMPARE(list(18).toStringList(), (QStringList{QStringLiteral("----"), QStringLiteral("ICS")}));
    // Row 34 is the second user's EMER and row 38 the annunciator. Row 39 is a switch, so it has
    // no legend kind and the answer is invalid.
    QCOMPARE(list(34, Vrx2001Model::LegendKindRole).toInt(), 3);
    QCOMPARE(list(38, Vrx2001Model::LegendKindRole).toInt(), 5);
    QVERIFY(!list(39, Vrx2001Model::LegendKindRole).isValid());
    QCOMPARE(list(193).toStringList().size(), 8);
    QCOMPARE(list(198).toStringList().last(), QStringLiteral("CREW ICS ISOLATE MODE"));
    QCOMPARE(list(195).toStringList(), Vrx2001Model::controlHeadTypes());
    // A row with a single possible value still answers with a list, which holds that one text.
    QCOMPARE(list(190).toStringList(), QStringList{QStringLiteral("1.00 Vrms")});
    QCOMPARE(list(189, CvnModel::MinimumValueDisplayRole).toString(), QStringLiteral("0.10 Vrms"));
    QCOMPARE(list(189, CvnModel::MaximumValueDisplayRole).toString(), QStringLiteral("1.00 Vrms"));
    QCOMPARE(list(107, Qt::ToolTipRole).toString(),
             QStringLiteral("Check to prevent the Button Labels on the Faceplate from being changed."));
}

// Rows 178 and 200 to 212 are worked out when they are read. Each data row names the row that
// decides, the value stored there and the answer expected.
void tst_Vrx2001Model::editValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sourceRow");
    QTest::addColumn<int>("sourceValue");
    QTest::addColumn<int>("edit");
    // Row 178 decides for itself and answers 1 even with 0 stored.
    QTest::newRow("178 always on") << 178 << 178 << 0 << 1;
    QTest::newRow("200 pin18 1") << 200 << 198 << 1 << 0;
    QTest::newRow("200 pin18 2") << 200 << 198 << 2 << 1;
    QTest::newRow("201 pin18 2") << 201 << 198 << 2 << 1;
    QTest::newRow("201 pin18 0") << 201 << 198 << 0 << 0;
    QTest::newRow("202 high impedance") << 202 << 174 << 1 << 1;
    QTest::newRow("203 low impedance") << 203 << 174 << 0 << 0;
    QTest::newRow("204 pin5 input") << 204 << 197 << 1 << 1;
    // Rows 204 and 205 give opposite answers for the same setting of row 197. Rows 208 and 209 do
    // so for row 199.
    QTest::newRow("205 pin5 input") << 205 << 197 << 1 << 0;
    QTest::newRow("205 pin5 output") << 205 << 197 << 0 << 1;
    QTest::newRow("206 VCH3") << 206 << 195 << 2 << 0;
    QTest::newRow("206 EFIS") << 206 << 195 << 1 << 1;
    QTest::newRow("207 VCH3") << 207 << 195 << 2 << 1;
    QTest::newRow("208 pin23 input") << 208 << 199 << 1 << 1;
    QTest::newRow("209 pin23 input") << 209 << 199 << 1 << 0;
    QTest::newRow("210 VCH3") << 210 << 196 << 2 << 0;
    QTest::newRow("211 VCH3") << 211 << 196 << 2 << 1;
    QTest::newRow("211 VCH4") << 211 << 196 << 3 << 0;
    // Row 212 depends on both control heads. VCH3 for the first user gives 0, and for the second
    // user 1.
    QTest::newRow("212 user1 VCH3") << 212 << 195 << 2 << 0;
    QTest::newRow("212 user2 VCH3") << 212 << 196 << 2 << 1;
}

void tst_Vrx2001Model::editValues()
{
    QFETCH(int, row);
    QFETCH(int, sourceRow);
    QFETCH(int, sourceValue);
    QFETCH(int, edit);
    // The source is stored before the row itself gets the opposite of the expected answer. If the
    // stored value were returned, every data row would fail.
    m_model->setCurrentValue(sourceRow, sourceValue);
    // The stored value plays no part.
    m_model->setCurrentValue(row, 1 - edit);
    QCOMPARE(value(row), QVariant(edit));
}

// While one ICS type is set, the loads of the other type are unused. They are written as the last
// code of their table whatever is stored, and read back as 0.
void tst_Vrx2001Model::deviceBytes_unusedIcsLoadsWriteLastCode()
{
    const LookUpTable *loads1 = m_model->lookupTable(192);
    const LookUpTable *loads2 = m_model->lookupTable(193);
    QVERIFY(loads1 && loads2);
    // The sizes fix which index is the last one, 3 and 7, in the checks that follow.
    QCOMPARE(loads1->displayValues().size(), 4);
    QCOMPARE(loads2->displayValues().size(), 8);

    m_model->setCurrentValue(191, 1);
    m_model->setCurrentValue(192, QStringLiteral("1"));
    m_model->setCurrentValue(193, QStringLiteral("2"));
    // With type 1 the loads in row 192 are unused: "1" is stored, but code 3 is written. Row 193
    // is in use and writes code 2 for its "2".
    QCOMPARE(m_model->toEmbedded(192), QByteArray(1, loads1->values().at(3)));
    QCOMPARE(m_model->toEmbedded(193), QByteArray(1, loads2->values().at(2)));
    // The byte holds the code for 2, but the row is unused, so it reads as 0. The used row below
    // gives back the 5 that was sent.
    QCOMPARE(m_model->fromEmbedded(192, QByteArray(1, loads1->values().at(2))).toString(), QStringLiteral("0"));
    QCOMPARE(m_model->fromEmbedded(193, QByteArray(1, loads2->values().at(5))).toString(), QStringLiteral("5"));

    // Now the roles swap. The stored "1" and "2" are still there, because setCurrentValue runs no
    // rule that would zero them, so row 192 writes code 1.
    m_model->setCurrentValue(191, 0);
    QCOMPARE(m_model->toEmbedded(193), QByteArray(1, loads2->values().at(7)));
    QCOMPARE(m_model->toEmbedded(192), QByteArray(1, loads1->values().at(1)));
    QCOMPARE(m_model->fromEmbedded(193, QByteArray(1, loads2->values().at(5))).toString(), QStringLiteral("0"));
}

void tst_Vrx2001Model::deviceBytes_legendsThroughConversion()
{
    m_model->setCurrentValue(2, QStringLiteral("HF1"));
    // The unit holds four bytes for a legend, so a shorter one is filled with a blank.
    QCOMPARE(m_model->toEmbedded(2), QByteArray("HF1 "));
    m_model->setCurrentValue(3, QString(QChar(0x266b)) + QStringLiteral("/io"));
    QCOMPARE(m_model->toEmbedded(3), QByteArray("MUIO"));
    m_model->setCurrentValue(19, QStringLiteral("TXMIT"));
    // Five characters can be shown on the face but four are sent, so the last one is lost.
    QCOMPARE(m_model->toEmbedded(19), QByteArray("TXMI"));
    QCOMPARE(m_model->fromEmbedded(3, QByteArray("MUIO")).toString(), QString(QChar(0x266b)) + QStringLiteral("/io"));
    // The length is given because the bytes contain a zero; without it the array would end there.
    // What follows the zero must not reach the legend.
    QCOMPARE(m_model->fromEmbedded(4, QByteArray("HF\0Z", 4)).toString(), QStringLiteral("HF"));
    QCOMPARE(m_model->fromEmbedded(17, QByteArray("XMIT")).toString(), QStringLiteral("XMIT"));
}

// Row 1 already has COM1. The note is only a warning, so the legend is stored all the same and
// copied to the buddy, 5 + 19 = 24.
void tst_Vrx2001Model::duplicateLegend_warnsOnceAndStores()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 2);
    QVERIFY(setRow(5, QStringLiteral("COM1")));
    // One answer shows that the copy to row 24 doesn't bring up the note a second time.
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.title(), QStringLiteral("Duplicate Labels"));
    QCOMPARE(answer.text(), QStringLiteral("Note: The label COM1 has already been assigned."));
    QCOMPARE(value(5).toString(), QStringLiteral("COM1"));
    QCOMPARE(value(24).toString(), QStringLiteral("COM1"));
}

// Three cases that must stay silent: a legend that only the row's own buddy has, the "----" that
// stands for no legend, and a legend that no other row uses.
void tst_Vrx2001Model::duplicateLegend_buddyAndNoLegendSilent_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("legend");
    QTest::newRow("buddy's legend") << 20 << QStringLiteral("COM1");
    QTest::newRow("no legend") << 7 << QStringLiteral("----");
    QTest::newRow("new legend") << 30 << QStringLiteral("ADF1");
}

void tst_Vrx2001Model::duplicateLegend_buddyAndNoLegendSilent()
{
    QFETCH(int, row);
    QFETCH(QString, legend);
    // Row 20 starts with COM1 like its buddy, so it gets another legend first; otherwise setting
    // COM1 would be refused as no change. The "----" in row 8 makes the same text in row 7 a real
    // repetition.
    m_model->setCurrentValue(20, QStringLiteral("VHF"));
    m_model->setCurrentValue(8, QStringLiteral("----"));
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(setRow(row, legend));
    QVERIFY(!answer.answered());
    QCOMPARE(value(row).toString(), legend);
    // The copy to the buddy must be made even where there is nothing to warn about.
    QCOMPARE(value(m_model->buddyRow(row)).toString(), legend);
}

// COM1 is already in row 5, so the edit changes nothing. It must be refused before the duplicate
// check and the rules, even though row 1 has the same legend.
void tst_Vrx2001Model::sameValue_refusedWithoutWarningOrRules()
{
    m_model->setCurrentValue(5, QStringLiteral("COM1"));
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(!setRow(5, QStringLiteral("COM1")));
    QVERIFY(!answer.answered());
    QVERIFY(changed.isEmpty());
    // setCurrentValue left the buddy at COM5. If the refused edit had run the rules, COM1 would
    // stand here.
    QCOMPARE(value(24).toString(), QStringLiteral("COM5"));
    // Columns other than the current value are the base's.
    QVERIFY(!m_model->setData(m_model->index(5, CvnModel::NameColumn), QStringLiteral("X"), Qt::EditRole));
    // The text is new, so it is the display role that gets this edit refused.
    QVERIFY(!m_model->setData(m_model->index(5, 0), QStringLiteral("X"), Qt::DisplayRole));
}

// Lists the rows whose names must be refreshed, in signal order. NAV2 has a radio and a receive
// level but no transmit level, and EMER names no radio at all.
void tst_Vrx2001Model::legendChange_copiesToBuddyAndRefreshesCaptions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<Vrx2001Rows>("names");
    QTest::newRow("user1 NAV2") << 12 << Vrx2001Rows{119, 139};
    QTest::newRow("user2 COM1") << 20 << Vrx2001Rows{108, 128, 146, 108, 128, 146};
    QTest::newRow("user1 EMER") << 15 << Vrx2001Rows{};
}

void tst_Vrx2001Model::legendChange_copiesToBuddyAndRefreshesCaptions()
{
    QFETCH(int, row);
    QFETCH(Vrx2001Rows, names);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(setRow(row, QStringLiteral("X1")));
    QCOMPARE(value(m_model->buddyRow(row)).toString(), QStringLiteral("X1"));
    // The buddy's rules refresh the same names again.
    Vrx2001Rows expected = names;
    // The data for row 20 already holds both rounds, while that for row 12 holds one. Doubling it
    // gives 119, 139, 119, 139; the list for EMER stays empty.
    if (row == 12)
        expected += names;
    QCOMPARE(vrx2001RefreshedRows(changed, CvnModel::NameColumn), expected);
    QVERIFY(vrx2001RefreshedRows(changed, CvnModel::Name2Column).isEmpty());
}

// COM10 has a receive and a transmit level, 117 + 20 = 137 and 117 + 38 = 155. NAV and direct
// inputs have only the receive level.
void tst_Vrx2001Model::newRadio_resetsItsLevels_data()
{
    QTest::addColumn<int>("rtRow");
    QTest::addColumn<Vrx2001Rows>("reset");
    QTest::newRow("DIRECT3") << 124 << Vrx2001Rows{144};
    QTest::newRow("COM10") << 117 << Vrx2001Rows{137, 155};
    QTest::newRow("NAV1") << 118 << Vrx2001Rows{138};
}

void tst_Vrx2001Model::newRadio_resetsItsLevels()
{
    QFETCH(int, rtRow);
    QFETCH(Vrx2001Rows, reset);
    // All levels get the same mark, so any row that was reset, rightly or not, can be told from
    // the ones left alone.
    for (const int row : vrx2001TestRange(128, 155))
        m_model->setCurrentValue(row, QStringLiteral("0.75"));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(setRow(rtRow, 14));
    // The levels of the changed radio, and no others, refresh their second name, in row order.
    QCOMPARE(vrx2001RefreshedRows(changed, CvnModel::Name2Column), reset);
    for (const int row : vrx2001TestRange(128, 155)) {
        const QString expected = reset.contains(row) ? m_model->defaultValue(row).toString() : QStringLiteral("0.75");
        QCOMPARE(QStringLiteral("%1: %2").arg(row).arg(value(row).toString()), QStringLiteral("%1: %2").arg(row).arg(expected));
    }
    // If the new default happened to be 0.75, the loop above would pass without any reset having
    // been made.
    QVERIFY(value(reset.first()).toString() != QLatin1String("0.75"));
}

// The first level row of a recorder leads the two after it. They take the entry at the same index
// of their own tables, not the same voltage, so index 2 in row 179 means index 2 in rows 180 and
// 181.
void tst_Vrx2001Model::cvrLevel_movesCompanions()
{
    const QStringList first = m_model->lookupTable(179)->displayValues();
    const QStringList second = m_model->lookupTable(180)->displayValues();
    const QStringList third = m_model->lookupTable(181)->displayValues();
    QVERIFY(setRow(179, first.at(2)));
    QCOMPARE(value(180).toString(), second.at(2));
    QCOMPARE(value(181).toString(), third.at(2));
    const QString before180 = value(180).toString();
    // The edit itself succeeds, but this level moves nothing: both companions are meant to stay at
    // the entry they had.
    QVERIFY(setRow(179, QStringLiteral("0.123")));
    QCOMPARE(value(180).toString(), before180);
    // A new recorder resets its level, which moves the companions.
    QVERIFY(setRow(127, 10));
    // The reset level has index 0 in its table, so rows 183 and 184 go to their first entries as
    // well.
    QCOMPARE(value(182).toString(), QStringLiteral("0.100"));
    QCOMPARE(value(183).toString(), second.at(0));
    QCOMPARE(value(184).toString(), third.at(0));
}

// Type 2 zeroes row 193 and keeps row 192, just as type 0 does, although flags_icsLoadsByType
// expects both rows to be disabled for it.
void tst_Vrx2001Model::icsType_zeroesLoadsOfOtherType_data()
{
    QTest::addColumn<int>("icsType");
    QTest::addColumn<QString>("loads1");
    QTest::addColumn<QString>("loads2");
    QTest::newRow("type 2") << 1 << QStringLiteral("0") << QStringLiteral("3");
    QTest::newRow("type 1") << 0 << QStringLiteral("3") << QStringLiteral("0");
    QTest::newRow("other") << 2 << QStringLiteral("3") << QStringLiteral("0");
}

void tst_Vrx2001Model::icsType_zeroesLoadsOfOtherType()
{
    QFETCH(int, icsType);
    QFETCH(QString, loads1);
    QFETCH(QString, loads2);
    // Starts from 5 so that each type under test is a real change; an equal value would be refused
    // and no rule would run.
    m_model->setCurrentValue(191, 5);
    m_model->setCurrentValue(192, QStringLiteral("3"));
    m_model->setCurrentValue(193, QStringLiteral("3"));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(setRow(191, icsType));
    QCOMPARE(value(192).toString(), loads1);
    QCOMPARE(value(193).toString(), loads2);
    const Vrx2001Rows refreshed = vrx2001RefreshedRows(changed, 0);
    // Both rows need the refresh, even the one that keeps its value, because their enabled state
    // depends on the type.
    QVERIFY(refreshed.contains(192) && refreshed.contains(193));
}

// The second user's control head in row 196 also sets the pin in row 199: 1 for the EFIS style and
// 0 for VCH3. Rows worked out from these two have no edit of their own, so they need a refresh
// from here.
void tst_Vrx2001Model::controlHead_setsResetPin()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(setRow(196, 1));
    QCOMPARE(value(199).toInt(), 1);
    QVERIFY(vrx2001RefreshedRows(changed, 0).contains(212));
    // Row 208 follows the pin that the rule has just set, so a change in row 196 reaches it in two
    // steps.
    QCOMPARE(value(208).toInt(), 1);
    QVERIFY(setRow(196, 2));
    QCOMPARE(value(199).toInt(), 0);
    // With VCH3 the pin is 0, which gives 0 and 1 for rows 208 and 209. Rows 210 and 211 get their
    // 0 and 1 from the control head itself.
    QCOMPARE((QList<int>{value(208).toInt(), value(209).toInt(), value(210).toInt(), value(211).toInt()}),
             (QList<int>{0, 1, 0, 1}));
    // The first user's control head sets its own pin, row 197, and must leave the second user's at
    // 0.
    QVERIFY(setRow(195, 1));
    QCOMPARE(value(197).toInt(), 1);
    QCOMPARE(value(199).toInt(), 0);
}

void tst_Vrx2001Model::controlHeadTypes()
{
    QCOMPARE(Vrx2001Model::controlHeadTypes(),
             (QStringList{QStringLiteral("Default"), QStringLiteral("EFIS Style"), QStringLiteral("VCH3"),
                          QStringLiteral("VCH4"), QStringLiteral("VCH10")}));
    // The type is the index into the list above, so 4 is the last valid one; 5 and -1 check both
    // sides of the range.
    QCOMPARE(Vrx2001Model::controlHeadType(4), QStringLiteral("VCH10"));
    QCOMPARE(Vrx2001Model::controlHeadType(5), QStringLiteral("Unknown"));
    QCOMPARE(Vrx2001Model::controlHeadType(-1), QStringLiteral("Unknown"));
}

void tst_Vrx2001Model::messageWaves_three()
{
    const QList<CvnWav *> waves = m_model->messageWavs();
    QCOMPARE(waves.size(), 3);
    // The model is the parent, so the waves are deleted together with it and callers must not
    // delete them.
    for (CvnWav *wave : waves)
        QCOMPARE(static_cast<QObject *>(wave)->parent(), m_model.get());
    // No file name: the row reports its own value.
    m_model->setCurrentValue(232, QByteArray("kept"));
    QCOMPARE(value(232).toByteArray(), QByteArray("kept"));
}

CORVANE_TEST_MAIN(tst_Vrx2001Model)
#include "tst_vrx2001model.moc"
