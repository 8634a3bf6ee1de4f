// The VA38-001's eight wiring sheets, filled from the model as the program fills them. Filling
// and drawing a sheet takes two dear outside programs: all sheets are rendered once, together,
// with a stand-in form filler that records its call, then the J1 sheet once more through the
// real form filler and Ghostscript; the cases read what that left.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "productdataheader.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38001connectormappanel.h"
#include "va38001connectormaps.h"
#include "va38001model.h"
#include "va38001widgets.h"
#include "vcore.h"
#include "vprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardPaths>

#include <memory>
#endif

namespace {

// Order matters here: panel_eightSheetsInOrder compares entry i with the panel's sheet i, and
// initTestCase installs one .cvnt form for each name.
const QStringList va38001SheetForms{"p1connector",    "p2connector",    "p3connector",    "notesinterconnect",
                                    "j1interconnect", "j2interconnect", "j3interconnect", "optionsinterconnect"};
// Brackets and a backslash: kept in the document name, replaced in the file names.
const QString Va38001Serial = QStringLiteral("A(1)\\2");

// Counts from 1 up to and including count, so "IF%1" with 3 gives IF1, IF2, IF3; a count of 0
// gives an empty list. The ascending order matters where the result is compared with the fields a
// sheet sends.
QStringList va38001Numbered(const QString &pattern, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << pattern.arg(n);
    return names;
}

// The text fields of one of our forms, read from the file itself (the forms are written
// uncompressed, one widget annotation a field).
} // namespace

// The cases share one model, one panel and one rendering, all made in initTestCase, and Qt Test
// runs the slots in the order they are declared. connectorRows_markTheSheetsOutOfDate changes
// model rows and does not put them back, while sheets_sendTheirFields compares the rendered values
// with the model's current texts. A new case that reads the rendered sheets therefore belongs
// before that last one.
class tst_Va38001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_eightSheetsInOrder();
    void sheets_sendTheirFields_data();
    void sheets_sendTheirFields();
    void sheets_filledIntoSafeFilesAndShown();
    void j1Sheet_flattenedPdfCarriesTheTexts();
    void forms_offerExactlyTheFields_data();
    void forms_offerExactlyTheFields();
    void docNames_withoutSerial();
    void connectorRows_markTheSheetsOutOfDate();

private:
    ConnectorMapWidget *sheet(const QString &form) const;

    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va38001Model> m_model;
    std::unique_ptr<Va38001Widgets> m_widgets;
    std::unique_ptr<Va38001ConnectorMapPanel> m_panel;
    // Guarded pointers: a control that has already been destroyed by its parent reads as null in
    // cleanupTestCase, and deleting null does nothing.
    QList<QPointer<CvnWidget>> m_controls;
    // The stand-in form filler's arguments when it filled the last sheet.
    QStringList m_fillerArguments;
    // Set as the very last step of initTestCase, so it stays false when an earlier check there
    // returns. The cases that read rendered sheets test it first.
    bool m_rendered = false;
};

// Builds the program folder, then the model, the widgets over the model and the panel over the
// widgets, edits the configuration, and renders twice: all sheets with the recording tool, then J1
// with the real one. The order is fixed, as each step uses what the one before it left.
void tst_Va38001ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    for (const QString &form : va38001SheetForms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/va38001/%1.cvnt").arg(form)), qPrintable(form));
    RtsFile::instance()->openFiles();
    // The program folder has its tmp folder for the form data.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_model = std::make_unique<Va38001Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va38001Widgets>(m_model.get());
    m_model->newFile();
    // Noted now because cleanupTestCase deletes the controls one by one, after the panel is gone.
    for (CvnWidget *control : qAsConst(m_widgets->widgetList))
        m_controls << control;
    m_panel = std::make_unique<Va38001ConnectorMapPanel>(m_widgets.get());
    m_panel->init();

    // A configuration that moves texts off their defaults: a legend, a radio, the lighting
    // voltage, passenger 6 on J2; the product's serial number from its data header.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The results of these edits are spelled out in j1Sheet_flattenedPdfCarriesTheTexts, for
    // instance "HF1 RX HI" in field 2, so a change to the values here needs a matching change
    // there.
    QVERIFY(m_model->setData(m_model->index(2, 0), QStringLiteral("HF1"), Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(24, 0), 10, Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(Va38001Model::LightingVoltageRow, 0), 1, Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(Va38001Model::J2Pin6Row, 0), 1, Qt::EditRole));
    m_model->productDataHeader(ProductDataHeader::CurrentHeader)
        ->setProductInfo(QStringLiteral("VA38-001"), Va38001Serial, 0, QStringLiteral("A"));
    // The edits must have made the panel dirty by now; otherwise the check after renderAll() could
    // not show that rendering clears the flag.
    QVERIFY(m_panel->dirty);

    {
        // The recorder takes the name pdftk, so the sheets' fill calls reach it instead of the
        // real program. Its scope ends before the J1 sheet is rendered again.
        const CorvaneTest::RecordingTool filler(*m_folder, QStringLiteral("pdftk"));
        m_panel->renderAll();
        QVERIFY(filler.ran());
        // Copied while the recorder still exists. The arguments are those of its latest call,
        // which sheets_filledIntoSafeFilesAndShown expects to be the options sheet, the last of
        // the eight.
        m_fillerArguments = filler.arguments();
        // If the recorder's file stayed behind, the J1 rendering below could run it again and no
        // real PDF would be made.
        QVERIFY(QFile::remove(filler.path()));
    }
    // Any message box raised during the rendering is answered with Ok so the run does not hang on
    // it, but it still counts as a failure and its text is reported.
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QVERIFY(!m_panel->dirty);

    ConnectorMapWidget *j1 = sheet(QStringLiteral("j1interconnect"));
    QVERIFY(j1);
    // render() gives false when it succeeds, hence the negation.
    QVERIFY(!j1->render());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    m_rendered = true;
}

// Takes things down in the reverse order of their making: the panel was built on the widgets and
// the widgets hold a plain pointer to the model. Each step also copes with something that was
// never created, since resetting an empty unique_ptr does nothing.
void tst_Va38001ConnectorMaps::cleanupTestCase()
{
    m_panel.reset();
    // A QWidget deletes its children, so a control parented inside the panel is already gone here
    // and its pointer reads null; the remaining ones are deleted by hand.
    for (const QPointer<CvnWidget> &control : qAsConst(m_controls))
        delete control.data();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

// Finds a sheet by its form name, without path or extension. Gives nullptr for an unknown name, so
// check the result before using it.
ConnectorMapWidget *tst_Va38001ConnectorMaps::sheet(const QString &form) const
{
    for (ConnectorMapWidget *map : m_panel->connectorMaps) {
        if (map->imageName == form)
            return map;
    }
    return nullptr;
}

void tst_Va38001ConnectorMaps::panel_eightSheetsInOrder()
{
    const QStringList titles{"P1 Connector",    "P2 Connector",    "P3/P4 Connector", "Interconnect Notes",
                             "J1 Interconnect", "J2 Interconnect", "J3 Interconnect", "Interconnect Options"};
    QCOMPARE(m_panel->objectName(), QStringLiteral("ConnectorMapPanel"));
    QCOMPARE(m_panel->title, QStringLiteral("Connector Maps"));
    QCOMPARE(m_panel->connectorMaps.size(), 8);
    QCOMPARE(m_panel->sheetList->count(), 8);
    // List row, stack page and position in connectorMaps must agree for each sheet, or picking a
    // title would bring up another sheet.
    for (int i = 0; i < 8; ++i) {
        ConnectorMapWidget *map = m_panel->connectorMaps.at(i);
        QCOMPARE(map->title, titles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(m_panel->sheetStack->widget(i), map);
        QCOMPARE(map->imageName, va38001SheetForms.at(i));
        QCOMPARE(map->family, QStringLiteral("va38"));
        QCOMPARE(map->drawing, QStringLiteral("va38001"));
        QCOMPARE(map->revision, QStringLiteral("REV A"));
        QCOMPARE(map->model, m_model.get());
        QVERIFY(m_panel->isAncestorOf(map));
        QVERIFY(map->sheetText.isEmpty());
        QCOMPARE(map->formName(),
                 VCore::programPath(QStringLiteral("products/va38001/%1.cvnt").arg(va38001SheetForms.at(i))));
    }
    // The titles and names alone would not show a sheet built from the wrong class; these two
    // positions are checked for their own types.
    QVERIFY(qobject_cast<Va38001P3ConnectorMap *>(m_panel->connectorMaps.at(2)));
    QVERIFY(qobject_cast<Va38001J3ConnectorMap *>(m_panel->connectorMaps.at(6)));
}

// One row for each form with its exact field names. The sequence is part of the expectation: J1
// sends its 19 boxes before its 37 pins, 58 fields with the two headings, while J2 sends its 50
// pins before its 20 boxes, 72 in all. forms_offerExactlyTheFields runs on the same rows.
void tst_Va38001ConnectorMaps::sheets_sendTheirFields_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("docNo");

    const QStringList docNo{"DOCNO"};
    const QStringList heading{"PRODUCT", "DOCNO"};
    const QString pin = QStringLiteral("%1");
    const QString box = QStringLiteral("IF%1");
    // The document name keeps the serial number as entered, giving "(S/N:A(1)\2)"; only file names
    // have characters replaced.
    const QString connector = QStringLiteral("VA38-001 CONNECTOR MAP (S/N:%1) REV A.").arg(Va38001Serial);
    const QString interconnect = QStringLiteral("VA38-001 INTERCONNECT (S/N:%1) REV A.").arg(Va38001Serial);
    QTest::newRow("P1") << "p1connector" << docNo + va38001Numbered(pin, 37) << connector;
    QTest::newRow("P2") << "p2connector" << docNo + va38001Numbered(pin, 50) << connector;
    QTest::newRow("P3") << "p3connector" << docNo + va38001Numbered(pin, 15) << connector;
    QTest::newRow("notes") << "notesinterconnect" << docNo << interconnect;
    QTest::newRow("J1") << "j1interconnect" << heading + va38001Numbered(box, 19) + va38001Numbered(pin, 37)
                        << interconnect;
    QTest::newRow("J2") << "j2interconnect" << heading + va38001Numbered(pin, 50) + va38001Numbered(box, 20)
                        << interconnect;
    QTest::newRow("J3") << "j3interconnect" << docNo + va38001Numbered(pin, 15) << interconnect;
    QTest::newRow("options") << "optionsinterconnect" << docNo << interconnect;
}

void tst_Va38001ConnectorMaps::sheets_sendTheirFields()
{
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    QFETCH(QString, docNo);
    QVERIFY(m_rendered);
    ConnectorMapWidget *map = sheet(form);
    // Compares whole lists, so a missing, extra, repeated or misplaced field fails.
    QVERIFY(map);
    // No sheet sets a sheet number: no "SHEET" field.
    QCOMPARE(sheetFieldNames(map->replacements), fields);
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("DOCNO")), docNo);
    if (fields.contains(QStringLiteral("PRODUCT")))
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("PRODUCT")), QStringLiteral("VA38-001"));
    // The values are the model's texts of the sheet's connector.
    const int connector =
        QStringList{"p1connector", "p2connector", "p3connector", "j1interconnect", "j2interconnect", "j3interconnect"}
            .indexOf(form);
    // The list is flat, a name followed by its value, hence the step of two. The connector number
    // is the form's position above, 0 for P1 and 3 for J1. It is -1 for the notes and options
    // sheets, which is harmless as their only field, DOCNO, is skipped below.
    for (int i = 0; i + 1 < map->replacements.size(); i += 2) {
        const QString &name = map->replacements.at(i);
        const QString &value = map->replacements.at(i + 1);
        bool number = false;
        // "IF4" gives 4 and is checked against interfaceText(), "12" gives 12 and is checked
        // against connectorText(). DOCNO and PRODUCT do not convert, leave number false and are
        // passed over.
        const int n = name.startsWith(QLatin1String("IF")) ? name.mid(2).toInt(&number) : name.toInt(&number);
        if (!number)
            continue;
        QCOMPARE(value, name.startsWith(QLatin1String("IF")) ? m_model->interfaceText(connector, n)
                                                             : m_model->connectorText(connector, n));
    }
}

void tst_Va38001ConnectorMaps::sheets_filledIntoSafeFilesAndShown()
{
    QVERIFY(m_rendered);
    // The serial number names the files with the characters that cannot move them elsewhere.
    for (ConnectorMapWidget *map : qAsConst(m_panel->connectorMaps)) {
        QCOMPARE(map->serialNumber, Va38001Serial);
        // Each bracket and the backslash of the serial number becomes one underscore: A(1)\2 turns
        // into A_1__2. The outer brackets belong to the file name itself.
        QCOMPARE(QFileInfo(map->pdfName()).fileName(), QStringLiteral("%1(A_1__2).pdf").arg(map->imageName));
        // A backslash let through could act as a folder separator, so the folder is checked as
        // well as the name.
        QCOMPARE(QFileInfo(map->pdfName()).absolutePath(), VCore::programPath(QStringLiteral("pdfs/va38001")));
    }
    // The form filler fills the sheet's form through its field file into that PDF.
    ConnectorMapWidget *options = m_panel->connectorMaps.last();
    // The whole argument list is compared, in order. The later J1 rendering does not show here
    // because the arguments were saved before it.
    QCOMPARE(m_fillerArguments, QStringList({options->formName(), "fill_form", options->fdfName(), "output",
                                             options->pdfName(), "flatten"}));
    // The J1 sheet went through the real tools: its PDF is there and shown.
    ConnectorMapWidget *j1 = sheet(QStringLiteral("j1interconnect"));
    QVERIFY2(QFileInfo::exists(j1->pdfName()), qPrintable(j1->pdfName()));
    QVERIFY2(j1->errorString.isEmpty(), qPrintable(j1->errorString));
    QVERIFY(!j1->image.isNull());
}

// Checks the J1 sheet from its field values through the flattened PDF to the picture, using what
// the second, real rendering left.
void tst_Va38001ConnectorMaps::j1Sheet_flattenedPdfCarriesTheTexts()
{
    QVERIFY(m_rendered);
    ConnectorMapWidget *map = sheet(QStringLiteral("j1interconnect"));
    QVERIFY(map);
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("2")), QStringLiteral("HF1 RX HI"));
    // The value holds a line break, so the PDF text is searched for its two lines separately.
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("IF4")), QStringLiteral("ARC (Cessna)\nRT328T"));
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("IF19")), QStringLiteral("+14 VDC LIGHTS"));

    const QString text = pdfText(map->pdfName());
    for (const QString &expected :
         {QStringLiteral("VA38-001 INTERCONNECT (S/N:A(1)\\2) REV A."), QStringLiteral("HF1 RX HI"),
          QStringLiteral("HF1 RX LO"), QStringLiteral("ARC (Cessna)"), QStringLiteral("RT328T"),
          QStringLiteral("+14 VDC LIGHTS"), QStringLiteral("LIGHTS INPUT"), QStringLiteral("RIGHT USER PHN LO"),
          QStringLiteral("LEFT USER")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    QVERIFY(!text.contains(QStringLiteral("Undefined")));

    // Its picture is the whole page at the view's resolution, and not blank.
    const QImage &image = map->image;
    QCOMPARE(image.size(), QSize(qRound(map->pageWidth * map->resolution), qRound(map->pageHeight * map->resolution)));
    int dark = 0;
    // Looks at every second pixel in both directions, about a quarter of the page. More than 1000
    // dark samples thus stand for roughly 4000 dark pixels, well above a few stray dots.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY2(dark > 1000, "the sheet's picture is blank");
}

// Shares the rows of sheets_sendTheirFields, so what a sheet sends and what its form offers are
// held to the same names. The docNo column is not used here.
void tst_Va38001ConnectorMaps::forms_offerExactlyTheFields_data()
{
    sheets_sendTheirFields_data();
}

// Reads the form files directly and needs no rendered sheet, so it does not test m_rendered. An
// empty result means that form and list agree; otherwise the text says how they differ.
void tst_Va38001ConnectorMaps::forms_offerExactlyTheFields()
{
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    const QString differs =
        formFieldsDiffer(StagedFiles::path(QStringLiteral("products/va38001/%1.cvnt").arg(form)), fields);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// These sheets are made outside the panel, so model and revision are set by hand and serialNumber
// stays unset. The model's data header does carry a serial number, yet the names lack it: they
// follow the sheet's own serialNumber. The document name drops the whole S/N part, while the file
// name gets XXXXXX in its place.
void tst_Va38001ConnectorMaps::docNames_withoutSerial()
{
    Va38001P1ConnectorMap p1;
    Va38001J2ConnectorMap j2;
    for (ConnectorMapWidget *map : {static_cast<ConnectorMapWidget *>(&p1), static_cast<ConnectorMapWidget *>(&j2)}) {
        map->model = m_model.get();
        map->revision = QStringLiteral("REV A");
    }
    QCOMPARE(p1.connectorDocName(), QStringLiteral("VA38-001 CONNECTOR MAP REV A."));
    QCOMPARE(j2.interconnectDocName(), QStringLiteral("VA38-001 INTERCONNECT REV A."));
    QCOMPARE(QFileInfo(p1.pdfName()).fileName(), QStringLiteral("p1connector(XXXXXX).pdf"));
}

void tst_Va38001ConnectorMaps::connectorRows_markTheSheetsOutOfDate()
{
    // Only rows the sheets read make them out of date; nothing is drawn here.
    m_panel->setDirty(false);
    // Writing 1 minus the present value turns 0 into 1 and 1 into 0, so each row really changes
    // and the unchanged flag means something.
    for (const int row : {int(Va38001Model::TxTimeoutRow), 86}) {
        const QModelIndex index = m_model->index(row, 0);
        QVERIFY(m_model->setData(index, 1 - m_model->data(index, Qt::EditRole).toInt(), Qt::EditRole));
    }
    QVERIFY(!m_panel->dirty);
    // The counterpart: a row that the J1 sheet reads must set the flag. Without it, a panel that
    // never became dirty would pass the check above.
    QVERIFY(m_model->setData(m_model->index(Va38001Model::J1Pin14Row, 0), 1, Qt::EditRole));
    QVERIFY(m_panel->dirty);
}

CORVANE_TEST_MAIN(tst_Va38001ConnectorMaps)
#include "tst_va38001connectormaps.moc"
