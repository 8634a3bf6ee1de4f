/*
 * Checks how the product definitions document is loaded, saved and destroyed, using real files in
 * a temporary directory that serves as the working directory. A test writes
 * corvanedat/products.dat first and then calls ProductsFile::instance(), because the first call
 * reads the file and fills the ProductsModel singleton. Results are read from that model, the
 * captured log and the answered message box. Both singletons would outlive a test function, so
 * they are destroyed after each one; otherwise the next test would see old rows.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsfile.h"
#include "productsmodel.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#endif

namespace {

// Two adjoining ranges of one product: A to C with hardware 1, D to F with hardware 2. The first
// value is text and the second a number, so both JSON types go through loading and saving.
// "comment" and "Extra" are not model columns, and the save test expects them to be dropped.
const char *const TwoRecords = R"({
    "vacproducts": {
        "comment": "ignored",
        "products": [
            {"Product Number": "VA39-001", "Starting Build Config Rev": "A",
             "Ending Build Config Rev": "C", "Hardware Configuration": "1", "Extra": 5},
            {"Product Number": "VA39-001", "Starting Build Config Rev": "D",
             "Ending Build Config Rev": "F", "Hardware Configuration": 2}
        ]
    }
})";

} // namespace

class tst_ProductsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void instance_loadsFromWorkingDirectoryOnce();
    void missingFile_isLoggedAndModelEmpty();
    void emptyFile_loadsNothingSilently();
    void unparsableFile_showsLoadWarning();
    void withoutProductsKey_givesEmptyModel_data();
    void withoutProductsKey_givesEmptyModel();
    void recordLackingKey_keepsNewRecordValue();
    void recordLackingKey_survivesRevert();
    void save_writesSameRowsWithSortedKeys();
    void destroyInstance_deletesModel();
    void shippedList_isValidAndCoversHardware2();

private:
    void writeProducts(const QByteArray &contents);

    QTemporaryDir *m_dir = nullptr;
    QString m_previousDir;
};

// Runs before each test function and each data row. The corvanedat folder is created here because
// QFile does not create folders. No products.dat is written, so a test that skips writeProducts()
// runs without one.
void tst_ProductsFile::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("corvanedat")));
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void tst_ProductsFile::cleanup()
{
    // Destroying the document also destroys the model it filled; the separate model call covers a
    // model created by ProductsModel::instance() alone.
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
    // Leave the temporary directory before deleting it, since some platforms refuse to remove the
    // current directory.
    QDir::setCurrent(m_previousDir);
    delete m_dir;
    m_dir = nullptr;
}

// Replaces the whole file, since WriteOnly truncates. The local QFile closes on return, so the
// contents are on disk before the caller triggers a load.
void tst_ProductsFile::writeProducts(const QByteArray &contents)
{
    QFile file(m_dir->filePath(QStringLiteral("corvanedat/products.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), qint64(contents.size()));
}

void tst_ProductsFile::instance_loadsFromWorkingDirectoryOnce()
{
    writeProducts(TwoRecords);
    ProductsFile *file = ProductsFile::instance();
    QCOMPARE(file->objectName(), QStringLiteral("ProductsFile"));
    QCOMPARE(file->fileName(), QDir::currentPath() + QStringLiteral("/corvanedat/products.dat"));
    QCOMPARE(file->fileTypeName(), QStringLiteral("Product Definitions"));
    QCOMPARE(file->fileExtension(), QStringLiteral("dat"));
    QVERIFY(!file->useLockFile());
    QVERIFY(!file->isModified());

    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), QStringLiteral("E")), 2);
    QCOMPARE(model->buildConfiguration(QStringLiteral("VA39-001"), 2), QStringLiteral("D"));
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-001")),
             QStringList({"A", "B", "C", "D", "E", "F"}));

    // A second read would find no records in {}. The same pointer and the two remaining rows show
    // that instance() reads the file once.
    writeProducts("{}");
    QCOMPARE(ProductsFile::instance(), file);
    QCOMPARE(model->rowCount(), 2);
}

void tst_ProductsFile::missingFile_isLoggedAndModelEmpty()
{
    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    ProductsFile::instance();
    QVERIFY(log.contains(Logger::Error, QStringLiteral("does not exist!")));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("corvanedat/products.dat")));
    QVERIFY(!answer.answered());
    ProductsModel *model = ProductsModel::instance();
    // With no records the lookups still answer with defaults: the list is just A, the build
    // revision is A, and the hardware configuration is 1 even for revision B.
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-001")), QStringList({"A"}));
    QCOMPARE(model->buildConfiguration(QStringLiteral("VA39-001"), 2), QStringLiteral("A"));
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), QStringLiteral("B")), 1);
}

// Zero bytes are not treated as a parse error: there are no rows and no message box, unlike the
// cut-off JSON in the next test.
void tst_ProductsFile::emptyFile_loadsNothingSilently()
{
    writeProducts(QByteArray());
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    ProductsFile::instance();
    QCOMPARE(ProductsModel::instance()->rowCount(), 0);
    // Gives a message box waiting on the event loop the chance to appear before its absence is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
}

void tst_ProductsFile::unparsableFile_showsLoadWarning()
{
    writeProducts("{\"vacproducts\": {\"products\": [");
    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    ProductsFile::instance();
    // Checked without processing events first: the warning must be raised and answered before
    // instance() returns.
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Load Product Definitions File"));
    const QString path = QDir::currentPath() + QStringLiteral("/corvanedat/products.dat");
    QCOMPARE(answer.text(),
             QStringLiteral("Cannot read file %1:\nNot saved as a valid document.").arg(path));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("Cannot read file %1.").arg(path)));
    QCOMPARE(ProductsModel::instance()->rowCount(), 0);
}

// The rows are all well-formed JSON, so parsing succeeds and just the path from vacproducts to the
// products array is broken: at the root key, at the inner key, by the type of the value, or by a
// top-level array.
void tst_ProductsFile::withoutProductsKey_givesEmptyModel_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no root key") << QByteArray(R"({"products": [{"Product Number": "VA39-001"}]})");
    QTest::newRow("no products key") << QByteArray(R"({"vacproducts": {"items": []}})");
    QTest::newRow("products not an array") << QByteArray(R"({"vacproducts": {"products": {}}})");
    QTest::newRow("top-level array") << QByteArray(R"([{"Product Number": "VA39-001"}])");
}

void tst_ProductsFile::withoutProductsKey_givesEmptyModel()
{
    QFETCH(QByteArray, contents);
    writeProducts(contents);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    ProductsFile::instance();
    QCOMPARE(ProductsModel::instance()->rowCount(), 0);
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
}

// Row 0 has no ending revision and row 1 no starting revision. Each absent key logs one warning,
// hence the count of 2, and the cell keeps the A that a new row starts with.
void tst_ProductsFile::recordLackingKey_keepsNewRecordValue()
{
    writeProducts(R"({"vacproducts": {"products": [
        {"Product Number": "VA39-002", "Starting Build Config Rev": "B", "Hardware Configuration": "2"},
        {"Product Number": "VA39-001", "Ending Build Config Rev": "C", "Hardware Configuration": "2"}
    ]}})");
    CorvaneTest::LogCapture log;
    ProductsFile::instance();
    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("Col name not found in model.")), 2);
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("ProductsModel")));
    QCOMPARE(model->data(model->index(0, 2), Qt::EditRole).toString(), QStringLiteral("A"));
    QCOMPARE(model->data(model->index(1, 1), Qt::EditRole).toString(), QStringLiteral("A"));
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), QStringLiteral("B")), 2);
}

// The value kept for an absent key must be part of the committed record. As a pending edit, the A
// in row 0 would be lost when revert() undoes the change to row 1.
void tst_ProductsFile::recordLackingKey_survivesRevert()
{
    writeProducts(R"({"vacproducts": {"products": [
        {"Product Number": "VA39-002", "Starting Build Config Rev": "B", "Hardware Configuration": "2"},
        {"Product Number": "VA39-001", "Starting Build Config Rev": "A",
         "Ending Build Config Rev": "C", "Hardware Configuration": "1"}
    ]}})");
    ProductsFile *file = ProductsFile::instance();
    ProductsModel *model = ProductsModel::instance();

    // A cancelled edit of another record reverts the whole model.
    QVERIFY(model->setData(model->index(1, 3), QStringLiteral("3")));
    model->revert();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->data(model->index(0, 2), Qt::EditRole).toString(), QStringLiteral("A"));
    QCOMPARE(model->data(model->index(1, 3), Qt::EditRole).toString(), QStringLiteral("1"));

    QVERIFY(file->saveFile(QString()));
    // The model goes with the document, so the old model pointer is dead from here on and is
    // fetched again after the reload.
    ProductsFile::destroyInstance();
    ProductsFile::instance();
    model = ProductsModel::instance();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->data(model->index(0, 0), Qt::EditRole).toString(), QStringLiteral("VA39-002"));
    QCOMPARE(model->data(model->index(0, 2), Qt::EditRole).toString(), QStringLiteral("A"));
}

void tst_ProductsFile::save_writesSameRowsWithSortedKeys()
{
    writeProducts(TwoRecords);
    ProductsFile *file = ProductsFile::instance();
    ProductsModel *model = ProductsModel::instance();
    QVERIFY(model->insertRows(model->rowCount(), 1));
    QVERIFY(model->setData(model->index(2, 0), QStringLiteral("VA12-001")));
    // Commits the inserted row; until then a revert() would drop it.
    QVERIFY(model->submit());
    QVERIFY(file->saveFile(QString()));

    QFile saved(file->fileName());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QVERIFY(!text.contains("comment"));
    QVERIFY(!text.contains("Extra"));
    // These are first matches, so with sorted keys they lie in the first record. A key that is not
    // found gives -1 and breaks the chain of comparisons below, which therefore proves both
    // presence and order.
    const int ending = text.indexOf("\"Ending Build Config Rev\"");
    const int hardware = text.indexOf("\"Hardware Configuration\"");
    const int product = text.indexOf("\"Product Number\"");
    const int starting = text.indexOf("\"Starting Build Config Rev\"");
    QVERIFY(ending >= 0 && ending < hardware && hardware < product && product < starting);
    // Indented JSON, four blanks per level.
    QVERIFY(text.startsWith("{\n    \"vacproducts\": {\n        \"products\": [\n"));

    const QJsonArray records = QJsonDocument::fromJson(text)
                                   .object()
                                   .value(QStringLiteral("vacproducts"))
                                   .toObject()
                                   .value(QStringLiteral("products"))
                                   .toArray();
    QCOMPARE(records.size(), 3);
    // A value read as a number is written back as one.
    QVERIFY(records.at(1).toObject().value(QStringLiteral("Hardware Configuration")).isDouble());
    QCOMPARE(records.at(2).toObject().value(QStringLiteral("Product Number")).toString(),
             QStringLiteral("VA12-001"));

    ProductsFile::destroyInstance();
    ProductsFile::instance();
    model = ProductsModel::instance();
    QCOMPARE(model->rowCount(), 3);
    const QStringList expected = {"VA39-001", "VA39-001", "VA12-001"};
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model->data(model->index(row, 0), Qt::EditRole).toString(), expected.at(row));
    // Hardware was never set on the new row, so the saved value is the 1 it started with.
    QCOMPARE(model->data(model->index(2, 3), Qt::EditRole).toString(), QStringLiteral("1"));
}

void tst_ProductsFile::destroyInstance_deletesModel()
{
    writeProducts(TwoRecords);
    ProductsFile::instance();
    QCOMPARE(ProductsModel::instance()->rowCount(), 2);
    CorvaneTest::LogCapture log;
    ProductsFile::destroyInstance();
    QVERIFY(log.count(Logger::Trace) >= 2);
    // ProductsModel::instance() creates an empty model without loading the file. Zero rows
    // therefore show that the old model with its 2 rows is gone, and this new one is what the next
    // load has to fill.
    QCOMPARE(ProductsModel::instance()->rowCount(), 0);

    // The model may exist before the document; the document still loads into it.
    ProductsFile::instance();
    QCOMPARE(ProductsModel::instance()->rowCount(), 2);
}

// Copies the product list from the source tree into the temporary directory and loads it the
// normal way. Changing the listed revisions or hardware values of the products below means
// changing these expectations too.
void tst_ProductsFile::shippedList_isValidAndCoversHardware2()
{
    const QString shipped = QFINDTESTDATA("../../../../data/corvanedat/products.dat");
    QVERIFY(!shipped.isEmpty());
    QFile source(shipped);
    QVERIFY(source.open(QIODevice::ReadOnly));
    writeProducts(source.readAll());

    CorvaneTest::LogCapture log;
    ProductsFile::instance();
    // A record lacking a key logs a warning, so this also shows that no record relies on the
    // values of a new row.
    QCOMPARE(log.count(Logger::Warning), 0);
    ProductsModel *model = ProductsModel::instance();
    QVERIFY(model->rowCount() > 0);
    // Role UserRole + 12 is asked on column 0 but judges the whole record. A failure prints the
    // product number.
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY2(model->data(model->index(row, 0), Qt::UserRole + 12).toBool(),
                 qPrintable(model->data(model->index(row, 0), Qt::EditRole).toString()));

    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), QStringLiteral("A")), 1);
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-001"), QStringLiteral("B")), 2);
    QCOMPARE(model->buildConfiguration(QStringLiteral("VA39-001"), 2), QStringLiteral("B"));
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-001")), QStringList({"A", "B"}));
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VRX2-002"), QStringLiteral("A")), 2);
    QCOMPARE(model->buildConfigurations(QStringLiteral("VA39-060")), QStringList({"A"}));
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA39-060"), QStringLiteral("A")), 1);
}

CORVANE_TEST_MAIN(tst_ProductsFile)
#include "tst_productsfile.moc"
