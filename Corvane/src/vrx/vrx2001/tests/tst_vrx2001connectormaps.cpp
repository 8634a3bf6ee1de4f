// The VRX2-001's seventeen wiring sheets: their order, the form data each one hands over, the
// forms' fields, one sheet filled and drawn by the real tools, and a pass that meets a missing
// form. Every other sheet is drawn through stand-in tools.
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
#include "vpdf.h"
#include "vrx2001connectormappanel.h"
#include "vrx2001connectormaps.h"
#include "vrx2001testmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>

#include <memory>
#endif

namespace {

// The position in this list is the sheet number that the other tables and cases use: 0 to 4 are
// the connector sheets, 5 to 16 the interconnect sheets, so 6 is interconnectsheet2. A form added
// or moved here needs the same change in vrx2001MapGroups() and in the title and class lists of
// panel_sheetsInOrder().
const QStringList vrx2001MapForms{
    "connectorsheet1",     "connectorsheet2",     "connectorsheet3",     "connectorsheet4",
    "connectorsheet5",     "interconnectsheet1",  "interconnectsheet2",  "interconnectsheet3",
    "interconnectsheet4",  "interconnectsheet5",  "interconnectsheet6",  "interconnectsheet7",
    "interconnectsheet8",  "interconnectsheet9",  "interconnectsheet10", "interconnectsheet11",
    "interconnectsheet12"};

// A sheet's field group: the connector, the name prefix, the pins, then the interface boxes.
struct Vrx2001MapGroup
{
    // The number handed to the model's connectorText() and interfaceText(), not the number printed
    // on the sheet: 8 is J1 and 10 is J3.
    int connector;
    // Goes before the pin number in the field name and keeps two connectors on one sheet apart.
    // Sheet 9 lists pins 1 to 10, 12 and 13 of both connectors 10 and 16, which would be the same
    // fields without "J1-". Sheet 7 also holds two connectors, but their pin numbers do not
    // overlap, so both prefixes are empty.
    QString prefix;
    QList<int> pins;
    // Box numbers become "IF" fields without the prefix, so two groups on one sheet must not share
    // a box number. Sheet 7 keeps to this with 27 to 30 and 1 to 12.
    QList<int> boxes;
};

// Both ends are included, so 1 to 62 gives 62 numbers. A last below first gives an empty list.
QList<int> vrx2001MapRange(int first, int last)
{
    QList<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers << number;
    return numbers;
}

// The configured fields of every sheet, as the drawings list them.
QList<QList<Vrx2001MapGroup>> vrx2001MapGroups()
{
    using R = QList<int>;
    const auto range = vrx2001MapRange;
    // One entry for each sheet, in the order of vrx2001MapForms. An empty entry still has to stand
    // in its place, or the later sheets would be checked against the wrong groups. Connector 8 is
    // split over sheets 6 and 7, where sheet 7 takes its pins 11, 13, 33, 35 and 54 to 57; pin 21
    // is in neither group. Group order and pin order matter, as the form data is compared as a
    // list.
    return {
        {{0, "", range(1, 62), {}}},
        {{1, "", range(1, 62), {}}},
        {{2, "", range(1, 26), {}}},
        {{5, "", range(1, 25), {}}},
        {},
        {},
        {{8, "", range(1, 10) + R{12} + range(14, 20) + range(22, 32) + R{34} + range(36, 53) + range(58, 62), range(1, 26)}},
        {{8, "", R{11, 13, 33, 35, 54, 55, 56, 57}, range(27, 30)},
         {9, "", range(1, 10) + range(22, 32) + range(43, 53), range(1, 12)}},
        {{9, "", range(11, 19) + range(33, 42) + range(54, 62), range(13, 32)}},
        {{10, "", range(1, 10) + R{12, 13}, {}}, {16, "J1-", range(1, 13), {}}},
        {{10, "", R{11} + range(14, 26), {}}, {16, "J1-", range(1, 13), {}}},
        {},
        {},
        {{13, "", range(1, 25), range(1, 6)}},
        {},
        {},
        {}};
}

// The relative part must match the one initTestCase() installs, as the cases compare it with
// formName(), read the fields from it and move one form aside by it.
QString vrx2001MapFormPath(const QString &name)
{
    return VCore::programPath(QStringLiteral("products/vrx2001/%1.cvnt").arg(name));
}

} // namespace

// The cases share one model and one panel made in initTestCase(), and Qt Test runs the slots in
// the order they are declared here. A case that changes the legend, a serial number or a form
// therefore has to put it back, since the later ones count on "VHF1", on empty serial numbers and
// on all seventeen forms.
class tst_Vrx2001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_sheetsInOrder();
    void renderAll_formDataOfEverySheet();
    void docNames_withAndWithoutSerial_data();
    void docNames_withAndWithoutSerial();
    void forms_carryTheSheetsFields();
    void hostileSerial_staysInTheProductsFolder();
    void sheet_filledAndDrawnByTheTools();
    void missingForm_endsThePass();
    void sheetList_choosesSheetsByMouseAndKeys();

private:
    // The form data names every sheet is expected to hand over, in order.
    QStringList expectedFields(int sheet) const;

    // The members are declared in the order they depend on each other: the widgets take the model
    // and the panel takes the widgets. Reverse destruction then gives the same order as
    // cleanupTestCase().
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Vrx2001Model> m_model;
    std::unique_ptr<CvnProductWidgets> m_widgets;
    std::unique_ptr<Vrx2001ConnectorMapPanel> m_panel;
};

void tst_Vrx2001ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    for (const QString &form : vrx2001MapForms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/vrx2001/%1.cvnt").arg(form)), qPrintable(form));
    // Comes after the data files are installed and before the first model is made.
    RtsFile::instance()->openFiles();
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_model = vrx2001NewModel(1);
    // Row 1 is the first COM legend. It shows up in the form data as "VHF1 RX HI" on pin 1 of P1
    // and "VHF1 MIC HI" on pin 23 of J2, which later cases look for.
    QVERIFY(m_model->setData(m_model->index(1, 0), QStringLiteral("VHF1"), Qt::EditRole));
    m_widgets = std::make_unique<CvnProductWidgets>(m_model.get());
    m_panel = std::make_unique<Vrx2001ConnectorMapPanel>(m_widgets.get());
    m_panel->init();
}

void tst_Vrx2001ConnectorMaps::cleanupTestCase()
{
    // Taken down against the order of creation, since the panel was built on the widgets and the
    // widgets hold a plain pointer to the model.
    m_panel.reset();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

QStringList tst_Vrx2001ConnectorMaps::expectedFields(int sheet) const
{
    // Builds the names in the order the form data must have: PRODUCT on the interconnect forms,
    // DOCNO, then for each group its pins followed by its boxes. Sheet 9 gives PRODUCT, DOCNO, 1
    // to 10, 12, 13 and J1-1 to J1-13, 27 names in all. Sheet 4 gives DOCNO alone: its form is
    // named connectorsheet5, so it gets no PRODUCT although its document number says INTERCONNECT.
    QStringList names;
    if (vrx2001MapForms.at(sheet).startsWith(QLatin1String("interconnect")))
        names << QStringLiteral("PRODUCT");
    names << QStringLiteral("DOCNO");
    const QList<QList<Vrx2001MapGroup>> groups = vrx2001MapGroups();
    for (const Vrx2001MapGroup &group : groups.at(sheet)) {
        for (int pin : group.pins)
            names << group.prefix + QString::number(pin);
        for (int box : group.boxes)
            names << QStringLiteral("IF%1").arg(box);
    }
    return names;
}

void tst_Vrx2001ConnectorMaps::panel_sheetsInOrder()
{
    // Compared character by character, including the blank at the end of "J2 (Continued)
    // Interconnect ".
    const QStringList titles{"P1-Receive Connector",
                             "P2-Transmit Connector",
                             "P3-Control, P4 & P5-Audio Config Connectors",
                             "P6-Aural Message & P7-Aural Message Config Connectors",
                             "P8-Speaker Connector",
                             "Interconnect Notes",
                             "P/O J1 Interconnect",
                             "J1 (Continued) & P/O J2 Interconnect",
                             "J2 (Continued) Interconnect ",
                             "J3 Interconnect for User 1",
                             "J3 Interconnect for User 2 & J4 Interconnect",
                             "Control Connector - Interconnect Options",
                             "Interconnect Options",
                             "J6 Aural Message Generator Interconnect",
                             "J6 Options & J7 Interconnect",
                             "J8 Speaker Interconnect",
                             "Speaker Connector - Interconnect Options"};
    // metaObject() is virtual and gives the object's real class, so comparing the pointers also
    // tells a sheet apart from a base class or a sibling.
    const QList<const QMetaObject *> classes{
        &Vrx2001ConnectorSheet1::staticMetaObject,     &Vrx2001ConnectorSheet2::staticMetaObject,
        &Vrx2001ConnectorSheet3::staticMetaObject,     &Vrx2001ConnectorSheet4::staticMetaObject,
        &Vrx2001ConnectorSheet5::staticMetaObject,     &Vrx2001InterconnectSheet1::staticMetaObject,
        &Vrx2001InterconnectSheet2::staticMetaObject,  &Vrx2001InterconnectSheet3::staticMetaObject,
        &Vrx2001InterconnectSheet4::staticMetaObject,  &Vrx2001InterconnectSheet5::staticMetaObject,
        &Vrx2001InterconnectSheet6::staticMetaObject,  &Vrx2001InterconnectSheet7::staticMetaObject,
        &Vrx2001InterconnectSheet8::staticMetaObject,  &Vrx2001InterconnectSheet9::staticMetaObject,
        &Vrx2001InterconnectSheet10::staticMetaObject, &Vrx2001InterconnectSheet11::staticMetaObject,
        &Vrx2001InterconnectSheet12::staticMetaObject};
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    // A failed QCOMPARE leaves the function, so once both sizes match, the loop can index all the
    // lists by the same number.
    QCOMPARE(sheets.size(), titles.size());
    QCOMPARE(m_panel->sheetList->count(), titles.size());
    for (int i = 0; i < sheets.size(); ++i) {
        const ConnectorMapWidget *sheet = sheets.at(i);
        QCOMPARE(sheet->metaObject(), classes.at(i));
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, vrx2001MapForms.at(i));
        QCOMPARE(sheet->drawing, QStringLiteral("vrx2001"));
        QCOMPARE(sheet->family, QStringLiteral("vrx2"));
        QCOMPARE(sheet->revision, QStringLiteral("REV B"));
        QCOMPARE(sheet->sheetText, QString());
        QCOMPARE(sheet->model, m_model.get());
        QCOMPARE(sheet->formName(), vrx2001MapFormPath(vrx2001MapForms.at(i)));
    }
}

void tst_Vrx2001ConnectorMaps::renderAll_formDataOfEverySheet()
{
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    QVERIFY(tools.ready());
    // A failure box is modal and would hold up the test, so the answerer has to exist before the
    // pass starts. Afterwards answered() tells whether a box came up at all.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // Set by hand so that finding the flag cleared after renderAll() is the work of this pass.
    m_panel->setDirty(true);
    m_panel->renderAll();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY(!m_panel->dirty);

    const QList<QList<Vrx2001MapGroup>> groups = vrx2001MapGroups();
    for (int i = 0; i < m_panel->connectorMaps.size(); ++i) {
        const ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        const QStringList &data = sheet->replacements;
        // Fixes the names and their order first; the walk over the values below relies on both to
        // know which pin or box a position belongs to.
        QCOMPARE(sheetFieldNames(data), expectedFields(i));
        QVERIFY(!sheetFieldNames(data).contains(QStringLiteral("SHEET")));
        QCOMPARE(QFileInfo(sheet->pdfName()).fileName(), vrx2001MapForms.at(i) + QStringLiteral("(XXXXXX).pdf"));
        // The document name changes one sheet earlier than the form names do: sheet 4 is
        // connectorsheet5 but belongs to the INTERCONNECT document.
        const bool connectorDoc = i < 4;
        QCOMPARE(sheetFieldValue(data, QStringLiteral("DOCNO")),
                 connectorDoc ? QStringLiteral("VRX2-001 CONNECTOR MAP REV B.") : QStringLiteral("VRX2-001 INTERCONNECT REV B."));
        if (data.first() == QLatin1String("PRODUCT"))
            QCOMPARE(data.at(1), QStringLiteral("VRX2-001"));
        // Values in field order: each the model's text of its group's connector.
        int at = data.first() == QLatin1String("PRODUCT") ? 4 : 2;
        // The data alternates name and value, and "at" stands on a name with its value one
        // further. It starts behind DOCNO, or behind PRODUCT and DOCNO. On sheet 0 it starts at 2,
        // pin 1 has its value at 3, and after 62 pins it ends at 126.
        for (const Vrx2001MapGroup &group : groups.at(i)) {
            for (int pin : group.pins) {
                QCOMPARE(data.at(at + 1), m_model->connectorText(group.connector, pin));
                at += 2;
            }
            // The boxes of a group come straight after its own pins, before the next group's pins,
            // just as expectedFields() lists them.
            for (int box : group.boxes) {
                QCOMPARE(data.at(at + 1), m_model->interfaceText(group.connector, box));
                at += 2;
            }
        }
        // Shows that the walk used up the data. A sheet without groups ends where it started: at 2
        // on sheet 4, at 4 on sheet 5.
        QCOMPARE(at, data.size());
    }
    // The texts themselves: the legend on its pins, the control head's pins on both J3 sheets.
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    // The loop above compares the sheets with the model itself, so a wrong text in the model would
    // pass there; these fixed texts would not let it. On sheet 7, field 23 belongs to J2, as J1's
    // group there does not list that pin.
    QCOMPARE(sheetFieldValue(sheets.at(0)->replacements, QStringLiteral("1")), QStringLiteral("VHF1 RX HI"));
    QCOMPARE(sheetFieldValue(sheets.at(7)->replacements, QStringLiteral("23")), QStringLiteral("VHF1 MIC HI"));
    QCOMPARE(sheetFieldValue(sheets.at(7)->replacements, QStringLiteral("IF2")), QStringLiteral("AIRFRAME GROUND"));
    for (int sheet : {9, 10})
        QCOMPARE(sheetFieldValue(sheets.at(sheet)->replacements, QStringLiteral("J1-13")), QStringLiteral("RESET INPUT"));
    QCOMPARE(sheets.at(4)->replacements,
             QStringList({QStringLiteral("DOCNO"), QStringLiteral("VRX2-001 INTERCONNECT REV B.")}));

    // Rendering again builds the same data anew.
    const QStringList before = sheets.at(7)->replacements;
    // render() gives false when it succeeds. The earlier data was kept as a list of its own and
    // not as a reference, otherwise the next line would compare the new data with itself. Data
    // added to the old instead of replacing it would fail there too.
    QVERIFY(!sheets.at(7)->render());
    QCOMPARE(sheets.at(7)->replacements, before);
}

void tst_Vrx2001ConnectorMaps::docNames_withAndWithoutSerial_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("docNo");
    // Without a serial number the whole "(S/N:...)" part drops out of the document number, not
    // just the number within it.
    QTest::newRow("P1") << 0 << QString() << QStringLiteral("VRX2-001 CONNECTOR MAP REV B.");
    QTest::newRow("P1 serial") << 0 << QStringLiteral("1234") << QStringLiteral("VRX2-001 CONNECTOR MAP (S/N:1234) REV B.");
    // Sheet 4 again, where the form is a connector sheet and the document an INTERCONNECT one.
    QTest::newRow("P8 serial") << 4 << QStringLiteral("1234") << QStringLiteral("VRX2-001 INTERCONNECT (S/N:1234) REV B.");
    QTest::newRow("J3 serial") << 9 << QStringLiteral("1234") << QStringLiteral("VRX2-001 INTERCONNECT (S/N:1234) REV B.");
}

void tst_Vrx2001ConnectorMaps::docNames_withAndWithoutSerial()
{
    QFETCH(int, sheet);
    QFETCH(QString, serial);
    QFETCH(QString, docNo);
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    ConnectorMapWidget *map = m_panel->connectorMaps.at(sheet);
    map->serialNumber = serial;
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    QVERIFY(!map->render());
    // Cleared ahead of the checks below, so that one of them failing does not leave the serial
    // number on the shared sheet. The form data keeps what render() put in, so DOCNO can still be
    // checked against the serial number.
    map->serialNumber.clear();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("DOCNO")), docNo);
    // pdfName() follows the serial number of the moment, which is empty again here, hence XXXXXX.
    // The file written by render() carries the number it had then: the row "P1 serial" leaves
    // connectorsheet1(1234).pdf, which the next check looks for by its full path.
    QCOMPARE(QFileInfo(map->pdfName()).fileName(), vrx2001MapForms.at(sheet) + QStringLiteral("(XXXXXX).pdf"));
    QVERIFY(QFileInfo::exists(VCore::programPath(QStringLiteral("pdfs/vrx2001/%1(%2).pdf")
                                                     .arg(vrx2001MapForms.at(sheet),
                                                          serial.isEmpty() ? QStringLiteral("XXXXXX") : serial))));
}

// Read from the files; the field names are the form data's.
void tst_Vrx2001ConnectorMaps::forms_carryTheSheetsFields()
{
    // renderAll_formDataOfEverySheet() holds the program's data against the same expected names.
    // Together the two cases tie program and forms: a field renamed on one side alone fails one of
    // them.
    for (int i = 0; i < vrx2001MapForms.size(); ++i) {
        const QString differs = formFieldsDiffer(vrx2001MapFormPath(vrx2001MapForms.at(i)), expectedFields(i));
        QVERIFY2(differs.isEmpty(), qPrintable(vrx2001MapForms.at(i) + QStringLiteral(": ") + differs));
    }
}

// The serial number comes from product memory: in the file name it cannot leave the folder,
// in the document number it stays as it is.
void tst_Vrx2001ConnectorMaps::hostileSerial_staysInTheProductsFolder()
{
    // Holds steps to the parent folder, slashes, brackets and, as the literal escapes it, a single
    // backslash: ../../x/(1)\2.
    const QString hostile = QStringLiteral("../../x/(1)\\2");
    const QString docNo = QStringLiteral("VRX2-001 INTERCONNECT (S/N:%1) REV B.").arg(hostile);
    {
        const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
        ConnectorMapWidget *map = m_panel->connectorMaps.at(6);
        map->serialNumber = hostile;
        CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
        QVERIFY(!map->render());
        QVERIFY2(!failure.answered(), qPrintable(failure.text()));
        // Taken while the serial number is still set, because pdfName() builds the name from it;
        // after the clearing it would describe the XXXXXX file.
        const QFileInfo pdf(map->pdfName());
        map->serialNumber.clear();
        // A slash left in the file name would count as a folder separator and make this path
        // differ from the product's folder.
        QCOMPARE(pdf.absolutePath(), QDir(VCore::programPath(QStringLiteral("pdfs/vrx2001"))).absolutePath());
        QVERIFY(pdf.exists());
        QVERIFY(pdf.fileName().startsWith(QLatin1String("interconnectsheet2(")));
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("DOCNO")), docNo);
    }
    // The real filler gets the brackets and the backslash as they are: the form data is escaped.
    // Filled only, on the one-field sheet, which no other case fills with the real tools.
    const ConnectorMapWidget *speaker = m_panel->connectorMaps.at(4);
    // A name of its own, so the filled form does not replace the PDF of a sheet's render().
    const QString filled = VCore::programPath(QStringLiteral("pdfs/vrx2001/speakerfields.pdf"));
    QVERIFY2(VPdf::fillPdfForm(speaker->formName(), speaker->fdfName(), {QStringLiteral("DOCNO"), docNo}, filled),
             qPrintable(VPdf::errorString()));
    // Read back from the PDF to show what the filler understood. In PDF strings brackets delimit
    // the text and a backslash starts an escape, so an unescaped \2 would be taken as a character
    // code and not come back as written.
    const QString text = pdfText(filled);
    QVERIFY2(text.contains(docNo), qPrintable(text));
}

// pdftk and Ghostscript themselves, once: the form data escaped into the form, the page drawn.
void tst_Vrx2001ConnectorMaps::sheet_filledAndDrawnByTheTools()
{
    ConnectorMapWidget *map = m_panel->connectorMaps.first();
    map->serialNumber.clear();
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    QVERIFY(!map->render());
    QVERIFY2(!failure.answered(), qPrintable(failure.informativeText() + failure.text()));
    QVERIFY2(map->errorString.isEmpty(), qPrintable(map->errorString));
    QCOMPARE(map->pdfName(), VCore::programPath(QStringLiteral("pdfs/vrx2001/connectorsheet1(XXXXXX).pdf")));
    QVERIFY(QFileInfo::exists(map->pdfName()));
    const QString text = pdfText(map->pdfName());
    QVERIFY2(text.contains(QStringLiteral("VRX2-001 CONNECTOR MAP REV B.")), qPrintable(text));
    // These two texts are the functions of P1's first and last pins, 1 and 62, so the form was
    // filled from one end to the other and not just in its heading.
    QVERIFY(text.contains(QStringLiteral("VHF1 RX HI")));
    QVERIFY(text.contains(QStringLiteral("CHASSIS GROUND")));
    QVERIFY(!map->image.isNull());
    // Samples each second pixel both ways, about a quarter of the picture, and counts those darker
    // than mid grey. A picture of 612 by 792 would give 306 times 396 samples, of which more than
    // 500 must be dark.
    int dark = 0;
    for (int y = 0; y < map->image.height(); y += 2)
        for (int x = 0; x < map->image.width(); x += 2)
            dark += qGray(map->image.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY2(dark > 500, "the sheet's picture is blank");
}

// The pass stops at the sheet whose form is gone; the user is told why.
void tst_Vrx2001ConnectorMaps::missingForm_endsThePass()
{
    const QString form = vrx2001MapFormPath(QStringLiteral("connectorsheet3"));
    const QString aside = form + QStringLiteral(".aside");
    QVERIFY(QFile::rename(form, aside));
    // Set up once the rename has worked. It brings the form back even when a check below leaves
    // the function early, as the later case uses the same folder.
    auto restore = qScopeGuard([&] { QFile::rename(aside, form); });
    // Earlier cases leave PDFs under the same names, which would pass for the work of this pass in
    // the last check. The folder itself goes too, and the pass has to make it again for its first
    // two sheets.
    QVERIFY(QDir(VCore::programPath(QStringLiteral("pdfs/vrx2001"))).removeRecursively());
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));

    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    m_panel->setDirty(true);
    m_panel->renderAll();
    QVERIFY(failure.answered());
    QVERIFY2((failure.title() + failure.text()).contains(QStringLiteral("Error Generating Pdf")),
             qPrintable(failure.title() + QLatin1Char('|') + failure.text()));
    // The flag stays set after a broken pass, where a complete one clears it.
    QVERIFY(m_panel->dirty);
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    // The missing form belongs to sheet 2, so the PDFs of sheets 0 and 1 must exist and the rest
    // must not. Sheets 3 to 16 still have their forms, so their missing PDFs show that the pass
    // ended there and did not merely skip one sheet.
    for (int i = 0; i < sheets.size(); ++i)
        QVERIFY2(QFileInfo::exists(sheets.at(i)->pdfName()) == (i < 2), qPrintable(sheets.at(i)->pdfName()));
}

// As a user: a click on a sheet's entry shows it, the arrow keys and Home move through the list;
// each sheet shown is drawn anew after a legend change.
void tst_Vrx2001ConnectorMaps::sheetList_choosesSheetsByMouseAndKeys()
{
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(8, 8));
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // Changing the legend marks the panel dirty, as checked below, so a sheet shown from here on
    // must be drawn with "HF1" and not with the data of earlier cases.
    QVERIFY(m_model->setData(m_model->index(1, 0), QStringLiteral("HF1"), Qt::EditRole));
    auto restore = qScopeGuard([this] { m_model->setData(m_model->index(1, 0), QStringLiteral("VHF1"), Qt::EditRole); });
    QVERIFY(m_panel->dirty);
    m_panel->resize(900, 700);
    // Has to listen before show(), because showing the panel sets off the first sheet's render.
    QSignalSpy rendered(m_panel.get(), &ConnectorMapPanel::sheetRendered);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    // Each shown sheet's own render ends before the next choice and while the stand-ins are in place.
    const auto renderedSheet = [&rendered](int index) {
        // The signal carries the sheet number and a flag that is false on success. The spy is
        // never cleared, so one good render at any time since show() counts.
        for (const QList<QVariant> &signal : rendered) {
            if (signal.at(0).toInt() == index && !signal.at(1).toBool())
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(renderedSheet(0), 60000);
    QListWidget *list = m_panel->sheetList;
    // The key presses below go to the list, so it must hold the focus first; the wait is needed as
    // focus arrives through the event loop.
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(7)).center());
    QCOMPARE(m_panel->sheetStack->currentWidget(), m_panel->connectorMaps.at(7));
    QTRY_VERIFY_WITH_TIMEOUT(renderedSheet(7), 60000);
    // Moves on from entry 7, which the click made current, to entry 8.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(m_panel->sheetStack->currentWidget(), m_panel->connectorMaps.at(8));
    QTRY_VERIFY_WITH_TIMEOUT(renderedSheet(8), 60000);
    // No wait follows for sheet 0: its render was awaited at the start and the legend has not
    // changed since.
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(m_panel->sheetStack->currentWidget(), m_panel->connectorMaps.at(0));
    // Both sheets were drawn in this case, so their data must carry the new legend. Data left over
    // from before would still say VHF1.
    QCOMPARE(sheetFieldValue(m_panel->connectorMaps.at(7)->replacements, QStringLiteral("23")), QStringLiteral("HF1 MIC HI"));
    QCOMPARE(sheetFieldValue(m_panel->connectorMaps.at(0)->replacements, QStringLiteral("1")), QStringLiteral("HF1 RX HI"));
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    // Hidden before the guard puts the legend back, so that change does not meet a visible sheet.
    m_panel->hide();
}

CORVANE_TEST_MAIN(tst_Vrx2001ConnectorMaps)
#include "tst_vrx2001connectormaps.moc"
