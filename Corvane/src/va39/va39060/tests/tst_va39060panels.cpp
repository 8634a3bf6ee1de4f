// The VA39-060's controls and the panels that show them, its front panel included.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnmodel.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "rtssortfilterproxymodel.h"
#include "rtstablemodel.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39060frontpanel.h"
#include "va39060model.h"
#include "va39060rtspanel.h"
#include "va39060sectionpanels.h"
#include "va39060widgets.h"

#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#endif

namespace {

// A model and its controls as the product makes them; controls no panel took are deleted here.
struct Va39060Parts
{
    // The model is set up before the controls are built on it, and newFile comes last, so it runs
    // with the controls already in place. A test therefore starts from a new file and can go
    // straight to building panels from widgets.
    Va39060Parts()
    {
        model.afterCreated();
        widgets = std::make_unique<Va39060Widgets>(&model);
        model.newFile();
        // The list is copied as guarded pointers, so a control that dies together with its panel
        // reads as null in the destructor instead of dangling.
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
    }
    // Deletes only the controls that are still alive and have no parent. A panel declared after
    // the parts is destroyed first and takes its own child controls with it; their pointers are
    // null by now. The body runs before the members go, so the model and the widgets object still
    // exist while the leftovers are deleted.
    ~Va39060Parts()
    {
        for (const QPointer<CvnWidget> &control : qAsConst(controls)) {
            if (control && !control->parent())
                delete control.data();
        }
    }
    QVariant value(int row) const { return model.data(model.index(row, 0), Qt::EditRole); }

    // Declared before widgets so that it is destroyed after it, since widgets is built with a
    // pointer to this model.
    Va39060Model model;
    std::unique_ptr<Va39060Widgets> widgets;
    QList<QPointer<CvnWidget>> controls;
};

// A panel that answers more legend rows than the product has.
class LongerFrontPanel : public Va39060FrontPanel
{
public:
    using Va39060FrontPanel::Va39060FrontPanel;
    // Row 9 is one past the last legend; the control there is the radio selector Rt1, which a
    // front panel must not place as a legend.
    int lastButtonLegendRow() const override { return 9; }
};

// Looks at direct children only, so a titleLabel deeper inside the box is not mistaken for its
// title. A box without such a label gives an empty string; the box itself must not be null.
QString va39060BoxTitle(const ScrollableGroupBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// "row" for an even row, "row odd" for an odd one; rated-level labels with their text.
QStringList va39060ContentsOf(const ScrollableGroupBox *box)
{
    QStringList contents;
    // The search goes through all depths and returns widgets in child order, not by their place on
    // screen, so the expected lists depend on the order in which a panel adds its rows. Labels
    // inside a control are visited too, but only those named ratedlevelLabel are kept.
    for (const QWidget *child : box->findChildren<QWidget *>()) {
        // The suffix comes from the control's own evenrow flag, not from the parity of its number:
        // row 15 is expected as "15 odd", yet rows 25 and 27 are expected without the suffix.
        if (const auto *control = qobject_cast<const CvnWidget *>(child))
            contents << (control->evenrow() ? QString::number(control->section())
                                            : QStringLiteral("%1 odd").arg(control->section()));
        else if (const auto *label = qobject_cast<const QLabel *>(child);
                 label && label->objectName() == QLatin1String("ratedlevelLabel"))
            contents << QStringLiteral("rated: ") + label->text();
    }
    return contents;
}

// The group boxes a panel's main layout holds, as "title [object name]".
QStringList va39060GroupsOf(const SectionPanel *panel)
{
    QStringList groups;
    // Only items placed directly in the main layout count. Spacers and nested layouts have no
    // widget, so the cast gives null and they are skipped. A box that the panel owns but leaves
    // out of the layout, such as the audio detector's, does not appear either.
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        // A box with no object name still gives its brackets, as in "Receive Sidetone Level []".
        if (auto *box = qobject_cast<ScrollableGroupBox *>(panel->mainLayout->itemAt(i)->widget()))
            groups << QStringLiteral("%1 [%2]").arg(va39060BoxTitle(box), box->objectName());
    }
    return groups;
}

using Va39060PanelMaker = std::function<SectionPanel *(CvnProductWidgets *)>;

// Wraps a panel's constructor in a function, so that a data row can carry the class to build. Each
// call makes a new panel, and the caller owns it.
template<typename Panel>
Va39060PanelMaker va39060Maker()
{
    return [](CvnProductWidgets *widgets) { return new Panel(widgets); };
}

} // namespace

// Qt Test keeps column values as variants, so the function type has to be a declared metatype
// before addColumn and QFETCH can use it. The macro must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Va39060PanelMaker)

class tst_Va39060Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void widgets_oneControlPerRowInOrder();
    void widgets_radioSelectorsListTransceiversOnly();
    void widgets_levelSlidersOfferTheRadiosDefault();
    void sectionPanels_namesGroupsAndRows_data();
    void sectionPanels_namesGroupsAndRows();
    void receivePanel_detectorShownNowhere();
    void transmitPanel_duplexShownDisabledAtZero();
    void rtsPanel_listsTheFiveTransceiversOnly();
    void frontPanel_eightLegendsInPlace();
    void frontPanel_placesOnlyItsOwnLegends();
    void frontPanel_userPicksLegend_captionsFollow();
};

// Runs once before the other tests. Both data files are staged before the radio file is opened; if
// staging fails, QVERIFY returns at once and Qt Test does not go on to the test functions.
void tst_Va39060Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39060/va39060.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va39060Panels::widgets_oneControlPerRowInOrder()
{
    Va39060Parts parts;
    // Each control becomes "row objectName className", for example "14 rxInputLevelSlider
    // CvnSlider". The first arg fills %1, then the two-string arg fills %2 and %3 in one pass.
    QStringList made;
    for (const CvnWidget *control : qAsConst(parts.widgets->widgetList))
        made << QStringLiteral("%1 %2 %3").arg(control->section()).arg(control->objectName(),
                                                                       QString::fromLatin1(control->metaObject()->className()));
    // Rows 0 to 29 appear once each, but in the order the controls are made, not by number: row 24
    // follows row 8, and row 26 comes last. Reordering the creation code fails here even if no row
    // is lost.
    const QStringList expected{
        "0 commentsTextEdit CvnTextEdit",
        "9 Rt1 CvnRtComboBox", "10 Rt2 CvnRtComboBox", "11 Rt3 CvnRtComboBox", "12 Rt4 CvnRtComboBox",
        "13 Rt5 CvnRtComboBox",
        "14 rxInputLevelSlider CvnSlider", "15 rxInputLevelSlider CvnSlider", "16 rxInputLevelSlider CvnSlider",
        "17 rxInputLevelSlider CvnSlider", "18 rxInputLevelSlider CvnSlider",
        "1 buttonLegend CvnButtonLegend", "2 buttonLegend CvnButtonLegend", "3 buttonLegend CvnButtonLegend",
        "4 buttonLegend CvnButtonLegend", "5 buttonLegend CvnButtonLegend", "6 buttonLegend CvnButtonLegend",
        "7 buttonLegend CvnButtonLegend", "8 buttonLegend CvnButtonLegend",
        "24 rxAudioDetectorSlider CvnSlider",
        "19 txOutputLevelSlider CvnSlider", "20 txOutputLevelSlider CvnSlider", "21 txOutputLevelSlider CvnSlider",
        "22 txOutputLevelSlider CvnSlider", "23 txOutputLevelSlider CvnSlider",
        "28 txTimeOutCheckBox CvnCheckBox", "29 txFM2DuplexCheckBox CvnCheckBox",
        "25 va39001rxSideToneSlider CvnSlider", "27 muteAudioRxCheckBox CvnCheckBox",
        "26 lightingvoltageButton CvnRadioButton"};
    QCOMPARE(made, expected);

    // The legends offer their rows' lists.
    for (int row = 1; row <= 8; ++row) {
        // The cast is used unchecked because the comparison above has already required a
        // CvnButtonLegend for rows 1 to 8 and returns on a mismatch.
        auto *legend = qobject_cast<CvnButtonLegend *>(parts.widgets->widget(row));
        // The click handler runs before the list is read, so the entries compared are those a user
        // would be offered. The check goes one way: each lookup value of the row must be offered,
        // while extra entries in the list are allowed.
        legend->onClicked();
        QStringList offered;
        for (int i = 0; i < legend->listWidget->count(); ++i)
            offered << legend->listWidget->item(i)->text();
        legend->listWidget->hide();
        for (const QString &choice :
             parts.model.data(parts.model.index(row, 0), CvnModel::LookupValuesRole).toStringList())
            QVERIFY2(offered.contains(choice), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(choice)));
    }
}

void tst_Va39060Panels::widgets_radioSelectorsListTransceiversOnly()
{
    Va39060Parts parts;
    const RtsTableModel *radios = RtsTableModel::instance();
    for (int row = 9; row <= 13; ++row) {
        auto *box = qobject_cast<CvnRtComboBox *>(parts.widgets->widget(row));
        QVERIFY(box);
        auto *proxy = box->findChild<RtsSortFilterProxyModel *>();
        QVERIFY(proxy);
        QCOMPARE(int(proxy->rtTypesFilter()), int(Rt::Transceiver));
        // More than one entry is required, so that the loop below cannot pass on an empty or
        // nearly empty list.
        QVERIFY(proxy->rowCount() > 1);
        bool transceivers = false;
        for (int i = 0; i < proxy->rowCount(); ++i) {
            // The type and name are asked of the shared table model, which needs its own index;
            // the proxy's row numbers refer to the filtered and sorted list.
            const QModelIndex radio = proxy->mapToSource(proxy->index(i, 0));
            const int type = radios->rtType(radio);
            transceivers = transceivers || type == Rt::Transceiver;
            // No receiver or recorder; the shared filter reads the types as flags.
            QVERIFY2(type != Rt::Receiver && type != Rt::Cvr, qPrintable(radios->rtName(radio)));
        }
        // Without this, a list holding only entries of other types would pass the exclusions in
        // the loop.
        QVERIFY(transceivers);
    }
}

void tst_Va39060Panels::widgets_levelSlidersOfferTheRadiosDefault()
{
    Va39060Parts parts;
    for (int row = 14; row <= 25; ++row) {
        auto *slider = qobject_cast<CvnSlider *>(parts.widgets->widget(row));
        QVERIFY(slider);
        // Rows 14 to 18 are the input levels and 19 to 23 the output levels, which both have a
        // default from the radio. The detector at 24 and the sidetone at 25 must have neither the
        // button nor the second name label.
        const bool radioLevel = row <= 23;
        QCOMPARE(slider->showDefaultButton, radioLevel);
        const auto *name2 = slider->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly);
        QVERIFY(name2);
        // Asks for the label's own hidden state. The sliders are not shown in this test, so
        // isVisible would be false for every row and tell nothing.
        QCOMPARE(!name2->isHidden(), radioLevel);
    }
    QCOMPARE(parts.widgets->widget(14)->name2LabelText(), QStringLiteral("Default Transceiver :"));
}

void tst_Va39060Panels::sectionPanels_namesGroupsAndRows_data()
{
    QTest::addColumn<Va39060PanelMaker>("make");
    QTest::addColumn<QStringList>("identity"); // object name, title, group, icon
    QTest::addColumn<QStringList>("groups");
    // Holds one inner list per entry of the groups column, in the same order. The transmit row has
    // two groups and so two lists: the rated label with rows 19 to 23, then rows 28 and 29.
    QTest::addColumn<QList<QStringList>>("contents");

    QTest::newRow("receive") << va39060Maker<Va39060RxvrsPanel>()
                             << QStringList{"RxvrsPanel", "Receive Levels", "Receivers", ":icons/receivers"}
                             << QStringList{"Input Levels [gbreceiveinputs]"}
                             << QList<QStringList>{{"14", "15 odd", "16", "17 odd", "18"}};
    QTest::newRow("transmit")
        << va39060Maker<Va39060TxvrsPanel>()
        << QStringList{"TxvrsPanel", "Transmit Levels", "Transmitters", ":icons/transmitters"}
        << QStringList{"Transmit Levels [gbtransmitlevels]", "Transmit Settings [gbtransmitsettings]"}
        << QList<QStringList>{{"rated: Rated Load Impedance = 150 Ohms", "19 odd", "20", "21 odd", "22", "23 odd"},
                              {"28", "29 odd"}};
    QTest::newRow("sidetones") << va39060Maker<Va39060SideTonesPanel>()
                               << QStringList{"sidetonespanel", "Sidetone Levels", "Sidetones", ":icons/sidetones"}
                               << QStringList{"Receive Sidetone Level []"} << QList<QStringList>{{"25"}};
    QTest::newRow("muting") << va39060Maker<Va39060AudioMutePanel>()
                            << QStringList{"AudioMutePanel", "Audio Muting", "AudioMuting", ":icons/audiomute"}
                            << QStringList{"Audio Muting During Transmit []"} << QList<QStringList>{{"27"}};
}

void tst_Va39060Panels::sectionPanels_namesGroupsAndRows()
{
    QFETCH(Va39060PanelMaker, make);
    QFETCH(QStringList, identity);
    QFETCH(QStringList, groups);
    QFETCH(QList<QStringList>, contents);

    // The parts are declared before the panel, so the panel is destroyed first, while the model
    // and the widgets object it was built on are still alive.
    Va39060Parts parts;
    std::unique_ptr<SectionPanel> panel(make(parts.widgets.get()));
    QCOMPARE(panel->objectName(), identity.at(0));
    QCOMPARE(panel->property("title").toString(), identity.at(1));
    QCOMPARE(panel->group, identity.at(2));
    QCOMPARE(panel->property("iconName").toString(), identity.at(3));
    QCOMPARE(va39060GroupsOf(panel.get()), groups);
    QList<QStringList> found;
    // Walks the layout the same way as va39060GroupsOf, so the list at index i belongs to the
    // group title at index i.
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        if (auto *box = qobject_cast<ScrollableGroupBox *>(panel->mainLayout->itemAt(i)->widget()))
            found << va39060ContentsOf(box);
    }
    QCOMPARE(found, contents);
}

void tst_Va39060Panels::receivePanel_detectorShownNowhere()
{
    Va39060Parts parts;
    // The four panels are built on the same set of controls, so a row 24 taken by one of the later
    // panels would be missing from the detector box checked below.
    Va39060RxvrsPanel receive(parts.widgets.get());
    Va39060TxvrsPanel transmit(parts.widgets.get());
    Va39060SideTonesPanel sidetones(parts.widgets.get());
    Va39060AudioMutePanel muting(parts.widgets.get());
    QVERIFY(receive.audioDetectorBox);
    QCOMPARE(receive.audioDetectorBox->objectName(), QStringLiteral("gbreceiveactivity"));
    QCOMPARE(va39060BoxTitle(receive.audioDetectorBox), QStringLiteral("Receive Audio Detector"));
    QCOMPARE(va39060ContentsOf(receive.audioDetectorBox),
             (QStringList{"rated: 0dB = Rated Input Level", "24"}));
    receive.resize(800, 600);
    receive.show();
    QVERIFY(QTest::qWaitForWindowExposed(&receive));
    // The input levels box acts as the control case: it proves that the panel is really on screen,
    // so the detector's box is invisible for its own reasons and not because its parent is.
    QVERIFY(receive.inputLevelsBox->isVisible());
    QVERIFY(!receive.audioDetectorBox->isVisible());
    QVERIFY(!parts.widgets->widget(24)->isVisible());
    // The row stays in the model and its data files.
    QCOMPARE(parts.model.headerData(24, Qt::Vertical).toString(), QStringLiteral("Rx Audio Detector Lvl (Not Used)"));
}

void tst_Va39060Panels::transmitPanel_duplexShownDisabledAtZero()
{
    Va39060Parts parts;
    Va39060TxvrsPanel panel(parts.widgets.get());
    panel.init();
    panel.resize(800, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    parts.model.setCurrentValue(29, 1);
    // The widgets are told of the change directly, so the refresh for row 29 has run whatever
    // setCurrentValue itself signals. With 1 in the model, the box must still be unchecked and
    // disabled.
    parts.widgets->onModelDataChanged(parts.model.index(29, 0), parts.model.index(29, 0));
    CvnWidget *duplex = parts.widgets->widget(29);
    QVERIFY(duplex->isVisible());
    QVERIFY(!duplex->isEnabled());
    QCOMPARE(duplex->findChild<QCheckBox *>()->isChecked(), false);
    // The prefix is the text of a front panel legend; the last test changes legend row 5 and sees
    // this caption follow.
    QCOMPARE(duplex->nameLabelText(), QStringLiteral("AUX5: Duplex"));
}

void tst_Va39060Panels::rtsPanel_listsTheFiveTransceiversOnly()
{
    Va39060Parts parts;
    Va39060RtsPanel panel(parts.widgets.get());
    panel.init();
    QCOMPARE(panel.transceiverRows(), (QList<int>{9, 10, 11, 12, 13}));
    QVERIFY(panel.receiverRows().isEmpty());
    QVERIFY(panel.paRows().isEmpty());
    QVERIFY(panel.cvrRows().isEmpty());
    QStringList selectors;
    for (const CvnRtComboBox *box : panel.findChildren<CvnRtComboBox *>())
        selectors << box->objectName();
    // Sorted because findChildren returns child order, which is no part of what is tested.
    selectors.sort();
    QCOMPARE(selectors, (QStringList{"Rt1", "Rt2", "Rt3", "Rt4", "Rt5"}));
    QCOMPARE(panel.transceiversWidget->findChildren<CvnRtComboBox *>().size(), 5);
    // Only the transceivers' tab stays beside the radios list.
    QCOMPARE(panel.radiosTabWidget->indexOf(panel.receiversWidget), -1);
    // indexOf answers -1 for a widget that is not one of the tab widget's pages.
    QCOMPARE(panel.radiosTabWidget->indexOf(panel.pasWidget), -1);
    QCOMPARE(panel.radiosTabWidget->indexOf(panel.cvrWidget), -1);
    QVERIFY(panel.radiosTabWidget->indexOf(panel.transceiversWidget) >= 0);
}

void tst_Va39060Panels::frontPanel_eightLegendsInPlace()
{
    Va39060Parts parts;
    Va39060FrontPanel panel(parts.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("Va39060FrontPanel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VA39-060 Faceplate"));
    // The base places nothing: the legends come with init.
    QVERIFY(panel.legendColumnX.isEmpty());
    panel.init();
    QCOMPARE(panel.firstButtonLegendRow(), 1);
    QCOMPARE(panel.lastButtonLegendRow(), 8);
    QCOMPARE(panel.backgroundItem->pixmap().size(), QSize(1066, 347));
    // The columns are 94 pixels apart, from 126 to 596. Together with the three line heights they
    // give the places below: legend 6 sits in the third column on the second line, at (314, 206),
    // and legend 8 in the sixth column on the third line, at (596, 296).
    QCOMPARE(panel.legendColumnX, (QList<int>{126, 220, 314, 408, 502, 596}));
    QCOMPARE(panel.legendLineY, (QList<int>{18, 206, 296}));

    const QMap<int, QPoint> places{{1, {126, 18}},  {2, {220, 18}},  {3, {314, 18}},  {4, {408, 18}},
                                   {5, {502, 18}},  {6, {314, 206}}, {7, {408, 296}}, {8, {596, 296}}};
    QCOMPARE(panel.proxies.keys(), places.keys());
    const QList<QGraphicsItem *> items = panel.view->graphicsScene->items();
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        auto *legend = qobject_cast<CvnButtonLegend *>(parts.widgets->widget(place.key()));
        QVERIFY(legend);
        QVERIFY(items.contains(legend->textItem));
        // Positions are rounded to whole pixels, and the text is trimmed, so padding around a
        // legend does not matter while its wording must equal the model's value.
        QCOMPARE(legend->textItem->pos().toPoint(), place.value());
        QCOMPARE(legend->textItem->toPlainText().trimmed(), parts.value(place.key()).toString());
    }
}

void tst_Va39060Panels::frontPanel_placesOnlyItsOwnLegends()
{
    Va39060Parts parts;
    // The panel claims rows 1 to 9, but the control at row 9 is a combo box. It has to be passed
    // over and leave no entry in either map.
    LongerFrontPanel panel(parts.widgets.get());
    panel.init();
    QCOMPARE(panel.legendLine.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(panel.proxies.size(), 8);
}

void tst_Va39060Panels::frontPanel_userPicksLegend_captionsFollow()
{
    Va39060Parts parts;
    Va39060FrontPanel panel(parts.widgets.get());
    panel.init();
    panel.resize(1100, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // This legend is the one whose text appears in the captions of rows 18 and 29, checked at the
    // end.
    const int row = 5;
    auto *legend = qobject_cast<CvnButtonLegend *>(parts.widgets->widget(row));
    QGraphicsProxyWidget *proxy = panel.proxies.value(row);
    GraphicsView *view = panel.view;
    // The view may be scrolled, so the legend is brought to the middle first; otherwise the click
    // could land outside the viewport. Mouse events go to the viewport, and the point is converted
    // from scene to view coordinates.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QTRY_VERIFY(proxy->isVisible());

    // AUX1 is on the first button already: picking it is warned about, and taken.
    const QString pick = QStringLiteral("AUX1");
    QListWidgetItem *entry = legend->listWidget->findItems(pick, Qt::MatchExactly).value(0);
    QVERIFY(entry);
    // The entry's rectangle is in the coordinates of the list's viewport. Its centre is mapped to
    // the list, then through the proxy to the scene, and at the click from the scene to the view.
    const QRect itemRect = legend->listWidget->visualItemRect(entry);
    const QPointF inScene =
        proxy->mapToScene(QPointF(legend->listWidget->viewport()->mapTo(legend->listWidget, itemRect.center())));
    // Scrolling has to come before mapFromScene below, because the result depends on the scroll
    // position.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    // The answerer must exist before the click, since the modal message may open while the click
    // is still being handled and would wait for an answer.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    QTRY_COMPARE(parts.value(row).toString(), pick);
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.title(), QStringLiteral("Duplicate Labels"));
    // Both captions must change with the single pick, without either row being edited.
    QCOMPARE(parts.model.nameDisplayRole(29).toString(), QStringLiteral("AUX1: Duplex"));
    QCOMPARE(parts.model.nameDisplayRole(18).toString(), QStringLiteral("AUX1:"));
}

CORVANE_TEST_MAIN(tst_Va39060Panels)
#include "tst_va39060panels.moc"
