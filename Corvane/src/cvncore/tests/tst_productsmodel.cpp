/*
 * Checks the ProductsModel singleton, which finds the hardware configuration for a product's build
 * revision and the other way round. A row holds product number, starting revision, ending revision
 * and hardware configuration in columns 0 to 3. Tests mostly put rows in through fill(), then
 * query the lookups or the validity of cells and whole records. Rows affect each other: lookups
 * combine the rows of one product, and an edit in one row can change the validity of another. Each
 * test starts empty because cleanup() destroys the singleton.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "productsmodel.h"
#include "testmain.h"
#endif

namespace {

// One row for fill(). The tests initialise it by position, so the fields must stay in this order.
struct ProductsRecord
{
    QString product;
    QString start;
    QString end;
    // A QVariant lets a test choose the JSON type: "2" is inserted as text, 2.0 as a number.
    QVariant hardware;
};

// Fills the products model with committed records, as a load from the file does.
void fill(const QList<ProductsRecord> &records)
{
    ProductsModel *model = ProductsModel::instance();
    QJsonArray array;
    for (const ProductsRecord &r : records) {
        QJsonObject object;
        object.insert(QStringLiteral("Product Number"), r.product);
        object.insert(QStringLiteral("Starting Build Config Rev"), r.start);
        object.insert(QStringLiteral("Ending Build Config Rev"), r.end);
        object.insert(QStringLiteral("Hardware Configuration"), QJsonValue::fromVariant(r.hardware));
        array.append(object);
    }
    QVERIFY(model->insertFromJsonArray(array));
}

// Validity of a single cell. Role UserRole + 12, used further down, gives one answer for the whole
// record.
bool valid(int row, int column)
{
    ProductsModel *model = ProductsModel::instance();
    return model->itemIsValid(model->index(row, column));
}

} // namespace

class tst_ProductsModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void singleton_isEmptyAndNamed();
    void headers_areTheJsonKeys();
    void insertRows_givesNewRecordValues();
    void twoRanges_data();
    void twoRanges();
    void productWithoutRecord_givesDefaults();
    void productNumber_isCaseSensitive();
    void buildConfiguration_takesLowerRow();
    void sharedRevision_overlapsBothWays();
    void reversedRange_isInvalidAndCoversNothing();
    void hardwareColumn_validity_data();
    void hardwareColumn_validity();
    void emptyStart_listsNothingAndEnds();
    void buildConfigurationsOfIndex_usesRowProduct();
};

void tst_ProductsModel::cleanup()
{
    ProductsModel::destroyInstance();
}

void tst_ProductsModel::singleton_isEmptyAndNamed()
{
    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(ProductsModel::instance(), model);
    QCOMPARE(model->objectName(), QStringLiteral("ProductsModel"));
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 4);
}

// The header texts and the exported JSON keys must be the same strings, so a header cannot be
// reworded for display alone.
void tst_ProductsModel::headers_areTheJsonKeys()
{
    ProductsModel *model = ProductsModel::instance();
    const QStringList expected = {QStringLiteral("Product Number"),
                                  QStringLiteral("Starting Build Config Rev"),
                                  QStringLiteral("Ending Build Config Rev"),
                                  QStringLiteral("Hardware Configuration")};
    for (int c = 0; c < expected.size(); ++c)
        QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), expected.at(c));
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model->headerData(4, Qt::Horizontal).isValid());

    fill({{QStringLiteral("VA39-001"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("1")}});
    const QJsonObject exported = model->toJsonObject(0);
    // QJsonObject::keys() returns the keys sorted, so their order differs from the column order
    // above.
    QCOMPARE(exported.keys(), QStringList({QStringLiteral("Ending Build Config Rev"),
                                           QStringLiteral("Hardware Configuration"),
                                           QStringLiteral("Product Number"),
                                           QStringLiteral("Starting Build Config Rev")}));
    QCOMPARE(exported.value(QStringLiteral("Product Number")).toString(), QStringLiteral("VA39-001"));
}

// A new row starts with no product number, revisions A to A and hardware 1. Just the product cell
// is invalid, so setting it to VA12-001 is enough to make the whole record valid.
void tst_ProductsModel::insertRows_givesNewRecordValues()
{
    ProductsModel *model = ProductsModel::instance();
    fill({{QStringLiteral("VA39-001"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("1")}});
    QVERIFY(model->insertRows(1, 1));
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->data(model->index(1, 0), Qt::EditRole).toString(), QString());
    QCOMPARE(model->data(model->index(1, 1), Qt::EditRole).toString(), QStringLiteral("A"));
    QCOMPARE(model->data(model->index(1, 2), Qt::EditRole).toString(), QStringLiteral("A"));
    QCOMPARE(model->data(model->index(1, 3), Qt::EditRole).toString(), QStringLiteral("1"));
    QVERIFY(!valid(1, 0));
    QVERIFY(valid(1, 1) && valid(1, 2) && valid(1, 3));

    QVERIFY(model->setData(model->index(1, 0), QStringLiteral("VA12-001")));
    QVERIFY(valid(1, 0));
    QVERIFY(model->data(model->index(1, 0), Qt::UserRole + 12).toBool());

    // Never committed: a cancelled form drops it.
    model->revert();
    QCOMPARE(model->rowCount(), 1);
    // One row is left, so position 5 lies past the end and the insert is refused.
    QVERIFY(!model->insertRows(5, 1));
}

// A to C has hardware 1 and D to F has 2. G, an empty revision and lower case b lie in neither
// range; they get 2, the value of the product's second record, and not the 1 that a product
// without records gets.
void tst_ProductsModel::twoRanges_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("hardware");
    QTest::newRow("B in first range") << "B" << 1;
    QTest::newRow("A first of range") << "A" << 1;
    QTest::newRow("C last of range") << "C" << 1;
    QTest::newRow("E in second range") << "E" << 2;
    QTest::newRow("G beyond every range") << "G" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("lower case") << "b" << 2;
}

void tst_ProductsModel::twoRanges()
{
    QFETCH(QString, build);
    QFETCH(int, hardware);
    // The VA12-001 row covers A to Z and stands between the two VA39-001 rows. It must add neither
    // its revisions nor its value 3 to the answers for VA39-001, so hardware 3 falls back to A
    // there.
    fill({{QStringLiteral("VA39-001"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("1")},
          {QStringLiteral("VA12-001"), QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("3")},
          {QStringLiteral("VA39-001"), QStringLiteral("D"), QStringLiteral("F"), 2.0}});
    ProductsModel *model = ProductsModel::instance();

    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), build), hardware);
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-001")),
             QStringList({"A", "B", "C", "D", "E", "F"}));
    QCOMPARE(model->buildConfiguration(QStringLiteral("VA39-001"), 2), QStringLiteral("D"));
    QCOMPARE(model->buildConfiguration(QStringLiteral("VA39-001"), 1), QStringLiteral("A"));
    QCOMPARE(model->buildConfiguration(QStringLiteral("VA39-001"), 3), QStringLiteral("A"));
    for (int row = 0; row < 3; ++row)
        QVERIFY(model->data(model->index(row, 0), Qt::UserRole + 12).toBool());
}

// The defaults are the same for an empty model and for one that holds just another product. The
// VA12-001 row covers B with hardware 2, yet VA39-001 at B stays at 1.
void tst_ProductsModel::productWithoutRecord_givesDefaults()
{
    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-001")), QStringList({"A"}));
    QCOMPARE(model->buildConfiguration(QStringLiteral("VA39-001"), 2), QStringLiteral("A"));
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), QStringLiteral("B")), 1);

    fill({{QStringLiteral("VA12-001"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("2")}});
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-001")), QStringList({"A"}));
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), QStringLiteral("B")), 1);
}

// The lower case number matches no record and gets the defaults, so E gives 1 there but 2 for
// VA39-001.
void tst_ProductsModel::productNumber_isCaseSensitive()
{
    fill({{QStringLiteral("VA39-001"), QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("2")}});
    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(model->buildConfigurations(QStringLiteral("va39-001")), QStringList({"A"}));
    QCOMPARE(model->buildConfiguration(QStringLiteral("va39-001"), 2), QStringLiteral("A"));
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("va39-001"), QStringLiteral("E")), 1);
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), QStringLiteral("E")), 2);
}

// Both rows have hardware 2. The answer is the start of the first row in model order, C, and not
// the lower letter A from row 1.
void tst_ProductsModel::buildConfiguration_takesLowerRow()
{
    fill({{QStringLiteral("VA38-001"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("2")},
          {QStringLiteral("VA38-001"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2")}});
    QCOMPARE(ProductsModel::instance()->buildConfiguration(QStringLiteral("VA38-001"), 2),
             QStringLiteral("C"));
}

// Ranges include both ends, so A to C and C to E overlap in C. revsOverlap() tests the range
// passed in against the product's other rows and leaves out the given row: A to Z equals row 1's
// own range and still gives no overlap. A to B is free for row 0, because the other range starts
// at C.
void tst_ProductsModel::sharedRevision_overlapsBothWays()
{
    fill({{QStringLiteral("VA39-001"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("1")},
          {QStringLiteral("VA39-002"), QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("1")},
          {QStringLiteral("VA39-001"), QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("2")}});
    ProductsModel *model = ProductsModel::instance();
    CorvaneTest::LogCapture log;
    QVERIFY(model->revsOverlap(0, QStringLiteral("A"), QStringLiteral("C")));
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("\"A\" \"C\" || \"C\" \"E\"")));
    QVERIFY(model->revsOverlap(2, QStringLiteral("C"), QStringLiteral("E")));
    QVERIFY(!model->revsOverlap(0, QStringLiteral("A"), QStringLiteral("B")));
    QVERIFY(!model->revsOverlap(1, QStringLiteral("A"), QStringLiteral("Z")));
    // Both partners of the overlap are marked, in the two revision columns. The product cell stays
    // valid, while the role asked on that same cell reports the whole record as invalid.
    for (int row : {0, 2}) {
        QVERIFY(valid(row, 0));
        QVERIFY(!valid(row, 1));
        QVERIFY(!valid(row, 2));
        QVERIFY(valid(row, 3));
        QVERIFY(!model->data(model->index(row, 0), Qt::UserRole + 12).toBool());
    }
    // Ranges are listed row by row without removing repeats, so the shared C appears twice.
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-001")),
             QStringList({"A", "B", "C", "C", "D", "E"}));

    // Adjacent ranges do not overlap.
    QVERIFY(model->setData(model->index(2, 1), QStringLiteral("D")));
    QVERIFY(valid(0, 1) && valid(0, 2) && valid(2, 1) && valid(2, 2));
}

// D to B contains no revision, so the list is empty. It is not the default A, because the product
// does have a record, and the hardware lookup for C falls back to that record's 2.
void tst_ProductsModel::reversedRange_isInvalidAndCoversNothing()
{
    fill({{QStringLiteral("VA39-001"), QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("2")}});
    ProductsModel *model = ProductsModel::instance();
    QVERIFY(!valid(0, 1));
    QVERIFY(!valid(0, 2));
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-001")), QStringList());
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), QStringLiteral("C")), 2);

    // An empty ending revision makes both revision columns invalid.
    QVERIFY(model->setData(model->index(0, 2), QString()));
    QVERIFY(!valid(0, 1));
    QVERIFY(!valid(0, 2));
}

// The text and number forms of 2 count alike; 0 and text that is not a number are invalid.
void tst_ProductsModel::hardwareColumn_validity_data()
{
    QTest::addColumn<QVariant>("hardware");
    QTest::addColumn<bool>("isValid");
    QTest::newRow("text 2") << QVariant(QStringLiteral("2")) << true;
    QTest::newRow("number 2") << QVariant(2.0) << true;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("not a number") << QVariant(QStringLiteral("two")) << false;
}

void tst_ProductsModel::hardwareColumn_validity()
{
    QFETCH(QVariant, hardware);
    QFETCH(bool, isValid);
    fill({{QStringLiteral("VA39-001"), QStringLiteral("B"), QStringLiteral("C"), hardware}});
    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(valid(0, 3), isValid);
    // A valid row gives its start, B. An invalid value matches none of the hardware numbers 1 to
    // 9, so the answer is the default A. Starting the range at B keeps the two outcomes apart.
    QCOMPARE(model->buildConfiguration(QStringLiteral("VA39-001"), 2),
             isValid ? QStringLiteral("B") : QStringLiteral("A"));
    if (!isValid) {
        for (int hw = 1; hw <= 9; ++hw)
            QCOMPARE(model->buildConfiguration(QStringLiteral("VA39-001"), hw), QStringLiteral("A"));
    }
}

// The row with an empty start adds nothing and does not keep the next row from being listed. The
// range AB to AD adds just its start, AB.
void tst_ProductsModel::emptyStart_listsNothingAndEnds()
{
    fill({{QStringLiteral("VA39-001"), QString(), QStringLiteral("C"), QStringLiteral("1")},
          {QStringLiteral("VA39-001"), QStringLiteral("AB"), QStringLiteral("AD"), QStringLiteral("1")}});
    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-001")), QStringList({"AB"}));
    QVERIFY(!valid(0, 1));
}

// The product comes from the row of the index, whatever its column: row 1, column 3 leads to
// VA39-002 and so to C and D.
void tst_ProductsModel::buildConfigurationsOfIndex_usesRowProduct()
{
    fill({{QStringLiteral("VA39-001"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1")},
          {QStringLiteral("VA39-002"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("1")}});
    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(model->buildConfigurations(model->index(1, 3)), QStringList({"C", "D"}));
}

CORVANE_TEST_MAIN(tst_ProductsModel)
#include "tst_productsmodel.moc"
