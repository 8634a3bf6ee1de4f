// The VA15-001 product as the catalogue makes it: its six panels, the switch pictures that follow
// mic bias and mic impedance, and the settings page driven by the user.
#ifndef Q_MOC_RUN
#include "audiosystemsmodel.h"
#include "connectormappanel.h"
#include "cvncombobox.h"
#include "cvnproductwidgets.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "graphicsview.h"
#include "nonaircraftradios.h"
#include "productptr.h"
#include "stagedfiles.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va15001.h"
#include "va15001connectormaps.h"
#include "va15001model.h"
#include "va15001settingspanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

#include <memory>
#endif

namespace {

using Va15001ProductPtr = CorvaneTest::ProductPtr<>;

// Makes a new product on each call. The Va15001 object here is a temporary that serves only to
// call create() and is gone when the statement ends; the product it returns belongs to the
// returned pointer and goes with it.
Va15001ProductPtr va15001MakeProduct()
{
    return Va15001ProductPtr(Va15001().create());
}

// Gives null when the widget under the settings id is not a Va15001SettingsPanel, so the tests
// check the result with QVERIFY before they use it.
Va15001SettingsPanel *va15001Settings(const CvnProduct &product)
{
    return qobject_cast<Va15001SettingsPanel *>(product.sectionWidget(Va15001::SettingsPanelId));
}

// Reads the current value in its edit form, the raw number behind a choice and not the text shown
// for it. toInt() also gives 0 for a value that is not a number.
int va15001Row(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// Clicks the scene point of a control's child as the user does: through the view.
void va15001ClickInView(GraphicsView *view, QGraphicsProxyWidget *proxy, QWidget *child)
{
    // The click point passes through three systems of coordinates: the child's own, the control's,
    // then the scene's. The middle of a child 20 wide and 10 high is (9, 4), since QRect::center()
    // rounds down.
    const QPoint inControl = child->mapTo(proxy->widget(), child->rect().center());
    const QPointF inScene = proxy->mapToScene(QPointF(inControl));
    // Scrolling comes before mapFromScene(), because the same scene point falls on another
    // viewport pixel once the view has scrolled.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    // The viewport gets the click, as it is the widget that takes the mouse events of a scroll
    // area; the scene then passes them to the control under the point.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
}

} // namespace

// Qt Test runs a test once for each row of the _data slot that bears its name. Each test makes a
// product of its own, while the staged files, the radios and the two shared section panels last
// from initTestCase() to cleanupTestCase().
class tst_Va15001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panels_sixInIdOrder();
    void switchPictures_followRowsThreeAndFour_data();
    void switchPictures_followRowsThreeAndFour();
    void user_clicksMicImpedance();
    void user_choosesAudioSystemByKeys_data();
    void user_choosesAudioSystemByKeys();
};

void tst_Va15001Product::initTestCase()
{
    // The level tables and the two lists have to be in place before the radios are made below and
    // before a test makes its product.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15001/va15001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/audiosystems.csv")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/non-aircraftradios.csv")));
    // Drops an instance that may already exist, so that the one the tests work with is made after
    // the files were staged.
    AudioSystemsModel::destroyInstance();
    // As the application makes them at start-up.
    g_nonAircraftRadios = new NonAircraftRadios(this);
    // This panel has no parent, so cleanupTestCase() has to delete it.
    g_nonAircraftRadiosSectionPanel = new NonAircraftRadiosSectionPanel;
}

void tst_Va15001Product::cleanupTestCase()
{
    // The panels go before the radios and the audio systems they show, and the global pointers are
    // cleared so that nothing finds a deleted object through them.
    delete g_nonAircraftRadiosSectionPanel;
    g_nonAircraftRadiosSectionPanel = nullptr;
    AudioSystemsSectionPanel::destroyInstance();
    // Deleting a child takes it off its parent's list, so the test object does not delete the
    // radios a second time.
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
}

void tst_Va15001Product::panels_sixInIdOrder()
{
    Va15001ProductPtr product = va15001MakeProduct();
    // The count is one above the size of the list, 7 against 6; the checks below go through ids 0
    // to 5.
    QCOMPARE(product->panelCount(), 7);
    QCOMPARE(product->panels.size(), 6);
    // Comparing the class name asks for exactly this class. The qobject_cast checks further down
    // would also accept a class derived from the one named.
    QCOMPARE(QString::fromLatin1(product->sectionWidget(0)->metaObject()->className()),
             QStringLiteral("Setup1SectionPanel"));
    QCOMPARE(QString::fromLatin1(product->sectionWidget(1)->metaObject()->className()),
             QStringLiteral("Setup2SectionPanel"));
    QVERIFY(va15001Settings(*product));
    // This checks identity and not just type: the product has to hand out the one shared panel,
    // not another of the same class. The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(product->sectionWidget(3), static_cast<SectionPanel *>(AudioSystemsSectionPanel::instance()));
    QCOMPARE(product->sectionWidget(4), static_cast<SectionPanel *>(g_nonAircraftRadiosSectionPanel));
    QVERIFY(qobject_cast<Va15001ConnectorMapPanel *>(product->sectionWidget(5)));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(5));
    QVERIFY(qobject_cast<Va15001Model *>(product->model));
    QCOMPARE(product->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QVERIFY(product->isProgrammable());
    QVERIFY(!product->runCommand({QStringLiteral("anything")}).isValid());
    // The shared panels outlive the product.
    const QPointer<SectionPanel> audioSystems = product->sectionWidget(3);
    // A QPointer turns null when its object is deleted, so the two checks after reset() show
    // whether the product took the shared panels with it.
    const QPointer<SectionPanel> radios = product->sectionWidget(4);
    product.reset();
    QVERIFY(audioSystems);
    QVERIFY(radios);
}

void tst_Va15001Product::switchPictures_followRowsThreeAndFour_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("biasUpdated");
    QTest::addColumn<bool>("impedanceUpdated");
    // Row 3 is the mic impedance and row 4 the mic bias. A range counts when it holds the row
    // anywhere within it: 0-19 updates both pictures, 3-3 only the impedance picture, 5-19
    // neither.
    QTest::newRow("rows 0-19") << 0 << 19 << true << true;
    QTest::newRow("row 3") << 3 << 3 << false << true;
    QTest::newRow("row 4") << 4 << 4 << true << false;
    QTest::newRow("rows 3-4") << 3 << 4 << true << true;
    QTest::newRow("row 5") << 5 << 5 << false << false;
    QTest::newRow("rows 5-19") << 5 << 19 << false << false;
}

void tst_Va15001Product::switchPictures_followRowsThreeAndFour()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, biasUpdated);
    QFETCH(bool, impedanceUpdated);
    Va15001ProductPtr product = va15001MakeProduct();
    Va15001SettingsPanel *panel = va15001Settings(*product);
    QVERIFY(panel && panel->micBiasSwitchItem && panel->micImpedanceSwitchItem);
    // The two values are opposite in both rounds, so a picture that followed the other one's row
    // would be caught.
    for (const auto &[bias, impedance] : {std::pair{0, 1}, std::pair{1, 0}}) {
        QAbstractItemModel *values = product->model;
        values->setData(values->index(Va15001Model::MicBiasRow, 0), bias, Qt::EditRole);
        values->setData(values->index(Va15001Model::MicImpedanceRow, 0), impedance, Qt::EditRole);
        // The values were written through column 0 and are read back through CurrentValueColumn,
        // which shows that both are the same cell.
        QCOMPARE(va15001Row(*product, Va15001Model::MicBiasRow), bias);
        QCOMPARE(va15001Row(*product, Va15001Model::MicImpedanceRow), impedance);
        // Each picture shows while its switch is off; the wrong way round until a change says.
        const bool biasShown = bias == 0;
        const bool impedanceShown = impedance == 0;
        panel->micBiasSwitchItem->setVisible(!biasShown);
        panel->micImpedanceSwitchItem->setVisible(!impedanceShown);
        // The pictures were set wrong after setData(), so only this signal can put them right. For
        // "row 3" with bias 0 and impedance 1, the impedance picture was made visible and is now
        // hidden, while the bias picture was hidden and stays so.
        emit values->dataChanged(values->index(first, 0), values->index(last, 0));
        // A graphics item keeps its visible flag apart from the window, so the panel need not be
        // shown for this check.
        QCOMPARE(panel->micBiasSwitchItem->isVisible(), biasUpdated ? biasShown : !biasShown);
        QCOMPARE(panel->micImpedanceSwitchItem->isVisible(), impedanceUpdated ? impedanceShown : !impedanceShown);
    }
}

// The user clicks "8 Ohms": the impedance switch picture goes and the mic level slider shows the
// 8-ohm levels.
void tst_Va15001Product::user_clicksMicImpedance()
{
    Va15001ProductPtr product = va15001MakeProduct();
    Va15001SettingsPanel *panel = va15001Settings(*product);
    QVERIFY(panel);
    product->model->newFile();
    QCOMPARE(va15001Row(*product, Va15001Model::MicImpedanceRow), 0);
    // The page needs its size and has to be on screen before the click, as the scene point is
    // turned into a viewport pixel from the view's real geometry.
    panel->resize(1300, 800);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QVERIFY(panel->micImpedanceSwitchItem->isVisible());

    CvnWidget *impedance = product->widgets->widget(Va15001Model::MicImpedanceRow);
    QRadioButton *eightOhms = nullptr;
    for (QRadioButton *button : impedance->findChildren<QRadioButton *>()) {
        if (button->text() == QLatin1String("8 Ohms"))
            eightOhms = button;
    }
    QVERIFY(eightOhms);
    va15001ClickInView(panel->view, panel->proxies.value(Va15001Model::MicImpedanceRow), eightOhms);
    // The click works through events, so the value is polled until it turns 1, the value for 8
    // ohms, or the time runs out.
    QTRY_COMPARE(va15001Row(*product, Va15001Model::MicImpedanceRow), 1);
    QVERIFY(!panel->micImpedanceSwitchItem->isVisible());
    auto *slider = qobject_cast<CvnSlider *>(product->widgets->widget(Va15001Model::MicAttenuatePlusRow));
    QVERIFY(slider);
    // These are the labels that Va15001Widgets::onModelDataChanged() rewrites when the impedance
    // row changes, though the level's own row was not touched by the user.
    QCOMPARE(slider->findChild<QLabel *>(QStringLiteral("minlabel"))->text(), QStringLiteral("0.010 Vrms"));
    QCOMPARE(slider->findChild<QLabel *>(QStringLiteral("maxlabel"))->text(), QStringLiteral("0.200 Vrms"));
    // One undo step puts it back, picture and all.
    product->widgets->undoStack->undo();
    // No waiting here: undo() has to restore the value, the picture and the labels before it
    // returns.
    QCOMPARE(va15001Row(*product, Va15001Model::MicImpedanceRow), 0);
    QVERIFY(panel->micImpedanceSwitchItem->isVisible());
    QCOMPARE(slider->findChild<QLabel *>(QStringLiteral("minlabel"))->text(), QStringLiteral("0.050 Vrms"));
}

void tst_Va15001Product::user_choosesAudioSystemByKeys_data()
{
    QTest::addColumn<int>("key");
    // Qt has two codes for the two keys: Key_Return is the one on the main keyboard, Key_Enter the
    // one on the keypad. The list has to take either.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// The user opens the audio systems list, moves to the system above and confirms with a key: the
// mic bias follows the system's need, and its switch picture with it.
void tst_Va15001Product::user_choosesAudioSystemByKeys()
{
    QFETCH(int, key);
    Va15001ProductPtr product = va15001MakeProduct();
    Va15001SettingsPanel *panel = va15001Settings(*product);
    QVERIFY(panel);
    product->model->newFile();
    // The second system needs no mic bias, the first does.
    QAbstractItemModel *values = product->model;
    // The bias is checked straight after this call without waiting, so it has to follow the audio
    // system within setData().
    values->setData(values->index(Va15001Model::AudioSystemRow, 0), 2, Qt::EditRole);
    QCOMPARE(va15001Row(*product, Va15001Model::MicBiasRow), 0);
    QVERIFY(panel->micBiasSwitchItem->isVisible());
    panel->resize(1300, 800);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));

    auto *chooser = qobject_cast<CvnComboBox *>(product->widgets->widget(Va15001Model::AudioSystemRow));
    QVERIFY(chooser);
    // Kept before the list opens, so the test can ask for one place up without knowing where the
    // system stands in the list.
    const int chosen = chooser->comboBox->currentIndex();
    va15001ClickInView(panel->view, panel->proxies.value(Va15001Model::AudioSystemRow), chooser->comboBox);
    QTRY_VERIFY(chooser->comboBox->view()->isVisible());
    QWidget *list = chooser->comboBox->view();
    // The keys go to the open list and not to the box. Up only moves the highlight; the second key
    // makes the choice and closes the list.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key(key));
    QTRY_VERIFY(!chooser->comboBox->view()->isVisible());
    QCOMPARE(chooser->comboBox->currentIndex(), chosen - 1);
    QCOMPARE(va15001Row(*product, Va15001Model::AudioSystemRow), 1);
    QCOMPARE(va15001Row(*product, Va15001Model::MicBiasRow), 1);
    QVERIFY(!panel->micBiasSwitchItem->isVisible());
}

CORVANE_TEST_MAIN(tst_Va15001Product)
#include "tst_va15001product.moc"
