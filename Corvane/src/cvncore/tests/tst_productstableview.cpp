/*
 * Checks that ProductsTableView keeps its own sort proxy between itself and the model it is given,
 * so sorting changes the view and not the shared model.
 */
#ifndef Q_MOC_RUN
#include "productsmodel.h"
#include "productstableview.h"
#include "testmain.h"
#include "vsortfilterproxymodel.h"
#endif

class tst_ProductsTableView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void setModel_feedsOwnProxy();
};

void tst_ProductsTableView::cleanup()
{
    ProductsModel::destroyInstance();
}

void tst_ProductsTableView::setModel_feedsOwnProxy()
{
    ProductsModel *model = ProductsModel::instance();
    QVERIFY(model->insertRows(0, 3));
    const QStringList products = {"VA39-002", "VA12-001", "VA39-001"};
    for (int row = 0; row < 3; ++row)
        model->setData(model->index(row, 0), products.at(row));

    // Destroyed at the end of this function, before cleanup() destroys the model it shows.
    ProductsTableView view;
    QCOMPARE(view.objectName(), QStringLiteral("ProductsTableView"));
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    // The proxy is there before a model is set; setModel() must hand the products model to it
    // instead of replacing it.
    auto *proxy = qobject_cast<VSortFilterProxyModel *>(view.model());
    QVERIFY(proxy);
    view.setModel(model);
    QCOMPARE(view.model(), proxy);
    QCOMPARE(proxy->sourceModel(), model);
    QCOMPARE(view.model()->rowCount(), 3);

    // Sorting by a column orders the proxy, never the model.
    view.sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(proxy->index(0, 0).data().toString(), QStringLiteral("VA12-001"));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("VA39-002"));
}

CORVANE_TEST_MAIN(tst_ProductsTableView)
#include "tst_productstableview.moc"
