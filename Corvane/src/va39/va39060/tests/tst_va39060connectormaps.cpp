// The VA39-060's pin and interface texts and its seven wiring sheets, filled as the program fills
// them. Filling and drawing take dear outside programs: the field lists come from renders through
// a stand-in form filler that records its call; the J2 sheet alone goes through the real ones.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39060connectormappanel.h"
#include "va39060connectormaps.h"
#include "va39060model.h"
#include "va39060widgets.h"
#include "vcore.h"
#include "vpdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>

#include <memory>
#endif

namespace {

// Both ends are included: "IF%1" from 1 to 3 gives IF1, IF2, IF3. The order matters, since the
// lists are compared element by element.
QStringList va39060Numbered(const QString &pattern, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << pattern.arg(n);
    return names;
}

// The order is that of the sheets in the panel, which panel_sevenSheetsInOrder() compares
// directly. The same names locate the form files to stage.
const QStringList Va39060SheetForms{"connectorsheet1",    "connectorsheet2",    "connectorsheet3",
                                    "interconnectsheet1", "interconnectsheet2", "interconnectsheet3",
                                    "interconnectsheet4"};

} // namespace

// Program files are staged once for the whole run, while model, controls and panel are made anew
// for each test row. Tests can therefore change rows freely without putting them back.
class tst_Va39060ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pinTexts_data();
    void pinTexts();
    void interfaceTexts_data();
    void interfaceTexts();
    void legendChange_changesBothConnectors();
    void panel_sevenSheetsInOrder();
    void sheets_fillTheirFields_data();
    void sheets_fillTheirFields();
    void forms_carryTheFieldsTheirSheetsFill_data();
    void forms_carryTheFieldsTheirSheetsFill();
    void j2Sheet_filledByPdftk();

private:
    ConnectorMapWidget *sheet(const QString &form) const;
    void setRow(int row, const QVariant &value);

    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va39060Model> m_model;
    std::unique_ptr<Va39060Widgets> m_widgets;
    std::unique_ptr<Va39060ConnectorMapPanel> m_panel;
    // Guarded pointers, so that a control already deleted elsewhere reads as null in cleanup() and
    // is not deleted twice.
    QList<QPointer<CvnWidget>> m_controls;
};

void tst_Va39060ConnectorMaps::initTestCase()
{
    // The folder has to exist first: the tmp folder and the working directory below are both set
    // up from the program folder.
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39060/va39060.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // The form's name is the failure message, so a missing file can be told from the other six.
    for (const QString &form : Va39060SheetForms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/va39060/%1.cvnt").arg(form)), qPrintable(form));
    // Opened once, before init() makes the first model.
    RtsFile::instance()->openFiles();
    // The program folder has its tmp folder for the form data.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

void tst_Va39060ConnectorMaps::cleanupTestCase()
{
    m_folder.reset();
}

// Builds the parts in the order they depend on each other: the controls take the model, and the
// panel takes the controls. newFile() comes before the tests so that they start from the default
// legends, AUX1 to AUX5.
void tst_Va39060ConnectorMaps::init()
{
    m_model = std::make_unique<Va39060Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va39060Widgets>(m_model.get());
    m_model->newFile();
    // The controls are noted down before the panel exists, while the list is still as the widgets
    // object made it.
    for (CvnWidget *control : qAsConst(m_widgets->widgetList))
        m_controls << control;
    m_panel = std::make_unique<Va39060ConnectorMapPanel>(m_widgets.get());
    m_panel->init();
}

// Takes everything down in the reverse order of init(): the panel first, then the controls still
// alive, then their list and last the model they were built on.
void tst_Va39060ConnectorMaps::cleanup()
{
    m_panel.reset();
    for (const QPointer<CvnWidget> &control : qAsConst(m_controls))
        delete control.data();
    // Emptied for the next init(), which appends to the list.
    m_controls.clear();
    m_widgets.reset();
    m_model.reset();
}

// Finds a sheet by its form name. The result is null for an unknown name, so a caller must check
// it or use a name known to exist.
ConnectorMapWidget *tst_Va39060ConnectorMaps::sheet(const QString &form) const
{
    for (ConnectorMapWidget *map : m_panel->connectorMaps) {
        if (map->imageName == form)
            return map;
    }
    return nullptr;
}

void tst_Va39060ConnectorMaps::setRow(int row, const QVariant &value)
{
    // Uses the edit path of the user, with its duplicate note and its follow-up changes. The
    // result is dropped, so a refused or unchanged value goes unnoticed here.
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

void tst_Va39060ConnectorMaps::pinTexts_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");

    // The plug and its mating connector must give the same texts, so each row is made for both
    // numbers. Number 0 counts as false and is named P1.
    for (int connector : {0, 3}) {
        const char *on = connector ? "J1" : "P1";
        // Pins 1, 7, 20 and 26 lie just outside the two legend ranges, 2 to 6 and 21 to 25, and
        // have to be empty.
        QTest::addRow("%s 1", on) << connector << 1 << QString();
        // Pin 2 less the offset 1 is legend row 1, which holds "AUX1"; pin 21 less 20 reaches the
        // same row.
        QTest::addRow("%s 2", on) << connector << 2 << QStringLiteral("AUX1 RX HI");
        QTest::addRow("%s 4", on) << connector << 4 << QStringLiteral("AUX3 RX HI");
        QTest::addRow("%s 6", on) << connector << 6 << QStringLiteral("AUX5 RX HI");
        QTest::addRow("%s 7", on) << connector << 7 << QString();
        QTest::addRow("%s 18", on) << connector << 18 << QStringLiteral("RX OUTPUT HI");
        QTest::addRow("%s 19", on) << connector << 19 << QStringLiteral("LIGHTS INPUT");
        QTest::addRow("%s 20", on) << connector << 20 << QString();
        QTest::addRow("%s 21", on) << connector << 21 << QStringLiteral("AUX1 RX LO");
        QTest::addRow("%s 25", on) << connector << 25 << QStringLiteral("AUX5 RX LO");
        QTest::addRow("%s 26", on) << connector << 26 << QString();
        QTest::addRow("%s 37", on) << connector << 37 << QStringLiteral("RX OUTPUT LO");
    }
    for (int connector : {1, 4}) {
        const char *on = connector == 1 ? "P2" : "J2";
        QTest::addRow("%s 1", on) << connector << 1 << QStringLiteral("AUX1 PTT");
        QTest::addRow("%s 5", on) << connector << 5 << QStringLiteral("AUX5 PTT");
        QTest::addRow("%s 6", on) << connector << 6 << QStringLiteral("SPARE 1");
        QTest::addRow("%s 7", on) << connector << 7 << QStringLiteral("TX PTT INPUT");
        QTest::addRow("%s 8", on) << connector << 8 << QString();
        QTest::addRow("%s 17", on) << connector << 17 << QStringLiteral("POWER INPUT");
        QTest::addRow("%s 18", on) << connector << 18 << QStringLiteral("AUX1 MIC HI");
        // Pin 20 less the offset 17 is row 3. The three ranges of this connector have the offsets
        // 0, 17 and 34.
        QTest::addRow("%s 20", on) << connector << 20 << QStringLiteral("AUX3 MIC HI");
        QTest::addRow("%s 22", on) << connector << 22 << QStringLiteral("AUX5 MIC HI");
        // Pin 23 falls between the end of the microphone range at 22 and the fixed text on 24.
        QTest::addRow("%s 23", on) << connector << 23 << QString();
        QTest::addRow("%s 24", on) << connector << 24 << QStringLiteral("TX MIC HI");
        QTest::addRow("%s 34", on) << connector << 34 << QStringLiteral("POWER GROUND");
        QTest::addRow("%s 35", on) << connector << 35 << QStringLiteral("AUX1 MIC LO");
        QTest::addRow("%s 39", on) << connector << 39 << QStringLiteral("AUX5 MIC LO");
        QTest::addRow("%s 41", on) << connector << 41 << QStringLiteral("TX MIC LO");
        QTest::addRow("%s 50", on) << connector << 50 << QString();
    }
    // Connectors 2 and 5 have no pin texts at all, even for pin numbers that carry a text
    // elsewhere.
    for (int pin : {1, 2, 4, 9})
        QTest::addRow("P3 %d", pin) << 2 << pin << QString();
    QTest::newRow("J3 2") << 5 << 2 << QString();
}

void tst_Va39060ConnectorMaps::pinTexts()
{
    QFETCH(int, connector);
    QFETCH(int, pin);
    QFETCH(QString, text);
    // The expected legends are the defaults that init() loaded.
    QCOMPARE(m_model->connectorText(connector, pin), text);
}

void tst_Va39060ConnectorMaps::interfaceTexts_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");

    // Row 10 holds an ARC RT328T, row 11 a radio without a name.
    QTest::newRow("J1 1") << 3 << 1 << QStringLiteral("Default Transceiver\n");
    // Box 2 reads row 9 + 2 - 1 = 10. Name and model are on two lines; a radio with a name but no
    // model, as in the row above, keeps the line break at its end.
    QTest::newRow("J1 2") << 3 << 2 << QStringLiteral("ARC (Cessna)\nRT328T");
    // Without a name the whole text is empty, with no lone line break left over.
    QTest::newRow("J1 3 unnamed") << 3 << 3 << QString();
    QTest::newRow("J2 2") << 4 << 2 << QStringLiteral("ARC (Cessna)\nRT328T");
    QTest::newRow("J2 3 unnamed") << 4 << 3 << QString();
    QTest::newRow("J1 18") << 3 << 18 << QStringLiteral("AUX INPUT");
    // The text follows the lighting row, which the test sets to 1.
    QTest::newRow("J1 19") << 3 << 19 << QStringLiteral("+14 Vdc");
    QTest::newRow("J2 6") << 4 << 6 << QStringLiteral("AUX OUTPUT");
    QTest::newRow("J2 23") << 4 << 23 << QStringLiteral("+28 VDC POWER");
    QTest::newRow("J2 24") << 4 << 24 << QStringLiteral("AIRFRAME GROUND");
    // Box numbers belong to one connector: 6 has a text on J2 only, 18 on J1 only and 23 on J2
    // only. Box 0 lies just below the radio boxes.
    QTest::newRow("J1 6") << 3 << 6 << QStringLiteral("Undefined");
    QTest::newRow("J1 0") << 3 << 0 << QStringLiteral("Undefined");
    QTest::newRow("J2 18") << 4 << 18 << QStringLiteral("Undefined");
    QTest::newRow("J1 23") << 3 << 23 << QStringLiteral("Undefined");
    // The plugs share their pin texts with J1 and J2 but have no boxes, so even box 1 is undefined
    // for them.
    QTest::newRow("P1 1") << 0 << 1 << QStringLiteral("Undefined");
    QTest::newRow("P2 1") << 1 << 1 << QStringLiteral("Undefined");
    QTest::newRow("J3 1") << 5 << 1 << QStringLiteral("Undefined");
}

void tst_Va39060ConnectorMaps::interfaceTexts()
{
    QFETCH(int, connector);
    QFETCH(int, box);
    QFETCH(QString, text);
    // The rows are set for each data row again, since init() has made a new model.
    m_model->setCurrentValue(10, 10);
    // An id the radio table does not hold has no name.
    m_model->setCurrentValue(11, 199);
    m_model->setCurrentValue(26, 1);
    QCOMPARE(m_model->interfaceText(connector, box), text);
}

void tst_Va39060ConnectorMaps::legendChange_changesBothConnectors()
{
    // Stands ready to answer a message box, which would otherwise hold up the test, and records
    // whether one came.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    setRow(3, QStringLiteral("HF1"));
    // One legend appears at different pins: row 3 is pin 3 + 1 = 4 on P1 and J1, and on the other
    // pair pin 3 + 17 = 20 for the microphone and pin 3 for PTT.
    QCOMPARE(m_model->connectorText(0, 4), QStringLiteral("HF1 RX HI"));
    QCOMPARE(m_model->connectorText(3, 4), QStringLiteral("HF1 RX HI"));
    QCOMPARE(m_model->connectorText(1, 20), QStringLiteral("HF1 MIC HI"));
    QCOMPARE(m_model->connectorText(4, 3), QStringLiteral("HF1 PTT"));
    // No other row holds "HF1", so the duplicate note must not appear.
    QVERIFY(!answer.answered());
}

void tst_Va39060ConnectorMaps::panel_sevenSheetsInOrder()
{
    QStringList titles;
    QStringList forms;
    for (const ConnectorMapWidget *map : qAsConst(m_panel->connectorMaps)) {
        titles << map->title;
        forms << map->imageName;
        QCOMPARE(map->drawing, QStringLiteral("va39060"));
        QCOMPARE(map->revision, QStringLiteral("REV A"));
        QCOMPARE(map->model, m_model.get());
    }
    // Titles and forms are gathered in panel order, so a swapped, missing or extra sheet fails
    // here.
    QCOMPARE(titles, (QStringList{"P1 Connector", "P2 Connector", "P3 Connector", "Interconnect Notes",
                                  "J1 Interconnect", "J2 Interconnect", "Interconnect Options"}));
    QCOMPARE(forms, Va39060SheetForms);
    // No serial number is set, so the names have no S/N part; j2Sheet_filledByPdftk() covers the
    // name with one.
    QCOMPARE(sheet(QStringLiteral("connectorsheet1"))->connectorDocName(), QStringLiteral("VA39-060 CONNECTOR MAP REV A."));
    QCOMPARE(sheet(QStringLiteral("interconnectsheet2"))->interconnectDocName(),
             QStringLiteral("VA39-060 INTERCONNECT REV A."));
}

// Lists the fields of each sheet in the order the sheet fills them. The rows also serve the check
// of the form files.
void tst_Va39060ConnectorMaps::sheets_fillTheirFields_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("docNo");

    const QStringList docNo{"DOCNO"};
    const QStringList product{"PRODUCT"};
    const QString pin = QStringLiteral("%1");
    const QString box = QStringLiteral("IF%1");
    const QString connectorDoc = QStringLiteral("VA39-060 CONNECTOR MAP REV A.");
    const QString interconnectDoc = QStringLiteral("VA39-060 INTERCONNECT REV A.");
    // One document number and 37 pins make 38 fields. Pins without a text are listed as well,
    // since their fields are filled with an empty one.
    QTest::newRow("P1") << QStringLiteral("connectorsheet1") << docNo + va39060Numbered(pin, 1, 37) << connectorDoc;
    QTest::newRow("P2") << QStringLiteral("connectorsheet2") << docNo + va39060Numbered(pin, 1, 50) << connectorDoc;
    QTest::newRow("P3") << QStringLiteral("connectorsheet3") << docNo << connectorDoc;
    QTest::newRow("notes") << QStringLiteral("interconnectsheet1") << docNo << interconnectDoc;
    // The boxes come before the pins here and after them on the J2 sheet. The count is 1 + 1 + 5 +
    // 1 + 37 = 45 fields.
    QTest::newRow("J1") << QStringLiteral("interconnectsheet2")
                        << product + docNo + va39060Numbered(box, 1, 5) + QStringList{"IF18"}
                               + va39060Numbered(pin, 1, 37)
                        << interconnectDoc;
    // The count is 1 + 1 + 50 + 6 + 2 = 60 fields, with box 6 taken into the numbered run.
    QTest::newRow("J2") << QStringLiteral("interconnectsheet3")
                        << product + docNo + va39060Numbered(pin, 1, 50) + va39060Numbered(box, 1, 6)
                               + QStringList{"IF23", "IF24"}
                        << interconnectDoc;
    QTest::newRow("options") << QStringLiteral("interconnectsheet4") << docNo << interconnectDoc;
}

void tst_Va39060ConnectorMaps::sheets_fillTheirFields()
{
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    QFETCH(QString, docNo);

    ConnectorMapWidget *map = sheet(form);
    // Stops the row here if the form has no sheet, before the pointer is used.
    QVERIFY(map);
    // Takes the place of the real pdftk and notes its arguments, so the sheet's call can be
    // compared word for word.
    const CorvaneTest::RecordingTool filler(*m_folder, QStringLiteral("pdftk"));
    // Gone again even when a check fails: the J2 case needs the real one.
    const auto realFillerBack = qScopeGuard([&filler] { QFile::remove(filler.path()); });
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // render() returns false on success: the J2 case expects the same result and then finds the
    // PDF. The text of a message box, if one came, explains a failure.
    QVERIFY2(!map->render(), qPrintable(failure.text()));
    // The form filler fills the sheet's form through its field file into the sheet's PDF.
    QCOMPARE(filler.arguments(), QStringList({map->formName(), "fill_form", map->fdfName(), "output",
                                              map->pdfName(), "flatten"}));
    // The comparison includes the order, so a field filled twice or in another place fails too.
    QCOMPARE(sheetFieldNames(map->replacements), fields);
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("DOCNO")), docNo);
    // Just the J1 and J2 sheets carry this field.
    if (fields.contains(QStringLiteral("PRODUCT")))
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("PRODUCT")), QStringLiteral("VA39-060"));
    // The lighting voltage is on no sheet.
    QVERIFY(!map->replacements.contains(QStringLiteral("IF19")));
}

void tst_Va39060ConnectorMaps::forms_carryTheFieldsTheirSheetsFill_data()
{
    // The same rows as for the filling test, so a form and its sheet are held to one list and
    // cannot drift apart.
    sheets_fillTheirFields_data();
}

void tst_Va39060ConnectorMaps::forms_carryTheFieldsTheirSheetsFill()
{
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    const QString file = StagedFiles::path(QStringLiteral("products/va39060/%1.cvnt").arg(form));
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    // An empty answer means the form's fields match the list; otherwise it holds the difference
    // for the failure message.
    const QString differs = formFieldsDiffer(file, fields);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void tst_Va39060ConnectorMaps::j2Sheet_filledByPdftk()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // Row 2 changes the texts of one channel and row 10 its radio, so both the pins and box 2 of
    // this sheet differ from the defaults.
    setRow(2, QStringLiteral("HF1"));
    setRow(10, 10);
    ConnectorMapWidget *map = sheet(QStringLiteral("interconnectsheet3"));
    // Parentheses and the backslash have a meaning of their own inside PDF strings. They reach the
    // document unchanged only if the field file escapes them.
    map->serialNumber = QStringLiteral("A(1)\\2");
    QVERIFY2(!map->render(), qPrintable(answer.text()));
    QVERIFY2(QFileInfo::exists(map->pdfName()), qPrintable(map->pdfName()));

    // The sheet's own list, filled into its form kept as a form: the fields hold the texts.
    const QStringList values = map->replacements;
    const QString fdf = VCore::programPath(QStringLiteral("tmp/j2fields.fdf"));
    const QString filled = VCore::programPath(QStringLiteral("pdfs/va39060/j2fields.pdf"));
    QVERIFY2(VPdf::createFdfFile(fdf, values), qPrintable(VPdf::errorString()));
    // Run without the flatten option of the sheet's own call, so the result still has fields that
    // can be read back.
    QVERIFY2(VPdf::execCommand(VPdf::pdfTkPath(), {map->formName(), QStringLiteral("fill_form"), fdf,
                                                   QStringLiteral("output"), filled},
                               QStringLiteral("Error Generating Pdf")),
             qPrintable(VPdf::errorString()));
    const QMap<QString, QString> fields = pdfFormFields(filled);
    // The list alternates names and values, hence the half. The count also catches a field that is
    // missing but expected empty, which the loop below would accept.
    QCOMPARE(fields.size(), values.size() / 2);
    for (int pair = 0; pair < values.size(); pair += 2)
        QCOMPARE(fields.value(values.at(pair)), values.at(pair + 1));
    QCOMPARE(fields.value(QStringLiteral("PRODUCT")), QStringLiteral("VA39-060"));
    QCOMPARE(fields.value(QStringLiteral("DOCNO")), QStringLiteral("VA39-060 INTERCONNECT (S/N:A(1)\\2) REV A."));
    // Legend row 2 is pin 2 for PTT, with offset 0, and pin 2 + 17 = 19 for the microphone.
    QCOMPARE(fields.value(QStringLiteral("2")), QStringLiteral("HF1 PTT"));
    QCOMPARE(fields.value(QStringLiteral("19")), QStringLiteral("HF1 MIC HI"));
    // The line break between name and model has to survive the way through the field file and the
    // form.
    QCOMPARE(fields.value(QStringLiteral("IF2")), QStringLiteral("ARC (Cessna)\nRT328T"));
    QCOMPARE(fields.value(QStringLiteral("IF6")), QStringLiteral("AUX OUTPUT"));
    QCOMPARE(fields.value(QStringLiteral("IF24")), QStringLiteral("AIRFRAME GROUND"));
    QCOMPARE(fields.value(QStringLiteral("50")), QString());

    // The sheet as shown, flattened: its text is on the page.
    const QString text = pdfText(map->pdfName());
    // Flattening turns the fields into page content, so the texts are now looked for on the page
    // itself, the serial number with its special characters included.
    QVERIFY2(text.contains(QStringLiteral("HF1 MIC HI")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("S/N:A(1)\\2")));
}

CORVANE_TEST_MAIN(tst_Va39060ConnectorMaps)
#include "tst_va39060connectormaps.moc"
