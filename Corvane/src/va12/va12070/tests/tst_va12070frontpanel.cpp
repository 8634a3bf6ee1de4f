// The VA12-070 faceplate: the VA12-001's legends, lower on its taller face, picked as a user does.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "frontpanelcontrols.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "legendclicks.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001frontpanel.h"
#include "va12001widgets.h"
#include "va12070frontpanel.h"
#include "va12070model.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QListWidget>

#include <memory>
#endif

namespace {

using Va12070Face = CorvaneTest::FrontPanelControls<Va12070Model, Va12001Widgets, Va12070FrontPanel>;

} // namespace

// Each test builds its own Va12070Face, so the legend picked in one does not reach the other. Only
// the installed data files are shared.
class tst_Va12070FrontPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void legends_lowerOnTheirOwnFace();
    void movedLegend_pickedByClicks();
};

void tst_Va12070FrontPanel::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // Comes after both installs, since the files have to be in place before they are opened.
    RtsFile::instance()->openFiles();
}

void tst_Va12070FrontPanel::legends_lowerOnTheirOwnFace()
{
    Va12070Face face;
    const Va12070FrontPanel &panel = face.panel;
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VA12-070 Faceplate"));
    const QSize plate = panel.backgroundItem->pixmap().size();
    QCOMPARE(plate, QSize(1066, 437));
    // These are the VA12-001's line positions plus the shifts 90, 70, 70 and 70 from
    // setRowsAndCols(). Taking the shifts off again gives 18, 178, 192 and 296.
    QCOMPARE(panel.legendLineY, (QList<int>{108, 248, 262, 366}));

    // The columns and the places in the grid stay the VA12-001's.
    CorvaneTest::ProductControls<Va12070Model, Va12001Widgets> other;
    // A plain VA12-001 panel on controls of its own serves as the reference. Columns, and the line
    // and column given to each row, must match it because the override touches legendLineY alone.
    Va12001FrontPanel base(other.widgets.get());
    base.init();
    QCOMPARE(panel.legendColumnX, base.legendColumnX);
    QCOMPARE(panel.legendColumn, base.legendColumn);
    QCOMPARE(panel.legendLine, base.legendLine);
    QCOMPARE(panel.proxies.keys(), CvnModel::rowRange(1, 16));

    const QList<QGraphicsItem *> items = panel.view->graphicsScene->items();
    for (int row = 1; row <= 16; ++row) {
        CvnButtonLegend *legend = face.legend(row);
        QVERIFY(legend);
        QVERIFY(items.contains(legend->textItem));
        // A row is looked up in two steps, first its column and line index, then the pixel
        // position of each. Row 10 ends at x 588 and y 366, the last entry of legendLineY.
        const QPoint at(panel.legendColumnX.at(panel.legendColumn.value(row)),
                        panel.legendLineY.at(panel.legendLine.value(row)));
        QCOMPARE(legend->textItem->pos().toPoint(), at);
        // Each legend lies on the face, in its button's window.
        QVERIFY2(QRect(QPoint(0, 0), plate).contains(legend->textItem->sceneBoundingRect().toRect()),
                 qPrintable(QString::number(row)));
    }
    // Rows 1, 11, 16 and 10 stand for the four lines in order, y 108, 248, 262 and 366. The fixed
    // numbers also catch an error in the tables that the loop above reads its expectation from.
    QCOMPARE(face.legend(1)->textItem->pos().toPoint(), QPoint(126, 108));
    QCOMPARE(face.legend(11)->textItem->pos().toPoint(), QPoint(126, 248));
    QCOMPARE(face.legend(16)->textItem->pos().toPoint(), QPoint(738, 262));
    QCOMPARE(face.legend(10)->textItem->pos().toPoint(), QPoint(588, 366));
}

// COM10's legend, on the bottom line, opens its list where it is now and takes the user's pick.
void tst_Va12070FrontPanel::movedLegend_pickedByClicks()
{
    Va12070Face face;
    Va12070FrontPanel &panel = face.panel;
    panel.resize(1200, 640);
    panel.show();
    // The clicks that follow go to places in the view, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    const int row = 10;
    CvnButtonLegend *legend = face.legend(row);
    QGraphicsProxyWidget *proxy = panel.proxies.value(row);
    QVERIFY(proxy);
    // The list starts hidden, so a successful openLegendList() below is due to the click.
    QVERIFY(!proxy->isVisible());
    QVERIFY(CorvaneTest::openLegendList(panel.view, legend, proxy));

    const QString current = face.controls.editValue(row).toString();
    QString pick;
    // Takes the first entry that is neither blank nor hyphenated, is not this row's current legend
    // and is not in use on any of the 16 rows. The loop ends as soon as pick is filled.
    for (int i = 0; i < legend->listWidget->count() && pick.isEmpty(); ++i) {
        const QString choice = legend->listWidget->item(i)->text();
        bool taken = false;
        for (int other = 1; other <= 16; ++other)
            taken = taken || face.controls.editValue(other).toString() == choice;
        if (choice != current && !taken && !choice.trimmed().isEmpty() && !choice.contains(QLatin1Char('-')))
            pick = choice;
    }
    // If the list offers no such entry the test stops here, as there would be nothing to click.
    QVERIFY(!pick.isEmpty());
    // The pick is not in use elsewhere, so no message is expected; one that does appear is
    // answered, and its text is shown by the check below.
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(CorvaneTest::clickLegendEntry(panel.view, legend, proxy, pick));
    // Polls instead of comparing once, which gives the click time to work its way through the
    // event loop into the model.
    QTRY_COMPARE(face.controls.editValue(row).toString(), pick);
    QVERIFY2(!none.answered(), qPrintable(none.text()));
    // Both sides are trimmed so that padding around the legend does not count as a difference.
    QCOMPARE(legend->textItem->toPlainText().trimmed(), pick.trimmed());
}

CORVANE_TEST_MAIN(tst_Va12070FrontPanel)
#include "tst_va12070frontpanel.moc"
