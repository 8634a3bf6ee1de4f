// The VA17-300's wiring sheets: what the trigger pins carry for each message's sensor, the seven
// sheets with their forms, and the field lists the sheets fill (through stand-in sheet tools; the
// P1 sheet alone filled by pdftk and drawn).
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnproductwidgets.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17300connectormappanel.h"
#include "va17300connectormaps.h"
#include "va17300model.h"
#include "vpdf.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStackedWidget>

#include <memory>
#endif

namespace {

// A sheet as the panel should present it. The form is a base name: with ".cvnt" it is the file
// staged in initTestCase(), and alone it is the sheet's image name.
struct Va17300Sheet
{
    const char *title;
    const char *form;
};
// In the order of the panel's list; Va17300SheetIndex names the same positions, so the two must be
// changed together.
const Va17300Sheet va17300Sheets[] = {
    {"P1 Connector", "connectorsheet1"},           {"P2 Connector", "connectorsheet2"},
    {"Interconnect Notes", "interconnectsheet1"},  {"J1 Interconnect", "interconnectsheet2"},
    {"Interconnect Options", "interconnectsheet3"}, {"Interconnect Options 2", "interconnectsheet4"},
    {"J2 Interconnect", "interconnectsheet5"}};
// Taken from the table, so a sheet added there raises the count that the panel is checked against.
constexpr int va17300SheetCount = int(sizeof(va17300Sheets) / sizeof(va17300Sheets[0]));
enum Va17300SheetIndex { Va17300P1 = 0, Va17300P2, Va17300Notes, Va17300J1, Va17300Options, Va17300Options2, Va17300J2 };

// The DOCNO value of the two connector sheets; the five interconnect sheets carry the other one.
const QString va17300ConnectorDoc = QStringLiteral("VA17-300 CONNECTOR MAP REV B.");
const QString va17300InterconnectDoc = QStringLiteral("VA17-300 INTERCONNECT REV B.");

} // namespace

// The tests share one model and one panel, built once in initTestCase(). Those that change the
// sensor types set them back to discrete at their end, so that the next test starts from the same
// state.
class tst_Va17300ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void connectorText_bySensorType_data();
    void connectorText_bySensorType();
    void panel_listsTheSevenSheets();
    void renderAll_fieldLists_data();
    void renderAll_fieldLists();
    void forms_carryTheSheetsFields();
    void p1_filledAndDrawn();
    void user_changesSensor_sheetsOutOfDate();

private:
    void setSensorTypes(int first, int second, int third);
    // Every sheet's field list after a render of all sheets, by stand-in tools.
    QList<QStringList> renderedFields();

    // Declared in the order they depend on each other: the widgets take a pointer to the model and
    // the panel one to the widgets.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va17300Model> m_model;
    std::unique_ptr<CvnProductWidgets> m_widgets;
    std::unique_ptr<Va17300ConnectorMapPanel> m_panel;
};

void tst_Va17300ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    // The model takes the VA17-001's tables from the first file and its own from the second, so
    // both must be in place before it is created.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17300/va17300.dat")));
    // The forms are needed in full: forms_carryTheSheetsFields() looks into each one, and
    // p1_filledAndDrawn() fills one for real.
    for (const Va17300Sheet &sheet : va17300Sheets)
        QVERIFY(StagedFiles::install(QStringLiteral("products/va17300/%1.cvnt").arg(QLatin1String(sheet.form))));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
    m_model = std::make_unique<Va17300Model>();
    m_model->afterCreated();
    m_model->newFile();
    m_widgets = std::make_unique<CvnProductWidgets>(m_model.get());
    m_panel = std::make_unique<Va17300ConnectorMapPanel>(m_widgets.get());
    m_panel->init();
}

void tst_Va17300ConnectorMaps::cleanupTestCase()
{
    // The reverse of the construction order, so that no object outlives the one it points to. The
    // folder goes last, after everything that may use its files.
    m_panel.reset();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

// A failed check in here returns from this helper alone: the calling test is marked as failed but
// runs on.
void tst_Va17300ConnectorMaps::setSensorTypes(int first, int second, int third)
{
    const int types[] = {first, second, third};
    for (int message = 0; message < 3; ++message) {
        // Messages 0 to 2 have their sensor types in rows 38 to 40.
        const QModelIndex index = m_model->index(Va17300Model::FirstSensorTypeRow + message, 0);
        m_model->setData(index, types[message], Qt::EditRole);
        // Read back from the model, as the result of setData() is not looked at: setting a type
        // that is already there must do no harm.
        QCOMPARE(m_model->data(index, Qt::EditRole).toInt(), types[message]);
    }
}

QList<QStringList> tst_Va17300ConnectorMaps::renderedFields()
{
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    // Answers a message box with Ok; otherwise a failed render would wait for a user and hang the
    // test.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    m_panel->renderAll();
    QList<QStringList> fields;
    // qAsConst keeps the range loop from detaching the panel's list.
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
        fields << sheet->replacements;
    // A box is just logged here: the callers judge the field lists, and the text helps to explain
    // a difference.
    if (failure.answered())
        qWarning() << failure.text();
    return fields;
}

void tst_Va17300ConnectorMaps::connectorText_bySensorType_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("sheet");
    // Entry 0 is pin 2, and each message has two pins: message 2 has pins 4 and 5, which are
    // entries 2 and 3.
    QTest::addColumn<QStringList>("texts"); // pins 2 to 7
    const QStringList discrete{"MESSAGE 1 DISCRETE TRIGGER A", "MESSAGE 1 DISCRETE TRIGGER B",
                               "MESSAGE 2 DISCRETE TRIGGER A", "MESSAGE 2 DISCRETE TRIGGER B",
                               "MESSAGE 3 DISCRETE TRIGGER A", "MESSAGE 3 DISCRETE TRIGGER B"};
    const QStringList analog{"MESSAGE 1 ANALOG TRIGGER +", "MESSAGE 1 ANALOG TRIGGER -",
                             "MESSAGE 2 ANALOG TRIGGER +", "MESSAGE 2 ANALOG TRIGGER -",
                             "MESSAGE 3 ANALOG TRIGGER +", "MESSAGE 3 ANALOG TRIGGER -"};
    // Changes message 2's pair alone, to show that one message's sensor leaves the texts of the
    // others as they are.
    QStringList secondAnalog = discrete;
    secondAnalog[2] = analog.at(2);
    secondAnalog[3] = analog.at(3);
    QTest::newRow("all discrete, pins") << QList<int>{0, 0, 0} << 0 << discrete;
    QTest::newRow("all discrete, J1") << QList<int>{0, 0, 0} << 2 << discrete;
    QTest::newRow("message 2 tachometer") << QList<int>{0, 1, 0} << 0 << secondAnalog;
    // Types 3 and 2 give the same texts as the tachometer in the row above: what counts is whether
    // the type is discrete, not which analog sensor it is.
    QTest::newRow("all analog") << QList<int>{3, 2, 2} << 2 << analog;
    // Sheet 1 has no trigger pins, so it stays empty even with three tachometers set.
    QTest::newRow("other sheet") << QList<int>{1, 1, 1} << 1 << QStringList{"", "", "", "", "", ""};
}

void tst_Va17300ConnectorMaps::connectorText_bySensorType()
{
    QFETCH(QList<int>, types);
    QFETCH(int, sheet);
    QFETCH(QStringList, texts);
    setSensorTypes(types.at(0), types.at(1), types.at(2));
    QStringList shown;
    for (int pin = 2; pin <= 7; ++pin)
        shown << m_model->connectorText(sheet, pin);
    QCOMPARE(shown, texts);
    // Beyond the trigger pins, the VA17-001's texts and the interface texts are empty.
    for (const auto &place : {qMakePair(1, 2), qMakePair(0, 8), qMakePair(0, 10), qMakePair(2, 13), qMakePair(0, 1)})
        QCOMPARE(m_model->connectorText(place.first, place.second), QString());
    // Asked for sheet 2, which does have trigger texts, so the empty results do not come from an
    // unknown sheet.
    for (int item = 0; item < 6; ++item)
        QCOMPARE(m_model->interfaceText(2, item), QString());
    setSensorTypes(0, 0, 0);
}

void tst_Va17300ConnectorMaps::panel_listsTheSevenSheets()
{
    // Checked first, so that the at(i) calls in the loop stay within the list.
    QCOMPARE(m_panel->connectorMaps.size(), va17300SheetCount);
    QCOMPARE(m_panel->sheetList->count(), va17300SheetCount);
    for (int i = 0; i < va17300SheetCount; ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        QCOMPARE(sheet->title, QLatin1String(va17300Sheets[i].title));
        QCOMPARE(m_panel->sheetList->item(i)->text(), QLatin1String(va17300Sheets[i].title));
        QCOMPARE(sheet->imageName, QLatin1String(va17300Sheets[i].form));
        QCOMPARE(sheet->drawing, QStringLiteral("va17300"));
        QCOMPARE(sheet->revision, QStringLiteral("REV B"));
        QVERIFY(sheet->family.isEmpty());
        QCOMPARE(sheet->model, m_model.get());
        // The path is made up of the drawing as folder and the image name with ".cvnt", the very
        // place where initTestCase() staged the form.
        QCOMPARE(sheet->formName(), VCore::programPath(QStringLiteral("products/va17300/%1.cvnt")
                                                           .arg(QLatin1String(va17300Sheets[i].form))));
    }
    // A sheet of the wrong class could still have the right title and form, so the class at each
    // index is checked as well.
    QVERIFY(qobject_cast<Va17300ConnectorSheet1Map *>(m_panel->connectorMaps.at(Va17300P1)));
    QVERIFY(qobject_cast<Va17300ConnectorSheet2Map *>(m_panel->connectorMaps.at(Va17300P2)));
    QVERIFY(qobject_cast<Va17300InterConnectSheet1Map *>(m_panel->connectorMaps.at(Va17300Notes)));
    QVERIFY(qobject_cast<Va17300InterConnectSheet2Map *>(m_panel->connectorMaps.at(Va17300J1)));
    QVERIFY(qobject_cast<Va17300InterConnectSheet3Map *>(m_panel->connectorMaps.at(Va17300Options)));
    QVERIFY(qobject_cast<Va17300InterConnectSheet4Map *>(m_panel->connectorMaps.at(Va17300Options2)));
    QVERIFY(qobject_cast<Va17300InterConnectSheet5Map *>(m_panel->connectorMaps.at(Va17300J2)));
}

void tst_Va17300ConnectorMaps::renderAll_fieldLists_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("sheets");
    QTest::addColumn<QList<QStringList>>("fields"); // of each sheet: name, value ...
    // These pins are sent with empty values and not left out, so their fields must be in the list.
    const QStringList emptyPins{"10", "", "13", "", "22", "", "25", ""};
    const QStringList emptyOptions{"op1-title1", "", "op1-title2", "", "op1", "",
                                   "op2-title1", "", "op2-title2", "", "op2", ""};
    const QStringList discrete{"2", "MESSAGE 1 DISCRETE TRIGGER A", "3", "MESSAGE 1 DISCRETE TRIGGER B",
                               "4", "MESSAGE 2 DISCRETE TRIGGER A", "5", "MESSAGE 2 DISCRETE TRIGGER B",
                               "6", "MESSAGE 3 DISCRETE TRIGGER A", "7", "MESSAGE 3 DISCRETE TRIGGER B"};
    // Names and values alternate from pin 2 on, so the value of pin p is at 2 * (p - 2) + 1: pin 6
    // at 9 and pin 7 at 11.
    QStringList thirdAnalog = discrete;
    thirdAnalog[9] = QStringLiteral("MESSAGE 3 ANALOG TRIGGER +");
    thirdAnalog[11] = QStringLiteral("MESSAGE 3 ANALOG TRIGGER -");
    const QStringList connectorDoc{"DOCNO", va17300ConnectorDoc};
    const QStringList interconnectDoc{"DOCNO", va17300InterconnectDoc};
    // One render of all sheets a row.
    QTest::newRow("all discrete")
        << QList<int>{0, 0, 0}
        << QList<int>{Va17300P1, Va17300P2, Va17300Notes, Va17300J1, Va17300Options, Va17300Options2, Va17300J2}
        << QList<QStringList>{connectorDoc + emptyPins + discrete,
                              connectorDoc,
                              interconnectDoc,
                              interconnectDoc + emptyPins + emptyOptions + discrete,
                              interconnectDoc,
                              interconnectDoc,
                              interconnectDoc};
    // All the sheets are rendered, but just the two that show the trigger pins are compared; both
    // must follow the sensor type.
    QTest::newRow("message 3 analog") << QList<int>{0, 0, 3} << QList<int>{Va17300P1, Va17300J1}
                                      << QList<QStringList>{connectorDoc + emptyPins + thirdAnalog,
                                                            interconnectDoc + emptyPins + emptyOptions + thirdAnalog};
    // This sheet holds nothing but its document number, even with three analog sensors.
    QTest::newRow("all analog") << QList<int>{1, 2, 3} << QList<int>{Va17300Options2}
                                << QList<QStringList>{interconnectDoc};
}

// Names and values in order: each render starts from an empty list, the panel gave each sheet the
// empty serial number of the data header.
void tst_Va17300ConnectorMaps::renderAll_fieldLists()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, sheets);
    QFETCH(QList<QStringList>, fields);
    // Fails early on a badly written row, before fields.at(i) could run past its end.
    QCOMPARE(sheets.size(), fields.size());
    setSensorTypes(types.at(0), types.at(1), types.at(2));
    for (ConnectorMapWidget *map : qAsConst(m_panel->connectorMaps))
        map->replacements = QStringList{QStringLiteral("stale"), QStringLiteral("field")};
    const QList<QStringList> rendered = renderedFields();
    QCOMPARE(rendered.size(), va17300SheetCount);
    for (int i = 0; i < sheets.size(); ++i) {
        const QStringList &sheet = rendered.at(sheets.at(i));
        // Prints the whole list with bars between the entries, so a missing or shifted pair can be
        // seen in the log.
        QVERIFY2(sheet == fields.at(i), qPrintable(QLatin1String(va17300Sheets[sheets.at(i)].title) + QStringLiteral(": ")
                                                   + sheet.join(QLatin1Char('|'))));
    }
    setSensorTypes(0, 0, 0);
}

// Each form declares exactly the fields its sheet fills.
void tst_Va17300ConnectorMaps::forms_carryTheSheetsFields()
{
    // Called for its side effect: the render fills the replacements of the sheets, which are
    // compared with the forms below.
    renderedFields();
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        // An empty text means that the form and the list have the same field names; otherwise it
        // says where they differ. Values play no part.
        const QString differs = formFieldsDiffer(sheet->formName(), sheetFieldNames(sheet->replacements));
        QVERIFY2(differs.isEmpty(), qPrintable(sheet->imageName + QLatin1Char(' ') + differs));
    }
}

// The sheet that shows the sensors, filled by pdftk, flattened and drawn by Ghostscript.
void tst_Va17300ConnectorMaps::p1_filledAndDrawn()
{
    // One analog and two discrete messages put both kinds of trigger text on the same page.
    setSensorTypes(1, 0, 0);
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    ConnectorMapWidget *sheet = m_panel->connectorMaps.at(Va17300P1);
    // False is the good result here; the checks below confirm it by the written file, the empty
    // error text and the drawn picture.
    QVERIFY(!sheet->render());
    QCOMPARE(sheet->pdfName(), VCore::programPath(QStringLiteral("pdfs/va17300/connectorsheet1(XXXXXX).pdf")));
    QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
    QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
    QVERIFY(!sheet->image.isNull());
    const QString text = pdfText(sheet->pdfName());
    // The power text is in none of the field lists, so it must come from the form itself: the
    // filled page has kept its printed content.
    for (const QString &expected : {va17300ConnectorDoc, QStringLiteral("MESSAGE 1 ANALOG TRIGGER +"),
                                    QStringLiteral("MESSAGE 2 DISCRETE TRIGGER B"), QStringLiteral("+28 VDC POWER")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    setSensorTypes(0, 0, 0);
}

// As a user: a sheet chosen by key; a sensor type change marks the sheets out of date, a trigger
// sense does not.
void tst_Va17300ConnectorMaps::user_changesSensor_sheetsOutOfDate()
{
    // Rendering brings the sheets up to date, which gives the test a clean starting point for the
    // dirty flag.
    renderedFields();
    QVERIFY(!m_panel->dirty);
    m_panel->resize(900, 700);
    m_panel->show();
    // The keys below go to a list in a shown window, so the test waits until the window is there.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    QListWidget *list = m_panel->sheetList;
    list->setFocus();
    // End goes to the last of the seven sheets and Up to the one before it; the stack must follow
    // the list both times.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(m_panel->sheetStack->currentWidget(), m_panel->connectorMaps.at(Va17300J2));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(m_panel->sheetStack->currentWidget(), m_panel->connectorMaps.at(Va17300Options2));
    // Hidden, a change only marks the sheets; shown, they would be drawn at once.
    m_panel->hide();
    // The trigger sense of message 1 does not appear in the connector texts, so no sheet needs to
    // be drawn again.
    QVERIFY(m_model->setData(m_model->index(Va17300Model::FirstAnalogTriggerRow, 0), 1, Qt::EditRole));
    QVERIFY(!m_panel->dirty);
    // Message 2 goes from discrete to type 2, which turns the texts of pins 4 and 5 from discrete
    // to analog, so the drawn sheets no longer match.
    QVERIFY(m_model->setData(m_model->index(Va17300Model::FirstSensorTypeRow + 1, 0), 2, Qt::EditRole));
    QVERIFY(m_panel->dirty);
    setSensorTypes(0, 0, 0);
}

CORVANE_TEST_MAIN(tst_Va17300ConnectorMaps)
#include "tst_va17300connectormaps.moc"
