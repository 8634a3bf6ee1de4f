/*
 * Exercises the panels that lay product controls over a picture: placement, captions, the pop-up
 * lists of the legends, HTML reports and comparisons, the scaling of the view and the main page's
 * copy of the face. Apart from the scaling test, the tests build their own Product (a model, the
 * widgets object over it and the legend controls), give the widgets object to a panel, call init()
 * and then read the panel's maps, scene and report. Edits enter through the model, the widgets
 * object or simulated clicks and are checked where they should come out. The tests share just the
 * path of the faceplate picture, which initTestCase() has to write first.
 */
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnlineedit.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "graphicsectionpanel.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "legendfrontpanel.h"
#include "logcapture.h"
#include "mainsectionpanel.h"
#include "panelhtml.h"
#include "testmain.h"
#include "testmodel.h"
#include "vcore.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextStream>
#include <QUndoStack>

#include <memory>
#endif

using PanelTest::FirstLegend;
using PanelTest::LastLegend;
using PanelTest::LegendFrontPanel;

namespace {

// Size of the written faceplate. The expected sizes of pictures derive from it: a report shows 240
// x 160, a comparison half of that on each side, 120 x 80.
const int PictureWidth = 240;
const int PictureHeight = 160;

// A faceplate: dark grey with a red square at the top-left corner.
QString writeFaceplate()
{
    // QPixmap needs a running GUI application, so this has to be called from a test slot and not
    // from a static initialiser.
    QPixmap picture(PictureWidth, PictureHeight);
    picture.fill(QColor(40, 40, 40));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 8, 8, Qt::red);
    // Painting has to be finished before the pixmap is saved below; the painter would otherwise
    // still be active on it.
    painter.end();
    const QString path = VCore::programPath(QStringLiteral("faceplate.png"));
    // An empty string reports that the file could not be written; initTestCase() checks for it.
    return picture.save(path, "PNG") ? path : QString();
}

// A product's front panel: four legends; row 24 on line 1, column 2; row 25 at line 0,
// column 1; rows 26 and 27 are missing from the tables.
class TestFrontPanel : public LegendFrontPanel
{
public:
    // The tables are filled here because init() places the legends from them, so they have to be
    // complete before it is called.
    TestFrontPanel(CvnProductWidgets *widgets, const QString &picture)
        : LegendFrontPanel(widgets, picture)
    {
        legendColumnX = {10, 80, 150};
        legendLineY = {20, 110};
        legendLine[FirstLegend] = 1;
        legendColumn[FirstLegend] = 2;
        legendLine[FirstLegend + 1] = 0;
        legendColumn[FirstLegend + 1] = 1;
    }
};

// One product's model, widgets object and legend controls.
struct Product
{
    // The model is set up with a new file before any control is made. The controls come after
    // that, so the closing refresh() tells them the values the model already holds.
    Product()
    {
        model.afterCreated();
        model.newFile();
        for (int row = FirstLegend; row <= LastLegend; ++row) {
            // The cast is unchecked: it relies on ButtonLegendWidget making a CvnButtonLegend. The
            // control is made without a parent widget.
            auto *legend = static_cast<CvnButtonLegend *>(widgets.createWidget(
                CvnProductWidgets::ButtonLegendWidget, row, QStringLiteral("legend%1").arg(row), nullptr));
            legend->setItems({QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("NAV1"),
                              QStringLiteral("NAV2"), QStringLiteral("ICS ")});
        }
        refresh();
    }
    void refresh()
    {
        // Calls the change handler by hand for the value column from row 0 to the last row, as if
        // the whole column had just changed.
        widgets.onModelDataChanged(model.index(0, CvnModel::CurrentValueColumn),
                                   model.index(TestModel::RowCount - 1, CvnModel::CurrentValueColumn));
    }
    void set(int row, const QString &text)
    {
        // Writes straight into the model, not through the widgets object. The tests use
        // widgets.setModelData() instead where the edit has to be one that undoStack can take
        // back.
        model.setData(model.index(row, CvnModel::CurrentValueColumn), text, Qt::EditRole);
    }
    // Declared before widgets, which takes its address: members are built in this order and
    // destroyed in reverse, so the model outlives the widgets object.
    TestModel model;
    CvnProductWidgets widgets{&model};
};

const int OwnerRow = TestModel::FirstTextRow + 4;

// A plain graphic panel over the faceplate, initialised, with a line edit made for OwnerRow.
struct SettingsPanel
{
    // The members are initialised in the order of their declaration: product, then the control
    // made from its widgets object, then the panel. The control therefore exists before any
    // addWidget() call looks for it.
    explicit SettingsPanel(const QString &picture)
        : control(product.widgets.createWidget(CvnProductWidgets::LineEditWidget, OwnerRow,
                                               QStringLiteral("owner"), nullptr)),
          panel(&product.widgets, QStringLiteral("settings"))
    {
        // Has to be set before init(), which makes the background item from this path.
        panel.backgroundPixmap = picture;
        panel.init();
    }
    Product product;
    CvnWidget *control;
    GraphicSectionPanel panel;
};

// Decodes the PNG pictures embedded in a report, in document order. Only tags written exactly as
// in the pattern, with src as the sole attribute, are found. Data that can't be decoded still adds
// a null image, so the length of the list counts tags, and it is the size checks of the callers
// that show a broken picture.
QList<QImage> inlineImages(const QString &html)
{
    QList<QImage> images;
    const QRegularExpression img(QStringLiteral("<img src='data:image/png;base64,([^']*)'/>"));
    auto it = img.globalMatch(html);
    while (it.hasNext()) {
        QImage image;
        image.loadFromData(QByteArray::fromBase64(it.next().captured(1).toLatin1()), "PNG");
        images << image;
    }
    return images;
}

} // namespace

// QtTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// supplies the rows for the test of the same name, which then runs once per row.
class tst_GraphicPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void graphicPanel_widgetAtOrigin_sitsAtPictureTopLeft();
    void graphicPanel_duplicateRow_warnsOnceAndKeepsSecond();
    void graphicPanel_caption_namesTheRowAndGoesWithItsControl();
    void graphicPanel_missingPicture_emptyPixmap();
    void graphicPanel_report_onlyTitle();
    void view_showsWholeScene_data();
    void view_showsWholeScene();

    void frontPanel_init_noteAndLegendPlacement();
    void frontPanel_rowWithoutControl_placesNothing();
    void frontPanel_clickLegend_choiceReachesModel();
    void frontPanel_report_oneFullPicture();
    void frontPanel_compare_data();
    void frontPanel_compare();
    void mainPage_facePicture_followsTheModelWhileShown_data();
    void mainPage_facePicture_followsTheModelWhileShown();

private:
    // Path of the faceplate file, set once by initTestCase() and only read afterwards.
    QString m_picture;
};

// QtTest calls this slot before the tests, and a failed check here keeps them from running, so
// they can rely on the tables and on a picture that exists.
void tst_GraphicPanels::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
    m_picture = writeFaceplate();
    QVERIFY(!m_picture.isEmpty());
}

void tst_GraphicPanels::graphicPanel_widgetAtOrigin_sitsAtPictureTopLeft()
{
    SettingsPanel fixture(m_picture);
    GraphicSectionPanel &panel = fixture.panel;
    CvnWidget *control = fixture.control;
    const int row = OwnerRow;
    QCOMPARE(panel.titleLabel->text(), panel.headerTitle);
    QVERIFY(panel.backgroundItem);
    QCOMPARE(panel.backgroundItem->pixmap().size(), QSize(PictureWidth, PictureHeight));
    QCOMPARE(panel.backgroundItem->scene(), panel.view->scene());

    QGraphicsProxyWidget *proxy = panel.addWidget(row, 0, 0);
    QVERIFY(proxy);
    QCOMPARE(proxy->widget(), control);
    // Scene rectangles are compared, not positions, so an offset of either item within the scene
    // would show up.
    QCOMPARE(proxy->sceneBoundingRect().topLeft(), panel.backgroundItem->sceneBoundingRect().topLeft());
    QCOMPARE(panel.positions.value(row), QPoint(0, 0));
    QCOMPARE(panel.proxies.value(row), proxy);
    // The picture tells what the control is: its name label is hidden.
    QVERIFY(control->findChild<QLabel *>(QStringLiteral("namelabel"))->isHidden());
    // Later items lie above the picture.
    QVERIFY(panel.view->scene()->items(QPointF(1, 1)).first() != panel.backgroundItem);

    // The report picture is the picture's part of the scene, at its size; the control covers
    // the red corner, the rest of the face shows.
    const QImage picture = panel.viewToPixmap().toImage();
    // The size has to be that of the picture, not that of the view or of the whole scene.
    QCOMPARE(picture.size(), QSize(PictureWidth, PictureHeight));
    // The point (238, 158) lies near the far corner, well away from the control at the origin, so
    // the plain grey of the faceplate must show there.
    QCOMPARE(picture.pixelColor(PictureWidth - 2, PictureHeight - 2), QColor(40, 40, 40));
    // The red square covers 0 to 7 in both directions; red at (2, 2) would mean that the control
    // was not drawn over the picture.
    QVERIFY(picture.pixelColor(2, 2) != QColor(Qt::red));
}

void tst_GraphicPanels::graphicPanel_duplicateRow_warnsOnceAndKeepsSecond()
{
    SettingsPanel fixture(m_picture);
    GraphicSectionPanel &panel = fixture.panel;
    CvnWidget *control = fixture.control;
    const int row = OwnerRow;

    // Made before the first placing, so the check for zero messages and the check for one cover
    // both calls.
    CorvaneTest::LogCapture log;
    QGraphicsProxyWidget *first = panel.addWidget(row, 10, 10);
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("Duplicate Row")), 0);
    QGraphicsProxyWidget *second = panel.addWidget(row, 50, 60);
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("***WARNING GraphicSectionPanel::addWidget Duplicate Row: %1")
                                          .arg(row)),
             1);
    // Both maps are keyed by row, so the second placing replaces the entry of the first.
    QCOMPARE(panel.proxies.value(row), second);
    QCOMPARE(panel.positions.value(row), QPoint(50, 60));
    // The control moved to the second proxy.
    QCOMPARE(second->widget(), control);
    // Reads the first proxy after the second placing, so addWidget() must not have deleted it by
    // then; it merely no longer holds the control.
    QVERIFY(first->widget() != control);
    QCOMPARE(second->pos(), QPointF(50, 60));
}

// Every placed control says what it sets: the row's name stands above it (or on its left where
// the panel asks), moves with it and leaves the page with it; a control placed again keeps one.
void tst_GraphicPanels::graphicPanel_caption_namesTheRowAndGoesWithItsControl()
{
    SettingsPanel fixture(m_picture);
    GraphicSectionPanel &panel = fixture.panel;
    const int row = OwnerRow;
    // The expected caption text is taken from the model's name column, not from the panel.
    const QString name = panel.model()->data(panel.model()->index(row, CvnModel::NameColumn), Qt::DisplayRole).toString();
    QVERIFY(!name.isEmpty());
    // Searches the scene itself, not panel.captions, so a caption left behind by an earlier
    // placing would be counted too. Hidden items are included, since items() without arguments
    // returns them all.
    const auto captionsOnPage = [&panel] {
        QList<QGraphicsProxyWidget *> found;
        for (QGraphicsItem *item : panel.view->scene()->items()) {
            auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
            if (proxy && proxy->widget() && proxy->widget()->objectName() == QLatin1String("caption"))
                found << proxy;
        }
        return found;
    };

    QGraphicsProxyWidget *control = panel.addWidget(row, 100, 120);
    QVERIFY(control);
    QCOMPARE(captionsOnPage().size(), 1);
    QGraphicsProxyWidget *caption = captionsOnPage().first();
    QCOMPARE(caption, panel.captions.value(row));
    QCOMPARE(qobject_cast<QLabel *>(caption->widget())->text(), name);
    // The control is at (100, 120): the caption starts at the same x and ends at most 10 units
    // above the control's top edge, so its bottom lies between 110 and 120.
    QCOMPARE(caption->sceneBoundingRect().left(), 100.0);
    QVERIFY(caption->sceneBoundingRect().bottom() <= 120);
    QVERIFY(caption->sceneBoundingRect().bottom() >= 110);

    // Only the control is moved. The caption has to follow by itself, to x = 200 with its bottom
    // between 140 and 150.
    control->setPos(200, 150);
    QCOMPARE(caption->sceneBoundingRect().left(), 200.0);
    QVERIFY(caption->sceneBoundingRect().bottom() <= 150);
    QVERIFY(caption->sceneBoundingRect().bottom() >= 140);
    // Hiding the control must hide its caption; it is shown again before the next placing.
    control->hide();
    QVERIFY(!caption->isVisible());
    control->show();

    // Placed again, on the left: one caption, ending just before the control, beside its middle.
    panel.captionSides[row] = GraphicSectionPanel::CaptionLeft;
    // The side was entered in captionSides before this call, so this placing uses it. The old
    // caption pointer is not used again: the caption is looked up anew below.
    control = panel.addWidget(row, 300, 300);
    QCOMPARE(captionsOnPage().size(), 1);
    caption = captionsOnPage().first();
    QVERIFY(caption->sceneBoundingRect().right() <= 300);
    QVERIFY(caption->sceneBoundingRect().right() >= 290);
    // Together with the next check, the control's middle line has to run through the caption's
    // height.
    QVERIFY(caption->sceneBoundingRect().top() <= control->sceneBoundingRect().center().y());
    QVERIFY(caption->sceneBoundingRect().bottom() >= control->sceneBoundingRect().center().y());

    // A panel that takes a control off its page takes its caption too.
    panel.view->scene()->removeItem(control);
    QVERIFY(captionsOnPage().isEmpty());
    // removeItem() passes ownership of the proxy to the caller, hence the delete. A proxy and its
    // embedded widget are destroyed together, so fixture.control must not be used after this.
    delete control;
}

// A path that can't be loaded must still give a background item, holding a null pixmap, so code
// that uses backgroundItem needs no extra check for it.
void tst_GraphicPanels::graphicPanel_missingPicture_emptyPixmap()
{
    Product product;
    GraphicSectionPanel panel(&product.widgets, QStringLiteral("settings"));
    panel.backgroundPixmap = VCore::programPath(QStringLiteral("nosuchpicture.png"));
    panel.init();
    QVERIFY(panel.backgroundItem);
    QVERIFY(panel.backgroundItem->pixmap().isNull());
    QVERIFY(panel.viewToPixmap().isNull());

    CorvaneTest::LogCapture log;
    // Product makes controls for the legend rows only. A row without one gives a null proxy and a
    // single warning, which callers of addWidget() have to expect.
    QVERIFY(!panel.addWidget(TestModel::FirstPinRow, 0, 0));
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("No control for row")), 1);
}

void tst_GraphicPanels::graphicPanel_report_onlyTitle()
{
    SettingsPanel fixture(m_picture);
    GraphicSectionPanel &panel = fixture.panel;
    panel.setTitle(QStringLiteral("Settings"));
    panel.addWidget(OwnerRow, 5, 5);
    // Passing the panel as its own counterpart gives the plain report, not a comparison. The
    // control placed above leaves no trace in it.
    QCOMPARE(panelHtml(panel, &panel), QStringLiteral("<h2>Settings</h2>\n"));
}

void tst_GraphicPanels::frontPanel_init_noteAndLegendPlacement()
{
    Product product;
    TestFrontPanel panel(&product.widgets, m_picture);
    // Title and icon are there straight after construction, before init().
    QCOMPARE(panel.title, QStringLiteral("Front Panel Switches"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/frontpanel"));
    panel.init();

    QVERIFY(panel.noteLabel);
    QCOMPARE(panel.noteLabel->text(), QStringLiteral("<center><h3>Click on legends to select new text.</h3></center>"));
    // indexOf() gives -1 for a widget that is not in the layout.
    QVERIFY(panel.topRowLayout->indexOf(panel.noteLabel) >= 0);

    struct Expected
    {
        int row;
        QPointF at;
    };
    // Rows missing from the tables count as index 0 and are entered so.
    const QList<Expected> expected = {{FirstLegend, QPointF(150, 110)},
                                      {FirstLegend + 1, QPointF(80, 20)},
                                      {FirstLegend + 2, QPointF(10, 20)},
                                      {FirstLegend + 3, QPointF(10, 20)}};
    for (const Expected &e : expected) {
        auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets.widget(e.row));
        QVERIFY(legend);
        QCOMPARE(legend->textItem->scene(), panel.view->scene());
        QCOMPARE(legend->textItem->pos(), e.at);
        QVERIFY(legend->textItem->flags() & QGraphicsItem::ItemIsFocusable);
        QCOMPARE(legend->maximumSize(), QSize(60, 70));
        QGraphicsProxyWidget *proxy = panel.proxies.value(e.row);
        QVERIFY(proxy);
        QCOMPARE(proxy->objectName(), QStringLiteral("Proxy%1").arg(legend->objectName()));
        // The proxy holds the legend's list, not the legend control. The text lies in the scene as
        // an item of its own, and the list is a separate pop-up above it.
        QCOMPARE(proxy->widget(), legend->listWidget);
        QCOMPARE(proxy->zValue(), 2.0);
        QCOMPARE(proxy->windowType(), Qt::Popup);
        // The list is offset from its text by 10 in both directions: for FirstLegend, at (150,
        // 110), it sits at (160, 120).
        QCOMPARE(proxy->pos(), e.at + QPointF(10, 10));
        QVERIFY(!proxy->isVisible());
    }
    // The default of -1 tells an entry of 0, made by init(), from an entry that is still missing.
    QCOMPARE(panel.legendLine.value(FirstLegend + 3, -1), 0);
    QCOMPARE(panel.legendColumn.value(FirstLegend + 2, -1), 0);
    // The legends show the model's texts.
    QCOMPARE(qobject_cast<CvnButtonLegend *>(product.widgets.widget(FirstLegend))->text(), QStringLiteral("COM1"));
}

void tst_GraphicPanels::frontPanel_rowWithoutControl_placesNothing()
{
    Product product;
    TestFrontPanel panel(&product.widgets, m_picture);
    panel.init();
    // Counted after init(), so any item added by the call below shows as a difference.
    const int itemsBefore = panel.view->scene()->items().size();
    panel.addButtonLegendComboBox(TestModel::FirstTextRow + 6);
    QVERIFY(!panel.proxies.contains(TestModel::FirstTextRow + 6));
    QCOMPARE(panel.view->scene()->items().size(), itemsBefore);

    // A table index past the end of the positions is the derived panel's fault: nothing is read
    // past the list and nothing is placed.
    panel.legendColumn[FirstLegend + 3] = 7;
    // init() has already placed this legend. Its map entry is removed so that contains() below
    // reports on the new call alone. Column 7 is out of range, as legendColumnX has three entries,
    // 0 to 2.
    panel.proxies.remove(FirstLegend + 3);
    CorvaneTest::LogCapture log;
    panel.addButtonLegendComboBox(FirstLegend + 3);
    QVERIFY(!panel.proxies.contains(FirstLegend + 3));
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("out of the tables")), 1);
}

void tst_GraphicPanels::frontPanel_clickLegend_choiceReachesModel()
{
    Product product;
    TestFrontPanel panel(&product.widgets, m_picture);
    panel.init();
    panel.resize(500, 400);
    panel.show();
    // The clicks below go to the viewport at mapped positions, so the window must be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets.widget(FirstLegend));
    QGraphicsProxyWidget *proxy = panel.proxies.value(FirstLegend);
    GraphicsView *view = panel.view;
    // Brings the legend into the viewport; mapFromScene() could otherwise give a point outside it.
    view->centerOn(legend->textItem);
    const QPointF legendCentre = legend->textItem->sceneBoundingRect().center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(legendCentre));
    // Opening the list may need the event loop, so the check is repeated until it holds or times
    // out.
    QTRY_VERIFY(proxy->isVisible());
    QTRY_VERIFY(legend->listWidget->count() > 0);
    // The list opens beside its legend, where the panel put it.
    QCOMPARE(proxy->pos(), legend->textItem->pos() + QPointF(10, 10));

    // Pick "NAV2" in the list, as the user does.
    QListWidgetItem *entry = legend->listWidget->findItems(QStringLiteral("NAV2"), Qt::MatchExactly).value(0);
    QVERIFY(entry);
    // visualItemRect() is in the coordinates of the list's viewport. The point is mapped from
    // there to the list widget, then through the proxy to the scene, and last to the view.
    const QRect itemRect = legend->listWidget->visualItemRect(entry);
    const QPointF inScene =
        proxy->mapToScene(QPointF(legend->listWidget->viewport()->mapTo(legend->listWidget, itemRect.center())));
    // May scroll the view, so the scene point is turned into a view position only after this call.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    // The choice has to arrive in the model, not just in the legend's own text, and the list
    // closes afterwards.
    QTRY_COMPARE(product.model.data(product.model.index(FirstLegend, CvnModel::CurrentValueColumn), Qt::EditRole)
                     .toString(),
                 QStringLiteral("NAV2"));
    QCOMPARE(legend->text(), QStringLiteral("NAV2"));
    QTRY_VERIFY(!proxy->isVisible());
}

void tst_GraphicPanels::frontPanel_report_oneFullPicture()
{
    Product product;
    TestFrontPanel panel(&product.widgets, m_picture);
    panel.init();
    const QString html = panelHtml(panel, &panel);
    QVERIFY(html.startsWith(QStringLiteral("<h2>Front Panel Switches</h2>\n<h3>Removable Legends Assignments</h3>\n"
                                           "<center><img src='data:image/png;base64,")));
    QVERIFY(html.endsWith(QStringLiteral("'/></center>\n")));
    QVERIFY(!html.contains(QStringLiteral("<table>")));
    QVERIFY(!html.contains(QStringLiteral("<div")));
    // The plain report holds one picture at full size, whereas a comparison holds two at half
    // size.
    const QList<QImage> images = inlineImages(html);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().size(), QSize(PictureWidth, PictureHeight));
    // The one-argument form is the same report.
    QString single;
    QTextStream stream(&single);
    panel.output(stream);
    // Text may still be in the stream's buffer, so it is flushed before the string is read.
    stream.flush();
    QCOMPARE(single, html);
}

void tst_GraphicPanels::frontPanel_compare_data()
{
    QTest::addColumn<QString>("otherLegend"); // the other product's text of row FirstLegend + 2
    QTest::addColumn<bool>("equal");
    // NAV1 is what row FirstLegend + 2 already holds, so setting it leaves both products equal.
    QTest::newRow("same") << QStringLiteral("NAV1") << true;
    // Serves two checks: it differs from NAV1, and it contains characters that HTML must escape,
    // coming out as &lt;b&gt;&amp;.
    QTest::newRow("oneDiffers") << QStringLiteral("<b>&") << false;
}

void tst_GraphicPanels::frontPanel_compare()
{
    QFETCH(QString, otherLegend);
    QFETCH(bool, equal);
    Product mine;
    Product theirs;
    // Only the second product's model is changed, and refresh() is not called again; the panels
    // have to see the new text without it.
    theirs.set(FirstLegend + 2, otherLegend);
    TestFrontPanel panel(&mine.widgets, m_picture);
    TestFrontPanel other(&theirs.widgets, m_picture);
    panel.init();
    other.init();

    QCOMPARE(panel.cmp(&other), equal);
    // The comparison has to give the same answer from either side.
    QCOMPARE(other.cmp(&panel), equal);
    const QString html = panelHtml(panel, &other);
    QVERIFY2(html.startsWith(QStringLiteral("<h2>Front Panel Switches</h2>\n%1\n<h3>Removable Legends Assignments</h3>\n"
                                            "<table>\n<tr class='fpdiff'>\n<td width='50%'><img ")
                                 .arg(equal ? QStringLiteral("<div class='section'>")
                                            : QStringLiteral("<div class='diffsection'>"))),
             qPrintable(html.left(300)));
    QCOMPARE(html.count(QStringLiteral("<tr class='fpdiff'>")), 1);
    const QList<QImage> images = inlineImages(html);
    QCOMPARE(images.size(), 2);
    for (const QImage &image : images)
        QCOMPARE(image.size(), QSize(PictureWidth / 2, PictureHeight / 2));

    // One legend row per legend, this product's text first; texts are escaped.
    QCOMPARE(html.count(QStringLiteral("<tr class='diff'>")), equal ? 0 : 1);
    // The four legends give four rows in all: 4 alike and 0 different, or 3 alike and 1 different.
    QCOMPARE(html.count(QStringLiteral("<tr class='notdiff'>")), equal ? 4 : 3);
    QVERIFY(html.contains(QStringLiteral("<tr class='notdiff'><td class='widgetnameenabled'>COM1</td>"
                                         "<td class='widgetnameenabled'>COM1</td></tr>")));
    if (!equal) {
        QVERIFY(html.contains(QStringLiteral("<tr class='diff'><td class='widgetnameenabled'>NAV1</td>"
                                             "<td class='widgetnameenabled'>&lt;b&gt;&amp;</td></tr>")));
        // The raw text must not appear anywhere in the report, not even outside the legend table.
        QVERIFY(!html.contains(otherLegend));
    }
    QVERIFY(html.endsWith(QStringLiteral("</table>\n</div>\n")));
}

void tst_GraphicPanels::view_showsWholeScene_data()
{
    QTest::addColumn<QSize>("scene");
    QTest::addColumn<qreal>("scale");
    // At 601 x 601 this scene could be drawn larger, but the scale stops at 1.
    QTest::newRow("smaller than the view") << QSize(300, 200) << 1.0;
    // The longer side decides: 1200 at half size is 600, which fits in 601. The next row does the
    // same for the height.
    QTest::newRow("wider") << QSize(1200, 200) << 0.5;
    QTest::newRow("taller") << QSize(300, 1200) << 0.5;
}

// A scene larger than its view is drawn smaller, all of it in sight; a smaller one keeps its size.
void tst_GraphicPanels::view_showsWholeScene()
{
    QFETCH(QSize, scene);
    QFETCH(qreal, scale);
    GraphicsView view;
    // A frame would take its width from the viewport, and the room for the scene would be less
    // than the view's size.
    view.setFrameShape(QFrame::NoFrame);
    view.graphicsScene->addRect(QRectF(QPointF(0, 0), scene));
    // Room for the scene at half its size, a pixel to spare.
    view.resize(601, 601);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The scale is compared with a tolerance, since the exact fit of 1200 into 601 is slightly
    // above 0.5, and repeatedly, since it may be set only once the view has its final size.
    QTRY_VERIFY(qAbs(view.transform().m11() - scale) < 0.01);
    // Equal factors in both directions keep the scene's proportions.
    QCOMPARE(view.transform().m22(), view.transform().m11());
    // All of it in sight: nothing to scroll to.
    QVERIFY(!view.horizontalScrollBar()->isVisible());
    QVERIFY(!view.verticalScrollBar()->isVisible());
}

// The main page of a product with a legend face shows that face: a legend changed while the page
// is shown, on any road (a read, a file, a client's line or the data table set the row; the face
// page goes through its controls; undo), is on the page's picture at once.
void tst_GraphicPanels::mainPage_facePicture_followsTheModelWhileShown_data()
{
    // Names the way the change is made; the test picks its steps by this word.
    QTest::addColumn<QString>("road");
    QTest::newRow("row set") << QStringLiteral("set");
    QTest::newRow("control") << QStringLiteral("control");
    QTest::newRow("undo") << QStringLiteral("undo");
}

void tst_GraphicPanels::mainPage_facePicture_followsTheModelWhileShown()
{
    QFETCH(QString, road);
    Product product;
    // Declared before main, which is given its address, so the face is destroyed after the page
    // that uses it.
    TestFrontPanel face(&product.widgets, m_picture);
    face.init();
    MainSectionPanel main(&product.widgets, QStringLiteral("mainpanel"));
    main.init();
    main.setFacePanel(&face);
    const int row = FirstLegend;
    const QString other = QStringLiteral("NAV2");
    // An edit made before the page is shown, for the undo to take back.
    if (road == QLatin1String("undo"))
        product.widgets.setModelData(row, other);
    main.resize(900, 700);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The picture as the page's label holds it now; each call reads it afresh, so it can be
    // polled.
    const auto shown = [&main] {
        return main.productimageLabel->pixmap(Qt::ReturnByValue).toImage();
    };
    // The expected picture: the face drawn anew and scaled to the size of the label's pixmap. The
    // images are compared pixel by pixel, so the scaling here has to match that of the page,
    // smooth and without keeping the aspect ratio.
    const auto facePicture = [&face, &main] {
        const QSize size = main.productimageLabel->pixmap(Qt::ReturnByValue).size();
        return face.viewToPixmap()
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .toImage();
    };
    QTRY_COMPARE(shown(), facePicture());
    // Kept from before the change. For the undo row this already shows NAV2 and the change leads
    // back to COM1; the other rows go from COM1 to NAV2.
    const QImage before = shown();

    if (road == QLatin1String("set"))
        product.set(row, other);
    else if (road == QLatin1String("control"))
        product.widgets.setModelData(row, other);
    else
        product.widgets.undoStack->undo();
    QTRY_COMPARE(shown(), facePicture());
    // Needed besides the comparison above, which would also hold if the face and the page had both
    // stayed as they were.
    QVERIFY(shown() != before);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, at the end.
CORVANE_TEST_MAIN(tst_GraphicPanels)
#include "tst_graphicpanels.moc"
