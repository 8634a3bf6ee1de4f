/*
 * Drives the product list widget and the product tree view the way a user does, through rendered
 * text, mouse clicks and arrow keys. The list tests hand the widget a set of codes and names, then
 * look at its label or at the link signal. The tree tests put a refreshed proxy under the view, so
 * clicks and keys are subject to the proxy's item flags. Tests that send input show the window and
 * wait for its exposure first, because click positions come from the finished layout.
 */
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "productstreeproxymodel.h"
#include "productstreeview.h"
#include "productswidget.h"
#include "testmain.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#endif

class tst_ProductsWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void productsWidget_construction();
    void setProducts_oneLinkLinePerEntry();
    void clickingLinks_emitsTheirModelCodes();
    void view_showAllColumns();
    void view_clicksAndKeysMoveThroughUsableRows();

private:
    // Owned by this test object; g_cvnOptions merely points at it and is cleared in
    // cleanupTestCase().
    CvnOptions *m_options = nullptr;
};

void tst_ProductsWidgets::initTestCase()
{
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    m_options->setSuperUser(false);
}

void tst_ProductsWidgets::cleanupTestCase()
{
    g_cvnOptions = nullptr;
}

// Children are found by object name, so renaming one in the widget breaks these tests even if the
// screen looks the same.
void tst_ProductsWidgets::productsWidget_construction()
{
    ProductsWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("productswidget"));
    auto *title = widget.findChild<QLabel *>(QStringLiteral("titleLabel"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Products Widget"));
    auto *label = widget.findChild<QLabel *>(QStringLiteral("productswidgetLabel"));
    QVERIFY(label);
    // The list scrolls with the box's contents.
    auto *area = widget.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(area);
    QVERIFY(area->widget()->isAncestorOf(label));
}

void tst_ProductsWidgets::setProducts_oneLinkLinePerEntry()
{
    ProductsWidget widget;
    auto *label = widget.findChild<QLabel *>(QStringLiteral("productswidgetLabel"));
    // Passed with VA39-001 first but expected with VA13-001 first: the lines come out in model
    // code order, whatever the order given.
    widget.setProducts({{"VA39-001", "Seven User"}, {"VA13-001", "Intercom Bus Selector"}});
    QCOMPARE(label->text(),
             QStringLiteral("<span style='font-size:large;'><b><a href='VA13-001'>VA13-001</a></b> "
                            "&nbsp;&nbsp;Intercom Bus Selector</span><br>"
                            "<span style='font-size:large;'><b><a href='VA39-001'>VA39-001</a></b> "
                            "&nbsp;&nbsp;Seven User</span><br>"));
    // A new set replaces the old lines instead of adding to them, and an empty set clears the
    // label.
    widget.setProducts({{"VRX-001", "Remote Audio Controller"}});
    QVERIFY(!label->text().contains(QLatin1String("VA13-001")));
    QVERIFY(label->text().contains(QLatin1String("href='VRX-001'")));
    widget.setProducts({});
    QCOMPARE(label->text(), QString());
}

// The user clicks down the list: each link gives its own model code, top line first.
void tst_ProductsWidgets::clickingLinks_emitsTheirModelCodes()
{
    ProductsWidget widget;
    widget.resize(500, 300);
    // These codes contain a space, which has to survive the trip through the link's href and back
    // out of the signal.
    widget.setProducts({{"VA17-600 J3", "Second"}, {"VA17-600 J1", "First"}});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *label = widget.findChild<QLabel *>(QStringLiteral("productswidgetLabel"));
    QSignalSpy activated(&widget, &ProductsWidget::linkActivated);

    QStringList links;
    // One letter's width in from the left edge lies within the link text, as the code opens each
    // line.
    const int x = label->fontMetrics().horizontalAdvance(QLatin1Char('V'));
    // Steps down two pixels at a time, so no line height has to be known; clicks between links
    // send nothing, and the loop ends once two links are found.
    for (int y = 0; y < label->height() && links.size() < 2; y += 2) {
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        while (!activated.isEmpty()) {
            const QString link = activated.takeFirst().at(0).toString();
            // Several clicks can hit the same line, so a link is noted the first time only; the
            // list then keeps the top-to-bottom order.
            if (!links.contains(link))
                links << link;
        }
    }
    QCOMPARE(links, QStringList({"VA17-600 J1", "VA17-600 J3"}));
}

void tst_ProductsWidgets::view_showAllColumns()
{
    ProductsTreeProxyModel proxy;
    proxy.refresh();
    ProductsTreeView view;
    QCOMPARE(view.objectName(), QStringLiteral("productstreeview"));
    view.setModel(&proxy);
    QCOMPARE(view.header()->count(), 8);
    view.showAllColumns(false);
    for (int column = 1; column < 8; ++column)
        QVERIFY(view.isColumnHidden(column));
    // The first column holds the tree itself and stays visible when the others are hidden.
    QVERIFY(!view.isColumnHidden(0));
    view.showAllColumns(true);
    for (int column = 0; column < 8; ++column)
        QVERIFY(!view.isColumnHidden(column));
    QCOMPARE(proxy.headerData(7, Qt::Horizontal).toString(), QStringLiteral("ItemId"));
    // Column 7 is the last of the eight, so a header asked for beyond it must be invalid.
    QVERIFY(!proxy.headerData(8, Qt::Horizontal).isValid());
}

void tst_ProductsWidgets::view_clicksAndKeysMoveThroughUsableRows()
{
    ProductsTreeProxyModel proxy;
    proxy.refresh();
    ProductsTreeView view;
    view.setModel(&proxy);
    view.showAllColumns(false);
    view.resize(400, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Click a category, open it with the right arrow, walk down into its products.
    const QModelIndex intercom = proxy.categoryIndex(ProductsTreeModel::IntercomAccessories);
    // The current index and the visual position are compared and taken at column 0, the one column
    // left visible.
    const QModelIndex category = intercom.sibling(intercom.row(), 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.visualRect(category).center());
    QCOMPARE(view.currentIndex(), category);
    QTest::keyClick(&view, Qt::Key_Right);
    QVERIFY(view.isExpanded(category));
    QTest::keyClick(&view, Qt::Key_Down);
    const QModelIndex va13 = proxy.productIndex(QStringLiteral("VA13-001"));
    // Down from an expanded category lands on its first product.
    QCOMPARE(view.currentIndex(), va13);

    // With VA13-001 connected, the other rows take no clicks and the current row stays.
    CvnProduct *product = proxy.product(view.currentIndex());
    QVERIFY(product);
    product->setConnected(true);
    // Here the category number serves directly as the top-level row number, whereas the intercom
    // category was looked up through categoryIndex().
    const QModelIndex alerts = proxy.index(ProductsTreeModel::AlertGenerators, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.visualRect(alerts).center());
    QCOMPARE(view.currentIndex(), va13);
    QTest::keyClick(&view, Qt::Key_Down);
    // Down finds no enabled row to move to, so the current row stays put.
    QCOMPARE(view.currentIndex(), va13);

    product->setConnected(false);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.visualRect(alerts).center());
    // The same click at the same spot now works, which shows that the connection blocked it
    // earlier and not a wrong position.
    QCOMPARE(view.currentIndex(), alerts);
}

CORVANE_TEST_MAIN(tst_ProductsWidgets)
#include "tst_productswidgets.moc"
