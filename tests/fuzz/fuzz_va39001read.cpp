// Fuzzes what a read of a VA39-001 maps into its model, for both board revisions: every page
// of the read list gets the bytes the input holds (zeros once it runs out), exactly as the link
// hands a reply over, and the product then takes the read as after a real one: the data header,
// every field's bytes into its row, the rows back into the bytes to write, the data CRCs. The
// first byte chooses the revision. Nothing may crash, and no row's bytes to write are longer
// than its memory.

#include "cvnmodel.h"
#include "cvnoptions.h"
#include "devicecommand.h"
#include "fuzzsupport.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "va39001.h"
#include "va39001v2.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

const char *const Target = "fuzz_va39001read";

// Kept until the process ends, as the program keeps its products: they save their settings as
// they go, and the settings store is gone once static objects are destroyed.
Va39001 *g_products[2] = {};

// The model, the bus interface and the fields that bind rows to device memory: what a read
// goes through. The controls and panels that follow the model on screen are left out, as they
// take most of the time of a read and take no bytes of the product.
template<typename T>
Va39001 *make()
{
    auto *product = new T;
    product->createModel();
    if (product->model)
        product->model->afterCreated();
    product->createProductInterface();
    product->createFields();
    if (!product->model || !product->productInterface)
        FuzzSupport::fail(Target, "a product without model or interface");
    return product;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::startApplication(Target);
    g_cvnOptions = new CvnOptions(QStringList());
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    g_products[0] = make<Va39001>();
    g_products[1] = make<Va39001v2>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    Va39001 &product = *g_products[data[0] & 1];
    size_t at = 1;
    for (DeviceCommand *command : product.productInterface->readCommands()) {
        const int count = command->responseBytes();
        if (count <= 0)
            continue;
        QByteArray reply(count, '\0');
        for (int i = 0; i < count && at < size; ++i)
            reply[i] = char(data[at++]);
        command->setRxData(reply);
    }
    product.afterRead();

    const CvnModel &model = *product.model;
    for (int row = 0; row < model.rowCount(); ++row) {
        model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::DisplayRole);
        const int memory = model.data(model.index(row, CvnModel::MemorySizeColumn), Qt::EditRole).toInt();
        if (memory > 0 && model.toEmbedded(row).size() > memory)
            FuzzSupport::fail(Target, "a row's bytes to write are longer than its memory");
    }
    QCoreApplication::processEvents();
    return 0;
}
