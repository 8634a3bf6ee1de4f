// The VA39-R03 connector maps: the VA39-001 connector, notes and options sheets from the
// VA39-R03's folder with its own J1 and J2 drawings, whose forms follow the mode of operation.
// The sheets are rendered through stand-ins of the sheet tools; one is filled by pdftk.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "productcontrols.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001connectormaps.h"
#include "va39r03connectormaps.h"
#include "va39r03model.h"
#include "va39r03panels.h"
#include "va39r03widgets.h"
#include "vcore.h"
#include "vpdf.h"

#include <QDir>
#include <QListWidget>

#include <memory>
#endif

namespace {

using Va39R03MapControls = CorvaneTest::ProductControls<Va39R03Model, Va39r03Widgets>;

// Nine forms serve seven sheets, because J1 and J2 each have one drawing per mode of operation.
// Seven are in use at a time, and staging the whole list lets the mode change within a run.
const QStringList Va39R03Forms = {
    QStringLiteral("p1connector"),          QStringLiteral("p2connector"),          QStringLiteral("p3connector"),
    QStringLiteral("notesinterconnect"),    QStringLiteral("j1interconnecticstie"), QStringLiteral("j2interconnecticstie"),
    QStringLiteral("j1interconnectheadset"), QStringLiteral("j2interconnectheadset"), QStringLiteral("optionsinterconnect")};
// Positions in the panel's connectorMaps, counted from 0. The first test ties both positions to
// their classes, and the later ones index with them directly.
const int Va39R03J1Sheet = 4;
const int Va39R03J2Sheet = 5;

// Both ends are included: "IF%1" from 1 to 19 gives IF1 to IF19, nineteen names in rising order. A
// first number above the last gives an empty list.
QStringList va39r03Numbered(const QString &pattern, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << pattern.arg(n);
    return names;
}

} // namespace

// Qt Test runs initTestCase() first and cleanupTestCase() last. The tests share only the program
// folder: each builds its own product and panel, so a mode set in one does not reach the next.
class tst_Va39R03ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void init_sevenSheetsOfTheVa39r03Folder();
    void renderAll_formsAndSheetNumbersFollowTheMode();
    void headsetJ2_filledByPdftk_holdsItsTexts();

private:
    // Held by pointer so that its life runs from initTestCase() to cleanupTestCase() and not from
    // the construction of the test object.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
};

// The program folder comes first, then the staged files, then the opening of the tables. A check
// that fails in here makes Qt Test skip the test functions.
void tst_Va39R03ConnectorMaps::initTestCase()
{
    // A program folder of our own: its "bin" takes the stand-ins.
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r03/va39r03.dat")));
    for (const QString &form : Va39R03Forms)
        QVERIFY(StagedFiles::install(QStringLiteral("products/va39r03/%1.cvnt").arg(form)));
    // Opened after the staging, so that the tables are in place by then.
    RtsFile::instance()->openFiles();
    // The pdftk test writes its FDF file and the filled form here. The call also succeeds when the
    // folder exists already.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

void tst_Va39R03ConnectorMaps::cleanupTestCase()
{
    m_folder.reset();
}

// Looks at the panel after init() and before any rendering, so it holds what the sheets are given
// when they are made. The expected lists run parallel to the sheets by position.
void tst_Va39R03ConnectorMaps::init_sevenSheetsOfTheVa39r03Folder()
{
    // Declared before the panel and so destroyed after it: the panel does not outlive the widgets
    // and the model it was built on.
    Va39R03MapControls product;
    Va39r03ConnectorMapPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("ConnectorMapPanel"));
    QCOMPARE(panel.title, QStringLiteral("Connector Maps"));
    panel.init();
    const QList<ConnectorMapWidget *> &sheets = panel.connectorMaps;
    // Checked before the at() calls below, which need an index within the list.
    QCOMPARE(sheets.size(), 7);
    // A qobject_cast to another class gives null, so each of these lines checks both the class and
    // the place in the list.
    QVERIFY(qobject_cast<Va39001P1ConnectorMap *>(sheets.at(0)));
    QVERIFY(qobject_cast<Va39001P2ConnectorMap *>(sheets.at(1)));
    QVERIFY(qobject_cast<Va39001P3ConnectorMap *>(sheets.at(2)));
    QVERIFY(qobject_cast<Va39001NotesConnectorMap *>(sheets.at(3)));
    QVERIFY(qobject_cast<Va39r03J1InterConnectMap *>(sheets.at(Va39R03J1Sheet)));
    QVERIFY(qobject_cast<Va39r03J2InterConnectMap *>(sheets.at(Va39R03J2Sheet)));
    QVERIFY(qobject_cast<Va39001OptionsConnectorMap *>(sheets.at(6)));
    const QStringList titles{QStringLiteral("P1 Connector"),       QStringLiteral("P2 Connector"),
                             QStringLiteral("P3 Connector"),       QStringLiteral("Interconnect Notes"),
                             QStringLiteral("J1 Interconnect"),    QStringLiteral("J2 Interconnect"),
                             QStringLiteral("Interconnect Options")};
    // The notes and options sheets have their numbers from the start. J1 and J2 are still empty
    // here, since their numbers depend on the mode and appear with renderAll().
    const QStringList sheetTexts{QString(), QString(), QString(), QStringLiteral("1/6"), QString(), QString(),
                                 QStringLiteral("6/6")};
    // Compared first because item() returns null for a row beyond the list.
    QCOMPARE(panel.sheetList->count(), titles.size());
    for (int i = 0; i < sheets.size(); ++i) {
        QCOMPARE(sheets.at(i)->title, titles.at(i));
        QCOMPARE(panel.sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheets.at(i)->family, QStringLiteral("va39"));
        // The five sheets of VA39-001 classes carry this unit's drawing name too, not only J1 and
        // J2.
        QCOMPARE(sheets.at(i)->drawing, QStringLiteral("va39r03"));
        QCOMPARE(sheets.at(i)->revision, QStringLiteral("REV A"));
        QCOMPARE(sheets.at(i)->sheetText, sheetTexts.at(i));
        QCOMPARE(sheets.at(i)->model, static_cast<CvnModel *>(&product.model));
        QVERIFY(panel.isAncestorOf(sheets.at(i)));
    }
}

// One panel is rendered twice with a mode change in between, so the second pass shows that forms,
// sheet numbers and texts are worked out again and not kept from the first.
void tst_Va39R03ConnectorMaps::renderAll_formsAndSheetNumbersFollowTheMode()
{
    const CorvaneTest::StandInSheetTools standIns(*m_folder, QSize(8, 8));
    QVERIFY(standIns.ready());
    Va39R03MapControls product;
    Va39r03ConnectorMapPanel panel(product.widgets.get());
    panel.init();
    const QList<ConnectorMapWidget *> &sheets = panel.connectorMaps;
    // 2 + 19 + 37 + 1 = 59 names. The order counts, as the lists are compared element by element:
    // on J1 the boxes come before the pins.
    const QStringList j1Fields = QStringList{QStringLiteral("PRODUCT"), QStringLiteral("DOCNO")}
                                 + va39r03Numbered(QStringLiteral("IF%1"), 1, 19) + va39r03Numbered(QStringLiteral("%1"), 1, 37)
                                 + QStringList{QStringLiteral("SHEET")};
    // 2 + 50 + 24 + 1 = 77 names, here with the pins before the boxes.
    const QStringList j2Fields = QStringList{QStringLiteral("PRODUCT"), QStringLiteral("DOCNO")}
                                 + va39r03Numbered(QStringLiteral("%1"), 1, 50) + va39r03Numbered(QStringLiteral("IF%1"), 1, 24)
                                 + QStringList{QStringLiteral("SHEET")};

    // The same panel drawn in ICS expansion, then again after the user chose headset expansion.
    struct ModeForms
    {
        int mode;
        const char *j1Form;
        const char *j1Sheet;
        const char *j2Form;
        const char *j2Sheet;
        // Pin 11 and box 20 show the same signal, so their texts have to change together.
        const char *j2Pin11;
        const char *j2Box20;
    };
    // The six numbers are shared by both modes: 2 and 3 belong to the ICS drawings, 4 and 5 to the
    // headset drawings, with the notes at 1 and the options at 6. A panel in one mode therefore
    // skips two numbers.
    const ModeForms modes[] = {
        {0, "j1interconnecticstie", "2/6", "j2interconnecticstie", "3/6", "PAX 3 ICS PTT", "PAX 3 ICS PTT"},
        {1, "j1interconnectheadset", "4/6", "j2interconnectheadset", "5/6", "ALERT 1 KEY", "ALERT 1 KEY"},
    };
    for (const ModeForms &mode : modes) {
        product.model.setData(product.value(Va39R03Model::ModeOfOperationRow), mode.mode, Qt::EditRole);
        QCOMPARE(product.editValue(Va39R03Model::ModeOfOperationRow).toInt(), mode.mode);
        // Created before renderAll() so that it is there for a message box raised during the
        // rendering, and anew in each pass so that answered() speaks for that pass alone.
        CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
        panel.renderAll();
        QVERIFY2(!failure.answered(), qPrintable(failure.text()));
        const QString forms = QStringLiteral("products/va39r03/%1.cvnt");
        // Only the fifth and sixth entries depend on the mode.
        const QStringList expectedForms{QStringLiteral("p1connector"), QStringLiteral("p2connector"),
                                        QStringLiteral("p3connector"), QStringLiteral("notesinterconnect"),
                                        QLatin1String(mode.j1Form), QLatin1String(mode.j2Form),
                                        QStringLiteral("optionsinterconnect")};
        const QStringList expectedSheets{QString(), QString(), QString(), QStringLiteral("1/6"),
                                         QLatin1String(mode.j1Sheet), QLatin1String(mode.j2Sheet),
                                         QStringLiteral("6/6")};
        for (int i = 0; i < sheets.size(); ++i) {
            ConnectorMapWidget *sheet = sheets.at(i);
            const QString name = QStringLiteral("mode %1 sheet %2").arg(mode.mode).arg(sheet->title);
            QVERIFY2(sheet->errorString.isEmpty(), qPrintable(name + sheet->errorString));
            QCOMPARE(sheet->formName(), VCore::programPath(forms.arg(expectedForms.at(i))));
            QCOMPARE(sheetFieldValue(sheet->replacements, QStringLiteral("SHEET")), expectedSheets.at(i));
            QVERIFY2(sheetFieldValue(sheet->replacements, QStringLiteral("DOCNO")).startsWith(QLatin1String("VA39-R03 ")),
                     qPrintable(name));
            QVERIFY(sheetFieldValue(sheet->replacements, QStringLiteral("DOCNO")).endsWith(QLatin1String(" REV A.")));
            // The form declares exactly the fields the sheet fills, each once.
            const QString differs = formFieldsDiffer(sheet->formName(), sheetFieldNames(sheet->replacements));
            QVERIFY2(differs.isEmpty(), qPrintable(name + QLatin1String(": ") + differs));
        }
        // Fetched inside the loop, after the rendering, so that they are the lists of the mode
        // just drawn.
        const QStringList &j1 = sheets.at(Va39R03J1Sheet)->replacements;
        const QStringList &j2 = sheets.at(Va39R03J2Sheet)->replacements;
        // The same names are expected in both modes. Together with the form check above, this
        // means the two drawings of a connector must declare the same fields.
        QCOMPARE(sheetFieldNames(j1), j1Fields);
        QCOMPARE(sheetFieldNames(j2), j2Fields);
        QCOMPARE(sheetFieldValue(j1, QStringLiteral("PRODUCT")), QStringLiteral("VA39-R03"));
        QCOMPARE(sheetFieldValue(j1, QStringLiteral("DOCNO")), QStringLiteral("VA39-R03 INTERCONNECT REV A."));
        QCOMPARE(sheetFieldValue(j2, QStringLiteral("PRODUCT")), QStringLiteral("VA39-R03"));
        QCOMPARE(sheetFieldValue(j2, QStringLiteral("11")), QLatin1String(mode.j2Pin11));
        QCOMPARE(sheetFieldValue(j2, QStringLiteral("IF20")), QLatin1String(mode.j2Box20));
        // The unit's connector sheets show the same pins.
        QCOMPARE(sheetFieldValue(sheets.at(1)->replacements, QStringLiteral("11")), QLatin1String(mode.j2Pin11));
        // Pin 2 is one of the pins whose text changes with the mode, so the two sheets have to
        // follow it alike.
        QCOMPARE(sheetFieldValue(sheets.at(0)->replacements, QStringLiteral("2")),
                 sheetFieldValue(j1, QStringLiteral("2")));
        QVERIFY(sheetFieldValue(sheets.at(3)->replacements, QStringLiteral("DOCNO")).contains(QLatin1String("INTERCONNECT")));
    }
}

void tst_Va39R03ConnectorMaps::headsetJ2_filledByPdftk_holdsItsTexts()
{
    Va39R03MapControls product;
    Va39r03ConnectorMapPanel panel(product.widgets.get());
    panel.init();
    // Set before prepareJob(), which picks the form and the texts by the mode.
    QVERIFY(product.model.setData(product.value(Va39R03Model::ModeOfOperationRow), 1, Qt::EditRole));
    ConnectorMapWidget *sheet = panel.connectorMaps.at(Va39R03J2Sheet);
    // Parentheses delimit strings in FDF, so this serial number shows that they reach the filled
    // form intact, as the DOCNO check below expects.
    sheet->serialNumber = QStringLiteral("R03(7)");
    // The sheet's own list, kept as a form when filled, so that its fields can be read back.
    const ConnectorMapWidget::Job job = sheet->prepareJob();
    QCOMPARE(job.form, VCore::programPath(QStringLiteral("products/va39r03/j2interconnectheadset.cvnt")));
    const QString fdf = VCore::programPath(QStringLiteral("tmp/va39r03j2.fdf"));
    const QString filled = VCore::programPath(QStringLiteral("tmp/va39r03j2.pdf"));
    QVERIFY2(VPdf::createFdfFile(fdf, job.values), qPrintable(VPdf::errorString()));
    QVERIFY2(VPdf::execCommand(VPdf::pdfTkPath(), {job.form, QStringLiteral("fill_form"), fdf, QStringLiteral("output"), filled},
                               QStringLiteral("Error Generating Pdf")),
             qPrintable(VPdf::errorString()));
    const QMap<QString, QString> fields = pdfFormFields(filled);
    // The values are a flat list of name, text, name, text, so half its size is the field count.
    // The map holds one entry per name, so a repeated name would make it smaller.
    QCOMPARE(fields.size(), job.values.size() / 2);
    for (int pair = 0; pair + 1 < job.values.size(); pair += 2)
        QCOMPARE(fields.value(job.values.at(pair)), job.values.at(pair + 1));
    QCOMPARE(fields.value(QStringLiteral("SHEET")), QStringLiteral("5/6"));
    QCOMPARE(fields.value(QStringLiteral("PRODUCT")), QStringLiteral("VA39-R03"));
    QCOMPARE(fields.value(QStringLiteral("DOCNO")), QStringLiteral("VA39-R03 INTERCONNECT (S/N:R03(7)) REV A."));
    QCOMPARE(fields.value(QStringLiteral("11")), QStringLiteral("ALERT 1 KEY"));
    QCOMPARE(fields.value(QStringLiteral("27")), QStringLiteral("SPARE 18"));
    QCOMPARE(fields.value(QStringLiteral("IF20")), QStringLiteral("ALERT 1 KEY"));
    // The line break inside a box text has to survive the way through FDF and pdftk.
    QCOMPARE(fields.value(QStringLiteral("IF14")), QStringLiteral("PAX5\nHEADPHONE JACK"));
    // A missing key would also read as an empty string. That the field exists rests on the count
    // compared above.
    QCOMPARE(fields.value(QStringLiteral("IF17")), QString());
}

CORVANE_TEST_MAIN(tst_Va39R03ConnectorMaps)
#include "tst_va39r03connectormaps.moc"
