/*
 * Checks the tree of products against a catalogue listed in a data file, and checks that the
 * product classes behind it can be made and destroyed. The tests that need the tree build their
 * own model and call refresh(), which fills the category and product rows; an item id read from a
 * product row is the class id that the factory and createProduct() take. Class registrations, the
 * global options pointer and the shared section panels outlive a single test, so the test case
 * sets up the options and panels once and takes them down at the end. Category numbers serve both
 * as enum values and as top-level row numbers, so the order of the categories matters throughout.
 */
#ifndef Q_MOC_RUN
#include "builtproductclasses.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "logcapture.h"
#include "productcatalogue.h"
#include "productstreemodel.h"
#include "productstreetestsupport.h"
#include "standinproduct.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "vclassfactory.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <QWidget>
#endif

using CorvaneTest::LogCapture;

using ProductsTreeTest::cell;

namespace {

// A product class of no catalogue entry.
class StandInProductProbe : public StandInProduct
{
    Q_OBJECT
};

// One data line. The type is a category number from 0 to 7 that also picks the category's
// top-level row, and className is the name the factory turns into a class id.
struct ExpectedEntry {
    QString modelCode;
    QString description;
    int type;
    int hardwareVersion;
    QString className;
};

// The catalogue as the products list gives it, one tab-separated line per entry.
QList<ExpectedEntry> expectedEntries()
{
    // A file that does not open gives an empty list, and so does a single malformed line. The
    // caller's check for 106 entries then fails, so a half-read list is never compared with the
    // tree.
    QList<ExpectedEntry> entries;
    QFile file(QFINDTESTDATA("data/catalogue.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    // The codec has to be set before the first readLine(), or the text would be decoded in the
    // system's locale and descriptions could differ from one machine to another.
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Empty parts are kept by split(), so a line with an empty description still has five
        // fields. A line with a tab too many or too few does not, and rejects the whole file.
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 5)
            return {};
        entries.append({f[0], f[1], f[2].toInt(), f[3].toInt(), f[4]});
    }
    return entries;
}

} // namespace

// Qt Test calls initTestCase() first and cleanupTestCase() last, and runs a slot ending in _data
// before the test of the same name to supply its rows. Tests may also be run singly, so none may
// count on another having registered the classes.
class tst_ProductCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void productTypeName_data();
    void productTypeName();
    void productTypeNames_inValueOrder();
    void fill_listsEveryEntryUnderItsCategory();
    void fill_categoryCounts_data();
    void fill_categoryCounts();
    void fill_modelCodesAndHardwareVersions();
    void fill_displayTexts_data();
    void fill_displayTexts();
    void fillTwice_keepsClassIdsAndLogsThem();
    void registerProduct_unknownCategory_goesToTopLevel();
    void everyClass_canBeCreatedAndDestroyed();
    void everyBuiltClass_leavesNoWidgetBehind_data();
    void everyBuiltClass_leavesNoWidgetBehind();

private:
    // Owned by the test object as its QObject parent. The global g_cvnOptions only borrows it, and
    // must be cleared before this object dies.
    CvnOptions *m_options = nullptr;
};

void tst_ProductCatalogue::initTestCase()
{
    // The options are in place before the panels below and any product are made, so code that
    // reaches for the global pointer finds it set.
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    m_options->setSuperUser(false);
    // The program-wide pages outlive every product that shows them: made before any product,
    // they are no product's leftovers, whichever test runs first.
    AudioSystemsSectionPanel::instance();
    MusicSystemsSectionPanel::instance();
    LowImpedanceIntercomsSectionPanel::instance();
}

void tst_ProductCatalogue::cleanupTestCase()
{
    // Setup is undone in reverse: the panels go first, while the options they were made under
    // still exist, and the global pointer is cleared last.
    AudioSystemsSectionPanel::destroyInstance();
    MusicSystemsSectionPanel::destroyInstance();
    LowImpedanceIntercomsSectionPanel::destroyInstance();
    g_cvnOptions = nullptr;
}

// Takes values from the range 0 to 7, its lower end and its upper end among them, and one on
// either side of it. Both 8 and -1 must give the same fallback text.
void tst_ProductCatalogue::productTypeName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Alert Generators";
    QTest::newRow("4") << 4 << "Intercom Accessories";
    QTest::newRow("7") << 7 << "Wireless Intercoms";
    QTest::newRow("8") << 8 << "Unkown";
    QTest::newRow("negative") << -1 << "Unkown";
}

void tst_ProductCatalogue::productTypeName()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(ProductsTreeModel::productTypeName(ProductsTreeModel::ProductTypes(type)), text);
}

// The position of a name is its enum value: "Intercom Accessories" is at position 4, as in the row
// "4" above. A category inserted in the middle would shift the type numbers in the data file as
// well.
void tst_ProductCatalogue::productTypeNames_inValueOrder()
{
    QCOMPARE(
        ProductsTreeModel::productTypeNames(),
        QStringList({"Alert Generators", "Audio Controllers", "Audio Summing Amplifiers",
                     "Dual Audio Controllers", "Intercom Accessories", "Remote Audio Controllers",
                     "Universal Radio Adapters", "Wireless Intercoms"}));
}

// A full dump of the tree against the products list: every entry, in order, under its category.
void tst_ProductCatalogue::fill_listsEveryEntryUnderItsCategory()
{
    // An empty or rejected data file stops here, before an empty expectation could be compared
    // with anything.
    const QList<ExpectedEntry> expected = expectedEntries();
    QCOMPARE(expected.size(), 106);

    ProductsTreeModel model;
    model.refresh();
    QCOMPARE(model.rowCount(), 8);

    QVector<QStringList> perCategory(8);
    for (const ExpectedEntry &entry : expected) {
        // Entries are joined into one string each, so a single list comparison covers all four
        // values and their order. The type indexes the vector directly and so has to lie between 0
        // and 7.
        perCategory[entry.type] << QStringList{entry.modelCode, entry.description,
                                               QString::number(entry.hardwareVersion),
                                               entry.className}
                                       .join(QLatin1Char('|'));
    }
    int total = 0;
    for (int type = 0; type < 8; ++type) {
        const QModelIndex category = model.index(type, 0);
        QCOMPARE(cell(model, category, ProductsTreeModel::ProductsColumn).toString(),
                 ProductsTreeModel::productTypeName(ProductsTreeModel::ProductTypes(type)));
        // A category row carries its type as item id, while a product row carries its class id.
        // The row type tells the two apart, since both are plain integers.
        QCOMPARE(model.itemId(category), type);
        QCOMPARE(model.rowType(category), int(ProductsTreeModel::CategoryRow));
        QStringList listed;
        for (int row = 0; row < model.rowCount(category); ++row) {
            const QModelIndex product = model.index(row, 0, category);
            QCOMPARE(model.rowType(product), int(ProductsTreeModel::ProductRow));
            QCOMPARE(model.rowCount(product), 0);
            QCOMPARE(cell(model, product, ProductsTreeModel::ConnectedColumn).toBool(), false);
            QCOMPARE(cell(model, product, ProductsTreeModel::ProductNameColumn),
                     cell(model, product, ProductsTreeModel::ProductsColumn));
            const QString className =
                cell(model, product, ProductsTreeModel::ObjNameColumn).toString();
            // The id in the tree must be the one the factory gives for the class name in the same
            // row. The next line rules out 0, which these tests take to mean an unregistered
            // class.
            QCOMPARE(model.itemId(product), VClassFactory::classId(className));
            QVERIFY(model.itemId(product) != 0);
            listed
                << QStringList{cell(model, product, ProductsTreeModel::ProductsColumn).toString(),
                               cell(model, product, ProductsTreeModel::DescriptionColumn)
                                   .toString(),
                               QString::number(
                                   cell(model, product, ProductsTreeModel::HardwareVersionColumn)
                                       .toInt()),
                               className}
                       .join(QLatin1Char('|'));
        }
        QCOMPARE(listed, perCategory[type]);
        total += listed.size();
    }
    // The data file, the rows of the tree and the catalogue itself must agree on 106, so an entry
    // added to the catalogue needs a line in the data file and new totals here.
    QCOMPARE(total, 106);
    QCOMPARE(ProductCatalogue::entries().size(), 106);
}

// The counts add up to the full catalogue: 38 + 20 + 20 + 12 + 8 + 5 + 2 + 1 = 106. A new product
// changes its category's count here as well as the totals in the other tests.
void tst_ProductCatalogue::fill_categoryCounts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::newRow("Audio Controllers") << int(ProductsTreeModel::AudioControllers) << 38;
    QTest::newRow("Dual Audio Controllers") << int(ProductsTreeModel::DualAudioControllers) << 20;
    QTest::newRow("Remote Audio Controllers")
        << int(ProductsTreeModel::RemoteAudioControllers) << 20;
    QTest::newRow("Wireless Intercoms") << int(ProductsTreeModel::WirelessIntercoms) << 12;
    QTest::newRow("Universal Radio Adapters")
        << int(ProductsTreeModel::UniversalRadioAdapters) << 8;
    QTest::newRow("Alert Generators") << int(ProductsTreeModel::AlertGenerators) << 5;
    QTest::newRow("Audio Summing Amplifiers")
        << int(ProductsTreeModel::AudioSummingAmplifiers) << 2;
    QTest::newRow("Intercom Accessories") << int(ProductsTreeModel::IntercomAccessories) << 1;
}

void tst_ProductCatalogue::fill_categoryCounts()
{
    QFETCH(int, type);
    QFETCH(int, count);
    ProductsTreeModel model;
    model.refresh();
    const QModelIndex category = model.categoryIndex(ProductsTreeModel::ProductTypes(type));
    QVERIFY(category.isValid());
    QCOMPARE(category.column(), int(ProductsTreeModel::ItemIdColumn));
    // The index found by type points at the item id column, but the products hang under the
    // category's cell in column 0, so the count is asked of that sibling.
    QCOMPARE(model.rowCount(category.sibling(category.row(), 0)), count);
}

void tst_ProductCatalogue::fill_modelCodesAndHardwareVersions()
{
    ProductsTreeModel model;
    model.refresh();
    // Collects the hardware versions per model code across all categories, whereas the previous
    // code starts empty in each one. A code that turned up in two categories would therefore fail
    // the neighbour check.
    QMap<QString, QList<int>> versions;
    for (int type = 0; type < 8; ++type) {
        const QModelIndex category = model.index(type, 0);
        QString previous;
        for (int row = 0; row < model.rowCount(category); ++row) {
            const QModelIndex product = model.index(row, 0, category);
            const QString code =
                cell(model, product, ProductsTreeModel::ProductNameColumn).toString();
            const int version =
                cell(model, product, ProductsTreeModel::HardwareVersionColumn).toInt();
            // The two rows of one model code stand together, version 1 first.
            if (versions.contains(code)) {
                QCOMPARE(previous, code);
                // The comparison is strict, so the same version twice fails. For versions 1 and 2,
                // the first row stores {1}, and the second passes because 1 < 2 and leaves {1, 2}.
                QVERIFY(versions[code].last() < version);
            }
            versions[code] << version;
            previous = code;
        }
    }
    // The numbers tie in with the catalogue's total: 29 codes with two versions and 48 with one
    // make 77 codes and 58 + 48 = 106 rows.
    QCOMPARE(versions.size(), 77);
    int twoVersions = 0;
    for (auto it = versions.cbegin(); it != versions.cend(); ++it) {
        if (it.value().size() == 2)
            ++twoVersions;
        // These two codes are listed in version 2 alone. Every other code must start at version 1.
        if (it.key() == QLatin1String("VRX2-002") || it.key() == QLatin1String("VRX2-AV1"))
            QCOMPARE(it.value(), QList<int>{2});
        else
            QCOMPARE(it.value().first(), 1);
    }
    QCOMPARE(twoVersions, 29);
}

// The text is the model code, the description in round brackets and the hardware version in square
// ones. "VA39-001" appears in both versions, since there only the last number tells its rows
// apart.
void tst_ProductCatalogue::fill_displayTexts_data()
{
    QTest::addColumn<QString>("modelCode");
    QTest::addColumn<int>("hardwareVersion");
    QTest::addColumn<QString>("text");
    QTest::newRow("VA39-001 v2")
        << "VA39-001" << 2 << "VA39-001 (Seven User - 5 Transceivers + PA - Audio Controller)[2]";
    QTest::newRow("VA39-001 v1")
        << "VA39-001" << 1 << "VA39-001 (Seven User - 5 Transceivers + PA - Audio Controller)[1]";
    QTest::newRow("VA17-600 J3")
        << "VA17-600 J3" << 1
        << "VA17-600 J3 (Aural Message Generator - 6 Channel - Analog Inputs)[1]";
    QTest::newRow("VRX2-AV1") << "VRX2-AV1" << 2 << "VRX2-AV1 (Dual Remote Audio Controller)[2]";
}

void tst_ProductCatalogue::fill_displayTexts()
{
    QFETCH(QString, modelCode);
    QFETCH(int, hardwareVersion);
    QFETCH(QString, text);
    ProductsTreeModel model;
    model.refresh();
    // Searches all levels of the tree without a limit on hits, because a code with two hardware
    // versions matches twice. The loop below picks the hit with the wanted version and moves to
    // column 0, where the full text is read.
    const QModelIndexList hits =
        model.match(model.index(0, ProductsTreeModel::ProductNameColumn), Qt::EditRole, modelCode,
                    -1, Qt::MatchExactly | Qt::MatchRecursive);
    QModelIndex found;
    for (const QModelIndex &hit : hits) {
        if (cell(model, hit, ProductsTreeModel::HardwareVersionColumn).toInt() == hardwareVersion)
            found = hit.sibling(hit.row(), 0);
    }
    QVERIFY(found.isValid());
    QCOMPARE(model.data(found, Qt::DisplayRole).toString(), text);
    QCOMPARE(model.data(found, Qt::ToolTipRole).toString(), text);
    // The same cell gives the bare model code for editing, without description or version.
    QCOMPARE(model.data(found, Qt::EditRole).toString(), modelCode);
}

void tst_ProductCatalogue::fillTwice_keepsClassIdsAndLogsThem()
{
    // The capture has to exist before the first refresh, or that refresh's registration line would
    // be missed and the counts of 1 and 2 below would be off.
    LogCapture log;
    ProductsTreeModel model;
    model.refresh();
    const QModelIndex first = model.index(1, 0);
    // Looks only among the children of category 1, the audio controllers, and stops at the first
    // hit. Without a hit, value(0) gives an invalid index, which the next check catches.
    const QModelIndex va39 =
        model
            .match(model.index(0, ProductsTreeModel::ProductNameColumn, first), Qt::EditRole,
                   QStringLiteral("VA39-001"), 1, Qt::MatchExactly)
            .value(0);
    QVERIFY(va39.isValid());
    const int classId = model.itemId(va39);
    QCOMPARE(classId, VClassFactory::classId(QStringLiteral("Va39001")));
    const QString line =
        QStringLiteral("VA39-001 registered class:Va39001 classId:%1.").arg(classId);
    QCOMPARE(log.count(Logger::Trace, line), 1);

    QCOMPARE(model.rowCount(first), 38);
    // Ids are remembered by class name, not by row, so the comparison after the second refresh
    // does not depend on the order of the rows.
    QMap<QString, int> ids;
    for (int row = 0; row < model.rowCount(first); ++row)
        ids.insert(
            cell(model, model.index(row, 0, first), ProductsTreeModel::ObjNameColumn).toString(),
            model.itemId(model.index(row, 0, first)));

    // The second refresh must replace the rows, not add to them: still 8 categories and 38 audio
    // controllers. Indexes taken before it are not used again; the category is looked up afresh.
    model.refresh();
    QCOMPARE(model.rowCount(), 8);
    const QModelIndex again = model.index(1, 0);
    QCOMPARE(model.rowCount(again), 38);
    for (int row = 0; row < model.rowCount(again); ++row) {
        const QModelIndex product = model.index(row, 0, again);
        QCOMPARE(model.itemId(product),
                 ids.value(cell(model, product, ProductsTreeModel::ObjNameColumn).toString()));
    }
    QCOMPARE(log.count(Logger::Trace, line), 2);
}

void tst_ProductCatalogue::registerProduct_unknownCategory_goesToTopLevel()
{
    ProductsTreeModel model;
    model.refresh();
    // Type 9 matches none of the categories 0 to 7, so the product lands after them as top-level
    // row 8. The probe class is in no catalogue entry, which keeps its registration apart from the
    // real ones.
    const int classId = model.registerProduct<StandInProductProbe>(
        QStringLiteral("X-1"), QStringLiteral("Probe"), ProductsTreeModel::ProductTypes(9), 1);
    QVERIFY(classId != 0);
    QCOMPARE(model.rowCount(), 9);
    const QModelIndex row = model.index(8, 0);
    QCOMPARE(model.rowType(row), int(ProductsTreeModel::ProductRow));
    QCOMPARE(model.itemId(row), classId);
    // A product outside the categories has a row and a class id, yet productIndex() does not find
    // it.
    QCOMPARE(model.productIndex(classId), QModelIndex());
    QCOMPARE(model.data(row, Qt::DisplayRole).toString(), QStringLiteral("X-1 (Probe)[1]"));
}

// Every catalogue class, stand-in or real, is made from its class id and destroyed again.
void tst_ProductCatalogue::everyClass_canBeCreatedAndDestroyed()
{
    ProductsTreeModel model;
    model.refresh();
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        const QString className = QString::fromLatin1(entry.className);
        const int classId = VClassFactory::classId(className);
        QVERIFY2(classId != 0, entry.className);
        CvnProduct *product = CvnProduct::createProduct(classId);
        QVERIFY2(product, entry.className);
        QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
        QVERIFY(product->model);
        QCOMPARE(product->model->productModel(), QString::fromUtf8(entry.modelCode));
        if (qobject_cast<StandInProduct *>(product))
            QCOMPARE(product->model->modelVersion(), entry.hardwareVersion);
        QVERIFY(CvnProduct::destroyProduct(product));
    }
}

void tst_ProductCatalogue::everyBuiltClass_leavesNoWidgetBehind_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("panels");
    // The classes registered as the program registers them, whichever test ran before.
    ProductsTreeModel model;
    // The registrations outlast this local model, so the test can still look up the class ids
    // after it is gone.
    model.refresh();
    for (const QString &className : CorvaneTest::builtProductClasses()) {
        QTest::newRow(qPrintable(className + QStringLiteral(" with panels"))) << className << true;
        QTest::newRow(qPrintable(className + QStringLiteral(" controls only"))) << className << false;
    }
}

// Every control a product's widgets object makes belongs to a panel or to the widgets object: a
// product made (for identification, say) and destroyed leaves no widget behind, whether its
// panels took the controls or no panel was ever made.
void tst_ProductCatalogue::everyBuiltClass_leavesNoWidgetBehind()
{
    QFETCH(QString, className);
    QFETCH(bool, panels);
    const int classId = VClassFactory::classId(className);
    // Widgets given to deleteLater() live on until their deferred delete event is handled. Sending
    // those events before each count keeps them from showing up as leftovers, or from being
    // counted in the earlier set and vanishing later.
    const auto widgets = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QWidgetList all = QApplication::allWidgets();
        return QSet<QWidget *>(all.begin(), all.end());
    };
    const QSet<QWidget *> before = widgets();
    CvnProduct *product = nullptr;
    if (panels) {
        product = CvnProduct::createProduct(classId);
    } else {
        // Builds the product step by step up to its controls, without createProduct(). The order
        // is fixed: createModel() has to run before the model is used, and the widgets come last.
        product = VClassFactory::create<CvnProduct>(classId);
        QVERIFY(product);
        product->createModel();
        product->model->afterCreated();
        product->createWidgets();
    }
    QVERIFY(product);
    QVERIFY(product->widgets);
    // Without this, a product that made no controls at all would pass the leftover check for
    // nothing.
    QVERIFY(!product->widgets->widgetList.isEmpty());
    QVERIFY(CvnProduct::destroyProduct(product));
    QStringList left;
    // Only widgets that appeared since the first count are reported, so the shared panels and
    // leftovers of an earlier row are not charged to this class.
    for (QWidget *widget : widgets() - before)
        left << QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
    // A QSet has no fixed order; sorting keeps the failure message the same from run to run.
    left.sort();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
}

CORVANE_TEST_MAIN(tst_ProductCatalogue)
#include "tst_productcatalogue.moc"
