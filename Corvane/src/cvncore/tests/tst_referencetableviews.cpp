/*
 * Checks that the RTS and head set table views hide certain columns and fix how editing starts:
 * not at all in the first, on a double click in the second. The RTS view also shows its table
 * through a proxy.
 */
#ifndef Q_MOC_RUN
#include "headsetsmodel.h"
#include "headsetstableview.h"
#include "rtsfile.h"
#include "rtssortfilterproxymodel.h"
#include "rtstablemodel.h"
#include "rtstableview.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#endif

class tst_ReferenceTableViews : public QObject
{
    Q_OBJECT

private slots:
    void rtsTableView_showsTableThroughProxy();
    void headSetsTableView_editsOnDoubleClick();
};

void tst_ReferenceTableViews::rtsTableView_showsTableThroughProxy()
{
    // Clears files left by an earlier run, so that the count of 74 does not depend on them.
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    RtsFile::instance()->openFiles();
    RtsTableView view;
    view.setModel(RtsTableModel::instance());

    auto *proxy = qobject_cast<RtsSortFilterProxyModel *>(view.model());
    QVERIFY(proxy);
    QCOMPARE(proxy->sourceModel(), RtsTableModel::instance());
    QCOMPARE(proxy->rowCount(), 74);
    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(view.isColumnHidden(0));
    QVERIFY(view.isColumnHidden(9));
    QVERIFY(!view.isColumnHidden(1));
    // The view outlives the next call, so it lets go of the table first.
    view.setModel(nullptr);
    RtsFile::destroyInstance();
}

void tst_ReferenceTableViews::headSetsTableView_editsOnDoubleClick()
{
    // Declared before the view, so it is destroyed after it.
    HeadSetsModel model;
    model.readData();
    HeadSetsTableView view;
    view.setModel(&model);

    QCOMPARE(view.objectName(), QStringLiteral("HeadSetsTableView"));
    QCOMPARE(view.editTriggers(), QAbstractItemView::DoubleClicked);
    QVERIFY(view.isColumnHidden(0));
    QVERIFY(view.isColumnHidden(8));
    QVERIFY(!view.isColumnHidden(3));
}

CORVANE_TEST_MAIN(tst_ReferenceTableViews)
#include "tst_referencetableviews.moc"
