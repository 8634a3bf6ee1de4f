// The VA39-R04's fifteen sheets: each one's field list from the model (through stand-ins for the
// sheet tools), each form carrying the fields its sheet fills, and one sheet filled by pdftk and
// drawn by Ghostscript.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39r04connectormappanel.h"
#include "va39r04model.h"
#include "va39r04widgets.h"
#include "vcore.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <memory>
#endif

namespace {

// What one sheet is expected to be. The position in R04Sheets is the panel's sheet index and also
// the subscript into R04SheetConnectors, so the two arrays must keep the same order and length.
struct R04Sheet
{
    const char *title;
    const char *baseName;
    // Selects the wording expected in DOCNO: INTERCONNECT or CONNECTOR MAP.
    bool interconnect;
    // The number of pin fields the sheet fills, not the contacts of its connector: the J1
    // interconnects fill 50 although J1 has 37.
    int pins;
    // A nonzero count also tells the tests that the sheet has a PRODUCT field.
    int boxes;
};

// The panel's sheets in order, as the product's description lists them.
const R04Sheet R04Sheets[] = {
    {"P1 Connector Map - ICS Expansion", "connectorsheet1", false, 37, 0},
    {"P2 Connector Map - ICS Expansion", "connectorsheet2", false, 50, 0},
    {"P1 Connector Map - Headset Expansion - Type A", "connectorsheet3", false, 37, 0},
    {"P2 Connector Map - Headset Expansion - Type A", "connectorsheet4", false, 50, 0},
    {"P1 Connector Map - Headset Expansion - Type B", "connectorsheet5", false, 37, 0},
    {"P2 Connector Map - Headset Expansion - Type B", "connectorsheet6", false, 50, 0},
    {"P3 Connector", "connectorsheet7", false, 0, 0},
    {"Interconnect Notes", "interconnectsheet1", true, 0, 0},
    {"J1 Interconnect - ICS Expansion", "interconnectsheet2", true, 50, 24},
    {"J2 Interconnect - ICS Expansion", "interconnectsheet3", true, 50, 24},
    {"J1 Interconnect - Headset Expansion - TYPE A", "interconnectsheet4", true, 50, 24},
    {"J2 Interconnect - Headset Expansion - TYPE A", "interconnectsheet5", true, 50, 24},
    {"J1 Interconnect - Headset Expansion - TYPE B", "interconnectsheet6", true, 50, 24},
    {"J2 Interconnect - Headset Expansion - TYPE B", "interconnectsheet7", true, 50, 24},
    {"Interconnect Options", "interconnectsheet8", true, 0, 0},
};
// The connector index each sheet's texts come from (-1: none).
const int R04SheetConnectors[] = {0, 3, 1, 4, 2, 5, -1, -1, 0, 3, 1, 4, 2, 5, -1};
const int R04J1PinCount = 37;
const int R04J1BoxCount = 18;
// The J1 drawings have no place for these boxes, whose texts are "Undefined".
const int R04J1UnusedBoxes[] = {2, 3, 4, 5, 7, 8, 9, 10, 11, 13};
// Nor have the J2 drawings.
const int R04J2UnusedBoxes[] = {2, 3, 4, 5, 9, 17};
// The sheet filled by the outside tools: the J2 interconnect in ICS expansion.
const int R04DrawnSheet = 9;
// Two minutes, the longest the drawing test waits for the image before it fails.
constexpr int R04SheetRenderWaitMs = 120000;

// Numbers start at 1: "IF%1" with a count of 3 gives IF1, IF2 and IF3. A count of 0 gives an empty
// list, which adds nothing to a sheet's expected names.
QStringList r04Numbered(const QString &format, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << format.arg(i);
    return names;
}

} // namespace

// The program folder is shared by all tests, while model, widgets and panel are built anew for
// each by init() and taken down by cleanup(). A legend or serial number set in one test therefore
// does not reach the next.
class tst_Va39r04ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sheets_titlesFormsAndFieldLists();
    void forms_carryTheFieldsTheirDrawingsPlace();
    void oneSheet_filledAndDrawn();

private:
    // Created once in initTestCase() and left alone by cleanup(), so the staged files stay
    // available for every test.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va39R04Model> m_model;
    std::unique_ptr<Va39r04Widgets> m_widgets;
    std::unique_ptr<Va39r04ConnectorMapPanel> m_panel;
    // Guarded pointers turn null when a control is destroyed elsewhere, for example by a parent,
    // so cleanup() deletes just the ones still alive.
    QList<QPointer<CvnWidget>> m_controls;
};

// Stages the level tables and the fifteen forms in a program folder made for the tests. If a check
// fails here, Qt Test runs none of the test functions.
void tst_Va39r04ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r04/va39r04.dat")));
    for (const R04Sheet &sheet : R04Sheets)
        QVERIFY(StagedFiles::install(QStringLiteral("products/va39r04/%1.cvnt").arg(QLatin1String(sheet.baseName))));
    RtsFile::instance()->openFiles();
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

// Builds the chain from the model up: the widgets take the model and the panel takes the widgets.
// newFile() runs once the widgets exist, and the panel has no sheets until its own init().
void tst_Va39r04ConnectorMaps::init()
{
    m_model = std::make_unique<Va39R04Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va39r04Widgets>(m_model.get());
    m_model->newFile();
    for (CvnWidget *control : qAsConst(m_widgets->widgetList))
        m_controls << control;
    m_panel = std::make_unique<Va39r04ConnectorMapPanel>(m_widgets.get());
    QVERIFY(m_panel->connectorMaps.isEmpty());
    m_panel->init();
}

// Takes things down in the reverse order of use: the panel before the controls and widgets it was
// built on, and the model last. Qt Test calls this after a failed test as well.
void tst_Va39r04ConnectorMaps::cleanup()
{
    m_panel.reset();
    for (const QPointer<CvnWidget> &control : qAsConst(m_controls))
        delete control.data();
    m_controls.clear();
    m_widgets.reset();
    m_model.reset();
}

void tst_Va39r04ConnectorMaps::sheets_titlesFormsAndFieldLists()
{
    // Must stay in scope for the whole test, since the sheet is rendered again near the end.
    const CorvaneTest::StandInSheetTools standIns(*m_folder, QSize(8, 8));
    QVERIFY(standIns.ready());
    QCOMPARE(m_panel->connectorMaps.size(), 15);
    // Set before rendering because the texts are taken from the model at that time. The value
    // differs from the "COM1" seen in a new file, which shows that the legend is read from the
    // row.
    QVERIFY(m_model->setData(m_model->index(1, 0), QStringLiteral("HF1"), Qt::EditRole));
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    m_panel->renderAll();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));

    for (int i = 0; i < m_panel->connectorMaps.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        const R04Sheet &expected = R04Sheets[i];
        QCOMPARE(sheet->title, QString::fromLatin1(expected.title));
        QCOMPARE(sheet->imageName, QString::fromLatin1(expected.baseName));
        QCOMPARE(sheet->family, QStringLiteral("va39"));
        QCOMPARE(sheet->drawing, QStringLiteral("va39r04"));
        QCOMPARE(sheet->revision, QStringLiteral("REV C"));
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/va39r04/%1.cvnt").arg(QLatin1String(expected.baseName))));
        // XXXXXX takes the place of the serial number in the file name while none is set.
        QCOMPARE(QFileInfo(sheet->pdfName()).fileName(), QStringLiteral("%1(XXXXXX).pdf").arg(QLatin1String(expected.baseName)));

        // The order matters, as the lists are compared whole: PRODUCT where there are boxes, then
        // DOCNO, the pins and the boxes.
        QStringList names;
        if (expected.boxes)
            names << QStringLiteral("PRODUCT");
        names << QStringLiteral("DOCNO") << r04Numbered(QStringLiteral("%1"), expected.pins)
              << r04Numbered(QStringLiteral("IF%1"), expected.boxes);
        QCOMPARE(sheetFieldNames(sheet->replacements), names);
        // The list is flat, each name followed by its value. Sheet 0 has DOCNO and 37 pins, 38
        // names and so 76 entries; sheet 8 has PRODUCT, DOCNO, 50 pins and 24 boxes, 76 names and
        // so 152 entries.
        QCOMPARE(sheet->replacements.size(), 2 * names.size());
        QCOMPARE(sheetFieldValue(sheet->replacements, QStringLiteral("DOCNO")),
                 expected.interconnect ? QStringLiteral("VA39-R04 INTERCONNECT REV C.")
                                       : QStringLiteral("VA39-R04 CONNECTOR MAP REV C."));
        // PRODUCT is the first name, so its value is entry 1.
        if (expected.boxes)
            QCOMPARE(sheet->replacements.at(1), QStringLiteral("VA39-R04"));
        // The texts are the model's, of the sheet's connector index.
        const int connector = R04SheetConnectors[i];
        for (int pin = 1; pin <= expected.pins; ++pin)
            QCOMPARE(sheetFieldValue(sheet->replacements, QString::number(pin)), m_model->connectorText(connector, pin));
        for (int box = 1; box <= expected.boxes; ++box)
            QCOMPARE(sheetFieldValue(sheet->replacements, QStringLiteral("IF%1").arg(box)),
                     m_model->interfaceText(connector, box));
    }
    // The figures of the product's description: 76 entries on sheet 1, 152 on sheet 9, two on the
    // sheets without variable texts; a J1 interconnect past its 37 pins is "Undefined".
    QCOMPARE(m_panel->connectorMaps.at(0)->replacements.size(), 76);
    QCOMPARE(m_panel->connectorMaps.at(8)->replacements.size(), 152);
    for (const int sheet : {6, 7, 14})
        QCOMPARE(m_panel->connectorMaps.at(sheet)->replacements.size(), 2);
    // Connector index 0, pin 2: the legend set above followed by the cell's " RX HI".
    QCOMPARE(sheetFieldValue(m_panel->connectorMaps.at(0)->replacements, QStringLiteral("2")), QStringLiteral("HF1 RX HI"));
    QCOMPARE(sheetFieldValue(m_panel->connectorMaps.at(8)->replacements, QStringLiteral("38")), QStringLiteral("Undefined"));
    // The box table for J1 ends at 18, so the model finds no line for 19.
    QCOMPARE(sheetFieldValue(m_panel->connectorMaps.at(8)->replacements, QStringLiteral("IF19")), QStringLiteral("Undefined"));

    // A second render builds the list anew: the same list, not a longer one.
    ConnectorMapWidget *j2 = m_panel->connectorMaps.at(R04DrawnSheet);
    // A copy, which keeps the first result when the next render rebuilds the sheet's own list.
    const QStringList first = j2->replacements;
    QVERIFY(!j2->render());
    QCOMPARE(j2->replacements, first);
    // With a serial number the document names carry it.
    j2->serialNumber = QStringLiteral("123456");
    // render() has to run again, since DOCNO is checked in the list it rebuilds.
    QVERIFY(!j2->render());
    QCOMPARE(sheetFieldValue(j2->replacements, QStringLiteral("DOCNO")),
             QStringLiteral("VA39-R04 INTERCONNECT (S/N:123456) REV C."));
}

// Starts from the names a sheet fills and takes away those its drawing has no place for; the rest
// must match the form's fields. Connector maps have no boxes and keep their full list.
void tst_Va39r04ConnectorMaps::forms_carryTheFieldsTheirDrawingsPlace()
{
    const CorvaneTest::StandInSheetTools standIns(*m_folder, QSize(8, 8));
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    m_panel->renderAll();
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    for (int i = 0; i < m_panel->connectorMaps.size(); ++i) {
        const ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        QStringList fields = sheetFieldNames(sheet->replacements);
        // A J1 drawing has its 37 contacts and the boxes its connector names; a J2 drawing the
        // boxes its connector names.
        const bool j1 = R04Sheets[i].boxes && R04SheetConnectors[i] <= 2;
        // Leaves 47 fields on a J1 interconnect: PRODUCT, DOCNO, 37 pins and the 8 boxes that have
        // a line in the model's table. A J2 interconnect keeps 70: the same two, 50 pins and 18
        // boxes.
        if (j1) {
            for (int pin = R04J1PinCount + 1; pin <= 50; ++pin)
                fields.removeAll(QString::number(pin));
            for (int box = R04J1BoxCount + 1; box <= 24; ++box)
                fields.removeAll(QStringLiteral("IF%1").arg(box));
            for (const int box : R04J1UnusedBoxes)
                fields.removeAll(QStringLiteral("IF%1").arg(box));
        } else if (R04Sheets[i].boxes) {
            for (const int box : R04J2UnusedBoxes)
                fields.removeAll(QStringLiteral("IF%1").arg(box));
        }
        // An empty result means no difference; otherwise the text goes into the failure message
        // after the form's name.
        const QString differs = formFieldsDiffer(sheet->formName(), fields);
        QVERIFY2(differs.isEmpty(), qPrintable(QLatin1String(R04Sheets[i].baseName) + QStringLiteral(": ") + differs));
    }
}

void tst_Va39r04ConnectorMaps::oneSheet_filledAndDrawn()
{
    ConnectorMapWidget *sheet = m_panel->connectorMaps.at(R04DrawnSheet);
    sheet->serialNumber = QStringLiteral("A7");
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // False is the good result: the checks below expect no message box, an empty error text and a
    // finished PDF after it.
    QVERIFY(!sheet->render());
    QVERIFY2(!failure.answered(), qPrintable(failure.informativeText() + failure.text()));
    QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
    QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
    QCOMPARE(QFileInfo(sheet->pdfName()).fileName(), QStringLiteral("interconnectsheet3(A7).pdf"));
    // The image is not there yet when render() returns. This check keeps the event loop running
    // until it arrives or the time is up.
    QTRY_VERIFY_WITH_TIMEOUT(!sheet->image.isNull(), R04SheetRenderWaitMs);

    // The filled form holds the sheet's texts.
    const QString text = pdfText(sheet->pdfName());
    QVERIFY2(text.contains(QStringLiteral("VA39-R04 INTERCONNECT (S/N:A7) REV C.")), qPrintable(text));
    // Pin 1 of connector index 3, with the legend of a new file. The next two texts are box 23 and
    // pin 33 of the same sheet, so legend, box and fixed pin texts are each seen in the PDF.
    QVERIFY(text.contains(QStringLiteral("COM1 PTT")));
    QVERIFY(text.contains(QStringLiteral("+28 VDC POWER")));
    QVERIFY(text.contains(QStringLiteral("PAX 6 & 7 PHN HI")));
}

CORVANE_TEST_MAIN(tst_Va39r04ConnectorMaps)
#include "tst_va39r04connectormaps.moc"
