/*
 * Carries product records between a JSON document and the products model. The records sit in an
 * array under "products" inside the root object "vacproducts", both when read and when written.
 * Loading replaces the rows of the model, and deleting the file object takes the model down too.
 */
#include "productsfile.h"

#include "logger.h"
#include "productsmodel.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace {

ProductsFile *s_instance = nullptr;

const char *const RootKey = "vacproducts";
const char *const ProductsKey = "products";
const char *const RelativeFileName = "/corvanedat/products.dat";

} // namespace

ProductsFile::ProductsFile(QObject *parent) : VJsonDocumentFile(parent)
{
    setObjectName(QStringLiteral("ProductsFile"));
    setFileName(QDir::currentPath() + QLatin1String(RelativeFileName));
    setFileTypeName(QStringLiteral("Product Definitions"));
    setFileExtension(QStringLiteral("dat"));
}

ProductsFile::~ProductsFile()
{
    LOG_TRACE() << "ProductsFile destroyed";
    ProductsModel::destroyInstance();
}

ProductsFile *ProductsFile::instance()
{
    if (!s_instance) {
        // The pointer is set before the file is opened, so a call of instance() during loading
        // gets this object and does not create a second one.
        s_instance = new ProductsFile;
        s_instance->openFile(s_instance->fileName());
    }
    return s_instance;
}

void ProductsFile::destroyInstance()
{
    LOG_TRACE() << "Destroying the products file";
    delete s_instance;
    s_instance = nullptr;
}

QString ProductsFile::defaultFileName() const
{
    return QString();
}

QJsonDocument ProductsFile::toJsonDocument() const
{
    QJsonObject products;
    products.insert(QLatin1String(ProductsKey), ProductsModel::instance()->toJsonArray());
    QJsonObject root;
    root.insert(QLatin1String(RootKey), products);
    return QJsonDocument(root);
}

bool ProductsFile::fromJsonDocument(const QJsonDocument &document)
{
    // Checked before the model is emptied, so a null document costs no rows. A document without
    // the expected keys does empty the model and still returns true.
    if (document.isNull())
        return false;
    newJsonDocument();
    const QJsonObject products = document.object().value(QLatin1String(RootKey)).toObject();
    const QJsonArray records = products.value(QLatin1String(ProductsKey)).toArray();
    ProductsModel *model = ProductsModel::instance();
    model->insertFromJsonArray(records);
    // Commit what was loaded: cells a record lacked hold new-record values that were never
    // saved, and a later revert (a cancelled form) must not throw them away.
    model->submit();
    return true;
}

void ProductsFile::newJsonDocument()
{
    ProductsModel *model = ProductsModel::instance();
    if (model->rowCount() > 0)
        model->removeRows(0, model->rowCount());
}
