// The VRX-002 product classes without a product link: fifteen panels and no alerts page, the
// VOX page without its note, the virtual front panel without the XMIT/ICS switch, the wiring
// sheets under the VRX-002's folder, and the expander writes of its remote control.
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "alertspanel.h"
#include "connectormapwidget.h"
#include "cvnbuttonlegend.h"
#include "cvngraphicspixmapwidget.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "graphicsectionpanel.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "productsim.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vrx001expanderwrite.h"
#include "vrx001variantsheets.h"
#include "va39001sectionpanels.h"
#include "vcore.h"
#include "vrx001panels.h"
#include "vrx002.h"
#include "vrx002frontpanel.h"
#include "vrx002model.h"
#include "vrx002panels.h"
#include "vrx002remotecontrol.h"

#include <QAction>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>

#include <memory>
#endif

namespace {

const char *const Vrx002ProductImage = "../../../../../tools/productsim/images/vrx-002.json";
constexpr int Vrx002ControlPort = 5;
// The order is that of the panel's sheets. The sheets test takes index 1 for P2 and the last index
// for the J3 options, so a new form must go in at its sheet's position.
const QStringList Vrx002SheetForms{"p1connector",       "p2connector",    "p3connector",
                                   "notesinterconnect", "j1interconnect", "j2interconnect",
                                   "j3interconnect",    "optionsinterconnect", "j3optionsinterconnect"};

// afterCreated() has to run before the product is used: the tests go straight to its model, panels
// and remote control. The caller owns the product.
std::unique_ptr<Vrx002> makeVrx002()
{
    auto product = std::make_unique<Vrx002>();
    product->afterCreated();
    return product;
}

} // namespace

// One product is built in initTestCase() and shared by the tests, so a test that changes it has to
// put it back, as the VOX page is hidden again after its check. The connection test changes more
// and therefore builds a product of its own.
class tst_Vrx002Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void create_fifteenPanelsNoAlerts();
    void connectAndRead_withoutAlertsPage();
    void frontPanel_noXmitIcsSwitch();
    void sheets_underVrx002_withJ3Options();
    void remoteControl_expanderWrites_data();
    void remoteControl_expanderWrites();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
    std::unique_ptr<Vrx002> m_product;
};

void tst_Vrx002Product::initTestCase()
{
    // The engines run on the test's thread: the expander write is called directly.
    AbstractRemoteControl::setLinkThreads(false);
    // The program folder comes first, as the staged files, the tmp folder and the working
    // directory set below all rely on it.
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx001/vrx001.dat")));
    for (const QString &form : Vrx002SheetForms)
        QVERIFY2(StagedFiles::install(QStringLiteral("products/vrx002/%1.cvnt").arg(form)), qPrintable(form));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    // Relative paths resolve against the program folder from here on.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
    // The options are a child of the test object, which deletes them at its end. They are set
    // before the product is built, with messages off.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    // Built last, once the tables, forms, options and opened files are all in place.
    m_product = makeVrx002();
}

void tst_Vrx002Product::cleanupTestCase()
{
    // The product goes before the folder, so nothing it does while being destroyed finds the
    // folder already gone.
    m_product.reset();
    m_folder.reset();
}

void tst_Vrx002Product::create_fifteenPanelsNoAlerts()
{
    Vrx002 &product = *m_product;
    QCOMPARE(product.objectName(), QStringLiteral("VRX-002"));
    QVERIFY(qobject_cast<Vrx002Model *>(product.model));
    QVERIFY(qobject_cast<Vrx002RemoteControl *>(product.remoteControl()));
    QCOMPARE(product.panelCount(), 15);
    QCOMPARE(product.panels.size(), 15);
    QVERIFY(!product.alertsPanel());
    // qAsConst keeps the range loop from detaching, and so copying, the shared Qt list.
    for (SectionPanel *panel : qAsConst(product.panels))
        QVERIFY2(!qobject_cast<AlertsPanel *>(panel), qPrintable(panel->objectName()));
    // The positions are part of the contract: the front panel is at 3 and the connector map at 14,
    // the last of the fifteen. A page added or dropped in between shifts those after it and fails
    // the casts below.
    QVERIFY(qobject_cast<Vrx002FrontPanel *>(product.panels.at(3)));
    QVERIFY(qobject_cast<Vrx001PinConfigPanel *>(product.panels.at(8)));
    QVERIFY(qobject_cast<AudioMutePanel *>(product.panels.at(9)));
    QVERIFY(qobject_cast<CvrPanel *>(product.panels.at(10)));
    QVERIFY(qobject_cast<MusicPanel *>(product.panels.at(11)));
    QVERIFY(qobject_cast<IcsPanel *>(product.panels.at(12)));
    auto *vox = qobject_cast<Vrx001VoxPanel *>(product.panels.at(13));
    QVERIFY(vox);
    QVERIFY(qobject_cast<Vrx002ConnectorMapPanel *>(product.panels.at(14)));
    // The two sides have different pointer types, so both are compared as SectionPanel.
    QCOMPARE(static_cast<SectionPanel *>(product.connectorMapPanel()), product.panels.at(14));
    QCOMPARE(static_cast<SectionPanel *>(product.frontPanel()), product.panels.at(3));
    for (QAction *action : qAsConst(product.actions))
        QVERIFY2(!action->text().contains(QLatin1String("Alerts")), qPrintable(action->text()));
    // The drop-cord note is hidden, also once the page shows.
    vox->show();
    // A child widget counts as not visible while its page is hidden, so this check means something
    // only because the page was shown first.
    auto *note = vox->dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QVERIFY(!note->isVisible());
    vox->hide();
    // The setup pages find the VRX-002's own pictures by its model code.
    for (int id = 1; id <= 2; ++id) {
        // Pages 1 and 2 must each name a picture that loads; QPixmap is null when the name finds
        // none.
        auto *setup = qobject_cast<SetupSectionPanel *>(product.panels.at(id));
        QVERIFY(setup);
        QVERIFY2(!QPixmap(setup->renderingPixMapName).isNull(), qPrintable(setup->renderingPixMapName));
    }
    // The model's own rendering name is VRX-001, so this picture is looked up by the product's
    // code instead.
    QVERIFY(!QPixmap(QStringLiteral(":/images/VRX-002 Setup1")).isNull());
}

void tst_Vrx002Product::connectAndRead_withoutAlertsPage()
{
    // What connecting and a finished read do around the alerts: nothing to touch here.
    const auto product = makeVrx002();
    // With no alerts page alertsPanel() is null, so connecting, finishing a read and disconnecting
    // must all get by without it. The test passes if none of them fails on the missing page.
    product->setConnected(true);
    QVERIFY(product->connected);
    product->afterRead();
    product->setConnected(false);
    QVERIFY(!product->alertsPanel());
}

void tst_Vrx002Product::frontPanel_noXmitIcsSwitch()
{
    auto *front = qobject_cast<Vrx002FrontPanel *>(m_product->frontPanel());
    QVERIFY(front);
    QCOMPARE(front->backgroundPixmap, QStringLiteral(":/images/VRX-002 Virtual Panel"));
    QVERIFY(!QPixmap(front->backgroundPixmap).isNull());
    CvnProductWidgets *widgets = m_product->widgets;
    // Legends 13 and 17 are the hidden pair and the other sixteen must stay visible. A graphics
    // item's visibility does not depend on a view showing it, so the panel need not be shown,
    // unlike the VOX page above.
    for (int row = 1; row <= 18; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(widgets->widget(row));
        QVERIFY(legend && legend->textItem);
        const bool shown = row != 13 && row != 17;
        QVERIFY2(legend->textItem->isVisible() == shown, qPrintable(QString::number(row)));
        // Not every legend has a choices proxy, and one that exists is checked only on the hidden
        // rows.
        if (QGraphicsProxyWidget *choices = front->proxies.value(row)) {
            if (!shown)
                QVERIFY2(!choices->isVisible(), qPrintable(QString::number(row)));
        }
    }
    // Of the controls on rows 111 to 123 only the last, the XMIT/ICS switch, is hidden.
    for (int row = 111; row <= 123; ++row) {
        auto *control = qobject_cast<CvnGraphicsPixMapWidget *>(widgets->widget(row));
        QVERIFY(control && control->item);
        QVERIFY2(control->item->isVisible() == (row != 123), qPrintable(QString::number(row)));
    }
}

void tst_Vrx002Product::sheets_underVrx002_withJ3Options()
{
    auto *panel = qobject_cast<Vrx002ConnectorMapPanel *>(m_product->connectorMapPanel());
    QVERIFY(panel);
    // Nine sheets: eight from the VRX-001 panel and the J3 options, which init() appends last.
    QCOMPARE(panel->connectorMaps.size(), Vrx002SheetForms.size());
    ConnectorMapWidget *j3 = panel->connectorMaps.last();
    QVERIFY(qobject_cast<Vrx002_J3Options *>(j3));
    QCOMPARE(j3->title, QStringLiteral("J3 Interconnect Options"));
    QCOMPARE(panel->sheetList->item(Vrx002SheetForms.size() - 1)->text(), QStringLiteral("J3 Interconnect Options"));

    // Every sheet, the VRX-001's included, comes from the VRX-002's own folder.
    vrx001RenderVariantSheets(panel, *m_folder, Vrx002SheetForms, QStringLiteral("vrx002"));
    // A failed check inside the helper returns only from the helper, so the test has to stop by
    // itself before it reads replacements that may not have been filled.
    if (QTest::currentTestFailed())
        return;
    // The list holds names and values in turn; for this sheet the document name is the only pair.
    QCOMPARE(j3->replacements, (QStringList{"DOCNO", "VRX-002 INTERCONNECT REV A."}));
    // Sheet 1 is P2, and its field 6 takes the model's connector text for pin 6.
    const QStringList &p2 = panel->connectorMaps.at(1)->replacements;
    QCOMPARE(sheetFieldValue(p2, QStringLiteral("6")), QStringLiteral("PILOT COM1 SELECT & TX SELECT"));
}

void tst_Vrx002Product::remoteControl_expanderWrites_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("frame");
    // The two frames differ in the second byte alone: FF for address A2h, E0 for address 0.
    QTest::newRow("A2") << 0xA2 << "F0FF013C01";
    QTest::newRow("0") << 0 << "F0E0013C01";
}

void tst_Vrx002Product::remoteControl_expanderWrites()
{
    QFETCH(int, address);
    QFETCH(QString, frame);
    // The helper builds the model and remote control from the template arguments and returns what
    // was sent. The frame only has to occur in it, so other traffic around it does no harm.
    const QByteArray sent = vrx001ExpanderWrite<Vrx002Model, Vrx002RemoteControl>(
        QFINDTESTDATA(Vrx002ProductImage), Vrx002ControlPort, address, frame.toLatin1());
    QVERIFY2(sent.contains(frame.toLatin1()), sent.constData());
}

CORVANE_TEST_MAIN(tst_Vrx002Product)
#include "tst_vrx002product.moc"
