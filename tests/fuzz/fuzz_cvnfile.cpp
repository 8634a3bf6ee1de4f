// Feeds arbitrary bytes to the configuration data file reader (INI and JSON forms), to the
// product-name probe that picks a file's product class, and to the version arithmetic of the
// version text a file carries, over the test model.
//
// The first byte chooses how much of a file's frame the harness writes in front of the rest of
// the input: the INI frame of the test model's product (of the current version or of version 0),
// the start of its JSON form, or nothing (then the whole input is the file, so that seed files
// starting with '[' or '{' are files as they are). Most inputs so get past the product check to
// the readers of the data, rather than to the box that refuses another product's file, which
// is slow. The readers take the text as the program's file reading passes it on.

#include "cvnmodel.h"
#include "fuzzsupport.h"
#include "testmodel.h"
#include "vcore.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

const char *const Frames[] = {
    "[Corvane]\nProduct=TEST-001\nVersion=" CORVANE_VERSION "\n\n[Data]\n",
    "[Corvane]\nDevice=TEST-001\n\n[Data]\n",
    "{\"Product\": \"TEST-001\", \"Corvane Version\": ",
};
constexpr unsigned FrameCount = sizeof(Frames) / sizeof(Frames[0]);

TestModel *g_model = nullptr;
QString g_fileName;

QByteArray fileBytes(const uint8_t *data, size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    if (size == 0 || data[0] % (FrameCount + 1) == FrameCount)
        return QByteArray(bytes, int(size));
    return QByteArray(Frames[data[0] % (FrameCount + 1)]) + QByteArray(bytes + 1, int(size - 1));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::startApplication("fuzz_cvnfile");
    TestModel::installLevelTables();
    g_fileName = VCore::programPath(QStringLiteral("input.cvn"));
    g_model = new TestModel;
    g_model->afterCreated();
    g_model->newFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fileBytes(data, size);
    CvnModel::CorvaneVersion(QString::fromUtf8(bytes));
    if (g_model->readFileText(bytes, g_fileName))
        CvnModel::CorvaneVersion(g_model->fileVersion());
    CvnModel::productNameOfText(bytes);
    QCoreApplication::processEvents();
    return 0;
}
