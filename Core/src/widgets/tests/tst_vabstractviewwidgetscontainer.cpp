#include "logcapture.h"
#include "testmain.h"
#include "vabstractviewwidget.h"
#include "vabstractviewwidgetscontainer.h"
#include "vfilterwidget.h"

#include <QAction>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

namespace {

class RecordingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    int submits = 0;
    bool submit() override
    {
        ++submits;
        return true;
    }
};

RecordingModel *rowsModel(int rows, QObject *parent)
{
    auto *model = new RecordingModel(0, 1, parent);
    for (int r = 0; r < rows; ++r)
        model->appendRow(new QStandardItem(QString("row%1").arg(r)));
    return model;
}

class Container : public VAbstractViewWidgetsContainer
{
public:
    using VAbstractViewWidgetsContainer::VAbstractViewWidgetsContainer;
    QList<int> refreshed;
    QList<QString> askedToDelete;
    QString refuse;
    int afterDeletes = 0;
    using VAbstractViewWidgetsContainer::deleteTriggered;
    using VAbstractViewWidgetsContainer::refresh;
    using VAbstractViewWidgetsContainer::selectionChanged;

protected:
    void refresh(int viewId, bool selectFirst) override
    {
        refreshed.append(viewId);
        VAbstractViewWidgetsContainer::refresh(viewId, selectFirst);
    }
    bool beforeDeleteRecord(int, const QModelIndex &index) override
    {
        askedToDelete.append(index.data().toString());
        return index.data().toString() != refuse;
    }
    void afterDeleteRecords(int) override { ++afterDeletes; }
};

VAbstractViewWidget *addView(Container &c, const QString &name, int rows,
                             VAbstractViewWidget::Options options = {})
{
    auto *w = new VAbstractViewWidget(options, name, &c);
    auto *view = new QTableView;
    view->setModel(rowsModel(rows, view));
    w->setView(view);
    c.addViewWidget(w);
    return w;
}

} // namespace

class tst_VAbstractViewWidgetsContainer : public QObject
{
    Q_OBJECT

private slots:
    void addViewWidgetNumbersAndRefusesTwice();
    void parentAndChildRefresh();
    void noAutoRefreshView();
    void equalSelectionsFilteredAfterRefresh();
    void linkSwitchTogglesFilter();
    void deleteFromHighestRow_data();
    void deleteFromHighestRow();
    void deleteMovesCurrentToLastRow();
};

void tst_VAbstractViewWidgetsContainer::addViewWidgetNumbersAndRefusesTwice()
{
    Container c(nullptr, "C");
    VAbstractViewWidget *a = addView(c, "A", 1);
    VAbstractViewWidget *b = addView(c, "B", 1);
    QCOMPARE(a->viewId(), 0);
    QCOMPARE(b->viewId(), 1);
    CorvaneTest::LogCapture log;
    c.addViewWidget(a);
    QVERIFY(log.contains(Logger::Error, "Widget already added."));
    QCOMPARE(c.viewWidgetCount(), 2);
    QCOMPARE(c.viewWidget(1), b);
    QVERIFY(!c.viewWidget(2));
    QVERIFY(!c.viewWidget(-1));
}

void tst_VAbstractViewWidgetsContainer::parentAndChildRefresh()
{
    Container c(nullptr, "PC");
    VAbstractViewWidget *parent = addView(c, "Parent", 3);
    VAbstractViewWidget *child = addView(c, "Child", 2);
    child->setLinkedWidget(parent);
    QCOMPARE(c.linkedWidgets(0), QList<VAbstractViewWidget *>{child});
    QVERIFY(c.linkedWidgets(1).isEmpty());
    c.show();
    // Only the parent is refreshed by itself; its first row then refreshes the child.
    QCOMPARE(c.refreshed, (QList<int>{0, 1}));
    QCOMPARE(parent->currentIndex().row(), 0);
    QCOMPARE(child->currentIndex().row(), 0);

    c.refreshed.clear();
    parent->setCurrentIndex(parent->view()->model()->index(2, 0));
    QCOMPARE(c.refreshed, QList<int>{1});
    QCOMPARE(child->currentIndex().row(), 0);

    // A second show neither reads settings nor connects again.
    c.hide();
    c.refreshed.clear();
    c.show();
    QVERIFY(c.refreshed.isEmpty());
    parent->setCurrentIndex(parent->view()->model()->index(1, 0));
    QCOMPARE(c.refreshed, QList<int>{1});
}

void tst_VAbstractViewWidgetsContainer::noAutoRefreshView()
{
    Container c(nullptr, "N");
    VAbstractViewWidget *w = addView(c, "Quiet", 3, VAbstractViewWidget::NoAutoRefresh);
    c.show();
    QVERIFY(c.refreshed.isEmpty());
    QVERIFY(!w->currentIndex().isValid());
}

void tst_VAbstractViewWidgetsContainer::equalSelectionsFilteredAfterRefresh()
{
    Container c(nullptr, "Eq");
    VAbstractViewWidget *parent = addView(c, "EqP", 3);
    VAbstractViewWidget *child = addView(c, "EqC", 3);
    child->setLinkedWidget(parent);
    c.show();
    c.refreshed.clear();
    emit parent->selectionChanged(0, QItemSelection(), QItemSelection());
    QVERIFY(c.refreshed.isEmpty());
    QItemSelection one(parent->view()->model()->index(1, 0), parent->view()->model()->index(1, 0));
    emit parent->selectionChanged(0, one, QItemSelection());
    QCOMPARE(c.refreshed, QList<int>{1});
}

void tst_VAbstractViewWidgetsContainer::linkSwitchTogglesFilter()
{
    Container c(nullptr, "L");
    VAbstractViewWidget *parent = addView(c, "LP", 3);
    VAbstractViewWidget *child = addView(c, "LC", 3);
    child->setFilterWidget(new VFilterWidget);
    child->setLinkedWidget(parent);
    c.show();
    c.refreshed.clear();
    child->enableLinked(false);
    QVERIFY(child->filterEnabled());
    QCOMPARE(c.refreshed, QList<int>{1});
    child->enableLinked(true);
    QVERIFY(!child->filterEnabled());
}

void tst_VAbstractViewWidgetsContainer::deleteFromHighestRow_data()
{
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("submits");
    QTest::newRow("both") << QString() << QStringList{"row5", "row2"}
                          << QStringList{"row0", "row1", "row3", "row4", "row6"} << 1;
    QTest::newRow("highest refused") << "row5" << QStringList{"row5"}
                                     << QStringList{"row0", "row1", "row2", "row3", "row4", "row5", "row6"} << 0;
    QTest::newRow("lower refused") << "row2" << QStringList{"row5", "row2"}
                                   << QStringList{"row0", "row1", "row2", "row3", "row4", "row6"} << 1;
}

void tst_VAbstractViewWidgetsContainer::deleteFromHighestRow()
{
    QFETCH(QString, refuse);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, left);
    QFETCH(int, submits);
    Container c(nullptr, "D");
    VAbstractViewWidget *w = addView(c, "Del", 7);
    auto *model = static_cast<RecordingModel *>(w->view()->model());
    c.refuse = refuse;
    c.deleteTriggered(0, {model->index(2, 0), model->index(5, 0)});
    QCOMPARE(c.askedToDelete, asked);
    QStringList actual;
    for (int r = 0; r < model->rowCount(); ++r)
        actual << model->index(r, 0).data().toString();
    QCOMPARE(actual, left);
    // The view itself may submit when its current row moves afterwards.
    QCOMPARE(model->submits > 0, submits > 0);
    QCOMPARE(c.afterDeletes, submits);
}

void tst_VAbstractViewWidgetsContainer::deleteMovesCurrentToLastRow()
{
    Container c(nullptr, "DL");
    VAbstractViewWidget *w = addView(c, "Last", 4);
    QAbstractItemModel *model = w->view()->model();
    c.deleteTriggered(0, {model->index(3, 0), model->index(2, 0)});
    QCOMPARE(w->currentIndex(), model->index(1, 0));
    c.deleteTriggered(0, {model->index(0, 0), model->index(1, 0)});
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!w->currentIndex().isValid());
}

CORVANE_TEST_MAIN(tst_VAbstractViewWidgetsContainer)
#include "tst_vabstractviewwidgetscontainer.moc"
