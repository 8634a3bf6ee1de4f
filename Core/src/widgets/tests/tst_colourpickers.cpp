/*
 * Checks the colour widgets with Qt Test: a picker with two overlapping sections, a picker paired
 * with a bold check box, a combo box of colour names, and the drag object that carries a colour.
 * Mouse and drag events are synthetic. Drops go through one helper that sends enter, move and drop
 * in turn and hands back what the picker answered. Clicks that open a modal dialog need an
 * answerer built beforehand, because the click does not return until the dialog closes. Slots
 * ending in _data supply the rows for the test of the same name. moc defines Q_MOC_RUN, so it
 * skips the includes.
 */
#ifndef Q_MOC_RUN
#include "colordrag.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "vcolourboldpicker.h"
#include "vcolourcombobox.h"
#include "vcolourpicker.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#endif

namespace {

// These points hold for a 50 by 50 picker only. There the foreground covers pixels 0 to 32 in both
// directions and the background 16 to 48, so 5 lies in the first alone, 25 in both and 45 in the
// second alone. A test that uses them has to resize the picker first.
const QPoint fgPoint(5, 5);     // foreground only
const QPoint overlap(25, 25);   // both sections
const QPoint bgPoint(45, 45);   // background only

// What the picker answered at each stage, plus its colours afterwards. If the enter is refused, no
// move or drop is sent, so moveAccepted stays false and dropAction stays Qt::IgnoreAction.
struct DropResult
{
    bool enterAccepted;
    bool moveAccepted;
    Qt::DropAction dropAction;
    QColor fg;
    QColor bg;
};

// Runs a synthetic enter, move and drop of mime data at pos on a fresh 50 by 50 picker.
DropResult dropOn(QMimeData *mime, const QPoint &pos)
{
    // The picker is not shown; sendEvent delivers straight to it and returns once the event has
    // been handled, so each answer can be read on the next line.
    VColourPicker picker;
    picker.resize(50, 50);
    // The event keeps the bare mime pointer without owning it, so the caller's data must live
    // until this function returns.
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                          Qt::NoModifier);
    // Starting from "not accepted" means a later true can come only from the handling of the
    // event.
    enter.setAccepted(false);
    QApplication::sendEvent(&picker, &enter);
    DropResult result{enter.isAccepted(), false, Qt::IgnoreAction, QColor(), QColor()};
    // Qt sends moves and drops only to a widget that accepted the enter, and the helper keeps to
    // the same order.
    if (result.enterAccepted) {
        QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                            Qt::NoModifier);
        move.setAccepted(false);
        QApplication::sendEvent(&picker, &move);
        result.moveAccepted = move.isAccepted();
        QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&picker, &drop);
        // Both copy and move were offered; the action left on the event tells which one the drop
        // ended with.
        result.dropAction = drop.dropAction();
    }
    // Read after a refusal too, so a caller can check that refused data left both colours alone.
    result.fg = picker.fgColor();
    result.bg = picker.bgColor();
    return result;
}

// Answers the colour dialog with a colour (an invalid colour cancels it).
std::function<void(QWidget *)> chooseColour(const QColor &color, QString *title)
{
    // The colour is copied into the lambda, but title is a plain pointer: the caller's string must
    // outlive the answerer that runs this. A failing QVERIFY returns from the lambda, not from the
    // test that triggered it; the failure is still recorded.
    return [color, title](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        QVERIFY(dialog);
        *title = dialog->windowTitle();
        // Without this option the user could not choose an alpha value, and the click test picks a
        // colour with alpha 40.
        QVERIFY(dialog->testOption(QColorDialog::ShowAlphaChannel));
        if (!color.isValid()) {
            dialog->reject();
            return;
        }
        // Has to come before accept(), which takes the dialog's current colour as the selected
        // one.
        dialog->setCurrentColor(color);
        dialog->accept();
    };
}

} // namespace

// Qt Test runs the private slots one after another. No member data is shared: each test builds its
// own widgets, so the tests do not depend on their order.
class tst_ColourPickers : public QObject
{
    Q_OBJECT

private slots:
    void picker_defaultsAndSections();
    void picker_sizeHints();
    void picker_setters_emitOnChange();
    void picker_switchColors();
    void press_data();
    void press();
    void click_opensDialogForSection_data();
    void click_opensDialogForSection();
    void click_cancelledDialog_keepsColour();
    void click_inactive_noDialog();
    void pressFgReleaseBg_nothing();
    void otherButtons_ignored();
    void drop_data();
    void drop();
    void dragMove_answerRectangle_data();
    void dragMove_answerRectangle();
    void dragEnter_otherData_refused();
    void colorDrag_carriesColour();
    void paint_drawsColours();

    void boldPicker_forwardsAndSetBold();

    void comboBox_listsEveryColourName();
    void comboBox_setColor();
    void comboBox_unknownColour_noCurrentItem();
};

void tst_ColourPickers::picker_defaultsAndSections()
{
    VColourPicker picker;
    QCOMPARE(picker.fgColor(), QColor(Qt::black));
    QCOMPARE(picker.bgColor(), QColor(Qt::white));
    QVERIFY(picker.isActive());
    // Dragging out of the picker has to be switched on, while dropping onto it works from the
    // start.
    QVERIFY(!picker.dragEnabled());
    QVERIFY(picker.acceptDrops());
    QVERIFY(picker.hasMouseTracking());
    QVERIFY(picker.testAttribute(Qt::WA_Hover));
    QCOMPARE(picker.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(picker.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    picker.resize(50, 50);
    // The rectangles follow the widget's size, so the resize must come first. At 50 pixels each
    // section is 33 wide and the background starts at 16, which leaves 16 to 32 shared and the
    // last pixel, 49, outside both.
    QCOMPARE(picker.fgRect(), QRect(0, 0, 33, 33));
    QCOMPARE(picker.bgRect(), QRect(16, 16, 33, 33));
    QCOMPARE(picker.property("dragEnabled").toBool(), false);
    // setProperty() returns true only for a property declared with Q_PROPERTY, so this checks the
    // declaration as well as the change.
    QVERIFY(picker.setProperty("active", false));
    QVERIFY(!picker.isActive());
}

void tst_ColourPickers::picker_sizeHints()
{
    VColourPicker picker;
    QCOMPARE(picker.sizeHint(), QSize(50, 50));
    QCOMPARE(picker.minimumSizeHint(), QSize(20, 20));
}

void tst_ColourPickers::picker_setters_emitOnChange()
{
    VColourPicker picker;
    QSignalSpy fg(&picker, &VColourPicker::fgChanged);
    QSignalSpy bg(&picker, &VColourPicker::bgChanged);
    // Black and white are the defaults, so setting them again changes nothing and must stay
    // silent.
    picker.setFgColor(Qt::black);
    picker.setBgColor(Qt::white);
    QCOMPARE(fg.count() + bg.count(), 0);
    picker.setFgColor(Qt::red);
    picker.setBgColor(Qt::blue);
    QCOMPARE(fg.count(), 1);
    // A spy stores one argument list per emission: the first index picks the emission, the second
    // the argument.
    QCOMPARE(fg.at(0).at(0).value<QColor>(), QColor(Qt::red));
    QCOMPARE(bg.count(), 1);
    QCOMPARE(picker.property("bgColor").value<QColor>(), QColor(Qt::blue));
}

void tst_ColourPickers::picker_switchColors()
{
    VColourPicker picker;
    // The background keeps its default white, so the swap below exchanges red and white.
    picker.setFgColor(Qt::red);
    // One list takes both signals, because two separate spies would count them but could not show
    // which came first.
    QList<QPair<QString, QColor>> order;
    connect(&picker, &VColourPicker::fgChanged, &picker,
            [&order](QColor c) { order << qMakePair(QStringLiteral("fg"), c); });
    connect(&picker, &VColourPicker::bgChanged, &picker,
            [&order](QColor c) { order << qMakePair(QStringLiteral("bg"), c); });
    picker.switchColors();
    QCOMPARE(picker.fgColor(), QColor(Qt::white));
    QCOMPARE(picker.bgColor(), QColor(Qt::red));
    QCOMPARE(order.size(), 2);
    // The background is reported first, with the old foreground colour, and the foreground second.
    QCOMPARE(order.at(0), qMakePair(QStringLiteral("bg"), QColor(Qt::red)));
    QCOMPARE(order.at(1), qMakePair(QStringLiteral("fg"), QColor(Qt::white)));

    // The background is already red from the swap, so now both sections are red and another swap
    // changes neither colour.
    picker.setFgColor(Qt::red);
    // Drops the signal that the setter above has just caused, leaving only what the swap emits.
    order.clear();
    picker.switchColors();
    QVERIFY(order.isEmpty());
}

void tst_ColourPickers::press_data()
{
    QTest::addColumn<QPoint>("pos");
    // The expected values are signal counts. In the overlap the foreground wins and the background
    // stays silent, although both rectangles contain the point.
    QTest::addColumn<int>("fgPressed");
    QTest::addColumn<int>("bgPressed");
    QTest::newRow("foreground") << fgPoint << 1 << 0;
    QTest::newRow("overlap") << overlap << 1 << 0;
    QTest::newRow("background") << bgPoint << 0 << 1;
    // x = 45 is right of the foreground, which ends at 32, and y = 5 is above the background,
    // which starts at 16.
    QTest::newRow("outside both") << QPoint(45, 5) << 0 << 0;
}

void tst_ColourPickers::press()
{
    QFETCH(QPoint, pos);
    QFETCH(int, fgPressed);
    QFETCH(int, bgPressed);
    VColourPicker picker;
    picker.resize(50, 50);
    QSignalSpy fg(&picker, &VColourPicker::fgPressed);
    QSignalSpy bg(&picker, &VColourPicker::bgPressed);
    QTest::mousePress(&picker, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(fg.count(), fgPressed);
    QCOMPARE(bg.count(), bgPressed);
    // Releasing over the pressed section completes a click, which opens a dialog on an active
    // picker. Nothing here would answer it, so the picker is made inactive before the release.
    picker.setActive(false);
    QTest::mouseRelease(&picker, Qt::LeftButton, Qt::NoModifier, pos);
}

void tst_ColourPickers::click_opensDialogForSection_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("foreground");
    QTest::newRow("foreground") << fgPoint << true;
    QTest::newRow("overlap") << overlap << true;
    QTest::newRow("background") << bgPoint << false;
}

void tst_ColourPickers::click_opensDialogForSection()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, foreground);
    VColourPicker picker;
    picker.resize(50, 50);
    picker.show();
    QSignalSpy fgClicked(&picker, &VColourPicker::fgClicked);
    QSignalSpy bgClicked(&picker, &VColourPicker::bgClicked);
    QSignalSpy fgChanged(&picker, &VColourPicker::fgChanged);
    QSignalSpy bgChanged(&picker, &VColourPicker::bgChanged);
    // An alpha of 40 rather than 255 makes the final comparison fail if transparency is lost on
    // the way from the dialog to the picker.
    const QColor chosen(10, 20, 30, 40);
    QString title;
    // Must exist before the click, since the dialog opens and closes inside mouseClick().
    CorvaneTest::ModalAnswerer answer(chooseColour(chosen, &title));
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, pos);
    // Checked before the title, which is filled in by the handler and stays empty if no dialog
    // came up.
    QVERIFY(answer.answered());
    QCOMPARE(title, foreground ? QStringLiteral("Choose foreground color")
                               : QStringLiteral("Choose background color"));
    // The section that was not hit must report neither a click nor a change.
    QCOMPARE(fgClicked.count(), foreground ? 1 : 0);
    QCOMPARE(bgClicked.count(), foreground ? 0 : 1);
    QCOMPARE(fgChanged.count(), foreground ? 1 : 0);
    QCOMPARE(bgChanged.count(), foreground ? 0 : 1);
    QCOMPARE(foreground ? picker.fgColor() : picker.bgColor(), chosen);
}

void tst_ColourPickers::click_cancelledDialog_keepsColour()
{
    VColourPicker picker;
    picker.resize(50, 50);
    picker.show();
    QSignalSpy fgChanged(&picker, &VColourPicker::fgChanged);
    QString title;
    // The invalid colour makes the handler reject the dialog.
    CorvaneTest::ModalAnswerer answer(chooseColour(QColor(), &title));
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, fgPoint);
    QVERIFY(answer.answered());
    QCOMPARE(fgChanged.count(), 0);
    QCOMPARE(picker.fgColor(), QColor(Qt::black));
}

void tst_ColourPickers::click_inactive_noDialog()
{
    VColourPicker picker;
    picker.resize(50, 50);
    // Inactive suppresses the dialog, not the signals: both clicks are still reported below, so a
    // user of the picker can react in its own way.
    picker.setActive(false);
    QSignalSpy fgClicked(&picker, &VColourPicker::fgClicked);
    QSignalSpy bgClicked(&picker, &VColourPicker::bgClicked);
    // A dialog would block here; the click returns at once.
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, fgPoint);
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, bgPoint);
    QCOMPARE(fgClicked.count(), 1);
    QCOMPARE(bgClicked.count(), 1);
}

void tst_ColourPickers::pressFgReleaseBg_nothing()
{
    VColourPicker picker;
    picker.resize(50, 50);
    QSignalSpy fgClicked(&picker, &VColourPicker::fgClicked);
    QSignalSpy bgClicked(&picker, &VColourPicker::bgClicked);
    // A click needs press and release in the same section. Here they fall in different ones, so
    // neither section may report it.
    QTest::mousePress(&picker, Qt::LeftButton, Qt::NoModifier, fgPoint);
    QTest::mouseRelease(&picker, Qt::LeftButton, Qt::NoModifier, bgPoint);
    QCOMPARE(fgClicked.count(), 0);
    QCOMPARE(bgClicked.count(), 0);
    // The release ended the press: a later release over the foreground does nothing either.
    QTest::mouseRelease(&picker, Qt::LeftButton, Qt::NoModifier, fgPoint);
    QCOMPARE(fgClicked.count(), 0);
}

void tst_ColourPickers::otherButtons_ignored()
{
    VColourPicker picker;
    picker.resize(50, 50);
    QSignalSpy fgPressed(&picker, &VColourPicker::fgPressed);
    QSignalSpy fgClicked(&picker, &VColourPicker::fgClicked);
    // The right button must not even count as a press, hence the check on fgPressed besides
    // fgClicked.
    QTest::mouseClick(&picker, Qt::RightButton, Qt::NoModifier, fgPoint);
    QCOMPARE(fgPressed.count(), 0);
    QCOMPARE(fgClicked.count(), 0);
}

void tst_ColourPickers::drop_data()
{
    QTest::addColumn<QString>("text");
    // An invalid colour in this column means that the mime data carries text only.
    QTest::addColumn<QColor>("colorData");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QColor>("fg");
    QTest::addColumn<QColor>("bg");
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The text is read as a colour name and goes to the section under the pointer: the background
    // turns red and the foreground keeps its default black.
    QTest::newRow("name on background") << QStringLiteral("red") << QColor() << bgPoint << true
                                        << black << QColor(Qt::red);
    QTest::newRow("hex name on foreground") << QStringLiteral("#00ff00") << QColor() << fgPoint
                                            << true << QColor(Qt::green) << white;
    QTest::newRow("overlap is foreground") << QStringLiteral("blue") << QColor() << overlap
                                           << true << QColor(Qt::blue) << white;
    // Text that names no colour is refused on entering, so both colours keep their defaults.
    QTest::newRow("not a colour name") << QStringLiteral("no colour") << QColor() << bgPoint
                                       << false << black << white;
    // The text says red and the colour data yellow; the picker must take yellow.
    QTest::newRow("colour data wins") << QStringLiteral("red") << QColor(Qt::yellow) << bgPoint
                                      << true << black << QColor(Qt::yellow);
}

void tst_ColourPickers::drop()
{
    QFETCH(QString, text);
    QFETCH(QColor, colorData);
    QFETCH(QPoint, pos);
    QFETCH(bool, accepted);
    QFETCH(QColor, fg);
    QFETCH(QColor, bg);
    QMimeData mime;
    mime.setText(text);
    if (colorData.isValid())
        mime.setColorData(colorData);
    const DropResult result = dropOn(&mime, pos);
    QCOMPARE(result.enterAccepted, accepted);
    // After a refused enter the helper sent no move or drop, so there is nothing more to check
    // than the unchanged colours.
    if (accepted) {
        QVERIFY(result.moveAccepted);
        QCOMPARE(result.dropAction, Qt::CopyAction);
    }
    QCOMPARE(result.fg, fg);
    QCOMPARE(result.bg, bg);
}

void tst_ColourPickers::dragMove_answerRectangle_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("foreground");
    QTest::newRow("foreground") << fgPoint << true << true;
    QTest::newRow("overlap") << overlap << true << true;
    QTest::newRow("background") << bgPoint << true << false;
    // Its foreground flag is false because the refused move has no section; the test then leaves
    // the rectangle unchecked.
    QTest::newRow("outside") << QPoint(45, 5) << false << false;
}

void tst_ColourPickers::dragMove_answerRectangle()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, accepted);
    QFETCH(bool, foreground);
    VColourPicker picker;
    picker.resize(50, 50);
    QMimeData mime;
    mime.setColorData(QColor(Qt::red));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The enter uses (20, 20), which is inside both sections, so it is accepted in each row and
    // the outcome depends on the move alone.
    QDragEnterEvent enter(QPoint(20, 20), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picker, &enter);
    QVERIFY(enter.isAccepted());

    QDragMoveEvent move(pos, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    // Cleared so that the "outside" row shows a real refusal and the other rows a real acceptance.
    move.setAccepted(false);
    QApplication::sendEvent(&picker, &move);
    QCOMPARE(move.isAccepted(), accepted);
    // The answer rectangle tells Qt the area for which this answer holds. In the overlap it has to
    // be the whole foreground, in line with the section that would receive the drop.
    if (foreground)
        QCOMPARE(move.answerRect(), picker.fgRect());
}

void tst_ColourPickers::dragEnter_otherData_refused()
{
    VColourPicker picker;
    picker.resize(50, 50);
    QMimeData other;
    // Neither text nor colour data, so the picker has nothing to turn into a colour.
    other.setData(QStringLiteral("application/octet-stream"), QByteArray("x"));
    QDragEnterEvent enter(bgPoint, Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picker, &enter);
    QVERIFY(!enter.isAccepted());
}

void tst_ColourPickers::colorDrag_carriesColour()
{
    QWidget source;
    ColorDrag drag(&source, QColor(Qt::magenta), QStringLiteral("#ff00ff"));
    QCOMPARE(drag.source(), &source);
    // The expected pixmap size comes from the style, since icon sizes differ between styles.
    const int side = source.style()->pixelMetric(QStyle::PM_ButtonIconSize);
    QCOMPARE(drag.pixmap().size(), QSize(side, side));
    QCOMPARE(drag.pixmap().toImage().pixelColor(1, 1), QColor(Qt::magenta));
    QVERIFY(drag.mimeData()->hasColor());
    QCOMPARE(qvariant_cast<QColor>(drag.mimeData()->colorData()), QColor(Qt::magenta));
    // The colour travels both as colour data and as text, so a target that understands only one of
    // them can still use the drag.
    QCOMPARE(drag.mimeData()->text(), QStringLiteral("#ff00ff"));
    QVERIFY(drag.mimeData()->hasImage());

    // What one picker drags, another accepts.
    const DropResult result = dropOn(drag.mimeData(), bgPoint);
    QVERIFY(result.enterAccepted);
    QCOMPARE(result.bg, QColor(Qt::magenta));
}

void tst_ColourPickers::paint_drawsColours()
{
    VColourPicker picker;
    picker.resize(50, 50);
    picker.setFgColor(Qt::red);
    picker.setBgColor(Qt::blue);
    // grab() renders the widget into a pixmap without showing it.
    const QImage image = picker.grab().toImage();
    // The middle of each visible part shows its colour.
    QCOMPARE(image.pixelColor(picker.fgRect().center()), QColor(Qt::red));
    // (42, 42) is beyond the foreground's last pixel, 32, and inside the background, which ends at
    // 48. The foreground centre above is (16, 16), the first pixel of the overlap, so red there
    // also shows that the foreground is painted on top.
    QCOMPARE(image.pixelColor(42, 42), QColor(Qt::blue));

    picker.setEnabled(false);
    const QImage disabled = picker.grab().toImage();
    // A disabled picker gives up its own colour and shows the window colour of the disabled
    // palette group.
    QCOMPARE(disabled.pixelColor(picker.fgRect().center()),
             picker.palette().color(QPalette::Disabled, QPalette::Window));
}

void tst_ColourPickers::boldPicker_forwardsAndSetBold()
{
    VColourBoldPicker bold;
    // The inner widgets are looked up by type so that the test can act on them directly, behind
    // the outer widget's back.
    auto *picker = bold.findChild<VColourPicker *>();
    auto *check = bold.findChild<QCheckBox *>();
    QVERIFY(picker && check);
    QCOMPARE(check->text(), QStringLiteral("Bold"));
    QCOMPARE(bold.focusProxy(), picker);
    auto *layout = qobject_cast<QHBoxLayout *>(bold.layout());
    QCOMPARE(layout->spacing(), 10);
    QCOMPARE(layout->contentsMargins(), QMargins());

    QSignalSpy fg(&bold, &VColourBoldPicker::fgChanged);
    QSignalSpy bg(&bold, &VColourBoldPicker::bgChanged);
    QSignalSpy boldChanged(&bold, &VColourBoldPicker::boldChanged);
    // One colour is set through the outer widget and one on the inner picker; the outer widget
    // must report both and return both.
    bold.setFgColor(Qt::red);
    picker->setBgColor(Qt::green);
    QCOMPARE(fg.count(), 1);
    QCOMPARE(bg.count(), 1);
    QCOMPARE(bold.fgColor(), QColor(Qt::red));
    QCOMPARE(bold.bgColor(), QColor(Qt::green));

    // Not bold is the initial state, so this must emit nothing.
    bold.setBold(false);
    QCOMPARE(boldChanged.count(), 0);
    bold.setBold(true);
    QVERIFY(bold.isBold());
    // Once through the check box, once directly.
    QCOMPARE(boldChanged.count(), 2);
    // A change made in the check box itself is reported once, which takes the count from 2 to 3.
    check->setChecked(false);
    QCOMPARE(boldChanged.count(), 3);
    QCOMPARE(boldChanged.last().at(0).toBool(), false);
}

void tst_ColourPickers::comboBox_listsEveryColourName()
{
    VColourComboBox combo;
    const QStringList names = QColor::colorNames();
    QCOMPARE(combo.count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(combo.itemText(i), names.at(i));
        // The colour sits in the decoration role, which item views draw as a swatch beside the
        // name.
        QCOMPARE(qvariant_cast<QColor>(combo.itemData(i, Qt::DecorationRole)), QColor(names.at(i)));
    }
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.color(), QColor(names.first()));
}

void tst_ColourPickers::comboBox_setColor()
{
    VColourComboBox combo;
    QSignalSpy changed(&combo, &VColourComboBox::colorChanged);
    combo.setColor(QColor(QStringLiteral("salmon")));
    QCOMPARE(combo.currentText(), QStringLiteral("salmon"));
    QCOMPARE(combo.color(), QColor(QStringLiteral("salmon")));
    // A change through setColor() reports twice: once for the new current item and once for the
    // colour passed in. The test for an unlisted colour tells the two apart by their values.
    QCOMPARE(changed.count(), 2);
    combo.setColor(QColor(QStringLiteral("salmon")));
    // Setting the colour that is already current adds no signal.
    QCOMPARE(changed.count(), 2);
    // A choice in the list reports its colour.
    combo.setCurrentIndex(combo.findText(QStringLiteral("navy")));
    // Choosing an item directly reports once, unlike setColor().
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).value<QColor>(), QColor(QStringLiteral("navy")));
    QCOMPARE(combo.property("color").value<QColor>(), QColor(QStringLiteral("navy")));
}

void tst_ColourPickers::comboBox_unknownColour_noCurrentItem()
{
    VColourComboBox combo;
    QSignalSpy changed(&combo, &VColourComboBox::colorChanged);
    const QColor odd(1, 2, 3);
    combo.setColor(odd);
    // No item has this colour, so the selection is cleared instead of keeping the earlier item or
    // adding a new one.
    QCOMPARE(combo.currentIndex(), -1);
    QVERIFY(!combo.color().isValid());
    QCOMPARE(changed.count(), 2);
    // First comes the invalid colour of the cleared selection, then the colour asked for. A
    // receiver that keeps the last value ends up with (1, 2, 3), while color() itself stays
    // invalid.
    QVERIFY(!changed.at(0).at(0).value<QColor>().isValid());
    QCOMPARE(changed.at(1).at(0).value<QColor>(), odd);
}

CORVANE_TEST_MAIN(tst_ColourPickers)
#include "tst_colourpickers.moc"
