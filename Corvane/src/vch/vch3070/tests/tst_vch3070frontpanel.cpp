// The VCH3-070 controls and virtual front panel as the product lays them out, without a link:
// the eight receive volume knobs above the VCH3-001 face, and their report section.
#ifndef Q_MOC_RUN
#include "cvnknob.h"
#include "frontpanelcontrols.h"
#include "graphicsview.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3070frontpanel.h"
#include "vch3070model.h"
#include "vch3070widgets.h"

#include <QGraphicsPixmapItem>

#include <memory>
#endif

namespace {

using Vch3070Front = CorvaneTest::FrontPanelControls<Vch3070Model, Vch3070Widgets, Vch3070FrontPanel>;

// The heading and the table's opening tag are one literal: report_printsEightPlainRows() steps
// over its whole length to reach the first row, and compare() expects the section's opening div
// directly in front of it.
const QString Vch3070KnobSection = QStringLiteral("<h3>Receive Volume Knobs</h3>\n<table>\n");

} // namespace

// The checks that only read share the front in m_front. knob_userTurnsIt_rowFollows() and
// compare() change row values, so they build fronts of their own and leave the shared one at its
// starting values.
class tst_Vch3070FrontPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void widgets_oneKnobPerRxRow();
    void picture_faceBelowTheKnobRow();
    void knobs_placed_data();
    void knobs_placed();
    void knob_userTurnsIt_rowFollows();
    void report_printsEightPlainRows();
    void compare_data();
    void compare();

private:
    std::unique_ptr<Vch3070Front> m_front;
};

void tst_Vch3070FrontPanel::initTestCase()
{
    // The data files go in before the front and its model are built. If either step fails, Qt Test
    // skips the test functions, so none of them meets an empty m_front.
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    m_front = std::make_unique<Vch3070Front>();
}

void tst_Vch3070FrontPanel::cleanupTestCase()
{
    m_front.reset();
}

void tst_Vch3070FrontPanel::widgets_oneKnobPerRxRow()
{
    CorvaneTest::ProductControls<Vch3070Model, Vch3070Widgets> controls;
    for (int row = Vch3070Model::FirstRxVolumeRow; row <= Vch3070Model::LastRxVolumeRow; ++row) {
        auto *knob = qobject_cast<CvnKnob *>(controls.widgets->widget(row));
        QVERIFY2(knob, qPrintable(QString::number(row)));
        // Knob names count from 0: row 38 must give rxvolumeKnob0 and row 45 rxvolumeKnob7.
        QCOMPARE(knob->objectName(), QStringLiteral("rxvolumeKnob%1").arg(row - 38));
        // A knob without a parent is accepted here; if it has one, that must be the widgets
        // object.
        QVERIFY(!knob->parent() || knob->parent() == controls.widgets.get());
    }
    // The VCH3-001's controls come first and stay.
    QVERIFY(qobject_cast<CvnKnob *>(controls.widgets->widget(Vch3001Model::RxVolumeKnobRow)));
    QCOMPARE(controls.widgets->widget(Vch3001Model::RxVolumeKnobRow)->objectName(), QStringLiteral("volumeKnob0"));
}

void tst_Vch3070FrontPanel::picture_faceBelowTheKnobRow()
{
    const Vch3070FrontPanel &panel = m_front->panel;
    QCOMPARE(panel.objectName(), QStringLiteral("Vch3001FrontPanel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VCH3-070 Virtual Panel"));
    QCOMPARE(panel.backgroundItem->pixmap().size(), QSize(1066, 695));
    // The picture starts 140 above scene zero and ends at 695 - 140 = 555. The knobs, at y -93,
    // lie in the strip with negative y, so the coordinates of the face below need no shift.
    QCOMPARE(panel.backgroundItem->offset(), QPointF(0, -140));
    // The scene rectangle equals offset plus size only while the item itself stays at the scene's
    // origin, unscaled.
    QCOMPARE(panel.backgroundItem->sceneBoundingRect(), QRectF(0, -140, 1066, 695));
    // The VCH3-001 face keeps its places.
    QCOMPARE(panel.legendColumnX.first(), 127);
    QCOMPARE(panel.legendLineY.first(), 19);
}

void tst_Vch3070FrontPanel::knobs_placed_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");
    // The places are 96 apart: row 38 at 110, row 45 at 110 + 7 * 96 = 782.
    const QList<int> xs{110, 206, 302, 398, 494, 590, 686, 782};
    for (int i = 0; i < xs.size(); ++i)
        QTest::addRow("rxvolumeKnob%d", i) << 38 + i << QPointF(xs.at(i), -93);
}

void tst_Vch3070FrontPanel::knobs_placed()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    Vch3070Front &front = *m_front;
    auto *knob = qobject_cast<CvnKnob *>(front.controls.widgets->widget(row));
    QVERIFY(knob && knob->item);
    QCOMPARE(knob->pos(), place);
    QCOMPARE(knob->item->scene(), front.panel.view->scene());
    // The VRX-001 plug-in's knob, 80 wide.
    const QPixmap volknob(QStringLiteral(":/images/volknob"));
    // Scaling a null pixmap only gives another null one, so a missing resource is caught before
    // the comparison.
    QVERIFY(!volknob.isNull());
    QCOMPARE(CorvaneTest::shownPicture(knob), volknob.scaledToWidth(80, Qt::SmoothTransformation).toImage());
}

void tst_Vch3070FrontPanel::knob_userTurnsIt_rowFollows()
{
    Vch3070Front front;
    front.panel.resize(1200, 900);
    front.panel.show();
    // The click and the key press below are handled by a real window, so the panel has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&front.panel));
    auto *knob = qobject_cast<CvnKnob *>(front.controls.widgets->widget(Vch3070Model::Nav12RxVolumeRow));
    QVERIFY(knob);
    GraphicsView *view = front.panel.view;
    const int before = front.controls.editValue(Vch3070Model::Nav12RxVolumeRow).toInt();
    // The knob row lies above scene zero and may be scrolled out; centring brings the click point
    // inside the viewport.
    view->centerOn(knob->item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(knob->item->sceneBoundingRect().center()));
    // The scene hands key presses to its focus item, so Key_Up reaches the knob only once the
    // click has given it the focus.
    QTRY_VERIFY(knob->item->hasFocus());
    QTest::keyClick(view, Qt::Key_Up);
    // The check asks for a change of value and leaves the size of the step open.
    QVERIFY(front.controls.editValue(Vch3070Model::Nav12RxVolumeRow).toInt() != before);
    // Only that knob's row moved.
    for (int row = Vch3070Model::FirstRxVolumeRow; row < Vch3070Model::Nav12RxVolumeRow; ++row)
        QCOMPARE(front.controls.editValue(row).toInt(), 0);
}

void tst_Vch3070FrontPanel::report_printsEightPlainRows()
{
    Vch3070Front &front = *m_front;
    // The panel is compared with itself, which yields the plain form of the report without
    // difference marks.
    const QString printed = front.report(&front.panel);
    // After the VCH3-001's sections.
    const int switches = printed.indexOf(QStringLiteral("<h3>Toggle Switches and Volume Knobs</h3>"));
    const int section = printed.indexOf(Vch3070KnobSection);
    QVERIFY(switches > 0 && section > switches);
    // This takes everything after the table's opening, to the end of the report. The comparison
    // below therefore also proves that the knob section comes last and that nothing follows its
    // closing tag.
    const QString rows = printed.mid(section + Vch3070KnobSection.size());
    QVERIFY(!rows.contains(QStringLiteral("diff")));
    QString expected;
    for (int row = Vch3070Model::FirstRxVolumeRow; row <= Vch3070Model::LastRxVolumeRow; ++row)
        expected += QStringLiteral("<tr>%1</tr>\n").arg(front.panel.toHtml(front.panel.widget(row)));
    QCOMPARE(rows, expected + QStringLiteral("</table>\n"));
    QCOMPARE(printed.count(QStringLiteral("<div")), printed.count(QStringLiteral("</div>")));
}

void tst_Vch3070FrontPanel::compare_data()
{
    // Row -1 stands for no change at all; compare() then leaves both fronts alike.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("knobsSame");
    QTest::newRow("alike") << -1 << 0 << true;
    QTest::newRow("COM1 knob") << 38 << 9 << false;
    QTest::newRow("NAV3/4 knob") << 45 << 9 << false;
    // A VCH3-001 row marks the panel but not a knob row.
    QTest::newRow("VCH3-001 RX knob") << 22 << 9 << true;
}

void tst_Vch3070FrontPanel::compare()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(bool, knobsSame);
    Vch3070Front front;
    Vch3070Front other;
    if (row >= 0)
        other.set(row, value);
    // cmp() answers true for panels that are alike, so it is expected only for the case without a
    // changed row.
    QCOMPARE(front.panel.cmp(&other.panel), row < 0);
    const QString compared = front.report(&other.panel);
    // The class of the section follows the panel as a whole: changing row 22 gives diffsection
    // here although all eight knob rows are the same.
    const QString opening = row < 0 ? QStringLiteral("<div class='section'>\n") : QStringLiteral("<div class='diffsection'>\n");
    const int at = compared.indexOf(opening + Vch3070KnobSection);
    QVERIFY2(at > 0, qPrintable(compared));
    const QString section = compared.mid(at);
    // Each of the eight rows carries one of the two classes: a changed knob gives 1 diff and 7
    // notdiff, otherwise 0 and 8.
    QCOMPARE(section.count(QStringLiteral("<tr class='diff'>")), knobsSame ? 0 : 1);
    QCOMPARE(section.count(QStringLiteral("<tr class='notdiff'>")), knobsSame ? 8 : 7);
    if (!knobsSame) {
        // A marked row holds both values, this panel's first and the compared panel's after it.
        const QString marked = QStringLiteral("<tr class='diff'>\n%1%2</tr>\n")
                                   .arg(front.panel.toHtml(front.panel.widget(row)),
                                        other.panel.toHtml(other.panel.widget(row)));
        QVERIFY2(section.contains(marked), qPrintable(marked));
    }
    QVERIFY(section.endsWith(QStringLiteral("</table>\n</div>\n")));
    QCOMPARE(compared.count(QStringLiteral("<div")), compared.count(QStringLiteral("</div>")));
}

CORVANE_TEST_MAIN(tst_Vch3070FrontPanel)
#include "tst_vch3070frontpanel.moc"
