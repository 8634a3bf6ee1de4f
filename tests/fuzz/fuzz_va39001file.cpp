// Fuzzes the VA39-001's own data-file reader, for both board revisions: the INI form of the
// current layout (alerts stored in the file or not), the import of files of program version 0,
// and the JSON form. The first byte chooses the revision and how much of a file's frame the
// harness writes in front of the rest of the input, so that most inputs reach the product's
// reader rather than the refusal of another product's file. Nothing may crash or hang, and a
// file the reader took, saved again and read back, gives the same values.

#include "fuzzsupport.h"
#include "rtsfile.h"
#include "va39001model.h"
#include "va39001modelv2.h"
#include "vcore.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

const char *const Target = "fuzz_va39001file";

// What the harness writes in front of the input.
const char *const Frames[] = {
    "",
    "[Corvane]\nProduct=VA39-001\nVersion=" CORVANE_VERSION "\n\n[Data]\n",
    "[Corvane]\nDevice=VA39-001\n\n",
    "[Corvane]\nProduct=VA39-001\nVersion=" CORVANE_VERSION "\n\n[Data]\nAlertsStoreInFile=1\n",
};
constexpr int FrameCount = int(sizeof(Frames) / sizeof(Frames[0]));

// Kept until the process ends, as the program keeps its products' models.
struct Models
{
    Va39001Model *read = nullptr;
    Va39001Model *again = nullptr;
};

Models g_models[2];

template<typename T>
Va39001Model *make()
{
    auto *model = new T;
    model->afterCreated();
    model->newFile();
    return model;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::startApplication(Target);
    RtsFile::instance()->openFiles();
    g_models[0] = {make<Va39001Model>(), make<Va39001Model>()};
    g_models[1] = {make<Va39001Modelv2>(), make<Va39001Modelv2>()};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const Models &models = g_models[data[0] & 1];
    const QByteArray bytes = QByteArray(Frames[(data[0] >> 1) % FrameCount])
                             + QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1));
    FuzzSupport::readSavedBack(*models.read, *models.again, bytes, Target);
    QCoreApplication::processEvents();
    FuzzSupport::clearProgramFolder(QStringLiteral("alerts"));
    return 0;
}
