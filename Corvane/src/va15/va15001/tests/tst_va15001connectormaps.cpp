// The VA15-001's wiring sheets: three installed forms shown as they are, whatever the unit. All
// sheets are drawn once through stand-in sheet tools; the connector map once through Ghostscript.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va15001connectormaps.h"
#include "va15001model.h"
#include "va15001widgets.h"
#include "vcore.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>

#include <memory>
#endif

namespace {

// The order counts: the tests match entry i with sheet i of the panel and build the path
// products/va15001/<name>.cvnt from it.
const QStringList va15001Forms{"connectormap", "j1interconnect", "notesinterconnect"};

} // namespace

// One panel, built in initTestCase(), serves all the tests here, so a test that changes a sheet
// has to put it back.
class tst_Va15001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_sheetsInOrder();
    void sheets_showTheFormWhateverTheSerial_data();
    void sheets_showTheFormWhateverTheSerial();
    void sheets_drawnAsInstalled();
    void forms_haveNoFieldsToFill();
    void connectorMap_realDraw();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va15001Model> m_model;
    std::unique_ptr<Va15001Widgets> m_widgets;
    std::unique_ptr<Va15001ConnectorMapPanel> m_panel;
    // The controls taken from the widget list. A QPointer turns null when its widget is destroyed
    // elsewhere, so the cleanup cannot delete one twice.
    QList<QPointer<CvnWidget>> m_controls;
};

// The order matters: the program folder and its installed files come first, then the model, the
// widgets made for it and the panel made for the widgets. The panel is initialised last, once the
// model holds a new file.
void tst_Va15001ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15001/va15001.dat")));
    for (const QString &form : va15001Forms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/va15001/%1.cvnt").arg(form)), qPrintable(form));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
    m_model = std::make_unique<Va15001Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va15001Widgets>(m_model.get());
    m_panel = std::make_unique<Va15001ConnectorMapPanel>(m_widgets.get());
    m_model->newFile();
    for (CvnWidget *control : qAsConst(m_widgets->widgetList))
        m_controls << control;
    m_panel->init();
}

// Takes things down in the reverse order, so that nothing outlives what it was built on. Deleting
// a control that is already gone is a delete of null, which does nothing.
void tst_Va15001ConnectorMaps::cleanupTestCase()
{
    m_panel.reset();
    for (const QPointer<CvnWidget> &control : qAsConst(m_controls))
        delete control.data();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

void tst_Va15001ConnectorMaps::panel_sheetsInOrder()
{
    const QStringList titles{"Connector Map", "Interconnect", "Interconnect Notes"};
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    // Both counts are checked before the loop, which indexes the sheets, the list items, the
    // classes and the form names with the same i.
    QCOMPARE(sheets.size(), titles.size());
    QCOMPARE(m_panel->sheetList->count(), titles.size());
    const QList<const QMetaObject *> classes{&Va15001ConnectorMap::staticMetaObject,
                                             &Va15001J1InterConnectMap::staticMetaObject,
                                             &Va15001InterConnectNotesMap::staticMetaObject};
    for (int i = 0; i < sheets.size(); ++i) {
        ConnectorMapWidget *sheet = sheets.at(i);
        // Comparing meta objects asks for the exact class; a derived class would not match.
        QCOMPARE(sheet->metaObject(), classes.at(i));
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, va15001Forms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("va15"));
        QCOMPARE(sheet->drawing, QStringLiteral("va15001"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
    }
}

void tst_Va15001ConnectorMaps::sheets_showTheFormWhateverTheSerial_data()
{
    QTest::addColumn<QString>("serial");
    QTest::newRow("none") << QString();
    QTest::newRow("a serial") << QStringLiteral("4711");
}

void tst_Va15001ConnectorMaps::sheets_showTheFormWhateverTheSerial()
{
    QFETCH(QString, serial);
    for (int i = 0; i < m_panel->connectorMaps.size(); ++i) {
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        // The sheet is shared with the other tests, so its serial number is kept here and restored
        // at the end of the turn.
        const QString before = sheet->serialNumber;
        sheet->serialNumber = serial;
        const QString expected = VCore::programPath(QStringLiteral("products/va15001/%1.cvnt").arg(va15001Forms.at(i)));
        QCOMPARE(sheet->formName(), expected);
        QCOMPARE(sheet->pdfName(), expected);
        sheet->serialNumber = before;
    }
}

void tst_Va15001ConnectorMaps::sheets_drawnAsInstalled()
{
    // Answers a message box that would otherwise block the run; the check at the end demands that
    // none came up.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    for (ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
        // render() returns false when the sheet was drawn, hence the negation.
        QVERIFY(!sheet->render());
        // Nothing is filled: the installed form itself is drawn.
        QVERIFY(sheet->replacements.isEmpty());
        QVERIFY(!tools.filler().ran());
        QVERIFY(tools.drawer().ran());
        QVERIFY2(tools.drawer().arguments().contains(sheet->formName()),
                 qPrintable(tools.drawer().arguments().join(QLatin1Char(' '))));
    }
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

// Shown as installed: a field would stay empty on the page.
void tst_Va15001ConnectorMaps::forms_haveNoFieldsToFill()
{
    for (ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        // The helper describes how the form's fields differ from the expected list. Against an
        // empty list, an empty answer means that the form has no fields.
        const QString differs = formFieldsDiffer(sheet->formName(), QStringList());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

void tst_Va15001ConnectorMaps::connectorMap_realDraw()
{
    ConnectorMapWidget *map = m_panel->connectorMaps.first();
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!map->render());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QVERIFY2(map->errorString.isEmpty(), qPrintable(map->errorString));
    QVERIFY(!map->image.isNull());
    // The drawn PDF is the installed form itself, so it must still be there after drawing and not
    // be removed like a temporary file.
    QVERIFY(QFileInfo::exists(map->formName()));
}

CORVANE_TEST_MAIN(tst_Va15001ConnectorMaps)
#include "tst_va15001connectormaps.moc"
