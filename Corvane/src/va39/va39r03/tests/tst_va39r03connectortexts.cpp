// The J1 and J2 pin and interconnect-box texts of the VA39-R03 sheets as the mode of operation,
// the ICS tie line mode and the pin labels set them; the pins it leaves keep the VA39-001's.
#ifndef Q_MOC_RUN
#include "va39r03model.h"

#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001model.h"

#include <memory>
#endif

namespace {

// The values index Va39R03PlaceNames, so both must keep the same order.
enum Va39R03TextPlace { J1Pin, J2Pin, J1Box, J2Box };

using Va39R03Settings = QList<QPair<int, int>>;

// One line of the sheets' text tables: the place, the rows set (row, value, in order, through
// the model's rules) and the text.
struct Va39R03TextRow
{
    // Selects, through va39r03Texts(), the sheets on which the text is looked up.
    Va39R03TextPlace place;
    int number;
    // Applied in list order on top of a new file. An empty list leaves the defaults.
    Va39R03Settings settings;
    // Read as UTF-8. A "\n" is part of the expected text, as in the two-line box texts.
    const char *text;
};

// These lists stand above the table because it copies them while being built, and objects in one
// source file are initialized from top to bottom.
const Va39R03Settings Va39R03Defaults;
// Row 98 is the mode of operation, and 1 is headset expansion.
const Va39R03Settings Va39R03Headset = {{98, 1}};
// Row 99 is the ICS tie line mode: 1 is the Andrea tie line, 2 on the next line the GMA headset
// expansion.
const Va39R03Settings Va39R03Andrea = {{99, 1}};
const Va39R03Settings Va39R03Gma = {{99, 2}};

// J1 pins 16 and 35 show the order of precedence. Label row 102 at 1 turns them into SPARE 11 and
// SPARE 23, but only while the tie line mode is 0. With row 99 at 1 pin 16 is ICS TIE HI again,
// and with row 99 at 2 it is ICS OUT to MIC HI, even when the label is set afterwards. Spare
// numbers count separately on J1 and J2.
const Va39R03TextRow Va39R03Texts[] = {
    {J1Pin, 1, Va39R03Defaults, "SPARE 1"},
    {J1Pin, 2, Va39R03Defaults, "COM1 RX HI"},
    {J1Pin, 2, Va39R03Headset, "ICS EXPANSION PHONES HI"},
    {J1Pin, 3, Va39R03Defaults, "SPARE 2"},
    {J1Pin, 4, Va39R03Defaults, "SPARE 3"},
    {J1Pin, 5, Va39R03Defaults, "SPARE 4"},
    {J1Pin, 6, Va39R03Defaults, "SPARE 5"},
    {J1Pin, 8, Va39R03Defaults, "SPARE 6"},
    {J1Pin, 9, Va39R03Defaults, "SPARE 7"},
    {J1Pin, 10, Va39R03Defaults, "SPARE 8"},
    {J1Pin, 11, Va39R03Defaults, "SPARE 9"},
    {J1Pin, 12, Va39R03Defaults, "SPARE 10"},
    {J1Pin, 16, Va39R03Defaults, "ICS TIE HI"},
    {J1Pin, 16, {{102, 1}}, "SPARE 11"},
    {J1Pin, 16, Va39R03Andrea, "ICS TIE HI"},
    {J1Pin, 16, {{102, 1}, {99, 1}}, "ICS TIE HI"},
    {J1Pin, 16, Va39R03Gma, "ICS OUT to MIC HI"},
    {J1Pin, 16, {{99, 2}, {102, 1}}, "ICS OUT to MIC HI"},
    {J1Pin, 17, Va39R03Defaults, "PAX 2 PHN HI"},
    {J1Pin, 18, Va39R03Defaults, "PAX 1 PHN HI"},
    {J1Pin, 19, Va39R03Defaults, "SPARE 12"},
    {J1Pin, 20, Va39R03Defaults, "SPARE 13"},
    {J1Pin, 21, Va39R03Defaults, "COM1 RX LO"},
    {J1Pin, 21, Va39R03Headset, "ICS EXPANSION PHONES LO"},
    {J1Pin, 22, Va39R03Defaults, "SPARE 14"},
    {J1Pin, 23, Va39R03Defaults, "SPARE 15"},
    {J1Pin, 24, Va39R03Defaults, "SPARE 16"},
    {J1Pin, 25, Va39R03Defaults, "SPARE 17"},
    {J1Pin, 27, Va39R03Defaults, "SPARE 18"},
    {J1Pin, 28, Va39R03Defaults, "SPARE 19"},
    {J1Pin, 29, Va39R03Defaults, "SPARE 20"},
    {J1Pin, 30, Va39R03Defaults, "SPARE 21"},
    {J1Pin, 31, Va39R03Defaults, "SPARE 22"},
    {J1Pin, 35, Va39R03Defaults, "ICS TIE LO"},
    {J1Pin, 35, {{102, 1}}, "SPARE 23"},
    {J1Pin, 35, Va39R03Andrea, "ICS TIE LO"},
    {J1Pin, 35, {{99, 2}, {102, 1}}, "ICS OUT to MIC LO"},
    {J1Pin, 36, Va39R03Defaults, "PAX 2 PHN LO"},
    {J1Pin, 37, Va39R03Defaults, "PAX 1 PHN LO"},
    {J2Pin, 1, Va39R03Defaults, "COM1 PTT"},
    {J2Pin, 1, Va39R03Headset, "ICS EXPANSION PTT"},
    {J2Pin, 6, Va39R03Defaults, "PAX 3 TX PTT"},
    {J2Pin, 6, Va39R03Headset, "PAX 3 ICS PTT"},
    {J2Pin, 7, Va39R03Defaults, "PAX 1 TX PTT"},
    {J2Pin, 7, Va39R03Headset, "PAX 1 ICS PTT"},
    {J2Pin, 8, Va39R03Defaults, "PAX 2 TX PTT"},
    {J2Pin, 8, Va39R03Headset, "PAX 2 ICS PTT"},
    {J2Pin, 9, Va39R03Defaults, "PAX 1 ICS PTT"},
    {J2Pin, 9, Va39R03Headset, "SPARE 5"},
    {J2Pin, 10, Va39R03Defaults, "PAX 2 ICS PTT"},
    {J2Pin, 10, Va39R03Headset, "SPARE 6"},
    {J2Pin, 11, Va39R03Defaults, "PAX 3 ICS PTT"},
    {J2Pin, 11, Va39R03Headset, "ALERT 1 KEY"},
    {J2Pin, 12, Va39R03Defaults, "PAX 4 TX PTT"},
    {J2Pin, 12, Va39R03Headset, "PAX 4 ICS PTT"},
    {J2Pin, 13, Va39R03Defaults, "PAX 4 ICS PTT"},
    {J2Pin, 13, Va39R03Headset, "SPARE 7"},
    {J2Pin, 18, Va39R03Defaults, "COM1 MIC HI"},
    {J2Pin, 18, Va39R03Headset, "ICS EXPANSION MIC HI"},
    {J2Pin, 27, Va39R03Defaults, "PAX 5 MIC HI"},
    {J2Pin, 27, Va39R03Headset, "SPARE 18"},
    {J2Pin, 28, Va39R03Defaults, "PAX 6 MIC HI"},
    {J2Pin, 28, Va39R03Headset, "SPARE 20"},
    {J2Pin, 29, Va39R03Defaults, "PAX 7 MIC HI"},
    {J2Pin, 29, Va39R03Headset, "SPARE 22"},
    {J2Pin, 35, Va39R03Defaults, "COM1 MIC LO"},
    {J2Pin, 35, Va39R03Headset, "ICS EXPANSION MIC LO"},
    {J2Pin, 44, Va39R03Defaults, "PAX 5 MIC LO"},
    {J2Pin, 44, Va39R03Headset, "SPARE 19"},
    {J2Pin, 45, Va39R03Defaults, "PAX 6 MIC LO"},
    {J2Pin, 45, Va39R03Headset, "SPARE 21"},
    {J2Pin, 46, Va39R03Defaults, "PAX 7 MIC LO"},
    {J2Pin, 46, Va39R03Headset, "SPARE 23"},
    {J2Pin, 2, Va39R03Defaults, "SPARE 1"},
    {J2Pin, 3, Va39R03Defaults, "SPARE 2"},
    {J2Pin, 4, Va39R03Defaults, "SPARE 3"},
    {J2Pin, 5, Va39R03Defaults, "SPARE 4"},
    {J2Pin, 14, Va39R03Defaults, "SPARE 8"},
    {J2Pin, 15, Va39R03Defaults, "SPARE 9"},
    {J2Pin, 19, Va39R03Defaults, "SPARE 10"},
    {J2Pin, 20, Va39R03Defaults, "SPARE 12"},
    {J2Pin, 21, Va39R03Defaults, "SPARE 14"},
    {J2Pin, 22, Va39R03Defaults, "SPARE 16"},
    {J2Pin, 23, Va39R03Defaults, "PAX 3 MIC HI"},
    {J2Pin, 24, Va39R03Defaults, "PAX 1 MIC HI"},
    {J2Pin, 25, Va39R03Defaults, "PAX 2 MIC HI"},
    {J2Pin, 26, Va39R03Defaults, "PAX 4 MIC HI"},
    {J2Pin, 30, Va39R03Defaults, "PAX 3 PHN HI"},
    {J2Pin, 31, Va39R03Defaults, "PAX 4 PHN HI"},
    {J2Pin, 32, Va39R03Defaults, "PAX 5 PHN HI"},
    {J2Pin, 33, Va39R03Defaults, "PAX 6 & 7 PHN HI"},
    {J2Pin, 36, Va39R03Defaults, "SPARE 11"},
    {J2Pin, 37, Va39R03Defaults, "SPARE 13"},
    {J2Pin, 38, Va39R03Defaults, "SPARE 15"},
    {J2Pin, 39, Va39R03Defaults, "SPARE 17"},
    {J2Pin, 40, Va39R03Defaults, "PAX 3 MIC LO"},
    {J2Pin, 41, Va39R03Defaults, "PAX 1 MIC LO"},
    {J2Pin, 42, Va39R03Defaults, "PAX 2 MIC LO"},
    {J2Pin, 43, Va39R03Defaults, "PAX 4 MIC LO"},
    {J2Pin, 47, Va39R03Defaults, "PAX 3 PHN LO"},
    {J2Pin, 48, Va39R03Defaults, "PAX 4 PHN LO"},
    {J2Pin, 49, Va39R03Defaults, "PAX 5 PHN LO"},
    {J2Pin, 50, Va39R03Defaults, "PAX 6 & 7 PHN LO"},
    {J1Box, 1, Va39R03Headset, "PAX PHN"},
    {J1Box, 16, Va39R03Defaults, "ICS TIE\nEXPANSION"},
    {J1Box, 17, Va39R03Defaults, "PAX2\nHEADSET JACK"},
    {J1Box, 17, Va39R03Headset, "PAX2\nHEADSET JACK"},
    {J1Box, 18, Va39R03Defaults, "PAX1\nHEADSET JACK"},
    {J2Box, 6, Va39R03Defaults, "PAX1\nHEADSET JACK"},
    {J2Box, 7, Va39R03Defaults, "PAX2\nHEADSET JACK"},
    {J2Box, 8, Va39R03Defaults, "PAX 1 TX PTT"},
    {J2Box, 8, Va39R03Headset, "PAX 1 ICS PTT"},
    {J2Box, 9, Va39R03Defaults, "PAX 1 ICS PTT"},
    {J2Box, 9, Va39R03Headset, "SPARE 5"},
    {J2Box, 10, Va39R03Defaults, "PAX 2 TX PTT"},
    {J2Box, 11, Va39R03Headset, "SPARE 6"},
    {J2Box, 12, Va39R03Defaults, "PAX3\nHEADSET JACK"},
    {J2Box, 13, Va39R03Defaults, "PAX4\nHEADSET JACK"},
    {J2Box, 14, Va39R03Defaults, "PAX5\nHEADPHONE JACK"},
    {J2Box, 15, Va39R03Defaults, "PAX6\nHEADPHONE JACK"},
    {J2Box, 16, Va39R03Defaults, "PAX7\nHEADPHONE JACK"},
    {J2Box, 17, Va39R03Defaults, ""},
    {J2Box, 19, Va39R03Defaults, "PAX 4 TX PTT"},
    {J2Box, 19, Va39R03Headset, "PAX 4 ICS PTT"},
    {J2Box, 20, Va39R03Defaults, "PAX 3 ICS PTT"},
    {J2Box, 20, Va39R03Headset, "ALERT 1 KEY"},
    // The VA39-001's boxes that repeat the pins 6 and 13 show this unit's texts of those pins.
    {J2Box, 18, Va39R03Defaults, "PAX 3 TX PTT"},
    {J2Box, 18, Va39R03Headset, "PAX 3 ICS PTT"},
    {J2Box, 21, Va39R03Defaults, "PAX 4 ICS PTT"},
    {J2Box, 21, Va39R03Headset, "SPARE 7"},
};

// Indexed by Va39R03TextPlace. The names begin the data row names.
const char *const Va39R03PlaceNames[] = {"J1 pin", "J2 pin", "J1 box", "J2 box"};

// Writes through setData() with the edit role, so the model's rules run after each setting and a
// later one can change an earlier one. The result of setData() is not looked at: a refused value
// shows only in the texts.
void va39r03Apply(CvnModel &model, const Va39R03Settings &settings)
{
    for (const QPair<int, int> &setting : settings)
        model.setData(model.index(setting.first, CvnModel::CurrentValueColumn), setting.second, Qt::EditRole);
}

// The text of a place on each sheet that shows it: a pin on the unit's and the harness's sheet.
QStringList va39r03Texts(const CvnModel &model, Va39R03TextPlace place, int number)
{
    // These are the model's own sheet numbers, with J1 at 3 and J2 at 4. They are not the
    // positions in the connector map panel, where the notes sheet comes before them and J1 is 4.
    switch (place) {
    // A pin gives two texts and a box one, so callers loop over the list or compare it whole.
    case J1Pin:
        return {model.connectorText(0, number), model.connectorText(3, number)};
    case J2Pin:
        return {model.connectorText(1, number), model.connectorText(4, number)};
    case J1Box:
        return {model.interfaceText(3, number)};
    case J2Box:
        return {model.interfaceText(4, number)};
    }
    // Reached only with a value outside the enum, since each of the four cases returns.
    return {};
}

} // namespace

// Lets the enum travel through the QTest columns and QFETCH. It has to stand outside the unnamed
// namespace and before the first use as a column type. The settings list needs no such line,
// because Qt knows QList and QPair of int.
Q_DECLARE_METATYPE(Va39R03TextPlace)

class tst_Va39R03ConnectorTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs a function with the one of the same name plus "_data" and runs it once for
    // each row that one adds.
    void texts_followModesAndLabels_data();
    void texts_followModesAndLabels();
    void placesItLeaves_keepVa39001TextOfFixedPins_data();
    void placesItLeaves_keepVa39001TextOfFixedPins();
};

// Only the first revision's own table is staged, since the models made here are of that revision.
void tst_Va39R03ConnectorTexts::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r03/va39r03.dat")));
    // Must follow the staging, so that the files are there to be opened.
    RtsFile::instance()->openFiles();
}

void tst_Va39R03ConnectorTexts::texts_followModesAndLabels_data()
{
    // The column names and types have to match the QFETCH lines of the test, and their order that
    // of the values streamed below.
    QTest::addColumn<Va39R03TextPlace>("place");
    QTest::addColumn<int>("number");
    QTest::addColumn<Va39R03Settings>("settings");
    QTest::addColumn<QString>("text");
    for (const Va39R03TextRow &row : Va39R03Texts) {
        QStringList set;
        for (const QPair<int, int> &setting : row.settings)
            set << QStringLiteral("%1=%2").arg(setting.first).arg(setting.second);
        // The settings are part of the name, which keeps the rows of one pin apart: pin 16 of J1
        // gives "J1 pin 16" for the defaults and "J1 pin 16 102=1,99=1" for its two settings.
        const QString name = QStringLiteral("%1 %2%3").arg(QLatin1String(Va39R03PlaceNames[row.place])).arg(row.number)
                                 .arg(set.isEmpty() ? QString() : QLatin1Char(' ') + set.join(QLatin1Char(',')));
        QTest::newRow(qPrintable(name)) << row.place << row.number << row.settings << QString::fromUtf8(row.text);
    }
}

// Each data row gets a model of its own, so the settings of one row cannot colour the next.
void tst_Va39R03ConnectorTexts::texts_followModesAndLabels()
{
    QFETCH(Va39R03TextPlace, place);
    QFETCH(int, number);
    QFETCH(Va39R03Settings, settings);
    QFETCH(QString, text);
    Va39R03Model model;
    model.afterCreated();
    model.newFile();
    // Applied after newFile(), which puts the rows at their defaults.
    va39r03Apply(model, settings);
    // For a pin this checks the unit's sheet and the harness's sheet against the same text.
    for (const QString &shown : va39r03Texts(model, place, number))
        QCOMPARE(shown, text);
}

// Lists the places whose text this unit does not change: 23 places in each of the two modes and
// two more that are unchanged in one mode only, 48 rows in all.
void tst_Va39R03ConnectorTexts::placesItLeaves_keepVa39001TextOfFixedPins_data()
{
    QTest::addColumn<Va39R03TextPlace>("place");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("mode");
    for (const int mode : {0, 1}) {
        for (const int pin : {7, 13, 14, 15, 26, 32, 33, 34, 38})
            QTest::addRow("J1 pin %d mode %d", pin, mode) << J1Pin << pin << mode;
        // 0 and 51 lie just outside J2's 50 pins: for a pin that does not exist the answer must be
        // the VA39-001's as well.
        for (const int pin : {16, 17, 34, 0, 51})
            QTest::addRow("J2 pin %d mode %d", pin, mode) << J2Pin << pin << mode;
        for (const int box : {2, 15, 19, 20})
            QTest::addRow("J1 box %d mode %d", box, mode) << J1Box << box << mode;
        for (const int box : {1, 5, 22, 24, 25})
            QTest::addRow("J2 box %d mode %d", box, mode) << J2Box << box << mode;
    }
    // These two have a text of their own in the other mode: box 1 is PAX PHN in headset expansion
    // and box 16 is ICS TIE EXPANSION in ICS expansion, as the table above lists.
    QTest::newRow("J1 box 1 ICS expansion") << J1Box << 1 << 0;
    QTest::newRow("J1 box 16 headset expansion") << J1Box << 16 << 1;
}

// The VA39-001 text of a VA39-001 with the VA39-R03's fixed pin configuration: rows 58 to 61 at
// 0, row 62 at the mode of operation, rows 63 and 64 at 2.
void tst_Va39R03ConnectorTexts::placesItLeaves_keepVa39001TextOfFixedPins()
{
    QFETCH(Va39R03TextPlace, place);
    QFETCH(int, number);
    QFETCH(int, mode);
    Va39R03Model model;
    model.afterCreated();
    model.newFile();
    // Only the mode is set here. The fixed pins have to come from the model itself, while the
    // VA39-001 below needs each of them set by hand.
    va39r03Apply(model, {{Va39R03Model::ModeOfOperationRow, mode}});
    Va39001Model base;
    base.afterCreated();
    base.newFile();
    va39r03Apply(base, {{58, 0}, {59, 0}, {60, 0}, {61, 0}, {62, mode}, {63, 2}, {64, 2}});
    // Makes sure that the VA39-001 took the value. Otherwise the texts below would be compared
    // under another pin configuration.
    QCOMPARE(base.data(base.index(62, 0), Qt::EditRole).toInt(), mode);
    const QStringList expected = va39r03Texts(base, place, number);
    // Compares the lists whole, so a pin has to agree on both of its sheets.
    QCOMPARE(va39r03Texts(model, place, number), expected);
}

CORVANE_TEST_MAIN(tst_Va39R03ConnectorTexts)
#include "tst_va39r03connectortexts.moc"
