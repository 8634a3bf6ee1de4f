/*
 * Feeds mouse and key events to a graphics view and checks how the switches, knobs and their items
 * answer. init() gives each test a new scene and a shown, active view; a test then adds pictures,
 * puts the item in the scene, sets a start value and attaches a spy before it sends input. The
 * rule behind the spy counts is that setValue() from the program stays silent while user input is
 * reported through valueChanged. The scene owns the items added to it and deletes them in
 * cleanup(); tests that add none delete heap items themselves. Points go from item to scene to
 * view coordinates before an event is sent.
 */
#ifndef Q_MOC_RUN
#include "cvnknob.h"
#include "cvnknobpixmapitem.h"
#include "cvnmomentarytoggleswitch.h"
#include "cvnmomentarytoggleswitchpixmapitem.h"
#include "cvnrotaryknob.h"
#include "cvnrotaryknobpixmapitem.h"
#include "cvnshowhidepixmapitem.h"
#include "cvntoggleswitch.h"
#include "cvntoggleswitchpixmapitem.h"
#include "testmain.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtMath>
#endif

namespace {

// One flat colour makes a single pixel enough to tell which picture is shown.
QPixmap pictureControls(int width, int height, const QColor &colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

// The front-panel pictures, driven through a graphics view with the mouse and the keyboard.
class tst_GraphicControls : public QObject
{
    Q_OBJECT

private slots:
    // Both run around each data row too, so no row sees the items or the focus of the one before.
    void init();
    void cleanup();

    void itemGeometry_originAndAngle();
    void showHide_takesOnlyZeroAndOne();

    void toggleSwitch_twoPositions_leftClicksToggle();
    void toggleSwitch_threePositions_data();
    void toggleSwitch_threePositions();
    void toggleSwitch_leverPictures_bodyStaysPut_data();
    void toggleSwitch_leverPictures_bodyStaysPut();
    void toggleSwitch_setValue_checksRangeAndPictures();
    void momentarySwitch_threePositions_springsBack_data();
    void momentarySwitch_threePositions_springsBack();
    void momentarySwitch_twoPositions_reportsReleaseWithoutCentre();

    void knob_defaults_andSetValueRange();
    void knob_drag_reportsOnceAtRelease();
    void knob_valueToRotation_roundTrips();
    void knob_dragBackToStart_reportsNothing_data();
    void knob_dragBackToStart_reportsNothing();
    void knob_dragPastLimit_stopsAtLimit();
    void knob_doubleClick_centresAndReportsOnce();
    void knob_keys_stepWithinRange();

    void rotaryKnob_valueFromRotation_data();
    void rotaryKnob_valueFromRotation();
    void rotaryKnob_setValue_turnsAndMovesLed();
    void rotaryKnob_drag_snapsToDetents();
    void rotaryKnob_keyPastLastPosition_refusedButReported();

private:
    QPoint viewPoint(CvnGraphicsPixmapItem *item, const QPointF &itemPoint) const;
    QPoint aroundCentre(CvnGraphicsPixmapItem *item, double degrees, double radius) const;
    void click(CvnGraphicsPixmapItem *item, const QPointF &itemPoint, Qt::MouseButton button = Qt::LeftButton);
    void press(const QPoint &at);
    void moveTo(const QPoint &at);
    void release(const QPoint &at);
    // A knob with a 100 x 100 picture at (100, 100) of the panel, showing the value.
    void place(CvnKnob &knob, int value);

    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
};

void tst_GraphicControls::init()
{
    // The fixed scene rectangle keeps the view from scrolling or recentring when items are added.
    // The view is larger than the scene and has no scroll bars, so all of the scene stays in reach
    // of the mouse.
    m_scene = new QGraphicsScene(0, 0, 400, 300);
    m_view = new QGraphicsView(m_scene);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->resize(420, 320);
    m_view->show();
    // Key tests depend on an active window, as an item has no focus without one. A failure here
    // makes QTest skip the test function.
    QVERIFY(QTest::qWaitForWindowActive(m_view));
}

void tst_GraphicControls::cleanup()
{
    // A view does not own its scene, so both are deleted, the view first while the scene it shows
    // still exists.
    delete m_view;
    delete m_scene;
    m_view = nullptr;
    m_scene = nullptr;
}

QPoint tst_GraphicControls::viewPoint(CvnGraphicsPixmapItem *item, const QPointF &itemPoint) const
{
    // Uses the item's position and rotation at the time of the call, and the result is rounded to
    // whole pixels.
    return m_view->mapFromScene(item->mapToScene(itemPoint));
}

// A point at an angle around a knob's centre, in view coordinates (the centre stays put as the
// knob turns).
QPoint tst_GraphicControls::aroundCentre(CvnGraphicsPixmapItem *item, double degrees, double radius) const
{
    const QPointF centre = item->mapToScene(item->origin());
    const double radians = qDegreesToRadians(degrees);
    // The y axis points down, so positive degrees run clockwise, as item rotation does: 90 degrees
    // at radius 40 is the point 40 below the centre.
    return m_view->mapFromScene(centre + QPointF(radius * qCos(radians), radius * qSin(radians)));
}

void tst_GraphicControls::click(CvnGraphicsPixmapItem *item, const QPointF &itemPoint, Qt::MouseButton button)
{
    // The viewport, not the view itself, receives the mouse events of a QGraphicsView.
    QTest::mouseClick(m_view->viewport(), button, Qt::NoModifier, viewPoint(item, itemPoint));
}

void tst_GraphicControls::press(const QPoint &at)
{
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void tst_GraphicControls::moveTo(const QPoint &at)
{
    // A move has no button of its own, hence NoButton, but the left button is listed as held,
    // which makes it a step of a drag. sendEvent() returns after delivery, so the result can be
    // checked at once.
    QMouseEvent move(QEvent::MouseMove, at, m_view->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &move);
}

void tst_GraphicControls::release(const QPoint &at)
{
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void tst_GraphicControls::place(CvnKnob &knob, int value)
{
    // The 100 x 100 picture puts the turning point at (50, 50) of the item, which is (150, 150) in
    // the scene after setPos(). The aroundCentre() points depend on both.
    knob.addPixmap(pictureControls(100, 100, Qt::gray));
    m_scene->addItem(knob.item);
    knob.setPos(QPointF(100, 100));
    knob.setValue(value);
}

void tst_GraphicControls::itemGeometry_originAndAngle()
{
    CvnShowHidePixmapItem item;
    item.setPixmap(pictureControls(41, 61, Qt::gray));
    // Half the size in whole numbers: 41 / 2 gives 20 and 61 / 2 gives 30.
    QCOMPARE(item.origin(), QPointF(20, 30));
    // Angles run clockwise from the point to the right of the origin: below is 90, left is 180 and
    // above is -90, not 270.
    QCOMPARE(item.angleFromOrigin(QPointF(30, 30)), 0.0);
    QCOMPARE(item.angleFromOrigin(QPointF(20, 40)), 90.0);
    QCOMPARE(item.angleFromOrigin(QPointF(10, 30)), 180.0);
    QCOMPARE(item.angleFromOrigin(QPointF(20, 20)), -90.0);
    // The exact comparison also rules out the movable and selectable flags, with which a drag
    // would shift or select the picture. Focus is what the key tests need.
    QCOMPARE(int(item.flags()), int(QGraphicsItem::ItemIsFocusable));
    // Above the default level 0, at which the rotary knob's LED is expected to lie.
    QCOMPARE(item.zValue(), 1.0);
    QVERIFY(item.acceptHoverEvents());
}

void tst_GraphicControls::showHide_takesOnlyZeroAndOne()
{
    CvnShowHidePixmapItem item;
    item.setValue(0);
    QVERIFY(!item.isVisible());
    // A value out of range must be ignored, not clamped. Clamping would turn 2 into 1 here, and -1
    // into 0 at the end, so each is tried from the opposite state.
    item.setValue(2);
    QCOMPARE(item.value(), 0);
    QVERIFY(!item.isVisible());
    item.setValue(1);
    QCOMPARE(item.value(), 1);
    QVERIFY(item.isVisible());
    item.setValue(-1);
    QCOMPARE(item.value(), 1);
}

void tst_GraphicControls::toggleSwitch_twoPositions_leftClicksToggle()
{
    CvnToggleSwitch toggle(QStringLiteral("switch"), 12);
    // The down picture reaches lower: it is drawn at its own offset.
    toggle.addPixmap(pictureControls(30, 60, Qt::darkGray));
    toggle.addPixmap(pictureControls(30, 64, Qt::lightGray));
    toggle.addOffset(QPointF(0, 0));
    toggle.addOffset(QPointF(0, 4));
    m_scene->addItem(toggle.item);
    toggle.setPos(QPointF(50, 50));
    QCOMPARE(toggle.pos(), QPointF(50, 50));
    QCOMPARE(toggle.positionsCount(), 2);
    // Comes after the pictures and offsets are added, as it is setValue() that puts a picture on
    // the item.
    toggle.setValue(0);
    QSignalSpy spy(&toggle, &CvnWidget::valueChanged);

    // At offset (0, 4) the down picture starts at y 4, so the item point (15, 10) hits both
    // pictures and the second click works at the same place.
    click(toggle.item, QPointF(15, 10));
    QCOMPARE(toggle.value(), 1);
    QCOMPARE(toggle.item->offset(), QPointF(0, 4));
    click(toggle.item, QPointF(15, 10));
    QCOMPARE(toggle.value(), 0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 12);
    // The right button changes nothing and reports nothing, so the count stays at the two left
    // clicks.
    click(toggle.item, QPointF(15, 10), Qt::RightButton);
    QCOMPARE(toggle.value(), 0);
    QCOMPARE(spy.count(), 2);
}

void tst_GraphicControls::toggleSwitch_threePositions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("lowerHalf");
    QTest::addColumn<int>("to");

    // Value 0 is up, 1 is down and 2 is the centre, so the values do not follow the lever's
    // travel. From up, either half leads to the centre; at the centre the half that is clicked
    // picks the direction.
    QTest::newRow("up to centre") << 0 << false << 2;
    QTest::newRow("up to centre, low click") << 0 << true << 2;
    QTest::newRow("centre, low click to down") << 2 << true << 1;
    QTest::newRow("centre, high click to up") << 2 << false << 0;
    QTest::newRow("down to centre") << 1 << true << 2;
}

void tst_GraphicControls::toggleSwitch_threePositions()
{
    QFETCH(int, from);
    QFETCH(bool, lowerHalf);
    QFETCH(int, to);
    CvnToggleSwitch toggle(QStringLiteral("switch"), 3);
    // A switch starts with two positions, so the third has to be allowed before value 2 comes into
    // play.
    toggle.setPositionsCount(3);
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        toggle.addPixmap(pictureControls(30, 60, colour));
        toggle.addOffset(QPointF(0, 0));
    }
    m_scene->addItem(toggle.item);
    toggle.setValue(from);
    QSignalSpy spy(&toggle, &CvnWidget::valueChanged);
    // The picture is 60 high with its middle at 30, so 45 is a low click and 15 a high one.
    click(toggle.item, QPointF(15, lowerHalf ? 45 : 15));
    QCOMPARE(toggle.value(), to);
    QCOMPARE(spy.count(), 1);
    // Pictures are added in value order, so the pixel shows that the picture followed the value:
    // going from up to the centre must end in blue, index 2.
    QCOMPARE(toggle.item->pixmap().toImage().pixelColor(1, 1),
             QList<QColor>({Qt::red, Qt::green, Qt::blue}).at(to));
}

void tst_GraphicControls::toggleSwitch_leverPictures_bodyStaysPut_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("width");
    // One offset for each position in value order: up, down, then the centre where there is one.
    QTest::addColumn<QList<QPointF>>("offsets");
    // As the front panels place them.
    QTest::newRow("white, two positions")
        << QStringLiteral("white") << 2 << 41 << QList<QPointF>{QPointF(0, -10), QPointF(0, 0)};
    QTest::newRow("green, three positions")
        << QStringLiteral("green") << 3 << 44 << QList<QPointF>{QPointF(0, -14), QPointF(0, 0), QPointF(0, -5)};
    QTest::newRow("blue, three positions, shifted")
        << QStringLiteral("blue") << 3 << 48 << QList<QPointF>{QPointF(10, -10), QPointF(10, 0), QPointF(10, -5)};
}

// The lever pictures are drawn in one frame: flipping the switch moves the lever, not the switch.
void tst_GraphicControls::toggleSwitch_leverPictures_bodyStaysPut()
{
    QFETCH(QString, colour);
    QFETCH(int, positions);
    QFETCH(int, width);
    QFETCH(QList<QPointF>, offsets);
    CvnToggleSwitch toggle(QStringLiteral("switch"), 5);
    toggle.setPositionsCount(positions);
    const QStringList pictures{QStringLiteral("up"), QStringLiteral("down"), QStringLiteral("center")};
    for (int position = 0; position < positions; ++position) {
        const QPixmap picture(QStringLiteral(":/images/%1%2").arg(colour, pictures.at(position)));
        // A missing image gives a null pixmap and no error, and null pictures would make the
        // comparisons below meaningless.
        QVERIFY(!picture.isNull());
        toggle.addPixmap(picture.scaledToWidth(width, Qt::SmoothTransformation));
        toggle.addOffset(offsets.at(position));
    }
    m_scene->addItem(toggle.item);
    toggle.setPos(QPointF(100, 100));
    toggle.setValue(0);
    // Taken in the up position as the reference. The rows' offsets differ between positions, by 14
    // in y for the green lever's up and down, yet this rectangle must not change.
    const QRectF body = toggle.item->sceneBoundingRect();
    const QImage up = toggle.item->pixmap().toImage();
    // Flipped by the user: the down picture, in the same place.
    click(toggle.item, QPointF(width / 2, 4));
    // From up, a two-position switch goes straight to down (1), a three-position one stops at the
    // centre (2).
    QCOMPARE(toggle.value(), positions == 2 ? 1 : 2);
    // Shows that another picture really is on the item; without it, a switch that ignored the
    // click would pass the rectangle check.
    QVERIFY(toggle.item->pixmap().toImage() != up);
    QCOMPARE(toggle.item->sceneBoundingRect(), body);
    // The click reached one other position. This loop goes through all of them, including a return
    // to up.
    for (int position = 0; position < positions; ++position) {
        toggle.setValue(position);
        QCOMPARE(toggle.item->sceneBoundingRect(), body);
    }
}

void tst_GraphicControls::toggleSwitch_setValue_checksRangeAndPictures()
{
    CvnToggleSwitch toggle(QStringLiteral("switch"), 3);
    QSignalSpy spy(&toggle, &CvnWidget::valueChanged);
    const QPixmap first = pictureControls(30, 60, Qt::red);
    toggle.addPixmap(first);
    toggle.addOffset(QPointF(2, 2));
    // Adding a picture does not show it; the item stays empty until a value selects one.
    QVERIFY(toggle.item->pixmap().isNull());
    toggle.setValue(0);
    // Copies of a pixmap share the cache key, so equal keys mean the very picture that was added,
    // with no pixel comparison.
    QCOMPARE(toggle.item->pixmap().cacheKey(), first.cacheKey());
    // Both are outside the two positions and leave 0 in place.
    toggle.setValue(5);
    toggle.setValue(-1);
    QCOMPARE(toggle.value(), 0);
    // Value 1 has no picture: it is stored, the picture stays.
    toggle.setValue(1);
    QCOMPARE(toggle.value(), 1);
    QCOMPARE(toggle.item->pixmap().cacheKey(), first.cacheKey());
    QCOMPARE(spy.count(), 0);
    // The item never entered a scene, so nothing else would delete it.
    delete toggle.item;
}

void tst_GraphicControls::momentarySwitch_threePositions_springsBack_data()
{
    QTest::addColumn<bool>("lowerHalf");
    QTest::addColumn<int>("held");
    // The held value follows the clicked half, 1 for down and 0 for up, and lasts as long as the
    // button is pressed.
    QTest::newRow("lower half") << true << 1;
    QTest::newRow("upper half") << false << 0;
}

void tst_GraphicControls::momentarySwitch_threePositions_springsBack()
{
    QFETCH(bool, lowerHalf);
    QFETCH(int, held);
    CvnMomentaryToggleSwitch toggle(QStringLiteral("momentary"), 7);
    // Pins the item class, since the spring-back needs an item that also acts on the release.
    QVERIFY(qobject_cast<CvnMomentaryToggleSwitchPixmapItem *>(toggle.item.data()));
    QCOMPARE(toggle.positionsCount(), 2);
    toggle.setPositionsCount(3);
    for (int i = 0; i < 3; ++i) {
        toggle.addPixmap(pictureControls(30, 60, Qt::gray));
        toggle.addOffset(QPointF(0, 0));
    }
    m_scene->addItem(toggle.item);
    // The centre is the resting position from which both directions can be pressed.
    toggle.setValue(2);
    QSignalSpy spy(&toggle, &CvnWidget::valueChanged);
    // Computed once, so press and release hit the same point although the value changes in
    // between.
    const QPoint at = viewPoint(toggle.item, QPointF(15, lowerHalf ? 45 : 15));
    press(at);
    QCOMPARE(toggle.value(), held);
    QCOMPARE(spy.count(), 1);
    // One click therefore makes two reports: the held value at the press and the centre at the
    // release.
    release(at);
    QCOMPARE(toggle.value(), 2);
    QCOMPARE(spy.count(), 2);
    QTest::mouseClick(m_view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QCOMPARE(toggle.value(), 2);
    QCOMPARE(spy.count(), 2);
}

void tst_GraphicControls::momentarySwitch_twoPositions_reportsReleaseWithoutCentre()
{
    CvnMomentaryToggleSwitch toggle(QStringLiteral("momentary"), 7);
    toggle.addPixmap(pictureControls(30, 60, Qt::gray));
    toggle.addOffset(QPointF(0, 0));
    m_scene->addItem(toggle.item);
    toggle.setValue(0);
    QSignalSpy spy(&toggle, &CvnWidget::valueChanged);
    // The low press takes the switch from 0 to 1, which is the first of the two reports.
    click(toggle.item, QPointF(15, 45));
    // The centre is refused with two positions; the release is reported all the same.
    QCOMPARE(toggle.value(), 1);
    QCOMPARE(spy.count(), 2);
}

void tst_GraphicControls::knob_defaults_andSetValueRange()
{
    CvnKnob knob(QStringLiteral("knob"), 9);
    // The range of 295 degrees covers the values 0 to 255. Rotation 0 lies halfway, at 147.5 / 295
    // * 255 = 127.5, and counts as 127.
    QCOMPARE(knob.value(), 127);
    QCOMPARE(knob.item->rotation(), 0.0);
    QCOMPARE(knob.minAngle(), -147.5);
    QCOMPARE(knob.maxAngle(), 147.5);
    QCOMPARE(knob.minValue(), 0);
    QCOMPARE(knob.maxValue(), 255);
    auto *item = static_cast<CvnKnobPixmapItem *>(knob.item.data());
    QCOMPARE(item->valueFromRotation(0.0), 127);
    QCOMPARE(item->valueToRotation(0), -147.5);
    QSignalSpy spy(&knob, &CvnWidget::valueChanged);
    knob.setValue(255);
    // The upper limit is computed from the value and may miss 147.5 in the last digits, hence the
    // fuzzy comparison.
    QVERIFY(qFuzzyCompare(knob.item->rotation(), 147.5));
    QCOMPARE(knob.value(), 255);
    // Values out of range are refused as a whole. If -1 were clamped, the knob would stand at 0
    // now instead of 255.
    knob.setValue(256);
    knob.setValue(-1);
    QCOMPARE(knob.value(), 255);
    QVERIFY(qFuzzyCompare(knob.item->rotation(), 147.5));
    knob.setValue(0);
    QCOMPARE(knob.item->rotation(), -147.5);
    QCOMPARE(spy.count(), 0);
    // The picture turns about its centre.
    knob.addPixmap(pictureControls(80, 60, Qt::gray));
    // Half of 80 x 60. The turning point has to follow the picture's size, or the knob would
    // wobble as it turns.
    QCOMPARE(knob.item->transformOriginPoint(), QPointF(40, 30));
    QCOMPARE(knob.item->pixmap().width(), 80);
    delete knob.item;
}

void tst_GraphicControls::knob_drag_reportsOnceAtRelease()
{
    CvnKnob knob(QStringLiteral("knob"), 9);
    place(knob, 127);
    QSignalSpy spy(&knob, &CvnWidget::valueChanged);
    // Radius 40 lies inside the picture, whose edge is 50 from the centre. The turn is measured
    // from the pressed point, so a press alone moves nothing.
    press(aroundCentre(knob.item, 0, 40));
    QCOMPARE(knob.item->cursor().shape(), Qt::ClosedHandCursor);
    moveTo(aroundCentre(knob.item, 20, 40));
    moveTo(aroundCentre(knob.item, 45, 40));
    // The knob turns with the mouse, but a listener hears nothing until the button is released.
    QCOMPARE(spy.count(), 0);
    release(aroundCentre(knob.item, 45, 40));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 9);
    // One pixel at radius 40 is about 1.4 degrees and mouse points are whole pixels, so the angle
    // cannot be expected to match exactly.
    QVERIFY(qAbs(knob.item->rotation() - 45.0) < 1.5);
    QCOMPARE(knob.value(), static_cast<CvnKnobPixmapItem *>(knob.item.data())->valueFromRotation(knob.item->rotation()));
    // 45 degrees corresponds to (45 + 147.5) / 295 * 255, about 166; the bounds leave room for the
    // pixel rounding.
    QVERIFY(knob.value() > 160 && knob.value() < 170);
    QCOMPARE(knob.item->cursor().shape(), Qt::OpenHandCursor);
}

void tst_GraphicControls::knob_valueToRotation_roundTrips()
{
    CvnKnobPixmapItem knob;
    // A value must survive the way to an angle and back. If an angle came out a hair too low and
    // the fraction were cut off, the knob would slip by one without being turned.
    for (int value = knob.minValue(); value <= knob.maxValue(); ++value)
        QCOMPARE(knob.valueFromRotation(knob.valueToRotation(value)), value);
}

void tst_GraphicControls::knob_dragBackToStart_reportsNothing_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("127") << 127;
    // Its angle taken back in plain floating point gives 9.
    QTest::newRow("10") << 10;
}

void tst_GraphicControls::knob_dragBackToStart_reportsNothing()
{
    QFETCH(int, value);
    CvnKnob knob(QStringLiteral("knob"), 9);
    place(knob, value);
    QSignalSpy spy(&knob, &CvnWidget::valueChanged);
    // Thirty degrees is about 26 values, so the value does change during the drag. The release
    // compares with the value at the press, and being back there counts as no change.
    press(aroundCentre(knob.item, 0, 40));
    moveTo(aroundCentre(knob.item, 30, 40));
    moveTo(aroundCentre(knob.item, 0, 40));
    release(aroundCentre(knob.item, 0, 40));
    QCOMPARE(knob.value(), value);
    QCOMPARE(spy.count(), 0);
}

void tst_GraphicControls::knob_dragPastLimit_stopsAtLimit()
{
    CvnKnob knob(QStringLiteral("knob"), 9);
    // Value 250 stands at about 141.7 degrees. A further 30 would give 171.7, past the limit of
    // 147.5.
    place(knob, 250);
    QSignalSpy spy(&knob, &CvnWidget::valueChanged);
    press(aroundCentre(knob.item, 0, 40));
    moveTo(aroundCentre(knob.item, 30, 40));
    release(aroundCentre(knob.item, 30, 40));
    QCOMPARE(knob.item->rotation(), 147.5);
    QCOMPARE(knob.value(), 255);
    QCOMPARE(spy.count(), 1);
}

void tst_GraphicControls::knob_doubleClick_centresAndReportsOnce()
{
    CvnKnob knob(QStringLiteral("knob"), 9);
    // Starts away from the middle, so that centring is a real change and has something to report.
    place(knob, 40);
    QSignalSpy spy(&knob, &CvnWidget::valueChanged);
    // What a double-click delivers to a widget: press, release, double-click, release.
    const QPoint at = aroundCentre(knob.item, 0, 30);
    // The first press and release turn nothing and stay silent, which leaves the centring as the
    // one report.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(knob.item->rotation(), 0.0);
    QCOMPARE(knob.value(), 127);
    QCOMPARE(spy.count(), 1);
}

void tst_GraphicControls::knob_keys_stepWithinRange()
{
    CvnKnob knob(QStringLiteral("knob"), 9);
    place(knob, 255);
    QSignalSpy spy(&knob, &CvnWidget::valueChanged);
    // A click gives the knob the focus; without a turn it reports nothing.
    click(knob.item, QPointF(50, 50));
    // Keys reach just the item that has the focus, so the test waits for it before it types.
    QTRY_VERIFY(knob.item->hasFocus());
    QCOMPARE(spy.count(), 0);
    // At the upper limit the value cannot change, and a key without effect is not reported. The
    // rotary knob behaves differently, see rotaryKnob_keyPastLastPosition_refusedButReported().
    QTest::keyClick(m_view, Qt::Key_Up);
    QTest::keyClick(m_view, Qt::Key_Plus);
    QCOMPARE(knob.value(), 255);
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(m_view, Qt::Key_Down);
    QCOMPARE(knob.value(), 254);
    QCOMPARE(spy.count(), 1);
    // Left and Minus step down like Down, from 254 to 252; Right steps up again to 253. With the
    // first Down that makes four reports.
    QTest::keyClick(m_view, Qt::Key_Left);
    QTest::keyClick(m_view, Qt::Key_Minus);
    QCOMPARE(knob.value(), 252);
    QTest::keyClick(m_view, Qt::Key_Right);
    QCOMPARE(knob.value(), 253);
    QCOMPARE(spy.count(), 4);
    // Return and Enter are no steps and confirm nothing: neither the value nor the count moves.
    QTest::keyClick(m_view, Qt::Key_Return);
    QTest::keyClick(m_view, Qt::Key_Enter);
    QCOMPARE(knob.value(), 253);
    QCOMPARE(spy.count(), 4);
    // Silent as a program value, so the count stays at 4, and Down at the lower limit adds
    // nothing.
    knob.setValue(0);
    QTest::keyClick(m_view, Qt::Key_Down);
    QCOMPARE(knob.value(), 0);
    QCOMPARE(spy.count(), 4);
}

void tst_GraphicControls::rotaryKnob_valueFromRotation_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("position");
    // A rotation belongs to the first angle that is not below it: -59 goes on to -30, position 1,
    // and 0.5 to 30, position 3, while an exact 0 stays at position 2. Beyond the last angle the
    // last position holds.
    QTest::newRow("-61") << -61.0 << 0;
    QTest::newRow("-60") << -60.0 << 0;
    QTest::newRow("-59") << -59.0 << 1;
    QTest::newRow("-29") << -29.0 << 2;
    QTest::newRow("0") << 0.0 << 2;
    QTest::newRow("0.5") << 0.5 << 3;
    QTest::newRow("60") << 60.0 << 4;
    QTest::newRow("70") << 70.0 << 4;
}

void tst_GraphicControls::rotaryKnob_valueFromRotation()
{
    QFETCH(double, rotation);
    QFETCH(int, position);
    CvnRotaryKnobPixmapItem item;
    item.setAngles({-60, -30, 0, 30, 60});
    QCOMPARE(item.valueFromRotation(rotation), position);
    QCOMPARE(item.valueToRotation(position), QList<double>({-60, -30, 0, 30, 60}).at(position));
    // Five angles give the positions 0 to 4. Position 5 has no angle and yields 0.0.
    QCOMPARE(item.valueToRotation(5), 0.0);
    // The LED is an item of its own that was put in no scene, so it is deleted here.
    delete item.led();
}

void tst_GraphicControls::rotaryKnob_setValue_turnsAndMovesLed()
{
    CvnRotaryKnob knob(QStringLiteral("selector"), 11);
    knob.setAngles({-60, -30, 0, 30, 60});
    // The first and last angle become the limits, in place of the plain knob's 147.5 degrees
    // either way.
    QCOMPARE(knob.minAngle(), -60.0);
    QCOMPARE(knob.maxAngle(), 60.0);
    // One place for each angle under the same index, so position 3 means 30 degrees and the LED at
    // (40, 0).
    const QList<QPointF> leds{{10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}};
    knob.setLedPositions(leds);
    knob.setLedPixmap(pictureControls(6, 6, Qt::green));
    QCOMPARE(knob.led()->pixmap().width(), 6);
    QCOMPARE(knob.led()->zValue(), 0.0);
    // Until a valid position comes, the knob keeps the knob's start.
    QCOMPARE(knob.value(), 127);
    QCOMPARE(knob.item->rotation(), 0.0);
    QSignalSpy spy(&knob, &CvnWidget::valueChanged);
    knob.setValue(3);
    QCOMPARE(knob.item->rotation(), 30.0);
    QCOMPARE(knob.led()->pos(), QPointF(40, 0));
    QCOMPARE(knob.value(), 3);
    // Just past either end of the five positions; both are refused and the knob stays at 3.
    knob.setValue(5);
    knob.setValue(-1);
    QCOMPARE(knob.value(), 3);
    QCOMPARE(spy.count(), 0);
    delete knob.led();
    delete knob.item;
}

void tst_GraphicControls::rotaryKnob_drag_snapsToDetents()
{
    CvnRotaryKnob knob(QStringLiteral("selector"), 11);
    knob.setAngles({-60, -30, 0, 30, 60});
    knob.addPixmap(pictureControls(100, 100, Qt::gray));
    m_scene->addItem(knob.item);
    // The LED is not part of the knob's item, so it is added separately, and the scene then owns
    // both.
    m_scene->addItem(knob.led());
    knob.setPos(QPointF(100, 100));
    knob.setValue(2);
    QSignalSpy spy(&knob, &CvnWidget::valueChanged);
    press(aroundCentre(knob.item, 0, 40));
    moveTo(aroundCentre(knob.item, 10, 40));
    // Between two detents the higher one.
    QCOMPARE(knob.value(), 3);
    QCOMPARE(knob.item->rotation(), 30.0);
    // With the mouse at 50 degrees the knob rests at 60, its last detent, not at the mouse angle.
    moveTo(aroundCentre(knob.item, 50, 40));
    QCOMPARE(knob.value(), 4);
    QCOMPARE(knob.item->rotation(), 60.0);
    // The value has moved from 2 to 4 by now, yet the report waits for the release and covers both
    // steps.
    QCOMPARE(spy.count(), 0);
    release(aroundCentre(knob.item, 50, 40));
    QCOMPARE(spy.count(), 1);
}

void tst_GraphicControls::rotaryKnob_keyPastLastPosition_refusedButReported()
{
    CvnRotaryKnob knob(QStringLiteral("selector"), 11);
    knob.setAngles({-60, -30, 0, 30, 60});
    knob.addPixmap(pictureControls(100, 100, Qt::gray));
    m_scene->addItem(knob.item);
    m_scene->addItem(knob.led());
    knob.setValue(4);
    QSignalSpy spy(&knob, &CvnWidget::valueChanged);
    // No click is made here, so the focus is set by hand: the item must be the scene's focus item
    // and the view must have the keyboard focus to pass keys on.
    knob.item->setFocus();
    m_view->setFocus();
    QTRY_VERIFY(knob.item->hasFocus());
    QTest::keyClick(m_view, Qt::Key_Up);
    // Up asks for position 5, which is refused, but the key is reported all the same. A listener
    // must therefore expect valueChanged with an unchanged value.
    QCOMPARE(knob.value(), 4);
    QCOMPARE(spy.count(), 1);
    QTest::keyClick(m_view, Qt::Key_Down);
    QCOMPARE(knob.value(), 3);
    QCOMPARE(knob.item->rotation(), 30.0);
    QCOMPARE(spy.count(), 2);
}

CORVANE_TEST_MAIN(tst_GraphicControls)
#include "tst_graphiccontrols.moc"
