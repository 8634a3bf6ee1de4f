// The VRX2-002's fourteen wiring sheets: their order, the form data of each, the forms' fields,
// and one sheet filled and drawn by the real tools.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnproductwidgets.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx2002connectormappanel.h"
#include "vrx2002connectormaps.h"
#include "vrx2002model.h"
#include "vrx2004sheetfields.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <memory>
#endif

namespace {

// A name's position here is the sheet's index in every test below: 0 to 5 are the connector
// sheets, 6 to 13 the interconnect sheets.
const QStringList vrx2002MapForms{"connectorsheet1",    "connectorsheet2",    "connectorsheet3",
                                  "connectorsheet4",    "connectorsheet5",    "connectorsheet6",
                                  "interconnectsheet1", "interconnectsheet2", "interconnectsheet3",
                                  "interconnectsheet4", "interconnectsheet5", "interconnectsheet6",
                                  "interconnectsheet7", "interconnectsheet8"};

// The configured fields of every sheet: the VRX2-004's with the speaker connector P8's pins.
QList<QList<Vrx2004MapGroup>> vrx2002MapGroups()
{
    const QList<Vrx2004MapGroup> none;
    // The result is read by sheet index, so the order of the appends matters and a sheet without
    // configured fields still needs its empty entry.
    QList<QList<Vrx2004MapGroup>> groups = vrx2004ConnectorGroups();
    // Empty entries for P4 and P5 put the speaker group at index 5, the P8 sheet. The last empty
    // entry is the notes sheet, index 6, so the harness groups start at index 7.
    groups << none << none << QList<Vrx2004MapGroup>{{7, CvnModel::rowRange(1, 15), {}}} << none;
    groups += vrx2004HarnessGroups();
    // J3 & J5, J8 and the two options sheets have no configured fields. Their empty entries fill
    // the list up to index 13, which at() needs.
    groups << none << none << none << none;
    return groups;
}

// The form data names a sheet hands over, in order.
QStringList vrx2002SheetFields(int sheet)
{
    // Sheets 0 to 5 have the connector title fields. Sheet 4, P5, is singled out because its data
    // is the configuration jack's and not the model's.
    return vrx2004ExpectedFields(sheet < 6, sheet == 4, vrx2002MapGroups().at(sheet));
}

} // namespace

// The test slots share one model and one panel, built once in initTestCase, and Qt Test runs them
// in the order declared. A slot that changes a sheet, such as by giving it a serial number,
// therefore has to put it back for those that follow.
class tst_Vrx2002ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_sheetsInOrder();
    void renderAll_formDataOfEverySheet();
    void docNames_withSerialNumber_data();
    void docNames_withSerialNumber();
    void forms_carryTheSheetsFields();
    void sheet_filledAndDrawnByTheTools();

private:
    // Declared in the order in which they depend on each other. Members are destroyed in reverse,
    // so the panel would go before its widgets and the model even without cleanupTestCase.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Vrx2001Model> m_model;
    std::unique_ptr<CvnProductWidgets> m_widgets;
    std::unique_ptr<Vrx2002ConnectorMapPanel> m_panel;
};

void tst_Vrx2002ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    for (const QString &form : vrx2002MapForms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/vrx2002/%1.cvnt").arg(form)), qPrintable(form));
    // The data files have to be staged by now, and the model below is created only after they are
    // opened.
    RtsFile::instance()->openFiles();
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_model = std::make_unique<Vrx2002Model>();
    m_model->afterCreated();
    m_model->newFile();
    // The name given to row 1 shows up in the sheets: field 1 of the P1 sheet becomes "VHF1 RX
    // HI", which the render tests look for.
    m_model->setData(m_model->index(1, 0), QStringLiteral("VHF1"), Qt::EditRole);
    m_widgets = std::make_unique<CvnProductWidgets>(m_model.get());
    m_panel = std::make_unique<Vrx2002ConnectorMapPanel>(m_widgets.get());
    // The constructor makes no sheets; they come with init, so the panel is of no use to the tests
    // before that call.
    QCOMPARE(m_panel->connectorMaps.size(), 0);
    m_panel->init();
}

void tst_Vrx2002ConnectorMaps::cleanupTestCase()
{
    // Released from the user to the used: the panel was given the widgets' pointer and the widgets
    // the model's, so neither may outlive what it points to. The program folder goes last.
    m_panel.reset();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

void tst_Vrx2002ConnectorMaps::panel_sheetsInOrder()
{
    const QStringList titles{"P1-Receive Connector",
                             "P2-Transmit Connector",
                             "P3-Control Connector",
                             "P4-Chassis Ground Connector",
                             "P5-Audio Configuration Connector",
                             "P8-Speaker Connector",
                             "Interconnect Notes",
                             "P/O J1 Interconnect",
                             "P/O J1 & P/O J2 Interconnect",
                             "P/O J2 Interconnect",
                             "J3 & J5 Interconnect",
                             "J8 Interconnect",
                             "J3 Interconnect Options",
                             "J2, J4 & J8 Interconnect Options"};
    // Listed in sheet order. Comparing the exact meta-object, and not a cast, means that a sheet
    // of a base or derived class would fail as well as one out of place.
    const QList<const QMetaObject *> classes{
        &Vrx2002ConnectorSheet1::staticMetaObject,    &Vrx2002ConnectorSheet2::staticMetaObject,
        &Vrx2002ConnectorSheet3::staticMetaObject,    &Vrx2002ConnectorSheet4::staticMetaObject,
        &Vrx2002ConnectorSheet5::staticMetaObject,    &Vrx2002ConnectorSheet6::staticMetaObject,
        &Vrx2002InterconnectSheet1::staticMetaObject, &Vrx2002InterconnectSheet2::staticMetaObject,
        &Vrx2002InterconnectSheet3::staticMetaObject, &Vrx2002InterconnectSheet4::staticMetaObject,
        &Vrx2002InterconnectSheet5::staticMetaObject, &Vrx2002InterconnectSheet6::staticMetaObject,
        &Vrx2002InterconnectSheet7::staticMetaObject, &Vrx2002InterconnectSheet8::staticMetaObject};
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    QCOMPARE(sheets.size(), 14);
    // The list beside the sheets must have the same length and order, because row i of the list is
    // taken to stand for sheet i.
    QCOMPARE(m_panel->sheetList->count(), 14);
    for (int i = 0; i < sheets.size(); ++i) {
        const ConnectorMapWidget *sheet = sheets.at(i);
        QCOMPARE(sheet->metaObject(), classes.at(i));
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, vrx2002MapForms.at(i));
        QCOMPARE(sheet->drawing, QStringLiteral("vrx2002"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->sheetText, QString());
        QVERIFY(m_panel->isAncestorOf(sheet));
        QCOMPARE(sheet->model, m_model.get());
        QCOMPARE(sheet->formName(), VCore::programPath(QStringLiteral("products/vrx2002/%1.cvnt").arg(vrx2002MapForms.at(i))));
    }
}

void tst_Vrx2002ConnectorMaps::renderAll_formDataOfEverySheet()
{
    const CvnModel *model = m_model.get();
    // A named object, so that it lasts until the test returns and covers both renderAll and the
    // single render at the end.
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    QVERIFY(tools.ready());
    // Answers a message box with Ok, so that a failed render cannot halt the run waiting for a
    // click. Whether it had to answer then tells whether something failed, and its text says what.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // Set beforehand so that the cleared flag checked below is the work of renderAll and not a
    // state left from earlier.
    m_panel->setDirty(true);
    m_panel->renderAll();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY(!m_panel->dirty);

    const QStringList names{"RECEIVE CONNECTOR",        "TRANSMIT CONNECTOR",
                            "CONTROL CONNECTOR",        "CHASSIS GROUND CONNECTOR",
                            "AUDIO CONFIGURATION CONNECTOR", "SPEAKER CONNECTOR"};
    const QStringList designations{"P1", "P2", "P3", "P4", "P5", "P8"};
    const QStringList drawingTitles{"P1 - Receive Connector",        "P2 - Transmit Connector",
                                    "P3 - Control Connector",        "P4 - Chassis Ground Connector",
                                    "P5 - Audio Configuration Connector", "P8 - Speaker Connector"};
    const QList<QList<Vrx2004MapGroup>> groups = vrx2002MapGroups();
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    for (int i = 0; i < sheets.size(); ++i) {
        const ConnectorMapWidget *sheet = sheets.at(i);
        // The form data is a flat list of names and values in turn: field n has its name at 2n and
        // its value at 2n + 1.
        const QStringList &data = sheet->replacements;
        QCOMPARE(sheetFieldNames(data), vrx2002SheetFields(i));
        // Without a serial number the file name carries XXXXXX in its place, as in
        // connectorsheet1(XXXXXX).pdf.
        QCOMPARE(QFileInfo(sheet->pdfName()).fileName(), vrx2002MapForms.at(i) + QStringLiteral("(XXXXXX).pdf"));
        QVERIFY(QFileInfo(sheet->pdfName()).absolutePath().endsWith(QStringLiteral("pdfs/vrx2002")));
        int at = 0;
        if (i < 6) {
            const QStringList title{names.at(i),
                                    designations.at(i),
                                    QStringLiteral("Corvane"),
                                    QStringLiteral("Dual Remote Audio Controller - Speaker Amp"),
                                    drawingTitles.at(i),
                                    QStringLiteral("VRX2-002"),
                                    QStringLiteral("%1/6").arg(i + 1),
                                    QStringLiteral("VRX2-002 CONNECTOR MAP REV A.")};
            for (int field = 0; field < title.size(); ++field)
                QCOMPARE(data.at(2 * field + 1), title.at(field));
            // Eight title fields with name and value take entries 0 to 15, so the sheet's own
            // fields start at 16.
            at = 16;
        } else {
            QCOMPARE(data.at(1), QStringLiteral("VRX2-002"));
            QCOMPARE(data.at(3), QStringLiteral("VRX2-002 INTERCONNECT REV A."));
            // An interconnect sheet has two leading fields, product and document name, in entries
            // 0 to 3.
            at = 4;
        }
        // The P5 sheet is compared with a list that does not come from the model, so the
        // comparison by groups below must be skipped for it.
        if (i == 4) {
            QCOMPARE(data.mid(at), vrx2004ConfigJackData());
            continue;
        }
        // Values in field order: each the model's text of its group's connector.
        QCOMPARE(data.mid(at), vrx2004ExpectedGroupData(groups.at(i), model));
    }
    // Spelled out as literals, because the comparisons in the loop take their expected texts from
    // the same model the sheets read.
    QCOMPARE(sheetFieldValue(sheets.at(0)->replacements, QStringLiteral("1")), QStringLiteral("VHF1 RX HI"));
    QCOMPARE(sheetFieldValue(sheets.at(5)->replacements, QStringLiteral("1")), QStringLiteral("POWER INPUT"));
    QCOMPARE(sheetFieldValue(sheets.at(5)->replacements, QStringLiteral("12")), QStringLiteral("SPEAKER INPUT3 LO"));
    // The J1 and J2 sheet: the J1 group first, field "1" from J2.
    QCOMPARE(sheets.at(8)->replacements.at(4), QStringLiteral("11"));
    QCOMPARE(sheets.at(8)->replacements.at(5), model->connectorText(8, 11));
    QCOMPARE(sheetFieldValue(sheets.at(8)->replacements, QStringLiteral("1")), model->connectorText(9, 1));
    // If both connectors had the same text on pin 1, the check above would also pass with J1's
    // text in J2's field.
    QVERIFY(model->connectorText(9, 1) != model->connectorText(8, 1));
    // Rendering again builds the same data anew.
    const QStringList before = sheets.at(5)->replacements;
    // render returns true on failure, so false is the good result here. Equal data afterwards
    // shows that the list is replaced and not appended to.
    QVERIFY(!sheets.at(5)->render());
    QCOMPARE(sheets.at(5)->replacements, before);
}

void tst_Vrx2002ConnectorMaps::docNames_withSerialNumber_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("docNo");
    // The first and last sheet of each kind: 0 and 5 are named as connector maps, 6 and 13 as
    // interconnects, so both ends of the two ranges are covered.
    QTest::newRow("P1") << 0 << "VRX2-002 CONNECTOR MAP (S/N:1234) REV A.";
    QTest::newRow("P8") << 5 << "VRX2-002 CONNECTOR MAP (S/N:1234) REV A.";
    QTest::newRow("notes") << 6 << "VRX2-002 INTERCONNECT (S/N:1234) REV A.";
    QTest::newRow("J2, J4 & J8") << 13 << "VRX2-002 INTERCONNECT (S/N:1234) REV A.";
}

void tst_Vrx2002ConnectorMaps::docNames_withSerialNumber()
{
    QFETCH(int, sheet);
    QFETCH(QString, docNo);
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    QVERIFY(tools.ready());
    ConnectorMapWidget *map = m_panel->connectorMaps.at(sheet);
    map->serialNumber = QStringLiteral("1234");
    const bool failed = map->render();
    // Cleared before the result is checked: a failing QVERIFY returns at once and would leave the
    // serial number on the shared sheet for the next data row.
    map->serialNumber.clear();
    QVERIFY(!failed);
    // The serial number goes between the kind of document and the revision; without one the same
    // field reads "VRX2-002 CONNECTOR MAP REV A."
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("DOCNO")), docNo);
}

// Read from the files; the field names are the form data's.
void tst_Vrx2002ConnectorMaps::forms_carryTheSheetsFields()
{
    for (int i = 0; i < vrx2002MapForms.size(); ++i) {
        const QString form = VCore::programPath(QStringLiteral("products/vrx2002/%1.cvnt").arg(vrx2002MapForms.at(i)));
        // An empty answer means that the form and the expected names agree; otherwise the text
        // describes the difference and goes into the failure message after the form's name.
        const QString differs = formFieldsDiffer(form, vrx2002SheetFields(i));
        QVERIFY2(differs.isEmpty(), qPrintable(vrx2002MapForms.at(i) + QStringLiteral(": ") + differs));
    }
}

// pdftk and Ghostscript themselves, once: the first sheet of a unit with a serial number filled
// into its own file and drawn.
void tst_Vrx2002ConnectorMaps::sheet_filledAndDrawnByTheTools()
{
    // The P1 sheet has both kinds of content to look for: title fields and a text that follows the
    // model, the VHF1 entered in initTestCase.
    ConnectorMapWidget *map = m_panel->connectorMaps.at(0);
    map->serialNumber = QStringLiteral("1234");
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    const bool failed = map->render();
    // Reset ahead of the checks, since each of them may leave the test early.
    map->serialNumber.clear();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY(!failed);
    // The serial number takes the place of XXXXXX in the name, so a unit's sheet does not
    // overwrite the one rendered without a number.
    const QString filled = VCore::programPath(QStringLiteral("pdfs/vrx2002/connectorsheet1(1234).pdf"));
    QVERIFY(QFileInfo::exists(filled));
    // The filled form is flattened: its texts are on the page.
    const QString text = pdfText(filled).simplified();
    // Runs of white space in the page text were reduced to single blanks, so a value is found even
    // where the extraction broke it over two lines.
    for (const char *value : {"VRX2-002 CONNECTOR MAP (S/N:1234) REV A.", "Dual Remote Audio Controller - Speaker Amp",
                              "P1 - Receive Connector", "1/6", "VHF1 RX HI"})
        QVERIFY2(text.contains(QLatin1String(value)), value);
    // What the render leaves on the sheet: no error, the path of the filled form, and a picture
    // that is not null, which shows that the drawing step ran as well as the filling.
    QVERIFY2(map->errorString.isEmpty(), qPrintable(map->errorString));
    QCOMPARE(map->fileName, filled);
    QVERIFY(!map->image.isNull());
}

// Supplies the program's main. The moc output has to be included after it because the class with
// Q_OBJECT is defined in a source file and not in a header.
CORVANE_TEST_MAIN(tst_Vrx2002ConnectorMaps)
#include "tst_vrx2002connectormaps.moc"
