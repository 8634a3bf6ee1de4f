// The VRX-090 product classes without a product link: the panels creation builds, the ICS page
// and its sliders, the virtual front panel without buttons 10 and 11, the wiring sheets under
// the VRX-090's folder, and the expander writes of its remote control on the control link.
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "alertspanel.h"
#include "connectormapwidget.h"
#include "cvnbuttonlegend.h"
#include "cvngraphicspixmapwidget.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "productsim.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vrx001expanderwrite.h"
#include "vrx001variantsheets.h"
#include "vcore.h"
#include "vrx001panels.h"
#include "vrx090.h"
#include "vrx090frontpanel.h"
#include "vrx090model.h"
#include "vrx090panels.h"
#include "vrx090remotecontrol.h"
#include "vrx090widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>
#endif

namespace {

// Looked up with QFINDTESTDATA, which can resolve a path relative to this source file.
const char *const Vrx090ProductImage = "../../../../../tools/productsim/images/vrx-090.json";
constexpr int Vrx090ControlPort = 4;
// The order counts: the tests take the first sheet as P1, the fifth (index 4) as the J1
// interconnect and the last as the J3 options.
const QStringList Vrx090SheetForms{"p1connector",       "p2connector",    "p3connector",
                                   "notesinterconnect", "j1interconnect", "j2interconnect",
                                   "j3interconnect",    "optionsinterconnect", "j3optionsinterconnect"};

// Makes a whole product with its model, widgets and panels. No newFile() is needed: the levels
// already hold their defaults, such as 0.400 in row 136.
std::unique_ptr<Vrx090> makeVrx090()
{
    auto product = std::make_unique<Vrx090>();
    product->afterCreated();
    return product;
}

} // namespace

// The tests that only look at the product share m_product, which is made once. Those that edit a
// level or switch research mode make their own with makeVrx090(), so the shared one keeps its
// defaults and its user-mode ICS page. Keep to that when adding a test, or its result will depend
// on which tests ran before it.
class tst_Vrx090Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void create_panelsOfTheVrx090();
    void icsPage_slidersWithResearchMode_data();
    void icsPage_slidersWithResearchMode();
    void icsPage_userTurnsSliderAndTakesDefault();
    void frontPanel_buttons10And11Gone_knobsMoved();
    void sheets_underVrx090_withJ3Options();
    void j3Sheet_filledByTheRealToolsAndShown();
    void remoteControl_expanderWrites_data();
    void remoteControl_expanderWrites();

private:
    // Declared before the product so that it is destroyed after it, the same order that
    // cleanupTestCase() follows.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Vrx090> m_product;
};

void tst_Vrx090Product::initTestCase()
{
    // The engines run on the test's thread: the expander write is called directly.
    AbstractRemoteControl::setLinkThreads(false);
    // The folder comes first, as the tables, forms and tmp directory below are put in place for
    // the program to find.
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/vrx001/vrx001.dat",
                             "products/vrx001/vrx001-v2.dat", "products/vrx090/vrx090.dat"})
        QVERIFY2(StagedFiles::install(QLatin1String(file)), file);
    for (const QString &form : Vrx090SheetForms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/Vrx090/%1.cvnt").arg(form)), qPrintable(form));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // The sheet views convert their pictures in the working directory: keep that ours.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
    // The options must exist before a product is made, since the ICS page picks its sliders by
    // them. The test object is the parent and deletes them.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    // Opened only once the data files are in place, and before the product whose model reads its
    // tables.
    RtsFile::instance()->openFiles();
    m_product = makeVrx090();
}

void tst_Vrx090Product::cleanupTestCase()
{
    // The product goes before the program folder it worked in.
    m_product.reset();
    m_folder.reset();
}

void tst_Vrx090Product::create_panelsOfTheVrx090()
{
    Vrx090 &product = *m_product;
    QCOMPARE(product.objectName(), QStringLiteral("VRX-090"));
    QVERIFY(qobject_cast<Vrx090Model *>(product.model));
    QVERIFY(qobject_cast<Vrx090Widgets *>(product.widgets));
    QVERIFY(qobject_cast<Vrx090RemoteControl *>(product.remoteControl()));
    // The announced count and the list really built are checked apart. With 16 panels the ids run
    // from 0 to 15, so the connector map is the last one.
    QCOMPARE(product.panelCount(), 16);
    QCOMPARE(product.panels.size(), 16);
    QVERIFY(qobject_cast<Vrx090FrontPanel *>(product.panels.at(3)));
    QVERIFY(qobject_cast<Vrx001PinConfigPanel *>(product.panels.at(8)));
    QVERIFY(qobject_cast<Vrx090IcsPanel *>(product.panels.at(13)));
    QVERIFY(qobject_cast<Vrx001VoxPanel *>(product.panels.at(14)));
    QVERIFY(qobject_cast<Vrx090ConnectorMapPanel *>(product.panels.at(15)));
    // QCOMPARE wants the same type on both sides, hence the casts to the base class of the list's
    // entries.
    QCOMPARE(static_cast<SectionPanel *>(product.frontPanel()), product.panels.at(3));
    QCOMPARE(static_cast<SectionPanel *>(product.connectorMapPanel()), product.panels.at(15));
    QCOMPARE(static_cast<SectionPanel *>(product.alertsPanel()), product.panels.at(9));
    // The setup pages find the VRX-090's own pictures by its model code.
    for (int id = 1; id <= 2; ++id) {
        auto *setup = qobject_cast<SetupSectionPanel *>(product.panels.at(id));
        QVERIFY(setup);
        QVERIFY2(setup->renderingPixMapName.startsWith(QLatin1String(":/images/VRX-090 ")),
                 qPrintable(setup->renderingPixMapName));
        // A path alone proves little: loading the picture shows that the resource is built into
        // the program under that name.
        QVERIFY(!QPixmap(setup->renderingPixMapName).isNull());
    }
    QVERIFY(!QPixmap(QStringLiteral(":/images/VRX-090 Setup1")).isNull());

    auto *ics = qobject_cast<Vrx090IcsPanel *>(product.panels.at(13));
    QCOMPARE(ics->objectName(), QStringLiteral("IcsPanel"));
    QCOMPARE(ics->title, QStringLiteral("ICS"));
    auto *rated = ics->findChild<QLabel *>(QStringLiteral("ratedlevelLabel"));
    QVERIFY(rated);
    QCOMPARE(rated->text(), QStringLiteral("Rated Load Impedance = 1 kOhms"));
}

void tst_Vrx090Product::icsPage_slidersWithResearchMode_data()
{
    QTest::addColumn<bool>("research");
    QTest::addColumn<QList<int>>("rows");
    // Row 138 is the engineering setting, so its slider is expected in research mode only.
    QTest::newRow("user") << false << QList<int>{135, 136, 137};
    QTest::newRow("-rd") << true << QList<int>{135, 136, 137, 138};
}

void tst_Vrx090Product::icsPage_slidersWithResearchMode()
{
    QFETCH(bool, research);
    QFETCH(QList<int>, rows);
    // Set before the product is made, because the sliders are chosen while the page is built;
    // switching later would leave an existing page as it is.
    g_cvnOptions->setSuperUser(research);
    // The guard puts user mode back even when a failed check leaves the function early, so later
    // tests don't inherit research mode.
    auto superUserOff = qScopeGuard([] { g_cvnOptions->setSuperUser(false); });
    const auto product = makeVrx090();
    auto *ics = qobject_cast<Vrx090IcsPanel *>(product->panels.at(13));
    QVERIFY(ics);
    QList<int> sliders;
    // The ICS sliders share one object name, and section() tells which row each one serves.
    for (CvnWidget *control : ics->findChildren<CvnWidget *>(QStringLiteral("Va39090IcsLevelSlider")))
        sliders << control->section();
    // Sorted so that the comparison doesn't depend on the order in which the page created its
    // children.
    std::sort(sliders.begin(), sliders.end());
    QCOMPARE(sliders, rows);
    // The widget list must agree with the page: without research mode, row 138 has no widget at
    // all, and code asking for it gets null.
    QCOMPARE(product->widgets->widget(138) != nullptr, research);
    // A slider's edit marks the configuration modified and shows its level in Vrms.
    QVERIFY(product->model->setData(product->model->index(136, 0), QStringLiteral("0.500"), Qt::EditRole));
    QCOMPARE(product->model->data(product->model->index(136, 0), Qt::DisplayRole).toString(), QStringLiteral("0.50 Vrms"));
}

void tst_Vrx090Product::icsPage_userTurnsSliderAndTakesDefault()
{
    // A product of its own, as the edits below leave it modified.
    const auto product = makeVrx090();
    auto *ics = qobject_cast<Vrx090IcsPanel *>(product->panels.at(Vrx090::Vrx090IcsPanelId));
    auto *input1 = qobject_cast<CvnSlider *>(product->widgets->widget(Vrx090Model::IcsInput1LevelRow));
    QVERIFY(ics && input1);
    ics->resize(800, 600);
    ics->show();
    ics->activateWindow();
    // Key presses need a focused slider, and focus needs an active window, so the test waits for
    // the window before it clicks.
    QVERIFY(QTest::qWaitForWindowActive(ics));
    QAbstractItemModel *rows = product->model;
    const QModelIndex level = rows->index(Vrx090Model::IcsInput1LevelRow, 0);
    const QString first = rows->data(level, Qt::EditRole).toString();
    QCOMPARE(first, QStringLiteral("0.400"));

    // A click gives the slider the focus; two steps up with the keys reach the model.
    QTest::mouseClick(input1->slider, Qt::LeftButton, Qt::NoModifier, QPoint(2, input1->slider->height() / 2));
    QTRY_VERIFY(input1->slider->hasFocus());
    // Read after the click, which may itself have moved the handle. Each Right key then adds one
    // step.
    const int position = input1->position();
    QTest::keyClick(input1->slider, Qt::Key_Right);
    QTest::keyClick(input1->slider, Qt::Key_Right);
    QCOMPARE(input1->position(), position + 2);
    // Polled instead of compared at once, so the edit may reach the model through the event loop.
    QTRY_VERIFY(rows->data(level, Qt::EditRole).toString() != first);
    QVERIFY(product->isModified());
    QVERIFY(rows->data(level, Qt::DisplayRole).toString().endsWith(QLatin1String(" Vrms")));

    // The "Default Level" button shows from the start; a click takes the table's default.
    QVERIFY(input1->defaultButton->isVisible());
    QTest::mouseClick(input1->defaultButton, Qt::LeftButton);
    // The first value was the default of a new product, 0.400, so taking the default must bring
    // exactly that back.
    QTRY_COMPARE(rows->data(level, Qt::EditRole).toString(), first);
    QCOMPARE(rows->data(level, Qt::DisplayRole).toString(), QStringLiteral("0.40 Vrms"));
    ics->hide();
}

void tst_Vrx090Product::frontPanel_buttons10And11Gone_knobsMoved()
{
    auto *front = qobject_cast<Vrx090FrontPanel *>(m_product->frontPanel());
    QVERIFY(front);
    QCOMPARE(front->backgroundPixmap, QStringLiteral(":/images/VRX-090 Virtual Panel"));
    QVERIFY(!QPixmap(front->backgroundPixmap).isNull());
    CvnProductWidgets *widgets = m_product->widgets;
    // Buttons 1 to 9 keep their legends; 10 and 11 still have widgets, but their text items are
    // hidden. A graphics item's visibility can be asked without showing the panel.
    for (int row = 1; row <= 11; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(widgets->widget(row));
        QVERIFY(legend && legend->textItem);
        QVERIFY2(legend->textItem->isVisible() == (row <= 9), qPrintable(QString::number(row)));
    }
    // The hidden rows are mixed with neighbours that must stay, such as 119 beside 120 and 132
    // beside 133, so hiding one row too many fails as well.
    for (int row : {111, 119, 120, 121, 124, 132, 133, 134}) {
        auto *control = qobject_cast<CvnGraphicsPixMapWidget *>(widgets->widget(row));
        QVERIFY(control && control->item);
        const bool shown = row != 120 && row != 121 && row != 133 && row != 134;
        QVERIFY2(control->item->isVisible() == shown, qPrintable(QString::number(row)));
    }
    // Rows 107 and 109 are the knobs that Vrx090FrontPanel::init() moves. Row 108 is not touched
    // there and must keep the place given by the VRX-001's layout.
    const QMap<int, QPointF> knobs{{107, QPointF(958, 182)}, {109, QPointF(958, 324)}, {108, QPointF(672, 324)}};
    for (auto it = knobs.cbegin(); it != knobs.cend(); ++it)
        QCOMPARE(qobject_cast<CvnGraphicsPixMapWidget *>(widgets->widget(it.key()))->pos(), it.value());
}

void tst_Vrx090Product::sheets_underVrx090_withJ3Options()
{
    auto *panel = qobject_cast<Vrx090ConnectorMapPanel *>(m_product->connectorMapPanel());
    QVERIFY(panel);
    QCOMPARE(panel->connectorMaps.size(), Vrx090SheetForms.size());
    QCOMPARE(panel->sheetList->count(), Vrx090SheetForms.size());
    // The J3 options sheet is the one with a class of its own here, and it comes after the others.
    ConnectorMapWidget *j3 = panel->connectorMaps.last();
    QVERIFY(qobject_cast<Vrx090_J3Options *>(j3));
    QCOMPARE(j3->title, QStringLiteral("J3 Interconnect Options"));
    QCOMPARE(panel->sheetList->item(Vrx090SheetForms.size() - 1)->text(), QStringLiteral("J3 Interconnect Options"));
    QCOMPARE(j3->revision, QStringLiteral("REV A"));
    QCOMPARE(j3->model, m_product->model);

    // Every sheet, the VRX-001's included, comes from the VRX-090's own folder.
    vrx001RenderVariantSheets(panel, *m_folder, Vrx090SheetForms, QStringLiteral("Vrx090"));
    // A failed check inside the helper returns from the helper only, so this function has to ask
    // before it goes on to use the sheets.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(j3->replacements, (QStringList{"DOCNO", "VRX-090 INTERCONNECT REV A."}));
    const QStringList &p1 = panel->connectorMaps.first()->replacements;
    QCOMPARE(sheetFieldValue(p1, QStringLiteral("11")), QStringLiteral("ICS INPUT 1 RX HI"));
    // On the interconnect sheets the field IF11 takes the box text of pin 11, while the plain
    // field 11 on P1 takes the pin's own text.
    const QStringList &j1 = panel->connectorMaps.at(4)->replacements;
    QCOMPARE(sheetFieldValue(j1, QStringLiteral("IF11")), QStringLiteral("PAX PHN OUT-OTHER\nAUDIO CONTROLLER"));
}

void tst_Vrx090Product::j3Sheet_filledByTheRealToolsAndShown()
{
    ConnectorMapWidget *j3 = m_product->connectorMapPanel()->connectorMaps.last();
    CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
    // render() returns false when it succeeds. The answerer is already in place, so an error
    // dialog would be closed and reported below instead of blocking the test.
    QVERIFY(!j3->render());
    QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    QVERIFY2(j3->errorString.isEmpty(), qPrintable(j3->errorString));
    QVERIFY(!j3->image.isNull());
    // The text is read back from the PDF itself, which shows that the fields were filled in the
    // document and not just in the replacement list.
    const QString text = pdfText(j3->pdfName());
    for (const char *expected : {"VRX-090 INTERCONNECT REV A.", "J3 INTERCONNECT OPTIONS"})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + QStringLiteral(" not in:\n") + text));
}

void tst_Vrx090Product::remoteControl_expanderWrites_data()
{
    // The frames are hex digits as text. The one for address 0 differs from the others in its
    // second byte only, E0h in place of FFh.
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("frame");
    // The engine's expanders: the bytes go as given.
    QTest::newRow("A0") << 0xA0 << "F0FF013C01";
    QTest::newRow("A4") << 0xA4 << "F0FF013C01";
    // Only an expander given as 0 gets the pull-ups E0h and 01h.
    QTest::newRow("0") << 0 << "F0E0013C01";
}

void tst_Vrx090Product::remoteControl_expanderWrites()
{
    QFETCH(int, address);
    QFETCH(QString, frame);
    const QByteArray sent = vrx001ExpanderWrite<Vrx090Model, Vrx090RemoteControl>(
        QFINDTESTDATA(Vrx090ProductImage), Vrx090ControlPort, address, frame.toLatin1());
    // Searched for within all that was sent, so other traffic on the link doesn't disturb the
    // check.
    QVERIFY2(sent.contains(frame.toLatin1()), sent.constData());
}

CORVANE_TEST_MAIN(tst_Vrx090Product)
#include "tst_vrx090product.moc"
