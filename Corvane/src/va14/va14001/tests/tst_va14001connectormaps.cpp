// The VA14-001's wiring sheets of both hardware versions, filled from the model as the program
// fills them. All sheets are filled once with a stand-in form filler that records its call; the
// connector map of the first hardware once more through the real form filler and Ghostscript.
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
#include "va14001connectormaps.h"
#include "va14001model.h"
#include "va14001modelv2.h"
#include "va14001widgets.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>

#include <memory>
#endif

namespace {

// The order is the sheet order of the panel: panels_sheetsInOrder() compares entry i with sheet i,
// and the fixture tests address sheets by these positions. The second version has no notes and no
// J2 sheet, so its J1 sheets start at 1 and not at 2.
const QStringList va14001FormsV1{"connectormap",           "notesinterconnect",      "j1options1interconnect",
                                 "j1options2interconnect", "j1options3interconnect", "j1options4interconnect",
                                 "j2interconnect"};
const QStringList va14001FormsV2{"connectormap-v2", "j1options1interconnect-v2", "j1options2interconnect-v2",
                                 "j1options3interconnect-v2", "j1options4interconnect-v2"};

// One product's model, controls and sheet panel.
struct Va14001SheetsFixture {
    // Builds from the bottom up: the widgets take the model and the panel takes the widgets. The
    // version 2 objects are held through the first version's types, so the tests handle both
    // fixtures alike. newFile() gives the model its content before the panel is initialised.
    explicit Va14001SheetsFixture(int version)
    {
        if (version == 2) {
            model = std::make_unique<Va14001Modelv2>();
            model->afterCreated();
            widgets = std::make_unique<Va14001Widgetsv2>(model.get());
            panel = std::make_unique<Va14001ConnectorMapPanelv2>(widgets.get());
        } else {
            model = std::make_unique<Va14001Model>();
            model->afterCreated();
            widgets = std::make_unique<Va14001Widgets>(model.get());
            panel = std::make_unique<Va14001ConnectorMapPanel>(widgets.get());
        }
        model->newFile();
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
        panel->init();
    }
    // The panel goes first and may take controls with it. A QPointer turns null when its object
    // dies, so the loop deletes the controls that are left and does nothing for the others. The
    // members then go in reverse order of declaration, which keeps the model alive until the
    // widgets object is gone.
    ~Va14001SheetsFixture()
    {
        panel.reset();
        for (const QPointer<CvnWidget> &control : qAsConst(controls))
            delete control.data();
    }
    // Goes through setData() like a user's edit, so the model announces the change and the panel
    // can mark its sheets as out of date. Profile 0 is the music transmitter, 1 the receiver.
    void setProfile(int profile)
    {
        model->setData(model->index(Va14001Model::ProfileRow, CvnModel::CurrentValueColumn), profile, Qt::EditRole);
    }

    std::unique_ptr<Va14001Model> model;
    std::unique_ptr<Va14001Widgets> widgets;
    std::unique_ptr<Va14001ConnectorMapPanel> panel;
    QList<QPointer<CvnWidget>> controls;
};

} // namespace

class tst_Va14001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panels_sheetsInOrder_data();
    void panels_sheetsInOrder();
    void sheets_sendTheirFields_data();
    void sheets_sendTheirFields();
    void connectorMap_pin11FollowsProfile();
    void forms_offerTheFieldsTheSheetsFill_data();
    void forms_offerTheFieldsTheSheetsFill();
    void connectorMap_realFillCarriesTheTexts();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va14001SheetsFixture> m_first;
    std::unique_ptr<Va14001SheetsFixture> m_second;
    QStringList m_fillerArguments;
    // Set as the last step of initTestCase(). The tests that read the sheets' replacements check
    // it first, as these are filled by rendering.
    bool m_rendered = false;
};

void tst_Va14001ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001-v2.dat")));
    for (const char *table : {"audiosystems.csv", "musicsystems.csv", "bluetoothdevices.csv"})
        QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/") + QLatin1String(table)));
    for (const QString &form : va14001FormsV1 + va14001FormsV2)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/va14001/%1.cvnt").arg(form)), qPrintable(form));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_first = std::make_unique<Va14001SheetsFixture>(1);
    m_second = std::make_unique<Va14001SheetsFixture>(2);
    // The first hardware with the music transmitter: sheet 0 shows the music input.
    m_first->setProfile(0);
    // Answers a message box with Ok, so that a modal dialog cannot hold up the run. The check
    // after the rendering demands that none came up and prints its text if one did.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    {
        // Takes the place of pdftk for this block. The second panel is rendered last, so the
        // recorded arguments are those of its last sheet.
        const CorvaneTest::RecordingTool filler(*m_folder, QStringLiteral("pdftk"));
        m_first->panel->renderAll();
        m_second->panel->renderAll();
        QVERIFY(filler.ran());
        m_fillerArguments = filler.arguments();
        QVERIFY(QFile::remove(filler.path()));
    }
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    m_rendered = true;
}

// The fixtures go before the program folder that holds their forms and data files.
void tst_Va14001ConnectorMaps::cleanupTestCase()
{
    m_first.reset();
    m_second.reset();
    m_folder.reset();
}

void tst_Va14001ConnectorMaps::panels_sheetsInOrder_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QString>("revision");
    QTest::newRow("v1") << 1
                        << QStringList{"Connector Map",
                                       "Interconnect Notes",
                                       "J1 Options 1 Interconnect",
                                       "J1 Options 2 Interconnect",
                                       "J1 Options 3 Interconnect",
                                       "J1 Options 4 Interconnect",
                                       "J2 Interconnect"}
                        << va14001FormsV1 << "REV A";
    QTest::newRow("v2") << 2
                        << QStringList{"Connector Map", "J1 Options 1 Interconnect", "J1 Options 2 Interconnect",
                                       "J1 Options 3 Interconnect", "J1 Options 4 Interconnect"}
                        << va14001FormsV2 << "REV C";
}

void tst_Va14001ConnectorMaps::panels_sheetsInOrder()
{
    QFETCH(int, version);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, forms);
    QFETCH(QString, revision);
    Va14001SheetsFixture &fixture = version == 2 ? *m_second : *m_first;
    const QList<ConnectorMapWidget *> &sheets = fixture.panel->connectorMaps;
    // With both sizes equal to the number of titles, the at(i) calls in the loop stay within the
    // lists.
    QCOMPARE(sheets.size(), titles.size());
    QCOMPARE(fixture.panel->sheetList->count(), titles.size());
    for (int i = 0; i < sheets.size(); ++i) {
        ConnectorMapWidget *sheet = sheets.at(i);
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(fixture.panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, forms.at(i));
        QCOMPARE(sheet->family, QStringLiteral("va14"));
        QCOMPARE(sheet->drawing, QStringLiteral("va14001"));
        QCOMPARE(sheet->revision, revision);
        QCOMPARE(sheet->model, fixture.model.get());
        // The form's path comes from the image name: "connectormap" gives
        // products/va14001/connectormap.cvnt under the program folder.
        QCOMPARE(sheet->formName(),
                 VCore::programPath(QStringLiteral("products/va14001/%1.cvnt").arg(forms.at(i))));
    }
}

// The connector column is the number that connectorText() takes, with -1 for sheets that carry no
// pin texts. It differs from the sheet's place in the panel.
void tst_Va14001ConnectorMaps::sheets_sendTheirFields_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("docNo");
    QTest::addColumn<int>("connector");

    const QStringList docNo{"DOCNO"};
    const QStringList pins{"DOCNO", "5", "11", "12"};
    const QString connectorA = QStringLiteral("VA14-001 CONNECTOR MAP REV A.");
    QTest::newRow("v1 connector map") << 1 << 0 << pins << connectorA << 0;
    // The interconnect sheets of the first hardware carry the connector document name too.
    QTest::newRow("v1 notes") << 1 << 1 << docNo << connectorA << -1;
    // The notes are sheet 1, so option 1 is sheet 2 and option 4 is sheet 5, while the connector
    // number is the option itself.
    for (int option = 1; option <= 4; ++option)
        QTest::addRow("v1 J1 options %d", option) << 1 << option + 1 << pins << connectorA << option;
    QTest::newRow("v1 J2") << 1 << 6 << docNo << connectorA << -1;
    QTest::newRow("v2 connector map") << 2 << 0 << docNo << QStringLiteral("VA14-001 CONNECTOR MAP REV C.") << -1;
    // Without a notes sheet the option number is also the sheet number. These sheets send the
    // document name alone.
    for (int option = 1; option <= 4; ++option)
        QTest::addRow("v2 J1 options %d", option)
            << 2 << option << docNo << QStringLiteral("VA14-001 INTERCONNECT REV C.") << -1;
}

void tst_Va14001ConnectorMaps::sheets_sendTheirFields()
{
    QFETCH(int, version);
    QFETCH(int, sheet);
    QFETCH(QStringList, fields);
    QFETCH(QString, docNo);
    QFETCH(int, connector);
    QVERIFY(m_rendered);
    Va14001SheetsFixture &fixture = version == 2 ? *m_second : *m_first;
    // The names and values that the last render() of this sheet handed to the form filler.
    const QStringList &replacements = fixture.panel->connectorMaps.at(sheet)->replacements;
    QCOMPARE(sheetFieldNames(replacements), fields);
    QCOMPARE(sheetFieldValue(replacements, QStringLiteral("DOCNO")), docNo);
    for (const char *pin : {"5", "11", "12"}) {
        // The expected text is asked from the model now, while the sheet was filled in
        // initTestCase(). The two agree as long as the profile is still the one used for
        // rendering.
        if (connector >= 0)
            QCOMPARE(sheetFieldValue(replacements, QLatin1String(pin)),
                     fixture.model->connectorText(connector, QByteArray(pin).toInt()));
    }
}

// Shows that the connector map follows the profile while the J1 options 1 sheet does not. "MUSIC
// INPUT LO" is on pin 11 of the map but on pin 12 of the options sheet, hence the two pin numbers.
void tst_Va14001ConnectorMaps::connectorMap_pin11FollowsProfile()
{
    QVERIFY(m_rendered);
    ConnectorMapWidget *map = m_first->panel->connectorMaps.at(0);
    ConnectorMapWidget *options1 = m_first->panel->connectorMaps.at(2);
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("11")), QStringLiteral("MUSIC INPUT LO"));
    QCOMPARE(sheetFieldValue(options1->replacements, QStringLiteral("12")), QStringLiteral("MUSIC INPUT LO"));
    // The profile is a connector row: the sheets are out of date until drawn again.
    QVERIFY(!m_first->panel->dirty);
    m_first->setProfile(1);
    QVERIFY(m_first->panel->dirty);
    const CorvaneTest::RecordingTool filler(*m_folder, QStringLiteral("pdftk"));
    QVERIFY(!map->render());
    QVERIFY(!options1->render());
    QVERIFY(QFile::remove(filler.path()));
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("11")), QStringLiteral("SPARE"));
    QCOMPARE(sheetFieldValue(options1->replacements, QStringLiteral("12")), QStringLiteral("MUSIC INPUT LO"));
    // Back to the transmitter: connectorMap_realFillCarriesTheTexts() draws the same map again and
    // expects the music texts.
    m_first->setProfile(0);
}

// Pairs each form with the fields its sheet sends, as in sheets_sendTheirFields_data(). Of the
// first version the connector map and the four "j1" forms have pins; the notes and J2 forms have
// the document name alone.
void tst_Va14001ConnectorMaps::forms_offerTheFieldsTheSheetsFill_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields");
    const QStringList pins{"DOCNO", "5", "11", "12"};
    for (const QString &form : va14001FormsV1)
        QTest::newRow(qPrintable(form)) << form
                                        << (form.startsWith(QLatin1String("j1")) || form == QLatin1String("connectormap")
                                                ? pins
                                                : QStringList{"DOCNO"});
    for (const QString &form : va14001FormsV2)
        QTest::newRow(qPrintable(form)) << form << QStringList{"DOCNO"};
}

void tst_Va14001ConnectorMaps::forms_offerTheFieldsTheSheetsFill()
{
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    // The result describes the difference and is empty when the form's fields match, so it serves
    // as the failure message too.
    const QString differs =
        formFieldsDiffer(StagedFiles::path(QStringLiteral("products/va14001/%1.cvnt").arg(form)), fields);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void tst_Va14001ConnectorMaps::connectorMap_realFillCarriesTheTexts()
{
    QVERIFY(m_rendered);
    ConnectorMapWidget *map = m_first->panel->connectorMaps.at(0);
    // The stand-in filled the last sheet as the program does.
    ConnectorMapWidget *last = m_second->panel->connectorMaps.last();
    // This is pdftk's own argument order: the form, the field data, then the PDF to write.
    // "flatten" turns the fields into plain page content, which the check for remaining fields
    // relies on.
    QCOMPARE(m_fillerArguments, QStringList({last->formName(), "fill_form", last->fdfName(), "output",
                                             last->pdfName(), "flatten"}));
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // False is the good result of render(): the checks that follow find the PDF, an empty error
    // text and an image.
    QVERIFY(!map->render());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    QVERIFY2(QFileInfo::exists(map->pdfName()), qPrintable(map->pdfName()));
    QVERIFY2(map->errorString.isEmpty(), qPrintable(map->errorString));
    QVERIFY(!map->image.isNull());
    // Flattened: the texts are on the page, no field is left.
    QVERIFY(pdfFormFields(map->pdfName()).isEmpty());
    VProcess process;
    // The "-" makes pdftotext write to standard output instead of a file. The test needs this tool
    // on the search path.
    QVERIFY(process.exec(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {map->pdfName(), QStringLiteral("-")}));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The document name and the texts of pins 5, 11 and 12 for the transmitter profile.
    for (const QString &expected : {QStringLiteral("VA14-001 CONNECTOR MAP REV A."), QStringLiteral("MUSIC LEFT INPUT HI"),
                                    QStringLiteral("MUSIC INPUT LO"), QStringLiteral("MUSIC RIGHT INPUT HI")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

CORVANE_TEST_MAIN(tst_Va14001ConnectorMaps)
#include "tst_va14001connectormaps.moc"
