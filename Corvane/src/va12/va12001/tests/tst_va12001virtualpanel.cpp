// The VA12-001 virtual panel as the product lays it out, without a link: its rows, its picture,
// its controls on the picture and the legend lock.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "frontpanelcontrols.h"
#include "graphicsview.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001model.h"
#include "va12001virtualpanel.h"
#include "va12001widgets.h"
#include "vled.h"
#include "vrx2001model.h"
#include "vrx2001widgets.h"

#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QToolBar>

#include <memory>
#endif

namespace {

using Va12001VpFront = CorvaneTest::FrontPanelControls<Va12001Model, Va12001Widgets, Va12001VirtualPanel>;

// Both ends are included, so 36 to 45 gives ten rows; a last row below the first gives an empty
// list.
QList<int> va12001VpRange(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows << row;
    return rows;
}

} // namespace

// The first two tests only read the shared front, so one is enough for them. The lock test shows,
// clicks and edits its panel and therefore makes its own, and the last test builds a panel over
// another product's controls.
class tst_Va12001VirtualPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rowsPictureAndTools();
    void controls_onThePicture_data();
    void controls_onThePicture();
    void legendLock_userChecksBox_legendsLocked();
    void rowLists_anotherProductsModel_none();

private:
    std::unique_ptr<Va12001VpFront> m_front;
};

// The files are staged and opened before the front is made, because making it creates the model,
// the controls and the panel in one go.
void tst_Va12001VirtualPanel::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    m_front = std::make_unique<Va12001VpFront>();
}

void tst_Va12001VirtualPanel::cleanupTestCase()
{
    m_front.reset();
}

void tst_Va12001VirtualPanel::rowsPictureAndTools()
{
    const Va12001VirtualPanel &panel = m_front->panel;
    QVERIFY(!panel.isPrintable());
    QCOMPARE(panel.title, QStringLiteral("Virtual Front Panel"));
    QCOMPARE(panel.firstButtonLegendRow(), 17);
    QCOMPARE(panel.lastButtonLegendRow(), 35);
    QCOMPARE(panel.lockButtonLegendsRow(), 70);
    // Switch and knob lists have the same lengths, and the two rows of a channel lie 16 apart:
    // COM1 has switch 36 and knob 52, the last receiver has 49 and 65.
    QCOMPARE(panel.txEnableSwitchRows(), va12001VpRange(36, 45));
    QCOMPARE(panel.rxEnableSwitchRows(), va12001VpRange(46, 49));
    QCOMPARE(panel.txVolumeKnobRows(), va12001VpRange(52, 61));
    QCOMPARE(panel.rxVolumeKnobRows(), va12001VpRange(62, 65));
    QCOMPARE(panel.txRotatryKnobRow(), 69);
    QCOMPARE(panel.masterRxVolumeKnobRow(), 67);
    QCOMPARE(panel.voxVolumeKnobRow(), 68);
    QCOMPARE(panel.icsVolumeKnobRow(), 66);
    QCOMPARE(panel.emerNormSwitchRow(), 50);
    QCOMPARE(panel.xmitIcsSwitchRow(), 51);

    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/Single User Virtual Panel"));
    // The face's controls sit where the dual controller's picture has them: 880 x 440.
    QCOMPARE(panel.backgroundItem->pixmap().size(), QSize(880, 440));
    // The lock box of row 70 beside the link LED and the tools.
    QHBoxLayout *top = panel.topRowLayout;
    QCOMPARE(top->itemAt(0)->widget(), panel.productControlLed);
    QCOMPARE(top->itemAt(1)->widget(), panel.productControlToolBar);
    // Compares pointers, so the box in the layout must be the very control made for row 70.
    QCOMPARE(top->itemAt(2)->widget(), m_front->controls.widgets->widget(70));
}

// The four ranges follow on from each other, so together they cover rows 17 to 69 without a gap.
void tst_Va12001VirtualPanel::controls_onThePicture_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("kind");
    QTest::newRow("legends") << 17 << 35 << "legend";
    QTest::newRow("COM and NAV switches, EMER/NORM, XMIT/ICS") << 36 << 51 << "switch";
    QTest::newRow("COM and NAV, ICS, master and VOX knobs") << 52 << 68 << "knob";
    QTest::newRow("TX selector") << 69 << 69 << "selector";
}

void tst_Va12001VirtualPanel::controls_onThePicture()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, kind);
    // In scene coordinates, like the control rectangles it is compared with below.
    const QRectF picture = m_front->panel.backgroundItem->sceneBoundingRect();
    for (int row = first; row <= last; ++row) {
        CvnWidget *control = m_front->controls.widgets->widget(row);
        // Stays null when the control is missing or of another class, as qobject_cast then gives
        // null. The check after the branches fails with the row number instead of the test
        // crashing.
        QGraphicsItem *item = nullptr;
        if (kind == QLatin1String("legend")) {
            auto *legend = qobject_cast<CvnButtonLegend *>(control);
            item = legend ? legend->textItem : nullptr;
        } else if (kind == QLatin1String("switch")) {
            auto *lever = qobject_cast<CvnToggleSwitch *>(control);
            item = lever ? lever->item : nullptr;
            // Row 51 has three positions, XMIT, centre and ICS; the other levers have two. The
            // guard keeps a failed cast from being used before the check below reports it.
            if (lever)
                QCOMPARE(lever->positionsCount(), row == 51 ? 3 : 2);
        } else if (kind == QLatin1String("selector")) {
            auto *selector = qobject_cast<CvnRotaryKnob *>(control);
            item = selector ? selector->item : nullptr;
        } else {
            auto *knob = qobject_cast<CvnKnob *>(control);
            item = knob ? knob->item : nullptr;
        }
        QVERIFY2(item, qPrintable(QStringLiteral("row %1").arg(row)));
        // A control's item could exist without having been placed, so it must also belong to the
        // scene the panel's view shows.
        QCOMPARE(item->scene(), m_front->panel.view->scene());
        // Tests the centre only, so a control may reach over the picture's edge.
        QVERIFY2(picture.contains(item->sceneBoundingRect().center()), qPrintable(QStringLiteral("row %1").arg(row)));
    }
}

void tst_Va12001VirtualPanel::legendLock_userChecksBox_legendsLocked()
{
    // A front of its own, since the test shows the panel and changes row 70, which the shared
    // front must not carry into other tests.
    Va12001VpFront front;
    Va12001VirtualPanel &panel = front.panel;
    panel.resize(1000, 600);
    panel.show();
    // Focus, keys and clicks need a window that is really on screen, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *lock = qobject_cast<CvnCheckBox *>(front.controls.widgets->widget(70));
    QVERIFY(lock && lock->checkBox->isVisible());
    // Checked before the lock is used; otherwise legends that were disabled from the start would
    // pass as locked.
    for (int row = 17; row <= 35; ++row)
        QVERIFY(front.legend(row)->textItem->isEnabled());

    lock->checkBox->setFocus();
    QTRY_VERIFY(lock->checkBox->hasFocus());
    QTest::keyClick(lock->checkBox, Qt::Key_Space);
    // Waits for the edit to arrive in the model, as it need not be there when keyClick returns.
    QTRY_COMPARE(front.controls.editValue(70).toInt(), 1);
    for (int row = 17; row <= 35; ++row)
        QVERIFY2(!front.legend(row)->textItem->isEnabled(), qPrintable(QString::number(row)));
    // A click on a locked legend opens nothing.
    CvnButtonLegend *legend = front.legend(35);
    GraphicsView *view = panel.view;
    // Scrolls the legend into view first. mapFromScene turns its centre into viewport coordinates,
    // and a point outside the viewport would make the click prove nothing.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QVERIFY(!panel.proxies.value(35)->isVisible());

    // Unlocks with the mouse where the keyboard locked, so both ways of using the box are covered.
    QTest::mouseClick(lock->checkBox, Qt::LeftButton);
    QTRY_COMPARE(front.controls.editValue(70).toInt(), 0);
    for (int row = 17; row <= 35; ++row)
        QVERIFY(front.legend(row)->textItem->isEnabled());
}

// The row lists come from the VA12-001 model only; another product's model gives none.
void tst_Va12001VirtualPanel::rowLists_anotherProductsModel_none()
{
    // Staged here because no other test in this class needs the second product's data.
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    CorvaneTest::ProductControls<Vrx2001Model, Vrx2001Widgets> controls;
    // The panel is given controls whose model is a Vrx2001Model. The four lists come back empty,
    // while the lock row is still 70 and so does not depend on the model's type.
    Va12001VirtualPanel panel(controls.widgets.get());
    QVERIFY(panel.txEnableSwitchRows().isEmpty());
    QVERIFY(panel.rxEnableSwitchRows().isEmpty());
    QVERIFY(panel.txVolumeKnobRows().isEmpty());
    QVERIFY(panel.rxVolumeKnobRows().isEmpty());
    QCOMPARE(panel.lockButtonLegendsRow(), 70);
}

CORVANE_TEST_MAIN(tst_Va12001VirtualPanel)
#include "tst_va12001virtualpanel.moc"
