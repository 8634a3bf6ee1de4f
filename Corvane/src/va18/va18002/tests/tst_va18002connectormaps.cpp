// The VA18-002's wiring sheets: four installed forms shown as they are and the P7 connector map
// filled with its pin texts. Sheets are drawn through stand-in sheet tools; the P7 sheet once
// through the real pdftk and Ghostscript.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va18002connectormaps.h"
#include "va18002model.h"
#include "va18002widgets.h"
#include "vcore.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>

#include <memory>
#endif

namespace {

// In panel order: entry i is the form of the panel's sheet i, and the tests below index both lists
// together.
const QStringList va18002Forms{"connectorsheet1", "connectorsheet2", "interconnectsheet1", "interconnectsheet2",
                               "interconnectsheet3"};
// Index of the P7 sheet both in the panel and in va18002Forms, where it is connectorsheet2.
const int va18002P7Sheet = 1;

} // namespace

class tst_Va18002ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_sheetsInOrder();
    void fixedSheets_drawTheInstalledForm();
    void forms_haveTheirFields();
    void p7Sheet_fillsPinTexts();
    void p7Sheet_realFill();

private:
    // Declared in the order they are built: the widgets hold a pointer to the model and the panel
    // one to the widgets, so teardown has to run the other way.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va18002Model> m_model;
    std::unique_ptr<Va18002Widgets> m_widgets;
    std::unique_ptr<Va18002ConnectorMapPanel> m_panel;
    // Guarded pointers, because a control may be destroyed together with the panel it sits on; its
    // entry then turns null.
    QList<QPointer<CvnWidget>> m_controls;
};

// Builds one program folder, model and panel for all the tests. The data and form files have to be
// installed before the model and the sheets are made and used.
void tst_Va18002ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15001/va15001.dat")));
    for (const QString &form : va18002Forms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/va18002/%1.cvnt").arg(form)), qPrintable(form));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // Relative paths resolve against the program folder from here on.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
    m_model = std::make_unique<Va18002Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va18002Widgets>(m_model.get());
    m_panel = std::make_unique<Va18002ConnectorMapPanel>(m_widgets.get());
    m_model->newFile();
    // Noted before the panel is set up, so that cleanup can tell which controls are still alive
    // after the panel has gone.
    for (CvnWidget *control : qAsConst(m_widgets->widgetList))
        m_controls << control;
    m_panel->init();
}

// Takes everything down in reverse: the panel first, then the controls it left behind, then the
// widgets and the model they were made on, and the program folder last.
void tst_Va18002ConnectorMaps::cleanupTestCase()
{
    m_panel.reset();
    // Deleting a null pointer does nothing, so controls that went with the panel are not deleted
    // twice.
    for (const QPointer<CvnWidget> &control : qAsConst(m_controls))
        delete control.data();
    m_widgets.reset();
    m_model.reset();
    m_folder.reset();
}

void tst_Va18002ConnectorMaps::panel_sheetsInOrder()
{
    const QStringList titles{"Connector Map", "P7 Connector Map", "Interconnect Wiring Notes", "J1 Interconnect",
                             "J2 and J3 Interconnect"};
    const QList<const QMetaObject *> classes{
        &Va18002ConnectorSheet1::staticMetaObject, &Va18002ConnectorSheet2::staticMetaObject,
        &Va18002InterConnectSheet1::staticMetaObject, &Va18002InterConnectSheet2::staticMetaObject,
        &Va18002InterConnectSheet3::staticMetaObject};
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    QCOMPARE(sheets.size(), titles.size());
    QCOMPARE(m_panel->sheetList->count(), titles.size());
    for (int i = 0; i < sheets.size(); ++i) {
        ConnectorMapWidget *sheet = sheets.at(i);
        // Comparing meta objects demands the exact class; a cast would let a subclass through.
        QCOMPARE(sheet->metaObject(), classes.at(i));
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, va18002Forms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("va18"));
        QCOMPARE(sheet->drawing, QStringLiteral("va18002"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/va18002/%1.cvnt").arg(va18002Forms.at(i))));
    }
}

// Nothing is filled: the installed form itself is drawn.
void tst_Va18002ConnectorMaps::fixedSheets_drawTheInstalledForm()
{
    // Answers a message box with Ok instead of letting it block the run; the check after the loop
    // then fails if one appeared.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    for (int i = 0; i < m_panel->connectorMaps.size(); ++i) {
        if (i == va18002P7Sheet)
            continue;
        ConnectorMapWidget *sheet = m_panel->connectorMaps.at(i);
        // With nothing to fill in, the file to draw is the installed form itself.
        QCOMPARE(sheet->pdfName(), sheet->formName());
        // Made anew for each sheet, so that what the filler and drawer report belongs to this
        // sheet alone.
        const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
        // render() is expected to return false here, as it does for the real P7 fill below, where
        // the image is there and the error text empty.
        QVERIFY(!sheet->render());
        QVERIFY(sheet->replacements.isEmpty());
        QVERIFY(!tools.filler().ran());
        QVERIFY(tools.drawer().ran());
        QVERIFY2(tools.drawer().arguments().contains(sheet->formName()),
                 qPrintable(tools.drawer().arguments().join(QLatin1Char(' '))));
    }
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

// Checks the installed forms themselves: the P7 form must have PNO, DOCNO and the pins 1 to 10,
// twelve fields in all, and the other four none.
void tst_Va18002ConnectorMaps::forms_haveTheirFields()
{
    QStringList p7Fields{"PNO", "DOCNO"};
    for (int pin = 1; pin <= Va18002Model::P7PinCount; ++pin)
        p7Fields << QString::number(pin);
    for (int i = 0; i < m_panel->connectorMaps.size(); ++i) {
        // An empty string means the form's fields match the expected ones; otherwise it tells the
        // difference for the failure message.
        const QString differs = formFieldsDiffer(m_panel->connectorMaps.at(i)->formName(),
                                                 i == va18002P7Sheet ? p7Fields : QStringList());
        QVERIFY2(differs.isEmpty(), qPrintable(va18002Forms.at(i) + QStringLiteral(": ") + differs));
    }
}

void tst_Va18002ConnectorMaps::p7Sheet_fillsPinTexts()
{
    ConnectorMapWidget *sheet = m_panel->connectorMaps.at(va18002P7Sheet);
    // The filled sheet goes to a file of its own, which leaves the installed form unfilled for the
    // next render.
    QVERIFY(sheet->pdfName() != sheet->formName());
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    sheet->render();
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QVERIFY(tools.filler().ran());
    QStringList names{"PNO", "DOCNO"};
    for (int pin = 1; pin <= Va18002Model::P7PinCount; ++pin)
        names << QString::number(pin);
    // The names are compared as a list, so the order counts too: PNO, DOCNO, then the pins
    // upwards.
    QCOMPARE(sheetFieldNames(sheet->replacements), names);
    QCOMPARE(sheetFieldValue(sheet->replacements, "PNO"), QStringLiteral("P7"));
    QCOMPARE(sheetFieldValue(sheet->replacements, "DOCNO"), sheet->connectorDocName());
    // The values checked are the two ends of each run: pins 1 and 7 are the first and last named
    // ones, pins 8 and 10 the first and last spares.
    QCOMPARE(sheetFieldValue(sheet->replacements, "1"), QStringLiteral("A/C GND"));
    QCOMPARE(sheetFieldValue(sheet->replacements, "7"), QStringLiteral("MIC OUTPUT HI"));
    QCOMPARE(sheetFieldValue(sheet->replacements, "8"), QStringLiteral("SPARE 1"));
    QCOMPARE(sheetFieldValue(sheet->replacements, "10"), QStringLiteral("SPARE 3"));
}

void tst_Va18002ConnectorMaps::p7Sheet_realFill()
{
    ConnectorMapWidget *sheet = m_panel->connectorMaps.at(va18002P7Sheet);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!sheet->render());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    // The return value alone does not settle it: the error text, the file on disk and the drawn
    // image are each checked as well.
    QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
    QVERIFY2(QFileInfo::exists(sheet->pdfName()), qPrintable(sheet->pdfName()));
    QVERIFY(!sheet->image.isNull());
    const QString text = pdfText(sheet->pdfName());
    QStringList expected{QStringLiteral("P7"), sheet->connectorDocName()};
    for (int pin = 1; pin <= Va18002Model::P7PinCount; ++pin)
        expected << m_model->connectorText(0, pin);
    for (const QString &value : qAsConst(expected))
        QVERIFY2(text.contains(value), qPrintable(value + QStringLiteral(" not in:\n") + text));
}

CORVANE_TEST_MAIN(tst_Va18002ConnectorMaps)
#include "tst_va18002connectormaps.moc"
