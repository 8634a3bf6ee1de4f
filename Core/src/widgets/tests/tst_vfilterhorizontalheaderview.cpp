/*
 * Checks a horizontal table header that can hold one filter widget per column in a band under the
 * section titles. FilterTable builds the model, view and header, the tests place line edits
 * through place(), and expectedGeometry() works out where each edit should be from the header's
 * current section positions and scroll offset. The band takes up room only while a filter widget
 * is placed: without one, filterRowHeight() reports 0 whatever height was set. Moving, resizing or
 * scrolling sections must carry the widgets along at once, since most geometry checks follow the
 * change directly.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vfilterhorizontalheaderview.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#endif

namespace {

// Eight columns of 80 pixels make 640, more than the 300 pixel wide view of FilterTable, so there
// is something to scroll horizontally.
const int columnCountFilter = 8;
const int sectionWidth = 80;
const int bandHeight = 24;

// A shown table view with the filter header installed the way the table view does it.
struct FilterTable
{
    FilterTable()
    {
        model.setColumnCount(columnCountFilter);
        model.setRowCount(3);
        header = new VFilterHorizontalHeaderView(&view);
        view.setHorizontalHeader(header);
        // The header gets its sections from the model, so the model must be set before the loop
        // below: resizeSection() has no effect on a section that does not exist yet.
        view.setModel(&model);
        for (int c = 0; c < columnCountFilter; ++c)
            header->resizeSection(c, sectionWidth);
        QObject::connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, header,
                         &VFilterHorizontalHeaderView::onScroll);
        view.resize(300, 200);
    }

    QLineEdit *place(int column)
    {
        // The edit starts without a parent. The header becomes its parent when it is placed, so
        // the tests never delete it themselves.
        auto *edit = new QLineEdit;
        header->setFilterWidget(column, edit);
        return edit;
    }
    // The qualified call skips the override in the filter header and yields the height of the
    // titles alone, without the band.
    int titleHeight() const { return header->QHeaderView::sizeHint().height(); }
    QRect expectedGeometry(int column) const
    {
        // sectionPosition() counts from the start of the first section, so the scroll offset is
        // subtracted to get the place on screen. Column 4 scrolled by 50 pixels starts at 4 * 80 -
        // 50 = 270.
        return QRect(header->sectionPosition(column) - header->offset(), titleHeight(),
                     header->sectionSize(column), bandHeight);
    }

    // Members are destroyed in reverse order, so the view goes before the model it displays. The
    // header belongs to the view and needs no deletion here.
    QStandardItemModel model;
    QTableView view;
    VFilterHorizontalHeaderView *header;
};

} // namespace

class tst_VFilterHorizontalHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void construction_clickableMovableWithIndicator();
    void noWidget_plainHeightWhateverBandHeight();
    void placedWidget_sitsInBandBelowItsSection();
    void lookupAndRemove_data();
    void lookupAndRemove();
    void replacingWidget_hidesPrevious();
    void movedSection_widgetsFollowTheirColumns();
    void resizedSection_widgetFollows();
    void horizontalScroll_movesWidgets();
    void widgetFont_fromModelHeaderFont();
};

void tst_VFilterHorizontalHeaderView::construction_clickableMovableWithIndicator()
{
    VFilterHorizontalHeaderView header(nullptr);
    QCOMPARE(header.orientation(), Qt::Horizontal);
    QVERIFY(header.sectionsClickable());
    QVERIFY(header.sectionsMovable());
    QVERIFY(header.highlightSections());
    QVERIFY(header.isSortIndicatorShown());
    QCOMPARE(header.filterRowHeight(), 0);
}

void tst_VFilterHorizontalHeaderView::noWidget_plainHeightWhateverBandHeight()
{
    FilterTable table;
    // An ordinary header on the same model gives the reference height, so the test does not depend
    // on the style or font in use.
    QHeaderView plain(Qt::Horizontal);
    plain.setModel(&table.model);
    table.header->setFilterRowHeight(bandHeight);
    table.view.show();
    QCOMPARE(table.header->filterRowHeight(), 0);
    QCOMPARE(table.header->sizeHint().height(), plain.sizeHint().height());
    QCOMPARE(table.header->height(), plain.sizeHint().height());
    QCOMPARE(table.header->viewport()->height(), table.header->height());
}

void tst_VFilterHorizontalHeaderView::placedWidget_sitsInBandBelowItsSection()
{
    FilterTable table;
    table.header->setFilterRowHeight(bandHeight);
    QLineEdit *edit = table.place(2);
    table.view.show();
    QCOMPARE(edit->parent(), table.header);
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->styleSheet(), QStringLiteral("background-color:#FBF5EF; border:1px solid #D8D8D8"));
    QCOMPARE(table.header->filterRowHeight(), bandHeight);
    QCOMPARE(table.header->sizeHint().height(), table.titleHeight() + bandHeight);
    // The view gives the header its new height when it lays itself out, which may need the event
    // loop, so the check is retried.
    QTRY_COMPARE(table.header->height(), table.titleHeight() + bandHeight);
    // The titles keep their own height; the band lies below them.
    QCOMPARE(table.header->viewport()->height(), table.titleHeight());
    QCOMPARE(edit->geometry(), table.expectedGeometry(2));

    // Removing the last widget takes the band away again.
    table.header->removeFilterWidget(2);
    QCOMPARE(table.header->filterRowHeight(), 0);
    QTRY_COMPARE(table.header->height(), table.titleHeight());
}

void tst_VFilterHorizontalHeaderView::lookupAndRemove_data()
{
    QTest::addColumn<int>("removed");
    QTest::newRow("placed column") << 1;
    QTest::newRow("column without widget") << 5;
}

void tst_VFilterHorizontalHeaderView::lookupAndRemove()
{
    QFETCH(int, removed);
    FilterTable table;
    // A QPointer turns null when its object is destroyed. This shows that removing the filter
    // deletes the widget immediately and does not merely hide it.
    QPointer<QLineEdit> edit = table.place(1);
    QCOMPARE(table.header->filterWidget(1), edit.data());
    QCOMPARE(table.header->filterWidget(5), nullptr);

    table.header->removeFilterWidget(removed);
    const bool wasPlaced = removed == 1;
    QCOMPARE(edit.isNull(), wasPlaced);
    QCOMPARE(table.header->filterWidget(1), wasPlaced ? nullptr : edit.data());
    QCOMPARE(table.header->filterWidget(5), nullptr);
    // The height is set after the removal: it reads 0 if column 1 lost the only widget, and 24 if
    // the removal named column 5, which had none.
    table.header->setFilterRowHeight(bandHeight);
    QCOMPARE(table.header->filterRowHeight(), wasPlaced ? 0 : bandHeight);
}

void tst_VFilterHorizontalHeaderView::replacingWidget_hidesPrevious()
{
    FilterTable table;
    table.header->setFilterRowHeight(bandHeight);
    QLineEdit *first = table.place(3);
    table.view.show();
    QVERIFY(first->isVisible());
    auto *second = new QLineEdit;
    table.header->setFilterWidget(3, second);
    // Qt does not show a child that is added to an already visible parent, so the second edit
    // needs an explicit show().
    second->show();
    QCOMPARE(table.header->filterWidget(3), second);
    // The replaced widget is hidden but not deleted, and it stays a child of the header.
    QCOMPARE(first->parent(), table.header);
    QVERIFY(!first->isVisible());
    QCOMPARE(second->geometry(), table.expectedGeometry(3));
}

void tst_VFilterHorizontalHeaderView::movedSection_widgetsFollowTheirColumns()
{
    FilterTable table;
    table.header->setFilterRowHeight(bandHeight);
    QList<QLineEdit *> edits;
    for (int c = 0; c < 6; ++c)
        edits << table.place(c);
    table.view.resize(800, 200);
    table.view.show();
    // moveSection() takes visual positions, not column numbers. The order becomes 0, 3, 1, 2, 4, 5
    // here, and the second move, from position 1 to 4, makes it 0, 1, 2, 4, 3, 5. Column 3
    // therefore ends up at x = 4 * 80 = 320; the view is 800 pixels wide, so no scroll offset
    // comes into it.
    table.header->moveSection(3, 1);
    QCOMPARE(table.header->visualIndex(3), 1);
    table.header->moveSection(1, 4);
    QCOMPARE(table.header->visualIndex(3), 4);
    for (int c = 0; c < 6; ++c)
        QCOMPARE(edits.at(c)->geometry(), table.expectedGeometry(c));
    QCOMPARE(edits.at(3)->x(), 4 * sectionWidth);
}

void tst_VFilterHorizontalHeaderView::resizedSection_widgetFollows()
{
    FilterTable table;
    table.header->setFilterRowHeight(bandHeight);
    QLineEdit *left = table.place(0);
    QLineEdit *right = table.place(1);
    table.view.show();
    table.header->resizeSection(0, 130);
    QCOMPARE(left->width(), 130);
    QCOMPARE(right->x(), 130);
}

void tst_VFilterHorizontalHeaderView::horizontalScroll_movesWidgets()
{
    FilterTable table;
    table.header->setFilterRowHeight(bandHeight);
    QLineEdit *edit = table.place(4);
    // In per-pixel mode a scroll bar value of 50 means 50 pixels. In per-item mode it would count
    // columns, and the offset check would not hold.
    table.view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table.view.show();
    QVERIFY(table.view.horizontalScrollBar()->maximum() > 0);
    const int before = edit->x();
    table.view.horizontalScrollBar()->setValue(50);
    QCOMPARE(table.header->offset(), 50);
    QCOMPARE(edit->x(), before - 50);
    QCOMPARE(edit->geometry(), table.expectedGeometry(4));
}

void tst_VFilterHorizontalHeaderView::widgetFont_fromModelHeaderFont()
{
    FilterTable table;
    QFont font(QStringLiteral("Serif"), 17);
    font.setItalic(true);
    // The font is set for column 0 alone, yet the edit goes into column 2. The widgets take their
    // font from the first column's header data, not from their own column.
    table.model.setHeaderData(0, Qt::Horizontal, font, Qt::FontRole);
    table.header->setFilterRowHeight(bandHeight);
    QLineEdit *edit = table.place(2);
    table.view.show();
    QCOMPARE(edit->font().pointSize(), 17);
    QVERIFY(edit->font().italic());
}

CORVANE_TEST_MAIN(tst_VFilterHorizontalHeaderView)
#include "tst_vfilterhorizontalheaderview.moc"
