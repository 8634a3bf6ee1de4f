/*
 * Checks the setup, lighting and table panels, alone and inside a whole product. PanelsProduct
 * adds four pages to the base test product; initTestCase registers it so that newProduct() can
 * create it by class name, after the options and global device lists are in place. Two products
 * built this way serve the comparison and ownership tests: one page is a singleton both products
 * show, another is built for each product. Data-driven tests construct panels directly and check
 * names, titles and editors. cleanupTestCase destroys the singletons before the models and lists.
 */
#ifndef Q_MOC_RUN
#include "audiosystemsmodel.h"
#include "bluetoothdevices.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnslider.h"
#include "headsetsmodel.h"
#include "headsetssectionpanel.h"
#include "lightingpanel.h"
#include "lowimpedanceintercomsmodel.h"
#include "musicsystemsmodel.h"
#include "nonaircraftradios.h"
#include "pixmapwidget.h"
#include "productptr.h"
#include "scrollablegroupbox.h"
#include "serialdatadevices.h"
#include "setupsectionpanel.h"
#include "tableeditsectionpanels.h"
#include "tableeditwidget.h"
#include "panelhtml.h"
#include "testmain.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vclassfactory.h"
#include "vcore.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#endif

namespace {

using PanelsProductPtr = CorvaneTest::ProductPtr<>;

const int LightingRow = TestModel::FirstLevelRow; // Volume_0, on the Levels table

// The test product with a setup page, a lighting page, the shared audio systems page and its
// own headsets page after its two panels.
class PanelsProduct : public TestProduct
{
    Q_OBJECT

public:
    // The new object goes through afterCreated() before it is handed out, so a caller receives a
    // product that has had its second construction step. Ownership passes to the caller; in these
    // tests that is the product pointer made in newProduct().
    CvnProduct *create() override
    {
        auto *product = new PanelsProduct;
        product->afterCreated();
        return product;
    }
    void createWidgets() override
    {
        TestProduct::createWidgets();
        // The control is filed under LightingRow, the same row that createPanel hands to
        // LightingPanel. The row is the link between the two: the panel takes its control from
        // widgets by that number, and the tests look it up in the same way.
        widgets->createWidget(CvnProductWidgets::SliderWidget, LightingRow, QStringLiteral("lighting"), nullptr);
    }
    // The added number has to match the own cases in createPanel: four pages, cases 0 to 3. A
    // larger number would send an index past the base's range to the base's createPanel.
    int panelCount() override { return TestProduct::panelCount() + 4; }
    void createPanel(const int &index) override
    {
        // Indexes count through the base's panels first. With two base panels, index 2 gives own 0
        // (setup) and index 5 gives own 3 (headsets), while index 0 gives -2 and falls to the
        // default branch.
        const int own = index - TestProduct::panelCount();
        switch (own) {
        case 0:
            addPanel(new Setup2SectionPanel(widgets));
            break;
        case 1:
            addPanel(new LightingPanel(widgets, LightingRow));
            break;
        case 2:
            // The singleton is added rather than a new panel, so two living products hold the same
            // object. The headsets page below is created anew for each product;
            // sharedPanel_survivesProductDestruction relies on this difference.
            addPanel(AudioSystemsSectionPanel::instance());
            break;
        case 3:
            addPanel(new HeadSetsSectionPanel);
            break;
        default:
            // Reached with a negative own value, so the base gets the index as it came, not the
            // shifted one.
            TestProduct::createPanel(index);
        }
    }
};

using PanelFactory = std::function<SectionPanel *()>;

} // namespace

// QTest carries column values in QVariant, which needs the metatype declared for std::function.
// The macro specialises a Qt template and so must stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(PanelFactory)

class tst_ProductPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void setupPanels_namesTitlesPictures_data();
    void setupPanels_namesTitlesPictures();
    void setupPanel_showsAnotherPicture();
    void lightingPanel_reportAndCompare();
    void tableEditPanels_titlesAndEditors_data();
    void tableEditPanels_titlesAndEditors();
    void singleton_destroyAndRecreate_keepsTableLayout();
    void products_printLeavesOutSetupAndTables();
    void sharedPanel_survivesProductDestruction();

private:
    // Creation goes by class name through the factory, so it works only after initTestCase has
    // registered PanelsProduct.
    PanelsProductPtr newProduct() { return PanelsProductPtr(CvnProduct::createProduct("PanelsProduct")); }
    CvnOptions *m_options = nullptr;
};

void tst_ProductPanels::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
    // Files left by an earlier run are removed before the lists and models below are created, so
    // their contents cannot depend on that run.
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    // The options object is a child of the test object, which deletes it. That is why
    // cleanupTestCase only clears the global pointer and does not delete it, unlike the device
    // lists.
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    g_bluetoothDevices = new BluetoothDevices;
    g_nonAircraftRadios = new NonAircraftRadios;
    g_serialDataDevices = new SerialDataDevices;
    g_headSetsModel = new HeadSetsModel;
    QVERIFY(VClassFactory::registerClass<PanelsProduct>() != 0);
}

void tst_ProductPanels::cleanupTestCase()
{
    // The singleton panels go first, while the models and global lists still exist. Each global
    // pointer is set to null right after its delete, so nothing is left pointing at freed memory.
    AudioSystemsSectionPanel::destroyInstance();
    MusicSystemsSectionPanel::destroyInstance();
    LowImpedanceIntercomsSectionPanel::destroyInstance();
    AudioSystemsModel::destroyInstance();
    MusicSystemsModel::destroyInstance();
    LowImpedanceIntercomsModel::destroyInstance();
    delete g_headSetsModel;
    g_headSetsModel = nullptr;
    delete g_bluetoothDevices;
    g_bluetoothDevices = nullptr;
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    delete g_serialDataDevices;
    g_serialDataDevices = nullptr;
    g_cvnOptions = nullptr;
}

// The kind number selects the panel class in the test body: 0 is the base class with a name given
// by the caller, 1 and 2 are the derived classes that bring their own names. The titles are listed
// without the product name, which the test adds.
void tst_ProductPanels::setupPanels_namesTitlesPictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    QTest::newRow("setup") << 0 << "mysetup" << "Corvane Setup" << ":/images/TEST-001 Setup";
    QTest::newRow("setup1") << 1 << "setup1panel" << "Corvane Setup - VA43" << ":/images/TEST-001 Setup1";
    QTest::newRow("setup2") << 2 << "setup2panel" << "Corvane Setup - CBL-USB-0020" << ":/images/TEST-001 Setup2";
}

void tst_ProductPanels::setupPanels_namesTitlesPictures()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    TestModel model;
    model.afterCreated();
    CvnProductWidgets widgets(&model);
    std::unique_ptr<SetupSectionPanel> panel;
    if (kind == 0)
        panel = std::make_unique<SetupSectionPanel>(&widgets, QStringLiteral("mysetup"));
    else if (kind == 1)
        panel = std::make_unique<Setup1SectionPanel>(&widgets);
    else
        panel = std::make_unique<Setup2SectionPanel>(&widgets);
    // The title label is filled by init(), so the label check has to follow it. For kind 1 it then
    // reads "TEST-001 Corvane Setup - VA43", while title itself stays without the prefix.
    panel->init();
    QCOMPARE(panel->objectName(), name);
    QCOMPARE(panel->title, title);
    QCOMPARE(panel->titleLabel->text(), QStringLiteral("TEST-001 ") + title);
    QCOMPARE(panel->iconName, QStringLiteral(":images/port"));
    QCOMPARE(panel->renderingPixMapName, picture);
    QVERIFY(!panel->isPrintable());
    // The picture fills the page below the header; a missing resource leaves it blank.
    QCOMPARE(panel->mainLayout->indexOf(panel->pixMapWidget), 1);
    // Index 0 is the header. The stretch factor of 1 on the picture's place lets it take the spare
    // height.
    QCOMPARE(panel->mainLayout->stretch(1), 1);
    auto *image = panel->pixMapWidget->findChild<QLabel *>(QStringLiteral("imageLabel"));
    QVERIFY(image);
    panel->show();
    QVERIFY(image->pixmap(Qt::ReturnByValue).isNull());
}

void tst_ProductPanels::setupPanel_showsAnotherPicture()
{
    TestModel model;
    model.afterCreated();
    CvnProductWidgets widgets(&model);
    Setup1SectionPanel panel(&widgets);
    // A real picture is written to disk because the built-in setup pictures are absent here. The
    // uneven 64 by 32 size makes it recognisable by size alone at the end of the test.
    QPixmap cable(64, 32);
    cable.fill(Qt::blue);
    const QString file = VCore::programPath(QStringLiteral("cable.png"));
    QVERIFY(cable.save(file, "PNG"));
    // The name is set before the page is shown, since the test expects the picture in the label
    // once show() has run.
    panel.setRenderingPixMapName(file);
    QCOMPARE(panel.renderingPixMapName, file);
    auto *image = panel.pixMapWidget->findChild<QLabel *>(QStringLiteral("imageLabel"));
    QVERIFY(image);
    // The page opened shows it.
    panel.show();
    QCOMPARE(image->pixmap(Qt::ReturnByValue).size(), QSize(64, 32));
}

void tst_ProductPanels::lightingPanel_reportAndCompare()
{
    // Two separate products give two separate models, so a value can later be changed on one side
    // of the comparison alone.
    PanelsProductPtr mine = newProduct();
    PanelsProductPtr theirs = newProduct();
    auto *panel = qobject_cast<LightingPanel *>(mine->sectionWidget(QStringLiteral("lightingpanel")));
    auto *other = qobject_cast<LightingPanel *>(theirs->sectionWidget(QStringLiteral("lightingpanel")));
    QVERIFY(panel && other);
    QCOMPARE(panel->row, LightingRow);
    QCOMPARE(panel->title, QStringLiteral("Lighting Voltage"));
    QCOMPARE(panel->group, QStringLiteral("Lighting"));
    QCOMPARE(panel->headerTitle, QStringLiteral("TEST-001 Lighting Voltage"));
    QCOMPARE(panel->iconName, QStringLiteral(":icons/lighting"));
    CvnWidget *control = mine->widgets->widget(LightingRow);
    QVERIFY(panel->isAncestorOf(control));

    const QString report = panelHtml(*panel, panel);
    QCOMPARE(report, QStringLiteral("<h2>Lighting Voltage</h2>\n<div class='section'>\n<h3>Lighting Voltage</h3>\n"
                                    "<table>\n<tr>%1</tr>\n</table>\n</div>\n")
                         .arg(panel->toHtml(control)));
    // Without this the report comparison above would also pass if toHtml returned nothing, because
    // both sides would then hold the same empty row.
    QVERIFY(!panel->toHtml(control).isEmpty());

    // Both products still hold the same lighting value, so the single row is marked as not
    // different. Setting the other product's value to -12 then turns that one row, its section and
    // cmp() over to different.
    QCOMPARE(panelHtml(*panel, other).count(QStringLiteral("<tr class='notdiff'>")), 1);
    theirs->setData(LightingRow, QStringLiteral("-12"));
    const QString compare = panelHtml(*panel, other);
    QVERIFY(compare.contains(QStringLiteral("<div class='diffsection'>")));
    QCOMPARE(compare.count(QStringLiteral("<tr class='diff'>")), 1);
    QVERIFY(!panel->cmp(other));
}

void tst_ProductPanels::tableEditPanels_titlesAndEditors_data()
{
    QTest::addColumn<PanelFactory>("factory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("shared");
    // The object names are derived from the row name: "MusicSystems" yields the panel name
    // "MusicSystemsSectionPanel" and the editor name "MusicSystemsTableEditWidget". A row whose
    // class breaks this pattern would fail the name check.
    const auto add = [](const char *row, PanelFactory factory, const char *title, bool shared) {
        const QString name = QString::fromLatin1(row) + QStringLiteral("SectionPanel");
        QTest::newRow(row) << factory << name << QString::fromLatin1(title)
                           << QString::fromLatin1(row) + QStringLiteral("TableEditWidget") << shared;
    };
    add("AudioSystems", [] { return new AudioSystemsSectionPanel; }, "Aircraft Audio Systems List", true);
    add("MusicSystems", [] { return new MusicSystemsSectionPanel; }, "Aircraft Music Systems List", true);
    add("LowImpedanceIntercoms", [] { return new LowImpedanceIntercomsSectionPanel; },
        "Low Impedance Intercoms List", true);
    add("SerialDataDevices", [] { return new SerialDataDevicesSectionPanel; }, "Serial Data Devices List", true);
    add("BluetoothDevices", [] { return new BluetoothDevicesSectionPanel; }, "Bluetooth Devices List", true);
    add("NonAircraftRadios", [] { return new NonAircraftRadiosSectionPanel; }, "Non-Aircraft Radios List", true);
    // The one row marked as not shared: a product owns its headsets panel, as PanelsProduct does.
    add("HeadSets", [] { return new HeadSetsSectionPanel; }, "Headsets List", false);
}

void tst_ProductPanels::tableEditPanels_titlesAndEditors()
{
    QFETCH(PanelFactory, factory);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, editor);
    QFETCH(bool, shared);
    // The factory calls the constructor, not instance(), so the panel belongs to this test and the
    // singleton is left alone.
    std::unique_ptr<SectionPanel> panel(factory());
    QCOMPARE(panel->objectName(), name);
    // These panels have no product model behind them. This is why headerTitle and the label equal
    // the plain title, with no "TEST-001 " in front.
    QVERIFY(!panel->model());
    QCOMPARE(panel->title, title);
    QCOMPARE(panel->group, title);
    QCOMPARE(panel->headerTitle, title);
    QCOMPARE(panel->iconName, QStringLiteral(":images/file"));
    QVERIFY(!panel->isPrintable());
    QCOMPARE(panel->isSharedPanel(), shared);
    auto *edit = panel->findChild<TableEditWidget *>(editor, Qt::FindDirectChildrenOnly);
    QVERIFY(edit);
    QCOMPARE(panel->mainLayout->indexOf(edit), 1);
    panel->init();
    QCOMPARE(panel->titleLabel->text(), title);
}

void tst_ProductPanels::singleton_destroyAndRecreate_keepsTableLayout()
{
    // Drops an instance that may exist already, so that instance() below has to build a new panel.
    MusicSystemsSectionPanel::destroyInstance();
    // Nothing to destroy: nothing happens.
    MusicSystemsSectionPanel::destroyInstance();
    // QPointer becomes null when the object is deleted, which is how the test later sees that
    // destroyInstance() really deleted the panel.
    QPointer<MusicSystemsSectionPanel> first = MusicSystemsSectionPanel::instance();
    QVERIFY(first);
    QVERIFY(!first->parent());
    QCOMPARE(MusicSystemsSectionPanel::instance(), first.data());

    auto *view = first->findChild<QTableView *>();
    QVERIFY(view);
    int column = 0;
    // A hidden section reports size 0, so the width has to be set and read on a visible column.
    // The check after the loop fails the test if every column is hidden.
    while (column < view->horizontalHeader()->count() && view->horizontalHeader()->isSectionHidden(column))
        ++column;
    QVERIFY(column < view->horizontalHeader()->count());
    // The width is set on the first panel and expected on the second one, so it has to be stored
    // when the panel is destroyed and read back when the next is built.
    view->horizontalHeader()->resizeSection(column, 177);
    MusicSystemsSectionPanel::destroyInstance();
    QVERIFY(!first);

    QPointer<MusicSystemsSectionPanel> second = MusicSystemsSectionPanel::instance();
    QVERIFY(second);
    QCOMPARE(second->findChild<QTableView *>()->horizontalHeader()->sectionSize(column), 177);
    MusicSystemsSectionPanel::destroyInstance();
}

void tst_ProductPanels::products_printLeavesOutSetupAndTables()
{
    PanelsProductPtr product = newProduct();
    // Sections come in panel index order: the two base pages, then own cases 0 to 3. The setup and
    // table pages are listed here although the printed report leaves them out.
    QCOMPARE(product->sections(), QStringList({QStringLiteral("Pin Configuration"), QStringLiteral("Levels"),
                                                      QStringLiteral("Corvane Setup - CBL-USB-0020"),
                                                      QStringLiteral("Lighting Voltage"),
                                                      QStringLiteral("Aircraft Audio Systems List"),
                                                      QStringLiteral("Headsets List")}));
    QCOMPARE(product->sectionWidget(QStringLiteral("setup2panel"))->titleLabel->text(),
             QStringLiteral("TEST-001 Corvane Setup - CBL-USB-0020"));
    const QString report = product->print();
    QVERIFY(report.contains(QStringLiteral("<h2>Lighting Voltage</h2>")));
    QVERIFY(!report.contains(QStringLiteral("Corvane Setup")));
    QVERIFY(!report.contains(QStringLiteral("Audio Systems List")));
    QVERIFY(!report.contains(QStringLiteral("Headsets List")));
    PanelsProductPtr other = newProduct();
    // The lighting value is made to differ so that the diff has something to show. The unprintable
    // pages have to stay out of it as well.
    other->setData(LightingRow, QStringLiteral("-12"));
    const QString diff = product->diff(other.get());
    QVERIFY(diff.contains(QStringLiteral("<h2>Lighting Voltage</h2>")));
    QVERIFY(!diff.contains(QStringLiteral("Corvane Setup")));
    QVERIFY(!diff.contains(QStringLiteral("Headsets List")));
}

void tst_ProductPanels::sharedPanel_survivesProductDestruction()
{
    PanelsProductPtr first = newProduct();
    PanelsProductPtr second = newProduct();
    QPointer<SectionPanel> shared = first->sectionWidget(QStringLiteral("AudioSystemsSectionPanel"));
    QVERIFY(shared);
    QCOMPARE(second->sectionWidget(QStringLiteral("AudioSystemsSectionPanel")), shared.data());
    QCOMPARE(shared.data(), AudioSystemsSectionPanel::instance());
    QPointer<SectionPanel> firstHeadsets = first->sectionWidget(QStringLiteral("HeadSetsSectionPanel"));
    QPointer<SectionPanel> secondHeadsets = second->sectionWidget(QStringLiteral("HeadSetsSectionPanel"));
    QVERIFY(firstHeadsets && secondHeadsets);
    QVERIFY(firstHeadsets != secondHeadsets);

    // Destroying a product deletes the panels it owns, here its headsets page, but must leave the
    // shared panel to the second product. After second.reset() no product shows it and it still
    // lives; only destroyInstance() ends it.
    first.reset();
    QVERIFY(shared);
    QVERIFY(!firstHeadsets);
    QVERIFY(secondHeadsets);
    QCOMPARE(second->sectionWidget(QStringLiteral("AudioSystemsSectionPanel")), shared.data());
    second.reset();
    QVERIFY(shared);

    AudioSystemsSectionPanel::destroyInstance();
    QVERIFY(!shared);
    // After destruction instance() builds a new panel instead of returning the old pointer. That
    // one is destroyed again so that the test leaves no instance behind.
    QPointer<AudioSystemsSectionPanel> fresh = AudioSystemsSectionPanel::instance();
    QVERIFY(fresh);
    AudioSystemsSectionPanel::destroyInstance();
}

CORVANE_TEST_MAIN(tst_ProductPanels)
#include "tst_productpanels.moc"
