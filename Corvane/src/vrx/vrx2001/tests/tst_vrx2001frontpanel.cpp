// The VRX2-001 single-user front panel as the product lays it out, without a link: the legend
// grid, the switches, knobs and transmit selector on its picture, the product-control tools and
// the legend lock.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "frontpanelcontrols.h"
#include "graphicsview.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vled.h"
#include "vrx2001frontpanel.h"
#include "vrx2001model.h"
#include "vrx2001widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>

#include <memory>
#endif

namespace {

using Vrx2001Front = CorvaneTest::FrontPanelControls<Vrx2001Model, Vrx2001Widgets, Vrx2001FrontPanel>;

// A derived face whose legends start at row 17: the grid follows the index from the first row.
class Vrx2001LaterLegendsPanel : public Vrx2001FrontPanel
{
public:
    using Vrx2001FrontPanel::Vrx2001FrontPanel;
    // Three legends, rows 17 to 19, are left, so they take the places that COM1 to COM3 have on
    // the base face.
    int firstButtonLegendRow() const override { return 17; }
    int lastButtonLegendRow() const override { return 19; }
};

// A derived face with a twentieth legend: the grid has no cell for it.
class Vrx2001MoreLegendsPanel : public Vrx2001FrontPanel
{
public:
    using Vrx2001FrontPanel::Vrx2001FrontPanel;
    // Only the last row is overridden. The first stays 1, so rows 1 to 19 must keep the places
    // they have on the base face.
    int lastButtonLegendRow() const override { return 20; }
};

// Builds the expected picture from the named resource at the given width; the height follows the
// picture's proportions. A name that can't be loaded gives a null image, which a caller has to
// rule out itself, because two null images compare equal.
QImage vrx2001Scaled(const QString &picture, int width)
{
    // The names carry no suffix, and callers may put them together: "white" and "up" become
    // ":/images/whiteup".
    const QPixmap pixmap(QStringLiteral(":/images/") + picture);
    return pixmap.isNull() ? QImage() : pixmap.scaledToWidth(width, Qt::SmoothTransformation).toImage();
}

} // namespace

// Most tests share one front, so a test that moves a switch or the selector puts it back to 0
// before it ends. The tests that type a legend or lock the legends build a front of their own,
// because their changes would otherwise reach the tests that run after them.
class tst_Vrx2001FrontPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pictureTitleAndTools();
    void productPictures_data();
    void productPictures();
    void legendGrid();
    void legends_placed_data();
    void legends_placed();
    void derivedFace_gridByIndex();
    void switches_placed_data();
    void switches_placed();
    void xmitIcs_threePositions();
    void knobs_placed_data();
    void knobs_placed();
    void txSelector_anglesAndLeds();
    void legend_newTextTyped_data();
    void legend_newTextTyped();
    void legendLock_userChecksBox_legendsLocked();

private:
    // Exists from the end of initTestCase to cleanupTestCase. The tests use it without a null
    // check, since Qt Test runs no test function once initTestCase has failed.
    std::unique_ptr<Vrx2001Front> m_front;
};

// The order matters: the data files are put in place, then RtsFile opens them, and the model,
// widgets and panel are built last.
void tst_Vrx2001FrontPanel::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    m_front = std::make_unique<Vrx2001Front>();
}

// Frees the widgets while the application object still exists. If initTestCase stopped early, the
// pointer is empty and reset does nothing.
void tst_Vrx2001FrontPanel::cleanupTestCase()
{
    m_front.reset();
}

void tst_Vrx2001FrontPanel::pictureTitleAndTools()
{
    Vrx2001FrontPanel &panel = m_front->panel;
    QCOMPARE(panel.objectName(), QStringLiteral("FrontPanel"));
    QCOMPARE(panel.title, QStringLiteral("Virtual Front Panel"));
    QCOMPARE(panel.group, QStringLiteral("Virtual Front Panel"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/frontpanel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VRX2-001 Single User Virtual Panel"));
    // Every placed item lies on the picture: the VOX/ICS knobs end at 865, the NAV switches below 370.
    const QSize picture = panel.backgroundItem->pixmap().size();
    // 800 + 65 is the left edge and width of the knobs in the right column. 370 + 41 is the top of
    // the NAV switches plus their picture width, taken here as an allowance for the height.
    QVERIFY2(picture.width() >= 800 + 65 && picture.height() >= 370 + 41, qPrintable(QString::number(picture.width())));

    // The places in the row are part of the check: LED, tool bar, lock box, note. An item that is
    // a spacer or a nested layout would give a null widget here and fail.
    QHBoxLayout *row = panel.topRowLayout;
    QCOMPARE(row->itemAt(0)->widget(), panel.productControlLed);
    QCOMPARE(row->itemAt(1)->widget(), panel.productControlToolBar);
    QCOMPARE(row->itemAt(2)->widget(), m_front->controls.widgets->widget(107));
    QCOMPARE(row->itemAt(3)->widget(), panel.noteLabel);
    QCOMPARE(panel.productControlLed->color(), QColor(0, 255, 0, 255));
    QCOMPARE(panel.productControlLed->shape(), VLed::Circular);
    QVERIFY(!panel.productControlLed->isChecked());
    // The maximum alone would let a layout make the LED smaller, so the size it really has is
    // compared as well.
    QCOMPARE(panel.productControlLed->maximumSize(), QSize(36, 20));
    QCOMPARE(panel.productControlLed->size(), QSize(36, 20));

    const QList<QAction *> actions = panel.productControlToolBar->actions();
    // A tool bar lists its actions in the order in which they are shown, so this fixes the order
    // of the buttons as well as their number.
    QCOMPARE(actions, (QList<QAction *>{panel.enableRemoteControlAction, panel.programPowerUpSettingsAction,
                                        panel.readPowerUpSettingsAction, panel.programCurrentSettingsAction,
                                        panel.readCurrentSettingsAction}));
    QStringList texts;
    for (QAction *action : actions) {
        texts << action->text();
        QCOMPARE(action->parent(), &panel);
        // Without a link only Enable Remote Control can be used; the four program and read actions
        // must be disabled.
        QCOMPARE(action->isEnabled(), action == panel.enableRemoteControlAction);
    }
    QCOMPARE(texts, (QStringList{"Enable Remote Control", "Program Power Up Settings", "Read Power Up Settings",
                                 "Program Current Settings", "Read Current Settings"}));
    // The same row gives the check box in the top row above and the lock in
    // legendLock_userChecksBox_legendsLocked.
    QCOMPARE(panel.lockButtonLegendsRow(), 107);
}

// The format is listed for each picture because the resource names have no suffix that would show
// it.
void tst_Vrx2001FrontPanel::productPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("product") << ":/images/VRX2-001" << QByteArray("png");
    QTest::newRow("setup") << ":/images/VRX2-001 Setup1" << QByteArray("jpeg");
    QTest::newRow("product control") << ":/images/VRX2-001 ProductControl" << QByteArray("jpeg");
    QTest::newRow("faceplate") << ":/images/VRX2-001 Single User Virtual Panel" << QByteArray("png");
    QTest::newRow("selector") << ":/images/txknob90" << QByteArray("png");
}

void tst_Vrx2001FrontPanel::productPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QImageReader reader(name);
    // The format is asked for before reading, while the reader still stands at the start of the
    // picture. It can be recognised from the first bytes, so read() is needed as well to show that
    // the whole picture decodes.
    QCOMPARE(reader.format(), format);
    QVERIFY2(!reader.read().isNull(), qPrintable(name));
}

void tst_Vrx2001FrontPanel::legendGrid()
{
    const Vrx2001FrontPanel &panel = m_front->panel;
    QCOMPARE(panel.legendColumnX, (QList<int>{88, 158, 228, 298, 368, 403, 438, 508, 578, 648, 718, 788}));
    QCOMPARE(panel.legendLineY, (QList<int>{36, 118, 154, 166, 238, 252, 272, 326, 334, 370}));
    QCOMPARE(panel.firstButtonLegendRow(), 1);
    QCOMPARE(panel.lastButtonLegendRow(), 19);
}

// The COM and NAV legends are 70 apart. Row 10 gives 88 + 70 * 9 = 718 and row 14 gives 508 + 70 *
// 3 = 718, so NAV1 to NAV4 stand under COM7 to COM10.
void tst_Vrx2001FrontPanel::legends_placed_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");
    for (int row = 1; row <= 10; ++row)
        QTest::addRow("COM%d", row) << row << QPointF(88 + 70 * (row - 1), 118);
    for (int row = 11; row <= 14; ++row)
        QTest::addRow("NAV%d", row - 10) << row << QPointF(508 + 70 * (row - 11), 334);
    QTest::newRow("EMER") << 15 << QPointF(88, 238);
    QTest::newRow("NORM") << 16 << QPointF(88, 326);
    QTest::newRow("XMIT") << 17 << QPointF(158, 238);
    QTest::newRow("ICS") << 18 << QPointF(158, 326);
    QTest::newRow("TX annunciator") << 19 << QPointF(298, 326);
}

void tst_Vrx2001FrontPanel::legends_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    Vrx2001FrontPanel &panel = m_front->panel;
    CvnButtonLegend *legend = m_front->legend(row);
    QVERIFY(legend && legend->textItem);
    QCOMPARE(legend->textItem->scene(), panel.view->scene());
    QCOMPARE(legend->textItem->pos(), place);
    QCOMPARE(legend->textItem->scale(), 0.75);
    // Five characters wide.
    CvnButtonLegend five(QStringLiteral("five"), row);
    // The expected width is measured on a second legend of the same row, not written as a number,
    // because it depends on the font of the machine.
    five.setMaxLegendSize(5);
    QCOMPARE(legend->textItem->textWidth(), five.textItem->textWidth());
    // A limit of four must come out narrower. This shows that the width really follows the limit,
    // so that the equality above means something.
    five.setMaxLegendSize(4);
    QVERIFY(legend->textItem->textWidth() > five.textItem->textWidth());
    // The choice lists are kept by legend row, and value() gives a null pointer for a row without
    // one.
    QGraphicsProxyWidget *proxy = panel.proxies.value(row);
    QVERIFY(proxy);
    // The list opens 10 right of and 10 below its legend: COM1 at (88, 118) has its list at (98,
    // 128).
    QCOMPARE(proxy->pos(), place + QPointF(10, 10));
    QCOMPARE(proxy->scale(), 0.75);
}

void tst_Vrx2001FrontPanel::derivedFace_gridByIndex()
{
    // The controls are declared before the panel, so they are destroyed after it; the panel works
    // on their widgets.
    CorvaneTest::ProductControls<Vrx2001Model, Vrx2001Widgets> controls;
    Vrx2001LaterLegendsPanel panel(controls.widgets.get());
    // init() is called on the finished object. From the base constructor the virtual row functions
    // would still answer with the base's rows.
    panel.init();
    QCOMPARE(panel.legendColumn.value(17), 0);
    QCOMPARE(panel.legendLine.value(17), 1);
    QCOMPARE(panel.legendColumn.value(19), 2);
    QCOMPARE(panel.legendLine.value(19), 1);
    auto *legend = qobject_cast<CvnButtonLegend *>(controls.widgets->widget(19));
    QCOMPARE(legend->textItem->pos(), QPointF(228, 118));
    QVERIFY(!panel.proxies.contains(1));

    CorvaneTest::ProductControls<Vrx2001Model, Vrx2001Widgets> more;
    Vrx2001MoreLegendsPanel twenty(more.widgets.get());
    twenty.init();
    QCOMPARE(twenty.legendColumn.value(19), 3);
    QCOMPARE(twenty.legendLine.value(19), 7);
    // contains() is needed here: value() would answer 0 for the missing row, which is also a real
    // column and line.
    QVERIFY(!twenty.legendColumn.contains(20));
    QVERIFY(!twenty.legendLine.contains(20));
}

// The levers follow the 70 step of the legends: COM10 is at 102 + 70 * 9 = 732 and NAV4 at 520 +
// 70 * 3 = 730. The offset is that of the picture inside the item and is apart from the item's
// place.
void tst_Vrx2001FrontPanel::switches_placed_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("upOffset");
    for (int row = 39; row <= 48; ++row)
        QTest::addRow("COM%d", row - 38) << row << QPointF(102 + 70 * (row - 39), 154) << "white" << 41
                                        << QPointF(0, -10);
    for (int row = 49; row <= 52; ++row)
        QTest::addRow("NAV%d", row - 48) << row << QPointF(520 + 70 * (row - 49), 370) << "blue" << 41
                                        << QPointF(0, -10);
    QTest::newRow("EMER/NORM") << 53 << QPointF(100, 272) << "red" << 44 << QPointF(0, -14);
    QTest::newRow("XMIT/ICS") << 54 << QPointF(170, 272) << "green" << 44 << QPointF(0, -14);
}

void tst_Vrx2001FrontPanel::switches_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    QFETCH(QString, colour);
    QFETCH(int, width);
    QFETCH(QPointF, upOffset);
    auto *lever = qobject_cast<CvnToggleSwitch *>(m_front->controls.widgets->widget(row));
    QVERIFY(lever && lever->item);
    QCOMPARE(lever->pos(), place);
    // XMIT/ICS in row 54 is the one switch with a third position; xmitIcs_threePositions checks
    // it.
    QCOMPARE(lever->positionsCount(), row == 54 ? 3 : 2);
    QCOMPARE(lever->item->scene(), m_front->panel.view->scene());
    // The position is set before anything is compared, so the result doesn't depend on where the
    // lever stood.
    lever->setValue(0);
    QCOMPARE(lever->item->offset(), upOffset);
    QCOMPARE(CorvaneTest::shownPicture(lever), vrx2001Scaled(colour + "up", width));
    lever->setValue(1);
    // The lever pictures share one frame: the switch's body stays where the up picture puts it.
    QCOMPARE(lever->item->offset(), upOffset);
    QCOMPARE(CorvaneTest::shownPicture(lever), vrx2001Scaled(colour + "down", width));
    // The front is shared, so the lever goes back up for the tests that follow.
    lever->setValue(0);
}

void tst_Vrx2001FrontPanel::xmitIcs_threePositions()
{
    auto *xmit = qobject_cast<CvnToggleSwitch *>(m_front->controls.widgets->widget(54));
    QVERIFY(xmit);
    xmit->setValue(2);
    QCOMPARE(xmit->value(), 2);
    QCOMPARE(xmit->item->offset(), QPointF(0, -14));
    QCOMPARE(CorvaneTest::shownPicture(xmit), vrx2001Scaled("greencenter", 44));
    xmit->setValue(0);
    // The EMER/NORM switch has two positions: the third shows nothing new.
    auto *emer = qobject_cast<CvnToggleSwitch *>(m_front->controls.widgets->widget(53));
    // The up picture is recorded first, as the state that position 2 must leave in view.
    emer->setValue(0);
    const QImage up = CorvaneTest::shownPicture(emer);
    emer->setValue(2);
    QCOMPARE(CorvaneTest::shownPicture(emer), up);
    emer->setValue(0);
}

// Rows and places don't run in the same order in the right column: from top to bottom it holds
// rows 86, 87 and 85, each 108 below the one before.
void tst_Vrx2001FrontPanel::knobs_placed_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("width");
    for (int row = 71; row <= 80; ++row)
        QTest::addRow("COM%d", row - 70) << row << QPointF(90 + 70 * (row - 71), 36) << "volknob" << 60;
    for (int row = 81; row <= 84; ++row)
        QTest::addRow("NAV%d", row - 80) << row << QPointF(510 + 70 * (row - 81), 252) << "volknob" << 60;
    QTest::newRow("master RX") << 86 << QPointF(800, 30) << "rxknob" << 65;
    QTest::newRow("VOX") << 87 << QPointF(800, 138) << "voxknob" << 65;
    QTest::newRow("ICS") << 85 << QPointF(800, 246) << "icsknob" << 65;
    QTest::newRow("TX selector") << 88 << QPointF(390, 230) << "txknob90" << 90;
}

void tst_Vrx2001FrontPanel::knobs_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    QFETCH(QString, picture);
    QFETCH(int, width);
    // The TX selector in row 88 passes this cast too, so it is a CvnKnob as well as the
    // CvnRotaryKnob that txSelector_anglesAndLeds needs.
    auto *knob = qobject_cast<CvnKnob *>(m_front->controls.widgets->widget(row));
    QVERIFY(knob && knob->item);
    QCOMPARE(knob->pos(), place);
    QCOMPARE(knob->item->scene(), m_front->panel.view->scene());
    const QImage expected = vrx2001Scaled(picture, width);
    // Without this check a missing resource could compare equal to a knob that shows no picture.
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    QCOMPARE(CorvaneTest::shownPicture(knob), expected);
}

void tst_Vrx2001FrontPanel::txSelector_anglesAndLeds()
{
    auto *selector = qobject_cast<CvnRotaryKnob *>(m_front->controls.widgets->widget(88));
    QVERIFY(selector && selector->led());
    QCOMPARE(selector->led()->scene(), m_front->panel.view->scene());
    // The LED under the knob.
    const QList<QGraphicsItem *> items = m_front->panel.view->scene()->items(Qt::AscendingOrder);
    // In ascending order the items drawn first come first, so the smaller index lies underneath.
    // indexOf gives -1 for an absent item, which the scene check above rules out for the LED.
    QVERIFY(items.indexOf(selector->led()) < items.indexOf(selector->item));
    QCOMPARE(selector->led()->pixmap().toImage(), vrx2001Scaled("greenled", 30));
    // The picture differs from the shared selector's: the named one is drawn.
    QVERIFY(vrx2001Scaled("txknob90", 90) != vrx2001Scaled("txknob", 90));
    // The steps are uneven, so the angles are listed. They mirror each other around the middle:
    // position 0 is -80 and position 9 is 80, position 4 is -22 and position 5 is 22.
    const QList<double> angles{-80, -70, -62, -50, -22, 22, 50, 62, 70, 80};
    for (int position = 0; position < angles.size(); ++position) {
        m_front->set(88, position);
        QCOMPARE(selector->value(), position);
        QCOMPARE(selector->item->rotation(), angles.at(position));
        // The LED moves one COM column for each position: position 9 puts it at 105 + 70 * 9 =
        // 735, always at height 190.
        QCOMPARE(selector->led()->pos(), QPointF(105 + 70 * position, 190));
    }
    m_front->set(88, 0);
}

// The user clicks a legend, clicks its new-text entry, types a legend and confirms it with
// Return or Enter.
void tst_Vrx2001FrontPanel::legend_newTextTyped_data()
{
    // Return and the keypad's Enter are different keys in Qt, so each has a row. SATC1 uses all
    // five characters that a legend can show.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::newRow("NAV2 with Return") << 12 << "RDR" << int(Qt::Key_Return);
    QTest::newRow("TX annunciator with Enter") << 19 << "SATC1" << int(Qt::Key_Enter);
}

void tst_Vrx2001FrontPanel::legend_newTextTyped()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, key);
    // The typed legend is stored in the model, so this test has its own front.
    Vrx2001Front front;
    Vrx2001FrontPanel &panel = front.panel;
    panel.resize(1000, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    CvnButtonLegend *legend = front.legend(row);
    GraphicsView *view = panel.view;
    // The click is sent to the viewport in its own coordinates, so the legend has to be scrolled
    // into view first.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QGraphicsProxyWidget *proxy = panel.proxies.value(row);
    QTRY_VERIFY(proxy->isVisible());

    QListWidget *choices = legend->listWidget;
    QListWidgetItem *entry = nullptr;
    for (int i = 0; i < choices->count() && !entry; ++i) {
        if (choices->item(i)->text().startsWith(QLatin1String("New")))
            entry = choices->item(i);
    }
    QVERIFY(entry);
    // visualItemRect depends on the scroll position, so the list is scrolled before the rectangle
    // is taken.
    choices->scrollToItem(entry);
    const QPoint inList = choices->visualItemRect(entry).center();
    // The point goes from the list's viewport to the list and then through the proxy, which
    // applies its place and its scale of 0.75.
    const QPointF inScene = proxy->mapToScene(QPointF(choices->viewport()->mapTo(choices, inList)));
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    // The answerer is set up before the click that opens the dialog, because a modal dialog can
    // keep the click from returning until it is closed.
    CorvaneTest::ModalAnswerer answer([&typed, key](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QLineEdit *field = dialog ? dialog->findChild<QLineEdit *>() : nullptr;
        if (!field)
            return;
        field->setFocus();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key(key));
    });
    // The view position is worked out only now, since ensureVisible may have scrolled the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    QTRY_VERIFY(answer.answered());
    // The unit keeps legends blank-filled.
    QTRY_COMPARE(front.controls.editValue(row).toString().trimmed(), typed);
    QCOMPARE(legend->text().trimmed(), typed);
}

void tst_Vrx2001FrontPanel::legendLock_userChecksBox_legendsLocked()
{
    Vrx2001Front front;
    Vrx2001FrontPanel &panel = front.panel;
    panel.resize(1000, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *lock = qobject_cast<CvnCheckBox *>(front.controls.widgets->widget(107));
    QVERIFY(lock && lock->checkBox->isVisible());
    QVERIFY(panel.noteLabel->isVisible());
    for (int row = 1; row <= 19; ++row)
        QVERIFY(front.legend(row)->textItem->isEnabled());

    // The first change is made with the keyboard and the later one with the mouse, so both ways of
    // checking the box are covered.
    lock->checkBox->setFocus();
    QTRY_VERIFY(lock->checkBox->hasFocus());
    QTest::keyClick(lock->checkBox, Qt::Key_Space);
    QTRY_COMPARE(front.controls.editValue(107).toInt(), 1);
    // The lock must reach all nineteen legends, including the annunciator; the message names the
    // row that stayed enabled.
    for (int row = 1; row <= 19; ++row)
        QVERIFY2(!front.legend(row)->textItem->isEnabled(), qPrintable(QString::number(row)));
    QVERIFY(!panel.noteLabel->isVisible());
    // A click on a locked legend opens nothing.
    CvnButtonLegend *legend = front.legend(19);
    GraphicsView *view = panel.view;
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QVERIFY(!panel.proxies.value(19)->isVisible());

    QTest::mouseClick(lock->checkBox, Qt::LeftButton);
    QTRY_COMPARE(front.controls.editValue(107).toInt(), 0);
    for (int row = 1; row <= 19; ++row)
        QVERIFY(front.legend(row)->textItem->isEnabled());
    QVERIFY(panel.noteLabel->isVisible());
    // The model's value reaches the legends the same way.
    front.set(107, 1);
    // Here the lock comes from the model and not from the box, and the legends must already follow
    // when set() returns.
    QVERIFY(!front.legend(1)->textItem->isEnabled());
    QVERIFY(!panel.noteLabel->isVisible());
}

CORVANE_TEST_MAIN(tst_Vrx2001FrontPanel)
#include "tst_vrx2001frontpanel.moc"
