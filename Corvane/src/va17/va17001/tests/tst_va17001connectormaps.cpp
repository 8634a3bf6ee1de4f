/*
 * Checks the six VA17-001 connector and interconnect sheets: their order and set-up in the panel,
 * the lists of field names and values they build from the model's pin pair rows, and the PDFs made
 * from those lists. initTestCase renders the whole panel twice for each pin pair value and keeps
 * the lists in m_fields; the later tests compare these with literal texts, with the fields the
 * forms declare and with sheets rendered without a panel. One program folder, model and panel
 * serve all the tests, so a test starts from the pin pair value and sheet contents the one before
 * it left.
 */
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnproductwidgets.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17001connectormappanel.h"
#include "va17001connectormaps.h"
#include "va17001model.h"
#include "vpdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>
#include <QStackedWidget>

#include <memory>
#include <vector>
#endif

namespace {

// In panel order: entry i here, title i below and the enumerator with value i stand for the same
// sheet, so a new sheet goes into all three at the same place. The names are also the base names
// of the .cvnt forms and the imageName the panel must give each sheet.
const QStringList va17001SheetForms = {QStringLiteral("p1connector"),       QStringLiteral("p2connector"),
                                       QStringLiteral("notesinterconnect"), QStringLiteral("j1interconnect"),
                                       QStringLiteral("j2interconnect"),    QStringLiteral("optionsinterconnect")};

const QStringList va17001SheetTitles = {QStringLiteral("P1 Connector"),       QStringLiteral("P2 Connector"),
                                        QStringLiteral("Interconnect Notes"), QStringLiteral("J1 Interconnect"),
                                        QStringLiteral("J2 Interconnect"),    QStringLiteral("Interconnect Options")};

// The document names for an empty serial number; with one, docNames_withSerial expects "(S/N:...)"
// in front of the revision.
const QString va17001ConnectorDoc = QStringLiteral("VA17-001 CONNECTOR MAP REV C.");
const QString va17001InterconnectDoc = QStringLiteral("VA17-001 INTERCONNECT REV C.");

// Starts at 0 because the values are used as indexes into connectorMaps, va17001SheetForms and the
// lists in m_fields.
enum Va17001SheetIndex { Va17P1 = 0, Va17P2, Va17Notes, Va17J1, Va17J2, Va17Options };

// A stand-in for pdftk beside the program, found before the one on the path: it notes each form
// it is given, writes no PDF and leaves none from before, so the sheets build their field lists
// without the dear fill and nothing is drawn.
const QByteArray va17001StandInScript = "echo \"$1\" >> \"$0.forms\"; rm -f \"$5\"";

QStringList va17001StandInForms(const CorvaneTest::RecordingTool &tool)
{
    QFile forms(tool.path() + QStringLiteral(".forms"));
    if (!forms.open(QIODevice::ReadOnly))
        return {};
    // echo ends each path with a newline, so "a\nb\n" would split into a, b and an empty text; the
    // empty one is skipped.
    const QStringList lines = QString::fromLocal8Bit(forms.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // QFile::remove closes the open file first. Without the removal the next call would return the
    // earlier paths again.
    forms.remove();
    return lines;
}

} // namespace

// The field lists come from renders through a stand-in pdftk; the P1 and J1 sheets alone are
// filled and drawn by the outside programs, once each.
class tst_Va17001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_listsTheSixSheets();
    void renderAll_fieldLists_data();
    void renderAll_fieldLists();
    void renderAll_sameListsEveryTime();
    void forms_carryTheSheetsFields();
    void docNames_withSerial();
    void render_startsFromItsOwnListAndPassesFailureOn();
    void p1AndJ1_filledAndDrawn();
    void j1_filledFieldsReadBack();
    void user_choosesSheets_onlyPinRowsMarkThemOutOfDate();

private:
    void setPinPairs(int value);

    // The order matters: members are destroyed from the last to the first, so the panel goes
    // before the widgets it was built on, and those before the model.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va17001Model> m_model;
    std::unique_ptr<CvnProductWidgets> m_widgets;
    std::unique_ptr<Va17001ConnectorMapPanel> m_panel;
    // Per pin pair value 0 and 1: every sheet's field list after the first and the second renderAll.
    QList<QStringList> m_fields[2][2];
    QStringList m_standInForms;
};

// Writes the pin 10 row alone and expects the pin 13 row to follow, because an edit switches both
// pairs. A failed QCOMPARE leaves only this helper: the calling test goes on, already marked as
// failed.
void tst_Va17001ConnectorMaps::setPinPairs(int value)
{
    // The same value again is no change and answers false.
    m_model->setData(m_model->index(Va17001Model::J1Pin10Row, 0), value, Qt::EditRole);
    QCOMPARE(m_model->data(m_model->index(Va17001Model::J1Pin10Row, 0), Qt::EditRole).toInt(), value);
    QCOMPARE(m_model->data(m_model->index(Va17001Model::J1Pin13Row, 0), Qt::EditRole).toInt(), value);
}

void tst_Va17001ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    for (const QString &form : va17001SheetForms)
        QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/%1.cvnt").arg(form)));
    // j1_filledFieldsReadBack writes its form data into this folder without creating it.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_model = std::make_unique<Va17001Model>();
    m_model->afterCreated();
    m_model->newFile();
    m_widgets = std::make_unique<CvnProductWidgets>(m_model.get());
    m_panel = std::make_unique<Va17001ConnectorMapPanel>(m_widgets.get());
    m_panel->init();

    const CorvaneTest::RecordingTool standIn(*m_folder, QStringLiteral("pdftk"), va17001StandInScript);
    // Answers a message box, should one come up, so that a failing render cannot block the test;
    // the check after the loop then shows its text.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // The pin pair value is also the first index of m_fields, and the round the second.
    for (int value : {0, 1}) {
        setPinPairs(value);
        for (int round = 0; round < 2; ++round) {
            // A serial number left from before must be replaced by renderAll. If it were kept, the
            // document names would read "(S/N:stale)" and the lists would differ from the expected
            // ones.
            for (ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
                sheet->serialNumber = QStringLiteral("stale");
            m_panel->renderAll();
            QVERIFY(!m_panel->dirty);
            for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
                m_fields[value][round] << sheet->replacements;
            // Read after each renderAll, which empties the log, so the four passes are joined in
            // order without repeats.
            m_standInForms << va17001StandInForms(standIn);
        }
    }
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY(QFile::remove(standIn.path()));
}

void tst_Va17001ConnectorMaps::cleanupTestCase()
{
    // The panel was given the widgets' pointer and the widgets the model's, so each is destroyed
    // before what it points to.
    m_panel.reset();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

void tst_Va17001ConnectorMaps::panel_listsTheSixSheets()
{
    // The sizes come first because the loop reads both lists with at(), which must not go past the
    // end.
    QCOMPARE(m_panel->connectorMaps.size(), va17001SheetTitles.size());
    QCOMPARE(m_panel->sheetList->count(), va17001SheetTitles.size());
    for (int i = 0; i < va17001SheetTitles.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        QCOMPARE(sheet->title, va17001SheetTitles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), va17001SheetTitles.at(i));
        QCOMPARE(sheet->imageName, va17001SheetForms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("va17"));
        QCOMPARE(sheet->drawing, QStringLiteral("va17001"));
        QCOMPARE(sheet->revision, QStringLiteral("REV C"));
        QCOMPARE(sheet->model, m_model.get());
        QVERIFY(m_panel->isAncestorOf(sheet));
        QVERIFY(sheet->sheetText.isEmpty());
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/va17001/%1.cvnt").arg(va17001SheetForms.at(i))));
    }
    // Titles and form names would also match on a sheet of the wrong class, so the class at each
    // index is checked on its own: qobject_cast gives null for any other.
    QVERIFY(qobject_cast<Va17001P1ConnectorMap *>(m_panel->connectorMaps.at(Va17P1)));
    QVERIFY(qobject_cast<Va17001P2ConnectorMap *>(m_panel->connectorMaps.at(Va17P2)));
    QVERIFY(qobject_cast<Va17001NotesConnectorMap *>(m_panel->connectorMaps.at(Va17Notes)));
    QVERIFY(qobject_cast<Va17001J1InterConnectMap *>(m_panel->connectorMaps.at(Va17J1)));
    QVERIFY(qobject_cast<Va17001J2InterConnectMap *>(m_panel->connectorMaps.at(Va17J2)));
    QVERIFY(qobject_cast<Va17001OptionsConnectorMap *>(m_panel->connectorMaps.at(Va17Options)));
}

// Makes 12 rows, six sheets for each pin pair value. Each expected list is flat, a field name
// followed by its value, in the order the sheet must add them.
void tst_Va17001ConnectorMaps::renderAll_fieldLists_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QStringList>("fields"); // name, value ...
    // Pins 10 and 22 carry HI and LO of the first pair, pins 13 and 25 those of the second.
    const QStringList isolation{"10", "HIGH ISOLATION 1 OUTPUT HI", "13", "HIGH ISOLATION 2 OUTPUT HI",
                                "22", "HIGH ISOLATION 1 OUTPUT LO", "25", "HIGH ISOLATION 2 OUTPUT LO"};
    const QStringList rx{"10", "RX 1 INPUT HI", "13", "RX 2 INPUT HI", "22", "RX 1 INPUT LO", "25", "RX 2 INPUT LO"};
    const QStringList isolationOptions{"op1-title1", "OPTIONAL CONNECTION TO", "op1-title2", "PILOT'S PHONES",
                                       "op1",        "PHONES",                 "op2-title1", "OPTIONAL CONNECTION TO",
                                       "op2-title2", "CO-PILOT'S PHONES",      "op2",        "PHONES"};
    const QStringList rxOptions{"op1-title1", "OPTIONAL", "op1-title2", "AUDIO INPUT", "op1", "AUDIO SOURCE 1",
                                "op2-title1", "OPTIONAL", "op2-title2", "AUDIO INPUT", "op2", "AUDIO SOURCE 2"};
    const QStringList connectorDoc{"DOCNO", va17001ConnectorDoc};
    const QStringList interconnectDoc{"DOCNO", va17001InterconnectDoc};
    for (int value : {0, 1}) {
        const QStringList &pins = value ? rx : isolation;
        const QStringList &options = value ? rxOptions : isolationOptions;
        // Only P1 and J1 depend on the value; the other four sheets expect the document name alone
        // in both halves. P1 has 2 + 8 = 10 entries. The casts are needed because the data must
        // have exactly the int type of the column.
        QTest::addRow("P1 %d", value) << value << int(Va17P1) << (connectorDoc + pins);
        QTest::addRow("P2 %d", value) << value << int(Va17P2) << connectorDoc;
        QTest::addRow("notes %d", value) << value << int(Va17Notes) << interconnectDoc;
        // The longest list: 2 entries for the document name, 8 for the pins and 12 for the options
        // make 22, or 11 fields.
        QTest::addRow("J1 %d", value) << value << int(Va17J1) << (interconnectDoc + pins + options);
        QTest::addRow("J2 %d", value) << value << int(Va17J2) << interconnectDoc;
        QTest::addRow("options %d", value) << value << int(Va17Options) << interconnectDoc;
    }
}

// Names and values in order; the panel gave each sheet the empty serial number of the data header.
void tst_Va17001ConnectorMaps::renderAll_fieldLists()
{
    QFETCH(int, value);
    QFETCH(int, sheet);
    QFETCH(QStringList, fields);
    // Compares the first round only; renderAll_sameListsEveryTime ties the second round to it.
    QCOMPARE(m_fields[value][0].at(sheet), fields);
    QVERIFY(m_panel->connectorMaps.at(sheet)->serialNumber.isEmpty());
}

// A refresh starts every sheet from no fields, and fills every sheet's own form.
void tst_Va17001ConnectorMaps::renderAll_sameListsEveryTime()
{
    // If a render added to the list of the one before, the second round would be twice as long, 44
    // entries instead of 22 for J1.
    for (int value : {0, 1})
        QCOMPARE(m_fields[value][1], m_fields[value][0]);
    QStringList forms;
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
        forms << sheet->formName();
    // Two values in two rounds give four passes, so the log must hold the six forms in panel order
    // four times. A sheet left out, filled twice or filled from another's form breaks the match.
    QCOMPARE(m_standInForms, forms + forms + forms + forms);
}

// Each form declares exactly the fields its sheet fills.
void tst_Va17001ConnectorMaps::forms_carryTheSheetsFields()
{
    // Only the names are compared, and these are the same for both pin pair values, so it does not
    // matter which render filled the lists last.
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        const QString differs = formFieldsDiffer(sheet->formName(), sheetFieldNames(sheet->replacements));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

void tst_Va17001ConnectorMaps::docNames_withSerial()
{
    Va17001P1ConnectorMap connector;
    Va17001J1InterConnectMap interconnect;
    // The casts give both pointers the one type that a braced list in a range-for needs. No panel
    // sets these sheets up, so the model, revision and serial number are given by hand.
    for (ConnectorMapWidget *sheet : {static_cast<ConnectorMapWidget *>(&connector),
                                      static_cast<ConnectorMapWidget *>(&interconnect)}) {
        sheet->model = m_model.get();
        sheet->revision = QStringLiteral("REV C");
        sheet->serialNumber = QStringLiteral("123456");
    }
    QCOMPARE(connector.connectorDocName(), QStringLiteral("VA17-001 CONNECTOR MAP (S/N:123456) REV C."));
    QCOMPARE(interconnect.interconnectDocName(), QStringLiteral("VA17-001 INTERCONNECT (S/N:123456) REV C."));
}

// A sheet whose form data cannot be written says so and answers true; each render builds its
// list anew, called straight as well as through the panel.
void tst_Va17001ConnectorMaps::render_startsFromItsOwnListAndPassesFailureOn()
{
    // These sheets have no panel and no parent widget, so the vector owns them. They stand in the
    // same order as the panel's, which lets index i also pick the title and the expected list.
    std::vector<std::unique_ptr<ConnectorMapWidget>> sheets;
    sheets.push_back(std::make_unique<Va17001P1ConnectorMap>());
    sheets.push_back(std::make_unique<Va17001P2ConnectorMap>());
    sheets.push_back(std::make_unique<Va17001NotesConnectorMap>());
    sheets.push_back(std::make_unique<Va17001J1InterConnectMap>());
    sheets.push_back(std::make_unique<Va17001J2InterConnectMap>());
    sheets.push_back(std::make_unique<Va17001OptionsConnectorMap>());
    // Picks the expected lists by the value the model holds now, so the test works whichever value
    // was set before it.
    const int value = m_model->data(m_model->index(Va17001Model::J1Pin10Row, 0), Qt::EditRole).toInt();
    // A file where the form data's folder would go: no such folder can be made, so the fill fails
    // writing the form data, before any outside program runs.
    const QString blocker = VCore::programPath(QStringLiteral("tmp/nofolder"));
    // Opening creates the empty file, and the temporary QFile closes it at the end of the
    // statement.
    QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
    // A failing check returns from the middle of the loop, and the guard removes the blocker then
    // too.
    const auto removeBlocker = qScopeGuard([blocker] { QFile::remove(blocker); });
    for (int i = 0; i < int(sheets.size()); ++i) {
        ConnectorMapWidget *sheet = sheets.at(i).get();
        QCOMPARE(sheet->title, va17001SheetTitles.at(i));
        sheet->model = m_model.get();
        sheet->drawing = QStringLiteral("va17001");
        sheet->revision = QStringLiteral("REV C");
        // The prefix puts the form data of P1, for example, below tmp/nofolder, which is a file
        // and can hold nothing.
        sheet->imageName = QStringLiteral("nofolder/%1").arg(sheet->imageName);
        // The second round shows that a failed render leaves nothing behind that the next one
        // would add to. Each round has its own answerer, so answered() speaks of this render
        // alone.
        for (int round = 0; round < 2; ++round) {
            CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
            QVERIFY(sheet->render());
            QVERIFY(failure.answered());
            QVERIFY2(failure.text().contains(QStringLiteral("could not be filled: Error writing to '%1'.").arg(sheet->fdfName())),
                     qPrintable(failure.text()));
            // The list is complete although the fill failed, so it is built before the form data
            // is written.
            QCOMPARE(sheet->replacements, m_fields[value][0].at(i));
        }
    }
}

// The two sheets that show the configuration, filled by pdftk, flattened and drawn by Ghostscript.
void tst_Va17001ConnectorMaps::p1AndJ1_filledAndDrawn()
{
    // Value 1 selects the RX and AUDIO SOURCE texts looked for below. It also stays set for
    // user_choosesSheets_onlyPinRowsMarkThemOutOfDate, where going to 0 must be a real change.
    setPinPairs(1);
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // MESSAGE 1 TRIGGER A is not in P1's field list, so finding it shows that the form's own print
    // is kept beside the filled fields.
    const QList<QPair<int, QStringList>> sheets = {
        {Va17P1, {"VA17-001 CONNECTOR MAP REV C.", "RX 1 INPUT HI", "RX 2 INPUT LO", "MESSAGE 1 TRIGGER A"}},
        {Va17J1, {"VA17-001 INTERCONNECT REV C.", "RX 2 INPUT HI", "AUDIO SOURCE 1", "AUDIO SOURCE 2", "OPTIONAL"}}};
    for (const auto &entry : sheets) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(entry.first);
        // render() is called straight here, without renderAll to prepare the sheet, so old fields
        // and serial number are cleared by hand.
        sheet->replacements.clear();
        sheet->serialNumber.clear();
        // render() answers true for a failure, so success is false.
        QVERIFY(!sheet->render());
        const QString form = va17001SheetForms.at(entry.first);
        // With an empty serial number the file name carries (XXXXXX) in its place.
        QCOMPARE(sheet->pdfName(), VCore::programPath(QStringLiteral("pdfs/va17001/%1(XXXXXX).pdf").arg(form)));
        QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
        QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
        QVERIFY2(!sheet->image.isNull(), qPrintable(sheet->title));
        const QString text = pdfText(sheet->pdfName());
        for (const QString &expected : entry.second)
            QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    }
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
}

// The J1 form, which has every kind of field of the P1 form and more, filled and kept as a
// form: every field holds exactly its text, the apostrophes of the option texts and a serial
// number with brackets and a backslash included.
void tst_Va17001ConnectorMaps::j1_filledFieldsReadBack()
{
    const ConnectorMapWidget *sheet = m_panel->connectorMaps.at(Va17J1);
    // A copy, so that the shared lists stay as they were. The lists of value 0 are used because
    // PILOT'S and CO-PILOT'S hold the apostrophes.
    QStringList values = m_fields[0][0].at(Va17J1);
    // Entry 1 is the value of DOCNO, the first pair. Brackets and backslashes have a meaning of
    // their own in PDF strings: written without escapes, the text A(1)\2 would come back changed.
    values[1] = QStringLiteral("VA17-001 MAP (S/N:A(1)\\2) REV C.");
    const QDir folder(VCore::programFolder());
    const QString fdf = folder.filePath(QStringLiteral("tmp/%1fields.fdf").arg(sheet->imageName));
    const QString filled = folder.filePath(QStringLiteral("pdfs/va17001/%1fields.pdf").arg(sheet->imageName));
    QVERIFY2(VPdf::createFdfFile(fdf, values), qPrintable(VPdf::errorString()));
    // No flatten is asked for, so the fields stay in the PDF and can be read back by name.
    QVERIFY2(VPdf::execCommand(VPdf::pdfTkPath(),
                               {sheet->formName(), QStringLiteral("fill_form"), fdf, QStringLiteral("output"), filled},
                               QStringLiteral("Error Generating Pdf")),
             qPrintable(VPdf::errorString()));
    const QMap<QString, QString> fields = pdfFormFields(filled);
    // J1 has 22 entries, so 11 fields must come back. The count is needed because value() gives an
    // empty text for a missing name, and because it shows up fields that were not asked for.
    QCOMPARE(fields.size(), values.size() / 2);
    for (int pair = 0; pair < values.size(); pair += 2)
        QCOMPARE(fields.value(values.at(pair)), values.at(pair + 1));
}

// As a user: the page shows the sheet chosen by click and by key; a comment leaves the sheets as
// they are, a pin pair change marks them out of date.
void tst_Va17001ConnectorMaps::user_choosesSheets_onlyPinRowsMarkThemOutOfDate()
{
    const CorvaneTest::RecordingTool standIn(*m_folder, QStringLiteral("pdftk"), va17001StandInScript);
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // Brings the panel up to date, so that a later change of dirty comes from an edit made here.
    m_panel->renderAll();
    QVERIFY(!m_panel->dirty);
    m_panel->resize(900, 700);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    QListWidget *list = m_panel->sheetList;
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    // The click goes to the viewport because visualItemRect answers in the viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(Va17J1)).center());
    QCOMPARE(m_panel->sheetStack->currentWidget(), sheets.at(Va17J1));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(m_panel->sheetStack->currentWidget(), sheets.at(Va17Options));
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(m_panel->sheetStack->currentWidget(), sheets.at(Va17P1));
    QVERIFY(!m_panel->dirty);
    // setData must answer true, which shows that the model took a new value; otherwise an
    // unchanged dirty would prove nothing. The trigger priority below is checked in the same way.
    QVERIFY(m_model->setData(m_model->index(Va17001Model::CommentsRow, 0), QStringLiteral("a note"), Qt::EditRole));
    QVERIFY(!m_panel->dirty);
    QVERIFY(m_model->setData(m_model->index(Va17001Model::TriggerPriorityRow, 0), 1, Qt::EditRole));
    QVERIFY(!m_panel->dirty);
    m_panel->hide();
    // The model still holds 1 from before, so this is a change and has to mark the sheets.
    setPinPairs(0);
    QVERIFY(m_panel->dirty);
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY(QFile::remove(standIn.path()));
}

CORVANE_TEST_MAIN(tst_Va17001ConnectorMaps)
#include "tst_va17001connectormaps.moc"
