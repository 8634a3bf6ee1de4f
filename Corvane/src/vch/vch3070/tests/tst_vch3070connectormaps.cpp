// The VCH3-070 and VCH3-N70 sheets: their list, drawing texts, the one field each fills (through
// stand-ins for the sheet tools) and their forms.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnproductwidgets.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3070connectormappanel.h"
#include "vch3070connectormaps.h"
#include "vch3070model.h"
#include "vch3n70model.h"

#include <QDir>
#include <QListWidget>

#include <memory>
#endif

namespace {

// In sheet order: index i here, in vch3070SheetTitles and in the panel's connectorMaps is the same
// sheet. Both products use these names, each in its own folder.
const QStringList vch3070SheetForms = {QStringLiteral("connectorsheet1"), QStringLiteral("connectorsheet2"),
                                       QStringLiteral("interconnectsheet1"), QStringLiteral("interconnectsheet2"),
                                       QStringLiteral("interconnectsheet3")};
const QStringList vch3070SheetTitles = {QStringLiteral("P1 Main Connector"), QStringLiteral("P2 and P3 Connector Map"),
                                        QStringLiteral("Interconnect Notes"), QStringLiteral("Main Connector"),
                                        QStringLiteral("Configuration and Music Options")};
// Sheets 1 and 2 are connector maps, the rest interconnect drawings.
constexpr int Vch3070ConnectorSheets = 2;

// One product's sheets, rendered twice through the stand-ins.
struct Vch3070Sheets
{
    // Members are destroyed in reverse order, so the panel goes before the widgets it was given,
    // and those before their model.
    std::unique_ptr<Vch3070Model> model;
    std::unique_ptr<CvnProductWidgets> widgets;
    std::unique_ptr<Vch3070ConnectorMapPanel> panel;
    // One entry per sheet for each round, holding field name and text in turn.
    QList<QStringList> fields[2];
};

} // namespace

class tst_Vch3070ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_listsTheFiveSheets_data();
    void panel_listsTheFiveSheets();
    void render_documentNameOnly_data();
    void render_documentNameOnly();

private:
    Vch3070Sheets &sheets(bool nvg) { return m_sheets[nvg ? 1 : 0]; }

    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    Vch3070Sheets m_sheets[2];
};

// If a check fails here, Qt Test runs none of the test functions, so these can use the panels
// without a null check.
void tst_Vch3070ConnectorMaps::initTestCase()
{
    // A member and not a local, since the forms are still compared after this function has
    // returned.
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    for (const QString &form : vch3070SheetForms) {
        QVERIFY(StagedFiles::install(QStringLiteral("products/vch3070/%1.cvnt").arg(form)));
        // The folder's mixed case has to match the sheets' drawing name, or a case-sensitive file
        // system would not find the forms.
        QVERIFY(StagedFiles::install(QStringLiteral("products/Vch3n70/%1.cvnt").arg(form)));
    }
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    // Answers a message box with OK, so that a failing render does not leave the run waiting for a
    // click; the last line here turns any such box into a failure with its text.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    QVERIFY(tools.ready());
    for (const bool nvg : {false, true}) {
        Vch3070Sheets &product = sheets(nvg);
        product.model.reset(nvg ? new Vch3N70Model : new Vch3070Model);
        product.model->afterCreated();
        product.model->newFile();
        // The plain base class, not Vch3070Widgets: the sheets are under test, not the head's
        // controls.
        product.widgets = std::make_unique<CvnProductWidgets>(product.model.get());
        product.panel.reset(nvg ? new Vch3N70ConnectorMapPanel(product.widgets.get())
                                : new Vch3070ConnectorMapPanel(product.widgets.get()));
        product.panel->init();
        // The second round shows that a render starts afresh. Were the fields appended to the old
        // ones, a sheet would hold four strings instead of two.
        for (int round = 0; round < 2; ++round) {
            product.panel->renderAll();
            QVERIFY(!product.panel->dirty);
            for (const ConnectorMapWidget *sheet : qAsConst(product.panel->connectorMaps))
                product.fields[round] << sheet->replacements;
        }
    }
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
}

void tst_Vch3070ConnectorMaps::cleanupTestCase()
{
    // Taken down in the reverse order of their making, because the panel was given the widgets and
    // the widgets the model; the folder goes last.
    for (Vch3070Sheets &product : m_sheets) {
        product.panel.reset();
        product.widgets.reset();
        product.model.reset();
    }
    m_folder.reset();
}

// Qt Test pairs this with the test of the same name by the _data ending and runs that test once
// per row.
void tst_Vch3070ConnectorMaps::panel_listsTheFiveSheets_data()
{
    QTest::addColumn<bool>("nvg");
    QTest::addColumn<QString>("drawing");
    QTest::newRow("VCH3-070") << false << "vch3070";
    QTest::newRow("VCH3-N70") << true << "Vch3n70";
}

void tst_Vch3070ConnectorMaps::panel_listsTheFiveSheets()
{
    QFETCH(bool, nvg);
    QFETCH(QString, drawing);
    const Vch3070Sheets &product = sheets(nvg);
    const Vch3070ConnectorMapPanel &panel = *product.panel;
    // A wrong count ends the test here, which keeps the at(i) and item(i) calls below in range.
    QCOMPARE(panel.connectorMaps.size(), vch3070SheetTitles.size());
    QCOMPARE(panel.sheetList->count(), vch3070SheetTitles.size());
    for (int i = 0; i < vch3070SheetTitles.size(); ++i) {
        const ConnectorMapWidget *sheet = panel.connectorMaps.at(i);
        QCOMPARE(sheet->title, vch3070SheetTitles.at(i));
        QCOMPARE(panel.sheetList->item(i)->text(), vch3070SheetTitles.at(i));
        QCOMPARE(sheet->imageName, vch3070SheetForms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("vch3"));
        QCOMPARE(sheet->drawing, drawing);
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->model, product.model.get());
        // For the night-vision head the first path ends in products/Vch3n70/connectorsheet1.cvnt.
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/%1/%2.cvnt").arg(drawing, vch3070SheetForms.at(i))));
        // Each form declares exactly the fields its sheet fills.
        const QString differs = formFieldsDiffer(sheet->formName(), sheetFieldNames(sheet->replacements));
        // An empty text means no difference; otherwise the text is the failure message.
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
    // The cast gives null for another class, so a sheet with the right title and form but the
    // wrong type still fails.
    QVERIFY(qobject_cast<Vch3070ConnectorSheet1Map *>(panel.connectorMaps.at(0)));
    QVERIFY(qobject_cast<Vch3070ConnectorSheet2Map *>(panel.connectorMaps.at(1)));
    QVERIFY(qobject_cast<Vch3070InterconnectSheet1Map *>(panel.connectorMaps.at(2)));
    QVERIFY(qobject_cast<Vch3070InterconnectSheet2Map *>(panel.connectorMaps.at(3)));
    QVERIFY(qobject_cast<Vch3070InterconnectSheet3Map *>(panel.connectorMaps.at(4)));
}

void tst_Vch3070ConnectorMaps::render_documentNameOnly_data()
{
    QTest::addColumn<bool>("nvg");
    QTest::addColumn<QString>("code");
    QTest::newRow("VCH3-070") << false << "VCH3-070";
    QTest::newRow("VCH3-N70") << true << "VCH3-N70";
}

// Every render starts from no fields and fills the document name only.
void tst_Vch3070ConnectorMaps::render_documentNameOnly()
{
    QFETCH(bool, nvg);
    QFETCH(QString, code);
    const Vch3070Sheets &product = sheets(nvg);
    QList<QStringList> expected;
    for (int i = 0; i < vch3070SheetForms.size(); ++i) {
        // Indexes 0 and 1 are connector maps, 2 to 4 interconnects: the VCH3-N70's third sheet
        // expects "VCH3-N70 INTERCONNECT REV A.".
        const QString kind = i < Vch3070ConnectorSheets ? QStringLiteral("CONNECTOR MAP") : QStringLiteral("INTERCONNECT");
        expected << QStringList{QStringLiteral("DOCNO"), QStringLiteral("%1 %2 REV A.").arg(code, kind)};
    }
    // Whole lists are compared, so an extra field, a missing sheet or a changed order fails as
    // well as a wrong text.
    QCOMPARE(product.fields[0], expected);
    QCOMPARE(product.fields[1], expected);
}

CORVANE_TEST_MAIN(tst_Vch3070ConnectorMaps)
#include "tst_vch3070connectormaps.moc"
