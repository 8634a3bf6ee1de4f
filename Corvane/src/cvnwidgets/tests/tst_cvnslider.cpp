/*
 * Drives a slider row through real mouse, key, wheel and focus events and compares what it reports
 * with a text log. Before each test, init() builds a fresh form holding a line edit and a slider
 * with row number 4, at 5 in a range up to 10; cleanup() deletes it. Signals are connected after
 * that setup, so the log starts empty and its entries come from the test's own actions. Most
 * checks compare the log as a whole, which fixes the order of start, value and finish as well as
 * their number. Functions ending in _data supply the rows for the test of the same name.
 */
#ifndef Q_MOC_RUN
#include "cvncheckbox.h"
#include "cvnslider.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QStyleOptionSlider>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtMath>
#endif

namespace {

// A style whose middle button jumps the slider handle to the click, as some platform styles do.
class MiddleJumpStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // The hint is a mask of mouse buttons, so a slider with this style jumps on the middle
        // button and on no other.
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::MiddleButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Rebuilds the style option from the slider's public getters, because QSlider's own
// initStyleOption() is protected. The result is in the slider's coordinates and can be used
// directly as a mouse position.
QRect handleRect(cvnslider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    // The style places the handle by this position within minimum and maximum: 5 of 0 to 10 gives
    // a handle in the middle of the groove.
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

// A page wide enough for a slider row with long captions.
constexpr int PageWidth = 1000;

// QTest's key functions cannot mark an event as auto-repeat, so this builds the event by hand.
// sendEvent() returns only after delivery, which allows the event to live on the stack.
void sendKey(QWidget *widget, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class tst_CvnSlider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programSetters_areSilent();
    void setMaximumOrMinimum_negative_givesZero();
    void percentPosition_data();
    void percentPosition();
    void drag_bracketsPositionsWithOneStartAndFinish();
    void clickJump_liesInsideStartAndFinish();
    void grooveClick_changesNothing();
    void key_data();
    void key();
    void heldKey_autoRepeat_givesOnePair();
    void releaseOfKeyPressedElsewhere_finishesNothing();
    void focusLeavingWhileKeyHeld_finishesChange();
    void wheel_leavesSliderAndScrollsPanel();
    void arrowKey_movesSliderButNotPanel();
    void defaultButton_reportsDefaultClicked();
    void controlVisibility_data();
    void controlVisibility();
    void enableWidget_switchesSliderAndDefaultButton();
    void evenrow_passesToEnableWidget();
    void layout_oneOrTwoRows();
    void labels_keepTheirWidthAndGrowWithTheirTexts_data();
    void labels_keepTheirWidthAndGrowWithTheirTexts();
    void ticks_stayApartOnLongRanges_data();
    void ticks_stayApartOnLongRanges();

private:
    void recordSignals(CvnSlider *slider);
    // A slider at 5 of 10 on a panel taller than the scroll area showing it.
    CvnSlider *sliderOnScrollingPanel(QScrollArea &area);

    // Owns the slider and the line edit, so both pointers below are valid only between init() and
    // cleanup().
    QWidget *m_form = nullptr;
    CvnSlider *m_slider = nullptr;
    QLineEdit *m_before = nullptr;
    // Signals in the order they arrived, as text such as "started 4", "value 4 at 6", "finished 4"
    // or "default 4", where 4 is the row number.
    QStringList m_events;
};

void tst_CvnSlider::init()
{
    // One test object runs all the tests, so entries of the test before would otherwise remain.
    m_events.clear();
    m_form = new QWidget;
    auto *layout = new QVBoxLayout(m_form);
    m_before = new QLineEdit(m_form);
    m_slider = new CvnSlider(QStringLiteral("level"), 4, false, m_form);
    layout->addWidget(m_before);
    layout->addWidget(m_slider);
    // The range comes before the position, because a position outside the range is pulled to its
    // nearest end.
    m_slider->setMaximum(10);
    m_slider->setPosition(5);
    recordSignals(m_slider);
    m_form->show();
    // Only an active window can give its children the keyboard focus that the key tests wait for.
    // If this fails, QTest does not run the test function.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void tst_CvnSlider::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void tst_CvnSlider::recordSignals(CvnSlider *slider)
{
    connect(slider, &CvnSlider::positionChangeStarted, this,
            [this](const int &row) { m_events << QStringLiteral("started %1").arg(row); });
    // The position is read while the signal is being delivered, so an entry also proves that
    // position() already returns the new value when listeners are told.
    connect(slider, &CvnWidget::valueChanged, this, [this, slider](const int &row) {
        m_events << QStringLiteral("value %1 at %2").arg(row).arg(slider->position());
    });
    connect(slider, &CvnSlider::positionChangeFinished, this,
            [this](const int &row) { m_events << QStringLiteral("finished %1").arg(row); });
    connect(slider, &CvnSlider::defaultClicked, this,
            [this](const int &row) { m_events << QStringLiteral("default %1").arg(row); });
}

// The caller's scroll area takes ownership of the panel, so the returned slider lives only as long
// as the area. Its signals are not recorded unless the caller asks for it.
CvnSlider *tst_CvnSlider::sliderOnScrollingPanel(QScrollArea &area)
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    auto *slider = new CvnSlider(QStringLiteral("level"), 2, false, panel);
    layout->addWidget(slider);
    // Far more than the 200 pixels of the area's height, so the vertical scroll bar has a range to
    // move in.
    layout->addSpacing(2000);
    // The layout is filled first, because the area sizes the panel from its size hint at this
    // call.
    area.setWidget(panel);
    area.resize(500, 200);
    area.show();
    slider->setMaximum(10);
    slider->setPosition(5);
    return slider;
}

void tst_CvnSlider::programSetters_areSilent()
{
    m_slider->setPosition(8);
    QCOMPARE(m_slider->position(), 8);
    // A smaller maximum pulls the position down, a larger minimum up, silently too.
    m_slider->setMaximum(3);
    QCOMPARE(m_slider->position(), 3);
    // Sets the value it already has, then narrows the range to 2 to 3, which leaves 3 alone.
    // Asking for 0 afterwards ends at the minimum, 2.
    m_slider->setPosition(3);
    m_slider->setMinimum(2);
    m_slider->setPosition(0);
    QCOMPARE(m_slider->position(), 2);
    // The maximum goes up first, so that the minimum of 6 falls inside the range and not above the
    // old maximum of 3. The position of 2 is then pulled up to 6.
    m_slider->setMaximum(10);
    m_slider->setMinimum(6);
    QCOMPARE(m_slider->position(), 6);
    QCOMPARE(m_events, QStringList());
}

void tst_CvnSlider::setMaximumOrMinimum_negative_givesZero()
{
    // A limit of -4 counts as 0, which leaves the range 0 to 0 and takes the position from 5 to 0.
    m_slider->setMaximum(-4);
    QCOMPARE(m_slider->slider->maximum(), 0);
    QCOMPARE(m_slider->position(), 0);
    m_slider->setMaximum(10);
    m_slider->setMinimum(-4);
    QCOMPARE(m_slider->slider->minimum(), 0);
    QCOMPARE(m_events, QStringList());
}

// The products 0.57 * 100 and 0.29 * 100 come out slightly below 57 and 29 as doubles, so plain
// truncation would give 56 and 28.
void tst_CvnSlider::percentPosition_data()
{
    QTest::addColumn<QVariant>("fraction");
    QTest::addColumn<int>("position");
    // Doubles that sit just under their hundredths keep them; real fractions still truncate.
    QTest::newRow("0.57") << QVariant(0.57) << 57;
    QTest::newRow("0.29") << QVariant(0.29) << 29;
    QTest::newRow("text 0.400") << QVariant(QStringLiteral("0.400")) << 40;
    QTest::newRow("0.999") << QVariant(0.999) << 99;
    // Rounding to the nearest would give 56 here and 100 for 0.999; the expected results are cut
    // off instead.
    QTest::newRow("0.555") << QVariant(0.555) << 55;
    QTest::newRow("0") << QVariant(0.0) << 0;
    QTest::newRow("1") << QVariant(1.0) << 100;
    // Fractions outside 0 to 1 end at 0 or 100.
    QTest::newRow("above 1") << QVariant(1.7) << 100;
    QTest::newRow("below 0") << QVariant(-0.2) << 0;
}

void tst_CvnSlider::percentPosition()
{
    QFETCH(QVariant, fraction);
    QFETCH(int, position);
    QCOMPARE(CvnSlider::percentPosition(fraction.toDouble()), position);
}

void tst_CvnSlider::drag_bracketsPositionsWithOneStartAndFinish()
{
    cvnslider *slider = m_slider->slider;
    // The press must land on the handle itself; beside it, the style would treat it as a click
    // into the groove.
    const QPoint grab = handleRect(slider).center();
    // With a range of 10, a tenth of the width is roughly one position, so the three moves below
    // cross several values.
    const int step = slider->width() / 10;
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, grab);
    for (int i = 1; i <= 3; ++i) {
        // No button changes in a move, but the left one must be listed as held for this to be a
        // drag.
        QMouseEvent move(QEvent::MouseMove, grab + QPoint(i * step, 0), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, grab + QPoint(3 * step, 0));
    // The exact position depends on the handle size of the style, so only the direction is
    // checked.
    QVERIFY(m_slider->position() > 5);
    QCOMPARE(m_events.first(), QStringLiteral("started 4"));
    QCOMPARE(m_events.last(), QStringLiteral("finished 4"));
    QCOMPARE(m_events.count(QStringLiteral("started 4")), 1);
    QCOMPARE(m_events.count(QStringLiteral("finished 4")), 1);
    // One start, at least two values and one finish: the values must be reported during the drag
    // and not only on release.
    QVERIFY(m_events.size() >= 4);
    // The last value before the finish must be the final position, so a listener that stores
    // values holds the right one when the finish arrives.
    QCOMPARE(m_events.at(m_events.size() - 2), QStringLiteral("value 4 at %1").arg(m_slider->position()));
}

void tst_CvnSlider::clickJump_liesInsideStartAndFinish()
{
    MiddleJumpStyle style;
    cvnslider *slider = m_slider->slider;
    slider->setStyle(&style);
    // Two pixels inside the right edge, which the jump turns into the maximum, 10.
    const QPoint farRight(slider->width() - 2, slider->height() / 2);
    QTest::mouseClick(slider, Qt::MiddleButton, Qt::NoModifier, farRight);
    QCOMPARE(m_slider->position(), 10);
    // The jump comes after the start, so that the old value is taken before it.
    QCOMPARE(m_events, QStringList({QStringLiteral("started 4"), QStringLiteral("value 4 at 10"),
                                    QStringLiteral("finished 4")}));
    // A widget does not own the style set on it, so the slider returns to the inherited style
    // before the local one is destroyed.
    slider->setStyle(nullptr);
}

void tst_CvnSlider::grooveClick_changesNothing()
{
    cvnslider *slider = m_slider->slider;
    QStyleOptionSlider option;
    const int pageButtons = slider->style()->styleHint(QStyle::SH_Slider_PageSetButtons, &option, slider);
    const int absoluteButtons =
        slider->style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, &option, slider);
    // Both hints are button masks. The test needs a style that pages on the left button; one that
    // jumps on it would rightly move the handle.
    if (!(pageButtons & Qt::LeftButton) || (absoluteButtons & Qt::LeftButton))
        QSKIP("The style does not page on a left click into the groove.");
    // The handle stands in the middle at 5 of 10, so a click near the right edge hits the groove
    // beside it.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 2, slider->height() / 2));
    // The page step is 0: the handle stays, and no change is bracketed.
    QCOMPARE(m_slider->position(), 5);
    QCOMPARE(m_events, QStringList());
}

// Each position is the result of one key press starting from 5, with a step of 1 for the arrows.
// The last three rows stay at 5.
void tst_CvnSlider::key_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");

    QTest::newRow("Right") << int(Qt::Key_Right) << 6;
    QTest::newRow("Up") << int(Qt::Key_Up) << 6;
    QTest::newRow("Left") << int(Qt::Key_Left) << 4;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 10;
    QTest::newRow("PageUp (page step 0)") << int(Qt::Key_PageUp) << 5;
    QTest::newRow("Return") << int(Qt::Key_Return) << 5;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 5;
}

void tst_CvnSlider::key()
{
    QFETCH(int, key);
    QFETCH(int, position);
    m_slider->slider->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_slider->slider->hasFocus());
    QTest::keyClick(m_slider->slider, Qt::Key(key));
    QCOMPARE(m_slider->position(), position);
    // Any of these keys opens and closes a change, even one that moves nothing. Home gives
    // "started 4", "value 4 at 0", "finished 4"; Return gives only the first and the last.
    QStringList expected{QStringLiteral("started 4")};
    if (position != 5)
        expected << QStringLiteral("value 4 at %1").arg(position);
    expected << QStringLiteral("finished 4");
    QCOMPARE(m_events, expected);
}

void tst_CvnSlider::heldKey_autoRepeat_givesOnePair()
{
    cvnslider *slider = m_slider->slider;
    slider->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(slider->hasFocus());
    QTest::keyPress(slider, Qt::Key_Right);
    for (int i = 0; i < 3; ++i) {
        // Each repeat is a release and a press, both flagged as auto-repeat. Such a release must
        // not finish the change, or one held key would give several pairs. The first press goes
        // from 5 to 6 and the three repeats reach 9.
        sendKey(slider, QEvent::KeyRelease, Qt::Key_Right, true);
        sendKey(slider, QEvent::KeyPress, Qt::Key_Right, true);
    }
    QTest::keyRelease(slider, Qt::Key_Right);
    QCOMPARE(m_slider->position(), 9);
    QCOMPARE(m_events, QStringList({QStringLiteral("started 4"), QStringLiteral("value 4 at 6"),
                                    QStringLiteral("value 4 at 7"), QStringLiteral("value 4 at 8"),
                                    QStringLiteral("value 4 at 9"), QStringLiteral("finished 4")}));
}

// A finish may only follow a start, so a release whose press went to another widget must pass
// unreported.
void tst_CvnSlider::releaseOfKeyPressedElsewhere_finishesNothing()
{
    m_before->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_before->hasFocus());
    // Tab goes down in the field before and comes up on the slider, which now has the focus.
    QTest::keyPress(m_before, Qt::Key_Tab);
    QTRY_VERIFY(m_slider->slider->hasFocus());
    QTest::keyRelease(m_slider->slider, Qt::Key_Tab);
    QCOMPARE(m_events, QStringList());
}

void tst_CvnSlider::focusLeavingWhileKeyHeld_finishesChange()
{
    cvnslider *slider = m_slider->slider;
    slider->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(slider->hasFocus());
    QTest::keyPress(slider, Qt::Key_Left);
    // The click moves the focus to the line edit while Left is still down. The slider will not see
    // the release, so losing the focus has to finish the change.
    QTest::mouseClick(m_before, Qt::LeftButton);
    QTRY_VERIFY(m_before->hasFocus());
    // This release reaches the line edit and must not add a second finish.
    QTest::keyRelease(m_before, Qt::Key_Left);
    QCOMPARE(m_events, QStringList({QStringLiteral("started 4"), QStringLiteral("value 4 at 4"),
                                    QStringLiteral("finished 4")}));
}

void tst_CvnSlider::wheel_leavesSliderAndScrollsPanel()
{
    QScrollArea area;
    CvnSlider *slider = sliderOnScrollingPanel(area);
    QVERIFY(QTest::qWaitForWindowActive(&area));
    // Connected after the helper has set range and position, so only the wheel could add entries.
    recordSignals(slider);

    const QPoint at = slider->slider->rect().center();
    // A negative vertical angle delta scrolls down, which raises the scroll bar's value from 0.
    QWheelEvent wheel(at, slider->slider->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered as the window system delivers it, so that it may travel up to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // notify() is called directly because sendEvent() would clear the spontaneous flag just set.
    qApp->notify(slider->slider, &wheel);
    QCOMPARE(slider->position(), 5);
    QCOMPARE(m_events, QStringList());
    QVERIFY(area.verticalScrollBar()->value() > 0);
}

void tst_CvnSlider::arrowKey_movesSliderButNotPanel()
{
    QScrollArea area;
    CvnSlider *slider = sliderOnScrollingPanel(area);
    QVERIFY(QTest::qWaitForWindowActive(&area));
    slider->slider->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(slider->slider->hasFocus());
    // Down takes the slider from 5 to 4, and PageDown leaves it there because the page step is 0.
    // The slider must still consume both, since an ignored key travels up to the scroll area,
    // which scrolls on these keys.
    QTest::keyClick(slider->slider, Qt::Key_Down);
    QTest::keyClick(slider->slider, Qt::Key_PageDown);
    QCOMPARE(slider->position(), 4);
    QCOMPARE(area.verticalScrollBar()->value(), 0);
}

void tst_CvnSlider::defaultButton_reportsDefaultClicked()
{
    // The flag is set before setControlVisibility(), after which the button is expected to appear.
    m_slider->showDefaultButton = true;
    m_slider->setControlVisibility(true);
    QTRY_VERIFY(m_slider->defaultButton->isVisible());
    // The button's text uses the slider's name, "level", with a capital first letter.
    QCOMPARE(m_slider->defaultButton->text(), QStringLiteral("Default Level"));
    QTest::mouseClick(m_slider->defaultButton, Qt::LeftButton);
    // A click on the button reports only itself: no start, value or finish, and the slider does
    // not move on its own.
    QCOMPARE(m_events, QStringList({QStringLiteral("default 4")}));
}

// The default button shows only when it is both wanted and the controls are visible; the other
// controls follow the visibility alone.
void tst_CvnSlider::controlVisibility_data()
{
    QTest::addColumn<bool>("showDefault");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("defaultShown");

    QTest::newRow("shown, no default button") << false << true << false;
    QTest::newRow("shown, default button") << true << true << true;
    QTest::newRow("hidden, no default button") << false << false << false;
    QTest::newRow("hidden, default button") << true << false << false;
}

void tst_CvnSlider::controlVisibility()
{
    QFETCH(bool, showDefault);
    QFETCH(bool, visible);
    QFETCH(bool, defaultShown);
    // Created without a parent; setEnableWidget() makes the slider its parent, so it is deleted
    // with the form.
    auto *enable = new CvnCheckBox(QStringLiteral("enable"), 5);
    m_slider->setEnableWidget(enable);
    m_slider->showDefaultButton = showDefault;
    // Switching to the opposite state first makes the second call a real change, so each row also
    // checks the way back from hidden or shown.
    m_slider->setControlVisibility(!visible);
    m_slider->setControlVisibility(visible);
    QCOMPARE(m_slider->defaultButton->isVisible(), defaultShown);
    QCOMPARE(m_slider->slider->isVisible(), visible);
    QCOMPARE(enable->isVisible(), visible);
    for (const char *name : {"minlabel", "maxlabel", "valuelabel"})
        QCOMPARE(m_slider->findChild<QLabel *>(QLatin1String(name))->isVisible(), visible);
    // The frame and its name label stay.
    QVERIFY(m_slider->isVisible());
    QVERIFY(m_slider->findChild<QLabel *>(QStringLiteral("namelabel"))->isVisible());
}

void tst_CvnSlider::enableWidget_switchesSliderAndDefaultButton()
{
    auto *enable = new CvnCheckBox(QStringLiteral("enable"), 5);
    m_slider->setEnableWidget(enable);
    QCOMPARE(enable->parentWidget(), m_slider);
    // Starting from checked, the first click unchecks the box and disables the controls, and the
    // second enables them again.
    enable->setCheckState(Qt::Checked);
    QTRY_VERIFY(enable->checkBox->isVisible());
    QTest::mouseClick(enable->checkBox, Qt::LeftButton);
    QVERIFY(!m_slider->slider->isEnabled());
    QVERIFY(!m_slider->defaultButton->isEnabled());
    QTest::mouseClick(enable->checkBox, Qt::LeftButton);
    QVERIFY(m_slider->slider->isEnabled());
    QVERIFY(m_slider->defaultButton->isEnabled());
    // Switching the controls on and off is not a change of the slider's value and must not look
    // like one.
    QCOMPARE(m_events, QStringList());
}

// The enable widget has an evenrow state of its own, so the slider has to hand its state on to
// keep both alike.
void tst_CvnSlider::evenrow_passesToEnableWidget()
{
    auto *enable = new CvnCheckBox(QStringLiteral("enable"), 5);
    m_slider->setEnableWidget(enable);
    m_slider->setEvenrow(false);
    QVERIFY(!m_slider->evenrow());
    QVERIFY(!enable->evenrow());
}

void tst_CvnSlider::layout_oneOrTwoRows()
{
    auto *twoRows = new CvnSlider(QStringLiteral("two"), 6, true, m_form);
    m_form->layout()->addWidget(twoRows);
    twoRows->show();
    QTRY_VERIFY(twoRows->isVisible());
    auto valueLabel = [](CvnSlider *s) { return s->findChild<QLabel *>(QStringLiteral("valuelabel")); };
    for (CvnSlider *s : {m_slider, twoRows}) {
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("minlabel"))->text(), QStringLiteral("Min"));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("maxlabel"))->text(), QStringLiteral("Max"));
        QCOMPARE(s->slider->objectName(), QStringLiteral("slider"));
        QCOMPARE(s->slider->width(), 250);
        QCOMPARE(valueLabel(s)->width(), 100);
        // The default button stays hidden until showDefaultButton asks for it.
        QVERIFY(!s->defaultButton->isVisible());
    }
    // One row: the value label beside the slider; two rows: below it.
    QVERIFY(valueLabel(m_slider)->geometry().left() > m_slider->slider->geometry().right());
    QVERIFY(valueLabel(twoRows)->geometry().top() > twoRows->slider->geometry().bottom());
    m_slider->setMinimumValueLabelText(QStringLiteral("-40 dB"));
    m_slider->setMaximumValueLabelText(QStringLiteral("0 dB"));
    QCOMPARE(m_slider->findChild<QLabel *>(QStringLiteral("minlabel"))->text(), QStringLiteral("-40 dB"));
    QCOMPARE(m_slider->findChild<QLabel *>(QStringLiteral("maxlabel"))->text(), QStringLiteral("0 dB"));
}

// The width is what the label takes for a short text. Each text must need more than that in the
// label's font, which the test itself checks.
void tst_CvnSlider::labels_keepTheirWidthAndGrowWithTheirTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("twoRows");
    QTest::addColumn<QString>("text");
    QTest::newRow("minimum") << "minlabel" << 60 << false << "0.500 Vrms (-6 dB)";
    QTest::newRow("maximum") << "maxlabel" << 64 << false << "10.000 Vrms (+20 dB)";
    QTest::newRow("value") << "valuelabel" << 100 << false << "<b>[10.00 Vrms (+20 dB)]</b>";
    QTest::newRow("name") << "namelabel" << 60 << false << "LEFT User Headset";
    QTest::newRow("value, two rows") << "valuelabel" << 100 << true << "<b>[10.00 Vrms (+20 dB)]</b>";
    QTest::newRow("name, two rows") << "namelabel" << 60 << true << "LEFT User Headset";
}

// A label keeps its width for a short text and takes a long one whole, on a page with room for
// the row as a panel's is.
void tst_CvnSlider::labels_keepTheirWidthAndGrowWithTheirTexts()
{
    QFETCH(QString, label);
    QFETCH(int, width);
    QFETCH(bool, twoRows);
    QFETCH(QString, text);
    // Without spare room in the page, the layout could hold a label below the width its text asks
    // for.
    m_form->resize(PageWidth, m_form->height());
    auto *slider = new CvnSlider(QStringLiteral("levels"), 6, twoRows, m_form);
    m_form->layout()->addWidget(slider);
    // Restricted to direct children, so a label of the same name deeper inside the row cannot be
    // picked up.
    auto *caption = slider->findChild<QLabel *>(label, Qt::FindDirectChildrenOnly);
    QVERIFY(caption);
    caption->setText(QStringLiteral("0"));
    slider->show();
    // Layouts are recalculated through the event loop, so the widths are waited for and not read
    // at once.
    QTRY_COMPARE(caption->width(), width);

    caption->setText(text);
    // Measures the text independently of the label. The document parses the same markup, so tags
    // such as <b> add no characters, and with a margin of 0 only the text itself counts.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(caption->font());
    document.setHtml(text);
    // Rounded up, because a fraction of a pixel cut off would clip the last character.
    const int need = qCeil(document.idealWidth());
    // Guards the test itself: a text that fitted the short width would pass the next check without
    // any growth.
    QVERIFY2(need > width, "the text is longer than the label's width");
    // The contents rectangle leaves out the label's frame and margins, so it is the room the text
    // really has.
    QTRY_VERIFY2(caption->contentsRect().width() >= need,
                 qPrintable(QStringLiteral("%1 px for %2").arg(caption->width()).arg(text)));
    // Back to a short text: back to the column's width.
    caption->setText(QStringLiteral("0"));
    QTRY_COMPARE(caption->width(), width);
}

void tst_CvnSlider::ticks_stayApartOnLongRanges_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("width");
    QTest::newRow("gain, a tick a step") << 24 << 250;
    QTest::newRow("output level in hundredths") << 825 << 250;
    QTest::newRow("output level, groove shortened") << 825 << 120;
    QTest::newRow("two hundred steps") << 200 << 250;
}

// A tick a step where they stand at least eight pixels apart; on a longer range every so many
// steps, never closer (one a step would draw a bar under the groove) nor sparser than needed.
void tst_CvnSlider::ticks_stayApartOnLongRanges()
{
    QFETCH(int, maximum);
    QFETCH(int, width);
    m_slider->setMaximum(maximum);
    // The width changes after the maximum, so the interval has to follow a resize as well as a new
    // range.
    m_slider->slider->setFixedWidth(width);
    QTRY_COMPARE(m_slider->slider->width(), width);
    const int interval = m_slider->slider->tickInterval();
    QVERIFY(interval >= 1);
    // Pixels between two ticks that many steps apart, over the slider's full width. The cast keeps
    // the fraction: 26 steps of 825 on 250 pixels are 7.88.
    const auto gap = [&](int steps) { return double(steps) * width / maximum; };
    if (gap(1) >= 8) {
        QCOMPARE(interval, 1);
        return;
    }
    QVERIFY2(gap(interval) >= 8, qPrintable(QString::number(gap(interval))));
    // One step fewer must already be too close, which proves that the interval is the smallest
    // allowed.
    QVERIFY2(gap(interval - 1) < 8, qPrintable(QString::number(interval)));
}

// The test class is declared in a source file and not in a header, so the moc output is included
// below, after the full class.
CORVANE_TEST_MAIN(tst_CvnSlider)
#include "tst_cvnslider.moc"
