// The VA18-002 product as the catalogue makes it: the VA15-001's panels with its own settings
// picture and wiring sheets, the settings page laid out, compared and reported as the VA15-001's,
// and driven by the user.
#ifndef Q_MOC_RUN
#include "audiosystemsmodel.h"
#include "connectormappanel.h"
#include "cvncombobox.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "graphicsview.h"
#include "nonaircraftradios.h"
#include "productptr.h"
#include "productinterface.h"
#include "stagedfiles.h"
#include "subassembly.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va15001.h"
#include "va15001connectormaps.h"
#include "va18002.h"
#include "va18002connectormaps.h"
#include "va18002model.h"
#include "va18002settingspanel.h"
#include "va18002widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTextStream>

#include <memory>
#endif

namespace {

using Va18002ProductPtr = CorvaneTest::ProductPtr<>;

// The temporary Product serves only to call create(), which returns a separate heap object already
// set up; the returned pointer owns that object.
template <typename Product> Va18002ProductPtr va18002MakeProduct()
{
    return Va18002ProductPtr(Product().create());
}

// A VA18-002 whose position 5 holds the VA15-001's sheets.
class Va18002WithOtherMaps : public Va18002
{
public:
    // Creates this class and not a plain Va18002. afterCreated() runs on the complete object, so
    // the createPanel() override below is the one that gets called.
    CvnProduct *create() override
    {
        auto *product = new Va18002WithOtherMaps;
        product->afterCreated();
        return product;
    }
    void createPanel(const int &index) override
    {
        // Only this position is swapped; the other ids go to the base, so the rest of the product
        // stays as usual.
        if (index == ConnectorMapPanelId)
            addPanel(new Va15001ConnectorMapPanel(widgets));
        else
            Va18002::createPanel(index);
    }
};

// Works for both products, because the VA18-002's page derives from the VA15-001's and sits at the
// same id. Gives null when the widget there is of another type, so callers check it before use.
Va15001SettingsPanel *va18002Settings(const CvnProduct &product)
{
    return qobject_cast<Va15001SettingsPanel *>(product.sectionWidget(Va15001::SettingsPanelId));
}

// Reads the row's current value as the model holds it, not as a control shows it. A value that
// does not convert to a number reads as 0.
int va18002Row(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// Passing the panel itself as other gives a report without differences; passing another product's
// panel marks what differs.
QString va18002Report(const SectionPanel *panel, const SectionPanel *other)
{
    QString html;
    QTextStream stream(&html);
    panel->output(stream, other);
    // Makes sure that all buffered text is in html before it is returned.
    stream.flush();
    return html;
}

// Clicks the scene point of a control's child as the user does: through the view.
void va18002ClickInView(GraphicsView *view, QGraphicsProxyWidget *proxy, QWidget *child)
{
    // The point goes through three coordinate systems: from the child to the control, from there
    // to the scene, and last to the view's viewport.
    const QPoint inControl = child->mapTo(proxy->widget(), child->rect().center());
    const QPointF inScene = proxy->mapToScene(QPointF(inControl));
    // Must come before mapFromScene(): scrolling changes where a scene point lies in the viewport,
    // and a point outside it could not be clicked.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    // A graphics view takes its mouse events on the viewport, not on the view widget itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
}

} // namespace

// Each test makes its own products, but the two equipment panels at positions 3 and 4 are shared
// objects that outlive a product. They and their models are therefore made and removed once for
// the whole run.
class tst_Va18002Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void product_panelsInIdOrder();
    void connectorMapPanel_noneForAnotherPanel();
    void settings_ownPictureVa15001Layout();
    void settings_reportAndCompareAsVa15001();
    void user_choosesAudioSystemByKeys_data();
    void user_choosesAudioSystemByKeys();
    void user_clicksMicImpedance();
};

void tst_Va18002Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15001/va15001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/audiosystems.csv")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/non-aircraftradios.csv")));
    AudioSystemsModel::destroyInstance();
    // As the application makes them at start-up.
    g_nonAircraftRadios = new NonAircraftRadios(this);
    // Made after g_nonAircraftRadios, the table it belongs to.
    g_nonAircraftRadiosSectionPanel = new NonAircraftRadiosSectionPanel;
}

void tst_Va18002Panels::cleanupTestCase()
{
    // The panels go before their models, so that no panel is left with a deleted model: first the
    // radios' pair, then the audio systems' pair.
    delete g_nonAircraftRadiosSectionPanel;
    g_nonAircraftRadiosSectionPanel = nullptr;
    AudioSystemsSectionPanel::destroyInstance();
    // The object also has this test as parent; deleting it here takes it off the parent's child
    // list, so it is not deleted twice.
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
}

void tst_Va18002Panels::product_panelsInIdOrder()
{
    Va18002ProductPtr product = va18002MakeProduct<Va18002>();
    QCOMPARE(product->objectName(), QStringLiteral("VA18-002"));
    // The product counts seven panel positions but holds six panels, at the ids 0 to 5 checked
    // below.
    QCOMPARE(product->panelCount(), 7);
    QCOMPARE(product->panels.size(), 6);
    QCOMPARE(QString::fromLatin1(product->sectionWidget(0)->metaObject()->className()),
             QStringLiteral("Setup1SectionPanel"));
    QCOMPARE(QString::fromLatin1(product->sectionWidget(1)->metaObject()->className()),
             QStringLiteral("Setup2SectionPanel"));
    // Comparing meta-objects demands the exact class. A qobject_cast to Va15001SettingsPanel would
    // also accept the VA15-001's own page.
    QCOMPARE(product->sectionWidget(2)->metaObject(), &Va18002SettingsPanel::staticMetaObject);
    // Compares pointers: the product must show the one shared panel and not a second copy.
    QCOMPARE(product->sectionWidget(3), static_cast<SectionPanel *>(AudioSystemsSectionPanel::instance()));
    QCOMPARE(product->sectionWidget(4), static_cast<SectionPanel *>(g_nonAircraftRadiosSectionPanel));
    QCOMPARE(product->sectionWidget(5)->metaObject(), &Va18002ConnectorMapPanel::staticMetaObject);
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(5));
    QCOMPARE(product->model->metaObject(), &Va18002Model::staticMetaObject);
    QCOMPARE(product->widgets->metaObject(), &Va18002Widgets::staticMetaObject);
    // Finds the boards through the QObject tree, so a board counts only while the product
    // interface is its direct or indirect parent.
    const auto boards = product->productInterface->findChildren<Subassembly *>();
    QCOMPARE(boards.size(), 1);
    QCOMPARE(boards.first()->name(), QStringLiteral("VA15-6 (Main Subassembly - VA18-002) Rev A"));
    QCOMPARE(product->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QVERIFY(product->isProgrammable());
    QVERIFY(!product->runCommand({QStringLiteral("comopen")}).isValid());
    // QPixmap is null when a resource is missing or can't be read; the message then names the
    // picture.
    for (const char *picture : {":/images/VA18-002", ":/images/VA18-002 Setup1", ":/images/VA18-002 Setup2"})
        QVERIFY2(!QPixmap(QString::fromLatin1(picture)).isNull(), picture);
}

void tst_Va18002Panels::connectorMapPanel_noneForAnotherPanel()
{
    Va18002ProductPtr product = va18002MakeProduct<Va18002WithOtherMaps>();
    QCOMPARE(product->panels.size(), 6);
    QVERIFY(qobject_cast<Va15001ConnectorMapPanel *>(product->sectionWidget(5)));
    // Position 5 is filled, yet connectorMapPanel() gives null, because the panel there is not the
    // VA18-002's own type. Code that uses the accessor must allow for that.
    QVERIFY(!product->connectorMapPanel());
}

void tst_Va18002Panels::settings_ownPictureVa15001Layout()
{
    Va18002ProductPtr product = va18002MakeProduct<Va18002>();
    // The VA15-001 serves as the reference, so a layout change made in the shared base panel moves
    // both pages and needs no new numbers here.
    Va18002ProductPtr adapter = va18002MakeProduct<Va15001>();
    Va15001SettingsPanel *mine = va18002Settings(*product);
    Va15001SettingsPanel *theirs = va18002Settings(*adapter);
    QVERIFY(mine && theirs);
    QCOMPARE(mine->objectName(), QStringLiteral("Va18002SettingsPanel"));
    QCOMPARE(mine->title, QStringLiteral("Settings"));
    QCOMPARE(mine->iconName, QStringLiteral(":icons/frontpanel"));
    QCOMPARE(mine->backgroundPixmapName(), QStringLiteral(":/images/VA18-002 Block Diagram"));
    const QImage picture = QPixmap(mine->backgroundPixmapName()).toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(mine->backgroundItem);
    // Compares pixels, so the item must really show the named picture and not merely carry its
    // name.
    QCOMPARE(mine->backgroundItem->pixmap().toImage(), picture);
    // Guards against the VA15-001's diagram being installed under the VA18-002's name.
    QVERIFY(picture != QPixmap(theirs->backgroundPixmapName()).toImage());
    // The proxies are keyed by model row, so equal keys mean that both pages place controls for
    // the same rows.
    QCOMPARE(mine->proxies.keys(), theirs->proxies.keys());
    QCOMPARE(mine->proxies.size(), 15);
    for (int row : mine->proxies.keys())
        QCOMPARE(mine->proxies.value(row)->pos(), theirs->proxies.value(row)->pos());
    QVERIFY(mine->micBiasSwitchItem && mine->micImpedanceSwitchItem);
    QCOMPARE(mine->micBiasSwitchItem->pos(), theirs->micBiasSwitchItem->pos());
    QCOMPARE(mine->micImpedanceSwitchItem->pos(), theirs->micImpedanceSwitchItem->pos());
}

void tst_Va18002Panels::settings_reportAndCompareAsVa15001()
{
    Va18002ProductPtr product = va18002MakeProduct<Va18002>();
    Va18002ProductPtr copy = va18002MakeProduct<Va18002>();
    Va18002ProductPtr adapter = va18002MakeProduct<Va15001>();
    // All three start from a new file, so the reports can differ only through the product or
    // through the edit made further down.
    for (CvnProduct *each : {product.get(), copy.get(), adapter.get()})
        each->model->newFile();
    const SectionPanel *mine = va18002Settings(*product);
    const SectionPanel *other = va18002Settings(*copy);
    const SectionPanel *theirs = va18002Settings(*adapter);
    QString expected = va18002Report(theirs, theirs);
    // replace() does nothing when the text is absent, so the heading is checked first; otherwise a
    // changed heading would only show as a puzzling mismatch below.
    QVERIFY(expected.contains(QStringLiteral("<h3>VA15-001 ADJUSTMENTS</h3>")));
    expected.replace(QStringLiteral("VA15-001 ADJUSTMENTS"), QStringLiteral("VA18-002 ADJUSTMENTS"));
    QCOMPARE(va18002Report(mine, mine), expected);
    QVERIFY(mine->cmp(other));
    // Only the copy is edited, so the same pair of panels that just compared equal must now
    // differ, both in cmp() and in the report.
    copy->model->setData(copy->model->index(Va15001Model::AudioSystemRow, 0), 2, Qt::EditRole);
    QVERIFY(!mine->cmp(other));
    QVERIFY(va18002Report(mine, other).contains(QStringLiteral("<div class='diffsection'>")));
}

void tst_Va18002Panels::user_choosesAudioSystemByKeys_data()
{
    QTest::addColumn<int>("key");
    // Qt has separate codes for the main Return key and the keypad's Enter; both must confirm the
    // choice.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// The user opens the audio systems list, moves to the system above and confirms with a key: the
// mic bias follows the system's need, and its switch picture with it.
void tst_Va18002Panels::user_choosesAudioSystemByKeys()
{
    QFETCH(int, key);
    Va18002ProductPtr product = va18002MakeProduct<Va18002>();
    Va15001SettingsPanel *panel = va18002Settings(*product);
    QVERIFY(panel);
    product->model->newFile();
    QAbstractItemModel *values = product->model;
    // Starts from system 2, which leaves the mic bias at 0 with its switch picture visible, so
    // that the move to system 1 changes both.
    values->setData(values->index(Va15001Model::AudioSystemRow, 0), 2, Qt::EditRole);
    QCOMPARE(va18002Row(*product, Va15001Model::MicBiasRow), 0);
    QVERIFY(panel->micBiasSwitchItem->isVisible());
    panel->resize(1300, 800);
    panel->show();
    // The click is placed by the view's geometry, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(panel));

    auto *chooser = qobject_cast<CvnComboBox *>(product->widgets->widget(Va15001Model::AudioSystemRow));
    QVERIFY(chooser);
    // Keeps the list position instead of assuming it from the id: one step up must end at chosen -
    // 1, while the model row must go from 2 to 1.
    const int chosen = chooser->comboBox->currentIndex();
    va18002ClickInView(panel->view, panel->proxies.value(Va15001Model::AudioSystemRow), chooser->comboBox);
    // The popup opens through the event loop, so the check is retried until it shows.
    QTRY_VERIFY(chooser->comboBox->view()->isVisible());
    QWidget *list = chooser->comboBox->view();
    // The keys go to the open list, which handles them while the popup is up, and not to the combo
    // box.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key(key));
    QTRY_VERIFY(!chooser->comboBox->view()->isVisible());
    QCOMPARE(chooser->comboBox->currentIndex(), chosen - 1);
    QCOMPARE(va18002Row(*product, Va15001Model::AudioSystemRow), 1);
    // Nothing here writes the bias: it goes from 0 to 1 because the audio system changed, and the
    // picture hides as a result.
    QCOMPARE(va18002Row(*product, Va15001Model::MicBiasRow), 1);
    QVERIFY(!panel->micBiasSwitchItem->isVisible());
}

// The user clicks "8 Ohms": the impedance switch picture goes, as on the VA15-001.
void tst_Va18002Panels::user_clicksMicImpedance()
{
    Va18002ProductPtr product = va18002MakeProduct<Va18002>();
    Va15001SettingsPanel *panel = va18002Settings(*product);
    QVERIFY(panel);
    product->model->newFile();
    QCOMPARE(va18002Row(*product, Va15001Model::MicImpedanceRow), 0);
    panel->resize(1300, 800);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QVERIFY(panel->micImpedanceSwitchItem->isVisible());
    QRadioButton *eightOhms = nullptr;
    // The button is found by its label, so a changed label leaves the pointer null and the check
    // after the loop stops the test.
    for (QRadioButton *button : product->widgets->widget(Va15001Model::MicImpedanceRow)->findChildren<QRadioButton *>()) {
        if (button->text() == QLatin1String("8 Ohms"))
            eightOhms = button;
    }
    QVERIFY(eightOhms);
    va18002ClickInView(panel->view, panel->proxies.value(Va15001Model::MicImpedanceRow), eightOhms);
    // Retried, as the click may reach the model only after events are handled. The row goes from 0
    // to 1, and the picture, visible at 0, is hidden at 1.
    QTRY_COMPARE(va18002Row(*product, Va15001Model::MicImpedanceRow), 1);
    QVERIFY(!panel->micImpedanceSwitchItem->isVisible());
}

CORVANE_TEST_MAIN(tst_Va18002Panels)
#include "tst_va18002panels.moc"
