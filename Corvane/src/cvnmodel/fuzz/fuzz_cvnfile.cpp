// Feeds arbitrary bytes to the configuration data file reader (INI and JSON forms), to the
// product-name probe that picks a file's product class, and to the version arithmetic of the
// version text a file carries, over the test model.

#include "cvnmodel.h"
#include "testmodel.h"
#include "vcore.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstddef>
#include <cstdint>

namespace {

struct Harness
{
    QTemporaryDir folder;
    TestModel *model = nullptr;
    QString fileName;
};

Harness *harness = nullptr;

// Every box the reader shows is answered at once, as a user pressing its only button would.
void answerBox()
{
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        dialog->reject();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_cvnfile";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    qInstallMessageHandler(quiet);
    QCoreApplication::setApplicationVersion(QStringLiteral("0.77.1"));

    harness = new Harness;
    VCore::setProgramFolder(harness->folder.path());
    TestModel::installLevelTables();
    harness->fileName = harness->folder.filePath(QStringLiteral("input.cvn"));
    harness->model = new TestModel;
    harness->model->afterCreated();
    harness->model->newFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(harness->fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QTimer::singleShot(0, answerBox);
    if (harness->model->readFile(harness->fileName))
        CvnModel::CorvaneVersion(harness->model->fileVersion());
    CvnModel::productName(harness->fileName);
    QCoreApplication::processEvents();
    return 0;
}
