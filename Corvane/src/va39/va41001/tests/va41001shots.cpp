// Not a test: grabs a picture of the VA41-001 virtual front panel as the product builds it, to
// look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va41001shots front.png
//
// Reads the level tables and radios from the program folder the build assembles.
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "va41001.h"
#include "vcore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: va41001shots <front.png>\n");
        return 2;
    }
    const QString file = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    CorvaneTest::ProgramFolder folder;
    if (!StagedFiles::installLevelTables()) {
        std::fprintf(stderr, "The level tables are not in CORVANE_STAGE_DIR.\n");
        return 1;
    }
    QDir::setCurrent(VCore::programFolder());
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);
    g_cvnOptions->setComPort2Number(2);
    RtsFile::instance()->openFiles();

    Va41001 product;
    product.afterCreated();
    product.model->newFile();
    QWidget *page = product.panels.value(Va41001::VirtualFrontPanelId);
    page->resize(1100, 760);
    page->show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return page->grab().save(file) ? 0 : 1;
}
