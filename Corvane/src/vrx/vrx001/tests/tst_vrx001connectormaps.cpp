// The VRX-001's wiring sheets: the VA39-002 sheets under the remote controller's folder, family,
// revision and names. All sheets are rendered once through stand-in sheet tools; the P1 sheet is
// filled by the real form filler and drawn by Ghostscript once.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "productcontrols.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx001model.h"
#include "vrx001panels.h"
#include "vrx001widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStackedWidget>

#include <memory>
#endif

namespace {

using Vrx001MapControls = CorvaneTest::ProductControls<Vrx001Model, Vrx001Widgets>;

// Position matters here: name i is matched to sheet i of the panel, to row i of its list, to page
// i of its stack and to title i of the data function. The same name serves as the sheet's
// imageName and as the file name of its form, so a new or moved sheet has to change in every one
// of these places together.
const QStringList Vrx001SheetForms{"p1connector",    "p2connector",    "p3connector",
                                   "notesinterconnect", "j1interconnect", "j2interconnect",
                                   "j3interconnect", "optionsinterconnect"};

// The first P1 pin that carries a receiver's high side, which the remote controller wires anew.
int vrx001FirstReceiverPin(const Vrx001Model &model)
{
    // Pins count from 1 to 37, which leaves 0 free to mean that no text ends in " RX HI". Callers
    // check for a result above 0 before they use it as a pin.
    for (int pin = 1; pin <= 37; ++pin) {
        if (model.connectorText(0, pin).endsWith(QLatin1String(" RX HI")))
            return pin;
    }
    return 0;
}

} // namespace

// One program folder, one set of controls and one panel serve every slot, so a slot sees what
// earlier ones left in the sheets. The two slots that look at filled sheets therefore render first
// and read afterwards.
class tst_Vrx001ConnectorMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sheets_vrxNamesFolderAndRevision_data();
    void sheets_vrxNamesFolderAndRevision();
    void sheets_filledFromTheModelThroughTheirForms();
    void p1Sheet_filledByTheRealToolsAndShown();

private:
    // The members are declared in the order they are built. Destruction runs backwards, so the
    // panel goes before the controls whose widgets it was given.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Vrx001MapControls> m_controls;
    std::unique_ptr<Vrx001ConnectorMapPanel> m_panel;
};

void tst_Vrx001ConnectorMaps::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::installLevelTables());
    // A failed install names its form in the message and ends the set-up, and Qt Test then runs
    // none of the test slots.
    for (const QString &form : Vrx001SheetForms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/vrx001/%1.cvnt").arg(form)), qPrintable(form));
    // mkpath() also succeeds when the folder is already there.
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));

    m_controls = std::make_unique<Vrx001MapControls>();
    m_panel = std::make_unique<Vrx001ConnectorMapPanel>(m_controls->widgets.get());
    m_panel->init();
}

void tst_Vrx001ConnectorMaps::cleanupTestCase()
{
    // Taken down in the reverse of the order of initTestCase(), since the panel was handed a plain
    // pointer to widgets that the controls own.
    m_panel.reset();
    m_controls.reset();
    m_folder.reset();
}

void tst_Vrx001ConnectorMaps::sheets_vrxNamesFolderAndRevision_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    const QStringList titles{"P1 Connector",    "P2 Connector",    "P3/P4 Connector",    "Interconnect Notes",
                             "J1 Interconnect", "J2 Interconnect", "J3/J4 Interconnect", "Interconnect Options"};
    // Rows carry the form's name, so a failure reads for example "p3connector", which is index 2
    // and must be titled "P3/P4 Connector".
    for (int i = 0; i < titles.size(); ++i)
        QTest::newRow(qPrintable(Vrx001SheetForms.at(i))) << i << titles.at(i);
}

void tst_Vrx001ConnectorMaps::sheets_vrxNamesFolderAndRevision()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    // Checked before the index is used, because at() must not be called outside the list.
    QCOMPARE(m_panel->connectorMaps.size(), Vrx001SheetForms.size());
    ConnectorMapWidget *sheet = m_panel->connectorMaps.at(index);
    QCOMPARE(sheet->title, title);
    // The list the user picks from names the sheet as it is now called.
    QCOMPARE(m_panel->sheetList->item(index)->text(), title);
    QCOMPARE(m_panel->sheetStack->widget(index), sheet);
    QCOMPARE(sheet->imageName, Vrx001SheetForms.at(index));
    QCOMPARE(sheet->family, QStringLiteral("vrx"));
    QCOMPARE(sheet->drawing, QStringLiteral("vrx001"));
    QCOMPARE(sheet->revision, QStringLiteral("REV A"));
    // Addresses are compared, not contents: the sheet has to read the very model the controls
    // edit.
    QCOMPARE(sheet->model, &m_controls->model);
    QCOMPARE(sheet->formName(),
             VCore::programPath(QStringLiteral("products/vrx001/%1.cvnt").arg(Vrx001SheetForms.at(index))));
    QVERIFY(QFileInfo::exists(sheet->formName()));
}

void tst_Vrx001ConnectorMaps::sheets_filledFromTheModelThroughTheirForms()
{
    // Catches a message box raised while the sheets render. The check after the block demands that
    // none came, and shows its text if one did.
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    {
        const CorvaneTest::StandInSheetTools tools(*m_folder, QSize(612, 792));
        QVERIFY(tools.ready());
        m_panel->renderAll();
        QVERIFY(tools.filler().ran());
    }
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    for (ConnectorMapWidget *sheet : qAsConst(m_panel->connectorMaps)) {
        QVERIFY2(sheet->errorString.isEmpty(), qPrintable(sheet->errorString));
        // The middle part differs from sheet to sheet, so just the two ends are checked here. The
        // P1 sheet's full text is compared further down.
        const QString docNo = sheetFieldValue(sheet->replacements, QStringLiteral("DOCNO"));
        QVERIFY2(docNo.startsWith(QLatin1String("VRX-001 ")) && docNo.endsWith(QLatin1String(" REV A.")),
                 qPrintable(docNo));
        // The form offers exactly the fields the sheet fills; the J2 drawing has 23 boxes, and box
        // 24 of the list it shares with the VA39-001 has no place on it.
        QStringList fields = sheetFieldNames(sheet->replacements);
        if (sheet->imageName == QLatin1String("j2interconnect"))
            fields.removeAll(QStringLiteral("IF24"));
        const QString differs = formFieldsDiffer(sheet->formName(), fields);
        QVERIFY2(differs.isEmpty(), qPrintable(sheet->imageName + QStringLiteral(": ") + differs));
    }
    // Indexes 4 and 5 are the J1 and J2 interconnect sheets.
    for (int j : {4, 5}) {
        const QStringList &values = m_panel->connectorMaps.at(j)->replacements;
        QCOMPARE(sheetFieldValue(values, QStringLiteral("PRODUCT")), QStringLiteral("VRX-001"));
    }
    const QStringList &p1 = m_panel->connectorMaps.at(0)->replacements;
    QCOMPARE(sheetFieldValue(p1, QStringLiteral("DOCNO")), QStringLiteral("VRX-001 CONNECTOR MAP REV A."));
    const int receiver = vrx001FirstReceiverPin(m_controls->model);
    QVERIFY(receiver > 0);
    // A pin's field on the P1 form is named by its number in plain digits, so the pin found in the
    // model is also the key to its text.
    QCOMPARE(sheetFieldValue(p1, QString::number(receiver)), m_controls->model.connectorText(0, receiver));
}

void tst_Vrx001ConnectorMaps::p1Sheet_filledByTheRealToolsAndShown()
{
    ConnectorMapWidget *p1 = m_panel->connectorMaps.first();
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // A false or zero result means success for render(), hence the negation.
    QVERIFY(!p1->render());
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY2(p1->errorString.isEmpty(), qPrintable(p1->errorString));
    QVERIFY2(QFileInfo::exists(p1->pdfName()), qPrintable(p1->pdfName()));
    QVERIFY(!p1->image.isNull());
    // Reading the text back from the PDF shows that the values reached the finished document and
    // not just the sheet's list of replacements.
    const QString text = pdfText(p1->pdfName());
    const int receiver = vrx001FirstReceiverPin(m_controls->model);
    QVERIFY(receiver > 0);
    for (const QString &expected : {QStringLiteral("VRX-001 CONNECTOR MAP REV A."), QStringLiteral("REMOTE AUDIO CONTROLLER"),
                                    m_controls->model.connectorText(0, receiver)})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

CORVANE_TEST_MAIN(tst_Vrx001ConnectorMaps)
#include "tst_vrx001connectormaps.moc"
