// Fuzzes what a read of a VA39-001 maps into its model, for both board revisions: every page
// of the read list gets the bytes the input holds (zeros once it runs out), exactly as the link
// hands a reply over, and the product then takes the read as after a real one: the data header,
// every field's bytes into its row, the rows back into the bytes to write, the data CRCs. The
// first byte chooses the revision. Nothing may crash, and no row's bytes to write are longer
// than its memory.

#include "fuzzproducts.h"
#include "fuzzsupport.h"
#include "va39001.h"
#include "va39001v2.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

const char *const Target = "fuzz_va39001read";

// Kept until the process ends, as the program keeps its products: they save their settings as
// they go, and the settings store is gone once static objects are destroyed.
CvnProduct *g_products[2] = {};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzProducts::startProductApplication(Target);
    g_products[0] = FuzzProducts::preparedForRead(new Va39001, Target);
    g_products[1] = FuzzProducts::preparedForRead(new Va39001v2, Target);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzProducts::takeRead(*g_products[data[0] & 1], data + 1, size - 1, Target);
    QCoreApplication::processEvents();
    return 0;
}
