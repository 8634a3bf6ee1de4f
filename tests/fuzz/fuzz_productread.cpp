// Fuzzes what a read of every built product class maps into its model: the first byte chooses
// the class among those with memory, and every page of its read list gets the bytes the rest of
// the input holds, as the link hands a reply over; the product then takes the read as after a
// real one (the data header, every field's bytes into its row, the rows back into the bytes to
// write, the data CRCs). Nothing may crash, no row's bytes to write are longer than its memory,
// and what the read shows, saved, opens again by the all-or-nothing read of another model of the
// class with no value refused and the same values.

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "fuzzcatalogue.h"
#include "fuzzproducts.h"
#include "fuzzsupport.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

const char *const Target = "fuzz_productread";

// Kept until the process ends, as the program keeps its products: they save their settings as
// they go, and the settings store is gone once static objects are destroyed. Products without
// memory are made too, but no read reaches them.
QList<CvnProduct *> g_products;
QList<CvnProduct *> g_withoutMemory;
// For each product read, the model of its class that opens what the read saved.
QList<CvnModel *> g_reopened;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzProducts::startProductApplication(Target);
    for (int classId : FuzzCatalogue::builtProductClassIds()) {
        CvnProduct *product = VClassFactory::create<CvnProduct>(classId);
        if (!product)
            FuzzSupport::fail(Target, "a built class that cannot be made");
        if (CvnProduct *readable = FuzzProducts::preparedForRead(product, Target)) {
            g_products << readable;
            g_reopened << FuzzProducts::newModel(classId, Target);
        } else
            g_withoutMemory << product;
    }
    if (g_products.isEmpty())
        FuzzSupport::fail(Target, "no built class with memory to read");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int chosen = data[0] % g_products.size();
    CvnProduct &product = *g_products.at(chosen);
    FuzzProducts::takeRead(product, data + 1, size - 1, Target);
    QCoreApplication::processEvents();
    FuzzSupport::savedReadsBack(*product.model, *g_reopened.at(chosen), Target);
    QCoreApplication::processEvents();
    FuzzSupport::clearProgramFolder(QStringLiteral("alerts"));
    return 0;
}
