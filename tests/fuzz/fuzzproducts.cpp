#include "fuzzproducts.h"

#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "fuzzsupport.h"
#include "memoryread.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "vclassfactory.h"

#include <QHash>
#include <QPair>
#include <QVector>

#include <cstdio>

namespace FuzzProducts {

namespace {

// Each product's rows with a place in product memory, and the bytes of that place: fixed by the
// rows' addresses, so worked out once rather than from the address notation on every input. A
// row without a place is never written (its size reads as 1).
QHash<const CvnProduct *, QVector<QPair<int, int>>> g_memoryRows;

QVector<QPair<int, int>> memoryRows(const CvnModel &model)
{
    QVector<QPair<int, int>> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.memoryDotAddress(row).isEmpty())
            continue;
        const int memory = model.data(model.index(row, CvnModel::MemorySizeColumn), Qt::EditRole).toInt();
        if (memory > 0)
            rows.append({row, memory});
    }
    return rows;
}

} // namespace

void startProductApplication(const char *target)
{
    FuzzSupport::startApplication(target);
    g_cvnOptions = new CvnOptions(QStringList());
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

CvnProduct *preparedForRead(CvnProduct *product, const char *target)
{
    product->createModel();
    if (product->model)
        product->model->afterCreated();
    product->createProductInterface();
    product->createFields();
    // As the program starts every product: with a new file's values, which a read then changes.
    if (product->model)
        product->model->newFile();
    if (!product->isProgrammable())
        return nullptr;
    if (!product->model || !product->productInterface)
        FuzzSupport::fail(target, "a product without model or interface");
    g_memoryRows.insert(product, memoryRows(*product->model));
    return product;
}

void takeRead(CvnProduct &product, const uint8_t *data, size_t size, const char *target)
{
    CorvaneTest::takeReadOf(product, QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));

    const CvnModel &model = *product.model;
    for (int row = 0; row < model.rowCount(); ++row)
        model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::DisplayRole);
    for (const QPair<int, int> &place : g_memoryRows.value(&product)) {
        const QByteArray bytes = model.toEmbedded(place.first);
        if (bytes.size() > place.second) {
            std::fprintf(stderr, "%s, row %d (%s, %d bytes): %s\n", qPrintable(model.productModel()), place.first,
                         qPrintable(model.headerData(place.first, Qt::Vertical).toString()), place.second,
                         bytes.toHex().constData());
            FuzzSupport::fail(target, "a row's bytes to write are longer than its memory");
        }
    }
}

CvnModel *newModel(int classId, const char *target)
{
    CvnProduct *product = VClassFactory::create<CvnProduct>(classId);
    if (!product)
        FuzzSupport::fail(target, "a built class that cannot be made");
    product->createModel();
    if (!product->model)
        FuzzSupport::fail(target, "a product without model");
    product->model->afterCreated();
    product->model->newFile();
    return product->model;
}

} // namespace FuzzProducts
