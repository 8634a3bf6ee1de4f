// The VCH3-001 sheets: their list, the one field each fills (through stand-ins for the sheet
// tools), their forms, and the P2 sheet filled and drawn by the outside programs.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnproductwidgets.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3001connectormappanel.h"
#include "vch3001connectormaps.h"
#include "vch3001model.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <memory>
#endif

namespace {

// The forms, the titles and Vch3001SheetIndex run in step: index 1 is p2connector, "P2 and P3
// Connector" and Vch3P2. A sheet that is added or moved must take the same place in all three,
// since the tests look up the panel's sheets by that index.
const QStringList vch3001SheetForms = {QStringLiteral("p1connector"), QStringLiteral("p2connector"),
                                       QStringLiteral("notesinterconnect"), QStringLiteral("j1interconnect"),
                                       QStringLiteral("optionsinterconnect")};

const QStringList vch3001SheetTitles = {QStringLiteral("P1 Connector"), QStringLiteral("P2 and P3 Connector"),
                                        QStringLiteral("Interconnect Notes"), QStringLiteral("J1 Interconnect"),
                                        QStringLiteral("Interconnect Options")};

enum Vch3001SheetIndex { Vch3P1 = 0, Vch3P2, Vch3Notes, Vch3J1, Vch3Options };

} // namespace

// The test functions share one panel, rendered in initTestCase(), and mostly check what was
// recorded there. Qt Test runs the slots in the order they are declared. p2Sheet_filledAndDrawn()
// has to stay last: it gives a shared sheet a serial number, which changes that sheet's field
// value and PDF name.
class tst_Vch3001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_listsTheFiveSheets();
    void render_documentNameOnly_data();
    void render_documentNameOnly();
    void render_startsFromNoFields();
    void forms_carryTheSheetsFields();
    void p2Sheet_filledAndDrawn();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Vch3001Model> m_model;
    std::unique_ptr<CvnProductWidgets> m_widgets;
    std::unique_ptr<Vch3001ConnectorMapPanel> m_panel;
    // Every sheet's field list after the first and the second renderAll.
    QList<QStringList> m_fields[2];
};

void tst_Vch3001ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    for (const QString &form : vch3001SheetForms)
        QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/%1.cvnt").arg(form)));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_model = std::make_unique<Vch3001Model>();
    m_model->afterCreated();
    m_model->newFile();
    m_widgets = std::make_unique<CvnProductWidgets>(m_model.get());
    m_panel = std::make_unique<Vch3001ConnectorMapPanel>(m_widgets.get());
    m_panel->init();

    // Clicks OK on a message box that would otherwise hold up the test. The check after the block
    // then fails with the box's text if one came up.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    {
        const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
        QVERIFY(tools.ready());
        for (int round = 0; round < 2; ++round) {
            m_panel->renderAll();
            QVERIFY(!m_panel->dirty);
            for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
                m_fields[round] << sheet->replacements;
        }
    }
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
}

// Takes things down in the reverse order of their making: the panel was given a pointer to the
// widgets, and the widgets one to the model, so neither may outlive what it points to.
void tst_Vch3001ConnectorMaps::cleanupTestCase()
{
    m_panel.reset();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

void tst_Vch3001ConnectorMaps::panel_listsTheFiveSheets()
{
    QCOMPARE(m_panel->connectorMaps.size(), vch3001SheetTitles.size());
    QCOMPARE(m_panel->sheetList->count(), vch3001SheetTitles.size());
    for (int i = 0; i < vch3001SheetTitles.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        QCOMPARE(sheet->title, vch3001SheetTitles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), vch3001SheetTitles.at(i));
        QCOMPARE(sheet->imageName, vch3001SheetForms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("vch3"));
        QCOMPARE(sheet->drawing, QStringLiteral("vch3001"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->model, m_model.get());
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/vch3001/%1.cvnt").arg(vch3001SheetForms.at(i))));
    }
    // The loop above compares only texts and names; these casts give null if a place in the list
    // holds a sheet of another class.
    QVERIFY(qobject_cast<Vch3001P1ConnectorMap *>(m_panel->connectorMaps.at(Vch3P1)));
    QVERIFY(qobject_cast<Vch3001P2ConnectorMap *>(m_panel->connectorMaps.at(Vch3P2)));
    QVERIFY(qobject_cast<Vch3001NotesConnectorMap *>(m_panel->connectorMaps.at(Vch3Notes)));
    QVERIFY(qobject_cast<Vch3001J1ConnectorMap *>(m_panel->connectorMaps.at(Vch3J1)));
    QVERIFY(qobject_cast<Vch3001OptionsConnectorMap *>(m_panel->connectorMaps.at(Vch3Options)));
}

// A field list is flat, a field's name followed by its value, so one filled field makes two
// strings. Without a serial number the document name has no "(S/N:...)" part. The enum values are
// cast to int because a data row must stream the very type its column was added with.
void tst_Vch3001ConnectorMaps::render_documentNameOnly_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QStringList>("fields");
    const QStringList connector{QStringLiteral("DOCNO"), QStringLiteral("VCH3-001 CONNECTOR MAP REV A.")};
    const QStringList interconnect{QStringLiteral("DOCNO"), QStringLiteral("VCH3-001 INTERCONNECT REV A.")};
    QTest::newRow("P1") << int(Vch3P1) << connector;
    QTest::newRow("P2") << int(Vch3P2) << connector;
    QTest::newRow("notes") << int(Vch3Notes) << interconnect;
    QTest::newRow("J1") << int(Vch3J1) << interconnect;
    QTest::newRow("options") << int(Vch3Options) << interconnect;
}

void tst_Vch3001ConnectorMaps::render_documentNameOnly()
{
    QFETCH(int, sheet);
    QFETCH(QStringList, fields);
    // Looks at the lists recorded after the first renderAll() and renders nothing itself.
    QCOMPARE(m_fields[0].at(sheet), fields);
}

// A second render starts every sheet from no fields; each sheet filled its own form (the
// stand-in passed the form on as the filled sheet).
void tst_Vch3001ConnectorMaps::render_startsFromNoFields()
{
    // Fields carried over from the first render would show here as four strings in place of two.
    QCOMPARE(m_fields[1], m_fields[0]);
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        QFile filled(sheet->pdfName());
        QFile form(sheet->formName());
        QVERIFY2(filled.open(QIODevice::ReadOnly) && form.open(QIODevice::ReadOnly), qPrintable(sheet->pdfName()));
        QVERIFY2(filled.readAll() == form.readAll(), qPrintable(sheet->pdfName()));
    }
}

// Each form declares exactly the fields its sheet fills.
void tst_Vch3001ConnectorMaps::forms_carryTheSheetsFields()
{
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        // Only the field names are compared, not their values. The helper returns the difference
        // as text, empty when there is none.
        const QString differs = formFieldsDiffer(sheet->formName(), sheetFieldNames(sheet->replacements));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

// Filled by pdftk, flattened and drawn by Ghostscript, with the serial number in its name.
void tst_Vch3001ConnectorMaps::p2Sheet_filledAndDrawn()
{
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    ConnectorMapWidget *sheet = m_panel->connectorMaps.at(Vch3P2);
    sheet->serialNumber = QStringLiteral("4711");
    // The test expects false from render() on a good run, so success is judged below by the PDF,
    // the empty errorString and the image.
    QVERIFY(!sheet->render());
    QCOMPARE(sheet->replacements,
             (QStringList{QStringLiteral("DOCNO"), QStringLiteral("VCH3-001 CONNECTOR MAP (S/N:4711) REV A.")}));
    QCOMPARE(sheet->pdfName(), VCore::programPath(QStringLiteral("pdfs/vch3001/p2connector(4711).pdf")));
    QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
    QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
    QVERIFY(!sheet->image.isNull());
    const QString text = pdfText(sheet->pdfName());
    // The first text is the filled field. The other two are not among the replacements, so finding
    // them shows that the form's own text came through.
    for (const char *expected : {"VCH3-001 CONNECTOR MAP (S/N:4711) REV A.", "P2 AND P3 CONNECTOR", "HEADSET MIC HI"})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + QLatin1Char('\n') + text));
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
}

// The test class is declared in this .cpp file, so its moc output has to be included here; without
// it the class's meta-object code would be missing at link time.
CORVANE_TEST_MAIN(tst_Vch3001ConnectorMaps)
#include "tst_vch3001connectormaps.moc"
