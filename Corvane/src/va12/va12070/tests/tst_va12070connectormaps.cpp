// The VA12-070's wiring sheets: the VA12-001's twelve, filed under its own forms and names, filled
// and drawn once through stand-ins for the sheet tools.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "productcontrols.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001connectormappanel.h"
#include "va12001connectorsheets.h"
#include "va12001model.h"
#include "va12001widgets.h"
#include "va12070connectormappanel.h"
#include "va12070model.h"
#include "vcore.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <memory>
#endif

namespace {

// Order matters: the tests match entry i with sheet i of the panel, so index 0 is connectorsheet1
// and index 6 is interconnectsheet1. The same names locate the .cvnt forms that initTestCase()
// installs.
const QStringList va12070SheetForms = {
    QStringLiteral("connectorsheet1"),    QStringLiteral("connectorsheet2"),    QStringLiteral("connectorsheet3"),
    QStringLiteral("connectorsheet4"),    QStringLiteral("connectorsheet5"),    QStringLiteral("interconnectsheet1"),
    QStringLiteral("interconnectsheet2"), QStringLiteral("interconnectsheet3"), QStringLiteral("interconnectsheet4"),
    QStringLiteral("interconnectsheet5"), QStringLiteral("interconnectsheet6"), QStringLiteral("interconnectsheet7")};

// A sheet of another class gives a one-entry list instead of a null dereference, and that entry
// then shows up as readable text in the failed comparison.
QStringList va12070Fields(const ConnectorMapWidget *sheet)
{
    const auto *form = qobject_cast<const Va12001FormSheet *>(sheet);
    return form ? form->fields() : QStringList{QStringLiteral("not a form sheet")};
}

} // namespace

// Both panels are built, and ours rendered, once in initTestCase(); the tests only look at the
// results. QtTest runs the slots in declaration order, so the edit of row 2 in the texts test
// happens after the rendered fields were captured and cannot disturb the render test.
class tst_Va12070ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_theVa12001SheetsUnderItsDrawing();
    void sheets_theVa12001TextsUnderItsNames();
    void render_fillsItsFormsIntoItsFolder();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    // m_ours and m_theirs hold the models and widgets that the two panels are built on, so they
    // have to outlive m_panel and m_basePanel.
    std::unique_ptr<CorvaneTest::ProductControls<Va12070Model, Va12001Widgets>> m_ours;
    std::unique_ptr<CorvaneTest::ProductControls<Va12001Model, Va12001Widgets>> m_theirs;
    std::unique_ptr<Va12070ConnectorMapPanel> m_panel;
    std::unique_ptr<Va12001ConnectorMapPanel> m_basePanel;
    QStringList m_fillerArguments;
    QList<QStringList> m_rendered;
    // One field list per sheet, taken just before renderAll(); entry i is compared with entry i of
    // m_rendered.
    QList<QStringList> m_fieldsWhenRendered;
    // Starts as true so that the check for false can only pass once renderAll() has run and the
    // panel's own flag was copied here.
    bool m_dirtyAfterRender = true;
};

void tst_Va12070ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    for (const QString &form : va12070SheetForms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/va12070/%1.cvnt").arg(form)), qPrintable(form));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_ours = std::make_unique<CorvaneTest::ProductControls<Va12070Model, Va12001Widgets>>();
    m_theirs = std::make_unique<CorvaneTest::ProductControls<Va12001Model, Va12001Widgets>>();
    m_panel = std::make_unique<Va12070ConnectorMapPanel>(m_ours->widgets.get());
    // init() is called on the finished object: it is virtual, and a call from the base constructor
    // would not reach the override that sets drawing and revision.
    m_panel->init();
    m_basePanel = std::make_unique<Va12001ConnectorMapPanel>(m_theirs->widgets.get());
    m_basePanel->init();

    // Stands ready before the rendering starts, so that a message box raised by it is answered and
    // reported by the last check here instead of holding up the run.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    QVERIFY(tools.ready());
    // Read before renderAll(), so that the render test compares what the sheets offered with what
    // was really handed on for filling.
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
        m_fieldsWhenRendered << va12070Fields(sheet);
    m_panel->renderAll();
    m_dirtyAfterRender = m_panel->dirty;
    m_fillerArguments = tools.filler().arguments();
    for (const ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps))
        m_rendered << sheet->replacements;
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
}

// Takes things down in the reverse sense of initTestCase(): panels before the widgets they were
// given, and the program folder last because it was there first.
void tst_Va12070ConnectorMaps::cleanupTestCase()
{
    m_panel.reset();
    m_basePanel.reset();
    m_ours.reset();
    m_theirs.reset();
    m_folder.reset();
}

void tst_Va12070ConnectorMaps::panel_theVa12001SheetsUnderItsDrawing()
{
    QCOMPARE(m_panel->connectorMaps.size(), 12);
    QCOMPARE(m_panel->sheetList->count(), 12);
    for (int i = 0; i < 12; ++i) {
        const ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        const ConnectorMapWidget *base = m_basePanel->connectorMaps.at(i);
        // The class names have to be equal because the VA12-070 panel adds no sheet classes; it
        // only changes drawing and revision on the sheets it inherits.
        QCOMPARE(sheet->metaObject()->className(), base->metaObject()->className());
        QCOMPARE(sheet->title, base->title);
        QCOMPARE(m_panel->sheetList->item(i)->text(), base->title);
        QCOMPARE(sheet->imageName, va12070SheetForms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("Va12"));
        QCOMPARE(sheet->drawing, QStringLiteral("va12070"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        // Compares addresses, which shows that the sheet is bound to this product's model and not
        // to the one behind m_basePanel.
        QCOMPARE(sheet->model, &m_ours->model);
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/va12070/%1.cvnt").arg(va12070SheetForms.at(i))));
        // Each of its forms declares exactly the fields its sheet fills.
        const QString differs = formFieldsDiffer(sheet->formName(), sheetFieldNames(va12070Fields(sheet)));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

// The sheets say what the VA12-001's say (their fixed title too), under the VA12-070's code.
void tst_Va12070ConnectorMaps::sheets_theVa12001TextsUnderItsNames()
{
    CorvaneTest::ModalAnswerer duplicate(QMessageBox::Ok, 2);
    // The same legend goes into row 2 of both models, so the sheets are compared with an edited
    // value and not with defaults alone.
    QVERIFY(m_ours->model.setData(m_ours->value(2), QStringLiteral("HF1")));
    QVERIFY(m_theirs->model.setData(m_theirs->value(2), QStringLiteral("HF1")));
    for (int i = 0; i < 12; ++i) {
        QStringList expected = va12070Fields(m_basePanel->connectorMaps.at(i));
        // Works in place on the copied list and leaves entries without the code alone. For
        // example, "VA12-001 CONNECTOR MAP REV A." becomes "VA12-070 CONNECTOR MAP REV A.", while
        // "P1" stays as it is.
        expected.replaceInStrings(QStringLiteral("VA12-001"), QStringLiteral("VA12-070"));
        const QStringList fields = va12070Fields(m_panel->connectorMaps.at(i));
        QCOMPARE(fields, expected);
        // The comparison above would also pass if neither sheet carried a product code, so its
        // presence is checked separately.
        QVERIFY(fields.join(' ').contains(QStringLiteral("VA12-070")));
    }
    // The list runs name, value, name, value, so 14 entries are the first seven fields, from PNO
    // with "P1" to DOCNO.
    const QStringList p1 = va12070Fields(m_panel->connectorMaps.at(0));
    // TITLE1 is the sheets' fixed title, shorter than productDescription(), which goes on with
    // "with RX Volume Control".
    QCOMPARE(p1.mid(0, 14),
             (QStringList{"PNO", "P1", "PREPARED", "Corvane", "TITLE1",
                          "Audio Controller - Ten Transceiver", "TITLE2",
                          "P1 - Receive Connector", "PARTNO", "VA12-070", "SHEET", "1/5", "DOCNO",
                          "VA12-070 CONNECTOR MAP REV A."}));
    // Index 6 is the first interconnect sheet. It opens with DOCNO, where the connector sheets
    // open with PNO.
    QCOMPARE(va12070Fields(m_panel->connectorMaps.at(6)).mid(0, 2),
             (QStringList{"DOCNO", "VA12-070 INTERCONNECT REV A."}));
}

void tst_Va12070ConnectorMaps::render_fillsItsFormsIntoItsFolder()
{
    QVERIFY(!m_dirtyAfterRender);
    QCOMPARE(m_rendered.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        // The file name starts with the form's name, so sheet 0 goes to
        // "connectorsheet1(XXXXXX).pdf" and no two sheets share a file.
        QCOMPARE(QFileInfo(sheet->pdfName()).fileName(), QStringLiteral("%1(XXXXXX).pdf").arg(va12070SheetForms.at(i)));
        QCOMPARE(QFileInfo(sheet->pdfName()).dir().dirName(), QStringLiteral("va12070"));
        QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
        // Without this, an empty capture on both sides would satisfy the comparison that follows.
        QVERIFY(!m_rendered.at(i).isEmpty());
        QCOMPARE(m_rendered.at(i), m_fieldsWhenRendered.at(i));
    }
    // The last sheet filled: its own form into its own file.
    QVERIFY(m_fillerArguments.contains(m_panel->connectorMaps.last()->formName()));
    QVERIFY(m_fillerArguments.contains(m_panel->connectorMaps.last()->pdfName()));
}

// The .moc file is included after the class because a Q_OBJECT class declared in a .cpp file needs
// its generated code in the same translation unit.
CORVANE_TEST_MAIN(tst_Va12070ConnectorMaps)
#include "tst_va12070connectormaps.moc"
