/*
 * Checks an indicator lamp widget: its state and colour signals, its painting, its size hints, its
 * timers and its clicks. Rectangular lamps are checked by the colour of their centre pixel, while
 * the circular one is rendered to a RecordingDevice, whose engine keeps the ellipse rectangles
 * instead of drawing them. Timers are counted in the event dispatcher, which reveals a leaked or
 * doubled timer that the lamp's own getters would not show. Continuous animation and the single
 * flash of blink() both switch the lit state, so the last timing test covers how they get along.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vled.h"

#include <QAbstractEventDispatcher>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QSignalSpy>
#endif

namespace {

// Records the ellipses a widget paints, so the lamp's geometry can be checked exactly.
class RecordingEngine : public QPaintEngine
{
public:
    // Claiming all features makes QPainter pass its calls on to this engine instead of emulating
    // some of them by other means.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QList<QRectF> ellipses;
    // QPainter does not start on a device whose engine returns false here.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // Ellipses with integer rectangles arrive here too, because the base class converts them to
    // QRectF and calls this overload.
    void drawEllipse(const QRectF &r) override { ellipses << r; }
    Type type() const override { return QPaintEngine::User; }
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSize &size) : m_size(size) {}
    // The function is const but must hand out a modifiable engine, which is why m_engine is
    // mutable.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    RecordingEngine &engine() { return m_engine; }

protected:
    // A device pixel ratio of 1 makes the recorded coordinates equal to widget pixels. The scaled
    // variant returns the same ratio in Qt's fixed-point form.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

int lampTimers(QObject *lamp)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(lamp).count();
}

QColor centrePixel(QWidget &widget)
{
    // grab() renders the widget without showing it. The centre is taken from the image size, so it
    // stays right when the image has more pixels than the widget.
    const QImage image = widget.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class tst_VLed : public QObject
{
    Q_OBJECT

private slots:
    void constructors_startDarkRedOrLit();
    void setters_emitOnlyOnChange();
    void litAndDark_paintColourOrWindow_data();
    void litAndDark_paintColourOrWindow();
    void sizeHint_byShape_data();
    void sizeHint_byShape();
    void circle_ellipseRectangle_data();
    void circle_ellipseRectangle();
    void animation_togglesWithOneTimer();
    void period_restartsRunningTimer();
    void blink_flashesOnceUnlessAnimated();
    void mouseRelease_onlyLeftClicks_data();
    void mouseRelease_onlyLeftClicks();
};

void tst_VLed::constructors_startDarkRedOrLit()
{
    VLed plain;
    QVERIFY(!plain.isChecked());
    QCOMPARE(plain.color(), QColor(Qt::red));
    QCOMPARE(plain.shape(), VLed::Circular);
    QCOMPARE(plain.frameWidth(), 1);
    QCOMPARE(plain.period(), 1000);
    QVERIFY(!plain.isAnimated());
    QVERIFY(plain.sizePolicy().hasHeightForWidth());

    // Giving a colour in the constructor also switches the lamp on, while the default constructor
    // leaves it dark.
    VLed lit(Qt::green, VLed::RectangularRaised);
    QVERIFY(lit.isChecked());
    QCOMPARE(lit.color(), QColor(Qt::green));
    QCOMPARE(lit.shape(), VLed::RectangularRaised);
    QVERIFY(!lit.sizePolicy().hasHeightForWidth());

    // Reachable through the meta-object, as panels that configure lamps by property do.
    QVERIFY(plain.setProperty("shape", int(VLed::RectangularSunken)));
    QCOMPARE(plain.shape(), VLed::RectangularSunken);
}

void tst_VLed::setters_emitOnlyOnChange()
{
    VLed led;
    QSignalSpy toggled(&led, &VLed::toggled);
    QSignalSpy colour(&led, &VLed::colorChanged);
    // Both calls set the value the lamp already has, so neither may emit a signal.
    led.setChecked(false);
    led.setColor(Qt::red);
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(colour.count(), 0);

    led.setChecked(true);
    led.toggle();
    led.setColor(Qt::blue);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
    QCOMPARE(colour.count(), 1);
    QCOMPARE(colour.at(0).at(0).value<QColor>(), QColor(Qt::blue));
}

void tst_VLed::litAndDark_paintColourOrWindow_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("plain") << int(VLed::RectangularPlain);
    QTest::newRow("sunken") << int(VLed::RectangularSunken);
    QTest::newRow("raised") << int(VLed::RectangularRaised);
}

void tst_VLed::litAndDark_paintColourOrWindow()
{
    QFETCH(int, shape);
    VLed led(QColor(10, 200, 30), VLed::Shape(shape));
    led.resize(40, 20);
    QCOMPARE(centrePixel(led), QColor(10, 200, 30));
    led.setChecked(false);
    // A dark lamp shows the window colour of the palette, not a darker shade of its own colour.
    QCOMPARE(centrePixel(led), led.palette().color(QPalette::Window));
}

void tst_VLed::sizeHint_byShape_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<int>("heightFor30");
    // A circular lamp asks for as much height as width, so 30 gives 30. For rectangles -1 is Qt's
    // way of saying that the height does not depend on the width.
    QTest::newRow("circular") << int(VLed::Circular) << QSize(25, 25) << 30;
    QTest::newRow("sunken") << int(VLed::RectangularSunken) << QSize(25, 15) << -1;
    QTest::newRow("plain") << int(VLed::RectangularPlain) << QSize(25, 15) << -1;
}

void tst_VLed::sizeHint_byShape()
{
    QFETCH(int, shape);
    QFETCH(QSize, hint);
    QFETCH(int, heightFor30);
    VLed led;
    led.setShape(VLed::Shape(shape));
    QCOMPARE(led.sizeHint(), hint);
    QCOMPARE(led.heightForWidth(30), heightFor30);
}

void tst_VLed::circle_ellipseRectangle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QRect>("ellipse");
    // The circle's diameter is the shorter side less the frame on both ends, and it is centred: 30
    // - 2 * 1 = 28, with x = (40 - 28) / 2 = 6 and y = 1. QRect corners are inclusive, so the far
    // corner is 6 + 28 - 1 = 33 and 1 + 28 - 1 = 28.
    QTest::newRow("wide") << QSize(40, 30) << 1 << QRect(QPoint(6, 1), QPoint(33, 28));
    QTest::newRow("square no frame") << QSize(30, 30) << 0 << QRect(QPoint(0, 0), QPoint(29, 29));
    // Here the width is the shorter side: 20 - 2 * 3 = 14, so x = 3 and y = (50 - 14) / 2 = 18.
    QTest::newRow("tall thick frame") << QSize(20, 50) << 3 << QRect(QPoint(3, 18), QPoint(16, 31));
}

void tst_VLed::circle_ellipseRectangle()
{
    QFETCH(QSize, size);
    QFETCH(int, frame);
    QFETCH(QRect, ellipse);
    VLed led;
    led.setFrameWidth(frame);
    led.resize(size);
    RecordingDevice device(size);
    // Empty render flags leave out the window background and the children, so the recording holds
    // just what the lamp paints.
    led.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(device.engine().ellipses.count(), 1);
    QCOMPARE(device.engine().ellipses.first(), QRectF(ellipse));
}

void tst_VLed::animation_togglesWithOneTimer()
{
    VLed led;
    led.setPeriod(20);
    QSignalSpy toggled(&led, &VLed::toggled);
    led.setAnimated(true);
    // Switching the animation on twice must not start a second timer, which would double the
    // blinking rate and outlive the switch-off.
    led.setAnimated(true);
    QVERIFY(led.isAnimated());
    QCOMPARE(lampTimers(&led), 1);
    QTRY_VERIFY(toggled.count() >= 3);

    led.setAnimated(false);
    QVERIFY(!led.isAnimated());
    QCOMPARE(lampTimers(&led), 0);
    led.setAnimated(false);
    QCOMPARE(lampTimers(&led), 0);
}

void tst_VLed::period_restartsRunningTimer()
{
    VLed led;
    led.setAnimated(true);
    const auto before = QAbstractEventDispatcher::instance()->registeredTimers(&led);
    QCOMPARE(before.count(), 1);
    QCOMPARE(before.first().interval, 1000);
    QCOMPARE(before.first().timerType, Qt::CoarseTimer);

    // A running timer cannot change its interval in place, so the old one has to be stopped.
    // Exactly one timer with the new interval may remain.
    led.setPeriod(250);
    const auto after = QAbstractEventDispatcher::instance()->registeredTimers(&led);
    QCOMPARE(after.count(), 1);
    QCOMPARE(after.first().interval, 250);
    QCOMPARE(led.period(), 250);
}

void tst_VLed::blink_flashesOnceUnlessAnimated()
{
    VLed led;
    QSignalSpy toggled(&led, &VLed::toggled);
    led.blink();
    QVERIFY(led.isChecked());
    // The switch to lit was emitted inside blink(), before the wait began, so the wait catches the
    // switch back to dark. The 2000 ms are an upper limit, not the length of the flash.
    QVERIFY(toggled.wait(2000));
    QVERIFY(!led.isChecked());
    QCOMPARE(toggled.count(), 2);

    // While blinking continuously, a flash changes nothing and schedules nothing.
    led.setAnimated(true);
    toggled.clear();
    led.blink();
    // No events are handled after setAnimated(true), so the animation has not ticked yet and any
    // change would come from blink().
    QVERIFY(!led.isChecked());
    QCOMPARE(toggled.count(), 0);
    led.setAnimated(false);
    led.setChecked(true);
    toggled.clear();
    // With the animation off and the lamp lit, a timer left behind by the ignored flash would turn
    // it dark within this wait. Running into the timeout is the expected result.
    QVERIFY(!toggled.wait(600));
    QVERIFY(led.isChecked());
}

void tst_VLed::mouseRelease_onlyLeftClicks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
}

void tst_VLed::mouseRelease_onlyLeftClicks()
{
    QFETCH(int, button);
    QFETCH(int, clicks);
    VLed led;
    led.resize(25, 25);
    QSignalSpy clicked(&led, &VLed::clicked);
    // The release is sent without a press before it, so the lamp reports a click on the release
    // alone, and for the left button only.
    QTest::mouseRelease(&led, Qt::MouseButton(button), Qt::NoModifier, QPoint(12, 12));
    QCOMPARE(clicked.count(), clicks);
}

CORVANE_TEST_MAIN(tst_VLed)
#include "tst_vled.moc"
