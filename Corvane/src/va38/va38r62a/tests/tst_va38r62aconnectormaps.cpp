// The VA38-R62A's eight wiring sheets, filled from the model as the program fills them. All
// sheets are rendered once with a stand-in form filler that records its call, then the P1 sheet
// once more through the real form filler and Ghostscript; the cases read what that left.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "productcontrols.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38r62aconnectormappanel.h"
#include "va38r62aconnectormaps.h"
#include "va38r62amodels.h"
#include "va38r62awidgets.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QStackedWidget>

#include <memory>
#endif

namespace {

using Va38R62AMapControls = CorvaneTest::ProductControls<Va38R62AModel, Va38R62AWidgets>;

const QStringList va38r62aSheetForms{"connectorsheet1",    "connectorsheet2",    "connectorsheet3",
                                     "connectorsheet4",    "interconnectsheet1", "interconnectsheet2",
                                     "interconnectsheet3", "interconnectsheet4"};
const QString Va38R62ADrawingTitle = QStringLiteral("Dual Audio Controller - Remote Mount - Mixer Amplifier");

// Counts from 1 up to and including count, without padding: "IF%1" with 3 gives IF1, IF2, IF3, and
// a bare "%1" gives the pin numbers themselves.
QStringList va38r62aNumbered(const QString &pattern, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << pattern.arg(n);
    return names;
}

} // namespace

// Qt Test runs the slots in the order they are declared. The cases only read what initTestCase
// rendered, so one that renders again has to stay behind those that look at the files.
class tst_Va38R62AConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panel_eightSheetsInOrder();
    void sheets_sendTheirFields_data();
    void sheets_sendTheirFields();
    void chassisGroundSheet_titleBlockOnly();
    void p1Sheet_filledByTheRealToolsAndShown();
    void forms_offerExactlyTheFields_data();
    void forms_offerExactlyTheFields();
    // Last: the stand-in tools overwrite the sheets' files.
    void sheets_secondRenderGivesTheSameList();

private:
    // Finds a sheet by its form name; null when the panel has none, so callers verify the result
    // first.
    ConnectorMapWidget *sheet(const QString &form) const;

    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Va38R62AMapControls> m_controls;
    std::unique_ptr<Va38R62AConnectorMapPanel> m_panel;
    QStringList m_fillerArguments;
    // Set as the very last step of initTestCase, so it is true only when both rendering passes
    // went through.
    bool m_rendered = false;
};

void tst_Va38R62AConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(Va38R62ATest::installFiles());
    // The forms have to be in place before renderAll, since each sheet is filled from its own
    // form.
    for (const QString &form : va38r62aSheetForms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/va38r62a/%1.cvnt").arg(form)), qPrintable(form));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_controls = std::make_unique<Va38R62AMapControls>();
    m_panel = std::make_unique<Va38R62AConnectorMapPanel>(m_controls->widgets.get());
    m_panel->init();

    // Answers a message box with Ok, so a failing render cannot leave the test waiting; answered()
    // then tells that a box appeared, and its text becomes the failure message.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    {
        const CorvaneTest::RecordingTool filler(*m_folder, QStringLiteral("pdftk"));
        m_panel->renderAll();
        QVERIFY(filler.ran());
        m_fillerArguments = filler.arguments();
        QVERIFY(QFile::remove(filler.path()));
    }
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));

    ConnectorMapWidget *p1 = sheet(QStringLiteral("connectorsheet1"));
    QVERIFY(p1);
    // render() gives a false value on success; the PDF and picture it leaves are examined in
    // p1Sheet_filledByTheRealToolsAndShown.
    QVERIFY(!p1->render());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    m_rendered = true;
}

void tst_Va38R62AConnectorMaps::cleanupTestCase()
{
    // Torn down in reverse order of creation: the panel was built on the controls' widgets and its
    // maps point to the controls' model, so it goes first, and the folder goes last.
    m_panel.reset();
    m_controls.reset();
    m_folder.reset();
}

ConnectorMapWidget *tst_Va38R62AConnectorMaps::sheet(const QString &form) const
{
    for (ConnectorMapWidget *map : m_panel->connectorMaps) {
        if (map->imageName == form)
            return map;
    }
    return nullptr;
}

void tst_Va38R62AConnectorMaps::panel_eightSheetsInOrder()
{
    const QStringList titles{"P1 Connector",       "P2 Connector",    "P4 Connector",    "P5 Connector",
                             "Interconnect Notes", "J1 Interconnect", "J2 Interconnect", "J3 Interconnect"};
    const QStringList sheetTexts{"1/4", "2/4", "3/4", "4/4", "", "", "", ""};
    // Both sizes are checked before the loop, which indexes all three containers with the same i.
    // List row i and stack page i must be the same sheet, or choosing a title would show another
    // drawing.
    QCOMPARE(m_panel->connectorMaps.size(), 8);
    QCOMPARE(m_panel->sheetList->count(), 8);
    for (int i = 0; i < 8; ++i) {
        ConnectorMapWidget *map = m_panel->connectorMaps.at(i);
        QCOMPARE(map->title, titles.at(i));
        QCOMPARE(m_panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(m_panel->sheetStack->widget(i), map);
        QCOMPARE(map->imageName, va38r62aSheetForms.at(i));
        QCOMPARE(map->sheetText, sheetTexts.at(i));
        QCOMPARE(map->family, QStringLiteral("va38"));
        QCOMPARE(map->drawing, QStringLiteral("va38r62a"));
        QCOMPARE(map->revision, QStringLiteral("REV A"));
        QCOMPARE(map->model, &m_controls->model);
        QVERIFY(m_panel->isAncestorOf(map));
        QCOMPARE(map->formName(),
                 VCore::programPath(QStringLiteral("products/va38r62a/%1.cvnt").arg(va38r62aSheetForms.at(i))));
    }
    // The fourth sheet of each group has a class of its own; the cast gives null if the panel put
    // a different sheet type there.
    QVERIFY(qobject_cast<Va38R62AcmSheet4 *>(m_panel->connectorMaps.at(3)));
    QVERIFY(qobject_cast<Va38R62AicSheet4 *>(m_panel->connectorMaps.at(7)));
}

void tst_Va38R62AConnectorMaps::sheets_sendTheirFields_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields");
    // The sheet number handed to the model's connectorText and interfaceText: 0 for P1, 1 for P2,
    // 2 and 3 for their interconnects. It is -1 for sheets without numbered fields, where the
    // model is never asked.
    QTest::addColumn<int>("connector");

    const QStringList docNo{"DOCNO"};
    const QStringList block{"DOCNO", "NAME", "PARTNO", "PREPARED", "PNO", "TITLE1", "TITLE2"};
    const QString pin = QStringLiteral("%1");
    const QString box = QStringLiteral("IF%1");
    const QStringList sheet{"SHEET"};
    QTest::newRow("P1") << "connectorsheet1" << block + va38r62aNumbered(pin, 37) + sheet << 0;
    QTest::newRow("P2") << "connectorsheet2" << block + va38r62aNumbered(pin, 50) + sheet << 1;
    QTest::newRow("P4") << "connectorsheet3"
                        << block + QStringList{"TIP", "1ST RING", "2ND RING", "3RD RING"} + sheet << -1;
    QTest::newRow("P5") << "connectorsheet4" << block + sheet << -1;
    QTest::newRow("notes") << "interconnectsheet1" << docNo << -1;
    // Field order is part of the comparison: J1 sends its boxes before its pins, J2 its pins
    // before its boxes.
    QTest::newRow("J1") << "interconnectsheet2" << docNo + va38r62aNumbered(box, 16) + va38r62aNumbered(pin, 37) << 2;
    // The model names only boxes 1, 2 and 13 to 16 on this sheet. The other numbers up to 20 are
    // still sent, with the text "Undefined".
    QTest::newRow("J2") << "interconnectsheet3" << docNo + va38r62aNumbered(pin, 50) + va38r62aNumbered(box, 20) << 3;
    QTest::newRow("J3") << "interconnectsheet4" << docNo << -1;
}

void tst_Va38R62AConnectorMaps::sheets_sendTheirFields()
{
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    QFETCH(int, connector);
    QVERIFY(m_rendered);
    ConnectorMapWidget *map = sheet(form);
    QVERIFY(map);
    QCOMPARE(sheetFieldNames(map->replacements), fields);
    const bool connectorSheet = form.startsWith(QLatin1String("connector"));
    QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("DOCNO")),
             connectorSheet ? QStringLiteral("VA38-R62A CONNECTOR MAP REV A.")
                            : QStringLiteral("VA38-R62A INTERCONNECT REV A."));
    if (connectorSheet) {
        // The drawing's own texts, not the model's description.
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("PARTNO")), QStringLiteral("VA38-R62A"));
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("PREPARED")), QStringLiteral("Corvane"));
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("TITLE1")), Va38R62ADrawingTitle);
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("SHEET")), map->sheetText);
    }
    if (form == QLatin1String("connectorsheet3")) {
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("TIP")), QStringLiteral("CONFIG DATA TO VA38"));
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("1ST RING")), QStringLiteral("CONF DATA FROM VA38"));
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("2ND RING")), QStringLiteral("GROUND"));
        QCOMPARE(sheetFieldValue(map->replacements, QStringLiteral("3RD RING")), QStringLiteral("CONFIG MODE SELECT"));
    }
    // Pin and box values are the model's texts of the sheet's connector.
    const CvnModel &model = m_controls->model;
    // The list alternates name and value, hence the step of two; the bound keeps i + 1 inside it.
    for (int i = 0; i + 1 < map->replacements.size(); i += 2) {
        const QString &name = map->replacements.at(i);
        const bool isBox = name.startsWith(QLatin1String("IF"));
        bool number = false;
        // toInt accepts only a whole number, so "DOCNO" and "1ST RING" clear the flag and are
        // skipped, while "IF12" gives box 12 and "20" gives pin 20.
        const int n = isBox ? name.mid(2).toInt(&number) : name.toInt(&number);
        if (!number)
            continue;
        // On P1, for example, pin 20 is the low side of the pair 1/20 and reads "MIXER 3 INPUT 1
        // LO"; on P2, pin 18 falls in the spares 18 to 23 with offset 1 and reads "SPARE 17".
        QCOMPARE(map->replacements.at(i + 1), isBox ? model.interfaceText(connector, n) : model.connectorText(connector, n));
    }
}

void tst_Va38R62AConnectorMaps::chassisGroundSheet_titleBlockOnly()
{
    QVERIFY(m_rendered);
    ConnectorMapWidget *map = sheet(QStringLiteral("connectorsheet4"));
    QVERIFY(map);
    // With no pin or box fields on this sheet, the complete list of names and values can be
    // spelled out, which also fixes the order of the title block.
    QCOMPARE(map->replacements,
             QStringList({"DOCNO", "VA38-R62A CONNECTOR MAP REV A.", "NAME", "CHASSIS GROUND CONNECTOR", "PARTNO",
                          "VA38-R62A", "PREPARED", "Corvane", "PNO", "P5", "TITLE1", Va38R62ADrawingTitle, "TITLE2",
                          "P5 Chassis Ground Connector", "SHEET", "4/4"}));
}

void tst_Va38R62AConnectorMaps::sheets_secondRenderGivesTheSameList()
{
    QVERIFY(m_rendered);
    // Holds copies of the lists, since the second renderAll fills the widgets' own lists anew.
    QList<QStringList> first;
    for (ConnectorMapWidget *map : qAsConst(m_panel->connectorMaps))
        first << map->replacements;
    const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
    m_panel->renderAll();
    QVERIFY(tools.filler().ran());
    // A render has to replace the earlier fields. Were they appended, each list would double and
    // the comparison would fail.
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(m_panel->connectorMaps.at(i)->replacements, first.at(i));
}

void tst_Va38R62AConnectorMaps::p1Sheet_filledByTheRealToolsAndShown()
{
    QVERIFY(m_rendered);
    // The stand-in filled the sheets from their forms through their field files.
    ConnectorMapWidget *last = m_panel->connectorMaps.last();
    // renderAll ends with the eighth sheet, so the recorded call carries that sheet's form, field
    // file and PDF.
    QCOMPARE(m_fillerArguments,
             QStringList({last->formName(), "fill_form", last->fdfName(), "output", last->pdfName(), "flatten"}));
    ConnectorMapWidget *p1 = sheet(QStringLiteral("connectorsheet1"));
    QVERIFY2(QFileInfo::exists(p1->pdfName()), qPrintable(p1->pdfName()));
    QVERIFY2(p1->errorString.isEmpty(), qPrintable(p1->errorString));
    QVERIFY(!p1->image.isNull());
    const QString text = pdfText(p1->pdfName());
    // Title block texts together with two pins, 2 and 34, show that both fixed texts and the
    // model's texts reached the page.
    for (const QString &expected :
         {QStringLiteral("VA38-R62A CONNECTOR MAP REV A."), QStringLiteral("AUDIO CONNECTOR"), Va38R62ADrawingTitle,
          QStringLiteral("P1 Connector Map"), QStringLiteral("1/4"), QStringLiteral("MIXER 1 INPUT 1 HI"),
          QStringLiteral("MIXER 3 OUTPUT 2 LO")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    // Pins 1 to 37 all have an entry in the model's audio table, so "Undefined" on the page would
    // mean that a pin was asked for wrongly or lost its entry.
    QVERIFY(!text.contains(QStringLiteral("Undefined")));
}

void tst_Va38R62AConnectorMaps::forms_offerExactlyTheFields_data()
{
    // Sharing the table holds the sent fields and the form's fields to one list, so a field added
    // to a sheet has to be added to its form as well. The connector column goes unused here.
    sheets_sendTheirFields_data();
}

void tst_Va38R62AConnectorMaps::forms_offerExactlyTheFields()
{
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    // Reads the staged form itself and not a rendered sheet, so m_rendered is not needed. An empty
    // result means no difference; otherwise the text becomes the failure message.
    const QString differs =
        formFieldsDiffer(StagedFiles::path(QStringLiteral("products/va38r62a/%1.cvnt").arg(form)), fields);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

CORVANE_TEST_MAIN(tst_Va38R62AConnectorMaps)
#include "tst_va38r62aconnectormaps.moc"
