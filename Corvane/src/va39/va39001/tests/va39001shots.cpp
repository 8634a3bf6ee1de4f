// Not a test: grabs pictures of the VA39-001 pages a user meets first, as the product builds
// them, to look at: the front panel with its legends, the receive levels and the J1
// interconnect sheet.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39001shots front.png receive.png j1.png
//
// Reads the level tables, radios and forms from the program folder the build assembles
// given by CORVANE_STAGE_DIR.
#include "connectormappanel.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "va39001.h"
#include "vcore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStackedWidget>

#include <cstdio>

namespace {

const QSize FrontSize(1100, 700);
const QSize PageSize(1000, 820);
const QSize SheetSize(900, 1000);
constexpr int J1Sheet = 4;

bool save(QWidget *page, const QSize &size, const QString &file)
{
    page->resize(size);
    page->show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return page->grab().save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: va39001shots <front.png> <receive.png> <j1.png>\n");
        return 2;
    }
    // Named from where the tool was started; it works in its own program folder.
    QStringList files;
    for (int i = 1; i <= 3; ++i)
        files << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    CorvaneTest::ProgramFolder folder;
    bool installed = StagedFiles::installLevelTables();
    for (const QString &form : {QStringLiteral("j1interconnect"), QStringLiteral("p1connector")})
        installed = StagedFiles::install(QStringLiteral("products/va39001/%1.cvnt").arg(form)) && installed;
    if (!installed) {
        std::fprintf(stderr, "The level tables or forms are not in CORVANE_STAGE_DIR.\n");
        return 1;
    }
    QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp"));
    // The sheet views convert their pictures in the working directory.
    QDir::setCurrent(VCore::programFolder());
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();

    Va39001 product;
    product.afterCreated();
    product.model->newFile();
    ConnectorMapPanel *maps = product.connectorMapPanel();
    if (!maps)
        return 1;
    // The J1 sheet chosen before the page shows: only it is drawn.
    maps->sheetList->setCurrentRow(J1Sheet);
    const bool saved = save(product.panels.value(Va39001::FrontPanelId), FrontSize, files.at(0))
                       && save(product.panels.value(Va39001::RxvrsPanelId), PageSize, files.at(1))
                       && save(maps, SheetSize, files.at(2));
    return saved ? 0 : 1;
}
