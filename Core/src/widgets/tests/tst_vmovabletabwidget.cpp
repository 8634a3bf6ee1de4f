/*
 * Checks a tab widget whose tabs can be dragged, and its mapping between a tab's current position
 * and its widget index, the fixed number a page gets when inserted. Tests move, remove or insert
 * tabs, then compare the visible order with the reported indexes. An order is restored from
 * comma-separated text listing widget indexes from left to right.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "testmain.h"
#include "vmovabletabwidget.h"

#include <QTabBar>
#endif

namespace {

// Pages A, B, C inserted in that order (widget indexes 0, 1, 2).
struct ThreeTabs
{
    // The tab widget takes ownership of the pages, so they are not deleted here.
    ThreeTabs()
    {
        for (const char *name : {"A", "B", "C"})
            tabs.addTab(new QWidget, QString::fromLatin1(name));
    }
    QString order() const
    {
        QStringList texts;
        for (int i = 0; i < tabs.count(); ++i)
            texts << tabs.tabText(i);
        return texts.join(QLatin1Char(','));
    }
    VMovableTabWidget tabs;
};

} // namespace

class tst_VMovableTabWidget : public QObject
{
    Q_OBJECT

private slots:
    void tabsAreMovable();
    void movedTabs_reportWidgetIndexes();
    void setTabWidgetIndexes_restoresOrder_data();
    void setTabWidgetIndexes_restoresOrder();
    void countMismatch_loggedAndIgnored_data();
    void countMismatch_loggedAndIgnored();
    void lookups_outOfRange();
    void removedAndInsertedTabs_keepStableIndexes();
};

void tst_VMovableTabWidget::tabsAreMovable()
{
    VMovableTabWidget tabs;
    QVERIFY(tabs.isMovable());
}

void tst_VMovableTabWidget::movedTabs_reportWidgetIndexes()
{
    ThreeTabs t;
    // As a user's drag would: C to the front.
    t.tabs.tabBar()->moveTab(2, 0);
    QCOMPARE(t.order(), QStringLiteral("C,A,B"));
    // Read by position: the first tab now holds widget 2, then come 0 and 1. The next two checks
    // go the other way, from widget 2 to tab 0 and from widget 0 to tab 1.
    QCOMPARE(t.tabs.tabIndexesToWidgetIndexes(), (QList<int>{2, 0, 1}));
    QCOMPARE(t.tabs.widgetIndexToTabIndex(2), 0);
    QCOMPARE(t.tabs.widgetIndexToTabIndex(0), 1);
    t.tabs.setCurrentIndex(0);
    // As a tab index, -1 means the current tab, here C with widget index 2.
    QCOMPARE(t.tabs.tabIndexToWidgetIndex(-1), 2);
}

void tst_VMovableTabWidget::setTabWidgetIndexes_restoresOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("order");
    QTest::newRow("rotated") << QStringLiteral("2,0,1") << QStringLiteral("C,A,B");
    QTest::newRow("reversed") << QStringLiteral("2,1,0") << QStringLiteral("C,B,A");
    QTest::newRow("same") << QStringLiteral("0,1,2") << QStringLiteral("A,B,C");
    QTest::newRow("empty text") << QString() << QStringLiteral("A,B,C");
    // Three entries, so the count is accepted. The unknown 7 still uses up position 0: C goes to
    // position 1 (A,C,B), then A to position 2 (C,B,A).
    QTest::newRow("unknown index skipped") << QStringLiteral("7,2,0") << QStringLiteral("C,B,A");
}

void tst_VMovableTabWidget::setTabWidgetIndexes_restoresOrder()
{
    QFETCH(QString, text);
    QFETCH(QString, order);
    ThreeTabs t;
    t.tabs.setTabWidgetIndexes(text);
    QCOMPARE(t.order(), order);
}

void tst_VMovableTabWidget::countMismatch_loggedAndIgnored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("record");
    QTest::newRow("too few") << QStringLiteral("1,0")
                             << QStringLiteral("Tab Widget count mismatch. Got 2, Expected 3");
    // The empty part between the commas counts, making four.
    QTest::newRow("empty parts count") << QStringLiteral("2,,1,0")
                                       << QStringLiteral("Tab Widget count mismatch. Got 4, Expected 3");
}

void tst_VMovableTabWidget::countMismatch_loggedAndIgnored()
{
    QFETCH(QString, text);
    QFETCH(QString, record);
    ThreeTabs t;
    // Starts from B,C,A, so ignoring the text can be told from a reset to A,B,C.
    t.tabs.tabBar()->moveTab(0, 2);
    CorvaneTest::LogCapture log;
    t.tabs.setTabWidgetIndexes(text);
    QCOMPARE(log.messages(Logger::Error), QStringList{record});
    QCOMPARE(t.order(), QStringLiteral("B,C,A"));
}

void tst_VMovableTabWidget::lookups_outOfRange()
{
    VMovableTabWidget empty;
    // An empty widget has no current tab, so -1 finds nothing.
    QCOMPARE(empty.tabIndexToWidgetIndex(-1), -1);
    QCOMPARE(empty.tabIndexToWidgetIndex(0), -1);
    QCOMPARE(empty.widgetIndexToTabIndex(0), -1);
    QVERIFY(empty.tabIndexesToWidgetIndexes().isEmpty());

    ThreeTabs t;
    // In this direction -1 has no special meaning and is simply out of range.
    QCOMPARE(t.tabs.widgetIndexToTabIndex(-1), -1);
    QCOMPARE(t.tabs.widgetIndexToTabIndex(3), -1);
    QCOMPARE(t.tabs.tabIndexToWidgetIndex(3), -1);
}

void tst_VMovableTabWidget::removedAndInsertedTabs_keepStableIndexes()
{
    ThreeTabs t;
    // Kept because removeTab() does not delete the page; the test does so below.
    QWidget *b = t.tabs.widget(1);
    t.tabs.removeTab(1); // still a page entry, but no tab
    QCOMPARE(t.tabs.widgetIndexToTabIndex(1), -1);
    t.tabs.insertTab(0, new QWidget, QStringLiteral("D"));
    QCOMPARE(t.order(), QStringLiteral("D,A,C"));
    // D gets the next free number, 3, although it stands first. The 1 of the removed page is not
    // given out again.
    QCOMPARE(t.tabs.tabIndexesToWidgetIndexes(), (QList<int>{3, 0, 2}));
    delete b;
    QCOMPARE(t.tabs.widgetIndexToTabIndex(1), -1);
    // Three entries match the three tabs left, even though the numbers run up to 3. Deleting B has
    // not shifted the indexes of the others.
    t.tabs.setTabWidgetIndexes(QStringLiteral("2,3,0"));
    QCOMPARE(t.order(), QStringLiteral("C,D,A"));
}

CORVANE_TEST_MAIN(tst_VMovableTabWidget)
#include "tst_vmovabletabwidget.moc"
