// Not a test: grabs pictures of the VA40-002 front panel and emergency radio page, as the product
// builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va40002shots front.png emergency.png
//
// Reads the level tables and radios from the program folder the build assembles.
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "va40002.h"
#include "vcore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>

namespace
{

const QSize Va40002FrontSize(1100, 600);
const QSize Va40002PageSize(700, 400);

bool saveVa40002Shot(QWidget *page, const QSize &size, const QString &file)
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
        std::fprintf(stderr, "usage: va40002shots <front.png> <emergency.png>\n");
        return 2;
    }
    QStringList files;
    for (int i = 1; i <= 2; ++i)
        files << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    CorvaneTest::ProgramFolder folder;
    if (!StagedFiles::installLevelTables() ||
        !StagedFiles::install(QStringLiteral("products/va40002/va40002.dat"))) {
        std::fprintf(stderr, "The level tables are not in CORVANE_STAGE_DIR.\n");
        return 1;
    }
    QDir::setCurrent(VCore::programFolder());
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();

    Va40002 product;
    product.afterCreated();
    product.model->newFile();
    const bool saved = saveVa40002Shot(product.panels.value(Va40002::FrontPanelId),
                                       Va40002FrontSize, files.at(0)) &&
                       saveVa40002Shot(product.panels.value(Va40002::EmergencyPanelId),
                                       Va40002PageSize, files.at(1));
    return saved ? 0 : 1;
}
