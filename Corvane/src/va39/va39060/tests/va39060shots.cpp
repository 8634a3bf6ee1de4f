// Not a test: grabs pictures of the VA39-060's front panel with its eight legends and of its
// transmit levels, as the product builds them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39060shots front.png transmit.png
//
// Reads the level tables and radios from the program folder the build assembles given by
// CORVANE_STAGE_DIR.
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "va39060.h"
#include "vcore.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace {

const QSize Va39060FrontSize(1120, 420);
const QSize Va39060PageSize(1000, 700);

bool va39060Save(QWidget *page, const QSize &size, const QString &file)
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
        std::fprintf(stderr, "usage: va39060shots <front.png> <transmit.png>\n");
        return 2;
    }
    const QString front = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString transmit = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    CorvaneTest::ProgramFolder folder;
    if (!StagedFiles::install(QStringLiteral("products/va39060/va39060.dat"))
        || !StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat"))) {
        std::fprintf(stderr, "The level tables are not in CORVANE_STAGE_DIR.\n");
        return 1;
    }
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();

    Va39060 product;
    product.afterCreated();
    product.model->newFile();
    const bool saved = va39060Save(product.panels.value(Va39060::FrontPanelId), Va39060FrontSize, front)
                       && va39060Save(product.panels.value(Va39060::TxvrsPanelId), Va39060PageSize, transmit);
    return saved ? 0 : 1;
}
