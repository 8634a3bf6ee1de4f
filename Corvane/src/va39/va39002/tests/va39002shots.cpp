// Not a test: grabs pictures of the VA39-002 front panel and pin-configuration page, as the
// product builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39002shots front.png pins.png
//
// Reads the level tables and radios from the program folder the build assembles.
#include "cvnmodel.h"
#include "sectionpanel.h"
#include "cvnoptions.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "va39002.h"
#include "vcore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>

namespace {

const QSize Va39002FrontSize(1100, 700);
const QSize Va39002PageSize(1000, 820);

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
        std::fprintf(stderr, "usage: va39002shots <front.png> <pins.png>\n");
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

    Va39002 product;
    product.afterCreated();
    product.model->newFile();
    const bool saved = saveShot(product.panels.value(Va39002::FrontPanelId), Va39002FrontSize, files.at(0))
                       && saveShot(product.panels.value(Va39002::PinConfigurationPanelId), Va39002PageSize, files.at(1));
    return saved ? 0 : 1;
}
