// The VA15-805's wiring sheets: the four sheets in order with their names, each filled once with
// a stand-in form filler that records its call; the connector map once more through the real
// form filler and Ghostscript.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va15805connectormaps.h"
#include "va15805fixtures.h"
#include "va15805model.h"
#include "va15805widgets.h"
#include "vcore.h"
#include "vprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>

#include <memory>
#endif

namespace {

// The position links a form to its sheet: the tests compare entry i with sheet i and with title i.
const QStringList va15805Forms{"connectormap", "interconnect_sheet1", "interconnect_sheet2", "interconnect_sheet3"};

} // namespace

class tst_Va15805ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_sheetsInOrder();
    void sheets_sendTheirDocumentName_data();
    void sheets_sendTheirDocumentName();
    void forms_offerTheDocumentField_data();
    void forms_offerTheDocumentField();
    void connectorMap_realFillCarriesTheDocumentName();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va15805Model> m_model;
    std::unique_ptr<Va15805Widgets> m_widgets;
    std::unique_ptr<Va15805ConnectorMapPanel> m_panel;
    // Guarded pointers, because a control may be gone by the time cleanupTestCase deletes them: a
    // QPointer then reads null, and deleting null does nothing.
    QList<QPointer<CvnWidget>> m_controls;
    QStringList m_fillerArguments;
    // Set as the last step of initTestCase: a QVERIFY that fails returns before it.
    bool m_rendered = false;
};

void tst_Va15805ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15805/va15805.dat")));
    for (const QString &form : va15805Forms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/va15805/%1.cvnt").arg(form)), qPrintable(form));
    QVERIFY(Va15805Fixtures::install(this));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    // Each object is built on the one before: the widgets take the model, and the panel takes the
    // widgets.
    m_model = std::make_unique<Va15805Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va15805Widgets>(m_model.get());
    m_panel = std::make_unique<Va15805ConnectorMapPanel>(m_widgets.get());
    m_model->newFile();
    for (CvnWidget *control : qAsConst(m_widgets->widgetList))
        m_controls << control;
    m_panel->init();
    // A message box during the fill would be answered and kept here, and the check after the block
    // then fails with its text.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    {
        const CorvaneTest::RecordingTool filler(*m_folder, QStringLiteral("pdftk"));
        m_panel->renderAll();
        QVERIFY(filler.ran());
        m_fillerArguments = filler.arguments();
        QVERIFY(QFile::remove(filler.path()));
    }
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    m_rendered = true;
}

void tst_Va15805ConnectorMaps::cleanupTestCase()
{
    // Goes against the order of construction: the panel first, then the controls, the widgets
    // object that listed them, and the model they rest on.
    m_panel.reset();
    for (const QPointer<CvnWidget> &control : qAsConst(m_controls))
        delete control.data();
    m_widgets.reset();
    m_model.reset();
    Va15805Fixtures::uninstall();
    m_folder.reset();
}

void tst_Va15805ConnectorMaps::panel_sheetsInOrder()
{
    const QStringList titles{"Connector Map", "Interconnect Sheet1", "Interconnect Sheet2", "Interconnect Sheet3"};
    const QList<ConnectorMapWidget *> &sheets = m_panel->connectorMaps;
    // The sizes are compared first because QCOMPARE returns on a mismatch, which keeps the loop's
    // at(i) within all the lists.
    QCOMPARE(sheets.size(), titles.size());
    QCOMPARE(m_panel->sheetList->count(), titles.size());
    for (int i = 0; i < sheets.size(); ++i) {
        ConnectorMapWidget *sheet = sheets.at(i);
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, va15805Forms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("va15"));
        QCOMPARE(sheet->drawing, QStringLiteral("va15805"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        QCOMPARE(sheet->model, m_model.get());
        QCOMPARE(sheet->formName(), VCore::programPath(QStringLiteral("products/va15805/%1.cvnt").arg(va15805Forms.at(i))));
    }
}

void tst_Va15805ConnectorMaps::sheets_sendTheirDocumentName_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("docNo");
    QTest::newRow("connector map") << 0 << "VA15-805 CONNECTOR MAP REV A.";
    // The three interconnect sheets share one document name, so the row name has to carry the
    // sheet number.
    for (int sheet = 1; sheet <= 3; ++sheet)
        QTest::addRow("interconnect sheet %d", sheet) << sheet << "VA15-805 INTERCONNECT REV A.";
}

void tst_Va15805ConnectorMaps::sheets_sendTheirDocumentName()
{
    QFETCH(int, sheet);
    QFETCH(QString, docNo);
    QVERIFY(m_rendered);
    // Nothing is rendered here: the replacements are those left by renderAll in initTestCase, and
    // DOCNO has to be the only one.
    const QStringList &replacements = m_panel->connectorMaps.at(sheet)->replacements;
    QCOMPARE(sheetFieldNames(replacements), QStringList{QStringLiteral("DOCNO")});
    QCOMPARE(sheetFieldValue(replacements, QStringLiteral("DOCNO")), docNo);
}

void tst_Va15805ConnectorMaps::forms_offerTheDocumentField_data()
{
    QTest::addColumn<QString>("form");
    for (const QString &form : va15805Forms)
        QTest::newRow(qPrintable(form)) << form;
}

void tst_Va15805ConnectorMaps::forms_offerTheDocumentField()
{
    QFETCH(QString, form);
    // An empty string means that the form's fields match the list; otherwise the text is printed
    // with the failure.
    const QString differs =
        formFieldsDiffer(StagedFiles::path(QStringLiteral("products/va15805/%1.cvnt").arg(form)), {"DOCNO"});
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void tst_Va15805ConnectorMaps::connectorMap_realFillCarriesTheDocumentName()
{
    QVERIFY(m_rendered);
    ConnectorMapWidget *map = m_panel->connectorMaps.at(0);
    // The stand-in filled the last sheet as the program does.
    ConnectorMapWidget *last = m_panel->connectorMaps.last();
    // These are pdftk's arguments: the form, the field data, the output file, and flatten to merge
    // the field values into the page. They were recorded in initTestCase, before the real run
    // below.
    QCOMPARE(m_fillerArguments,
             QStringList({last->formName(), "fill_form", last->fdfName(), "output", last->pdfName(), "flatten"}));
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // A false result stands for success here, as the checks below on the file, the error text and
    // the image show.
    QVERIFY(!map->render());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QVERIFY2(QFileInfo::exists(map->pdfName()), qPrintable(map->pdfName()));
    QVERIFY2(map->errorString.isEmpty(), qPrintable(map->errorString));
    QVERIFY(!map->image.isNull());
    // The filled PDF was flattened, so no form field may be left in it.
    QVERIFY(pdfFormFields(map->pdfName()).isEmpty());
    const QString text = pdfText(map->pdfName());
    // Only the first text comes from the DOCNO field. The other two have to be in the form itself,
    // where DOCNO is the one field.
    for (const QString &expected : {QStringLiteral("VA15-805 CONNECTOR MAP REV A."), QStringLiteral("HEADSET MIC HI"),
                                    QStringLiteral("INTERCOM PHONES IN LO")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

CORVANE_TEST_MAIN(tst_Va15805ConnectorMaps)
#include "tst_va15805connectormaps.moc"
