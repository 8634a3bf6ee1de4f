// The VCH3-001 virtual front panel as the product lays it out, without a link: the legends,
// switches, knobs and TX selector on its picture, the link items, the legend lock and its report
// section.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "graphicsview.h"
#include "frontpanelcontrols.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3001frontpanel.h"
#include "vch3001model.h"
#include "vch3001widgets.h"
#include "vled.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextStream>
#include <QToolBar>

#include <memory>
#endif

namespace {

using Vch3001Front = CorvaneTest::FrontPanelControls<Vch3001Model, Vch3001Widgets, Vch3001FrontPanel>;

// Scales the named resource to the given width, with the height following the picture's
// proportions. The comparisons made with it are pixel for pixel, so a control matches only if it
// scales to the same width with the same smooth filter.
QImage vch3001Picture(const QString &name, int width)
{
    return QPixmap(name).scaledToWidth(width, Qt::SmoothTransformation).toImage();
}

// A legend of the row's own list that no legend row holds (a duplicate would ask the user).
QString vch3001UnusedLegend(const CvnModel &model, int row)
{
    // Holds the texts of all legend rows, the asked row's own included, so the returned text also
    // differs from what that row shows now.
    QStringList held;
    for (int legend = Vch3001Model::FirstLegendRow; legend <= Vch3001Model::LastLegendRow; ++legend)
        held << model.data(model.index(legend, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
    const QModelIndex index = model.index(row, CvnModel::CurrentValueColumn);
    // Takes the first free text in the order of the row's lookup list. The entry of four dashes is
    // passed over even when no row holds it.
    for (const QString &text : model.data(index, CvnModel::LookupValuesRole).toStringList()) {
        if (!held.contains(text) && text != QLatin1String("----"))
            return text;
    }
    // Empty when every entry is taken; the caller has to check for that before it sets the text.
    return QString();
}

} // namespace

// Qt Test runs the slots in the order they are declared and calls each _data slot before its case,
// which then runs once per data row. Cases that set values build their own Vch3001Front, so that
// the shared one keeps its initial values for the others.
class tst_Vch3001FrontPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pictureTitleAndLinkItems();
    void legends_placed_data();
    void legends_placed();
    void switches_placed_data();
    void switches_placed();
    void switches_positionsOutsideTheirCountIgnored_data();
    void switches_positionsOutsideTheirCountIgnored();
    void knobs_placed_data();
    void knobs_placed();
    void txSelector_anglesAndLeds();
    void watchDog_hiddenProxyOnThePicture();
    void legendLock_userChecksBox_legendsLocked();
    void legendLock_followsTheRow();
    void init_rowWithoutControlSkipped();
    void report_printsFourteenPlainRows();
    void compare_legendOnly_everyRowNotDiff();
    void compare_oneRowMarked_data();
    void compare_oneRowMarked();

private:
    // Shared by the cases that only look at places and pictures.
    std::unique_ptr<Vch3001Front> m_front;
};

void tst_Vch3001FrontPanel::initTestCase()
{
    // Both files are installed before the first front is built, since model and widgets are
    // constructed together with it. A failure here ends the run before any case starts.
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    m_front = std::make_unique<Vch3001Front>();
}

void tst_Vch3001FrontPanel::cleanupTestCase()
{
    // Destroys the panel and its widgets while the application object still exists, rather than
    // leaving them to the test object's destructor.
    m_front.reset();
}

void tst_Vch3001FrontPanel::pictureTitleAndLinkItems()
{
    Vch3001Front &front = *m_front;
    Vch3001FrontPanel &panel = front.panel;
    QCOMPARE(panel.objectName(), QStringLiteral("Vch3001FrontPanel"));
    QCOMPARE(panel.title, QStringLiteral("Virtual Front Panel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VCH3-001 Virtual Panel"));
    QCOMPARE(panel.backgroundItem->pixmap().size(), QSize(1066, 555));
    // Seventeen legend rows, 5 to 21. The data table and the loops of the lock case use these same
    // two numbers as literals, so a moved range has to be changed there as well.
    QCOMPARE(panel.firstButtonLegendRow(), 5);
    QCOMPARE(panel.lastButtonLegendRow(), 21);
    QVERIFY(panel.isPrintable());
    QVERIFY(!panel.isSharedPanel());
    // Nine columns 93 apart: 127 + 93 * 8 = 871. The places expected in the data tables below come
    // from these columns and from the line heights that follow.
    QCOMPARE(panel.legendColumnX, (QList<int>{127, 220, 313, 406, 499, 592, 685, 778, 871}));
    // In ascending order, with 212 twice: the CALL legend and the ICS and VOX knobs both stand at
    // that height.
    QCOMPARE(panel.legendLineY, (QList<int>{19, 45, 68, 116, 135, 178, 208, 212, 212, 229, 298}));

    // The bar above the picture: tool bar, lock, hint.
    QHBoxLayout *bar = panel.topRowLayout;
    QCOMPARE(bar->count(), 3);
    QCOMPARE(bar->itemAt(0)->widget(), panel.linkToolBar);
    // The lock is the row's own control out of the widget set, placed in the bar, so ticking it
    // edits the model's row directly.
    QCOMPARE(bar->itemAt(1)->widget(), front.controls.widgets->widget(Vch3001Model::LockButtonLegendsRow));
    QCOMPARE(bar->itemAt(2)->widget(), panel.noteLabel);
    QCOMPARE(bar->stretch(0), 0);
    QCOMPARE(bar->stretch(1), 0);
    // Only the hint stretches, so it takes all spare width while the tool bar and the lock stay
    // together at the left.
    QCOMPARE(bar->stretch(2), 1);
    QCOMPARE(panel.noteLabel->text(), QStringLiteral("<center><h3>Click on legends to select new text.</h3></center>"));

    QCOMPARE(panel.remoteControlAction->text(), QStringLiteral("Enable VRX Remote Control"));
    QCOMPARE(panel.remoteMonitorAction->text(), QStringLiteral("Enable VCH3 Monitoring"));
    // With the panel as parent, both actions are deleted along with it.
    QCOMPARE(panel.remoteControlAction->parent(), &panel);
    QCOMPARE(panel.remoteMonitorAction->parent(), &panel);
    // A tool bar keeps a plain widget behind an action of its own, so the four entries are LED,
    // action, LED, action. widgetForAction leads back to the LED.
    const QList<QAction *> tools = panel.linkToolBar->actions();
    QCOMPARE(tools.size(), 4);
    QCOMPARE(panel.linkToolBar->widgetForAction(tools.at(0)), panel.remoteControlLed);
    QCOMPARE(tools.at(1), panel.remoteControlAction);
    QCOMPARE(panel.linkToolBar->widgetForAction(tools.at(2)), panel.remoteMonitorLed);
    QCOMPARE(tools.at(3), panel.remoteMonitorAction);
    // The tool bar and the indicator's form lay them out within their largest size.
    for (VLed *led : {panel.remoteControlLed, panel.remoteMonitorLed, panel.watchDogLed}) {
        QVERIFY(led);
        QCOMPARE(led->color(), QColor(0, 255, 0, 255));
        QCOMPARE(led->shape(), VLed::Circular);
        QVERIFY(!led->isChecked());
        QCOMPARE(led->maximumSize(), QSize(36, 20));
    }
}

void tst_Vch3001FrontPanel::legends_placed_data()
{
    QTest::addColumn<int>("row");
    // The place is the text item's position in the scene. In the loop, row 8 gives 127 + 93 * 3 =
    // 406 and row 11, the last of the top line, gives 685.
    QTest::addColumn<QPointF>("place");
    // Rows 5 to 21: COM1 to COM6 and NAV1 along the top, then NAV2 to TX.
    for (int row = 5; row <= 11; ++row)
        QTest::addRow("legend %d", row) << row << QPointF(127 + 93 * (row - 5), 19);
    // Same column as NAV1 at 685, on the lower line; NAV3 and NAV4&5 share column 778 in the same
    // way.
    QTest::newRow("NAV2") << 12 << QPointF(685, 135);
    QTest::newRow("NAV3") << 13 << QPointF(778, 19);
    QTest::newRow("NAV4&5") << 14 << QPointF(778, 135);
    QTest::newRow("EMER") << 15 << QPointF(127, 178);
    QTest::newRow("NORM") << 16 << QPointF(127, 298);
    QTest::newRow("XMIT") << 17 << QPointF(220, 178);
    QTest::newRow("ICS") << 18 << QPointF(220, 298);
    QTest::newRow("MUSIC") << 19 << QPointF(313, 208);
    QTest::newRow("CALL") << 20 << QPointF(778, 212);
    QTest::newRow("TX") << 21 << QPointF(406, 298);
}

void tst_Vch3001FrontPanel::legends_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    Vch3001Front &front = *m_front;
    CvnButtonLegend *legend = front.legend(row);
    // A failed QVERIFY returns from the case, so the lines below can use both pointers.
    QVERIFY(legend && legend->textItem);
    QCOMPARE(legend->textItem->pos(), place);
    QCOMPARE(legend->textItem->scene(), front.panel.view->scene());
    // Legends start unlocked. This holds on the shared front because the cases that lock legends
    // work on fronts of their own.
    QVERIFY(legend->textItem->isEnabled());
    // The proxies are keyed by model row, and value() gives null for a row that has none.
    QGraphicsProxyWidget *proxy = front.panel.proxies.value(row);
    QVERIFY(proxy);
    // What a click on the legend opens stands 10 right of and 10 below the legend's own corner.
    QCOMPARE(proxy->pos(), place + QPointF(10, 10));
}

void tst_Vch3001FrontPanel::switches_placed_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("upOffset");
    // Row 28, for example, is named COM3 and stands at 127 + 93 * 2 = 313, in the column of the
    // legend of row 7.
    for (int row = 26; row <= 31; ++row)
        QTest::addRow("COM%d", row - 25) << row << QPointF(127 + 93 * (row - 26), 68) << "white" << 2 << 48
                                         << QPointF(10, -10);
    // One lever serves two legends here and has three positions. Width is the width its pictures
    // are scaled to, and upOffset is where the picture is drawn relative to the lever's place.
    QTest::newRow("NAV1-2") << 32 << QPointF(685, 68) << "blue" << 3 << 48 << QPointF(10, -10);
    QTest::newRow("NAV3-4") << 33 << QPointF(778, 68) << "blue" << 3 << 48 << QPointF(10, -10);
    // The red picture is drawn 4 higher than the others, at -14 instead of -10.
    QTest::newRow("EMER") << 34 << QPointF(127, 229) << "red" << 2 << 50 << QPointF(10, -14);
    QTest::newRow("XMIT") << 35 << QPointF(220, 229) << "green" << 3 << 50 << QPointF(10, -10);
}

// Picture i drawn with offset i: up, down and, with three positions, centre.
void tst_Vch3001FrontPanel::switches_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    QFETCH(QString, colour);
    QFETCH(int, positions);
    QFETCH(int, width);
    QFETCH(QPointF, upOffset);
    // A front of its own, since the case moves the lever.
    Vch3001Front front;
    // The cast gives null if the row's control is of another type, which the next check reports
    // instead of crashing.
    auto *lever = qobject_cast<CvnToggleSwitch *>(front.controls.widgets->widget(row));
    QVERIFY(lever && lever->item);
    QCOMPARE(lever->pos(), place);
    QCOMPARE(lever->positionsCount(), positions);
    QCOMPARE(lever->item->scene(), front.panel.view->scene());
    // The values run up 0, down 1, centre 2. Centre comes last although the lever passes it in the
    // middle, so a two-position switch simply has no value 2.
    front.set(row, 0);
    QCOMPARE(lever->item->offset(), upOffset);
    QCOMPARE(CorvaneTest::shownPicture(lever), vch3001Picture(QStringLiteral(":/images/%1up").arg(colour), width));
    front.set(row, 1);
    // The lever pictures share one frame: the switch's body stays where the up picture puts it.
    QCOMPARE(lever->item->offset(), upOffset);
    QCOMPARE(CorvaneTest::shownPicture(lever), vch3001Picture(QStringLiteral(":/images/%1down").arg(colour), width));
    if (positions == 3) {
        front.set(row, 2);
        // Shows that the third value was taken and not dropped, as a two-position lever would drop
        // it.
        QCOMPARE(lever->value(), 2);
        QCOMPARE(lever->item->offset(), upOffset);
        QCOMPARE(CorvaneTest::shownPicture(lever), vch3001Picture(QStringLiteral(":/images/%1center").arg(colour), width));
    }
}

void tst_Vch3001FrontPanel::switches_positionsOutsideTheirCountIgnored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    // With two positions the valid values are 0 and 1, so 2 is the first one outside. For three
    // positions that is 3, and -1 tries the lower end.
    QTest::newRow("COM1 2") << 26 << 2;
    QTest::newRow("EMER 2") << 34 << 2;
    QTest::newRow("NAV1-2 3") << 32 << 3;
    QTest::newRow("XMIT -1") << 35 << -1;
}

void tst_Vch3001FrontPanel::switches_positionsOutsideTheirCountIgnored()
{
    QFETCH(int, row);
    QFETCH(int, value);
    Vch3001Front front;
    auto *lever = qobject_cast<CvnToggleSwitch *>(front.controls.widgets->widget(row));
    QVERIFY(lever);
    // Set on the lever itself, so that its own range check is what gets tested and not the
    // model's. Starting from 1 also tells ignoring from clamping for two of the rows: 3 would
    // clamp to 2, and -1 to 0.
    lever->setValue(1);
    // Taken before the bad value arrives; picture and offset must both be the same afterwards.
    const QImage shown = CorvaneTest::shownPicture(lever);
    const QPointF offset = lever->item->offset();
    lever->setValue(value);
    QCOMPARE(CorvaneTest::shownPicture(lever), shown);
    QCOMPARE(lever->item->offset(), offset);
}

void tst_Vch3001FrontPanel::knobs_placed_data()
{
    QTest::addColumn<int>("row");
    // 871 - 8 = 863 for RX and ICS, and 685 - 8 = 677 for VOX.
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QString>("picture");
    // 8 left of their columns.
    QTest::newRow("RX") << 22 << QPointF(863, 45) << "rxknob";
    QTest::newRow("ICS") << 23 << QPointF(863, 212) << "icsknob";
    QTest::newRow("VOX") << 24 << QPointF(677, 212) << "voxknob";
}

void tst_Vch3001FrontPanel::knobs_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    QFETCH(QString, picture);
    Vch3001Front &front = *m_front;
    auto *knob = qobject_cast<CvnKnob *>(front.controls.widgets->widget(row));
    QVERIFY(knob && knob->item);
    QCOMPARE(knob->pos(), place);
    QCOMPARE(knob->item->scene(), front.panel.view->scene());
    // All three knob pictures are scaled to the same width, 86.
    QCOMPARE(CorvaneTest::shownPicture(knob), vch3001Picture(QStringLiteral(":/images/") + picture, 86));
}

void tst_Vch3001FrontPanel::txSelector_anglesAndLeds()
{
    // The selector is turned through all its positions below, so the shared front is not used.
    Vch3001Front front;
    auto *selector = qobject_cast<CvnRotaryKnob *>(front.controls.widgets->widget(Vch3001Model::TxRotaryKnobRow));
    QVERIFY(selector && selector->item && selector->led());
    QCOMPARE(selector->pos(), QPointF(492, 172));
    QCOMPARE(selector->item->scene(), front.panel.view->scene());
    QCOMPARE(selector->led()->scene(), front.panel.view->scene());
    QCOMPARE(CorvaneTest::shownPicture(selector), vch3001Picture(QStringLiteral(":/images/txknob"), 108));
    QCOMPARE(selector->led()->pixmap().toImage(), vch3001Picture(QStringLiteral(":/images/greenled"), 38));
    // Degrees, one per position from 0 to 5. Negative angles turn the picture anticlockwise from
    // the way it is drawn, and the steps between them are uneven, so they can't be computed from
    // the position.
    const QList<double> angles{-140, -117, -93, -70, -43, -12};
    // Each LED place is 15 right of its column: 127 + 15 = 142, then 93 further per position, up
    // to 607. One LED item is moved along; there are not six of them.
    const QList<QPointF> leds{{142, 116}, {235, 116}, {328, 116}, {421, 116}, {514, 116}, {607, 116}};
    for (int position = 0; position < angles.size(); ++position) {
        front.set(Vch3001Model::TxRotaryKnobRow, position);
        QCOMPARE(selector->item->rotation(), angles.at(position));
        QCOMPARE(selector->led()->pos(), leds.at(position));
    }
    // The loop above leaves the selector at position 5, so the last angle and LED place are what
    // an ignored value must keep.
    for (int outside : {6, -1}) {
        selector->setValue(outside);
        QCOMPARE(selector->item->rotation(), angles.last());
        QCOMPARE(selector->led()->pos(), leds.last());
    }
}

void tst_Vch3001FrontPanel::watchDog_hiddenProxyOnThePicture()
{
    Vch3001FrontPanel &panel = m_front->panel;
    QVERIFY(panel.watchDogProxy);
    QCOMPARE(panel.watchDogProxy->scene(), panel.view->scene());
    QCOMPARE(panel.watchDogProxy->pos(), QPointF(0, 350));
    // Checked before the proxy is shown further down. The case leaves the shared panel and this
    // proxy visible, so a case that needs them hidden has to be declared earlier or build its own
    // front.
    QVERIFY(!panel.watchDogProxy->isVisible());
    auto *form = qobject_cast<QFormLayout *>(panel.watchDogProxy->widget()->layout());
    QVERIFY(form);
    QCOMPARE(form->rowCount(), 1);
    auto *label = qobject_cast<QLabel *>(form->itemAt(0, QFormLayout::LabelRole)->widget());
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("TIMEOUT RESET:"));
    QCOMPARE(form->itemAt(0, QFormLayout::FieldRole)->widget(), panel.watchDogLed);

    // Shown, it stands on the face's rim, left of the legends' panel, with no ground of its own
    // over the face.
    panel.resize(1200, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.watchDogProxy->show();
    // Lets the pending layout work run, so that the geometries read below are the final ones.
    QApplication::processEvents();
    const QRectF row = panel.watchDogProxy->sceneBoundingRect();
    // The first column is at 127, so the row's right edge has to stay left of 127 - 14 = 113.
    QVERIFY2(row.right() < panel.legendColumnX.value(0) - 14, qPrintable(QString::number(row.right())));
    // Both rectangles are in the coordinates of the form's widget, so they can be compared
    // directly. The LED stands below its label, not beside it.
    QVERIFY(label->geometry().bottom() < panel.watchDogLed->geometry().top());
    QVERIFY(panel.watchDogProxy->widget()->testAttribute(Qt::WA_TranslucentBackground));
}

// As a user: the box ticked from the keyboard locks every legend and hides the hint; a click on
// a locked legend opens nothing; a click on the box unlocks them again.
void tst_Vch3001FrontPanel::legendLock_userChecksBox_legendsLocked()
{
    Vch3001Front front;
    Vch3001FrontPanel &panel = front.panel;
    panel.resize(1200, 700);
    panel.show();
    // Keyboard focus and mouse clicks need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *lock = qobject_cast<CvnCheckBox *>(front.controls.widgets->widget(Vch3001Model::LockButtonLegendsRow));
    QVERIFY(lock && lock->checkBox->isVisible());
    QVERIFY(panel.noteLabel->isVisible());

    lock->checkBox->setFocus();
    // Focus may arrive only after the window system has activated the window, so it is waited for;
    // a key sent too early could be lost.
    QTRY_VERIFY(lock->checkBox->hasFocus());
    QTest::keyClick(lock->checkBox, Qt::Key_Space);
    // Reads the value back through the model side, so the tick has to travel from the box to the
    // row and not just change the box.
    QTRY_COMPARE(front.controls.editValue(Vch3001Model::LockButtonLegendsRow).toInt(), 1);
    for (int row = 5; row <= 21; ++row)
        QVERIFY2(!front.legend(row)->textItem->isEnabled(), qPrintable(QString::number(row)));
    QVERIFY(!panel.noteLabel->isVisible());
    CvnButtonLegend *legend = front.legend(Vch3001Model::LastLegendRow);
    GraphicsView *view = panel.view;
    // Scrolls the legend into view. Were it outside the viewport, the click would miss it and the
    // check for a hidden proxy would pass without proving anything.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QVERIFY(!panel.proxies.value(Vch3001Model::LastLegendRow)->isVisible());

    // Without a position, the click goes to the centre of the box widget.
    QTest::mouseClick(lock->checkBox, Qt::LeftButton);
    QTRY_COMPARE(front.controls.editValue(Vch3001Model::LockButtonLegendsRow).toInt(), 0);
    for (int row = 5; row <= 21; ++row)
        QVERIFY(front.legend(row)->textItem->isEnabled());
    QVERIFY(panel.noteLabel->isVisible());
    // The same click as before, now with the legend unlocked. That it opens the proxy shows that
    // the earlier click was aimed at the right spot and was stopped by the lock.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QTRY_VERIFY(panel.proxies.value(Vch3001Model::LastLegendRow)->isVisible());
}

// A value of row 36 that reaches the box from the model (a read, a file) locks the same way.
void tst_Vch3001FrontPanel::legendLock_followsTheRow()
{
    Vch3001Front front;
    // Set through the row, not the box, so the lock has to follow from the control's change of
    // value.
    front.set(Vch3001Model::LockButtonLegendsRow, 1);
    QVERIFY(!front.legend(Vch3001Model::FirstLegendRow)->textItem->isEnabled());
    QVERIFY(!front.legend(Vch3001Model::LastLegendRow)->textItem->isEnabled());
    // The panel is never shown in this case, so isVisible() would be false in any event.
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(front.panel.noteLabel->isHidden());
    front.set(Vch3001Model::LockButtonLegendsRow, 0);
    QVERIFY(front.legend(Vch3001Model::FirstLegendRow)->textItem->isEnabled());
    QVERIFY(!front.panel.noteLabel->isHidden());
}

// A row without its control is left out, by the placing and by the lock.
void tst_Vch3001FrontPanel::init_rowWithoutControlSkipped()
{
    // Controls without a panel, because the rows have to be gone before the panel is built and
    // initialised.
    CorvaneTest::ProductControls<Vch3001Model, Vch3001Widgets> controls;
    // One row of each kind that the panel places: a legend, a knob, the TX selector and a switch.
    for (int row : {12, 24, 25, 33}) {
        CvnWidget *control = controls.widgets->widget(row);
        // Taken out of the list before it is deleted; otherwise the list would keep a dangling
        // pointer that later lookups could return.
        controls.widgets->widgetList.removeAll(control);
        delete control;
        QVERIFY(!controls.widgets->widget(row));
    }
    // Declared after the controls, so it is destroyed first and never outlives the widget set it
    // was given.
    Vch3001FrontPanel panel(controls.widgets.get());
    panel.init();
    QVERIFY(!panel.proxies.contains(12));
    // The row right after a missing one still gets its proxy, so the loop goes on past the gap
    // instead of ending there.
    QVERIFY(panel.proxies.contains(13));
    auto *vox = qobject_cast<CvnKnob *>(controls.widgets->widget(Vch3001Model::IcsVolumeKnobRow));
    // This knob's row was left in place, so it must reach the scene although rows around it have
    // no control.
    QVERIFY(vox && vox->item->scene());
    // Called directly, since only the walk over the legend rows matters here: it meets the missing
    // row 12 and must still lock row 13.
    panel.onLockLabelsToggled(true);
    QVERIFY(!qobject_cast<CvnButtonLegend *>(controls.widgets->widget(13))->textItem->isEnabled());
}

void tst_Vch3001FrontPanel::report_printsFourteenPlainRows()
{
    Vch3001Front &front = *m_front;
    // Reporting a panel against itself gives the plain form, without marks for differences.
    const QString printed = front.report(&front.panel);
    const int section = printed.indexOf(QStringLiteral("<h3>Toggle Switches and Volume Knobs</h3>\n<table>\n"));
    QVERIFY(section > 0);
    const QString rows = printed.mid(section);
    // Rows 22 to 35 make 35 - 22 + 1 = 14.
    QCOMPARE(rows.count(QStringLiteral("<tr>")), 14);
    // The quote is left open on purpose, so that the text matches both the row class diff and the
    // section class diffsection.
    QVERIFY(!rows.contains(QStringLiteral("class='diff")));
    QVERIFY(!rows.contains(QStringLiteral("notdiff")));
    // Rows 22 to 35 in row order, this panel's cells only.
    int at = 0;
    for (int row = Vch3001Model::RxVolumeKnobRow; row <= Vch3001Model::XmitToggleRow; ++row) {
        const QString line = QStringLiteral("<tr>%1</tr>\n").arg(front.panel.toHtml(front.panel.widget(row)));
        // Each search starts where the previous row ended, so a row that is missing or out of
        // order gives -1 or is not found ahead, and the check below names it.
        const int found = rows.indexOf(line, at);
        QVERIFY2(found >= at, qPrintable(QString::number(row)));
        at = found + line.size();
    }
    // Nothing but the table's end may follow the last row, which also proves that no foreign rows
    // stand behind it and that the section closes the report.
    QCOMPARE(rows.mid(at), QStringLiteral("</table>\n"));
    // Every opened div is closed, counted over the whole report and not just this section.
    QCOMPARE(printed.count(QStringLiteral("<div")), printed.count(QStringLiteral("</div>")));
}

void tst_Vch3001FrontPanel::compare_legendOnly_everyRowNotDiff()
{
    Vch3001Front front;
    Vch3001Front other;
    const QString legend = vch3001UnusedLegend(other.controls.model, Vch3001Model::FirstLegendRow);
    QVERIFY(!legend.isEmpty());
    other.set(Vch3001Model::FirstLegendRow, legend);
    // Makes sure the model took the text. Had it been refused, both panels would still be equal
    // and the comparison would test nothing.
    QCOMPARE(other.controls.editValue(Vch3001Model::FirstLegendRow).toString(), legend);
    // The legend alone makes the panels unequal, and the switch section is then written in its
    // comparing form although none of its own rows differs.
    QVERIFY(!front.panel.cmp(&other.panel));
    const QString compared = front.report(&other.panel);
    const int at = compared.indexOf(QStringLiteral("<div class='diffsection'>\n<h3>Toggle Switches and Volume Knobs"));
    QVERIFY(at > 0);
    const QString section = compared.mid(at);
    QCOMPARE(section.count(QStringLiteral("<tr class='notdiff'>")), 14);
    QVERIFY(!section.contains(QStringLiteral("<tr class='diff'>")));
    // In this form the section is wrapped in a div of its own, so a closing tag follows the table,
    // unlike in the plain report.
    QVERIFY(section.endsWith(QStringLiteral("</table>\n</div>\n")));
    QCOMPARE(compared.count(QStringLiteral("<div")), compared.count(QStringLiteral("</div>")));
}

void tst_Vch3001FrontPanel::compare_oneRowMarked_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    // The first and the last row of the table, and the selector between them.
    QTest::newRow("RX knob") << 22 << QVariant(200);
    QTest::newRow("TX selector") << 25 << QVariant(4);
    QTest::newRow("XMIT switch") << 35 << QVariant(0);
}

void tst_Vch3001FrontPanel::compare_oneRowMarked()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    Vch3001Front front;
    Vch3001Front other;
    // Two fresh fronts are equal, so the row set below is the only difference between them.
    QVERIFY(front.panel.cmp(&other.panel));
    QVERIFY(front.report(&other.panel).contains(QStringLiteral("<div class='section'>\n<h3>Toggle Switches")));
    other.set(row, value);
    // Guards the data table: a value equal to the row's initial one would leave nothing to mark.
    QVERIFY(other.controls.editValue(row) != front.controls.editValue(row));
    QVERIFY(!front.panel.cmp(&other.panel));
    const QString compared = front.report(&other.panel);
    const QString section = compared.mid(compared.indexOf(QStringLiteral("<div class='diffsection'>\n<h3>Toggle")));
    // If the heading were not found, mid(-1) would return the whole report, so this check proves
    // that the text really starts at the section.
    QVERIFY(section.startsWith(QStringLiteral("<div class='diffsection'>")));
    QCOMPARE(section.count(QStringLiteral("<tr class='diff'>")), 1);
    // 1 marked and 13 unmarked rows make up the 14 of the table.
    QCOMPARE(section.count(QStringLiteral("<tr class='notdiff'>")), 13);
    // The marked row is that row's, from both panels.
    const QString marked = QStringLiteral("<tr class='diff'>\n%1%2</tr>\n")
                               .arg(front.panel.toHtml(front.panel.widget(row)), other.panel.toHtml(other.panel.widget(row)));
    // The marked row holds this panel's cells first and the other panel's after them. Both go in
    // through one arg() call, so a percent sign in the first cells can't be taken for the second
    // placeholder.
    QVERIFY2(section.contains(marked), qPrintable(marked));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included below; without it the program would not link.
CORVANE_TEST_MAIN(tst_Vch3001FrontPanel)
#include "tst_vch3001frontpanel.moc"
