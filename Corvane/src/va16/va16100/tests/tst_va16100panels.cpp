// The VA16-100 products of both hardware versions without a unit: the panels they make, where
// the settings panel places its controls, the switch pictures, the report, the wiring pages and
// the second hardware's level copies.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "cutcaptions.h"
#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnslider.h"
#include "devicecommand.h"
#include "field.h"
#include "identityproxyfield.h"
#include "productptr.h"
#include "stagedfiles.h"
#include "graphicsview.h"
#include "testmain.h"
#include "va16100.h"
#include "va16100model.h"
#include "va16100settingspanel.h"
#include "va16100v2.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>
#endif

namespace {

using Va16PanelsProduct = CorvaneTest::ProductPtr<>;

// Makes a product through a factory object that lives only for this statement; the returned
// pointer owns the product and its panels. Any version but 2 gives the first hardware.
Va16PanelsProduct va16PanelsMake(int version)
{
    return Va16PanelsProduct(version == 2 ? Va16100v2().create() : Va16100().create());
}

// The settings are section 2 of the product. The cast gives null if another panel stands there;
// panels_listAndPlaces checks for that, while the other tests take the panel as given.
Va16100SettingsPanel *va16PanelsSettings(const CvnProduct &product)
{
    return qobject_cast<Va16100SettingsPanel *>(product.sectionWidget(2));
}

// Goes through setData, so the model's rules act: in combined mode, setting one priority sets the
// other too. The result isn't returned; tests that depend on the change look at the value or the
// panel.
void va16PanelsSet(CvnProduct &product, int row, const QVariant &value)
{
    product.model->setData(product.model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

QVariant va16PanelsValue(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// Visibility of the switch pictures in the order the panel holds them. A graphics item has its own
// visible flag, so this works on a panel that was never shown.
QList<bool> va16PanelsShown(const Va16100SettingsPanel &panel)
{
    QList<bool> shown;
    for (const QGraphicsPixmapItem *item : panel.switchPictures)
        shown << item->isVisible();
    return shown;
}

// The tables of a report, in order.
QStringList va16PanelsTables(const QString &report)
{
    QStringList tables;
    // The match is the shortest possible and the dot also takes line breaks, so each table ends at
    // its own closing tag instead of running on to the last one in the report.
    QRegularExpressionMatchIterator found =
        QRegularExpression(QStringLiteral("<table>\\n(.*?)</table>"), QRegularExpression::DotMatchesEverythingOption)
            .globalMatch(report);
    while (found.hasNext())
        tables << found.next().captured(1);
    return tables;
}

// Where the user clicks a row's control on the settings picture.
QPoint va16PanelsSpot(const Va16100SettingsPanel &panel, int row)
{
    // Scene coordinates are turned into those of the view's viewport, which is also where the
    // clicks have to be sent.
    return panel.view->mapFromScene(panel.proxies.value(row)->sceneBoundingRect().center());
}

} // namespace

// Tests that change values and need known defaults make a product of their own. The shared one
// keeps whatever the switch picture tests last set in rows 26, 23 and 24, so tests using it must
// not expect particular values there.
class tst_Va16100Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controls_kindsAndNames_data();
    void controls_kindsAndNames();
    void defaultLevel_clickSetsTheTableDefault();
    void panels_listAndPlaces();
    void places_asTheDiagramHasThem();
    void places_shownNoneOverAnother();
    void user_picksSourcesWithReturnAndEnter();
    void switchPictures_followGroupRows_data();
    void switchPictures_followGroupRows();
    void switchPictures_changedRange_data();
    void switchPictures_changedRange();
    void report_plainClosesOnlyItsOwn();
    void report_tablesOfTheirRows();
    void compare_rowsOneTo26_data();
    void compare_rowsOneTo26();
    void connectorMaps_pagesShowTheirForms();
    void secondHardware_copiesEveryUsedWiper();
    void secondHardware_copiesInWiperOrder();
    void headerUpdate_rewritesOnlyWhatTheHeaderHas_data();
    void headerUpdate_rewritesOnlyWhatTheHeaderHas();

private:
    // A product for the tests that only look at it: making one costs.
    Va16PanelsProduct m_product;
};

// The files come first, since making a product reads them. Unlike the model's tests, these use the
// staged audio systems list, as the source boxes need several entries to pick from.
void tst_Va16100Panels::initTestCase()
{
    for (const char *file : {"products/va16100/va16100.dat", "products/va16100/va16100-v2.dat",
                             "corvanedat/audiosystems.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    m_product = va16PanelsMake(1);
}

// Frees the shared product while the application object still exists, which widgets need for their
// destruction.
void tst_Va16100Panels::cleanupTestCase()
{
    m_product.reset();
}

// Each case covers a range of rows, both ends included, that share a class and an object name. An
// empty class name means that the rows have no control at all.
void tst_Va16100Panels::controls_kindsAndNames_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("name");
    QTest::newRow("comments") << 0 << 0 << "CvnTextEdit" << "commentsTextEdit";
    QTest::newRow("sources") << 1 << 6 << "CvnCsvModelComboBox" << "va16100SourceAudioWidget";
    QTest::newRow("aircraft system") << 7 << 7 << "CvnCsvModelComboBox" << "va16100AircraftAudioWidget";
    QTest::newRow("input levels") << 8 << 13 << "CvnSlider" << "va16100InputLevelSlider";
    QTest::newRow("thresholds") << 14 << 18 << "CvnSlider" << "va16100ThresholdLevelSlider";
    QTest::newRow("output levels") << 19 << 20 << "CvnSlider" << "va16100OutputLevelSlider";
    QTest::newRow("mute depths") << 21 << 22 << "CvnSlider" << "va16100GroupMuteDepthSlider";
    QTest::newRow("priorities") << 23 << 24 << "CvnRadioButton" << "va16100GroupPriorityButton";
    QTest::newRow("off delay") << 25 << 25 << "CvnSlider" << "va16100DetectorOffDelaySlider";
    QTest::newRow("group mode") << 26 << 26 << "CvnRadioButton" << "va16100SplitModeButton";
    QTest::newRow("audio outputs") << 27 << 32 << "CvnLabel" << "va16100AudioOutputLabel";
    QTest::newRow("direct inputs") << 33 << 34 << "CvnLabel" << "va16100AircraftAudioInputLabel";
    QTest::newRow("mirrored rows") << 35 << 39 << "" << "";
}

// Every row's control as the diagram needs it; a level slider shows its "Default Level" button, an
// audio output its value on the right; the rows that only mirror others have none.
void tst_Va16100Panels::controls_kindsAndNames()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, className);
    QFETCH(QString, name);
    const Va16PanelsProduct &product = m_product;
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    // A child widget counts as visible only once its window is shown, so the panel is shown before
    // the buttons and sliders are asked.
    panel->resize(1220, 880);
    panel->show();
    QApplication::processEvents();
    for (int row = first; row <= last; ++row) {
        CvnWidget *control = product->widgets->widget(row);
        if (className.isEmpty()) {
            QVERIFY2(!control, qPrintable(QString::number(row)));
            continue;
        }
        QVERIFY2(control, qPrintable(QString::number(row)));
        // Compares the exact class and not just a base of it, so a control swapped for a derived
        // one is noticed too.
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
        QCOMPARE(control->objectName(), name);
        if (auto *slider = qobject_cast<CvnSlider *>(control)) {
            QVERIFY(slider->defaultButton->isVisible());
            QCOMPARE(slider->defaultButton->text(), QStringLiteral("Default Level"));
            QVERIFY(slider->slider->isVisible());
        }
        // Rows 27 to 32. The value label is found by its object name, which therefore has to stay
        // as it is.
        if (row >= Va16100Model::Audio1OutputRow && row <= Va16100Model::Audio6OutputRow)
            QCOMPARE(control->findChild<QLabel *>(QStringLiteral("valuelabel"))->alignment(),
                     Qt::AlignRight | Qt::AlignVCenter);
    }
    // Rows 0 to 34 have controls and rows 35 to 39 have none. The count also catches a widget made
    // for a row that none of the cases names.
    QCOMPARE(product->widgets->widgetList.size(), 35);
}

// Uses real clicks on the picture, so the whole way is covered: view, proxy, slider, model and
// back. It needs a product of its own because it moves a level.
void tst_Va16100Panels::defaultLevel_clickSetsTheTableDefault()
{
    Va16PanelsProduct product = va16PanelsMake(1);
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    panel->resize(1220, 880);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const int row = Va16100Model::Input1LevelRow;
    // Taken from the model's default column, so the test stays right if the default level changes.
    const QVariant standard =
        product->model->data(product->model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole);
    auto *slider = qobject_cast<CvnSlider *>(product->widgets->widget(row));
    QVERIFY(slider);
    // Away from the default with the keyboard, as a user does.
    QTest::mouseClick(panel->view->viewport(), Qt::LeftButton, {},
                      panel->view->mapFromScene(slider->slider->mapTo(slider, slider->slider->rect().center())
                                                + panel->proxies.value(row)->pos()));
    // Home moves the slider down to its minimum, but would do nothing if it stood there already;
    // then End is pressed instead. Either way the value leaves its place.
    QTest::keyClick(panel->view, slider->slider->value() > slider->slider->minimum() ? Qt::Key_Home : Qt::Key_End);
    // Waits with the event loop running, since the change need not have reached the model when the
    // key call returns.
    QTRY_VERIFY(va16PanelsValue(*product, row) != standard);
    // The button's centre is first taken in the slider's own coordinates, then shifted by the
    // proxy's place in the scene and mapped to the viewport. The slider sits in a scene, so its
    // widget tree doesn't lead up to the panel.
    QTest::mouseClick(panel->view->viewport(), Qt::LeftButton, {},
                      panel->view->mapFromScene(slider->defaultButton->mapTo(slider, slider->defaultButton->rect().center())
                                                + panel->proxies.value(row)->pos()));
    QTRY_COMPARE(va16PanelsValue(*product, row), standard);
}

// Places of the diagram, every placed row, on a panel not yet shown.
const QList<QList<int>> va16PanelsPlaces{
    {1, 22, 50},    {2, 22, 146},   {3, 22, 250},   {27, 22, 86},   {28, 22, 190},  {29, 22, 294},
    {4, 22, 472},   {5, 22, 568},   {6, 22, 672},   {30, 22, 508},  {31, 22, 612},  {32, 22, 716},
    {8, 350, 80},   {9, 350, 194},  {10, 350, 299}, {14, 350, 149}, {15, 350, 252}, {16, 350, 355},
    {11, 350, 514}, {12, 350, 618}, {13, 350, 722}, {17, 350, 570}, {18, 350, 674}, {25, 560, 80},
    {19, 780, 80},  {23, 780, 250}, {21, 780, 298}, {26, 780, 434}, {20, 780, 502}, {24, 780, 670},
    {22, 780, 722}, {7, 1020, 80},  {33, 1020, 164}, {34, 1020, 586}};

// Needs a product that was never shown, since controls packed too close give way when the panel
// appears; the shared product may have been shown by a test before.
void tst_Va16100Panels::places_asTheDiagramHasThem()
{
    Va16PanelsProduct product = va16PanelsMake(1);
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    for (const QList<int> &place : va16PanelsPlaces) {
        const int row = place.at(0);
        QGraphicsProxyWidget *proxy = panel->proxies.value(row);
        QVERIFY2(proxy, qPrintable(QString::number(row)));
        QCOMPARE(proxy->pos(), QPointF(place.at(1), place.at(2)));
        // The proxy must hold the very widget the product lists for the row, or a click on the
        // picture would work a different control.
        QCOMPARE(proxy->widget(), product->widgets->widget(row));
    }
    // The table has 34 places: all the rows with a control except the comments. A proxy for any
    // other row would make the sizes differ.
    QCOMPARE(panel->proxies.size(), va16PanelsPlaces.size());
}

// Shown, the controls the picture packs too close give way: none lies over another, nor over
// another's caption, a moved one stays within a caption's height or two of its place, and the top line's sliders end before the next control.
void tst_Va16100Panels::places_shownNoneOverAnother()
{
    Va16100SettingsPanel *panel = va16PanelsSettings(*m_product);
    panel->resize(1360, 850);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QStringList over;
    // The helper returns lines of text about the captions; just those that report one thing over
    // another are kept, so other findings don't fail this test.
    for (const QString &line : CorvaneTest::cutCaptions(panel)) {
        if (line.contains(QLatin1String(" is over ")))
            over << line;
    }
    QVERIFY2(over.isEmpty(), qPrintable(over.join(QLatin1Char('\n'))));
    // The output level past the off-delay slider, the aircraft system's box below the output level.
    for (const QList<int> &place : va16PanelsPlaces) {
        const int row = place.at(0);
        // How far a control has moved from the place in the diagram. Output 1 belongs at 780, 80,
        // so a position of 800, 80 would give 20, 0.
        const QPointF moved = panel->proxies.value(row)->pos() - QPointF(place.at(1), place.at(2));
        // Output 1 alone may move sideways, by up to 40, to make room for the off-delay slider on
        // its left.
        const qreal across = row == Va16100Model::Output1LevelRow ? 40 : 0;
        // Each control's caption stands above it: a column's lower controls give way by the captions
        // of those above them that the picture packs too close.
        const qreal down = row == Va16100Model::AircraftAudioSystemRow ? 60 : 40;
        // Controls give way to the right and down only; a negative shift fails just as one beyond
        // the limit does.
        QVERIFY2(moved.x() >= 0 && moved.x() <= across && moved.y() >= 0 && moved.y() <= down,
                 qPrintable(QStringLiteral("row %1 moved by %2, %3").arg(row).arg(moved.x()).arg(moved.y())));
    }
    const QList<int> topLine{Va16100Model::Input1LevelRow, Va16100Model::DetectorOffDelayRow,
                             Va16100Model::Output1LevelRow};
    // Compares neighbours: input 1 with the off-delay, then the off-delay with output 1. The right
    // edge must be less than the next left edge, so even touching fails.
    for (int i = 0; i + 1 < topLine.size(); ++i)
        QVERIFY(panel->proxies.value(topLine.at(i))->sceneBoundingRect().right()
                < panel->proxies.value(topLine.at(i + 1))->x());
}

// A user picks the next audio system for two sources from their lists on the picture: clicks the
// box, goes down one, and takes it with Return, then with Enter.
void tst_Va16100Panels::user_picksSourcesWithReturnAndEnter()
{
    Va16PanelsProduct product = va16PanelsMake(1);
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    panel->resize(1220, 880);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    // Key presses and the keyboard focus go to the active window, so the test waits for that
    // before it opens a box.
    panel->activateWindow();
    QTRY_VERIFY(panel->isActiveWindow());
    // Return and the keypad's Enter are different keys in Qt, so each is tried once, on source 1
    // and on source 4.
    const QList<QPair<int, Qt::Key>> picks{{Va16100Model::Source1Row, Qt::Key_Return},
                                           {Va16100Model::Source1Row + 3, Qt::Key_Enter}};
    for (const auto &pick : picks) {
        auto *box = product->widgets->widget(pick.first)->findChild<QComboBox *>();
        QVERIFY(box);
        // With a single entry neither Down nor Up could change the choice, and the checks below
        // would fail for the wrong reason.
        QVERIFY(box->count() >= 2);
        const int before = box->currentIndex();
        const QVariant was = va16PanelsValue(*product, pick.first);
        QTest::mouseClick(panel->view->viewport(), Qt::LeftButton, {}, va16PanelsSpot(*panel, pick.first));
        // The click gives the box the focus and opens its list. Both are awaited, because keys
        // sent to the view reach whichever item has the focus at that moment.
        QTRY_VERIFY(box->hasFocus());
        QTRY_VERIFY(box->view()->isVisible());
        // Goes down one, or up one if the last entry is already chosen. With three entries, index
        // 0 becomes 1 and index 2 also becomes 1.
        QTest::keyClick(panel->view, before + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(panel->view, pick.second);
        // The list has to close on the key, not just change the choice while staying open.
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentIndex(), before + 1 < box->count() ? before + 1 : before - 1);
        QVERIFY(va16PanelsValue(*product, pick.first) != was);
    }
    // A choice made by the user must leave the product marked as changed.
    QVERIFY(product->isModified());
}

// Checks the fixed parts of the panel on a product not yet shown: the number of sections, the
// first and last switch picture, a sample of the places and the stacking order.
void tst_Va16100Panels::panels_listAndPlaces()
{
    Va16PanelsProduct product = va16PanelsMake(1);
    QCOMPARE(product->panels.size(), 5);
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    QVERIFY(panel);
    QCOMPARE(panel->switchPictures.size(), 6);
    QCOMPARE(panel->switchPictures.at(0)->pos(), QPointF(643, 429));
    QCOMPARE(panel->switchPictures.at(5)->pos(), QPointF(649, 741));
    // A sample with at least one row from each column of the diagram; places_asTheDiagramHasThem
    // goes through all of them.
    const QList<QList<int>> places{{1, 22, 50}, {27, 22, 86}, {32, 22, 716}, {16, 350, 355},
                                   {25, 560, 80}, {26, 780, 434}, {22, 780, 722}, {34, 1020, 586}};
    for (const QList<int> &place : places) {
        QGraphicsProxyWidget *proxy = panel->proxies.value(place.at(0));
        QVERIFY2(proxy, qPrintable(QString::number(place.at(0))));
        QCOMPARE(proxy->pos(), QPointF(place.at(1), place.at(2)));
    }
    // Upper sources open over the lower ones; the aircraft system ends at 2.
    QCOMPARE(panel->proxies.value(Va16100Model::AircraftAudioSystemRow)->zValue(), 2.0);
    QCOMPARE(panel->proxies.value(Va16100Model::Source1Row)->zValue(), 6.0);
    QCOMPARE(panel->proxies.value(Va16100Model::Source6Row)->zValue(), 1.0);
    // Sources 1 to 6 stack from 6 down to 1, so a list opened from an upper box lies over the
    // boxes below it. The last number is the aircraft system's.
    QList<qreal> stacked;
    for (int row = Va16100Model::Source1Row; row <= Va16100Model::AircraftAudioSystemRow; ++row)
        stacked << panel->proxies.value(row)->zValue();
    QCOMPARE(stacked, QList<qreal>({6, 5, 4, 3, 2, 1, 2}));
    // The connector maps are section 4. The cast gives both sides of the comparison the same type,
    // as QCOMPARE wants.
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(4));
}

// The case names give mode, group 1 and group 2 in that order. With both groups on, one picture of
// the six is shown: the first in combined mode and the fourth in split mode.
void tst_Va16100Panels::switchPictures_followGroupRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("group1");
    QTest::addColumn<int>("group2");
    QTest::addColumn<QList<bool>>("visible");
    QTest::newRow("0 1 1") << 0 << 1 << 1 << QList<bool>{true, false, false, false, false, false};
    QTest::newRow("1 1 1") << 1 << 1 << 1 << QList<bool>{false, false, false, true, false, false};
    // With both priorities off no single picture is picked out and all six are visible.
    QTest::newRow("0 0 0") << 0 << 0 << 0 << QList<bool>{true, true, true, true, true, true};
}

void tst_Va16100Panels::switchPictures_followGroupRows()
{
    QFETCH(int, mode);
    QFETCH(int, group1);
    QFETCH(int, group2);
    QFETCH(QList<bool>, visible);
    const Va16PanelsProduct &product = m_product;
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    // The mode goes first because it decides how the priorities behave: in combined mode setting
    // one moves the other. The combined cases use equal priorities, so they end as given whatever
    // the shared product held before.
    va16PanelsSet(*product, Va16100Model::GroupModeRow, mode);
    va16PanelsSet(*product, Va16100Model::Group1PriorityRow, group1);
    va16PanelsSet(*product, Va16100Model::Group2PriorityRow, group2);
    QList<bool> shown;
    // Iterating over a const reference keeps the loop from detaching, and so copying, the panel's
    // list.
    for (const QGraphicsPixmapItem *item : qAsConst(panel->switchPictures))
        shown << item->isVisible();
    QCOMPARE(shown, visible);
}

// The ranges probe the edges: 0-22 ends just before the first group row and 27-39 begins just
// after the mode. Rows 20-25 hold both priorities without starting or ending on one of them.
void tst_Va16100Panels::switchPictures_changedRange_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("follows");
    QTest::newRow("rows 20-25") << 20 << 25 << true;
    QTest::newRow("group mode alone") << 26 << 26 << true;
    QTest::newRow("every row") << 0 << 39 << true;
    QTest::newRow("rows 0-22") << 0 << 22 << false;
    QTest::newRow("rows 27-39") << 27 << 39 << false;
}

// Whatever range a change reports, the pictures follow rows 26, 23 and 24 when it holds one of
// them, and stay as they are when not.
void tst_Va16100Panels::switchPictures_changedRange()
{
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, follows);
    const Va16PanelsProduct &product = m_product;
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    // Split mode with both groups on, for which only the fourth picture is visible; this is the
    // state the pictures return to if they follow.
    va16PanelsSet(*product, Va16100Model::GroupModeRow, 1);
    va16PanelsSet(*product, Va16100Model::Group1PriorityRow, 1);
    va16PanelsSet(*product, Va16100Model::Group2PriorityRow, 1);
    // The shared product may hold these values already: a change of them brings the pictures in line.
    const QModelIndex mode = product->model->index(Va16100Model::GroupModeRow, CvnModel::CurrentValueColumn);
    emit product->model->dataChanged(mode, mode);
    const QList<bool> expected{false, false, false, true, false, false};
    QCOMPARE(va16PanelsShown(*panel), expected);
    // Puts the pictures in a state that doesn't fit the rows. If the panel reacts to the next
    // signal the fourth alone remains, and if it doesn't all six stay visible, so both outcomes
    // can be told apart.
    for (QGraphicsPixmapItem *item : qAsConst(panel->switchPictures))
        item->setVisible(true);
    // Sent by hand without any value changing, so the reported range is the only thing the panel
    // can go by.
    emit product->model->dataChanged(product->model->index(top, CvnModel::CurrentValueColumn),
                                     product->model->index(bottom, CvnModel::CurrentValueColumn));
    const QList<bool> stale{true, true, true, true, true, true};
    QCOMPARE(va16PanelsShown(*panel), follows ? expected : stale);
}

void tst_Va16100Panels::report_plainClosesOnlyItsOwn()
{
    Va16PanelsProduct product = va16PanelsMake(1);
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    QString plain;
    QTextStream plainStream(&plain);
    // Given itself to compare with, the panel writes a report without any div around it, so
    // neither an opening nor a closing tag may appear.
    panel->output(plainStream, panel);
    QVERIFY(!plain.contains(QLatin1String("<div")));
    QVERIFY(!plain.contains(QLatin1String("</div>")));
    QVERIFY(plain.contains(QLatin1String("<h3>AIRCRAFT AUDIO SYSTEM</h3>")));
    QVERIFY(plain.contains(QLatin1String("<h3>VA16-100 ADJUSTMENTS</h3>")));
    QCOMPARE(plain.count(QLatin1String("<table>")), 8);

    Va16PanelsProduct other = va16PanelsMake(1);
    // Two fresh products hold the same defaults and must compare equal; without this, the
    // difference found after the next change would prove nothing.
    QVERIFY(panel->cmp(va16PanelsSettings(*other)));
    // Gives the other product the opposite group mode, whichever the first one has.
    va16PanelsSet(*other, Va16100Model::GroupModeRow,
                  product->model->data(product->model->index(Va16100Model::GroupModeRow, 0), Qt::EditRole).toInt() ? 0 : 1);
    QVERIFY(!panel->cmp(va16PanelsSettings(*other)));
    QString compared;
    QTextStream comparedStream(&compared);
    panel->output(comparedStream, va16PanelsSettings(*other));
    // Compared with a panel that differs, the section opens a div marked as different and must
    // close that same div as its last output.
    QVERIFY(compared.contains(QLatin1String("<div class='diffsection'>")));
    QVERIFY(compared.trimmed().endsWith(QLatin1String("</div>")));
}

// Each table of the report holds its rows: a source with its output, level and threshold (the
// sixth has none), the aircraft system with its direct inputs, then the adjustments.
void tst_Va16100Panels::report_tablesOfTheirRows()
{
    const Va16PanelsProduct &product = m_product;
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    QString report;
    QTextStream stream(&report);
    panel->output(stream, panel);
    // Source n stands with output 26 + n, input level 7 + n and threshold 13 + n, so source 3
    // gives 3, 29, 10 and 16. The last table follows an order of its own, not that of the row
    // numbers.
    const QList<QList<int>> rows{{1, 27, 8, 14}, {2, 28, 9, 15}, {3, 29, 10, 16}, {4, 30, 11, 17},
                                 {5, 31, 12, 18}, {6, 32, 13},   {7, 33, 34},     {25, 26, 19, 23, 21, 20, 24, 22}};
    QStringList expected;
    for (const QList<int> &table : rows)
        expected << panel->rowsToHtml(table, panel);
    QCOMPARE(va16PanelsTables(report), expected);
    // Five sources with four rows each, three for the sixth, three for the aircraft system and
    // eight adjustments: 34 in all, one for each control on the picture.
    QCOMPARE(report.count(QLatin1String("<tr>")), 4 * 5 + 3 + 3 + 8);
    const QStringList headings{QStringLiteral("<h2>Settings</h2>"), QStringLiteral("<h3>AUDIO SOURCES</h3>"),
                               QStringLiteral("<h3>AIRCRAFT AUDIO SYSTEM</h3>"),
                               QStringLiteral("<h3>VA16-100 ADJUSTMENTS</h3>")};
    // Starts at -1, which is also what indexOf gives for a missing text. Since each position must
    // be greater than the one before, a missing heading fails as surely as one out of order.
    int at = -1;
    for (const QString &heading : headings) {
        const int next = report.indexOf(heading);
        QVERIFY2(next > at, qPrintable(heading));
        at = next;
    }
    QCOMPARE(report.count(QLatin1String("<br>")), 5);
}

// The comments don't count as a difference between two settings panels. The other cases take both
// ends of the compared range, rows 1 and 26, and one row between them.
void tst_Va16100Panels::compare_rowsOneTo26_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("same");
    QTest::newRow("comments") << int(Va16100Model::CommentsRow) << true;
    QTest::newRow("source 1") << int(Va16100Model::Source1Row) << false;
    QTest::newRow("input 6") << int(Va16100Model::Input6LevelRow) << false;
    QTest::newRow("group mode") << int(Va16100Model::GroupModeRow) << false;
}

void tst_Va16100Panels::compare_rowsOneTo26()
{
    QFETCH(int, row);
    QFETCH(bool, same);
    Va16PanelsProduct product = va16PanelsMake(1);
    Va16PanelsProduct other = va16PanelsMake(1);
    Va16100SettingsPanel *panel = va16PanelsSettings(*product);
    // Both products must be equal at first, or the result after the change could come from
    // something else.
    QVERIFY(panel->cmp(va16PanelsSettings(*other)));
    QAbstractItemModel *model = other->model;
    const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
    const QVariant was = model->data(index, Qt::EditRole);
    if (row == Va16100Model::CommentsRow) {
        // Notes take any text, so this row needs no value that fits a table or a list.
        QVERIFY(model->setData(index, QStringLiteral("another unit"), Qt::EditRole));
    } else if (auto *box = other->widgets->widget(row)->findChild<QComboBox *>()) {
        // Takes entry 2 if entry 1 is chosen now and entry 1 otherwise, so the text is always that
        // of another system. It is the entry's text that is set here, not an Id.
        QVERIFY(model->setData(index, box->itemText(box->currentIndex() == 1 ? 2 : 1), Qt::EditRole));
    } else {
        // Any value other than the present one will do; for the group mode, 0 becomes 1.
        QVERIFY(model->setData(index, was.toInt() == 0 ? 1 : 0, Qt::EditRole));
    }
    // Makes sure the change was really taken. A refused value would leave the panels equal, which
    // the comments case could not tell from its expected result.
    QVERIFY(model->data(index, Qt::EditRole) != was);
    QCOMPARE(panel->cmp(va16PanelsSettings(*other)), same);
    QString compared;
    QTextStream stream(&compared);
    panel->output(stream, va16PanelsSettings(*other));
    // Compared with another panel the report has a div either way; its class tells whether the two
    // differ.
    QVERIFY(compared.contains(same ? QLatin1String("<div class='section'>") : QLatin1String("<div class='diffsection'>")));
}

void tst_Va16100Panels::connectorMaps_pagesShowTheirForms()
{
    Va16PanelsProduct product = va16PanelsMake(1);
    ConnectorMapPanel *maps = product->connectorMapPanel();
    QVERIFY(maps);
    QCOMPARE(maps->connectorMaps.size(), 4);
    QCOMPARE(maps->connectorMaps.first()->title, QStringLiteral("P1 & P2 Connector Maps"));
    for (ConnectorMapWidget *page : qAsConst(maps->connectorMaps)) {
        // Even with a serial number set, the page's PDF name has to be that of its form, so the
        // number must not find its way into the name.
        page->serialNumber = QStringLiteral("4567");
        QCOMPARE(page->pdfName(), page->formName());
        // Just the end of the path is compared, as the folder before it depends on where the
        // program lies.
        QVERIFY2(page->formName().endsWith(QStringLiteral("products/va16100/%1.cvnt").arg(page->imageName)),
                 qPrintable(page->formName()));
    }
}

// The second hardware has 18 fields more than the first, copies of the wiper levels kept beside
// its header. Their registers must follow one another without a gap, in the order of the product's
// fields.
void tst_Va16100Panels::secondHardware_copiesEveryUsedWiper()
{
    Va16PanelsProduct first = va16PanelsMake(1);
    Va16PanelsProduct second = va16PanelsMake(2);
    QCOMPARE(second->fields.size() - first->fields.size(), 18);
    int next = Va16100v2::FirstCopyRegister;
    for (const Field *field : qAsConst(second->fields)) {
        // The other fields are skipped, so the counter moves on for copies alone.
        if (!qobject_cast<const IdentityProxyField *>(field))
            continue;
        QCOMPARE(field->device()->busAddress(), Va16100v2::HeaderAddress);
        // Compares and then steps on, so a gap, a repeat or a swap fails at the first field that
        // is out of place.
        QCOMPARE(field->memoryAddress(), next++);
    }
    // The counter ends one past the last copy. Eighteen copies ending at 35h begin at 24h, right
    // behind the four bytes at 20h that headerUpdate_rewritesOnlyWhatTheHeaderHas sees written.
    QCOMPARE(next, 0x36);
}

// The copies follow the X9408s in device order, four wipers each where a row uses one.
void tst_Va16100Panels::secondHardware_copiesInWiperOrder()
{
    Va16PanelsProduct second = va16PanelsMake(2);
    // The order of the chips' wipers, not of the rows. On the chip at 54h wiper 0 is row 19, wiper
    // 1 row 38, wiper 2 row 20 and wiper 3 row 37, so a mirrored level comes between the two
    // outputs.
    const QList<int> rows{8, 9, 10, 11, 14, 15, 16, 17, 19, 38, 20, 37, 18, 25, 12, 13, 21, 22};
    // One address for each row above, at the same position. The chip at 56h appears only twice,
    // for rows 18 and 25, as no row uses its other wipers.
    const QList<int> chips{0x50, 0x50, 0x50, 0x50, 0x52, 0x52, 0x52, 0x52, 0x54,
                           0x54, 0x54, 0x54, 0x56, 0x56, 0x58, 0x58, 0x58, 0x58};
    QList<int> sourceRows;
    QList<int> sourceChips;
    for (const Field *field : qAsConst(second->fields)) {
        if (const auto *proxy = qobject_cast<const IdentityProxyField *>(field)) {
            // Asks the field that is copied, not the copy: the copies themselves all lie at the
            // header's address and would say nothing about their origin.
            sourceRows << proxy->source()->row();
            sourceChips << proxy->source()->device()->busAddress();
        }
    }
    QCOMPARE(sourceRows, rows);
    QCOMPARE(sourceChips, chips);
}

void tst_Va16100Panels::headerUpdate_rewritesOnlyWhatTheHeaderHas_data()
{
    QTest::addColumn<int>("version");
    // Place and size of each write, in the order the commands are given; the order is compared
    // too.
    QTest::addColumn<QStringList>("writes");
    // The long header: stamps and data CRC; the short one: its data CRC only, after the serial.
    QTest::newRow("first hardware") << 1 << QStringList{"0.A0.30 (8 Bytes)", "0.A0.28 (8 Bytes)"};
    QTest::newRow("second hardware") << 2 << QStringList{"0.A0.20 (4 Bytes)"};
}

// Only asks for the commands and reads their names; none of them is run, so no unit is needed.
void tst_Va16100Panels::headerUpdate_rewritesOnlyWhatTheHeaderHas()
{
    QFETCH(int, version);
    QFETCH(QStringList, writes);
    Va16PanelsProduct product = va16PanelsMake(version);
    const QList<DeviceCommand *> commands = product->updateHeaderCommands();
    QStringList names;
    for (DeviceCommand *command : commands) {
        // The common start of the names is cut off, which leaves the place and the size. A command
        // of another kind would keep its own start and fail the comparison.
        names << command->name().remove(QStringLiteral("Write Device: "));
        // The commands are the caller's to free, and each is deleted once its name has been taken.
        delete command;
    }
    QCOMPARE(names, writes);
}

// As the class with its Q_OBJECT is declared here and not in a header, its moc output has to be
// included below.
CORVANE_TEST_MAIN(tst_Va16100Panels)
#include "tst_va16100panels.moc"
