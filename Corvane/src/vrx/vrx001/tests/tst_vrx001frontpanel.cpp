// The VRX-001 virtual front panel as the product lays it out, without a link: the legends,
// switches, knobs and transmit selector on its picture, the remote-control tools, the legend
// lock and its report section.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "graphicsview.h"
#include "frontpanelcontrols.h"
#include "scrollablegroupbox.h"
#include "testmain.h"
#include "vled.h"
#include "vrx001frontpanel.h"
#include "vrx001model.h"
#include "vrx001widgets.h"

#include <QAction>
#include <QCheckBox>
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

using Vrx001Front = CorvaneTest::FrontPanelControls<Vrx001Model, Vrx001Widgets, Vrx001FrontPanel>;

} // namespace

// The three placement slots, for legends, switches and knobs, share m_front. Slots that show the
// panel, compare two panels or need known starting values build a Vrx001Front of their own, so
// what they change cannot leak into another slot.
class tst_Vrx001FrontPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pictureTitleAndTools();
    void legends_placed_data();
    void legends_placed();
    void switches_placed_data();
    void switches_placed();
    void momentarySwitch_threePictures();
    void knobs_placed_data();
    void knobs_placed();
    void txSelector_stopsAndLeds();
    void statusLine_emptyKnobSummaryComposed();
    void legend_clickedAtItsPlace_choiceTaken();
    void legendLock_userChecksBox_legendsLocked();
    void report_printsSeventeenRows();
    void report_comparesRowByRow();
    void compare_radioKnobsLeftOut();

private:
    // Shared by the cases that only look at places and pictures.
    std::unique_ptr<Vrx001Front> m_front;
};

void tst_Vrx001FrontPanel::initTestCase()
{
    // Built once for 46 data rows: 18 legends, 13 switches and 15 knobs. Whatever a row sets stays
    // set for the rows after it, so a case that uses this front must not rely on starting values.
    m_front = std::make_unique<Vrx001Front>();
}

void tst_Vrx001FrontPanel::cleanupTestCase()
{
    // Qt widgets need a living application object. Freeing the panel in this slot makes that
    // certain, whenever the test object itself is destroyed.
    m_front.reset();
}

void tst_Vrx001FrontPanel::pictureTitleAndTools()
{
    Vrx001Front front;
    Vrx001FrontPanel &panel = front.panel;
    QCOMPARE(panel.title, QStringLiteral("Virtual Front Panel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VRX-001 Virtual Panel"));
    // Every control's place lies on the picture, the RX and ICS knobs at x 1150 included.
    const QSize picture = panel.backgroundItem->pixmap().size();
    // The RX and ICS knobs are drawn 86 wide, so the picture must reach x 1236. The lowest legends
    // start at y 438, and 30 below that gives a height of at least 468.
    QVERIFY(picture.width() >= 1150 + 86);
    QVERIFY(picture.height() >= 438 + 30);
    // With no offset, a pixel of the picture has the same coordinates as the point of the
    // background item it is drawn on.
    QCOMPARE(panel.backgroundItem->offset(), QPointF(0, 0));

    QHBoxLayout *row = panel.topRowLayout;
    QCOMPARE(row->itemAt(0)->widget(), panel.linkLed);
    QCOMPARE(row->itemAt(1)->widget(), panel.toolBar);
    QCOMPARE(row->itemAt(2)->widget(), front.controls.widgets->widget(QStringLiteral("lockButtonLegends")));
    QCOMPARE(row->itemAt(3)->widget(), panel.noteLabel);
    QCOMPARE(panel.linkLed->color(), QColor(0, 255, 0, 255));
    QCOMPARE(panel.linkLed->shape(), VLed::Circular);
    QVERIFY(!panel.linkLed->isChecked());
    // The maximum stops the row's layout from stretching the LED, and the second check shows that
    // it really has that size.
    QCOMPARE(panel.linkLed->maximumSize(), QSize(36, 20));
    QCOMPARE(panel.linkLed->size(), QSize(36, 20));
    QStringList texts;
    for (QAction *action : panel.toolBar->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Enable Remote Control", "Program Power Up Settings", "Read Power Up Settings",
                                 "Program Current Settings", "Read Current Settings"}));
    QCOMPARE(panel.toolBar->actions().first(), panel.enableRemoteControlAction);
    QVERIFY(panel.enableRemoteControlAction->isEnabled());
    // These are the tool bar's actions without the first one. They start disabled while "Enable
    // Remote Control" can be used, and having the panel as parent ties their lifetime to it.
    QCOMPARE(panel.settingsActions().size(), 4);
    for (QAction *action : panel.settingsActions()) {
        QVERIFY(!action->isEnabled());
        QCOMPARE(action->parent(), &panel);
    }
    auto *title = panel.pictureBox->findChild<QLabel *>(QStringLiteral("titleLabel"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Legend Assignments"));
    QVERIFY(panel.isPrintable());
    QVERIFY(!panel.isSharedPanel());
}

void tst_Vrx001FrontPanel::legends_placed_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");
    // Columns are 93 apart, so legend 1 stands at x 125 and legend 11 at 125 + 930 = 1055. The
    // toggle switches and radio knobs use the same step from starting points of their own, which
    // keeps a column's controls in line.
    for (int row = 1; row <= 11; ++row)
        QTest::addRow("legend %d", row) << row << QPointF(125 + 93 * (row - 1), 158);
    // The lower legends keep to the same columns and differ in height: legend 15 at x 776 is 125 +
    // 7 * 93, and legend 18 at 404 is 125 + 3 * 93.
    QTest::newRow("legend 12") << 12 << QPointF(125, 318);
    QTest::newRow("legend 13") << 13 << QPointF(218, 318);
    QTest::newRow("legend 14") << 14 << QPointF(311, 346);
    QTest::newRow("legend 15") << 15 << QPointF(776, 354);
    QTest::newRow("legend 16") << 16 << QPointF(125, 438);
    QTest::newRow("legend 17") << 17 << QPointF(218, 438);
    QTest::newRow("legend 18") << 18 << QPointF(404, 438);
}

void tst_Vrx001FrontPanel::legends_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    Vrx001Front &front = *m_front;
    CvnButtonLegend *legend = front.legend(row);
    QVERIFY(legend && legend->textItem);
    QCOMPARE(legend->textItem->pos(), place);
    // Button 9 is back in use; button 19 stays hidden.
    QVERIFY(legend->textItem->isVisible());
    // The list of choices opens 10 right of and 10 below its legend. Legend 14 at (311, 346) thus
    // has its proxy at (321, 356), the place legend_clickedAtItsPlace_choiceTaken() expects.
    // Proxies are looked up by row number.
    QCOMPARE(front.panel.proxies.value(row)->pos(), place + QPointF(10, 10));
    QVERIFY(!front.legend(19)->textItem->isVisible());
}

void tst_Vrx001FrontPanel::switches_placed_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("upOffset");
    QTest::addColumn<QString>("colour");
    // Switch 111 belongs to the first column and sits 12 to the right of its legend, at x 137;
    // switch 121 ends at 137 + 930 = 1067. Rows 111 to 116 are white, 117 to 121 blue.
    for (int row = 111; row <= 121; ++row)
        QTest::addRow("switch %d", row) << row << QPointF(137 + 93 * (row - 111), 209) << 2 << 48 << QPointF(0, -10)
                                        << (row <= 116 ? "white" : "blue");
    // These two differ from the row above in width, 50 instead of 48. The red one also has its own
    // offset, and the green one has a third position.
    QTest::newRow("switch 122") << 122 << QPointF(137, 366) << 2 << 50 << QPointF(0, -14) << "red";
    QTest::newRow("switch 123") << 123 << QPointF(230, 366) << 3 << 50 << QPointF(0, -10) << "green";
}

void tst_Vrx001FrontPanel::switches_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    QFETCH(int, positions);
    QFETCH(int, width);
    QFETCH(QPointF, upOffset);
    QFETCH(QString, colour);
    Vrx001Front &front = *m_front;
    // qobject_cast gives null for a missing widget and for one of another class, so the check
    // below covers the control's type as well.
    auto *lever = qobject_cast<CvnToggleSwitch *>(front.controls.widgets->widget(row));
    QVERIFY(lever && lever->item);
    QCOMPARE(lever->pos(), place);
    QCOMPARE(lever->positionsCount(), positions);
    // A correct position alone is not enough: an item outside the view's scene would never be
    // drawn.
    QCOMPARE(lever->item->scene(), front.panel.view->scene());
    // The colour column is part of the resource name, so "white" loads whiteup and whitedown.
    // Width and smooth scaling have to match the control's own, because the comparison is made on
    // the finished images.
    const QPixmap up = QPixmap(QStringLiteral(":/images/%1up").arg(colour)).scaledToWidth(width, Qt::SmoothTransformation);
    const QPixmap down =
        QPixmap(QStringLiteral(":/images/%1down").arg(colour)).scaledToWidth(width, Qt::SmoothTransformation);
    // Value 0 shows the up picture and 1 the down picture. Both are set explicitly, as the shared
    // front may hold either.
    front.set(row, 0);
    QCOMPARE(lever->item->offset(), upOffset);
    QCOMPARE(CorvaneTest::shownPicture(lever), up.toImage());
    front.set(row, 1);
    // The lever pictures share one frame: the switch's body stays where the up picture puts it.
    QCOMPARE(lever->item->offset(), upOffset);
    QCOMPARE(CorvaneTest::shownPicture(lever), down.toImage());
}

void tst_Vrx001FrontPanel::momentarySwitch_threePictures()
{
    Vrx001Front front;
    auto *momentary = qobject_cast<CvnToggleSwitch *>(front.controls.widgets->widget(123));
    QVERIFY(momentary);
    const QPixmap center =
        QPixmap(QStringLiteral(":/images/greencenter")).scaledToWidth(50, Qt::SmoothTransformation);
    // Value 2 is the middle position, though it comes after up and down in number. It is set on
    // the widget itself, not through the front.
    momentary->setValue(2);
    QCOMPARE(momentary->value(), 2);
    QCOMPARE(momentary->item->offset(), QPointF(0, -10));
    QCOMPARE(CorvaneTest::shownPicture(momentary), center.toImage());
    // The red switch has no centre picture: the third position does not exist for it.
    auto *red = qobject_cast<CvnToggleSwitch *>(front.controls.widgets->widget(122));
    // Starting from 0 gives a known picture to hold on to. After the value 2 the red switch must
    // still show that same picture.
    red->setValue(0);
    const QImage up = CorvaneTest::shownPicture(red);
    red->setValue(2);
    QCOMPARE(CorvaneTest::shownPicture(red), up);
}

void tst_Vrx001FrontPanel::knobs_placed_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("width");
    // Knob 124 is the first column's and knob 134 the last one's, at 122 + 930 = 1052. At y 44
    // they stand above the legends, which begin at y 158.
    for (int row = 124; row <= 134; ++row)
        QTest::addRow("radio knob %d", row) << row << QPointF(122 + 93 * (row - 124), 44) << "volknob" << 86;
    QTest::newRow("RX") << 107 << QPointF(1150, 182) << "rxknob" << 86;
    QTest::newRow("VOX") << 108 << QPointF(672, 324) << "voxknob" << 86;
    QTest::newRow("ICS") << 109 << QPointF(1150, 324) << "icsknob" << 86;
    // The transmit selector goes through the same checks as the plain knobs, so its class has to
    // remain a kind of CvnKnob. txSelector_stopsAndLeds() casts the same widget to CvnRotaryKnob.
    QTest::newRow("TX") << 110 << QPointF(490, 308) << "txknob" << 108;
}

void tst_Vrx001FrontPanel::knobs_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    QFETCH(QString, picture);
    QFETCH(int, width);
    Vrx001Front &front = *m_front;
    auto *knob = qobject_cast<CvnKnob *>(front.controls.widgets->widget(row));
    QVERIFY(knob && knob->item);
    QCOMPARE(knob->pos(), place);
    QCOMPARE(knob->item->scene(), front.panel.view->scene());
    const QPixmap expected = QPixmap(QStringLiteral(":/images/") + picture);
    // A missing resource gives a null pixmap, and two empty images would compare equal. This check
    // keeps such a case from passing.
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    QCOMPARE(CorvaneTest::shownPicture(knob), expected.scaledToWidth(width, Qt::SmoothTransformation).toImage());
}

void tst_Vrx001FrontPanel::txSelector_stopsAndLeds()
{
    Vrx001Front front;
    auto *selector = qobject_cast<CvnRotaryKnob *>(front.controls.widgets->widget(110));
    QVERIFY(selector && selector->led());
    QCOMPARE(selector->led()->scene(), front.panel.view->scene());
    QCOMPARE(selector->led()->pixmap().width(), 38);
    // The stops are unevenly spaced, with steps of 23, 24, 27, 27 and 31 degrees, so they are
    // listed one by one and cannot be worked out from the position.
    const QList<double> stops{-140, -117, -93, -66, -39, -8};
    for (int position = 0; position < stops.size(); ++position) {
        front.set(110, position);
        QCOMPARE(selector->value(), position);
        QCOMPARE(selector->item->rotation(), stops.at(position));
        // The LED, unlike the knob, moves evenly: one column of 93 per position, from x 142 at
        // position 0 to 142 + 465 = 607 at position 5.
        QCOMPARE(selector->led()->pos(), QPointF(142 + 93 * position, 254));
    }
}

void tst_Vrx001FrontPanel::statusLine_emptyKnobSummaryComposed()
{
    Vrx001Front front;
    Vrx001FrontPanel &panel = front.panel;
    QVERIFY(panel.statusText);
    QCOMPARE(panel.statusText->scene(), panel.view->scene());
    // The line starts at the left edge, 100 above the bottom of the picture, and so follows the
    // height of the picture.
    QCOMPARE(panel.statusText->pos(), QPointF(0, panel.backgroundItem->pixmap().height() - 100));
    QCOMPARE(panel.statusText->font().family(), QStringLiteral("Courier"));
    QCOMPARE(panel.statusText->font().pointSize(), 10);

    // A knob reports a move: the summary follows, the status line stays empty.
    auto *vox = qobject_cast<CvnKnob *>(front.controls.widgets->widget(108));
    front.set(108, 3);
    // The signal is sent by hand with the row as its argument, in place of the report a knob gives
    // when a user turns it.
    emit vox->valueChanged(108);
    // The summary must show the model's display text for the current value, which need not be the
    // plain number 3.
    const QString shown = front.controls.model.index(108, CvnModel::CurrentValueColumn).data().toString();
    QVERIFY(panel.statusSummary().contains(QStringLiteral("%1 = %2  ").arg(vox->nameLabelText(), shown)));
    // An entry has the form "name = value" and two spaces, so three equal signs mean three
    // entries. The eleven radio knobs cannot all be among them.
    QCOMPARE(panel.statusSummary().count(QStringLiteral(" = ")), 3);
    QVERIFY(panel.statusText->toPlainText().isEmpty());
}

// At its new place, a click on a legend opens its choices beside it, and a click picks one.
void tst_Vrx001FrontPanel::legend_clickedAtItsPlace_choiceTaken()
{
    Vrx001Front front;
    Vrx001FrontPanel &panel = front.panel;
    // Simulated clicks need real geometry, so the panel gets a size and is shown, and the test
    // waits until the window is exposed.
    panel.resize(1400, 800);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    CvnButtonLegend *legend = front.legend(14);
    GraphicsView *view = panel.view;
    // Scrolling comes first, because the click is given in viewport coordinates and mapFromScene()
    // depends on the scroll position.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QGraphicsProxyWidget *proxy = panel.proxies.value(14);
    QTRY_VERIFY(proxy->isVisible());
    QCOMPARE(proxy->pos(), QPointF(321, 356));

    QListWidget *choices = legend->listWidget;
    QListWidgetItem *entry = nullptr;
    // Finds the first entry whose choice will show. The legend's present text would change
    // nothing, and blank entries and those ending in "..." are passed over. From "A", "Other...",
    // "" and "B" on a legend reading "A", it takes "B".
    for (int i = 0; i < choices->count() && !entry; ++i) {
        const QString text = choices->item(i)->text();
        if (text != legend->text() && !text.endsWith(QLatin1String("...")) && !text.trimmed().isEmpty())
            entry = choices->item(i);
    }
    QVERIFY(entry);
    // Copied before the click, so that the comparison at the end does not depend on the list item
    // still existing.
    const QString picked = entry->text();
    choices->scrollToItem(entry);
    const QPoint inList = choices->visualItemRect(entry).center();
    // The point passes through four systems: the list's viewport, the list widget, the scene by
    // way of the proxy, and finally the view's viewport. Leaving out mapTo() would lose the offset
    // of the list's frame.
    const QPointF inScene = proxy->mapToScene(QPointF(choices->viewport()->mapTo(choices, inList)));
    // The entry may lie outside the visible part of the scene. The view is scrolled before
    // mapFromScene() is called, as a position taken earlier would be stale.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    QTRY_COMPARE(front.controls.editValue(14).toString(), picked);
}

void tst_Vrx001FrontPanel::legendLock_userChecksBox_legendsLocked()
{
    Vrx001Front front;
    Vrx001FrontPanel &panel = front.panel;
    panel.resize(1400, 800);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *lock = qobject_cast<CvnCheckBox *>(front.controls.widgets->widget(QStringLiteral("lockButtonLegends")));
    QVERIFY(lock && lock->checkBox->isVisible());
    QVERIFY(panel.noteLabel->isVisible());

    // The space key toggles a check box that has the focus, so the test waits for the focus before
    // it sends the key. Unlocking further down uses the mouse, which covers both ways of input.
    lock->checkBox->setFocus();
    QTRY_VERIFY(lock->checkBox->hasFocus());
    QTest::keyClick(lock->checkBox, Qt::Key_Space);
    QTRY_COMPARE(front.controls.editValue(Vrx001Model::LockButtonLegendsRow).toInt(), 1);
    // Rows 1 to 18 are the visible legends; button 19 is hidden and left out.
    for (int row = 1; row <= 18; ++row)
        QVERIFY2(!front.legend(row)->textItem->isEnabled(), qPrintable(QString::number(row)));
    // The note goes with unlocked legends: it disappears with the lock and is back once the box is
    // cleared.
    QVERIFY(!panel.noteLabel->isVisible());
    // A click on a locked legend opens nothing.
    CvnButtonLegend *legend = front.legend(15);
    GraphicsView *view = panel.view;
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QVERIFY(!panel.proxies.value(15)->isVisible());

    QTest::mouseClick(lock->checkBox, Qt::LeftButton);
    QTRY_COMPARE(front.controls.editValue(Vrx001Model::LockButtonLegendsRow).toInt(), 0);
    for (int row = 1; row <= 18; ++row)
        QVERIFY(front.legend(row)->textItem->isEnabled());
    QVERIFY(panel.noteLabel->isVisible());
    // The same click now opens the choices. This proves that the earlier one did hit the legend
    // and that the lock was what held it back.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QTRY_VERIFY(panel.proxies.value(15)->isVisible());
}

void tst_Vrx001FrontPanel::report_printsSeventeenRows()
{
    Vrx001Front front;
    // The panel is compared with itself, so nothing may be marked as different.
    const QString printed = front.report(&front.panel);
    const int section = printed.indexOf(QStringLiteral("<h3>Toggle Switches and Volume Knobs</h3>\n<table>\n"));
    QVERIFY(section > 0);
    const QString rows = printed.mid(section);
    // Rows 107 to 123 make 17: four knobs, 107 to 110, and thirteen switches, 111 to 123.
    QCOMPARE(rows.count(QStringLiteral("<tr>")), 17);
    QCOMPARE(rows.count(QStringLiteral("<table>")), 1);
    // The closing quote is left out on purpose of the search, so that it matches both 'diff' and
    // 'diffsection'.
    QVERIFY(!rows.contains(QStringLiteral("class='diff")));
    QVERIFY(!rows.contains(QStringLiteral("<div")));
    // Rows 107 to 123 in row order, each as the panel renders its control.
    int at = 0;
    for (int row = Vrx001Model::RxVolumeKnobRow; row <= Vrx001Model::LastToggleSwitchRow; ++row) {
        const QString line = QStringLiteral("<tr>%1</tr>\n").arg(front.panel.toHtml(front.panel.widget(row)));
        // Searching onward from the end of the previous row enforces the order. A row that is
        // missing or out of place gives -1, which is below any value of at.
        const int found = rows.indexOf(line, at);
        QVERIFY2(found >= at, qPrintable(QString::number(row)));
        at = found + line.size();
    }
    // Nothing may follow the last row but the end of the table, so this section also has to be the
    // last of the report.
    QCOMPARE(rows.mid(at), QStringLiteral("</table>\n"));
    QCOMPARE(printed.count(QStringLiteral("<div")), printed.count(QStringLiteral("</div>")));
}

void tst_Vrx001FrontPanel::report_comparesRowByRow()
{
    Vrx001Front front;
    Vrx001Front other;
    const int before = front.controls.editValue(115).toInt();
    // For a switch with the values 0 and 1, 1 - before is the other position. Row 115 is the fifth
    // switch, COM5.
    other.set(115, 1 - before);
    QVERIFY(!front.panel.cmp(&other.panel));
    const QString compared = front.report(&other.panel);
    // If the heading is not found, indexOf() gives -1 and mid() returns the whole report. The
    // startsWith() check below catches that.
    const QString section = compared.mid(compared.indexOf(QStringLiteral("<div class='diffsection'>\n<h3>Toggle")));
    QVERIFY(section.startsWith(QStringLiteral("<div class='diffsection'>")));
    QCOMPARE(section.count(QStringLiteral("<tr class='diff'>")), 1);
    // One changed row and 16 unchanged ones make up the 17 of the table.
    QCOMPARE(section.count(QStringLiteral("<tr class='notdiff'>")), 16);
    // The marked row is the switch's, shown from both panels.
    const int diff = section.indexOf(QStringLiteral("<tr class='diff'>"));
    // Cuts from the start of the marked row to the first closing tag after it. The switch's name
    // must occur twice in that piece, once for either panel.
    const QString changed = section.mid(diff, section.indexOf(QStringLiteral("</tr>"), diff) - diff);
    QCOMPARE(changed.count(QStringLiteral("COM5 Switch:")), 2);
    QVERIFY(section.endsWith(QStringLiteral("</table>\n</div>\n")));
    QCOMPARE(compared.count(QStringLiteral("<div")), compared.count(QStringLiteral("</div>")));

    // The first and last rows of the table count too.
    other.set(115, before);
    QVERIFY(front.panel.cmp(&other.panel));
    QVERIFY(front.report(&other.panel).contains(QStringLiteral("<div class='section'>\n<h3>Toggle Switches")));
    for (int row : {107, 123}) {
        // No whole number v equals 1 - v, so this makes a difference whatever the row holds. The
        // row is put back afterwards, so that 107 and 123 are tested one at a time.
        other.set(row, 1 - front.controls.editValue(row).toInt());
        QVERIFY2(!front.panel.cmp(&other.panel), qPrintable(QString::number(row)));
        other.set(row, front.controls.editValue(row));
    }
}

void tst_Vrx001FrontPanel::compare_radioKnobsLeftOut()
{
    Vrx001Front front;
    Vrx001Front other;
    for (int row = Vrx001Model::FirstRtVolumeKnobRow; row <= Vrx001Model::LastRtVolumeKnobRow; ++row)
        other.set(row, front.controls.editValue(row).toInt() + 1);
    // Makes sure that the new value was really taken. Had the model refused it, the two panels
    // would be equal anyway and the checks below would prove nothing.
    QVERIFY(other.controls.editValue(124) != front.controls.editValue(124));
    QVERIFY(front.panel.cmp(&other.panel));
    const QString compared = front.report(&other.panel);
    // The section keeps its plain class, not 'diffsection', although eleven knobs were set
    // differently.
    QVERIFY(compared.contains(QStringLiteral("<div class='section'>\n<h3>Toggle Switches")));
    QVERIFY(!compared.contains(QStringLiteral("<tr class='diff'>")));
}

CORVANE_TEST_MAIN(tst_Vrx001FrontPanel)
#include "tst_vrx001frontpanel.moc"
