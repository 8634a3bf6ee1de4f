/*
 * Checks the proxy that filters the product tree by hardware configuration, finds rows and
 * products by model code, index or class id, and creates products on request. Apart from the
 * empty-state test, each test builds its own proxy and calls refresh() before it reads rows, so
 * filters and created products do not carry over. The tests share only the options object, which
 * initTestCase() publishes through g_cvnOptions. The expected counts, codes and class names are
 * those of the catalogue itself, so adding or moving a product means updating them here.
 */
#ifndef Q_MOC_RUN
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "productstreeproxymodel.h"
#include "testmain.h"
#include "vclassfactory.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <type_traits>
#endif

// Rows carry categories as numbers: every int must be a value, so that an unknown one (the "no
// category" row below) is defined; the sanitizer run reports a load of any other.
static_assert(std::is_same<std::underlying_type_t<ProductsTreeModel::ProductTypes>, int>::value,
              "every int is a category");

namespace {

// Counts the rows the filter is asked about.
class CountingProxy : public ProductsTreeProxyModel
{
public:
    // Zeroed just before a filter change, so that it counts the questions of that change alone and
    // not those of refresh().
    int asked = 0;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        // The overridden method is const, so the counter is reached through a cast; this is
        // defined because the proxy under test is not itself a const object.
        ++const_cast<CountingProxy *>(this)->asked;
        return ProductsTreeProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    }
};

// Names the object's real class through its virtual meta-object, which tells apart two hardware
// versions sharing one model code. A null product gives a null string, so a comparison fails
// instead of crashing.
QString className(const CvnProduct *product)
{
    return product ? QString::fromLatin1(product->metaObject()->className()) : QString();
}

// Adds up the children of the top-level rows only; rows below a product are not counted.
int visibleProductRows(const ProductsTreeProxyModel &proxy)
{
    int count = 0;
    for (int top = 0; top < proxy.rowCount(); ++top)
        count += proxy.rowCount(proxy.index(top, 0));
    return count;
}

// Moves to the name column of the same row first, so an index of any column will do.
QString modelCodeOf(const ProductsTreeProxyModel &proxy, const QModelIndex &index)
{
    return proxy
        .data(index.sibling(index.row(), ProductsTreeModel::ProductNameColumn), Qt::EditRole)
        .toString();
}

} // namespace

// QtTest runs the private slots in declaration order between initTestCase() and cleanupTestCase();
// a slot ending in _data supplies the rows for the slot it is named after.
class tst_ProductsTreeProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void beforeRefresh_empty();
    void filter_data();
    void filter();
    void filter_sameValue_doesNotRefilter();
    void product_byModelCode_followsFilter();
    void product_byIndex();
    void productIndex_ofHiddenProduct_isInvalid();
    void connected_disablesOtherRows();
    void productList_data();
    void productList();
    void productCreated_isForwarded();

private:
    CvnOptions *m_options = nullptr;
};

void tst_ProductsTreeProxyModel::initTestCase()
{
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    m_options->setSuperUser(false);
    // The spy on productCreated keeps the pointer in a QVariant, which needs the type known to the
    // meta-type system.
    qRegisterMetaType<CvnProduct *>();
}

void tst_ProductsTreeProxyModel::cleanupTestCase()
{
    // The options belong to this test object and die with it, so the global is cleared first and
    // does not dangle.
    g_cvnOptions = nullptr;
}

void tst_ProductsTreeProxyModel::beforeRefresh_empty()
{
    ProductsTreeProxyModel proxy;
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.hardwareConfigFilter(), 0);
    // Qualified because a model's parent(index) can hide the QObject overload that returns the
    // owner.
    QCOMPARE(proxy.treeModel()->QObject::parent(), &proxy);
    // Lookups made before refresh() come back null or empty; they do not load the tree by
    // themselves.
    QCOMPARE(proxy.product(QStringLiteral("VA39-001")), nullptr);
    QCOMPARE(proxy.productList(ProductsTreeModel::AllTypes), (QMap<QString, QString>()));
}

void tst_ProductsTreeProxyModel::filter_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("perCategory");
    QTest::addColumn<int>("va39Version");
    QTest::addColumn<bool>("vrx2002Shown");
    // The per-category numbers add up to the row count: 5 + 26 + 1 + 10 + 1 + 15 + 7 + 12 = 77.
    QTest::newRow("none") << 0 << 77 << QList<int>{5, 26, 1, 10, 1, 15, 7, 12} << 2 << true;
    // Two rows fewer, both from the sixth category (15 to 13), which fits the two VRX2 codes that
    // filter() expects to be hidden.
    QTest::newRow("1") << 1 << 75 << QList<int>{5, 26, 1, 10, 1, 13, 7, 12} << 1 << false;
    QTest::newRow("2") << 2 << 31 << QList<int>{0, 12, 1, 10, 0, 7, 1, 0} << 2 << true;
}

void tst_ProductsTreeProxyModel::filter()
{
    QFETCH(int, filter);
    QFETCH(int, rows);
    QFETCH(QList<int>, perCategory);
    QFETCH(int, va39Version);
    QFETCH(bool, vrx2002Shown);

    ProductsTreeProxyModel proxy;
    // Attached before refresh(), so the model's signals and structure are also checked while it
    // fills and while the filter changes.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.refresh();
    proxy.setHardwareConfigFilter(filter);
    QCOMPARE(proxy.hardwareConfigFilter(), filter);
    // Categories stay even when the filter empties them: filter 2 leaves three with no products,
    // yet there are still 8 top-level rows.
    QCOMPARE(proxy.rowCount(), 8);
    QCOMPARE(visibleProductRows(proxy), rows);
    QList<int> counts;
    for (int top = 0; top < proxy.rowCount(); ++top)
        counts << proxy.rowCount(proxy.index(top, 0));
    QCOMPARE(counts, perCategory);

    // Without a filter each model code shows once.
    if (filter == 0) {
        QSet<QString> codes;
        for (int top = 0; top < proxy.rowCount(); ++top) {
            for (int row = 0; row < proxy.rowCount(proxy.index(top, 0)); ++row)
                codes.insert(modelCodeOf(proxy, proxy.index(row, 0, proxy.index(top, 0))));
        }
        // 77 rows with 77 different codes means that no code is repeated, although some products
        // exist in two hardware versions.
        QCOMPARE(codes.size(), 77);
    }

    const QModelIndex va39 = proxy.productIndex(QStringLiteral("VA39-001"));
    QVERIFY(va39.isValid());
    QCOMPARE(va39.column(), 0);
    // With no filter the version 2 row stands for VA39-001; filter 1 puts the version 1 row in its
    // place.
    QCOMPARE(
        proxy.data(va39.sibling(va39.row(), ProductsTreeModel::HardwareVersionColumn), Qt::EditRole)
            .toInt(),
        va39Version);
    QCOMPARE(proxy.productIndex(QStringLiteral("VRX2-002")).isValid(), vrx2002Shown);
    QCOMPARE(proxy.productIndex(QStringLiteral("VRX2-AV1")).isValid(), vrx2002Shown);
    QCOMPARE(proxy.productIndex(QStringLiteral("NO-SUCH")), QModelIndex());
}

void tst_ProductsTreeProxyModel::filter_sameValue_doesNotRefilter()
{
    CountingProxy proxy;
    proxy.refresh();
    QCOMPARE(visibleProductRows(proxy), 77);
    proxy.asked = 0;
    proxy.setHardwareConfigFilter(2);
    QVERIFY(proxy.asked > 0);
    QCOMPARE(visibleProductRows(proxy), 31);
    proxy.asked = 0;
    proxy.setHardwareConfigFilter(2);
    // Setting the value already in force must return without asking about a single row.
    QCOMPARE(proxy.asked, 0);
    // No reset is needed before this call, as the counter was just seen to be zero.
    proxy.setHardwareConfigFilter(0);
    QVERIFY(proxy.asked > 0);
    QCOMPARE(visibleProductRows(proxy), 77);
}

void tst_ProductsTreeProxyModel::product_byModelCode_followsFilter()
{
    ProductsTreeProxyModel proxy;
    proxy.refresh();
    CvnProduct *v2 = proxy.product(QStringLiteral("VA39-001"));
    QCOMPARE(className(v2), QStringLiteral("Va39001v2"));
    // The second lookup must return the object made by the first, not a new one.
    QCOMPARE(proxy.product(QStringLiteral("VA39-001")), v2);

    proxy.setHardwareConfigFilter(1);
    CvnProduct *v1 = proxy.product(QStringLiteral("VA39-001"));
    QCOMPARE(className(v1), QStringLiteral("Va39001"));
    // A code whose row is hidden gives null, just as an empty code does.
    QCOMPARE(proxy.product(QStringLiteral("VRX2-002")), nullptr);
    QCOMPARE(proxy.product(QString()), nullptr);

    // Lookup by class id does not follow the filter: it finds the version 2 object while the model
    // code still leads to version 1.
    QCOMPARE(proxy.product(VClassFactory::classId(QStringLiteral("Va39001v2"))), v2);
    QList<CvnProduct *> both = proxy.products();
    // Only the two successful lookups created anything; the failed ones left no product behind.
    QCOMPARE(both.size(), 2);
    QVERIFY(both.contains(v1) && both.contains(v2));
}

void tst_ProductsTreeProxyModel::product_byIndex()
{
    ProductsTreeProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.refresh();
    QCOMPARE(proxy.product(QModelIndex()), nullptr);
    const QModelIndex category = proxy.categoryIndex(ProductsTreeModel::IntercomAccessories);
    QVERIFY(category.isValid());
    QCOMPARE(proxy.rowType(category), int(ProductsTreeModel::CategoryRow));
    QCOMPARE(proxy.itemId(category), int(ProductsTreeModel::IntercomAccessories));
    QCOMPARE(proxy.product(category), nullptr);
    // Asking for the product of an invalid index or of a category creates nothing.
    QCOMPARE(proxy.products(), QList<CvnProduct *>());

    // Column 3 is used on purpose, to show that any cell of the row leads to the product. The
    // parent is taken at column 0, where the children hang.
    const QModelIndex row = proxy.index(0, 3, category.sibling(category.row(), 0));
    CvnProduct *product = proxy.product(row);
    QVERIFY(product);
    QCOMPARE(product->model->productModel(), QStringLiteral("VA13-001"));
    QCOMPARE(proxy.productIndex(product), row.sibling(row.row(), 0));
    // An item id is the class id on a product row but the category number on a category row, as
    // checked above.
    QCOMPARE(proxy.itemId(row), VClassFactory::classId(QStringLiteral("Va13001")));
}

void tst_ProductsTreeProxyModel::productIndex_ofHiddenProduct_isInvalid()
{
    ProductsTreeProxyModel proxy;
    proxy.refresh();
    CvnProduct *product = proxy.product(QStringLiteral("VRX2-AV1"));
    QVERIFY(product);
    QVERIFY(proxy.productIndex(product).isValid());
    proxy.setHardwareConfigFilter(1);
    // The product object outlives its row's hiding; only its index becomes invalid until the
    // filter shows the row again.
    QCOMPARE(proxy.productIndex(product), QModelIndex());
    QCOMPARE(proxy.productIndex(nullptr), QModelIndex());
}

void tst_ProductsTreeProxyModel::connected_disablesOtherRows()
{
    ProductsTreeProxyModel proxy;
    proxy.refresh();
    proxy.setHardwareConfigFilter(1);
    CvnProduct *product = proxy.product(QStringLiteral("VA16-100"));
    QVERIFY(product);
    const Qt::ItemFlags normal = Qt::ItemIsEnabled | Qt::ItemIsSelectable;

    product->setConnected(true);
    QCOMPARE(proxy.connectedProduct(), product);
    // Dropping the filter replaces the connected version 1 row by the version 2 row, so from here
    // on the flags have to follow the model code and not the connected object.
    proxy.setHardwareConfigFilter(0);
    for (int top = 0; top < proxy.rowCount(); ++top) {
        const QModelIndex category = proxy.index(top, 0);
        QCOMPARE(proxy.flags(category), Qt::NoItemFlags);
        for (int row = 0; row < proxy.rowCount(category); ++row) {
            const QModelIndex index = proxy.index(row, 0, category);
            const bool same = modelCodeOf(proxy, index) == QLatin1String("VA16-100");
            QCOMPARE(proxy.flags(index), same ? normal : Qt::NoItemFlags);
            QCOMPARE(proxy.flags(index.sibling(row, ProductsTreeModel::DescriptionColumn)),
                     same ? normal : Qt::NoItemFlags);
        }
    }
    // Its hardware version 2 row keeps the normal flags, as do its section rows.
    const QModelIndex v2Row = proxy.productIndex(QStringLiteral("VA16-100"));
    QCOMPARE(proxy
                 .data(v2Row.sibling(v2Row.row(), ProductsTreeModel::HardwareVersionColumn),
                       Qt::EditRole)
                 .toInt(),
             2);
    QCOMPARE(proxy.flags(v2Row), normal);
    CvnProduct *other = proxy.product(v2Row);
    // A second object now exists for the same code; being distinct from the connected one, it
    // shows that the match is not by pointer.
    QVERIFY(other && other != product);
    for (int row = 0; row < proxy.rowCount(v2Row); ++row)
        QCOMPARE(proxy.flags(proxy.index(row, 0, v2Row)), normal);

    product->setConnected(false);
    QCOMPARE(proxy.connectedProduct(), nullptr);
    // Disconnecting gives both the categories and the other products their normal flags back.
    QCOMPARE(proxy.flags(proxy.index(0, 0)), normal);
    QCOMPARE(proxy.flags(proxy.productIndex(QStringLiteral("VA13-001"))), normal);
}

void tst_ProductsTreeProxyModel::productList_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstCode");
    QTest::newRow("all") << 0 << int(ProductsTreeModel::AllTypes) << 77 << "V516C-001";
    // A number that is no category lists the same products as AllTypes.
    QTest::newRow("no category") << 0 << -1 << 77 << "V516C-001";
    QTest::newRow("all, filter 2") << 2 << int(ProductsTreeModel::AllTypes) << 31 << "VA14-001";
    QTest::newRow("alert generators")
        << 0 << int(ProductsTreeModel::AlertGenerators) << 5 << "VA17-001";
    QTest::newRow("alert generators, filter 2")
        << 2 << int(ProductsTreeModel::AlertGenerators) << 0 << "";
}

void tst_ProductsTreeProxyModel::productList()
{
    QFETCH(int, filter);
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(QString, firstCode);
    ProductsTreeProxyModel proxy;
    proxy.refresh();
    proxy.setHardwareConfigFilter(filter);
    const QMap<QString, QString> list = proxy.productList(ProductsTreeModel::ProductTypes(type));
    QCOMPARE(list.size(), count);
    // firstKey() must not be called on an empty map. Keys are sorted, so the first is the lowest
    // code: V516C-001 comes before the VA codes because '5' sorts before 'A'.
    QCOMPARE(list.isEmpty() ? QString() : list.firstKey(), firstCode);
    // Listing reads names from the tree only and must not create products.
    QVERIFY(proxy.products().isEmpty());
}

void tst_ProductsTreeProxyModel::productCreated_isForwarded()
{
    ProductsTreeProxyModel proxy;
    proxy.refresh();
    QCOMPARE(proxy.productList(ProductsTreeModel::IntercomAccessories),
             (QMap<QString, QString>{{"VA13-001", "Intercom Bus Selector"}}));
    QSignalSpy created(&proxy, &ProductsTreeProxyModel::productCreated);
    CvnProduct *product = proxy.product(QStringLiteral("VA13-001"));
    QVERIFY(product);
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).value<CvnProduct *>(), product);
    proxy.product(QStringLiteral("VA13-001"));
    // The repeated lookup returns the existing product, so the signal is not sent again.
    QCOMPARE(created.count(), 1);
}

CORVANE_TEST_MAIN(tst_ProductsTreeProxyModel)
#include "tst_productstreeproxymodel.moc"
