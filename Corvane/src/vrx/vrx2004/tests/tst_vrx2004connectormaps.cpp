// The twelve wiring sheets of the VRX2-004 and the VRX2-AV1: their order and drawings, the form
// data each hands over, the forms' fields, and one sheet of each product filled by the real tools.
// Every other sheet is drawn through stand-in tools.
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
#include "vrx2004testprogram.h"
#include "vcore.h"
#include "vpdf.h"
#include "vrx2004connectormappanel.h"
#include "vrx2004connectormaps.h"
#include "vrx2004sheetfields.h"
#include "vrx2004testmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <map>
#include <memory>
#endif

namespace {

// The position in this list is the sheet index used throughout the tests: 0 to 4 are the
// connectors, 5 to 11 the interconnect sheets.
const QStringList vrx2004MapForms{"connectorsheet1",    "connectorsheet2",    "connectorsheet3",
                                  "connectorsheet4",    "connectorsheet5",    "interconnectsheet1",
                                  "interconnectsheet2", "interconnectsheet3", "interconnectsheet4",
                                  "interconnectsheet5", "interconnectsheet6", "interconnectsheet7"};

// The configured fields of every sheet: none on P4, P5, the notes and the J3 to J8 sheets.
QList<QList<Vrx2004MapGroup>> vrx2004MapGroups()
{
    const QList<Vrx2004MapGroup> none;
    // Positions have to match vrx2004MapForms: the connector groups take 0 to 2, three empty lists
    // 3 to 5, the harness groups 6 to 8 and three more empty lists 9 to 11.
    QList<QList<Vrx2004MapGroup>> groups = vrx2004ConnectorGroups();
    groups << none << none << none;
    // Appends the harness lists one by one, whereas the << lines add one empty list each time.
    groups += vrx2004HarnessGroups();
    groups << none << none << none;
    return groups;
}

// The form data names a sheet hands over, in order.
QStringList vrx2004SheetFields(int sheet)
{
    // Sheets 0 to 4 have the title fields, and sheet 4 the configuration jack's as well.
    return vrx2004ExpectedFields(sheet < 5, sheet == 4, vrx2004MapGroups().at(sheet));
}

} // namespace

// Runs the same checks on both products through data rows. The panels are costly enough to share,
// so they are kept in m_maps between tests, and a test must not rely on a panel being untouched.
class tst_Vrx2004ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_sheetsInOrder_data();
    void panel_sheetsInOrder();
    void renderAll_formDataOfEverySheet_data();
    void renderAll_formDataOfEverySheet();
    void forms_carryTheSheetsFields_data();
    void forms_carryTheSheetsFields();
    void sheet_filledByTheTools_data();
    void sheet_filledByTheTools();

private:
    // The order of the members matters: they are destroyed from the last to the first, so the
    // panel goes before the widgets it was given, and those before their model.
    struct Maps
    {
        std::unique_ptr<Vrx2001Model> model;
        std::unique_ptr<CvnProductWidgets> widgets;
        std::unique_ptr<Vrx2004ConnectorMapPanel> panel;
    };
    // The panel of the product whose drawings are in the folder, made once.
    Vrx2004ConnectorMapPanel *panel(const QString &drawing);

    // Declared before m_maps, so the folder outlives the panels even without cleanupTestCase().
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::map<QString, Maps> m_maps;
};

void tst_Vrx2004ConnectorMaps::initTestCase()
{
    // The folder has to exist before the program is prepared and the forms are installed in it.
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(vrx2004PrepareProgram(this));
    // Installs 24 forms, twelve for each product; on a failure the message names the form.
    for (const char *drawing : {"vrx2004", "vrx2av1"}) {
        for (const QString &form : vrx2004MapForms)
            QVERIFY2(StagedFiles::install(QStringLiteral("products/%1/%2.cvnt").arg(QLatin1String(drawing), form)),
                     qPrintable(form));
    }
    // mkpath also succeeds if the folder is already there.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

void tst_Vrx2004ConnectorMaps::cleanupTestCase()
{
    // The panels go first, while the folder their files lie in still exists.
    m_maps.clear();
    m_folder.reset();
}

Vrx2004ConnectorMapPanel *tst_Vrx2004ConnectorMaps::panel(const QString &drawing)
{
    // Makes an empty entry on the first request. References into a std::map stay valid when others
    // are added, so a panel handed out earlier is not disturbed.
    Maps &maps = m_maps[drawing];
    if (!maps.panel) {
        const bool av1 = drawing == QLatin1String("vrx2av1");
        maps.model = vrx2004NewModel(av1 ? QStringLiteral("Vrx2AV1Model") : QStringLiteral("Vrx2004Model"));
        // Gives row 1 a known name; the P1 sheet's first contact is later expected to read VHF1 RX
        // HI because of it.
        maps.model->setData(maps.model->index(1, 0), QStringLiteral("VHF1"), Qt::EditRole);
        maps.widgets = std::make_unique<CvnProductWidgets>(maps.model.get());
        if (av1)
            maps.panel = std::make_unique<Vrx2AV1ConnectorMapPanel>(maps.widgets.get());
        else
            maps.panel = std::make_unique<Vrx2004ConnectorMapPanel>(maps.widgets.get());
        // Called after construction, as init() is virtual and the VRX2-AV1's panel is a class of
        // its own.
        maps.panel->init();
    }
    // Ownership stays with m_maps; the pointer is good until cleanupTestCase().
    return maps.panel.get();
}

// The products differ here only in the drawing folder and the revision.
void tst_Vrx2004ConnectorMaps::panel_sheetsInOrder_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("revision");
    QTest::newRow("VRX2-004") << "vrx2004" << "REV B";
    QTest::newRow("VRX2-AV1") << "vrx2av1" << "REV A";
}

void tst_Vrx2004ConnectorMaps::panel_sheetsInOrder()
{
    QFETCH(QString, drawing);
    QFETCH(QString, revision);
    const QStringList titles{"P1-Receive Connector",        "P2-Transmit Connector",
                             "P3-Control Connector",        "P4-Chassis Ground Connector",
                             "P5-Audio Configuration Connector", "Interconnect Notes",
                             "P/O J1 Interconnect",         "P/O J1 & P/O J2 Interconnect",
                             "P/O J2 Interconnect",         "J3 & J5 Interconnect",
                             "J3 Interconnect Options",     "J2, J4 & J8 Interconnect Options"};
    // The exact classes in sheet order; both products are expected to use the same twelve.
    const QList<const QMetaObject *> classes{
        &Vrx2004ConnectorSheet1::staticMetaObject,    &Vrx2004ConnectorSheet2::staticMetaObject,
        &Vrx2004ConnectorSheet3::staticMetaObject,    &Vrx2004ConnectorSheet4::staticMetaObject,
        &Vrx2004ConnectorSheet5::staticMetaObject,    &Vrx2004InterconnectSheet1::staticMetaObject,
        &Vrx2004InterconnectSheet2::staticMetaObject, &Vrx2004InterconnectSheet3::staticMetaObject,
        &Vrx2004InterconnectSheet4::staticMetaObject, &Vrx2004InterconnectSheet5::staticMetaObject,
        &Vrx2004InterconnectSheet6::staticMetaObject, &Vrx2004InterconnectSheet7::staticMetaObject};
    Vrx2004ConnectorMapPanel *maps = panel(drawing);
    const QList<ConnectorMapWidget *> &sheets = maps->connectorMaps;
    // The sizes are compared first: a failed QCOMPARE leaves the test, so the indexes used in the
    // loop below are in range.
    QCOMPARE(sheets.size(), titles.size());
    QCOMPARE(maps->sheetList->count(), titles.size());
    for (int i = 0; i < sheets.size(); ++i) {
        const ConnectorMapWidget *sheet = sheets.at(i);
        // Compares the meta-objects themselves, so a sheet of a derived or sibling class would
        // fail.
        QCOMPARE(sheet->metaObject(), classes.at(i));
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(maps->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, vrx2004MapForms.at(i));
        QCOMPARE(sheet->drawing, drawing);
        QCOMPARE(sheet->revision, revision);
        QCOMPARE(sheet->sheetText, QString());
        // For sheet 0 of the VRX2-AV1 this is products/vrx2av1/connectorsheet1.cvnt in the program
        // folder.
        QCOMPARE(sheet->formName(), VCore::programPath(QStringLiteral("products/%1/%2.cvnt").arg(drawing, vrx2004MapForms.at(i))));
    }
}

void tst_Vrx2004ConnectorMaps::renderAll_formDataOfEverySheet_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("revision");
    QTest::newRow("VRX2-004") << "vrx2004" << "VRX2-004" << "REV B";
    QTest::newRow("VRX2-AV1") << "vrx2av1" << "VRX2-AV1" << "REV A";
}

void tst_Vrx2004ConnectorMaps::renderAll_formDataOfEverySheet()
{
    QFETCH(QString, drawing);
    QFETCH(QString, code);
    QFETCH(QString, revision);
    Vrx2004ConnectorMapPanel *maps = panel(drawing);
    // The first sheet's model serves as the source of the expected texts for the whole panel.
    const CvnModel *model = maps->connectorMaps.first()->model;
    QVERIFY(model);
    // Has to live until the end of the test, because a sheet is rendered once more after the loop.
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    QVERIFY(tools.ready());
    // Answers a message box with OK, so a failed rendering is reported below with the box's text
    // instead of waiting for a user.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // The shared panel may already have been rendered, so it is marked as out of date; renderAll()
    // has to clear the mark again.
    maps->setDirty(true);
    maps->renderAll();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY(!maps->dirty);

    const QStringList names{"RECEIVE CONNECTOR", "TRANSMIT CONNECTOR", "CONTROL CONNECTOR",
                            "CHASSIS GROUND CONNECTOR", "AUDIO CONFIGURATION CONNECTOR"};
    const QStringList drawingTitles{"P1 - Receive Connector", "P2 - Transmit Connector", "P3 - Control Connector",
                                    "P4 - Chassis Ground Connector", "P5 - Audio Configuration Connector"};
    const QList<QList<Vrx2004MapGroup>> groups = vrx2004MapGroups();
    for (int i = 0; i < maps->connectorMaps.size(); ++i) {
        const ConnectorMapWidget *sheet = maps->connectorMaps.at(i);
        const QStringList &data = sheet->replacements;
        // The names are checked first, in order, because the values below are found by position
        // alone.
        QCOMPARE(sheetFieldNames(data), vrx2004SheetFields(i));
        QCOMPARE(QFileInfo(sheet->pdfName()).fileName(), vrx2004MapForms.at(i) + QStringLiteral("(XXXXXX).pdf"));
        QVERIFY(QFileInfo(sheet->pdfName()).absolutePath().endsWith(QStringLiteral("pdfs/") + drawing));
        // Index of the first entry after the title block. Names and values alternate, so a block
        // of n fields takes 2n entries.
        int at = 0;
        if (i < 5) {
            const QStringList title{names.at(i), QStringLiteral("P%1").arg(i + 1), QStringLiteral("Corvane"),
                                    QStringLiteral("Dual Remote Audio Controller"), drawingTitles.at(i), code,
                                    QStringLiteral("%1/5").arg(i + 1),
                                    QStringLiteral("%1 CONNECTOR MAP %2.").arg(code, revision)};
            // Field 0 has its value at index 1 and field 7 at index 15; the eight title fields
            // thus end before index 16.
            for (int field = 0; field < title.size(); ++field)
                QCOMPARE(data.at(2 * field + 1), title.at(field));
            at = 16;
        } else {
            // Interconnect sheets have only two title fields, with values at 1 and 3, so the
            // contacts start at 4.
            QCOMPARE(data.at(1), code);
            QCOMPARE(data.at(3), QStringLiteral("%1 INTERCONNECT %2.").arg(code, revision));
            at = 4;
        }
        // The P5 sheet is compared with fixed data instead of the model's texts; its group list is
        // empty.
        if (i == 4) {
            QCOMPARE(data.mid(at), vrx2004ConfigJackData());
            continue;
        }
        // Values in field order: each the model's text of its group's connector.
        QCOMPARE(data.mid(at), vrx2004ExpectedGroupData(groups.at(i), model));
    }
    const QList<ConnectorMapWidget *> &sheets = maps->connectorMaps;
    // Follows from the name panel() put into row 1 of the model.
    QCOMPARE(sheetFieldValue(sheets.at(0)->replacements, QStringLiteral("1")), QStringLiteral("VHF1 RX HI"));
    // J1 pin 15 and box 21 are on two sheets, from the same texts.
    for (int sheet : {6, 7}) {
        QCOMPARE(sheetFieldValue(sheets.at(sheet)->replacements, QStringLiteral("15")), model->connectorText(8, 15));
        QCOMPARE(sheetFieldValue(sheets.at(sheet)->replacements, QStringLiteral("IF21")), model->interfaceText(8, 21));
        // The comparison with the model above would also pass if both sides lacked the VRX2-AV1's
        // own texts, so these are checked as literals too.
        if (code == QLatin1String("VRX2-AV1")) {
            QCOMPARE(sheetFieldValue(sheets.at(sheet)->replacements, QStringLiteral("15")), QStringLiteral("GROUND CREW PHONES HI"));
            QCOMPARE(sheetFieldValue(sheets.at(sheet)->replacements, QStringLiteral("IF21")),
                     QStringLiteral("GROUND CREW\nHEADSET JACK"));
        }
    }
    // Rendering again builds the same data anew.
    const QStringList before = sheets.at(7)->replacements;
    // render() is expected to return false here; the comparison after it shows that the data was
    // replaced and not appended to.
    QVERIFY(!sheets.at(7)->render());
    QCOMPARE(sheets.at(7)->replacements, before);
}

void tst_Vrx2004ConnectorMaps::forms_carryTheSheetsFields_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::newRow("VRX2-004") << "vrx2004";
    QTest::newRow("VRX2-AV1") << "vrx2av1";
}

// Read from the files; the field names are the form data's.
void tst_Vrx2004ConnectorMaps::forms_carryTheSheetsFields()
{
    QFETCH(QString, drawing);
    for (int i = 0; i < vrx2004MapForms.size(); ++i) {
        const QString form = VCore::programPath(QStringLiteral("products/%1/%2.cvnt").arg(drawing, vrx2004MapForms.at(i)));
        // An empty result means that the form's fields agree with the expected names; otherwise it
        // tells the difference, which goes into the failure message.
        const QString differs = formFieldsDiffer(form, vrx2004SheetFields(i));
        QVERIFY2(differs.isEmpty(), qPrintable(vrx2004MapForms.at(i) + QStringLiteral(": ") + differs));
    }
}

// Between them the rows cover a connector sheet and an interconnect sheet, the second with a line
// break in the value that has to survive the filling.
void tst_Vrx2004ConnectorMaps::sheet_filledByTheTools_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("VRX2-004 P1") << "vrx2004" << 0 << "SHEET" << "1/5";
    QTest::newRow("VRX2-AV1 J1 & J2") << "vrx2av1" << 7 << "IF21" << "GROUND CREW\nHEADSET JACK";
}

// pdftk itself, once a product: every field of the sheet's form data arrives in the form.
void tst_Vrx2004ConnectorMaps::sheet_filledByTheTools()
{
    QFETCH(QString, drawing);
    QFETCH(int, sheet);
    QFETCH(QString, field);
    QFETCH(QString, value);
    ConnectorMapWidget *map = panel(drawing)->connectorMaps.at(sheet);
    // Only prepares the form path, the data path and the values; the steps below then run one at a
    // time, so a failure shows which one it was.
    const ConnectorMapWidget::Job job = map->prepareJob();
    QVERIFY(!job.values.isEmpty());
    // The output folder has to exist before pdftk writes to it.
    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("pdfs/") + drawing)));
    const QString filled = VCore::programPath(QStringLiteral("pdfs/%1/fields.pdf").arg(drawing));
    // The form data file comes first, as pdftk reads it in the next step.
    QVERIFY2(VPdf::createFdfFile(job.fdf, job.values), qPrintable(VPdf::errorString()));
    QVERIFY2(VPdf::execCommand(VPdf::pdfTkPath(), {job.form, QStringLiteral("fill_form"), job.fdf, QStringLiteral("output"), filled},
                               QStringLiteral("Error Generating Pdf")),
             qPrintable(VPdf::errorString()));
    const QMap<QString, QString> fields = pdfFormFields(filled);
    // The values are name and value pairs, so half their number is the number of fields. Since the
    // map keeps a name once, a repeated name or an extra field in the form would show here.
    QCOMPARE(fields.size(), job.values.size() / 2);
    // Steps by two: the even entry is the name, the odd one after it the value.
    for (int pair = 0; pair < job.values.size(); pair += 2)
        QCOMPARE(fields.value(job.values.at(pair)), job.values.at(pair + 1));
    // Checks one value against a literal, apart from the data the sheet itself prepared.
    QCOMPARE(fields.value(field), value);
}

// The test class is defined in this source file, so moc's output for it has to be included after
// it.
CORVANE_TEST_MAIN(tst_Vrx2004ConnectorMaps)
#include "tst_vrx2004connectormaps.moc"
