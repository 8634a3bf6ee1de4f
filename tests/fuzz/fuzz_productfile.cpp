// Fuzzes the data-file reader of every built product class: INI of the current layout, the
// import of files of program version 0, and JSON. The first byte chooses the class, the second
// how much of a file's frame (with the class's own model code) the harness writes in front of the
// rest of the input, so that most inputs reach the product's reader rather than the refusal of
// another product's file. Nothing may crash or hang, and a file the reader took, saved again and
// read back, gives the same values.

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "fuzzcatalogue.h"
#include "fuzzproducts.h"
#include "fuzzsupport.h"
#include "vcore.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

const char *const Target = "fuzz_productfile";

// What the harness writes in front of the input; %1 is the model code.
const char *const Frames[] = {
    "",
    "[Corvane]\nProduct=%1\nVersion=" CORVANE_VERSION "\n\n[Data]\n",
    "[Corvane]\nDevice=%1\n\n",
    "{\"Product\": \"%1\", \"Corvane Version\": ",
};
constexpr int FrameCount = int(sizeof(Frames) / sizeof(Frames[0]));

// Two models of each class, kept until the process ends as the program keeps its products':
// one reads the input, the other what the first saved of it.
struct Models
{
    CvnModel *read = nullptr;
    CvnModel *again = nullptr;
    QByteArray frames[FrameCount];
};

QList<Models> g_models;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzProducts::startProductApplication(Target);
    for (int classId : FuzzCatalogue::builtProductClassIds()) {
        Models models{FuzzProducts::newModel(classId, Target), FuzzProducts::newModel(classId, Target), {}};
        for (int frame = 0; frame < FrameCount; ++frame)
            models.frames[frame] = QString::fromLatin1(Frames[frame]).arg(models.read->productModel()).toUtf8();
        g_models << models;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const Models &models = g_models.at(data[0] % g_models.size());
    const QByteArray bytes = models.frames[data[1] % FrameCount]
                             + QByteArray(reinterpret_cast<const char *>(data + 2), int(size - 2));
    FuzzSupport::readSavedBack(*models.read, *models.again, bytes, Target);
    QCoreApplication::processEvents();
    FuzzSupport::clearProgramFolder(QStringLiteral("alerts"));
    return 0;
}
