/*
 * Tests item delegates by painting cells off screen, and a tree view by sending it mouse events.
 * Highlighting is judged from an image: the cell is painted on white and the coloured stretches of
 * its top pixel row are collected. For HTML cells a recording paint device collects the text
 * handed to it and how far right it reaches, so elision can be checked without comparing glyphs.
 * The tree tests first search a shown view for points on its links, then press, move and release
 * there and watch the signals.
 */
#ifndef Q_MOC_RUN
#include "vmodelroles.h"
#include "logcapture.h"
#include "testmain.h"
#include "vhighlightitemdelegate.h"
#include "vhtmlitemdelegate.h"
#include "vhtmltreeview.h"
#include "vsortfilterproxymodel.h"
#include "vsortfiltertreeproxymodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>
#endif

namespace {

// Serves as both the fill colour and the background test: bands() takes any other colour in the
// top pixel row for a highlight.
const QColor White(Qt::white);
// Test images are exactly one cell high, so pixel row 0 is the top of the cell. A highlight that
// did not reach that row would not be found.
constexpr int CellHeight = 20;

// Records the text runs painted on it and where each one ends on the x axis.
class TextRecorder : public QPaintDevice
{
public:
    // Implements just enough of QPaintEngine to catch text. The painted state is not tracked here,
    // as drawTextItem() asks the painter for its transform when it needs it.
    struct Engine : QPaintEngine
    {
        // Claiming all features keeps QPainter from emulating missing ones, for example by turning
        // text into paths, which would bypass drawTextItem().
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            text += item.text();
            // The position is relative to the painter's current transform, so it is mapped to
            // device coordinates first. With the painter moved by 3, a run at 0 that is 40 wide
            // ends at 43. The width itself is not mapped, so this holds for shifts but not for
            // scaling.
            const qreal left = painter()->transform().map(p).x();
            rightEdge = qMax(rightEdge, left + item.width());
        }
        Type type() const override { return QPaintEngine::User; }

        QString text;
        qreal rightEdge = 0;
    };

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const Engine &engine() const { return m_engine; }

protected:
    // Fixed values make the layout independent of the screen. The width of 600 exceeds the cells
    // painted on it, so text running past a cell still lands on the device and shows up in
    // rightEdge.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 600;
        case PdmHeight:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        // Qt expects this ratio as a scaled integer, so a ratio of 1 is the scale factor itself
        // and not 1.
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    // Mutable because paintEngine() is const but has to return a pointer through which the painter
    // changes the engine.
    mutable Engine m_engine;
};

// The same sum that Qt's common style uses for the gap between the edge of a cell and its text.
// The expected pixel positions are built on it.
int textMargin()
{
    return QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
}

// The x ranges of the highlight bands on the top pixel row of an image painted white.
QList<QPair<int, int>> bands(const QImage &image)
{
    QList<QPair<int, int>> found;
    int start = -1;
    // Runs one step past the last column, so a band touching the right edge is closed as well.
    // Colour in columns 5 to 9 opens a band at 5 and closes it at 10, giving the pair 5 and 9,
    // both inclusive.
    for (int x = 0; x <= image.width(); ++x) {
        const bool band = x < image.width() && image.pixelColor(x, 0) != White;
        if (band && start < 0)
            start = x;
        if (!band && start >= 0) {
            found << qMakePair(start, x - 1);
            start = -1;
        }
    }
    return found;
}

// A cell of the given width at the top left, in the application font.
QStyleOptionViewItem cellOption(int cellWidth)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, cellWidth, CellHeight);
    option.font = QApplication::font();
    return option;
}

QList<QPair<int, int>> paintHighlight(VHighLightItemDelegate &delegate, const QModelIndex &index, int cellWidth)
{
    // The image is wider than the cells painted, so a highlight spilling over the right edge of a
    // cell would be seen and not cut off by the image.
    QImage image(300, CellHeight, QImage::Format_ARGB32);
    image.fill(White);
    const QStyleOptionViewItem option = cellOption(cellWidth);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    painter.end();
    return bands(image);
}

// The text runs a delegate paints for the index, and the furthest right any of them ends.
struct PaintedText
{
    QString text;
    qreal rightEdge;
};

PaintedText paintText(const QStyledItemDelegate &delegate, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    TextRecorder device;
    QPainter painter(&device);
    delegate.paint(&painter, option, index);
    painter.end();
    return {device.engine().text, device.engine().rightEdge};
}

// Sends mouse events straight to a widget. Positions are in the target's own coordinates, so for
// an item view the target must be the viewport. Delivery is synchronous: signals emitted directly
// by the handlers have arrived when send() returns.
struct MouseSender
{
    QWidget *target;
    void send(QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::NoButton)
    {
        // Qt reports the buttons still held after the event, so the released button must not be
        // among them.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void press(const QPoint &pos) { send(QEvent::MouseButtonPress, pos, Qt::LeftButton); }
    void release(const QPoint &pos) { send(QEvent::MouseButtonRelease, pos, Qt::LeftButton); }
    void move(const QPoint &pos, Qt::MouseButton held = Qt::NoButton) { send(QEvent::MouseMove, pos, held); }
};

} // namespace

class tst_ItemDelegates : public QObject
{
    Q_OBJECT

private slots:
    void highlight_bands_data();
    void highlight_bands();
    void highlight_rightAlignedFromRightEdge();
    void highlight_bandAtCellEdge_data();
    void highlight_bandAtCellEdge();
    void highlight_searchTextFromProxies();
    void highlight_setFilterStringRepaintsView();
    void html_overWideCellElided();
    void html_fittingCellKeepsText();
    void html_emptyTextLikePlainCell();
    void htmlTree_pressAndReleaseOnLink_data();
    void htmlTree_pressAndReleaseOnLink();
    void htmlTree_hoverSignals();
    void htmlTree_doubleClickOpensNothing();

private:
    struct LinkTree
    {
        // The model is declared before the view so that it is destroyed after it, since members go
        // in reverse order.
        QStandardItemModel model;
        VHtmlTreeView view;
        // Viewport positions on the two links and beside them. A null point means that no position
        // has been found yet.
        QPoint first, second, none;
    };
    bool setUpLinkTree(LinkTree &tree);
};

void tst_ItemDelegates::highlight_bands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("count");
    // Matching ignores case, so both Ab and ab are highlighted.
    QTest::newRow("both cases") << "Abc abc" << "ab" << 2;
    QTest::newRow("no match") << "Abc abc" << "xy" << 0;
    QTest::newRow("no search") << "Abc abc" << "" << 0;
    // The open parenthesis makes this an invalid regular expression. It must paint nothing, even
    // though the same characters occur in the text.
    QTest::newRow("invalid pattern") << "a(b" << "a(" << 0;
    // The pattern matches an empty string before the a. Such a match has no width, so it must give
    // no band, and painting must still come to an end.
    QTest::newRow("empty match first") << "abc" << "x*" << 0;
    QTest::newRow("pattern") << "a1 b22 c333" << "[0-9]+" << 3;
}

void tst_ItemDelegates::highlight_bands()
{
    QFETCH(QString, text);
    QFETCH(QString, filter);
    QFETCH(int, count);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    VHighLightItemDelegate delegate;
    delegate.setFilterString(filter);
    QCOMPARE(paintHighlight(delegate, model.index(0, 0), 200).size(), count);
}

void tst_ItemDelegates::highlight_rightAlignedFromRightEdge()
{
    QStandardItemModel model;
    auto *item = new QStandardItem("12345");
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model.appendRow(item);
    VHighLightItemDelegate delegate;
    delegate.setFilterString("45");
    const QList<QPair<int, int>> found = paintHighlight(delegate, model.index(0, 0), 200);
    QCOMPARE(found.size(), 1);
    // A cell 200 wide ends at pixel 199. The matched 45 closes the right-aligned text, so its band
    // must end just inside the text margin, wherever the text begins.
    QCOMPARE(found.first().second, 199 - textMargin() - 1);
}

void tst_ItemDelegates::highlight_bandAtCellEdge_data()
{
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<bool>("painted");
    // The cell ends half-way through the matched "W" or before it.
    QTest::newRow("starts inside, cut") << 3 << true;
    // Here the cell ends 2 pixels before the W would start, so no band may appear, although the
    // text does match.
    QTest::newRow("starts beyond") << -2 << false;
}

void tst_ItemDelegates::highlight_bandAtCellEdge()
{
    QFETCH(int, extraWidth);
    QFETCH(bool, painted);
    QStandardItemModel model;
    model.appendRow(new QStandardItem("aaaaW"));
    VHighLightItemDelegate delegate;
    delegate.setFilterString("W");
    const QFontMetrics metrics(QApplication::font());
    // Left margin plus the width of the four letters gives about where the W begins. The extra
    // width then moves the cell edge 3 pixels beyond that point or 2 pixels before it.
    const int cellWidth = textMargin() + metrics.boundingRect("aaaa").width() + extraWidth;
    const QList<QPair<int, int>> found = paintHighlight(delegate, model.index(0, 0), cellWidth);
    QCOMPARE(!found.isEmpty(), painted);
    // The band must stop at the last pixel of the cell. The image goes on to the right, so an
    // uncut band would end further out.
    if (painted)
        QCOMPARE(found.last().second, cellWidth - 1);
}

void tst_ItemDelegates::highlight_searchTextFromProxies()
{
    QStandardItemModel source;
    source.appendRow(new QStandardItem("abc"));
    VHighLightItemDelegate delegate;
    // This text does not occur in the item, so a highlight at the end of the test can come just
    // from the search string of the proxy.
    delegate.setFilterString("own");

    VSortFilterProxyModel tableProxy;
    tableProxy.setSourceModel(&source);
    tableProxy.addSearchColumn(0);
    tableProxy.setSearchString("ab");
    VSortFilterTreeProxyModel treeProxy;
    treeProxy.setSourceModel(&source);
    treeProxy.setSearchString("bc");

    // The search string of either proxy type takes precedence over the delegate's own. A plain
    // model or a null pointer falls back to the delegate's string.
    QCOMPARE(delegate.filterString(&tableProxy), QStringLiteral("ab"));
    QCOMPARE(delegate.filterString(&treeProxy), QStringLiteral("bc"));
    QCOMPARE(delegate.filterString(&source), QStringLiteral("own"));
    QCOMPARE(delegate.filterString(nullptr), QStringLiteral("own"));
    QCOMPARE(paintHighlight(delegate, tableProxy.index(0, 0), 200).size(), 1);
}

// Uses the log to see whether the view is updated. Setting a different string must log the update,
// and setting the same string again must not.
void tst_ItemDelegates::highlight_setFilterStringRepaintsView()
{
    QTableView view;
    auto *delegate = new VHighLightItemDelegate(&view);
    CorvaneTest::LogCapture log;
    delegate->setFilterString("abc");
    QVERIFY(log.contains(Logger::Debug, "Updating view"));
    // Taken as the baseline, so the test does not depend on how many records the first call wrote.
    const int records = log.count(Logger::Debug, "Updating view");
    delegate->setFilterString("abc");
    QCOMPARE(log.count(Logger::Debug, "Updating view"), records);
}

void tst_ItemDelegates::html_overWideCellElided()
{
    QStandardItemModel model;
    const QString words = "The quick brown fox jumps over the lazy dog again and again";
    model.appendRow(new QStandardItem("<b>" + words + "</b>"));
    const QStyleOptionViewItem option = cellOption(120);
    const PaintedText painted = paintText(VHtmlItemDelegate(), option, model.index(0, 0));
    const QString shown = painted.text;
    QVERIFY2(shown.endsWith("..."), qPrintable(shown));
    QVERIFY(shown.size() > 3);
    // Without the three dots, what was painted must be the beginning of the plain words. This also
    // shows that the bold tags were not painted as text.
    QVERIFY(words.startsWith(shown.chopped(3)));
    // QRect::right() is the last pixel inside the cell, 119 for a width of 120, so the text may
    // end at 120 at most.
    QVERIFY2(painted.rightEdge <= option.rect.right() + 1, qPrintable(QString::number(painted.rightEdge)));
}

void tst_ItemDelegates::html_fittingCellKeepsText()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem("<i>short</i>"));
    VHtmlItemDelegate delegate;
    const QStyleOptionViewItem option = cellOption(300);
    QCOMPARE(paintText(delegate, option, model.index(0, 0)).text, QStringLiteral("short"));

    // Sized for the text alone, not for the cell it is shown in.
    const QSize hint = delegate.sizeHint(option, model.index(0, 0));
    // The hint must have room for more than four of the five letters, yet stay below half of the
    // 300 pixel cell, which a hint taken from the cell width would exceed.
    QVERIFY(hint.width() > QFontMetrics(option.font).horizontalAdvance("shor"));
    QVERIFY(hint.width() < option.rect.width() / 2);
}

void tst_ItemDelegates::html_emptyTextLikePlainCell()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QString()));
    VHtmlItemDelegate delegate;
    QStyledItemDelegate plain;
    const QStyleOptionViewItem option = cellOption(100);
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), plain.sizeHint(option, model.index(0, 0)));

    QImage drawn(100, CellHeight, QImage::Format_ARGB32);
    QImage expected(drawn.size(), drawn.format());
    // A new QImage has undefined contents, so both need the same fill before the comparison pixel
    // by pixel means anything.
    drawn.fill(White);
    expected.fill(White);
    QPainter painter(&drawn);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    painter.begin(&expected);
    plain.paint(&painter, option, model.index(0, 0));
    painter.end();
    QCOMPARE(drawn, expected);
}

// Shows a one-row tree with two links and finds a point on each. Returns false if the window is
// not exposed or a point is not found, so callers wrap it in QVERIFY and stop before using null
// points.
bool tst_ItemDelegates::setUpLinkTree(LinkTree &tree)
{
    tree.model.appendRow(new QStandardItem(R"(<a href="https://a.example/">first</a> and <a href="https://b.example/">second</a>)"));
    tree.view.setModel(&tree.model);
    tree.view.resize(400, 200);
    tree.view.header()->resizeSection(0, 380);
    tree.view.show();
    if (!QTest::qWaitForWindowExposed(&tree.view))
        return false;
    const QRect cell = tree.view.visualRect(tree.model.index(0, 0));
    // Find a point on each link by asking the view itself along the first text line.
    for (int x = cell.left(); x < cell.right(); ++x) {
        // 8 pixels below the top of the cell is meant to fall on the first text line. The null
        // checks below keep the leftmost hit on each link.
        const QPoint point(x, cell.top() + 8);
        const QString anchor = tree.view.anchorAt(point);
        if (anchor == "https://a.example/" && tree.first.isNull())
            tree.first = point;
        if (anchor == "https://b.example/" && tree.second.isNull())
            tree.second = point;
    }
    // Close to the right end of the 380 pixel column, well past the text. The return statement
    // checks that there really is no link there.
    tree.none = QPoint(cell.right() - 2, cell.top() + 8);
    return !tree.first.isNull() && !tree.second.isNull() && tree.view.anchorAt(tree.none).isEmpty();
}

void tst_ItemDelegates::htmlTree_pressAndReleaseOnLink_data()
{
    QTest::addColumn<bool>("moveAway");
    QTest::addColumn<int>("clicks");
    QTest::newRow("press and release") << false << 1;
    // Pressing and releasing on the same link is not enough: leaving it in between cancels the
    // click, even if the mouse comes back before the release.
    QTest::newRow("moved off and back") << true << 0;
}

void tst_ItemDelegates::htmlTree_pressAndReleaseOnLink()
{
    QFETCH(bool, moveAway);
    QFETCH(int, clicks);
    LinkTree tree;
    QVERIFY(setUpLinkTree(tree));
    // The view inherits linkClicked from VTreeView, so the spy names the base class.
    QSignalSpy clicked(&tree.view, &VTreeView::linkClicked);
    MouseSender mouse{tree.view.viewport()};
    mouse.press(tree.first);
    if (moveAway) {
        mouse.move(tree.none, Qt::LeftButton);
        mouse.move(tree.first, Qt::LeftButton);
    }
    mouse.release(tree.first);
    QCOMPARE(clicked.count(), clicks);
    if (clicks)
        QCOMPARE(clicked.first().first().toUrl(), QUrl("https://a.example/"));
}

void tst_ItemDelegates::htmlTree_hoverSignals()
{
    LinkTree tree;
    QVERIFY(setUpLinkTree(tree));
    QStringList events;
    connect(&tree.view, &VHtmlTreeView::linkHovered, this, [&events](const QString &link) { events << link; });
    connect(&tree.view, &VHtmlTreeView::linkUnhovered, this, [&events] { events << "left"; });
    MouseSender mouse{tree.view.viewport()};
    mouse.move(tree.first);
    QCOMPARE(tree.view.cursor().shape(), Qt::PointingHandCursor);
    // One pixel further on is still the same link, so no second hover signal is expected.
    mouse.move(tree.first + QPoint(1, 0));
    // Going straight from one link to the other reports just the new link. The unhovered signal
    // comes when the mouse ends up on no link, so the list has three entries for four moves.
    mouse.move(tree.second);
    mouse.move(tree.none);
    QCOMPARE(tree.view.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(events, (QStringList{"https://a.example/", "https://b.example/", "left"}));
}

void tst_ItemDelegates::htmlTree_doubleClickOpensNothing()
{
    LinkTree tree;
    QVERIFY(setUpLinkTree(tree));
    // Gives the item a link of its own through the role, so that there is something a double click
    // could open.
    tree.model.setData(tree.model.index(0, 0), "https://c.example/", VModelRoles::LinkRole);
    QSignalSpy clicked(&tree.view, &VTreeView::linkClicked);
    // Emitted directly, so just the reaction to the signal is tested, without the presses and
    // releases of a real double click.
    emit tree.view.doubleClicked(tree.model.index(0, 0));
    QCOMPARE(clicked.count(), 0);
}

CORVANE_TEST_MAIN(tst_ItemDelegates)
#include "tst_itemdelegates.moc"
