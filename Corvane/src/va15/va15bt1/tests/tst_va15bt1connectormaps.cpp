// The VA15-BT1 wiring sheets: the VA15-001 connector map and three of its own, every one the
// installed form of the va15bt1 folder.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va15bt1connectormaps.h"
#include "va15bt1model.h"
#include "va15bt1widgets.h"
#include "vcore.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>

#include <memory>
#endif

namespace {

// In the panel's order: entry i is the form of sheet i, which panel_fourSheetsInOrder counts on.
const QStringList va15bt1Forms{"connectormap", "j2j3interconnect", "optionscellinterconnect",
                               "optionsmusicinterconnect"};

} // namespace

// One model, one widgets object and one panel serve all three tests. They are built in
// initTestCase and taken down in cleanupTestCase, so a test that changed a sheet would pass the
// change on to the next.
class tst_Va15BT1ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_fourSheetsInOrder();
    void sheets_drawnAsInstalledFromTheProductFolder();
    void ownSheet_realDraw();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va15BT1Model> m_model;
    std::unique_ptr<Va15BT1Widgets> m_widgets;
    std::unique_ptr<Va15BT1ConnectorMapPanel> m_panel;
    // Guarded pointers: a control deleted together with the panel reads as null here, so cleanup
    // deletes only those still alive.
    QList<QPointer<CvnWidget>> m_controls;
};

void tst_Va15BT1ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15001/va15001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15bt1/va15bt1.dat")));
    // Only this product's forms: a sheet that looked in the VA15-001 folder would find nothing.
    for (const QString &form : va15bt1Forms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/va15bt1/%1.cvnt").arg(form)), qPrintable(form));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // Relative paths used from here on start in the test's own program folder.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
    m_model = std::make_unique<Va15BT1Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va15BT1Widgets>(m_model.get());
    m_panel = std::make_unique<Va15BT1ConnectorMapPanel>(m_widgets.get());
    m_model->newFile();
    // The list is noted before init, while the controls are still as the widgets object made them.
    for (CvnWidget *control : qAsConst(m_widgets->widgetList))
        m_controls << control;
    m_panel->init();
}

void tst_Va15BT1ConnectorMaps::cleanupTestCase()
{
    // The panel goes first, then the controls that outlived it; deleting a null pointer does
    // nothing. The widgets object goes before the model it was made with, and the folder last,
    // since the installed files lie in it.
    m_panel.reset();
    for (const QPointer<CvnWidget> &control : qAsConst(m_controls))
        delete control.data();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

void tst_Va15BT1ConnectorMaps::panel_fourSheetsInOrder()
{
    const QStringList titles{"Connector Map", "J2 and J3 Interconnect", "Cell Interconnect Options",
                             "Music Interconnect Options"};
    // Comparing meta-objects asks for the exact class: a sheet of a derived or base class would
    // fail.
    const QList<const QMetaObject *> classes{&Va15001ConnectorMap::staticMetaObject,
                                             &Va15BT1J2J3InterConnectMap::staticMetaObject,
                                             &Va15BT1CellOptionsMap::staticMetaObject,
                                             &Va15BT1MusicOptionsMap::staticMetaObject};
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    // Checked before the loop, as a failed QCOMPARE leaves the function and at(i) needs the index
    // in range.
    QCOMPARE(sheets.size(), titles.size());
    QCOMPARE(m_panel->sheetList->count(), titles.size());
    for (int i = 0; i < sheets.size(); ++i) {
        ConnectorMapWidget *sheet = sheets.at(i);
        QCOMPARE(sheet->metaObject(), classes.at(i));
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, va15bt1Forms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("va15"));
        QCOMPARE(sheet->drawing, QStringLiteral("va15bt1"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        const QString form = VCore::programPath(QStringLiteral("products/va15bt1/%1.cvnt").arg(va15bt1Forms.at(i)));
        // Form and PDF are the same path: the installed form itself is drawn, with no filled copy
        // between.
        QCOMPARE(sheet->formName(), form);
        QCOMPARE(sheet->pdfName(), form);
    }
}

void tst_Va15BT1ConnectorMaps::sheets_drawnAsInstalledFromTheProductFolder()
{
    // Answers a message box with Ok, so that an error box cannot hold up the run; the check after
    // the loop then fails if one came up.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    for (ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        // Shown as installed: a field would stay empty on the page.
        const QString differs = formFieldsDiffer(sheet->formName(), QStringList());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        // Made anew for each sheet, so that what the filler and the drawer report belongs to this
        // sheet alone.
        const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
        // False is the good result here: ownSheet_realDraw expects it together with an empty error
        // text.
        QVERIFY(!sheet->render());
        QVERIFY(sheet->replacements.isEmpty());
        // With no replacements the filling step is left out, and the drawer gets the installed
        // form as its argument.
        QVERIFY(!tools.filler().ran());
        QVERIFY(tools.drawer().ran());
        QVERIFY2(tools.drawer().arguments().contains(sheet->formName()),
                 qPrintable(tools.drawer().arguments().join(QLatin1Char(' '))));
    }
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

void tst_Va15BT1ConnectorMaps::ownSheet_realDraw()
{
    // Sheet 1 is the J2 and J3 interconnect, the first of the product's own classes. No tools are
    // swapped in here, so the drawing is a real one and has to leave an image.
    ConnectorMapWidget *sheet = m_panel->connectorMaps.at(1);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!sheet->render());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
    QVERIFY(!sheet->image.isNull());
}

CORVANE_TEST_MAIN(tst_Va15BT1ConnectorMaps)
#include "tst_va15bt1connectormaps.moc"
