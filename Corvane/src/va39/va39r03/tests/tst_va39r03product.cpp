// The VA39-R03 product classes of both revisions without a link: what creation builds, the twelve
// panels the user sees and what they hide, the alerts and connector maps they name and the
// product commands.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "connectormappanel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnrtcombobox.h"
#include "identityproxyfield.h"
#include "logcapture.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001interface.h"
#include "va39001interfacev2.h"
#include "va39001rtspanel.h"
#include "va39001sectionpanels.h"
#include "va39r03.h"
#include "va39r03model.h"
#include "va39r03modelv2.h"
#include "va39r03panels.h"
#include "va39r03v2.h"
#include "va39r03widgets.h"

#include <QAction>
#include <QLabel>

#include <memory>
#endif

namespace {

// Revision 2 gives a Va39R03v2, any other number the first revision. afterCreated() is called on
// the finished object, so virtual functions it calls reach the second revision's own. The caller
// owns the product through the base pointer, which works because QObject's destructor is virtual.
std::unique_ptr<Va39R03> makeVa39r03(int revision)
{
    std::unique_ptr<Va39R03> product;
    if (revision == 2)
        product = std::make_unique<Va39R03v2>();
    else
        product = std::make_unique<Va39R03>();
    product->afterCreated();
    return product;
}

// isVisible() is false for everything in a window that has not been shown, so a page has to go
// through here before the visibility of its boxes means anything.
void va39r03ShowPanel(QWidget *panel)
{
    panel->resize(900, 700);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

} // namespace

class tst_Va39R03Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void create_buildsProductOfItsRevision_data();
    void create_buildsProductOfItsRevision();
    void panels_twelveWithIdsAsPositions();
    void panels_hideWhatTheUnitLacks();
    void runCommand_noFrontPanelToPicture();
    void secondRevisionStatics_forwardToVa39001v2();
};

// Stages the data of both revisions, and the VA39-001 second revision's file with them, before
// openFiles(). The options object is a global that serves all the tests; its parent is the test
// object, which deletes it.
void tst_Va39R03Product::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r03/va39r03.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r03/va39r03-v2.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va39R03Product::create_buildsProductOfItsRevision_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    // Qt Test turns a plain literal streamed into a row into a QString, which matches the type of
    // the column.
    QTest::newRow("rev1") << 1 << "Va39R03";
    QTest::newRow("rev2") << 2 << "Va39R03v2";
}

// Runs the same checks on both revisions. Where they differ, a cast turned to bool is compared
// with revision == 2, so one line demands the class in the second revision and its absence in the
// first.
void tst_Va39R03Product::create_buildsProductOfItsRevision()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    const auto product = makeVa39r03(revision);
    // The meta-object gives the class of the object itself, not that of the base pointer it is
    // held by.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->objectName(), QStringLiteral("VA39-R03"));
    QCOMPARE(product->iconName(), QStringLiteral(":icons/va39001"));
    QVERIFY(product->isProgrammable());
    QVERIFY(qobject_cast<Va39R03Model *>(product->model));
    QCOMPARE(bool(qobject_cast<Va39R03Modelv2 *>(product->model)), revision == 2);
    QCOMPARE(product->model->modelVersion(), revision);
    QVERIFY(qobject_cast<Va39r03Widgets *>(product->widgets));
    QCOMPARE(bool(qobject_cast<Va39001Interfacev2 *>(product->productInterface)), revision == 2);
    // The second revision is let off this check; its interface was tested for its own class on the
    // line before.
    QVERIFY(qobject_cast<Va39001Interface *>(product->productInterface) || revision == 2);

    // The second revision keeps a copy of every potentiometer level in the I/O expander.
    int copies = 0;
    for (Field *field : qAsConst(product->fields)) {
        if (auto *proxy = qobject_cast<IdentityProxyField *>(field)) {
            QCOMPARE(proxy->device(), product->productInterface->device(1, 0xAA));
            ++copies;
        }
    }
    // Only the presence of copies is checked, not their number: at least one in the second
    // revision, none in the first.
    QCOMPARE(copies > 0, revision == 2);

    // Alert recording on the alerts page at position 6: one alert.
    AlertsPanel *alerts = product->alertsPanel();
    QVERIFY(alerts);
    // QCOMPARE wants both sides of one type, hence the cast to the base class of the list's
    // elements.
    QCOMPARE(static_cast<SectionPanel *>(alerts), product->panels.at(6));
    QCOMPARE(alerts->recordAction()->text(), QStringLiteral("Record VA39-R03 Alerts..."));
    QVERIFY(product->actions.contains(alerts->recordAction()));
    QCOMPARE(alerts->waveObjects().size(), 1);

    // create() hands over a new product, which is owned here. It must be of the same revision as
    // the one it was called on, and its twelve pages are there without the test calling
    // afterCreated().
    std::unique_ptr<CvnProduct> copy(product->create());
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
    QCOMPARE(copy->panels.size(), 12);
}

// Code that picks a page by its id relies on the id being its index in the list, so the class at
// each position is checked and not just the count.
void tst_Va39R03Product::panels_twelveWithIdsAsPositions()
{
    const auto product = makeVa39r03(1);
    QCOMPARE(product->panelCount(), 12);
    const QList<SectionPanel *> &panels = product->panels;
    QCOMPARE(panels.size(), 12);
    QVERIFY(qobject_cast<Setup1SectionPanel *>(panels.at(0)));
    QVERIFY(qobject_cast<Va39001RtsPanel *>(panels.at(1)));
    QVERIFY(qobject_cast<Va39r03RxvrsPanel *>(panels.at(2)));
    QVERIFY(qobject_cast<TxvrsPanel *>(panels.at(3)));
    QVERIFY(qobject_cast<Va39001SideTonesPanel *>(panels.at(4)));
    QVERIFY(qobject_cast<Va39r03PinConfigPanel *>(panels.at(5)));
    QVERIFY(qobject_cast<AlertsPanel *>(panels.at(6)));
    QVERIFY(qobject_cast<AudioMutePanel *>(panels.at(7)));
    QVERIFY(qobject_cast<MusicPanel *>(panels.at(8)));
    QVERIFY(qobject_cast<Va39r03IcsPanel *>(panels.at(9)));
    QVERIFY(qobject_cast<VoxPanel *>(panels.at(10)));
    QVERIFY(qobject_cast<Va39r03ConnectorMapPanel *>(panels.at(11)));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), panels.at(11));
    // Seven sheets: the three P maps, the notes, J1, J2 and the options, as the page's init()
    // lists them.
    QCOMPARE(product->connectorMapPanel()->connectorMaps.size(), 7);
    // The RT page at position 1 is no front panel.
    QVERIFY(!product->frontPanel());
    // The product's own ICS page is a SectionPanel and not an IcsPanel, so the VA39-001 page can
    // be ruled out by a cast although position 9 holds an ICS page.
    for (SectionPanel *panel : panels)
        QVERIFY2(!qobject_cast<CvrPanel *>(panel) && !qobject_cast<IcsPanel *>(panel), qPrintable(panel->title));
    // One transceiver, two receivers, neither PA nor CVR.
    auto *rts = qobject_cast<Va39001RtsPanel *>(panels.at(1));
    QCOMPARE(rts->transceiversWidget->findChildren<CvnRtComboBox *>().size(), 1);
    QCOMPARE(rts->receiversWidget->findChildren<CvnRtComboBox *>().size(), 2);

    // Past the last id nothing is made.
    product->createPanel(12);
    product->createPanel(14);
    QCOMPARE(product->panels.size(), 12);
}

void tst_Va39R03Product::panels_hideWhatTheUnitLacks()
{
    const auto product = makeVa39r03(2);
    auto *sideTones = qobject_cast<Va39001SideTonesPanel *>(product->panels.at(4));
    va39r03ShowPanel(sideTones);
    // A visible neighbour shows that the page is really on screen, so the PA box after it is
    // hidden in its own right.
    QVERIFY(sideTones->receiveBox->isVisible());
    QVERIFY(!sideTones->paBox->isVisible());

    auto *music = qobject_cast<MusicPanel *>(product->panels.at(8));
    va39r03ShowPanel(music);
    QVERIFY(!music->settingsBox->isVisible());
    QVERIFY(music->outputLevelBox->isVisible());
    QVERIFY(music->inputLevelBox->isVisible());

    auto *vox = qobject_cast<VoxPanel *>(product->panels.at(10));
    va39r03ShowPanel(vox);
    QVERIFY(vox->dropCordBox->isVisible());
    const QList<QLabel *> notes = vox->findChildren<QLabel *>(QStringLiteral("noteLabel"));
    QCOMPARE(notes.size(), 1);
    QVERIFY(!notes.first()->isVisible());
    // The drop cord row changing does not bring it back.
    QVERIFY(product->model->setData(product->model->index(Va39001Model::VoxPaxDropCordRow, 0), 0, Qt::EditRole));
    // The page is still on screen here, so the note would count as visible if the change had shown
    // it again.
    QVERIFY(!notes.first()->isVisible());
}

void tst_Va39R03Product::runCommand_noFrontPanelToPicture()
{
    const auto product = makeVa39r03(1);
    CorvaneTest::LogCapture log;
    // The log capture has to exist before the command runs, or the warning would be missed.
    const QVariant picture = product->runCommand({QStringLiteral("getfrontpanelpixmap")});
    QVERIFY(picture.toByteArray().isEmpty());
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("No front panel to picture")));
    // The legends are still the model's.
    QCOMPARE(product->runCommand({QStringLiteral("getbuttonlegends")}).toStringList().size(), 19);
}

// Builds the product by hand in the order the steps depend on each other: the model, the
// interface, the model's afterCreated(), then the fields. The product's own afterCreated() is not
// called, as it would build the first revision's parts.
void tst_Va39R03Product::secondRevisionStatics_forwardToVa39001v2()
{
    // A first-revision object given the second revision's model: the statics alone make it one.
    Va39R03 product;
    // The product is the parent of the model and deletes it at the end of the test.
    product.model = new Va39R03Modelv2(&product);
    Va39R03v2::_createProductInterface(&product);
    QVERIFY(qobject_cast<Va39001Interfacev2 *>(product.productInterface));
    product.model->afterCreated();
    Va39R03v2::_createFields(&product);
    int copies = 0;
    for (Field *field : qAsConst(product.fields))
        copies += qobject_cast<IdentityProxyField *>(field) ? 1 : 0;
    QVERIFY(copies > 0);
}

// As in the panels test, the moc output follows because the Q_OBJECT class is declared in this
// source file.
CORVANE_TEST_MAIN(tst_Va39R03Product)
#include "tst_va39r03product.moc"
