/*
 * Exercises a tree model that lists products under category rows and creates the product objects
 * on request. Each test builds its own model, and all but the unfilled-state test call refresh()
 * to fill it before looking up rows or products. Products are addressed by class id, which leads
 * both to a row through productIndex() and to an object through product(). Connecting a product
 * object is then expected to show up in the model's fonts, colours, cells and signals. The tests
 * share only the global options, installed before the first test and cleared after the last.
 */
#ifndef Q_MOC_RUN
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "productstreemodel.h"
#include "productstreetestsupport.h"
#include "sectionpanel.h"
#include "testmain.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vclassfactory.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#endif

using ProductsTreeTest::cell;

namespace {

// The catalogue plus the test product, a product with panels of its own, under Audio Controllers.
class TreeWithTestProduct : public ProductsTreeModel
{
public:
    void setupModelData(CTreeItem *root) override
    {
        // The base fill and the extra registration sit in one reset, so attached views and model
        // testers drop their old indexes instead of finding a row that no signal announced. The
        // base runs first because the extra product goes into a category that the catalogue fill
        // sets up.
        beginResetModel();
        ProductsTreeModel::setupModelData(root);
        testClassId =
            registerProduct<TestProduct>(QString::fromLatin1(TestModel::ProductModel),
                                         QStringLiteral("Test Product"), AudioControllers, 1);
        endResetModel();
    }

    // Stays 0 until setupModelData() has run, so tests must refresh the model before using it as a
    // lookup key.
    int testClassId = 0;
};

QModelIndex productRow(const ProductsTreeModel &model, const QString &className)
{
    return model.productIndex(VClassFactory::classId(className));
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() before the tests and
// cleanupTestCase() after them.
class tst_ProductsTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void beforeFill_noRowsEightHeaders();
    void categoryRow_boldAndLarger();
    void productRow_displayAndPlainFont();
    void product_createdOnceWithItsSectionRows();
    void product_unknownClassId_givesNullAndTriesAgain();
    void connected_rowsBoldBeigeAndBack();
    void connectedProduct_lowerClassIdWins();
    void twoHardwareVersions_areIndependent();
    void destruction_inAscendingClassId();

private:
    CvnOptions *m_options = nullptr;
};

void tst_ProductsTreeModel::initTestCase()
{
    // A failed QVERIFY here leaves the function at once, and Qt Test then skips all test
    // functions.
    QVERIFY(TestModel::installLevelTables());
    // The test object owns the options as their parent, while g_cvnOptions only borrows the
    // pointer.
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    m_options->setSuperUser(false);
    // QSignalSpy stores signal arguments as QVariant, so the pointer type must be registered
    // before productCreated can be recorded.
    qRegisterMetaType<CvnProduct *>();
}

void tst_ProductsTreeModel::cleanupTestCase()
{
    // Cleared while the options still exist, since they die later with the test object and would
    // leave the global dangling.
    g_cvnOptions = nullptr;
}

void tst_ProductsTreeModel::beforeFill_noRowsEightHeaders()
{
    ProductsTreeModel model;
    // No refresh() has been called, so the headers must come from the model itself and not from
    // the filled tree.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 8);
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"Products", "Description", "Row Type", "Connected",
                                   "Product Name", "objName", "IconName", "ItemId"}));
    QCOMPARE(model.products(), QList<CvnProduct *>());
    QCOMPARE(model.connectedProduct(), nullptr);
}

void tst_ProductsTreeModel::categoryRow_boldAndLarger()
{
    ProductsTreeModel model;
    // Attached before refresh() so that the fill is checked too; in QtTest mode a broken model
    // rule is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.refresh();
    const QModelIndex category = model.index(2, 0);
    QCOMPARE(model.data(category, Qt::DisplayRole).toString(),
             QStringLiteral("Audio Summing Amplifiers"));
    QCOMPARE(model.data(category, Qt::ToolTipRole).toString(),
             QStringLiteral("Audio Summing Amplifiers"));
    const QFont font = model.data(category, Qt::FontRole).value<QFont>();
    QCOMPARE(font.weight(), 75);
    // The size is relative to the application's default font: a 10 point default gives 13.5 points
    // here.
    QCOMPARE(font.pointSizeF(), QFont().pointSizeF() * 1.35);
    QVERIFY(!model.data(category, Qt::BackgroundRole).isValid());
    // sibling() takes an absolute row, so 2 names the same category row again. Comparing with
    // QVariant(false) demands a real false value, where toBool() would also accept an empty cell.
    QCOMPARE(model.data(category.sibling(2, ProductsTreeModel::ConnectedColumn), Qt::DisplayRole),
             QVariant(false));
    // An exact match, so a category row must not offer editing, dragging or any other flag.
    QCOMPARE(model.flags(category), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void tst_ProductsTreeModel::productRow_displayAndPlainFont()
{
    ProductsTreeModel model;
    model.refresh();
    const QModelIndex row = productRow(model, QStringLiteral("Va16100v2"));
    QVERIFY(row.isValid());
    // The display text is put together from parts: "VA16-100", the description in parentheses,
    // then the hardware version as "[2]".
    QCOMPARE(model.data(row, Qt::DisplayRole).toString(),
             QStringLiteral("VA16-100 (Audio Summing Amplifier - Remote Mount)[2]"));
    const QFont font = model.data(row, Qt::FontRole).value<QFont>();
    QCOMPARE(font.weight(), int(QFont::Normal));
    QCOMPARE(font.pointSizeF(), QFont().pointSizeF());
    QVERIFY(!model.data(row, Qt::BackgroundRole).isValid());
    QVERIFY(model.data(row, Qt::DecorationRole).value<QIcon>().isNull());
    // A rewritten product text still gets the description and version; lookups ignore it.
    QVERIFY(model.setData(row, QStringLiteral("*VA16-100"), Qt::EditRole));
    QCOMPARE(model.data(row, Qt::DisplayRole).toString(),
             QStringLiteral("*VA16-100 (Audio Summing Amplifier - Remote Mount)[2]"));
    // Index equality covers row, column, internal id and model, so this proves the class id still
    // leads to the very same row after the text changed.
    QCOMPARE(model.productIndex(VClassFactory::classId(QStringLiteral("Va16100v2"))), row);
}

void tst_ProductsTreeModel::product_createdOnceWithItsSectionRows()
{
    TreeWithTestProduct model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.refresh();
    QVERIFY(model.testClassId != 0);
    // The spy starts after refresh(), so it counts only the creations caused by the product()
    // calls below.
    QSignalSpy created(&model, &ProductsTreeModel::productCreated);

    // The first request creates the object and emits productCreated before returning; the second
    // must hand back the same pointer without another signal.
    CvnProduct *product = model.product(model.testClassId);
    QVERIFY(product);
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).value<CvnProduct *>(), product);
    QCOMPARE(model.product(model.testClassId), product);
    QCOMPARE(created.count(), 1);
    // Only products already created are listed, although the catalogue holds many more rows.
    QCOMPARE(model.products(), QList<CvnProduct *>{product});

    const QModelIndex row = model.productIndex(product);
    QCOMPARE(row, model.productIndex(model.testClassId));
    const QStringList titles = product->sections();
    QCOMPARE(titles, QStringList({"Pin Configuration", "Levels"}));
    // Section rows follow the order of sections(), so row i pairs with title i and with
    // sectionWidget(i).
    QCOMPARE(model.rowCount(row), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        const QModelIndex section = model.index(i, 0, row);
        QCOMPARE(model.data(section, Qt::DisplayRole).toString(), titles.at(i));
        QCOMPARE(model.rowType(section), int(ProductsTreeModel::SectionRow));
        QCOMPARE(cell(model, section, ProductsTreeModel::ProductNameColumn).toString(),
                 QString::fromLatin1(TestModel::ProductModel));
        QCOMPARE(cell(model, section, ProductsTreeModel::ObjNameColumn).toString(),
                 product->sectionWidget(i)->objectName());
        // A section row carries the class id of its product, so the id alone does not tell the two
        // kinds of row apart; the row type does.
        QCOMPARE(model.itemId(section), model.testClassId);
        QCOMPARE(cell(model, section, ProductsTreeModel::HardwareVersionColumn).toInt(),
                 product->model->modelVersion());
        QCOMPARE(cell(model, section, ProductsTreeModel::ConnectedColumn).toBool(), false);
    }
    // Section rows never answer a product lookup.
    QCOMPARE(model.productIndex(model.testClassId).parent(),
             model.index(ProductsTreeModel::AudioControllers, 0));
}

void tst_ProductsTreeModel::product_unknownClassId_givesNullAndTriesAgain()
{
    ProductsTreeModel model;
    model.refresh();
    QSignalSpy created(&model, &ProductsTreeModel::productCreated);
    // A meta-type that is no product class.
    const int notAProduct = qMetaTypeId<QString>();
    // Class ids are meta-type ids, so QString has a valid id that still yields no product. The
    // repeated call shows that the failure leaves no entry behind, and neither call may emit
    // productCreated.
    QCOMPARE(model.product(notAProduct), nullptr);
    QCOMPARE(model.product(notAProduct), nullptr);
    QCOMPARE(model.products(), QList<CvnProduct *>());
    QCOMPARE(created.count(), 0);
}

void tst_ProductsTreeModel::connected_rowsBoldBeigeAndBack()
{
    TreeWithTestProduct model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.refresh();
    CvnProduct *product = model.product(model.testClassId);
    QVERIFY(product);
    const QModelIndex row = model.productIndex(product);
    // Created after the product exists, so the recorded signals come from the connection change
    // and not from inserting the section rows.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    product->setConnected(true);
    QCOMPARE(model.connectedProduct(), product);
    // The product row followed by its sections. The indexes are used again after disconnecting,
    // which relies on connection changes leaving the row structure alone.
    QList<QModelIndex> rows{row};
    for (int i = 0; i < model.rowCount(row); ++i)
        rows << model.index(i, 0, row);
    for (const QModelIndex &index : rows) {
        QCOMPARE(model.data(index, Qt::FontRole).value<QFont>().weight(), 75);
        QCOMPARE(model.data(index, Qt::BackgroundRole).value<QColor>(),
                 QColor(QStringLiteral("beige")));
        QCOMPARE(cell(model, index, ProductsTreeModel::ConnectedColumn, Qt::DisplayRole),
                 QVariant(true));
    }
    // The views repaint the product row and all its sections.
    bool productRowAnnounced = false;
    // One dataChanged signal covers a rectangle under a single parent, so the product row and its
    // children need separate announcements. With two sections the second must span rows 0 to 1,
    // and both must reach the ItemId column. Extra signals and their order do not matter.
    bool sectionsAnnounced = false;
    for (const QList<QVariant> &args : qAsConst(changed)) {
        const QModelIndex first = args.at(0).toModelIndex();
        const QModelIndex last = args.at(1).toModelIndex();
        if (first == row && last.column() == ProductsTreeModel::ItemIdColumn)
            productRowAnnounced = true;
        if (first.parent() == row && first.row() == 0 && last.row() == model.rowCount(row) - 1 &&
            last.column() == ProductsTreeModel::ItemIdColumn)
            sectionsAnnounced = true;
    }
    QVERIFY(productRowAnnounced);
    QVERIFY(sectionsAnnounced);

    // Other rows stay plain.
    const QModelIndex other = productRow(model, QStringLiteral("Va39001v2"));
    QCOMPARE(model.data(other, Qt::FontRole).value<QFont>().weight(), int(QFont::Normal));

    product->setConnected(false);
    QCOMPARE(model.connectedProduct(), nullptr);
    for (const QModelIndex &index : rows) {
        QCOMPARE(model.data(index, Qt::FontRole).value<QFont>().weight(), int(QFont::Normal));
        QVERIFY(!model.data(index, Qt::BackgroundRole).isValid());
    }
}

void tst_ProductsTreeModel::connectedProduct_lowerClassIdWins()
{
    ProductsTreeModel model;
    model.refresh();
    CvnProduct *a = model.product(VClassFactory::classId(QStringLiteral("Vrx001")));
    CvnProduct *b = model.product(VClassFactory::classId(QStringLiteral("Va13001")));
    QVERIFY(a && b);
    // The ids are compared at run time, so the test does not depend on the registration order. If
    // Vrx001 had id 12 and Va13001 id 10, lower would be b and higher a.
    const bool aFirst = VClassFactory::classId(QStringLiteral("Vrx001")) <
                        VClassFactory::classId(QStringLiteral("Va13001"));
    CvnProduct *lower = aFirst ? a : b;
    CvnProduct *higher = lower == a ? b : a;
    // The higher id connects first, so when the lower one takes over below, the choice must rest
    // on the class id and not on who connected first.
    higher->setConnected(true);
    QCOMPARE(model.connectedProduct(), higher);
    lower->setConnected(true);
    QCOMPARE(model.connectedProduct(), lower);
    lower->setConnected(false);
    QCOMPARE(model.connectedProduct(), higher);
    // Highlighting follows the product's own connection state, so the row that has just
    // disconnected must be plain again.
    QCOMPARE(model.data(model.productIndex(higher), Qt::BackgroundRole).value<QColor>(),
             QColor(QStringLiteral("beige")));
    QVERIFY(!model.data(model.productIndex(lower), Qt::BackgroundRole).isValid());
}

void tst_ProductsTreeModel::twoHardwareVersions_areIndependent()
{
    ProductsTreeModel model;
    model.refresh();
    const QModelIndex v1 = productRow(model, QStringLiteral("Va39001"));
    const QModelIndex v2 = productRow(model, QStringLiteral("Va39001v2"));
    QVERIFY(v1.isValid() && v2.isValid());
    // Each hardware version is a class with its own id, shown as neighbouring rows under the same
    // category.
    QVERIFY(model.itemId(v1) != model.itemId(v2));
    QCOMPARE(v1.parent(), v2.parent());
    QCOMPARE(v2.row(), v1.row() + 1);
    CvnProduct *first = model.product(model.itemId(v1));
    CvnProduct *second = model.product(model.itemId(v2));
    QVERIFY(first && second && first != second);
    // Confirms that the id read from the row creates the class for that version and not its
    // sibling.
    QCOMPARE(QString::fromLatin1(second->metaObject()->className()), QStringLiteral("Va39001v2"));
    second->setConnected(true);
    QCOMPARE(cell(model, v2, ProductsTreeModel::ConnectedColumn).toBool(), true);
    QCOMPARE(cell(model, v1, ProductsTreeModel::ConnectedColumn).toBool(), false);
    QCOMPARE(model.connectedProduct(), second);
}

void tst_ProductsTreeModel::destruction_inAscendingClassId()
{
    // Held by pointer so the test can destroy the model midway and look at the result afterwards.
    auto model = std::make_unique<TreeWithTestProduct>();
    model->refresh();
    const QStringList classes{"Vrx2AV1", "Va12001", "TestProduct", "Va39N70v2", "V516CN01"};
    QMap<int, QString> byId;
    for (const QString &className : classes) {
        // The test product's id comes from its registration in the model, the others from the
        // class factory.
        const int id = className == QLatin1String("TestProduct")
                           ? model->testClassId
                           : VClassFactory::classId(className);
        byId.insert(id, className);
    }
    // Created in the listed order, which is not the class-id order.
    QStringList destroyed;
    QList<QPointer<CvnProduct>> products;
    for (const QString &className : classes) {
        CvnProduct *product = model->product(byId.key(className));
        QVERIFY(product);
        products << product;
        // The name is captured by value because, when destroyed() is emitted, the object is
        // already reduced to a plain QObject and can no longer report its class.
        connect(product, &QObject::destroyed, this,
                [&destroyed, className] { destroyed << className; });
    }
    QCOMPARE(model->products().size(), classes.size());
    model.reset();
    // QMap keeps its keys sorted, so values() gives the class names in ascending id order, the
    // expected order of destruction.
    QCOMPARE(destroyed, byId.values());
    for (const QPointer<CvnProduct> &product : products)
        QVERIFY(product.isNull());
}

// The Q_OBJECT class is declared in a source file, so the moc output has to be included below for
// its slots to be found.
CORVANE_TEST_MAIN(tst_ProductsTreeModel)
#include "tst_productstreemodel.moc"
