// Not a test: grabs pictures of the VA39-043 front panel and tape levels page, as the
// product builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39043shots front.png tape.png
//
// Reads the level tables and radios from the program folder the build assembles.
#include "cvnmodel.h"
#include "sectionpanel.h"
#include "cvnoptions.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "va39043.h"
#include "vcore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>

namespace {

const QSize Va39043FrontSize(1100, 500);
const QSize Va39043PageSize(1000, 820);

bool saveShot(QWidget *page, const QSize &size, const QString &file)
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: va39043shots <front.png> <tape.png>\n");
        return 2;
    }
    QStringList files;
    for (int i = 1; i <= 2; ++i)
        files << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    CorvaneTest::ProgramFolder folder;
    if (!StagedFiles::installLevelTables()) {
        std::fprintf(stderr, "The level tables are not in CORVANE_STAGE_DIR.\n");
        return 1;
    }
    QDir::setCurrent(VCore::programFolder());
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();

    Va39043 product;
    product.afterCreated();
    product.model->newFile();
    const bool saved = saveShot(product.panels.value(Va39043::FrontPanelId), Va39043FrontSize, files.at(0))
                       && saveShot(product.panels.value(Va39043::TapePanelId), Va39043PageSize, files.at(1));
    return saved ? 0 : 1;
}
